// The table of built-in names and how a call of one is carried out.
#include "script/BuiltIns.h"

#include <limits>
#include <optional>
#include <unordered_map>

#include "framework/QuorvanDecoder.h"
#include "framework/ScriptServices.h"
#include "framework/StartupChecks.h"
#include "script/CRunExpr.h"
#include "script/CRunScript.h"
#include "script/ScriptHost.h"
#include "script/ScriptNumbers.h"

namespace quorvan {

namespace {

using Table = std::unordered_map<std::string_view, const BuiltIn*>;

const Table& Names() {
    static const Table table = [] {
        Table t;
        for (const auto family :
             {HostBuiltIns(), ProtocolBuiltIns(), FileBuiltIns(), StringBuiltIns()}) {
            for (const BuiltIn& b : family) t.emplace(b.name, &b);
        }
        return t;
    }();
    return table;
}

// Reads one argument by its kind; false when a strict argument is no
// number or a number lies outside its range.
bool ReadArgument(ArgKind kind, BuiltInArg& arg, const ScriptHost& host) {
    if (kind == ArgKind::OctetIndex) kind = host.LongOctetIndex() ? ArgKind::Long : ArgKind::Short;
    switch (kind) {
        case ArgKind::Text:
            return true;
        case ArgKind::Flag:
            arg.flag = IsTrueText(arg.text);
            return true;
        case ArgKind::ExactFlag:
            arg.flag = arg.text == "TRUE";
            return true;
        case ArgKind::StrictShort:
        case ArgKind::StrictLong:
            if (!scriptnum::IsWholeNumber(arg.text)) return false;
            break;
        case ArgKind::Short:
        case ArgKind::Long:
        case ArgKind::OctetIndex:
            break;
    }
    const std::optional<std::int32_t> n = scriptnum::ReadInt32(arg.text);
    if (!n) return false;
    if ((kind == ArgKind::Short || kind == ArgKind::StrictShort) &&
        (*n < std::numeric_limits<std::int16_t>::min() ||
         *n > std::numeric_limits<std::int16_t>::max())) {
        return false;
    }
    arg.number = *n;
    return true;
}

void RunService(const BuiltIn& builtIn, BuiltInCall& call) {
    const ScriptService service = FindScriptService(builtIn.name);
    DecodeContext* ctx = call.host.Context();
    if (service == nullptr || ctx == nullptr || !call.host.CarriesProtocolBuiltIn(builtIn.name)) {
        if (!builtIn.fallback.empty()) {
            call.value = std::string(builtIn.fallback);
            call.kind = builtIn.serviceKind;
        }
        return;
    }
    std::vector<ScriptServiceArg> args;
    args.reserve(call.args.size());
    for (const BuiltInArg& a : call.args) args.push_back({a.text, a.number, a.flag});
    std::string value = service(*ctx, args);
    if (builtIn.serviceKind == ValueKind::String || !value.empty()) {
        call.value = std::move(value);
        call.kind = builtIn.serviceKind;
    }
}

}  // namespace

void BuiltInCall::SetNumber(std::int64_t n) {
    value = std::to_string(n);
    kind = ValueKind::Number;
}

void BuiltInCall::SetText(std::string text) {
    value = std::move(text);
    kind = ValueKind::String;
}

void BuiltInCall::SetBoolean(bool on) {
    value = on ? "TRUE" : "FALSE";
    kind = ValueKind::Boolean;
}

const BuiltIn* FindBuiltIn(std::string_view upperName) {
    const Table& table = Names();
    const auto it = table.find(upperName);
    return it == table.end() ? nullptr : it->second;
}

std::vector<std::string_view> BuiltInNames() {
    std::vector<std::string_view> names;
    for (const auto family :
         {HostBuiltIns(), ProtocolBuiltIns(), FileBuiltIns(), StringBuiltIns()}) {
        for (const BuiltIn& b : family) names.push_back(b.name);
    }
    return names;
}

std::vector<std::string_view> BuiltInsWithoutOperation(std::span<const BuiltIn> rows) {
    std::vector<std::string_view> missing;
    for (const BuiltIn& b : rows) {
        if (b.run == nullptr && FindScriptService(b.name) == nullptr) missing.push_back(b.name);
    }
    return missing;
}

std::vector<std::string_view> BuiltInsWithoutOperation() {
    std::vector<std::string_view> missing;
    for (const auto family :
         {HostBuiltIns(), ProtocolBuiltIns(), FileBuiltIns(), StringBuiltIns()}) {
        const std::vector<std::string_view> more = BuiltInsWithoutOperation(family);
        missing.insert(missing.end(), more.begin(), more.end());
    }
    return missing;
}

namespace {

void StopWhenMissing(const std::vector<std::string_view>& missing) {
    StopWhenUnregistered(missing, "script built-in", "has no operation");
}

}  // namespace

void CheckBuiltInOperations(std::span<const BuiltIn> rows) {
    StopWhenMissing(BuiltInsWithoutOperation(rows));
}

void CheckBuiltInOperations() {
    StopWhenMissing(BuiltInsWithoutOperation());
}

bool CRunExpr::IsBuiltInFunction(std::string_view name) {
    return FindBuiltIn(UpperText(name)) != nullptr;
}

bool CRunExpr::CallBuiltIn(int index, int argumentCount, std::string& value, ValueKind& kind,
                           CRunScript& script) {
    const std::string& written = elements_[static_cast<std::size_t>(index)].text;
    const BuiltIn* builtIn = FindBuiltIn(UpperText(written));
    if (builtIn == nullptr) return false;
    if (argumentCount < builtIn->minArgs || argumentCount > builtIn->maxArgs) {
        script.PlainBox("Error : Incorrect number of parameters, 'Function', 'Sub' : " + written);
        return true;
    }
    BuiltInCall call{script, script.Host(), {}, argumentCount, {}, ValueKind::String};
    call.args.resize(builtIn->maxArgs);
    for (int p = 0; p < builtIn->maxArgs; ++p) {
        BuiltInArg& arg = call.args[static_cast<std::size_t>(p)];
        if (p < argumentCount) {
            const Element& e = elements_[static_cast<std::size_t>(index + 1 + p)];
            arg.text = e.value;
            arg.kind = e.kind;
        } else {
            arg.text = std::string(builtIn->defaults[static_cast<std::size_t>(p)]);
            arg.kind = ValueKind::String;
        }
        if (!ReadArgument(builtIn->kinds[static_cast<std::size_t>(p)], arg, script.Host())) {
            DisplayScriptError(script,
                               "Error : Parameter " + std::to_string(p + 1) +
                                   " is no number or out of range, 'Function', 'Sub' : " + written,
                               0);
            return true;
        }
    }
    if (builtIn->run != nullptr) {
        builtIn->run(call);
    } else {
        RunService(*builtIn, call);
    }
    if (call.value.size() > script.Host().RunState().maxValueLength) {
        DisplayScriptError(script, "Error : Value too long, 'Function', 'Sub' : " + written, 0);
        return true;
    }
    value = std::move(call.value);
    kind = call.kind;
    return true;
}

}  // namespace quorvan
