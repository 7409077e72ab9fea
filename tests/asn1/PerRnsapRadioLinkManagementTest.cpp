// RNSAP radio link management: activation, parameter update, secondary UL
// frequency, uplink signalling transfer (TDD), downlink power timeslot
// control, physical channel reconfiguration and radio link reconfiguration. Messages that Erlang's
// encoder builds from the standard modules decode to the same values with us
// and with tshark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

struct RadioLinkManagementProcedures {
    static constexpr const char* kName = "rlmanagement";
    static constexpr const char* kList =
        "uplinkSignallingTransferTDD | downlinkPowerTimeslotControl | radioLinkActivationFDD | "
        "radioLinkActivationTDD | radioLinkParameterUpdateFDD | radioLinkParameterUpdateTDD | "
        "secondaryULFrequencyReportingFDD | secondaryULFrequencyUpdateFDD";
};
using RnsapErlangRadioLinkManagement = RnsapErlang<RadioLinkManagementProcedures>;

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

TEST_F(RnsapErlangRadioLinkManagement, EncodedMessagesDecodeAlikeWithTshark) {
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

// Messages of the physical channel and radio link reconfiguration procedures,
// encoded beforehand by scripts/rnsap_reconfiguration.escript (compiling
// what these procedures reach takes minutes): the octets, read by us and
// tshark.
struct ReconfigurationProcedures {
    static constexpr const char* kName = "reconfiguration";
    static constexpr const char* kList = "";
};
using RnsapReconfiguration = RnsapErlang<ReconfigurationProcedures>;

TEST_F(RnsapReconfiguration, EncodedMessagesDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"physical channel reconfiguration request FDD",
         "hex:000c219014000001006e000d0400368008200001ff5e000300",
         {{"rL-ID", "rnsap.rL_ID"},
          {"dl-ScramblingCode", "rnsap.dl_ScramblingCode"},
          {"fDD-DL-ChannelisationCodeNumber", "rnsap.fDD_DL_ChannelisationCodeNumber"},
          {"transmission-Gap-Pattern-Sequence-ScramblingCode-Information", "=code-change"}}},
        {"physical channel reconfiguration request TDD",
         "hex:000c019827000001006f0020628000ad000e01c000b480087902c8037000ef78003000"
         "080240003e800213f8",
         {{"rL-ID", "rnsap.rL_ID"},
          {"cCTrCH-ID", "rnsap.cCTrCH_ID"},
          {"repetitionLength", "rnsap.repetitionLength"},
          {"tDD-DPCHOffset initialOffset", "rnsap.initialOffset"},
          {"tDD-DPCHOffset noinitialOffset", "rnsap.noinitialOffset"},
          {"timeSlot", "rnsap.timeSlot"},
          {"dPCH-ID", "rnsap.dPCH_ID"},
          {"tDD-ChannelisationCode", "=chCode16div16"}}},
        {"physical channel reconfiguration command",
         "hex:200c21900800000100084001c8",
         {{"Value", "rnsap.CFN"}}},
        {"physical channel reconfiguration failure",
         "hex:400c019808000001000b400120",
         {{"Value transport", "rnsap.transport"}}},
        {"radio link reconfiguration prepare FDD",
         "hex:001721405c40000600040001ec00b100082680a2c000000300003b00020b0000270014"
         "00e00032012c0024070080000100f45094952540001e000502000900ff007e00070800"
         "74000210c0000201c800060ff0a514c764029c40010003d6400100",
         {{"Value", "rnsap.AllowedQueuingTime"},
          {"ul-SIRTarget", "rnsap.ul_SIRTarget"},
          {"ul-PunctureLimit", "rnsap.ul_PunctureLimit"},
          {"toAWS", "rnsap.toAWS"},
          {"toAWE", "rnsap.toAWE"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"frameHandlingPriority", "rnsap.frameHandlingPriority"},
          {"rL-ID", "rnsap.rL_ID"},
          {"cqiRepetitionFactor", "rnsap.cqiRepetitionFactor"},
          {"nackPowerOffset", "rnsap.nackPowerOffset"},
          {"hsscch-PowerOffset", "rnsap.hsscch_PowerOffset"},
          {"Extension",
           "=HSDSCH-Information-to-Modify,Fast-Reconfiguration-Mode "
           "fast,Improved-Synchronized-Indicator true"}}},
        {"radio link reconfiguration ready FDD",
         "hex:201721402b4000010087401708008340127906843e01c200c8002b4006008007201234"
         "000101c94002123401d1400100",
         {{"rL-ID", "rnsap.rL_ID"},
          {"max-UL-SIR", "rnsap.max_UL_SIR"},
          {"min-UL-SIR", "rnsap.min_UL_SIR"},
          {"maximumDLTxPower", "rnsap.maximumDLTxPower"},
          {"minimumDLTxPower", "rnsap.minimumDLTxPower"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"Extension", "rnsap.HSDSCH_RNTI"}}},
        {"radio link reconfiguration failure, general cause",
         "hex:401721400900000100c740020048",
         {{"cause", "=reconfiguration-not-allowed"}}},
        {"radio link reconfiguration failure, radio link cause",
         "hex:401801480f00000100c740085040008d400218c4",
         {{"rL-ID", "rnsap.rL_ID"}, {"cause", "=hardware-failure"}}},
        {"radio link reconfiguration request FDD",
         "hex:001821502e40000300b2000440000003003d000132002000030100140001013e400c08"
         "013f40074400801420002a03184001e8",
         {{"dCH-ID", "rnsap.dCH_ID"},
          {"rL-ID", "rnsap.rL_ID"},
          {"dCH-id", "rnsap.dCH_id"},
          {"Extension", "rnsap.NoOfTargetCellHS_SCCH_Order"}}},
        {"radio link reconfiguration response FDD",
         "hex:2018215010000001008840090800844004601000ff",
         {{"rL-ID", "rnsap.rL_ID"},
          {"max-UL-SIR", "rnsap.max_UL_SIR"},
          {"min-UL-SIR", "rnsap.min_UL_SIR"}}},
        {"radio link reconfiguration prepare TDD",
         "hex:001701583840000400a9800b0800a7800614000000035c00d080060800cd80013c0028"
         "0006000403000b2300d9000210c8000100ca4001b60325400180",
         {{"cCTrCH-ID", "rnsap.cCTrCH_ID"},
          {"punctureLimit", "rnsap.punctureLimit"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"ul-CCTrCH-ID", "rnsap.ul_CCTrCH_ID"},
          {"dl-CCTrCH-ID", "rnsap.dl_CCTrCH_ID"},
          {"dSCH-ID", "rnsap.dSCH_ID"},
          {"Extension", "rnsap.PrimaryCCPCH_RSCP"}}},
        // tshark reads neither the radio link response nor the power control
        // gap of this message (see the test below).
        {"radio link reconfiguration ready TDD",
         "hex:2017016810400000000100f9400203e80324400100",
         {{"Extension", "rnsap.DSCH_RNTI"},
          {"idleIntervalInfo-k", "rnsap.idleIntervalInfo_k"},
          {"idleIntervalInfo-offset", "rnsap.idleIntervalInfo_offset"}}},
        {"radio link reconfiguration request TDD",
         "hex:00180160204000020105800a0801028005420000000300210003010000000001414002"
         "0080",
         {{"cCTrCH-ID", "rnsap.cCTrCH_ID"}, {"dCH-ID", "rnsap.dCH_ID"}, {"rL-ID", "rnsap.rL_ID"}}},
        {"radio link reconfiguration response TDD",
         "hex:2018016014000002001c400618800154014a00144003701800",
         {{"rL-ID", "rnsap.rL_ID"},
          {"maximumDLTxPower", "rnsap.maximumDLTxPower"},
          {"minimumDLTxPower", "rnsap.minimumDLTxPower"}}},
    };
    ExpectAlikeWithTshark(messages);
}

TEST_F(RnsapModule, ReconfigurationReadyTddDecodesToTheEncodersValues) {
    // Encoded by scripts/rnsap_reconfiguration.escript: radio link 6 with its
    // SIR and power limits, an uplink CCTrCH 5 whose DPCH 239 is deleted,
    // DSCH-RNTI 65535, power control gap 255 and idle interval 3/7.
    const Decoded d = Decode(
        "201701582f400001008040167a03005c5201f4000000af4009089401084003013bc0000200f94002ffff02"
        "c94001fe0324400178");
    EXPECT_EQ(d.Join("procedureCode"), "23");
    EXPECT_EQ(d.JoinNames("ddMode"), "tdd");
    EXPECT_EQ(d.Join("id"), "128,175,264,249,713,804");
    EXPECT_EQ(d.Join("rL-ID"), "6");
    EXPECT_EQ(d.Join("max-UL-SIR"), "10");
    EXPECT_EQ(d.Join("min-UL-SIR"), "0");
    EXPECT_EQ(d.Join("maximumDLTxPower"), "150");
    EXPECT_EQ(d.Join("minimumDLTxPower"), "-350");
    EXPECT_EQ(d.Join("cCTrCH-ID"), "5");
    EXPECT_EQ(d.Join("dPCH-ID"), "239");
    EXPECT_EQ(d.Join("Extension"), "65535,255");
    EXPECT_EQ(d.Join("idleIntervalInfo-k"), "3");
    EXPECT_EQ(d.Join("idleIntervalInfo-offset"), "7");
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
