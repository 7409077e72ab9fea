// The built-in SCCP parameter decoders, selected by decode number.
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

bool Within(QuorvanDecoder& qd, int first, int count, const char* what) {
    return SccpOctetsInMessage(qd, first, first + count - 1, what);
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
void FlagLine(QuorvanDecoder& qd, const OctetView& v, std::string_view indent, int low, int high,
              std::string_view label, std::string_view text) {
    PrintField(qd, v, indent, {0, low, high, label, {}, text}, kDirectText);
}

// DLR / SLR: three octets, the first least significant.
void LocalReference(QuorvanDecoder& qd, int p, const OctetView& v, int length,
                    const std::string& indent, const char* label, std::string& text,
                    std::string& hex) {
    if (length != 3 || !Within(qd, p, 3, "Local reference")) return;
    const std::string o3 = Hex(v, 2);
    const std::string o2 = Hex(v, 1);
    const std::string o1 = Hex(v, 0);
    text = o3 + " " + o2 + " " + o1;
    hex = o3 + o2 + o1;
    const long value = PeekOctet(v, 0) + 256L * PeekOctet(v, 1) + 65536L * PeekOctet(v, 2);
    qd.PrintLine(indent, label, "0x" + hex + " (" + std::to_string(value) + ")");
}

void ProtocolClass(QuorvanDecoder& qd, int p, const OctetView& v, int length,
                   const std::string& indent, SccpMessageInfo& info) {
    if (length != 1 || !Within(qd, p, 1, "Protocol class")) return;
    const int octet = PeekOctet(v, 0);
    info.protocolClass = static_cast<int16_t>(octet & 0x0F);
    info.messageHandling = static_cast<int16_t>(octet >> 4);
    PrintField(qd, v, indent, {0, 0, 7, " Octet-1"}, kHexValueOnly);
    const int cls = octet & 0x0F;
    const std::string in = " " + indent;
    PrintField(qd, v, in, {0, 0, 3, " Protocol Class", kProtocolClasses, "Unknown"});
    if (cls > 1) {
        PrintField(qd, v, in, {0, 4, 7, " Spare"}, kValueOnly);
    } else {
        PrintField(
            qd, v, in,
            {0, 4, 7, " Message Handling", kMessageHandlings, "Message hadling type unknown."});
    }
}

void Segmentation(QuorvanDecoder& qd, int p, const OctetView& v, const std::string& indent,
                  SccpMessageInfo& info) {
    if (!Within(qd, p, 4, "Segmentation parameter")) return;
    auto& st = GetSccpState(qd);
    const std::string in = " " + indent;
    const int octet = PeekOctet(v, 0);
    FlagLine(qd, v, in, 7, 7, "First Segment Indication",
             (octet & 0x80) ? ", First segment" : ", Not the first segment");
    FlagLine(qd, v, in, 6, 6, "Message in Sequence Delivery Option",
             (octet & 0x40) ? ", class 1 selected" : ", class 0 selected");
    PrintField(qd, v, in, {0, 4, 5, "Spare"}, kValueOnly);
    const int remaining = octet & 0x0F;
    FlagLine(qd, v, in, 0, 3, "Remaining Segments",
             remaining != 0 ? ", Segments remaining" : ", Last segment");
    const std::string o3 = Hex(v, 3);
    const std::string o2 = Hex(v, 2);
    const std::string o1 = Hex(v, 1);
    qd.PrintLine(in, "Segmentation Local Reference", o3 + " " + o2 + " " + o1);
    info.firstSegment = (octet & 0x80) ? -1 : 0;
    info.lastSegment = remaining == 0 ? -1 : 0;
    info.segmentationLocalReference = o3 + o2 + o1;
    st.segmentationPresent = -1;
}

}  // namespace

int16_t DecodeSccpParameter(QuorvanDecoder& qd, int16_t decodeNumber, int16_t position,
                            int16_t length, const std::string& indent, SccpMessageInfo& info,
                            int16_t messageDecodeNumber) {
    const int p = position;
    const auto next = static_cast<int16_t>(p + length);
    // Every read below is checked with Within first.
    const OctetView v = MessageView(qd, p);
    for (const auto& cause : kCauseDecoders) {
        if (cause.decodeNumber != decodeNumber) continue;
        if (!Within(qd, p, 1, "Cause value")) return next;
        const int value = PeekOctet(v, 0);
        const SccpCauseRow* row = GetSccpState(qd).tables.FindCause(cause.table, value);
        const std::string_view text = row != nullptr ? std::string_view(row->text) : cause.missing;
        PrintField(qd, v, " " + indent, {0, 0, 7, "Value", {}, text});
        return next;
    }
    switch (decodeNumber) {
        case 2000:
            if (Within(qd, p, 1, "End of optional part")) {
                PrintField(qd, v, " ", {0, 0, 7, "End of optional part"}, kHexValueOnly);
            }
            break;
        case 2001:
            LocalReference(qd, p, v, length, indent, " DLR", info.dlrText, info.dlrHex);
            break;
        case 2002:
            LocalReference(qd, p, v, length, indent, " SLR", info.slrText, info.slrHex);
            break;
        case 2003:
            return static_cast<int16_t>(
                DecodeCalledPartyAddress(qd, position, length, indent, info) + 1);
        case 2004:
            return static_cast<int16_t>(
                DecodeCallingPartyAddress(qd, position, length, indent, info) + 1);
        case 2005:
            ProtocolClass(qd, p, v, length, indent, info);
            break;
        case 2006:
            if (Within(qd, p, 1, "Segmenting/reassembling parameter")) {
                const bool more = (PeekOctet(v, 0) & 0x01) != 0;
                PrintField(qd, v, "  ", {0, 0, 7, "Octet-1"}, kHexValueOnly);
                PrintField(qd, v, "  ", {0, 1, 7, " Spare"}, kValueOnly);
                FlagLine(qd, v, "  ", 0, 0, " Segmenting/Reassembling Indicator",
                         more ? ", More data" : ", No more data");
                SetSccpCoMoreData(qd, more ? -1 : 0);
            }
            break;
        case 2008:
            if (Within(qd, p, 2, "Sequencing/segmenting parameter")) {
                qd.PrintLine("  ", "Sequencing/Segmenting", Hex(v, 0) + " " + Hex(v, 1));
            }
            break;
        case 2009:
            if (Within(qd, p, 1, "Credit parameter")) {
                qd.PrintLine("  ", " Credit", Hex(v, 0));
            }
            break;
        case 2015:
        case 2019:
            info.dataLength = length;
            HandleSccpData(qd, p, length, indent, info, messageDecodeNumber);
            break;
        case 2016:
            Segmentation(qd, p, v, indent, info);
            break;
        case 2017:
            if (Within(qd, p, 1, "Hop counter")) {
                info.hopCounter = PeekOctet(v, 0);
                PrintField(qd, v, " " + indent, {0, 0, 7, " 'Hop Counter' value"}, kValueOnly);
            }
            break;
        case 2018:
            if (Within(qd, p, 1, "Importance")) {
                info.importance = static_cast<int16_t>(Octet(v, 0));
                qd.PrintLine(" " + indent, " 'Importance' value", std::to_string(info.importance));
            }
            break;
        default:
            if (length > 0 && Within(qd, p, length, "Parameter")) {
                Seams().callControl->PrintParameterOctets(qd, position, length, "   ");
            }
            break;
    }
    return next;
}

}  // namespace quorvan
