#include "framework/DispatchHub.h"

#include <array>
#include <string>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DecodeProgress.h"
#include "framework/ExchangeSignalLayouts.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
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

}  // namespace hub

namespace {

using hub::HubMessage;

void StoreTraceType(QuorvanDecoder& qd, int traceType) {
    qd.GetSccpMessageInfo().traceType = static_cast<std::int16_t>(traceType);
}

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

void DecodeMtp3Message(QuorvanDecoder& qd, HubMessage& msg) {
    if (qd.GetFilter(msg.index + 2)) return;
    qd.PrintMessageDirectionAndTimestamp(0);
    const int length = hub::Octet(qd, msg.index) + 256 * hub::Octet(qd, msg.index + 1);
    Seams().printout->CreateSendSignalDataWords(qd, static_cast<std::int16_t>(msg.index),
                                                static_cast<std::int16_t>(length));
    hub::DecodeMtp3FromLength(qd, msg, length);
}

// ---- Data type 30: MTP2 signal unit --------------------------------------------------

void DecodeMtp2Unit(QuorvanDecoder& qd, HubMessage& msg) {
    qd.PrintMessageDirectionAndTimestamp(0);
    qd.SetProtocolName("MTP2");
    const int previous = qd.SetPrintMsgDirAndTimestamp(0);
    DecodeContext ctx(qd);
    HandOffTo(DataType::Mtp2, ctx, {.index = msg.index, .length = msg.lengthArgument});
    qd.SetPrintMsgDirAndTimestamp(previous);
    hub::PrintEndLines(qd, true);
    if (qd.Get_firstOctet() < qd.Get_lastOctet()) qd.Run_arrayOctetAccounting();
    msg.length = msg.lengthArgument;
    msg.exportItself = false;  // the MSU is exported by its own call
}

// ---- Data types 243 to 255: MTP3 user without MTP3 header -----------------------------

void DecodeMtp3UserWithoutHeader(QuorvanDecoder& qd, HubMessage& msg) {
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
    DecodeContext ctx(qd);
    HandOff args{.index = index};
    switch (DataTypeOf(msg.dataType)) {
        case DataType::SccpWithoutMtp3:
            args.flag = qd.Get_MsgDir() != 0 ? -1 : 0;
            break;
        case DataType::Aal2WithoutMtp3:
        case DataType::GcpWithoutMtp3:
            args.lastOctet = qd.Get_SIFLastOctet();
            break;
        case DataType::BiccWithoutMtp3:
            break;
        default:
            return;  // decoded by no one: no end lines
    }
    HandOffTo(DataTypeOf(msg.dataType), ctx, args);
    hub::PrintEndLines(qd, false);
}

// ---- Data types 513 and above ------------------------------------------------------

// How a payload data type ends its text.
enum class EndLines { Cleared, Plain, None };

struct PayloadCall {
    QuorvanDecoder& qd;
    HubMessage& msg;
    int index;
    int length;
};

// The registered decoder of the route's data type.
void HandOffPayload(PayloadCall& c, const HandOff& args) {
    DecodeContext ctx(c.qd);
    HandOffTo(DataTypeOf(c.msg.dataType), ctx, args);
}

void DecodeBssapPayload(PayloadCall& c) {
    HandOffPayload(c, {.index = c.index - 1, .length = c.length, .indent = " ", .word = "BSSAP"});
}

void DecodeTcapPayload(PayloadCall& c) {
    HandOffPayload(c, {.index = c.index});
}

void DecodeM3uaPayload(PayloadCall& c) {
    StoreTraceType(c.qd, c.msg.traceType);
    HandOffPayload(c, {.index = c.index, .lastOctet = c.index + c.length, .flag = 0});
}

void DecodeSctpPayload(PayloadCall& c) {
    DecodeContext ctx(c.qd);
    int next = 0;
    if (!HandOffTo(DataType::Sctp, ctx, {.index = c.index, .length = c.length}, &next)) return;
    const int last = c.qd.Get_SIFLastOctet();
    if (next > last) return;
    std::string padding;
    for (int i = next; i <= last; ++i) padding += " " + c.qd.ReadOctetHex(i);
    c.qd.PrintLine("", "SCTP Chunck padding", padding);
}

void DecodeEthernetPayload(PayloadCall& c) {
    Seams().capture->SetTopLevelMessage(c.qd, 0);
    HandOffPayload(c, {.index = c.index, .length = c.length, .flag = 0});
    Seams().capture->SetTopLevelMessage(c.qd, -1);
}

void DecodeRanapPayload(PayloadCall& c) {
    HandOffPayload(c, {.index = c.index - 1, .length = c.length});
}

// SIP: the message text, one field line per line of it.
void PrintSipText(PayloadCall& c) {
    std::string line;
    for (int i = c.index; i < c.index + c.length; ++i) {
        const char ch = static_cast<char>(c.qd.ReadOctetDecimal(i));
        if (ch == '\r') continue;
        if (ch == '\n') {
            c.qd.PrintLine("", "", line);
            line.clear();
            continue;
        }
        line.push_back(PrintableChar(static_cast<unsigned char>(ch)));
    }
    if (!line.empty()) c.qd.PrintLine("", "", line);
}

void PrintNotImplemented(PayloadCall& c, std::string_view name) {
    if (Seams().capture->GetTopLevelMessage(c.qd) == -1 && Seams().capture->GetPcapExport(c.qd))
        return;
    auto& qd = c.qd;
    const std::string word(name);
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("", "Decoding of " + word + " is currently not implemented", "", 0);
    qd.PrintLine("", "", "", 0);
    qd.PrintLine(
        "",
        "  Use menu option 'Decode - Create Wireshark pcap File' to export " + word + " message",
        "", 0);
    qd.PrintLine("", "  data to Wireshak. Also set Link Layer protocol to 'Ethernet'", "", 0);
    qd.PrintLine("", "  with menu option 'Decode - Wireshark pcap Link Layer ...'", "", 0);
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("", "", "", 0);
}

void PrintSuaNotice(PayloadCall& c) {
    PrintNotImplemented(c, "SUA");
}

void PrintSgsapNotice(PayloadCall& c) {
    PrintNotImplemented(c, "SGSAP");
    c.qd.SetProtocolName("");
}

// DSS1 and LAPD: the octets from index, length given.
void DecodeIndexAndLength(PayloadCall& c) {
    HandOffPayload(c, {.index = c.index, .length = c.length});
}

void PrintIuaNotice(PayloadCall& c) {
    constexpr std::array<std::string_view, 6> kLines = {
        "",
        "Decoding of IUA not implemented yet",
        "  Use menu option 'Decode - Create Wireshark pcap file' to export this data",
        "  to Wireshark or Ethereal for decoding. Make sure that menu option",
        "  'Decode - Wireshark pcap Link Layer ...' is set to 'Ethernet'.",
        "",
    };
    for (std::string_view line : kLines) c.qd.PrintLine("", line, "", 0);
}

void DecodeIpv4Payload(PayloadCall& c) {
    // No second header for the messages inside the packet; afterwards the
    // option is as the user left it (switching it on would override an
    // ":PRINT_MESSAGE_DIR_AND_TIMESTAMP_OFF" for the rest of the run).
    const int previous = c.qd.SetPrintMsgDirAndTimestamp(0);
    HandOffPayload(c, {.index = c.index, .length = c.length});
    c.qd.SetProtocolName("");
    c.qd.SetPrintMsgDirAndTimestamp(previous);
}

void PrintAsciiText(PayloadCall& c) {
    auto& qd = c.qd;
    std::string text;
    for (int i = c.index; i < c.index + c.length; ++i) {
        text.push_back(PrintableChar(qd.ReadOctetDecimal(i)));
    }
    qd.PrintPlain("");
    qd.PrintPlain("Text:");
    qd.PrintPlain("");
    qd.PrintPlain(text);
    qd.PrintPlain("");
    qd.PrintPlain("");
}

struct PayloadRoute {
    DataType type;
    std::string_view protocol;  // empty: the protocol name is left as it is
    bool auditRange;            // false: no audit range is set
    bool markingOn;             // marking switched on before the decoder
    // Hands the payload to the decoder registered for the data type.
    void (*decode)(PayloadCall&);
    // What the hub prints itself when no decoder is registered (a notice,
    // the text of the message); nullptr: nothing.
    void (*unregistered)(PayloadCall&);
    EndLines endLines;
    DataType exportType;
};

// Every payload is audited up to its last octet.
constexpr std::array<PayloadRoute, 15> kPayloadRoutes = {{
    {DataType::Bssap, "BSSAP", true, true, DecodeBssapPayload, nullptr, EndLines::Cleared,
     DataType::Bssap},
    {DataType::Tcap, "", false, false, DecodeTcapPayload, nullptr, EndLines::Cleared,
     DataType::Tcap},
    {DataType::M3ua, "M3UA", true, true, DecodeM3uaPayload, nullptr, EndLines::Cleared,
     DataType::ExchangeM3ua},
    {DataType::Sctp, "SCTP", true, true, DecodeSctpPayload, nullptr, EndLines::Cleared,
     DataType::Sctp},
    {DataType::Ethernet, "ETH", true, true, DecodeEthernetPayload, nullptr, EndLines::Cleared,
     DataType::Ethernet},
    {DataType::Ranap, "RANAP", true, true, DecodeRanapPayload, nullptr, EndLines::Cleared,
     DataType::Ranap},
    {DataType::Sip, "SIP", true, true, DecodeIndexAndLength, PrintSipText, EndLines::Cleared,
     DataType::Ranap},
    {DataType::Sua, "SUA", true, true, DecodeIndexAndLength, PrintSuaNotice, EndLines::Cleared,
     DataType::Sua},
    {DataType::Dss1, "DSS1", true, true, DecodeIndexAndLength, nullptr, EndLines::Cleared,
     DataType::Dss1},
    {DataType::Iua, "IUA", true, true, DecodeIndexAndLength, PrintIuaNotice, EndLines::Cleared,
     DataType::Iua},
    {DataType::Lapd, "LAPD", true, true, DecodeIndexAndLength, nullptr, EndLines::Cleared,
     DataType::Lapd},
    {DataType::Ipv4, "IP-V4", true, true, DecodeIpv4Payload, nullptr, EndLines::Cleared,
     DataType::Lapd},
    {DataType::Text, "", true, true, DecodeIndexAndLength, PrintAsciiText, EndLines::Plain,
     DataType::Text},
    // Nothing is read of a message of type 1036, so it gets no audit either.
    {DataType::EndLinesOnly, "", false, true, DecodeIndexAndLength, nullptr, EndLines::Plain,
     DataType::EndLinesOnly},
    {DataType::Sgsap, "SGSAP", true, true, DecodeIndexAndLength, PrintSgsapNotice, EndLines::None,
     DataType::Sgsap},
}};

const PayloadRoute* FindPayloadRoute(DataType type) {
    for (const PayloadRoute& route : kPayloadRoutes) {
        if (route.type == type) return &route;
    }
    return nullptr;
}

void DecodePayload(QuorvanDecoder& qd, HubMessage& msg, const PayloadRoute& route) {
    const int index = msg.index;
    int length = 0;
    if (route.type >= DataType::Iua) {
        qd.Set_MTPData_TotalSIFOctets(msg.lengthArgument);
        length = msg.lengthArgument;
    } else {
        length = qd.Get_TotalSIFOctets();
    }
    qd.PrintMessageDirectionAndTimestamp(0);
    length = hub::FitLength(qd, index, length);
    const bool lastAtLength = route.type == DataType::Bssap || route.type == DataType::Tcap ||
                              route.type == DataType::M3ua;
    qd.Set_MTPData_SIFLastOctet(lastAtLength ? index + length : index + length - 1);
    if (route.auditRange) hub::SetAuditRange(qd, index, index + length);
    qd.Reset_arrayOctetAccounting(0, 499);
    if (route.markingOn) qd.Set_doNotMark(0);
    if (!route.protocol.empty()) qd.SetProtocolName(route.protocol);
    PayloadCall call{qd, msg, index, length};
    if (FindDataTypeDecoder(route.type) != nullptr) {
        route.decode(call);
    } else if (route.unregistered != nullptr) {
        route.unregistered(call);
    }
    switch (route.endLines) {
        case EndLines::Cleared:
            hub::PrintEndLines(qd, true);
            break;
        case EndLines::Plain:
            hub::PrintEndLines(qd, false);
            break;
        case EndLines::None:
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

    const DataType type = DataTypeOf(dataType);
    if (type == DataType::Mtp3) {
        DecodeMtp3Message(qd, msg);
    } else if (type == DataType::Mtp2) {
        DecodeMtp2Unit(qd, msg);
    } else if (IsWithoutMtp3Header(type)) {
        DecodeMtp3UserWithoutHeader(qd, msg);
    } else if (const PayloadRoute* route = FindPayloadRoute(type)) {
        DecodePayload(qd, msg, *route);
    } else {
        hub::DecodeExchangeSignalLayout(qd, msg);
    }
    FinishMessage(qd, msg);
    --depth;
}

}  // namespace quorvan
