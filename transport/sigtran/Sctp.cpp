#include "transport/sigtran/Sctp.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {

namespace {

constexpr int kCommonHeaderLength = 12;
constexpr int kChunkHeaderLength = 4;
constexpr int kDataHeaderLength = 16;  // chunk header, TSN, stream, sequence, PPID
// The largest identifier kept as the payload protocol code.
constexpr std::uint32_t kMaxPayloadProtocolCode = 0x7FFF;
constexpr std::string_view kChunkTypeLabel = "Chunck Type";
// Chunks: type, flags, two-octet length (the header counted), padded to four octets.
constexpr TlvLayout kChunkLayout{1, 2, 2, true, 4, ByteOrder::kBigEndian};

struct SctpState {
    std::string chunkTypeName;
    std::int16_t payloadProtocolCode = -1;
};

constexpr ValueText kChunkTypes[] = {
    {0, "DATA, Payload"},
    {1, "INIT, Initiation"},
    {2, "INIT ACK, Initiation Acknowledgement"},
    {3, "SACK, Selective Acknowledgement"},
    {4, "HEARTBEAT, Heartbeat Request"},
    {5, "HEARTBEAT ACK, Heartbeat Acknowledgement"},
    {6, "ABORT, Abort"},
    {7, "SHUTDOWN, Shutdown"},
    {8, "SHUTDOWN ACK, Shutdown Acknowledgement"},
    {9, "ERROR, Operation Error"},
    {10, "COOKIE ECHO, State Cookie"},
    {11, "COOKIE ACK, Cookie Acknowledgement"},
    {12, "ECNE, Reserved for Explicit Congestion Notification Echo"},
    {13, "CWR, Reserved for Congestion Window Reduced"},
    {14, "SHUTDOWN COMPLETE, Shutdown Complete"},
    {192, "Forward TSN."},
};

// As many "=" as the text has characters (a chunk type's text or label).
constexpr std::string_view kRule =
    "================================================================";
constexpr bool RuleCoversChunkTypes() {
    for (const ValueText& row : kChunkTypes) {
        if (row.text.size() > kRule.size()) return false;
    }
    return kChunkTypeLabel.size() <= kRule.size();
}
static_assert(RuleCoversChunkTypes());

std::string_view Underline(std::string_view text) {
    return kRule.substr(0, text.size());
}

void PrintHeading(DecodeContext& ctx, std::string_view text) {
    ctx.Printer().PrintLine("", text, "", 0);
}

// Calls fn with every octet of the view, read: a view inside the message
// array is read at once and its octets marked read together, one reaching
// past it octet by octet.
template <class Fn>
void ForEachOctet(OctetView octets, Fn&& fn) {
    const std::span<const std::uint8_t> cells = octets.PeekOctets();
    if (static_cast<int>(cells.size()) == octets.Remaining()) {
        for (const std::uint8_t octet : cells) fn(octet);
        octets.Buffer().MarkOctetsRead(octets.Position(), octets.Remaining());
        return;
    }
    while (!octets.AtEnd()) fn(octets.U8());
}

// Every octet of the view, read, a blank between.
std::string HexOctets(OctetView octets) {
    const auto count = static_cast<std::size_t>(std::max(octets.Remaining(), 0));
    std::string text(count > 0 ? count * 3 - 1 : 0, ' ');
    std::size_t at = 0;
    ForEachOctet(octets, [&text, &at](int octet) {
        text[at] = kUpperHexDigits[(octet >> 4) & 0xF];
        text[at + 1] = kUpperHexDigits[octet & 0xF];
        at += 3;
    });
    return text;
}

// The line of the view's octets in hex; where the printer drops the line,
// the octets are only read.
void PrintOctets(DecodeContext& ctx, std::string_view label, const OctetView& octets) {
    if (ctx.Printer().DropsLines()) {
        ForEachOctet(octets, [](int) {});
        return;
    }
    ctx.Printer().PrintLine("", label, HexOctets(octets));
}

// The line of a number, laid out only where it is printed.
void PrintNumber(DecodeContext& ctx, std::string_view label, int value) {
    if (!ctx.Printer().DropsLines()) ctx.Printer().PrintLine("", label, std::to_string(value));
}

constexpr FieldForm kHexValueOnly{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};

void DecodeDataChunk(DecodeContext& ctx, const OctetView& chunk, SccpMessageInfo& sccp) {
    if (!chunk.Has(kDataHeaderLength)) {
        PrintHeading(ctx, "Error : DATA chunk too short for its header");
        return;
    }
    OctetView payload = chunk.Rest();
    payload.Skip(kChunkHeaderLength);
    OctetView header = payload.Sub(kDataHeaderLength - kChunkHeaderLength);
    // The payload protocol identifier, looked at before it is read.
    const std::uint32_t identifier = header.PeekNumber(8, 4).value_or(0);
    PrintOctets(ctx, "TSN", header.Sub(4));
    PrintOctets(ctx, "Stream Identifier", header.Sub(2));
    PrintOctets(ctx, "Stream Sequence Number", header.Sub(2));

    // The payload goes to the protocol registered for its identifier; an
    // identifier nobody registered, or a protocol registered by name only,
    // is not decoded and the walk goes on with the next chunk.
    const SctpPayloadEntry* const entry = FindSctpPayload(identifier);
    if (ctx.Printer().DropsLines()) {
        PrintOctets(ctx, "Payload Protocol Identifier", header.Sub(4));
    } else {
        std::string ppid = HexOctets(header.Sub(4));
        ppid += ", ";
        ppid += entry != nullptr ? entry->name : std::string_view("Unknown");
        ctx.Printer().PrintLine("", "Payload Protocol Identifier", ppid);
    }
    ctx.Module<SctpState>().payloadProtocolCode =
        entry != nullptr && identifier <= kMaxPayloadProtocolCode
            ? static_cast<std::int16_t>(identifier)
            : std::int16_t{0};

    if (entry != nullptr && entry->decode != nullptr) {
        entry->decode(ctx, {.chunk = chunk, .payload = payload, .sccp = &sccp});
    }
}

// True when every octet of the view is zero: fill after the last chunk,
// which no chunk can be (a chunk is at least four octets long).
bool OnlyZeroFill(const OctetView& fill) {
    for (int i = 0; i < fill.Remaining(); ++i) {
        if (fill.Peek(i) != 0) return false;
    }
    return true;
}

void PrintRawChunkOctets(DecodeContext& ctx, const OctetView& chunk) {
    PrintHeading(ctx, "Decoding not implemented. Raw octets printed below.");
    const int previousAlign = ctx.Printer().SetPrintAlignLeft(0);
    // "Octet-n" and the octet's two hex digits, laid out in place (a chunk
    // may have hundreds of octets).
    // The number is counted up in its digits.
    char label[24] = {'O', 'c', 't', 'e', 't', '-', '1'};
    constexpr std::size_t kNumberAt = 6;
    std::size_t size = kNumberAt + 1;
    OctetView value = chunk.Rest();
    value.Skip(kChunkHeaderLength);
    if (ctx.Printer().DropsLines()) {
        ForEachOctet(value, [](int) {});
        ctx.Printer().SetPrintAlignLeft(previousAlign);
        return;
    }
    ForEachOctet(value, [&](int octet) {
        const char hex[2] = {kUpperHexDigits[(octet >> 4) & 0xF], kUpperHexDigits[octet & 0xF]};
        ctx.Printer().PrintLine("", std::string_view(label, size), std::string_view(hex, 2));
        std::size_t digit = size;
        while (digit > kNumberAt && label[digit - 1] == '9') label[--digit] = '0';
        if (digit > kNumberAt) {
            ++label[digit - 1];
        } else {
            label[kNumberAt] = '1';  // 9..9 becomes 10..0
            label[size++] = '0';
        }
    });
    ctx.Printer().SetPrintAlignLeft(previousAlign);
}

}  // namespace

int DecodeSctp(DecodeContext& ctx, const OctetView& packet, SccpMessageInfo& sccp) {
    if (!packet.Has(kCommonHeaderLength)) {
        PrintHeading(ctx, "Error : SCTP common header cut short by the end of the packet");
        return packet.End();
    }
    OctetView ports = packet.Rest();
    PrintNumber(ctx, "Source Port", ports.U16());
    PrintNumber(ctx, "Destination Port", ports.U16());
    PrintOctets(ctx, "Verification Tag", ports.Sub(4));
    PrintOctets(ctx, "Checksum", ports.Sub(4));

    auto& state = ctx.Module<SctpState>();
    TlvWalker walker(ports, kChunkLayout);
    int walkedEnd = walker.Position();
    // Each chunk is padded to a multiple of four octets; 1 to 3 octets left
    // after the last chunk, and zero fill up to the end of the packet, are no
    // chunk and are left to the caller.
    while (!OnlyZeroFill(OctetView(packet.Buffer(), walker.Position(), packet.End()))) {
        const std::optional<TlvItem> item = walker.Next();
        if (!item) break;
        const int chunk = item->start;
        OctetView header = walker.Header(*item);
        const int type = header.U8();
        const ValueText* known = FindValueText(kChunkTypes, type);
        const std::string_view typeText = known ? known->text : std::string_view("Unknown");
        state.chunkTypeName.assign(typeText);
        ctx.Printer().PrintLine("", kChunkTypeLabel, typeText);
        ctx.Printer().PrintLine("", Underline(kChunkTypeLabel), Underline(typeText));
        PrintField(ctx.Printer(), header, "", {0, 0, 7, "Chunck Flags"}, kHexValueOnly);
        header.Skip(1);
        const int length = header.U16();
        PrintNumber(ctx, "Chunck Length", length);
        if (item->status == TlvStatus::kLengthBelowHeader) {
            PrintHeading(ctx, "Error : Chunck Length below 4, the chunk walk ends here");
            walkedEnd = chunk + kChunkHeaderLength;
            break;
        }
        const int chunkEnd = item->valueEnd;
        const bool cutShort = item->status == TlvStatus::kOverlong;
        if (cutShort) {
            PrintHeading(ctx, "Error : Chunck Length reaches beyond the end of the packet");
        }

        if (type == 0) {
            DecodeDataChunk(ctx, OctetView(packet.Buffer(), chunk, chunkEnd), sccp);
        } else if (known) {
            PrintRawChunkOctets(ctx, OctetView(packet.Buffer(), chunk, chunkEnd));
        } else {
            PrintHeading(ctx, "");
            PrintHeading(ctx, "Decoding not implemented.");
            PrintHeading(ctx, "");
        }
        walkedEnd = chunkEnd;
        if (cutShort) break;
    }
    return walkedEnd;
}

std::string GetSctpChunkTypeName(DecodeContext& ctx) {
    return ctx.Module<SctpState>().chunkTypeName;
}

std::int16_t GetSctpPayloadProtocolCode(DecodeContext& ctx) {
    return ctx.Module<SctpState>().payloadProtocolCode;
}

void ResetSctpPayloadProtocolCode(DecodeContext& ctx) {
    ctx.Module<SctpState>().payloadProtocolCode = -1;
}

}  // namespace quorvan
