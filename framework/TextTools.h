// Tools-menu text conversions that prepare trace files for decoding: Unix
// line ends to MS-DOS line ends, and the reversal of the newest-first signal
// listing of a PALVEX printout. Each writes a new file and leaves its input
// as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class QuorvanDecoder;

// ---- Unix to MS-DOS ----------------------------------------------------------

// a.log gives a.MSDOS.log; a name without "." gets ".MSDOS.txt".
std::string MsDosOutputName(std::string_view input);

struct MsDosConversion {
    bool ok = false;          // the whole output was written
    std::size_t lines = 0;    // line feeds in the input
    std::size_t bytesIn = 0;  // size of the input
    std::string error;        // why it failed
};
// Copies in to out, writing a carriage return before every line feed that
// has none already (CR LF stays CR LF).
MsDosConversion ConvertUnixToMsDos(const std::filesystem::path& in,
                                   const std::filesystem::path& out);
// The same on text in memory.
std::string UnixToMsDosText(std::string_view text, std::size_t* lines = nullptr);

// Tools > "Convert Unix Text File to MS-DOS Text Format": the open and save
// dialogs, the conversion and its report.
void RunUnixToMsDosTool(QuorvanDecoder& qd);

// ---- PALVEX signal sequence --------------------------------------------------

// The trimmed input without its last "." and what follows, then
// ".Signals.log".
std::string PalvexOutputName(std::string_view input);

inline constexpr std::size_t kWorkListLimit = 32000;

struct PalvexReversal {
    std::vector<std::string> lines;  // the work list, in output order
    bool overflow = false;           // stopped at the work-list limit
    std::int32_t inputLines = 0;     // lines read
};
// Collects the signal blocks between "LAST SIGNALS" (or "JOB BUFFER...")
// and "END", "PENDROW" or "VARIABLES FOR TREVASK INDIVIDUALS", putting the
// blocks separated by empty lines into reverse order.
PalvexReversal ReversePalvexSignals(std::istream& in);
// The output file: its heading, then the work list. False when it could not
// be written.
bool WritePalvexFile(const std::filesystem::path& out, std::string_view inputPath,
                     const std::vector<std::string>& lines);

// Tools > "Change PALVEX Signal Sequence".
void RunPalvexTool(QuorvanDecoder& qd);

}  // namespace quorvan
