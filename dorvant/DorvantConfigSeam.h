// What the ":DECODE_ASN1_BER " configuration command asks of the file
// decoding driver.
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

// Applies one decoding command: token 1 the keyword, token 2 the command word,
// token 3 its value (may be empty).
void ParseDecodeAsn1BerCommand(QuorvanDecoder& qd, const std::string& token1,
                               const std::string& token2, std::string& token3);

}  // namespace quorvan
