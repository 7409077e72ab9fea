#include "transport/ip/EthernetConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {

namespace {

constexpr std::string_view kEthernetConfigFile = "\\ICF\\ETHERNET\\ETHERNET.ICF";
constexpr std::string_view kEthernetConfigFolder = "\\ICF\\ETHERNET\\";
constexpr std::string_view kEthernetKeyword = ":DECODE_ETHERNET_PROTOCOL";
constexpr std::string_view kIpKeyword = ":DECODE_IP_PROTOCOL";

struct ProtocolScript {
    std::int32_t number = 0;
    std::string scriptName;
};

struct EthernetTables {
    std::vector<ProtocolScript> ethernet;
    std::vector<ProtocolScript> ip;
    bool setUp = false;
};

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Tokens of a table line as the script language splits a line: blanks
// separate tokens, a double-quoted string is one token without its quotes,
// and each bracket, brace, parenthesis, comma and semicolon is a token of its
// own.
std::vector<std::string> SplitTableLine(std::string_view line) {
    constexpr std::string_view kSingles = "[],;{}()";
    std::vector<std::string> tokens;
    std::string current;
    const auto flush = [&] {
        if (!current.empty()) tokens.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            flush();
        } else if (c == '"') {
            flush();
            const std::size_t close = line.find('"', i + 1);
            const std::size_t stop = close == std::string_view::npos ? line.size() : close;
            tokens.emplace_back(line.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (kSingles.find(c) != std::string_view::npos) {
            flush();
            tokens.emplace_back(1, c);
        } else {
            current.push_back(c);
        }
    }
    flush();
    return tokens;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) !=
            std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

std::optional<std::string> Find(const std::vector<ProtocolScript>& table, std::int32_t number) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [number](const ProtocolScript& p) { return p.number == number; });
    if (it == table.end()) return std::nullopt;
    return it->scriptName;
}

}  // namespace

std::int32_t ParseEthernetConfigNumber(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (StartsWithNoCase(text, "&H")) {
        base = 16;
        text.remove_prefix(2);
    }
    std::int64_t value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) {
            digit = std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        }
        if (digit < 0) break;
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL) break;  // beyond any 32-bit number
    }
    if (base == 16) {
        // Hex digits give the 32-bit pattern, as the program's hex literals do.
        value &= 0xFFFFFFFFLL;
        const auto bits = static_cast<std::uint32_t>(value);
        const auto number = static_cast<std::int32_t>(bits);
        return negative ? -number : number;
    }
    value = std::min<std::int64_t>(value, INT32_MAX);
    return static_cast<std::int32_t>(negative ? -value : value);
}

void ReadEthernetConfigText(DecodeContext& ctx, std::string_view text) {
    auto& tables = ctx.Module<EthernetTables>();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        const std::string_view line = Trim(text.substr(start, stop - start));
        start = stop + 1;
        if (line.empty() || line.front() != ':') continue;
        const std::vector<std::string> tokens = SplitTableLine(line);
        if (tokens.size() != 3) continue;
        ProtocolScript entry{ParseEthernetConfigNumber(tokens[1]), tokens[2]};
        if (tokens[0] == kEthernetKeyword) {
            tables.ethernet.push_back(std::move(entry));
        } else if (tokens[0] == kIpKeyword) {
            tables.ip.push_back(std::move(entry));
        }
    }
}

void LoadEthernetConfig(DecodeContext& ctx) {
    auto& tables = ctx.Module<EthernetTables>();
    tables.ethernet.clear();
    tables.ip.clear();
    const std::filesystem::path path = ResolvePath(kEthernetConfigFile);
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    std::ostringstream content;
    content << file.rdbuf();
    ReadEthernetConfigText(ctx, content.str());
}

void SetupEthernetTables(DecodeContext& ctx) {
    auto& tables = ctx.Module<EthernetTables>();
    if (tables.setUp) return;
    LoadEthernetConfig(ctx);
    tables.setUp = true;
}

std::optional<std::string> FindEthernetProtocolScript(DecodeContext& ctx, std::int32_t number) {
    return Find(ctx.Module<EthernetTables>().ethernet, number);
}

std::optional<std::string> FindIpProtocolScript(DecodeContext& ctx, std::int32_t number) {
    return Find(ctx.Module<EthernetTables>().ip, number);
}

std::string GetEthernetScriptPath(DecodeContext&, const std::string& scriptName) {
    if (StartsWithNoCase(scriptName, "APP.PATH\\")) {
        return ResolvePathString(scriptName.substr(scriptName.find('\\')));
    }
    // A bare file name (no folder separator, no drive) lies beside the table.
    if (scriptName.find_first_of("\\/:") == std::string::npos) {
        return ResolvePathString(std::string(kEthernetConfigFolder) + scriptName);
    }
    return ResolvePathString(scriptName);
}

void RunEthernetScript(DecodeContext& ctx, const OctetView& octets, std::string_view indent,
                       const std::string& scriptName) {
    const std::string path = GetEthernetScriptPath(ctx, scriptName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    const std::array<ScriptParameter, 3> parameters = {{
        {"intIndex", std::to_string(octets.Position()), "NUMBER"},
        {"intLenInd", std::to_string(octets.Remaining()), "NUMBER"},
        {"strTab", std::string(indent), "STRING"},
    }};
    Seams().script->RunDecodeScript(ctx, path, parameters);
}

}  // namespace quorvan
