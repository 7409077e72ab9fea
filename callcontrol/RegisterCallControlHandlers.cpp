#include "callcontrol/RegisterCallControlHandlers.h"

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/CallControlDecodeSeam.h"
#include "callcontrol/CallControlEngine.h"
#include "callcontrol/CallControlStartupSeam.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/aal2/Aal2Decoder.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/iup/Iup.h"
#include "framework/CaptureRoutes.h"
#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawStarts.h"
#include "framework/ScriptServices.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

std::int16_t Narrow(int value) {
    return static_cast<std::int16_t>(value);
}

// Data type 252: the AAL2 signalling message.
int HandOffAal2(DecodeContext& ctx, const HandOff& a) {
    DecodeAal2Message(ctx, a.octets);
    return 0;
}

// Data type 253: the BICC message, with the BICC table file.
int HandOffBicc(DecodeContext& ctx, const HandOff& a) {
    DecodeCallControlMessage(ctx, a.octets, ctx.Options().GetBiccConfigFileName(), "BICC", 0, 0);
    return 0;
}

// Data type 1030: the DSS1 message.
int HandOffDss1(DecodeContext& ctx, const HandOff& a) {
    DecodeDss1Message(ctx, a.octets);
    return 0;
}

// Data type 1032: the LAPD frame.
int HandOffLapd(DecodeContext& ctx, const HandOff& a) {
    DecodeLapd(ctx, a.octets);
    return 0;
}

// Hub routes.
void Aal2WithoutMtp3(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Aal2WithoutMtp3, ctx, {.octets = MessageView(ctx, msg.index + 1)});
}

void BiccWithoutMtp3(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::BiccWithoutMtp3, ctx, {.octets = MessageView(ctx, msg.index + 1)});
}

void Dss1Payload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Dss1, ctx, {.octets = hub::PayloadView(ctx, msg)});
}

void LapdPayload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Lapd, ctx, {.octets = hub::PayloadView(ctx, msg)});
}

// BICC carried in SCTP goes through the hub as BICC without MTP3 header.
void SctpPayloadBicc(DecodeContext& ctx, const SctpPayload& p) {
    if (p.payload.AtEnd()) return;
    ctx.Printer().SetProtocolName("BICC");
    ctx.Hub().DecodeNested(p.payload, 0, DataType::BiccWithoutMtp3);
    ctx.Printer().PrintLine("", "BICC Decoding not implemented yet.", "", 0);
    ctx.Printer().SetProtocolName("SCTP");
}

void Mtp3UserIsup(DecodeContext& ctx, const Mtp3UserCall& call) {
    DecodeCallControlMessage(ctx, call.user, ctx.Options().GetIsupConfigFileName(), "ISUP", -1, 0);
}

// The user part from the octet after the user index to the last octet.
void Mtp3UserAal2(DecodeContext& ctx, const Mtp3UserCall& call) {
    DecodeAal2Message(ctx, call.user);
}

void Mtp3UserBicc(DecodeContext& ctx, const Mtp3UserCall& call) {
    DecodeCallControlMessage(ctx, call.user, ctx.Options().GetBiccConfigFileName(), "BICC", 0, 0);
}

class Seam final : public CallControlSeam {
  public:
    void DecodeCallControlMessage(DecodeContext& ctx, const OctetView& message,
                                  const std::string& tableFile, const std::string& protocolWord,
                                  std::int16_t loaderFlag, std::int16_t circuitCodeFlag) override {
        ::quorvan::DecodeCallControlMessage(ctx, message, tableFile, protocolWord, loaderFlag,
                                            circuitCodeFlag);
    }
    void DecodeEmbeddedIsupParameters(DecodeContext& ctx, const OctetView& run,
                                      const std::string& indent, bool codesAreIsup,
                                      bool& printNameAndLength) override {
        ::quorvan::DecodeEmbeddedIsupParameters(ctx, run, indent, codesAreIsup, printNameAndLength);
    }
    void DecodeEmbeddedDss1Ies(DecodeContext& ctx, const OctetView& run, const std::string& indent,
                               bool& printFlag) override {
        ::quorvan::DecodeEmbeddedDss1Ies(ctx, run, indent, printFlag);
    }
    // The interconnect user part prints its own indents.
    void DecodeIupMessage(DecodeContext& ctx, const OctetView& message, const std::string&,
                          bool& printCircuit) override {
        ::quorvan::DecodeIupMessage(ctx, message, printCircuit ? -1 : 0);
    }
    std::int16_t GetIupHeadingCodes(std::string_view abbreviation, int& h0, int& h1) override {
        return ::quorvan::GetIupHeadingCodes(abbreviation, h0, h1);
    }
    void PrintParameterOctets(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                              const std::string& indent) override {
        ::quorvan::PrintParameterOctets(ctx.Printer(), CellRange(ctx.Buffer(), index, length),
                                        indent);
    }
    void DecodeUserServiceInfo(DecodeContext& ctx, const OctetView& parameter,
                               const std::string& caption) override {
        ::quorvan::DecodeUserServiceInfo(ctx, parameter, caption);
    }
    void InitAal2Module(DecodeContext& ctx) override { ::quorvan::InitAal2Module(ctx); }
    void InitDss1Module(DecodeContext& ctx) override { ::quorvan::InitDss1Module(ctx); }
    void ClearIsupConfigurationLoaded(DecodeContext& ctx) override {
        ::quorvan::ClearIsupConfigurationLoaded(ctx);
    }
};

using Args = std::span<const ScriptServiceArg>;

// The scripts' ISUP built-ins; the arguments arrive read as the built-in
// table says (index and length as shorts, the indent as text). A script
// names octets by their buffer cells: the views are made here.
void RegisterIsupScriptServices() {
    RegisterScriptService("ISUP.PRINTINVALIDLENGTHANDOCTETS", [](DecodeContext& ctx, Args args) {
        const int first = args[0].number;
        PrintIsupInvalidLength(ctx.Printer(),
                               OctetView(ctx.Buffer(), first, first + args[1].number));
        return std::string();
    });
    RegisterScriptService("ISUP.DECODEPI", [](DecodeContext& ctx, Args args) {
        bool printNameAndLength = true;
        ::quorvan::DecodeEmbeddedIsupParameters(
            ctx, CellRange(ctx.Buffer(), Narrow(args[0].number), kToBufferEnd), args[1].text,
            args[2].flag, printNameAndLength);
        return std::string();
    });
    RegisterScriptService("ISUP.GETMESSAGECIC", [](DecodeContext& ctx, Args) {
        return std::to_string(GetMessageCic(ctx));
    });
    RegisterScriptService("ISUP.UNDERLINEMSGPARANAME", [](DecodeContext& ctx, Args) {
        return std::string(GetUnderlineOption(ctx) ? "TRUE" : "FALSE");
    });
    RegisterScriptService("ISUP.DECODEITUISUPUSERSRVINFO", [](DecodeContext& ctx, Args args) {
        DecodeItuUserServiceInfo(ctx, CellRange(ctx.Buffer(), args[0].number, kToBufferEnd),
                                 args[1].number, args[2].text);
        return std::string();
    });
}

}  // namespace

void RegisterCallControlHandlers() {
    static Seam seam;
    Seams().callControl = &seam;
    RegisterDataTypeDecoder(DataType::Aal2WithoutMtp3, HandOffAal2);
    RegisterDataTypeDecoder(DataType::BiccWithoutMtp3, HandOffBicc);
    RegisterDataTypeDecoder(DataType::Dss1, HandOffDss1);
    RegisterDataTypeDecoder(DataType::Lapd, HandOffLapd);
    RegisterRawStart({.keyword = ":START_BICC",
                      .dataType = DataType::BiccWithoutMtp3,
                      .firstIndex = 1,
                      .layout = RawLayout::LastAsSif,
                      .octetType = 7});
    RegisterRawStart({.keyword = ":START_DSS1",
                      .dataType = DataType::Dss1,
                      .layout = RawLayout::LastAsSifLast,
                      .octetType = 12});
    RegisterRawStart({.keyword = ":START_LAPD",
                      .dataType = DataType::Lapd,
                      .layout = RawLayout::LengthArgument});
    RegisterDataRoute({.type = DataType::Aal2WithoutMtp3,
                       .frame = RouteFrame::kWithoutMtp3Header,
                       .decode = Aal2WithoutMtp3});
    RegisterDataRoute({.type = DataType::BiccWithoutMtp3,
                       .frame = RouteFrame::kWithoutMtp3Header,
                       .decode = BiccWithoutMtp3});
    RegisterDataRoute({.type = DataType::Dss1,
                       .frame = RouteFrame::kPayload,
                       .name = "DSS1",
                       .exportType = DataType::Dss1,
                       .decode = Dss1Payload});
    RegisterDataRoute({.type = DataType::Lapd,
                       .frame = RouteFrame::kPayload,
                       .name = "LAPD",
                       .exportType = DataType::Lapd,
                       .lengthFromCall = true,
                       .decode = LapdPayload});
    // DSS1 is exported in an IUA DATA request; LAPD is not written; BICC
    // carried straight in SCTP (payload protocol 8) is saved as its MTP3 user
    // message.
    RegisterCaptureExport({.type = DataType::Dss1,
                           .ethernet = ExportFrame::kIuaDataRequest,
                           .mtp3 = ExportFrame::kRefused,
                           .sctpProtocol = DataType::Iua,
                           .mtp3Refusal = "Can not save DSS1 message data with MTP3 Link Layer"});
    RegisterCaptureExport({.type = DataType::Lapd});
    RegisterSctpEndpoint({.protocol = DataType::BiccWithoutMtp3, .ppid = 8});
    RegisterSctpPayload({.ppid = 8, .name = "BICC", .decode = SctpPayloadBicc});
    RegisterMtp3User({.word = "ISUP", .decode = Mtp3UserIsup, .mtp3MarksDataStart = true});
    RegisterMtp3User({.word = "AAL2", .decode = Mtp3UserAal2, .mtp3MarksDataStart = true});
    RegisterMtp3User({.word = "BICC", .decode = Mtp3UserBicc});
    RegisterCallControlParameterDecoders();
    RegisterIsupScriptServices();
    RegisterAal2ParameterDecoders();
}

}  // namespace quorvan
