#include "framework/DispatchHub.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "framework/CaptureRoutes.h"
#include "framework/Conversions.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/DecodeProgress.h"
#include "framework/Handoff.h"
#include "framework/MessageContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
#include "framework/RawStarts.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {

namespace hub {

void PrintEndLines(DecodeContext& ctx, bool cleared) {
    if (cleared) ctx.Printer().SetProtocolName("");
    ctx.Printer().PrintLine("", "END - DATA.", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
}

void DumpData(DecodeContext& ctx, int start, int count) {
    if (count > 0) ctx.Printer().HexDump(start, count - 1, "DATA", 0, "", -1);
    ctx.Buffer().Set_doNotMark(0);
}

void SetAuditRange(DecodeContext& ctx, int first, int end) {
    ctx.Buffer().Set_firstOctet(first);
    ctx.Buffer().Set_lastOctet(end);
}

int Octet(DecodeContext& ctx, int index) {
    if (index < 0 || index > kOctetBufferLastIndex) return 0;
    return ctx.Buffer().GetArrayByte(index);
}

int FitLength(DecodeContext& ctx, int first, int length) {
    if (length <= 0) return 0;
    if (first < 0 || first > kOctetBufferLastIndex) return 0;
    const int room = kOctetBufferLastIndex + 1 - first;
    if (length <= room) return length;
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("",
                            "Error : Message length " + std::to_string(length) +
                                " extends beyond the message buffer; " + std::to_string(room) +
                                " octets decoded.",
                            "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
    return room;
}

OctetView PayloadView(DecodeContext& ctx, const HubMessage& msg) {
    return OctetView(ctx.Buffer(), msg.index, msg.index + msg.length);
}

}  // namespace hub

namespace {

using hub::HubMessage;

// ---- MTP3 users ---------------------------------------------------------------

// The user part begins at e + 1, e being the last octet of the routing label.
void DecodeMtp3User(DecodeContext& ctx, HubMessage& msg, int e) {
    const Mtp3UserCall call{
        .path = Mtp3Path::Mtp3,
        .standard = ctx.Message().GetMtp3Standard(),
        .user = OctetView(ctx.Buffer(), e + 1, ctx.Message().Get_SIFLastOctet() + 1),
        .directionFlag = msg.msgDir,
        .traceType = msg.traceType,
    };
    HandOffMtp3User(ctx, ctx.Message().GetSI(), call);
}

// ---- Data type 0: MTP3 message ----------------------------------------------------

// A reader's message has its SIF length in the two octets before the SIO
// (the low one first); an inner layer's (DecodeNested) is the SIO and the SIF
// alone, and its SIF length is what the view holds after the SIO.
void DecodeMtp3Message(DecodeContext& ctx, HubMessage& msg) {
    const int sio = msg.end ? msg.index : msg.index + 2;
    if (ctx.Message().GetFilter(sio)) return;
    ctx.Printer().PrintMessageDirectionAndTimestamp(0);
    const int length = msg.end ? std::max(*msg.end - sio - 1, 0)
                               : hub::Octet(ctx, msg.index) + 256 * hub::Octet(ctx, msg.index + 1);
    if (msg.end) {
        Seams().printout->CreateNestedSendSignalDataWords(ctx, static_cast<std::int16_t>(sio),
                                                          static_cast<std::int16_t>(length));
    } else {
        Seams().printout->CreateSendSignalDataWords(ctx, static_cast<std::int16_t>(msg.index),
                                                    static_cast<std::int16_t>(length));
    }
    hub::DecodeMtp3Msu(ctx, msg, sio, length);
}

// ---- The frames of the routes -------------------------------------------------------------

void DecodeWhole(DecodeContext& ctx, HubMessage& msg, const DataRoute& route) {
    if (route.decode == nullptr) return;
    route.decode(ctx, msg);
}

// Data types 243 to 255: MTP3 user without MTP3 header. A reader's message
// has its length in the two octets before the user part (the low one first),
// msg.index at the second; an inner layer's (DecodeNested) is the user part
// alone. The route's decoder finds the user part at msg.index + 1 either way.
void DecodeWithoutMtp3Header(DecodeContext& ctx, HubMessage& msg, const DataRoute& route) {
    ctx.Printer().PrintMessageDirectionAndTimestamp(0);
    int length = 0;
    if (msg.end) {
        length = *msg.end - msg.index;
        msg.index -= 1;
    } else {
        length = hub::Octet(ctx, msg.index - 1) + 256 * hub::Octet(ctx, msg.index);
    }
    const int index = msg.index;
    length = hub::FitLength(ctx, index + 1, length);
    ctx.Message().Set_MTPData_TotalSIFOctets(length);
    // The user part is the L octets index + 1 to index + L.
    ctx.Message().Set_MTPData_SIFLastOctet(index + length);
    Seams().capture->SetExportFirstOctet(ctx, static_cast<std::int16_t>(index + 1));
    Seams().capture->SetExportOctetCount(ctx, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = msg.dataType;
    if (route.decode == nullptr) return;  // decoded by no one: no end lines
    route.decode(ctx, msg);
    hub::PrintEndLines(ctx, false);
}

// Data types 513 and above.
void DecodePayload(DecodeContext& ctx, HubMessage& msg, const DataRoute& route) {
    const int index = msg.index;
    int length = 0;
    if (msg.end) {
        length = *msg.end - index;
        ctx.Message().Set_MTPData_TotalSIFOctets(length);
    } else if (route.lengthFromCall) {
        ctx.Message().Set_MTPData_TotalSIFOctets(msg.lengthArgument);
        length = msg.lengthArgument;
    } else {
        length = ctx.Message().Get_TotalSIFOctets();
    }
    ctx.Printer().PrintMessageDirectionAndTimestamp(0);
    length = hub::FitLength(ctx, index, length);
    ctx.Message().Set_MTPData_SIFLastOctet(route.lastAtLength ? index + length
                                                              : index + length - 1);
    if (route.auditRange) hub::SetAuditRange(ctx, index, index + length);
    ctx.Buffer().Reset_arrayOctetAccounting(0, 499);
    if (route.markingOn) ctx.Buffer().Set_doNotMark(0);
    if (!route.name.empty()) ctx.Printer().SetProtocolName(route.name);
    msg.length = length;
    if (route.decode != nullptr) {
        route.decode(ctx, msg);
    }
    switch (route.endLines) {
        case RouteEndLines::kCleared:
            hub::PrintEndLines(ctx, true);
            break;
        case RouteEndLines::kPlain:
            hub::PrintEndLines(ctx, false);
            break;
        case RouteEndLines::kNone:
            break;
    }
    if (ctx.Buffer().Get_firstOctet() < ctx.Buffer().Get_lastOctet())
        ctx.Buffer().Run_arrayOctetAccounting();
    Seams().capture->SetExportFirstOctet(ctx, static_cast<std::int16_t>(index));
    Seams().capture->SetExportOctetCount(ctx, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = ToInt(route.exportType);
}

// ---- Common end -------------------------------------------------------------------------

void FinishMessage(DecodeContext& ctx, const HubMessage& msg) {
    if (msg.length > 0 && msg.exportItself && Seams().capture->GetTopLevelMessage(ctx) == -1 &&
        Seams().capture->GetPcapExport(ctx)) {
        Seams().capture->SaveMessageToPcap(ctx, static_cast<std::int16_t>(msg.index),
                                           static_cast<std::int16_t>(msg.length),
                                           static_cast<std::int16_t>(msg.exportType));
    }
    if (ctx.Buffer().Get_firstOctet() < ctx.Buffer().Get_lastOctet())
        ctx.Buffer().Run_arrayOctetAccounting();
    ctx.Message().Set_MsgDir(0, 0);
    Seams().printout->PrintSendSignalDataWords(ctx);
    if (msg.length > 0) Seams().paramInterp->SetTimeStampValid(ctx, 0);
}

// ---- The framework's own data types ------------------------------------------------------

// 1035: the octets as text.
void PrintAsciiText(DecodeContext& ctx, HubMessage& msg) {
    std::string text;
    for (int i = msg.index; i < msg.index + msg.length; ++i) {
        text.push_back(PrintableChar(ctx.Buffer().ReadOctetDecimal(i)));
    }
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("Text:");
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain(text);
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("");
}

}  // namespace

namespace hub {

void DecodeMtp3Msu(DecodeContext& ctx, HubMessage& msg, int sio, int sifLength) {
    const int length = sifLength > 0 ? FitLength(ctx, sio, sifLength + 1) - 1 : 0;
    Seams().capture->SetExportFirstOctet(ctx, static_cast<std::int16_t>(sio));
    Seams().capture->SetExportOctetCount(ctx, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = 0;
    if (length <= 0) return;
    ctx.Message().Set_MTPData_TotalSIFOctets(length);
    ctx.Message().Set_MTPData_SIFLastOctet(sio + length);
    SetAuditRange(ctx, sio + 1, sio + length + 1);
    // With no routing-label decoder the user part starts where it always
    // did: one cell before the SIO.
    int e = sio - 2;
    if (const RoutingLabelDecoder label = FindRoutingLabel(ctx.Message().GetMtp3Standard())) {
        e = label(ctx, OctetView(ctx.Buffer(), sio, sio + length + 1), sifLength,
                  ctx.Message().GetMTPData());
    }
    DecodeMtp3User(ctx, msg, e);
    PrintEndLines(ctx, false);
}

}  // namespace hub

void RegisterHubRoutes() {
    // MTP from the service information octet is also what the trace readers
    // announce for every start octet type no protocol claims.
    RegisterRawStart({.keyword = ":START_MTP_SIO",
                      .dataType = DataType::Mtp3,
                      .firstIndex = 0,
                      .layout = RawLayout::MtpSio,
                      .octetType = kEveryOtherOctetType});
    RegisterRawStart({.keyword = ":START_TEXT",
                      .dataType = DataType::Text,
                      .layout = RawLayout::LengthArgument});
    RegisterDataRoute({.type = DataType::Mtp3, .decode = DecodeMtp3Message});
    // An MTP3 user without header that no subsystem decodes still has its
    // length and export recorded.
    for (int si = 3; si <= 15; ++si) {
        RegisterDataRoute({.type = WithoutMtp3Header(si), .frame = RouteFrame::kWithoutMtp3Header});
    }
    RegisterDataRoute({.type = DataType::Text,
                       .frame = RouteFrame::kPayload,
                       .endLines = RouteEndLines::kPlain,
                       .exportType = DataType::Text,
                       .lengthFromCall = true,
                       .decode = PrintAsciiText});
    // Nothing is read of such a message, so it gets no audit either.
    RegisterDataRoute({.type = DataType::EndLinesOnly,
                       .frame = RouteFrame::kPayload,
                       .auditRange = false,
                       .endLines = RouteEndLines::kPlain,
                       .exportType = DataType::EndLinesOnly,
                       .lengthFromCall = true});
    // Text (SIP) is exported in UDP; MTP3 cannot carry it.
    RegisterCaptureExport({.type = DataType::Text,
                           .ethernet = ExportFrame::kInUdp,
                           .mtp3 = ExportFrame::kRefused,
                           .fromCallIndex = true,
                           .mtp3Refusal = "Can not save SIP message data with MTP3 Link Layer."});
    RegisterCaptureExport({.type = DataType::EndLinesOnly});
}

void DispatchHub::DecodeMessageOctets(int index, int msgDir, int dataType, int traceType,
                                      int length) {
    HubMessage msg;
    msg.index = index;
    msg.msgDir = msgDir;
    msg.dataType = dataType;
    msg.traceType = traceType;
    msg.lengthArgument = length;
    Decode(msg);
}

void DispatchHub::DecodeNested(const OctetView& octets, int msgDir, DataType type, int traceType) {
    HubMessage msg;
    msg.index = octets.Position();
    msg.end = octets.End();
    msg.msgDir = msgDir;
    msg.dataType = ToInt(type);
    msg.traceType = traceType;
    Decode(msg);
}

void DispatchHub::Decode(HubMessage& msg) {
    DecodeContext& ctx = Ctx();
    // An inner layer's call is no message of its own.
    thread_local int depth = 0;
    if (depth == 0 && progress_ != nullptr) {
        const std::uint64_t number =
            progress_->messages.fetch_add(1, std::memory_order_relaxed) + 1;
        ctx.Printer().StartMessage(number);
    }
    ++depth;

    hub::SetAuditRange(ctx, 0, 0);
    ctx.Buffer().Reset_arrayOctetAccounting(0, 499);
    ctx.Buffer().Set_doNotMark(-1);

    if (const DataRoute* route = FindDataRoute(DataTypeOf(msg.dataType))) {
        switch (route->frame) {
            case RouteFrame::kWhole:
                DecodeWhole(ctx, msg, *route);
                break;
            case RouteFrame::kWithoutMtp3Header:
                DecodeWithoutMtp3Header(ctx, msg, *route);
                break;
            case RouteFrame::kPayload:
                DecodePayload(ctx, msg, *route);
                break;
        }
    }
    FinishMessage(ctx, msg);
    --depth;
}

}  // namespace quorvan
