// NSAP addresses (the interworking function address of BICC bearer
// control): the address fields of 40 hex digits under the label given.
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

// Stand-in until the NSAP address decoder lands: prints nothing.
void DecodeNsapAddress(QuorvanDecoder& qd, const std::string& hex, const std::string& indent,
                       const std::string& label);

}  // namespace quorvan
