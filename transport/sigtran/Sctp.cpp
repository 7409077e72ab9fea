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
#include "transport/mtp/Mtp3Common.h"
#include "transport/sigtran/M3ua.h"

namespace quorvan {

namespace {

constexpr int kCommonHeaderLength = 12;
constexpr int kChunkHeaderLength = 4;
constexpr int kDataHeaderLength = 16;  // chunk header, TSN, stream, sequence, PPID
constexpr int kSuaHeaderLength = 8;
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

// Payload protocol identifiers known by their last octet (the first three
// octets zero) and the code kept for the capture export.
struct PayloadProtocol {
    int identifier;
    std::int16_t code;
    std::string_view text;
};

constexpr PayloadProtocol kPayloadProtocols[] = {
    {1, 1, ", IUA"},  {2, 2, ", M2UA"},        {3, 3, ", M3UA"}, {4, 4, ", SUA"},
    {5, 5, ", M2PA"}, {7, 7, ", H.248 (GCP)"}, {8, 8, ", BICC"},
};

enum PayloadCode : std::int16_t { kUnknown = 0, kM3ua = 3, kSua = 4, kGcp = 7, kBicc = 8 };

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

constexpr FieldForm kHexValueOnly{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};

void DecodeSuaHeader(DecodeContext& ctx, const SctpPayload& p) {
    const int payload = p.payload;
    const int chunkEnd = p.chunkEnd;
    ctx.Printer().SetProtocolName("SUA");
    if (chunkEnd - payload < kSuaHeaderLength) {
        PrintHeading(ctx, "Error : SUA header cut short by the end of the chunk");
    } else {
        OctetView header(ctx.Buffer(), payload, chunkEnd);
        ctx.Printer().PrintLine("", "Version", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Reserved", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Message Class", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Message Type", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Message Length", std::to_string(header.U32()));
    }
    ctx.Printer().SetProtocolName("SCTP");
}

// M2PA (RFC 4165): the common header; a User Data message then carries its
// BSN and FSN and the MTP3 message behind one priority octet, which goes to
// the hub as an MTP3 message: its SIF length is written over the last FSN
// octet and the priority octet, as the MTP2 decoder does with its header.
void DecodeM2paPayload(DecodeContext& ctx, const SctpPayload& p) {
    constexpr int kHeader = 8;
    constexpr int kUserDataFixed = kHeader + 8 + 1;  // header, BSN, FSN, priority
    const int payload = p.payload;
    ctx.Printer().SetProtocolName("M2PA");
    if (p.chunkEnd - payload < kHeader) {
        PrintHeading(ctx, "Error : M2PA header cut short by the end of the chunk");
        ctx.Printer().SetProtocolName("SCTP");
        return;
    }
    OctetView header(ctx.Buffer(), payload, p.chunkEnd);
    const int version = header.U8();
    header.Skip(1);
    const int messageClass = header.U8();
    const int type = header.U8();
    const std::uint32_t length = header.U32();
    ctx.Printer().PrintLine("", "Version", std::to_string(version));
    ctx.Printer().PrintLine("", "Message Class", std::to_string(messageClass));
    ctx.Printer().PrintLine("", "Message Type",
                            std::to_string(type) + (type == 1   ? ", User Data"
                                                    : type == 2 ? ", Link Status"
                                                                : ", Unknown"));
    ctx.Printer().PrintLine("", "Message Length", std::to_string(length));
    const int end = length >= kHeader && length <= static_cast<std::uint32_t>(p.chunkEnd - payload)
                        ? payload + static_cast<int>(length)
                        : p.chunkEnd;
    if (type == 2 && end - payload >= kHeader + 4) {
        ctx.Printer().PrintLine("", "Link Status",
                                std::to_string(OctetView(ctx.Buffer(), payload + 8, end).U32()));
    } else if (type == 1 && end - payload >= kHeader + 8) {
        OctetView numbers(ctx.Buffer(), payload + 8, end);
        ctx.Printer().PrintLine("", "BSN", std::to_string(numbers.U32() & 0xFFFFFF));
        ctx.Printer().PrintLine("", "FSN", std::to_string(numbers.U32() & 0xFFFFFF));
        if (end - payload > kUserDataFixed) {
            const int priorityOctet = payload + kUserDataFixed - 1;
            ctx.Printer().PrintLine("", "Priority", std::to_string(numbers.U8() >> 6));
            const int sio = priorityOctet + 1;
            const int sifOctets = end - sio - 1;
            ctx.Buffer().SetOctetDecimal(sio - 2, sifOctets % 256);
            ctx.Buffer().SetOctetDecimal(sio - 1, sifOctets / 256);
            ctx.Hub().DecodeMessageOctets(sio - 2, -1, ToInt(DataType::Mtp3), 0, 0);
        }
    }
    ctx.Printer().SetProtocolName("SCTP");
}

// BICC goes through the hub's code for BICC without MTP3 header, which takes
// a two-octet length (low-order octet first) before the message: the last
// two identifier octets are borrowed for it and restored afterwards.
void HandOnBicc(DecodeContext& ctx, int chunk, int payloadLength) {
    const int lengthLow = chunk + 14;
    const int lengthHigh = chunk + 15;
    ctx.Printer().SetProtocolName("BICC");
    ctx.Buffer().SetOctetDecimal(lengthLow, payloadLength & 0xFF);
    ctx.Buffer().SetOctetDecimal(lengthHigh, (payloadLength >> 8) & 0xFF);
    ctx.Hub().DecodeMessageOctets(lengthHigh, 0, ToInt(DataType::BiccWithoutMtp3), 0, 0);
    ctx.Buffer().SetOctetDecimal(lengthLow, 0);
    ctx.Buffer().SetOctetDecimal(lengthHigh, 8);
    PrintHeading(ctx, "BICC Decoding not implemented yet.");
    ctx.Printer().SetProtocolName("SCTP");
}

void DecodeBiccPayload(DecodeContext& ctx, const SctpPayload& p) {
    const int payloadLength = p.chunkEnd - p.payload;
    if (payloadLength > 0) HandOnBicc(ctx, p.chunk, payloadLength);
}

void DecodeM3uaPayload(DecodeContext& ctx, const SctpPayload& p) {
    if (p.chunkEnd - p.payload <= 0) return;
    ctx.Printer().SetProtocolName("M3UA");
    DecodeM3ua(ctx, static_cast<std::int16_t>(p.payload), static_cast<std::int16_t>(p.chunkEnd),
               *p.sccp, 0);
    ctx.Printer().SetProtocolName("SCTP");
}

// H.248 (GCP): the message runs from the payload to the chunk's last octet.
void DecodeGcpPayload(DecodeContext& ctx, const SctpPayload& p) {
    if (p.chunkEnd - p.payload <= 0) return;
    ctx.Printer().SetProtocolName("H.248");
    HandOffTo(DataType::GcpWithoutMtp3, ctx,
              {.octets = OctetView(ctx.Buffer(), p.payload, p.chunkEnd)});
    ctx.Printer().SetProtocolName("SCTP");
}

void DecodeDataChunk(DecodeContext& ctx, int chunk, int chunkEnd, SccpMessageInfo& sccp) {
    if (chunkEnd - chunk < kDataHeaderLength) {
        PrintHeading(ctx, "Error : DATA chunk too short for its header");
        return;
    }
    OctetView header(ctx.Buffer(), chunk + kChunkHeaderLength, chunk + kDataHeaderLength);
    // The payload protocol identifier, looked at before it is read.
    const std::uint32_t identifier = header.PeekNumber(8, 4).value_or(0);
    ctx.Printer().PrintLine("", "TSN", HexOctets(header.Sub(4)));
    ctx.Printer().PrintLine("", "Stream Identifier", HexOctets(header.Sub(2)));
    ctx.Printer().PrintLine("", "Stream Sequence Number", HexOctets(header.Sub(2)));

    std::string ppid = HexOctets(header.Sub(4));
    std::int16_t code = kUnknown;
    std::string_view ppidText = ", Unknown";
    if (identifier <= 0xFF) {
        const auto last = static_cast<int>(identifier);
        for (const PayloadProtocol& p : kPayloadProtocols) {
            if (p.identifier == last) {
                code = p.code;
                ppidText = p.text;
            }
        }
    }
    ppid += ppidText;
    ctx.Printer().PrintLine("", "Payload Protocol Identifier", ppid);
    ctx.Module<SctpState>().payloadProtocolCode = code;

    // The payload goes to the decoder registered for its identifier;
    // IUA, M2UA and unknown identifiers are not decoded and the walk
    // goes on with the next chunk.
    if (const SctpPayloadDecoder decoder = FindSctpPayload(identifier)) {
        decoder(ctx, {.chunk = chunk,
                      .payload = chunk + kDataHeaderLength,
                      .chunkEnd = chunkEnd,
                      .sccp = &sccp});
    }
}

// True when every octet from first to end is zero: fill after the last
// chunk, which no chunk can be (a chunk is at least four octets long).
bool OnlyZeroFill(DecodeContext& ctx, int first, int end) {
    const OctetView fill(ctx.Buffer(), first, end);
    for (int i = 0; i < fill.Remaining(); ++i) {
        if (fill.Peek(i) != 0) return false;
    }
    return true;
}

void PrintRawChunkOctets(DecodeContext& ctx, int chunk, int chunkEnd) {
    PrintHeading(ctx, "Decoding not implemented. Raw octets printed below.");
    const int previousAlign = ctx.Printer().SetPrintAlignLeft(0);
    // "Octet-n" and the octet's two hex digits, laid out in place (a chunk
    // may have hundreds of octets).
    // The number is counted up in its digits.
    char label[24] = {'O', 'c', 't', 'e', 't', '-', '1'};
    constexpr std::size_t kNumberAt = 6;
    std::size_t size = kNumberAt + 1;
    ForEachOctet(OctetView(ctx.Buffer(), chunk + kChunkHeaderLength, chunkEnd), [&](int octet) {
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

std::int16_t DecodeSctp(DecodeContext& ctx, std::int16_t first, std::int16_t count,
                        SccpMessageInfo& sccp) {
    const int end = std::min<int>(first + std::max<int>(count, 0), kOctetBufferCells);
    if (first < 0 || end - first < kCommonHeaderLength) {
        PrintHeading(ctx, "Error : SCTP common header cut short by the end of the packet");
        return static_cast<std::int16_t>(std::max<int>(end, first));
    }
    OctetView ports(ctx.Buffer(), first, end);
    ctx.Printer().PrintLine("", "Source Port", std::to_string(ports.U16()));
    ctx.Printer().PrintLine("", "Destination Port", std::to_string(ports.U16()));
    ctx.Printer().PrintLine("", "Verification Tag", HexOctets(ports.Sub(4)));
    ctx.Printer().PrintLine("", "Checksum", HexOctets(ports.Sub(4)));

    auto& state = ctx.Module<SctpState>();
    TlvWalker walker(OctetView(ctx.Buffer(), first + kCommonHeaderLength, end), kChunkLayout);
    int walkedEnd = walker.Position();
    // Each chunk is padded to a multiple of four octets; 1 to 3 octets left
    // after the last chunk, and zero fill up to the end of the packet, are no
    // chunk and are left to the caller.
    while (!OnlyZeroFill(ctx, walker.Position(), end)) {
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
        ctx.Printer().PrintLine("", "Chunck Length", std::to_string(length));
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
            DecodeDataChunk(ctx, chunk, chunkEnd, sccp);
        } else if (known) {
            PrintRawChunkOctets(ctx, chunk, chunkEnd);
        } else {
            PrintHeading(ctx, "");
            PrintHeading(ctx, "Decoding not implemented.");
            PrintHeading(ctx, "");
        }
        walkedEnd = chunkEnd;
        if (cutShort) break;
    }
    return static_cast<std::int16_t>(walkedEnd);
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

void RegisterSctpPayloadDecoders() {
    RegisterSctpPayload(3, DecodeM3uaPayload);
    RegisterSctpPayload(4, DecodeSuaHeader);
    RegisterSctpPayload(5, DecodeM2paPayload);
    RegisterSctpPayload(7, DecodeGcpPayload);
    RegisterSctpPayload(8, DecodeBiccPayload);
}

}  // namespace quorvan
