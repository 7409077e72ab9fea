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
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan::hub {
namespace {

void StoreTraceType(QuorvanDecoder& qd, int traceType) {
    qd.GetSccpMessageInfo().traceType = static_cast<std::int16_t>(traceType);
}

void ShowOkBox(QuorvanDecoder& qd, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    qd.Ui().ShowMessage(box);
}

int Le16(QuorvanDecoder& qd, int low, int high) {
    return Octet(qd, low) + 256 * Octet(qd, high);
}
int Be16(QuorvanDecoder& qd, int high, int low) {
    return Octet(qd, high) * 256 + Octet(qd, low);
}

void RecordExport(QuorvanDecoder& qd, int first, int count) {
    Seams().capture->SetExportFirstOctet(qd, static_cast<std::int16_t>(first));
    Seams().capture->SetExportOctetCount(qd, static_cast<std::int16_t>(count));
}

void SetSif(QuorvanDecoder& qd, int total, int last) {
    qd.Set_MTPData_TotalSIFOctets(total);
    qd.Set_MTPData_SIFLastOctet(last);
}

// BSSAP whose length octet is at index.
void HandOffBssap(QuorvanDecoder& qd, int index, int length, std::string_view word) {
    DecodeContext ctx(qd);
    HandOffTo(DataType::Bssap, ctx,
              {.octets = OctetView(qd, index + 1, index + 1 + length),
               .indent = " ",
               .callerWord = word});
}

// "RANAP" or "BSSAP" by the option that takes connection-oriented SCCP data
// for RANAP.
std::string BssapCallerWord(QuorvanDecoder& qd) {
    return qd.Get_SccpCoRANAP() ? "RANAP" : "BSSAP";
}

// 2: BSSAP behind a pointer p at index; its length octet at index + p.
void DecodeLayout2(QuorvanDecoder& qd, HubMessage& msg) {
    const int p = Octet(qd, msg.index);
    const int at = msg.index + p;
    const int length = FitLength(qd, at + 1, Octet(qd, at));
    SetSif(qd, length, at + length);
    SetAuditRange(qd, at, at + length);
    qd.SetProtocolName("BSSAP");
    DumpData(qd, at + 1, length);
    qd.SetProtocolName("");
    HandOffBssap(qd, at, length, "BSSAP");
    PrintEndLines(qd, false);
    RecordExport(qd, at, length);
    msg.length = length;
    msg.exportType = ToInt(DataType::BssapExport);
}

// 3: TOBRAST signal: BSSAP or RANAP behind a 16-bit pointer of 0 or 1.
void DecodeLayout3(QuorvanDecoder& qd, HubMessage& msg) {
    const int index = msg.index;
    const int pointer = Le16(qd, index, index + 1);
    if (pointer != 0 && pointer != 1) {
        ShowOkBox(qd,
                  "Error : Invalid Pointer to Message Data while decoding TOBRAST type signal. "
                  "Pointer = " +
                      std::to_string(pointer) +
                      "\n\nInput Line Number : " + std::to_string(qd.GetInputLineNumber()));
        return;
    }
    CellView(qd, index + 2 + pointer).ReadAt(0);  // the length octet counts as read
    const int length =
        FitLength(qd, index + 2 + pointer,
                  Seams().capture->GetTobrastBssapLength(qd, static_cast<std::int16_t>(index)));
    qd.SetOctetDecimal(index + 1, length % 256);
    SetSif(qd, length, index + length + 1);
    SetAuditRange(qd, index + 2 + pointer, index + length + 1);
    const std::string word = BssapCallerWord(qd);
    qd.SetProtocolName(word);
    DumpData(qd, index + 2 + pointer, length);
    HandOffBssap(qd, index + 1 + pointer, length, word);
    RecordExport(qd, index + 1 + pointer, length);
    PrintEndLines(qd, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::BssapExport);
}

// 4: BSSAP or RANAP whose length is worked out from its own header.
void DecodeLayout4(QuorvanDecoder& qd, HubMessage& msg) {
    const int index = msg.index;
    const int f = Octet(qd, index + 1) != 0 ? 1 : 0;
    const int j = Octet(qd, index + 2 + f);
    const int length = FitLength(qd, index + 1, f + j + 2);
    qd.SetOctetDecimal(index, length % 256);
    SetSif(qd, length, index + length);
    SetAuditRange(qd, index, index + length);
    const std::string word = BssapCallerWord(qd);
    qd.SetProtocolName(word);
    DumpData(qd, index + 1, length);
    qd.SetProtocolName("");
    HandOffBssap(qd, index, length, word);
    PrintEndLines(qd, false);
    RecordExport(qd, index, length);
    msg.length = length;
    msg.exportType = ToInt(DataType::BssapExport);
}

// 5 and 6: BSSMAP after its length octet at index + 1, or behind a pointer.
void DecodeBssmapLayout(QuorvanDecoder& qd, HubMessage& msg, int lengthAt) {
    const int length = FitLength(qd, lengthAt + 1, Octet(qd, lengthAt));
    SetSif(qd, length, lengthAt + length);
    SetAuditRange(qd, lengthAt + 1, lengthAt + length);
    qd.SetProtocolName("BSSMAP");
    DumpData(qd, lengthAt + 1, length);
    Seams().bssap->DecodeBssmapMessage(qd, static_cast<std::int16_t>(lengthAt), " ");
    PrintEndLines(qd, true);
    msg.length = length;
    msg.exportType = msg.dataType;
}

void DecodeLayout5(QuorvanDecoder& qd, HubMessage& msg) {
    DecodeBssmapLayout(qd, msg, msg.index + 1);
}

void DecodeLayout6(QuorvanDecoder& qd, HubMessage& msg) {
    DecodeBssmapLayout(qd, msg, msg.index + Octet(qd, msg.index));
}

// 7: DTAP with its DLCI octet at 11.
void DecodeLayout7(QuorvanDecoder& qd, HubMessage& msg) {
    const int length = FitLength(qd, 11, Le16(qd, msg.index, msg.index + 1));
    SetSif(qd, length, length + 11);
    SetAuditRange(qd, 11, length + 11);
    qd.SetProtocolName("BSSAP");
    DumpData(qd, 11, length);
    Seams().bssap->DecodeDtapFromDlci(qd, 11, static_cast<std::int16_t>(length), " ");
    PrintEndLines(qd, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeDtapDlci);
}

// 10 and 11: GCP after a big-endian length.
void DecodeGcpLayout(QuorvanDecoder& qd, HubMessage& msg, int length, int lastOctet,
                     bool clearedEndLines) {
    RecordExport(qd, msg.index + 2, length);
    SetSif(qd, length, lastOctet);
    DecodeContext ctx(qd);
    HandOffTo(DataType::GcpWithoutMtp3, ctx,
              {.octets = OctetView(qd, msg.index + 2, lastOctet + 1), .dumpFirst = true});
    PrintEndLines(qd, clearedEndLines);
    msg.length = length;
    msg.exportType = ToInt(DataType::GcpWithoutMtp3);
}

void DecodeLayout10(QuorvanDecoder& qd, HubMessage& msg) {
    const int length = FitLength(qd, msg.index + 2, Be16(qd, msg.index, msg.index + 1));
    DecodeGcpLayout(qd, msg, length, msg.index + length + 2, false);
}

void DecodeLayout11(QuorvanDecoder& qd, HubMessage& msg) {
    const int length = Be16(qd, 0, 1);
    if (length + 2 > 4094) return;
    DecodeGcpLayout(qd, msg, FitLength(qd, msg.index + 2, length), length + 2, true);
}

// 12: M3UA with a 32-bit length at 20 to 23 and its message from 16 on.
void DecodeLayout12(QuorvanDecoder& qd, HubMessage& msg) {
    const long long declared = (static_cast<long long>(Octet(qd, 20)) << 24) |
                               (Octet(qd, 21) << 16) | (Octet(qd, 22) << 8) | Octet(qd, 23);
    const int length = FitLength(qd, 16, static_cast<int>(std::min<long long>(declared, 65535)));
    qd.SetProtocolName("M3UA");
    RecordExport(qd, 16, length);
    StoreTraceType(qd, msg.traceType);
    DecodeContext ctx(qd);
    HandOffTo(DataType::M3ua, ctx,
              {.octets = OctetView(qd, 2, length + 16), .exchangeHeader = true});
    PrintEndLines(qd, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeM3ua);
}

// 13 to 16: ISUP without circuit code at d, with the length at lengthAt.
void DecodeIsupLayout(QuorvanDecoder& qd, HubMessage& msg, int lengthAt, int d) {
    const int length = FitLength(qd, d, Le16(qd, lengthAt, lengthAt + 1));
    SetSif(qd, length, d + length);
    SetAuditRange(qd, d, d + length);
    qd.SetProtocolName("ISUP");
    qd.PrintLine("", "Total Octets", std::to_string(length));
    DumpData(qd, d, length);
    Seams().callControl->DecodeCallControlMessage(qd, static_cast<std::int16_t>(d),
                                                  qd.GetIsupConfigFileName(), "ISUP", -1, -1);
    PrintEndLines(qd, true);
    // A circuit identification code placeholder before the message, for the
    // capture export.
    qd.SetOctetDecimal(d - 2, 1);
    qd.SetOctetDecimal(d - 1, 1);
    RecordExport(qd, d - 2, length + 2);
    msg.length = length;
    msg.exportType = ToInt(DataType::Mtp3User245);
}

void DecodeLayout13(QuorvanDecoder& qd, HubMessage& msg) {
    DecodeIsupLayout(qd, msg, msg.index + 4, msg.index + 13);
}
void DecodeLayout14(QuorvanDecoder& qd, HubMessage& msg) {
    DecodeIsupLayout(qd, msg, msg.index + 2, msg.index + 13);
}
void DecodeLayout15(QuorvanDecoder& qd, HubMessage& msg) {
    DecodeIsupLayout(qd, msg, msg.index + 4, msg.index + 16);
}
void DecodeLayout16(QuorvanDecoder& qd, HubMessage& msg) {
    DecodeIsupLayout(qd, msg, msg.index + 2, msg.index + 16);
}

// 17: A-bis, not decoded.
void DecodeLayout17(QuorvanDecoder& qd, HubMessage& msg) {
    const int first = msg.index + 6;
    const int length = FitLength(qd, first, Le16(qd, msg.index + 4, msg.index + 5));
    SetSif(qd, length, first + length);
    SetAuditRange(qd, first, first + length);
    PrintEndLines(qd, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeLayout17);
}

// 18: MTP3 in a signal whose header names the MTP type; the hub makes an
// SIO (SCCP) in place and decodes the message under that type's standard.
void DecodeLayout18(QuorvanDecoder& qd, HubMessage& msg) {
    const int index = msg.index;
    CellView(qd, 0).ReadAt(0);  // the first octet counts as read
    const int kept = qd.GetMtp3Standard();
    const int mtpType = (Octet(qd, index + 1) >> 1) & 0x03;
    switch (mtpType) {
        case 0:
            Seams().printout->SetMtp3Standard(qd, kMtpItu);
            break;
        case 1:
            Seams().printout->SetMtp3Standard(qd, kMtpJapan);
            break;
        case 2:
            if (kept != kMtpAnsi && kept != kMtpChina)
                Seams().printout->SetMtp3Standard(qd, kMtpAnsi);
            break;
        default:
            ShowOkBox(qd, "Error : Signal WESMUND5, unknown MTP Type = " + std::to_string(mtpType));
            break;
    }
    const int header = Octet(qd, index + 2);
    qd.SetOctetDecimal(index + 1, 0);
    qd.SetOctetDecimal(index + 2, ((header >> 6) & 0x03) * 64 + ((header >> 4) & 0x03) * 16 + 3);
    DecodeMtp3FromLength(qd, msg, Octet(qd, index));
    Seams().printout->SetMtp3Standard(qd, static_cast<std::int16_t>(kept));
}

// 19: DTAP after its length octet at index.
void DecodeLayout19(QuorvanDecoder& qd, HubMessage& msg) {
    const int length = std::max(0, FitLength(qd, msg.index, Octet(qd, msg.index) + 1) - 1);
    SetSif(qd, length, length);
    SetAuditRange(qd, msg.index, length);
    qd.SetProtocolName("BSSAP");
    DumpData(qd, msg.index, length + 1);
    Seams().bssap->DecodeDtap(qd, static_cast<std::int16_t>(msg.index),
                              static_cast<std::int16_t>(length), "", 0, "DTAP");
    PrintEndLines(qd, true);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeDtap);
}

// 20: SCCP from index + 10 on.
void DecodeLayout20(QuorvanDecoder& qd, HubMessage& msg) {
    const int first = msg.index + 10;
    const int length =
        std::max(0, FitLength(qd, first, Le16(qd, msg.index, msg.index + 1) + 1) - 1);
    SetSif(qd, length, length + 1);
    SetAuditRange(qd, first, length + 2);
    qd.SetProtocolName("SCCP");
    DumpData(qd, first, length + 1);
    qd.GetMTPData().dataOctetIndex = static_cast<std::int16_t>(first);
    StoreTraceType(qd, msg.traceType);
    DecodeContext ctx(qd);
    HandOffTo(DataType::SccpWithoutMtp3, ctx,
              {.octets = MessageView(qd, msg.index + 10), .direction = msg.msgDir});
    PrintEndLines(qd, false);
    msg.length = length;
    msg.exportType = ToInt(DataType::ExchangeSccp);
}

// Every layout prints the direction and time stamp line first.
template <void (*Layout)(QuorvanDecoder&, HubMessage&)>
void Decode(DecodeContext& ctx, HubMessage& msg) {
    ctx.Decoder().PrintMessageDirectionAndTimestamp(0);
    Layout(ctx.Decoder(), msg);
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
