// Placeholder bodies until the PRINT CB and Pemric readers take their
// configuration: the lines are accepted and change nothing.
#include "printout/PrintoutConfigSeam.h"

namespace quorvan {

void StorePrintSetupLine(QuorvanDecoder&, const std::string&) {}
void SavePemricConfigFileName(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
