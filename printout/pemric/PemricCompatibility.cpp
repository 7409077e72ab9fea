// Message and parameter compatibility information of Pemric messages: what
// an exchange that does not understand the message or parameter is to do.
// Every line is a pointer line; the fields are decoded only while
// compatibility decoding is on.
#include <algorithm>
#include <charconv>
#include <span>

#include "framework/ValueText.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricState.h"

namespace quorvan {
namespace {

constexpr ValueText kTransit[] = {{0, "transit interpretation"}, {1, "end node interpretation"}};
constexpr ValueText kRelease[] = {{0, "do not release call"}, {1, "release call"}};
constexpr ValueText kNotify[] = {{0, "do not send notification"}, {1, "send notification"}};
constexpr ValueText kDiscardMessage[] = {{0, "do not discard message (pass on)"},
                                         {1, "discard message"}};
constexpr ValueText kMciPassOn[] = {{0, "release call"}, {1, "discard message"}};
constexpr ValueText kPciPassOn[] = {{0, "release call"},
                                    {1, "discard message"},
                                    {2, "discard parameter"},
                                    {3, "reserved (interpreted as 00)"}};
constexpr ValueText kExtension[] = {{0, "information continues through the next octet"},
                                    {1, "last octet"}};
// Fields whose values carry no meaning of their own.
constexpr std::span<const ValueText> kUnnamed{};

struct CompatibilityField {
    std::string_view label;
    int startBit;
    int stopBit;
    std::span<const ValueText> meanings;
};

constexpr CompatibilityField kMci[] = {
    {"Transit at Intermediate Exchnage Indicator", 0, 0, kTransit},
    {"Release Call Indicator", 1, 1, kRelease},
    {"Send Notification Indicator", 2, 2, kNotify},
    {"Discard Message Indicator", 3, 3, kDiscardMessage},
    {"Pass On Not Possible Indicator", 4, 4, kMciPassOn},
    {"Broadband/Narrowband Indicator", 5, 6, kUnnamed},
    {"Extension indicator (ext)", 7, 7, kExtension},
};

constexpr CompatibilityField kPciOctet1[] = {
    {"Transit at Intermediate Exchnage Indicator", 0, 0, kTransit},
    {"Release Call Indicator", 1, 1, kRelease},
    {"Send Notification Indicator", 2, 2, kNotify},
    {"Discard Message Indicator", 3, 3, kDiscardMessage},
    {"Discard Parameter Indicator", 4, 4, kDiscardMessage},
    {"Pass On Not Possible Indicator", 5, 6, kPciPassOn},
    {"Extension indicator (ext)", 7, 7, kExtension},
};

// Octet 2 of an internal PCI: "Spare" shows "?" for every value, 4 to 31 too.
constexpr CompatibilityField kPciOctet2[] = {
    {"Broadband/Narrowband Indicator", 0, 1, kUnnamed},
    {"Spare", 2, 6, kUnnamed},
    {"Extension indicator (ext)", 7, 7, kExtension},
};

void Pointer(QuorvanDecoder& qd, std::string_view indent, std::string_view label,
             std::string_view value) {
    if (Pemric(qd).pointerLines) qd.PrintLine(indent, label, value);
}

// The value of a word read with the word bound: 0 past it (its error lines
// were printed with the word's text).
int BoundedValue(QuorvanDecoder& qd, int index) {
    const PemricState& s = Pemric(qd);
    if (index < 0 || index >= s.wordBound || index >= static_cast<int>(s.bits.size())) return 0;
    return s.bits[static_cast<std::size_t>(index)];
}

// A field line's value, "<bit map>, <value>, <meaning>", fits in this room:
// eight map positions, a value below 256 and the longest meaning.
constexpr std::size_t kFieldRoom = 96;

constexpr bool MeaningsFit(std::span<const CompatibilityField> fields) {
    for (const CompatibilityField& f : fields) {
        for (const ValueText& row : f.meanings) {
            if (row.text.size() > kFieldRoom - 16) return false;
        }
    }
    return true;
}
static_assert(MeaningsFit(kMci) && MeaningsFit(kPciOctet1) && MeaningsFit(kPciOctet2));

char* PutText(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

void Fields(QuorvanDecoder& qd, const std::string& indent, int value,
            std::span<const CompatibilityField> fields) {
    if (!Pemric(qd).pointerLines) return;
    std::string map;  // eight positions: no allocation
    std::int32_t field = 0;
    char text[kFieldRoom];
    for (const CompatibilityField& f : fields) {
        ConvertBitFieldInto(static_cast<std::uint32_t>(value), f.startBit, f.stopBit, 8, map,
                            field);
        char* at = PutText(text, map);
        at = PutText(at, ", ");
        at = std::to_chars(at, at + 12, field).ptr;
        at = PutText(at, ", ");
        at = PutText(at, LookupText(f.meanings, field, "?"));
        qd.PrintLine(indent, f.label, std::string_view(text, static_cast<std::size_t>(at - text)));
    }
}

}  // namespace

void PrintPemricMci(QuorvanDecoder& qd, int wordIndex, const std::string& indent, int internal) {
    const bool isInternal = internal != 0;
    PemricWordRoom room;
    Pointer(qd, indent, isInternal ? "Internal MCI Pointer" : "External MCI Pointer",
            FormatPemricWordView(qd, wordIndex, room));
    const int target = PemricWordValue(Pemric(qd), wordIndex);
    Pointer(qd, indent, isInternal ? " Internal MCI" : " External MCI",
            FormatPemricWordView(qd, target, room));
    if (!Pemric(qd).decodeCi) return;
    Fields(qd, indent + " ", BoundedValue(qd, target), kMci);
}

void PrintPemricPci(QuorvanDecoder& qd, int pointer, const std::string& indent, int internal,
                    int instance) {
    const bool isInternal = internal != 0;
    const std::string field = indent + " ";
    // "External PCI (Instance <n>)" and the same with " (Octet-1)"
    constexpr std::string_view kOctet1 = " (Octet-1)";
    char name[64];
    char* nameEnd = PutText(name, isInternal ? "Internal PCI" : "External PCI (Instance ");
    if (!isInternal) {
        nameEnd = std::to_chars(nameEnd, nameEnd + 12, instance).ptr;
        *nameEnd++ = ')';
    }
    const std::string_view shortName(name, static_cast<std::size_t>(nameEnd - name));
    Pointer(qd, indent, "", "");
    if (pointer == 0) {
        Pointer(qd, indent, shortName, isInternal ? "No Internal PCI" : "No External PCI");
        Pointer(qd, indent, "", "");
        return;
    }
    nameEnd = PutText(nameEnd, kOctet1);
    PemricWordRoom room;
    const std::string_view word = FormatPemricWordView(qd, pointer, room);
    Pointer(qd, indent, std::string_view(name, static_cast<std::size_t>(nameEnd - name)), word);
    const int octet1 = BoundedValue(qd, pointer);
    if (Pemric(qd).decodeCi) {
        Fields(qd, field, octet1, kPciOctet1);
        if (isInternal && (octet1 & 0x80) == 0) {
            Pointer(qd, indent, "Internal PCI (Octet-2)",
                    FormatPemricWordView(qd, pointer + 1, room));
            Fields(qd, field, BoundedValue(qd, pointer + 1), kPciOctet2);
        }
    }
    Pointer(qd, field, "", "");
}

}  // namespace quorvan
