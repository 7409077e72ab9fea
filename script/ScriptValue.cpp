#include "script/ScriptValue.h"

#include <array>

namespace quorvan {

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

struct KindNameEntry {
    ValueKind kind;
    std::string_view name;
};
constexpr std::array<KindNameEntry, 7> kKindNames = {{
    {ValueKind::Number, "NUMBER"},
    {ValueKind::String, "STRING"},
    {ValueKind::StringLiteral, "STRING_LITERAL"},
    {ValueKind::Boolean, "BOOLEAN"},
    {ValueKind::Operator, "OPERATOR"},
    {ValueKind::Call, "CALL"},
    {ValueKind::CallArgument, "CALL_ARGUMENT"},
}};

}  // namespace

std::string_view KindName(ValueKind kind) {
    for (const KindNameEntry& e : kKindNames) {
        if (e.kind == kind) return e.name;
    }
    return "";
}

ValueKind KindFromName(std::string_view name) {
    for (const KindNameEntry& e : kKindNames) {
        if (SameText(e.name, name)) return e.kind;
    }
    return ValueKind::None;
}

ValueKind KindOfType(std::string_view typeWord) {
    if (SameText(typeWord, "INTEGER") || SameText(typeWord, "LONG")) return ValueKind::Number;
    if (SameText(typeWord, "STRING")) return ValueKind::String;
    if (SameText(typeWord, "BOOLEAN")) return ValueKind::Boolean;
    return ValueKind::None;
}

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

std::string TrimBlanksAndTabs(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    std::size_t last = text.size();
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
    return std::string(text.substr(first, last - first));
}

std::string SqueezeUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t') out.push_back(Upper(c));
    }
    return out;
}

bool IsTrueText(std::string_view text) {
    return SameText(text, "TRUE");
}

}  // namespace quorvan
