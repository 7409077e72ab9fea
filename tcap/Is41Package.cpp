#include "tcap/Is41Package.h"

#include "asn1/BerTagList.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "tcap/Is41Tables.h"
#include "tcap/TcapIs41Seam.h"

namespace quorvan {

namespace {

constexpr ValueText kPAbortCauses[] = {
    {1, ", Unrecognized Package Type"},
    {2, ", Incorrect Transaction Portion"},
    {3, ", Badly Structured Transaction Portion"},
    {4, ", Unrecognized Transaction ID"},
    {5, ", Permission to Release Problem"},
    {6, ", Resource Limitation"},
};

constexpr ValueText kErrorCodes[] = {
    {129, ", Unrecognized MIN"},  {130, ", Unrecognized ESN"},
    {131, ", MSID/HLR mismatch"}, {132, ", Operation Sequence Problem"},
    {133, ", Resource Shortage"}, {134, ", Operation Not Supported"},
    {135, ", Trunk Unavailable"}, {136, ", Parameter Error"},
    {137, ", System Failure"},    {138, ", Unrecognized Parameter Value"},
    {139, ", Feature Inactive"},  {140, ", Missing Parameter"},
    {141, ", Unrecognized IMSI"},
};

constexpr ValueText kProblemTypes[] = {
    {1, ", General"},
    {2, ", Invoke"},
    {3, ", Return Result"},
    {4, ", Return Error"},
    {5, ", Transaction Portion"},
};

constexpr ValueText kGeneralProblems[] = {
    {1, ", Unrecognized Component"},
    {2, ", Incorrect Component Portion"},
    {3, ", Badly Structured Component Portion"},
    {129, ", Max. CP length exceeded"},
    {130, ", Dialogue Max exceeded"},
    {131, ", Is Blocked"},
};
constexpr ValueText kInvokeProblems[] = {
    {1, ", Duplicate Invoke ID"},
    {2, ", Unrecognized Operation Code"},
    {3, ", Incorrect Parameter"},
    {4, ", Unrecognized Correlation ID"},
};
constexpr ValueText kResultProblems[] = {
    {1, ", Unrecognized Correlation ID"},
    {2, ", Unexpected Return Result"},
    {3, ", Incorrect Parameter"},
};
constexpr ValueText kErrorProblems[] = {
    {1, ", Unrecognized Correlation ID"}, {2, ", Unexpected Return Result"},
    {3, ", Unrecognized Error"},          {4, ", Unexpected Error"},
    {5, ", Incorrect Parameter"},
};
constexpr ValueText kTransactionProblems[] = {
    {1, ", Unrecognized Transaction Type"},
    {2, ", Incorrect Transaction Portion"},
    {3, ", Badly Structured Transaction Portion"},
    {4, ", Unrecognized Transaction ID"},
    {5, ", Permission to Release"},
    {6, ", Resource Unavailable"},
};

std::span<const ValueText> SpecifierTexts(std::int32_t type) {
    switch (type) {
        case 1:
            return kGeneralProblems;
        case 2:
            return kInvokeProblems;
        case 3:
            return kResultProblems;
        case 4:
            return kErrorProblems;
        case 5:
            return kTransactionProblems;
        default:
            return {};
    }
}

std::string Octet(std::int32_t v) {
    return GetBitmapAndDecimalValue(v, 0, 7, 8);
}

class Labeller {
  public:
    Labeller(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags)
        : ctx_(ctx), info_(info), tags_(tags) {}

    std::string Advance() { return tags_.Get_NextTag(-1); }
    std::string Peek() { return tags_.Get_NextTag(0); }
    void Label(std::string_view label) { tags_.Set_TagLabel(label); }
    std::string Contents() const { return tags_.Get_TagContentString(0); }
    void Value(const std::string& line) { tags_.SaveDecodedValue(line, 0); }

    // The responding transaction id under the cursor, with what it answers.
    void RespondingId() {
        Label("Responding Transaction ID");
        tags_.Set_TagContentStringLabel(DescribeIs41Transaction(ctx_, Contents()));
    }

    // Step 7: the component sequence after the transaction id.
    void Components(int slot) {
        if (Advance() != "E8") {
            Label("Unknown");
            return;
        }
        Label("Component Sequence");
        DecodeAnsiTcapComponents(ctx_, info_, tags_, slot);
    }

    // A package that opens a transaction: its id takes a slot.
    void Opening(std::string_view word, std::string_view idLabel) {
        Label("Package Type, " + std::string(word));
        if (Advance() != "C7") {
            Label("Unknown");
            return;
        }
        Label(idLabel);
        Components(SaveIs41Transaction(ctx_, word, Contents()));
    }

    void Abort() {
        const std::string first = Peek();
        const std::string second = Peek();
        if (first != "C7" || (second != "D7" && second != "D8")) {
            Label("Unknown");
            return;
        }
        if (second == "D7") {
            Label("Package Type, ABORT(P-ABORT)");
            Advance();
            RespondingId();
            Advance();
            Label("P-Abort Cause");
            const std::int32_t v = Hex2Decimal(Contents());
            Value("P-Abort Cause : " + Octet(v) +
                  std::string(LookupText(kPAbortCauses, v, ", Uknown P-Abort Cause value")));
            return;
        }
        Label("Package Type, ABORT(USER-ABORT)");
        Advance();
        RespondingId();
        Advance();
        Label("User Abort Cause");
        // A user abort answers a transaction: no slot of its own.
        DecodeAnsiTcapComponents(ctx_, info_, tags_, -1);
    }

    void Package() {
        const std::string t0 = tags_.Get_FirstTag(-1);
        if (t0 == "E1" || t0 == "E2" || t0 == "E3") {
            static constexpr std::string_view kWords[] = {"UNI", "QUERY WITH PERMISSION",
                                                          "QUERY WITHOUT PERMISSION"};
            Opening(kWords[t0[1] - '1'], "Originating Transaction ID");
        } else if (t0 == "E4") {
            Label("Package Type, RESPONSE");
            if (Advance() != "C7") {
                Label("Unknown");
                return;
            }
            RespondingId();
            // A response answers a transaction: no slot of its own.
            Components(-1);
        } else if (t0 == "E5" || t0 == "E6") {
            Opening(t0 == "E5" ? "CONVERSATION WITH PERMISSION" : "CONVERSATION WITHOUT PERMISSION",
                    "Orig/Resp Transaction ID");
        } else if (t0 == "F6") {
            Abort();
        } else {
            Label("Unknown");
        }
    }

  private:
    DecodeContext& ctx_;
    const SccpMessageInfo& info_;
    CASN1& tags_;
};

}  // namespace

int DecodeAnsiTcapPackage(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags) {
    Labeller(ctx, info, tags).Package();
    return 0;
}

void DecodeAnsiTcapComponents(DecodeContext& ctx, const SccpMessageInfo&, CASN1& tags, int slot) {
    const auto advance = [&] { return tags.Get_NextTag(-1); };
    const auto label = [&](std::string_view text) { tags.Set_TagLabel(text); };
    // The tag under the cursor is one of `expected`, or it is labelled Unknown.
    const auto require = [&](std::initializer_list<std::string_view> expected,
                             std::string_view text) {
        const std::string tag = advance();
        for (const auto e : expected) {
            if (tag == e) {
                label(text);
                return true;
            }
        }
        label("Unknown");
        return false;
    };
    const std::string c = advance();
    if (c == "E9" || c == "ED") {
        const std::string_view word = c == "E9" ? "INVOKE (LAST)" : "INVOKE (NOT LAST)";
        label("Component Type, " + std::string(word));
        if (!require({"CF"}, "Invoke/Correlation ID")) return;
        if (!require({"D0", "D1"}, "Operation Code")) return;
        const std::string code = tags.Get_TagContentString(0);
        SaveIs41InvokeOperation(ctx, word, code, slot);
        tags.Set_TagContentStringLabel(GetIs41OperationName(ctx, code));
        LabelIs41Parameters(ctx, tags);
    } else if (c == "EA" || c == "EE") {
        label(c == "EA" ? "Component Type, RETURN RESULT (LAST)"
                        : "Component Type, RETURN RESULT (NOT LAST)");
        if (!require({"CF"}, "Invoke/Correlation ID")) return;
        LabelIs41Parameters(ctx, tags);
    } else if (c == "EB") {
        label("Component Type, RETURN ERROR");
        if (!require({"CF"}, "Correlation ID")) return;
        if (!require({"D3", "D4"}, "Error Code")) return;
        const std::string contents = tags.Get_TagContentString(0);
        const std::int32_t e = Hex2Decimal(contents);
        tags.SaveDecodedValue("0x" + contents + ", " + std::to_string(e) +
                                  std::string(LookupText(kErrorCodes, e, ", Unknown Error")),
                              0);
        LabelIs41Parameters(ctx, tags);
    } else if (c == "EC") {
        label("Component Type, REJECT");
        if (!require({"CF"}, "Correlation ID")) return;
        if (!require({"D5"}, "Problem Code")) return;
        const std::string contents = tags.Get_TagContentString(0);
        if (contents.size() != 4) return;
        const std::int32_t t = Hex2Decimal(contents.substr(0, 2));
        const std::int32_t s = Hex2Decimal(contents.substr(2, 2));
        tags.SaveDecodedValue(
            "Problem Type      : " + Octet(t) +
                std::string(LookupText(kProblemTypes, t, ", Unknown Problem Type")),
            0);
        tags.SaveDecodedValue(
            "Problem Specifier : " + Octet(s) +
                std::string(LookupText(SpecifierTexts(t), s, ", Unknown Problem Specifier")),
            0);
        LabelIs41Parameters(ctx, tags);
    } else {
        label("Unknown");
    }
}

void LabelIs41Parameters(DecodeContext& ctx, CASN1& tags) {
    if (tags.Get_NextTag(-1) != "F2") {
        tags.Set_TagLabel("Unknown");
        return;
    }
    tags.Set_TagLabel("Parameter Sequence");
    for (std::string tag = tags.Get_NextTag(-1); !tag.empty(); tag = tags.Get_NextTag(-1)) {
        tags.Set_TagLabel(GetIs41TagLabel(ctx, tag));
    }
}

int SaveIs41Transaction(DecodeContext& ctx, std::string_view packageWord, std::string_view key) {
    auto& memory = GetIs41State(ctx).memory;
    for (int k = 0; k < kIs41TransactionSlots; ++k) {
        auto& slot = memory[static_cast<std::size_t>(k)];
        if (slot.used) continue;
        slot.used = true;
        slot.key = key;
        slot.packageWord = packageWord;
        return k;
    }
    return -1;
}

void SaveIs41InvokeOperation(DecodeContext& ctx, std::string_view componentWord,
                             std::string_view operationCode, int slot) {
    if (slot < 0 || slot >= kIs41TransactionSlots) return;
    auto& s = GetIs41State(ctx).memory[static_cast<std::size_t>(slot)];
    s.operationCode = operationCode;
    s.componentWord = componentWord;
    s.used = true;
}

std::string DescribeIs41Transaction(DecodeContext& ctx, std::string_view key) {
    for (const auto& s : ctx.PeekModule<Is41State>().memory) {
        if (!s.used || s.key != key) continue;
        return "OrigOpCode = " + s.operationCode + " = " +
               GetIs41OperationName(ctx, s.operationCode) + ", PackType = " + s.packageWord +
               ", CompType = " + s.componentWord;
    }
    return "OrigOpCode = Unknown";
}

}  // namespace quorvan
