#include "tcap/TcapSplit.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "asn1/Asn1Host.h"
#include "framework/Conversions.h"
#include "platform/UserInterface.h"
#include "tcap/TcapOidFile.h"

namespace quorvan {

namespace {

namespace fs = std::filesystem;

constexpr const char* kIncomplete = "WARNING : Erros section not found or incomplete.";

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool Holds(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

std::string Erased(std::string text, std::string_view part) {
    for (std::size_t p; (p = text.find(part)) != std::string::npos;) text.erase(p, part.size());
    return text;
}

std::string FirstWord(std::string_view line) {
    const std::string_view t = TrimText(line);
    return std::string(t.substr(0, t.find_first_of(" \t")));
}

// The leading number of the text (an optional sign, then digits).
std::optional<std::int64_t> LeadingNumber(std::string_view text) {
    const std::string_view t = TrimText(text);
    std::size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    std::int64_t value = 0;
    const std::size_t digits = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && value < 1'000'000'000)
        value = value * 10 + (t[i++] - '0');
    if (i == digits) return std::nullopt;
    return negative ? -value : value;
}

bool IsMacroOperation(std::string_view trimmed) {
    return trimmed.ends_with(" OPERATION") || trimmed.ends_with("\tOPERATION");
}
bool IsMacroError(std::string_view trimmed) {
    return (trimmed.ends_with(" ERROR") || trimmed.ends_with("\tERROR")) &&
           !Holds(trimmed, "ERRORS");
}
bool IsObjectOperation(std::string_view line) {
    return Holds(line, " OPERATION ") && Holds(line, "::=");
}
bool IsObjectError(std::string_view line) {
    return Holds(line, " ERROR ") && Holds(line, "::=");
}
// Tabs count as blanks around the words of a code line.
bool IsCodeLine(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '\t', ' ');
    text.insert(0, " ");
    return Holds(text, " CODE ") && Holds(text, " local ") && Holds(text, " : ");
}

std::vector<std::string> DefaultHeader() {
    return {"",
            "--",
            "-- Test file for ASN.1 Interpreter",
            "-- " + ModuleFileDate(),
            "--",
            "TCAP-USER-PROTOCOL DEFINITIONS ::=",
            "",
            "BEGIN",
            ""};
}

const std::vector<std::string>& Trailer() {
    static const std::vector<std::string> kTrailer = {"",   "END", "", "--", "-- End of file.",
                                                      "--", ""};
    return kTrailer;
}

class Splitter {
  public:
    Splitter(Asn1Host& host, std::string path) : host_(host), path_(std::move(path)) {
        stem_ = SplitStem(path_);
    }

    SplitResult Run(const std::vector<std::string>& lines) {
        enum class Notation { kNone, kMacro, kObject };
        Notation notation = Notation::kNone;
        for (const std::string& line : lines) {
            const std::string_view t = TrimText(line);
            if (IsMacroOperation(t) && !Holds(line, "::=")) {
                notation = Notation::kMacro;
                break;
            }
            if (IsObjectOperation(line)) {
                notation = Notation::kObject;
                break;
            }
        }
        if (notation == Notation::kNone) {
            Box(kIncomplete);
            return result_;
        }
        host_.SetOutputToFile(-1);
        host_.DateAndTimeStamp();
        for (const char* line : {"",
                                 "Split TCAP ANS.1 User module into individual Operation "
                                 "Code files.",
                                 "", ""})
            host_.PrintPlain(line);
        host_.PrintPlain("Open file : " + path_);
        host_.PrintPlain("");
        if (notation == Notation::kMacro) {
            Macro(lines);
        } else {
            Object(lines);
        }
        host_.PrintPlain("");
        host_.PrintPlain("Close file : " + path_);
        host_.PrintPlain("");
        host_.SetOutputToFile(0);
        if (result_.complete) {
            Box("Input File = " + path_ +
                "\n\nTotal number of OPERATIONS found = " + std::to_string(result_.operations) +
                "\n\nTotal number of ERRORS found = " + std::to_string(result_.errors));
        } else {
            Box(kIncomplete);
        }
        return result_;
    }

  private:
    void Box(std::string text) {
        platform::MessageBox box;
        box.text = std::move(text);
        host_.Ui().ShowMessage(box);
    }

    const std::vector<std::string>& Header() const {
        return header_.empty() ? defaultHeader_ : header_;
    }

    bool WriteFile(const std::string& name, const std::vector<std::string>& body) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        const auto put = [&](const std::vector<std::string>& part) {
            for (const std::string& line : part) out << line << "\r\n";
        };
        put(Header());
        put(body);
        put(Trailer());
        return static_cast<bool>(out);
    }

    void WriteOperation(std::int64_t code, const std::vector<std::string>& body) {
        const std::string name = SplitOperationFile(stem_, code);
        std::error_code ec;
        if (fs::exists(name, ec))
            Box("Warning : Following file will be overwritten.\n\nFile : " + name);
        WriteFile(name, body);
        host_.PrintPlain("Operation Code File created  : " + name);
    }

    // The errors part: from its first line to the line beginning with "END".
    std::size_t Errors(const std::vector<std::string>& lines, std::size_t k,
                       std::vector<std::string>& body, bool convert) {
        for (; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            if (Upper(line).starts_with("END")) {
                WriteFile(stem_ + ".ERRORS.ASN1.txt", body);
                result_.complete = true;
                return k;
            }
            const std::string_view t = TrimText(line);
            if (!convert) {
                if (IsMacroError(t)) ++result_.errors;
                body.push_back(line);
                continue;
            }
            if (IsObjectError(line)) {
                ++result_.errors;
                body.push_back(line.substr(0, line.find("::=")));
                currentName_ = FirstWord(line);
                continue;
            }
            if (KeywordWithType(line, body)) continue;
            if (IsCodeLine(line)) {
                const std::string code = CodeText(line);
                const std::string closing = " ::= localValue : " + code;
                body.push_back(closing);
                if (k + 1 < lines.size() && TrimText(lines[k + 1]) == "}") {
                    ++k;
                } else {
                    Box("Error : closing '}' for ERROR " + closing + "not found ");
                }
                continue;
            }
            body.push_back(line);
        }
        return k;
    }

    void Macro(const std::vector<std::string>& lines) {
        bool begun = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            const std::string_view t = TrimText(line);
            if (IsMacroOperation(t)) {
                begun = true;
                ++result_.operations;
                std::vector<std::string> body;
                for (; k < lines.size(); ++k) {
                    body.push_back(lines[k]);
                    const std::string upper = Upper(lines[k]);
                    if (Holds(upper, "LOCALVALUE") && Holds(upper, "::=") &&
                        !TrimText(lines[k]).starts_with("--"))
                        break;
                }
                if (k >= lines.size()) return;
                const auto code = LeadingNumber(
                    Erased(Erased(Erased(Upper(lines[k]), "::="), ":"), "LOCALVALUE"));
                if (code) WriteOperation(*code, body);
                continue;
            }
            if (IsMacroError(t)) {
                std::vector<std::string> body;
                Errors(lines, k, body, false);
                return;
            }
            if (!begun) header_.push_back(line);
        }
    }

    // The code of an information-object code line: the line upper-cased
    // without "CODE", ":" and "LOCAL".
    static std::string CodeText(const std::string& line) {
        const std::string text = Erased(Erased(Erased(Upper(line), "CODE"), ":"), "LOCAL");
        const auto n = LeadingNumber(text);
        return n ? std::to_string(*n) : std::string(TrimText(text));
    }

    // "ARGUMENT Type", "RESULT Type", "PARAMETER Type": the keyword alone,
    // then a line naming the type after the operation or error.
    bool KeywordWithType(const std::string& line, std::vector<std::string>& body) const {
        struct Keyword {
            std::string_view word;
            std::string_view suffix;
        };
        static constexpr Keyword kKeywords[] = {
            {"ARGUMENT", "Arg  "}, {"RESULT", "Res  "}, {"PARAMETER", "Param  "}};
        const std::string_view t = TrimText(line);
        for (const Keyword& k : kKeywords) {
            if (!t.starts_with(k.word) || t.size() <= k.word.size()) continue;
            if (t[k.word.size()] != ' ' && t[k.word.size()] != '\t') continue;
            std::string type(TrimText(t.substr(k.word.size())));
            if (type.empty()) return false;
            const std::string indent = line.substr(0, line.find_first_not_of(" \t"));
            body.push_back(indent + std::string(k.word));
            body.push_back(indent + "\t" + currentName_ + std::string(k.suffix) + type);
            return true;
        }
        return false;
    }

    void Object(const std::vector<std::string>& lines) {
        // First pass: the codes of the errors.
        std::vector<std::pair<std::string, std::string>> codes;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (!IsObjectError(lines[k])) continue;
            const std::string name = FirstWord(lines[k]);
            for (std::size_t j = k + 1; j < lines.size(); ++j) {
                if (!IsCodeLine(lines[j])) continue;
                const std::size_t colon = lines[j].find(':');
                const std::string_view after = std::string_view(lines[j]).substr(colon + 1);
                const auto n = LeadingNumber(after);
                codes.emplace_back(name, std::to_string(n.value_or(0)));
                break;
            }
        }
        if (codes.empty()) {
            Box("Error : No ERROR definitions found in file " + path_);
            return;
        }
        const auto codeOf = [&](const std::string& name) -> const std::string* {
            for (const auto& [n, c] : codes)
                if (n == name) return &c;
            return nullptr;
        };
        bool begun = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            if (IsObjectOperation(line)) {
                begun = true;
                ++result_.operations;
                std::string header = line.substr(0, line.find("::="));
                currentName_ = std::string(TrimText(Erased(header, "OPERATION")));
                std::vector<std::string> body = {header};
                bool inErrors = false;
                for (++k; k < lines.size(); ++k) {
                    const std::string& l = lines[k];
                    const std::string_view t = TrimText(l);
                    if (IsCodeLine(l)) {
                        const std::string code = CodeText(l);
                        body.push_back(" ::= localValue : " + code);
                        if (const auto n = LeadingNumber(code)) WriteOperation(*n, body);
                        break;
                    }
                    if (t.starts_with("ERRORS ") && Holds(l, " {")) {
                        inErrors = true;
                        body.push_back(l);
                        continue;
                    }
                    if (inErrors) {
                        const bool last = t.ends_with("}");
                        const std::string name = FirstWord(l);
                        if (const std::string* code = codeOf(name)) {
                            body.push_back("\t\t-- " + name + " localValue : " + *code +
                                           (last ? " }" : ","));
                        } else {
                            if (!name.empty() && name != "}")
                                Box("Error : Can not find code for Error : " + name);
                            body.push_back(l);
                        }
                        if (last) inErrors = false;
                        continue;
                    }
                    if (KeywordWithType(l, body)) continue;
                    body.push_back(l);
                }
                continue;
            }
            if (IsObjectError(line)) {
                std::vector<std::string> body;
                Errors(lines, k, body, true);
                return;
            }
            if (!begun) header_.push_back(line);
        }
    }

    Asn1Host& host_;
    std::string path_;
    std::string stem_;
    std::vector<std::string> header_;
    const std::vector<std::string> defaultHeader_ = DefaultHeader();
    std::string currentName_;
    SplitResult result_;
};

}  // namespace

std::string SplitStem(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.find('.', nameStart);
    return std::string(path.substr(0, dot));
}

std::string SplitOperationFile(std::string_view stem, std::int64_t code) {
    if (code < 0) code += 256;
    std::string number = std::to_string(code);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return std::string(stem) + "OP" + number + ".ASN1.txt";
}

SplitResult SplitTcapUserModule(Asn1Host& host, const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    Splitter splitter(host, path);
    return splitter.Run(lines);
}

}  // namespace quorvan
