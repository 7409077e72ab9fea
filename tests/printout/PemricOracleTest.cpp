// The compatibility fields of Pemric messages follow the ISUP message and
// parameter compatibility information: the same octet inside an ISUP
// message, written by text2pcap as MTP3 frames, must give tshark's bit
// values field by field.
#include <cstdlib>

#include "tests/printout/PemricFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace pemrictest {
namespace {

namespace ts = quorvan::testsupport;

constexpr const char* kTable =
    ":BEGIN\n:ACTIVE_CONFIG C\n:CONFIG_START C\n:TAGS\n1 FIRST\n:MESSAGES\n1 M\n:CONFIG_END\n";

// An ISUP Release (cause 0x80 0x90) with one optional parameter, in an ITU
// MTP3 frame.
std::vector<std::uint8_t> ReleaseWith(std::vector<std::uint8_t> parameter) {
    std::vector<std::uint8_t> frame = {0x85, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00,
                                       0x0C, 0x02, 0x04, 0x02, 0x80, 0x90};
    frame.insert(frame.end(), parameter.begin(), parameter.end());
    frame.push_back(0x00);
    return frame;
}

// tshark's boolean and number cells as numbers.
std::string Number(const std::string& cell) {
    if (cell == "True") return "1";
    if (cell == "False") return "0";
    if (cell.starts_with("0x")) return std::to_string(std::strtol(cell.c_str() + 2, nullptr, 16));
    return cell;
}

class PemricOracleTest : public PemricFixture {
  protected:
    // The field values our lines print for a label, in order.
    std::vector<std::string> ValuesOf(std::string_view label) const {
        std::vector<std::string> values;
        const std::string key = std::string("(PEMRIC) ") + std::string(label) + " : ";
        for (const std::string& line : Folded()) {
            if (!line.starts_with(key)) continue;
            const std::string rest = line.substr(key.size());
            const auto first = rest.find(", ");
            const auto second = rest.find(", ", first + 2);
            values.push_back(rest.substr(first + 2, second - first - 2));
        }
        return values;
    }
};

TEST_F(PemricOracleTest, CompatibilityBitsAgreeWithTsharkIsup) {
    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap absent";
    }
    UseTable(kTable);
    // Octets with every field at 0 and at 1 somewhere; the PCI's octet 2 is
    // present while bit 7 of octet 1 is 0.
    const std::uint8_t octets[] = {0x00, 0x13, 0x5A, 0x25, 0xFF, 0xC6};
    const std::uint8_t second[] = {0x83, 0x01, 0xFE, 0x82, 0x00, 0x80};
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::size_t k = 0; k < std::size(octets); ++k) {
        frames.push_back(ReleaseWith({0x38, 0x01, octets[k]}));
        if ((octets[k] & 0x80) == 0) {
            frames.push_back(ReleaseWith({0x39, 0x03, 0x12, octets[k], second[k]}));
        } else {
            frames.push_back(ReleaseWith({0x39, 0x02, 0x12, octets[k]}));
        }
    }
    const std::vector<std::string> fields = {
        "isup.transit_at_intermediate_exchange_ind",
        "isup.Release_call_ind",
        "isup.Send_notification_ind",
        "isup.Discard_message_ind_value",
        "isup.Pass_on_not_possible_val",
        "isup.broadband_narrowband_interworking_ind",
        "isup.extension_ind",
        "isup.Discard_parameter_ind",
        "isup.Pass_on_not_possible_ind",
    };
    const std::string path = ::testing::TempDir() + "/pemric_compatibility.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(frames, 141, path));
    const auto rows = ts::TsharkFields(path, fields);
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), frames.size());

    for (std::size_t k = 0; k < std::size(octets); ++k) {
        SCOPED_TRACE("octet " + std::to_string(octets[k]));
        // Our message: internal MCI word 10, the tag's internal PCI at 11-12.
        std::vector<std::string> words =
            Words({0, 1, 10, 10, 0, 0, 15, 0, 13, 0, octets[k], octets[k], second[k], 11, 0});
        Clear();
        Decode(words);
        const auto& mci = (*rows)[2 * k];
        const auto& pci = (*rows)[2 * k + 1];
        // MCI: tshark's cells of the MCI frame, ours of the internal MCI.
        const std::string mciLabels[] = {"Transit at Intermediate Exchnage Indicator",
                                         "Release Call Indicator",
                                         "Send Notification Indicator",
                                         "Discard Message Indicator",
                                         "Pass On Not Possible Indicator",
                                         "Broadband/Narrowband Indicator",
                                         "Extension indicator (ext)"};
        for (std::size_t f = 0; f < std::size(mciLabels); ++f) {
            if (mci[f].empty()) continue;  // tshark leaves the interworking bits out
            const auto ours = ValuesOf(mciLabels[f]);
            ASSERT_GE(ours.size(), 2u) << mciLabels[f];  // internal and external MCI
            EXPECT_EQ(ours[0], Number(mci[f])) << mciLabels[f];
        }
        // PCI octet 1 and 2: printed after the two MCIs.
        const std::pair<const char*, std::size_t> pciFields[] = {
            {"Transit at Intermediate Exchnage Indicator", 0},
            {"Release Call Indicator", 1},
            {"Send Notification Indicator", 2},
            {"Discard Message Indicator", 3},
            {"Discard Parameter Indicator", 7},
            {"Pass On Not Possible Indicator", 8},
        };
        for (const auto& [label, cell] : pciFields) {
            const auto ours = ValuesOf(label);
            ASSERT_FALSE(ours.empty()) << label;
            EXPECT_EQ(ours.back(), Number(pci[cell])) << label;
        }
        // tshark shows the PCI's first octet only: its extension bit.
        const auto extension = ValuesOf("Extension indicator (ext)");
        ASSERT_EQ(extension.size(), (octets[k] & 0x80) == 0 ? 4u : 3u);
        EXPECT_EQ(extension[2], Number(pci[6].substr(0, pci[6].find(','))));
    }
}

}  // namespace
}  // namespace pemrictest
