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

// Data type 252: the AAL2 signalling message (the decoder takes the index
// before its first octet and the index of its last).
int HandOffAal2(DecodeContext& ctx, const HandOff& a) {
    DecodeAal2Message(ctx.Decoder(), Narrow(a.octets.Position() - 1), Narrow(a.octets.End() - 1));
    return 0;
}

// Data type 253: the BICC message, with the BICC table file (the decoder
// takes the index before its first octet).
int HandOffBicc(DecodeContext& ctx, const HandOff& a) {
    QuorvanDecoder& qd = ctx.Decoder();
    DecodeCallControlMessage(qd, Narrow(a.octets.Position() - 1), qd.GetBiccConfigFileName(),
                             "BICC", 0, 0);
    return 0;
}

// Data type 1030: the DSS1 message.
int HandOffDss1(DecodeContext& ctx, const HandOff& a) {
    DecodeDss1Message(ctx.Decoder(), Narrow(a.octets.Position()), Narrow(a.octets.Remaining()),
                      std::string(a.octetText));
    return 0;
}

// Data type 1032: the LAPD frame.
int HandOffLapd(DecodeContext& ctx, const HandOff& a) {
    DecodeLapd(ctx.Decoder(), Narrow(a.octets.Position()), Narrow(a.octets.Remaining()));
    return 0;
}

// Hub routes.
void Aal2WithoutMtp3(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Aal2WithoutMtp3, ctx,
              {.octets = MessageView(ctx.Decoder(), msg.index + 1)});
}

void BiccWithoutMtp3(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::BiccWithoutMtp3, ctx,
              {.octets = MessageView(ctx.Decoder(), msg.index + 1)});
}

void Dss1Payload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Dss1, ctx, {.octets = hub::PayloadView(ctx.Decoder(), msg)});
}

void LapdPayload(DecodeContext& ctx, hub::HubMessage& msg) {
    HandOffTo(DataType::Lapd, ctx, {.octets = hub::PayloadView(ctx.Decoder(), msg)});
}

void Mtp3UserIsup(DecodeContext& ctx, const Mtp3UserCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    DecodeCallControlMessage(qd, Narrow(call.userIndex), qd.GetIsupConfigFileName(), "ISUP", -1, 0);
}

void Mtp3UserAal2(DecodeContext& ctx, const Mtp3UserCall& call) {
    DecodeAal2Message(ctx.Decoder(), Narrow(call.userIndex), Narrow(call.lastOctet));
}

void Mtp3UserBicc(DecodeContext& ctx, const Mtp3UserCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    DecodeCallControlMessage(qd, Narrow(call.userIndex), qd.GetBiccConfigFileName(), "BICC", 0, 0);
}

class Seam final : public CallControlSeam {
  public:
    std::int16_t DecodeCallControlMessage(QuorvanDecoder& qd, std::int16_t index,
                                          const std::string& tableFile,
                                          const std::string& protocolWord, std::int16_t loaderFlag,
                                          std::int16_t circuitCodeFlag) override {
        return ::quorvan::DecodeCallControlMessage(qd, index, tableFile, protocolWord, loaderFlag,
                                                   circuitCodeFlag);
    }
    void DecodeEmbeddedIsupParameters(QuorvanDecoder& qd, std::int16_t index,
                                      const std::string& indent, bool codesAreIsup,
                                      bool& printNameAndLength) override {
        ::quorvan::DecodeEmbeddedIsupParameters(qd, index, indent, codesAreIsup,
                                                printNameAndLength);
    }
    void DecodeEmbeddedDss1Ies(QuorvanDecoder& qd, std::int16_t index, const std::string& indent,
                               bool& printFlag) override {
        ::quorvan::DecodeEmbeddedDss1Ies(qd, index, indent, printFlag);
    }
    // The interconnect user part prints its own indents.
    void DecodeIupMessage(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                          const std::string&, bool& printCircuit) override {
        ::quorvan::DecodeIupMessage(qd, index, length, printCircuit ? -1 : 0);
    }
    std::int16_t GetIupHeadingCodes(std::string_view abbreviation, int& h0, int& h1) override {
        return ::quorvan::GetIupHeadingCodes(abbreviation, h0, h1);
    }
    void PrintParameterOctets(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                              const std::string& indent) override {
        ::quorvan::PrintParameterOctets(qd, index, length, indent);
    }
    void DecodeUserServiceInfo(QuorvanDecoder& qd, int index, int length,
                               const std::string& caption) override {
        ::quorvan::DecodeUserServiceInfo(qd, index, length, caption);
    }
    void InitAal2Module(QuorvanDecoder& qd) override { ::quorvan::InitAal2Module(qd); }
    void InitDss1Module(QuorvanDecoder& qd) override { ::quorvan::InitDss1Module(qd); }
    void ClearIsupConfigurationLoaded(QuorvanDecoder& qd) override {
        ::quorvan::ClearIsupConfigurationLoaded(qd);
    }
};

using Args = std::span<const ScriptServiceArg>;

// The scripts' ISUP built-ins; the arguments arrive read as the built-in
// table says (index and length as shorts, the indent as text).
void RegisterIsupScriptServices() {
    RegisterScriptService("ISUP.PRINTINVALIDLENGTHANDOCTETS", [](QuorvanDecoder& qd, Args args) {
        PrintIsupInvalidLength(qd, args[0].number, args[1].number);
        return std::string();
    });
    RegisterScriptService("ISUP.DECODEPI", [](QuorvanDecoder& qd, Args args) {
        bool printNameAndLength = true;
        ::quorvan::DecodeEmbeddedIsupParameters(qd, Narrow(args[0].number), args[1].text,
                                                args[2].flag, printNameAndLength);
        return std::string();
    });
    RegisterScriptService("ISUP.GETMESSAGECIC", [](QuorvanDecoder& qd, Args) {
        return std::to_string(GetMessageCic(qd));
    });
    RegisterScriptService("ISUP.UNDERLINEMSGPARANAME", [](QuorvanDecoder& qd, Args) {
        return std::string(GetUnderlineOption(qd) ? "TRUE" : "FALSE");
    });
    RegisterScriptService("ISUP.DECODEITUISUPUSERSRVINFO", [](QuorvanDecoder& qd, Args args) {
        DecodeItuUserServiceInfo(qd, args[0].number, args[1].number, args[2].text);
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
    RegisterMtp3User({.word = "ISUP", .decode = Mtp3UserIsup, .mtp3MarksDataStart = true});
    RegisterMtp3User({.word = "AAL2", .decode = Mtp3UserAal2, .mtp3MarksDataStart = true});
    RegisterMtp3User({.word = "BICC", .decode = Mtp3UserBicc});
    RegisterCallControlParameterDecoders();
    RegisterIsupScriptServices();
    RegisterAal2ParameterDecoders();
}

}  // namespace quorvan
