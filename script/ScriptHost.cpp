#include "script/ScriptHost.h"

#include <fstream>
#include <system_error>

#include "framework/Conversions.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "script/CScriptVar.h"
#include "script/ScriptValue.h"

namespace quorvan {

namespace {

constexpr std::size_t kMaxCachedFiles = 64;

}  // namespace

void PrepareScriptSource(ScriptSource& source) {
    source.trimmed.clear();
    source.squeezed.clear();
    source.trimmed.reserve(source.lines.size());
    source.squeezed.reserve(source.lines.size());
    for (const std::string& line : source.lines) {
        source.trimmed.push_back(TrimBlanksAndTabs(line));
        source.squeezed.push_back(SqueezeUpper(source.trimmed.back()));
    }
}

std::shared_ptr<const ScriptSource> ScriptFileCache::Load(const std::string& path) {
    const std::filesystem::path native = NativePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(native, ec)) return nullptr;
    const std::uintmax_t size = std::filesystem::file_size(native, ec);
    if (ec) return nullptr;
    const auto written = std::filesystem::last_write_time(native, ec);
    if (ec) return nullptr;
    if (const auto it = entries_.find(path);
        it != entries_.end() && it->second.size == size && it->second.written == written) {
        return it->second.source;
    }
    std::ifstream in(native, std::ios::binary);
    if (!in) return nullptr;
    auto source = std::make_shared<ScriptSource>();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        source->lines.push_back(std::move(line));
    }
    PrepareScriptSource(*source);
    if (entries_.size() >= kMaxCachedFiles) entries_.clear();
    entries_[path] = Entry{size, written, source};
    return source;
}

void ScriptHost::VarSave(const std::string& user, const std::string& name, const std::string& value,
                         std::int16_t lifetime) {
    ScriptVars().VarSave(user, name, value, lifetime);
}

std::string ScriptHost::VarRead(const std::string& user, const std::string& name) {
    return ScriptVars().VarRead(user, name);
}

void ScriptHost::VarDelete(const std::string& user, const std::string& name) {
    ScriptVars().VarDelete(user, name);
}

std::string ScriptHost::ResolveFilePath(const std::string& path) {
    return ResolvePathString(path);
}

std::int32_t ScriptHost::Hex2Decimal(std::string_view hex) {
    return ::quorvan::Hex2Decimal(hex);
}

}  // namespace quorvan
