// Building and reducing one expression.
#include "script/CRunExpr.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "framework/FileOps.h"
#include "script/CRunScript.h"
#include "script/CRunToken.h"
#include "script/ScriptHost.h"
#include "script/ScriptNumbers.h"

namespace quorvan {

namespace {

using scriptnum::FormatReal;
using scriptnum::ReadInt32;
using scriptnum::ReadNumber;

constexpr std::array<std::string_view, 20> kOperators = {
    "^", "*", "/",  "\\", "MOD", "+",  "-",   "&",   "=",  "<>",
    "<", ">", ">=", "=>", "<=",  "=<", "NOT", "AND", "OR", "XOR"};

bool IsOperatorWord(std::string_view upper) {
    for (const std::string_view op : kOperators) {
        if (op == upper) return true;
    }
    return false;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The operators of each binary pass (pass 8, NOT, is unary).
bool InPass(int pass, std::string_view op) {
    switch (pass) {
        case 1:
            return op == "^";
        case 2:
            return op == "*" || op == "/";
        case 3:
            return op == "\\";
        case 4:
            return op == "MOD";
        case 5:
            return op == "+" || op == "-";
        case 6:
            return op == "&";
        case 7:
            return op == "=" || op == "<>" || op == "<" || op == ">" || op == ">=" || op == "=>" ||
                   op == "<=" || op == "=<";
        case 9:
            return op == "AND" || op == "OR" || op == "XOR";
        default:
            return false;
    }
}

std::string PassMessage(int pass, const std::string& written, std::string_view upper) {
    switch (pass) {
        case 1:
            return "Error : Operator '^', both operands not of type NUMBER";
        case 2:
            return "Error : Operator '*' or '/', both operands not of type NUMBER";
        case 3:
            return "Error : Operator '\\', both operands not of type NUMBER";
        case 4:
            return "Error : Operator 'Mod', both operands not of type NUMBER";
        case 5:
            return "Error : Operator '+' or '-', both operands not of type NUMBER";
        case 6:
            return "Error : Operator '&', both operands not of type STRING";
        case 7:
            return "Error : Operator '" + written + "', both operands not of same type";
        default:
            return "Error : Operator '" + std::string(upper) +
                   "', both operands not of type BOOLEAN";
    }
}

bool IsText(ValueKind k) {
    return k == ValueKind::String || k == ValueKind::StringLiteral;
}

std::string BoolText(bool b) {
    return b ? "True" : "False";
}

bool FitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

int CRunExpr::DisplayScriptError(CRunScript& script, const std::string& message, int showYesNo) {
    return script.DisplayScriptError(script.CurrentStatement(), message, showYesNo);
}

void CRunExpr::MoveLeft(int index, int count) {
    const auto from = elements_.begin() + index;
    elements_.erase(from, from + count);
}

// ---- Building ----------------------------------------------------------------------------

int CRunExpr::SaveExpresion(const CRunToken& tokens, int start, int stop, CRunScript& script) {
    int i = start;
    while (i <= stop) {
        if (script.Stopped()) return 0;
        const std::string& t = tokens.GetToken(i);
        Element e;
        e.text = t;
        if (tokens.IsTokenStringLiteral(i) != 0) {
            e.kind = ValueKind::StringLiteral;
            e.value = t;
            elements_.push_back(std::move(e));
            ++i;
            continue;
        }
        const char c0 = t.empty() ? '\0' : t[0];
        if (IsDigit(c0)) {
            e.kind = ValueKind::Number;
            e.value = t;
            elements_.push_back(std::move(e));
            ++i;
            continue;
        }
        if (c0 == '+' || c0 == '-') {
            if (t.size() == 1) {
                e.kind = ValueKind::Operator;
                elements_.push_back(std::move(e));
            } else if (IsDigit(t[1])) {
                e.kind = ValueKind::Number;
                e.value = t;
                elements_.push_back(std::move(e));
            } else if (DisplayScriptError(
                           script,
                           "Error : Identifier has +, - sign without number, identifier = " + t,
                           -1) == -1) {
                return 0;
            }
            ++i;
            continue;
        }
        if (t == ")" || t == ",") return i;
        const std::string upper = UpperText(t);
        if (upper == "APP.PATH") {
            e.kind = ValueKind::String;
            e.value = script.Host().ProgramFolder();
            elements_.push_back(std::move(e));
            ++i;
            continue;
        }
        if (t == "(") {
            if (!script.EnterNesting()) return 0;
            e.group = true;
            e.sub = std::make_unique<CRunExpr>();
            const int end = e.sub->SaveExpresion(tokens, i + 1, tokens.Get_NoOfTokens(), script);
            script.LeaveNesting();
            if (end == 0) return 0;
            elements_.push_back(std::move(e));
            if (tokens.GetToken(end) != ")" &&
                DisplayScriptError(script, "Error : Expresion with '(' and ')' mismatch", -1) ==
                    -1) {
                return 0;
            }
            i = end + 1;
            continue;
        }
        if (IsOperatorWord(upper)) {
            e.kind = ValueKind::Operator;
            elements_.push_back(std::move(e));
            ++i;
            continue;
        }
        if (upper == "TRUE" || upper == "FALSE") {
            e.kind = ValueKind::Boolean;
            e.value = upper;
            elements_.push_back(std::move(e));
            ++i;
            continue;
        }
        if (const CRunScript::Variable* v = script.FindVariable(t)) {
            e.kind = KindOfType(v->type);
            e.value = v->value;
            elements_.push_back(std::move(e));
            ++i;
            continue;
        }
        i = BuildCall(tokens, i, script);
        if (i == 0) return 0;
    }
    return i;
}

int CRunExpr::BuildCall(const CRunToken& tokens, int at, CRunScript& script) {
    Element call;
    call.text = tokens.GetToken(at);
    call.kind = ValueKind::Call;
    elements_.push_back(std::move(call));
    if (tokens.GetToken(at + 1) != "(" || tokens.IsTokenStringLiteral(at + 1) != 0) return at + 1;
    int j = at + 2;
    if (tokens.GetToken(j) == ")" && tokens.IsTokenStringLiteral(j) == 0) return j + 1;
    if (!script.EnterNesting()) return 0;
    const int count = tokens.Get_NoOfTokens();
    while (true) {
        Element arg;
        arg.kind = ValueKind::CallArgument;
        if (tokens.IsTokenStringLiteral(j) == 0) arg.firstToken = tokens.GetToken(j);
        arg.sub = std::make_unique<CRunExpr>();
        const int end = arg.sub->SaveExpresion(tokens, j, count, script);
        if (end == 0) {
            script.LeaveNesting();
            return 0;
        }
        elements_.push_back(std::move(arg));
        const std::string& stopToken = tokens.GetToken(end);
        if (stopToken == ",") {
            j = end + 1;
            continue;
        }
        script.LeaveNesting();
        if (stopToken != ")") script.PlainBox("Error : Function or Sub does not have ',' or ')'");
        return end + 1;
    }
}

// ---- Reducing ------------------------------------------------------------------------------

void CRunExpr::GetFunctionSubValue(int index, int argumentCount, std::string& value,
                                   ValueKind& kind, CRunScript& script) {
    if (CallBuiltIn(index, argumentCount, value, kind, script)) return;
    if (script.CallScriptRoutine(*this, index, argumentCount, value, kind,
                                 script.GetScriptFileName(), false)) {
        return;
    }
    if (script.Stopped()) return;
    if (CallLinkedRoutine(index, argumentCount, value, kind, script)) return;
    if (script.Stopped()) return;
    DisplayScriptError(
        script, "Error : Unknown identifier = " + elements_[static_cast<std::size_t>(index)].text,
        0);
}

bool CRunExpr::CallLinkedRoutine(int index, int argumentCount, std::string& value, ValueKind& kind,
                                 CRunScript& script) {
    const std::string file = script.GetScriptFileName();
    const std::size_t slash = file.find_last_of("\\/");
    if (slash == std::string::npos) return false;
    const std::string folder = file.substr(0, slash);
    const char separator = file[slash];
    const std::string linkFile = folder + separator + "QuorvanScriptLink.txt";
    if (!script.Host().FileExists(linkFile)) return false;
    std::ifstream in(NativePath(linkFile), std::ios::binary);
    const std::string name = UpperText(elements_[static_cast<std::size_t>(index)].text) + " ";
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = TrimBlanksAndTabs(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (!UpperText(trimmed).starts_with(name)) continue;
        std::string path = TrimBlanksAndTabs(std::string_view(trimmed).substr(name.size()));
        const bool absolute = path.find("\\\\") != std::string::npos ||
                              path.find(":\\") != std::string::npos || path.starts_with('/');
        if (!absolute) {
            path = path.starts_with('\\') ? folder + path : folder + separator + path;
        }
        script.CallScriptRoutine(*this, index, argumentCount, value, kind, path, true);
        return true;
    }
    return false;
}

void CRunExpr::Report(CRunScript& script, Element& op, const std::string& message) {
    if (op.reported) return;
    op.reported = true;
    DisplayScriptError(script, message, 0);
}

void CRunExpr::Replace(int index, int removeFrom, int removeCount, std::string value,
                       ValueKind kind) {
    Element& e = elements_[static_cast<std::size_t>(index)];
    e.value = std::move(value);
    e.kind = kind;
    e.text = e.value;
    e.group = false;
    e.sub.reset();
    MoveLeft(removeFrom, removeCount);
}

bool CRunExpr::ApplyBinary(int pass, int index, CRunScript& script) {
    const auto at = static_cast<std::size_t>(index);
    Element& op = elements_[at];
    const std::string upper = UpperText(op.text);
    if (index == 0 || at + 1 >= elements_.size()) {
        Report(script, op, PassMessage(pass, op.text, upper));
        return false;
    }
    const Element& left = elements_[at - 1];
    const Element& right = elements_[at + 1];
    auto done = [&](std::string value, ValueKind kind) {
        Replace(index - 1, index, 2, std::move(value), kind);
        return true;
    };
    auto overflow = [&] {
        Report(script, op, "Error : Operator '" + op.text + "', value outside 32-bit range");
        return false;
    };

    if (pass <= 5) {
        if (left.kind != ValueKind::Number || right.kind != ValueKind::Number) {
            Report(script, op, PassMessage(pass, op.text, upper));
            return false;
        }
        const auto a = ReadInt32(left.value);
        const auto b = ReadInt32(right.value);
        if (!a || !b) return overflow();
        const std::int64_t x = *a;
        const std::int64_t y = *b;
        if ((upper == "/" || upper == "\\" || upper == "MOD") && y == 0) {
            Report(script, op, "Error : Operator '" + op.text + "', division by zero");
            return false;
        }
        if (upper == "^" || upper == "/") {
            const double r = upper == "^" ? std::pow(static_cast<double>(x), static_cast<double>(y))
                                          : static_cast<double>(x) / static_cast<double>(y);
            if (!std::isfinite(r)) return overflow();
            return done(FormatReal(r), ValueKind::Number);
        }
        std::int64_t r = 0;
        if (upper == "*") r = x * y;
        if (upper == "\\") r = x / y;
        if (upper == "MOD") r = x % y;
        if (upper == "+") r = x + y;
        if (upper == "-") r = x - y;
        if (!FitsInt32(r)) return overflow();
        return done(std::to_string(r), ValueKind::Number);
    }
    if (pass == 6) {
        if (!IsText(left.kind) || !IsText(right.kind)) {
            Report(script, op, PassMessage(pass, op.text, upper));
            return false;
        }
        if (left.value.size() + right.value.size() > script.Host().RunState().maxValueLength) {
            Report(script, op, "Error : Operator '&', text too long");
            return false;
        }
        return done(left.value + right.value, ValueKind::String);
    }
    if (pass == 7) {
        const ValueKind lk = left.kind == ValueKind::StringLiteral ? ValueKind::String : left.kind;
        const ValueKind rk =
            right.kind == ValueKind::StringLiteral ? ValueKind::String : right.kind;
        if (lk != rk ||
            (lk != ValueKind::Number && lk != ValueKind::String && lk != ValueKind::Boolean)) {
            Report(script, op, PassMessage(pass, op.text, upper));
            return false;
        }
        int order = 0;
        if (lk == ValueKind::Number) {
            const double a = ReadNumber(left.value);
            const double b = ReadNumber(right.value);
            order = a < b ? -1 : (a > b ? 1 : 0);
        } else {
            const std::string a = lk == ValueKind::Boolean ? UpperText(left.value) : left.value;
            const std::string b = lk == ValueKind::Boolean ? UpperText(right.value) : right.value;
            const int c = a.compare(b);
            order = c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        bool r = false;
        if (upper == "=") r = order == 0;
        if (upper == "<>") r = order != 0;
        if (upper == "<") r = order < 0;
        if (upper == ">") r = order > 0;
        if (upper == ">=" || upper == "=>") r = order >= 0;
        if (upper == "<=" || upper == "=<") r = order <= 0;
        return done(BoolText(r), ValueKind::Boolean);
    }
    // Pass 9: AND, OR, XOR.
    if (left.kind == ValueKind::Boolean && right.kind == ValueKind::Boolean) {
        const bool a = IsTrueText(left.value);
        const bool b = IsTrueText(right.value);
        const bool r = upper == "AND" ? (a && b) : upper == "OR" ? (a || b) : (a != b);
        return done(BoolText(r), ValueKind::Boolean);
    }
    if (left.kind == ValueKind::Number && right.kind == ValueKind::Number) {
        const auto a = ReadInt32(left.value);
        const auto b = ReadInt32(right.value);
        if (!a || !b) return overflow();
        const std::int32_t r = upper == "AND" ? (*a & *b) : upper == "OR" ? (*a | *b) : (*a ^ *b);
        return done(std::to_string(r), ValueKind::Number);
    }
    Report(script, op, PassMessage(pass, op.text, upper));
    return false;
}

void CRunExpr::ReduceBinaryPass(int pass, CRunScript& script) {
    int i = 0;
    while (i < static_cast<int>(elements_.size())) {
        const Element& e = elements_[static_cast<std::size_t>(i)];
        if (e.kind == ValueKind::Operator && InPass(pass, UpperText(e.text))) {
            if (ApplyBinary(pass, i, script)) {
                // The result took the left operand's place; the operator
                // before it is the first whose operands changed.
                i = i >= 2 ? i - 2 : 0;
                continue;
            }
        }
        ++i;
    }
}

void CRunExpr::ReduceNotPass(CRunScript& script) {
    int i = 0;
    while (i < static_cast<int>(elements_.size())) {
        const auto at = static_cast<std::size_t>(i);
        const Element& e = elements_[at];
        if (e.kind == ValueKind::Operator && UpperText(e.text) == "NOT" &&
            at + 1 < elements_.size()) {
            const Element& right = elements_[at + 1];
            if (right.kind == ValueKind::Boolean) {
                Replace(i, i + 1, 1, BoolText(!IsTrueText(right.value)), ValueKind::Boolean);
                i = i >= 1 ? i - 1 : 0;
                continue;
            }
            if (right.kind == ValueKind::Number) {
                if (const auto v = ReadInt32(right.value)) {
                    Replace(i, i + 1, 1, std::to_string(~*v), ValueKind::Number);
                    i = i >= 1 ? i - 1 : 0;
                    continue;
                }
                Report(script, elements_[at], "Error : Operator 'Not', value outside 32-bit range");
            }
        }
        ++i;
    }
}

bool CRunExpr::GetValue(std::string& value, ValueKind& kind, CRunScript& script) {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i].kind != ValueKind::Call) continue;
        std::size_t args = 0;
        while (i + 1 + args < elements_.size() &&
               elements_[i + 1 + args].kind == ValueKind::CallArgument) {
            Element& arg = elements_[i + 1 + args];
            std::string v;
            ValueKind k = ValueKind::None;
            if (arg.sub && arg.sub->GetValue(v, k, script)) {
                arg.value = std::move(v);
                arg.kind = k;
            } else {
                arg.value.clear();
                arg.kind = ValueKind::None;
            }
            ++args;
            if (script.Stopped()) return false;
        }
        std::string v;
        ValueKind k = ValueKind::Call;
        GetFunctionSubValue(static_cast<int>(i), static_cast<int>(args), v, k, script);
        elements_[i].value = std::move(v);
        elements_[i].kind = k;
        MoveLeft(static_cast<int>(i + 1), static_cast<int>(args));
        if (script.Stopped()) return false;
    }
    for (Element& e : elements_) {
        if (!e.group) continue;
        std::string v;
        ValueKind k = ValueKind::None;
        if (e.sub && e.sub->GetValue(v, k, script)) {
            e.value = std::move(v);
            e.kind = k;
        } else {
            e.value.clear();
            e.kind = ValueKind::None;
        }
        e.group = false;
        e.sub.reset();
        if (script.Stopped()) return false;
    }
    if (elements_.size() != 1) {
        for (int pass = 1; pass <= 9; ++pass) {
            if (pass == 8) {
                ReduceNotPass(script);
            } else {
                ReduceBinaryPass(pass, script);
            }
        }
    }
    if (elements_.size() == 1) {
        value = elements_[0].value;
        kind = elements_[0].kind;
        return true;
    }
    DisplayScriptError(script, "Error : Can not find value of expression", 0);
    return false;
}

}  // namespace quorvan
