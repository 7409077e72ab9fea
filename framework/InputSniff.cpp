#include "framework/InputSniff.h"

#include <algorithm>
#include <array>

namespace quorvan {
namespace {

using Octets = std::span<const std::uint8_t>;

bool StartsWith(Octets head, std::initializer_list<std::uint8_t> prefix) {
    return head.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), head.begin());
}

// Classic pcap: the magic in either order, then the major version 2 in the
// same order (a text that happens to begin with the magic's four
// characters goes on with text, not with 02 00).
bool IsClassicPcap(Octets head) {
    const bool little =
        StartsWith(head, {0xD4, 0xC3, 0xB2, 0xA1}) || StartsWith(head, {0x4D, 0x3C, 0xB2, 0xA1});
    const bool big =
        StartsWith(head, {0xA1, 0xB2, 0xC3, 0xD4}) || StartsWith(head, {0xA1, 0xB2, 0x3C, 0x4D});
    if (!little && !big) return false;
    if (head.size() < 6) return true;
    return little ? head[4] == 2 && head[5] == 0 : head[4] == 0 && head[5] == 2;
}

// pcapng: the section header's block type (LF CR CR LF, which a text may
// begin with too) and its octet-order magic at offset 8.
bool IsPcapng(Octets head) {
    if (!StartsWith(head, {0x0A, 0x0D, 0x0D, 0x0A})) return false;
    if (head.size() < 12) return true;
    const Octets order = head.subspan(8, 4);
    return StartsWith(order, {0x1A, 0x2B, 0x3C, 0x4D}) ||
           StartsWith(order, {0x4D, 0x3C, 0x2B, 0x1A});
}

// snoop: "snoop" and a NUL at least (the magic is "snoop" and three NULs).
bool IsSnoop(Octets head) {
    const std::array<std::uint8_t, 8> magic{'s', 'n', 'o', 'o', 'p', 0, 0, 0};
    if (head.size() < 6) return false;
    const std::size_t n = std::min(head.size(), magic.size());
    return std::equal(magic.begin(), magic.begin() + static_cast<std::ptrdiff_t>(n), head.begin());
}

// A control octet that text lines do not hold: all below blank except tab,
// line feed, vertical tab, form feed, carriage return, end-of-file (1A) and
// escape, and DEL. Octets above 127 are Windows-1252 text.
bool IsBinaryOctet(std::uint8_t c) {
    if (c == 0x7F) return true;
    if (c >= 0x20) return false;
    return c != '\t' && c != '\n' && c != 0x0B && c != '\f' && c != '\r' && c != 0x1A && c != 0x1B;
}

}  // namespace

InputSniff SniffInput(Octets head) {
    head = head.first(std::min(head.size(), kSniffSize));
    if (IsClassicPcap(head)) return {InputKind::ClassicPcap, {}};
    if (IsPcapng(head)) return {InputKind::Pcapng, {}};
    if (IsSnoop(head)) return {InputKind::Snoop, {}};
    if (const auto nul = std::find(head.begin(), head.end(), 0); nul != head.end()) {
        return {InputKind::Binary, "binary data, not text: a NUL octet at offset " +
                                       std::to_string(nul - head.begin())};
    }
    // More than one octet in ten of control codes that no text holds.
    const auto odd =
        static_cast<std::size_t>(std::count_if(head.begin(), head.end(), IsBinaryOctet));
    if (odd >= 4 && odd * 10 > head.size()) {
        return {InputKind::Binary, "binary data, not text: " + std::to_string(odd) +
                                       " of the first " + std::to_string(head.size()) +
                                       " octets are control codes"};
    }
    return {};
}

}  // namespace quorvan
