// DSS1, LAPD and ALCAP messages written by hand, checked against tshark
// field by field. DSS1 and LAPD go through the user link type 147 (tshark's
// q931 and lapd dissectors named in its user DLT table), ALCAP through MTP3
// (link type 141, service indicator 12). The captures are written with
// text2pcap at test time.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/Aal2Decoder.h"
#include "callcontrol/Dss1Decoder.h"
#include "callcontrol/ParameterDispatch.h"
#include "framework/DataTypes.h"
#include "framework/Handoff.h"
#include "tests/callcontrol/CallControlFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

namespace ts = quorvan::testsupport;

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
            if (element == "CALLED PARTY NUMBER" && p.label.starts_with("Octet-") &&
                p.label != "Octet-1") {
                digits += static_cast<char>(HexOf(p.value));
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
            if (inOsaid && p.label.starts_with("Octet-")) osaid += Hex2(HexOf(p.value), 2);
        }
        if (!osaid.empty()) ours[4] = "0x" + osaid;
        EXPECT_EQ(ours, oracle[k]) << msus[k] << "\n" << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::cctest
