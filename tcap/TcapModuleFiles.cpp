// The module files and names of the current component: the operation module
// of a TCAP user's operation code, the operation and error names read from
// those files, the error module extracted from the user's errors file and
// the component module that assigns the component's parameter type to its
// name. Extracted and component modules are kept in memory by name: nothing
// is written into the data folder, and two runs at once cannot disturb each
// other.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <unordered_map>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "platform/UserInterface.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapTracker.h"

namespace quorvan {

// Words compare as views: a string against a literal would compare the
// characters before the lengths.
using namespace std::string_view_literals;

namespace {

bool Holds(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Where the upper-case part first stands in the line, letters compared
// without their case; npos when it does not.
std::size_t FindIgnoringCase(std::string_view line, std::string_view upperPart) {
    const auto same = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    const auto at = std::search(line.begin(), line.end(), upperPart.begin(), upperPart.end(), same);
    return at == line.end() && !upperPart.empty() ? std::string_view::npos
                                                  : static_cast<std::size_t>(at - line.begin());
}

bool HoldsIgnoringCase(std::string_view line, std::string_view upperPart) {
    return FindIgnoringCase(line, upperPart) != std::string_view::npos;
}

bool IsLocalValueLine(std::string_view line) {
    return Holds(line, "::=") && Holds(line, "localValue");
}

bool HasInnerBlank(std::string_view line) {
    const std::string_view t = TrimText(line);
    return t.find_first_of(" \t") != std::string_view::npos;
}

std::string FirstWord(std::string_view line) {
    const std::string_view t = TrimText(line);
    return std::string(t.substr(0, t.find_first_of(" \t")));
}

std::string Removed(std::string text, std::string_view chars) {
    std::erase_if(text, [&](char c) { return chars.find(c) != std::string_view::npos; });
    return text;
}

std::int64_t NumberOf(std::string_view text) {
    const std::string_view t = TrimText(text);
    std::int64_t value = 0;
    std::size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) ++i;
    if (i >= t.size()) return -1;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
        if (value > (std::int64_t{1} << 40)) return -1;
        value = value * 10 + (t[i] - '0');
    }
    return negative ? -value : value;
}

void AppendTrailer(std::vector<std::string>& target) {
    for (const char* line : {"", "END ", "", "-- End of file", ""}) target.emplace_back(line);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::shared_ptr<const std::string> SharedText(const std::vector<std::string>& lines) {
    return std::make_shared<const std::string>(Joined(lines));
}

// The lines of a module text as the writers read them.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Modules cut from a source are kept with the source they were cut from
// (the same lines or text object while the source stays the same): the same
// operation's component is cut once, not for every message.
struct CutModule {
    std::shared_ptr<const void> source;
    std::string date;
    std::shared_ptr<const std::string> text;  // null: the source had nothing to cut
};

constexpr std::size_t kKeptCutModules = 512;

std::unordered_map<std::string, CutModule>& CutModules() {
    thread_local std::unordered_map<std::string, CutModule> kept;
    return kept;
}

const CutModule* KeptCut(const std::string& key, const std::shared_ptr<const void>& source,
                         std::string_view date = {}) {
    const auto& kept = CutModules();
    const auto it = kept.find(key);
    if (it == kept.end() || it->second.source != source || it->second.date != date) return nullptr;
    return &it->second;
}

std::shared_ptr<const std::string> KeepCut(const std::string& key,
                                           std::shared_ptr<const void> source,
                                           std::shared_ptr<const std::string> text,
                                           std::string date = {}) {
    auto& kept = CutModules();
    if (kept.size() >= kKeptCutModules) kept.clear();
    kept[key] = CutModule{std::move(source), std::move(date), text};
    return text;
}

constexpr const char* kComponentMissing =
    "Error : Can not find file for 'Component Portion' ASN.1 module for TCAP User protocol.";
constexpr const char* kReturnErrorMissing =
    "Error : Can not find file for 'Return Error' ASN.1 module for TCAP User protocol.";

// The names an operation module gives: its operation's name and its list of
// errors by local value. The file's lines stay one object while the file is
// unchanged, so each module is read once, not once a component; the entry
// holds the lines, so that their address names no other object later.
struct OperationModuleNames {
    std::shared_ptr<const std::vector<std::string>> lines;
    bool operationRead = false;
    std::optional<std::string> operation;
    bool errorsRead = false;
    std::vector<std::pair<std::int64_t, std::string>> errors;
};

OperationModuleNames& NamesOf(const std::shared_ptr<const std::vector<std::string>>& lines) {
    thread_local std::unordered_map<const void*, OperationModuleNames> kept;
    OperationModuleNames& names = kept[lines.get()];
    if (!names.lines) names.lines = lines;
    return names;
}

// The first word of the module's first OPERATION line.
const std::optional<std::string>& OperationNameOf(OperationModuleNames& names) {
    if (names.operationRead) return names.operation;
    names.operationRead = true;
    for (const std::string& line : *names.lines) {
        const std::string_view t = TrimText(line);
        if (t.empty() || t.starts_with("--") || !Holds(line, " OPERATION")) continue;
        names.operation = FirstWord(line);
        break;
    }
    return names.operation;
}

// The errors listed after "ERRORS" up to the next assignment, each with the
// number of its local value, in the module's order.
const std::vector<std::pair<std::int64_t, std::string>>& ErrorsOf(OperationModuleNames& names) {
    if (names.errorsRead) return names.errors;
    names.errorsRead = true;
    bool inList = false;
    for (const std::string& line : *names.lines) {
        const std::string_view t = TrimText(line);
        if (t.empty()) continue;
        if (!inList) {
            inList = t.starts_with("ERRORS");
            continue;
        }
        if (Holds(line, "::=")) break;
        const std::size_t at = FindIgnoringCase(line, "LOCALVALUE");
        if (at == std::string_view::npos) continue;
        std::string name = line.substr(0, at);
        for (std::size_t p; (p = name.find("--")) != std::string::npos;) name.erase(p, 2);
        names.errors.emplace_back(NumberOf(Removed(line.substr(at + 10), ",}:")),
                                  std::string(TrimText(name)));
    }
    return names.errors;
}

}  // namespace

std::string CTcapOID::OperationModuleName(std::string_view baseDir, std::string_view baseFile,
                                          std::int64_t code) {
    // A component asks for its operation module several times: the last
    // answer holds while the names resolve in the same round.
    struct Last {
        std::uint64_t round = 0;
        std::string baseDir;
        std::string baseFile;
        std::int64_t code = 0;
        std::string path;
    };
    thread_local Last last;
    const std::uint64_t round = TcapNameRound();
    if (round == last.round && code == last.code && baseDir == last.baseDir &&
        baseFile == last.baseFile)
        return last.path;
    std::string number = std::to_string(code);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    last.path = TcapResolvedPath("\\" + std::string(baseDir) + std::string(baseFile) + "OP" +
                                 number + ".ASN1.txt");
    last.round = round;
    last.code = code;
    last.baseDir.assign(baseDir);
    last.baseFile.assign(baseFile);
    return last.path;
}

std::string CTcapOID::DirFile(std::string_view name) const {
    return TcapResolvedPath("\\" + baseDir_ + std::string(name));
}

const std::string* CTcapOID::WrittenModule(std::string_view name) const {
    const auto it = written_.find(name);
    return it == written_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const std::string> CTcapOID::WrittenModuleText(std::string_view name) const {
    const auto it = written_.find(name);
    return it == written_.end() ? nullptr : it->second;
}

bool CTcapOID::FindInvokeByOpCode() {
    if (!transactionSelected_) return false;
    for (const TcapInvokeSlot& slot : transactions_[static_cast<std::size_t>(current_)].slots) {
        if (slot.state != 0 || slot.opCode != opCode_ || slot.invokeId != invokeId_) continue;
        bool out = false;
        const std::string oid = slot.oid;
        if (!LookupCurrentOid(oid, out)) return false;
        currentOid_ = oid;
        currentOidSet_ = true;
        return true;
    }
    return false;
}

bool CTcapOID::FindInvokeById() {
    if (!transactionSelected_) return false;
    for (const TcapInvokeSlot& slot : transactions_[static_cast<std::size_t>(current_)].slots) {
        if (slot.state != 0 || slot.invokeId != invokeId_) continue;
        bool out = false;
        const std::string oid = slot.oid;
        const std::int64_t code = slot.opCode;
        if (!LookupCurrentOid(oid, out)) return false;
        currentOid_ = oid;
        currentOidSet_ = true;
        opCode_ = code;
        opCodeSet_ = true;
        return true;
    }
    return false;
}

std::string CTcapOID::GetASN1ModuleFile() {
    if (!opCodeSet_ || (!currentOidSet_ && !defaultSet_)) return {};
    const bool answers =
        msgType_ != "Begin"sv && msgType_ != "Continue"sv && msgType_ != "Unidirectional"sv;
    if (!(answers && FindInvokeByOpCode())) {
        if (!currentOidSet_ && !Holds(label_, "(default)")) label_ += "(default)";
    }
    return OperationModuleName(baseDir_, baseFile_, opCode_);
}

std::string CTcapOID::GetOpCodeName() {
    if (!opCodeSet_) return {};
    const std::string file = GetASN1ModuleFile();
    if (file.empty()) return {};
    const auto lines = TcapModuleFileLines(file);
    if (!lines) return {};
    const std::optional<std::string>& name = OperationNameOf(NamesOf(lines));
    return name ? *name + "(" + label_ + ")" : std::string();
}

std::string CTcapOID::GetNewErrorCodeName() {
    if (!dtidSet_ || !invokeIdSet_ || !FindInvokeById()) return {};
    const auto lines = TcapModuleFileLines(OperationModuleName(baseDir_, baseFile_, opCode_));
    if (!lines) return {};
    for (const auto& [code, name] : ErrorsOf(NamesOf(lines))) {
        if (code != errorCode_) continue;
        errorName_ = name;
        errorFound_ = true;
        return errorName_ + " (OriginatingOpCode = " + std::to_string(opCode_) + " " +
               GetOpCodeName() + ")";
    }
    return {};
}

std::string CTcapOID::GetNewErrorASN1ModuleFile() {
    if (msgType_ != "End"sv && msgType_ != "Abort"sv && msgType_ != "Continue"sv) return {};
    if (!errorCodeSet_ || compType_ != "ReturnError"sv || !dtidSet_ || !invokeIdSet_) return {};
    if (!FindInvokeById() || !errorFound_) return {};
    const auto lines = TcapModuleFileLines(DirFile(baseFile_ + ".ERRORS.ASN1.txt"));
    if (!lines) return {};
    const std::string name = DirFile("ERROR.ASN1.txt");
    const std::string date = ModuleFileDate();
    const std::string key = "ERROR|" + baseFile_ + "|" + errorName_;
    if (const CutModule* kept = KeptCut(key, lines, date)) {
        if (!kept->text) return {};
        written_[name] = kept->text;
        return name;
    }
    std::vector<std::string> module = {"",
                                       "--",
                                       "-- " + baseFile_ + " Error file",
                                       "--",
                                       "-- Date : " + date,
                                       "--",
                                       "",
                                       Upper(TrimText(baseFile_)) + "-PROTOCOL DEFINITIONS ::=",
                                       "",
                                       "BEGIN",
                                       ""};
    bool copying = false;
    bool complete = false;
    for (const std::string& line : *lines) {
        if (!copying) {
            const std::string_view t = TrimText(line);
            const bool named = t.starts_with(errorName_) && t.size() > errorName_.size() &&
                               (t[errorName_.size()] == ' ' || t[errorName_.size()] == '\t');
            if (!named || t.find("ERROR", errorName_.size()) == std::string_view::npos) continue;
            copying = true;
        }
        module.push_back(line);
        if (HoldsIgnoringCase(line, "LOCALVALUE") && Holds(line, "::=")) {
            complete = true;
            break;
        }
    }
    if (!complete) {
        KeepCut(key, lines, nullptr, date);
        return {};
    }
    for (const char* line : {"", "END", "", "--", "-- End of file.", "--", ""})
        module.emplace_back(line);
    written_[name] = KeepCut(key, lines, SharedText(module), date);
    return name;
}

std::string CTcapOID::GetASN1ComponentFile(DecodeContext& ctx) {
    std::string source;
    std::string target;
    bool (*writer)(const std::vector<std::string>&, std::vector<std::string>&) = nullptr;
    const char* missing = kComponentMissing;
    if (compType_ == "Invoke"sv) {
        source = GetASN1ModuleFile();
        target = DirFile("Invoke.ASN1.txt");
        writer = &WriteInvokeComponentModule;
    } else if (compType_ == "ReturnResult"sv) {
        source = GetASN1ModuleFile();
        target = DirFile("ReturnResult.ASN1.txt");
        writer = &WriteReturnResultComponentModule;
    } else if (compType_ == "ReturnError"sv) {
        source = GetNewErrorASN1ModuleFile();
        target = DirFile("ReturnError.ASN1.txt");
        writer = &WriteReturnErrorComponentModule;
        missing = kReturnErrorMissing;
    } else {
        return {};
    }
    // The source: a module this tracker wrote (the extracted error) or an
    // operation module file; either object stays the same while its text does.
    std::shared_ptr<const void> identity;
    std::shared_ptr<const std::string> writtenSource;
    std::shared_ptr<const std::vector<std::string>> fileLines;
    if (!source.empty()) {
        writtenSource = WrittenModuleText(source);
        if (writtenSource) {
            identity = writtenSource;
        } else {
            fileLines = TcapModuleFileLines(source);
            identity = fileLines;
        }
    }
    if (!identity) {
        platform::MessageBox box;
        box.text = std::string(missing) + "\n\nFile : " + source;
        ctx.Reports().ShowMessage(box);
        ctx.Printer().PrintLine("", "", "", 0);
        ctx.Printer().PrintLine("", kComponentMissing, "", 0);
        ctx.Printer().PrintLine("", "", "", 0);
        return {};
    }
    const std::string key = compType_ + "|" + source;
    std::shared_ptr<const std::string> text;
    if (const CutModule* kept = KeptCut(key, identity)) {
        text = kept->text;
    } else {
        std::vector<std::string> module;
        const bool cut =
            writtenSource ? writer(LinesOf(*writtenSource), module) : writer(*fileLines, module);
        text = KeepCut(key, identity, cut ? SharedText(module) : nullptr);
    }
    if (!text) return {};
    written_[target] = std::move(text);
    return target;
}

void CTcapOID::FollowASN1ComponentFile() {
    if (compType_ == "Invoke"sv || compType_ == "ReturnResult"sv) {
        GetASN1ModuleFile();
    } else if (compType_ == "ReturnError"sv) {
        GetNewErrorASN1ModuleFile();
    }
}

std::string CTcapOID::MakeTypeAssignmentLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::string(line);
    const std::size_t blank = line.find(' ', first);
    if (blank == std::string_view::npos) return std::string(line);
    return std::string(line.substr(0, blank + 1)) + " ::= " + std::string(line.substr(blank));
}

namespace {

// The awaited named-type line becomes an assignment; any other line is
// written as it is.
void WriteAwaited(std::vector<std::string>& target, const std::string& line, bool& awaited) {
    if (awaited && HasInnerBlank(line)) {
        target.push_back(CTcapOID::MakeTypeAssignmentLine(line));
        awaited = false;
    } else {
        target.push_back(line);
    }
}

}  // namespace

bool CTcapOID::WriteInvokeComponentModule(const std::vector<std::string>& source,
                                          std::vector<std::string>& target) {
    bool awaited = false;
    bool written = false;
    for (const std::string& line : source) {
        const std::string_view t = TrimText(line);
        if (IsLocalValueLine(line) || Holds(line, "ERRORS") || t == "LINKED"sv || t == "RESULT"sv) {
            AppendTrailer(target);
            return written;
        }
        if (Holds(line, " OPERATION") || Holds(line, "ARGUMENT") || Holds(line, "PARAMETER")) {
            awaited = true;
            continue;
        }
        if (awaited && HasInnerBlank(line)) {
            target.push_back(MakeTypeAssignmentLine(line));
            written = true;
            awaited = false;
            continue;
        }
        target.push_back(line);
    }
    return written;
}

bool CTcapOID::WriteReturnResultComponentModule(const std::vector<std::string>& source,
                                                std::vector<std::string>& target) {
    bool header = true;
    bool inResult = false;
    bool awaited = false;
    bool closed = false;
    bool written = false;
    for (const std::string& line : source) {
        const std::string_view t = TrimText(line);
        if (header) {
            if (Holds(line, " OPERATION") || t == "ARGUMENT"sv || t == "PARAMETER"sv) {
                header = false;
            } else {
                target.push_back(line);
                continue;
            }
        }
        if (!inResult) {
            if (t == "RESULT"sv) {
                inResult = true;
                awaited = true;
            }
            continue;
        }
        if (IsLocalValueLine(line)) break;
        if (closed || Holds(line, "ERRORS") || Holds(line, "LINKED")) {
            closed = true;
            continue;
        }
        WriteAwaited(target, line, awaited);
        written = true;
    }
    AppendTrailer(target);
    return written;
}

bool CTcapOID::WriteReturnErrorComponentModule(const std::vector<std::string>& source,
                                               std::vector<std::string>& target) {
    bool header = true;
    bool skipping = false;
    bool awaited = false;
    bool written = false;
    for (const std::string& line : source) {
        if (IsLocalValueLine(line)) {
            AppendTrailer(target);
            return written;
        }
        if (header) {
            if (Holds(line, " ERROR")) {
                header = false;
                skipping = true;
                continue;
            }
            target.push_back(line);
            written = true;
            continue;
        }
        if (skipping) {
            if (Holds(line, "PARAMETER") || Holds(line, "ARGUMENT")) {
                skipping = false;
                awaited = true;
            }
            continue;
        }
        WriteAwaited(target, line, awaited);
    }
    return written;
}

}  // namespace quorvan
