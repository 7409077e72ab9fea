// Operations of the subsystems that script built-ins reach by name (the
// object identifier converters, the time-stamp store, parameter decoders).
// The subsystem that carries an operation registers it from its Register...
// function under the built-in's name; the script engine looks it up when a
// script calls that name. A name nobody registered gives the call no value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// One argument as the built-in read it: its text, and its number for the
// arguments the built-in reads as numbers.
struct ScriptServiceArg {
    std::string_view text;
    std::int32_t number = 0;
    bool flag = false;
};

// Returns the call's value text (empty for an operation without a value).
using ScriptService = std::string (*)(DecodeContext&, std::span<const ScriptServiceArg>);

void RegisterScriptService(std::string_view name, ScriptService service);
ScriptService FindScriptService(std::string_view name);

}  // namespace quorvan
