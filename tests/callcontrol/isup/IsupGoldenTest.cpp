// The corpus IAM as the engine prints it, whole, under a configuration that
// maps every parameter to decode number 256 (so the text stays the same as
// parameter decoders are added), from MTP3 and from an exchange ISUP layout
// without circuit code.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DataTypes.h"
#include "tests/callcontrol/CallControlFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

namespace ts = quorvan::testsupport;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The delivered table with every :PIMAP decode number replaced by 256.
std::string AllOctetsTable() {
    std::istringstream in(ReadText(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF"));
    std::string out, line;
    bool inMap = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with(":")) inMap = line.starts_with(":PIMAP ");
        if (inMap && !line.empty() && !line.starts_with(":")) {
            std::istringstream tokens(line);
            std::string code, number, third;
            tokens >> code >> number >> third;
            line = code + " 256 " + third;
        }
        out += line + "\r\n";
    }
    return out;
}

class IsupGoldenTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        qd.SaveIsupConfigFileName(WriteFile("ISUP.ICF", AllOctetsTable()));
        qd.SetMtp3SiUser(kItu, 5, "ISUP");
    }
    std::vector<std::string> Golden(const std::string& name) const {
        std::istringstream in(
            ReadText(std::string(QUORVAN_SOURCE_DIR) + "/tests/callcontrol/golden/" + name));
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }
    // The ISUP lines of the output.
    std::vector<std::string> IsupLines() const {
        std::vector<std::string> out;
        for (const std::string& line : Lines()) {
            if (line.starts_with("(ISUP)")) out.push_back(line);
        }
        return out;
    }
};

TEST_F(IsupGoldenTest, CorpusIamFromMtp3) {
    const std::string capture = ts::CorpusPath("captures/derived_isup_mtp3.pcap");
    if (capture.empty()) GTEST_SKIP() << ts::CorpusAbsent();
    const auto packets = ts::ReadCaptureFile(capture);
    ASSERT_TRUE(packets.has_value());
    const auto& msu = packets->at(0).octets;
    const int count = static_cast<int>(msu.size()) - 1;
    qd.SetOctetDecimal(0, count % 256);
    qd.SetOctetDecimal(1, count / 256);
    for (std::size_t k = 0; k < msu.size(); ++k)
        qd.SetOctetDecimal(2 + static_cast<int>(k), msu[k]);
    qd.Set_MTPData_TotalSIFOctets(count);
    qd.Set_MTPData_SIFLastOctet(2 + count);
    qd.DecodeMessageOctets(0, 0, ToInt(DataType::Mtp3));
    EXPECT_EQ(IsupLines(), Golden("isup_iam_mtp3.txt")) << sink.Text();
    EXPECT_FALSE(HasLine("Unread")) << sink.Text();
}

TEST_F(IsupGoldenTest, ExchangeLayoutWithoutCircuitCode) {
    // Layout 14: the length (little-endian) two octets after the start, the
    // message (type first) 13 octets after it. An RLC with its pointer 0.
    Load(0, "00 00 02 00 00 00 00 00 00 00 00 00 00 10 00");
    qd.DecodeMessageOctets(0, 0, ToInt(DataType::ExchangeLayout14));
    EXPECT_FALSE(HasLine("Circuit Identification Code"));
    EXPECT_TRUE(HasLine("(?)<=> RLC, Release complete, MI = 16"));
    EXPECT_EQ(Value("Pointer to start of optional parameter(s)"), "0, No optional parameter(s)");
}

}  // namespace
}  // namespace quorvan::cctest
