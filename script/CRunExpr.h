// One expression of a script: a flat list of elements built from a run of
// tokens and reduced to one value by fixed operator passes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptValue.h"

namespace quorvan {

class CRunScript;
class CRunToken;

class CRunExpr {
  public:
    struct Element {
        std::string text;  // the token as written
        ValueKind kind = ValueKind::None;
        std::string value;
        std::string firstToken;         // of a call argument: its first token
        std::unique_ptr<CRunExpr> sub;  // a group, or one argument of a call
        bool group = false;
        bool reported = false;  // its operator error was shown
    };

    // Builds the list from the tokens start to stop; returns the number of
    // the token where it stopped (a ")" or "," ending the expression, or
    // stop + 1), or 0 when the run is to stop.
    int SaveExpresion(const CRunToken& tokens, int start, int stop, CRunScript& script);
    // Reduces the list; true with the value and kind when one value is left.
    bool GetValue(std::string& value, ValueKind& kind, CRunScript& script);
    // Removes count elements from position index on.
    void MoveLeft(int index, int count);
    // The engine's error box, located at the script's current statement.
    int DisplayScriptError(CRunScript& script, const std::string& message, int showYesNo);

    // The call element at index with its arguments after it: built-in
    // functions and script routines.
    void GetFunctionSubValue(int index, int argumentCount, std::string& value, ValueKind& kind,
                             CRunScript& script);

    // True when the name, in any case, is one of the built-in names.
    static bool IsBuiltInFunction(std::string_view name);

    const std::vector<Element>& Elements() const { return elements_; }

  private:
    // Runs the built-in of the call's name; false when the name is none.
    bool CallBuiltIn(int index, int argumentCount, std::string& value, ValueKind& kind,
                     CRunScript& script);
    // The routine the script link file of the running script's folder
    // names; false when no line names it.
    bool CallLinkedRoutine(int index, int argumentCount, std::string& value, ValueKind& kind,
                           CRunScript& script);
    int BuildCall(const CRunToken& tokens, int at, CRunScript& script);
    void ReduceBinaryPass(int pass, CRunScript& script);
    void ReduceNotPass(CRunScript& script);
    bool ApplyBinary(int pass, int index, CRunScript& script);
    void Report(CRunScript& script, Element& op, const std::string& message);
    void Replace(int index, int removeFrom, int removeCount, std::string value, ValueKind kind);

    std::vector<Element> elements_;
};

}  // namespace quorvan
