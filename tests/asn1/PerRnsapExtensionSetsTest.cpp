// RNSAP items whose extension containers carry IEs: preemption and
// congestion of E-DCH and HS-DSCH MAC-d flows, common and dedicated
// measurement objects, the radio link responses with their neighbouring
// cells and HS-DSCH preconfiguration, DCH, DSCH and USCH items, TFCS gain
// factors, HS-DSCH MAC-d flows and priority queues, UE capabilities, TDD
// timeslots and the F-TPICH. Messages that Erlang's encoder builds from the
// standard modules decode to the same values with us and with tshark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

struct ExtensionSetProcedures {
    static constexpr const char* kName = "extsets";
    static constexpr const char* kList =
        "radioLinkPreemption | radioLinkCongestion | commonMeasurementInitiation | "
        "commonMeasurementFailure | dedicatedMeasurementFailure | "
        "synchronisedRadioLinkReconfigurationCommit";
};
using RnsapErlangExtensionSets = RnsapErlang<ExtensionSetProcedures>;

// "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', code, common},
// criticality, {shortTransActionId, transaction}, {'Type', [IEs],
// [extensions]}}}": every procedure here is common to both modes; no
// extensions leave the container out.
std::string Initiating(int code, const char* criticality, int transaction, const char* type,
                       const std::string& ies, const std::string& extensions = "") {
    return "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', " + std::to_string(code) +
           ", common}, " + criticality + ", {shortTransActionId, " + std::to_string(transaction) +
           "}, {'" + type + "', [" + ies + "], " +
           (extensions.empty() ? std::string("asn1_NOVALUE") : "[" + extensions + "]") + "}}}";
}

std::string Ie(int id, const char* criticality, const std::string& value) {
    return "{'ProtocolIE-Field', " + std::to_string(id) + ", " + criticality + ", " + value + "}";
}

std::string Ext(int id, const char* criticality, const std::string& value) {
    return "{'ProtocolExtensionField', " + std::to_string(id) + ", " + criticality + ", " + value +
           "}";
}

TEST_F(RnsapErlangExtensionSets, EncodedMessagesDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"radio link preemption required indication",
         Initiating(17, "ignore", 10, "RadioLinkPreemptionRequiredIndication",
                    Ie(1, "ignore",
                       "[" +
                           Ie(2, "ignore",
                              "{'RL-InformationItem-RL-PreemptRequiredInd', 3, [" +
                                  Ext(586, "ignore",
                                      "[" +
                                          Ie(587, "ignore",
                                             "{'EDCH-MacdFlowSpecificInformationItem-RL-"
                                             "PreemptRequiredInd', 5, asn1_NOVALUE}") +
                                          ", " +
                                          Ie(587, "ignore",
                                             "{'EDCH-MacdFlowSpecificInformationItem-RL-"
                                             "PreemptRequiredInd', 7, asn1_NOVALUE}") +
                                          "]") +
                                  "]}") +
                           ", " +
                           Ie(2, "ignore",
                              "{'RL-InformationItem-RL-PreemptRequiredInd', 15, asn1_NOVALUE}") +
                           "]"),
                    Ext(516, "ignore",
                        "[" +
                            Ie(517, "ignore",
                               "{'HSDSCHMacdFlowSpecificInformationItem-RL-PreemptRequiredInd', 7, "
                               "asn1_NOVALUE}") +
                            "]")),
         {{"rL-ID", "rnsap.rL_ID"},
          {"eDCH-MACdFlow-ID", "rnsap.eDCH_MACdFlow_ID"},
          {"hSDSCH-MACdFlow-ID", "rnsap.hSDSCH_MACdFlow_ID"}}},
        {"radio link congestion indication",
         Initiating(34, "ignore", 11, "RadioLinkCongestionIndication",
                    Ie(18, "ignore", "'uTRAN-semistatic-resources'") + ", " +
                        Ie(56, "ignore",
                           "[" +
                               Ie(55, "ignore",
                                  "{'RL-InformationItem-RL-CongestInd', 4, [" +
                                      Ie(38, "ignore",
                                         "{'DCH-Rate-InformationItem-RL-CongestInd', 12, "
                                         "{'Allowed-Rate-Information', 4, asn1_NOVALUE, "
                                         "asn1_NOVALUE}, asn1_NOVALUE}") +
                                      "], [" +
                                      Ext(588, "ignore",
                                          "[" +
                                              Ie(589, "ignore",
                                                 "{'EDCH-MacdFlowSpecificInformationItem-RL-"
                                                 "CongestInd', 2, asn1_NOVALUE}") +
                                              "]") +
                                      ", " + Ext(665, "ignore", "'dch-not-present'") + "]}") +
                               "]")),
         {{"rL-ID", "rnsap.rL_ID"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"allowed-UL-Rate", "rnsap.allowed_UL_Rate"},
          {"eDCH-MACdFlow-ID", "rnsap.eDCH_MACdFlow_ID"},
          {"Extension",
           "=EDCH-MacdFlowSpecificInformationList-RL-CongestInd,"
           "DCH-Indicator-For-E-DCH-HSDPA-Operation dch-not-present"}}},
        {"common measurement initiation request",
         Initiating(
             27, "reject", 12, "CommonMeasurementInitiationRequest",
             Ie(93, "reject", "17") + ", " +
                 Ie(282, "reject",
                    "{cell, {'Cell-CM-Rqst', {'UC-ID', 100, 200, asn1_NOVALUE}, asn1_NOVALUE, 3, "
                    "asn1_NOVALUE, [" +
                        Ext(714, "ignore", "10050") + ", " + Ext(724, "reject", "127") + "]}}") +
                 ", " + Ie(284, "reject", "load") + ", " + Ie(152, "reject", "{onDemand, 'NULL'}") +
                 ", " + Ie(286, "reject", "'fN-reporting-required'"),
             Ext(554, "ignore", "'NULL'") + ", " + Ext(773, "ignore", "7") + ", " +
                 Ext(2055, "ignore",
                     Ie(2061, "ignore",
                        "[{'GsmCellItem-CM-Rqst', 18, {'GSM-Cell-CM-Rqst', {'CGI', {'LAI', "
                        "<<16#62,16#F2,16#10>>, <<16#12,16#34>>, asn1_NOVALUE}, "
                        "<<16#56,16#78>>, asn1_NOVALUE}, asn1_NOVALUE}, asn1_NOVALUE}, "
                        "{'GsmCellItem-CM-Rqst', 1, {'GSM-Cell-CM-Rqst', {'CGI', {'LAI', "
                        "<<16#62,16#F2,16#10>>, <<16#00,16#01>>, asn1_NOVALUE}, "
                        "<<16#FF,16#FF>>, asn1_NOVALUE}, asn1_NOVALUE}, asn1_NOVALUE}]"))),
         {{"rNC-ID", "rnsap.rNC_ID"},
          {"c-ID", "rnsap.c_ID"},
          {"timeSlotLCR", "rnsap.timeSlotLCR"},
          {"measurementID", "rnsap.measurementID"},
          {"Value", "rnsap.MeasurementID"},
          {"Extension", "rnsap.UARFCN rnsap.UPPCHPositionLCR rnsap.GANSS_Time_ID"}}},
        {"common measurement failure indication",
         Initiating(26, "ignore", 13, "CommonMeasurementFailureIndication",
                    Ie(93, "ignore", "9") + ", " +
                        Ie(11, "ignore", "{radioNetwork, 'measurement-temporaily-not-available'}"),
                    Ext(2057, "ignore",
                        "[{'Extension-FailureIndicationMeasurementItem', 200, {misc, "
                        "'hardware-failure'}, asn1_NOVALUE}, "
                        "{'Extension-FailureIndicationMeasurementItem', 0, {transport, "
                        "'transport-resource-unavailable'}, asn1_NOVALUE}]")),
         {{"Value", "rnsap.MeasurementID"}, {"measurementID", "rnsap.measurementID"}}},
        {"dedicated measurement failure indication, radio link sets",
         Initiating(
             7, "ignore", 14, "DedicatedMeasurementFailureIndication",
             Ie(93, "ignore", "1048575") + ", " + Ie(11, "ignore", "{protocol, 'unspecified'}"),
             Ext(470, "ignore",
                 "{allRLS, {'RL-Set-DM-Fail-Ind', [" +
                     Ie(475, "ignore",
                        "{'RL-Set-Unsuccessful-InformationItem-DM-Fail-Ind', 2, {misc, "
                        "'control-processing-overload'}, asn1_NOVALUE}") +
                     ", " +
                     Ie(475, "ignore",
                        "{'RL-Set-Unsuccessful-InformationItem-DM-Fail-Ind', 15, "
                        "asn1_NOVALUE, asn1_NOVALUE}") +
                     "], asn1_NOVALUE}}")),
         {{"Value", "rnsap.MeasurementID"}, {"rL-Set-ID", "rnsap.rL_Set_ID"}}},
        {"dedicated measurement failure indication, radio links",
         Initiating(
             7, "ignore", 15, "DedicatedMeasurementFailureIndication",
             Ie(93, "ignore", "0") + ", " + Ie(11, "ignore", "{radioNetwork, 'unspecified'}"),
             Ext(470, "ignore",
                 "{rL, {'RL-DM-Fail-Ind', [" +
                     Ie(478, "ignore",
                        "{'RL-Unsuccessful-InformationItem-DM-Fail-Ind', 31, {radioNetwork, "
                        "'unknown-C-ID'}, asn1_NOVALUE}") +
                     "], asn1_NOVALUE}}")),
         {{"Value", "rnsap.MeasurementID"}, {"rL-ID", "rnsap.rL_ID"}}},
        {"radio link reconfiguration commit",
         Initiating(22, "ignore", 16, "RadioLinkReconfigurationCommit", Ie(8, "ignore", "200"),
                    Ext(668, "reject", "fast") + ", " + Ext(974, "reject", "v5")),
         {{"Value", "rnsap.CFN"},
          {"Extension", "=Fast-Reconfiguration-Mode fast,ActivationDelay v5"}}},
    };
    ExpectAlikeWithTshark(messages);
}

// Radio link messages encoded beforehand by scripts/rnsap_extension_sets.escript
// (compiling what the radio link procedures reach takes minutes): the
// octets, read by us and tshark.
struct RadioLinkExtensionProcedures {
    static constexpr const char* kName = "rlextsets";
    static constexpr const char* kList = "";
};
using RnsapRadioLinkExtensionSets = RnsapErlang<RadioLinkExtensionProcedures>;

TEST_F(RnsapRadioLinkExtensionSets, EncodedMessagesDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        // TFCS gain factors of the 10 ms mode, DCH QoS, guaranteed rate,
        // traffic class and direction; HS-DSCH MAC-d flow and priority queue
        // additions, multi-carrier UE capabilities, MIMO, Multiflow and the
        // second CQI cycle.
        {"radio link setup request FDD",
         "hex:00132230813b400005009d000204d2009b00048001869f00b3001f210012d687cc000001"
         "2a10000003c6000314790023000003c600014c20b620002200390080006407d000800500"
         "10000100f450949524020002002750949526b003dd0002002940026110009e400100020e"
         "0001800000021640020b800076801100007b800c5a0810e1000c95ff0a00fac8000101c4"
         "0080a9303b0f4c010203040f800a0000010001021640022e00028e4001400b5e10440200"
         "014f00000202b300030005df033740014003604001004480000502cb40012b02cc000140"
         "033040018003234001fc0367400180039140031043c000012c21214cc8000a023b400180"
         "02c400010002b200018002de40018002eb4001000319000100033f4004a0000001033e40"
         "0100039f000c779579e0000003b9400262c003be40015803bf40018001cf000110",
         {{"gain10ms-betaC", "rnsap.gain10ms_betaC"},
          {"gain10ms-betaD", "rnsap.gain10ms_betaD"},
          {"gain10ms-refTFCNumber", "rnsap.gain10ms_refTFCNumber"},
          {"guaranteed-UL-Rate", "rnsap.guaranteed_UL_Rate"},
          {"guaranteed-DL-Rate", "rnsap.guaranteed_DL_Rate"},
          {"hSDSCH-MACdFlow-ID", "rnsap.hSDSCH_MACdFlow_ID"},
          {"maxTimeslotsPerSubFrame", "rnsap.maxTimeslotsPerSubFrame"},
          {"radio-Frequency-Band", "=c,p"},
          {"total-Number-of-HS-DSCH-Cells", "rnsap.total_Number_of_HS_DSCH_Cells"},
          {"max-Number-of-HS-SCCH-Sets-per-NodeB", "rnsap.max_Number_of_HS_SCCH_Sets_per_NodeB"},
          {"timing non-Time-Reference", "rnsap.non_Time_Reference"},
          {"assisting-CQI-RepetitionFactor", "rnsap.assisting_CQI_RepetitionFactor"},
          {"assisting-AckNack-RepetitionFactor", "rnsap.assisting_AckNack_RepetitionFactor"},
          {"Extension",
           "rnsap.computedGainFactors10ms rnsap.MAC_PDU_SizeExtended "
           "rnsap.LCRTDD_HSDSCH_Physical_Layer_Category rnsap.RL_ID"}}},
        // Allowed rates of a DCH without a bearer; neighbouring E-UTRA cells
        // (one with an extended EARFCN) and extended UMTS cells, HS-DSCH
        // preconfiguration with MIMO, the F-TPICH.
        {"radio link setup response FDD",
         "hex:2013223081430000030015400480011170008940812e00008540812807884462f2100001"
         "0002026d03c00000801c052012340f80c0a801010001002a4002607c02c740010080ff00"
         "698001f4000001ff00258c00294201ae73000d012940010001374001a002074001800208"
         "40030c00110256400b00602143650102032029cc02424001100244400660080014002102"
         "4f40018002d94001c802da4002947002ff4042000140214365abcdef1046b4012c000303"
         "ab40030001f703ac4002123403ad40042099f99903cc40032000ff002143650000001800"
         "0c03af40084003ffff40011170031740263400a7f0481234f00000037d4001980500c810"
         "0002033d400160038d4001800395400308012c037f402a000380402506004d00007e012c"
         "0027420a5a014002264000020136400120013540010001374001e0efff039540031201ff"
         "00b8400100",
         {{"allowed-UL-Rate", "rnsap.allowed_UL_Rate"},
          {"allowed-DL-Rate", "rnsap.allowed_DL_Rate"},
          {"preferredFrequencyLayer", "rnsap.preferredFrequencyLayer"},
          {"eRGCH-EHICH-ChannelisationCode", "rnsap.eRGCH_EHICH_ChannelisationCode"},
          {"uL-EARFCN", "rnsap.uL_EARFCN"},
          {"dL-EARFCN", "rnsap.dL_EARFCN"},
          {"hS-SCCH-CodeNumber", "rnsap.hS_SCCH_CodeNumber"},
          {"hSDSCH-RNTI", "rnsap.hSDSCH_RNTI"},
          {"number-of-Processes", "rnsap.number_of_Processes"},
          {"fTPICH-SlotFormat", "rnsap.fTPICH_SlotFormat"},
          {"fTPICH-ChannelisationCodenumber", "rnsap.fTPICH_ChannelisationCodenumber"},
          {"rNC-ID", "rnsap.rNC_ID"},
          {"uARFCNforNt", "rnsap.uARFCNforNt"},
          {"cellParameterID", "rnsap.cellParameterID"},
          {"pCCPCH-Power", "rnsap.pCCPCH_Power"},
          {"extended-RNC-ID", "rnsap.extended_RNC_ID"},
          {"restrictionStateIndicator", "=cellResevedForOperatorUse"}}},
        {"radio link setup request TDD",
         "hex:0013023880ba000008009d00020fff009b000200010113000237e0011200030037c00023"
         "003d00d004ff00000040fff32010000401501020883f410080000200941020883f41ffe0"
         "ff0002002940022f80009e400160020e0001000000021640020a0000de002f0409240100"
         "000100641020883f410ffe800003009e4001400005400320010200a540060f800a000003"
         "021640020280010f001904c8400100000300511020883f410f0083e00000009e40012000"
         "7700096200ffffffffb6075b",
         {{"dCH-ID", "rnsap.dCH_ID"},
          {"dSCH-ID", "rnsap.dSCH_ID"},
          {"uSCH-ID", "rnsap.uSCH_ID"},
          {"guaranteed-DL-Rate", "rnsap.guaranteed_DL_Rate"}}},
        {"radio link addition response TDD",
         "hex:200e024057000001007f405000098062f2100001000200000000ff640168015400000084"
         "00ff000002013740010002ff400c000000214365fffffff4ffff037f401a000380401512"
         "0fff00003003e80029cc00261600c80000a00000",
         {{"rL-ID", "rnsap.rL_ID"},
          {"eARFCN-Information tDD", "rnsap.tDD"},
          {"rNC-ID", "rnsap.rNC_ID"},
          {"c-ID", "rnsap.c_ID"},
          {"uARFCNforNu", "rnsap.uARFCNforNu"},
          {"extended-RNC-ID", "rnsap.extended_RNC_ID"},
          {"Extension", "rnsap.HCS_Prio"}}},
        // 1.28 Mcps timeslots of the HS-PDSCH and of both DPCH, the PLCCH.
        {"physical channel reconfiguration request TDD",
         "hex:000c02484d000001006f0046728000ad001b01c000b480150400000069000e0d894a8000"
         "00026400041140af000030000f0240003e8009040000006a000204d0000101ee00052601"
         "4297a802ca4003003fff",
         {{"rL-ID", "rnsap.rL_ID"},
          {"timeSlotLCR", "rnsap.timeSlotLCR"},
          {"timeslotLCR", "rnsap.timeslotLCR"},
          {"midambleShift", "rnsap.midambleShift"},
          {"sequenceNumber", "rnsap.sequenceNumber"},
          {"Extension", "rnsap.UARFCN"}}},
        // F-TPICH set-up, change and removal, the DL DPCH power offsets.
        {"radio link reconfiguration prepare FDD",
         "hex:001722505c00000400040001ec00b1000b2490a2c00000023d000180003b000b0b800000"
         "022d000300330a007e0032100074001a18c000030043400200000116000100020d400100"
         "03904002012a0074000f09000001039040020a070390400110",
         {{"rL-ID", "rnsap.rL_ID"},
          {"pO1-ForTFCI-Bits", "rnsap.pO1_ForTFCI_Bits"},
          {"pO2-ForTPC-Bits", "rnsap.pO2_ForTPC_Bits"},
          {"pO3-ForPilotBits", "rnsap.pO3_ForPilotBits"},
          {"fdd-TPC-DownlinkStepSize", "=step-size1-5"},
          {"fTPICH-Offset", "rnsap.fTPICH_Offset"},
          {"Extension", "rnsap.DL_Power"}}},
    };
    ExpectAlikeWithTshark(messages);
}

TEST_F(RnsapModule, NonServingPreconfigurationDecodesToTheEncodersValues) {
    // Encoded by scripts/rnsap_extension_sets.escript: the E-DCH control
    // channels of a new non-serving radio link (codes 40 and, in the
    // additional list, 41), which tshark 4.0 does not read.
    const Decoded d = Decode(
        "201322307100000300154004800111700089405d000085405807884462f2100001000202"
        "6d03c00000801c052012340f80c0a801010001002a4002607c02c740010080ff00698001"
        "f4000001ff00258c00294201ae730000036840154b0040001400280000036c4008011802"
        "000014002900b8400100");
    EXPECT_EQ(d.Join("procedureCode"), "19");
    EXPECT_EQ(d.Join("id"), "21,137,133,42,711,872,876,184");
    EXPECT_EQ(d.Join("eAGCH-ERGCH-EHICH-FDD-ScramblingCode"), "4,4");
    EXPECT_EQ(d.Join("eAGCH-ChannelisationCode"), "20,20");
    EXPECT_EQ(d.Join("eRGCH-EHICH-ChannelisationCode"), "40,41");
    EXPECT_EQ(d.JoinNames("Extension"),
              "Allowed-Rate-Information,TransportBearerNotSetupIndicator "
              "transport-bearer-not-setup,Non-Serving-RL-Preconfig-Info,"
              "Additional-E-DCH-New-non-serving-RL-E-DCH-FDD-DL-Control-Channel-InfoList");
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
