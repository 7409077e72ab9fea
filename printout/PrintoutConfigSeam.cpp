// Placeholder body until the PRINT CB reader takes its setup lines: the
// lines are accepted and change nothing.
#include "printout/PrintoutConfigSeam.h"

namespace quorvan {

void StorePrintSetupLine(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
