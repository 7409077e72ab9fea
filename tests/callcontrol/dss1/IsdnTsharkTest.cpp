// DSS1, LAPD and ALCAP messages written by hand, checked against tshark
// field by field. DSS1 and LAPD go through the user link type 147 (tshark's
// q931 and lapd dissectors named in its user DLT table), ALCAP through MTP3
// (link type 141, service indicator 12). The captures are written with
// text2pcap at test time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/aal2/Aal2Decoder.h"
#include "callcontrol/dss1/Dss1Decoder.h"
#include "framework/DataTypes.h"
#include "framework/Handoff.h"
#include "tests/callcontrol/CallControlFixture.h"
#include "tests/callcontrol/isup/IsupTsharkCompare.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

std::string UserDlt(std::string_view dissector) {
    return "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" + std::string(dissector) +
           "\",\"0\",\"\",\"0\",\"\"'";
}

// The value's hex part ("..., 0x1F...") as a number, -1 without one.
int HexOf(const std::string& value) {
    const auto at = value.find(", 0x");
    if (at == std::string::npos) return -1;
    return std::stoi(value.substr(at + 4, 2), nullptr, 16);
}

// The value's decimal part ("map, 12, meaning") as text.
std::string DecimalOf(const std::string& value) {
    const auto at = value.find(", ");
    if (at == std::string::npos) return {};
    const auto end = value.find(',', at + 2);
    return value.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Hex2(int value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k, value >>= 4)
        out[static_cast<std::size_t>(k)] = kHex[value & 15];
    return out;
}

class IsdnTsharkTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
            GTEST_SKIP() << "tshark or text2pcap is absent";
        }
        qd.SetPrintMsgDirAndTimestamp(-1);
        InitDss1Module(qd, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/DSS1");
        InitAal2Module(qd, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/AAL2");
    }

    void Raw(std::string_view keyword, std::string_view hex) {
        sink.Clear();
        qd.RawDecode(keyword);
        qd.RawDecode(hex);
        qd.RawDecode("");
    }

    std::vector<std::vector<std::string>> Oracle(const std::vector<const char*>& messages,
                                                 int linkType,
                                                 const std::vector<std::string>& fields,
                                                 const std::string& options) {
        std::vector<std::vector<std::uint8_t>> packets;
        for (const char* hex : messages) packets.push_back(ts::HexOctets(hex));
        const std::string capture = Folder() + "/oracle.pcap";
        EXPECT_TRUE(ts::WriteWithText2pcap(packets, linkType, capture));
        const auto rows = ts::TsharkFields(capture, fields, options);
        EXPECT_TRUE(rows.has_value());
        auto out = rows.value_or(std::vector<std::vector<std::string>>{});
        for (auto& row : out) row.resize(fields.size());
        return out;
    }

    // Our DSS1 fields in tshark's forms: message type, call reference
    // length, flag and value, cause value, called party digits.
    std::vector<std::string> Dss1Fields() const {
        std::vector<std::string> f(6);
        if (const auto v = Value("Call Reference Length")) f[1] = std::to_string(HexOf(*v));
        if (const auto v = Value("Call Reference Flag")) f[2] = std::to_string(HexOf(*v));
        const bool twoOctets = Value("Call Reference (MSB)").has_value();
        if (const auto v = Value("Call Reference")) {
            f[3] = twoOctets ? Hex2(std::stoi(*v), 4) : Hex2(HexOf(*v), 2);
        }
        std::string element;
        std::string digits;
        for (const PrintedLine& p : Printed()) {
            if (p.label == "MESSAGE TYPE") f[0] = "0x" + Hex2(HexOf(p.value), 2);
            if (p.label == Upper(p.label) && p.label.find("Octet") == std::string::npos &&
                !p.label.empty()) {
                element = p.label;
            }
            // The cause value: from the cause decoder, or from the octets
            // while none is registered.
            if (element == "CAUSE" && p.label == "Cause Value") f[4] = DecimalOf(p.value);
            if (element == "CAUSE" && p.label == "Octet-2" &&
                FindDecodeNumber(kCallControlDispatcher, 1018) == nullptr) {
                f[4] = std::to_string(HexOf(p.value) & 0x7F);
            }
            if (element == "CALLED PARTY NUMBER" && p.label == "Called party number digits") {
                digits = p.value;
            }
        }
        f[5] = digits;
        return f;
    }

    static std::string Upper(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
};

TEST_F(IsdnTsharkTest, Dss1MessagesAgree) {
    const std::vector<const char*> messages = {
        // SETUP: bearer capability, channel identification, calling and called numbers.
        "08 01 05 05 04 03 80 90 A2 18 03 A9 83 81 6C 06 00 80 31 32 33 34 70 04 81 33 34 35",
        "08 01 85 01",                 // ALERTING
        "08 02 80 05 07 18 01 89",     // CONNECT, two-octet call reference
        "08 01 05 45 08 02 80 90",     // DISCONNECT, cause 16
        "08 01 85 5A 08 02 81 90",     // RELEASE COMPLETE, cause 16
        "08 00 46 79 01 A2",           // RESTART, dummy call reference
        "08 02 7F FF 4D 08 02 80 9F",  // RELEASE, cause 31
    };
    const auto oracle =
        Oracle(messages, 147,
               {"q931.message_type", "q931.call_ref_len", "q931.call_ref_flag", "q931.call_ref",
                "q931.cause_value", "q931.called_party_number.digits"},
               UserDlt("q931"));
    ASSERT_EQ(oracle.size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        Raw(":START_DSS1", messages[k]);
        auto ours = Dss1Fields();
        auto theirs = oracle[k];
        theirs[3] = Lower(theirs[3]);
        EXPECT_EQ(ours, theirs) << messages[k] << "\n" << sink.Text();
    }
}

TEST_F(IsdnTsharkTest, LapdFramesAgree) {
    const std::vector<const char*> frames = {
        // I frame with the SETUP of the DSS1 test.
        "00 01 00 00 08 01 05 05 04 03 80 90 A2 18 03 A9 83 81 6C 06 00 80 31 32 33 34 70 04 81 "
        "33 34 35",
        "02 01 7F",     // SABME, command
        "00 01 73",     // UA
        "02 01 01 0B",  // RR
        "00 01 05 0A",  // RNR
        "02 01 09 07",  // REJ
        "02 01 53",     // DISC
        "00 01 1F",     // DM
        "FE FF 03",     // UI, SAPI 63, TEI 127
        "02 03 06 09",  // I, TEI 1, N(S) 3, N(R) 4 with P set
    };
    const auto oracle =
        Oracle(frames, 147,
               {"lapd.sapi", "lapd.tei", "lapd.cr", "lapd.control.n_s", "lapd.control.n_r",
                "lapd.control.p", "lapd.control.f", "lapd.control.s_ftype",
                "lapd.control.u_modifier_cmd", "lapd.control.u_modifier_resp", "q931.message_type",
                "q931.call_ref_len", "q931.call_ref_flag", "q931.call_ref", "q931.cause_value",
                "q931.called_party_number.digits"},
               UserDlt("lapd"));
    ASSERT_EQ(oracle.size(), frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k) {
        Raw(":START_LAPD", frames[k]);
        const auto& t = oracle[k];
        EXPECT_EQ(DecimalOf(Value("SAPI").value_or("")), t[0]) << frames[k];
        EXPECT_EQ(DecimalOf(Value("TEI").value_or("")), t[1]) << frames[k];
        EXPECT_EQ(DecimalOf(Value("C/R").value_or("")), t[2]) << frames[k];
        if (!t[3].empty()) {
            EXPECT_EQ(DecimalOf(Value("N(S)").value_or("")), t[3]) << frames[k];
        }
        if (!t[4].empty()) {
            EXPECT_EQ(DecimalOf(Value("N(R)").value_or("")), t[4]) << frames[k];
        }
        // The P/F bit, under whichever name each decoder gives it.
        const std::string theirsPf = !t[5].empty() ? t[5] : t[6];
        std::string oursPf;
        for (const char* label : {"Poll", "Final", "Poll/Final"}) {
            if (const auto v = Value(label)) oursPf = DecimalOf(*v);
        }
        if (!theirsPf.empty()) {
            EXPECT_EQ(oursPf, theirsPf) << frames[k];
        }
        if (!t[7].empty()) {
            EXPECT_EQ(std::stoi(DecimalOf(Value("Supervisory frame type").value_or("-1"))),
                      std::stoi(t[7], nullptr, 16))
                << frames[k];
        }
        const std::string modifier = !t[8].empty() ? t[8] : t[9];
        if (!modifier.empty()) {
            // tshark packs the modifier bits as bits 7-5 then 3-2.
            const int code = std::stoi(DecimalOf(Value("Unnumbered frame type").value_or("-1")));
            EXPECT_EQ((code / 4) * 8 + code % 4, std::stoi(modifier, nullptr, 16)) << frames[k];
        }
        if (!t[10].empty()) {
            // The nested message, field by field as the DSS1 test has it.
            std::vector<std::string> theirs(t.begin() + 10, t.end());
            theirs[3] = Lower(theirs[3]);
            const auto ours = Dss1Fields();
            EXPECT_EQ(ours, theirs) << frames[k] << "\n" << sink.Text();
        } else {
            EXPECT_FALSE(HasLine("(DSS1)")) << frames[k];
        }
    }
}

TEST_F(IsdnTsharkTest, AlcapMessagesAgree) {
    qd.SetMtp3SiUser(kItu, 12, "AAL2");
    const char* const label = "8C 01 00 00 00 ";
    const std::vector<std::string> bodies = {
        // ERQ with OSAID, CEID and a served user generated reference.
        "00 00 00 00 05 00 06 00 04 00 00 AB CD 02 00 05 00 00 00 01 07 07 00 04 00 00 00 2A",
        "00 00 AB CD 04 00 06 00 04 00 00 12 34",                          // ECF with OSAID
        "00 00 12 34 07 00 01 00 02 80 1F",                                // REL with cause
        "00 00 AB CD 06 00",                                               // RLC
        "00 00 00 00 02 00 06 00 04 00 00 00 07 02 00 05 00 00 00 00 00",  // BLO
    };
    std::vector<std::string> msus;
    std::vector<const char*> pointers;
    for (const std::string& body : bodies) msus.push_back(label + body);
    for (const std::string& msu : msus) pointers.push_back(msu.c_str());
    const auto oracle = Oracle(
        pointers, 141,
        {"alcap.dsaid", "alcap.msg_type", "alcap.param", "alcap.param.len", "alcap.osaid"}, "");
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        sink.Clear();
        qd.ClearMessageBuffer();
        const auto octets = Octets(msus[k]);
        const int count = static_cast<int>(octets.size()) - 1;
        qd.SetOctetDecimal(0, count % 256);
        qd.SetOctetDecimal(1, count / 256);
        Load(2, msus[k]);
        qd.Set_MTPData_TotalSIFOctets(count);
        qd.DecodeMessageOctets(0, 0, ToInt(DataType::Mtp3));
        std::vector<std::string> ours(5);
        std::string dsaid = Value("Destination signalling association identifier").value_or("");
        std::erase(dsaid, ' ');
        ours[0] = "0x" + Lower(dsaid);
        ours[1] = std::to_string(HexOf(Value("MESSAGE IDENTIFIER").value_or("")));
        std::string osaid;
        bool inOsaid = false;
        for (const PrintedLine& p : Printed()) {
            if (p.label == "Parameter identifier") {
                if (!ours[2].empty()) ours[2] += ",";
                ours[2] += std::to_string(HexOf(p.value));
                inOsaid = HexOf(p.value) == 6;
            }
            if (p.label == "Parameter length") {
                if (!ours[3].empty()) ours[3] += ",";
                ours[3] += std::to_string(HexOf(p.value));
            }
            if (inOsaid && p.label == "Originating signalling association identifier") {
                osaid = Lower(TrimBlanks(p.value));
            }
        }
        ours[4] = osaid;
        EXPECT_EQ(ours, oracle[k]) << msus[k] << "\n" << sink.Text();
    }
}

// ---- Information elements and parameters, field by field ----------------------------------

// How a tshark field is read from our lines.
enum class Form {
    kNumber,  // the field line's value (tshark's hex or decimal form)
    kText,    // the text as it stands
    kHex,     // hex digits run together, compared without regard to case
    kDate,    // the date/time lines as the octets' hex digits
};

// One tshark field and the line of ours that gives it: the label within the
// element (or parameter) whose name line is `owner` (any owner when empty).
struct ElementField {
    const char* tshark;
    const char* owner;
    const char* label;
    Form form = Form::kNumber;
};

// Our values of each field, in message order. An owner is an upper-case
// element line (DSS1) or the parameter named on a "Parameter identifier"
// line (ALCAP).
std::vector<std::vector<std::string>> OursByOwner(const std::vector<PrintedLine>& lines,
                                                  std::span<const ElementField> fields) {
    std::vector<std::vector<std::string>> out(fields.size());
    std::string owner;
    std::string date;
    for (const PrintedLine& p : lines) {
        // An ISUP parameter around the elements is an owner of its own,
        // which no field of the tables names.
        if (p.type == "+++") {
            owner = "ISUP " + p.label;
            continue;
        }
        if (p.label == "Parameter identifier") {
            const auto dash = p.value.find(", ");
            owner = dash == std::string::npos ? "" : p.value.substr(dash + 2);
            owner = owner.substr(owner.find(", ") == std::string::npos ? 0 : owner.find(", ") + 2);
            continue;
        }
        if (!p.label.empty() &&
            p.label.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos &&
            p.label.find("Octet") == std::string::npos && p.label.find('(') == std::string::npos) {
            owner = p.label;
            continue;
        }
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const ElementField& f = fields[k];
            const bool owned = *f.owner == '\0' ? !owner.starts_with("ISUP ") : owner == f.owner;
            if (p.label != f.label || !owned) continue;
            switch (f.form) {
                case Form::kNumber:
                    out[k].push_back(NumberOf(p.value));
                    break;
                case Form::kText:
                    out[k].push_back(p.value);
                    break;
                case Form::kHex: {
                    std::string hex = p.value;
                    std::erase(hex, ' ');
                    if (hex.starts_with("0x")) hex = hex.substr(2);
                    out[k].push_back(Lower(hex));
                    break;
                }
                case Form::kDate:
                    break;
            }
        }
        // The date lines, joined as tshark shows them.
        static constexpr std::string_view kDateLabels[] = {"Year", "Month",  "Day",
                                                           "Hour", "Minute", "Second"};
        for (std::size_t d = 0; d < std::size(kDateLabels); ++d) {
            if (p.label != kDateLabels[d]) continue;
            date += Hex2(std::stoi(NumberOf(p.value)), 2);
            if (d + 1 == std::size(kDateLabels)) {
                for (std::size_t k = 0; k < fields.size(); ++k) {
                    if (fields[k].form == Form::kDate) out[k].push_back(date);
                }
                date.clear();
            }
        }
    }
    return out;
}

// tshark's values of a field in our forms.
std::vector<std::string> TheirsAs(const std::string& cell, Form form) {
    std::vector<std::string> theirs =
        form == Form::kText ? std::vector<std::string>{} : Split(cell);
    if (form == Form::kText) {
        if (!cell.empty()) theirs.push_back(cell);
        return theirs;
    }
    for (std::string& v : theirs) {
        if (form == Form::kNumber) v = NumberOfTshark(v);
        if (form == Form::kHex || form == Form::kDate) v = Lower(v);
    }
    return theirs;
}

// Every element of Q.931 (ETSI DSS1) that tshark decodes, in hand-made
// messages, with the fields both decoders show.
constexpr ElementField kDss1Fields[] = {
    // Bearer capability and low layer compatibility alike.
    {"q931.information_transfer_capability", "", "Information transfer capability (EDCBA)"},
    {"q931.transfer_mode", "", "Transfer mode (GF)"},
    {"q931.information_transfer_rate", "", "Information transfer rate (EDCBA)"},
    {"q931.cause_value", "CAUSE", "Cause Value"},
    {"q931.data", "CALL IDENTITY", "Call identity", Form::kHex},
    {"q931.call_state", "CALL STATE", "Call state value"},
    {"q931.channel.interface_id_present", "CHANNEL IDENTIFICATION", "Interface identifier present"},
    {"q931.channel.interface_type", "CHANNEL IDENTIFICATION", "Interface type"},
    {"q931.channel.exclusive", "CHANNEL IDENTIFICATION", "Preferred/Exclusive"},
    {"q931.channel.dchan", "CHANNEL IDENTIFICATION", "D-channel indicator"},
    {"q931.channel.selection", "CHANNEL IDENTIFICATION", "Information channel selection"},
    {"q931.channel.interface_id", "CHANNEL IDENTIFICATION", "Interface identifier"},
    {"q931.channel.map", "CHANNEL IDENTIFICATION", "Number/map"},
    {"q931.channel.element_type", "CHANNEL IDENTIFICATION", "Channel type/Map element type"},
    {"q931.channel.number", "CHANNEL IDENTIFICATION", "Channel number"},
    {"q931.progress_indicator.location", "PROGRESS INDICATOR", "Location"},
    {"q931.progress_indicator.description", "PROGRESS INDICATOR", "Progress description"},
    {"q931.netid.length", "NETWORK-SPECIFIC FACILITIES", "Length of network identification"},
    {"q931.netid.type", "NETWORK-SPECIFIC FACILITIES", "Type of network identification"},
    {"q931.netid.plan", "NETWORK-SPECIFIC FACILITIES", "Network identification plan"},
    {"q931.netid", "NETWORK-SPECIFIC FACILITIES", "Network identification", Form::kText},
    {"q931.netid.facility_specification", "NETWORK-SPECIFIC FACILITIES",
     "Network-specific facility", Form::kHex},
    {"q932.nd", "NOTIFICATION INDICATOR", "Notification indicator (GFEDCBA)"},
    {"q931.display_information", "DISPLAY", "Display information", Form::kText},
    {"q931.date_time", "DATE/TIME", "Year", Form::kDate},
    {"q931.keypad_facility", "KEYPAD FACILITY", "Keypad information", Form::kText},
    {"q931.signal", "SIGNAL", "Signal value"},
    {"q931.information_rate.incoming", "INFORMATION RATE", "Incoming information rate"},
    {"q931.information_rate.outgoing", "INFORMATION RATE", "Outgoing information rate"},
    {"q931.information_rate.minimum_incoming", "INFORMATION RATE",
     "Minimum incoming information rate"},
    {"q931.information_rate.minimum_outgoing", "INFORMATION RATE",
     "Minimum outgoing information rate"},
    {"q931.cumulative_transit_delay", "END-TO-END TRANSIT DELAY", "Cumulative transit delay value"},
    {"q931.requested_end_to_end_transit_delay", "END-TO-END TRANSIT DELAY",
     "Requested end-to-end transit delay value"},
    {"q931.maximum_end_to_end_transit_delay", "END-TO-END TRANSIT DELAY",
     "Maximum end-to-end transit delay value"},
    {"q931.transit_delay", "TRANSIT DELAY SELECTION AND INDICATION", "Transit delay"},
    {"q931.fast_select", "PACKET LAYER BINARY PARAMETERS", "Fast select"},
    {"q931.pl_request", "PACKET LAYER BINARY PARAMETERS", "Expedited data"},
    {"q931.pl_binary_confirmation", "PACKET LAYER BINARY PARAMETERS", "Delivery confirmation"},
    {"q931.pl_modulus", "PACKET LAYER BINARY PARAMETERS", "Modulus"},
    {"q931.pl_window_size.forward_value", "PACKET LAYER WINDOW SIZE", "Forward value"},
    {"q931.pl_window_size.backward_value", "PACKET LAYER WINDOW SIZE", "Backward value"},
    {"q931.packet_size.forward_value", "PACKET SIZE", "Forward value"},
    {"q931.packet_size.backward_value", "PACKET SIZE", "Backward value"},
    {"q931.cug_indication", "CLOSED USER GROUP", "CUG indication"},
    {"q931.cug_index_code", "CLOSED USER GROUP", "CUG index code", Form::kText},
    {"q931.reverse_charging_ind", "REVERSE CHARGING INDICATION", "Reverse charging indication"},
    {"q931.number_type", "", "Type of number"},
    {"q931.numbering_plan", "", "Numbering plan identification"},
    {"q931.presentation_ind", "", "Presentation indicator"},
    {"q931.screening_ind", "", "Screening indicator"},
    {"q931.extension.reason", "REDIRECTING NUMBER", "Reason for redirection"},
    {"q931.calling_party_number.digits", "CALLING PARTY NUMBER", "Calling party number digits",
     Form::kText},
    {"q931.called_party_number.digits", "CALLED PARTY NUMBER", "Called party number digits",
     Form::kText},
    {"q931.connected_number.digits", "CONNECTED NUMBER", "Connected number digits", Form::kText},
    {"q931.redirecting_number.digits", "REDIRECTING NUMBER", "Redirecting number digits",
     Form::kText},
    {"q931.party_subaddr.type", "", "Type of subaddress"},
    {"q931.party_subaddr.odd_even", "", "Odd/even indicator"},
    {"q931.party_subaddr", "", "Subaddress information", Form::kHex},
    {"q931.restart_indicator", "RESTART INDICATOR", "Class"},
    {"q931.segment.first", "SEGMENTED MESSAGE", "Number of segments remaining"},
    {"q931.segment_type", "SEGMENTED MESSAGE", "Segmented message type"},
    {"q931.high_layer_characteristics", "HIGH LAYER COMPATIBILITY",
     "High layer characteristics identification (Octet-4)"},
    {"q931.user.protocol_discriminator", "USER-USER", "Protocol discriminator"},
    {"q931.user.string", "USER-USER", "User information", Form::kText},
};

TEST_F(IsdnTsharkTest, Dss1ElementsAgreeFieldByField) {
    const std::vector<const char*> messages = {
        // SETUP: sending complete, bearer capability, channel identification
        // (primary rate, B-channel 1), facility, progress, display, keypad,
        // signal, calling number with presentation and screening, calling
        // subaddress, called number and subaddress, redirecting number with its
        // reason, low and high layer compatibility, user-user.
        "08 01 05 05 A1 04 03 80 90 A2 18 03 A9 83 81 1C 09 91 A1 06 02 01 01 02 01 21 1E 02 81 "
        "83 28 05 48 65 6C 6C 6F 2C 02 31 32 34 01 01 6C 06 21 83 31 32 33 34 6D 03 A0 12 34 70 "
        "05 81 33 34 35 36 71 03 A0 56 78 74 06 21 03 8F 35 36 37 7C 03 88 90 A2 7D 02 91 81 7E "
        "04 04 41 42 43",
        // CONNECT: basic-rate channel, date/time, connected number.
        "08 01 85 07 18 01 89 29 06 18 0C 10 0E 1E 05 4C 05 01 80 31 32 33",
        // STATUS: cause and call state.
        "08 01 85 7D 08 02 80 9E 14 01 0A",
        // NOTIFY: notification indicator, display.
        "08 01 85 6E 27 01 F9 28 02 41 42",
        // RESTART: channel identification, restart indicator.
        "08 00 46 18 01 81 79 01 87",
        // SUSPEND: call identity.
        "08 01 05 25 10 03 31 32 33",
        // SEGMENT: segmented message.
        "08 01 05 60 00 02 82 05",
        // SETUP in packet mode: network-specific facilities, information rate,
        // transit delays, packet layer parameters, closed user group and
        // reverse charging.
        "08 01 05 05 04 02 88 C0 20 06 03 A1 31 32 33 44 40 04 8B 8B 88 88 42 09 03 7F 81 21 0C "
        "8D 42 0E 8F 43 03 01 02 83 44 01 87 45 02 82 83 46 02 88 89 47 03 81 31 32 4A 01 81",
        // SETUP with a channel identified on an explicit interface.
        "08 01 05 05 04 03 80 90 A2 18 04 E9 81 83 85",
        // SETUP with repeated elements, each list after its repeat indicator:
        // two bearer capabilities (speech, then unrestricted digital), and
        // two low layer compatibilities before the high layer compatibility.
        "08 01 05 05 D2 04 03 80 90 A3 04 02 88 90 18 03 A9 83 81 70 04 81 33 34 35 D2 7C 03 88 "
        "90 A2 7C 02 88 90 7D 02 91 81",
    };
    std::vector<std::string> fields;
    for (const ElementField& f : kDss1Fields) fields.emplace_back(f.tshark);
    const auto oracle = Oracle(messages, 147, fields, UserDlt("q931"));
    ASSERT_EQ(oracle.size(), messages.size());
    std::set<std::string> compared;
    for (std::size_t m = 0; m < messages.size(); ++m) {
        Raw(":START_DSS1", messages[m]);
        const auto ours = OursByOwner(Printed(), kDss1Fields);
        for (std::size_t k = 0; k < std::size(kDss1Fields); ++k) {
            const auto theirs = TheirsAs(oracle[m][k], kDss1Fields[k].form);
            EXPECT_EQ(ours[k], theirs) << messages[m] << "\n" << kDss1Fields[k].tshark;
            if (!theirs.empty()) compared.insert(kDss1Fields[k].tshark);
        }
        // No element is left as bare octets.
        EXPECT_FALSE(HasLine("Octet-1 :")) << messages[m] << "\n" << sink.Text();
        EXPECT_FALSE(HasLine("UNKNOWN INFORMATION ELEMENT")) << messages[m];
    }
    // Every field of the table met a value in some message.
    EXPECT_EQ(compared.size(), std::size(kDss1Fields));
}

// Every parameter of Q.2630.1 and Q.2630.2 whose fields tshark decodes
// consistently (its readings of the audio service after the profile type,
// of the served user transport value and of the E.164 address octets are
// shifted: those are checked against ours alone, in
// ElementsTsharkReadsOtherwiseKeepOurReading).
constexpr ElementField kAlcapFields[] = {
    {"alcap.cau.value", "CAU - Cause", "Cause Value"},
    {"alcap.cau.diag.len", "CAU - Cause", "Length of diagnostics"},
    {"alcap.cau.diag.msg", "CAU - Cause", "Diagnostic message identifier"},
    {"alcap.cau.diag.param", "CAU - Cause", "Diagnostic parameter identifier"},
    {"alcap.cau.diag.field_num", "CAU - Cause", "Diagnostic field number"},
    {"alcap.ceid.pathid", "CEID - Connection element identifier", "Path identifier"},
    {"alcap.ceid.cid", "CEID - Connection element identifier", "Channel identifier (CID)"},
    {"alcap.dnsea.addr", "DNSEA - Destination NSAP service endpoint address", "NSAP address",
     Form::kHex},
    {"alcap.onsea.addr", "ONSEA - Originating NSAP service endpoint address", "NSAP address",
     Form::kHex},
    {"alcap.alc.bitrate.max.fw", "ALC - Link characteristics", "Maximum forward CPS bit rate"},
    {"alcap.alc.bitrate.max.bw", "ALC - Link characteristics", "Maximum backward CPS bit rate"},
    {"alcap.alc.bitrate.avg.fw", "ALC - Link characteristics", "Average forward CPS bit rate"},
    {"alcap.alc.bitrate.avg.bw", "ALC - Link characteristics", "Average backward CPS bit rate"},
    {"alcap.alc.sdusize.max.fw", "ALC - Link characteristics", "Maximum forward CPS-SDU size"},
    {"alcap.alc.sdusize.max.bw", "ALC - Link characteristics", "Maximum backward CPS-SDU size"},
    {"alcap.alc.sdusize.avg.fw", "ALC - Link characteristics", "Average forward CPS-SDU size"},
    {"alcap.alc.sdusize.avg.bw", "ALC - Link characteristics", "Average backward CPS-SDU size"},
    {"alcap.plc.bitrate.max.fw", "PLC - Preferred link characteristics",
     "Maximum forward CPS bit rate"},
    {"alcap.plc.bitrate.avg.bw", "PLC - Preferred link characteristics",
     "Average backward CPS bit rate"},
    {"alcap.osaid", "OSAID - Originating signalling association identifier",
     "Originating signalling association identifier"},
    {"alcap.sugr", "SUGR - Served user generated reference", "Served user generated reference",
     Form::kHex},
    {"alcap.ssim.frm", "SSIM - Service specific information (multirate)", "Frame mode data (FRM)"},
    {"alcap.ssim.mult", "SSIM - Service specific information (multirate)", "Multiplier"},
    {"alcap.ssim.max", "SSIM - Service specific information (multirate)",
     "Maximum length of frame mode data"},
    {"alcap.ssime.frm", "SSIME - Service specific information (multirate extended)",
     "Frame mode data (FRM)"},
    {"alcap.ssime.lb", "SSIME - Service specific information (multirate extended)",
     "Loopback (LB)"},
    {"alcap.ssime.mult", "SSIME - Service specific information (multirate extended)", "Multiplier"},
    {"alcap.ssisa.sssar.max_len.fw", "SSISA - Service specific information (SAR-assured)",
     "Maximum length of SSSAR-SDU in the forward direction"},
    {"alcap.ssisa.sssar.max_len.bw", "SSISA - Service specific information (SAR-assured)",
     "Maximum length of SSSAR-SDU in the backward direction"},
    {"alcap.ssisu.sssar.max_len.fw", "SSISU - Service specific information (SAR-unassured)",
     "Maximum length of SSSAR-SDU in the forward direction"},
    {"alcap.ssisu.sssar.max_len.bw", "SSISU - Service specific information (SAR-unassured)",
     "Maximum length of SSSAR-SDU in the backward direction"},
    {"alcap.ssisu.ted", "SSISU - Service specific information (SAR-unassured)",
     "Transmission error detection (TED)"},
    {"alcap.pt.codepoint", "PT - AAL type 2 path type", "AAL type 2 path QoS codepoint"},
    {"alcap.ssia.profile.type", "SSIA - Service specific information (audio)", "Profile type"},
    {"alcap.sut.sut_len", "SUT - Served user transport", "Served user transport length"},
    // The compatibility octets of the message and of each parameter.
    {"alcap.compat.general.ii", "", "Instruction indicator for general action"},
    {"alcap.compat.general.sni", "", "Send notification indicator for general action"},
    {"alcap.compat.pass.ii", "", "Instruction indicator for pass-on not possible"},
    {"alcap.compat.pass.sni", "", "Send notification indicator for pass-on not possible"},
};

TEST_F(IsdnTsharkTest, AlcapParametersAgreeFieldByField) {
    qd.SetMtp3SiUser(kItu, 12, "AAL2");
    const std::string label = "8C 01 00 00 00 ";
    const std::string nsap = "39 84 0F 80 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01";
    const std::vector<std::string> bodies = {
        // ERQ: CEID, DNSEA, ALC, OSAID, SUGR, SSIM, SSISA, SSISU, TCI, PT,
        // PLC, ONSEA, SSIME, MSLC, MSSSI, SSIA, SUT.
        "00 00 00 00 05 80 02 00 05 00 00 00 01 07 04 00 14 " + nsap +
            " 05 00 0C 00 40 00 40 00 20 00 20 2D 2D 20 20 06 00 04 00 00 AB CD 07 00 04 00 00 "
            "00 2A 0A 00 03 85 00 80 0B 00 0E 00 10 00 00 10 00 01 00 01 00 00 10 00 10 0C 00 07 "
            "00 01 00 00 02 00 80 0D 00 00 10 00 01 02 11 00 0C 00 40 00 40 00 20 00 20 2D 2D 20 "
            "20 15 00 14 " +
            nsap +
            " 17 00 03 C5 00 80 0E 00 00 0F 00 00 09 00 08 40 05 FF 00 20 AA BB CC 08 00 04 03 01 "
            "02 03",
        // REL with cause 97 and its message identifier.
        "00 00 12 34 07 00 01 00 04 00 E1 01 0E",
        // REL with cause 110: message, parameter and field.
        "00 00 12 34 07 00 01 00 06 00 EE 03 05 06 07",
        // REL with cause 31 and no diagnostics.
        "00 00 12 34 07 00 01 00 02 80 1F",
        // REL whose message and cause say what a node that does not know
        // them does (discard the message or the parameter, and notify).
        "00 00 12 34 07 2A 01 59 02 80 1F",
        // RLC with only its header: release the connection, notify.
        "00 00 AB CD 06 77",
    };
    std::vector<std::string> msus;
    std::vector<const char*> pointers;
    for (const std::string& body : bodies) msus.push_back(label + body);
    for (const std::string& msu : msus) pointers.push_back(msu.c_str());
    std::vector<std::string> fields;
    for (const ElementField& f : kAlcapFields) fields.emplace_back(f.tshark);
    const auto oracle = Oracle(pointers, 141, fields, "");
    ASSERT_EQ(oracle.size(), msus.size());
    std::set<std::string> compared;
    for (std::size_t m = 0; m < msus.size(); ++m) {
        sink.Clear();
        DecodeMsuThroughHub(qd, Octets(msus[m]));
        const auto ours = OursByOwner(Printed(), kAlcapFields);
        for (std::size_t k = 0; k < std::size(kAlcapFields); ++k) {
            const auto theirs = TheirsAs(oracle[m][k], kAlcapFields[k].form);
            EXPECT_EQ(ours[k], theirs) << msus[m] << "\n" << kAlcapFields[k].tshark;
            if (!theirs.empty()) compared.insert(kAlcapFields[k].tshark);
        }
        EXPECT_FALSE(HasLine("Parameter Data")) << msus[m] << "\n" << sink.Text();
    }
    EXPECT_EQ(compared.size(), std::size(kAlcapFields));
}

// Elements and parameters that tshark reads otherwise than Q.931 and
// Q.2630.1/.2 lay them out, with the lines ours prints:
//   - transit network selection (Q.931 4.5.29): octet 3 holds the type and
//     plan of the network identification, the characters follow; tshark
//     reads a length of network identification first (as in the
//     network-specific facilities) and so takes the type and plan from the
//     first character;
//   - audio service (SSIA) and audio extended service (PSSIAE): profile
//     type, profile identifier, the service octet, the maximum length of
//     frame mode data and the OUI, eight octets in that order; tshark reads
//     the profile identifier from the third octet and the later fields one
//     octet on, so that its OUI overlaps the length field (and reads the
//     loopback, rate control and synchronization all from bits 8-7);
//   - served user transport: the length octet, then the value; tshark's
//     value begins with the length octet;
//   - E.164 service endpoint address: the nature of address octet, then the
//     IA5 digits (taken once: not shown again as additional octets); tshark
//     takes one octet beyond the parameter as a digit.
TEST_F(IsdnTsharkTest, ElementsTsharkReadsOtherwiseKeepOurReading) {
    struct Case {
        const char* keyword;  // how the octets come in
        const char* hex;
        std::vector<std::string> lines;  // "label = value", in order among our lines
    };
    const Case cases[] = {
        {":START_DSS1",
         "08 01 05 05 04 03 80 90 A2 78 05 A1 31 32 33 34",
         {"Type of network identification = .010...., 2, National network identification",
          "Network identification plan = ....0001, 1, Carrier Identification Code",
          "Network identification = 1234"}},
        {":START_DSS1",
         "08 01 05 05 04 03 80 90 A2 78 04 B3 32 33 34",
         {"Type of network identification = .011...., 3, International network identification",
          "Network identification plan = ....0011, 3, Data network identification code "
          "(Recommendation X.121)",
          "Network identification = 234"}},
        {"AAL2",
         "8C 01 00 00 00 00 00 00 00 05 00 09 00 08 40 05 FF 00 20 AA BB CC 12 00 08 55 06 81 00 "
         "20 11 22 33",
         {"Profile type = 01......, 1, Organization-specific", "Profile identifier = 00000101, 5",
          "Frame mode data (FRM) = 1......., 1, Enabled",
          "PCM companding (A/mu) = .......1, 1, mu-law",
          "Maximum length of frame mode data = 32 octets",
          "Organizational unique identifier (OUI) = 0xAABBCC",
          "Profile type = 01......, 1, Organization-specific", "Loopback (LB) = ..01...., 1",
          "Rate control (RC) = ....01.., 1", "Synchronization (SYN) = ......01, 1",
          "Profile identifier = 00000110, 6", "Frame mode data (FRM) = 1......., 1, Enabled",
          "Maximum length of frame mode data = 32 octets",
          "Organizational unique identifier (OUI) = 0x112233"}},
        {"AAL2",
         "8C 01 00 00 00 00 00 00 00 05 00 08 00 04 03 01 02 03 03 00 05 04 31 32 33 34 12 00 08 "
         "55 06 81 00 20 11 22 33",
         {"Served user transport length = 00000011, 3", "Served user transport value = 0x010203",
          "Nature of address = .0000100, 4, International number", "E.164 address = 1234"}},
    };
    qd.SetMtp3SiUser(kItu, 12, "AAL2");
    for (const Case& c : cases) {
        sink.Clear();
        if (std::string_view(c.keyword) == "AAL2") {
            DecodeMsuThroughHub(qd, Octets(c.hex));
        } else {
            Raw(c.keyword, c.hex);
        }
        std::vector<std::string> ours;
        for (const PrintedLine& p : Printed())
            ours.push_back(p.label + " = " + TrimBlanks(p.value));
        auto from = ours.begin();
        for (const std::string& line : c.lines) {
            const auto at = std::find(from, ours.end(), line);
            EXPECT_NE(at, ours.end()) << line << "\n" << sink.Text();
            if (at != ours.end()) from = at + 1;
        }
        EXPECT_FALSE(HasLine("Parameter Data")) << sink.Text();
        EXPECT_FALSE(HasLine("Additional octets")) << sink.Text();
    }
}

TEST_F(IsdnTsharkTest, IsupAccessTransportElementsAgreeFieldByField) {
    qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
    qd.SetMtp3SiUser(kItu, 5, "ISUP");
    // IAM whose access transport carries a progress indicator, a calling
    // number, a sending complete, a called subaddress and a high layer
    // compatibility.
    const std::vector<const char*> msus = {
        "85 01 00 00 00 01 00 01 00 00 20 0A 03 02 0A 08 83 10 21 43 65 87 09 00 0A 07 03 13 21 "
        "43 65 87 09 03 14 1E 02 81 83 6C 06 21 83 31 32 33 34 A1 71 03 A0 56 78 7D 02 91 81 00",
    };
    std::vector<std::string> fields;
    for (const ElementField& f : kDss1Fields) fields.emplace_back(f.tshark);
    const auto oracle = Oracle(msus, 141, fields, "");
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t m = 0; m < msus.size(); ++m) {
        sink.Clear();
        DecodeMsuThroughHub(qd, Octets(msus[m]));
        const auto ours = OursByOwner(Printed(), kDss1Fields);
        int values = 0;
        for (std::size_t k = 0; k < std::size(kDss1Fields); ++k) {
            const auto theirs = TheirsAs(oracle[m][k], kDss1Fields[k].form);
            EXPECT_EQ(ours[k], theirs) << msus[m] << "\n" << kDss1Fields[k].tshark;
            values += static_cast<int>(theirs.size());
        }
        EXPECT_GE(values, 10) << sink.Text();
        EXPECT_TRUE(HasLine("SENDING COMPLETE")) << sink.Text();
        EXPECT_FALSE(HasLine("Access Transport :")) << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::cctest
