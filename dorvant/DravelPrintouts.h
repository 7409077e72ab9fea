// The text forms of a charging file: the exchange's hex printout of it
// (blocks between a "DRAVEL" line and their "END OF BLOCK" lines), the
// adjunct processor's hex dump (sections converted to a binary file one at a
// time), and either of them or hex-octet lines as clipboard text.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "dorvant/Dravel.h"

namespace quorvan {

// States of the printout reader (DravelState::drossetState).
enum class DrossetState : int {
    kSearching = 0,
    kHeader = 1,    // the "DROSSET:...HEX" command line was seen
    kFileDump = 2,  // "FILE DUMP" was seen
    kData = 3,      // inside the blocks of a file
};

// Page headers (" TIME ", " PAGE ") and lines of less than two characters
// are no part of a printout's data.
bool DrossetLinePassedOver(std::string_view line);

// One line of a hex printout: the states, the gathered block and, at each
// "END OF BLOCK" line, the block decoded as BER.
void ReadDrossetPrintoutLine(DravelRun& run, std::string_view line);

// An input of hex dump sections: each section is written to the run's
// binary file and decoded from there as a binary input.
void DecodeOrrinDrossetHexDump(DravelRun& run);

// The saved clipboard text of a run, as hex printout or hex-octet lines.
void DecodeClipboardText(DravelRun& run);

// One data line of a hex dump section: its octets appended to the binary
// output. A line of an odd number of characters is reported in a box (with
// its 1-based number) and passed over. A pair that is not hex is written as
// 0: with `invalidPairs` it is counted there, else an error line is printed.
// The answer is the octets written.
std::int64_t WriteOrrinDataLine(DecodeContext& ctx, std::string_view line, std::int64_t lineNumber,
                                std::ostream& out, std::int64_t* invalidPairs);

}  // namespace quorvan
