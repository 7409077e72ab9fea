// The one reader of BER identifier and length octets. Every walker of BER
// values (the tag list, the binary file reader, the element-length scans of
// TCAP and the CB printout) reads its headers here and keeps only its own
// policy: which limits it sets and what it prints on a fault.
//
// The readers take octets one at a time from `next(octet)`, which returns
// false at the end of the input; each octet is asked for once, in order, and
// never one past what the header needs (nor past a limit). That lets a caller
// read from a span, a stream or its own marking fetch alike. Everything is
// inline: the readers run once per value on the decoding paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace quorvan {

enum class BerStatus : std::uint8_t {
    kOk,
    kCut,       // the input ends inside the identifier or the length octets
    kTooWide,   // more identifier or length octets than the caller's limit
    kReserved,  // length octet 0xFF, or a length past 56 bits
};

struct BerIdentifier {
    std::uint8_t first = 0;     // the leading identifier octet
    std::uint8_t tagClass = 0;  // 0 universal, 1 application, 2 context, 3 private
    bool constructed = false;
    // The tag number: the low 5 bits of the first octet, or the 7-bit groups
    // of the octets after a 0x1F (those read so far when cut or too wide;
    // saturated when it does not fit 32 bits).
    std::uint32_t number = 0;
    std::uint32_t octets = 0;  // identifier octets read
    BerStatus status = BerStatus::kOk;
};

struct BerLength {
    bool indefinite = false;
    std::uint64_t value = 0;  // the definite length (0 when indefinite)
    std::uint8_t count = 0;   // long form: the count of length octets announced
    std::uint32_t octets = 0;  // length octets read, the first one included
    BerStatus status = BerStatus::kOk;
};

inline constexpr std::uint32_t kBerAnyWidth = std::numeric_limits<std::uint32_t>::max();

// Reads one identifier; maxOctets bounds the identifier octets (the first
// included): a continuation bit on the last allowed octet is kTooWide.
template <typename Next>
constexpr BerIdentifier ReadBerIdentifier(Next&& next, std::uint32_t maxOctets = kBerAnyWidth) {
    BerIdentifier id;
    std::uint8_t o = 0;
    if (!next(o)) {
        id.status = BerStatus::kCut;
        return id;
    }
    id.first = o;
    id.tagClass = static_cast<std::uint8_t>(o >> 6);
    id.constructed = (o & 0x20) != 0;
    id.number = o & 0x1Fu;
    id.octets = 1;
    if (id.number != 0x1F) return id;
    id.number = 0;
    do {
        if (id.octets >= maxOctets) {
            id.status = BerStatus::kTooWide;
            return id;
        }
        if (!next(o)) {
            id.status = BerStatus::kCut;
            return id;
        }
        ++id.octets;
        id.number = id.number > (std::numeric_limits<std::uint32_t>::max() >> 7)
                        ? std::numeric_limits<std::uint32_t>::max()
                        : (id.number << 7) | (o & 0x7Fu);
    } while ((o & 0x80) != 0);
    return id;
}

// Reads one length; maxCount bounds the long form's count of length octets
// (a larger count is kTooWide, its octets left unread). Leading zero octets
// are allowed; a value past 56 bits is kReserved, as is the count 0x7F.
template <typename Next>
constexpr BerLength ReadBerLength(Next&& next, std::uint32_t maxCount = 126) {
    BerLength len;
    std::uint8_t o = 0;
    if (!next(o)) {
        len.status = BerStatus::kCut;
        return len;
    }
    len.octets = 1;
    if (o < 0x80) {
        len.value = o;
        return len;
    }
    if (o == 0x80) {
        len.indefinite = true;
        return len;
    }
    len.count = static_cast<std::uint8_t>(o & 0x7F);
    if (len.count == 0x7F) {
        len.status = BerStatus::kReserved;
        return len;
    }
    if (len.count > maxCount) {
        len.status = BerStatus::kTooWide;
        return len;
    }
    for (std::uint32_t k = 0; k < len.count; ++k) {
        if (!next(o)) {
            len.status = BerStatus::kCut;
            return len;
        }
        ++len.octets;
        if (len.value >> 48 != 0) {
            len.status = BerStatus::kReserved;
            return len;
        }
        len.value = len.value << 8 | o;
    }
    return len;
}

// One header read from the start of a span.
struct BerHeader {
    BerIdentifier id;
    BerLength length;

    constexpr BerStatus Status() const { return id.status != BerStatus::kOk ? id.status : length.status; }
    constexpr bool Ok() const { return Status() == BerStatus::kOk; }
    constexpr std::size_t Size() const { return std::size_t{id.octets} + length.octets; }
    // The two zero octets that close an indefinite length.
    constexpr bool IsEndOfContents() const {
        return Ok() && id.first == 0 && length.octets == 1 && length.value == 0 &&
               !length.indefinite;
    }
    // A definite length that runs past the `available` octets after the header.
    constexpr bool ContentsCut(std::size_t available) const {
        return !length.indefinite && length.value > available;
    }
};

struct BerLimits {
    std::uint32_t identifierOctets = kBerAnyWidth;
    std::uint32_t lengthCount = 126;
};

// The header at the start of `octets`; no octet outside the span is read.
// The length is read only when the identifier is complete.
constexpr BerHeader ReadBerHeader(std::span<const std::uint8_t> octets, BerLimits limits = {}) {
    std::size_t at = 0;
    const auto next = [&](std::uint8_t& o) {
        if (at >= octets.size()) return false;
        o = octets[at++];
        return true;
    };
    BerHeader h;
    h.id = ReadBerIdentifier(next, limits.identifierOctets);
    if (h.id.status == BerStatus::kOk) h.length = ReadBerLength(next, limits.lengthCount);
    return h;
}

}  // namespace quorvan
