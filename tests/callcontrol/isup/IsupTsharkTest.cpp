// ISUP messages through MTP3 with the delivered table file, checked against
// tshark field by field: circuit code, message type, and every parameter's
// code, length and pointer (tshark's isup.cic, isup.message_type,
// isup.parameter_type, isup.parameter_length,
// isup.mandatory_variable_parameter_pointer and
// isup.optional_parameter_part_pointer). The corpus capture's six messages
// and hand-written ones (written with text2pcap at test time) are compared;
// the ANSI 14-bit circuit code with tshark's ANSI MTP3 setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DataTypes.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/callcontrol/CallControlFixture.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

namespace ts = quorvan::testsupport;

// The ITU-T routing label of the corpus capture, before each hand-written
// message (SIO first).
constexpr const char* kItuHeader = "C5 02 ED E0 5B ";

// Hand-written messages: circuit code, message type and parameters.
const char* const kHandWritten[] = {
    "D5 00 01 00 60 01 0A 00 02 00 04 81 10 21 43",  // IAM, no optional part
    "D5 00 06 16 14 01 29 01 01 00",                 // ACM with optional part
    "D5 00 2C 01 01 11 02 16 14 00",                 // CPG
    "D5 00 0C 02 04 02 80 90 2C 01 55 00",           // REL with optional part
    "D5 00 0D 00 00",                                // SUS
    "D5 00 0E 01 00",                                // RES
    "D5 00 17 01 01 07",                             // GRS
    "D5 00 18 00 01 02 07 FF",                       // CGB
    "D5 00 1A 00 01 02 07 FF",                       // CGBA
    "D5 00 29 01 02 07 FF",                          // GRA
    "D5 00 2B 02 03 01 03 04 00 00 00 00",           // CQR
    "D5 00 21 02 02 00 02 80 90",                    // FRJ
    "D5 00 2D 02 00 03 11 22 33",                    // USR
    "D5 00 05 01",                                   // COT
    "D5 00 13",                                      // BLO
    "D5 00 02 02 00 03 01 21 43",                    // SAM
    "D5 00 03 01 00 00",                             // INR
    "D5 00 2F 02 00 02 80 E1",                       // CFN
    "D5 00 09 01 11 02 16 14 00",                    // ANM with optional part
    "D5 00 41 00",                                   // APM
    "D5 F3 10 00",                                   // RLC, circuit code bits above 12
    "D5 00 7F 01 02",                                // message type not defined
};

// Our fields in tshark's forms.
struct Fields {
    std::string cic, type, parameterTypes, parameterLengths, pointers, optionalPointer;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "cic " << f.cic << " type " << f.type << " pi [" << f.parameterTypes << "] len ["
               << f.parameterLengths << "] ptr [" << f.pointers << "] opt [" << f.optionalPointer
               << "]";
}

void Append(std::string& list, const std::string& item) {
    if (!list.empty()) list += ",";
    list += item;
}

std::string LeadingNumber(const std::string& text) {
    std::size_t k = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
    return text.substr(0, k);
}

class IsupTsharkTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
            GTEST_SKIP() << "tshark or text2pcap is absent";
        }
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        for (int standard = 1; standard <= 4; ++standard) qd.SetMtp3SiUser(standard, 5, "ISUP");
    }

    // Decodes one MSU (SIO first) through the hub's MTP3 path.
    Fields Decode(const std::vector<std::uint8_t>& msu) {
        sink.Clear();
        DecodeMsuThroughHub(qd, msu);
        Fields f;
        for (const PrintedLine& p : Printed()) {
            if (p.marker != "(ISUP)") continue;
            const auto mi = p.label.find(", MI = ");
            if (p.label == "CIC") f.cic = p.value;
            // The message line: its value holds the code (a long label is cut).
            const bool messageLine = p.label.starts_with("(?)<=> ") ||
                                     p.label.starts_with("(R) ==> ") ||
                                     p.label.starts_with("(S) <== ");
            const auto hex = p.value.find(", 0x");
            if (messageLine && hex != std::string::npos) {
                f.type = std::to_string(std::stoi(p.value.substr(hex + 4), nullptr, 16));
            } else if (messageLine && mi != std::string::npos) {
                f.type = p.label.substr(mi + 7);
            }
            if (p.type == "+++") {
                const auto pi = p.label.rfind(", PI = ");
                if (pi != std::string::npos) Append(f.parameterTypes, p.label.substr(pi + 7));
            }
            if (p.label == "Len Ind (# of oct)") Append(f.parameterLengths, p.value);
            if (p.label == "Pointer to mandatory variable length parameter") {
                Append(f.pointers, LeadingNumber(p.value));
            }
            if (p.label == "Pointer to start of optional parameter(s)") {
                f.optionalPointer = LeadingNumber(p.value);
            }
        }
        return f;
    }

    // tshark's fields of every frame of the capture.
    std::vector<Fields> Oracle(const std::string& capture, const std::string& options = "") {
        const auto rows = ts::TsharkFields(
            capture,
            {"isup.cic", "isup.message_type", "isup.parameter_type", "isup.parameter_length",
             "isup.mandatory_variable_parameter_pointer", "isup.optional_parameter_part_pointer"},
            options);
        std::vector<Fields> out;
        if (!rows) return out;
        for (const auto& row : *rows) {
            Fields f;
            std::string* cells[] = {
                &f.cic,      &f.type,           &f.parameterTypes, &f.parameterLengths,
                &f.pointers, &f.optionalPointer};
            for (std::size_t k = 0; k < 6 && k < row.size(); ++k) *cells[k] = row[k];
            out.push_back(f);
        }
        return out;
    }
};

TEST_F(IsupTsharkTest, CorpusMessagesAgree) {
    const std::string capture = ts::CorpusPath("captures/derived_isup_mtp3.pcap");
    if (capture.empty()) GTEST_SKIP() << ts::CorpusAbsent();
    const auto packets = ts::ReadCaptureFile(capture);
    ASSERT_TRUE(packets.has_value());
    const auto oracle = Oracle(capture);
    ASSERT_EQ(oracle.size(), packets->size());
    ASSERT_EQ(packets->size(), 6U);
    for (std::size_t k = 0; k < packets->size(); ++k) {
        const Fields ours = Decode((*packets)[k].octets);
        EXPECT_EQ(ours, oracle[k]) << "frame " << k + 1;
        EXPECT_FALSE(HasLine("Error")) << sink.Text();
    }
}

TEST_F(IsupTsharkTest, HandWrittenMessagesAgree) {
    std::vector<std::vector<std::uint8_t>> msus;
    for (const char* hex : kHandWritten)
        msus.push_back(ts::HexOctets(std::string(kItuHeader) + hex));
    const std::string capture = Folder() + "/isup.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    const auto oracle = Oracle(capture);
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        Fields ours = Decode(msus[k]);
        Fields theirs = oracle[k];
        EXPECT_EQ(ours, theirs) << kHandWritten[k];
    }
}

TEST_F(IsupTsharkTest, AnsiCircuitCodeOfFourteenBits) {
    // The delivered configuration listed for the ANSI standard, for a
    // message whose layout both variants share (ANM, optional part only).
    std::ifstream in(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    table.replace(table.find("ITU_MTP"), 7, "ANSI_MTP");
    qd.SaveIsupConfigFileName(WriteFile("ISUP.ICF", table));
    SetStandard(kAnsi);
    // SIO, ANSI label (DPC, OPC, SLS), circuit code 0x3F8F, ANM.
    const char* const messages[] = {"85 03 02 01 06 05 04 07 8F FF 09 00",
                                    "85 03 02 01 06 05 04 07 01 C0 09 00"};
    std::vector<std::vector<std::uint8_t>> msus;
    for (const char* hex : messages) msus.push_back(ts::HexOctets(hex));
    const std::string capture = Folder() + "/ansi.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    const auto oracle = Oracle(capture, "-o mtp3.standard:ANSI");
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        EXPECT_EQ(Decode(msus[k]), oracle[k]) << messages[k];
    }
    EXPECT_EQ(Decode(msus[0]).cic, "16271");
}

}  // namespace
}  // namespace quorvan::cctest
