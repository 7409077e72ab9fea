// Reads of one message's octets for the table-driven call-control decoders
// (DSS1, AAL2): an octet past the message's last octet (a length that runs
// beyond it) is not read and counts as 0, so that nothing of the buffer
// after the message is taken for part of it.
#pragma once

#include <algorithm>
#include <string>

#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

struct BoundedOctets {
    QuorvanDecoder& qd;
    int last;

    bool Holds(int i) const { return i >= 0 && i <= last && i <= kOctetBufferLastIndex; }
    // The octet, marked read; 0 past the message.
    int U8(int i) const { return Holds(i) ? qd.ReadOctetDecimal(i) : 0; }
    // The octet, not marked; 0 past the message.
    int Peek(int i) const { return Holds(i) ? qd.GetArrayByte(i) : 0; }
    std::string BitsHex(int i, int from = 0, int to = 7) const {
        return Holds(i) ? qd.ReadBitmapAndHexValue(i, from, to, 8)
                        : GetBitmapAndHexValue("00", from, to, 8);
    }
    std::string Hex(int i) const { return Holds(i) ? qd.ReadOctetHex(i) : "00"; }
    // How many of `length` octets from `first` lie in the message.
    int Available(int first, int length) const {
        return std::clamp(std::min(last, kOctetBufferLastIndex) - first + 1, 0,
                          std::max(length, 0));
    }
    // Where a walk goes on after `length` octets from `first`: no further
    // than just past the message (a table's length can be any number).
    int After(int first, int length) const {
        const long long next = static_cast<long long>(first) + std::max(length, 0);
        return static_cast<int>(std::min(next, static_cast<long long>(last) + 1));
    }
};

}  // namespace quorvan
