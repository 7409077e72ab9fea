#include "framework/ScriptServices.h"

#include <map>

namespace quorvan {

namespace {

std::map<std::string, ScriptService, std::less<>>& Services() {
    static std::map<std::string, ScriptService, std::less<>> services;
    return services;
}

}  // namespace

void RegisterScriptService(std::string_view name, ScriptService service) {
    Services()[std::string(name)] = service;
}

ScriptService FindScriptService(std::string_view name) {
    const auto& services = Services();
    const auto it = services.find(name);
    return it == services.end() ? nullptr : it->second;
}

}  // namespace quorvan
