// The hub routes of the data types transport decodes: MTP2 signal units,
// SCCP without MTP3 header, M3UA, SCTP, Ethernet and IPv4 (each handed to the
// decoder registered for its data type), and the notices
// of the payloads handed to a capture viewer instead (SIP text, SUA, IUA,
// SGSAP).
#include "transport/TransportRoutes.h"

#include <array>
#include <string>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawStarts.h"
#include "framework/SubsystemSeams.h"
#include "transport/mtp/Mtp3Common.h"

namespace quorvan {
namespace {

using hub::HubMessage;

// 30: the MTP2 signal unit; the MSU inside it is exported by its own call.
void Mtp2Unit(DecodeContext& ctx, HubMessage& msg) {
    ctx.Printer().PrintMessageDirectionAndTimestamp(0);
    ctx.Printer().SetProtocolName("MTP2");
    const int previous = ctx.Printer().SetPrintMsgDirAndTimestamp(0);
    // The length argument counts the unit's octets less one.
    HandOffTo(DataType::Mtp2, ctx,
              {.octets = OctetView(ctx.Buffer(), msg.index, msg.index + msg.lengthArgument + 1)});
    ctx.Printer().SetPrintMsgDirAndTimestamp(previous);
    hub::PrintEndLines(ctx, true);
    if (ctx.Buffer().Get_firstOctet() < ctx.Buffer().Get_lastOctet())
        ctx.Buffer().Run_arrayOctetAccounting();
    msg.length = msg.lengthArgument;
    msg.exportItself = false;
}

// 243: the SCCP message whose message type octet is at index + 1.
void SccpWithoutMtp3(DecodeContext& ctx, HubMessage& msg) {
    HandOffTo(DataType::SccpWithoutMtp3, ctx,
              {.octets = MessageView(ctx, msg.index + 1),
               .direction = ctx.Message().Get_MsgDir() != 0 ? -1 : 0});
}

// 1024: the M3UA message from index on.
void M3uaPayload(DecodeContext& ctx, HubMessage& msg) {
    ctx.Message().GetSccpMessageInfo().traceType = static_cast<std::int16_t>(msg.traceType);
    HandOffTo(DataType::M3ua, ctx, {.octets = hub::PayloadView(ctx, msg)});
}

// 1025: the SCTP packet, then the octets after its last chunk.
void SctpRoute(DecodeContext& ctx, HubMessage& msg) {
    int next = 0;
    if (!HandOffTo(DataType::Sctp, ctx, {.octets = hub::PayloadView(ctx, msg)}, &next)) return;
    const int last = ctx.Message().Get_SIFLastOctet();
    if (next > last) return;
    std::string padding;
    for (OctetView rest = MessageView(ctx, next); !rest.AtEnd();) {
        padding += " " + HexOctetText(rest.U8());
    }
    ctx.Printer().PrintLine("", "SCTP Chunck padding", padding);
}

// 1026: the Ethernet frame, as the top-level message of the export.
void EthernetPayload(DecodeContext& ctx, HubMessage& msg) {
    Seams().capture->SetTopLevelMessage(ctx, 0);
    HandOffTo(DataType::Ethernet, ctx, {.octets = hub::PayloadView(ctx, msg)});
    Seams().capture->SetTopLevelMessage(ctx, -1);
}

// 1033: the IPv4 packet.
void Ipv4Payload(DecodeContext& ctx, HubMessage& msg) {
    // No second header for the messages inside the packet; afterwards the
    // option is as the user left it (switching it on would override an
    // ":PRINT_MESSAGE_DIR_AND_TIMESTAMP_OFF" for the rest of the run).
    const int previous = ctx.Printer().SetPrintMsgDirAndTimestamp(0);
    HandOffTo(DataType::Ipv4, ctx, {.octets = hub::PayloadView(ctx, msg)});
    ctx.Printer().SetProtocolName("");
    ctx.Printer().SetPrintMsgDirAndTimestamp(previous);
}

// 1028: SIP, the message text, one field line per line of it.
void SipText(DecodeContext& ctx, HubMessage& msg) {
    std::string line;
    for (OctetView text(ctx.Buffer(), msg.index, msg.index + msg.length); !text.AtEnd();) {
        const char ch = static_cast<char>(text.U8());
        if (ch == '\r') continue;
        if (ch == '\n') {
            ctx.Printer().PrintLine("", "", line);
            line.clear();
            continue;
        }
        line.push_back(PrintableChar(static_cast<unsigned char>(ch)));
    }
    if (!line.empty()) ctx.Printer().PrintLine("", "", line);
}

void PrintNotImplemented(DecodeContext& ctx, std::string_view name) {
    if (Seams().capture->GetTopLevelMessage(ctx) == -1 && Seams().capture->GetPcapExport(ctx))
        return;
    const std::string word(name);
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("", "Decoding of " + word + " is currently not implemented", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine(
        "",
        "  Use menu option 'Decode - Create Wireshark pcap File' to export " + word + " message",
        "", 0);
    ctx.Printer().PrintLine("", "  data to Wireshak. Also set Link Layer protocol to 'Ethernet'",
                            "", 0);
    ctx.Printer().PrintLine("", "  with menu option 'Decode - Wireshark pcap Link Layer ...'", "",
                            0);
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
}

// 1029
void SuaNotice(DecodeContext& ctx, HubMessage&) {
    PrintNotImplemented(ctx, "SUA");
}

// 1037
void SgsapNotice(DecodeContext& ctx, HubMessage&) {
    PrintNotImplemented(ctx, "SGSAP");
    ctx.Printer().SetProtocolName("");
}

// 1031
void IuaNotice(DecodeContext& ctx, HubMessage&) {
    constexpr std::array<std::string_view, 6> kLines = {
        "",
        "Decoding of IUA not implemented yet",
        "  Use menu option 'Decode - Create Wireshark pcap file' to export this data",
        "  to Wireshark or Ethereal for decoding. Make sure that menu option",
        "  'Decode - Wireshark pcap Link Layer ...' is set to 'Ethernet'.",
        "",
    };
    for (std::string_view line : kLines) ctx.Printer().PrintLine("", line, "", 0);
}

// The raw-decode keywords of transport's protocols and the trace readers'
// start octet types that announce them.
void RegisterTransportStarts() {
    RegisterRawStart({.keyword = ":START_SCCP",
                      .dataType = DataType::SccpWithoutMtp3,
                      .firstIndex = 1,
                      .layout = RawLayout::LengthInHead,
                      .octetType = 1});
    RegisterRawStart({.keyword = ":START_M3UA",
                      .dataType = DataType::M3ua,
                      .layout = RawLayout::SifOnly,
                      .octetType = 5});
    RegisterRawStart({.keyword = ":START_SCTP",
                      .dataType = DataType::Sctp,
                      .layout = RawLayout::LastAsSifLast,
                      .octetType = 8});
    RegisterRawStart({.keyword = ":START_ETHERNET",
                      .dataType = DataType::Ethernet,
                      .layout = RawLayout::LastAsSifLast,
                      .octetType = 9});
    RegisterRawStart({.keyword = ":START_SUA",
                      .dataType = DataType::Sua,
                      .layout = RawLayout::LastAsSifLast,
                      .octetType = 11});
    // The MTP2 type goes with the keyword: 1 basic, 2 Annex A.
    RegisterRawStart({.keyword = ":START_MTP2",
                      .dataType = DataType::Mtp2,
                      .layout = RawLayout::Mtp2,
                      .mtp2Type = 1});
    RegisterRawStart({.keyword = ":START_MTP2_ANNEX_A",
                      .dataType = DataType::Mtp2,
                      .layout = RawLayout::Mtp2,
                      .mtp2Type = 2});
    RegisterRawStart({.keyword = ":START_IUA",
                      .dataType = DataType::Iua,
                      .layout = RawLayout::LengthArgument,
                      .octetType = 13});
    // IP octets are collected and dropped.
    RegisterRawStart(
        {.keyword = ":START_IP", .dataType = DataType::Ipv4, .layout = RawLayout::Discard});
    RegisterRawStart({.keyword = ":START_SGSAP",
                      .dataType = DataType::Sgsap,
                      .layout = RawLayout::LengthArgument,
                      .octetType = 14});
}

}  // namespace

void RegisterTransportRoutes() {
    RegisterTransportStarts();
    RegisterDataRoute({.type = DataType::Mtp2, .decode = Mtp2Unit});
    RegisterDataRoute({.type = DataType::SccpWithoutMtp3,
                       .frame = RouteFrame::kWithoutMtp3Header,
                       .decode = SccpWithoutMtp3});
    RegisterDataRoute({.type = DataType::M3ua,
                       .frame = RouteFrame::kPayload,
                       .name = "M3UA",
                       .exportType = DataType::ExchangeM3ua,
                       .lastAtLength = true,
                       .decode = M3uaPayload});
    RegisterDataRoute({.type = DataType::Sctp,
                       .frame = RouteFrame::kPayload,
                       .name = "SCTP",
                       .exportType = DataType::Sctp,
                       .decode = SctpRoute});
    RegisterDataRoute({.type = DataType::Ethernet,
                       .frame = RouteFrame::kPayload,
                       .name = "ETH",
                       .exportType = DataType::Ethernet,
                       .decode = EthernetPayload});
    RegisterDataRoute({.type = DataType::Sip,
                       .frame = RouteFrame::kPayload,
                       .name = "SIP",
                       .exportType = DataType::Ranap,
                       .decode = SipText});
    RegisterDataRoute({.type = DataType::Sua,
                       .frame = RouteFrame::kPayload,
                       .name = "SUA",
                       .exportType = DataType::Sua,
                       .decode = SuaNotice});
    RegisterDataRoute({.type = DataType::Iua,
                       .frame = RouteFrame::kPayload,
                       .name = "IUA",
                       .exportType = DataType::Iua,
                       .lengthFromCall = true,
                       .decode = IuaNotice});
    RegisterDataRoute({.type = DataType::Ipv4,
                       .frame = RouteFrame::kPayload,
                       .name = "IP-V4",
                       .exportType = DataType::Lapd,
                       .lengthFromCall = true,
                       .decode = Ipv4Payload});
    RegisterDataRoute({.type = DataType::Sgsap,
                       .frame = RouteFrame::kPayload,
                       .name = "SGSAP",
                       .endLines = RouteEndLines::kNone,
                       .exportType = DataType::Sgsap,
                       .lengthFromCall = true,
                       .decode = SgsapNotice});
}

}  // namespace quorvan
