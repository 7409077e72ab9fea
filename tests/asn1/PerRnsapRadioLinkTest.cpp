// RNSAP radio link setup and addition (FDD and TDD): messages that Erlang's
// encoder built from the standard modules decode to the same values with us
// and with tshark, down to the transport format sets, the TFCS, the DPCH
// timeslots and codes and the HS-DSCH and E-DCH information inside them.
//
// Compiling the standard modules for these procedures takes minutes, so the
// octets were encoded once by scripts/rnsap_radiolink.escript (run it with
// the corpus folder asn1/rnsap-25423 to encode them again; its values are
// the ones named here).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

// Nothing is compiled: the messages come as octets.
struct RadioLinkProcedures {
    static constexpr const char* kName = "radiolink";
    static constexpr const char* kList = "";
};
using RnsapErlangRadioLink = RnsapErlang<RadioLinkProcedures>;

TEST_F(RnsapErlangRadioLink, SetupAndAdditionDecodeAlikeWithTshark) {
    const std::vector<Message> messages = {
        {"radio link setup request FDD: DCH, TFCS, compressed mode",
         "hex:001320f08084400006009d000204d2009b00048001869f00b30015210012d687cc000001"
         "4a1047ad00ffffff4c80b6200022001f0000006407d00000050010000100f450949524020002"
         "00275094ff26b003dd0076801100007b800c5a0810e1000c95ff0a00fac800ff00090305e401"
         "0d47c57ca000010011400400214365033c4007783b9ac9ff0000",
         {{"ul-ScramblingCodeNumber", "rnsap.ul_ScramblingCodeNumber"},
          {"ul-PunctureLimit", "rnsap.ul_PunctureLimit"},
          {"cTFC ctfc6bit", "rnsap.ctfc6bit"},
          {"cTFC ctfcmaxbit", "rnsap.ctfcmaxbit"},
          {"betaD", "rnsap.betaD"},
          {"toAWE", "rnsap.toAWE"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"transportBlockSize", "rnsap.transportBlockSize"},
          {"rateMatcingAttribute", "rnsap.rateMatcingAttribute"},
          {"dl-BLER", "rnsap.dl_BLER"},
          {"priorityLevel", "rnsap.priorityLevel"},
          {"chipOffset", "rnsap.chipOffset"},
          {"dl-InitialTX-Power", "rnsap.dl_InitialTX_Power"},
          {"tGD", "rnsap.tGD"},
          {"tGPL1", "rnsap.tGPL1"},
          {"uE-AggregateMaximumBitRateDownlink", "rnsap.uE_AggregateMaximumBitRateDownlink"}}},
        {"radio link setup request FDD: HS-DSCH and E-DCH extensions",
         "hex:001320f880b3400005009d00020011009b0004800fffff00b300114000000a0000014a10"
         "47ad00ffffff4d400022001f00500000000000001f2010000000005094002402000113885094"
         "0027ffc3c20076800e00007b8009201000018000000040000401c4001e20330f4c010203040f"
         "800a000001095e10440200014f0120012c21214cc801cf000110023e00081122141929895480"
         "024100197807b970f3a0444e0df002e22003e800f80013875500166e56024300020100",
         {{"hSDSCH-MACdFlow-ID", "rnsap.hSDSCH_MACdFlow_ID"},
          {"priorityQueue-Id", "rnsap.priorityQueue_Id"},
          {"mACdPDU-Size", "rnsap.mACdPDU_Size"},
          {"hSDSCH-Physical-Layer-Category", "rnsap.hSDSCH_Physical_Layer_Category"},
          {"mAChs-Reordering-Buffer-Size-for-RLC-UM",
           "rnsap.mAChs_Reordering_Buffer_Size_for_RLC_UM"},
          {"reference-E-TFCI", "rnsap.reference_E_TFCI"},
          {"e-DPCCH-PO", "rnsap.e_DPCCH_PO"},
          {"eDCH-MACdFlow-ID", "rnsap.eDCH_MACdFlow_ID"},
          {"maxBits-MACe-PDU-non-scheduled", "rnsap.maxBits_MACe_PDU_non_scheduled"},
          {"mACes-GuaranteedBitRate", "rnsap.mACes_GuaranteedBitRate"},
          {"eDCH-DDI-Value", "rnsap.eDCH_DDI_Value"},
          {"e-DCH-Maximum-Bitrate", "rnsap.e_DCH_Maximum_Bitrate"},
          {"e-DCH-Serving-RL-Id", "rnsap.e_DCH_Serving_RL_Id"}}},
        {"radio link setup response FDD",
         "hex:201320f08084400003001540048001117000894050000085404b07a04462f21000010002"
         "026d28c001ff0f00008018052012340f80c0a8010180ff00698001f4000001ff00258c002942"
         "01ae00005f401310004d00003003e80029cc00261600c80000a07300b8400100000101c94002"
         "ffff01c540147c2e64abcd0f800a010203048005dbfe27f70014",
         {{"rL-Set-ID", "rnsap.rL_Set_ID"},
          {"received-total-wide-band-power", "rnsap.received_total_wide_band_power"},
          {"fDD-DL-ChannelisationCodeNumber", "rnsap.fDD_DL_ChannelisationCodeNumber"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"maxUL-SIR", "rnsap.maxUL_SIR"},
          {"minimumDLTxPower", "rnsap.minimumDLTxPower"},
          {"dL-UARFCN", "rnsap.dL_UARFCN"},
          {"primaryCPICH-Power", "rnsap.primaryCPICH_Power"},
          {"uARFCNforNd", "rnsap.uARFCNforNd"},
          {"cellIndividualOffset", "rnsap.cellIndividualOffset"},
          {"sRB-Delay", "rnsap.sRB_Delay"},
          {"maximum-MACdPDU-Size", "rnsap.maximum_MACdPDU_Size"},
          {"hSDSCH-InitialWindowSize", "rnsap.hSDSCH_InitialWindowSize"},
          {"code-Number", "rnsap.code_Number"},
          {"measurement-Power-Offset", "rnsap.measurement_Power_Offset"},
          {"number-of-Processes", "rnsap.number_of_Processes"}}},
        {"radio link setup failure FDD, radio link specific causes",
         "hex:4013240bb83800000200c8402c500000bd400204041000a0401f00004062f21000010002"
         "006428c001ff0f00000080b63e8c01c200fa01900700b84001ff",
         {{"rL-ID", "rnsap.rL_ID"},
          {"cause radioNetwork", "rnsap.radioNetwork"},
          {"minUL-SIR", "rnsap.minUL_SIR"},
          {"maximumAllowedULTxPower", "rnsap.maximumAllowedULTxPower"},
          {"transactionID longTransActionId", "rnsap.longTransActionId"}}},
        {"radio link setup request TDD: CCTrCH, DCH, DSCH and USCH",
         "hex:0013014080b740000a009d00020fff009b000200010113000237e0011200030037c000ac"
         "80130000ab800e3c0000014a1047ad00ffffff4df80035801500002f8010460000014a1047ad"
         "00ffffff4c0203c000230023005004ff00000000fff32010000401501020883f410080000200"
         "941020881f41ffe0ff00de001100092401000001006410208807410ffe80010f001200c84001"
         "00000300511020880f410f0083e0007700096200ffffffffb6075b0000001140062010325476"
         "98",
         {{"maxNrTimeslots-UL", "rnsap.maxNrTimeslots_UL"},
          {"maxNrDLPhysicalchannels", "rnsap.maxNrDLPhysicalchannels"},
          {"cCTrCH-ID", "rnsap.cCTrCH_ID"},
          {"ul-PunctureLimit", "rnsap.ul_PunctureLimit"},
          {"toAWS", "rnsap.toAWS"},
          {"ul-cCTrCH-ID", "rnsap.ul_cCTrCH_ID"},
          {"dl-cCTrCH-ID", "rnsap.dl_cCTrCH_ID"},
          {"nrOfTransportBlocks", "rnsap.nrOfTransportBlocks"},
          {"dSCH-ID", "rnsap.dSCH_ID"},
          {"bLER", "rnsap.bLER"},
          {"uSCH-ID", "rnsap.uSCH_ID"},
          {"trChSourceStatisticsDescriptor", "=unknown,speech"},
          {"specialBurstScheduling", "rnsap.specialBurstScheduling"},
          {"dL-TimeslotISCP", "rnsap.dL_TimeslotISCP"}}},
        {"radio link setup response TDD: DPCH timeslots and codes",
         "hex:201301406e4000020081405a0fbc0862f2100001000200ff80844800015e00fa00251c7f"
         "70022640ff00ff00b0400f044000b6400937c0ff014aa800ef780032400e046000404008001f"
         "c0008c000000002b400300000700dd400b140900c40000138700014000b8400152000001c940"
         "020064",
         {{"uL-TimeslotISCP", "rnsap.uL_TimeslotISCP"},
          {"pCCPCH-Power", "rnsap.pCCPCH_Power"},
          {"n-INSYNC-IND", "rnsap.n_INSYNC_IND"},
          {"repetitionLength", "rnsap.repetitionLength"},
          {"tDD-DPCHOffset initialOffset", "rnsap.initialOffset"},
          {"tDD-DPCHOffset noinitialOffset", "rnsap.noinitialOffset"},
          {"timeSlot", "rnsap.timeSlot"},
          {"dPCH-ID", "rnsap.dPCH_ID"},
          {"dsch-ID", "rnsap.dsch_ID"},
          {"dSCH-SchedulingPriority", "rnsap.dSCH_SchedulingPriority"}}},
        {"radio link setup failure TDD, general cause",
         "hex:4013047fff0900000100c940020200",
         {{"cause transport", "=transport-resource-unavailable"},
          {"transactionID longTransActionId", "rnsap.longTransActionId"}}},
        {"radio link addition request FDD",
         "hex:000e21902c40000300b800013e007c800e00007080095080012c000000408000c1000200"
         "050001000c0001400243000140",
         {{"c-ID", "rnsap.c_ID"},
          {"primaryCPICH-EcNo", "rnsap.primaryCPICH_EcNo"},
          {"cMConfigurationChangeCFN", "rnsap.cMConfigurationChangeCFN"}}},
        {"radio link addition request FDD: nested extensions of the radio link item",
         "hex:000e21a84400000200b8000152007c8038000070803308c0012d010001000003013d400c"
         "00c0052001020f800a0000020138000200c80316400a7c25c000960300012e9e03d940014c",
         {{"Extension cfn", "rnsap.cfn"},
          {"dCH-id", "rnsap.dCH_id"},
          {"secondaryC-ID", "rnsap.secondaryC_ID"},
          {"slot-position", "rnsap.slot_position"}}},
        {"radio link addition response FDD",
         "hex:200e21903640000100864028000082402300082062f2100001000200000036400728c001"
         "ff0f00000180487a7801c20096000000000001d1400100",
         {{"rL-ID", "rnsap.rL_ID"},
          {"dl-ScramblingCode", "rnsap.dl_ScramblingCode"},
          {"minUL-SIR", "rnsap.minUL_SIR"},
          {"maximumDLTxPower", "rnsap.maximumDLTxPower"},
          {"primaryCPICH-Power", "rnsap.primaryCPICH_Power"},
          {"Extension", "=MAChs-ResetIndicator mAChs-NotReset"}}},
        {"radio link addition response FDD: E-DCH response in a nested extension",
         "hex:200e21a0420000010086403b0000824036000c2062f21000010002000a0036400728c001"
         "ff0f00002100000245400d41dc8001020f800a0000090ff080487a7801c20096000000",
         {{"eDCH-MACdFlow-ID", "rnsap.eDCH_MACdFlow_ID"},
          {"rL-ID", "rnsap.rL_ID"},
          {"received-total-wide-band-power", "rnsap.received_total_wide_band_power"}}},
        {"radio link addition failure FDD",
         "hex:400e2400330900000100c540020480",
         {{"cause protocol", "rnsap.protocol"}}},
        {"radio link addition request TDD",
         "hex:000e01e01b400001007100074300007b119900000001e480070001e580024240",
         {{"c-ID", "rnsap.c_ID"},
          {"primaryCCPCH-RSCP", "rnsap.primaryCCPCH_RSCP"},
          {"cCTrCH-ID", "rnsap.cCTrCH_ID"}}},
        {"radio link addition request TDD: nested extensions of the radio link item",
         "hex:000e01f01e000001007100171380007c1200000201d0000138021b4001000326400100",
         {{"uL-Synchronisation-StepSize", "rnsap.uL_Synchronisation_StepSize"},
          {"uL-Synchronisation-Frequency", "rnsap.uL_Synchronisation_Frequency"}}},
        {"radio link addition response TDD",
         "hex:200e01e02e000001007f402701018062f2100001000200000000ff640168015400000084"
         "00ff0020062c2012340f80c0a80101",
         {{"pCCPCH-Power", "rnsap.pCCPCH_Power"},
          {"n-OUTSYNC-IND", "rnsap.n_OUTSYNC_IND"},
          {"dCH-ID", "rnsap.dCH_ID"},
          {"maxUL-SIR", "rnsap.maxUL_SIR"}}},
        {"radio link addition failure TDD",
         "hex:400e04003d0e00000100c6400740010a40020cc8",
         {{"rL-ID", "rnsap.rL_ID"}, {"cause misc", "rnsap.misc"}}},
    };
    ExpectAlikeWithTshark(messages);
}

// Every procedure object of the four procedures selects its messages by
// code and mode: the same code decodes as FDD or TDD by the mode alone.
TEST_F(RnsapModule, SetupAndAdditionSelectTheirMessagesByMode) {
    struct Case {
        const char* hex;
        const char* code;
        const char* mode;
        const char* message;
    };
    const Case cases[] = {
        {"4013047fff0900000100c940020200", "19", "tdd", "RadioLinkSetupFailureTDD"},
        {"400e2400330900000100c540020480", "14", "fdd", "RadioLinkAdditionFailureFDD"},
        {"400e04003d0e00000100c6400740010a40020cc8", "14", "tdd", "RadioLinkAdditionFailureTDD"},
    };
    for (const auto& c : cases) {
        const Decoded d = Decode(c.hex);
        EXPECT_EQ(d.Join("procedureCode"), c.code) << c.hex;
        EXPECT_EQ(d.JoinNames("ddMode"), c.mode) << c.hex;
        bool found = false;
        for (const auto& [name, value] : d.names) found = found || value == c.message;
        EXPECT_TRUE(found) << c.hex << " " << c.message;
    }
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
