// RNSAP information elements that carry extension IEs of their own: radio
// link setup (FDD and TDD) and synchronised reconfiguration preparation (FDD)
// messages whose E-DPCH, E-DCH, HS-DSCH, DCH, neighbouring cell, priority
// queue and CPC information hold extensions, decoded alike by us and tshark,
// down to the values inside each extension.
//
// Compiling the standard modules for these procedures takes minutes, so the
// octets were encoded once by scripts/rnsap_extensions.escript (run it with
// the corpus folder asn1/rnsap-25423 to encode them again; its values are
// the ones named here).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

// Nothing is compiled: the messages come as octets.
struct ExtensionSetProcedures {
    static constexpr const char* kName = "extensionsets2";
    static constexpr const char* kList = "";
};

// The values of the extension IEs of one type, in order: our "Extension"
// entries whose value names that type, and tshark's field for it.
struct ExtensionValue {
    const char* type;
    const char* field;
};

// The values of the extension IEs of that type (the first word of the
// value's name), in order.
std::string ExtensionValues(const Decoded& d, const std::string& type) {
    std::string out;
    for (std::size_t i = 0; i < d.entries.size(); ++i) {
        if (d.entries[i].first.rfind("Extension", 0) != 0) continue;
        const std::string& name = d.names[i].second;
        if (name.substr(0, name.find(' ')) != type) continue;
        if (!out.empty()) out += ',';
        out += d.entries[i].second;
    }
    return out;
}

// The items of the first extension IE of that type that is a list: the value
// names (or values) of the unnamed entries that follow it.
std::string ExtensionItems(const Decoded& d, const std::string& type) {
    std::string out;
    bool inside = false;
    for (std::size_t i = 0; i < d.entries.size(); ++i) {
        const auto& [name, value] = d.entries[i];
        if (!inside) {
            inside = name == "Extension" && d.names[i].second == type;
            continue;
        }
        if (!name.empty()) break;
        const std::string& shown = d.names[i].second.empty() ? value : d.names[i].second;
        if (shown.empty()) continue;
        if (!out.empty()) out += ',';
        out += shown;
    }
    return out;
}

class RnsapExtensionSets2 : public RnsapErlang<ExtensionSetProcedures> {
  protected:
    // Each message's extension values of the listed types agree with tshark.
    void ExpectExtensionsAlike(const std::vector<Message>& messages,
                               const std::vector<std::vector<ExtensionValue>>& values) {
        ASSERT_EQ(messages.size(), values.size());
        std::vector<std::string> hex;
        std::vector<std::string> fields;
        std::map<std::string, std::size_t> column;
        for (std::size_t i = 0; i < messages.size(); ++i) {
            hex.push_back(messages[i].value.substr(4));
            for (const auto& v : values[i])
                if (column.emplace(v.field, fields.size()).second) fields.emplace_back(v.field);
        }
        const auto rows = Tshark(hex, fields);
        ASSERT_EQ(rows.size(), messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const Decoded d = Decode(hex[i]);
            for (const auto& v : values[i])
                EXPECT_EQ(ExtensionValues(d, v.type), rows[i][column.at(v.field)])
                    << messages[i].what << " " << v.type;
        }
    }
};

const std::vector<Message>& Messages() {
    static const std::vector<Message> messages = {
        {"radio link setup request FDD: E-DPCH and E-DCH items with their extensions",
         "hex:0013223080e1400005009d00020011009b0004800fffff00b300094000000a0000000350"
         "0022001f00500000000000001f2010000100f45094952402000100f450949527ffc3c200"
         "76800e00007b80092010000180000000400002023e0028512a143928000002c100014000"
         "02029b00010002dd00024f0a02e1000180c4aa4000000313400150024100567c07f970f3"
         "a0464e0df0000002c200030007e103e22003e800f8001387000102b300030005db036040"
         "01000000028e4001405500166e560004028d40018002dc00010002ed40014003a2000540"
         "c8453fc003bc000180024300020100",
         {{"reference-E-TFCI", "rnsap.reference_E_TFCI"},
          {"e-TFCI-BetaEC-Boost", "rnsap.e_TFCI_BetaEC_Boost"},
          {"uL-Delta-T2TP", "rnsap.uL_Delta_T2TP"},
          {"maxBits-MACe-PDU-non-scheduled", "rnsap.maxBits_MACe_PDU_non_scheduled"},
          {"logicalChannelId", "rnsap.logicalChannelId"},
          {"e-roch-power-offset", "rnsap.e_roch_power_offset"},
          {"s-e-dpcch-power-offset", "rnsap.s_e_dpcch_power_offset"},
          {"interstream-compensation", "rnsap.interstream_compensation"},
          {"minimum-E-TFCI-rank2", "rnsap.minimum_E_TFCI_rank2"}}},
        {"radio link setup response FDD: neighbouring FDD and GSM cells, E-DCH and HS-DSCH "
         "responses with their extensions",
         "hex:20132230812a400003001540048001117000894080c50000854080bf07b04462f2100001"
         "0002026d00c001ffa000050000024540102038000002c7400100000003d100018080ff00"
         "698001f4000001ff00258c00294201ae00005f405214004d00003103e80029cc00261600"
         "c80000a00006008e400140013640014001374001c0012c4004a500000102584001820322"
         "400e028003e9000003724001800003ea03cd400320e240000002ab00028c40000d402700"
         "002062f21012345678a903ff0003013640010001d440028001020240012803ad40042062"
         "f2207300b8400100000001c5404a462e64abcd0f800a0102030c8005dbfe000002b34003"
         "0005df5000000002c34008401010f0080503000003025140010002a3400c40c840000003"
         "9d00030211fa02df400180033d400100",
         {{"eDCH-MACdFlow-ID", "rnsap.eDCH_MACdFlow_ID"},
          {"c-ID", "rnsap.c_ID"},
          {"rNC-ID", "rnsap.rNC_ID"},
          {"bCCH-ARFCN", "rnsap.bCCH_ARFCN"},
          {"maximum-MACdPDU-Size", "rnsap.maximum_MACdPDU_Size"},
          {"process-Memory-Size", "rnsap.process_Memory_Size"},
          {"mIMO-PilotConfiguration primary-and-secondary-CPICH",
           "rnsap.primary_and_secondary_CPICH"},
          {"mIMO-N-M-Ratio", "rnsap.mIMO_N_M_Ratio"},
          {"additional-secondary-CPICH", "rnsap.additional_secondary_CPICH"},
          {"additional-D-CPICH", "rnsap.additional_D_CPICH"}}},
        {"radio link setup request TDD: HS-DSCH information with its extensions",
         "hex:0013023880a5400008009d00020fff009b000200010113000237e0011200030037c000ac"
         "800b0000ab80063c000000037e0035800d00002f800846000000030080f0002300230050"
         "04ff00000000fff32010000200941020881f410080000200941020881f41ffe0ff007700"
         "096200ffffffffb6075b000101ca002a40083d802bc020e0028f4040000038000402b200"
         "018002cd40010002ce40012002cf00018002c400010001cf000120",
         {{"hSDSCH-MACdFlow-ID", "rnsap.hSDSCH_MACdFlow_ID"},
          {"priorityQueue-Id", "rnsap.priorityQueue_Id"},
          {"mACdPDU-Size", "rnsap.mACdPDU_Size"},
          {"hSDSCH-Physical-Layer-Category", "rnsap.hSDSCH_Physical_Layer_Category"}}},
        {"synchronised radio link reconfiguration preparation FDD: DCHs, HS-DSCH, E-DCH and "
         "CPC to modify with their extensions",
         "hex:0017224080c34000010027001f0010001009000200294002617c009e400100020e000180"
         "0000021640025080000201c80047600403100000021640020b802074309808014f000001"
         "02b300030004af0337400140282a40000003374001000004023b40018002c500018002de"
         "40018003be40015803bf4001800247003102000950448400000102b30003000577033840"
         "05600f424000000302e300018002e64002018003cf000280ff03d000012802a100172a45"
         "0228000103c04001a003c14001a0000002e4000100",
         {{"dCH-ID", "rnsap.dCH_ID"},
          {"guaranteed-UL-Rate", "rnsap.guaranteed_UL_Rate"},
          {"guaranteed-DL-Rate", "rnsap.guaranteed_DL_Rate"},
          {"hSDSCH-MACdFlow-ID", "rnsap.hSDSCH_MACdFlow_ID"},
          {"priorityQueue-Id", "rnsap.priorityQueue_Id"},
          {"logicalChannelId", "rnsap.logicalChannelId"},
          {"e-DCH-RL-ID", "rnsap.e_DCH_RL_ID"},
          {"uE-DTX-DRX-Offset", "rnsap.uE_DTX_DRX_Offset"},
          {"uE-DRX-Cycle", "rnsap.uE_DRX_Cycle"}}},
    };
    return messages;
}

TEST_F(RnsapExtensionSets2, NestedExtensionsDecodeAlikeWithTshark) {
    ExpectAlikeWithTshark(Messages());
}

// Enumerated, boolean and integer extension values by type: the same index
// or number with both decoders.
TEST_F(RnsapExtensionSets2, ExtensionValuesAgreeWithTshark) {
    ExpectExtensionsAlike(
        Messages(),
        {{{"Ext-Reference-E-TFCI-PO", "rnsap.Ext_Reference_E_TFCI_PO"},
          {"E-DCH-Minimum-Set-E-TFCIValidityIndicator",
           "rnsap.E_DCH_Minimum_Set_E_TFCIValidityIndicator"},
          {"E-DPDCH-PowerInterpolation", "rnsap.E_DPDCH_PowerInterpolation"},
          {"MinimumReducedE-DPDCH-GainFactor", "rnsap.MinimumReducedE_DPDCH_GainFactor"},
          {"Ext-Max-Bits-MACe-PDU-non-scheduled", "rnsap.Ext_Max_Bits_MACe_PDU_non_scheduled"},
          {"MAC-PDU-SizeExtended", "rnsap.MAC_PDU_SizeExtended"},
          {"TrCH-SrcStatisticsDescr", "rnsap.TrCH_SrcStatisticsDescr"},
          {"E-DCH-PowerOffset-for-SchedulingInfo", "rnsap.E_DCH_PowerOffset_for_SchedulingInfo"},
          {"SixteenQAM-UL-Operation-Indicator", "rnsap.SixteenQAM_UL_Operation_Indicator"},
          {"E-AGCH-Table-Choice", "rnsap.E_AGCH_Table_Choice"},
          {"UPH-Filtering-Measurement-Forwarding-Request",
           "rnsap.UPH_Filtering_Measurement_Forwarding_Request"}},
         {{"TransportBearerNotSetupIndicator", "rnsap.TransportBearerNotSetupIndicator"},
          {"Fast-TTI-switching-Mode-Supported", "rnsap.Fast_TTI_switching_Mode_Supported"},
          {"RestrictionStateIndicator", "rnsap.RestrictionStateIndicator"},
          {"CoverageIndicator", "rnsap.CoverageIndicator"},
          {"HCS-Prio", "rnsap.HCS_Prio"},
          {"Multicell-EDCH-Restriction", "rnsap.Multicell_EDCH_Restriction"},
          {"Extended-RNC-ID", "rnsap.Extended_RNC_ID"},
          {"MAC-PDU-SizeExtended", "rnsap.MAC_PDU_SizeExtended"},
          {"User-Plane-Congestion-Fields-Inclusion",
           "rnsap.User_Plane_Congestion_Fields_Inclusion"},
          {"SixtyfourQAM-DL-UsageIndicator", "rnsap.SixtyfourQAM_DL_UsageIndicator"},
          {"PowerOffsetForSecondaryCPICHforMIMO", "rnsap.PowerOffsetForSecondaryCPICHforMIMO"}},
         {{"HSDSCH-MACdPDUSizeFormat", "rnsap.HSDSCH_MACdPDUSizeFormat"},
          {"UL-SIR", "rnsap.UL_SIR"},
          {"TDD-TPC-UplinkStepSize-LCR", "rnsap.TDD_TPC_UplinkStepSize_LCR"},
          {"TSN-Length", "rnsap.TSN_Length"}},
         {{"TrafficClass", "rnsap.TrafficClass"},
          {"Unidirectional-DCH-Indicator", "rnsap.Unidirectional_DCH_Indicator"},
          {"MAC-PDU-SizeExtended", "rnsap.MAC_PDU_SizeExtended"},
          {"DL-RLC-PDU-Size-Format", "rnsap.DL_RLC_PDU_Size_Format"},
          {"HARQ-Preamble-Mode", "rnsap.HARQ_Preamble_Mode"},
          {"MIMO-Mode-Indicator", "rnsap.MIMO_Mode_Indicator"},
          {"SixtyfourQAM-UsageAllowedIndicator", "rnsap.SixtyfourQAM_UsageAllowedIndicator"},
          {"CQI-Feedback-Cycle2", "rnsap.CQI_Feedback_Cycle2"},
          {"CQI-Cycle-Switch-Timer", "rnsap.CQI_Cycle_Switch_Timer"},
          {"MACes-Maximum-Bitrate-LCR", "rnsap.MACes_Maximum_Bitrate_LCR"},
          {"E-DCH-MACdPDUSizeFormat", "rnsap.E_DCH_MACdPDUSizeFormat"},
          {"UE-DRX-Cycle", "rnsap.UE_DRX_Cycle"},
          {"Inactivity-Threshold-for-UE-DRX-Cycle",
           "rnsap.Inactivity_Threshold_for_UE_DRX_Cycle"}}});
}

// Values tshark 4.0 shows otherwise, against the encoder's: a negative
// offset whose ranges -50..-11 and 11..50 PER reads as -50..50 (tshark
// prints it unsigned), band additions after the extension marker (tshark
// counts them on from the root), bit strings, NULL extensions and lists.
TEST_F(RnsapExtensionSets2, ValuesTsharkShowsOtherwiseDecodeToTheEncodersValues) {
    const auto& messages = Messages();
    const Decoded request = Decode(messages[0].value.substr(4));
    EXPECT_EQ(ExtensionValues(request, "UE-AggregateMaximumBitRate-Enforcement-Indicator"), "");
    EXPECT_EQ(request.JoinNames("Extension"),
              "EDPCH-Information-FDD,Ext-Reference-E-TFCI-PO,"
              "E-DCH-Minimum-Set-E-TFCIValidityIndicator "
              "e-DCH-Minimum-Set-E-TFCI-response-not-valid,E-TFCI-Boost-Information,"
              "E-DPDCH-PowerInterpolation TRUE,MinimumReducedE-DPDCH-GainFactor m42-15,"
              "EDCH-FDD-Information,Ext-Max-Bits-MACe-PDU-non-scheduled,MAC-PDU-SizeExtended,"
              "UE-AggregateMaximumBitRate-Enforcement-Indicator NULL,"
              "TrCH-SrcStatisticsDescr unknown,E-DCH-PowerOffset-for-SchedulingInfo,"
              "SixteenQAM-UL-Operation-Indicator activate,E-AGCH-Table-Choice table16B-1,"
              "UL-MIMO-Information,UPH-Filtering-Measurement-Forwarding-Request notRequested,"
              "EDCH-Serving-RL");

    const Decoded response = Decode(messages[1].value.substr(4));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ExtendedGSMCellIndividualOffset", "-30"},
        {"CellCapabilityContainer-FDD", "'10100101 00000000 00000000 00000001'B"},
        {"GERAN-Cell-Capability", "'10000000 00000001'B"},
    };
    for (const auto& [type, value] : cases)
        EXPECT_EQ(ExtensionValues(response, type), value) << type;
    const std::string names = response.JoinNames("Extension");
    for (const char* name : {"FrequencyBandIndicator bandXXV", "CoverageIndicator overlap",
                             "Multicell-EDCH-Restriction TRUE"})
        EXPECT_NE(names.find(name), std::string::npos) << name;
    EXPECT_EQ(ExtensionItems(response, "MultipleFrequencyBandsIndicatorList"), "bandIV,bandXXXII");
    EXPECT_EQ(ExtensionItems(response, "PLMN-List"), "'62F220'H");
    EXPECT_EQ(response.JoinNames("process-Memory-Size"),
              "hms800,hms1600,hms2400,hms304000,hms4000,hms4800,hms5600");

    const Decoded tdd = Decode(messages[2].value.substr(4));
    EXPECT_NE(tdd.JoinNames("Extension").find("MIMO-ActivationIndicator NULL"), std::string::npos);

    const Decoded prepare = Decode(messages[3].value.substr(4));
    for (const char* name :
         {"TnlQos", "Fast-TTI-switching-Mode-synchronized",
          "Fast-TTI-switching-Mode-unsynchronized v5", "E-DCH-DL-Control-Channel-Grant-Information",
          "Continuous-Packet-Connectivity-HS-SCCH-less-Deactivate-Indicator NULL"})
        EXPECT_NE(prepare.JoinNames("Extension").find(name), std::string::npos) << name;
    EXPECT_EQ(prepare.Join("Extension mode2"), "255");
    EXPECT_EQ(prepare.Join("Extension mode1"), "5");
    EXPECT_EQ(prepare.Join("Extension genericTrafficCategory"), "'01000010'B");
    EXPECT_EQ(prepare.Join("Extension dsField"), "'00101110'B");
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
