// The ISUP message inside an enveloped ISUP message (EIM) against tshark:
// each message goes once inside an EIM under service indicator 4 with "SI=4
// is IUP" on, and once, given a circuit code, as an ISUP MSU written with
// text2pcap, and the message type and every parameter's code and length
// must agree (tshark's isup.message_type, isup.parameter_type and
// isup.parameter_length). No decoder knows the interconnect user part
// itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupItuFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

namespace ts = quorvan::testsupport;

// ISUP messages from the message type on.
const char* const kMessages[] = {
    "01 00 60 01 0A 00 02 00 04 81 10 21 43",  // IAM, no optional part
    "06 16 14 01 29 01 01 00",                 // ACM with optional part
    "0C 02 04 02 80 90 2C 01 55 00",           // REL with optional part
    "09 01 11 02 16 14 00",                    // ANM with optional part
    "10 00",                                   // RLC
    "2C 01 01 11 02 16 14 00",                 // CPG
};

// The message type, the parameter codes in order and the lengths of the
// parameters that have a length octet, in order (comma-separated, as tshark
// lists them).
struct Summary {
    std::string type, codes, lengths;
    bool operator==(const Summary&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Summary& s) {
    return out << "type " << s.type << " codes [" << s.codes << "] lengths [" << s.lengths << "]";
}

void AddItem(std::string& list, const std::string& item) {
    if (!list.empty()) list += ",";
    list += item;
}

class IupTsharkTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
            GTEST_SKIP() << "tshark or text2pcap is absent";
        }
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        qd.SetMtp3SiUser(kItu, 4, "TUP");
        qd.SetSI4IUP(true);
    }

    // The ISUP lines of one EIM: the type from the message line, and each
    // parameter's code with the length of its length line.
    Summary DecodeEnveloped(const std::string& message) {
        const auto isup = Octets(message);
        char lengthOctets[8];
        std::snprintf(lengthOctets, sizeof lengthOctets, "%02X %02X ",
                      static_cast<unsigned>(isup.size() & 0xFF),
                      static_cast<unsigned>(isup.size() >> 8));
        sink.Clear();
        DecodeMsuThroughHub(
            qd, Octets("84 02 ED E0 5B 12 08 02 " + std::string(lengthOctets) + message));
        Summary s;
        for (const PrintedLine& p : Printed()) {
            if (p.marker != "(ISUP)") continue;
            const auto mi = p.label.rfind(", MI = ");
            const auto pi = p.label.rfind(", PI = ");
            if (mi != std::string::npos) s.type = p.label.substr(mi + 7);
            if (p.type == "+++" && pi != std::string::npos)
                AddItem(s.codes, p.label.substr(pi + 7));
            if (p.label == "Len Ind (# of oct)") AddItem(s.lengths, p.value);
        }
        return s;
    }
};

TEST_F(IupTsharkTest, EnvelopedMessagesAgree) {
    std::vector<std::vector<std::uint8_t>> msus;
    for (const char* message : kMessages) {
        msus.push_back(ts::HexOctets(std::string("C5 02 ED E0 5B D5 00 ") + message));
    }
    const std::string capture = Folder() + "/isup.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    const auto rows = ts::TsharkFields(
        capture, {"isup.message_type", "isup.parameter_type", "isup.parameter_length"});
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        const auto& row = (*rows)[k];
        ASSERT_EQ(row.size(), 3U);
        const Summary theirs{row[0], row[1], row[2]};
        const Summary ours = DecodeEnveloped(kMessages[k]);
        EXPECT_EQ(ours, theirs) << kMessages[k] << "\n" << sink.Text();
        EXPECT_FALSE(HasLine("Error")) << kMessages[k];
    }
}

}  // namespace
}  // namespace quorvan::cctest
