// RNSAP common measurements whose thresholds, report characteristics,
// values, accuracy and measured cells come as extension IEs, and paging,
// signalling transfer and radio link parameter update messages with their
// extensions, decoded alike by us and tshark, down to the values inside each
// extension.
//
// Compiling the standard modules for these procedures takes a minute, so the
// octets were encoded once by scripts/rnsap_measurement_extensions.escript
// (run it with the corpus folder asn1/rnsap-25423 to encode them again; its
// values are the ones named here).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

// Nothing is compiled: the messages come as octets.
struct MeasurementExtensionProcedures {
    static constexpr const char* kName = "measurementextensions";
    static constexpr const char* kList = "";
};
using RnsapMeasurementExtensions = RnsapErlang<MeasurementExtensionProcedures>;

// A cell common measurement of RT load whose report characteristics hold
// the thresholds: the IE values (measurement ID, then the thresholds) and
// the fields of the event.
Message Request(const char* what, std::string hex, const char* values,
                std::vector<std::pair<std::string, std::string>> event = {}) {
    event.insert(event.begin(), {{"Value", std::string("rnsap.MeasurementID ") + values},
                                 {"rNC-ID", "rnsap.rNC_ID"},
                                 {"c-ID", "rnsap.c_ID"}});
    return {what, std::move(hex), std::move(event)};
}

const std::vector<Message>& Messages() {
    static const std::vector<Message> messages = {
        {"common measurement initiation request: GANSS timing of a cell with 1.28 and 7.68 "
         "Mcps TDD neighbours, event H between GANSS and GPS timing thresholds, GANSS accuracy",
         "hex:001b40088085400008005d00020001011a003408006400c80400000100020029cc01ff80"
         "1000fb000c600fffffff003fff7fc97b8081100277000c600007000800232840e0948001"
         "1c000183005c0001700098001d801b081000177a000702be000360ff00800600f1000240"
         "100000f940e4011e000100011d00020fff0118000380012000000305400150",
         {{"Value", "rnsap.MeasurementID rnsap.SFN"},
          {"rNC-ID", "rnsap.rNC_ID"},
          {"c-ID", "rnsap.c_ID"},
          {"uARFCN", "rnsap.uARFCN"},
          {"primaryScramblingCode", "rnsap.primaryScramblingCode"},
          {"cellParameterID", "rnsap.cellParameterID"},
          {"timeSlotLCR", "rnsap.timeSlotLCR"},
          {"midambleShift", "rnsap.midambleShift"},
          {"midambleConfigurationLCR", "=v16"},
          {"timeSlot", "rnsap.timeSlot"},
          {"midambleAllocationMode ueSpecificMidamble", "rnsap.ueSpecificMidamble"},
          {"tUTRANGANSSChangeLimit", "rnsap.tUTRANGANSSChangeLimit"},
          {"predictedTUTRANGANSSDeviationLimit", "rnsap.predictedTUTRANGANSSDeviationLimit"},
          {"tUTRANGPSChangeLimit", "rnsap.tUTRANGPSChangeLimit"},
          {"measurementHysteresisTime", "rnsap.measurementHysteresisTime"},
          {"reportPeriodicity min", "rnsap.min"},
          {"measurementFluctuationRange", "rnsap.measurementFluctuationRange"},
          {"Value tUTRANGANSSMeasurementAccuracyClass",
           "rnsap.tUTRANGANSSMeasurementAccuracyClass"},
          {"Extension", "rnsap.GANSS_Time_ID"}}},
        {"common measurement initiation request: a GSM cell, on modification of an SFN-SFN "
         "threshold",
         "hex:001b401038000005005d00020002011a000e800c080540080062f21012345678011c0001"
         "100098000f800d00eb000920000600ee000220c7011e000180",
         {{"Value", "rnsap.MeasurementID"},
          {"pLMN-Identity", "rnsap.pLMN_Identity"},
          {"cI", "rnsap.cI"},
          {"predictedSFNSFNDeviationLimit", "rnsap.predictedSFNSFNDeviationLimit"}}},
        Request("common measurement initiation request: event E between RT and NRT load",
                "hex:001b401835000005005d00020003011a000500006400c8011c0001800098001567400005"
                "01330001c8800501310001c00002575d80011e000180",
                "rnsap.RT_Load_Value rnsap.NRT_Load_Information_Value",
                {{"measurementHysteresisTime", "rnsap.measurementHysteresisTime"},
                 {"reportPeriodicity min", "rnsap.min"}}),
        Request("common measurement initiation request: event F between 1.28 Mcps Rx timing "
                "deviation and HS-SICH reception quality",
                "hex:001b402031000005005d00020004011a000500006400c8011c0001800098001174400006"
                "0125000201ff800501f00001a0011e000180",
                "rnsap.Rx_Timing_Deviation_Value_LCR "
                "rnsap.HS_SICH_Reception_Quality_Measurement_Value"),
        Request("common measurement initiation request: event E between UpPTS interference and "
                "7.68 Mcps Rx timing deviation",
                "hex:001b402834000005005d00020005011a000500006400c8011c0001800098001465400005"
                "021a00017f800602790002ffff00176f011e000180",
                "rnsap.UpPTSInterferenceValue rnsap.Rx_Timing_Deviation_Value_768",
                {{"reportPeriodicity ten-msec", "rnsap.ten_msec"}}),
        Request("common measurement initiation request: event F between extended Rx timing "
                "deviation and extended round trip time",
                "hex:001b403037000005005d00020006011a000500006400c8011c0001800098001776400006"
                "028c00027fff80080297000480011282000000011e000180",
                "rnsap.Rx_Timing_Deviation_Value_ext rnsap.Extended_Round_Trip_Time_Value",
                {{"measurementHysteresisTime", "rnsap.measurementHysteresisTime"}}),
        Request("common measurement initiation request: event A on UE transmission power "
                "headroom",
                "hex:001b40382b000005005d00020007011a000500006400c8011c0001800098000b25000503"
                "9e0001f800176f011e000180",
                "rnsap.UE_transmission_power_headroom_Value",
                {{"measurementHysteresisTime", "rnsap.measurementHysteresisTime"}}),
        Request("common measurement initiation request: event C on an RT load change",
                "hex:001b40402b000005005d00020008011a000500006400c8011c0001800098000b42000501"
                "340001c8000000011e000180",
                "rnsap.RT_Load_Value_IncrDecrThres",
                {{"measurementChangeTime", "rnsap.measurementChangeTime"}}),
        Request("common measurement initiation request: event D on an NRT load change",
                "hex:001b40482b000005005d00020009011a000500006400c8011c0001800098000b52000501"
                "320001c000176f011e000180",
                "rnsap.NRT_Load_Information_Value_IncrDecrThres",
                {{"measurementChangeTime", "rnsap.measurementChangeTime"}}),
        Request("common measurement initiation request: event C on an UpPTS interference "
                "change",
                "hex:001b40502b000005005d0002000a011a000500006400c8011c0001800098000b42000502"
                "1a00014000001d011e000180",
                "rnsap.UpPTSInterferenceValue",
                {{"measurementChangeTime", "rnsap.measurementChangeTime"}}),
        {"common measurement initiation response: RT load, GANSS accuracy",
         "hex:201b40181d000003005d40020003011b400910000602174002c89401180003800140",
         {{"Value", "rnsap.MeasurementID"},
          {"uplinkRTLoadValue", "rnsap.uplinkRTLoadValue"},
          {"downlinkRTLoadValue", "rnsap.downlinkRTLoadValue"},
          {"Value tUTRANGANSSMeasurementAccuracyClass",
           "rnsap.tUTRANGANSSMeasurementAccuracyClass"}}},
        {"common measurement report: NRT load",
         "hex:001c485815000002005d4002000b0119400802000502184001c0",
         {{"Value", "rnsap.MeasurementID"},
          {"uplinkNRTLoadInformationValue", "rnsap.uplinkNRTLoadInformationValue"},
          {"downlinkNRTLoadInformationValue", "rnsap.downlinkNRTLoadInformationValue"}}},
        {"common measurement report: UpPTS interference",
         "hex:001c486015000002005d4002000c01194008020005021a00017f",
         {{"Value", "rnsap.MeasurementID rnsap.UpPTSInterferenceValue"}}},
        {"common measurement report: GANSS timing with its time ID",
         "hex:001c486826000002005d4002000d0119401902001602bf0012703fffc0ffffffffff0190"
         "00000305400170",
         {{"Value", "rnsap.MeasurementID"},
          {"mS", "rnsap.mS"},
          {"lS", "rnsap.lS"},
          {"tUTRANGANSSQuality", "rnsap.tUTRANGANSSQuality"},
          {"tUTRANGANSSDriftRate", "rnsap.tUTRANGANSSDriftRate"},
          {"tUTRANGANSSDriftRateQuality", "rnsap.tUTRANGANSSDriftRateQuality"},
          {"Extension", "rnsap.GANSS_Time_ID"}}},
        {"paging request: a URA, enhanced PCH capability",
         "hex:000b48a0374000050066400300ffff009d40020fff009b4004800fffff00544009a062f2"
         "1000000000f100464001c0000102aa0002efff02db400180",
         {{"uRA-ID", "rnsap.uRA_ID"},
          {"Value", "rnsap.RNC_ID rnsap.S_RNTI rnsap.DRXCycleLengthCoefficient"},
          {"Extension", "rnsap.Extended_RNC_ID"},
          {"Extension", "=Extended-RNC-ID,Enhanced-PCH-Capability enhanced-pch-not-capable"}}},
        // tshark hands L3-Information to its RRC reader, whose exception on a
        // short message ends the whole decoding: the two signalling transfers
        // leave it out.
        {"uplink signalling transfer indication FDD: every extension",
         "hex:001928a880d840000700a6400500012c0190009c40080062f2100001000200074002ffff"
         "009b4002004d00194001ff0117400180011440010000100003400800c07fffff0000fe00"
         "1340010000fa400100012c40048000000301df40094062f220020000ffff021940017e02"
         "324009000062f210abcdef20025f400d2429cc00261601ff000bb8000002964002030001"
         "c94002123402d7400b4062f2102062f22013001402f24002567802b7400185035b401080"
         "0000000000000000000000000000010322400400000191033b4007020001920001930392"
         "4004402fffff",
         {{"rNC-ID", "rnsap.rNC_ID"},
          {"c-ID", "rnsap.c_ID"},
          {"Value", "rnsap.C_RNTI rnsap.S_RNTI rnsap.PropagationDelay"},
          {"latitude", "rnsap.latitude"},
          {"longitude", "rnsap.longitude"},
          {"uncertaintyCode", "rnsap.uncertaintyCode"},
          {"plmn-id", "rnsap.plmn_id"},
          {"service-id", "rnsap.service_id"},
          {"transmissionMode", "=p-t-m"},
          {"dL-UARFCN", "rnsap.dL_UARFCN"},
          {"uL-UARFCN", "rnsap.uL_UARFCN"},
          {"primaryScramblingCode", "rnsap.primaryScramblingCode"},
          {"Extension",
           "rnsap.CellPortionID rnsap.ExtendedPropagationDelay rnsap.HSDSCH_RNTI rnsap.E_RNTI "
           "rnsap.Extended_RNTI"}}},
        {"downlink signalling transfer request: URA, MBMS bearer services, enhanced PCH "
         "capability",
         "hex:000548b04240000300064002ffff00154004800fffff0016400180000402394002000c02"
         "30400f020062f21000000100130014ffffff02344002000b009d40020fff02db400100",
         {{"Value", "rnsap.C_ID rnsap.D_RNTI"},
          {"Extension", "rnsap.URA_ID rnsap.RNC_ID"},
          {"Extension",
           "=URA-ID,MBMS-Bearer-Service-List,URA-ID,RNC-ID,"
           "Enhanced-PCH-Capability enhanced-pch-capable"},
          {"plmn-id", "rnsap.plmn_id"},
          {"service-id", "rnsap.service_id"}}},
        {"radio link parameter update indication FDD: additional HS-DSCH cells",
         "hex:002628b80d40000000000321400408343e40",
         {{"hSPDSCH-RL-ID", "rnsap.hSPDSCH_RL_ID"},
          {"hsSCCHCodeChangeIndicator", "=hsSCCHCodeChangeNeeded"},
          {"hS-PDSCH-Code-Change-Indicator", "=hsPDSCHCodeChangeNeeded"}}},
    };
    return messages;
}

TEST_F(RnsapMeasurementExtensions, ExtensionsDecodeAlikeWithTshark) {
    ExpectAlikeWithTshark(Messages());
}

// Values tshark 4.0 shows otherwise, against the encoder's: enumerations
// added after the extension marker (tshark counts them on from the root),
// bit strings and the elements of lists of simple types.
TEST_F(RnsapMeasurementExtensions, ValuesTsharkShowsOtherwiseDecodeToTheEncodersValues) {
    const auto decode = [this](std::string_view what) {
        for (const auto& m : Messages())
            if (std::string_view(m.what).starts_with(what)) return Decode(m.value.substr(4));
        ADD_FAILURE() << what;
        return Decoded{};
    };
    const Decoded eventH = decode("common measurement initiation request: GANSS timing");
    const std::string names = eventH.JoinNames("Value");
    for (const char* name :
         {"CommonMeasurementType uTRAN-GANSS-timing-of-cell-frames-for-UE-Positioning",
          "NeighbouringTDDCellMeasurementInformationLCR,"
          "NeighbouringTDDCellMeasurementInformation768",
          "EventH,TUTRANGANSSMeasurementThresholdInformation,"
          "TUTRANGPSMeasurementThresholdInformation",
          "CommonMeasurementAccuracy ganssAccuracy-class-B"})
        EXPECT_NE(names.find(name), std::string::npos) << name;

    const Decoded uplink = decode("uplink signalling transfer indication FDD");
    EXPECT_EQ(uplink.JoinNames("Extension"),
              "GA-CellAdditionalShapes,DPC-Mode-Change-SupportIndicator dPC-ModeChangeSupported,"
              "CommonTransportChannelResourcesInitialisationNotRequired not-Required,"
              "CellCapabilityContainer-FDD,SNA-Information,CellPortionID,"
              "Active-MBMS-Bearer-Service-ListFDD,Inter-Frequency-Cell-List,"
              "ExtendedPropagationDelay,HSDSCH-RNTI,Multiple-PLMN-List,E-RNTI,"
              "Max-UE-DTX-Cycle v1280,CellCapabilityContainerExtension-FDD,"
              "Secondary-Serving-Cell-List,Secondary-Serving-Cell-List,Extended-RNTI");
    std::string bits;
    std::string elements;
    for (std::size_t i = 0; i < uplink.entries.size(); ++i) {
        const auto& [name, value] = uplink.entries[i];
        if (name == "Extension" && value.ends_with("'B")) bits += (bits.empty() ? "" : ",") + value;
        if (name.empty() && !value.empty()) elements += (elements.empty() ? "" : ",") + value;
    }
    // The cell capability containers, 32 and 128 bits.
    std::string extension = "'10000000";
    for (int i = 0; i < 14; ++i) extension += " 00000000";
    EXPECT_EQ(bits, "'10000000 00000000 00000000 00000011'B," + extension + " 00000001'B");
    // The service area codes and the other PLMNs.
    EXPECT_EQ(elements, "0,65535,'62F220'H,'130014'H");
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
