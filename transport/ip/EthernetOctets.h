// Small helpers of the Ethernet, IPv4 and TCP decoders, which read their
// header octets straight from the message buffer (not through the marking
// readers) and never past the end of the message they were given.
#pragma once

#include <cstdint>
#include <string>

#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan::ethernet_octets {

// The end (first index past the message) of count octets from first, kept
// inside the buffer.
inline int MessageEnd(int first, int count) {
    const int end = first + (count > 0 ? count : 0);
    return end < kOctetBufferCells ? end : kOctetBufferCells;
}

// True when the n octets from index lie before end.
inline bool Fits(int index, int n, int end) {
    return index >= 0 && n >= 0 && index + n <= end;
}

inline int Octet(QuorvanDecoder& qd, int index) {
    return qd.GetArrayByte(index);
}

// n octets (up to 4) as one unsigned number, most significant first.
inline std::uint32_t Number(QuorvanDecoder& qd, int first, int n) {
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i)
        value = (value << 8) | static_cast<std::uint32_t>(Octet(qd, first + i));
    return value;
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
