// The statement executor: runs a range of the routine's statements, finding
// the end of each block by text tests on the statements that follow it.
#include <cstdint>
#include <limits>

#include "script/CRunExpr.h"
#include "script/CRunScript.h"
#include "script/CRunToken.h"
#include "script/ScriptHost.h"
#include "script/ScriptNumbers.h"

namespace quorvan {

namespace {

constexpr int kInFunction = 1;
constexpr int kInSub = 2;
constexpr int kInFor = 4;
constexpr int kInDo = 8;

// A loop asks whether to go on after this many iterations since it last
// asked.
constexpr std::int64_t kLoopGuard = 65536;

enum BlockKind { kIfBlock, kSelectBlock, kDoBlock, kForBlock };

bool IsCompareOperator(std::string_view t) {
    return t == "<" || t == "<=" || t == "=<" || t == ">" || t == ">=" || t == "=>" || t == "<>";
}

bool Compare(int order, std::string_view op) {
    if (op == "<") return order < 0;
    if (op == "<=" || op == "=<") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=" || op == "=>") return order >= 0;
    return order != 0;  // "<>"
}

int Order(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}
int Order(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

// ---- Block ends -------------------------------------------------------------------------

// The matching end of the block that opens at `from`, searched up to `stop`;
// 0 when there is none. For an If block `middle` receives its Else at level
// 1 (0 without one).
int CRunScript::FindBlockEnd(int from, int stop, int kind, int* middle) const {
    int level = 0;
    if (middle != nullptr) *middle = 0;
    for (int k = from; k <= stop; ++k) {
        const ScriptStatement& s = Stmt(k);
        switch (kind) {
            case kIfBlock:
                if (s.firstWord == "IF") {
                    ++level;
                } else if (s.squeezed == "ENDIF") {
                    if (--level == 0) return k;
                } else if (s.squeezed == "ELSE" && level == 1 && middle != nullptr &&
                           *middle == 0) {
                    *middle = k;
                }
                break;
            case kSelectBlock:
                if (s.squeezed.starts_with("SELECTCASE")) {
                    ++level;
                } else if (s.squeezed.starts_with("ENDSELECT")) {
                    if (--level == 0) return k;
                }
                break;
            case kDoBlock:
                if (s.firstWord == "DO") {
                    ++level;
                } else if (s.firstWord == "LOOP") {
                    if (--level == 0) return k;
                }
                break;
            default:
                if (s.tabsBlank.starts_with("FOR ")) {
                    ++level;
                } else if (s.firstWord == "NEXT") {
                    if (--level == 0) return k;
                }
                break;
        }
    }
    return 0;
}

// ---- The range --------------------------------------------------------------------------

int CRunScript::RunScriptArray(int startLine, int stopLine, int callerType) {
    if (Stopped()) return 0;
    if (!EnterNesting()) return 0;
    int code = 0;
    for (int n = startLine; n <= stopLine && n < StatementCount(); ++n) {
        if (Stopped() || !CountStatement()) break;
        current_ = n;
        code = RunStatement(StatementTokens(n), n, stopLine, callerType);
        if (code != 0 || Stopped()) break;
    }
    LeaveNesting();
    return Stopped() ? 0 : code;
}

// Runs statement n; a block moves n to its last statement.
int CRunScript::RunStatement(const CRunToken& tokens, int& n, int stop, int callerType) {
    const std::string& first = tokens.GetToken(1);
    if (SameText(first, "DIM")) {
        std::string name;
        std::string type;
        CreateVariable(tokens, 2, name, type, 0, 0);
        return 0;
    }
    if (SameText(first, "IF")) return RunIf(tokens, n, stop, callerType);
    if (SameText(first, "SELECT")) return RunSelect(tokens, n, stop, callerType);
    if (SameText(first, "DO")) return RunDo(tokens, n, stop, callerType);
    if (SameText(first, "FOR")) return RunFor(tokens, n, stop, callerType);
    if (SameText(first, "CALL")) {
        const int count = tokens.Get_NoOfTokens();
        SaveExpression(tokens, 2, count == 2 ? 2 : count - 1);
        return 0;
    }
    if (SameText(first, "EXIT")) return RunExit(tokens, callerType);
    if (tokens.GetToken(2) == "=" && tokens.IsTokenStringLiteral(2) == 0) {
        SaveExpressionGetValueSaveValue(tokens, 3, tokens.Get_NoOfTokens(), 1);
        return 0;
    }
    StopError("Error : Unknown token '" + tokens.GetToken(2) + "'");
    return 0;
}

int CRunScript::RunExit(const CRunToken& tokens, int callerType) {
    if (!tokens.GetToken(3).empty()) {
        StopError("Error : 'Exit' syntax fault");
        return 0;
    }
    struct ExitKind {
        const char* word;
        int bit;
        const char* error;
    };
    static constexpr ExitKind kExits[] = {
        {"FUNCTION", kInFunction, "Error : 'Exit Function' outside 'Function'"},
        {"SUB", kInSub, "Error : 'Exit Sub' outside 'Sub'"},
        {"FOR", kInFor, "Error : 'Exit For' outside 'For' loop"},
        {"DO", kInDo, "Error : 'Exit Do' outside 'Do'"},
    };
    const std::string word = UpperText(tokens.GetToken(2));
    for (const ExitKind& e : kExits) {
        if (word != e.word) continue;
        if ((callerType & e.bit) == 0) {
            StopError(e.error);
            return 0;
        }
        return e.bit;
    }
    StopError("Error : 'Exit' unkown for exit type'" + word);
    return 0;
}

// ---- If ---------------------------------------------------------------------------------

int CRunScript::RunIf(const CRunToken& tokens, int& n, int stop, int callerType) {
    const int count = tokens.Get_NoOfTokens();
    if (!SameText(tokens.GetToken(count), "THEN")) {
        StopError("Error : 'If' without 'Then'");
        return 0;
    }
    std::string value;
    ValueKind kind = ValueKind::None;
    SaveExpressionGetValue(tokens, 2, count - 1, value, kind);
    if (Stopped()) return 0;
    if (kind != ValueKind::Boolean || (!SameText(value, "TRUE") && !SameText(value, "FALSE"))) {
        StopError(
            "Error : 'If' condition not 'Boolean' type or not having result either 'True' nor "
            "'False'");
        return 0;
    }
    int elseLine = 0;
    const int endLine = FindBlockEnd(n, stop, kIfBlock, &elseLine);
    if (endLine == 0) {
        StopError("Error : 'If' - 'End If' mismatch");
        return 0;
    }
    const int ifLine = n;
    n = endLine;
    if (IsTrueText(value)) {
        return RunScriptArray(ifLine + 1, (elseLine != 0 ? elseLine : endLine) - 1, callerType);
    }
    if (elseLine != 0) return RunScriptArray(elseLine + 1, endLine - 1, callerType);
    return 0;
}

// ---- Select ------------------------------------------------------------------------------

int CRunScript::RunSelect(const CRunToken& tokens, int& n, int stop, int callerType) {
    if (!SameText(tokens.GetToken(2), "CASE")) {
        StopError("Error : 'Select' not followed by 'Case'");
        return 0;
    }
    const int endLine = FindBlockEnd(n, stop, kSelectBlock, nullptr);
    if (endLine == 0) {
        StopError("Error : 'Select' - 'End Select' mismatch");
        return 0;
    }
    std::string value;
    ValueKind kind = ValueKind::None;
    SaveExpressionGetValue(tokens, 3, tokens.Get_NoOfTokens(), value, kind);
    if (Stopped()) return 0;

    const int selectLine = n;
    int chosenStart = 0;
    int chosenEnd = endLine - 1;
    int level = 0;
    for (int k = selectLine; k < endLine; ++k) {
        const ScriptStatement& s = Stmt(k);
        if (s.squeezed.starts_with("SELECTCASE")) {
            ++level;
            continue;
        }
        if (s.squeezed.starts_with("ENDSELECT")) {
            --level;
            continue;
        }
        if (level != 1 || !s.noTabs.starts_with("CASE ")) continue;
        if (chosenStart != 0) {
            chosenEnd = k - 1;
            break;
        }
        current_ = k;
        const CRunToken& caseTokens = StatementTokens(k);
        bool matched = false;
        SelectExpressionCompareTo(caseTokens, 2, caseTokens.Get_NoOfTokens(), value, kind, matched,
                                  k);
        if (Stopped()) return 0;
        if (matched || s.squeezed.starts_with("CASEELSE")) chosenStart = k + 1;
    }
    current_ = selectLine;
    n = endLine;
    if (chosenStart == 0) return 0;
    return RunScriptArray(chosenStart, chosenEnd, callerType);
}

void CRunScript::SelectExpressionCompareTo(const CRunToken& tokens, int first, int last,
                                           const std::string& value, ValueKind kind, bool& result,
                                           int statementNumber) {
    result = false;
    const int saved = current_;
    current_ = statementNumber;
    int i = first;
    while (i <= last && !Stopped()) {
        bool error = false;
        int next = i;
        const bool match = CompareCaseItem(tokens, i, last, value, kind, error, next);
        if (error) break;
        if (match) {
            result = true;
            break;
        }
        i = next;
    }
    current_ = saved;
}

// Compares the Case item that begins at token `first`; `next` receives the
// first token of the following item, `error` is set after an item error
// (the line then matches nothing).
bool CRunScript::CompareCaseItem(const CRunToken& tokens, int first, int last,
                                 const std::string& value, ValueKind kind, bool& error, int& next) {
    auto fail = [&](const std::string& message) {
        StopError(message);
        error = true;
        return false;
    };
    auto isComma = [&](int k) {
        return k <= last && tokens.GetToken(k) == "," && tokens.IsTokenStringLiteral(k) == 0;
    };
    const std::string& t1 = tokens.GetToken(first);
    if (isComma(first)) return fail("Error : 'Select', misplaced ','");
    if (first + 1 > last || isComma(first + 1)) {
        next = first + 2;
        if (kind == ValueKind::Number) {
            return scriptnum::ReadNumber(t1) == scriptnum::ReadNumber(value);
        }
        if (kind == ValueKind::String) return t1 == value;
        if (kind == ValueKind::Boolean) return SameText(t1, value);
        StopError("Error : 'Select', unknown data type '" + std::string(KindName(kind)) + "'");
        if (Stopped()) error = true;
        return false;
    }
    const std::string& t2 = tokens.GetToken(first + 1);
    const std::string upper2 =
        tokens.IsTokenStringLiteral(first + 1) != 0 ? std::string() : UpperText(t2);
    const bool range = upper2 == "TO";
    if (!range && !IsCompareOperator(upper2)) {
        return fail("Error : 'Select', unknown token '" + t2 + "'");
    }
    if (!range && !SameText(t1, "IS")) return fail("Error : 'Select', missing 'Is'");
    if (isComma(first + 2)) return fail("Error : 'Select', misplaced ','");
    if (first + 3 <= last && !isComma(first + 3)) {
        return fail("Error : 'Select', missing ',' : Token '" + tokens.GetToken(first + 3) + "'");
    }
    next = first + 4;
    std::string operand = tokens.GetToken(first + 2);
    if (range) {
        if (kind == ValueKind::Number) {
            const double v = scriptnum::ReadNumber(value);
            return scriptnum::ReadNumber(t1) <= v && v <= scriptnum::ReadNumber(operand);
        }
        if (kind == ValueKind::String) return t1 <= value && value <= operand;
        return false;
    }
    if (tokens.IsTokenStringLiteral(first + 2) == 0) {
        if (const Variable* v = FindVariable(operand)) operand = v->value;
    }
    if (kind == ValueKind::Number) {
        return Compare(Order(scriptnum::ReadNumber(value), scriptnum::ReadNumber(operand)), upper2);
    }
    if (kind == ValueKind::String) return Compare(Order(value, operand), upper2);
    return false;
}

// ---- Loops -------------------------------------------------------------------------------

bool CRunScript::AskExitLoop(const char* loopName) {
    platform::MessageBox box;
    box.text =
        std::string("Warning : Possible endless '") + loopName + "' detected\n\nExit this loop ?";
    box.buttons = platform::BoxButtons::YesNo;
    box.icon = platform::BoxIcon::Warning;
    box.defaultAnswer = platform::BoxAnswer::No;
    box.unattendedAnswer = platform::BoxAnswer::Yes;
    if (host_.Ui().ShowMessage(box) != platform::BoxAnswer::Yes) return false;
    // Nobody asked: the loop is cut, and the script's work with it.
    if (!host_.Ui().CanAsk()) host_.ScriptFailed();
    return true;
}

int CRunScript::RunFor(const CRunToken& tokens, int& n, int stop, int callerType) {
    if (tokens.GetToken(3) != "=") {
        StopError("Error : For loop without '=' ");
        return 0;
    }
    const int count = tokens.Get_NoOfTokens();
    int toToken = 0;
    int stepToken = 0;
    for (int k = 4; k <= count; ++k) {
        if (tokens.IsTokenStringLiteral(k) != 0) continue;
        if (toToken == 0 && SameText(tokens.GetToken(k), "TO")) {
            toToken = k;
        } else if (toToken != 0 && SameText(tokens.GetToken(k), "STEP")) {
            stepToken = k;
            break;
        }
    }
    const int endLine = FindBlockEnd(n, stop, kForBlock, nullptr);
    if (endLine == 0) {
        StopError("Error : 'For' not followed by 'Next'");
        return 0;
    }
    std::string startValue;
    std::string endValue;
    std::string stepValue = "1";
    ValueKind startKind = ValueKind::None;
    ValueKind endKind = ValueKind::None;
    ValueKind stepKind = ValueKind::Number;
    if (toToken != 0) {
        SaveExpressionGetValue(tokens, 4, toToken - 1, startValue, startKind);
        if (!Stopped()) {
            SaveExpressionGetValue(tokens, toToken + 1, stepToken != 0 ? stepToken - 1 : count,
                                   endValue, endKind);
        }
        if (!Stopped() && stepToken != 0) {
            stepKind = ValueKind::None;
            SaveExpressionGetValue(tokens, stepToken + 1, count, stepValue, stepKind);
        }
    }
    if (Stopped()) return 0;
    const auto start = scriptnum::ReadInt32(startValue);
    const auto limit = scriptnum::ReadInt32(endValue);
    const auto step = scriptnum::ReadInt32(stepValue);
    const int forLine = n;
    n = endLine;
    if (startKind != ValueKind::Number || endKind != ValueKind::Number ||
        stepKind != ValueKind::Number || !start || !limit || !step) {
        current_ = forLine;
        StopError("Error : 'For' loop start, end or step value not of type NUMBER");
        return 0;
    }

    const std::string& variable = tokens.GetToken(2);
    const int inner = callerType | kInFor;
    SaveVarValue(variable, startValue, "NUMBER");
    std::int64_t t = *start;
    const std::int64_t e = *limit;
    const std::int64_t s = *step;
    std::int64_t iterations = 0;
    int code = 0;
    bool keepBodyValue = false;
    // A loop whose variable moves towards its bound with every step ends
    // there: without anybody to ask it runs to it. One that does not step,
    // or whose body moves the variable back, may be endless.
    bool bounded = s != 0;
    while (s >= 0 ? t <= e : t >= e) {
        if (Stopped() || !CountStatement()) break;
        current_ = forLine;
        SaveVarValue(variable, std::to_string(t), "NUMBER");
        code = RunScriptArray(forLine + 1, endLine - 1, inner);
        if (code != 0 || Stopped()) break;
        std::string now;
        std::string type;
        if (GetVariableValue(variable, now, type) == -1) {
            const auto read = scriptnum::ReadInt32(now);
            if (!read) {
                keepBodyValue = true;
                break;
            }
            // Moved back against the step, the counter may never reach the bound.
            if (s > 0 ? *read < t : *read > t) bounded = false;
            t = *read;
        }
        if (++iterations == kLoopGuard) {
            iterations = 0;
            current_ = forLine;
            const bool ask = !bounded || host_.Ui().CanAsk();
            if (ask && AskExitLoop("For Next Loop")) {
                keepBodyValue = true;
                break;
            }
        }
        t += s;
    }
    current_ = forLine;
    if (!keepBodyValue && !Stopped()) SaveVarValue(variable, std::to_string(t), "NUMBER");
    if (code == kInFor) code = 0;
    return code;
}

bool CRunScript::EvaluateCondition(const CRunToken& tokens, int start, int stop) {
    std::string value;
    ValueKind kind = ValueKind::None;
    if (SaveExpressionGetValue(tokens, start, stop, value, kind) != -1) return false;
    switch (kind) {
        case ValueKind::Number:
            return scriptnum::ReadNumber(value) > 0;
        case ValueKind::String:
            return !value.empty();
        case ValueKind::Boolean:
            return IsTrueText(value);
        default:
            return false;
    }
}

int CRunScript::RunDo(const CRunToken& tokens, int& n, int stop, int callerType) {
    const std::string form = UpperText(tokens.GetToken(2));
    const int doLine = n;
    const int inner = callerType | kInDo;
    int code = 0;
    std::int64_t iterations = 0;
    if (form == "WHILE" || form == "UNTIL") {
        // "Until" runs while the condition holds, as "While" does.
        const int loopLine = FindBlockEnd(n, stop, kDoBlock, nullptr);
        if (loopLine == 0) {
            StopError("Error : 'Do While|Until' not followed by 'Loop'");
            return 0;
        }
        n = loopLine;
        const int count = tokens.Get_NoOfTokens();
        while (!Stopped() && CountStatement()) {
            current_ = doLine;
            if (!EvaluateCondition(tokens, 3, count) || Stopped()) break;
            code = RunScriptArray(doLine + 1, loopLine - 1, inner);
            if (code != 0 || Stopped()) break;
            if (++iterations == kLoopGuard) {
                iterations = 0;
                current_ = doLine;
                if (AskExitLoop("Do While - Loop")) break;
            }
        }
        return code == kInDo ? 0 : code;
    }
    if (!form.empty()) {
        StopError("Error : 'Do' While | Until syntax fault");
        return 0;
    }
    // Do ... Loop While|Until: the matching Loop must carry the condition.
    int level = 0;
    int loopLine = 0;
    for (int k = n; k <= stop; ++k) {
        const ScriptStatement& s = Stmt(k);
        if (s.firstWord == "DO") {
            ++level;
        } else if (s.firstWord == "LOOP" && --level == 0) {
            current_ = k;
            const std::string second = UpperText(StatementTokens(k).GetToken(2));
            if (second == "WHILE" || second == "UNTIL") {
                loopLine = k;
                break;
            }
            current_ = doLine;
            if (StopError("Error : 'Do' not followed by 'Loop While|Until' on same nested level")) {
                return 0;
            }
            level = 1;
        }
    }
    current_ = doLine;
    if (loopLine == 0) {
        StopError("Error : 'Do' not followed by 'Loop While|Until'");
        return 0;
    }
    n = loopLine;
    const CRunToken& loopTokens = *loaded_->tokens[static_cast<std::size_t>(loopLine)];
    const int count = loopTokens.Get_NoOfTokens();
    while (!Stopped() && CountStatement()) {
        code = RunScriptArray(doLine + 1, loopLine - 1, inner);
        if (code != 0 || Stopped()) break;
        current_ = loopLine;
        if (!EvaluateCondition(loopTokens, 3, count) || Stopped()) break;
        if (++iterations == kLoopGuard) {
            iterations = 0;
            if (AskExitLoop("Do - Loop While")) break;
        }
    }
    return code == kInDo ? 0 : code;
}

}  // namespace quorvan
