// DTAP element contents laid into the message buffer and handed to the DTAP
// element decoders by number, in a chosen message direction, with the
// printed lines as "label = value" for golden tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bssap/IeEngine.h"
#include "tests/bssap/bssmap/BssmapElementFixture.h"

namespace quorvan::bssaptest {

// One element of a golden table: number, contents, the length the decoder is
// given (-1: the contents' count), the lines.
struct DtapElementCase {
    int number;
    const char* hex;
    int length;
    std::vector<std::string> lines;
};

class DtapElementTest : public BssmapElementTest {
  protected:
    // Decodes the contents by number from kFirst (or `at`) with the message
    // direction (0 none, 1 received, 2 sent) and returns the lines.
    std::vector<std::string> DecodeDtapElement(int number, std::string_view hex, int length = -1,
                                               int direction = 0, int at = kFirst) {
        ClearOutput();
        qd.ClearMessageBuffer();
        qd.Reset_arrayOctetAccounting(0, kOctetBufferLastIndex);
        qd.Set_MsgDir(direction == 0 ? 0 : 1, direction);
        qd.SetProtocolName("GSM");
        const int n = static_cast<int>(Octets(hex).size());
        Lay(at, hex);
        DecodeDtapIeByNumber(qd, number, IeCellsFrom(qd, at), length < 0 ? n : length, " ");
        return Labelled();
    }

    void ExpectDtapGolden(const std::vector<DtapElementCase>& cases) {
        for (const DtapElementCase& c : cases) {
            EXPECT_EQ(DecodeDtapElement(c.number, c.hex, c.length), c.lines)
                << c.number << " [" << c.hex << "] length " << c.length << "\n"
                << sink.Text();
        }
    }
};

}  // namespace quorvan::bssaptest
