// The built-in SCCP parameter decoders, selected by decode number.
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"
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

bool Within(QuorvanDecoder& qd, int first, int count, const char* what) {
    return SccpOctetsInMessage(qd, first, first + count - 1, what);
}

// DLR / SLR: three octets, the first least significant.
void LocalReference(QuorvanDecoder& qd, int p, int length, const std::string& indent,
                    const char* label, std::string& text, std::string& hex) {
    if (length != 3 || !Within(qd, p, 3, "Local reference")) return;
    const std::string o3 = qd.ReadOctetHex(p + 2);
    const std::string o2 = qd.ReadOctetHex(p + 1);
    const std::string o1 = qd.ReadOctetHex(p);
    text = o3 + " " + o2 + " " + o1;
    hex = o3 + o2 + o1;
    const long value =
        qd.GetArrayByte(p) + 256L * qd.GetArrayByte(p + 1) + 65536L * qd.GetArrayByte(p + 2);
    qd.PrintLine(indent, label, "0x" + hex + " (" + std::to_string(value) + ")");
}

void ProtocolClass(QuorvanDecoder& qd, int p, int length, const std::string& indent,
                   SccpMessageInfo& info) {
    if (length != 1 || !Within(qd, p, 1, "Protocol class")) return;
    const int octet = qd.GetArrayByte(p);
    info.protocolClass = static_cast<int16_t>(octet & 0x0F);
    info.messageHandling = static_cast<int16_t>(octet >> 4);
    qd.PrintLine(indent, " Octet-1", qd.ReadBitmapAndHexValue(p, 0, 7, 8));
    const int cls = octet & 0x0F;
    qd.PrintLine(" " + indent, " Protocol Class",
                 BitFieldText(qd, p, 0, 3, kProtocolClasses, "Unknown"));
    if (cls > 1) {
        qd.PrintLine(" " + indent, " Spare", qd.ReadBitmapAndDecimalValue(p, 4, 7, 8));
    } else {
        qd.PrintLine(" " + indent, " Message Handling",
                     BitFieldText(qd, p, 4, 7, kMessageHandlings, "Message hadling type unknown."));
    }
}

void Segmentation(QuorvanDecoder& qd, int p, const std::string& indent, SccpMessageInfo& info) {
    if (!Within(qd, p, 4, "Segmentation parameter")) return;
    auto& st = GetSccpState(qd);
    const std::string in = " " + indent;
    const int octet = qd.GetArrayByte(p);
    qd.PrintLine(in, "First Segment Indication",
                 qd.ReadBitmapAndDecimalValue(p, 7, 7, 8) +
                     ((octet & 0x80) ? ", First segment" : ", Not the first segment"));
    qd.PrintLine(in, "Message in Sequence Delivery Option",
                 qd.ReadBitmapAndDecimalValue(p, 6, 6, 8) +
                     ((octet & 0x40) ? ", class 1 selected" : ", class 0 selected"));
    qd.PrintLine(in, "Spare", qd.ReadBitmapAndDecimalValue(p, 4, 5, 8));
    const int remaining = octet & 0x0F;
    qd.PrintLine(in, "Remaining Segments",
                 qd.ReadBitmapAndDecimalValue(p, 0, 3, 8) +
                     (remaining != 0 ? ", Segments remaining" : ", Last segment"));
    const std::string o3 = qd.ReadOctetHex(p + 3);
    const std::string o2 = qd.ReadOctetHex(p + 2);
    const std::string o1 = qd.ReadOctetHex(p + 1);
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
    for (const auto& cause : kCauseDecoders) {
        if (cause.decodeNumber != decodeNumber) continue;
        if (!Within(qd, p, 1, "Cause value")) return next;
        const int value = qd.GetArrayByte(p);
        const SccpCauseRow* row = GetSccpState(qd).tables.FindCause(cause.table, value);
        qd.PrintLine(" " + indent, "Value",
                     qd.ReadBitmapAndDecimalValue(p, 0, 7, 8) + ", " +
                         (row != nullptr ? row->text : cause.missing));
        return next;
    }
    switch (decodeNumber) {
        case 2000:
            if (Within(qd, p, 1, "End of optional part")) {
                qd.PrintLine(" ", "End of optional part", qd.ReadBitmapAndHexValue(p, 0, 7, 8));
            }
            break;
        case 2001:
            LocalReference(qd, p, length, indent, " DLR", info.dlrText, info.dlrHex);
            break;
        case 2002:
            LocalReference(qd, p, length, indent, " SLR", info.slrText, info.slrHex);
            break;
        case 2003:
            return static_cast<int16_t>(
                DecodeCalledPartyAddress(qd, position, length, indent, info) + 1);
        case 2004:
            return static_cast<int16_t>(
                DecodeCallingPartyAddress(qd, position, length, indent, info) + 1);
        case 2005:
            ProtocolClass(qd, p, length, indent, info);
            break;
        case 2006:
            if (Within(qd, p, 1, "Segmenting/reassembling parameter")) {
                const bool more = (qd.GetArrayByte(p) & 0x01) != 0;
                qd.PrintLine("  ", "Octet-1", qd.ReadBitmapAndHexValue(p, 0, 7, 8));
                qd.PrintLine("  ", " Spare", qd.ReadBitmapAndDecimalValue(p, 1, 7, 8));
                qd.PrintLine("  ", " Segmenting/Reassembling Indicator",
                             qd.ReadBitmapAndDecimalValue(p, 0, 0, 8) +
                                 (more ? ", More data" : ", No more data"));
                SetSccpCoMoreData(qd, more ? -1 : 0);
            }
            break;
        case 2008:
            if (Within(qd, p, 2, "Sequencing/segmenting parameter")) {
                qd.PrintLine("  ", "Sequencing/Segmenting",
                             qd.ReadOctetHex(p) + " " + qd.ReadOctetHex(p + 1));
            }
            break;
        case 2009:
            if (Within(qd, p, 1, "Credit parameter")) {
                qd.PrintLine("  ", " Credit", qd.ReadOctetHex(p));
            }
            break;
        case 2015:
        case 2019:
            info.dataLength = length;
            HandleSccpData(qd, p, length, indent, info, messageDecodeNumber);
            break;
        case 2016:
            Segmentation(qd, p, indent, info);
            break;
        case 2017:
            if (Within(qd, p, 1, "Hop counter")) {
                info.hopCounter = qd.GetArrayByte(p);
                qd.PrintLine(" " + indent, " 'Hop Counter' value",
                             qd.ReadBitmapAndDecimalValue(p, 0, 7, 8));
            }
            break;
        case 2018:
            if (Within(qd, p, 1, "Importance")) {
                info.importance = static_cast<int16_t>(qd.ReadOctetDecimal(p));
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
