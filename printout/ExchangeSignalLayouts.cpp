// The exchange-signal layouts of the dispatch hub. The exchange printout
// readers copy a signal's octets into the message buffer (from index 0) and
// name one of these data types, which tells where the length and the
// signalling message lie behind the exchange's own header.
#include "printout/ExchangeSignalLayouts.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/CaptureRoutes.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan::hub {
namespace {

void StoreTraceType(DecodeContext& ctx, int traceType) {
    ctx.Message().GetSccpMessageInfo().traceType = static_cast<std::int16_t>(traceType);
}

void ShowOkBox(DecodeContext& ctx, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    ctx.Reports().ShowMessage(box);
}

// The signal's octets from the hub's first index on, to the last cell of
// the message array.
OctetView SignalOctets(DecodeContext& ctx, const HubMessage& msg) {
    return CellRange(ctx.Buffer(), msg.index, kOctetBufferCells - msg.index);
}

// The octet `offset` places into the view, not marked; 0 when the view
// does not hold it.
int OctetAt(const OctetView& octets, int offset) {
    return octets.Peek(offset).value_or(0);
}

// Two octets from `offset` in the view as one number, not marked; an octet
// the view does not hold counts as 0.
int Le16(const OctetView& octets, int offset) {
    return OctetAt(octets, offset) + 256 * OctetAt(octets, offset + 1);
}
int Be16(const OctetView& octets, int offset) {
    return OctetAt(octets, offset) * 256 + OctetAt(octets, offset + 1);
}

void RecordExport(DecodeContext& ctx, int first, int count) {
    Seams().capture->SetExportFirstOctet(ctx, static_cast<std::int16_t>(first));
    Seams().capture->SetExportOctetCount(ctx, static_cast<std::int16_t>(count));
}

void SetSif(DecodeContext& ctx, int total, int last) {
    ctx.Message().Set_MTPData_TotalSIFOctets(total);
    ctx.Message().Set_MTPData_SIFLastOctet(last);
}

// The BSSAP message: the octets after its length octet.
void HandOffBssap(DecodeContext& ctx, const OctetView& message, std::string_view word) {
    HandOffTo(DataType::Bssap, ctx, {.octets = message, .indent = " ", .callerWord = word});
}

// "RANAP" or "BSSAP" by the option that takes connection-oriented SCCP data
// for RANAP.
std::string BssapCallerWord(DecodeContext& ctx) {
    return ctx.Options().Get_SccpCoRANAP() ? "RANAP" : "BSSAP";
}

// 2: BSSAP behind a pointer p at index; its length octet at index + p.
void DecodeLayout2(DecodeContext& ctx, HubMessage& msg) {
    const OctetView signal = SignalOctets(ctx, msg);
    const int p = OctetAt(signal, 0);
    const int at = msg.index + p;
    const int length = FitLength(ctx, at + 1, OctetAt(signal, p));
    SetSif(ctx, length, at + length);
    SetAuditRange(ctx, at, at + length);
    ctx.Printer().SetProtocolName("BSSAP");
    DumpData(ctx, at + 1, length);
    ctx.Printer().SetProtocolName("");
    HandOffBssap(ctx, OctetView(ctx.Buffer(), at + 1, at + 1 + length), "BSSAP");
    PrintEndLines(ctx, false);
    RecordExport(ctx, at, length);
    msg.length = length;
    msg.exportType = ToInt(DataType::BssapExport);
}

// 3: TOBRAST signal: BSSAP or RANAP behind a 16-bit pointer of 0 or 1.
void DecodeLayout3(DecodeContext& ctx, HubMessage& msg) {
    const int index = msg.index;
    const int pointer = Le16(SignalOctets(ctx, msg), 0);
    if (pointer != 0 && pointer != 1) {
        ShowOkBox(ctx,
                  "Error : Invalid Pointer to Message Data while decoding TOBRAST type signal. "
                  "Pointer = " +
                      std::to_string(pointer) +
                      "\n\nInput Line Number : " + std::to_string(ctx.Reports().InputLineNumber()));
        return;
    }
    CellRange(ctx.Buffer(), index + 2 + pointer, 1).ReadAt(0);  // the length octet counts as read
    const int length =
        FitLength(ctx, index + 2 + pointer,
                  Seams().capture->GetTobrastBssapLength(ctx, static_cast<std::int16_t>(index)));
    ctx.Buffer().SetOctetDecimal(index + 1, length % 256);
    SetSif(ctx, length, index + length + 1);
    SetAuditRange(ctx, index + 2 + pointer, index + length + 1);
    const std::string word = BssapCallerWord(ctx);
    ctx.Printer().SetProtocolName(word);
    DumpData(ctx, index + 2 + pointer, length);
    HandOffBssap(ctx, OctetView(ctx.Buffer(), index + 2 + pointer, index + 2 + pointer + length),
                 word);
    RecordExport(ctx, index + 1 + pointer, length);
    PrintEndLines(ctx, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::BssapExport);
}

// 4: BSSAP or RANAP whose length is worked out from its own header.
void DecodeLayout4(DecodeContext& ctx, HubMessage& msg) {
    const int index = msg.index;
    const OctetView signal = SignalOctets(ctx, msg);
    const int f = OctetAt(signal, 1) != 0 ? 1 : 0;
    const int j = OctetAt(signal, 2 + f);
    const int length = FitLength(ctx, index + 1, f + j + 2);
    ctx.Buffer().SetOctetDecimal(index, length % 256);
    SetSif(ctx, length, index + length);
    SetAuditRange(ctx, index, index + length);
    const std::string word = BssapCallerWord(ctx);
    ctx.Printer().SetProtocolName(word);
    DumpData(ctx, index + 1, length);
    ctx.Printer().SetProtocolName("");
    HandOffBssap(ctx, OctetView(ctx.Buffer(), index + 1, index + 1 + length), word);
    PrintEndLines(ctx, false);
    RecordExport(ctx, index, length);
    msg.length = length;
    msg.exportType = ToInt(DataType::BssapExport);
}

// 5 and 6: BSSMAP after its length octet, `lengthOffset` octets into the
// signal (1, or behind a pointer).
void DecodeBssmapLayout(DecodeContext& ctx, HubMessage& msg, int lengthOffset) {
    const int lengthAt = msg.index + lengthOffset;
    const int length = FitLength(ctx, lengthAt + 1, OctetAt(SignalOctets(ctx, msg), lengthOffset));
    SetSif(ctx, length, lengthAt + length);
    SetAuditRange(ctx, lengthAt + 1, lengthAt + length);
    ctx.Printer().SetProtocolName("BSSMAP");
    DumpData(ctx, lengthAt + 1, length);
    Seams().bssap->DecodeBssmapMessage(ctx, static_cast<std::int16_t>(lengthAt), " ");
    PrintEndLines(ctx, true);
    msg.length = length;
    msg.exportType = msg.dataType;
}

void DecodeLayout5(DecodeContext& ctx, HubMessage& msg) {
    DecodeBssmapLayout(ctx, msg, 1);
}

void DecodeLayout6(DecodeContext& ctx, HubMessage& msg) {
    DecodeBssmapLayout(ctx, msg, OctetAt(SignalOctets(ctx, msg), 0));
}

// 7: DTAP with its DLCI octet at 11.
void DecodeLayout7(DecodeContext& ctx, HubMessage& msg) {
    const int length = FitLength(ctx, 11, Le16(SignalOctets(ctx, msg), 0));
    SetSif(ctx, length, length + 11);
    SetAuditRange(ctx, 11, length + 11);
    ctx.Printer().SetProtocolName("BSSAP");
    DumpData(ctx, 11, length);
    Seams().bssap->DecodeDtapFromDlci(ctx, 11, static_cast<std::int16_t>(length), " ");
    PrintEndLines(ctx, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeDtapDlci);
}

// 10 and 11: GCP after a big-endian length; the message is the length's
// octets from index + 2 on, its last octet index + length + 1.
void DecodeGcpLayout(DecodeContext& ctx, HubMessage& msg, int length, bool clearedEndLines) {
    const int first = msg.index + 2;
    const int lastOctet = first + length - 1;
    RecordExport(ctx, first, length);
    SetSif(ctx, length, lastOctet);
    HandOffTo(DataType::GcpWithoutMtp3, ctx,
              {.octets = OctetView(ctx.Buffer(), first, lastOctet + 1), .dumpFirst = true});
    PrintEndLines(ctx, clearedEndLines);
    msg.length = length;
    msg.exportType = ToInt(DataType::GcpWithoutMtp3);
}

void DecodeLayout10(DecodeContext& ctx, HubMessage& msg) {
    DecodeGcpLayout(ctx, msg, FitLength(ctx, msg.index + 2, Be16(SignalOctets(ctx, msg), 0)),
                    false);
}

void DecodeLayout11(DecodeContext& ctx, HubMessage& msg) {
    // The length as the buffer's first two octets hold it.
    const int length = Be16(CellRange(ctx.Buffer(), 0, 2), 0);
    if (length + 2 > 4094) return;
    DecodeGcpLayout(ctx, msg, FitLength(ctx, msg.index + 2, length), true);
}

// 12: M3UA with a 32-bit length at 20 to 23 and its message from 16 on.
void DecodeLayout12(DecodeContext& ctx, HubMessage& msg) {
    const long long declared = CellRange(ctx.Buffer(), 20, 4).PeekNumber(0, 4).value_or(0);
    const int length = FitLength(ctx, 16, static_cast<int>(std::min<long long>(declared, 65535)));
    ctx.Printer().SetProtocolName("M3UA");
    RecordExport(ctx, 16, length);
    StoreTraceType(ctx, msg.traceType);
    HandOffTo(DataType::M3ua, ctx,
              {.octets = OctetView(ctx.Buffer(), 2, length + 16), .exchangeHeader = true});
    PrintEndLines(ctx, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeM3ua);
}

// 13 to 16: ISUP without circuit code `messageAt` octets into the signal,
// with the length `lengthAt` octets into it.
void DecodeIsupLayout(DecodeContext& ctx, HubMessage& msg, int lengthAt, int messageAt) {
    const int d = msg.index + messageAt;
    const int length = FitLength(ctx, d, Le16(SignalOctets(ctx, msg), lengthAt));
    SetSif(ctx, length, d + length);
    SetAuditRange(ctx, d, d + length);
    ctx.Printer().SetProtocolName("ISUP");
    ctx.Printer().PrintLine("", "Total Octets", std::to_string(length));
    DumpData(ctx, d, length);
    Seams().callControl->DecodeCallControlMessage(
        ctx, MessageView(ctx, d), ctx.Options().GetIsupConfigFileName(), "ISUP", -1, -1);
    PrintEndLines(ctx, true);
    // A circuit identification code placeholder before the message, for the
    // capture export.
    ctx.Buffer().SetOctetDecimal(d - 2, 1);
    ctx.Buffer().SetOctetDecimal(d - 1, 1);
    RecordExport(ctx, d - 2, length + 2);
    msg.length = length;
    msg.exportType = ToInt(DataType::Mtp3User245);
}

void DecodeLayout13(DecodeContext& ctx, HubMessage& msg) {
    DecodeIsupLayout(ctx, msg, 4, 13);
}
void DecodeLayout14(DecodeContext& ctx, HubMessage& msg) {
    DecodeIsupLayout(ctx, msg, 2, 13);
}
void DecodeLayout15(DecodeContext& ctx, HubMessage& msg) {
    DecodeIsupLayout(ctx, msg, 4, 16);
}
void DecodeLayout16(DecodeContext& ctx, HubMessage& msg) {
    DecodeIsupLayout(ctx, msg, 2, 16);
}

// 17: A-bis, not decoded.
void DecodeLayout17(DecodeContext& ctx, HubMessage& msg) {
    const int first = msg.index + 6;
    const int length = FitLength(ctx, first, Le16(SignalOctets(ctx, msg), 4));
    SetSif(ctx, length, first + length);
    SetAuditRange(ctx, first, first + length);
    PrintEndLines(ctx, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeLayout17);
}

// 18: MTP3 in a signal whose header names the MTP type; the hub makes an
// SIO (SCCP) in place and decodes the message under that type's standard.
void DecodeLayout18(DecodeContext& ctx, HubMessage& msg) {
    const int index = msg.index;
    CellRange(ctx.Buffer(), 0, 1).ReadAt(0);  // the first octet counts as read
    const int kept = ctx.Message().GetMtp3Standard();
    const OctetView signal = SignalOctets(ctx, msg);
    const int mtpType = (OctetAt(signal, 1) >> 1) & 0x03;
    switch (mtpType) {
        case 0:
            Seams().printout->SetMtp3Standard(ctx, kMtpItu);
            break;
        case 1:
            Seams().printout->SetMtp3Standard(ctx, kMtpJapan);
            break;
        case 2:
            if (kept != kMtpAnsi && kept != kMtpChina)
                Seams().printout->SetMtp3Standard(ctx, kMtpAnsi);
            break;
        default:
            ShowOkBox(ctx,
                      "Error : Signal WESMUND5, unknown MTP Type = " + std::to_string(mtpType));
            break;
    }
    const int header = OctetAt(signal, 2);
    ctx.Buffer().SetOctetDecimal(index + 1, 0);
    ctx.Buffer().SetOctetDecimal(index + 2,
                                 ((header >> 6) & 0x03) * 64 + ((header >> 4) & 0x03) * 16 + 3);
    DecodeMtp3Msu(ctx, msg, index + 2, OctetAt(signal, 0));
    Seams().printout->SetMtp3Standard(ctx, static_cast<std::int16_t>(kept));
}

// 19: DTAP after its length octet at index.
void DecodeLayout19(DecodeContext& ctx, HubMessage& msg) {
    const int length =
        std::max(0, FitLength(ctx, msg.index, OctetAt(SignalOctets(ctx, msg), 0) + 1) - 1);
    SetSif(ctx, length, length);
    SetAuditRange(ctx, msg.index, length);
    ctx.Printer().SetProtocolName("BSSAP");
    DumpData(ctx, msg.index, length + 1);
    Seams().bssap->DecodeDtap(ctx, static_cast<std::int16_t>(msg.index),
                              static_cast<std::int16_t>(length), "", 0, "DTAP");
    PrintEndLines(ctx, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeDtap);
}

// 20: SCCP from index + 10 on.
void DecodeLayout20(DecodeContext& ctx, HubMessage& msg) {
    const int first = msg.index + 10;
    const int length = std::max(0, FitLength(ctx, first, Le16(SignalOctets(ctx, msg), 0) + 1) - 1);
    SetSif(ctx, length, length + 1);
    SetAuditRange(ctx, first, length + 2);
    ctx.Printer().SetProtocolName("SCCP");
    DumpData(ctx, first, length + 1);
    ctx.Message().GetMTPData().dataOctetIndex = static_cast<std::int16_t>(first);
    StoreTraceType(ctx, msg.traceType);
    HandOffTo(DataType::SccpWithoutMtp3, ctx,
              {.octets = MessageView(ctx, msg.index + 10), .direction = msg.msgDir});
    PrintEndLines(ctx, false);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeSccp);
}

// Every layout prints the direction and time stamp line first.
template <void (*Layout)(DecodeContext&, HubMessage&)>
void Decode(DecodeContext& ctx, HubMessage& msg) {
    ctx.Printer().PrintMessageDirectionAndTimestamp(0);
    Layout(ctx, msg);
}

struct LayoutRoute {
    DataType type;
    DataRouteDecoder decode;
};

}  // namespace

void RegisterExchangeSignalLayouts() {
    constexpr LayoutRoute kLayouts[] = {
        {DataType::ExchangeBssapPointer, Decode<DecodeLayout2>},
        {DataType::ExchangeTobrast, Decode<DecodeLayout3>},
        {DataType::ExchangeBssapHeader, Decode<DecodeLayout4>},
        {DataType::ExchangeBssmap, Decode<DecodeLayout5>},
        {DataType::ExchangeBssmapPointer, Decode<DecodeLayout6>},
        {DataType::ExchangeDtapDlci, Decode<DecodeLayout7>},
        {DataType::ExchangeGcp, Decode<DecodeLayout10>},
        {DataType::ExchangeGcpLong, Decode<DecodeLayout11>},
        {DataType::ExchangeM3ua, Decode<DecodeLayout12>},
        {DataType::ExchangeLayout13, Decode<DecodeLayout13>},
        {DataType::ExchangeLayout14, Decode<DecodeLayout14>},
        {DataType::ExchangeLayout15, Decode<DecodeLayout15>},
        {DataType::ExchangeLayout16, Decode<DecodeLayout16>},
        {DataType::ExchangeLayout17, Decode<DecodeLayout17>},
        {DataType::ExchangeMtp3, Decode<DecodeLayout18>},
        {DataType::ExchangeDtap, Decode<DecodeLayout19>},
        {DataType::ExchangeSccp, Decode<DecodeLayout20>},
    };
    for (const LayoutRoute& layout : kLayouts) {
        RegisterDataRoute({.type = layout.type, .decode = layout.decode});
    }
    // The layouts' BSSAP is exported as SCCP data form 1 with the message;
    // BSSMAP, DTAP and the SCCP layouts are not written. (M3UA behind the
    // signal header is M3UA's record, the MTP3 users without header MTP3's.)
    RegisterCaptureExport({.type = DataType::BssapExport,
                           .ethernet = ExportFrame::kSccpInM3ua,
                           .mtp3 = ExportFrame::kSccpAsMtp3,
                           .sccp = SccpWrap::kDataForm1});
    for (const DataType type :
         {DataType::ExchangeBssmap, DataType::ExchangeBssmapPointer, DataType::ExchangeDtapDlci,
          DataType::ExchangeLayout17, DataType::ExchangeDtap, DataType::ExchangeSccp}) {
        RegisterCaptureExport({.type = type});
    }
}

}  // namespace quorvan::hub
