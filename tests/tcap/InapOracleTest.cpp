// Core INAP CS1 messages built by hand from ETS 300 374-1 (initialDP,
// requestReportBCSMEvent, connect, playAnnouncement, releaseCall) in TCAP
// Begin, Continue and End, interpreted with the shipped INAP modules, and
// compared with tshark's INAP dissector on the same TCAP octets carried in
// SCCP with the called subsystem number 241: operation codes and parameter
// contents. Skips without tshark and text2pcap.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/tcap/Is41Messages.h"
#include "tests/transport/support/PcapTestReader.h"

namespace {

namespace ts = quorvan::testsupport;
using is41test::Tlv;

// Core-INAP-CS1-SSP-to-SCP application context 0.4.0.1.1.1.0.0.
const std::string kContext = "04000101010000";

std::string Dialogue() {
    const std::string request =
        Tlv("60", Tlv("80", "0780") + Tlv("A1", Tlv("06", kContext)));  // AARQ
    return Tlv("6B", Tlv("28", Tlv("06", "00118605010101") + Tlv("A0", request)));
}

std::string Invoke(const std::string& id, const std::string& opcode, const std::string& arg) {
    return Tlv("A1", Tlv("02", id) + Tlv("02", opcode) + arg);
}

// The parameters of the operations, with the values tshark is asked for.
const std::string kInitialDp =
    Tlv("30", Tlv("80", "0A") +                      // serviceKey 10
                  Tlv("82", "8390214365") +          // calledPartyNumber
                  Tlv("83", "0313214365F7") +        // callingPartyNumber
                  Tlv("85", "0A") +                  // callingPartysCategory
                  Tlv("8A", "0313214365") +          // locationNumber
                  Tlv("BF 1B", Tlv("80", "8090")) +  // bearerCapability
                  Tlv("9F 1C", "03"));               // eventTypeBCSM analyzedInformation
const std::string kRequestReport =
    Tlv("30", Tlv("A0", Tlv("30", Tlv("80", "07") + Tlv("81", "01") + Tlv("A2", Tlv("80", "02"))) +
                            Tlv("30", Tlv("80", "09") + Tlv("81", "00"))));
const std::string kConnect = Tlv("30", Tlv("A0", Tlv("04", "8390214365F7")));
const std::string kPlayAnnouncement =
    Tlv("30", Tlv("A0", Tlv("A0", Tlv("A0", Tlv("80", "05")) + Tlv("81", "02"))) + Tlv("82", "00"));
const std::string kReleaseCall = Tlv("04", "8090");  // cause 16

const std::vector<std::string> kMessages = {
    Tlv("62", Tlv("48", "0A000001") + Dialogue() + Tlv("6C", Invoke("01", "00", kInitialDp))),
    Tlv("65", Tlv("48", "0B000001") + Tlv("49", "0A000001") +
                  Tlv("6C", Invoke("01", "17", kRequestReport) + Invoke("02", "14", kConnect))),
    Tlv("65", Tlv("48", "0B000001") + Tlv("49", "0A000001") +
                  Tlv("6C", Invoke("03", "2F", kPlayAnnouncement))),
    Tlv("64", Tlv("49", "0A000001") + Tlv("6C", Invoke("04", "16", kReleaseCall))),
};

// MTP3 (international, SCCP) and a UDT from and to subsystem 241.
std::vector<std::uint8_t> Msu(const std::string& tcap) {
    const auto data = ts::HexOctets(tcap);
    std::vector<std::uint8_t> m = {0x83,
                                   0x01,
                                   0x40,
                                   0x00,
                                   0x00,  // SIO, routing label
                                   0x09,
                                   0x00,
                                   0x03,
                                   0x05,
                                   0x07,  // UDT, class 0, pointers
                                   0x02,
                                   0x42,
                                   0xF1,  // called: SSN 241
                                   0x02,
                                   0x42,
                                   0xF1,  // calling: SSN 241
                                   static_cast<std::uint8_t>(data.size())};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

class InapOracleTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap not found";
        HubFixture::SetUp();
        auto& tcap = *quorvan::Seams().tcap;
        tcap.LoadTcapOpcodeTable(qd);
        tcap.ResetTcapValues(qd);
        tcap.SetTcapUserOidConfigFile(qd,
                                      quorvan::ResolvePathString("\\ICF\\TCAP\\TCAPUSEROID.ICF"));
        tcap.SetFindTcapUserByAcName(qd, true);
        qd.SetInterpretTcapAsn1(true);
        qd.SetRequestUserInput(false);
    }
    std::string Decode(const std::string& hex) {
        sink.Clear();
        Feed({":RAW_DECODE_ON", ":START_TCAP", hex, ""});
        return Output();
    }
};

std::vector<std::string> All(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// Hex contents as a decimal number (ENUMERATED values print as hex).
std::string Decimal(const std::string& hex) {
    return std::to_string(std::stoll(hex, nullptr, 16));
}

std::string Lower(const std::string& hex) {
    std::string text = hex;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(InapOracleTest, HandBuiltMessagesAgreeWithTshark) {
    std::vector<std::vector<std::uint8_t>> msus;
    for (const auto& m : kMessages) msus.push_back(Msu(m));
    const std::string capture = ts::UniqueTempPath("inap_cs1.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    // Each field of tshark with the line of ours that carries its value, and
    // how our value is written in tshark's form.
    struct Field {
        const char* tshark;
        const char* ours;  // a regular expression; the first group is the value
        std::string (*form)(const std::string&);
    };
    const auto same = [](const std::string& v) { return v; };
    const Field fields[] = {
        {"inap.code.local", R"(operationCode (-?[0-9]+) =  [A-Za-z]+\(INAPCS1\))", same},
        {"inap.serviceKey", R"(\bserviceKey ([0-9]+))", same},
        {"inap.eventTypeBCSM", R"(\beventTypeBCSM ([0-9A-F]+)'H  = )", Decimal},
        {"inap.monitorMode", R"(\bmonitorMode ([0-9A-F]+)'H  = )", Decimal},
        {"inap.calledPartyNumber", R"(\bcalledPartyNumber ([0-9A-F]+)'H)", Lower},
        {"inap.callingPartyNumber", R"(\bcallingPartyNumber ([0-9A-F]+)'H)", Lower},
        {"inap.locationNumber", R"(\blocationNumber ([0-9A-F]+)'H)", Lower},
        {"inap.callingPartysCategory", R"(\bcallingPartysCategory ([0-9A-F]+)'H)", Decimal},
        {"inap.CalledPartyNumber", R"(destinationRoutingAddress[^#]*#[0-9]+ +: +([0-9A-F]+)'H)",
         Lower},
        {"inap.elementaryMessageID", R"(\belementaryMessageID ([0-9]+))", same},
        {"inap.numberOfRepetitions", R"(\bnumberOfRepetitions ([0-9]+))", same},
        {"inap.requestAnnouncementComplete", R"(\brequestAnnouncementComplete +(TRUE|FALSE))",
         [](const std::string& v) { return std::string(v == "TRUE" ? "1" : "0"); }},
        // releaseCall's cause: its second octet holds the cause value.
        {"inap.cause_indicator", R"(\breleaseCallArg [0-9A-F]{2}([0-9A-F]{2})'H)",
         [](const std::string& v) { return std::to_string(std::stoi(v, nullptr, 16) & 0x7F); }},
    };
    std::vector<std::string> names = {"sccp.called.ssn"};
    for (const Field& f : fields) names.push_back(f.tshark);
    const auto rows = ts::TsharkFields(capture, names);
    std::filesystem::remove(capture);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), kMessages.size());

    int compared = 0;
    for (std::size_t k = 0; k < kMessages.size(); ++k) {
        const auto& row = (*rows)[k];
        SCOPED_TRACE("message " + std::to_string(k + 1));
        ASSERT_EQ(row.size(), names.size());
        EXPECT_EQ(row[0], "241");
        const std::string text = Decode(kMessages[k]);
        EXPECT_EQ(text.find("Error"), std::string::npos) << text;
        EXPECT_EQ(text.find("Skipping interpretation"), std::string::npos) << text;
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            std::vector<std::string> ours = All(text, std::regex(fields[f].ours));
            for (std::string& v : ours) v = fields[f].form(v);
            EXPECT_EQ(Joined(ours), row[f + 1]) << fields[f].tshark << "\n" << text;
            if (!ours.empty()) ++compared;
        }
    }
    EXPECT_GE(compared, 14);
}

}  // namespace
