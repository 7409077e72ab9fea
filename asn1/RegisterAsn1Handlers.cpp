#include "asn1/RegisterAsn1Handlers.h"

#include <cstdint>
#include <span>
#include <string>

#include "asn1/Asn1Util.h"
#include "asn1/RanapRnsap.h"
#include "framework/CaptureRoutes.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/MessageRecords.h"
#include "framework/RawStarts.h"
#include "framework/ScriptServices.h"

namespace quorvan {
namespace {

std::int16_t Narrow(int value) {
    return static_cast<std::int16_t>(value);
}

// 1027: the RANAP PDU (the octet text, when the caller gives one); the
// decoder takes the index before its first octet and its length.
int HandOffRanap(DecodeContext& ctx, const HandOff& a) {
    DecodeRanap(ctx, Narrow(a.octets.Position() - 1), Narrow(a.octets.Remaining()),
                std::string(a.octetText));
    return 0;
}

void RanapPayload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Ranap, ctx, {.octets = hub::PayloadView(ctx, msg)});
}

void Ranap(DecodeContext& ctx, SccpMessageInfo& info) {
    DecodeRanap(ctx, info.dataLengthIndex, info.totalDataOctets, "");
}

void Rnsap(DecodeContext& ctx, SccpMessageInfo& info) {
    DecodeRnsap(ctx, info.dataLengthIndex);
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
