// What the raw-decode reader asks of the charging-record interpretation: the
// decoder of the charging-application signal-info header and its
// attribute-value pairs.
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

// Decodes the header (version, request/answer, error flag, length, command
// code) and the attribute-value pairs from the hex text; returns at once for
// texts shorter than 9 characters.
void DecodeChargingSignalInfo(QuorvanDecoder& qd, const std::string& hex, const std::string& text2,
                              const std::string& text3);

}  // namespace quorvan
