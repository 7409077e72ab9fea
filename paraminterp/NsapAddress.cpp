#include "paraminterp/NsapAddress.h"

namespace quorvan {

void DecodeNsapAddress(QuorvanDecoder& /*qd*/, const std::string& /*hex*/,
                       const std::string& /*indent*/, const std::string& /*label*/) {}

}  // namespace quorvan
