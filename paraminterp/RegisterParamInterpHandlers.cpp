#include "paraminterp/RegisterParamInterpHandlers.h"

#include "asn1/Asn1Host.h"
#include "asn1/ParameterInterpretation.h"
#include "framework/RawStarts.h"
#include "framework/ScratchText.h"
#include "framework/ScriptServices.h"
#include "framework/SubsystemSeams.h"
#include "paraminterp/AddressStrings.h"
#include "paraminterp/NsapAddress.h"
#include "paraminterp/ObjectIdentifiers.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ParameterByType.h"
#include "paraminterp/ParameterDecoders.h"
#include "paraminterp/charging/MovrinCharging.h"
#include "paraminterp/gcp/GcpInterpretation.h"
#include "paraminterp/time/TimeStamp.h"
#include "paraminterp/time/TimeStampEpoch.h"
#include "paraminterp/time/TimeStampSeam.h"
#include "script/QuorvanScriptHost.h"

namespace quorvan {
namespace {

// The argument's text, empty when the call gave fewer.
std::string_view Arg(std::span<const ScriptServiceArg> args, std::size_t k) {
    return k < args.size() ? args[k].text : std::string_view();
}

class Seam final : public ParamInterpSeam {
  public:
    void DecodeChargingSignalInfo(DecodeContext& ctx, const std::string& hex,
                                  const std::string& text2, const std::string& text3) override {
        ::quorvan::DecodeChargingSignalInfo(ctx, ProgramHost(ctx), hex, text2, text3);
    }
    void InitTimeStamp(DecodeContext& ctx) override { ::quorvan::InitTimeStamp(ctx); }
    void InitGcpModule(DecodeContext& ctx) override { ::quorvan::InitGcpModule(ctx); }
    void InterpretGCPMessage(DecodeContext& ctx, CASN1& tags) override {
        ::quorvan::InterpretGCPMessage(ctx, tags);
    }
    std::int16_t GetTimeStampLine(DecodeContext& ctx, std::string& line) override {
        return ::quorvan::GetTimeStampLine(ctx, line);
    }
    void SetTimeStampValid(DecodeContext& ctx, int flag) override {
        ::quorvan::SetTimeStampValid(ctx, flag);
    }
    void DecodeNsapAddress(DecodeContext& ctx, const std::string& hex, const std::string& indent,
                           const std::string& label) override {
        ::quorvan::DecodeNsapAddress(ctx, hex, indent, label);
    }
};

// What the BER and PER printers ask of the interpretation.
class Interpreter final : public ParameterInterpreter {
  public:
    std::string GetParaFilePath(Asn1Host& host) override {
        return ::quorvan::GetParaFilePath(ParaFilesOf(host));
    }
    void DecodeParameterByType(Asn1Host& host, CASN1& tagList, std::string_view label,
                               std::string_view typeLabel, std::string_view contentsHex,
                               std::string_view asn1Type, std::string_view folder) override {
        // Every interpreted value comes here: the folder's copy reuses its
        // storage.
        thread_local ScratchSlot folderSlot;
        ScratchText folderText(folderSlot);
        std::string& moduleFolder = folderText.Text();
        moduleFolder.assign(folder);
        ::quorvan::DecodeParameterByType(host, tagList, label, typeLabel, contentsHex, asn1Type,
                                         moduleFolder);
    }
    std::string LoadParaFileForAsn1Module(Asn1Host& host, std::string_view moduleFile) override {
        return ::quorvan::LoadParaFileForAsn1Module(ParaFilesOf(host), moduleFile, host.Ui());
    }
    void DecodePerParameterByType(Asn1Host& host, std::string_view, std::string_view label,
                                  std::string_view value) override {
        if (DecodeContext* ctx = host.Context())
            ::quorvan::DecodePerParameterByType(*ctx, label, value);
    }
};

}  // namespace

void RegisterParamInterpHandlers() {
    static Seam seam;
    Seams().paramInterp = &seam;
    static Interpreter interpreter;
    SetParameterInterpretation(&interpreter);
    // Charging signal information as hex octets, from octet 4 on, to the
    // charging-information decoder (no data type of the hub).
    RegisterRawStart(
        {.keyword = ":START_DIA_VER", .firstIndex = 4, .layout = RawLayout::ChargingInfo});
    RegisterBuiltInParameterDecoders();
    RegisterScriptService("TIMESTAMP.SETTIMESTAMPSTRING",
                          [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
                              SetTimeStampString(ctx, args[0].text);
                              return std::string();
                          });
    RegisterScriptService("PARA.DECODEHEXOID",
                          [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
                              DecodeHexOID(ctx, Arg(args, 0), Arg(args, 1), Arg(args, 2));
                              return std::string();
                          });
    RegisterScriptService("PARA.DECODEGSMADDRESSSTRING",
                          [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
                              DecodeGsmAddressString(ctx, Arg(args, 0), Arg(args, 1), Arg(args, 2));
                              return std::string();
                          });
    RegisterScriptService("QUORVANDECODER.DECODEASN1NSAPADDRESS",
                          [](DecodeContext& ctx, std::span<const ScriptServiceArg> args) {
                              DecodeNsapAddress(ctx, std::string(Arg(args, 0)),
                                                std::string(Arg(args, 1)),
                                                std::string(Arg(args, 2)));
                              return std::string();
                          });
}

}  // namespace quorvan
