// Small pieces the value decoders share: the octets of a value given as hex
// text, and the field lines they print (a label padded to the decoder's
// width, ": ", the field's bit map and value, the meaning).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// The octets of the hex text, two digits each; a digit that is not hex
// reads 0 and a last lone digit is not an octet.
std::vector<std::uint8_t> ValueOctets(std::string_view hex);

// The label padded with blanks to `width` characters, then ": ".
std::string FieldLabel(std::string_view label, std::size_t width);

// "<label>: <bit map>, <value>, <meaning>" for bits `from`..`to` of the
// octet; without the meaning when it is empty.
std::string BitFieldLine(std::string_view label, std::size_t width, std::uint8_t octet, int from,
                         int to, std::string_view meaning);

// "<label>: <bit map>, 0x<hex>" for the whole octet.
std::string OctetLine(std::string_view label, std::size_t width, std::uint8_t octet);

}  // namespace quorvan
