// What an input file is, told from its first octets: a packet capture by its
// file's magic number (classic pcap in either octet order, with microsecond
// or nanosecond time stamps; pcapng; snoop), binary octets that no text
// trace holds, or text. The capture readers then take a capture whatever
// the decoder mode, and binary input is refused instead of printed as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quorvan {

enum class InputKind { Text, ClassicPcap, Pcapng, Snoop, Binary };

struct InputSniff {
    InputKind kind = InputKind::Text;
    // For binary input, what it looks like ("binary data: a NUL octet at
    // offset 12"); empty otherwise.
    std::string looksLike;
};

// The octets looked at: the first 4 KB.
inline constexpr std::size_t kSniffSize = 4096;

// Judges the first octets of a file (up to kSniffSize; fewer when the file
// is shorter). A capture header cut short still counts as a capture, so
// that its reader says where it ends.
InputSniff SniffInput(std::span<const std::uint8_t> head);

inline bool IsCapture(InputKind kind) {
    return kind == InputKind::ClassicPcap || kind == InputKind::Pcapng || kind == InputKind::Snoop;
}

}  // namespace quorvan
