// Shared fixture of the BSSAP tests: a headless decoder whose lines are
// collected, table files written into a private folder, octets laid into the
// message buffer, and the printed lines taken apart into label and value.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bssap/bssmap/Bssmap.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/support/TestFolder.h"

namespace quorvan::bssaptest {

// "0A 1B" or "0a1b" as octets.
inline std::vector<std::uint8_t> Octets(std::string_view hex) {
    std::vector<std::uint8_t> out;
    std::string digits;
    for (const char c : hex) {
        if (c != ' ') digits += c;
    }
    for (std::size_t k = 0; k + 1 < digits.size(); k += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(k, 2), nullptr, 16)));
    return out;
}

inline std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// One printed line taken apart: the protocol marker "(NAME)", the label
// and the value around the first " : " (both trimmed).
struct Line {
    std::string marker;
    std::string label;
    std::string value;
    std::string text;  // the whole line
};

// The indent of a line: the blanks after the protocol-name column.
inline int Indent(const Line& l) {
    const std::string rest = l.text.substr(std::min<std::size_t>(l.text.size(), 15));
    return static_cast<int>(rest.find_first_not_of(' '));
}

class BssapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qd.SetOutputSink(&sink);
        folder_ = quorvan::testsupport::TestFolderPath("quorvan_bssap_");
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        qd.SetOutputSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string WriteFile(const std::string& name, std::string_view text) {
        const auto path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Folder() const { return folder_.string(); }

    // Writes the table text and makes it the GSM BSSMAP file.
    void UseTable(std::string_view text) {
        SetBssmapConfigPath(qd, 1, WriteFile("BSSMAP.ICF", text));
        ResetBssmapTables(qd);
    }
    // The shipped table file of the program folder.
    void UseShippedTable() {
        SetBssmapConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/BSSMAP.ICF");
        ResetBssmapTables(qd);
    }

    // Lays the octets from `at` on and makes them the message.
    void Lay(int at, std::string_view hex) {
        const auto octets = Octets(hex);
        for (std::size_t k = 0; k < octets.size(); ++k)
            qd.SetOctetDecimal(at + static_cast<int>(k), octets[k]);
        qd.Set_MTPData_TotalSIFOctets(static_cast<int>(octets.size()));
        qd.Set_MTPData_SIFLastOctet(at + static_cast<int>(octets.size()) - 1);
    }

    // BSSAP data (discrimination octet first) with its count in octet 0.
    void DecodeBssapData(std::string_view hex) {
        const auto n = static_cast<int>(Octets(hex).size());
        qd.SetOctetDecimal(0, n);
        Lay(1, hex);
        DecodeBssap(qd, IeCellsFrom(qd, 0), n, " ", "BSSAP");
    }

    std::vector<Line> Lines() const {
        std::vector<Line> out;
        const std::string& text = sink.Text();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string raw = text.substr(start, end - start);
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            Line l;
            l.text = raw;
            std::string rest = raw;
            if (rest.starts_with('(')) {
                const auto close = rest.find(')');
                if (close != std::string::npos) {
                    l.marker = rest.substr(0, close + 1);
                    rest = rest.substr(close + 1);
                }
            }
            const auto sep = rest.rfind(" : ");
            if (sep == std::string::npos) {
                l.label = Trim(rest);
            } else {
                l.label = Trim(rest.substr(0, sep));
                l.value = Trim(rest.substr(sep + 3));
            }
            out.push_back(std::move(l));
            start = end + 1;
        }
        return out;
    }
    // "label = value" of every line, for compact comparisons.
    std::vector<std::string> Pairs() const {
        std::vector<std::string> out;
        for (const Line& l : Lines()) out.push_back(l.label + " = " + l.value);
        return out;
    }
    void ClearOutput() { sink.Clear(); }

    platform::HeadlessUi ui;
    QuorvanDecoder qd{ui};
    StringOutputSink sink;

  private:
    std::filesystem::path folder_;
};

}  // namespace quorvan::bssaptest
