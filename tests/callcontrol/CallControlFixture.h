// Shared fixture of the call-control tests: a headless decoder whose lines
// are collected, table files written into a private folder, messages loaded
// into the buffer, and the printed lines taken apart into label and value.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/CallControlEngine.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/support/TestFolder.h"

namespace quorvan::cctest {

inline constexpr int kAnsi = 1;
inline constexpr int kItu = 2;
inline constexpr int kJapan = 4;

// "0A 1B" or "0a1b" as octets.
inline std::vector<std::uint8_t> Octets(std::string_view hex) {
    std::vector<std::uint8_t> out;
    std::string digits;
    for (const char c : hex) {
        if (c != ' ') digits += c;
    }
    for (std::size_t k = 0; k + 1 < digits.size(); k += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(k, 2), nullptr, 16)));
    }
    return out;
}

// One printed line: the protocol marker, the parameter-type column and the
// label and value around the first " : ".
struct PrintedLine {
    std::string marker;
    std::string type;
    std::string label;
    std::string value;
    bool hasValue = false;
};

inline std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

class CallControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
        folder_ = quorvan::testsupport::TestFolderPath("quorvan_cc_");
        std::filesystem::create_directories(folder_);
        SetStandard(kItu);
    }
    void TearDown() override {
        qd.SetOutputSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string WriteFile(const std::string& name, std::string_view text) {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Folder() const { return folder_.string(); }

    void SetStandard(int standard) {
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(standard);
    }

    // The octets from buffer index `at`; the message's last octet recorded.
    void Load(int at, std::string_view hex) {
        const auto octets = Octets(hex);
        for (std::size_t k = 0; k < octets.size(); ++k) {
            qd.SetOctetDecimal(at + static_cast<int>(k), octets[k]);
        }
        qd.Set_MTPData_SIFLastOctet(at + static_cast<int>(octets.size()) - 1);
    }

    // The view of count buffer cells from `first` on.
    OctetView Cells(int first, int count) { return OctetView(qd, first, first + count); }

    // An ISUP message with its circuit code, from index 11 on.
    void DecodeIsup(const std::string& table, std::string_view hex,
                    const std::string& word = "ISUP") {
        Load(11, hex);
        DecodeCallControlMessage(qd, MessageView(qd, 11), table, word, -1, 0);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(sink.Text());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<PrintedLine> Printed() const {
        std::vector<PrintedLine> out;
        for (const std::string& line : Lines()) {
            PrintedLine p;
            p.marker = TrimBlanks(line.substr(0, std::min<std::size_t>(line.size(), 12)));
            p.type = line.size() > 12 ? line.substr(12, 3) : std::string();
            const std::string rest = line.size() > 15 ? line.substr(15) : std::string();
            const auto colon = rest.find(" : ");
            p.hasValue = colon != std::string::npos;
            p.label = TrimBlanks(rest.substr(0, colon));
            if (p.hasValue) p.value = rest.substr(colon + 3);
            out.push_back(p);
        }
        return out;
    }

    // The value of the n-th line with the label.
    std::optional<std::string> Value(std::string_view label, int occurrence = 0) const {
        for (const PrintedLine& p : Printed()) {
            if (p.hasValue && p.label == label && occurrence-- == 0) return p.value;
        }
        return std::nullopt;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const PrintedLine& p : Printed()) out.push_back(p.label);
        return out;
    }
    bool HasLine(std::string_view text) const {
        for (const std::string& line : Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    platform::HeadlessUi ui;
    QuorvanDecoder qd{ui};
    StringOutputSink sink;

  private:
    std::filesystem::path folder_;
};

// A small ITU-T configuration: messages with fixed, variable and optional
// parts, one without an optional part, one of message type only, a
// variable-before-fixed layout and message code 0.
inline constexpr std::string_view kTestTable =
    "# test table\r\n"
    ":ISUP\r\n"
    "<Test one> T1 ITU_MTP\r\n"
    "<Elsewhere> T2 BOGUS_MTP\r\n"
    ":MI T1\r\n"
    "0 ZERO <Zero message>\r\n"
    "1 IAM <Initial address>\r\n"
    "12 REL <Release>\r\n"
    "16 RLC <Release complete>\r\n"
    "19 BLO <Blocking>\r\n"
    "20 NOO <No optional part>\r\n"
    "30 VF <Variable first>\r\n"
    ":PI T1\r\n"
    "0 <End of optional parameters>\r\n"
    "2 <Transmission medium requirement>\r\n"
    "4 <Called party number>\r\n"
    "6 <Nature of connection indicators>\r\n"
    "10 <Calling party number>\r\n"
    "18 <Cause indicators>\r\n"
    ":MISETUP T1\r\n"
    "MI 0 ZERO x\r\n"
    "PI MT 0 F 1\r\n"
    "PI NCI 6 F 1\r\n"
    "MI 1 IAM x\r\n"
    "PI MT 0 F 1\r\n"
    "PI NCI 6 F 1\r\n"
    "PI TMR 2 F 1\r\n"
    "PI CDPN 4 V 2-?\r\n"
    "PI EOP 0 O 1\r\n"
    "MI 12 REL x\r\n"
    "PI MT 0 F 1\r\n"
    "PI CAUS 18 V 2-?\r\n"
    "PI EOP 0 O 1\r\n"
    "MI 16 RLC x\r\n"
    "PI MT 0 F 1\r\n"
    "PI EOP 0 O 1\r\n"
    "MI 19 BLO x\r\n"
    "PI MT 0 F 1\r\n"
    "MI 20 NOO x\r\n"
    "PI MT 0 F 1\r\n"
    "PI CAUS 18 V 2\r\n"
    "MI 30 VF x\r\n"
    "PI MT 0 F 1\r\n"
    "PI CAUS 18 V 2\r\n"
    "PI NCI 6 F 1\r\n"
    "PI CDPN 4 V 2\r\n"
    ":PIMAP T1\r\n"
    "6 256 x\r\n"
    ":END T1\r\n";

}  // namespace quorvan::cctest
