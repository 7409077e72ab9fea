// The operation names of the raw TCAP printout: three tables of 256 names
// (MAP, INAP, CAP), filled at start-up from the operation-code table file or,
// without one, from the built-in names.
#include <fstream>
#include <memory>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/Token.h"
#include "tcap/TcapSessionSeam.h"
#include "tcap/TcapState.h"
#include "tcap/TcapUser.h"

namespace quorvan {

namespace {

struct BuiltInName {
    int code;
    std::string_view name;
};

constexpr BuiltInName kMapNames[] = {
    {2, "MAP_UpdateLocation"},
    {3, "MAP_CancelLocation"},
    {4, "MAP_ProvideRoamingNumber"},
    {6, "MAP_ResumeCallHandling"},
    {7, "MAP_InsertSubscriberData"},
    {8, "MAP_DeletSubscriberData"},
    {9, "MAP_SendPar"},
    {10, "MAP_RegisterSS"},
    {11, "MAP_EraseSS"},
    {12, "MAP_ActivateSS"},
    {13, "MAP_DeactivateSS"},
    {14, "MAP_InterrogateSS"},
    {17, "MAP_RegisterPassword"},
    {18, "MAP_GetPassword"},
    {19, "MAP_ProcessUnstructuredSSData"},
    {22, "MAP_SendRoutingInformation"},
    {23, "MAP_UpdateGPRSLocation"},
    {24, "MAP_SendRoutingInfoForGPRS"},
    {25, "MAP_FailureReport"},
    {26, "MAP_NoteMSPresenceForGRPS"},
    {28, "MAP_Pehndr"},
    {29, "MAP_SendEndSignal"},
    {31, "MAP_ProvideSIWFSNumber"},
    {32, "MAP_SIWFSSignallingModify"},
    {33, "MAP_ProcessAccessSignalling"},
    {34, "MAP_ForwardAccessSignalling"},
    {37, "MAP_Reset"},
    {43, "MAP_checkIMEI"},
    {45, "MAP_SendRoutingInfoForSM"},
    {46, "MAP_MOForwardSM"},
    {47, "MAP_ReportSMDeliveryStatus"},
    {48, "MAP_NoteMSPresence"},
    {49, "MAP_ALSCMes"},
    {50, "MAP_ActivateTraceMode"},
    {51, "MAP_DeactivateTraceMode"},
    {52, "MAP_TRSUBACC"},
    {54, "MAP_BeginSubscriberActivity"},
    {55, "MAP_SendIdentification"},
    {56, "MAP_SendAuthenticationInfo"},
    {57, "MAP_RestoreData"},
    {58, "MAP_SendIMSI"},
    {59, "MAP_ProcessUnstructuredSSRequest"},
    {60, "MAP_UnstructuredSSRequest"},
    {61, "MAP_UnstructuredSSNotify"},
    {63, "MAP_InformServiceCentre"},
    {64, "MAP_AlertServiceCentre"},
    {66, "MAP_ReadyForSM"},
    {67, "MAP_PurgeMS"},
    {68, "MAP_PrepareHandover"},
    {69, "MAP_PrepareSubsequentHandover"},
    {70, "MAP_ProvideSubscriberInfo"},
    {71, "MAP_AnyTimeIterrogation"},
    {72, "MAP_SSInvokationNotification"},
    {73, "MAP_SetReportState"},
    {74, "MAP_StatusReport"},
    {75, "MAP_RemoteUserFree"},
    {76, "MAP_RegisterCCEntry"},
    {77, "MAP_EraseCCEntry"},
    {83, "MAP_ProvideSubscriberLocation"},
    {85, "MAP_SendRoutingInfoForLCS"},
    {244, "MAP_SendRoutingInfoForLCS"},
    {245, "MAP_ProvideSubscriberLocation"},
    {246, "MAP_PerformLocation"},
    {250, "MAP_FOSMGR"},
    {253, "MAP_UpdateSubscriberData"},
    {254, "MAP_RedundancyControl"},
    {255, "MAP_SendRoutingInfoVariantOpCode"},
};

// The INAP names; the CAP names are the same with "CAP_" for "INAP_".
constexpr BuiltInName kInapNames[] = {
    {0, "IDP-InitialDetectionPoint"},
    {2, "CL-CallLimit"},
    {3, "DUI-DialogueUserInformation"},
    {4, "HO-HandOver"},
    {5, "HCP-HoldCallPartyConnection"},
    {6, "REC-Re-Connection"},
    {8, "RCP-ReleaseCallPartyConnection"},
    {16, "RET-Retrieve"},
    {17, "ETC-EstablishTemporaryConnection"},
    {18, "DFC-DisconnectForwardConnection"},
    {19, "CTR-ConnectToResource"},
    {20, "CON-Connect"},
    {21, "UPD-Update"},
    {22, "RC-ReleaseCall"},
    {23, "RRB-RequestReportBCSM(BasicCallStateModel)Event"},
    {24, "ERB-EventReportBCSM(BasicCallStateModel)"},
    {25, "RNC-RequestNotificationChargingEvent"},
    {26, "ENC-EventNotificationCharging"},
    {27, "CIC-CollectInformation"},
    {31, "CUE-Continue"},
    {32, "ICA-InitiateCallAttempt"},
    {33, "RTF-ResetTimer"},
    {34, "FCI-FurnishChargingInformation"},
    {35, "ACH-ApplyCharging"},
    {36, "ACR-ApplyChargingReport"},
    {41, "CG-CallGap"},
    {42, "ASF-ActivateServiceFiltering"},
    {43, "SFR-ServiceFilteringResponse"},
    {44, "CIRP-CallInformationReport"},
    {45, "CIRQ-CallInformationRequest"},
    {46, "SCI-SendChargingInformation"},
    {47, "PA-PlayAnnouncement"},
    {48, "PC-PromptAndCollectUserInformation"},
    {49, "SRR-SpecializedResourceReport"},
    {53, "CAN-Cancel"},
    {55, "AT-ActivityTest"},
    {136, "CWA-ContinueWithArgument"},
    {248, "SGI-SignallingInformation"},
    {250, "RCP-ReleaseCallPartyConnection"},
    {251, "REC-Re-Connection"},
    {252, "HCP-HoldCallPartyConnection"},
    {253, "HO-Handover"},
    {254, "DUI-DialogueUserInformation"},
    {255, "CL-CallLimit"},
};

// The code of an ":OPCODE" line: a decimal number from 0 to 255, else -1.
int OpcodeNumber(std::string_view text) {
    if (text.empty() || text.size() > 3) return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value <= 255 ? value : -1;
}

void ReadOpcodeFile(TcapOperationNameTables& st, const std::string& path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    CTOKEN token;
    std::string raw;
    bool begun = false;
    while (std::getline(in, raw)) {
        const std::string_view line = TrimText(raw);
        if (!line.empty() && line.front() == '#') continue;
        if (!begun) {
            begun = line == ":BEGIN";
            continue;
        }
        if (line == ":END") break;
        if (token.Parse(line, -1) != 4 || token.GetToken(0) != ":OPCODE") continue;
        const std::string user = token.GetToken(1);
        TcapOperationNames* names = user == "MAP"    ? &st.map
                                    : user == "INAP" ? &st.inap
                                    : user == "CAP"  ? &st.cap
                                                     : nullptr;
        const int code = OpcodeNumber(token.GetToken(2));
        if (names == nullptr || code < 0) continue;
        (*names)[static_cast<std::size_t>(code)] = token.GetToken(3);
    }
}

std::string NameOf(const TcapOperationNames& names, std::string_view hex, const char* invalid) {
    const std::int64_t code = TrackerHexValue(hex);
    if (code > 255) return invalid;
    return names[static_cast<std::size_t>(code)];
}

// The tables read last; empty names before the first reading. (Looking
// them up changes nothing in the state.)
const TcapOperationNameTables& Names(DecodeContext& ctx) {
    static const TcapOperationNameTables kNone;
    const TcapState& st = ctx.PeekModule<TcapState>();
    return st.operationNames ? *st.operationNames : kNone;
}

}  // namespace

void LoadTcapOpcodeTable(DecodeContext& ctx) {
    TcapState& st = GetTcapState(ctx);
    st.ituUsers.clear();
    auto names = std::make_shared<TcapOperationNameTables>();
    names->inap.fill("INAP_UnknownOperationCode");
    names->cap.fill("CAP_UnknownOperationCode");
    names->map.fill("MAP_UnknownOperationCode");
    const std::string file = ResolvePathString("\\ICF\\TCAP\\OPCODES.ICF");
    if (FileExists(file)) {
        ReadOpcodeFile(*names, file);
    } else {
        for (const auto& [code, name] : kMapNames) {
            names->map[static_cast<std::size_t>(code)] = std::string(name);
        }
        for (const auto& [code, name] : kInapNames) {
            names->inap[static_cast<std::size_t>(code)] = "INAP_" + std::string(name);
            names->cap[static_cast<std::size_t>(code)] = "CAP_" + std::string(name);
        }
    }
    st.operationNames = std::move(names);
    const std::string is41 = ResolvePathString("\\ASN1\\IS41\\ANSITCAP_IS41.ASN1.txt");
    st.is41ModuleAvailable = FileExists(is41);
    st.is41ModuleFile = st.is41ModuleAvailable ? is41 : std::string();
    st.findUserByAcName = true;
}

std::string GetMapOperationName(DecodeContext& ctx, std::string_view hex) {
    return NameOf(Names(ctx).map, hex, "MAP_IvalidOpCodeValue");
}

std::string GetInapOperationName(DecodeContext& ctx, std::string_view hex) {
    return NameOf(Names(ctx).inap, hex, "INAP_InvalidOpCodeValue");
}

std::string GetCapOperationName(DecodeContext& ctx, std::string_view hex) {
    return NameOf(Names(ctx).cap, hex, "CAP_InvalidOpCodeValue");
}

}  // namespace quorvan
