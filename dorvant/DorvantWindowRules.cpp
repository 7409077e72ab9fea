#include "dorvant/DorvantWindowRules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "dorvant/Dravel.h"
#include "framework/Conversions.h"

namespace quorvan {
namespace {

std::size_t LastSeparator(std::string_view path) {
    return path.find_last_of("\\/");
}

// The position of the last point of the path's file part, or npos.
std::size_t ExtensionPoint(std::string_view path) {
    const std::size_t point = path.rfind('.');
    if (point == std::string_view::npos) return point;
    const std::size_t separator = LastSeparator(path);
    if (separator != std::string_view::npos && separator > point) return std::string_view::npos;
    return point;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string WithUpperCasePatterns(std::string_view filter) {
    std::string out;
    std::size_t start = 0;
    bool patterns = false;  // the parts alternate: shown name, patterns
    while (start <= filter.size()) {
        const std::size_t bar = filter.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? filter.size() : bar;
        const std::string_view part = filter.substr(start, end - start);
        if (!out.empty() || start > 0) out += '|';
        out += part;
        if (patterns) {
            std::vector<std::string> listed;
            std::size_t from = 0;
            while (from <= part.size()) {
                const std::size_t semi = part.find(';', from);
                const std::size_t stop = semi == std::string_view::npos ? part.size() : semi;
                listed.emplace_back(TrimText(part.substr(from, stop - from), " "));
                if (semi == std::string_view::npos) break;
                from = semi + 1;
            }
            for (const std::string& one : std::vector<std::string>(listed)) {
                const std::string upper = Upper(one);
                if (one.empty() || std::find(listed.begin(), listed.end(), upper) != listed.end())
                    continue;
                listed.push_back(upper);
                out += ";" + upper;
            }
        }
        patterns = !patterns;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

std::string ProposedDorvantSaveAsName(std::string_view openFileName, bool clipboardDecoded,
                                      bool preserveExtension) {
    if (clipboardDecoded) return "Clipboard.dorvant.txt";
    const std::string_view name = TrimText(openFileName, " ");
    if (name.empty()) return "dorvant.txt";
    if (preserveExtension) return std::string(name) + ".dorvant.txt";
    const std::size_t point = ExtensionPoint(name);
    if (point != std::string_view::npos)
        return std::string(name.substr(0, point + 1)) + "dorvant.txt";
    return std::string(name) + ".dorvant.txt";
}

std::string ProposedConversionName(std::string_view openFileName, std::int16_t inputFormat) {
    const std::string_view name = TrimText(openFileName, " ");
    std::string proposed;
    if (name.empty()) {
        proposed = "dorvant";
    } else if (const std::size_t point = ExtensionPoint(name); point != std::string_view::npos) {
        proposed = std::string(name.substr(0, point + 1)) + "dorvant";
    } else {
        proposed = std::string(name) + ".dorvant";
    }
    const bool textInput = inputFormat == 1 || inputFormat == 3 || inputFormat == 4;
    return proposed + (textInput ? ".bin" : ".hex.txt");
}

const char* ConversionSaveFilter(std::int16_t inputFormat) {
    const bool textInput = inputFormat == 1 || inputFormat == 3 || inputFormat == 4;
    return textInput ? kDorvantBinaryFilter : kDorvantTextFilter;
}

std::string FolderOfPath(std::string_view path) {
    const std::size_t separator = LastSeparator(path);
    return separator == std::string_view::npos ? std::string()
                                               : std::string(path.substr(0, separator));
}

std::string NameOfPath(std::string_view path) {
    const std::size_t separator = LastSeparator(path);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

bool HoldsSeparator(std::string_view path) {
    return LastSeparator(path) != std::string_view::npos;
}

std::string JoinFolder(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/' && out.back() != '\\') out += '/';
    return out + std::string(name);
}

bool SamePathIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Upper(a) == Upper(b);
}

std::vector<std::string> ListAsn1ModuleNames(const std::string& folder) {
    if (folder.empty()) return {};
    std::vector<std::string> names;
    for (const std::string& path : ListWildcardFiles(JoinFolder(folder, "*.ASN1.TXT")))
        names.push_back(NameOfPath(path));
    return names;
}

PanePlace OutputPanePlace(int windowWidth, int windowHeight) {
    return {100, 550, std::max(windowWidth, 350) - 350, std::max(windowHeight, 2600) - 1400};
}

}  // namespace quorvan
