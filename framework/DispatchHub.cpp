#include "framework/DispatchHub.h"

#include <array>
#include <string>
#include <string_view>

#include "bssap/BssapDecodeSeam.h"
#include "callcontrol/CallControlDecodeSeam.h"
#include "capture/CaptureExportSeam.h"
#include "capture/CaptureSessionSeam.h"
#include "framework/ExchangeSignalLayouts.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/TimeStamp.h"
#include "printout/SendSignalSeam.h"
#include "script/CRunScript.h"
#include "tcap/TcapDecodeSeam.h"
#include "transport/ip/Ethernet.h"
#include "transport/ip/Ipv4.h"
#include "transport/mtp/Mtp2.h"
#include "transport/mtp/Mtp3RoutingLabel.h"
#include "transport/mtp/MtpNetworkManagement.h"
#include "transport/sccp/RanapRnsapSeam.h"
#include "transport/sccp/Sccp.h"
#include "transport/sigtran/M3ua.h"
#include "transport/sigtran/Sctp.h"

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

void SetDataOctetIndex(QuorvanDecoder& qd, int index) {
    qd.GetMTPData().dataOctetIndex = static_cast<std::int16_t>(index);
}

// ---- MTP3 users ---------------------------------------------------------------

// The user part begins at e + 1, e being the last octet of the routing label.
struct Mtp3UserCall {
    QuorvanDecoder& qd;
    HubMessage& msg;
    int e;
    int standard;
};

void DecodeSnmm(Mtp3UserCall& c) {
    if (c.standard == kMtpAnsi) {
        DecodeAnsiNetworkManagement(c.qd, c.e);
    } else {
        DecodeItuNetworkManagement(c.qd, c.e);
    }
}

void DecodeSntmm(Mtp3UserCall& c) {
    if (c.standard == kMtpAnsi) {
        DecodeAnsiSignallingTest(c.qd, c.e);
    } else if (c.standard == kMtpJapan) {
        DecodeTtcSignallingTest(c.qd, c.e);
    } else {
        DecodeItuSignallingTest(c.qd, c.e);
    }
}

void DecodeSccpUser(Mtp3UserCall& c) {
    SetDataOctetIndex(c.qd, c.e + 1);
    StoreTraceType(c.qd, c.msg.traceType);
    DecodeSccpMessage(c.qd, static_cast<std::int16_t>(c.e), c.qd.GetSccpMessageInfo(),
                      static_cast<std::int16_t>(c.msg.msgDir));
}

void DecodeTupUser(Mtp3UserCall& c) {
    if (c.standard != kMtpAnsi) c.qd.Decode_ITU_TUP(c.e);
}

void DecodeIsupUser(Mtp3UserCall& c) {
    SetDataOctetIndex(c.qd, c.e + 1);
    DecodeCallControlMessage(c.qd, c.e, c.qd.GetIsupConfigFileName(), "ISUP", -1, 0);
}

void DecodeAal2User(Mtp3UserCall& c) {
    SetDataOctetIndex(c.qd, c.e + 1);
    DecodeAal2Message(c.qd, c.e, c.qd.Get_SIFLastOctet());
}

void DecodeBiccUser(Mtp3UserCall& c) {
    DecodeCallControlMessage(c.qd, c.e, c.qd.GetBiccConfigFileName(), "BICC", 0, 0);
}

void DecodeGcpUser(Mtp3UserCall& c) {
    SetDataOctetIndex(c.qd, c.e + 1);
    DecodeGCP(c.qd, c.e, c.qd.Get_SIFLastOctet(), 0);
}

struct Mtp3UserRoute {
    std::string_view word;
    void (*decode)(Mtp3UserCall&);
};

constexpr std::array<Mtp3UserRoute, 8> kMtp3Users = {{
    {"SNMM", DecodeSnmm},
    {"SNTMM", DecodeSntmm},
    {"SCCP", DecodeSccpUser},
    {"TUP", DecodeTupUser},
    {"ISUP", DecodeIsupUser},
    {"AAL2", DecodeAal2User},
    {"BICC", DecodeBiccUser},
    {"GCP", DecodeGcpUser},
}};

// Any other word of the service-indicator user table names a script file.
void RunMtp3UserScript(Mtp3UserCall& c, const std::string& word) {
    const std::string path = c.qd.GetFullScriptFileName(word);
    if (!FileExists(path)) return;
    CRunScript script(c.qd);
    script.SaveInputParameters("intIndex", std::to_string(c.e + 1), "NUMBER", -1);
    script.SaveInputParameters("intLengthInd", std::to_string(c.qd.Get_SIFLastOctet() - c.e - 1),
                               "NUMBER", 0);
    script.SaveInputParameters("strTab", "", "STRING", 0);
    script.Run("", path, 0, -1);
}

void DecodeMtp3User(QuorvanDecoder& qd, HubMessage& msg, int e) {
    const int standard = qd.GetMtp3Standard();
    const std::string word = qd.GetMtp3SiUser(standard, qd.GetSI());
    if (word.empty()) return;
    Mtp3UserCall call{qd, msg, e, standard};
    for (const Mtp3UserRoute& route : kMtp3Users) {
        if (word == route.word) {
            route.decode(call);
            return;
        }
    }
    RunMtp3UserScript(call, word);
}

// ---- Data type 0: MTP3 message ----------------------------------------------------

void DecodeMtp3Message(QuorvanDecoder& qd, HubMessage& msg) {
    if (qd.GetFilter(msg.index + 2)) return;
    qd.PrintMessageDirectionAndTimestamp(0);
    const int length = hub::Octet(qd, msg.index) + 256 * hub::Octet(qd, msg.index + 1);
    CreateSendSignalDataWords(qd, static_cast<std::int16_t>(msg.index),
                              static_cast<std::int16_t>(length));
    hub::DecodeMtp3FromLength(qd, msg, length);
}

// ---- Data type 30: MTP2 signal unit --------------------------------------------------

void DecodeMtp2Unit(QuorvanDecoder& qd, HubMessage& msg) {
    qd.PrintMessageDirectionAndTimestamp(0);
    qd.SetProtocolName("MTP2");
    const int previous = qd.SetPrintMsgDirAndTimestamp(0);
    DecodeMtp2(qd, msg.index, msg.lengthArgument);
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
    qd.Set_MTPData_SIFLastOctet(index + length + 1);
    SetExportFirstOctet(qd, static_cast<std::int16_t>(index + 1));
    SetExportOctetCount(qd, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = msg.dataType;
    switch (msg.dataType) {
        case 243: {
            const int flag = qd.Get_MsgDir() != 0 ? -1 : 0;
            DecodeSccpMessage(qd, static_cast<std::int16_t>(index), qd.GetSccpMessageInfo(),
                              static_cast<std::int16_t>(flag));
            break;
        }
        case 252:
            DecodeAal2Message(qd, static_cast<std::int16_t>(index), qd.Get_SIFLastOctet());
            break;
        case 253:
            DecodeCallControlMessage(qd, static_cast<std::int16_t>(index),
                                     qd.GetBiccConfigFileName(), "BICC", 0, 0);
            break;
        case 254:
            DecodeGCP(qd, static_cast<std::int16_t>(index), qd.Get_SIFLastOctet(), 0);
            break;
        default:
            return;  // decoded by no one: no end lines
    }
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

void DecodeBssapPayload(PayloadCall& c) {
    DecodeBssap(c.qd, static_cast<std::int16_t>(c.index - 1), static_cast<std::int16_t>(c.length),
                " ", "BSSAP");
}

void DecodeTcapPayload(PayloadCall& c) {
    DecodeTcap(c.qd, static_cast<std::int16_t>(c.index), c.qd.GetSccpMessageInfo());
}

void DecodeM3uaPayload(PayloadCall& c) {
    StoreTraceType(c.qd, c.msg.traceType);
    DecodeM3ua(c.qd, c.index, c.index + c.length, c.qd.GetSccpMessageInfo(), 0);
}

void DecodeSctpPayload(PayloadCall& c) {
    const int next = DecodeSctp(c.qd, static_cast<std::int16_t>(c.index),
                                static_cast<std::int16_t>(c.length), c.qd.GetSccpMessageInfo());
    const int last = c.qd.Get_SIFLastOctet();
    if (next > last) return;
    std::string padding;
    for (int i = next; i <= last; ++i) padding += " " + c.qd.ReadOctetHex(i);
    c.qd.PrintLine("", "SCTP Chunck padding", padding);
}

void DecodeEthernetPayload(PayloadCall& c) {
    SetTopLevelMessage(c.qd, 0);
    DecodeEthernet(c.qd, static_cast<std::int16_t>(c.index), static_cast<std::int16_t>(c.length),
                   c.qd.GetSccpMessageInfo(), 0);
    SetTopLevelMessage(c.qd, -1);
}

void DecodeRanapPayload(PayloadCall& c) {
    DecodeRanap(c.qd, static_cast<std::int16_t>(c.index - 1), static_cast<std::int16_t>(c.length),
                "");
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
        line.push_back(ch);
    }
    if (!line.empty()) c.qd.PrintLine("", "", line);
}

void PrintNotImplemented(PayloadCall& c, std::string_view name) {
    if (GetTopLevelMessage(c.qd) == -1 && GetPcapExport(c.qd)) return;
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

void DecodeDss1Payload(PayloadCall& c) {
    DecodeDss1Message(c.qd, static_cast<std::int16_t>(c.index), static_cast<std::int16_t>(c.length),
                      "");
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

void DecodeLapdPayload(PayloadCall& c) {
    DecodeLapd(c.qd, static_cast<std::int16_t>(c.index), static_cast<std::int16_t>(c.length));
}

void DecodeIpv4Payload(PayloadCall& c) {
    // No second header for the messages inside the packet; afterwards the
    // option is as the user left it (switching it on would override an
    // ":PRINT_MESSAGE_DIR_AND_TIMESTAMP_OFF" for the rest of the run).
    const int previous = c.qd.SetPrintMsgDirAndTimestamp(0);
    DecodeIpv4(c.qd, static_cast<std::int16_t>(c.index), static_cast<std::int16_t>(c.length));
    c.qd.SetProtocolName("");
    c.qd.SetPrintMsgDirAndTimestamp(previous);
}

void PrintAsciiText(PayloadCall& c) {
    auto& qd = c.qd;
    std::string text;
    for (int i = c.index; i < c.index + c.length; ++i) {
        text.push_back(static_cast<char>(qd.ReadOctetDecimal(i)));
    }
    qd.PrintPlain("");
    qd.PrintPlain("Text:");
    qd.PrintPlain("");
    qd.PrintPlain(text);
    qd.PrintPlain("");
    qd.PrintPlain("");
}

void NoPayloadDecoder(PayloadCall&) {}

struct PayloadRoute {
    int code;
    std::string_view protocol;  // empty: the protocol name is left as it is
    bool auditRange;            // false: no audit range is set
    bool markingOn;             // marking switched on before the decoder
    void (*decode)(PayloadCall&);
    EndLines endLines;
    int exportType;
};

// Every payload is audited up to its last octet.
constexpr std::array<PayloadRoute, 15> kPayloadRoutes = {{
    {513, "BSSAP", true, true, DecodeBssapPayload, EndLines::Cleared, 513},
    {514, "", false, false, DecodeTcapPayload, EndLines::Cleared, 514},
    {1024, "M3UA", true, true, DecodeM3uaPayload, EndLines::Cleared, 12},
    {1025, "SCTP", true, true, DecodeSctpPayload, EndLines::Cleared, 1025},
    {1026, "ETH", true, true, DecodeEthernetPayload, EndLines::Cleared, 1026},
    {1027, "RANAP", true, true, DecodeRanapPayload, EndLines::Cleared, 1027},
    {1028, "SIP", true, true, PrintSipText, EndLines::Cleared, 1027},
    {1029, "SUA", true, true, PrintSuaNotice, EndLines::Cleared, 1029},
    {1030, "DSS1", true, true, DecodeDss1Payload, EndLines::Cleared, 1030},
    {1031, "IUA", true, true, PrintIuaNotice, EndLines::Cleared, 1031},
    {1032, "LAPD", true, true, DecodeLapdPayload, EndLines::Cleared, 1032},
    {1033, "IP-V4", true, true, DecodeIpv4Payload, EndLines::Cleared, 1032},
    {1035, "", true, true, PrintAsciiText, EndLines::Plain, 1035},
    // Nothing is read of a message of type 1036, so it gets no audit either.
    {1036, "", false, true, NoPayloadDecoder, EndLines::Plain, 1036},
    {1037, "SGSAP", true, true, PrintSgsapNotice, EndLines::None, 1037},
}};

const PayloadRoute* FindPayloadRoute(int code) {
    for (const PayloadRoute& route : kPayloadRoutes) {
        if (route.code == code && route.decode != nullptr) return &route;
    }
    return nullptr;
}

void DecodePayload(QuorvanDecoder& qd, HubMessage& msg, const PayloadRoute& route) {
    const int index = msg.index;
    int length = 0;
    if (route.code >= 1031) {
        qd.Set_MTPData_TotalSIFOctets(msg.lengthArgument);
        length = msg.lengthArgument;
    } else {
        length = qd.Get_TotalSIFOctets();
    }
    qd.PrintMessageDirectionAndTimestamp(0);
    length = hub::FitLength(qd, index, length);
    const bool lastAtLength = route.code == 513 || route.code == 514 || route.code == 1024;
    qd.Set_MTPData_SIFLastOctet(lastAtLength ? index + length : index + length - 1);
    if (route.auditRange) hub::SetAuditRange(qd, index, index + length);
    qd.Reset_arrayOctetAccounting(0, 499);
    if (route.markingOn) qd.Set_doNotMark(0);
    if (!route.protocol.empty()) qd.SetProtocolName(route.protocol);
    PayloadCall call{qd, msg, index, length};
    route.decode(call);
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
    SetExportFirstOctet(qd, static_cast<std::int16_t>(index));
    SetExportOctetCount(qd, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = route.exportType;
}

// ---- Common end -------------------------------------------------------------------------

void FinishMessage(QuorvanDecoder& qd, const HubMessage& msg) {
    if (msg.length > 0 && msg.exportItself && GetTopLevelMessage(qd) == -1 && GetPcapExport(qd)) {
        SaveMessageToPcap(qd, static_cast<std::int16_t>(msg.index),
                          static_cast<std::int16_t>(msg.length),
                          static_cast<std::int16_t>(msg.exportType));
    }
    if (qd.Get_firstOctet() < qd.Get_lastOctet()) qd.Run_arrayOctetAccounting();
    qd.Set_MsgDir(0, 0);
    PrintSendSignalDataWords(qd);
    if (msg.length > 0) SetTimeStampValid(qd, 0);
}

}  // namespace

namespace hub {

void DecodeMtp3FromLength(QuorvanDecoder& qd, HubMessage& msg, int length) {
    const int index = msg.index;
    length = length > 0 ? FitLength(qd, index + 2, length + 1) - 1 : 0;
    SetExportFirstOctet(qd, static_cast<std::int16_t>(index + 2));
    SetExportOctetCount(qd, static_cast<std::int16_t>(length));
    msg.length = length;
    msg.exportType = 0;
    if (length <= 0) return;
    qd.Set_MTPData_TotalSIFOctets(length);
    qd.Set_MTPData_SIFLastOctet(index + length + 2);
    SetAuditRange(qd, index + 3, index + length + 3);
    int e = index;
    switch (qd.GetMtp3Standard()) {
        case kMtpAnsi:
            e = DecodeAnsiRoutingLabel(qd, index, qd.GetMTPData());
            break;
        case kMtpItu:
        case kMtpChina:
        case kMtpJapan:
            e = DecodeRoutingLabel(qd, index, qd.GetMTPData());
            break;
        default:
            break;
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

    hub::SetAuditRange(qd, 0, 0);
    qd.Reset_arrayOctetAccounting(0, 499);
    qd.Set_doNotMark(-1);

    if (dataType == 0) {
        DecodeMtp3Message(qd, msg);
    } else if (dataType == 30) {
        DecodeMtp2Unit(qd, msg);
    } else if (dataType >= 243 && dataType <= 255) {
        DecodeMtp3UserWithoutHeader(qd, msg);
    } else if (const PayloadRoute* route = FindPayloadRoute(dataType)) {
        DecodePayload(qd, msg, *route);
    } else {
        hub::DecodeExchangeSignalLayout(qd, msg);
    }
    FinishMessage(qd, msg);
}

}  // namespace quorvan
