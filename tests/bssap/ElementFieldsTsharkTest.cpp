// The element decoders of the shipped BSSAP+, BSSMAP and DTAP tables on
// hand-made messages, compared field by field with tshark: one table of
// messages per protocol, each with the tshark fields and the labels of ours
// that must hold the same values (all occurrences, in message order). Values
// are compared, not wording. Every element of these messages must be shown by
// its fields: no hex dump ("Hex octet") is printed.
//
// Where tshark (4.0) reads otherwise than the standards, the field is left
// out of the comparison and said so at the message: it reads the seven-octet
// cell global identity of BSSAP+ as a routing area (LAC, RAC, and a CI from
// the octets after the element), takes the IMSI detach from GPRS service type
// with the Gs cause names, shows the whole control octet of a tunnel element
// as its priority, and stops a BSSMAP resource request after its first
// element. The elements it shows as octets alone (a BSSMAP resource
// situation, some BSSAP+ elements) are checked against the lines ours
// prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "bssap/bssapplus/BssapPlus.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "tests/bssap/BssapFixture.h"
#include "tests/bssap/BssapOracle.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

constexpr const char* kUserDlt =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'";
constexpr std::uint8_t kBssapPlusSsn = 98;

// How a compared value is taken from one of our lines.
enum class Take {
    kNumber,  // the field value after a bit map ("..0010, 2, ..." -> 2), else the leading number
    kWhole,   // the value as it stands
    kHexAsDecimal,  // hex digits -> decimal
    kDash0,         // the parts of "A-B-C-D"
    kDash1,
    kDash2,
};

struct Compared {
    const char* field;  // tshark
    const char* label;  // ours
    Take take = Take::kNumber;
};

struct Case {
    const char* what;
    const char* hex;  // the protocol's message, header included
    std::vector<Compared> compared;
};

// An element tshark does not decode (it shows the octets alone): the
// message and the lines ours prints for the element's fields.
struct OctetsCase {
    const char* hex;
    std::vector<std::string> lines;  // "label = value" of the element's fields
};

std::vector<std::string> SplitOn(const std::string& text, const std::string& by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(by, start);
        out.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + by.size();
    }
    return out;
}

std::string Extract(const std::string& value, Take take) {
    switch (take) {
        case Take::kNumber: {
            const auto parts = SplitOn(value, ", ");
            const bool map = parts.size() > 1 && !parts[0].empty() &&
                             parts[0].find_first_not_of("01.") == std::string::npos;
            const std::string& number = map ? parts[1] : parts[0];
            return number.substr(0, number.find_first_of(" ,"));
        }
        case Take::kWhole:
            return value;
        case Take::kHexAsDecimal:
            return std::to_string(std::stoull(value, nullptr, 16));
        case Take::kDash0:
        case Take::kDash1:
        case Take::kDash2: {
            const auto parts = SplitOn(value, "-");
            const auto k = static_cast<std::size_t>(take) - static_cast<std::size_t>(Take::kDash0);
            return k < parts.size() ? parts[k] : "";
        }
    }
    return value;
}

// One notation for both: hex numbers and booleans as decimals, short digit
// strings without leading zeros, hex strings in capitals without colons.
std::string Normal(std::string value) {
    if (value == "True") return "1";
    if (value == "False") return "0";
    if (value.starts_with("0x") && value.size() <= 10)
        return std::to_string(std::stoull(value.substr(2), nullptr, 16));
    if (!value.empty() && value.size() <= 4 &&
        value.find_first_not_of("0123456789") == std::string::npos)
        return std::to_string(std::stoi(value));
    std::erase(value, ':');
    for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return value;
}

std::string NormalList(const std::string& list) {
    std::string out;
    if (list.empty()) return out;
    for (const std::string& item : SplitOn(list, ","))
        out += (out.empty() ? "" : ",") + Normal(item);
    return out;
}

class ElementFieldsTsharkTest : public BssapTest {
  protected:
    void SetUp() override {
        BssapTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        const std::string gsm = std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/";
        SetBssmapConfigPath(qd, 1, gsm + "BSSMAP.ICF");
        ResetBssmapTables(qd);
        SetDtapConfigPath(qd, 1, gsm + "DTAP.ICF");
        ResetDtapTables(qd);
        SetBssapPlusConfigPath(qd, 1, gsm + "BSSAPP.ICF");
        for (int standard = 1; standard <= 4; ++standard) qd.SetMtp3SiUser(standard, 3, "SCCP");
        qd.GetMTPData().mtp3Standard = 2;
        std::string line = ":SCCP_CL_SSN ITU 98 BSSAPPLUS";
        std::string upper = line;
        qd.ApplyConfigCommand(upper, line);
    }

    // Our values of one label, comma-joined in line order.
    std::string Ours(const Compared& c) const {
        std::string out;
        for (const Line& l : Lines()) {
            // (an element's heading line holds its tag)
            if (l.label != c.label || l.value.starts_with("Tag = ")) continue;
            out += (out.empty() ? "" : ",") + Normal(Extract(l.value, c.take));
        }
        return out;
    }

    // Decodes the MSU and checks that every line of the case is printed and
    // no octet is left as a hex dump.
    void ExpectFieldLines(const OctetsCase& c, const std::vector<std::uint8_t>& msu) {
        sink.Clear();
        DecodeMsu(qd, msu);
        std::set<std::string> printed;
        for (const Line& l : Lines()) printed.insert(l.label + " = " + l.value);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(printed.contains(line)) << line << "\n" << sink.Text();
        EXPECT_EQ(sink.Text().find("Hex octet"), std::string::npos) << sink.Text();
    }

    // Decodes each case with `decode`, writes the packets with the link type
    // and compares every listed field.
    template <typename Packet, typename Decode>
    void Compare(const std::vector<Case>& cases, int linkType, Packet packet, Decode decode,
                 const std::string& extraArgs = "") {
        std::vector<std::vector<std::uint8_t>> packets;
        std::vector<std::string> fields;
        for (const Case& c : cases) {
            packets.push_back(packet(Octets(c.hex)));
            for (const Compared& f : c.compared) {
                if (std::find(fields.begin(), fields.end(), f.field) == fields.end())
                    fields.push_back(f.field);
            }
        }
        const std::string capture = Folder() + "/elements.pcap";
        ASSERT_TRUE(ts::WriteWithText2pcap(packets, linkType, capture));
        const auto rows = ts::TsharkFields(capture, fields, extraArgs);
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), cases.size());
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const Case& c = cases[k];
            sink.Clear();
            decode(packets[k]);
            const std::string text = sink.Text();
            EXPECT_EQ(text.find("Hex octet"), std::string::npos) << c.what << "\n" << text;
            EXPECT_EQ(text.find("Madatory"), std::string::npos) << c.what << "\n" << text;
            for (const Compared& f : c.compared) {
                const auto column = static_cast<std::size_t>(
                    std::find(fields.begin(), fields.end(), f.field) - fields.begin());
                const std::string theirs =
                    column < (*rows)[k].size() ? NormalList((*rows)[k][column]) : "";
                EXPECT_FALSE(theirs.empty()) << c.what << ": tshark has no " << f.field;
                EXPECT_EQ(Ours(f), theirs) << c.what << ": " << f.field << " / " << f.label << "\n"
                                           << text;
            }
        }
    }
};

std::vector<std::uint8_t> PlusMsu(const std::vector<std::uint8_t>& message) {
    std::vector<std::uint8_t> msu = kItuMtp3Header;
    const std::uint8_t a = kItuSsnAddress;
    const std::uint8_t s = kBssapPlusSsn;
    const std::uint8_t udt[] = {0x09, 0x00, 0x03, 0x05, 0x07, 0x02, a, s, 0x02, a, s};
    msu.insert(msu.end(), std::begin(udt), std::end(udt));
    msu.push_back(static_cast<std::uint8_t>(message.size()));
    msu.insert(msu.end(), message.begin(), message.end());
    return msu;
}

const std::vector<Case> kBssapPlusCases = {
    {"paging request: VLR number, channel needed, eMLPP priority, global CN-Id",
     "01 01 08 29 47 80 00 00 00 00 01 02 04 91 21 43 65 03 04 01 02 03 04 04 05 42 F0 70 04 D2 "
     "05 01 02 06 01 03 0B 05 42 F0 70 00 01",
     {{"bssap.vlr_number", "BCD Digits", Take::kWhole},
      {"bssap.type_of_number", "Type of Number"},
      {"bssap.number_plan", "Numbering Plan"},
      {"bssap.tmsi", "TMSI", Take::kWhole},
      {"e212.lai.mcc", "LAI", Take::kDash0},
      {"gsm_a.rr.chnl_needed_ch1", "Channel"},
      {"bssap.call_priority", "Call priority"},
      {"bssap.cn_id", "CN-Id"}}},
    // tshark reads the cell global identity as a routing area: only its PLMN
    // and LAC are compared.
    {"location update request: SGSN number, update type, seven-octet CGI, MS classmark 1, old "
     "LAI",
     "09 01 08 29 47 80 00 00 00 00 01 09 05 91 21 43 65 87 0A 01 01 18 07 42 F0 70 04 D2 16 2E "
     "0D 01 57 04 05 42 F0 70 04 D2",
     {{"bssap.sgsn_number", "BCD Digits", Take::kWhole},
      {"bssap.gprs_loc_upd_type", "Location update type"},
      {"e212.rai.mcc", "CGI", Take::kDash0},
      {"e212.rai.mnc", "CGI", Take::kDash1},
      {"gsm_a.lac", "CGI", Take::kDash2}}},
    {"IMSI detach indication",
     "13 01 08 29 47 80 00 00 00 00 01 09 04 91 21 43 65 11 01 03",
     {{"bssap.sgsn_number", "BCD Digits", Take::kWhole}}},
    // tshark names the detach types by the Gs causes: the value alone.
    {"GPRS detach indication",
     "11 01 08 29 47 80 00 00 00 00 01 09 04 91 21 43 65 10 01 02",
     {{"bssap.imsi_det_from_gprs_serv_type", "IMSI detach from GPRS service type"}}},
    {"MS information request",
     "17 01 08 29 47 80 00 00 00 00 01 12 01 07",
     {{"bssap.info_req", "Information requested"}}},
    {"MS information response: PTMSI, IMEI, mobile station state",
     "18 01 08 29 47 80 00 00 00 00 01 13 04 C1 02 03 04 14 08 21 43 65 87 09 21 43 05 1A 01 05",
     {{"bssap.ptmsi", "PTMSI", Take::kWhole},
      {"bssap.imei", "IMEI", Take::kWhole},
      {"bssap.mobile_station_state", "Mobile station state"}}},
    {"paging reject: Gs cause",
     "02 01 08 29 47 80 00 00 00 00 01 08 01 0D",
     {{"bssap.Gs_cause", "Gs cause"}}},
    {"location update reject: reject cause",
     "0B 01 08 29 47 80 00 00 00 00 01 0F 01 0B",
     {{"gsm_a.dtap.rej_cause", "Reject Cause Value"}}},
    {"MM information request: names, time zone, time, daylight saving time",
     "1A 01 08 29 47 80 00 00 00 00 01 17 1A 43 08 87 D4 F2 9C EE 2C D3 01 45 04 83 D4 32 1B "
     "46 40 47 21 20 81 11 00 00 40 49 01 01",
     {{"gsm_a.dtap.text_string", "Text String", Take::kWhole},
      {"gsm_a.dtap.number_of_spare_bits", "Number of spare bits in last octet"},
      {"gsm_a.dtap.coding_scheme", "Coding Scheme"},
      {"gsm_a.dtap.add_ci", "Add CI"}}},
    // tshark shows the whole control octet as the tunnel priority.
    {"uplink tunnel request",
     "08 01 08 29 47 80 00 00 00 00 01 09 04 91 21 43 65 1D 03 14 01 02",
     {{"bssap.Tom_prot_disc", "TOM protocol discriminator"}, {"bssap.e_bit", "E: Cipher request"}}},
    {"location update accept: LAI and mobile identity",
     "0A 01 08 29 47 80 00 00 00 00 01 04 05 42 F0 70 04 D2 0E 05 F4 01 02 03 04",
     {{"gsm_a.lac", "LAC"}, {"e212.lai.mnc", "LAI", Take::kDash1}}},
};

TEST_F(ElementFieldsTsharkTest, BssapPlusElements) {
    Compare(kBssapPlusCases, 141, PlusMsu,
            [this](const std::vector<std::uint8_t>& msu) { DecodeMsu(qd, msu); });
}

// The elements tshark does not decode, with the lines ours prints.
TEST_F(ElementFieldsTsharkTest, BssapPlusElementsTsharkLeavesAsOctets) {
    const OctetsCase cases[] = {
        {"13 01 08 29 47 80 00 00 00 00 01 09 04 91 21 43 65 11 01 03 18 07 42 F0 70 04 D2 16 2E "
         "19 02 00 2D 1E 07 42 F0 70 04 D2 00 09",
         {"IMSI detach from non-GPRS service type = 00000011, 3, Implicit IMSI detach from "
          "non-GPRS service",
          "CGI = 240-07-1234-5678", "Age of location information = 45 minutes",
          "SAI = 240-07-1234-9"}},
        {"09 01 08 29 47 80 00 00 00 00 01 09 04 91 21 43 65 0A 01 02 18 07 42 F0 70 04 D2 16 2E "
         "0D 01 57 04 05 42 F0 70 04 D2 07 01 01 1F 02 12 40",
         {"TMSI status = .......1, 1, Valid TMSI available",
          "NRI container value (bits 10-3) = 00010010, 18", "NRI container value = 73"}},
        {"1D 01 08 29 47 80 00 00 00 00 01 08 01 0C 1B 06 0F 01 02 29 47 80",
         {"Gs cause = 00001100, 12, Message unknown",
          "Erroneous Message Type = 15, BSSAP+-ALERT-REJECT"}},
    };
    for (const OctetsCase& c : cases) ExpectFieldLines(c, PlusMsu(Octets(c.hex)));
}

std::vector<std::uint8_t> BssmapMsu(const std::vector<std::uint8_t>& message) {
    std::vector<std::uint8_t> bssap = {0x00, static_cast<std::uint8_t>(message.size())};
    bssap.insert(bssap.end(), message.begin(), message.end());
    return Msu(bssap);
}

const std::vector<Case> kBssmapCases = {
    {"paging: channel needed and eMLPP priority",
     "52 08 08 29 47 80 00 00 00 00 01 1A 03 05 04 D2 24 02 38 03",
     {{"gsm_a.rr.chnl_needed_ch1", "Channel"}, {"gsm_a.bssmap.emlpp_priority", "Call priority"}}},
    {"assignment request: group call reference, configuration evolution, call identifier, Kc128",
     "01 0B 03 01 08 01 37 05 00 01 23 55 30 39 02 7F 01 02 03 04 83 00 01 02 03 04 05 06 07 08 "
     "09 0A 0B 0C 0D 0E 0F",
     {{"gsm_a.call_priority", "Call priority"},
      {"gsm_a.af_acknowledgement", "AF"},
      {"gsm_a.ciphering_info", "Ciphering information"},
      {"gsm_a.bssmap.smi", "SMI"},
      {"gsm_a.bssmap.callid", "Call Identifier"},
      {"gsm_a.bssmap.kc128", "Kc128", Take::kWhole}}},
    {"resource request: periodicity and method (tshark stops after them)",
     "50 0C 05 1C 02",
     {{"gsm_a.bssmap.periodicity", "Periodicity"},
      {"gsm_a.bssmap.res_ind_method", "Resource indication method"}}},
    {"assignment complete: circuit pool, LSA identifier, speech codec",
     "02 2D 05 3B 03 01 02 03 7E 02 09 FF",
     {{"gsm_a.bssmap.lsa_id", "LSA ID", Take::kHexAsDecimal},
      {"gsm_a.bssmap.speech_codec", "Codec Type"}}},
    {"assignment failure: circuit pool",
     "03 04 01 20 2D 05",
     {{"gsm_a.bssmap.cause", "Cause value"}}},
    // tshark stops after the location type.
    {"perform location request: location type",
     "2B 44 02 00 01 05 03 02 00 07 43 01 01 3E 04 00 12 34 40 68 08 3A 47 80 00 00 00 00 10",
     {{"gsm_a.bssmap.locationType.locationInformation", "Location information"}}},
    {"perform location response: location estimate",
     "2D 45 07 90 11 22 33 44 55 66",
     {{"gsm_a.gad.location_estimate", "Type of shape"}}},
    {"LSA information",
     "2C 3D 05 01 11 42 F0 70",
     {{"gsm_a.bssmap.lsa_only", "LSA only"},
      {"gsm_a.bssmap.lsa_inf_prio", "Priority"},
      {"gsm_a.bssmap.pref", "Preferential access (pref)"},
      {"gsm_a.bssmap.act", "Active mode support (act)"},
      {"gsm_a.bssmap.lsa_id", "LSA ID", Take::kHexAsDecimal}}},
    {"VGCS/VBS setup: group call reference and feature flags",
     "04 37 05 00 01 23 55 30 69 01 0F",
     {{"gsm_a.group_call_reference", "Group or broadcast call reference"},
      {"gsm_a.service_flag", "SF"},
      {"gsm_a.bssmap.tpind", "Talker priority indicator (TP Ind)"},
      {"gsm_a.bssmap.bss_res", "Re-establishment by the BSS indicator (Bss Res)"},
      {"gsm_a.bssmap.tcp", "Talker channel parameter (TCP)"}}},
};

TEST_F(ElementFieldsTsharkTest, BssmapElements) {
    Compare(kBssmapCases, 141, BssmapMsu,
            [this](const std::vector<std::uint8_t>& msu) { DecodeMsu(qd, msu); });
}

// The BSSMAP elements tshark does not decode, with the lines ours prints:
// the resource situation of a load indication, group by group (full rate
// TCH in band 1, half rate TCH in band 2 with a two-octet number, SDCCH).
TEST_F(ElementFieldsTsharkTest, BssmapElementsTsharkLeavesAsOctets) {
    const OctetsCase cases[] = {
        {"5A 2F 05 05 03 02 00 07 1A 03 02 00 01 30 07 18 05 29 83 02 11 7F",
         {"Interference band indicator = 0001...., 1", "Channel type = ....1000, 8, Full Rate TCH",
          "Number of channels = .0000101, 5", "Interference band indicator = 0010...., 2",
          "Channel type = ....1001, 9, Half Rate TCH", "Number of channels = 770",
          "Channel type = ....0001, 1, SDCCH", "Number of channels = .1111111, 127"}},
    };
    for (const OctetsCase& c : cases) ExpectFieldLines(c, BssmapMsu(Octets(c.hex)));
}

const std::vector<Case> kDtapCases = {
    {"MM information: names, time zone, time, daylight saving time",
     "05 32 43 08 87 D4 F2 9C EE 2C D3 01 45 04 83 D4 32 1B 46 40 47 21 20 81 11 00 00 40 49 01 "
     "01",
     {{"gsm_a.dtap.text_string", "Text String", Take::kWhole},
      {"gsm_a.dtap.number_of_spare_bits", "Number of spare bits in last octet"},
      {"gsm_a.dtap.dst_adjustment", "Daylight Saving Time"}}},
    {"handover command, single channel",
     "06 2B 45 12 0A 23 45 07 05",
     {{"gsm_a.rr.timeslot", "Timeslot number (TN)"},
      {"gsm_a.rr.training_sequence", "Training Sequence Code (TSC)"},
      {"gsm_a.rr.hopping_channel", "Hopping channel (H)"},
      {"gsm_a.rr.single_channel_arfcn", "ARFCN"},
      {"gsm_a.rr.ho_ref_val", "Handover reference value"},
      {"gsm_a.rr.pow_cmd_pow", "Power level"},
      {"gsm_a.rr.pow_cmd_atc", "ATC"}}},
    {"handover command, hopping channel",
     "06 2B 45 12 0A 33 85 07 05",
     {{"gsm_a.rr.hopping_channel_maio", "MAIO"}, {"gsm_a.rr.hsn", "HSN"}}},
    {"authentication request: RAND",
     "05 12 01 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF",
     {{"gsm_a.dtap.rand", "RAND value", Take::kWhole}}},
    {"authentication response: SRES",
     "05 14 01 02 03 04",
     {{"gsm_a.dtap.sres", "SRES value", Take::kWhole}}},
    {"connect: connected number and subaddress",
     "83 07 4C 03 21 B1 02 4D 03 A0 12 34",
     {{"gsm_a.dtap.conn_num", "BCD Digits", Take::kWhole},
      {"gsm_a.dtap.present_ind", "Presentation indicator"},
      {"gsm_a.dtap.type_of_sub_addr", "Type of subaddress"},
      {"gsm_a.dtap.odd_even_ind", "Odd/even indicator"},
      {"gsm_a.dtap.subaddress_information", "Subaddress information", Take::kWhole}}},
    {"attach accept: result, standby, timer, radio priorities, RAI",
     "08 02 13 A1 08 42 F0 70 04 D2 16",
     {{"gsm_a.gm.gmm.res_of_attach", "Attach result"},
      {"gsm_a.gm.gmm.fop", "Follow-on proceed"},
      {"gsm_a.gm.gmm.force_to_standby", "Force to standby"},
      {"gsm_a.gm.gmm.gprs_timer_unit", "Unit"},
      {"gsm_a.gm.gmm.gprs_timer_value", "Timer value"},
      {"e212.rai.mcc", "RAI", Take::kDash0},
      {"gsm_a.lac", "RAI", Take::kDash2}}},
    {"detach request from the mobile",
     "08 05 0B",
     {{"gsm_a.gm.gmm.type_of_detach", "Detach type"}}},
    {"ciphering mode command",
     "06 35 13",
     {{"gsm_a.rr.SC", "Start ciphering (SC)"},
      {"gsm_a.rr.algorithm_identifier", "Algorithm identifier"},
      {"gsm_a.rr.CR", "Cipher response (CR)"}}},
    // Elements that are one octet, their tag in the high half and their
    // value in the low half.
    {"CM service request with priority",
     "05 24 11 03 57 58 A6 05 F4 12 34 56 78 85",
     {{"gsm_a.call_prio", "Call priority"}}},
    {"setup with a repeat indicator before the two bearer capabilities",
     "03 45 D1 04 01 A0 04 01 A0 5E 04 81 21 43 65",
     {{"gsm_a.dtap.repeat_indicator", "Repeat indication"}}},
    {"setup with high layer compatibility",
     "83 05 04 01 A0 7D 02 91 81",
     {{"q931.interpretation", "Interpretation"},
      {"q931.presentation_method_protocol_profile", "Presentation method of protocol profile"},
      {"q931.high_layer_characteristics", "High layer characteristics identification"}}},
};

TEST_F(ElementFieldsTsharkTest, DtapElements) {
    Compare(
        kDtapCases, 147, [](const std::vector<std::uint8_t>& octets) { return octets; },
        [this](const std::vector<std::uint8_t>& octets) {
            const int n = static_cast<int>(octets.size());
            qd.SetOctetDecimal(0, n);
            for (int k = 0; k < n; ++k)
                qd.SetOctetDecimal(1 + k, octets[static_cast<std::size_t>(k)]);
            qd.Set_MTPData_TotalSIFOctets(n);
            qd.Set_MTPData_SIFLastOctet(n);
            qd.Set_MsgDir(1, (octets[0] & 0x80) != 0 ? 2 : 1);
            DecodeDtap(qd, IeCellsFrom(qd, 0), n, "", 0, "BSSAP");
        },
        kUserDlt);
}

}  // namespace
}  // namespace quorvan::bssaptest
