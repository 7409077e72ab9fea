#include "tcap/RegisterTcapHandlers.h"

#include "asn1/TcapUserServices.h"
#include "framework/CaptureRoutes.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawStarts.h"
#include "framework/ScriptServices.h"
#include "framework/SubsystemSeams.h"
#include "tcap/Asn1ByModule.h"
#include "tcap/Is41Parameters.h"
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapConfigSeam.h"
#include "tcap/TcapDecodeSeam.h"
#include "tcap/TcapSessionSeam.h"
#include "tcap/TcapUser.h"

namespace quorvan {
namespace {

// Data type 514: the TCAP message, described by the SCCP record.
int HandOffTcap(DecodeContext& ctx, const HandOff&) {
    SccpMessageInfo& info = ctx.Message().GetSccpMessageInfo();
    DecodeTcap(ctx, TcapUserData(ctx, info), info);
    return 0;
}

// Data type 254: the GCP message.
int HandOffGcp(DecodeContext& ctx, const HandOff& a) {
    DecodeGCP(ctx, a.octets, a.dumpFirst);
    return 0;
}

// Data type 514: TCAP from the payload's first octet.
void TcapPayload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Tcap, ctx, {.octets = MessageView(ctx, msg.index)});
}

// Data type 254: GCP without MTP3 header.
void GcpWithoutMtp3(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::GcpWithoutMtp3, ctx, {.octets = MessageView(ctx, msg.index + 1)});
}

// H.248 (GCP) carried in SCTP: the message runs from the payload to the
// chunk's last octet.
void SctpPayloadGcp(DecodeContext& ctx, const SctpPayload& p) {
    if (p.payload.AtEnd()) return;
    ctx.Printer().SetProtocolName("H.248");
    HandOffTo(DataType::GcpWithoutMtp3, ctx, {.octets = p.payload});
    ctx.Printer().SetProtocolName("SCTP");
}

void Mtp3UserGcp(DecodeContext& ctx, const Mtp3UserCall& call) {
    DecodeGCP(ctx, call.user, false);
}

// SCCP user TCAP: the user data; their length indicator counts as read.
void SccpTcap(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo& info) {
    data.lengthIndicator.ReadAt(0);
    DecodeTcap(ctx, data.octets, info);
}

class Seam final : public TcapSeam {
  public:
    void SetFindTcapUserByAcName(DecodeContext& ctx, bool on) override {
        ::quorvan::SetFindTcapUserByAcName(ctx, on);
    }
    void SetOpenTransactionLimit(DecodeContext& ctx, std::int32_t limit) override {
        ::quorvan::SetOpenTransactionLimit(ctx, limit);
    }
    void ApplyTcapUserSetup(DecodeContext& ctx, const std::string& keyword,
                            const std::string& token2, const std::string& token3,
                            const std::string& token4) override {
        ::quorvan::ApplyTcapUserSetup(ctx, keyword, token2, token3, token4);
    }
    void SetTcapUserOidConfigFile(DecodeContext& ctx, const std::string& path) override {
        ::quorvan::SetTcapUserOidConfigFile(ctx, path);
    }
    void ApplyTcapAcnSetup(DecodeContext& ctx, const std::string& line) override {
        ::quorvan::ApplyTcapAcnSetup(ctx, line);
    }
    void InitIs41Tables(DecodeContext& ctx) override { ::quorvan::InitIs41Tables(ctx); }
    void ResetTcapSessionState(DecodeContext& ctx) override {
        ::quorvan::ResetTcapSessionState(ctx);
    }
    void ResetTcapValues(DecodeContext& ctx) override { ::quorvan::ResetTcapValues(ctx); }
    void LoadTcapOpcodeTable(DecodeContext& ctx) override { ::quorvan::LoadTcapOpcodeTable(ctx); }
    int GetMapVersion(DecodeContext& ctx) override { return ::quorvan::GetMapVersion(ctx); }
    void DecodeAsn1(DecodeContext& ctx, int start, int length, const std::string& protocolOrFile,
                    const std::string& encoding, const std::string& octets, const std::string& user,
                    const std::string& userApp) override {
        ::quorvan::DecodeAsn1(ctx, start, length, protocolOrFile, encoding, octets, user, userApp);
    }
    void SetSsComponentTree(DecodeContext& ctx, CASN1* tree) override {
        ::quorvan::SetSsComponentTree(ctx, tree);
    }
    void SaveTcapValue(std::string_view item, std::string_view value) override {
        ::quorvan::SaveTcapValue(item, value);
    }
    std::int32_t GetAsn1BerDataLength(const std::string& hex) override {
        return ::quorvan::GetAsn1BerDataLength(hex);
    }
    void DecodeIs41Parameter(DecodeContext& ctx, const std::string& keyword, const std::string& hex,
                             const std::string&, const std::string&) override {
        ::quorvan::DecodeIs41Parameter(ctx, keyword, hex);
    }
};

// The TCAP route's answers to the BER interpretation.
class UserServices final : public TcapUserServices {
  public:
    void SelectTcapUserModuleFile(Asn1Host& host, std::string_view userApp, CASN1& tagList,
                                  std::string_view paraName, std::string_view typeLabel,
                                  std::string_view contentsHex,
                                  std::string_view asn1Type) override {
        ::quorvan::SelectTcapUserModuleFile(host, userApp, tagList, paraName, typeLabel,
                                            contentsHex, asn1Type);
    }
    void SaveTcapValue(std::string_view item, std::string_view value) override {
        ::quorvan::SaveTcapValue(item, value);
    }
    std::string GetTcapValue(std::string_view item, std::string_view second,
                             std::string_view third) override {
        return ::quorvan::GetTcapValue(item, second, third);
    }
    void InterpretTcapUserComponent(CTagData& inTagdata, CASN1& asn1Tags) override {
        ::quorvan::InterpretTcapUserComponent(inTagdata, asn1Tags);
    }
    std::string Get_ExtensionContainerModuleFile(std::string_view oidHex) override {
        return ::quorvan::Get_ExtensionContainerModuleFile(oidHex);
    }
    void SaveSsProtocolSLRDLRAsOtidDtid(std::string_view messageType) override {
        ::quorvan::SaveSsProtocolSLRDLRAsOtidDtid(messageType);
    }
};

}  // namespace

void RegisterTcapHandlers() {
    static Seam seam;
    Seams().tcap = &seam;
    static UserServices userServices;
    SetTcapUserServices(&userServices);
    RegisterDataTypeDecoder(DataType::Tcap, HandOffTcap);
    RegisterDataTypeDecoder(DataType::GcpWithoutMtp3, HandOffGcp);
    RegisterRawStart({.keyword = ":START_TCAP",
                      .dataType = DataType::Tcap,
                      .layout = RawLayout::Tcap,
                      .octetType = 2});
    // Octets after ":START_TCAP_CP" are collected and dropped.
    RegisterRawStart(
        {.keyword = ":START_TCAP_CP", .dataType = DataType::Tcap, .layout = RawLayout::Discard});
    RegisterRawStart({.keyword = ":START_GCP",
                      .dataType = DataType::GcpWithoutMtp3,
                      .firstIndex = 1,
                      .layout = RawLayout::LastAsSif,
                      .octetType = 6});
    // TCAP is audited by its own decoder.
    RegisterDataRoute({.type = DataType::Tcap,
                       .frame = RouteFrame::kPayload,
                       .markingOn = false,
                       .auditRange = false,
                       .exportType = DataType::Tcap,
                       .lastAtLength = true,
                       .decode = TcapPayload});
    RegisterDataRoute({.type = DataType::GcpWithoutMtp3,
                       .frame = RouteFrame::kWithoutMtp3Header,
                       .decode = GcpWithoutMtp3});
    // TCAP is not written to a capture file; GCP carried straight in SCTP
    // (payload protocol 7) is saved as its MTP3 user message.
    RegisterCaptureExport({.type = DataType::Tcap});
    RegisterSctpEndpoint({.protocol = DataType::GcpWithoutMtp3, .ppid = 7});
    RegisterSctpPayload({.ppid = 7, .name = "H.248 (GCP)", .decode = SctpPayloadGcp});
    RegisterMtp3User({.word = "GCP", .decode = Mtp3UserGcp, .mtp3MarksDataStart = true});
    RegisterSccpUser({.word = "TCAP", .decode = SccpTcap});
    // The scripts' decoding of octets against a module by protocol word or
    // file: index, length, word or file, encoding, then octets, user and user
    // application (the shorter form of the expression object passes no user).
    const auto decode = [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
        const auto arg = [&](std::size_t k) {
            return k < args.size() ? args[k].text : std::string_view();
        };
        const auto number = [&](std::size_t k) { return k < args.size() ? args[k].number : 0; };
        DecodeAsn1(ctx, number(0), number(1), arg(2), arg(3), arg(4), arg(5), arg(6));
        return std::string();
    };
    RegisterScriptService("QUORVANDECODER.DECODEASN1", decode);
    RegisterScriptService(
        "ASN1.DECODEASN1", [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
            const auto arg = [&](std::size_t k) {
                return k < args.size() ? args[k].text : std::string_view();
            };
            const auto number = [&](std::size_t k) { return k < args.size() ? args[k].number : 0; };
            DecodeAsn1(ctx, number(0), number(1), arg(2), arg(3), arg(4), "", "");
            return std::string();
        });
}

}  // namespace quorvan
