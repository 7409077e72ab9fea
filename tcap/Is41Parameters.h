// The IS-41 parameter decoders, by the parameter-type name ("IS41_DIGITS",
// "IS41_MSCID" ...) that a parameter-type file gives a parameter; the lines
// go out through the decoder's printer.
#pragma once

#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Prints the value (upper-case hex, octet 1 first) by its type; a name that
// none of the decoders has, a value that is not hex text, or a value that
// fails its decoder's size gate prints nothing.
void DecodeIs41Parameter(DecodeContext& ctx, std::string_view type, std::string_view hex);

}  // namespace quorvan
