#include "tests/example/ToyDecoder.h"

#include <cstdint>
#include <string>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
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

constexpr std::string_view kIndent = " ";

// Step 3: every octet through the bounded cursor over the user part.
void DecodeToy(DecodeContext& ctx, const Mtp3UserCall& call) {
    OutputPrinter& out = ctx.Printer();
    OctetView v(ctx.Buffer(), call.userIndex + 1, call.lastOctet + 1);
    out.PrintLine("", "DATA - TOY", {}, 0);

    // Two octets of bit fields: the view says they are there, the shared
    // printer reads (and marks) them.
    const int header = v.Position();
    if (v.Skip(2)) {
        PrintBitField(ctx, kIndent, "Message type", header, 0, 7, kMessageTypes, "Spare");
        PrintBitField(ctx, kIndent, "Priority", header + 1, 0, 3, kPriorities, "Spare");
        PrintBitField(ctx, kIndent, "Urgent indicator", header + 1, 7, 7, kUrgent, "Spare");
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

}  // namespace

void RegisterToyDecoders() {
    RegisterMtp3User({.word = kToyWord, .decode = DecodeToy});
}

}  // namespace quorvan::example
