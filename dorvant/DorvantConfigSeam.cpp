// Placeholder body until the file decoding driver is part of this program:
// the command is accepted and changes nothing.
#include "dorvant/DorvantConfigSeam.h"

namespace quorvan {

void ParseDecodeAsn1BerCommand(QuorvanDecoder&, const std::string&, const std::string&,
                               std::string&) {}

}  // namespace quorvan
