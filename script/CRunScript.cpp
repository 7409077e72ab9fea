// Loading a routine, its parameters and variables, the engine's boxes and
// the calls of script routines.
#include "script/CRunScript.h"

#include <algorithm>

#include "script/CRunExpr.h"
#include "script/CRunFile.h"
#include "script/CRunToken.h"
#include "script/QuorvanScriptHost.h"
#include "script/ScriptHost.h"

namespace quorvan {

namespace {

constexpr std::size_t kFirstStatements = 100;
constexpr std::size_t kFirstVariables = 10;
constexpr std::size_t kGrowVariables = 2;  // a factor: the rows double
constexpr int kScannedVariables = 16;

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The first word as the statement executor sees it: up to a blank, tab,
// quote or separator.
std::string FirstWord(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlankOrTab(text[i])) ++i;
    std::size_t end = i;
    while (end < text.size()) {
        const char c = text[end];
        if (IsBlankOrTab(c) || c == '"' || c == '\'' || c == '(' || c == ')' || c == '[' ||
            c == ']' || c == ',' || c == ';' || c == '{' || c == '}') {
            break;
        }
        ++end;
    }
    return UpperText(text.substr(i, end - i));
}

// The base name of a script path: after the last "\" or "/", up to the last
// ".".
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

bool AcceptsKind(std::string_view type, std::string_view kind) {
    if (SameText(type, "INTEGER") || SameText(type, "LONG")) {
        return SameText(kind, "NUMBER") || SameText(kind, "INTEGER") || SameText(kind, "LONG");
    }
    if (SameText(type, "STRING")) {
        return SameText(kind, "STRING") || SameText(kind, "STRING_LITERAL");
    }
    if (SameText(type, "BOOLEAN")) return SameText(kind, "BOOLEAN");
    return false;
}

std::string InitialValue(std::string_view type) {
    if (SameText(type, "INTEGER") || SameText(type, "LONG")) return "0";
    if (SameText(type, "BOOLEAN")) return "False";
    return "";
}

}  // namespace

CRunScript::CRunScript(DecodeContext& ctx) : host_(ProgramHost(ctx)) {}

CRunScript::CRunScript(ScriptHost& host) : host_(host) {}

CRunScript::~CRunScript() = default;

// ---- Boxes ---------------------------------------------------------------------------

void CRunScript::PlainBox(const std::string& message) {
    platform::MessageBox box;
    box.text = message;
    box.buttons = platform::BoxButtons::Ok;
    box.defaultAnswer = platform::BoxAnswer::Ok;
    host_.Ui().ShowMessage(box);
}

int CRunScript::DisplayScriptError(int statementNumber, const std::string& message, int showYesNo) {
    const bool stopStyle = showYesNo == -1;
    // Shown or not, the error leaves the script's work undone.
    host_.ScriptFailed();
    if (!stopStyle && !host_.ReportingOn()) return 0;
    platform::MessageBox box;
    // Built in place: scripts under test can raise many of these.
    const ScriptStatement* s = statementNumber > 0 && statementNumber < StatementCount()
                                   ? &Stmt(statementNumber)
                                   : nullptr;
    std::string& text = box.text;
    text.reserve(message.size() + 80 + (s != nullptr ? scriptFile_.size() + s->text.size() : 0));
    text = message;
    if (s != nullptr) {
        text += "\n\nScript File : ";
        text += scriptFile_;
        text += "\nLine #      : ";
        text += std::to_string(s->line);
        text += "\nLine Text   : ";
        text += s->text;
    }
    box.buttons = platform::BoxButtons::YesNo;
    box.icon = platform::BoxIcon::Error;
    if (stopStyle) {
        box.text += "\n\nStop script ?";
        box.defaultAnswer = platform::BoxAnswer::Yes;
        if (host_.Ui().ShowMessage(box) == platform::BoxAnswer::Yes) {
            stopped_ = true;
            return -1;
        }
        return 0;
    }
    box.text += "\n\nReport each error ?";
    box.defaultAnswer = platform::BoxAnswer::No;
    if (host_.Ui().ShowMessage(box) == platform::BoxAnswer::No) host_.SetReportScriptError(false);
    return 0;
}

bool CRunScript::StopError(const std::string& message) {
    return DisplayScriptError(current_, message, -1) == -1;
}

void CRunScript::ReportError(const std::string& message) {
    DisplayScriptError(current_, message, 0);
}

void CRunScript::LimitReached(const std::string& message) {
    ScriptRunState& state = host_.RunState();
    if (!state.abortAll) DisplayScriptError(current_, message, -1);
    state.abortAll = true;
    stopped_ = true;
}

bool CRunScript::Stopped() const {
    return stopped_ || host_.RunState().abortAll;
}

bool CRunScript::EnterNesting() {
    ScriptRunState& state = host_.RunState();
    if (state.nesting >= kMaxScriptNesting) {
        LimitReached("Error : Script blocks or brackets nested too deeply");
        return false;
    }
    ++state.nesting;
    return true;
}

void CRunScript::LeaveNesting() {
    --host_.RunState().nesting;
}

bool CRunScript::CountStatement() {
    ScriptRunState& state = host_.RunState();
    if (state.statementBudget < 0) return true;
    if (state.statementBudget == 0) {
        state.abortAll = true;
        return false;
    }
    --state.statementBudget;
    return true;
}

// ---- Loading ---------------------------------------------------------------------------

void CRunScript::SaveInputParameters(const std::string& name, const std::string& value,
                                     const std::string& kind, int first) {
    if (first == -1) parameters_.clear();
    if (parameters_.size() == parameters_.capacity()) parameters_.reserve(parameters_.size() + 5);
    parameters_.push_back({name, value, kind});
}

namespace {

ScriptStatement MakeStatement(std::string text, int line, std::string squeezed) {
    ScriptStatement s;
    s.squeezed = std::move(squeezed);
    s.firstWord = FirstWord(text);
    std::string tabsBlank = text;
    for (char& c : tabsBlank) {
        if (c == '\t') c = ' ';
    }
    s.tabsBlank = UpperText(TrimBlanks(tabsBlank));
    std::string noTabs;
    for (const char c : text) {
        if (c != '\t') noTabs.push_back(c);
    }
    s.noTabs = UpperText(TrimBlanks(noTabs));
    s.text = std::move(text);
    s.line = line;
    return s;
}

// Reads one routine from the lines: from the statement that begins with a
// search key up to the first that begins with an end key.
std::shared_ptr<const LoadedRoutine> ReadRoutine(const ScriptSource& source,
                                                 const std::vector<std::string>& keys,
                                                 const std::vector<std::string>& endKeys) {
    auto routine = std::make_shared<LoadedRoutine>();
    routine->statements.reserve(kFirstStatements);
    routine->statements.emplace_back();
    bool headerFound = false;
    std::string pending;
    bool continuing = false;
    const std::size_t lineCount =
        std::min({source.lines.size(), source.trimmed.size(), source.squeezed.size()});
    for (std::size_t i = 0; i < lineCount; ++i) {
        const std::string& trimmed = source.trimmed[i];
        if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == '\'') continue;
        if (trimmed.back() == '_') {
            pending.append(trimmed, 0, trimmed.size() - 1);
            continuing = true;
            continue;
        }
        std::string statement = continuing ? pending + " " + trimmed : source.lines[i];
        std::string squeezed = continuing ? SqueezeUpper(statement) : source.squeezed[i];
        pending.clear();
        continuing = false;
        if (!headerFound) {
            for (const std::string& key : keys) {
                if (squeezed.starts_with(key)) headerFound = true;
            }
            if (!headerFound) continue;
        }
        bool ends = false;
        for (const std::string& key : endKeys) {
            if (squeezed.starts_with(key)) ends = true;
        }
        // The list grows geometrically: loading stays linear in the length.
        routine->statements.push_back(
            MakeStatement(std::move(statement), static_cast<int>(i) + 1, std::move(squeezed)));
        if (ends) {
            routine->ended = true;
            break;
        }
    }
    return routine;
}

}  // namespace

bool CRunScript::LoadRoutine(const std::string& name, int kind, std::string& firstKey) {
    const std::string upperName = UpperText(TrimBlanks(name));
    firstKey = (kind != 2 ? "PUBLICFUNCTION" : "PUBLICSUB") + upperName + "(";

    const std::shared_ptr<const ScriptSource> source = host_.ReadScript(scriptFile_);
    if (!source) return false;
    if (!source->problem.empty() && !source->problemSaid) {
        source->problemSaid = true;
        host_.ScriptFailed();
        PlainBox("Error : Script file " + source->problem + ". File = '" + scriptFile_ + "'");
    }
    std::string cacheKey = upperName;
    cacheKey += static_cast<char>('0' + kind);
    auto& cached = source->routines[cacheKey];
    if (!cached) {
        std::vector<std::string> keys;
        std::vector<std::string> endKeys;
        if (kind != 2) {
            keys.push_back(firstKey);
            endKeys.push_back("ENDFUNCTION");
        }
        if (kind != 1) {
            keys.push_back("PUBLICSUB" + upperName + "(");
            endKeys.push_back("ENDSUB");
        }
        cached = ReadRoutine(*source, keys, endKeys);
    }
    if (!cached->ended) return false;
    if (cached->tokens.size() != cached->statements.size()) {
        cached->tokens.resize(cached->statements.size());
    }
    loaded_ = cached;
    return true;
}

int CRunScript::Run(const std::string& routine, const std::string& scriptFile, int kind,
                    int printErrorMessage) {
    if (!scriptFile.empty()) {
        scriptFile_ = scriptFile;
        fileGiven_ = true;
    }
    loaded_.reset();
    current_ = 0;
    if (!fileGiven_) {
        PlainBox("Error : Can not run script, file = '" + scriptFile_ + "'");
        return 0;
    }
    routine_ = routine.empty() ? BaseName(scriptFile_) : routine;

    ScriptRunState& state = host_.RunState();
    if (state.runDepth == 0) state.abortAll = false;
    if (state.abortAll) return -1;
    if (state.runDepth >= kMaxScriptCallDepth) {
        LimitReached("Error : Script calls nested too deeply");
        return -1;
    }
    if (!EnterNesting()) return -1;
    ++state.runDepth;
    struct DepthGuard {
        CRunScript& run;
        ~DepthGuard() {
            ScriptRunState& s = run.host_.RunState();
            --s.runDepth;
            run.LeaveNesting();
            if (s.runDepth == 0) s.abortAll = false;
        }
    } guard{*this};

    std::string firstKey;
    if (!LoadRoutine(routine_, kind, firstKey)) {
        if (printErrorMessage == -1) {
            PlainBox("Error : Can not find 'Function', 'Sub' : " + firstKey +
                     "\n\n Script File : " + scriptFile_);
        }
        return 0;
    }
    RunFunctionSub(1, StatementCount() - 1, routine_);
    return -1;
}

void CRunScript::RunFunctionSub(int startLine, int stopLine, const std::string& routine) {
    if (startLine < 1 || stopLine >= StatementCount()) return;
    current_ = startLine;
    const CRunToken& header = StatementTokens(startLine);
    const std::string word1 = UpperText(header.GetToken(1));
    const std::string word2 = UpperText(header.GetToken(2));
    if (word1 != "PUBLIC" && word1 != "PRIVATE") return;
    if (word2 != "SUB" && word2 != "FUNCTION") return;
    if (!SameText(header.GetToken(3), TrimBlanks(routine))) return;
    const bool isSub = word2 == "SUB";

    int endLine = 0;
    for (int n = startLine + 1; n <= stopLine; ++n) {
        const std::string& squeezed = Stmt(n).squeezed;
        if (squeezed == (isSub ? "ENDSUB" : "ENDFUNCTION")) {
            endLine = n;
            break;
        }
        if (squeezed == (isSub ? "ENDFUNCTION" : "ENDSUB")) {
            PlainBox(isSub ? "Error : Invalid 'End Function' after 'Sub'"
                           : "Error : Invalid 'End Sub' after 'Function'");
        }
    }
    if (endLine == 0) return;

    LinkInputParameters(header, 4);
    if (!isSub && !returnType_.empty()) {
        std::string name = header.GetToken(3);
        std::string type = returnType_;
        CreateVariable(header, 3, name, type, 0, 0);
    }
    RunScriptArray(startLine + 1, endLine - 1, isSub ? 2 : 1);
}

// ---- Parameters and variables ---------------------------------------------------------

void CRunScript::LinkInputParameters(const CRunToken& header, int firstToken) {
    firstParameter_ = variableCount_;
    const int count = header.Get_NoOfTokens();
    std::vector<int> parameterRows;  // per position: the variable's row, or -1
    int i = firstToken;
    bool closed = false;
    if (header.GetToken(i) == "(") {
        ++i;
        while (i <= count) {
            const std::string& t = header.GetToken(i);
            if (t == ")") {
                closed = true;
                break;
            }
            const std::string upper = UpperText(t);
            if (upper != "BYVAL" && upper != "BYREF") {
                ReportError("Error : parameter not passed as 'ByVal' or 'ByRef'");
                ++i;
                continue;
            }
            const bool byRef = upper == "BYREF";
            const int position = static_cast<int>(parameterRows.size()) + 1;
            std::string name;
            std::string type;
            const int before = variableCount_;
            int next =
                CreateVariable(header, i + 1, name, type, byRef ? -1 : 0, byRef ? position : 0);
            parameterRows.push_back(variableCount_ > before ? before : -1);
            if (next == 0) next = i + 4;
            const std::string& after = header.GetToken(next);
            if (after == ",") {
                i = next + 1;
            } else if (after == ")") {
                i = next;
                closed = true;
                break;
            } else {
                if (next <= count) ReportError("Error : missing closing ')'");
                i = next;
            }
        }
        if (!closed) ReportError("Error : missing closing ')'");
    }
    returnType_.clear();
    if (closed && SameText(header.GetToken(i + 1), "AS")) {
        const std::string type = UpperText(header.GetToken(i + 2));
        if (type == "INTEGER" || type == "LONG" || type == "STRING" || type == "BOOLEAN") {
            returnType_ = type;
        } else {
            ReportError("Error : Unknown data type of function return value");
        }
    }

    if (parameterRows.size() != parameters_.size()) {
        ReportError("Error : Number of input parameters mismatched");
        return;
    }
    for (std::size_t j = 0; j < parameterRows.size(); ++j) {
        const std::string number = std::to_string(j + 1);
        if (parameterRows[j] < 0) continue;
        Variable& v = variables_[static_cast<std::size_t>(parameterRows[j])];
        const ValueKind expected = KindOfType(v.type);
        if (expected == ValueKind::None) {
            ReportError("Error : Unknown data input parameter for function, parameter number " +
                        number);
            continue;
        }
        ValueKind given = KindFromName(parameters_[j].kind);
        if (given == ValueKind::StringLiteral) given = ValueKind::String;
        if (given != expected) {
            ReportError("Error : Parameter data type mismatch, parameter number " + number);
            continue;
        }
        v.value = parameters_[j].value;
    }
}

int CRunScript::CreateVariable(const CRunToken& tokens, int at, std::string& name,
                               std::string& type, int byRef, int passNumber) {
    if (name.empty()) name = tokens.GetToken(at);
    if (type.empty()) {
        if (!SameText(tokens.GetToken(at + 1), "AS")) {
            ReportError("Error : While creating variable '" + name + "'");
            return 0;
        }
        type = tokens.GetToken(at + 2);
    }
    if (FindVariable(name) != nullptr) {
        ReportError("Error : Variable '" + name + "' not unique");
        return at + 3;
    }
    if (static_cast<std::size_t>(variableCount_) >= variables_.size()) {
        variables_.resize(variables_.empty() ? kFirstVariables
                                             : variables_.size() * kGrowVariables);
    }
    variableIndex_.try_emplace(UpperText(name), variableCount_);
    Variable& v = variables_[static_cast<std::size_t>(variableCount_)];
    v.name = name;
    v.type = type;
    v.value = InitialValue(type);
    v.byRef = byRef == -1;
    v.passNumber = passNumber;
    v.inUse = true;
    ++variableCount_;
    return at + 3;
}

void CRunScript::CreateNewVariable(const std::string& name, const std::string& value,
                                   const std::string& type) {
    if (name.empty() || type.empty() || FindVariable(name) != nullptr) return;
    std::string n = name;
    std::string t = type;
    const CRunToken none;
    CreateVariable(none, 0, n, t, 0, 0);
    if (Variable* v = FindVariableMutable(name)) v->value = value;
}

const CRunScript::Variable* CRunScript::FindVariable(std::string_view name) const {
    // A few variables are compared in turn; more are found through the
    // index of their upper-case names, so that a routine declaring many
    // does not slow down with each one.
    if (variableCount_ <= kScannedVariables) {
        for (int i = 0; i < variableCount_; ++i) {
            const Variable& v = variables_[static_cast<std::size_t>(i)];
            if (v.inUse && SameText(v.name, name)) return &v;
        }
        return nullptr;
    }
    const auto it = variableIndex_.find(UpperText(name));
    if (it == variableIndex_.end()) return nullptr;
    const Variable& v = variables_[static_cast<std::size_t>(it->second)];
    return v.inUse ? &v : nullptr;
}

const CRunToken& CRunScript::StatementTokens(int n) {
    // Split once for every run of the loaded routine: the split depends on
    // the text alone; the boxes go to this run's host.
    std::unique_ptr<CRunToken>& tokens = loaded_->tokens[static_cast<std::size_t>(n)];
    if (!tokens) {
        tokens = std::make_unique<CRunToken>();
        tokens->ParseScript(Stmt(n).text);
    }
    tokens->ReportMismatches(&host_);
    return *tokens;
}

CRunScript::Variable* CRunScript::FindVariableMutable(std::string_view name) {
    return const_cast<Variable*>(FindVariable(name));
}

std::string CRunScript::SaveVarValue(const std::string& name, const std::string& value,
                                     std::string_view kind) {
    Variable* v = FindVariableMutable(name);
    if (v == nullptr || !AcceptsKind(v->type, kind)) {
        ReportError("Error : Can not find variable '" + name + "' while saving value");
        return "False";
    }
    if (value.size() > host_.RunState().maxValueLength) {
        ReportError("Error : Value of variable '" + name + "' too long");
        return "False";
    }
    v->value = value;
    return "True";
}

int CRunScript::GetVariableValue(const std::string& name, std::string& value,
                                 std::string& type) const {
    const Variable* v = FindVariable(name);
    if (v == nullptr) return 0;
    value = v->value;
    type = v->type;
    return -1;
}

int CRunScript::VariableExists(const std::string& name, std::string& type) const {
    const Variable* v = FindVariable(name);
    if (v == nullptr) return 0;
    type = v->type;
    return -1;
}

int CRunScript::GetByRefVarValueAndType(std::string& value, std::string& type,
                                        int passNumber) const {
    for (int i = 0; i < variableCount_; ++i) {
        const Variable& v = variables_[static_cast<std::size_t>(i)];
        if (v.inUse && v.byRef && v.passNumber == passNumber) {
            value = v.value;
            type = v.type;
            return -1;
        }
    }
    return 0;
}

void CRunScript::GetReturnValue(std::string& value, std::string& type) const {
    if (!fileGiven_) return;
    GetVariableValue(routine_, value, type);
}

std::string CRunScript::GetScriptFileName() const {
    return fileGiven_ ? scriptFile_ : "";
}

std::string CRunScript::GetScriptLine(int& lineNumber) const {
    lineNumber = 0;
    if (!fileGiven_ || current_ <= 0 || current_ >= StatementCount()) {
        return "";
    }
    const ScriptStatement& s = Stmt(current_);
    lineNumber = s.line;
    return s.text;
}

std::string CRunScript::GetScriptLineText(int statementNumber) const {
    if (!fileGiven_ || statementNumber <= 0 || statementNumber >= StatementCount()) {
        return "";
    }
    return Stmt(statementNumber).text;
}

// ---- Expressions ------------------------------------------------------------------------

int CRunScript::GetExpressionValue(const std::string& expression, std::string& value,
                                   const std::string&) {
    CRunToken tokens(&host_);
    const int count = tokens.ParseScript(expression);
    CRunExpr expr;
    if (expr.SaveExpresion(tokens, 1, count, *this) == 0) return 0;
    ValueKind kind = ValueKind::None;
    std::string result;
    if (!expr.GetValue(result, kind, *this)) return 0;
    value = std::move(result);
    return -1;
}

void CRunScript::SaveExpression(const CRunToken& tokens, int start, int stop) {
    CRunExpr expr;
    if (expr.SaveExpresion(tokens, start, stop, *this) == 0) return;
    std::string value;
    ValueKind kind = ValueKind::None;
    expr.GetValue(value, kind, *this);
}

int CRunScript::SaveExpressionGetValue(const CRunToken& tokens, int start, int stop,
                                       std::string& value, ValueKind& kind) {
    CRunExpr expr;
    if (expr.SaveExpresion(tokens, start, stop, *this) == 0) return 0;
    if (expr.GetValue(value, kind, *this)) return -1;
    if (!Stopped()) PlainBox("Error : Can not evaluate expression'");
    return 0;
}

void CRunScript::SaveExpressionGetValueSaveValue(const CRunToken& tokens, int start, int stop,
                                                 int saveToken) {
    CRunExpr expr;
    if (expr.SaveExpresion(tokens, start, stop, *this) == 0) return;
    std::string value;
    ValueKind kind = ValueKind::None;
    if (!expr.GetValue(value, kind, *this)) {
        if (!Stopped()) PlainBox("Error : Can not find identifier '" + tokens.GetToken(saveToken));
        return;
    }
    if (Stopped()) return;
    SaveVarValue(tokens.GetToken(saveToken), value, KindName(kind));
}

// ---- Calls of script routines -------------------------------------------------------------

CRunFile& CRunScript::GetCFileRef() {
    if (!files_) files_ = std::make_unique<CRunFile>(host_);
    return *files_;
}

bool CRunScript::CallScriptRoutine(CRunExpr& expr, int index, int argumentCount, std::string& value,
                                   ValueKind& kind, const std::string& file, bool linked) {
    const auto& elements = expr.Elements();
    CRunScript called(host_);
    for (int p = 1; p <= argumentCount; ++p) {
        const auto& arg = elements[static_cast<std::size_t>(index + p)];
        called.SaveInputParameters("", arg.value, std::string(KindName(arg.kind)), p == 1 ? -1 : 0);
    }
    if (argumentCount == 0) called.parameters_.clear();
    const std::string& name = elements[static_cast<std::size_t>(index)].text;
    if (called.Run(name, file, 0, linked ? -1 : 0) != -1 && !linked) return false;

    std::string returned;
    std::string returnedType;
    called.GetReturnValue(returned, returnedType);
    const ValueKind returnedKind = KindOfType(returnedType);
    value = returnedKind == ValueKind::None ? std::string() : returned;
    kind = returnedKind;

    for (int p = 1; p <= argumentCount; ++p) {
        const std::string& first = elements[static_cast<std::size_t>(index + p)].firstToken;
        std::string type;
        if (first.empty() || VariableExists(first, type) == 0) continue;
        std::string parameterValue;
        std::string parameterType;
        if (called.GetByRefVarValueAndType(parameterValue, parameterType, p) == -1) {
            SaveVarValue(first, parameterValue, parameterType);
        }
    }
    return true;
}

}  // namespace quorvan
