// RNSAP information exchange initiation (request, response, failure) and
// information reporting: messages that Erlang's encoder builds from the
// standard modules decode alike with us and with tshark, down to the GPS
// assistance data, IPDL parameters and the cell, MBMS and ANR information
// the requested data values carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

struct InformationExchangeProcedures {
    static constexpr const char* kName = "infex";
    static constexpr const char* kList = "informationExchangeInitiation | informationReporting";
};
using RnsapErlangInformationExchange = RnsapErlang<InformationExchangeProcedures>;

// "{kind, {'Kind', {'ProcedureID', code, common}, criticality, {shortTransActionId,
// transaction}, {'Type', [IEs], asn1_NOVALUE}}}"
std::string Pdu(std::string kind, int code, const char* criticality, int transaction,
                const char* type, const std::string& ies) {
    std::string record = kind;
    record[0] = static_cast<char>(record[0] - 'a' + 'A');
    return "{" + kind + ", {'" + record + "', {'ProcedureID', " + std::to_string(code) +
           ", common}, " + criticality + ", {" +
           (transaction > 127 ? "longTransActionId, " : "shortTransActionId, ") +
           std::to_string(transaction) + "}, {'" + type + "', [" + ies + "], asn1_NOVALUE}}}";
}

std::string Ie(int id, const char* criticality, const std::string& value) {
    return "{'ProtocolIE-Field', " + std::to_string(id) + ", " + criticality + ", " + value + "}";
}

std::string Ext(int id, const std::string& value) {
    return "{'ProtocolExtensionField', " + std::to_string(id) + ", ignore, " + value + "}";
}

// A requested data value holding only the given extension IEs.
std::string ExtensionsOnly(const std::string& extensions) {
    std::string value = "{'RequestedDataValue'";
    for (int i = 0; i < 10; ++i) value += ", asn1_NOVALUE";
    return value + ", [" + extensions + "]}";
}

std::string Available(const std::string& requestedDataValue) {
    return "{informationAvailable, {'InformationAvailable', " + requestedDataValue +
           ", asn1_NOVALUE}}";
}

const std::string kTmgi = "{'TMGI', <<16#21,16#43,16#65>>, <<1,2,3>>, asn1_NOVALUE}";

// One satellite of the GPS navigation model, each bit string of its own
// pattern.
const std::string kNavigationModel =
    "[{'GPS-NavigationModel-and-TimeRecovery_SEQOF', 1048575, 12, <<16#2AAA:14>>, <<2:2>>, "
    "<<16#155555:22>>, <<1023:10>>, <<1:2>>, <<9:4>>, <<33:6>>, <<512:10>>, <<1:1>>, "
    "<<0:80, 127:7>>, <<16#80>>, <<16#1234:16>>, <<16#FF>>, <<16#8001:16>>, <<16#3FFFFF:22>>, "
    "<<16#0102:16>>, <<16#0304:16>>, <<16#05060708:32>>, <<16#090A:16>>, <<16#0B0C0D0E:32>>, "
    "<<16#0F10:16>>, <<16#11121314:32>>, <<16#1516:16>>, <<0:1>>, <<31:5>>, <<16#1718:16>>, "
    "<<16#191A1B1C:32>>, <<16#1D1E:16>>, <<16#1F202122:32>>, <<16#2324:16>>, "
    "<<16#25262728:32>>, <<16#292A2B:24>>, <<16#2C2D:14>>, <<0:20>>, asn1_NOVALUE}]";

const std::string kAlmanac =
    "{'GPS-Almanac', <<16#5A>>, [{'GPS-Almanac_satellite-Almanac-Information_SEQOF', 3, 31, "
    "<<16#1111:16>>, <<16#22>>, <<16#3333:16>>, <<16#4444:16>>, <<16#55>>, <<16#666666:24>>, "
    "<<16#777777:24>>, <<16#888888:24>>, <<16#999999:24>>, <<16#7FF:11>>, <<16#001:11>>, "
    "asn1_NOVALUE}], asn1_NOVALUE, [" +
    Ext(530,
        "[{'Satellite-Almanac-Information-ExtItem_SEQOF', 0, 40, <<0:16>>, <<0>>, <<0:16>>, "
        "<<0:16>>, <<0>>, <<0:24>>, <<0:24>>, <<0:24>>, <<0:24>>, <<0:11>>, <<5:11>>, "
        "asn1_NOVALUE}]") +
    ", " + Ext(878, "true") + "]}";

TEST_F(RnsapErlangInformationExchange, EncodedMessagesDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"request: GPS information of a cell, every 30 minutes",
         Pdu("initiatingMessage", 31, "reject", 5, "InformationExchangeInitiationRequest",
             Ie(287, "reject", "1048575") + ", " +
                 Ie(289, "reject", "{cell, {'Cell-InfEx-Rqst', 1234, asn1_NOVALUE}}") + ", " +
                 Ie(292, "reject",
                    "{'InformationType', gPSInformation, "
                    "[{'GPSInformation_SEQOF', 'gPS-NavigationModel-and-TimeRecovery', "
                    "asn1_NOVALUE}, {'GPSInformation_SEQOF', 'gPS-Almanac', asn1_NOVALUE}, "
                    "{'GPSInformation_SEQOF', 'gPS-RealTime-Integrity', asn1_NOVALUE}], "
                    "asn1_NOVALUE}") +
                 ", " +
                 Ie(291, "reject", "{periodic, {'PeriodicInformation', {min, 30}, asn1_NOVALUE}}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"c-ID", "rnsap.c_ID"},
          {"informationTypeItem", "rnsap.informationTypeItem"},
          {"gPSInformationItem", "rnsap.gPSInformationItem"},
          {"informationReportPeriodicity min", "rnsap.min"}}},
        {"request: cell capacity class of a GSM cell, on a DGANSS threshold",
         Pdu("initiatingMessage", 31, "reject", 6, "InformationExchangeInitiationRequest",
             Ie(287, "reject", "0") + ", " +
                 Ie(289, "reject",
                    "{'extension-InformationExchangeObjectType-InfEx-Rqst', " +
                        Ie(553, "reject",
                           "{'GSM-Cell-InfEx-Rqst', {'CGI', {'LAI', <<16#62,16#F2,16#10>>, "
                           "<<16#12,16#34>>, asn1_NOVALUE}, <<16#AB,16#CD>>, asn1_NOVALUE}, "
                           "asn1_NOVALUE}") +
                        "}") +
                 ", " +
                 Ie(292, "reject",
                    "{'InformationType', 'cell-Capacity-Class', asn1_NOVALUE, asn1_NOVALUE}") +
                 ", " +
                 Ie(291, "reject",
                    "{onModification, {'OnModificationInformation', {dGANSSThreshold, "
                    "{'DGANSSThreshold', prcd10}}, asn1_NOVALUE}}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"pLMN-Identity", "rnsap.pLMN_Identity"},
          {"cI", "rnsap.cI"},
          // An ENUMERATED extension addition shows its index among the
          // additions, tshark its rank in the whole list.
          {"informationTypeItem", "=cell-Capacity-Class"},
          {"pRCDeviation", "rnsap.pRCDeviation"}}},
        {"request: MBMS RLC sequence numbers of the services of two cells, on demand",
         Pdu("initiatingMessage", 31, "reject", 7, "InformationExchangeInitiationRequest",
             Ie(287, "reject", "4711") + ", " +
                 Ie(289, "reject",
                    "{'extension-InformationExchangeObjectType-InfEx-Rqst', " +
                        Ie(756, "reject",
                           "[{'MBMS-Bearer-Service-in-MBMS-Cell-Item-InfEx-Rqst', 17, [" + kTmgi +
                               "], asn1_NOVALUE}, "
                               "{'MBMS-Bearer-Service-in-MBMS-Cell-Item-InfEx-Rqst', 18, "
                               "[{'TMGI', <<16#21,16#43,16#65>>, <<4,5,6>>, asn1_NOVALUE}, "
                               "{'TMGI', <<16#21,16#43,16#65>>, <<7,8,9>>, asn1_NOVALUE}], "
                               "asn1_NOVALUE}]") +
                        "}") +
                 ", " +
                 Ie(292, "reject",
                    "{'InformationType', 'mBMS-RLC-Sequence-Number', asn1_NOVALUE, [" +
                        Ext(765,
                            "[{'MBMS-RLC-Sequence-Number-Information-List', 17, "
                            "[{'MBMS-Bearer-Service-List-RLCinfo', " +
                                kTmgi + ", 9999, asn1_NOVALUE}], asn1_NOVALUE}]") +
                        "]}") +
                 ", " + Ie(291, "reject", "{onDemand, 'NULL'}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"c-ID", "rnsap.c_ID"},
          {"plmn-id", "rnsap.plmn_id"},
          {"service-id", "rnsap.service_id"},
          {"informationTypeItem", "=mBMS-RLC-Sequence-Number"},
          {"time-Stamp", "rnsap.time_Stamp"}}},
        {"response: position, IPDL, DGPS, navigation and UTC model, almanac, cell capacity",
         Pdu("successfulOutcome", 31, "reject", 5, "InformationExchangeInitiationResponse",
             Ie(287, "ignore", "1048575") + ", " +
                 Ie(290, "ignore",
                    "{cell, {'Cell-InfEx-Rsp', {'RequestedDataValue', "
                    "{'GA-AccessPointPositionwithOptionalAltitude', {'GeographicalCoordinate', "
                    "south, 8388607, -8388608, asn1_NOVALUE}, {'GA-AltitudeAndDirection', depth, "
                    "32767}, asn1_NOVALUE}, "
                    "{'iPDL-FDD-Parameters', {'IPDL-FDD-Parameters', ipsF20, ipl10, 9, 63, "
                    "{'BurstModeParameters', 15, 25, 16, asn1_NOVALUE}, asn1_NOVALUE}}, "
                    "{'DGPSCorrections', 604799, 'udre-0-3', "
                    "[{'DGPSCorrections_satellite-DGPSCorrections-Information_SEQOF', 63, "
                    "<<16#A5>>, 'between4-and-8', -2047, 127, [" +
                        Ext(869,
                            "{'DGNSS-ValidityPeriod', 'growth-16', 'val-2560sec', "
                            "asn1_NOVALUE}") +
                        "]}, {'DGPSCorrections_satellite-DGPSCorrections-Information_SEQOF', 0, "
                        "<<0>>, lessThan1, 2047, -127, asn1_NOVALUE}], asn1_NOVALUE}, " +
                        kNavigationModel +
                        ", asn1_NOVALUE, {'GPS-UTC-Model', <<16#AABBCC:24>>, "
                        "<<16#DDEEFF00:32>>, <<1>>, <<2>>, <<3>>, <<4>>, <<5>>, <<6>>, "
                        "asn1_NOVALUE}, " +
                        kAlmanac + ", asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, [" +
                        Ext(303, "{'Cell-Capacity-Class-Value', 100, 1}") + "]}, asn1_NOVALUE}}") +
                 ", " +
                 Ie(20, "ignore",
                    "{'CriticalityDiagnostics', {'ProcedureID', 31, common}, "
                    "'successful-outcome', reject, {shortTransActionId, 5}, asn1_NOVALUE, "
                    "asn1_NOVALUE}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"latitudeSign", "rnsap.latitudeSign"},
          {"latitude", "rnsap.latitude"},
          {"longitude", "rnsap.longitude"},
          {"directionOfAltitude", "rnsap.directionOfAltitude"},
          {"altitude", "rnsap.altitude"},
          {"iPSpacingFDD", "rnsap.iPSpacingFDD"},
          {"iPLength", "rnsap.iPLength"},
          {"iPOffset", "rnsap.iPOffset"},
          {"seed", "rnsap.seed"},
          {"burstStart", "rnsap.burstStart"},
          {"burstLength", "rnsap.burstLength"},
          {"burstFreq", "rnsap.burstFreq"},
          {"gPSTOW", "rnsap.gPSTOW"},
          {"gPS-Status-Health", "rnsap.gPS_Status_Health"},
          {"sAT-ID", "rnsap.sAT_ID"},
          {"iode-dgps", "rnsap.iode_dgps"},
          {"uDRE", "rnsap.uDRE"},
          {"pRC", "rnsap.pRC"},
          {"range-Correction-Rate", "rnsap.range_Correction_Rate"},
          {"udreGrowthRate", "rnsap.udreGrowthRate"},
          {"udreValidityTime", "rnsap.udreValidityTime"},
          {"tx-tow-nav", "rnsap.tx_tow_nav"},
          {"tlm-message-nav", "rnsap.tlm_message_nav"},
          {"ho-word-nav", "rnsap.ho_word_nav"},
          {"sf1-reserved-nav", "rnsap.sf1_reserved_nav"},
          {"a-f-zero-nav", "rnsap.a_f_zero_nav"},
          {"i-zero-nav", "rnsap.i_zero_nav"},
          {"idot-nav", "rnsap.idot_nav"},
          {"spare-zero-fill", "rnsap.spare_zero_fill"},
          {"a-one-utc", "rnsap.a_one_utc"},
          {"delta-t-lsf-utc", "rnsap.delta_t_lsf_utc"},
          {"wna-alm", "rnsap.wna_alm"},
          {"dATA-ID", "rnsap.dATA_ID"},
          {"gps-a-sqrt-alm", "rnsap.gps_a_sqrt_alm"},
          {"gps-af-zero-alm", "rnsap.gps_af_zero_alm"},
          {"gps-af-one-alm", "rnsap.gps_af_one_alm"},
          {"uplinkCellCapacityClassValue", "rnsap.uplinkCellCapacityClassValue"},
          {"downlinkCellCapacityClassValue", "rnsap.downlinkCellCapacityClassValue"},
          {"triggeringMessage", "rnsap.triggeringMessage"}}},
        {"response: inter-frequency cell and NACC information of ANR cells",
         Pdu("successfulOutcome", 31, "reject", 8, "InformationExchangeInitiationResponse",
             Ie(287, "ignore", "99") + ", " +
                 Ie(290, "ignore",
                    "{'extension-InformationExchangeObjectType-InfEx-Rsp', " +
                        Ie(901, "ignore",
                           "[{'ANR-Cell-ItemIEs-InfEx-Rsp', 300, " +
                               ExtensionsOnly(
                                   Ext(552,
                                       "{'NACC-Related-Data', {sI, [{'GERAN-SystemInfo_SEQOF', "
                                       "<<16#55>>, asn1_NOVALUE}, {'GERAN-SystemInfo_SEQOF', "
                                       "<<16#2B,16#2B>>, asn1_NOVALUE}]}, asn1_NOVALUE}")) +
                               ", asn1_NOVALUE}, {'ANR-Cell-ItemIEs-InfEx-Rsp', 302, " +
                               ExtensionsOnly(
                                   Ext(608,
                                       "{'Inter-Frequency-Cell-Information', "
                                       "[{'Inter-Frequency-Cells-Information-SIB11-Per-Indication',"
                                       " "
                                       "1, [{'Inter-Frequency-Cell-SIB11-or-SIB12', 31, 10700, "
                                       "asn1_NOVALUE, 511, asn1_NOVALUE}], asn1_NOVALUE}], [], [" +
                                           Ext(981,
                                               "[{'Inter-Frequency-Cells-Information-SIB11ter-Per-"
                                               "Indication', 0, [{'Inter-Frequency-Cell-SIB11ter', "
                                               "79, 9800, 9600, 7, asn1_NOVALUE}], "
                                               "asn1_NOVALUE}]") +
                                           "]}") +
                                   ", " +
                                   Ext(552,
                                       "{'NACC-Related-Data', {pSI, [{'GERAN-SystemInfo_SEQOF', "
                                       "<<1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,"
                                       "22,23>>, asn1_NOVALUE}]}, asn1_NOVALUE}")) +
                               ", asn1_NOVALUE}]") +
                        "}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"c-ID", "rnsap.c_ID"},
          {"interFrequencyCellID", "rnsap.interFrequencyCellID"},
          {"dL-UARFCN", "rnsap.dL_UARFCN"},
          {"uL-UARFCN", "rnsap.uL_UARFCN"},
          {"primaryScramblingCode", "rnsap.primaryScramblingCode"},
          {"inter-Frequency-Cell-Indication-SIB11", "rnsap.inter_Frequency_Cell_Indication_SIB11"},
          {"gERAN-SI-block", "rnsap.gERAN_SI_block"},
          {"Extension",
           "=NACC-Related-Data,Inter-Frequency-Cell-Information,"
           "Inter-Frequency-Cell-Information-SIB11ter,NACC-Related-Data"}}},
        {"failure: information temporarily not available",
         Pdu("unsuccessfulOutcome", 31, "reject", 32767, "InformationExchangeInitiationFailure",
             Ie(287, "ignore", "12345") + ", " +
                 Ie(11, "ignore", "{radioNetwork, 'information-temporarily-not-available'}") +
                 ", " +
                 Ie(20, "ignore",
                    "{'CriticalityDiagnostics', asn1_NOVALUE, 'initiating-message', "
                    "asn1_NOVALUE, asn1_NOVALUE, [{'CriticalityDiagnostics-IE-List_SEQOF', "
                    "reject, 292, 1, asn1_NOVALUE}], asn1_NOVALUE}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"Value radioNetwork", "=Cause information-temporarily-not-available"},
          {"triggeringMessage", "rnsap.triggeringMessage"},
          {"iECriticality", "rnsap.iECriticality"},
          {"iE-ID", "rnsap.iE_ID"},
          {"repetitionNumber", "rnsap.repetitionNumber"}}},
        {"report: ionospheric model, integrity, receiver and SFN-SFN position, IPDL LCR",
         Pdu("initiatingMessage", 32, "ignore", 9, "InformationReport",
             Ie(287, "ignore", "1048575") + ", " +
                 Ie(288, "ignore",
                    "{cell, {'Cell-InfEx-Rprt', " +
                        Available(
                            "{'RequestedDataValue', asn1_NOVALUE, {'extension-IPDLParameters', " +
                            Ie(252, "reject",
                               "{'IPDL-TDD-ParametersLCR', ipsT100, 4095, both, asn1_NOVALUE, "
                               "asn1_NOVALUE}") +
                            "}, asn1_NOVALUE, asn1_NOVALUE, {'GPS-Ionospheric-Model', <<1>>, "
                            "<<2>>, <<3>>, <<4>>, <<5>>, <<6>>, <<7>>, <<8>>, asn1_NOVALUE}, "
                            "asn1_NOVALUE, asn1_NOVALUE, {badSatellites, {'BadSatellites', "
                            "[{'BadSatellites_badSatelliteInformation_SEQOF', 7, asn1_NOVALUE}, "
                            "{'BadSatellites_badSatelliteInformation_SEQOF', 63, asn1_NOVALUE}], "
                            "asn1_NOVALUE}}, {'GPS-RX-POS', {'GeographicalCoordinate', north, "
                            "4000000, 200000, asn1_NOVALUE}, {'GA-AltitudeAndDirection', height, "
                            "100}, asn1_NOVALUE}, {'GA-AccessPointPositionwithOptionalAltitude', "
                            "{'GeographicalCoordinate', north, 1, -1, asn1_NOVALUE}, "
                            "asn1_NOVALUE, asn1_NOVALUE}, asn1_NOVALUE}") +
                        ", asn1_NOVALUE}}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"iPSpacingTDD", "rnsap.iPSpacingTDD"},
          {"iPStart", "rnsap.iPStart"},
          {"iPSub", "rnsap.iPSub"},
          {"alpha-zero-ionos", "rnsap.alpha_zero_ionos"},
          {"beta-three-ionos", "rnsap.beta_three_ionos"},
          {"badSAT-ID", "rnsap.badSAT_ID"},
          {"latitudeSign", "rnsap.latitudeSign"},
          {"latitude", "rnsap.latitude"},
          {"longitude", "rnsap.longitude"},
          {"directionOfAltitude", "rnsap.directionOfAltitude"},
          {"altitude", "rnsap.altitude"}}},
        {"report: common E-RGCH of three cells, one not available",
         Pdu("initiatingMessage", 32, "ignore", 10, "InformationReport",
             Ie(287, "ignore", "3") + ", " +
                 Ie(288, "ignore",
                    "{'extension-InformationExchangeObjectType-InfEx-Rprt', " +
                        Ie(937, "ignore",
                           "[{'Common-E-RGCH-Cell-Item-InfEx-Rprt', 5, {informationNotAvailable, "
                           "'NULL'}, asn1_NOVALUE}, {'Common-E-RGCH-Cell-Item-InfEx-Rprt', 6, " +
                               Available(ExtensionsOnly(
                                   Ext(938,
                                       "{'common-E-RGCH-Cell-Info', "
                                       "{'Common-E-RGCH-Cell-Info', 511, 39, 38}}"))) +
                               ", asn1_NOVALUE}, {'Common-E-RGCH-Cell-Item-InfEx-Rprt', 7, " +
                               Available(ExtensionsOnly(Ext(938, "{deActivation, 'NULL'}"))) +
                               ", asn1_NOVALUE}]") +
                        "}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"c-ID", "rnsap.c_ID"},
          {"requestedDataValueInformation", "=NULL,,"},
          {"eRGCH-ChannelisationCode", "rnsap.eRGCH_ChannelisationCode"},
          {"eRGCH-SignatureSequence", "rnsap.eRGCH_SignatureSequence"},
          {"serving-Grant-Value", "rnsap.serving_Grant_Value"}}},
        {"report: MBMS address, counting, transmission mode, neighbours, RLC number",
         Pdu("initiatingMessage", 32, "ignore", 11, "InformationReport",
             Ie(287, "ignore", "4") + ", " +
                 Ie(288, "ignore",
                    "{'extension-InformationExchangeObjectType-InfEx-Rprt', " +
                        Ie(761, "ignore",
                           "[{'MBMS-Cell-Item-InfEx-Rprt', 40, " +
                               Available(ExtensionsOnly(
                                   Ext(590,
                                       "{'MBMS-Bearer-Service-Full-Address', "
                                       "<<97,112,110,46,101,120>>, <<224,0,0,1>>, "
                                       "asn1_NOVALUE}") +
                                   ", " +
                                   Ext(762,
                                       "[{'Counting-Information-List', 40, 63, "
                                       "asn1_NOVALUE}, {'Counting-Information-List', 41, 0, "
                                       "asn1_NOVALUE}]") +
                                   ", " +
                                   Ext(763,
                                       "[{'Transmission-Mode-Information-List', 40, "
                                       "'p-t-m', asn1_NOVALUE}]") +
                                   ", " +
                                   Ext(764, "{'MBMS-Neighbouring-Cell-Information', [" + kTmgi +
                                                "], asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}") +
                                   ", " + Ext(766, "127"))) +
                               ", asn1_NOVALUE}]") +
                        "}")),
         {{"Value", "rnsap.InformationExchangeID"},
          {"c-ID", "rnsap.c_ID"},
          {"accessPointName", "rnsap.accessPointName"},
          {"iPMulticastAddress", "rnsap.iPMulticastAddress"},
          {"counting-Result", "rnsap.counting_Result"},
          {"transmissionMode", "rnsap.transmissionMode"},
          {"service-id", "rnsap.service_id"},
          {"Extension", "rnsap.RLC_Sequence_Number"}}},
    };
    ExpectAlikeWithTshark(messages);

    // tshark 4.0 does not read the ANR cell information extension: that of an
    // FDD cell decodes to the encoder's values.
    const auto anr = Encode(
        {Pdu("successfulOutcome", 31, "reject", 9, "InformationExchangeInitiationResponse",
             Ie(287, "ignore", "100") + ", " +
                 Ie(290, "ignore",
                    "{'extension-InformationExchangeObjectType-InfEx-Rsp', " +
                        Ie(901, "ignore",
                           "[{'ANR-Cell-ItemIEs-InfEx-Rsp', 300, " +
                               ExtensionsOnly(Ext(
                                   902,
                                   "{'ANR-Cell-Information', 4095, <<16#12,16#34>>, <<16#56>>, "
                                   "{'ANR-FDD-CellInformation', -100, false, asn1_NOVALUE, "
                                   "asn1_NOVALUE, cellResevedForOperatorUse, "
                                   "'dPC-ModeChangeSupported', <<16#DEADBEEF:32>>, asn1_NOVALUE, "
                                   "bandXXXII, v1280, {'ANR-Multiple-PLMN-List', "
                                   "[<<16#99,16#F9,16#99>>], asn1_NOVALUE}, "
                                   "{'Secondary-Serving-Cell-List', "
                                   "[{'Possible-Secondary-Serving-Cell', 301, [" +
                                       Ext(882, "true") +
                                       "]}], asn1_NOVALUE}, asn1_NOVALUE, <<0:120, 16#FF>>, "
                                       "asn1_NOVALUE}, asn1_NOVALUE, asn1_NOVALUE, 65535, "
                                       "asn1_NOVALUE}")) +
                               ", asn1_NOVALUE}]") +
                        "}"))});
    ASSERT_EQ(anr.size(), 1u);
    const Decoded d = Decode(anr.front());
    EXPECT_EQ(d.Join("id"), "287,290,901,902,882");
    EXPECT_EQ(d.Join("c-ID"), "300,301");
    EXPECT_EQ(d.Join("rNC-ID"), "4095");
    EXPECT_EQ(d.Join("lAC"), "'1234'H");
    EXPECT_EQ(d.Join("rAC"), "'56'H");
    EXPECT_EQ(d.Join("primaryCPICH-Power"), "-100");
    EXPECT_EQ(d.JoinNames("txDiversityIndicator"), "false");
    EXPECT_EQ(d.JoinNames("restrictionStateIndicator"), "cellResevedForOperatorUse");
    EXPECT_EQ(d.JoinNames("dpc-ModeChangeSupportIndicator"), "dPC-ModeChangeSupported");
    EXPECT_EQ(AsTsharkBytes(d.Join("cellCapabilityContainerFDD")), "deadbeef");
    EXPECT_EQ(d.JoinNames("frequencyBandIndicator"), "bandXXXII");
    EXPECT_EQ(d.JoinNames("max-UE-DTX-Cycle"), "v1280");
    EXPECT_EQ(d.JoinNames("Extension"), "ANR-Cell-Information,Multicell-EDCH-Restriction TRUE");
    EXPECT_EQ(AsTsharkBytes(d.Join("cellCapabilityContainerExtensionFDD")),
              "000000000000000000000000000000ff");
    EXPECT_EQ(d.Join("extended-RNC-ID"), "65535");
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
