// GCP property values, the user service information and the H.248 error
// codes against tshark. Hand-written H.248 add requests carry one media
// property each (user DLT 147 with the h248 dissector); the user service
// information also goes as the bearer capability of a Q.931 SETUP, the GSM
// channel coding as the chosen channel of a BSSMAP ASSIGNMENT COMPLETE.
// tshark is read from its PDML; our lines by their layout (a field line is
// "label : bits, value, text").
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "paraminterp/gcp/GcpDecoders.h"
#include "paraminterp/gcp/GcpValueTexts.h"
#include "script/QuorvanScriptHost.h"
#include "tests/asn1/ToolRun.h"
#include "tests/bssap/dtap/DtapMessageFixture.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/paraminterp/ParamInterpFixture.h"
#include "tests/paraminterp/PdmlText.h"

namespace {

using asn1test::HaveTool;
using asn1test::RunCommand;
using paraminterptest::Number;
using paraminterptest::PdmlField;
using paraminterptest::PdmlPacket;
using paraminterptest::PdmlPackets;
using paraminterptest::Upper;
using TextLines = std::vector<std::string>;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A BER TLV of definite length around the contents (hex).
std::string Tlv(const std::string& tag, const std::string& contents) {
    const std::size_t n = contents.size() / 2;
    char length[20];  // "82" and up to 16 hex digits
    if (n < 128)
        std::snprintf(length, sizeof length, "%02zX", n);
    else if (n < 256)
        std::snprintf(length, sizeof length, "81%02zX", n);
    else
        std::snprintf(length, sizeof length, "82%04zX", n);
    return tag + length + contents;
}

// An H.248 add request (binary encoding) for termination 40C00005 whose
// local control descriptor holds the one property; the value is the BER
// value the property's OCTET STRING carries.
std::string AddWithProperty(const std::string& packageItem, const std::string& value) {
    const std::string property = Tlv("30", Tlv("80", packageItem) + Tlv("A1", Tlv("04", value)));
    const std::string media = Tlv("A0", Tlv("A1", Tlv("A0", Tlv("A0", Tlv("A3", property)))));
    const std::string add =
        Tlv("A0", Tlv("30", Tlv("A0", "040183") + Tlv("81", "40C00005"))) + Tlv("A1", media);
    const std::string action =
        Tlv("30", Tlv("80", "00FFFFFFFE") + Tlv("A3", Tlv("30", Tlv("A0", Tlv("A0", add)))));
    const std::string request = Tlv("A0", Tlv("80", "1234") + Tlv("A1", action));
    return Tlv("30", Tlv("A1", Tlv("80", "02") + Tlv("A1", Tlv("84", "00003E9D")) +
                                   Tlv("A2", Tlv("A1", request))));
}

// A Q.931 SETUP whose only element is the bearer capability.
std::string SetupWithBearerCapability(const std::string& octets) {
    return "08010105" + Tlv("04", octets);
}

// Our line split at " : " into its label, blanks and the protocol word in
// brackets taken off ("(ISDN)   Transfer mode (GF)"), and its value.
std::pair<std::string, std::string> LabelAndValue(const std::string& line) {
    const auto colon = line.find(" : ");
    if (colon == std::string::npos) return {};
    std::string label = line.substr(0, colon);
    if (label.starts_with("(")) label.erase(0, label.find(')') + 1);
    label.erase(0, std::min(label.size(), label.find_first_not_of(' ')));
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return {label, line.substr(colon + 3)};
}

// The value of the n-th line with the label; "<none>" when there is none.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& label,
                    int occurrence = 0) {
    for (const std::string& line : lines) {
        const auto [l, value] = LabelAndValue(line);
        if (l == label && occurrence-- == 0) return value;
    }
    return "<none>";
}

// The number after the bit map: " .00....., 0, text" or " 00000010, 0x02,".
long FieldNumber(const std::string& value) {
    const auto comma = value.find(", ");
    if (comma == std::string::npos) {
        ADD_FAILURE() << "no number in '" << value << "'";
        return -1;
    }
    const auto from = comma + 2;
    return Number(value.substr(from, value.find(',', from) - from));
}

// tshark's meaning of a value: its show name after the field name, without
// the number in brackets at its end.
std::string Meaning(const PdmlField& field) {
    std::string text = field.showname.substr(field.showname.find(": ") + 2);
    if (text.ends_with(")")) text.resize(text.rfind(" ("));
    return text;
}

const PdmlField* Find(const PdmlPacket& packet, const std::string& name) {
    for (const PdmlField& f : packet)
        if (f.name == name) return &f;
    return nullptr;
}

class GcpValueOracle : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (!HaveTool("tshark") || !HaveTool("text2pcap"))
            GTEST_SKIP() << "tshark or text2pcap is not installed";
        qd.SetRequestUserInput(false);
        qd.SetPrintDecodedInterpretedValues(true);
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvan-gcp-values-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
        HubFixture::TearDown();
    }

    // The messages as one capture of user DLT 147 read by the dissector:
    // tshark's packets in order.
    std::vector<PdmlPacket> Tshark(const std::vector<std::string>& messages,
                                   const std::string& dissector) {
        std::string dump;
        for (const std::string& hex : messages) {
            for (std::size_t k = 0; k < hex.size(); k += 2) {
                if (k % 32 == 0) {
                    char offset[18];  // a line break and up to 16 hex digits
                    std::snprintf(offset, sizeof offset, "%s%06zx", k == 0 ? "" : "\n", k / 2);
                    dump += offset;
                }
                dump += " " + hex.substr(k, 2);
            }
            dump += "\n";
        }
        const std::string text = (folder_ / "values.txt").string();
        const std::string capture = (folder_ / "values.pcap").string();
        std::ofstream(text) << dump;
        RunCommand("text2pcap -q -l 147 '" + text + "' '" + capture + "' 2>/dev/null");
        auto packets = PdmlPackets(
            RunCommand("tshark -r '" + capture + "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" +
                       dissector + "\",\"0\",\"\",\"0\",\"\"' -T pdml 2>/dev/null"));
        EXPECT_EQ(packets.size(), messages.size()) << dissector;
        packets.resize(messages.size());
        return packets;
    }

    // Our lines of the value of a media property.
    TextLines Ours(const std::string& packageItem, const std::string& value) {
        sink.Clear();
        const quorvan::GcpValue v{value, "value", "OCTET", "MediaDescriptor", packageItem, {}};
        quorvan::DecodeGcpParameterValue(qd, quorvan::ProgramHost(qd), v);
        return Lines();
    }

    // Our lines of the value are in the printout of the interpreted message.
    void ExpectInMessage(const TextLines& ours, const std::string& hex) {
        sink.Clear();
        qd.SetInterpretTcapAsn1(true);
        Feed({":RAW_DECODE_ON", ":START_GCP", hex, ""});
        const std::string printout = Output();
        for (const std::string& line : ours)
            EXPECT_NE(printout.find(line), std::string::npos) << line << "\n" << printout;
    }

    std::filesystem::path folder_;
};

TEST_F(GcpValueOracle, ErrorCodesAreTsharksNumbersWithTheirTexts) {
    std::map<long, std::string> theirs;
    const std::string values = RunCommand(
        "tshark -G values 2>/dev/null | awk -F'\\t' '$1 == \"V\" && $2 == \"h248.errorCode\"'");
    for (const std::string& line : asn1test::Split(values, '\n')) {
        const auto t = asn1test::Split(line, '\t');
        if (t.size() >= 4 && t[0] == "V" && t[1] == "h248.errorCode")
            theirs[std::stol(t[2])] = t[3];
    }
    ASSERT_FALSE(theirs.empty()) << "tshark lists no h248.errorCode values";
    // Texts compared on their letters and digits; where the wording differs
    // ours keeps the text we print.
    const auto letters = [](const std::string& text) {
        std::string out;
        for (const char c : Lower(text))
            if (std::isalnum(static_cast<unsigned char>(c))) out += c;
        return out;
    };
    const std::map<long, std::string> kOtherWording = {
        {500, "Internal software Failure in MG"}, {534, "Illegal write or read only property"}};
    int ours = 0;
    for (long code = 0; code < 1000; ++code) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04lX", code);
        const std::string text = quorvan::GetGcpErrorCodeText(hex);
        if (text == "Unknow Error Code") continue;
        ++ours;
        ASSERT_TRUE(theirs.contains(code)) << code << " " << text;
        if (const auto other = kOtherWording.find(code); other != kOtherWording.end())
            EXPECT_EQ(theirs[code], other->second) << code;
        else
            EXPECT_EQ(letters(text), letters(theirs[code])) << code << " " << theirs[code];
    }
    EXPECT_GT(ours, 0);
}

// The Q.931 fields tshark gives of a bearer capability, by our labels
// (compared without regard to case: ours write "Ext ind" and "Ext Ind").
const std::map<std::string, std::string> kBearerFields = {
    {"q931.extension_ind", "ext ind (ext) (h)"},
    {"q931.coding_standard", "coding standard (gf)"},
    {"q931.information_transfer_capability", "information transfer capability (edcba)"},
    {"q931.transfer_mode", "transfer mode (gf)"},
    {"q931.information_transfer_rate", "information transfer rate (edcba)"},
    {"q931.bearer_capability.rate_multiplier", "rate multiplier (hgfedcba)"},
    {"q931.layer_ident", "layer 1 idenntity (gf)"},
    {"q931.uil1", "user information layer 1 protocol (edcba)"},
    {"q931.layer_1", "synchronous/asynchronous (g)"},
    {"q931.layer_1_in_band_negotiation", "negotiation (f)"},
    {"q931.bearer_capability.user_rate", "user rate (edcba)"},
    {"q931.bearer_capability.intermediate_rate", "intermediate rate (gf)"},
    {"q931.send_data_net_independent_clock",
     "network independent clock (nic) on transmission (tx) (e)"},
    {"q931.accept_data_net_independent_clock",
     "network independent clock (nic) on reception (rx) (d)"},
    {"q931.send_data_flow_control", "flow control on transmission (tx) (c)"},
    {"q931.accept_data_flow_control", "flow control on reception (rx) (b)"},
    {"q931.rate_adaption_header", "rate adaption header/no header (g)"},
    {"q931.multiple_frame_establishment", "multiple frame establishment support in data link (f)"},
    {"q931.mode_of_operation", "mode of operation (e)"},
    {"q931.protocol_negotiation", "logical link identifier negotiation (d)"},
    {"q931.message_originator", "assignor/assignee (c)"},
    {"q931.negotiation_is_done", "in-band/out-band negotiation (b)"},
    {"q931.bearer_capability.stop_bits", "number of stop bits (gf)"},
    {"q931.bearer_capability.data_bits",
     "number of data bits excluding parity bit if present (ed)"},
    {"q931.bearer_capability.parity", "parity information (cba)"},
    {"q931.bearer_capability.duplex", "mode duplex (g)"},
    {"q931.bearer_capability.modem_type", "modem type (fedcba)"},
    {"q931.uil2", "user information layer 2 protocol (edcba)"},
    {"q931.uil3", "user information layer 3 protocol (edcba)"},
    {"q931.uil3_additional", "additional layer 3 protocol information"},
};

// One field of a bearer capability: its octet (0 for octet 3), our label
// and its value.
using BearerField = std::tuple<long, std::string, long>;

// Our fields of the first `octets` octets, from the octet header lines
// (", Octet-") and the field lines under them. The additional layer 3
// information line, under octet 7b, counts for octet 7a, where tshark puts
// its two-octet field.
std::vector<BearerField> OurBearerFields(const TextLines& lines, long octets) {
    std::set<std::string> labels;
    for (const auto& [name, label] : kBearerFields) labels.insert(label);
    std::vector<BearerField> out;
    long octet = -1;
    for (const std::string& line : lines) {
        if (line.find(" : ") == std::string::npos) continue;
        const auto [label, value] = LabelAndValue(line);
        if (label.empty() && value.find(", Octet-") != std::string::npos) {
            ++octet;
            continue;
        }
        if (label == "( Additional layer 3 protocol information") {
            if (octet - 1 < octets)
                out.emplace_back(octet - 1, "additional layer 3 protocol information",
                                 std::stol(value));
            continue;
        }
        if (octet < octets && labels.contains(Lower(label)))
            out.emplace_back(octet, Lower(label), FieldNumber(value));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// tshark's fields of the first `octets` octets from the octet at `base`.
std::vector<BearerField> TheirBearerFields(const PdmlPacket& packet, long base, long octets) {
    std::vector<BearerField> out;
    for (const PdmlField& f : packet) {
        const auto field = kBearerFields.find(f.name);
        if (field == kBearerFields.end() || f.pos < base || f.pos - base >= octets) continue;
        out.emplace_back(f.pos - base, field->second, Number(f.show));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// tshark gives the extension bit of octets 3, 4, 5, 6 and 7 only: ours of
// octets 5a to 5d and 7a, 7b are left out of the comparison.
std::vector<BearerField> WithTheirExtensions(const std::vector<BearerField>& ours) {
    std::set<long> named;  // octets with a layer identification or octets 3 and 4
    for (const auto& [octet, label, value] : ours)
        if (octet < 2 || label == "layer 1 idenntity (gf)") named.insert(octet);
    std::vector<BearerField> out;
    for (const BearerField& f : ours)
        if (std::get<1>(f) != "ext ind (ext) (h)" || named.contains(std::get<0>(f)))
            out.push_back(f);
    return out;
}

TEST_F(GcpValueOracle, UserServiceInformationAsTsharksBearerCapability) {
    struct Case {
        const char* octets;
        long compared;  // how many leading octets tshark reads as Q.931 does
    };
    const Case cases[] = {
        {"8090A3", 3},          // speech, G.711 A-law
        {"9090A2", 3},          // 3.1 kHz audio, G.711 mu-law
        {"889805", 3},          // multirate, octet 4.1
        {"88902148BAC2E6", 7},  // V.110 asynchronous 9.6 kbit/s, layers 2 and 3
        {"8890A1C26B0C8C", 7},  // ISO/IEC TR 9577 with its additional information
        {"88C0C6E6", 4},        // packet mode, X.25 link and packet layers
        // tshark reads octet 5b of V.120 (layer 1 protocol 8) in the V.110
        // form, and after a V.110 octet 5b reads octet 5c in the V.120 form
        // of 5b; Q.931 gives octet 5b one form chosen by the layer 1
        // protocol, as ours reads it. The octets before are compared.
        {"88902848CEC2", 4},
        {"889021483A5BD1C2E6", 5},
    };
    std::vector<std::string> h248;
    std::vector<std::string> setups;
    for (const Case& c : cases) {
        h248.push_back(AddWithProperty("00009023", Tlv("04", c.octets)));
        setups.push_back(SetupWithBearerCapability(c.octets));
    }
    const auto fromH248 = Tshark(h248, "h248");
    const auto fromQ931 = Tshark(setups, "q931");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.octets);
        const TextLines lines = Ours("00009023", Tlv("04", c.octets));
        const auto ours = OurBearerFields(lines, c.compared);
        ASSERT_FALSE(ours.empty());
        ExpectInMessage(lines, h248[k]);
        const PdmlField* usi = Find(fromH248[k], "h248.annexc.USI");
        ASSERT_NE(usi, nullptr);
        EXPECT_EQ(Upper(usi->value), c.octets);
        EXPECT_EQ(TheirBearerFields(fromH248[k], usi->pos, c.compared), WithTheirExtensions(ours))
            << "in H.248";
        const PdmlField* element = Find(fromQ931[k], "q931.information_element");
        ASSERT_NE(element, nullptr);
        const auto theirs = TheirBearerFields(fromQ931[k], element->pos + 2, c.compared);
        EXPECT_EQ(theirs, WithTheirExtensions(ours)) << "in a Q.931 SETUP";
    }
}

TEST_F(GcpValueOracle, EnumeratedPropertiesMeanWhatTsharkReads) {
    struct Case {
        const char* packageItem;
        const char* value;
        const char* field;
        const char* ours;
        const char* theirs;
    };
    const Case cases[] = {
        {"002F0001", "0A0101", "h248.package_3GUP.Mode", "Transparent", "Transparent mode"},
        {"002F0001", "0A0102", "h248.package_3GUP.Mode", "Support mode for predefined SDU sizes",
         "Support mode for predefined SDU sizes"},
        {"002F0002", "0A0101", "h248.package_3GUP.upversions", "Version 1", "Version 1"},
        {"002F0002", "0A0102", "h248.package_3GUP.upversions", "Version 2", "Version 2"},
        {"002F0003", "0A0101", "h248.package_3GUP.delerrsdu", "Yes", "Yes"},
        {"002F0003", "0A0103", "h248.package_3GUP.delerrsdu", "Not Applicable", "Not Applicable"},
        {"002F0004", "0A0101", "h248.package_3GUP.interface", "Iu Interface", "RAN (Iu interface)"},
        {"002F0004", "0A0102", "h248.package_3GUP.interface", "Nb Interface", "CN (Nb interface)"},
        {"002F0005", "0A0101", "h248.package_3GUP.initdir", "Incoming", "Incoming"},
        {"002F0005", "0A0102", "h248.package_3GUP.initdir", "Outgoing", "Outgoing"},
        {"00310001", "0A0101", "h248.package_3GTFO.tfoenable",
         "TFO is enabled, TFO protocol is supported.", "On"},
        {"00310001", "0A0102", "h248.package_3GTFO.tfoenable",
         "TFO is not enabled, TFO protocol is not initiated or terminated.", "Off"},
        {"001E0001", "0A0102", "h248.bcp.bncchar", "AAL2", "AAL type 2"},
        {"001E0001", "0A0104", "h248.bcp.bncchar", "IP/RTP", "IP/RTP"},
        {"001E0001", "0A0105", "h248.bcp.bncchar", "TDM",
         "TDM (reserved for use by ITU-T Rec. Q.1950)"},
        {"00009001", "040100", "h248.annexc.tmr", "00000000, Speech", "speech"},
        {"00009001", "040102", "h248.annexc.tmr", "00000010, 64 kbits/s unrestricted",
         "64 kbit/s unrestricted"},
        {"00009001", "040103", "h248.annexc.tmr", "00000011, 3.1 kHz audio", "3.1 kHz audio"},
        {"00009001", "040101", "h248.annexc.tmr", "Unkown", "spare"},
    };
    std::vector<std::string> messages;
    for (const Case& c : cases) messages.push_back(AddWithProperty(c.packageItem, c.value));
    const auto packets = Tshark(messages, "h248");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(std::string(c.packageItem) + " " + c.value);
        const PdmlField* field = Find(packets[k], c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(Number(field->show), std::stol(std::string(c.value).substr(4), nullptr, 16));
        EXPECT_EQ(Meaning(*field), c.theirs);
        EXPECT_EQ(Ours(c.packageItem, c.value), TextLines{c.ours});
        ExpectInMessage({c.ours}, messages[k]);
    }
}

TEST_F(GcpValueOracle, CodecFieldsAsTsharkReadsThem) {
    // tshark's single-codec fields by our labels; the bits of the active
    // and supported codec sets share labels (first and second occurrence).
    const std::map<std::string, std::string> kCodecFields = {
        {"bat_ase.organization_identifier_subfield", "Organization Identifier"},
        {"bat_ase.ETSI_codec_type_subfield", "Codec Type"},
        {"bat_ase.ITU_T_codec_type_subfield", "Codec Type"},
        {"bat_ase.acs", "Active Codec Set"},
        {"bat_ase.scs", "Supported Codec Set"},
        {"bat_ase.optimisation_mode", "Optimisation of the ACS"},
        {"bat_ase.macs", "MACS"},
    };
    const std::map<std::string, std::string> kRates = {
        {"12_2", "12.2"}, {"10_2", "10.2"}, {"7_95", "7.95"}, {"7_40", "7.4"},
        {"6_70", "6.7"},  {"5_90", "5.9"},  {"5_15", "5.15"}, {"4_75", "4.75"}};
    struct Case {
        const char* packageItem;
        const char* value;
        bool configuration;  // tshark's reading of the configuration octets compared
    };
    const Case cases[] = {
        {"00001006", "04030205F1", true},        // UMTS AMR, active set
        {"00001006", "0402010C", true},          // ITU-T G.729 Annex B
        {"00001006", "04060206F1F00B07", true},  // UMTS AMR2, all octets
        // TS 26.103 gives the wideband codecs a Config-WB-Code octet where
        // tshark reads an active codec set: the organisation and type only.
        {"00001006", "0403020A05", false},
    };
    std::vector<std::string> messages;
    for (const Case& c : cases) messages.push_back(AddWithProperty(c.packageItem, c.value));
    messages.push_back(AddWithProperty("00310002", "0403020509"));
    const auto packets = Tshark(messages, "h248");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.value);
        const TextLines ours = Ours(c.packageItem, c.value);
        ExpectInMessage(ours, messages[k]);
        std::map<std::string, int> seen;
        int compared = 0;
        for (const PdmlField& f : packets[k]) {
            if (!f.name.starts_with("bat_ase.")) continue;
            std::string label;
            if (const auto it = kCodecFields.find(f.name); it != kCodecFields.end())
                label = it->second;
            else if (const auto rate = kRates.find(f.name.substr(f.name.rfind('.') + 1));
                     rate != kRates.end())
                label = rate->second;
            if (label.empty()) continue;
            const bool identity = label == "Organization Identifier" || label == "Codec Type";
            if (!identity && !c.configuration) continue;
            const std::string value = ValueOf(ours, label, seen[label]++);
            ASSERT_NE(value, "<none>") << f.name;
            EXPECT_EQ(FieldNumber(value), Number(f.show)) << f.name;
            ++compared;
        }
        EXPECT_GE(compared, 2);
    }
    // The codec list is printed as it stands; tshark shows its contents.
    const PdmlField* list = Find(packets.back(), "h248.package_3GTFO.codeclist");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Ours("00310002", "0403020509"), TextLines{"04"
                                                        "03" +
                                                        Upper(list->value)});
}

TEST_F(GcpValueOracle, PlmnBearerCapabilityIsTsharksElement) {
    // The element goes to the DTAP element decoder whole; its octet 3 as
    // tshark reads it.
    const std::map<std::string, std::string> kOctet3 = {
        {"gsm_a.dtap.itc", "Information Transfer Capability (ITC)"},
        {"gsm_a.dtap.transfer_mode", "Transfer Mode"},
        {"gsm_a.dtap.cap_coding_standard", "Coding Standard"},
        {"gsm_a.dtap.radio_channel_requirement", "Radio Channel Requirement (RCR)"},
    };
    quorvan::bssaptest::UseShippedDtapTable(qd);
    const std::vector<std::string> elements = {"0407A18881211363A0", "040360A088"};
    std::vector<std::string> messages;
    for (const std::string& element : elements)
        messages.push_back(AddWithProperty("00300001", Tlv("04", element)));
    const auto packets = Tshark(messages, "h248");
    for (std::size_t k = 0; k < elements.size(); ++k) {
        SCOPED_TRACE(elements[k]);
        const PdmlField* plmn = Find(packets[k], "h248.package_3GCSD.plmnbc");
        ASSERT_NE(plmn, nullptr);
        EXPECT_EQ(Upper(plmn->value), elements[k]);
        const TextLines ours = Ours("00300001", Tlv("04", elements[k]));
        for (const auto& [name, label] : kOctet3) {
            const PdmlField* field = Find(packets[k], name);
            ASSERT_NE(field, nullptr) << name;
            const std::string value = ValueOf(ours, label);
            ASSERT_NE(value, "<none>") << label << ::testing::PrintToString(ours);
            EXPECT_EQ(FieldNumber(value), Number(field->show)) << name;
        }
        ExpectInMessage(ours, messages[k]);
    }
}

// Our channel coding line "Channel Mode : 1001...., 9 = text": the number and
// the text.
std::pair<long, std::string> ChannelField(const std::string& line) {
    const auto comma = line.find(", ");
    const auto equals = line.find(" = ", comma);
    if (comma == std::string::npos || equals == std::string::npos) return {-1, line};
    return {std::stol(line.substr(comma + 2, equals - comma - 2)), line.substr(equals + 3)};
}

TEST_F(GcpValueOracle, ChannelCodingAsTsharksChosenChannel) {
    // Every octet as the chosen channel of a BSSMAP ASSIGNMENT COMPLETE,
    // and a few as the H.248 property.
    std::vector<std::string> assignments;
    for (int octet = 0; octet < 256; ++octet) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", octet);
        assignments.push_back(std::string("0221") + hex);
    }
    const auto chosen = Tshark(assignments, "gsm_a_bssmap");
    // Channel code 4: eight full rate TCHs in later TS 48.008 releases,
    // reserved in ours as in our BSSMAP decoder; code 0 is "None" in both,
    // tshark adds a note.
    const std::map<long, std::string> kOurChannels = {{0, "None"}, {4, "value is reserved"}};
    for (int octet = 0; octet < 256; ++octet) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0401%02X", octet);
        SCOPED_TRACE(hex);
        const TextLines ours = Ours("00300002", hex);
        ASSERT_EQ(ours.size(), 2U);
        const auto [mode, modeText] = ChannelField(ours[0]);
        const auto [channel, channelText] = ChannelField(ours[1]);
        const PdmlField* theirMode =
            Find(chosen[static_cast<std::size_t>(octet)], "gsm_a.bssmap.cch_mode");
        const PdmlField* theirChannel =
            Find(chosen[static_cast<std::size_t>(octet)], "gsm_a.bssmap.channel");
        ASSERT_NE(theirMode, nullptr);
        ASSERT_NE(theirChannel, nullptr);
        EXPECT_EQ(mode, Number(theirMode->show));
        EXPECT_EQ(channel, Number(theirChannel->show));
        EXPECT_EQ(modeText, Meaning(*theirMode));
        // tshark's "Reserved" is our "value is reserved".
        const std::string theirs = Meaning(*theirChannel);
        if (const auto own = kOurChannels.find(channel); own != kOurChannels.end())
            EXPECT_EQ(channelText, own->second);
        else
            EXPECT_EQ(channelText, theirs == "Reserved" ? "value is reserved" : theirs);
    }
    const auto properties = Tshark({AddWithProperty("00300002", "040198")}, "h248");
    const PdmlField* coding = Find(properties[0], "h248.package_3GCSD.gsmchancod");
    ASSERT_NE(coding, nullptr);
    EXPECT_EQ(coding->value, "98");
}

}  // namespace
