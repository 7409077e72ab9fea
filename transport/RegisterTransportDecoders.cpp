#include "transport/RegisterTransportDecoders.h"

#include <cstdint>
#include <string>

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
#include "transport/sigtran/M3ua.h"
#include "transport/sigtran/Sctp.h"

namespace quorvan {
namespace {

std::int16_t Narrow(int value) {
    return static_cast<std::int16_t>(value);
}

// ---- Data types ----------------------------------------------------------------------

// 30: the MTP2 signal unit (the decoder takes its octet count less one).
int HandOffMtp2(DecodeContext& ctx, const HandOff& a) {
    return DecodeMtp2(ctx.Decoder(), a.octets.Position(), a.octets.Remaining() - 1);
}

// 243: the SCCP message from its message type octet on (the decoder takes
// the index before it).
int HandOffSccp(DecodeContext& ctx, const HandOff& a) {
    QuorvanDecoder& qd = ctx.Decoder();
    DecodeSccpMessage(qd, Narrow(a.octets.Position() - 1), qd.GetSccpMessageInfo(),
                      Narrow(a.direction));
    return 0;
}

// 1024: the M3UA message, perhaps after the exchange-signal header.
int HandOffM3ua(DecodeContext& ctx, const HandOff& a) {
    QuorvanDecoder& qd = ctx.Decoder();
    DecodeM3ua(qd, a.octets.Position(), a.octets.End(), qd.GetSccpMessageInfo(),
               a.exchangeHeader ? -1 : 0);
    return 0;
}

// 1025: the SCTP packet; returns the index after the last chunk.
int HandOffSctp(DecodeContext& ctx, const HandOff& a) {
    QuorvanDecoder& qd = ctx.Decoder();
    return DecodeSctp(qd, Narrow(a.octets.Position()), Narrow(a.octets.Remaining()),
                      qd.GetSccpMessageInfo());
}

// 1026: the Ethernet frame.
int HandOffEthernet(DecodeContext& ctx, const HandOff& a) {
    QuorvanDecoder& qd = ctx.Decoder();
    DecodeEthernet(qd, Narrow(a.octets.Position()), Narrow(a.octets.Remaining()),
                   qd.GetSccpMessageInfo(), 0);
    return 0;
}

// 1033: the IPv4 packet.
int HandOffIpv4(DecodeContext& ctx, const HandOff& a) {
    DecodeIpv4(ctx.Decoder(), Narrow(a.octets.Position()), Narrow(a.octets.Remaining()));
    return 0;
}

// ---- Routing labels ----------------------------------------------------------------------

int ItuLabel(DecodeContext& ctx, int index, MTPData& mtp) {
    return DecodeRoutingLabel(ctx.Decoder(), index, mtp);
}

int AnsiLabel(DecodeContext& ctx, int index, MTPData& mtp) {
    return DecodeAnsiRoutingLabel(ctx.Decoder(), index, mtp);
}

// ---- MTP3 users ----------------------------------------------------------------------------

void Snmm(DecodeContext& ctx, const Mtp3UserCall& call) {
    if (call.standard == kMtpAnsi) {
        DecodeAnsiNetworkManagement(ctx.Decoder(), call.userIndex);
    } else {
        DecodeItuNetworkManagement(ctx.Decoder(), call.userIndex);
    }
}

void Sntmm(DecodeContext& ctx, const Mtp3UserCall& call) {
    if (call.standard == kMtpAnsi) {
        DecodeAnsiSignallingTest(ctx.Decoder(), call.userIndex);
    } else if (call.standard == kMtpJapan) {
        DecodeTtcSignallingTest(ctx.Decoder(), call.userIndex);
    } else {
        DecodeItuSignallingTest(ctx.Decoder(), call.userIndex);
    }
}

void SccpUser(DecodeContext& ctx, const Mtp3UserCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    SccpMessageInfo& info = call.sccp != nullptr ? *call.sccp : qd.GetSccpMessageInfo();
    DecodeSccpMessage(qd, Narrow(call.userIndex), info, Narrow(call.directionFlag));
}

// ---- SCCP users ----------------------------------------------------------------------------

void Scmg(DecodeContext& ctx, SccpMessageInfo& info) {
    DecodeScmgMessage(ctx.Decoder(), info.dataLengthIndex);
}

// ---- Services of the configuration and the session -------------------------------------

class Seam final : public TransportSeam {
  public:
    void InitSccpConfigPath(QuorvanDecoder& qd) override { ::quorvan::InitSccpConfigPath(qd); }
    void SetSccpConfigPath(QuorvanDecoder& qd, std::string_view path) override {
        ::quorvan::SetSccpConfigPath(qd, path);
    }
    void InitSccpSsnTables(QuorvanDecoder& qd) override { ::quorvan::InitSccpSsnTables(qd); }
    void ApplySccpSsnSetup(QuorvanDecoder& qd, std::string_view keyword, std::string_view variant,
                           std::string_view ssnText, std::string_view userWord) override {
        ::quorvan::ApplySccpSsnSetup(qd, keyword, variant, ssnText, userWord);
    }
    void SetCdmaBssapSsn(QuorvanDecoder& qd, std::string_view text) override {
        ::quorvan::SetCdmaBssapSsn(qd, text);
    }
    void ApplyCdmaBssapSsn(QuorvanDecoder& qd, std::int16_t enabled) override {
        ::quorvan::ApplyCdmaBssapSsn(qd, enabled);
    }
    void ResetSccpReassembly(QuorvanDecoder& qd) override { ::quorvan::ResetSccpReassembly(qd); }
    void LoadEthernetConfig(QuorvanDecoder& qd) override { ::quorvan::LoadEthernetConfig(qd); }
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

    RegisterRoutingLabel(kMtpAnsi, AnsiLabel);
    RegisterRoutingLabel(kMtpItu, ItuLabel);
    RegisterRoutingLabel(kMtpChina, ItuLabel);
    RegisterRoutingLabel(kMtpJapan, ItuLabel);

    // MTP3's own users are not reached from M3UA: there the words are taken
    // as script names.
    RegisterMtp3User({.word = "SNMM", .decode = Snmm, .viaM3ua = false});
    RegisterMtp3User({.word = "SNTMM", .decode = Sntmm, .viaM3ua = false});
    RegisterMtp3User({.word = "SCCP",
                      .decode = SccpUser,
                      .mtp3MarksDataStart = true,
                      .mtp3StoresTraceType = true});

    RegisterSccpUser({.word = "SCCPSCM", .decode = Scmg});

    RegisterSctpPayloadDecoders();

    // The scripts' decoding of one SCCP parameter: identifier, index,
    // length, indent.
    RegisterScriptService("SCCP.DECODEPARAMETER",
                          [](QuorvanDecoder& qd, std::span<const ScriptServiceArg> args) {
                              DecodeSccpParameterById(qd, static_cast<std::int16_t>(args[0].number),
                                                      static_cast<std::int16_t>(args[1].number),
                                                      static_cast<std::int16_t>(args[2].number),
                                                      std::string(args[3].text));
                              return std::string();
                          });
}

}  // namespace quorvan
