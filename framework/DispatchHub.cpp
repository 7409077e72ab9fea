#include "framework/DispatchHub.h"

#include <array>
#include <string>
#include <string_view>

#include "framework/CaptureRoutes.h"
#include "framework/Conversions.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeProgress.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawStarts.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {

namespace hub {

void PrintEndLines(QuorvanDecoder& qd, bool cleared) {
    if (cleared) qd.SetProtocolName("");
    qd.PrintLine("", "END - DATA.", "", 0);
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("", "", "", 0);
}

void DumpData(QuorvanDecoder& qd, int start, int count) {
    if (count > 0) qd.HexDump(start, count - 1, "DATA", 0, "", -1);
    qd.Set_doNotMark(0);
}

void SetAuditRange(QuorvanDecoder& qd, int first, int end) {
    qd.Set_firstOctet(first);
    qd.Set_lastOctet(end);
}

int Octet(QuorvanDecoder& qd, int index) {
    if (index < 0 || index > kOctetBufferLastIndex) return 0;
    return qd.GetArrayByte(index);
}

int FitLength(QuorvanDecoder& qd, int first, int length) {
    if (length <= 0) return 0;
    if (first < 0 || first > kOctetBufferLastIndex) return 0;
    const int room = kOctetBufferLastIndex + 1 - first;
    if (length <= room) return length;
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("",
                 "Error : Message length " + std::to_string(length) +
                     " extends beyond the message buffer; " + std::to_string(room) +
                     " octets decoded.",
                 "", 0);
    qd.PrintLine("", "", "", 0);
    return room;
}

OctetView PayloadView(QuorvanDecoder& qd, const HubMessage& msg) {
    return OctetView(qd, msg.index, msg.index + msg.length);
}

}  // namespace hub

namespace {

using hub::HubMessage;

// ---- MTP3 users ---------------------------------------------------------------

// The user part begins at e + 1, e being the last octet of the routing label.
void DecodeMtp3User(QuorvanDecoder& qd, HubMessage& msg, int e) {
    Mtp3UserCall call;
    call.path = Mtp3Path::Mtp3;
    call.standard = qd.GetMtp3Standard();
    call.userIndex = e;
    call.lastOctet = qd.Get_SIFLastOctet();
    call.directionFlag = msg.msgDir;
    call.traceType = msg.traceType;
    DecodeContext ctx(qd);
    HandOffMtp3User(ctx, qd.GetSI(), call);
}

// ---- Data type 0: MTP3 message ----------------------------------------------------

void DecodeMtp3Message(DecodeContext& ctx, HubMessage& msg) {
    QuorvanDecoder& qd = ctx.Decoder();
    if (qd.GetFilter(msg.index + 2)) return;
    qd.PrintMessageDirectionAndTimestamp(0);
    const int length = hub::Octet(qd, msg.index) + 256 * hub::Octet(qd, msg.index + 1);
    Seams().printout->CreateSendSignalDataWords(qd, static_cast<std::int16_t>(msg.index),
                                                static_cast<std::int16_t>(length));
    hub::DecodeMtp3FromLength(qd, msg, length);
}

// ---- The frames of the routes -------------------------------------------------------------

void DecodeWhole(QuorvanDecoder& qd, HubMessage& msg, const DataRoute& route) {
    if (route.decode == nullptr) return;
    DecodeContext ctx(qd);
    route.decode(ctx, msg);
}

// Data types 243 to 255: MTP3 user without MTP3 header.
void DecodeWithoutMtp3Header(QuorvanDecoder& qd, HubMessage& msg, const DataRoute& route) {
    qd.PrintMessageDirectionAndTimestamp(0);
    const int index = msg.index;
    int length = hub::Octet(qd, index - 1) + 256 * hub::Octet(qd, index);
    length = hub::FitLength(qd, index + 1, length);
    qd.Set_MTPData_TotalSIFOctets(length);
    // The user part is the L octets index + 1 to index + L.
    qd.Set_MTPData_SIFLastOctet(index + length);
    Seams().capture->SetExportFirstOctet(qd, static_cast<std::int16_t>(index + 1));
    Seams().capture->SetExportOctetCount(qd, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = msg.dataType;
    if (route.decode == nullptr) return;  // decoded by no one: no end lines
    DecodeContext ctx(qd);
    route.decode(ctx, msg);
    hub::PrintEndLines(qd, false);
}

// Data types 513 and above.
void DecodePayload(QuorvanDecoder& qd, HubMessage& msg, const DataRoute& route) {
    const int index = msg.index;
    int length = 0;
    if (route.lengthFromCall) {
        qd.Set_MTPData_TotalSIFOctets(msg.lengthArgument);
        length = msg.lengthArgument;
    } else {
        length = qd.Get_TotalSIFOctets();
    }
    qd.PrintMessageDirectionAndTimestamp(0);
    length = hub::FitLength(qd, index, length);
    qd.Set_MTPData_SIFLastOctet(route.lastAtLength ? index + length : index + length - 1);
    if (route.auditRange) hub::SetAuditRange(qd, index, index + length);
    qd.Reset_arrayOctetAccounting(0, 499);
    if (route.markingOn) qd.Set_doNotMark(0);
    if (!route.name.empty()) qd.SetProtocolName(route.name);
    msg.length = length;
    if (route.decode != nullptr) {
        DecodeContext ctx(qd);
        route.decode(ctx, msg);
    }
    switch (route.endLines) {
        case RouteEndLines::kCleared:
            hub::PrintEndLines(qd, true);
            break;
        case RouteEndLines::kPlain:
            hub::PrintEndLines(qd, false);
            break;
        case RouteEndLines::kNone:
            break;
    }
    if (qd.Get_firstOctet() < qd.Get_lastOctet()) qd.Run_arrayOctetAccounting();
    Seams().capture->SetExportFirstOctet(qd, static_cast<std::int16_t>(index));
    Seams().capture->SetExportOctetCount(qd, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = ToInt(route.exportType);
}

// ---- Common end -------------------------------------------------------------------------

void FinishMessage(QuorvanDecoder& qd, const HubMessage& msg) {
    if (msg.length > 0 && msg.exportItself && Seams().capture->GetTopLevelMessage(qd) == -1 &&
        Seams().capture->GetPcapExport(qd)) {
        Seams().capture->SaveMessageToPcap(qd, static_cast<std::int16_t>(msg.index),
                                           static_cast<std::int16_t>(msg.length),
                                           static_cast<std::int16_t>(msg.exportType));
    }
    if (qd.Get_firstOctet() < qd.Get_lastOctet()) qd.Run_arrayOctetAccounting();
    qd.Set_MsgDir(0, 0);
    Seams().printout->PrintSendSignalDataWords(qd);
    if (msg.length > 0) Seams().paramInterp->SetTimeStampValid(qd, 0);
}

// ---- The framework's own data types ------------------------------------------------------

// 1035: the octets as text.
void PrintAsciiText(DecodeContext& ctx, HubMessage& msg) {
    QuorvanDecoder& qd = ctx.Decoder();
    std::string text;
    for (int i = msg.index; i < msg.index + msg.length; ++i) {
        text.push_back(PrintableChar(qd.ReadOctetDecimal(i)));
    }
    qd.PrintPlain("");
    qd.PrintPlain("Text:");
    qd.PrintPlain("");
    qd.PrintPlain(text);
    qd.PrintPlain("");
    qd.PrintPlain("");
}

}  // namespace

namespace hub {

void DecodeMtp3FromLength(QuorvanDecoder& qd, HubMessage& msg, int length) {
    const int index = msg.index;
    length = length > 0 ? FitLength(qd, index + 2, length + 1) - 1 : 0;
    Seams().capture->SetExportFirstOctet(qd, static_cast<std::int16_t>(index + 2));
    Seams().capture->SetExportOctetCount(qd, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = 0;
    if (length <= 0) return;
    qd.Set_MTPData_TotalSIFOctets(length);
    qd.Set_MTPData_SIFLastOctet(index + length + 2);
    SetAuditRange(qd, index + 3, index + length + 3);
    int e = index;
    if (const RoutingLabelDecoder label = FindRoutingLabel(qd.GetMtp3Standard())) {
        DecodeContext ctx(qd);
        e = label(ctx, index, qd.GetMTPData());
    }
    DecodeMtp3User(qd, msg, e);
    PrintEndLines(qd, false);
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
    QuorvanDecoder& qd = Self();
    HubMessage msg;
    msg.index = index;
    msg.msgDir = msgDir;
    msg.dataType = dataType;
    msg.traceType = traceType;
    msg.lengthArgument = length;
    // An inner layer's call is no message of its own.
    thread_local int depth = 0;
    if (depth == 0) ProgressOf(qd).messages.fetch_add(1, std::memory_order_relaxed);
    ++depth;

    hub::SetAuditRange(qd, 0, 0);
    qd.Reset_arrayOctetAccounting(0, 499);
    qd.Set_doNotMark(-1);

    if (const DataRoute* route = FindDataRoute(DataTypeOf(dataType))) {
        switch (route->frame) {
            case RouteFrame::kWhole:
                DecodeWhole(qd, msg, *route);
                break;
            case RouteFrame::kWithoutMtp3Header:
                DecodeWithoutMtp3Header(qd, msg, *route);
                break;
            case RouteFrame::kPayload:
                DecodePayload(qd, msg, *route);
                break;
        }
    }
    FinishMessage(qd, msg);
    --depth;
}

}  // namespace quorvan
