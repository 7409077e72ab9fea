// A headless decoder in the default decoder mode with signal-table rows,
// the time-stamp texts recorded, and the octets of every decoded MTP3
// signal read back from its SEND SIGNAL data words (one octet a word).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "printout/signal/SignalTrace.h"
#include "tests/framework/golden/HubFixture.h"

namespace signaltest {

// The 26 tokens of a ":SIGNAL_SETUP" line, with every value named.
struct RowSpec {
    std::string names = "SIGA - - -";  // single, initial, subsequent, end
    std::string offset = "0";
    std::string skips = "0 0 0 0";  // single, initial, subsequent, end
    std::string direction = "6";
    std::string dataType = "0";
    std::string palvex = "N";
    std::string keeps = "0 0 0";  // initial, subsequent, end
    std::string format = "Y";     // one octet a word
    std::string block = "-";
    std::string rp = "N";
    std::string byCount = "N";
    std::string count = "-";
    std::string script = "-";

    std::string Line() const {
        return ":SIGNAL_SETUP " + names + " X X 0 " + offset + " " + skips + " " + direction + " " +
               dataType + " " + palvex + " 0 " + keeps + " " + format + " " + block + " " + rp +
               " " + byCount + " " + count + " " + script;
    }
};

using hubtest::SplitLines;

class SignalTraceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        qd.SetOutputSink(&sink);
        qd.SetSendSignalValid(true);
        qd.SetSendSignalOctetsPerDataWord(1);
        quorvan::GetSignalTraceState(qd).saveTimeStamp = [this](quorvan::DecodeContext&, int kind,
                                                                std::string_view text) {
            stamps.emplace_back(kind, std::string(text));
        };
    }
    void TearDown() override { qd.SetOutputSink(nullptr); }

    void Config(const std::string& line) {
        std::string upper = quorvan::config::Upper(line);
        qd.ApplyConfigCommand(upper, line, quorvan::ConfigSource::Trusted);
    }
    void AddRow(const RowSpec& row) { Config(row.Line()); }

    void Feed(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) qd.WriteLineToDecoder(std::string(line));
    }
    void EndOfInput() { qd.WriteLineToDecoder(std::string(), true); }

    // The octets of each decoded signal, as "06 00 8A ..." texts.
    std::vector<std::string> Signals() const {
        std::vector<std::string> out;
        const auto lines = SplitLines(sink.Text());
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
            if (!lines[i].starts_with("QUORVAN 'SEND SIGNAL' DATA-WORD STRING")) continue;
            std::string octets;
            for (std::size_t at = lines[i + 2].find("H'"); at != std::string::npos;
                 at = lines[i + 2].find("H'", at + 2)) {
                if (!octets.empty()) octets += ' ';
                octets += lines[i + 2].substr(at + 2, 2);
            }
            out.push_back(octets);
        }
        return out;
    }
    bool HasLine(std::string_view text) const {
        const auto lines = SplitLines(sink.Text());
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.Boxes()) texts.push_back(box.text);
        return texts;
    }
    quorvan::SignalTableRow& Row(std::size_t index) { return qd.SignalTable()[index]; }
    quorvan::SignalTraceState& State() { return quorvan::GetSignalTraceState(qd); }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
    std::vector<std::pair<int, std::string>> stamps;
};

}  // namespace signaltest
