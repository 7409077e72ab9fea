// The fixture of the interconnect user part's tests: messages decoded as the
// printout reader hands them (no CIC line), and their lines after the
// heading.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "callcontrol/iup/Iup.h"
#include "framework/OctetView.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {

using LabelValues = std::vector<std::pair<std::string, std::string>>;

// Where the tests put the last routing-label octet.
constexpr int kLabel = 10;

class IupTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        qd.SetMtp3SiUser(kItu, 4, "TUP");
        qd.SetMtp3SiUser(kItu, 5, "ISUP");
    }

    // A message as the printout reader hands it: label octet, circuit code
    // octet, H0, H1 and the contents; no CIC line.
    void Decode(const std::string& fromHeading, const std::string& labelAndCic = "50 12 ") {
        sink.Clear();
        qd.ClearMessageBuffer();
        const std::string hex = labelAndCic + fromHeading;
        Load(kLabel, hex);
        const int last = kLabel + static_cast<int>(Octets(hex).size()) - 1;
        DecodeIupMessage(qd, OctetView(qd, kLabel, last + 1), 0);
    }

    // The view the message decoder hands a contents decoder: from buffer
    // cell `index` to the end of the buffer.
    OctetView At(int index) { return CellRange(qd, index, kToBufferEnd); }

    // Label and value of the IUP lines after the message's heading line.
    LabelValues ContentLines() const {
        LabelValues out;
        int seen = 0;
        for (const PrintedLine& p : Printed()) {
            if (p.marker != "(IUP)") continue;
            if (seen++ < 2) continue;  // "DATA - UK - IUP " and the heading line
            out.emplace_back(p.label, p.value);
        }
        return out;
    }

    std::vector<std::string> IupLabels() const {
        std::vector<std::string> out;
        for (const PrintedLine& p : Printed()) {
            if (p.marker == "(IUP)") out.push_back(p.label);
        }
        return out;
    }

    // The whole field line of an IUP field: marker, type column, indent and
    // label padded to 60, the separator and the value.
    static std::string FieldLine(const std::string& indentAndLabel, const std::string& value) {
        std::string line = "(IUP)";
        line.resize(15, ' ');
        std::string padded = indentAndLabel;
        if (padded.size() < 60) padded.resize(60, ' ');
        return line + padded + ": " + value;
    }
};

struct ContentsCase {
    const char* name;
    const char* hex;  // from H0
    LabelValues lines;
};

class IupContentsTest : public IupTest {
  protected:
    void Check(const ContentsCase& c) {
        Decode(c.hex);
        EXPECT_EQ(ContentLines(), c.lines) << c.name << "\n" << sink.Text();
    }
};

}  // namespace quorvan::cctest
