// The SCCP user of a message's data, chosen by subsystem number, and the
// hand-off of the data to it; the subsystem-number tables and their
// configuration; single-parameter decoding for scripts.
#include <algorithm>
#include <array>
#include <cctype>

#include "framework/DecodeContext.h"
#include "framework/DecodeProgress.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/NestedBufferScope.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"
#include "platform/ProgramFolder.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

// Words of the configuration commands.
constexpr ValueText kConfigUserWords[] = {
    {kSccpUserScmg, "SCCPSCM"}, {kSccpUserTcap, "TCAP"},   {kSccpUserBssap, "BSSAP"},
    {kSccpUserRanap, "RANAP"},  {kSccpUserRnsap, "RNSAP"}, {kSccpUserBssapPlus, "BSSAPPLUS"},
    {kSccpUserBtap, "BTAP"},
};

// Texts of the SCCP-user dialog (RNSAP and BTAP only when typed).
constexpr ValueText kDialogUserWords[] = {
    {kSccpUserScmg, "SCCP-SCM"}, {kSccpUserTcap, "TCAP"},   {kSccpUserBssap, "BSSAP"},
    {kSccpUserRanap, "RANAP"},   {kSccpUserRnsap, "RNSAP"}, {kSccpUserBssapPlus, "BSSAPPlus"},
    {kSccpUserBtap, "BTAP"},
};

constexpr std::string_view kVariantWords[] = {"", "ANSI", "ITU", "MPT", "TTC"};

int16_t CodeOf(std::span<const ValueText> words, std::string_view word) {
    return static_cast<int16_t>(LookupValue(words, word).value_or(kSccpUserNone));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole number 0..255 (digits only); -1 otherwise.
int SsnNumber(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.size() > 5) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value <= 255 ? value : -1;
}

int VariantNumber(std::string_view word) {
    for (int i = 1; i <= 4; ++i) {
        if (kVariantWords[i] == word) return i;
    }
    return 0;
}

void FillDefaults(SccpState& st) {
    for (auto& row : st.cl) row.fill(0);
    for (auto& row : st.co) row.fill(0);
    auto set = [](SccpSsnTable& t, std::initializer_list<int> ssns, int16_t user,
                  std::initializer_list<int> standards) {
        for (int ssn : ssns) {
            for (int s : standards) t[ssn][s] = user;
        }
    };
    const auto all = {kMtpAnsi, kMtpItu, kMtpChina};
    set(st.cl, {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 128, 145, 146, 224, 251, 252, 253},
        kSccpUserTcap, all);
    set(st.cl, {221}, kSccpUserTcap, {kMtpAnsi});
    set(st.cl, {1}, kSccpUserScmg, all);
    set(st.cl, {142}, kSccpUserRanap, all);
    set(st.cl, {143}, kSccpUserRnsap, all);
    set(st.cl, {254}, kSccpUserBssap, all);
    set(st.cl, {222}, kSccpUserBssap, {kMtpAnsi});
    set(st.co, {142}, kSccpUserRanap, all);
    set(st.co, {143}, kSccpUserRnsap, all);
    set(st.co, {254}, kSccpUserBssap, all);
    set(st.co, {222}, kSccpUserBssap, {kMtpAnsi});
}

SccpState& Tables(DecodeContext& ctx) {
    InitSccpSsnTables(ctx);
    return GetSccpState(ctx);
}

int16_t Lookup(const SccpSsnTable& table, int ssn, int standard) {
    if (ssn < 0 || ssn > 255 || standard < 0 || standard > 4) return 0;
    return table[ssn][standard];
}

void SsnLine(DecodeContext& ctx, const std::string& text, int ssn) {
    ctx.Printer().PrintLine("", text, "SSN = " + std::to_string(ssn));
}

int16_t Ask(DecodeContext& ctx, const std::string& text, int ssn) {
    SsnLine(ctx, text, ssn);
    ctx.Options().Set_tmpSccpApp(0);
    if (!ctx.Options().GetRequestUserInput()) {
        ctx.Options().Set_tmpSccpApp(kSccpUserTcap);
        return ctx.Options().Get_tmpSccpApp();
    }
    // A subsystem that the configuration gives a TCAP user (":TCAP_SSN")
    // carries TCAP: nothing to ask.
    if (ssn >= 0 && ssn <= 255 &&
        GetSccpState(ctx).tcapSubsystems.test(static_cast<std::size_t>(ssn))) {
        ctx.Options().Set_tmpSccpApp(kSccpUserTcap);
        return ctx.Options().Get_tmpSccpApp();
    }
    // Asked already in this session (for this subsystem or for all).
    SessionAnswers& asked = GetSccpState(ctx).asked;
    const std::uint64_t session = ctx.Reports().SessionNumber();
    if (const auto answered = asked.Find(session, ssn)) {
        ctx.Options().Set_tmpSccpApp(*answered);
        return ctx.Options().Get_tmpSccpApp();
    }
    platform::SccpUserRequest request;
    request.ssnLine = "Can not find SCCP-User for SSN = " + std::to_string(ssn);
    request.mtpLine = "MTP : " + ctx.Options().Get_MTPTypeName();
    if (ctx.Reports().InputLineNumber() > 0) {
        request.inputLineLine =
            "Input Line Number : " + std::to_string(ctx.Reports().InputLineNumber());
    }
    request.users = {"SCCP-SCM", "TCAP", "BSSAP", "RANAP", "BSSAPPlus"};
    request.preselected = "TCAP";
    const auto answer = ctx.Reports().AskSccpUser(request);
    if (answer) {
        if (answer->applyToSession) SaveSccpUserChoice(ctx, answer->user, ssn);
        const int16_t code = CodeOf(kDialogUserWords, answer->user);
        // The dialog's own list offers neither RNSAP nor BTAP.
        ctx.Options().Set_tmpSccpApp(code == kSccpUserRnsap || code == kSccpUserBtap ? 0 : code);
    }
    asked.Remember(session, ssn, ctx.Options().Get_tmpSccpApp());
    return ctx.Options().Get_tmpSccpApp();
}

int16_t Choose(DecodeContext& ctx, const SccpMessageInfo& info, int ssn, bool calling) {
    const int type = info.messageType;
    const bool unitdata = type == 9 || type == 17 || type == 19;
    const bool service = type == 10 || type == 18 || type == 20;
    if (!unitdata && !service) return 0;
    if (ssn < 0 || ssn > 255) {
        if (unitdata) {
            SsnLine(ctx,
                    calling ? "Can not decode data. CGPA does not have valid SSN"
                            : "Can not decode data. CDPA does not have valid SSN",
                    ssn);
        }
        return 0;
    }
    if (unitdata && info.protocolClass != 0 && info.protocolClass != 1) {
        if (calling) {
            SsnLine(ctx, "Can decode data. Connection oriented protocol in UDT/XUDT", ssn);
        } else {
            ctx.Printer().PrintLine("", "", "", 0);
            ctx.Printer().PrintLine(
                "",
                "Error: Can not decode data. UDT/XUDT message does not have 'connection "
                "less' 'Protocol Class'.",
                "", 0);
            ctx.Printer().PrintLine("", "", "", 0);
        }
        return 0;
    }
    const int16_t user = Lookup(Tables(ctx).cl, ssn, ctx.Message().Get_MTPSCCPType());
    if (user >= 1 && user <= 7) return user;
    if (user == 0) {
        return Ask(ctx,
                   calling ? "No application linked to this CGPA SSN"
                           : "No application linked to this CDPA SSN",
                   ssn);
    }
    return Ask(ctx, "Can decode data. Unknown application", ssn);
}

}  // namespace

void InitSccpSsnTables(DecodeContext& ctx) {
    // Filled once; looking does not count as a change of the state.
    if (ctx.PeekModule<SccpState>().ssnTablesFilled) return;
    auto& st = GetSccpState(ctx);
    FillDefaults(st);
    st.ssnTablesFilled = true;
}

int16_t GetSccpClUser(DecodeContext& ctx, int ssn, int standard) {
    return Lookup(Tables(ctx).cl, ssn, standard);
}

int16_t GetSccpCoUser(DecodeContext& ctx, int ssn, int standard) {
    return Lookup(Tables(ctx).co, ssn, standard);
}

void ApplySccpSsnSetup(DecodeContext& ctx, std::string_view keyword, std::string_view variant,
                       std::string_view ssnText, std::string_view userWord) {
    auto& st = Tables(ctx);
    SccpSsnTable* table = keyword == ":SCCP_CO_SSN"   ? &st.co
                          : keyword == ":SCCP_CL_SSN" ? &st.cl
                                                      : nullptr;
    const int standard = VariantNumber(variant);
    if (table == nullptr || standard == 0) return;
    if (ssnText == "RESET" && userWord.empty()) {
        for (auto& row : *table) row[standard] = 0;
        return;
    }
    const int ssn = SsnNumber(ssnText);
    const int16_t user = CodeOf(kConfigUserWords, userWord);
    if (ssn < 0 || user == kSccpUserNone) return;
    (*table)[ssn][standard] = user;
}

void SetCdmaBssapSsn(DecodeContext& ctx, std::string_view text) {
    auto& st = GetSccpState(ctx);
    const int ssn = SsnNumber(text);
    st.cdmaSsnValid = ssn >= 0;
    st.cdmaSsn = static_cast<int16_t>(ssn >= 0 ? ssn : 0);
}

void ApplyCdmaBssapSsn(DecodeContext& ctx, int16_t enabled) {
    auto& st = Tables(ctx);
    if (!st.cdmaSsnValid) return;
    const int ssn = st.cdmaSsn;
    if (enabled == -1) {
        if (!st.cdmaSaved) {
            st.savedCl = st.cl[ssn];
            st.savedCo = st.co[ssn];
            st.cdmaSaved = true;
        }
        st.cl[ssn].fill(kSccpUserBssap);
        st.co[ssn].fill(kSccpUserBssap);
    } else if (enabled == 0 && st.cdmaSaved) {
        st.cl[ssn] = st.savedCl;
        st.co[ssn] = st.savedCo;
        st.cdmaSaved = false;
    }
}

void SaveSccpUserChoice(DecodeContext& ctx, std::string_view text, int ssn) {
    if (!ctx.Message().MTP_Valid() || ssn < 0 || ssn > 255) return;
    const int16_t code = CodeOf(kDialogUserWords, Trim(text));
    if (code == kSccpUserNone) return;
    Tables(ctx).cl[ssn][ctx.Message().GetMtp3Standard()] = code;
}

int16_t ChooseSccpUser(DecodeContext& ctx, SccpMessageInfo& info) {
    if (info.dataPointer <= 0) return 0;
    if (info.called.ssnPresent != 0) return Choose(ctx, info, info.called.ssn, false);
    ctx.Printer().PrintLine("", "CDPA does not contain SSN. Can not find application", "");
    if (!ctx.Options().GetUseSccpCgpaSsn()) return 0;
    if (info.calling.ssnPresent != 0) return Choose(ctx, info, info.calling.ssn, true);
    ctx.Printer().PrintLine("", "CDPA and CGPA do not contain SSN. Can not find application", "");
    return 0;
}

void DecodeSccpUserData(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo& info,
                        int16_t userCode) {
    // The registered user of the code's configuration word.
    if (const SccpUserDecoder user = FindSccpUser(LookupText(kConfigUserWords, userCode, ""))) {
        user(ctx, data, info);
    }
}

void DecodeSccpCoUserData(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo& info) {
    ctx.Printer().SetProtocolName("");
    if (info.called.ssnPresent != 0) {
        const int ssn = info.called.ssn;
        if (ssn >= 0 && ssn <= 255 && info.protocolClass == 2) {
            // Connection-oriented data goes to BSSAP, RANAP or BTAP only.
            const int16_t user = Lookup(Tables(ctx).co, ssn, ctx.Message().Get_MTPSCCPType());
            if (user == kSccpUserBssap || user == kSccpUserRanap || user == kSccpUserBtap) {
                DecodeSccpUserData(ctx, data, info, user);
            }
        }
    } else {
        const auto label = [&ctx](const char* text) { ctx.Printer().PrintLine("", text, "", 0); };
        switch (ctx.Options().Get_SccpCoDefaultProtocol()) {
            case 1:
                label("");
                label("WARNING : Can not find application, assuming BSSAP.");
                label("");
                DecodeSccpUserData(ctx, data, info, kSccpUserBssap);
                break;
            case 2:
                label("");
                label("WARNING : Can not find application, assuming RANAP.");
                label("");
                DecodeSccpUserData(ctx, data, info, kSccpUserRanap);
                break;
            default:
                label("");
                label("ERROR : Can not find application for this message.");
                label("");
                label("        For decoding BSSAP messages in Connection-oriented SCCP data");
                label("        Click the 'SCCP BSS' button on Toolbar");
                label("");
                label("        For decoding RANAP messages in Connection-oriented SCCP data");
                label("        Click the 'SCCP RANAP' button on Toolbar");
                label("");
                break;
        }
    }
    ctx.Printer().SetProtocolName("SCCP");
}

void DecodeSccpParameterById(DecodeContext& ctx, const OctetView& parameter, int code,
                             const std::string& indent) {
    const int length = parameter.Remaining();
    LoadSccpTablesForStandard(ctx);
    SccpMessageInfo fresh;
    if (code == 3) fresh.called.length = static_cast<int16_t>(length);
    if (code == 4) fresh.calling.length = static_cast<int16_t>(length);
    const SccpParameterRow* para =
        GetSccpState(ctx).tables.FindParameterByCode(static_cast<int16_t>(code), 0);
    if (para == nullptr) {
        ctx.Reports().ShowMessage(platform::MessageBox{
            "Error : Unknown SCCP parameter, parameter Id = " + std::to_string(code), "",
            platform::BoxButtons::Ok, platform::BoxIcon::Error, platform::BoxAnswer::Ok});
        return;
    }
    if (!para->script.empty()) {
        RunSccpParameterScript(ctx, parameter, indent, para->script);
        return;
    }
    // Nothing done here (reassembly included) changes the buffer, the read
    // marks or the lengths of the message being decoded. The parameter is
    // bounded by the octets the caller gives, whether a message is being
    // decoded around them or a script stored them itself.
    const NestedBufferScope scope(ctx);
    ctx.Message().Set_MTPData_SIFLastOctet(parameter.End() - 1);
    DecodeSccpParameter(ctx, para->decodeNumber, MessageView(ctx, parameter.Position()),
                        static_cast<int16_t>(length), indent, fresh, 0);
}

std::string ResolveSccpScriptPath(DecodeContext& ctx, const std::string& name) {
    const std::string trimmed(Trim(name));
    std::string upper = trimmed;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.rfind("APP.PATH\\", 0) == 0 || upper.rfind("APP.PATH/", 0) == 0) {
        const auto rest = trimmed.substr(trimmed.find_first_of("\\/"));
        return ResolvePath(platform::ProgramFolder().generic_string() + rest).generic_string();
    }
    // Beside the table file, found in any letter case.
    if (trimmed.find_first_of("\\/:") == std::string::npos) {
        EnsureSccpConfigPath(ctx);
        return ResolvePath(GetSccpState(ctx).tableFolder + "/" + trimmed).generic_string();
    }
    return trimmed;
}

void RunSccpParameterScript(DecodeContext& ctx, const OctetView& parameter,
                            const std::string& indent, const std::string& name) {
    const std::string path = ResolveSccpScriptPath(ctx, name);
    if (!FileExists(path)) return;
    // The script reads the parameter's octets by their buffer cells.
    const std::array<ScriptParameter, 3> parameters = {{
        {"intIndex", std::to_string(parameter.Position()), "NUMBER"},
        {"intLenInd", std::to_string(parameter.Remaining()), "NUMBER"},
        {"strTab", indent, "STRING"},
    }};
    Seams().script->RunDecodeScript(ctx, path, parameters);
}

}  // namespace quorvan
