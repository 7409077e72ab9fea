// The built-in functions of the script language: one table of names with
// the argument counts, the kind each argument is read as, the defaults of
// omitted trailing arguments and the operation. The families live in their
// own files; the dispatcher (CRunExpr::GetFunctionSubValue) consults the
// table before the script's own routines.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptValue.h"

namespace quorvan {

class CRunScript;
class ScriptHost;

// How a built-in reads an argument's text.
enum class ArgKind : std::uint8_t {
    Text,
    Short,        // 16-bit: the number at the start of the text, rounded half to even
    Long,         // 32-bit, likewise
    StrictShort,  // as Short, but the whole text must be a number
    StrictLong,
    Flag,       // "TRUE" in any case
    ExactFlag,  // "TRUE" exactly
    // An index of the message buffer: a Short, or a Long for a host whose
    // buffer grows past the short range (ScriptHost::LongOctetIndex).
    OctetIndex,
};

inline constexpr std::size_t kMaxBuiltInArgs = 7;

struct BuiltInArg {
    std::string text;
    ValueKind kind = ValueKind::String;
    std::int32_t number = 0;  // Short and Long kinds
    bool flag = false;        // Flag kinds
};

// One call of a built-in: its arguments (omitted ones filled with their
// defaults) and the value it writes.
struct BuiltInCall {
    CRunScript& script;
    ScriptHost& host;
    std::vector<BuiltInArg> args;
    int given = 0;  // arguments the script wrote
    std::string value;
    ValueKind kind = ValueKind::String;

    const std::string& Text(std::size_t i) const { return args[i].text; }
    std::int32_t Number(std::size_t i) const { return args[i].number; }
    bool Flag(std::size_t i) const { return args[i].flag; }
    void SetNumber(std::int64_t n);
    void SetText(std::string text);
    // "TRUE" / "FALSE".
    void SetBoolean(bool on);
};

using BuiltInFunction = void (*)(BuiltInCall&);

struct BuiltIn {
    std::string_view name;  // upper case
    std::uint8_t minArgs = 0;
    std::uint8_t maxArgs = 0;
    std::array<ArgKind, kMaxBuiltInArgs> kinds{};
    // Texts of the defaults of omitted arguments, read by their kinds.
    std::array<std::string_view, kMaxBuiltInArgs> defaults{};
    // Nothing: the script service registered under the name answers, with
    // a value of this kind; while none is registered the value is the
    // fallback (none when it is empty).
    BuiltInFunction run = nullptr;
    ValueKind serviceKind = ValueKind::String;
    std::string_view fallback{};
};

// The families of the table.
std::span<const BuiltIn> HostBuiltIns();
std::span<const BuiltIn> ProtocolBuiltIns();
std::span<const BuiltIn> FileBuiltIns();
std::span<const BuiltIn> StringBuiltIns();

// The built-in of an upper-case name; nothing for any other name.
const BuiltIn* FindBuiltIn(std::string_view upperName);
// Every name of the table, in family order.
std::vector<std::string_view> BuiltInNames();

// The names of the rows that have no operation of their own and whose
// script service nobody registered: calling one would do nothing. Without
// rows, the whole table.
std::vector<std::string_view> BuiltInsWithoutOperation(std::span<const BuiltIn> rows);
std::vector<std::string_view> BuiltInsWithoutOperation();
// Stops the program with one stderr line for each such row: a build
// without them is not started. Called once the subsystems have registered.
void CheckBuiltInOperations(std::span<const BuiltIn> rows);
void CheckBuiltInOperations();

}  // namespace quorvan
