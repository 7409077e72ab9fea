#include "bssap/RegisterBssapHandlers.h"

#include "bssap/BssapScriptObjects.h"
#include "bssap/Btap.h"
#include "bssap/FacilityIe.h"
#include "bssap/IeLines.h"
#include "bssap/bssapplus/BssapPlus.h"
#include "bssap/bssmap/Bssmap.h"
#include "bssap/bssmap/BssmapElements.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapElements.h"
#include "bssap/sms/GsmSms.h"
#include "framework/CaptureRoutes.h"
#include "framework/DataRoutes.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawStarts.h"
#include "framework/ScriptServices.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

// Data type 513: the BSSAP message after its length octet (the decoder
// starts at the length octet).
int HandOffBssap(DecodeContext& ctx, const HandOff& a) {
    DecodeBssap(ctx, IeCellsFrom(a.octets.Buffer(), a.octets.Position() - 1), a.octets.Remaining(),
                std::string(a.indent), std::string(a.callerWord));
    return 0;
}

// Data type 513: BSSAP whose length octet is before the payload.
void BssapPayload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Bssap, ctx,
              {.octets = hub::PayloadView(ctx, msg), .indent = " ", .callerWord = "BSSAP"});
}

// SCCP users: the decoders start at the data's length indicator.
OctetView FromLengthIndicator(DecodeContext& ctx, const SccpUserData& data) {
    return IeCellsFrom(ctx.Buffer(), data.LengthIndicatorCell());
}

void SccpBssap(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo&) {
    DecodeBssap(ctx, FromLengthIndicator(ctx, data), data.octets.Remaining(), " ", "BSSAP");
}

void SccpBssapPlus(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo&) {
    DecodeBssapPlus(ctx, FromLengthIndicator(ctx, data), " ");
}

void SccpBtap(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo&) {
    DecodeBtap(ctx, FromLengthIndicator(ctx, data), data.octets.Remaining(), " ");
}

class Seam final : public BssapSeam {
  public:
    bool LoadProtocolTable(DecodeContext& ctx, int protocolType,
                           const std::string& fileName) override {
        return LoadScriptDecoderTable(ctx, protocolType, fileName);
    }
    void DecodeProtocol(DecodeContext& ctx, int protocolType, int messageType, int index,
                        int length, int protocolDiscriminator, const std::string& indent) override {
        DecodeWithScriptDecoder(ctx, protocolType, messageType,
                                IeCellsFrom(ctx.Buffer(), static_cast<std::int16_t>(index)),
                                static_cast<std::int16_t>(length), protocolDiscriminator, indent);
    }
    void ResetBssmapTables(DecodeContext& ctx) override { ::quorvan::ResetBssmapTables(ctx); }
    void ResetDtapTables(DecodeContext& ctx) override { ::quorvan::ResetDtapTables(ctx); }
    void SetBssmapConfigPath(DecodeContext& ctx, int kind, const std::string& path) override {
        ::quorvan::SetBssmapConfigPath(ctx, kind, path);
    }
    void SetDtapConfigPath(DecodeContext& ctx, int kind, const std::string& path) override {
        ::quorvan::SetDtapConfigPath(ctx, kind, path);
    }
    void SetBssapPlusConfigPath(DecodeContext& ctx, int kind, const std::string& path) override {
        ::quorvan::SetBssapPlusConfigPath(ctx, kind, path);
    }
    void DecodeDtap(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                    const std::string& indent, std::int16_t flag,
                    const std::string& callerWord) override {
        ::quorvan::DecodeDtap(ctx, IeCellsFrom(ctx.Buffer(), index), length, indent, flag,
                              callerWord);
    }
    void DecodeDtapFromDlci(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                            const std::string& indent) override {
        ::quorvan::DecodeDtapFromDlci(ctx, IeCellsFrom(ctx.Buffer(), index), length, indent);
    }
    void DecodeBssmapMessage(DecodeContext& ctx, std::int16_t index,
                             const std::string& indent) override {
        ::quorvan::DecodeBssmapMessage(ctx, IeCellsFrom(ctx.Buffer(), index), indent);
    }
    void DecodeBssapPlus(DecodeContext& ctx, std::int16_t index,
                         const std::string& indent) override {
        ::quorvan::DecodeBssapPlus(ctx, IeCellsFrom(ctx.Buffer(), index), indent);
    }
    void DecodeDtapIei(DecodeContext& ctx, std::int16_t index, const std::string& indent,
                       const std::string& protocolWord) override {
        ::quorvan::DecodeDtapIei(ctx, IeCellsFrom(ctx.Buffer(), index), indent, protocolWord);
    }
    int DecodeGsmBearerCapability(DecodeContext& ctx, int index, int length,
                                  std::string_view indent) override {
        return index + ::quorvan::DecodeGsmBearerCapability(ctx, IeCellsFrom(ctx.Buffer(), index),
                                                            length, indent);
    }
    std::string SeptetHexToText(DecodeContext& /*ctx*/, std::string_view hex) override {
        return ::quorvan::SeptetHexToText(hex);
    }
};

}  // namespace

void RegisterBssapHandlers() {
    static Seam seam;
    Seams().bssap = &seam;
    RegisterDataTypeDecoder(DataType::Bssap, HandOffBssap);
    // BSSAP+ collected raw goes to its decoder without the hub.
    RegisterRawStart({.keyword = ":START_BSSAP",
                      .dataType = DataType::Bssap,
                      .layout = RawLayout::Bssap,
                      .octetType = 3});
    RegisterRawStart({.keyword = ":START_BSSAP_PLUS",
                      .dataType = DataType::Bssap,
                      .firstIndex = 1,
                      .layout = RawLayout::BssapPlus,
                      .octetType = 4});
    RegisterDataRoute({.type = DataType::Bssap,
                       .frame = RouteFrame::kPayload,
                       .name = "BSSAP",
                       .exportType = DataType::Bssap,
                       .lastAtLength = true,
                       .decode = BssapPayload});
    // Exported as SCCP long unitdata between BSSAP subsystems (254).
    RegisterCaptureExport({.type = DataType::Bssap,
                           .ethernet = ExportFrame::kSccpInM3ua,
                           .mtp3 = ExportFrame::kSccpAsMtp3,
                           .sccp = SccpWrap::kLongUnitdata,
                           .sccpSsn = 254});
    RegisterSccpUser({.word = "BSSAP", .decode = SccpBssap});
    RegisterSccpUser({.word = "BSSAPPLUS", .decode = SccpBssapPlus});
    RegisterSccpUser({.word = "BTAP", .decode = SccpBtap});
    RegisterBssmapElementDecoders();
    RegisterDtapDecoders();
    RegisterBssapPlusDecoders();
    RegisterDtapElementDecoders();
    RegisterGsmSmsDecoders();
    RegisterFacilityDecoders();
    // The scripts' BSSMAP message and DTAP element decoders: index, then
    // length and indent, or indent and protocol word.
    RegisterScriptService("BSSMAP.DECODEBSSMAPMESSAGE", [](DecodeContext& ctx,
                                                           std::span<const ScriptServiceArg> args) {
        DecodeBssmapMessageForScript(
            ctx, IeCellsFrom(ctx.Buffer(), static_cast<std::int16_t>(args[0].number)),
            static_cast<std::int16_t>(args[1].number), std::string(args[2].text));
        return std::string();
    });
    RegisterScriptService(
        "DTAP.DECODEIEI", [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
            ::quorvan::DecodeDtapIei(
                ctx, IeCellsFrom(ctx.Buffer(), static_cast<std::int16_t>(args[0].number)),
                std::string(args[1].text), std::string(args[2].text));
            return std::string();
        });
}

}  // namespace quorvan
