// H.248 carries property and parameter values as OCTET STRINGs holding one
// more BER value: the splitter reads its identifier and length and leaves
// the contents in the text.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeReports;

// Sets tag and length and shortens the hex text to the contents where it
// can: a short-form length, an indefinite length ended by "0000" (the
// length is then the contents' octet count) and a one-octet long form (a
// value below 128 there shows the box "Error : Invalid coding of contents
// length for ASN.1 BER" and goes on) and a two-octet long form. A
// constructed or non-universal identifier (32 or more) leaves the text
// whole; three or more length octets (or two beyond 32767) leave the length
// octet in the text with its value as the length. Texts of fewer than 3
// characters give tag and length 0; only whole octets are read, so a cut
// text stops with tag and length as far as read. True when the text now
// holds the contents.
bool SplitBerTagAndLength(std::int16_t& tag, std::int16_t& length, std::string& text,
                          DecodeReports& reports);

}  // namespace quorvan
