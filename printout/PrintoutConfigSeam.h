// What the configuration commands ask of the exchange printout readers: the
// PRINT CB and PRINT VAR LAD setup lines (the Pemric table file: Pemric.h).
#pragma once

#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// One setup line, upper-cased: ":PRINT_CB_SETUP_RESET" and
// ":PRINT_LAD_VAR_SETUP_RESET" empty their table, a line beginning
// ":PRINT_CB_SETUP " or ":PRINT_LAD_VAR_SETUP " is stored in its table.
void StorePrintSetupLine(DecodeContext& ctx, const std::string& line);

}  // namespace quorvan
