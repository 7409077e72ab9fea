// Pemric fields that follow a public coding, against tshark's decoding of
// the same octets written by text2pcap as MTP3 frames: the compatibility
// information as ISUP message and parameter compatibility information, the
// cell global identity (and the cell or location area identity parameter)
// as a BSSMAP Cell Identifier element.
#include <unistd.h>

#include <cstdlib>

#include "tests/printout/pemric/PemricFixture.h"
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
    const std::string path =
        ::testing::TempDir() + "/pemric_compatibility_" + std::to_string(::getpid()) + ".pcap";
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

// The cell global identity's seven octets as the Cell Identifier element (whole
// CGI) of a BSSMAP Complete Layer 3 Information inside an SCCP UDT.
TEST_F(PemricOracleTest, CellGlobalIdentityAgreesWithTsharkBssmap) {
    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap absent";
    }
    const char* cgis[] = {"42 F0 80 12 34 56 78", "42 10 80 12 34 56 78", "13 F2 54 00 01 FF FE",
                          "99 99 99 FF FF 00 00"};
    std::vector<std::vector<std::uint8_t>> frames;
    for (const char* cgi : cgis) {
        auto frame = ts::HexOctets(
            "83 01 00 00 00 09 00 03 05 07 02 42 FE 02 42 FE 0D 00 0B 57 05 "
            "08 00");
        const auto octets = ts::HexOctets(cgi);
        frame.insert(frame.end(), octets.begin(), octets.end());
        frames.push_back(std::move(frame));
    }
    const std::string path =
        ::testing::TempDir() + "/pemric_cgi_" + std::to_string(::getpid()) + ".pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(frames, 141, path));
    const auto rows = ts::TsharkFields(
        path, {"e212.mcc", "e212.mnc", "gsm_a.bssmap.cell_lac", "gsm_a.bssmap.cell_ci"});
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), frames.size());
    for (std::size_t k = 0; k < std::size(cgis); ++k) {
        SCOPED_TRACE(cgis[k]);
        Clear();
        const auto octets = ts::HexOctets(cgis[k]);
        for (std::size_t i = 0; i < octets.size(); ++i) {
            qd.SetOctetDecimal(1 + static_cast<int>(i), octets[i]);
        }
        quorvan::DecodePemricCellGlobalIdentity(qd, quorvan::PemricParameterView(qd, 1, 7), "  ");
        const auto lines = Folded();
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_TRUE(lines[0].starts_with("Cell ID : "));
        // MCC-MNC-LAC-CI; tshark shows the codes as numbers.
        std::vector<std::string> ours;
        std::string rest = lines[0].substr(10);
        for (std::size_t dash; (dash = rest.find('-')) != std::string::npos;) {
            ours.push_back(rest.substr(0, dash));
            rest = rest.substr(dash + 1);
        }
        ours.push_back(rest);
        ASSERT_EQ(ours.size(), 4u);
        const auto& row = (*rows)[k];
        EXPECT_EQ(std::stol(ours[0]), std::stol(row[0]));
        EXPECT_EQ(std::stol(ours[1]), std::stol(row[1]));
        EXPECT_EQ(ours[2], Number(row[2]));
        EXPECT_EQ(ours[3], Number(row[3]));

        // The same identity in the cell identity parameter (decode number
        // 7115), and its first five octets as the location area identity.
        const std::string cgiText = lines[0].substr(10);
        for (const bool wholeCell : {true, false}) {
            Clear();
            const int count = wholeCell ? 7 : 5;
            qd.SetOctetDecimal(1, wholeCell ? 0 : 1);
            qd.SetOctetDecimal(2, count);
            for (int i = 0; i < count; ++i) {
                qd.SetOctetDecimal(3 + i, octets[static_cast<std::size_t>(i)]);
            }
            quorvan::DecodePemricTagByNumber(qd, quorvan::PemricParameterView(qd, 1, count + 2),
                                             "  ", 7115);
            const auto parameter = Folded();
            ASSERT_EQ(parameter.size(), 4u);
            EXPECT_EQ(parameter[3],
                      wholeCell ? "Cell ID : " + cgiText
                                : "Location Area ID : " + cgiText.substr(0, cgiText.rfind('-')));
        }
    }
}

}  // namespace
}  // namespace pemrictest
