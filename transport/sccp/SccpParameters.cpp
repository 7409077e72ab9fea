// The built-in SCCP parameter decoders, selected by decode number.
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"
#include "transport/mtp/Mtp3Common.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

struct CauseDecoder {
    int decodeNumber;
    SccpCauseTable table;
    const char* missing;
};

constexpr CauseDecoder kCauseDecoders[] = {
    {2010, kReleaseCause, "Error : 'Release cause' label are not setup. See 'SCCP.ICF' file."},
    {2011, kReturnCause, "Error : 'Return cause' label are not setup. See 'SCCP.ICF' file."},
    {2012, kResetCause, "Error : 'Reset cause' label are not setup. See 'SCCP.ICF' file."},
    {2013, kErrorCause, "Error : 'Error cause' label are not setup. See 'SCCP.ICF' file."},
    {2014, kRefusalCause, "Error : 'Refusal cause' label are not setup. See 'SCCP.ICF' file."},
};

constexpr ValueText kProtocolClasses[] = {{0, "Basic Connectionless class"},
                                          {1, "Sequenced (MTP) Connectionless class"},
                                          {2, "Basic Connection-oriented class"},
                                          {3, "Flow Control Connection-oriented class"}};
constexpr ValueText kMessageHandlings[] = {{0, "No special option."},
                                           {8, "Return message on error."}};

// Field lines: "<map>, <value>" alone, or with the text as it stands after
// the value.
constexpr FieldForm kValueOnly{.join = FieldJoin::kNone};
constexpr FieldForm kHexValueOnly{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};
constexpr FieldForm kDirectText{.join = FieldJoin::kDirect};

bool Within(DecodeContext& ctx, const OctetView& v, int count, const char* what) {
    return SccpOctetsInMessage(ctx, v, 0, count, what);
}

// The octet `offset` places into the parameter, read and marked.
int Octet(const OctetView& v, int offset) {
    return v.ReadAt(offset).value_or(0);
}

std::string Hex(const OctetView& v, int offset) {
    return HexOctetText(Octet(v, offset));
}

// The octet, not marked.
int PeekOctet(const OctetView& v, int offset) {
    return v.Peek(offset).value_or(0);
}

// Bits low..high of the parameter's first octet, "<map>, <value>" and the
// text as it stands after the value.
void FlagLine(DecodeContext& ctx, const OctetView& v, std::string_view indent, int low, int high,
              std::string_view label, std::string_view text) {
    PrintField(ctx.Printer(), v, indent, {0, low, high, label, {}, text}, kDirectText);
}

// DLR / SLR: three octets, the first least significant.
void LocalReference(DecodeContext& ctx, const OctetView& v, int length, const std::string& indent,
                    const char* label, std::string& text, std::string& hex) {
    if (length != 3 || !Within(ctx, v, 3, "Local reference")) return;
    const std::string o3 = Hex(v, 2);
    const std::string o2 = Hex(v, 1);
    const std::string o1 = Hex(v, 0);
    text = o3 + " " + o2 + " " + o1;
    hex = o3 + o2 + o1;
    const long value = PeekOctet(v, 0) + 256L * PeekOctet(v, 1) + 65536L * PeekOctet(v, 2);
    ctx.Printer().PrintLine(indent, label, "0x" + hex + " (" + std::to_string(value) + ")");
}

void ProtocolClass(DecodeContext& ctx, const OctetView& v, int length, const std::string& indent,
                   SccpMessageInfo& info) {
    if (length != 1 || !Within(ctx, v, 1, "Protocol class")) return;
    const int octet = PeekOctet(v, 0);
    info.protocolClass = static_cast<int16_t>(octet & 0x0F);
    info.messageHandling = static_cast<int16_t>(octet >> 4);
    PrintField(ctx.Printer(), v, indent, {0, 0, 7, " Octet-1"}, kHexValueOnly);
    const int cls = octet & 0x0F;
    const std::string in = " " + indent;
    PrintField(ctx.Printer(), v, in, {0, 0, 3, " Protocol Class", kProtocolClasses, "Unknown"});
    if (cls > 1) {
        PrintField(ctx.Printer(), v, in, {0, 4, 7, " Spare"}, kValueOnly);
    } else {
        PrintField(
            ctx.Printer(), v, in,
            {0, 4, 7, " Message Handling", kMessageHandlings, "Message hadling type unknown."});
    }
}

void Segmentation(DecodeContext& ctx, const OctetView& v, const std::string& indent,
                  SccpMessageInfo& info) {
    if (!Within(ctx, v, 4, "Segmentation parameter")) return;
    auto& st = GetSccpState(ctx);
    const std::string in = " " + indent;
    const int octet = PeekOctet(v, 0);
    FlagLine(ctx, v, in, 7, 7, "First Segment Indication",
             (octet & 0x80) ? ", First segment" : ", Not the first segment");
    FlagLine(ctx, v, in, 6, 6, "Message in Sequence Delivery Option",
             (octet & 0x40) ? ", class 1 selected" : ", class 0 selected");
    PrintField(ctx.Printer(), v, in, {0, 4, 5, "Spare"}, kValueOnly);
    const int remaining = octet & 0x0F;
    FlagLine(ctx, v, in, 0, 3, "Remaining Segments",
             remaining != 0 ? ", Segments remaining" : ", Last segment");
    const std::string o3 = Hex(v, 3);
    const std::string o2 = Hex(v, 2);
    const std::string o1 = Hex(v, 1);
    ctx.Printer().PrintLine(in, "Segmentation Local Reference", o3 + " " + o2 + " " + o1);
    info.firstSegment = (octet & 0x80) ? -1 : 0;
    info.lastSegment = remaining == 0 ? -1 : 0;
    info.segmentationLocalReference = o3 + o2 + o1;
    st.segmentationPresent = -1;
}

}  // namespace

void DecodeSccpParameter(DecodeContext& ctx, int16_t decodeNumber, const OctetView& v,
                         int16_t length, const std::string& indent, SccpMessageInfo& info,
                         int16_t messageDecodeNumber) {
    // Every read below is checked with Within first. The address, data and
    // raw-octet decoders take the parameter's first cell.
    const int p = v.Position();
    for (const auto& cause : kCauseDecoders) {
        if (cause.decodeNumber != decodeNumber) continue;
        if (!Within(ctx, v, 1, "Cause value")) return;
        const int value = PeekOctet(v, 0);
        const SccpCauseRow* row = GetSccpState(ctx).tables.FindCause(cause.table, value);
        const std::string_view text = row != nullptr ? std::string_view(row->text) : cause.missing;
        PrintField(ctx.Printer(), v, " " + indent, {0, 0, 7, "Value", {}, text});
        return;
    }
    switch (decodeNumber) {
        case 2000:
            if (Within(ctx, v, 1, "End of optional part")) {
                PrintField(ctx.Printer(), v, " ", {0, 0, 7, "End of optional part"}, kHexValueOnly);
            }
            break;
        case 2001:
            LocalReference(ctx, v, length, indent, " DLR", info.dlrText, info.dlrHex);
            break;
        case 2002:
            LocalReference(ctx, v, length, indent, " SLR", info.slrText, info.slrHex);
            break;
        case 2003:
            DecodeCalledPartyAddress(ctx, v, length, indent, info);
            break;
        case 2004:
            DecodeCallingPartyAddress(ctx, v, length, indent, info);
            break;
        case 2005:
            ProtocolClass(ctx, v, length, indent, info);
            break;
        case 2006:
            if (Within(ctx, v, 1, "Segmenting/reassembling parameter")) {
                const bool more = (PeekOctet(v, 0) & 0x01) != 0;
                PrintField(ctx.Printer(), v, "  ", {0, 0, 7, "Octet-1"}, kHexValueOnly);
                PrintField(ctx.Printer(), v, "  ", {0, 1, 7, " Spare"}, kValueOnly);
                FlagLine(ctx, v, "  ", 0, 0, " Segmenting/Reassembling Indicator",
                         more ? ", More data" : ", No more data");
                SetSccpCoMoreData(ctx, more ? -1 : 0);
            }
            break;
        case 2008:
            if (Within(ctx, v, 2, "Sequencing/segmenting parameter")) {
                ctx.Printer().PrintLine("  ", "Sequencing/Segmenting", Hex(v, 0) + " " + Hex(v, 1));
            }
            break;
        case 2009:
            if (Within(ctx, v, 1, "Credit parameter")) {
                ctx.Printer().PrintLine("  ", " Credit", Hex(v, 0));
            }
            break;
        case 2015:
        case 2019: {
            info.dataLength = length;
            OctetView rest = v;
            HandleSccpData(ctx, rest.Sub(length), indent, info, messageDecodeNumber);
            break;
        }
        case 2016:
            Segmentation(ctx, v, indent, info);
            break;
        case 2017:
            if (Within(ctx, v, 1, "Hop counter")) {
                info.hopCounter = PeekOctet(v, 0);
                PrintField(ctx.Printer(), v, " " + indent, {0, 0, 7, " 'Hop Counter' value"},
                           kValueOnly);
            }
            break;
        case 2018:
            if (Within(ctx, v, 1, "Importance")) {
                info.importance = static_cast<int16_t>(Octet(v, 0));
                ctx.Printer().PrintLine(" " + indent, " 'Importance' value",
                                        std::to_string(info.importance));
            }
            break;
        default:
            if (length > 0 && Within(ctx, v, length, "Parameter")) {
                Seams().callControl->PrintParameterOctets(ctx, static_cast<int16_t>(p), length,
                                                          "   ");
            }
            break;
    }
}

}  // namespace quorvan
