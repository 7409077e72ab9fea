#include "transport/RegisterTransportDecoders.h"

#include <cstdint>
#include <string>

#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ScriptServices.h"
#include "framework/SubsystemSeams.h"
#include "transport/TransportRoutes.h"
#include "transport/ip/Ethernet.h"
#include "transport/ip/EthernetConfig.h"
#include "transport/ip/Ipv4.h"
#include "transport/mtp/Mtp2.h"
#include "transport/mtp/Mtp3RoutingLabel.h"
#include "transport/mtp/MtpNetworkManagement.h"
#include "transport/sccp/Sccp.h"
#include "transport/sigtran/M2pa.h"
#include "transport/sigtran/M3ua.h"
#include "transport/sigtran/Sctp.h"
#include "transport/sigtran/Sua.h"

namespace quorvan {
namespace {

std::int16_t Narrow(int value) {
    return static_cast<std::int16_t>(value);
}

// ---- Data types ----------------------------------------------------------------------

// 30: the MTP2 signal unit.
int HandOffMtp2(DecodeContext& ctx, const HandOff& a) {
    return DecodeMtp2(ctx, a.octets);
}

// 243: the SCCP message from its message type octet on.
int HandOffSccp(DecodeContext& ctx, const HandOff& a) {
    DecodeSccpMessage(ctx, a.octets, ctx.Message().GetSccpMessageInfo(), Narrow(a.direction));
    return 0;
}

// 1024: the M3UA message, perhaps after the exchange-signal header.
int HandOffM3ua(DecodeContext& ctx, const HandOff& a) {
    DecodeM3ua(ctx, a.octets, ctx.Message().GetSccpMessageInfo(), a.exchangeHeader);
    return 0;
}

// 1025: the SCTP packet; returns the index after the last chunk.
int HandOffSctp(DecodeContext& ctx, const HandOff& a) {
    return DecodeSctp(ctx, a.octets, ctx.Message().GetSccpMessageInfo());
}

// 1026: the Ethernet frame.
int HandOffEthernet(DecodeContext& ctx, const HandOff& a) {
    DecodeEthernetFrame(ctx, a.octets);
    return 0;
}

// 1033: the IPv4 packet.
int HandOffIpv4(DecodeContext& ctx, const HandOff& a) {
    DecodeIpv4Packet(ctx, a.octets);
    return 0;
}

// ---- SCTP payloads -----------------------------------------------------------------------

// M3UA from the payload's first octet to the chunk's end.
void M3uaPayload(DecodeContext& ctx, const SctpPayload& p) {
    if (p.payload.AtEnd()) return;
    ctx.Printer().SetProtocolName("M3UA");
    DecodeM3ua(ctx, p.payload, *p.sccp, false);
    ctx.Printer().SetProtocolName("SCTP");
}

// ---- MTP3 users ----------------------------------------------------------------------------

void Snmm(DecodeContext& ctx, const Mtp3UserCall& call) {
    if (call.standard == kMtpAnsi) {
        DecodeAnsiNetworkManagement(ctx, call.user);
    } else {
        DecodeItuNetworkManagement(ctx, call.user);
    }
}

void Sntmm(DecodeContext& ctx, const Mtp3UserCall& call) {
    if (call.standard == kMtpAnsi) {
        DecodeAnsiSignallingTest(ctx, call.user);
    } else if (call.standard == kMtpJapan) {
        DecodeTtcSignallingTest(ctx, call.user);
    } else {
        DecodeItuSignallingTest(ctx, call.user);
    }
}

void SccpUser(DecodeContext& ctx, const Mtp3UserCall& call) {
    SccpMessageInfo& info = call.sccp != nullptr ? *call.sccp : ctx.Message().GetSccpMessageInfo();
    DecodeSccpMessage(ctx, call.user, info, Narrow(call.directionFlag));
}

// ---- SCCP users ----------------------------------------------------------------------------

// The management message is read from the data's length indicator on.
void Scmg(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo&) {
    DecodeScmgMessage(ctx, MessageView(ctx, data.LengthIndicatorCell()));
}

// ---- Services of the configuration and the session -------------------------------------

class Seam final : public TransportSeam {
  public:
    void InitSccpConfigPath(DecodeContext& ctx) override { ::quorvan::InitSccpConfigPath(ctx); }
    void SetSccpConfigPath(DecodeContext& ctx, std::string_view path) override {
        ::quorvan::SetSccpConfigPath(ctx, path);
    }
    void InitSccpSsnTables(DecodeContext& ctx) override { ::quorvan::InitSccpSsnTables(ctx); }
    void ApplySccpSsnSetup(DecodeContext& ctx, std::string_view keyword, std::string_view variant,
                           std::string_view ssnText, std::string_view userWord) override {
        ::quorvan::ApplySccpSsnSetup(ctx, keyword, variant, ssnText, userWord);
    }
    void SetCdmaBssapSsn(DecodeContext& ctx, std::string_view text) override {
        ::quorvan::SetCdmaBssapSsn(ctx, text);
    }
    void ApplyCdmaBssapSsn(DecodeContext& ctx, std::int16_t enabled) override {
        ::quorvan::ApplyCdmaBssapSsn(ctx, enabled);
    }
    void ResetSccpReassembly(DecodeContext& ctx) override { ::quorvan::ResetSccpReassembly(ctx); }
    void LoadEthernetConfig(DecodeContext& ctx) override { ::quorvan::LoadEthernetConfig(ctx); }
};

}  // namespace

void RegisterTransportDecoders() {
    static Seam seam;
    Seams().transport = &seam;

    RegisterDataTypeDecoder(DataType::Mtp2, HandOffMtp2);
    RegisterDataTypeDecoder(DataType::SccpWithoutMtp3, HandOffSccp);
    RegisterDataTypeDecoder(DataType::M3ua, HandOffM3ua);
    RegisterDataTypeDecoder(DataType::Sctp, HandOffSctp);
    RegisterDataTypeDecoder(DataType::Ethernet, HandOffEthernet);
    RegisterDataTypeDecoder(DataType::Ipv4, HandOffIpv4);
    RegisterTransportRoutes();
    RegisterTransportCaptureRoutes();

    RegisterRoutingLabel(kMtpAnsi, DecodeAnsiRoutingLabel);
    RegisterRoutingLabel(kMtpItu, DecodeRoutingLabel);
    RegisterRoutingLabel(kMtpChina, DecodeRoutingLabel);
    RegisterRoutingLabel(kMtpJapan, DecodeRoutingLabel);

    // MTP3's own users are not reached from M3UA: there the words are taken
    // as script names.
    RegisterMtp3User({.word = "SNMM", .decode = Snmm, .viaM3ua = false});
    RegisterMtp3User({.word = "SNTMM", .decode = Sntmm, .viaM3ua = false});
    RegisterMtp3User({.word = "SCCP",
                      .decode = SccpUser,
                      .mtp3MarksDataStart = true,
                      .mtp3StoresTraceType = true});

    RegisterSccpUser({.word = "SCCPSCM", .decode = Scmg});

    // The adaptation layers carried in SCTP; IUA and M2UA are named, not
    // decoded.
    RegisterSctpPayload({.ppid = 1, .name = "IUA"});
    RegisterSctpPayload({.ppid = 2, .name = "M2UA"});
    RegisterSctpPayload({.ppid = 3, .name = "M3UA", .decode = M3uaPayload});
    RegisterSctpPayload({.ppid = 4, .name = "SUA", .decode = DecodeSuaHeader});
    RegisterSctpPayload({.ppid = 5, .name = "M2PA", .decode = DecodeM2paPayload});

    // The scripts' decoding of one SCCP parameter: identifier, index,
    // length, indent.
    RegisterScriptService(
        "SCCP.DECODEPARAMETER", [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
            const int index = static_cast<std::int16_t>(args[1].number);
            const int length = static_cast<std::int16_t>(args[2].number);
            DecodeSccpParameterById(ctx, OctetView(ctx.Buffer(), index, index + length),
                                    static_cast<std::int16_t>(args[0].number),
                                    std::string(args[3].text));
            return std::string();
        });
}

}  // namespace quorvan
