// The octets the monitor printouts hand on, against tshark's decoding of the
// same octets from the service information octet on (text2pcap, MTP3 link
// type): service indicator, point codes, circuit and ISUP message type, in
// ITU-T and, where the printout names it, ANSI. BICC messages go to tshark's
// BICC dissector through a user link type.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/printout/OracleFields.h"
#include "tests/printout/signal/SignalTraceFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace signaltest {
namespace {

namespace ts = quorvan::testsupport;

const std::vector<std::string> kMtpFields = {"mtp3.service_indicator", "mtp3.opc", "mtp3.dpc",
                                             "isup.cic", "isup.message_type"};

std::string Hex(const std::vector<std::uint8_t>& octets, const char* separator) {
    std::string out;
    char octet[4];
    for (std::size_t k = 0; k < octets.size(); ++k) {
        std::snprintf(octet, sizeof octet, "%02X", octets[k]);
        if (k != 0) out += separator;
        out += octet;
    }
    return out;
}

class MonitorPrintoutOracleTest : public SignalTraceFixture {
  protected:
    void SetUp() override {
        SignalTraceFixture::SetUp();
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        for (const char* line :
             {":MTP3_USER ITU 5 ISUP", ":MTP3_USER ANSI 5 ISUP",
              ":VASTREL_SETUP 0 0 2 VMON MSU ENDMSU", ":VASTREL_SETUP 0 1 2 AMON MSU ENDMSU"})
            Config(line);
    }

    // Our fields of the decoded text in tshark's order, and the octets
    // handed on from the SIO on.
    std::pair<std::vector<std::string>, std::vector<std::uint8_t>> Decoded() {
        const std::string text = sink.Text();
        std::vector<std::string> fields = {
            SecondPart(First(FieldValues(text, "(MTPL3)", "Service Indicator"))),
            PointCode(First(FieldValues(text, "(MTPL3)", "OPC, Origination Point Code"))),
            PointCode(First(FieldValues(text, "(MTPL3)", "DPC, Destination Point Code"))),
            First(FieldValues(text, "(ISUP)", "CIC")), IsupMessageType(text)};
        const auto signals = Signals();
        std::vector<std::uint8_t> octets;
        if (signals.size() == 1) octets = ts::HexOctets(signals[0]);
        if (octets.size() >= 2) octets.erase(octets.begin(), octets.begin() + 2);
        return {fields, octets};
    }

    void Agree(const std::vector<std::vector<std::uint8_t>>& msus, const std::string& option,
               const std::function<void(const std::vector<std::uint8_t>&)>& feed) {
        std::vector<std::vector<std::string>> ours;
        std::vector<std::vector<std::uint8_t>> frames;
        for (const auto& msu : msus) {
            sink.Clear();
            feed(msu);
            auto [fields, octets] = Decoded();
            EXPECT_EQ(octets, msu) << sink.Text();
            ours.push_back(fields);
            frames.push_back(octets);
        }
        const std::string path = ts::UniqueTempPath("monitor_oracle.pcap");
        ASSERT_TRUE(ts::WriteWithText2pcap(frames, 141, path));
        const auto rows = ts::TsharkFields(path, kMtpFields, option);
        std::filesystem::remove(path);
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), msus.size());
        for (std::size_t k = 0; k < msus.size(); ++k) {
            std::vector<std::string> theirs = (*rows)[k];
            for (std::string& cell : theirs) {
                if (cell.starts_with("0x")) cell = std::to_string(std::stoi(cell, nullptr, 16));
            }
            EXPECT_EQ(ours[k], theirs) << option << " message " << k;
        }
    }
};

const std::vector<std::vector<std::uint8_t>> kItu = {
    ts::HexOctets("C5 02 ED E0 5B D5 00 01 00 60 01 0A 00 02 00 04 81 10 21 43"),
    ts::HexOctets("C5 02 ED E0 5B D5 00 0C 02 00 02 80 90"),
    ts::HexOctets("85 01 40 00 00 2A 00 06 01 00"),
};
const std::vector<std::vector<std::uint8_t>> kAnsi = {
    ts::HexOctets("85 01 02 03 04 05 06 07 D5 00 0C 02 00 02 80 90"),
    ts::HexOctets("85 11 12 13 14 15 16 07 20 01 10 00"),
};

TEST_F(MonitorPrintoutOracleTest, RebuiltOctetsAgreeWithTshark) {
    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap absent";
    }
    const std::string itu = "-o mtp3.standard:ITU";
    const std::string ansi = "-o mtp3.standard:ANSI";
    {
        SCOPED_TRACE("MTP monitor printout");
        Agree(kItu, itu, [&](const auto& msu) { Feed({"VMON", "MSU", Hex(msu, " "), "ENDMSU"}); });
        Agree(kAnsi, ansi, [&](const auto& msu) {
            Feed({"AMON", "MSU", Hex(msu, " "), "ENDMSU"});
        });
    }
    {
        SCOPED_TRACE("hex table");
        qd.SetTektronixHexMtpSioAuto(true);
        Agree(kItu, itu, [&](const auto& msu) {
            // Three link-header octets before the SIO.
            std::string row = "|0000|8A|81|3F|";
            for (const std::uint8_t o : msu) {
                char cell[8];
                std::snprintf(cell, sizeof cell, "%02X|", o);
                row += cell;
            }
            Feed({"|HEX |0 |1 |2 |3 |4 |5 |6 |7 |8 |9 |A |B |C |D |E |F |", row, ""});
        });
    }
    {
        SCOPED_TRACE("user-part monitor printout");
        for (const auto& [msus, spColumn, option] :
             {std::tuple{&kItu, "USER  SI  CIC   SP      DEV", itu},
              std::tuple{&kAnsi, "USER  SI  CIC   SPA     DEV", ansi}}) {
            const std::string header = spColumn;
            Agree(*msus, option, [&](const auto& msu) {
                Feed({"ISUP MESSAGE MONITOR RESULT", header, "ISUP  5   12    1-2-3   X",
                      "TIME        MSG  DIR  DATA", "10:11:12:3  IAM  S    " + Hex(msu, " "), "",
                      "END"});
            });
            EXPECT_EQ(qd.GetMtp3Standard(), 2);
        }
    }
}

// BICC messages of the BICC monitor printout: the octets handed on are the
// message, whose circuit and message type tshark reads as the printout has them.
TEST_F(MonitorPrintoutOracleTest, BiccOctetsAgreeWithTshark) {
    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap absent";
    }
    const std::vector<std::pair<std::string, std::vector<std::string>>> messages = {
        {"01 02 00 00 0C 02 00 02 80 90", {"513", "12"}},
        {"10 00 00 00 06 01 00", {"16", "6"}},
    };
    std::vector<std::vector<std::uint8_t>> frames;
    for (const auto& [hex, expected] : messages) {
        Feed({"BICC MESSAGE MONITOR RESULT", "USER  BCIC   DEV   ROUTE  TSTCALL",
              "BICC  12     X     R1     NO", "TIME        MSG  DIR  DATA",
              "10:11:12:3  REL  S    " + hex, "", "END"});
        const auto octets = ts::HexOctets(hex);
        const auto& buffer = qd.MessageOctets();
        const int length = buffer[3] + 256 * buffer[4];
        ASSERT_EQ(length, static_cast<int>(octets.size()));
        frames.emplace_back(buffer.begin() + 5, buffer.begin() + 5 + length);
    }
    const std::string path = ts::UniqueTempPath("monitor_bicc_oracle.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap(frames, 147, path));
    const auto rows =
        ts::TsharkFields(path, {"bicc.cic", "isup.message_type"},
                         "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"bicc\",\"0\",\"\",\"0\",\"\"'");
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        std::vector<std::string> theirs = (*rows)[k];
        for (std::string& cell : theirs) {
            if (cell.starts_with("0x")) cell = std::to_string(std::stoi(cell, nullptr, 16));
        }
        EXPECT_EQ(theirs, messages[k].second) << k;
    }
}

}  // namespace
}  // namespace signaltest
