// RNSAP GANSS information: information exchange requests asking for GANSS
// data and DGANSS corrections, and responses and reports carrying GANSS
// common and generic data, decode to the same values with us and with
// tshark, down to the navigation, clock, orbit, almanac and UTC models of
// every form, the corrections and the BDS grid inside them.
//
// Compiling the standard modules for these procedures takes minutes, so the
// octets were encoded once by scripts/rnsap_ganss.escript (run it with the
// corpus folder asn1/rnsap-25423 to encode them again; its values are the
// ones named here).
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/asn1/RnsapFixture.h"

namespace {

using namespace rnsaptest;

// Nothing is compiled: the messages come as octets.
struct GanssProcedures {
    static constexpr const char* kName = "ganss";
    static constexpr const char* kList = "";
};
using RnsapErlangGanss = RnsapErlang<GanssProcedures>;

// The values of the elements of the named SEQUENCE OF of simple elements
// (printed without a name after it).
std::string Elements(const Decoded& d, const std::string& name) {
    std::string out;
    bool inside = false;
    for (const auto& [n, v] : d.entries) {
        if (n == name) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (!n.empty()) inside = false;
        if (!inside || v.empty()) continue;
        if (!out.empty()) out += ',';
        out += v;
    }
    return out;
}

// The alternatives taken by the CHOICE of that name, in order.
std::string Alternatives(const Decoded& d, const std::string& name) {
    std::string out;
    for (const auto& [n, v] : d.entries) {
        if (n.rfind(name + " ", 0) != 0) continue;
        if (!out.empty()) out += ',';
        out += Split(n, ' ')[1];
    }
    return out;
}

// A message with, besides the fields both decoders print alike, the
// elements of a SEQUENCE OF INTEGER (our name with "[]", against tshark's
// field) and the alternatives CHOICEs took (our name with "()", against the
// encoder's "=names"), which we print in forms of our own.
struct GanssMessage {
    Message message;
    std::vector<std::pair<std::string, std::string>> ownForms;
};

class RnsapGanss : public RnsapErlangGanss {
  protected:
    void ExpectAlike(const std::vector<GanssMessage>& messages) {
        std::vector<Message> plain;
        for (const auto& m : messages) plain.push_back(m.message);
        ExpectAlikeWithTshark(plain);
        std::vector<std::string> hex;
        std::vector<std::string> fields;
        std::map<std::string, std::size_t> column;
        for (const auto& m : messages) {
            hex.push_back(m.message.value.substr(4));
            for (const auto& [ours, theirs] : m.ownForms)
                if (theirs.front() != '=' && column.emplace(theirs, fields.size()).second)
                    fields.push_back(theirs);
        }
        const auto rows = fields.empty() ? std::vector<std::vector<std::string>>(messages.size())
                                         : Tshark(hex, fields);
        ASSERT_EQ(rows.size(), messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const Decoded d = Decode(hex[i]);
            for (const auto& [ours, theirs] : messages[i].ownForms) {
                const std::string kind = ours.substr(ours.size() - 2);
                const std::string name = ours.substr(0, ours.size() - 2);
                const std::string value = kind == "[]" ? Elements(d, name) : Alternatives(d, name);
                const std::string expected =
                    theirs.front() == '=' ? theirs.substr(1) : rows[i][column.at(theirs)];
                EXPECT_EQ(value, expected) << messages[i].message.what << " " << ours;
            }
        }
    }
};

TEST_F(RnsapGanss, RequestsForGanssDataAndCorrectionsDecodeAlikeWithTshark) {
    const std::vector<GanssMessage> messages = {
        {{"information exchange request: GANSS common data and generic data of two GANSS",
          "hex:001f403860000004011f00034004d20121000300012d012400463080000002bc403e67"
          "0001030640018003074001802ff3d06880a8ca50321008fe00040308400180030940010003"
          "0a40018003b440020f0003b640010044840000030b4001600123000100",
          {{"c-ID", "rnsap.c_ID"},
           {"informationTypeItem", "=gANSSInformation"},
           {"ionospheric-Model", "rnsap.ionospheric_Model"},
           {"ganss-Id", "rnsap.ganss_Id"},
           {"ganss-Navigation-Model-And-Time-Recovery",
            "rnsap.ganss_Navigation_Model_And_Time_Recovery"},
           {"ganss-UTC-Model", "rnsap.ganss_UTC_Model"},
           {"ganss-Almanac", "rnsap.ganss_Almanac"},
           {"ganss-Real-Time-Integrity", "rnsap.ganss_Real_Time_Integrity"},
           {"ganssTod", "rnsap.ganssTod"},
           {"ganss-DataBitInterval", "rnsap.ganss_DataBitInterval"},
           {"Extension",
            "=GANSS-Information,GANSS-AddIonoModelReq,GANSS-EarthOrientParaReq TRUE,"
            "GANSS-AddNavigationModelsReq TRUE,GANSS-AddUTCModelsReq FALSE,GANSS-AuxInfoReq TRUE,"
            "DBDS-CorrectionsReq,BDS-IonosphericGridModelReq requested,GANSS-SBAS-ID gagan"},
           {"ganss-Time-Model-GNSS-GNSS", "rnsap.ganss_Time_Model_GNSS_GNSS"},
           {"dGANSS-Signal-ID", "rnsap.dGANSS_Signal_ID"}}},
         {{"ganss-SatelliteInfo[]", "rnsap.ganss_SatelliteInfo_item"}}},
        {{"information exchange request: DGANSS corrections of one GANSS",
          "hex:001f40382b000004011f00034004d20121000300012d0124001130a0000002ec400969"
          "400000030c4001500123000100",
          {{"informationTypeItem", "=dGANSSCorrections"},
           {"Extension", "rnsap.GANSS_ID"},
           {"dGANSS-Signal-ID", "rnsap.dGANSS_Signal_ID"}}},
         {}},
    };
    ExpectAlike(messages);
}

TEST_F(RnsapGanss, CommonAndGenericDataDecodeAlikeWithTshark) {
    const std::vector<GanssMessage> messages = {
        {{"information exchange response: common data, and generic data with corrections, "
          "navigation, time, UTC, almanac, integrity and data bits",
          "hex:201f40388111000002011f40034004d201224081020002000102bb403a7500fff46525"
          "4e499602d2c00986cd4f807d000001030d40091004080c13ebeff3f4030e4014048d007fff"
          "fbfff00000080020fffffffe06072002bd4080bb0ff09dcb130533e8400000fe0000036540"
          "01353f00d80ffe000c900fff8001517f0056b84ad387c28000088000000300e42000084000"
          "0018000000080a3e81800000019c4012345678abcdeffedcba987ffca1b2c3d401020304f0"
          "f0f0f000010002000300040005ffff7893a7000080ffffff01001fff0000036f4001000080"
          "00017ffffffe904d12c8071340ff0003fff0149ffc00c009a003ffff000000026073fff000"
          "00036e400180050a1e3e1d805843000a5aa380000000",
          {{"storm-flag-one", "rnsap.storm_flag_one"},
           {"storm-flag-four", "rnsap.storm_flag_four"},
           {"latitudeSign", "rnsap.latitudeSign"},
           {"degreesOfLatitude", "rnsap.degreesOfLatitude"},
           {"degreesOfLongitude", "rnsap.degreesOfLongitude"},
           {"directionOfAltitude", "rnsap.directionOfAltitude"},
           {"altitude", "rnsap.altitude"},
           {"ganss-Id", "rnsap.ganss_Id"},
           {"dGANSS-ReferenceTime", "rnsap.dGANSS_ReferenceTime"},
           {"gANSS-SignalId", "rnsap.gANSS_SignalId"},
           {"gANSS-StatusHealth", "rnsap.gANSS_StatusHealth"},
           {"satId", "rnsap.satId"},
           {"udre", "rnsap.udre"},
           {"ganss-prc", "rnsap.ganss_prc"},
           {"ganss-rrc", "rnsap.ganss_rrc"},
           {"udreGrowthRate", "rnsap.udreGrowthRate"},
           {"udreValidityTime", "rnsap.udreValidityTime"},
           {"ganssDay", "rnsap.ganssDay"},
           {"ganssTod", "rnsap.ganssTod"},
           {"non-broadcastIndication", "rnsap.non_broadcastIndication"},
           {"model-id", "rnsap.model_id"},
           {"ganss-time-model-Ref-Time", "rnsap.ganss_time_model_Ref_Time"},
           {"ganss-t-a0", "rnsap.ganss_t_a0"},
           {"ganss-t-a1", "rnsap.ganss_t_a1"},
           {"ganss-t-a2", "rnsap.ganss_t_a2"},
           {"gnss-to-id", "=galileo"},
           {"ganss-wk-number", "rnsap.ganss_wk_number"},
           {"Extension", "rnsap.GANSS_Delta_T"},
           {"t-oa", "rnsap.t_oa"},
           {"iod-a", "rnsap.iod_a"},
           {"bad-ganss-satId", "rnsap.bad_ganss_satId"},
           {"ganss-SignalId", "rnsap.ganss_SignalId"},
           {"alpha-zero-ionos", "rnsap.alpha_zero_ionos"},
           {"beta-three-ionos", "rnsap.beta_three_ionos"},
           {"dataID", "rnsap.dataID"},
           {"teop", "rnsap.teop"},
           {"pmX", "rnsap.pmX"},
           {"deltaUT1", "rnsap.deltaUT1"},
           {"gANSS-iod", "rnsap.gANSS_iod"},
           {"svHealth", "rnsap.svHealth"},
           {"iod", "rnsap.iod"},
           {"t-oc", "rnsap.t_oc"},
           {"a-i0", "rnsap.a_i0"},
           {"t-gd", "rnsap.t_gd"},
           {"sisa", "rnsap.sisa"},
           {"toe-nav", "rnsap.toe_nav"},
           {"c-uc-nav", "rnsap.c_uc_nav"},
           {"a-one-utc", "rnsap.a_one_utc"},
           {"ganss-e-alm", "rnsap.ganss_e_alm"},
           {"ganss-svStatusFNAV-alm", "rnsap.ganss_svStatusFNAV_alm"},
           {"bad-ganss-signalId", "rnsap.bad_ganss_signalId"},
           {"ganssDataBits", "rnsap.ganssDataBits"}}},
         {}},
        {{"information report: additional time, navigation (every clock and orbit form) and "
          "UTC models, auxiliary information, BDS corrections and grid",
          "hex:0020484081af000002011f40034004d201204081a0000040000002bd40819608090000"
          "05030f40272f0064000080ffffff001fff0000036f4001007800c8000080ffffff01061fff"
          "0000036f400100031040812b010e1010040200c17dde02000400000c101300650000006600"
          "67000000680000690000006a01ac0000006c0000006d0000006e006f007000710072007300"
          "740201006284014031ca0200000090000002801600cfff9064a8000032c000006600006680"
          "00019c00000067800000006800000000688000000069000069800000006a00d500d600d700"
          "00d80000d90006d00006d8180c04a4000034073d0fd0000025a000012e1800002600000131"
          "3000002660000134482010063002002224d064480000064c000006500000ca8000cb0000cb"
          "8000661996699b050280f8001103d2400d000009800000140000540b02f8803903d3403514"
          "00fb00000001f7000001f8000001f901fa000001fb000001fc0001fd000001fe07fc008000"
          "0080400080800080c000810000814c0311400b2d6d40c0ffee00200c0380031240074104e0"
          "00c00d0003b540071e042010f8400403b7400d3b8000010000009678013f0080",
          {{"ganss-Id", "rnsap.ganss_Id"},
           {"ganss-time-model-Ref-Time", "rnsap.ganss_time_model_Ref_Time"},
           {"gnss-to-id", "=gps,bds"},
           {"ganssTod", "rnsap.ganssTod"},
           {"satId", "rnsap.satId"},
           {"svID", "rnsap.svID"},
           {"channelNumber", "rnsap.channelNumber"},
           {"bDS-RefTime", "rnsap.bDS_RefTime"},
           {"dBDS-SignalID", "rnsap.dBDS_SignalID"},
           {"bds-UDREI", "rnsap.bds_UDREI"},
           {"bds-RURAI", "rnsap.bds_RURAI"},
           {"bds-IGPNumber", "rnsap.bds_IGPNumber"},
           {"svHealth", "rnsap.svHealth"},
           {"navToc", "rnsap.navToc"},
           {"cnavMo", "rnsap.cnavMo"},
           {"cnavISCl5q5", "rnsap.cnavISCl5q5"},
           {"gloTau", "rnsap.gloTau"},
           {"gloDeltaTau", "rnsap.gloDeltaTau"},
           {"gloX", "rnsap.gloX"},
           {"sbasTo", "rnsap.sbasTo"},
           {"sbasAgfo", "rnsap.sbasAgfo"},
           {"sbasZgDotDot", "rnsap.sbasZgDotDot"},
           {"bdsToc", "rnsap.bdsToc"},
           {"bdsAODC", "rnsap.bdsAODC"},
           {"bdsURAI", "rnsap.bdsURAI"},
           {"bdsCis", "rnsap.bdsCis"},
           {"bdsAODE", "rnsap.bdsAODE"},
           {"navURA", "rnsap.navURA"},
           {"navCuc", "rnsap.navCuc"},
           {"nA", "rnsap.nA"},
           {"tauC", "rnsap.tauC"},
           {"b1", "rnsap.b1"},
           {"b2", "rnsap.b2"},
           {"kp", "rnsap.kp"},
           {"signalsAvailable", "rnsap.signalsAvailable"},
           {"bds-ECC-DeltaT", "rnsap.bds_ECC_DeltaT"},
           {"bds-VerticalDelay", "rnsap.bds_VerticalDelay"},
           {"bds-GIVEI", "rnsap.bds_GIVEI"}}},
         {{"ganssAddClockModels()",
           "=navClockModel,cnavClockModel,glonassClockModel,sbasClockModel,"
           "extension-GANSS-AddClockModels"},
          {"ganssAddOrbitModels()",
           "=navKeplerianSet,cnavKeplerianSet,glonassECEF,sbasECEF,extension-GANSS-AddOrbitModels"},
          {"Extension()", "=utcModel2,ganssID3"}}},
        {{"information report: the almanac forms of the model extension, one GANSS each, and "
          "the fourth UTC model",
          "hex:0020484880da000002011f40034004d201204080cb000040000002bd4080c1a840800c"
          "801e0332401a00c8002400040008000c1000000500000600000700000801202842080c800b"
          "0333400700c900282c60da420c0c80180334401400ca002c0700f020000880090009800a01"
          "505b0042100c801b0335401700405f190000d00000d8000700000074f001f0020087004214"
          "0c800f0336400b0033088011802412dce09842580c801f03b8401b00469380000028001480"
          "00002a00002b00002c0016801702f06031000003114012801003d4400c0000000032000033"
          "34353637",
          {{"ganss-Id", "rnsap.ganss_Id"},
           {"ganss-wk-number", "rnsap.ganss_wk_number"},
           {"t-oa", "rnsap.t_oa"},
           {"svID", "rnsap.svID"},
           {"satId", "rnsap.satId"},
           {"navAlmE", "rnsap.navAlmE"},
           {"navAlmaf1", "rnsap.navAlmaf1"},
           {"redAlmDeltaA", "rnsap.redAlmDeltaA"},
           {"redAlmL5Health", "rnsap.redAlmL5Health"},
           {"midiAlmSqrtA", "rnsap.midiAlmSqrtA"},
           {"gloAlmNA", "rnsap.gloAlmNA"},
           {"gloAlmMA", "rnsap.gloAlmMA"},
           {"sbasAlmDataID", "rnsap.sbasAlmDataID"},
           {"sbasAlmTo", "rnsap.sbasAlmTo"},
           {"bdsAlmToa", "rnsap.bdsAlmToa"},
           {"bdsSvHealth", "rnsap.bdsSvHealth"},
           {"utcA0", "rnsap.utcA0"},
           {"utcDeltaTlsf", "rnsap.utcDeltaTlsf"}}},
         {{"gANSS-AlmanacModel()",
           "=extension-GANSS-AlmanacModel,extension-GANSS-AlmanacModel,"
           "extension-GANSS-AlmanacModel,extension-GANSS-AlmanacModel,"
           "extension-GANSS-AlmanacModel,extension-GANSS-AlmanacModel"}}},
    };
    ExpectAlike(messages);
}

}  // namespace
