// RNSAP radio link management: activation, parameter update, secondary UL
// frequency, uplink signalling transfer (TDD), downlink power timeslot
// control and physical channel reconfiguration. Messages that Erlang's
// encoder builds from the standard modules decode to the same values with us
// and with tshark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

struct RadioLinkManagementProcedures {
    static constexpr const char* kName = "radiolink";
    static constexpr const char* kList =
        "uplinkSignallingTransferTDD | downlinkPowerTimeslotControl | radioLinkActivationFDD | "
        "radioLinkActivationTDD | radioLinkParameterUpdateFDD | radioLinkParameterUpdateTDD | "
        "secondaryULFrequencyReportingFDD | secondaryULFrequencyUpdateFDD";
};
using RnsapErlangRadioLink = RnsapErlang<RadioLinkManagementProcedures>;

// "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', code, mode},
// criticality, {shortTransActionId, transaction}, {'Type', [IEs],
// extensions}}}"
std::string Initiating(int code, const char* mode, const char* criticality, int transaction,
                       const char* type, const std::string& ies,
                       const std::string& extensions = "asn1_NOVALUE") {
    return "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', " + std::to_string(code) +
           ", " + mode + "}, " + criticality + ", {shortTransActionId, " +
           std::to_string(transaction) + "}, {'" + type + "', [" + ies + "], " + extensions + "}}}";
}

std::string Ie(int id, const char* criticality, const std::string& value) {
    return "{'ProtocolIE-Field', " + std::to_string(id) + ", " + criticality + ", " + value + "}";
}

std::string Ext(int id, const char* criticality, const std::string& value) {
    return "{'ProtocolExtensionField', " + std::to_string(id) + ", " + criticality + ", " + value +
           "}";
}

TEST_F(RnsapErlangRadioLink, EncodedMessagesDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"radio link activation command FDD",
         Initiating(36, "fdd", "ignore", 30, "RadioLinkActivationCommandFDD",
                    Ie(313, "ignore",
                       "[" +
                           Ie(314, "ignore",
                              "{'DelayedActivationInformation-RL-ActivationCmdFDD', 2, "
                              "{activate, {'Activate-Info', {synchronised, 200}, -120, "
                              "'not-first-RLS', 17, asn1_NOVALUE}}, asn1_NOVALUE}") +
                           ", " +
                           Ie(314, "ignore",
                              "{'DelayedActivationInformation-RL-ActivationCmdFDD', 9, "
                              "{deactivate, {'Deactivate-Info', {unsynchronised, 'NULL'}, "
                              "asn1_NOVALUE}}, asn1_NOVALUE}") +
                           "]")),
         {{"rL-ID", "rnsap.rL_ID"},
          {"activation-type synchronised", "rnsap.synchronised"},
          {"initial-dl-tx-power", "rnsap.initial_dl_tx_power"},
          {"propagation-delay", "rnsap.propagation_delay"},
          {"firstRLS-Indicator", "=not-first-RLS"}}},
        {"radio link activation command TDD",
         Initiating(36, "tdd", "ignore", 127, "RadioLinkActivationCommandTDD",
                    Ie(315, "ignore",
                       "[" +
                           Ie(316, "ignore",
                              "{'DelayedActivationInformation-RL-ActivationCmdTDD', 15, "
                              "{activate, {'Activate-Info', {unsynchronised, 'NULL'}, 150, "
                              "asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}}, asn1_NOVALUE}") +
                           "]")),
         {{"rL-ID", "rnsap.rL_ID"}, {"initial-dl-tx-power", "rnsap.initial_dl_tx_power"}}},
        {"radio link parameter update indication FDD",
         Initiating(
             38, "fdd", "ignore", 31, "RadioLinkParameterUpdateIndicationFDD",
             Ie(466, "ignore",
                "{'HSDSCH-FDD-Update-Information', hsSCCHCodeChangeNeeded, v64, 3, 4, 8, 2, 7, "
                "asn1_NOVALUE}") +
                 ", " +
                 Ie(518, "ignore",
                    "[" +
                        Ie(524, "ignore",
                           "{'RL-ParameterUpdateIndicationFDD-RL-Information-Item', 6, "
                           "'phase-reference-needs-to-be-changed', asn1_NOVALUE}") +
                        "]"),
             "[" +
                 Ext(606, "ignore",
                     "{'E-DCH-FDD-Update-Information', "
                     "[{'E-DCH-MACdFlow-Specific-UpdateInformation-Item', 7, "
                     "<<1:1,0:1,1:1,0:1,0:1,1:1,1:1,0:1>>, asn1_NOVALUE}], <<255>>, "
                     "asn1_NOVALUE}") +
                 ", " +
                 Ext(801, "ignore",
                     "[{'Additional-HS-Cell-Information-RL-Param-Upd-ItemIEs', 12, "
                     "{'HS-DSCH-FDD-Secondary-Serving-Update-Information', asn1_NOVALUE, "
                     "hsPDSCHCodeChangeNeeded, asn1_NOVALUE}, asn1_NOVALUE}]") +
                 ", " +
                 Ext(843, "ignore",
                     "[{'Additional-EDCH-Cell-Information-RL-Param-Upd-ItemIEs', "
                     "{'Additional-EDCH-FDD-Update-Information', asn1_NOVALUE, "
                     "[{'Additional-EDCH-DL-Control-Channel-Change-Info-ItemIEs', 14, "
                     "asn1_NOVALUE}], asn1_NOVALUE}, asn1_NOVALUE}]") +
                 ", " + Ext(910, "ignore", "initiated") + ", " +
                 Ext(908, "ignore", "'de-activate'") + ", " +
                 Ext(955, "ignore",
                     "{'UE-Measurement-Forwarding', 70000, {'uPHFiltering-Value', 32}, "
                     "asn1_NOVALUE}") +
                 ", " + Ext(8, "ignore", "99") + "]"),
         {{"cqiFeedback-CycleK", "=v64"},
          {"cqiRepetitionFactor", "rnsap.cqiRepetitionFactor"},
          {"ackNackRepetitionFactor", "rnsap.ackNackRepetitionFactor"},
          {"cqiPowerOffset", "rnsap.cqiPowerOffset"},
          {"ackPowerOffset", "rnsap.ackPowerOffset"},
          {"nackPowerOffset", "rnsap.nackPowerOffset"},
          {"rL-ID", "rnsap.rL_ID"},
          {"e-DCH-MACdFlow-ID", "rnsap.e_DCH_MACdFlow_ID"},
          {"hSPDSCH-RL-ID", "rnsap.hSPDSCH_RL_ID"},
          {"eDCH-Additional-RL-ID", "rnsap.eDCH_Additional_RL_ID"},
          {"measurementID", "rnsap.measurementID"},
          {"uE-Measurement-Value uPHFiltering-Value", "rnsap.uPHFiltering_Value"},
          // tshark does not know the CFN extension of this message.
          {"Extension",
           "=E-DCH-FDD-Update-Information,Additional-HS-Cell-Information-RL-Param-Upd,"
           "Additional-EDCH-Cell-Information-RL-Param-Upd,CPC-RecoveryReport initiated,"
           "UL-CLTD-State-Update-Information de-activate,UE-Measurement-Forwarding,CFN"}}},
        {"radio link parameter update indication TDD",
         Initiating(38, "tdd", "ignore", 32, "RadioLinkParameterUpdateIndicationTDD",
                    Ie(467, "ignore",
                       "{'HSDSCH-TDD-Update-Information', asn1_NOVALUE, -7, asn1_NOVALUE}")),
         {{"tDDAckNackPowerOffset", "rnsap.tDDAckNackPowerOffset"}}},
        {"secondary UL frequency report",
         Initiating(54, "fdd", "ignore", 33, "SecondaryULFrequencyReport",
                    Ie(835, "ignore",
                       "[{'ActivationInformationItem', activated, asn1_NOVALUE}, "
                       "{'ActivationInformationItem', changeRequest, asn1_NOVALUE}]")),
         {{"uU-ActivationState", "=activated,changeRequest"}}},
        {"secondary UL frequency update indication",
         Initiating(
             55, "fdd", "ignore", 34, "SecondaryULFrequencyUpdateIndication",
             Ie(835, "ignore", "[{'ActivationInformationItem', 'de-activated', asn1_NOVALUE}]")),
         {{"uU-ActivationState", "=de-activated"}}},
        {"downlink power timeslot control request",
         Initiating(4, "tdd", "ignore", 35, "DL-PowerTimeslotControlRequest",
                    Ie(37, "ignore",
                       "[{'DL-TimeSlot-ISCP-InfoItem', 3, 91, asn1_NOVALUE}, "
                       "{'DL-TimeSlot-ISCP-InfoItem', 14, 0, asn1_NOVALUE}]"),
                    "[" +
                        Ext(138, "ignore",
                            "[{'DL-TimeSlot-ISCP-LCR-InfoItem', 6, 45, "
                            "asn1_NOVALUE}]") +
                        ", " + Ext(451, "ignore", "60") + ", " + Ext(539, "ignore", "-5") + "]"),
         {{"timeSlot", "rnsap.timeSlot"},
          {"timeSlotLCR", "rnsap.timeSlotLCR"},
          {"dL-TimeslotISCP", "rnsap.dL_TimeslotISCP"},
          {"Extension", "rnsap.PrimaryCCPCH_RSCP rnsap.PrimaryCCPCH_RSCP_Delta"}}},
        // tshark hands L3-Information to its RRC reader, whose exception on a
        // short message ends the whole decoding: this one leaves it out.
        {"uplink signalling transfer indication TDD",
         Initiating(
             25, "tdd", "ignore", 36, "UplinkSignallingTransferIndicationTDD",
             Ie(166, "ignore", "{'UC-ID', 77, 1234, asn1_NOVALUE}") + ", " +
                 Ie(156, "ignore",
                    "{'SAI', <<16#62,16#F2,16#10>>, <<16#00,16#01>>, <<16#00,16#02>>, "
                    "asn1_NOVALUE}") +
                 ", " + Ie(7, "ignore", "4096") + ", " + Ie(155, "ignore", "654321") + ", " +
                 Ie(36, "ignore", "127"),
             "[" +
                 Ext(3, "ignore",
                     "{pointWithUncertaintyEllipse, {'GA-PointWithUnCertaintyEllipse', "
                     "{'GeographicalCoordinate', north, 4000000, -200000, asn1_NOVALUE}, "
                     "{'GA-UncertaintyEllipse', 10, 20, 179}, 99, asn1_NOVALUE}}") +
                 ", " + Ext(250, "ignore", "'not-Required'") + ", " +
                 Ext(479, "ignore",
                     "{'SNA-Information', <<16#21,16#43,16#65>>, [0, 65535], asn1_NOVALUE}") +
                 ", " +
                 Ext(563, "ignore",
                     "[{'MBMS-Bearer-ServiceItemTDD', {'TMGI', <<16#21,16#43,16#65>>, "
                     "<<1,2,3>>, asn1_NOVALUE}, 'p-t-m', asn1_NOVALUE}]") +
                 ", " + Ext(651, "ignore", "1023") + ", " +
                 Ext(727, "ignore",
                     "{'Multiple-PLMN-List', <<16#21,16#43,16#65>>, [<<16#99,16#F9,16#99>>], "
                     "asn1_NOVALUE}") +
                 ", " + Ext(754, "ignore", "65535") + ", " + Ext(836, "ignore", "200") + ", " +
                 Ext(914, "ignore", "2000000") + "]"),
         {{"c-ID", "rnsap.c_ID"},
          {"rNC-ID", "rnsap.rNC_ID"},
          {"Value", "rnsap.C_RNTI rnsap.S_RNTI rnsap.RxTimingDeviationForTA"},
          {"latitude", "rnsap.latitude"},
          {"longitude", "rnsap.longitude"},
          {"uncertaintySemi-major", "rnsap.uncertaintySemi_major"},
          {"uncertaintySemi-minor", "rnsap.uncertaintySemi_minor"},
          {"orientationOfMajorAxis", "rnsap.orientationOfMajorAxis"},
          {"confidence", "rnsap.confidence"},
          {"transmissionMode", "=p-t-m"},
          {"Extension",
           "rnsap.RxTimingDeviationForTA768 rnsap.E_RNTI rnsap.CellPortionLCRID "
           "rnsap.Extended_RNTI"}}},
    };
    ExpectAlikeWithTshark(messages);
}

}  // namespace
