// The TCAP user of a message: the subsystem-number table, the application
// context looked up in the OID table file, the user's answer and the
// defaults; the configuration commands that feed them and the session resets.
#include "tcap/TcapUser.h"

#include <memory>
#include <optional>

#include "asn1/BerTagList.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/DecodeProgress.h"
#include "framework/QuorvanDecoder.h"
#include "framework/TableFile.h"
#include "tcap/TcapConfigSeam.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapSessionSeam.h"
#include "tcap/TcapState.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

thread_local DecodeContext* activeDecoder = nullptr;
thread_local DecodeContext* ssComponentDecoder = nullptr;

// The numeric value of a text as a number: an optional sign and the digits
// that follow it; 0 when there are none.
long NumericValue(std::string_view text) {
    const std::string_view t = TrimText(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    long value = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        if (value < 100000) value = value * 10 + (t[i] - '0');
    }
    return negative ? -value : value;
}

std::int16_t EntryOf(const TcapState& st, bool present, int ssn) {
    if (!present || ssn < 0 || ssn > 255) return kTcapUserNone;
    return st.ssnUser[static_cast<std::size_t>(ssn)];
}

void SetSsnUser(TcapState& st, int ssn, std::int16_t code) {
    if (ssn < 0 || ssn > 255 || code == kTcapUserNone) return;
    st.ssnUser[static_cast<std::size_t>(ssn)] = code;
}

}  // namespace

TcapState& GetTcapState(DecodeContext& ctx) {
    TcapState& st = ctx.Module<TcapState>();
    st.valuesClear = false;  // whoever gets it may change it
    return st;
}

DecodeContext* ActiveTcapDecoder() {
    return activeDecoder != nullptr ? activeDecoder : ssComponentDecoder;
}

void SetSsComponentDecoder(DecodeContext* ctx) {
    ssComponentDecoder = ctx;
}

ActiveTcapScope::ActiveTcapScope(DecodeContext& ctx) : previous_(activeDecoder) {
    activeDecoder = &ctx;
}

ActiveTcapScope::~ActiveTcapScope() {
    activeDecoder = previous_;
}

const char* TcapUserWord(std::int16_t code) {
    switch (code) {
        case kTcapUserMap:
            return "MAP";
        case kTcapUserInap:
            return "INAP";
        case kTcapUserCap:
            return "CAP";
        case kTcapUserMovrin:
            return "MOVRIN";
        default:
            return "???";
    }
}

std::int16_t TcapUserCodeOf(std::string_view word) {
    if (word == "MAP") return kTcapUserMap;
    if (word == "INAP") return kTcapUserInap;
    if (word == "CAP") return kTcapUserCap;
    if (word == "MOVRIN") return kTcapUserMovrin;
    return kTcapUserNone;
}

std::string GetTcapUserBySsn(DecodeContext& ctx, const SccpMessageInfo& info) {
    const TcapState& st = GetTcapState(ctx);
    const std::int16_t d = EntryOf(st, info.called.ssnPresent != 0, info.called.ssn);
    const std::int16_t g = EntryOf(st, info.calling.ssnPresent != 0, info.calling.ssn);
    for (const std::int16_t code : {kTcapUserInap, kTcapUserCap, kTcapUserMap, kTcapUserMovrin}) {
        if (d == code || g == code) return TcapUserWord(code);
    }
    return "???";
}

std::string LookupTcapUserInOidFile(DecodeContext& ctx, std::string_view oid) {
    const auto rows = TcapOidFileRows(GetTcapState(ctx).tracker.OidFilePath());
    if (!rows) return {};
    TcapOidCurrentRows walk;
    std::string wildcardUser;
    for (const TcapOidLine& row : *rows) {
        const TcapOidCurrentRows::Step step = walk.Next(row.text);
        if (step == TcapOidCurrentRows::Step::kEnd) break;
        if (step == TcapOidCurrentRows::Step::kSkip) continue;
        const auto& words = row.words;
        if (words.size() < 2 || !OidPatternMatches(words[1], oid)) continue;
        if (words[1].find('X') == std::string::npos) return words[0];
        wildcardUser = words[0];
    }
    return wildcardUser;
}

void SearchTcapUserByAcName(DecodeContext& ctx, CASN1& tags) {
    TcapState& st = GetTcapState(ctx);
    std::string oid;
    tags.FindOID(oid);  // an empty text restarts the search
    oid.clear();
    while (tags.FindOID(oid) == -1) {
        const std::string user = LookupTcapUserInOidFile(ctx, oid);
        if (!user.empty()) {
            const std::int16_t code = TcapUserCodeOf(user);
            if (code >= kTcapUserMap && code <= kTcapUserCap) {
                st.userFoundByAc = true;
                st.acUserCode = code;
            }
            return;
        }
    }
}

std::string ChooseTcapUser(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags) {
    TcapState& st = GetTcapState(ctx);
    std::string user = GetTcapUserBySsn(ctx, info);
    if (user != "???") return user;
    SearchTcapUserByAcName(ctx, tags);
    const int ssn = ctx.Message().Get_CDPASSN();
    const std::int16_t found = st.userFoundByAc ? st.acUserCode : kTcapUserNone;
    const std::uint64_t session = ctx.Reports().SessionNumber();
    const std::optional<std::int16_t> answered = st.asked.Find(session, ssn);
    if (ctx.Options().GetRequestUserInput() && answered) {
        // Asked already in this session: the answer stands without the dialog.
        st.sessionUserCode = *answered;
        st.sessionUserValid = *answered >= kTcapUserMap && *answered <= kTcapUserCap;
    } else if (ctx.Options().GetRequestUserInput()) {
        platform::TcapUserRequest request;
        request.ssnLine = "Can not find TCAP-User for SSN = " + std::to_string(ssn);
        if (ctx.Reports().InputLineNumber() > 0) {
            request.inputLineLine =
                "Input Line Number : " + std::to_string(ctx.Reports().InputLineNumber());
        }
        request.users = {"MAP", "INAP", "CAP", "MOVRIN"};
        request.preselected = TcapUserWord(found == kTcapUserNone ? kTcapUserMap : found);
        const auto answer = ctx.Reports().AskTcapUser(request);
        if (!answer) {
            st.sessionUserValid = false;
            st.asked.Remember(session, ssn, kTcapUserNone);
        } else {
            const std::int16_t code = TcapUserCodeOf(TrimText(answer->user));
            st.asked.Remember(session, ssn, code);
            if (answer->applyToSession) {
                SetSsnUser(st, ssn, code);
            } else {
                st.sessionUserCode = code;
                st.sessionUserValid = code >= kTcapUserMap && code <= kTcapUserCap;
            }
        }
    } else {
        SetSsnUser(st, ssn, found == kTcapUserNone ? kTcapUserMap : found);
    }
    user = GetTcapUserBySsn(ctx, info);
    if (user == "???" && st.sessionUserValid) user = TcapUserWord(st.sessionUserCode);
    return user;
}

// ---- Configuration commands ----

void ApplyTcapUserSetup(DecodeContext& ctx, const std::string& keyword, const std::string& token2,
                        const std::string& token3, const std::string& token4) {
    TcapState& st = GetTcapState(ctx);
    if (keyword == ":TCAP_SSN") {
        if (token2 == "RESET" && token3.empty() && token4.empty()) {
            st.ssnUser.fill(kTcapUserNone);
            st.ssnText.clear();
            GetSccpState(ctx).tcapSubsystems.reset();
            return;
        }
        const long ssn = NumericValue(token2);
        const std::int16_t code = TcapUserCodeOf(token3);
        if (ssn < 0 || ssn > 255 || code == kTcapUserNone) return;
        st.ssnUser[static_cast<std::size_t>(ssn)] = code;
        st.ssnText[static_cast<int>(ssn)] = token4;
        // SCCP hands the subsystem's data to TCAP without asking.
        GetSccpState(ctx).tcapSubsystems.set(static_cast<std::size_t>(ssn));
    } else if (keyword == ":ITU-TCAP_USER") {
        if (token2 == "RESET" && token3.empty()) {
            st.ituUsers.clear();
        } else {
            st.ituUsers.push_back(token2);
        }
    }
}

namespace {

// The OID table file as it was last checked, and what was said of it.
struct TcapOidTableCheck {
    std::string name;
    std::shared_ptr<const std::vector<std::string>> lines;
    std::string what;
};

}  // namespace

void CheckTcapOidTable(DecodeContext& ctx) {
    const std::string& name = GetTcapState(ctx).tracker.OidFilePath();
    if (name.empty()) return;
    const auto lines = TcapOidFileLines(name);
    TcapOidTableCheck& checked = ctx.Module<TcapOidTableCheck>();
    // Every TCAP message comes here: the same lines of the same file were
    // checked already, and what was said of them stands.
    if (lines && checked.name == name && checked.lines == lines) return;
    std::string what;
    if (!lines) {
        std::string reason = TableFileProblem(TcapResolvedPath(name));
        what = "cannot read table file (" + (reason.empty() ? "not readable" : reason) + ")";
    } else if (const std::string problem = TcapOidTableProblem(*lines); !problem.empty()) {
        what = "faulty table: " + problem;
    }
    if (checked.name == name && checked.lines == lines && checked.what == what) return;
    checked = {name, lines, what};
    if (!what.empty()) ReportTableFileFailure(ctx, what, name);
}

void SetTcapUserOidConfigFile(DecodeContext& ctx, const std::string& path) {
    GetTcapState(ctx).tracker.SetOidFilePath(path);
}

std::string GetTcapUserOidConfigFile(DecodeContext& ctx) {
    return GetTcapState(ctx).tracker.OidFilePath();
}

void ApplyTcapAcnSetup(DecodeContext& ctx, const std::string& line) {
    GetTcapState(ctx).tracker.SaveAcnSetup(line);
}

void SetFindTcapUserByAcName(DecodeContext& ctx, bool on) {
    GetTcapState(ctx).findUserByAcName = on;
}

void SetOpenTransactionLimit(DecodeContext& ctx, std::int32_t limit) {
    GetTcapState(ctx).tracker.SetOpenTransactionLimit(limit);
}

// ---- Session ----

void ResetTcapSessionState(DecodeContext&) {
    StartTcapFileCheckRound();
}

void ResetTcapValues(DecodeContext& ctx) {
    // Every session start comes here: a state untouched since the last
    // reset is only looked at, so that it is not counted as changed.
    if (ctx.PeekModule<TcapState>().valuesClear) return;
    TcapState& st = GetTcapState(ctx);
    st.tracker.ClearAllData();
    st.decodingActive = false;
    st.valuesClear = true;
}

int GetMapVersion(DecodeContext& ctx) {
    const CTcapOID& tracker = GetTcapState(ctx).tracker;
    if (tracker.GetTCAPUser() != "MAP") return 1;
    return static_cast<int>(NumericValue(tracker.GetVerNum()));
}

}  // namespace quorvan
