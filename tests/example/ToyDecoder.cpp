#include "tests/example/ToyDecoder.h"

#include <cstdint>
#include <string>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "framework/OutputPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan::example {
namespace {

// Step 4: the value tables, as data.
constexpr ValueText kMessageTypes[] = {{1, "Ping"}, {2, "Pong"}, {3, "Bye"}};
constexpr ValueText kPriorities[] = {{0, "Normal"}, {1, "High"}};
constexpr ValueText kUrgent[] = {{0, "Not urgent"}, {1, "Urgent"}};

// The two header octets as bit-field rows: octet (from the header's first),
// lowest bit, highest bit, label, texts, fallback.
constexpr BitField kHeaderFields[] = {
    {0, 0, 7, "Message type", kMessageTypes, "Spare"},
    {1, 0, 3, "Priority", kPriorities, "Spare"},
    {1, 7, 7, "Urgent indicator", kUrgent, "Spare"},
};

constexpr std::string_view kIndent = " ";

// Step 3: every octet through the bounded cursor over the user part.
void PrintToy(OutputPrinter& out, OctetView v) {
    out.PrintLine("", "DATA - TOY", {}, 0);

    // Two octets of bit fields: a view of exactly those octets, whose rows
    // the shared printer reads (and marks) through it.
    const OctetView header = v.Sub(2);
    if (!v.Failed()) {
        for (const BitField& row : kHeaderFields) PrintField(out, header, kIndent, row);
    }
    const std::uint16_t sequence = v.U16();
    if (!v.Failed()) out.PrintLine(kIndent, "Sequence number", std::to_string(sequence));

    const std::uint8_t length = v.U8();
    OctetView octets = v.Sub(length);
    if (!v.Failed()) {
        std::string text;
        while (octets.Has(1)) text += PrintableChar(octets.U8());
        out.PrintLine(kIndent, "Text", text);
    }
    if (v.Failed()) out.PrintLine("", "Error : TOY message shorter than its fields", {}, 0);
}

// Step 2: the MTP3 user entry hands on the user part as a view.
void DecodeToy(DecodeContext& ctx, const Mtp3UserCall& call) {
    PrintToy(ctx.Printer(), call.user);
}

}  // namespace

void RegisterToyDecoders() {
    RegisterMtp3User({.word = kToyWord, .decode = DecodeToy});
}

}  // namespace quorvan::example
