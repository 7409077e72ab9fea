#include "transport/sigtran/M3ua.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/FileOps.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "transport/mtp/Mtp3Common.h"
#include "transport/sigtran/M3uaTexts.h"
#include "transport/sigtran/M3uaUserHandoff.h"

namespace quorvan {

namespace {

constexpr std::string_view kIndent1 = " ";
constexpr std::string_view kIndent3 = "   ";
constexpr int kCommonHeaderOctets = 8;
constexpr int kExchangeHeaderOctets = 14;
constexpr int kProtocolDataTag = 0x0210;
constexpr int kProtocolDataFixedOctets = 16;  // tag, length, OPC, DPC, SI, NI, MP, SLS
// Parameters: two-octet tag and length (the header counted), padded to four octets.
constexpr TlvLayout kParameterLayout{2, 2, 2, true, 4, ByteOrder::kBigEndian};

struct M3uaState {
    int16_t si = 0, ni = 2, mp = 0, sls = 0;
    int32_t opc = 0, dpc = 0;
    int16_t dataMessageCode = 0;
    std::string className = "UNKNOWN";
    int16_t dataStart = 0;
    int16_t dataLength = 0;
};

std::string Dec(long long value) {
    return std::to_string(value);
}

constexpr FieldForm kHexValue{.value = BitValueStyle::kHex};
constexpr FieldForm kHexValueOnly{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};

std::string Hex(const OctetView& view, int offset) {
    return HexOctetText(view.ReadAt(offset).value_or(0));
}

// The exchange-signal header of test-system SIGTRAN traces at the cursor of
// `data`. Returns the M3UA message after it, or nothing when the data ends
// too early.
std::optional<OctetView> DecodeExchangeHeader(DecodeContext& ctx, const OctetView& data) {
    if (!data.Has(kExchangeHeaderOctets + kCommonHeaderOctets)) {
        PrintMessageEndError(ctx, "", "Exchange signal header and M3UA header exceed the data");
        return std::nullopt;
    }
    const OctetView& exchange = data;
    const long long n = exchange.PeekNumber(kExchangeHeaderOctets + 4, 4).value_or(0);
    // The header and the message, as far as the data goes.
    const long long dumped = std::min<long long>(kExchangeHeaderOctets + n, data.Remaining());
    ctx.Printer().HexDump(data.Position(), static_cast<int>(dumped) - 1, "DATA", 0, "", -1);

    auto pair = [&](int at) { return Hex(exchange, at) + " " + Hex(exchange, at + 1); };
    ctx.Printer().PrintLine("", "Last Received Sequence number",
                            Dec(exchange.ReadAt(0).value_or(0)));
    ctx.Printer().PrintLine("", "Association individual", pair(1));
    ctx.Printer().PrintLine("", "Protocol Payload ID 1", pair(3));
    ctx.Printer().PrintLine("", "Protocol Payload ID 2", pair(5));
    ctx.Printer().PrintLine("", "Stream ID", pair(7));
    ctx.Printer().PrintLine("", "Stream Sequence Number", pair(9));
    ctx.Printer().PrintLine("", "Unordered Flag", Dec(exchange.ReadAt(11).value_or(0)));
    ctx.Printer().PrintLine("", "Number of Message Octets", pair(12));

    OctetView message = data.Rest();
    message.Skip(kExchangeHeaderOctets);
    const int m = message.Position();
    const long long last = std::min<long long>(m + n, data.End()) - 1;
    ctx.Message().Set_MTPData_TotalSIFOctets(static_cast<int>(n));
    ctx.Message().Set_MTPData_SIFLastOctet(static_cast<int>(last));
    ctx.Buffer().SetOctetAuditRange(m + 2, static_cast<int>(last));
    return message;
}

// The printer drops the message's lines unseen: the octets are read and the
// fields kept, no text is laid out.
bool Quiet(DecodeContext& ctx) {
    return ctx.Printer().DropsLines();
}

// The octets of the view listed from the last backwards.
void PrintPadding(DecodeContext& ctx, const OctetView& padding) {
    if (Quiet(ctx)) {
        for (int k = padding.Remaining() - 1; k >= 0; --k) padding.ReadAt(k);
        return;
    }
    std::string text;
    for (int k = padding.Remaining() - 1; k >= 0; --k) text += Hex(padding, k) + " ";
    ctx.Printer().PrintLine(kIndent1, " Padding", text);
}

// A four-octet point code from the cursor: the number, and for ANSI its
// three low octets as network-cluster-member.
std::string PointCodeText(DecodeContext& ctx, OctetView& view, std::uint32_t& pointCode) {
    pointCode = view.U32();
    std::string text = Dec(pointCode);
    if (ctx.Message().GetMtp3Standard() == kMtpAnsi) {
        text += " (" + Dec(pointCode >> 16 & 0xFF) + "-" + Dec(pointCode >> 8 & 0xFF) + "-" +
                Dec(pointCode & 0xFF) + ")";
    }
    return text;
}

// The Protocol Data parameter the view holds (at least its fixed fields).
void DecodeProtocolData(DecodeContext& ctx, const OctetView& parameter, SccpMessageInfo& sccp,
                        std::string& userProtocolName) {
    M3uaState& state = ctx.Module<M3uaState>();
    OctetView rest = parameter.Rest();
    rest.Skip(4);
    OctetView fields = rest.Sub(kProtocolDataFixedOctets - 4);
    std::uint32_t opc = 0;
    std::uint32_t dpc = 0;
    const bool quiet = Quiet(ctx);
    if (quiet) {
        opc = fields.U32();
        dpc = fields.U32();
    } else {
        ctx.Printer().PrintLine(kIndent1, " Originating Point Code (OPC)",
                                PointCodeText(ctx, fields, opc));
        ctx.Printer().PrintLine(kIndent1, " Destination Point Code (DPC)",
                                PointCodeText(ctx, fields, dpc));
    }
    const int si = fields.Peek().value_or(0);
    PrintField(ctx.Printer(), fields, kIndent1,
               {0, 0, 7, " Service Indicator (SI)", ItuServiceIndicatorTexts(), kUnknownUserPart});
    fields.Skip(1);
    const int ni = fields.U8();
    const int mp = fields.U8();
    const int sls = fields.U8();
    if (!quiet) {
        ctx.Printer().PrintLine(kIndent1, " Network Indicator (NI)", Dec(ni));
        ctx.Printer().PrintLine(kIndent1, " Message Priority (MP)", Dec(mp));
        ctx.Printer().PrintLine(kIndent1, " Signalling Link Selection (SLS)", Dec(sls));
    }
    // rest: the user protocol data.
    const int userLength = rest.Remaining();
    if (userLength > 0) {
        ctx.Printer().HexDump(rest.Position(), userLength - 1, "M3UA User Protocol Data", 0,
                              kIndent3, -1);
    }

    state.si = static_cast<int16_t>(si);
    state.ni = static_cast<int16_t>(ni);
    state.mp = static_cast<int16_t>(mp);
    state.sls = static_cast<int16_t>(sls);
    state.opc = static_cast<int32_t>(opc);
    state.dpc = static_cast<int32_t>(dpc);
    state.dataStart = static_cast<int16_t>(rest.Position());
    state.dataLength = static_cast<int16_t>(userLength);

    if (HandOffM3uaUserData(ctx, si, rest, sccp)) {
        userProtocolName = ctx.Printer().SetProtocolName("M3UA");
    }
}

// The parameters of a transfer message: the view holds the message from
// its first octet to its end.
void WalkDataParameters(DecodeContext& ctx, const OctetView& message, SccpMessageInfo& sccp) {
    std::string userProtocolName;
    bool paddingPrinted = false;
    OctetView parameters = message.Rest();
    parameters.Skip(kCommonHeaderOctets);
    const int msgEnd = message.End();
    // The octets of the message from `from` on.
    auto tail = [&message](int from) { return OctetView(message.Buffer(), from, message.End()); };
    TlvWalker walker(parameters, kParameterLayout);
    for (;;) {
        const std::optional<TlvItem> item = walker.Next();
        if (!item) {
            if (walker.Leftover() > 0) {
                PrintPadding(ctx, tail(walker.Position()));
                paddingPrinted = true;
            }
            break;
        }
        const int tag = static_cast<int>(item->tag);
        OctetView header = walker.Header(*item);
        const bool quiet = Quiet(ctx);
        std::string tagHex;
        if (quiet) {
            header.ReadAt(0);
            header.ReadAt(1);
        } else {
            tagHex = Hex(header, 0) + Hex(header, 1);
        }
        const std::string_view tagText = M3uaParameterTagText(tag);
        if (tag != kProtocolDataTag && tagText.empty()) {
            ctx.Printer().PrintLine(kIndent1, "Error : Unknown Tag", tagHex);
            break;
        }
        header.Skip(2);
        const int length = header.U16();
        if (quiet) {
            // The lines of the tag and the length are dropped.
        } else if (tag == kProtocolDataTag) {
            ctx.Printer().PrintLine(kIndent1, "Protocol Data (Tag)", tagHex);
            ctx.Printer().PrintLine(kIndent1, " Length", Dec(length));
        } else {
            ctx.Printer().PrintLine(kIndent1, tagText, tagHex);
            ctx.Printer().PrintLine(kIndent1, " Length",
                                    Dec(length) + " (0x" + HexOctetText(length >> 8) +
                                        HexOctetText(length & 0xFF) + ")");
        }
        if (item->status == TlvStatus::kLengthBelowHeader) {
            ctx.Reports().ShowMessage(platform::MessageBox{
                " Error : Paramter length < 4 while decoding M3UA", "", platform::BoxButtons::Ok,
                platform::BoxIcon::Error, platform::BoxAnswer::Ok});
            break;
        }
        if (item->status == TlvStatus::kOverlong) {
            PrintMessageEndError(ctx, kIndent1, "Parameter length exceeds the message");
            break;
        }
        if (tag == kProtocolDataTag) {
            if (length < kProtocolDataFixedOctets) {
                PrintMessageEndError(ctx, kIndent1, "Protocol Data shorter than its fixed fields");
                break;
            }
            DecodeProtocolData(ctx, OctetView(message.Buffer(), item->start, item->valueEnd), sccp,
                               userProtocolName);
        } else if (quiet) {
            for (OctetView data = walker.Value(*item); !data.AtEnd();) data.U8();
        } else {
            std::string value = "0x";
            for (OctetView data = walker.Value(*item); !data.AtEnd();) {
                value += HexOctetText(data.U8());
            }
            ctx.Printer().PrintLine(kIndent1, "  Parameter Data", value);
        }
        // Parameters are padded to a multiple of four octets; the padding of
        // the last one closes the message.
        const int paramEnd = item->valueEnd;
        const int next = item->next;
        if (next >= msgEnd) {
            if (paramEnd < msgEnd) {
                PrintPadding(ctx, tail(paramEnd));
                paddingPrinted = true;
            }
            break;
        }
        for (int k = paramEnd; k < next; ++k) ctx.Buffer().Set_arrayOctetAccounting(k);
    }
    if (!paddingPrinted) ctx.Printer().PrintLine(kIndent1, " Padding", "No padding.");
    ctx.Printer().SetProtocolName(userProtocolName);
}

}  // namespace

void DecodeM3ua(DecodeContext& ctx, const OctetView& data, SccpMessageInfo& sccp,
                bool exchangeHeader) {
    M3uaState& state = ctx.Module<M3uaState>();
    state.si = 0;
    state.ni = 2;
    state.mp = 0;
    state.sls = 0;
    state.opc = 0;
    state.dpc = 0;
    state.dataMessageCode = 0;
    state.className = "UNKNOWN";
    OctetView common = data.Rest();
    if (exchangeHeader) {
        const std::optional<OctetView> message = DecodeExchangeHeader(ctx, data);
        if (!message) return;
        common = *message;
    }
    if (!common.Has(kCommonHeaderOctets)) {
        PrintMessageEndError(ctx, "", "Message shorter than the M3UA common header");
        ctx.Printer().SetProtocolName("");
        return;
    }

    const int version = common.Peek(0).value_or(0);
    const int messageClass = common.Peek(2).value_or(0);
    const int messageType = common.Peek(3).value_or(0);
    state.className = std::string(M3uaClassName(messageClass));
    ctx.Printer().PrintLine("", "Common Message Header", "");
    PrintField(ctx.Printer(), common, kIndent1,
               {0, 0, 7, "M3UA Protocol Version", {}, version == 1 ? "Release 1.0" : "Unknown"},
               kHexValue);
    PrintField(ctx.Printer(), common, kIndent1, {1, 0, 7, "Reserved"}, kHexValueOnly);
    PrintField(ctx.Printer(), common, kIndent1,
               {2, 0, 7, "Message Class", M3uaClassTexts(), kM3uaUnknownClassText}, kHexValue);
    PrintField(ctx.Printer(), common, kIndent1,
               {3, 0, 7, "Message Type", {}, M3uaMessageTypeText(messageClass, messageType)},
               kHexValue);
    OctetView header = common.Rest();
    header.Skip(4);
    const long long length = header.U32();
    if (Quiet(ctx)) {
        // The four octets the length lines show, read.
        for (int k = 0; k < 4; ++k) common.ReadAt(4 + k);
    } else {
        ctx.Printer().PrintLine(kIndent1, "Message Length", Dec(length) + " octets");
        for (int k = 0; k < 4; ++k) {
            const std::string label = " Octet-" + Dec(k + 1);
            PrintField(ctx.Printer(), common, kIndent1, {4 + k, 0, 7, label}, kHexValueOnly);
        }
    }

    if (messageClass != 1 || messageType != 1) {
        ctx.Printer().SetProtocolName("");
        return;
    }
    state.dataMessageCode = 272;
    if (length < kCommonHeaderOctets) {
        PrintMessageEndError(ctx, kIndent1, "Message length shorter than the common header");
        ctx.Printer().SetProtocolName("");
        return;
    }
    if (length > common.Remaining()) {
        PrintMessageEndError(ctx, kIndent1, "Message length exceeds the octets present");
    }
    WalkDataParameters(
        ctx, common.Sub(static_cast<int>(std::min<long long>(length, common.Remaining()))), sccp);
}

void GetM3uaProtocolData(DecodeContext& ctx, int16_t& si, int16_t& ni, int16_t& mp, int16_t& sls,
                         int32_t& opc, int32_t& dpc) {
    const auto& s = ctx.Module<M3uaState>();
    si = s.si;
    ni = s.ni;
    mp = s.mp;
    sls = s.sls;
    opc = s.opc;
    dpc = s.dpc;
}
int16_t GetM3uaDataMessageCode(DecodeContext& ctx) {
    return ctx.Module<M3uaState>().dataMessageCode;
}
void ResetM3uaDataMessageCode(DecodeContext& ctx) {
    ctx.Module<M3uaState>().dataMessageCode = -1;
}
int16_t GetM3uaProtocolDataStart(DecodeContext& ctx) {
    return ctx.Module<M3uaState>().dataStart;
}
int16_t GetM3uaProtocolDataLength(DecodeContext& ctx) {
    return ctx.Module<M3uaState>().dataLength;
}
std::string GetM3uaMessageClassName(DecodeContext& ctx) {
    return ctx.Module<M3uaState>().className;
}

}  // namespace quorvan
