// Element values laid into the message buffer and handed to the BSSMAP
// element decoders by number, with the printed lines taken apart into
// "label = value" (both trimmed) for golden tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bssap/IeEngine.h"
#include "framework/MessageRecords.h"
#include "tests/bssap/BssapFixture.h"

namespace quorvan::bssaptest {

// One element value of a golden table: number, octets, the length the
// decoder is given (-1: the octets' count), the MTP standard and the lines.
struct ElementCase {
    int number;
    const char* hex;
    int length;
    int standard;
    std::vector<std::string> lines;
};

class BssmapElementTest : public BssapTest {
  protected:
    static constexpr int kFirst = 10;

    // "label = value": the separator is the " : " at the print column
    // (labels such as "ERROR : Invalid Length Indicator" hold one before it,
    // values such as "Error : Unknown ..." after it).
    std::vector<std::pair<std::string, std::string>> LabelValues() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const Line& l : Lines()) {
            const std::string body = l.text.substr(l.marker.size());
            const auto sep = body.find(" : ", kSeparatorFrom);
            if (sep == std::string::npos) {
                out.emplace_back(Trim(body), "");
            } else {
                out.emplace_back(Trim(body.substr(0, sep)), Trim(body.substr(sep + 3)));
            }
        }
        return out;
    }
    std::vector<std::string> Labelled() const {
        std::vector<std::string> out;
        for (const auto& [label, value] : LabelValues()) out.push_back(label + " = " + value);
        return out;
    }

    // Decodes the value by number from kFirst (or `at`) and returns its lines.
    std::vector<std::string> Decode(int number, std::string_view hex, int length = -1,
                                    int standard = kMtpItu, int at = kFirst) {
        ClearOutput();
        qd.ClearMessageBuffer();
        qd.Reset_arrayOctetAccounting(0, kOctetBufferLastIndex);
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(standard);
        const int n = static_cast<int>(Octets(hex).size());
        Lay(at, hex);
        DecodeBssmapIeByNumber(qd, number, IeCellsFrom(qd, at), length < 0 ? n : length, " ");
        return Labelled();
    }

    void ExpectGolden(const std::vector<ElementCase>& cases) {
        for (const ElementCase& c : cases) {
            EXPECT_EQ(Decode(c.number, c.hex, c.length, c.standard), c.lines)
                << c.number << " [" << c.hex << "] standard " << c.standard;
        }
    }

    // Whether the cell was read.
    bool Read(int index) { return qd.Get_arrayOctetAccounting(index) != 0; }

  private:
    static constexpr std::size_t kSeparatorFrom = 40;
};

}  // namespace quorvan::bssaptest
