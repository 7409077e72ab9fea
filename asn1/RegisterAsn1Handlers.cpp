#include "asn1/RegisterAsn1Handlers.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "asn1/Asn1Util.h"
#include "asn1/RanapRnsap.h"
#include "framework/CaptureRoutes.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/MessageContext.h"
#include "framework/MessageRecords.h"
#include "framework/RawStarts.h"
#include "framework/ScriptServices.h"

namespace quorvan {
namespace {

// The view from `first` on, to the end of the message.
OctetView PduFrom(DecodeContext& ctx, const OctetView& octets, int first) {
    return OctetView(octets.Buffer(), first, std::max(first, ctx.Message().Get_SIFLastOctet() + 1));
}

// 1027: the RANAP PDU (the octet text, when the caller gives one). A PDU
// handed on from cell 1 with octets in it is read from cell 0, where
// reassembled data stand.
int HandOffRanap(DecodeContext& ctx, const HandOff& a) {
    const bool fromCellZero = a.octets.Position() == 1 && a.octets.Remaining() != 0;
    DecodeRanap(ctx, fromCellZero ? PduFrom(ctx, a.octets, 0) : a.octets, std::string(a.octetText));
    return 0;
}

void RanapPayload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Ranap, ctx, {.octets = hub::PayloadView(ctx, msg)});
}

// SCCP users. The PDU is read from the cell after the first octet of the
// data's length indicator (for long data, the indicator's second octet).
// Reassembled data have no length indicator: RANAP reads them from their
// first octet, RNSAP from their second.
void Ranap(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo&) {
    const bool framed = data.lengthIndicator.Remaining() > 0;
    DecodeRanap(
        ctx, framed ? PduFrom(ctx, data.octets, data.LengthIndicatorCell() + 1) : data.octets, "");
}

void Rnsap(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo&) {
    DecodeRnsap(ctx, PduFrom(ctx, data.octets, data.LengthIndicatorCell() + 1));
}

}  // namespace

void RegisterAsn1Handlers() {
    RegisterDataTypeDecoder(DataType::Ranap, HandOffRanap);
    RegisterRawStart({.keyword = ":START_RANAP",
                      .dataType = DataType::Ranap,
                      .layout = RawLayout::LastAsSifLast,
                      .octetType = 10});
    RegisterDataRoute({.type = DataType::Ranap,
                       .frame = RouteFrame::kPayload,
                       .name = "RANAP",
                       .exportType = DataType::Ranap,
                       .decode = RanapPayload});
    // Exported as SCCP long unitdata between RANAP subsystems (142).
    RegisterCaptureExport({.type = DataType::Ranap,
                           .ethernet = ExportFrame::kSccpInM3ua,
                           .mtp3 = ExportFrame::kSccpAsMtp3,
                           .sccp = SccpWrap::kLongUnitdata,
                           .sccpSsn = 142});
    RegisterSccpUser({.word = "RANAP", .decode = Ranap});
    RegisterSccpUser({.word = "RNSAP", .decode = Rnsap});
    RegisterScriptService("QUORVANUTIL.CONVERTHEXOIDTODEC",
                          [](DecodeContext&, std::span<const ScriptServiceArg> args) {
                              return ConvertHexOIDToDec(args[0].text);
                          });
    RegisterScriptService("QUORVANUTIL.CONVERTDECOIDTOHEX",
                          [](DecodeContext&, std::span<const ScriptServiceArg> args) {
                              return ConvertDecOIDToHex(args[0].text);
                          });
}

}  // namespace quorvan
