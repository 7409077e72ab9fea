// The GSM address string as the value decoders, the charging AVP decoder
// and the script function PARA.DECODEGSMADDRESSSTRING print it.
#pragma once

#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Prints the extension, nature-of-address and numbering-plan lines of octet
// 1 and the "Address digits" line (digits, or 7-bit text for nature 5,
// then ", " and the name) through the printer; nothing for a value of
// fewer than two hex digits. The tag label type is not used.
void DecodeGsmAddressString(DecodeContext& ctx, std::string_view value, std::string_view name,
                            std::string_view labelType);

}  // namespace quorvan
