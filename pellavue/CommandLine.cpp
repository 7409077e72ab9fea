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

namespace {

// The output name of a batch conversion without "-o": the extension replaces
// what follows the first "." among the last seven characters of the input
// name.
std::string DerivedOutputName(const std::string& input, const std::string& extension) {
    const int from = std::max(1, text::Len(input) - 6);
    const int dot = InStr(from, input, ".");
    return dot > 0 ? text::Left(input, dot) + extension : input + "." + extension;
}

std::vector<std::string> SplitAtBlanks(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

}  // namespace

ViewerArguments ParseViewerArguments(const std::vector<std::string>& given) {
    using Request = ViewerArguments::Request;
    ViewerArguments result;
    std::vector<std::string> args = given;
    if (args.size() == 1 && args[0].starts_with('-') &&
        args[0].find_first_of(" \t") != std::string::npos) {
        args = SplitAtBlanks(args[0]);
    }
    auto wrong = [&result](std::string what, std::string name) {
        result.request = Request::Wrong;
        result.what = std::move(what);
        result.name = std::move(name);
        return result;
    };
    for (const std::string& arg : args) {
        if (arg == "-h" || arg == "-H" || arg == "--help" || arg == "-?") {
            result.request = Request::Help;
            return result;
        }
        if (arg == "--version") {
            result.request = Request::Version;
            return result;
        }
    }
    bool batch = false;
    std::string seen;
    // The value that plain words go on (joined by a blank), if any.
    std::string* value = nullptr;
    bool valueTaken = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool option = arg.size() == 2 && arg[0] == '-';
        if (!option) {
            if (arg.size() > 1 && arg[0] == '-') return wrong("unknown option", arg);
            if (value == nullptr) {
                if (!result.input.empty()) return wrong("unexpected argument", arg);
                value = &result.input;
            }
            if (!value->empty()) *value += ' ';
            *value += arg;
            valueTaken = true;
            continue;
        }
        if (value != nullptr && !valueTaken && value != &result.output) {
            return wrong("option without its value", args[i - 1]);
        }
        value = nullptr;
        const char letter = static_cast<char>(arg[1] | 0x20);
        if (std::string_view("sitpo").find(letter) == std::string_view::npos) {
            return wrong("unknown option", arg);
        }
        if (seen.find(letter) != std::string::npos) return wrong("option given twice", arg);
        seen += letter;
        switch (letter) {
            case 's':
                batch = true;
                break;
            case 't': {
                if (i + 1 >= args.size() || args[i + 1].starts_with('-')) {
                    return wrong("option without its value", arg);
                }
                const std::string format = Lower(args[++i]);
                if (format == "rtf") {
                    result.format = "RTF";
                } else if (format == "htm" || format == "html") {
                    result.format = "HTML";
                } else {
                    return wrong("unknown output format (rtf, htm or html)", args[i]);
                }
                break;
            }
            case 'i':
                if (!result.input.empty()) return wrong("option given twice", arg);
                value = &result.input;
                break;
            case 'p':
                value = &result.folder;
                break;
            case 'o':
                value = &result.output;
                break;
            default:
                break;
        }
        valueTaken = false;
    }
    // In open mode "-o" may stand without a value: it only ends the others.
    if (value != nullptr && !valueTaken && value != &result.output) {
        return wrong("option without its value", args.back());
    }
    if (batch) {
        if (result.input.empty()) return wrong("no input file given (-s -i FILE)", {});
        result.request = Request::Batch;
    } else {
        result.request = result.input.empty() ? Request::Window : Request::Open;
    }
    return result;
}

std::string OpenCommandLineText(const ViewerArguments& args) {
    std::string line;
    if (args.format) line += "-t " + *args.format + " ";
    line += "-i " + args.input;
    if (!args.folder.empty()) line += " -p " + args.folder;
    return line;
}

BatchCommand BatchCommandOf(const ViewerArguments& args) {
    BatchCommand command;
    command.input = args.input;
    command.extension = args.format == "RTF" ? "rtf" : "htm";
    command.output =
        args.output.empty() ? DerivedOutputName(args.input, command.extension) : args.output;
    return command;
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
    if (result.output.empty()) result.output = DerivedOutputName(result.input, result.extension);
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
