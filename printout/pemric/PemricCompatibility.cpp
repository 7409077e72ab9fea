// Message and parameter compatibility information of Pemric messages: what
// an exchange that does not understand the message or parameter is to do.
// Every line is a pointer line; the fields are decoded only while
// compatibility decoding is on.
#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <vector>

#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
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

// A value no row names shows "?".
constexpr BitField kMci[] = {
    {0, 0, 0, "Transit at Intermediate Exchnage Indicator", kTransit, "?"},
    {0, 1, 1, "Release Call Indicator", kRelease, "?"},
    {0, 2, 2, "Send Notification Indicator", kNotify, "?"},
    {0, 3, 3, "Discard Message Indicator", kDiscardMessage, "?"},
    {0, 4, 4, "Pass On Not Possible Indicator", kMciPassOn, "?"},
    {0, 5, 6, "Broadband/Narrowband Indicator", kUnnamed, "?"},
    {0, 7, 7, "Extension indicator (ext)", kExtension, "?"},
};

constexpr BitField kPciOctet1[] = {
    {0, 0, 0, "Transit at Intermediate Exchnage Indicator", kTransit, "?"},
    {0, 1, 1, "Release Call Indicator", kRelease, "?"},
    {0, 2, 2, "Send Notification Indicator", kNotify, "?"},
    {0, 3, 3, "Discard Message Indicator", kDiscardMessage, "?"},
    {0, 4, 4, "Discard Parameter Indicator", kDiscardMessage, "?"},
    {0, 5, 6, "Pass On Not Possible Indicator", kPciPassOn, "?"},
    {0, 7, 7, "Extension indicator (ext)", kExtension, "?"},
};

// Octet 2 of an internal PCI: "Spare" shows "?" for every value, 4 to 31 too.
constexpr BitField kPciOctet2[] = {
    {0, 0, 1, "Broadband/Narrowband Indicator", kUnnamed, "?"},
    {0, 2, 6, "Spare", kUnnamed, "?"},
    {0, 7, 7, "Extension indicator (ext)", kExtension, "?"},
};

void Pointer(DecodeContext& ctx, const PemricState& s, std::string_view indent,
             std::string_view label, std::string_view value) {
    if (s.pointerLines) ctx.Printer().PrintLine(indent, label, value);
}

// The value of a word read with the word bound: 0 past it (its error lines
// were printed with the word's text).
int BoundedValue(const PemricState& s, int index) {
    if (index < 0 || index >= s.wordBound || index >= static_cast<int>(s.bits.size())) return 0;
    return s.bits[static_cast<std::size_t>(index)];
}

char* PutText(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

// The value texts of a table's fields, by the field's value: a field's text
// depends on its own bits only, so each is laid out once, and the lines of
// the many MCIs and PCIs of a printout only look them up.
class FieldValueTexts {
  public:
    explicit FieldValueTexts(std::span<const BitField> fields) : fields_(fields) {
        texts_.reserve(fields.size());
        for (const BitField& f : fields) {
            std::vector<std::string>& texts = texts_.emplace_back();
            for (unsigned v = 0; v <= Mask(f); ++v) {
                const auto octet = static_cast<std::uint8_t>(v << f.lowBit);
                FieldLineText line;
                FormatField(line, &octet, f, FieldForm{});
                texts.emplace_back(line.View());
            }
        }
    }

    // The field lines of the octet `value`.
    void Print(OutputPrinter& printer, const std::string& indent, int value) const {
        const unsigned octet = static_cast<unsigned>(value) & 0xFFU;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const BitField& f = fields_[i];
            printer.PrintLine(indent, f.label, texts_[i][(octet >> f.lowBit) & Mask(f)]);
        }
    }

  private:
    static unsigned Mask(const BitField& f) { return (1U << (f.highBit - f.lowBit + 1)) - 1U; }

    std::span<const BitField> fields_;
    std::vector<std::vector<std::string>> texts_;  // by field, then by its value
};

// Laid out when the program starts rather than at the first message.
const FieldValueTexts kMciTexts(kMci);
const FieldValueTexts kPciOctet1Texts(kPciOctet1);
const FieldValueTexts kPciOctet2Texts(kPciOctet2);

// The field lines of one octet; not built while the result output is
// suppressed, as nothing of them would be printed.
void Fields(DecodeContext& ctx, const PemricState& s, const std::string& indent, int value,
            const FieldValueTexts& fields) {
    if (!s.pointerLines || ctx.Options().GetSuppressResultFileOutput()) return;
    fields.Print(ctx.Printer(), indent, value);
}

}  // namespace

void PrintPemricMci(DecodeContext& ctx, int wordIndex, const std::string& indent, int internal) {
    const bool isInternal = internal != 0;
    const PemricState& s = Pemric(ctx);
    PemricWordRoom room;
    Pointer(ctx, s, indent, isInternal ? "Internal MCI Pointer" : "External MCI Pointer",
            FormatPemricWordView(ctx, wordIndex, room));
    const int target = PemricWordValue(s, wordIndex);
    Pointer(ctx, s, indent, isInternal ? " Internal MCI" : " External MCI",
            FormatPemricWordView(ctx, target, room));
    if (!s.decodeCi) return;
    Fields(ctx, s, indent + " ", BoundedValue(s, target), kMciTexts);
}

void PrintPemricPci(DecodeContext& ctx, int pointer, const std::string& indent, int internal,
                    int instance) {
    // Every line is a pointer line whose word is read without its error
    // lines while the result output is suppressed: nothing to do then.
    if (ctx.Options().GetSuppressResultFileOutput()) return;
    const bool isInternal = internal != 0;
    const PemricState& s = Pemric(ctx);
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
    Pointer(ctx, s, indent, "", "");
    if (pointer == 0) {
        Pointer(ctx, s, indent, shortName, isInternal ? "No Internal PCI" : "No External PCI");
        Pointer(ctx, s, indent, "", "");
        return;
    }
    nameEnd = PutText(nameEnd, kOctet1);
    PemricWordRoom room;
    const std::string_view word = FormatPemricWordView(ctx, pointer, room);
    Pointer(ctx, s, indent, std::string_view(name, static_cast<std::size_t>(nameEnd - name)), word);
    const int octet1 = BoundedValue(s, pointer);
    if (s.decodeCi) {
        Fields(ctx, s, field, octet1, kPciOctet1Texts);
        if (isInternal && (octet1 & 0x80) == 0) {
            Pointer(ctx, s, indent, "Internal PCI (Octet-2)",
                    FormatPemricWordView(ctx, pointer + 1, room));
            Fields(ctx, s, field, BoundedValue(s, pointer + 1), kPciOctet2Texts);
        }
    }
    Pointer(ctx, s, field, "", "");
}

}  // namespace quorvan
