#include "paraminterp/gcp/GcpInterpretation.h"

#include <memory>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ValueDecoders.h"
#include "paraminterp/gcp/GcpDecoders.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

constexpr const char* kModuleFileName = "H248.ASN1.txt";
constexpr const char* kModuleFolder = "\\ASN1\\GCP\\H248\\";

// Kept for the life of the program: the module is read at the first
// message for which its file exists, and never again.
struct GcpModuleState {
    bool initialised = false;
    bool loaded = false;
    std::string modulePath;
    std::unique_ptr<DecoderAsn1Host> host;
    std::unique_ptr<CASN1MOD> store;
    int reads = 0;
};

GcpModuleState& State(DecodeContext& ctx) {
    GcpModuleState& s = ctx.Module<GcpModuleState>();
    if (!s.initialised) InitGcpModule(ctx);
    return s;
}

void LabelLine(DecodeContext& ctx, const std::string& label) {
    ctx.Printer().PrintLine("", label, "", 0);
}

}  // namespace

std::uint64_t GcpHexNumber(std::string_view hex) {
    if (hex.size() > 16) hex.remove_prefix(hex.size() - 16);
    std::uint64_t n = 0;
    for (const char c : hex) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        }
        n = (n << 4) | static_cast<std::uint64_t>(digit);
    }
    return n;
}

void DecodeGcpValueByKeyword(DecodeContext& ctx, ScriptHost& host, std::string_view keyword,
                             const GcpValue& v) {
    if (keyword == "GCP_MTPADDR") {
        DecodeGcpMtpAddress(ctx, v);
    } else if (keyword == "GCP_PKGNAME") {
        DecodeGcpPackageName(ctx, v);
    } else if (keyword == "GCP_SIGPARA") {
        DecodeGcpSignalParameterName(ctx, v);
    } else if (keyword == "GCP_EVENTPARA") {
        DecodeGcpEventParameterName(ctx, v);
    } else if (keyword == "GCP_MEDIAPROP") {
        // Recognised; it has nothing to show.
    } else if (keyword == "GCP_PARAVALUE") {
        DecodeGcpParameterValue(ctx, host, v);
    } else if (keyword == "GCP_TERMID") {
        DecodeGcpTerminationId(ctx, v);
    } else if (keyword == "GCP_CONTEXTID") {
        DecodeGcpContextId(ctx, v);
    } else if (keyword == "GCP_WILDCARD") {
        DecodeGcpWildcard(ctx, v);
    }
}

int GcpId16(std::string_view text) {
    if (text.size() != 4) return -1;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return -1;
    }
    return static_cast<int>(GcpHexNumber(text));
}

void InitGcpModule(DecodeContext& ctx) {
    GcpModuleState& s = ctx.Module<GcpModuleState>();
    s.initialised = true;
    s.loaded = false;
    s.modulePath = ResolvePathString(std::string(kModuleFolder) + kModuleFileName);
}

void InterpretGCPMessage(DecodeContext& ctx, CASN1& tags) {
    GcpModuleState& s = State(ctx);
    if (!s.loaded) {
        if (FileExists(s.modulePath)) {
            s.loaded = true;
            s.host = std::make_unique<DecoderAsn1Host>(ctx);
            s.store = std::make_unique<CASN1MOD>(*s.host);
            s.store->Set_User("GCP");
            s.store->Set_UserApp("XX");
            s.store->Read_ASN1_Modules(s.modulePath);
            s.store->Verify();
            ++s.reads;
        } else {
            LabelLine(ctx, "");
            LabelLine(ctx, "Error : Can not interpret GCP.");
            LabelLine(ctx, "        File '" + s.modulePath + "' not found.");
            LabelLine(ctx, "");
        }
    }
    if (!s.loaded) return;
    tags.Set_User("GCP");
    tags.Set_UserApp("GCP");
    if (ctx.Printer().printDecodedInterpretedValues())
        LoadParaFileForAsn1Module(ParaFilesOf(ctx), s.modulePath, ctx.Reports().Ui());
    s.store->NewInterpretBER(tags, -1);
    tags.PrintInterpretedBER();
}

void InterpretGcpParameterType(const ParameterValue& v) {
    // Saved parameters 1 to 3 of the printout: the enclosing descriptor
    // (by its type), the package-and-item name and the parameter name in
    // force (by their values).
    GcpValue gcp;
    gcp.value = v.value;
    gcp.name = v.name;
    gcp.labelType = v.labelType;
    gcp.descriptor = v.tagList.GetAsn1SavedParaData(1, 1);
    gcp.packageItem = v.tagList.GetAsn1SavedParaData(2, 3);
    gcp.parameterName = v.tagList.GetAsn1SavedParaData(3, 3);
    if (v.keyword == "GCP_MTPADDR") gcp.mtpStandard = v.host.GetMtp3Standard();
    DecodeGcpValueByKeyword(v.ctx, v.host, v.keyword, gcp);
}

int GcpModuleReads(DecodeContext& ctx) {
    return ctx.Module<GcpModuleState>().reads;
}

}  // namespace quorvan
