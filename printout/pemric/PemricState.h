// State of the Pemric module, shared by its source files: the tables of the
// table file, the print options, the message being decoded with its tag
// index, and the mode-5 reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

struct PemricTag {
    std::string name;
    bool known = false;
    std::int8_t octetsPerWord = 1;
    bool lowOctetFirst = true;
    bool hasScript = false;
    std::string script;
    std::int32_t decodeNumber = 0;
};

struct PemricMessageName {
    std::string name;
    bool known = false;
};

struct PemricIndexEntry {
    bool present = false;
    std::string instances;  // "I1=01 02,I2=0A"
};

struct PemricState {
    static constexpr int kStartWordBound = 4095;

    // Table file
    bool loaded = false;
    std::string folder = "\\ICF\\PEMRIC";
    std::string fileName = "PEMRIC.ICF";
    // The table file as a configuration line named it (empty: the default
    // file), and the last failure said of it.
    std::string configuredPath;
    std::string reportedProblem;
    std::string activeConfig;
    bool pointerLines = true;   // :PRINT_CI_AND_POINTERS_ON/OFF
    bool wordDetails = true;    // :PRINT_POINTERS_ON/OFF
    bool decodeCi = true;       // :DECODE_CI_ON/OFF
    bool dataBlockLine = true;  // :PRINT_PARA_DATA_BLOCK_ON/OFF
    std::vector<PemricMessageName> messages;
    std::vector<PemricTag> tags;

    // Message being decoded
    std::vector<std::string> words;
    std::vector<std::uint16_t> bits;  // each word's 16-bit pattern
    int wordBound = kStartWordBound;
    int currentTag = 0;
    std::vector<PemricIndexEntry> index;
    bool indexBuilt = false;

    // Communication-buffer trace-log reader: whether the buffer being
    // collected has words yet, and per input whether a CB POINTER line was
    // met.
    bool collecting = false;
    bool wordsTaken = false;
    bool pointerSeen = false;
    std::vector<std::string> store;
    int wordIndex = 0;
    int stopPosition = 0;
};

// The text shown for a word (FormatPemricWord) into a reused string.
void FormatPemricWordInto(DecodeContext& ctx, int word, std::string& text);

// Room for the text of a word with its details, so that showing a word
// allocates nothing.
using PemricWordRoom = std::array<char, 64>;
// The text shown for a word (FormatPemricWord), its error lines printed:
// the word itself or its details written into the room. Valid while the
// room and the message's words stay. For a line about to be printed: while
// the result output is suppressed it builds nothing and is empty.
std::string_view FormatPemricWordView(DecodeContext& ctx, int word, PemricWordRoom& room);

inline PemricState& Pemric(DecodeContext& ctx) {
    return ctx.Module<PemricState>();
}

// The 16-bit pattern of a word text: its hex digits read from the right (a
// non-hex character ends them), so a short word counts as filled with
// leading zeros.
inline std::uint16_t PemricWordBits(const std::string& text) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(Hex2Decimal(text)) & 0xFFFFU);
}

// Word i of the current message as the walk takes pointers, counts and
// lengths: a 16-bit signed number, 0 outside the words handed in.
inline int PemricWordValue(const PemricState& s, int i) {
    if (i < 0 || i >= static_cast<int>(s.bits.size())) return 0;
    return static_cast<std::int16_t>(s.bits[static_cast<std::size_t>(i)]);
}

// Steps of an instance and of a tag's parameter block that the walk and
// the tag index share: a count or length whose words would lie outside the
// words handed in reads as 0.
inline bool PemricReachInside(const PemricState& s, long long lastWord) {
    return lastWord < static_cast<long long>(s.words.size());
}

// A tag or instance pointer at word i: a block whose first `reach` + 1
// words are not all among the words handed in reads as 0, as if absent.
inline int PemricPointerValue(const PemricState& s, int i, int reach) {
    const int value = PemricWordValue(s, i);
    return value > 0 &&
                   static_cast<long long>(value) + reach >= static_cast<long long>(s.bits.size())
               ? 0
               : value;
}

// A count or length at word `at` naming `span` words per unit after it; 0
// when those words lie outside the words handed in.
inline int PemricCountValue(const PemricState& s, int at, int span) {
    const int value = PemricWordValue(s, at);
    if (value <= 0) return 0;
    return PemricReachInside(s, static_cast<long long>(at) + 1LL * span * value) ? value : 0;
}

// The tag's entry, or the entry of a tag the table does not know.
inline const PemricTag& PemricTagEntry(const PemricState& s, int tag) {
    static const PemricTag kUnknown = [] {
        PemricTag unknown;
        unknown.name = "UNKNOWN PARAMETER";
        return unknown;
    }();
    if (tag < 0 || tag >= static_cast<int>(s.tags.size())) return kUnknown;
    const PemricTag& entry = s.tags[static_cast<std::size_t>(tag)];
    return entry.known ? entry : kUnknown;
}

// The octets of one data word in the tag's order: one or two.
inline int PemricWordOctets(std::uint16_t bits, int octetsPerWord, bool lowOctetFirst,
                            std::uint8_t out[2]) {
    const auto high = static_cast<std::uint8_t>(bits >> 8);
    const auto low = static_cast<std::uint8_t>(bits & 0xFF);
    if (octetsPerWord == 2) {
        out[0] = lowOctetFirst ? low : high;
        out[1] = lowOctetFirst ? high : low;
        return 2;
    }
    out[0] = lowOctetFirst ? low : high;
    return 1;
}

}  // namespace quorvan
