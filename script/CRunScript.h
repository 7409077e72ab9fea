// One run of one Function or Sub of a script file: loading the routine,
// binding its input parameters, its variables, the statements and the error
// boxes of the engine. Every caller creates a fresh object for one run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/ScriptHost.h"
#include "script/ScriptValue.h"

namespace quorvan {

class CRunExpr;
class CRunFile;
class CRunToken;
class DecodeContext;
class QuorvanDecoder;

class CRunScript {
  public:
    // A run for Quorvan's central object.
    explicit CRunScript(DecodeContext& ctx);
    // A run for any host (tests, the fuzz target, Dorvant).
    explicit CRunScript(ScriptHost& host);
    ~CRunScript();
    CRunScript(const CRunScript&) = delete;
    CRunScript& operator=(const CRunScript&) = delete;

    // ---- Operations for the hosts -------------------------------------------------
    // Queues one input parameter for the next run; kind "NUMBER", "STRING",
    // "STRING_LITERAL" or "BOOLEAN". first -1 empties the queue before.
    void SaveInputParameters(const std::string& name, const std::string& value,
                             const std::string& kind, int first);
    // Runs the routine; -1 when it was found and run, else 0. An empty name
    // runs the routine named after the file's base name; kind 0 finds a
    // Function or a Sub, 1 a Function only, 2 a Sub only.
    int Run(const std::string& routine, const std::string& scriptFile, int kind,
            int printErrorMessage);
    // The value and declared type word of the variable named after the
    // routine; untouched when there is none.
    void GetReturnValue(std::string& value, std::string& type) const;
    // Evaluates an expression with this run's variables; -1 and the value
    // when it has one, else 0.
    int GetExpressionValue(const std::string& expression, std::string& value,
                           const std::string& valueType);
    // Declares a variable with a value, without messages; an existing one
    // stays as it is.
    void CreateNewVariable(const std::string& name, const std::string& value,
                           const std::string& type);
    std::string GetScriptFileName() const;
    // The current statement's text and its physical line number.
    std::string GetScriptLine(int& lineNumber) const;
    std::string GetScriptLineText(int statementNumber) const;
    // The engine's error box: stop style (showYesNo -1, returns -1 on Yes,
    // which ends the run) or report style (0).
    int DisplayScriptError(int statementNumber, const std::string& message, int showYesNo);

    // ---- Operations for the rest of the engine ------------------------------------
    void RunFunctionSub(int startLine, int stopLine, const std::string& routine);
    void LinkInputParameters(const CRunToken& header, int firstToken);
    // Declares one variable (*name As type* at token `at`, or the given name
    // and type); returns the number of the token after the declaration, 0
    // when nothing could be declared.
    int CreateVariable(const CRunToken& tokens, int at, std::string& name, std::string& type,
                       int byRef, int passNumber);
    // Assigns; "True" when assigned, else "False".
    std::string SaveVarValue(const std::string& name, const std::string& value,
                             std::string_view kind);
    int GetVariableValue(const std::string& name, std::string& value, std::string& type) const;
    int VariableExists(const std::string& name, std::string& type) const;
    int GetByRefVarValueAndType(std::string& value, std::string& type, int passNumber) const;

    // Runs statements start to stop; the exit code (0, or 1, 2, 4, 8 after
    // Exit Function, Sub, For, Do).
    int RunScriptArray(int startLine, int stopLine, int callerType);
    void SelectExpressionCompareTo(const CRunToken& tokens, int first, int last,
                                   const std::string& value, ValueKind kind, bool& result,
                                   int statementNumber);

    void SaveExpression(const CRunToken& tokens, int start, int stop);
    int SaveExpressionGetValue(const CRunToken& tokens, int start, int stop, std::string& value,
                               ValueKind& kind);
    void SaveExpressionGetValueSaveValue(const CRunToken& tokens, int start, int stop,
                                         int saveToken);

    // A call of a script routine of the file from an expression; false when
    // the file holds no such routine. A routine named by the script link
    // file (linked) reports a missing routine and answers in any case.
    bool CallScriptRoutine(CRunExpr& expr, int index, int argumentCount, std::string& value,
                           ValueKind& kind, const std::string& file, bool linked);
    // The run's text files and file dialogs, made on first use.
    CRunFile& GetCFileRef();

    // ---- Engine internals ---------------------------------------------------------
    ScriptHost& Host() { return host_; }
    struct Variable {
        std::string name;
        std::string type;
        std::string value;
        bool byRef = false;
        int passNumber = 0;
        bool inUse = false;
    };
    const Variable* FindVariable(std::string_view name) const;
    // True once the run is to end: a Yes to "Stop script ?", or a limit.
    bool Stopped() const;
    int CurrentStatement() const { return current_; }
    // Opens one more level of runs, blocks or brackets; false (after a box
    // that ends every run) when too many are open.
    bool EnterNesting();
    void LeaveNesting();
    // Counts one statement against the harness's budget; false when spent.
    bool CountStatement();
    // A plain box: the message alone, OK.
    void PlainBox(const std::string& message);

  private:
    struct InputParameter {
        std::string name;
        std::string value;
        std::string kind;
    };

    Variable* FindVariableMutable(std::string_view name);
    int StatementCount() const {
        return loaded_ ? static_cast<int>(loaded_->statements.size()) : 0;
    }
    const ScriptStatement& Stmt(int n) const {
        return loaded_->statements[static_cast<std::size_t>(n)];
    }
    // Statement n split into tokens (once per loaded routine); its mismatch
    // boxes are shown at every use, as a fresh split would show them.
    const CRunToken& StatementTokens(int n);
    bool LoadRoutine(const std::string& name, int kind, std::string& firstKey);
    void LimitReached(const std::string& message);
    bool StopError(const std::string& message);
    void ReportError(const std::string& message);

    // Statements (ScriptStatements.cpp).
    int RunStatement(const CRunToken& tokens, int& n, int stop, int callerType);
    int RunIf(const CRunToken& tokens, int& n, int stop, int callerType);
    int RunSelect(const CRunToken& tokens, int& n, int stop, int callerType);
    int RunFor(const CRunToken& tokens, int& n, int stop, int callerType);
    int RunDo(const CRunToken& tokens, int& n, int stop, int callerType);
    int RunExit(const CRunToken& tokens, int callerType);
    bool EvaluateCondition(const CRunToken& tokens, int start, int stop);
    bool AskExitLoop(const char* loopName);
    bool CompareCaseItem(const CRunToken& tokens, int first, int last, const std::string& value,
                         ValueKind kind, bool& error, int& next);
    int FindBlockEnd(int from, int stop, int kind, int* middle) const;

    ScriptHost& host_;
    std::string scriptFile_;
    bool fileGiven_ = false;
    std::string routine_;
    std::shared_ptr<const LoadedRoutine> loaded_;  // statements from 1
    int current_ = 0;
    std::vector<InputParameter> parameters_;
    std::vector<Variable> variables_;
    int variableCount_ = 0;
    // Upper-case name -> the first row of that name.
    std::unordered_map<std::string, int> variableIndex_;
    int firstParameter_ = 0;
    std::string returnType_;
    bool stopped_ = false;
    std::unique_ptr<CRunFile> files_;
};

}  // namespace quorvan
