// Small helpers of the Ethernet, IPv4 and TCP decoders, which look at their
// header octets through a view of the message they were given, without
// marking them read, and never past its end.
#pragma once

#include <cstdint>
#include <string>

#include "framework/OctetView.h"

namespace quorvan::ethernet_octets {

// The octet `offset` places after the view's cursor, not marked; 0 outside
// the view.
inline int Octet(const OctetView& view, int offset) {
    return view.Peek(offset).value_or(0);
}

// n octets (1 to 4) from `offset` as one unsigned number, most significant
// first, not marked; 0 when they are not all in the view.
inline std::uint32_t Number(const OctetView& view, int offset, int n) {
    return view.PeekNumber(offset, n).value_or(0);
}

// Two upper-case hex digits.
inline std::string Hex2(int octet) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(octet >> 4) & 0xF], kDigits[octet & 0xF]};
}

// Upper-case hex without a leading zero ("A" for 0x0A, "0" for 0).
inline std::string HexNoLeadingZero(int octet) {
    const std::string hex = Hex2(octet);
    return hex[0] == '0' ? hex.substr(1) : hex;
}

}  // namespace quorvan::ethernet_octets
