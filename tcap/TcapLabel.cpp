// Labels of the raw ITU-T TCAP tree: message type, transaction ids, dialogue
// and component portions, components, invoke ids, operation codes (with the
// operation's name), error codes and reject problems.
#include <array>
#include <string_view>

#include "asn1/BerTagList.h"
#include "framework/QuorvanDecoder.h"
#include "tcap/TcapDecode.h"
#include "tcap/TcapState.h"
#include "tcap/TcapUser.h"

namespace quorvan {

namespace {

struct ProblemLabels {
    std::string_view tag;
    std::string_view label;
    std::array<std::string_view, 8> contents;
};

constexpr ProblemLabels kProblems[] = {
    {"80",
     "problem-generalProblem",
     {"unrecognizedComponent (0)", "mistypedComponent (1)", "badlyStructuredComponent (2)"}},
    {"81",
     "problem-invokeProblem",
     {"duplicateInvokeID (0)", "unrecognizedOperation (1)", "mistypedParameter (2)",
      "resourceLimitation (3)", "initiatingRelease (4)", "unrecognizedLinkedID (5)",
      "linkedResponseUnexpected (6)", "unexpectedLinkedOperation (7)"}},
    {"82",
     "problem-returnResultProblem",
     {"unrecognizedInvokeID (0)", "returnResultUnexpected (1)", "mistypedParameter (2)"}},
    {"83",
     "problem-returnErrorProblem",
     {"unrecognizedInvokeID (0)", "returnErrorUnexpected (1)", "unrecognizedError (2)",
      "unexpectedError (3)", "mistypedParameter (4)"}},
};

std::string_view ProblemContentLabel(const ProblemLabels& p, std::string_view contents) {
    if (contents.size() == 2 && contents[0] == '0' && contents[1] >= '0' && contents[1] <= '7') {
        const std::string_view label = p.contents[static_cast<std::size_t>(contents[1] - '0')];
        if (!label.empty()) return label;
    }
    return "unknown";
}

class Labeller {
  public:
    Labeller(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags)
        : ctx_(ctx), info_(info), tags_(tags) {}

    std::string Advance() { return tags_.Get_NextTag(-1); }
    std::string Peek() { return tags_.Get_NextTag(0); }
    void Label(std::string_view label) { tags_.Set_TagLabel(label); }
    void Type(std::string_view word) { Label("MessageType, " + std::string(word)); }

    // The dialogue portion (when present) and the component portion.
    void Portions(std::string tag) {
        if (tag == "6B") {
            Label("dialoguePortion");
            tag = tags_.Get_NextTagSkipBlock(-1);
        }
        if (tag != "6C") {
            Label("Unknown");
            return;
        }
        Label("components");
        LabelItuTcapComponents(ctx_, info_, tags_);
    }

    void Message() {
        const std::string first = tags_.Get_FirstTag(-1);
        if (first == "61") {
            Type("unidirectional");
            Portions(Advance());
        } else if (first == "62" || first == "64") {
            Type(first == "62" ? "begin" : "end");
            const char* idTag = first == "62" ? "48" : "49";
            if (Advance() != idTag) {
                Label("Unknown");
                return;
            }
            Label(first == "62" ? "otid" : "dtid");
            Portions(Advance());
        } else if (first == "65") {
            Type("continue");
            std::string tag = Advance();
            if (tag == "48") {
                Label("otid");
                tag = Advance();
            }
            if (tag != "49") {
                Label("Unknown");
                return;
            }
            Label("dtid");
            Portions(Advance());
        } else if (first == "67") {
            Abort();
        } else {
            Label("Unknown");
        }
    }

    void Abort() {
        if (Peek() != "49") {
            Label("Unknown");
            return;
        }
        const std::string reason = Peek();
        if (reason == "6B") {
            Type("u-abort");
            Advance();
            Label("dtid");
            if (Advance() == "6B") {
                Label("dialoguePortion");
                tags_.Get_NextTagSkipBlock(-1);
                Label(Advance() == "6B" ? "u-abortInfo" : "Unknown");
            }
        } else if (reason == "4A") {
            Type("p-abort");
            Advance();
            Label("dtid");
            Advance();
            Label("reason - p-abortCause");
        } else {
            Label("Unknown");
        }
    }

    // False when the walk stops.
    bool OperationCode(const std::string& tag) {
        if (tag != "02") {
            Label("Unknown");
            return false;
        }
        Label("operationCode");
        LabelOperationCode(ctx_, info_, tags_);
        next_ = tags_.Get_NextTagSkipThisBlock(-1);
        return !next_.empty() && next_ != "00";
    }

    // The invoke id after a component tag; false (and "Unknown") without one.
    bool InvokeId() {
        if (Advance() != "02") {
            Label("Unknown");
            return false;
        }
        Label("invokeID");
        return true;
    }

    void Components() {
        next_ = Advance();
        for (;;) {
            const std::string tag = next_;
            if (tag == "A1") {
                Label("invoke");
                if (!InvokeId()) return;
                std::string t = Advance();
                if (t == "80") {
                    Label("linkedID");
                    t = Advance();
                }
                if (!OperationCode(t)) return;
            } else if (tag == "A2" || tag == "A7") {
                Label(tag == "A2" ? "returnResultLast" : "returnResultNotLast");
                if (!InvokeId()) return;
                std::string t = Advance();
                if (t == "30") {
                    Label("result");
                    t = Advance();
                }
                if (!OperationCode(t)) return;
            } else if (tag == "A3") {
                Label("returnError");
                if (!InvokeId()) return;
                const std::string t = Advance();
                if (t == "02") Label("errorCode-localValue");
                if (t == "06") Label("errorCode-globalValue");
                return;
            } else if (tag == "A4") {
                Label("reject");
                if (!InvokeId()) return;
                const std::string t = Advance();
                for (const ProblemLabels& p : kProblems) {
                    if (p.tag != t) continue;
                    Label(p.label);
                    tags_.Set_TagContentStringLabel(
                        ProblemContentLabel(p, tags_.Get_TagContentString(0)));
                }
                return;
            } else {
                Label("Unknown");
                return;
            }
        }
    }

  private:
    DecodeContext& ctx_;
    const SccpMessageInfo& info_;
    CASN1& tags_;
    std::string next_;
};

}  // namespace

void LabelItuTcapMessage(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags) {
    Labeller(ctx, info, tags).Message();
}

void LabelItuTcapComponents(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags) {
    Labeller(ctx, info, tags).Components();
}

void LabelOperationCode(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags) {
    TcapState& st = GetTcapState(ctx);
    std::string user;
    if (st.findUserByAcName) user = st.tracker.GetAcnameApp();
    if (user.empty()) user = GetTcapUserBySsn(ctx, info);
    const std::string contents = tags.Get_TagContentString(0);
    if (user == "MAP") {
        tags.Set_TagContentStringLabel(GetMapOperationName(ctx, contents));
    } else if (user == "INAP") {
        tags.Set_TagContentStringLabel(GetInapOperationName(ctx, contents));
    } else if (user == "CAP") {
        tags.Set_TagContentStringLabel(GetCapOperationName(ctx, contents));
    } else if (user == "MOVRIN") {
        if (contents == "47") tags.Set_TagContentStringLabel("MOVRIN_CreditControl");
    } else if (info.calling.ssnPresent != 0) {
        tags.Set_TagContentStringLabel("UnknownApplicationForCGPASSN");
    } else if (info.called.ssnPresent != 0) {
        tags.Set_TagContentStringLabel("UnknownApplicationForCDPASSN");
    } else {
        tags.Set_TagContentStringLabel("UnknownApplicationCDPASSNandCGPASSNNotAvailable");
    }
}

}  // namespace quorvan
