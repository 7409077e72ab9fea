#include "pellavue/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "pellavue/TextOps.h"

namespace pellavue {

using text::InStr;
using text::Lower;
using text::Mid;
using text::Trim;

bool IsBatchCommandLine(const std::string& commandLine) {
    return InStr(Lower(commandLine), "-s ") > 0;
}

namespace {

// The value of the option at `at`, up to the nearest of the two ending
// options after it (which stops before the character that precedes them).
std::string OpenModeValue(const std::string& c, const std::string& lower, int at, const char* endA,
                          const char* endB) {
    const int a = InStr(at + 1, lower, endA);
    const int b = InStr(at + 1, lower, endB);
    int end = 0;
    if (a > 0 && b > 0) {
        end = std::min(a, b);
    } else {
        end = a > 0 ? a : b;
    }
    if (end == 0) return Trim(Mid(c, at + 3));
    return Trim(Mid(c, at + 3, end - at - 4));
}

}  // namespace

OpenCommand ParseOpenCommandLine(const std::string& commandLine) {
    const std::string& c = commandLine;
    const std::string lower = Lower(c);
    OpenCommand result;
    if (const int t = InStr(lower, "-t "); t > 0) {
        const std::string v = text::Upper(Mid(c, t + 2, 10));
        result.format = InStr(v, "RTF") > 0 ? "RTF" : "HTML";
    }
    if (const int i = InStr(lower, "-i "); i > 0) {
        result.fileName = OpenModeValue(c, lower, i, "-p ", "-o ");
    }
    if (const int p = InStr(lower, "-p "); p > 0) {
        result.folder = OpenModeValue(c, lower, p, "-i ", "-o ");
    }
    return result;
}

std::string CommandLineFolder(const std::string& folderValue) {
    if (folderValue.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::exists(folderValue, ec)) return {};
    const char last = folderValue.back();
    if (last == '/' || last == '\\') return folderValue;
    return folderValue + static_cast<char>(std::filesystem::path::preferred_separator);
}

std::optional<BatchCommand> ParseBatchCommandLine(const std::string& commandLine) {
    const std::string s = commandLine + " ";
    const std::string lower = Lower(s);
    BatchCommand result;

    const int i = InStr(lower, "-i ");
    if (i == 0) return std::nullopt;
    const int inputEnd = InStr(i + 5, s, " ");
    if (inputEnd == 0) return std::nullopt;
    result.input = Trim(Mid(s, i + 3, inputEnd - i - 3));
    if (result.input.empty()) return std::nullopt;

    result.extension = "htm";
    if (const int t = InStr(lower, "-t "); t > 0) {
        const int blank = InStr(t + 3, s, " ");
        if (blank > t + 3 && Lower(Mid(s, t + 3, blank - t - 3)) == "rtf") {
            result.extension = "rtf";
        }
    }

    if (const int o = InStr(lower, "-o "); o > 0) {
        const int blank = InStr(o + 5, s, " ");
        if (blank > o + 5) result.output = Trim(Mid(s, o + 3, blank - o - 3));
    }
    if (result.output.empty()) {
        // The extension replaces what follows the first "." among the last
        // seven characters of the input name.
        const int from = std::max(1, text::Len(result.input) - 6);
        const int dot = InStr(from, result.input, ".");
        result.output = dot > 0 ? text::Left(result.input, dot) + result.extension
                                : result.input + "." + result.extension;
    }
    return result;
}

void ApplicationTitle::OpenedFromCommandLine() {
    title_ = kReplaceable;
    keepChecked_ = false;
    keepEnabled_ = true;
}

void ApplicationTitle::OpenedByUser() {
    title_ = kKept;
    keepChecked_ = false;
    keepEnabled_ = false;
}

void ApplicationTitle::SetKeepWindow(bool keep) {
    keepChecked_ = keep;
    title_ = keep ? kKept : kReplaceable;
}

}  // namespace pellavue
