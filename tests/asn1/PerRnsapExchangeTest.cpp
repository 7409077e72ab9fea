// RNSAP measurement, information exchange, UE measurement, MBMS, relocation,
// trace, transfer and private message procedures: messages that Erlang's
// encoder builds from the standard modules decode alike with us and tshark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

const std::string kField = "{'ProtocolIE-Field', ";
const std::string kExtension = "{'ProtocolExtensionField', ";

std::string Initiating(int code, const char* mode, const char* criticality, int transaction,
                       const std::string& message) {
    return "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', " + std::to_string(code) +
           ", " + mode + "}, " + criticality + ", {shortTransActionId, " +
           std::to_string(transaction) + "}, " + message + "}}";
}

std::string Outcome(const char* kind, int code, const char* mode, const char* criticality,
                    int transaction, const std::string& message) {
    std::string record = kind;
    record[0] = static_cast<char>(record[0] - 'a' + 'A');
    return "{" + std::string(kind) + ", {'" + record + "', {'ProcedureID', " +
           std::to_string(code) + ", " + mode + "}, " + criticality + ", {shortTransActionId, " +
           std::to_string(transaction) + "}, " + message + "}}";
}

struct MeasurementProcedures {
    static constexpr const char* kName = "measurement";
    static constexpr const char* kList =
        "dedicatedMeasurementInitiation | dedicatedMeasurementReporting | uEMeasurementInitiation "
        "| "
        "uEMeasurementReporting | commonTransportChannelResourcesInitialisationFDD | "
        "commonTransportChannelResourcesInitialisationTDD";
};
using RnsapErlangMeasurement = RnsapErlang<MeasurementProcedures>;

TEST_F(RnsapErlangMeasurement, EncodedMessagesDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"dedicated measurement initiation request",
         Initiating(8, "common", "reject", 1,
                    "{'DedicatedMeasurementInitiationRequest', [" + kField + "93, reject, 5}, " +
                        kField + "72, reject, {rL, {'RL-DM-Rqst', [" + kField +
                        "121, reject, {'RL-InformationItem-DM-Rqst', 3, 17, asn1_NOVALUE}}, " +
                        kField + "121, reject, {'RL-InformationItem-DM-Rqst', 4, asn1_NOVALUE, [" +
                        kExtension + "646, reject, 479}]}}], asn1_NOVALUE}}}, " + kField +
                        "74, reject, 'round-trip-time'}, " + kField +
                        "152, reject, {onDemand, 'NULL'}}, " + kField +
                        "14, reject, 'fN-reporting-required'}, " + kField + "8, reject, 77}], [" +
                        kExtension + "472, ignore, 'partial-reporting-allowed'}]}"),
         {{"rL-ID", "rnsap.rL_ID"},
          {"dPCH-ID", "rnsap.dPCH_ID"},
          {"Extension", "rnsap.DPCH_ID768"},
          {"Value", "rnsap.MeasurementID rnsap.CFN"}}},
        {"dedicated measurement initiation response",
         Outcome("successfulOutcome", 8, "common", "reject", 1,
                 "{'DedicatedMeasurementInitiationResponse', [" + kField + "93, ignore, 5}, " +
                     kField + "73, ignore, {rLs, {'RL-DM-Rsp', [" + kField +
                     "122, ignore, {'RL-InformationItem-DM-Rsp', 3, asn1_NOVALUE, "
                     "{roundTripTime, 32767}, 200, asn1_NOVALUE}}, " +
                     kField +
                     "122, ignore, {'RL-InformationItem-DM-Rsp', 4, 9, "
                     "{'extension-DedicatedMeasurementValue', " +
                     kField +
                     "293, reject, 511}}, asn1_NOVALUE, asn1_NOVALUE}}], "
                     "asn1_NOVALUE}}}], [" +
                     kExtension + "556, ignore, 'NULL'}]}"),
         {{"rL-ID", "rnsap.rL_ID"},
          {"dPCH-ID", "rnsap.dPCH_ID"},
          {"dedicatedMeasurementValue roundTripTime", "rnsap.roundTripTime"},
          {"cFN", "rnsap.cFN"},
          {"Value", "rnsap.MeasurementID rnsap.Rx_Timing_Deviation_Value_LCR"}}},
        {"dedicated measurement initiation failure",
         Outcome("unsuccessfulOutcome", 8, "common", "reject", 1,
                 "{'DedicatedMeasurementInitiationFailure', [" + kField + "93, ignore, 5}, " +
                     kField + "11, ignore, {protocol, 'semantic-error'}}], [" + kExtension +
                     "471, ignore, {rL, {'RL-DM-Fail', [" + kField +
                     "477, ignore, {'RL-Unsuccessful-InformationItem-DM-Fail', 4, {radioNetwork, "
                     "unspecified}, asn1_NOVALUE}}], [" +
                     kField +
                     "476, ignore, {'RL-Successful-InformationItem-DM-Fail', 5, "
                     "asn1_NOVALUE, {'sIR-Value', 40}, asn1_NOVALUE, asn1_NOVALUE}}], "
                     "asn1_NOVALUE}}}]}"),
         {{"rL-ID", "rnsap.rL_ID"},
          {"dedicatedMeasurementValue sIR-Value", "rnsap.sIR_Value"},
          {"Value protocol", "=Cause semantic-error"},
          {"individualcause", "=unspecified"}}},
        {"dedicated measurement report",
         Initiating(9, "common", "ignore", 2,
                    "{'DedicatedMeasurementReport', [" + kField + "93, ignore, 6}, " + kField +
                        "71, ignore, {rLS, {'RL-Set-DM-Rprt', [" + kField +
                        "143, ignore, {'RL-Set-InformationItem-DM-Rprt', 7, {measurementAvailable, "
                        "{'DedicatedMeasurementAvailable', {'sIR-ErrorValue', 125}, 12, "
                        "asn1_NOVALUE}}, asn1_NOVALUE}}, " +
                        kField +
                        "143, ignore, {'RL-Set-InformationItem-DM-Rprt', 8, "
                        "{measurementnotAvailable, 'NULL'}, asn1_NOVALUE}}], "
                        "asn1_NOVALUE}}}], asn1_NOVALUE}"),
         {{"rL-Set-ID", "rnsap.rL_Set_ID"},
          {"dedicatedmeasurementValue sIR-ErrorValue", "rnsap.sIR_ErrorValue"},
          {"cFN", "rnsap.cFN"}}},
        {"UE measurement initiation request",
         Initiating(40, "tdd", "reject", 3,
                    "{'UEMeasurementInitiationRequest', [" + kField + "4, reject, 60}, " + kField +
                        "93, reject, 1}, " + kField + "540, reject, 'dL-Timeslot-ISCP'}, " +
                        kField +
                        "541, reject, [{'UEMeasurementTimeslotInfoHCR-IEs', 14, type2, "
                        "asn1_NOVALUE}]}, " +
                        kField +
                        "543, reject, {event1h, {'UEMeasurementReportCharacteristicsEvent1h', "
                        "{timeslotISCP, -115}, r5000, 15, asn1_NOVALUE}}}, " +
                        kField + "544, reject, parameterModificationAllowed}], [" + kExtension +
                        "632, reject, [{'UEMeasurementTimeslotInfo768-IEs', 0, type3, "
                        "asn1_NOVALUE}]}]}"),
         {{"Value", "rnsap.AllowedQueuingTime rnsap.MeasurementID"},
          {"timeSlot", "rnsap.timeSlot"},
          {"uEMeasurementTreshold timeslotISCP", "rnsap.timeslotISCP"},
          {"uEMeasurementHysteresisTime", "rnsap.uEMeasurementHysteresisTime"},
          {"burstType", "=type2,type3"}}},
        {"UE measurement initiation response",
         Outcome("successfulOutcome", 40, "tdd", "reject", 3,
                 "{'UEMeasurementInitiationResponse', [" + kField + "93, ignore, 1}, " + kField +
                     "543, reject, {periodic, {'UEMeasurementReportCharacteristicsPeriodic', "
                     "rInfinity, r64000, asn1_NOVALUE}}}], asn1_NOVALUE}"),
         {{"amountofReporting", "=rInfinity"}, {"reportingInterval", "=r64000"}}},
        {"UE measurement initiation failure",
         Outcome("unsuccessfulOutcome", 40, "tdd", "reject", 3,
                 "{'UEMeasurementInitiationFailure', [" + kField + "93, ignore, 1}, " + kField +
                     "11, ignore, {radioNetwork, 'measurement-not-supported-for-the-object'}}], "
                     "asn1_NOVALUE}"),
         {{"Value radioNetwork", "=Cause measurement-not-supported-for-the-object"}}},
        {"UE measurement report",
         Initiating(41, "tdd", "ignore", 4,
                    "{'UEMeasurementReport', [" + kField + "93, ignore, 1}, " + kField +
                        "545, ignore, {measurementAvailable, "
                        "{'UEMeasurementValueInformationAvailable', {'uE-Transmitted-Power', "
                        "{'UE-MeasurementValue-UE-Transmitted-Power', "
                        "[{'UEMeasurementValueTransmittedPowerListHCR-IEs', 3, 104, asn1_NOVALUE}, "
                        "{'UEMeasurementValueTransmittedPowerListHCR-IEs', 9, 0, asn1_NOVALUE}], "
                        "asn1_NOVALUE, asn1_NOVALUE}}, asn1_NOVALUE}}}], asn1_NOVALUE}"),
         {{"timeSlot", "rnsap.timeSlot"}, {"uETransmitPower", "rnsap.uETransmitPower"}}},
        {"common transport channel resources request",
         Initiating(0, "fdd", "reject", 5,
                    "{'CommonTransportChannelResourcesRequest', [" + kField + "21, reject, 100}, " +
                        kField + "6, reject, 200}, " + kField +
                        "164, reject, 'bearer-requested'}, " + kField + "163, reject, 4095}], [" +
                        kExtension + "17, ignore, {imsi, <<16#21,16#43,16#65>>}}, " + kExtension +
                        "860, ignore, 64}, " + kExtension + "747, ignore, 'NULL'}]}"),
         {{"Value", "rnsap.D_RNTI rnsap.C_ID rnsap.TransportBearerID"},
          {"Extension", "rnsap.HSDSCH_Physical_Layer_Category"}}},
        // An extension whose type is NULL (the object writes EXTENSION NULL)
        // is a known type: its empty value, one zero octet, is read and the
        // extensions after it follow.
        {"common transport channel resources request, NULL extension first",
         Initiating(0, "fdd", "reject", 7,
                    "{'CommonTransportChannelResourcesRequest', [" + kField + "21, reject, 7}, " +
                        kField + "6, reject, 9}, " + kField +
                        "164, reject, 'bearer-not-requested'}], [" + kExtension +
                        "747, ignore, 'NULL'}, " + kExtension + "860, ignore, 5}, " + kExtension +
                        "17, ignore, {imsi, <<16#21,16#43,16#F5>>}}]}"),
         {{"Value", "rnsap.D_RNTI rnsap.C_ID"},
          {"Extension", "rnsap.HSDSCH_Physical_Layer_Category"},
          {"Extension imsi", "rnsap.imsi"},
          {"Extension", "=NULL NULL,HSDSCH-Physical-Layer-Category,Permanent-NAS-UE-Identity"}}},
        {"common transport channel resources response FDD",
         Outcome("successfulOutcome", 0, "fdd", "reject", 5,
                 "{'CommonTransportChannelResourcesResponseFDD', [" + kField + "155, ignore, 5}, " +
                     kField + "82, ignore, {'FACH-InfoForUESelectedS-CCPCH-CTCH-ResourceRspFDD', " +
                     kField +
                     "103, ignore, [{'FACH-FlowControlInformationItem', 15, [1, 5000], "
                     "255, asn1_NOVALUE}]}, asn1_NOVALUE}}], [" +
                     kExtension + "6, ignore, 321}, " + kExtension + "914, ignore, 1048576}]}"),
         {{"Value", "rnsap.S_RNTI"},
          {"fACH-SchedulingPriority", "rnsap.fACH_SchedulingPriority"},
          {"fACH-InitialWindowSize", "rnsap.fACH_InitialWindowSize"},
          {"Extension", "rnsap.C_ID rnsap.Extended_RNTI"}}},
        {"common transport channel resources response TDD",
         Outcome("successfulOutcome", 0, "tdd", "reject", 6,
                 "{'CommonTransportChannelResourcesResponseTDD', [" + kField + "155, ignore, 6}, " +
                     kField + "83, ignore, {'FACH-InfoForUESelectedS-CCPCH-CTCH-ResourceRspTDD', " +
                     kField +
                     "103, ignore, [{'FACH-FlowControlInformationItem', 0, [77], 1, "
                     "asn1_NOVALUE}]}, asn1_NOVALUE}}], [" +
                     kExtension + "6, ignore, 322}]}"),
         {{"Value", "rnsap.S_RNTI"}, {"Extension", "rnsap.C_ID"}}},
        {"common transport channel resources failure",
         Outcome("unsuccessfulOutcome", 0, "fdd", "reject", 5,
                 "{'CommonTransportChannelResourcesFailure', [" + kField + "155, ignore, 5}, " +
                     kField + "11, ignore, {radioNetwork, 'unknown-RNTI'}}], asn1_NOVALUE}"),
         {{"Value radioNetwork", "=Cause unknown-RNTI"}}},
    };
    ExpectAlikeWithTshark(messages);
}

struct TransferProcedures {
    static constexpr const char* kName = "transfer";
    static constexpr const char* kList =
        "privateMessage | gERANuplinkSignallingTransfer | uEMeasurementTermination | "
        "uEMeasurementFailure | iurInvokeTrace | mBMSAttach | mBMSDetach | "
        "directInformationTransfer | enhancedRelocationCancel | "
        "enhancedRelocationSignallingTransfer | enhancedRelocationRelease | "
        "mBSFNMCCHInformation | informationTransferControl | enhancedRelocation | "
        "enhancedRelocationResourceAllocation | enhancedRelocationResourceRelease";
};
using RnsapErlangTransfer = RnsapErlang<TransferProcedures>;

TEST_F(RnsapErlangTransfer, EncodedMessagesDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"GERAN uplink signalling transfer",
         Initiating(37, "common", "ignore", 4,
                    "{'GERANUplinkSignallingTransferIndication', [" + kField +
                        "166, ignore, {'UC-ID', 99, 12345, asn1_NOVALUE}}, " + kField +
                        "156, ignore, {'SAI', <<16#62,16#F2,16#10>>, <<16#12,16#34>>, "
                        "<<16#56,16#78>>, asn1_NOVALUE}}, " +
                        kField + "155, ignore, 654321}, " + kField + "21, ignore, 42}, " + kField +
                        "85, ignore, <<16#05,16#08,16#11>>}], [" + kExtension +
                        "914, ignore, 2000000}]}"),
         {{"c-ID", "rnsap.c_ID"},
          {"rNC-ID", "rnsap.rNC_ID"},
          {"Value", "rnsap.S_RNTI rnsap.D_RNTI"},
          {"Extension", "rnsap.Extended_RNTI"}}},
        {"UE measurement termination",
         Initiating(42, "tdd", "ignore", 5,
                    "{'UEMeasurementTerminationRequest', [" + kField +
                        "93, ignore, 1048575}], asn1_NOVALUE}"),
         {{"Value", "rnsap.MeasurementID"}}},
        {"UE measurement failure",
         Initiating(39, "tdd", "ignore", 6,
                    "{'UEMeasurementFailureIndication', [" + kField + "93, ignore, 77}, " + kField +
                        "11, ignore, {radioNetwork, 'ue-not-capable-of-support'}}], "
                        "asn1_NOVALUE}"),
         {{"Value", "rnsap.MeasurementID"},
          {"Value radioNetwork", "=Cause ue-not-capable-of-support"}}},
        {"Iur invoke trace",
         Initiating(44, "common", "ignore", 7,
                    "{'IurInvokeTrace', [" + kField + "21, ignore, 1000}, " + kField +
                        "550, ignore, <<16#AB,16#CD>>}, " + kField +
                        "551, ignore, {imsi, <<16#21,16#43,16#65,16#87>>}}, " + kField +
                        "549, ignore, 65535}, " + kField + "547, ignore, [" + kField +
                        "546, ignore, {'InterfacesToTraceItem', iub, asn1_NOVALUE}}, " + kField +
                        "546, ignore, {'InterfacesToTraceItem', iur, asn1_NOVALUE}}]}, " + kField +
                        "548, ignore, maximum}], [" + kExtension +
                        "894, ignore, {'MDT-Configuration', 'mdt-and-trace', {cellbased, "
                        "{'CellBased', [268435455, 7], asn1_NOVALUE}}, {event1F, "
                        "{'Event1F-Parameters', pathloss, -120}}, {periodic, "
                        "{'MDT-Report-Parameters', ms64000, infinity}}, 'NULL', asn1_NOVALUE}}, " +
                        kExtension + "904, ignore, <<16#0A,16#00,16#00,16#01>>}]}"),
         {{"Value", "rnsap.D_RNTI rnsap.TraceRecordingSessionReference"},
          {"interface", "rnsap.interface"},
          {"mdtActivation", "=mdt-and-trace"},
          {"threshold", "rnsap.threshold"},
          {"reportInterval", "=ms64000"}}},
        {"MBMS attach",
         Initiating(45, "common", "ignore", 8,
                    "{'MBMSAttachCommand', [" + kField +
                        "560, ignore, [{'TMGI', <<1,2,3>>, "
                        "<<4,5,6>>, asn1_NOVALUE}, {'TMGI', <<7,8,9>>, <<10,11,12>>, "
                        "asn1_NOVALUE}]}, " +
                        kField + "568, ignore, {'ura-pch', {'Ura-Pch-State', 4095, 65535, [" +
                        kExtension + "682, reject, 5000}]}}}], asn1_NOVALUE}"),
         {{"srnc-id", "rnsap.srnc_id"},
          {"ura-id", "rnsap.ura_id"},
          {"Extension", "rnsap.Extended_RNC_ID"}}},
        {"MBMS detach",
         Initiating(46, "common", "ignore", 9,
                    "{'MBMSDetachCommand', [" + kField +
                        "560, ignore, [{'TMGI', <<1,2,3>>, "
                        "<<4,5,6>>, asn1_NOVALUE}]}, " +
                        kField +
                        "568, ignore, {'cell-fach-pch', {'Cell-Fach-Pch-State', "
                        "999, asn1_NOVALUE}}}], asn1_NOVALUE}"),
         {{"d-RNTI", "rnsap.d_RNTI"}}},
        {"direct information transfer",
         Initiating(48, "common", "ignore", 10,
                    "{'DirectInformationTransfer', [" + kField + "245, ignore, 300}, " + kField +
                        "597, ignore, {'ProvidedInformation', {'MBMSChannelTypeInfo', {'TMGI', "
                        "<<1,2,3>>, <<4,5,6>>, asn1_NOVALUE}, [{'MBMSChannelTypeCellList', 11, "
                        "[1, 2, 3], asn1_NOVALUE}], asn1_NOVALUE, [{'MBMSChannelTypeCellList', "
                        "12, asn1_NOVALUE, asn1_NOVALUE}], asn1_NOVALUE}, "
                        "{'MBMSPreferredFreqLayerInfo', {'TMGI', <<1,2,3>>, <<4,5,6>>, "
                        "asn1_NOVALUE}, {'PreferredFrequencyLayerInfo', 10000, "
                        "[{'AdditionalPreferredFrequencyItem', 16383, [40000, 41000], "
                        "asn1_NOVALUE}], asn1_NOVALUE}, asn1_NOVALUE}, [" +
                        kExtension +
                        "899, ignore, {'ANRReportIndication', <<9,9,9>>, "
                        "<<1:1,0:1,1:1>>, asn1_NOVALUE}}]}}], [" +
                        kExtension + "683, reject, 60000}]}"),
         {{"Value", "rnsap.RNC_ID"},
          {"c-ID", "rnsap.c_ID"},
          {"defaultPreferredFrequency", "rnsap.defaultPreferredFrequency"},
          {"dL-UARFCN", "rnsap.dL_UARFCN"},
          {"Extension", "rnsap.Extended_RNC_ID"}}},
        {"enhanced relocation cancel",
         Initiating(50, "common", "ignore", 11,
                    "{'EnhancedRelocationCancel', [" + kField +
                        "11, ignore, {misc, 'om-intervention'}}], asn1_NOVALUE}"),
         {{"Value misc", "=Cause om-intervention"}}},
        {"enhanced relocation signalling transfer",
         Initiating(51, "common", "ignore", 12,
                    "{'EnhancedRelocationSignallingTransfer', [" + kField +
                        "85, ignore, <<16#DE,16#AD>>}], asn1_NOVALUE}"),
         {}},
        {"enhanced relocation release",
         Initiating(52, "common", "ignore", 13,
                    "{'EnhancedRelocationRelease', [" + kField +
                        "755, ignore, {'pS-CSDomain', 'NULL'}}], asn1_NOVALUE}"),
         {}},
        {"MBSFN MCCH information",
         Initiating(53, "common", "reject", 14,
                    "{'MBSFNMCCHInformation', [" + kField + "769, ignore, 4242}, " + kField +
                        "771, reject, [<<1:1>>, <<16#F0>>]}, " + kField + "8, reject, 255}, " +
                        kField +
                        "770, ignore, {'MCCH-Configuration-Info', <<16#AA,1:1>>, "
                        "asn1_NOVALUE}}, " +
                        kField +
                        "772, ignore, [{'MBSFN-Scheduling-Transmission-Time-Interval-"
                        "Item', {'TMGI', <<1,2,3>>, <<4,5,6>>, asn1_NOVALUE}, tti256, "
                        "asn1_NOVALUE}]}], asn1_NOVALUE}"),
         {{"Value", "rnsap.MBSFN_Cluster_Identity rnsap.CFN"},
          {"mbsfnSchedulingTransmissionTimeInterval", "=tti256"}}},
        {"information transfer control",
         Initiating(56, "common", "ignore", 15,
                    "{'InformationTransferControlRequest', [" + kField +
                        "897, ignore, {suspension, {'Suspension-Control-Type', "
                        "{'Controlled-Object-Scope', 17, 4096, {'Multiple-PLMN-List', "
                        "<<1,2,3>>, [<<4,5,6>>], asn1_NOVALUE}, [" +
                        kField +
                        "898, ignore, {'UMTS-Cell-Info', 321, asn1_NOVALUE}}], "
                        "asn1_NOVALUE}, [" +
                        kExtension +
                        "683, reject, {asn1_OPENTYPE, <<16#80>>}}]}}}], asn1_NOVALUE}"),
         {{"rNC-ID", "rnsap.rNC_ID"},
          {"extended-RNC-ID", "rnsap.extended_RNC_ID"},
          {"c-ID", "rnsap.c_ID"}}},
        {"enhanced relocation request",
         Initiating(49, "common", "reject", 16,
                    "{'EnhancedRelocationRequest', [" + kField +
                        "11, reject, {radioNetwork, 'time-critical-relocation'}}, " + kField +
                        "17, reject, {imsi, <<16#21,16#43,16#65>>}}, " + kField +
                        "157, reject, 4095}, " + kField + "682, reject, 4096}, " + kField +
                        "155, reject, 1048575}, " + kField + "750, reject, <<1:1,1:1,0:1>>}], [" +
                        kExtension + "914, reject, 4194303}]}"),
         {{"Extension", "rnsap.Extended_RNTI"},
          {"Value radioNetwork", "=Cause time-critical-relocation"}}},
        {"enhanced relocation response",
         Outcome("successfulOutcome", 49, "common", "reject", 16,
                 "{'EnhancedRelocationResponse', [" + kField +
                     "751, ignore, <<16#AB,16#CD>>}], asn1_NOVALUE}"),
         {}},
        {"enhanced relocation failure",
         Outcome("unsuccessfulOutcome", 49, "common", "reject", 16,
                 "{'EnhancedRelocationFailure', [" + kField +
                     "11, ignore, {transport, unspecified}}], asn1_NOVALUE}"),
         {{"Value transport", "=Cause unspecified"}}},
        {"enhanced relocation resource request",
         Initiating(60, "tdd", "reject", 17,
                    "{'EnhancedRelocationResourceRequest', [" + kField +
                        "84, reject, <<16#21,16#43,16#65,16#87>>}, " + kField +
                        "2049, ignore, {'SAI', <<16#62,16#F2,16#10>>, <<16#12,16#34>>, "
                        "<<16#56,16#78>>, asn1_NOVALUE}}, " +
                        kField +
                        "2050, reject, {'CGI', {'LAI', <<16#62,16#F2,16#10>>, "
                        "<<16#00,16#07>>, asn1_NOVALUE}, <<16#01,16#02>>, "
                        "asn1_NOVALUE}}, " +
                        kField + "2051, reject, <<16#33,16#19,16#A2>>}, " + kField +
                        "2052, ignore, <<16#20>>}, " + kField +
                        "2048, ignore, <<2#1010:4>>}], "
                        "asn1_NOVALUE}"),
         {}},
        {"enhanced relocation resource response",
         Outcome("successfulOutcome", 60, "tdd", "reject", 17,
                 "{'EnhancedRelocationResourceResponse', [" + kField + "21, ignore, 12345}, " +
                     kField + "85, ignore, <<16#0F>>}, " + kField +
                     "303, ignore, {'Cell-Capacity-Class-Value', 100, 1}}, " + kField +
                     "2063, ignore, {'LoadValue', 55, 66}}], asn1_NOVALUE}"),
         {{"Value", "rnsap.D_RNTI"},
          {"uplinkLoadValue", "rnsap.uplinkLoadValue"},
          {"downlinkLoadValue", "rnsap.downlinkLoadValue"}}},
        {"enhanced relocation resource failure",
         Outcome("unsuccessfulOutcome", 60, "tdd", "reject", 17,
                 "{'EnhancedRelocationResourceFailure', [" + kField +
                     "11, ignore, {misc, 'hardware-failure'}}, " + kField +
                     "2063, ignore, {'LoadValue', 0, 100}}], asn1_NOVALUE}"),
         {{"Value misc", "=Cause hardware-failure"},
          {"downlinkLoadValue", "rnsap.downlinkLoadValue"}}},
        {"enhanced relocation resource release command",
         Initiating(61, "tdd", "reject", 18,
                    "{'EnhancedRelocationResourceReleaseCommand', [" + kField +
                        "11, ignore, {radioNetwork, 'relocation-cancelled'}}], asn1_NOVALUE}"),
         {{"Value radioNetwork", "=Cause relocation-cancelled"}}},
        {"enhanced relocation resource release complete",
         Outcome("successfulOutcome", 61, "tdd", "reject", 18,
                 "{'EnhancedRelocationResourceReleaseComplete', [], asn1_NOVALUE}"),
         {}},
    };
    ExpectAlikeWithTshark(messages);
}

// Private message: local and global (object identifier) ids, values passed
// over as open types (tshark reads a local id's value as a protocol IE and
// stops there, so the local id comes last).
TEST_F(RnsapErlangTransfer, PrivateMessageIdsAgreeWithTshark) {
    const auto hex = Encode({Initiating(
        13, "common", "ignore", 3,
        "{'PrivateMessage', [{'PrivateIE-Field', {global, {1,2,840,10045,3,1,7}}, ignore, "
        "<<1,2,3>>}, {'PrivateIE-Field', {local, 60000}, reject, <<16#FF>>}]}")});
    ASSERT_EQ(hex.size(), 1u);
    ASSERT_EQ(hex[0].find_first_not_of("0123456789abcdef"), std::string::npos) << hex[0];
    const PrivateMessage m = DecodePrivateMessage(hex[0]);
    EXPECT_EQ(m.procedureCode, "13");
    EXPECT_EQ(m.locals, "60000");
    EXPECT_EQ(m.globals, "1.2.840.10045.3.1.7");
    EXPECT_EQ(m.values, "'010203'H,'FF'H");
    const auto rows =
        Tshark(hex, {"rnsap.procedureCode", "rnsap.criticality", "rnsap.local", "rnsap.global"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "13");
    EXPECT_EQ(rows[0][1], "1,1,0") << hex[0];
    EXPECT_EQ(rows[0][1], m.criticalities) << hex[0];
    EXPECT_EQ(rows[0][2], m.locals);
    EXPECT_EQ(rows[0][3], m.globals);
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
