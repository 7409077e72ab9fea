#include "asn1/Asn1Module.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "asn1/Asn1Class.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Per.h"
#include "asn1/Asn1Util.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/DecodingSession.h"
#include "platform/LineReader.h"

namespace quorvan {

namespace {

constexpr int kTokenLimit = 32767;
// Expansion items printed at most by FullyExpand.
constexpr int64_t kExpansionLimit = 200000;

std::string TrimBlanks(std::string_view text) {
    return std::string(TrimText(text, " "));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// The line's own tokens hold "::=" (a "::=" in a comment does not count).
bool LineHoldsAssignment(std::string_view line) {
    if (!Contains(line, "::=")) return false;
    CTOKEN scratch;
    scratch.Parse(line, -1);
    return scratch.Get_NoOfTokens() > 0 && scratch.TokenSearch("::=") == -1;
}

// The contents octets, in hex, of an object identifier value written from
// token `from` on as "{ component ... }": each component a number, a name
// and its number ("as ( 1 )"), or one of the names the standard fixes for the
// top arcs (itu-t, recommendation, q ...). Empty when a component is neither.
std::string OidValueHex(CTOKEN& t, int from) {
    const int count = t.Get_NoOfTokens();
    if (from >= count || t.TokenAt(from) != "{" || t.TokenAt(count - 1) != "}") return {};
    std::vector<std::string> arcs;
    const auto fixedArc = [&](const std::string& name) -> std::string {
        if (arcs.empty()) {
            if (name == "itu-t" || name == "ccitt") return "0";
            if (name == "iso") return "1";
            if (name == "joint-iso-itu-t" || name == "joint-iso-ccitt") return "2";
        } else if (arcs.size() == 1 && arcs[0] == "0") {
            static const char* const kItu[] = {"recommendation", "question", "administration",
                                               "network-operator", "identified-organization"};
            for (int k = 0; k < 5; ++k)
                if (name == kItu[k]) return std::to_string(k);
        } else if (arcs.size() == 2 && arcs[0] == "0" && arcs[1] == "0" && name.size() == 1 &&
                   name[0] >= 'a' && name[0] <= 'z') {
            return std::to_string(name[0] - 'a' + 1);
        }
        return {};
    };
    const auto isNumber = [](const std::string& text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    for (int i = from + 1; i < count - 1; ++i) {
        const std::string& word = t.TokenAt(i);
        if (isNumber(word)) {
            arcs.push_back(word);
        } else if (i + 3 < count && t.TokenAt(i + 1) == "(" && isNumber(t.TokenAt(i + 2)) &&
                   t.TokenAt(i + 3) == ")") {
            arcs.push_back(t.TokenAt(i + 2));
            i += 3;
        } else if (std::string arc = fixedArc(word); !arc.empty()) {
            arcs.push_back(std::move(arc));
        } else {
            return {};
        }
    }
    std::string dotted;
    for (const auto& arc : arcs) dotted += (dotted.empty() ? "" : ".") + arc;
    return ConvertDecOIDToHex(dotted);
}

const char* kDialogueOidText =
    "{ ccitt recommendation q 773 as ( 1 ) dialogue-as ( 1 ) version1 ( 1 ) }";
const char* kDialogueOidHex = "00118605010101";

// A text line of a module file: CR removed, TABs as blanks.
bool ReadTextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

std::string SpaceAssignment(std::string line) {
    if (Contains(line, " ::=") && !Contains(line, " ::= ")) ReplaceAll(line, " ::=", " ::= ");
    if (Contains(line, "::= ") && !Contains(line, " ::= ")) ReplaceAll(line, "::= ", " ::= ");
    if (Contains(line, "::=") && !Contains(line, "::= ") && !Contains(line, " ::="))
        ReplaceAll(line, "::=", " ::= ");
    return line;
}

// ---- CASN1Module ----

void CASN1Module::UpdateInternalOID(CTOKEN& myToken) {
    OIDRecord record;
    record.strName = myToken.GetToken(0);
    std::string text;
    for (int i = 4; i < myToken.Get_NoOfTokens(); ++i) text += " " + myToken.GetToken(i);
    record.strOIDText = TrimBlanks(text);
    if (record.strOIDText == kDialogueOidText)
        record.strOIDHex = kDialogueOidHex;
    else
        record.strOIDHex = OidValueHex(myToken, 4);
    arrInternalOID_.push_back(std::move(record));
}

void CASN1Module::SaveToken(CTOKEN& myToken) {
    CASN1MOD& store = *refParentCAsn1Mod;
    store.intResetCount_ = -1;
    auto def = std::make_unique<CAsn1Def>();
    def->refParentCAsn1Mod = &store;
    int16_t recycle = 0;
    def->SaveDef(myToken, recycle, -1);
    // A statement taken by its class (an information object or object set)
    // leaves no definition.
    if (recycle == -1) return;
    if (def->ValidDefName == -1) byDefName_[def->DefName] = def.get();
    if (def->ValidVarName == -1) byVarName_[def->VarName] = def.get();
    arrDefinitions_.push_back(std::move(def));
    store.DefinitionAdded();
}

void CASN1Module::UpdateDefinitions(int16_t intAsn1Encoding) {
    if (arrDefinitions_.empty()) return;
    const bool per = intAsn1Encoding == 2 || intAsn1Encoding == 3;
    Asn1LinkIndex index;
    for (auto& a : arrDefinitions_) index.Add(*a, per);
    for (auto& c : arrDefinitions_) c->LinkThroughIndex(index, per);
    if (per) {
        for (auto& def : arrDefinitions_)
            if (def->blnClassValid == -1 && def->ptrCAsn1Class)
                def->ptrCAsn1Class->UpdateClassLinksNew(*def, &index);
    }
}

void CASN1Module::VerifyLinks() {
    for (auto& def : arrDefinitions_) def->VerifyLinks();
}

void CASN1Module::FullyExpand() {
    if (arrDefinitions_.size() >= 2 && arrDefinitions_[0]->ValidDefName == -1)
        arrDefinitions_[0]->FullyExpand();
}

int16_t CASN1Module::FindExportedOID(std::string_view hex) const {
    for (const auto& r : arrInternalOID_)
        if (!r.strOIDHex.empty() && r.strOIDHex == hex) return -1;
    return 0;
}

int16_t CASN1Module::SaveClassObject(CTOKEN& clsToken, const CAsn1Def* reading) {
    for (auto& def : arrDefinitions_) {
        if (def.get() == reading) continue;
        if (def->SaveClassObject(clsToken) == -1) return -1;
    }
    return 0;
}

int16_t CASN1Module::FindClassObject(std::string_view strClassAndPara, CAsn1Class*& cClass,
                                     std::string& strInputPara) {
    for (auto& def : arrDefinitions_)
        if (def->FindClassObject(strClassAndPara, cClass, strInputPara) == -1) return -1;
    return 0;
}

CAsn1Def* CASN1Module::FindDefinitionByDefName(std::string_view name) {
    const auto it = byDefName_.find(name);
    return it == byDefName_.end() ? nullptr : it->second;
}

CAsn1Def* CASN1Module::FindDefinitionByVarName(std::string_view name) {
    const auto it = byVarName_.find(name);
    return it == byVarName_.end() ? nullptr : it->second;
}

void CASN1Module::SaveMissingDefName(std::string_view name) {
    for (const auto& m : arrMissingDefs_)
        if (m == name) return;
    arrMissingDefs_.emplace_back(name);
}

namespace {

// The first word of a trimmed line: up to a blank, "{", ":" or "(".
std::string FirstWord(std::string_view trimmed) {
    const auto end = trimmed.find_first_of(" {:(");
    return std::string(trimmed.substr(0, end));
}

std::string TabsAsBlanks(std::string line) {
    ReplaceAll(line, "\t", "    ");
    return line;
}

}  // namespace

void CASN1Module::MarkReferencedASN1Defs(const std::string& strInputFileName) {
    Asn1Host& host = refParentCAsn1Mod->Host();
    if (arrDefinitions_.empty()) {
        host.ShowOk("Error : No sub-definitions.");
        return;
    }
    arrDefinitions_[0]->MarkReferencedASN1Defs();

    const std::filesystem::path tempFolder = host.ProgramFolder() / "TEMP";
    std::error_code ec;
    std::filesystem::create_directories(tempFolder, ec);
    std::ofstream clean(tempFolder / "CLEAN.ASN1.txt", std::ios::binary | std::ios::trunc);
    std::ifstream in(strInputFileName, std::ios::binary);
    auto write = [&](std::string_view line) {
        clean.write(line.data(), static_cast<std::streamsize>(line.size()));
        clean.write("\r\n", 2);
    };

    host.PrintPlain("");
    host.PrintPlain("");
    host.PrintPlain("Start : Unreferenced definitions");
    host.PrintPlain("");

    bool skip = false;
    int unreferenced = 0;
    std::string raw;
    for (auto& def : arrDefinitions_) {
        const std::string name = def->ValidDefName == -1 ? def->DefName : def->VarName;
        if (name.empty()) {
            if (def->blnReferenced != -1) host.ShowOk("Error : Unreferenced Definition");
            continue;
        }
        const bool referenced = def->blnReferenced == -1;
        if (!referenced) {
            host.PrintPlain(name);
            ++unreferenced;
        }
        // Copy up to the definition's header line.
        while (ReadTextLine(in, raw)) {
            const std::string line = TabsAsBlanks(raw);
            const std::string trimmed = TrimBlanks(line);
            const bool header = Contains(line, "::=") && FirstWord(trimmed) == name;
            if (header) {
                if (referenced) write(line);
                break;
            }
            if (!skip) write(line);
        }
        skip = !referenced;
    }
    bool endSeen = !skip;
    while (ReadTextLine(in, raw)) {
        if (!endSeen) {
            if (TrimBlanks(TabsAsBlanks(raw)).rfind("END", 0) != 0) continue;
            write("");
            endSeen = true;
        }
        write(raw);
    }

    const int total = static_cast<int>(arrDefinitions_.size());
    host.PrintPlain("");
    host.PrintPlain("Total Definitions = " + std::to_string(total));
    host.PrintPlain("");
    host.PrintPlain("Total UnReferenced Definitions = " + std::to_string(unreferenced));
    host.PrintPlain("");
    host.PrintPlain("Total Referenced Definitions = " + std::to_string(total - unreferenced));
    host.PrintPlain("");
    if (arrMissingDefs_.empty()) {
        host.PrintPlain("No missing definitions");
        host.PrintPlain("");
    } else {
        host.PrintPlain("List of missing definitions");
        host.PrintPlain("");
        for (const auto& m : arrMissingDefs_) host.PrintPlain("        " + m);
    }
    host.PrintPlain("");
    host.PrintPlain("ASN.1 Module with un-referenced definition removed, is");
    host.PrintPlain("saved as 'CLEAN.ASN1.txt' in TEMP\\ sub-directory");
    host.PrintPlain("");
    host.PrintPlain("");
    host.PrintPlain("Finish : Unreferenced definitions");
    host.PrintPlain("");
    host.PrintPlain("");
}

void CASN1Module::ListNonUniqueASN1Defs(const std::string& strInputFileName) {
    (void)strInputFileName;
    // Value assignments have no type name and are not compared.
    std::vector<std::string> seen;
    std::vector<std::string> repeated;
    for (const auto& def : arrDefinitions_) {
        if (def->ValidDefName != -1 || def->DefName.empty()) continue;
        bool met = false;
        for (const auto& s : seen)
            if (s == def->DefName) met = true;
        if (met)
            repeated.push_back(def->DefName);
        else
            seen.push_back(def->DefName);
    }
    if (repeated.empty()) return;
    Asn1Host& host = refParentCAsn1Mod->Host();
    host.PrintPlain("");
    host.PrintPlain("");
    host.PrintPlain("List of non unique definition :");
    host.PrintPlain("-------------------------------");
    for (const auto& r : repeated) host.PrintPlain(r);
    host.PrintPlain("-------------------------------");
    host.PrintPlain("");
}

// ---- CASN1MOD ----

CASN1MOD::CASN1MOD(Asn1Host& host) : host_(host), clsToken_(&host.Ui()) {}
CASN1MOD::~CASN1MOD() = default;

int16_t CASN1MOD::GetReportAsn1BerInterpreterError() const {
    return host_.GetReportAsn1BerInterpreterError() ? -1 : 0;
}

void CASN1MOD::SetReportAsn1BerInterpreterError(int16_t blnState) {
    host_.SetReportAsn1BerInterpreterError(blnState != 0);
}

void CASN1MOD::Set_User(std::string_view user) {
    strAsn1User_ = std::string(user);
    blnAsn1UserValid_ = -1;
}

void CASN1MOD::Set_UserApp(std::string_view app) {
    strAsn1UserApp_ = std::string(app);
    blnAsn1UserAppValid_ = -1;
}

CASN1Module& CASN1MOD::CurrentModule() {
    while (arrModules_.size() <= static_cast<std::size_t>(intModuleCount_))
        arrModules_.push_back(std::make_unique<CASN1Module>(this));
    return *arrModules_[static_cast<std::size_t>(intModuleCount_)];
}

void CASN1MOD::Skip(bool box, std::string text) {
    ++skippedStatements_;
    intResetCount_ = -1;
    if (box) host_.ShowOk(std::move(text));
}

int16_t CASN1MOD::Read_ASN1_Modules(std::string_view ASN1ModuleFile) {
    const std::string path = TrimBlanks(ASN1ModuleFile);
    std::error_code ec;
    std::ifstream in;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec))
        in.open(path, std::ios::binary);
    readName_ = path;
    readFileFound_ = in.is_open();
    if (!in.is_open()) {
        host_.PrintPlain("");
        host_.PrintPlain("Can not interpret ASN.1");
        host_.PrintPlain("File not found : " + path);
        host_.PrintPlain("");
        return 0;
    }
    return ReadModuleStream(in, path);
}

int16_t CASN1MOD::ReadModuleStream(std::istream& in, std::string_view name) {
    readName_ = std::string(name);
    readFileFound_ = true;
    lineNumber_ = 0;
    readErrors_ = 0;
    firstReadError_.clear();
    // Every box shown while a line is read is an error of the module text,
    // kept with the line.
    std::uint64_t hostBoxes = host_.BoxesShown();
    std::uint64_t tokenBoxes = clsToken_.BoxesShown();
    const auto noteBoxes = [&] {
        const std::uint64_t hostNow = host_.BoxesShown();
        const std::uint64_t tokenNow = clsToken_.BoxesShown();
        if (hostNow == hostBoxes && tokenNow == tokenBoxes) return;
        if (readErrors_ == 0) {
            const bool statement = statementLine_ > 0 && statementLine_ < lineNumber_;
            firstReadError_ =
                (statement ? "lines " + std::to_string(statementLine_) + " to "
                           : std::string("line ")) +
                std::to_string(lineNumber_) + ": " +
                (tokenNow != tokenBoxes ? clsToken_.LastBoxText() : host_.LastBoxText());
        }
        readErrors_ += static_cast<int32_t>(hostNow - hostBoxes + tokenNow - tokenBoxes);
        hostBoxes = hostNow;
        tokenBoxes = tokenNow;
    };
    std::string line;
    platform::LineReader lines(in);
    for (;;) {
        const platform::LineReader::Result result = lines.Next(line);
        if (result == platform::LineReader::Result::End) break;
        lineNumber_ = static_cast<std::int32_t>(lines.LineNumber());
        if (result != platform::LineReader::Result::Line) {
            // A line past the bound is passed over; binary data ends the
            // reading. Either is an error of the module, and fails a run.
            const bool binary = result == platform::LineReader::Result::Binary;
            const std::string what =
                binary ? lines.BinaryText()
                       : platform::LineTooLongText(lines.LineNumber()) + ", skipped";
            if (readErrors_ == 0) firstReadError_ = what;
            ++readErrors_;
            if (DecodeContext* ctx = host_.Context()) {
                ctx->Reports().ReportFileFailure("ASN.1 module " + what, readName_);
            }
            if (binary) break;
            continue;
        }
        std::replace(line.begin(), line.end(), '\t', ' ');
        // Trimmed in place: the line's buffer serves every line.
        const std::string_view trimmed = TrimText(line, " ");
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (trimmed.size() != line.size()) {
            const std::size_t first = static_cast<std::size_t>(trimmed.data() - line.data());
            line.erase(first + trimmed.size());
            line.erase(0, first);
        }
        bool again = true;
        // A line is read again at most once: after it closed the open statement.
        for (int pass = 0; again && pass < 2; ++pass) {
            again = false;
            ProcessModuleLine(line, again);
        }
        noteBoxes();
    }
    if (clsToken_.Get_NoOfTokens() > 0) {
        std::string error = "Not blank";
        if (clsToken_.BracketsClosed(error) == 0) host_.ShowOk(error);
        noteBoxes();
    }
    return intModuleCount_ > 0 ? -1 : 0;
}

std::string CASN1MOD::ReadErrors() const {
    if (readErrors_ == 0) return {};
    std::string text = firstReadError_;
    for (std::size_t at = text.find_first_of("\r\n"); at != std::string::npos;
         at = text.find_first_of("\r\n", at)) {
        const std::size_t end = text.find_first_not_of("\r\n", at);
        text.replace(at, (end == std::string::npos ? text.size() : end) - at, " ");
    }
    if (readErrors_ > 1) text += " (and " + std::to_string(readErrors_ - 1) + " more)";
    return text;
}

namespace {

// The index of the first token equal to `word`, or -1.
int HeaderWordAt(CTOKEN& t, std::string_view word) {
    for (int i = 0; i < t.Get_NoOfTokens(); ++i)
        if (t.TokenAt(i) == word) return i;
    return -1;
}

}  // namespace

void CASN1MOD::ProcessModuleLine(const std::string& text, bool& again) {
    // Only a line holding "::=" changes its spacing.
    std::string spaced;
    if (Contains(text, "::=")) spaced = SpaceAssignment(text);
    const std::string& line = spaced.empty() ? text : spaced;
    if (intResetCount_ == 0 && intReadState_ == 4 && clsToken_.HoldsAssignment() &&
        LineHoldsAssignment(line)) {
        CurrentModule().SaveToken(clsToken_);
        again = true;
        return;
    }
    const bool starts = intResetCount_ == -1;
    if (clsToken_.Parse(line, intResetCount_) == 0) return;
    if (starts) statementLine_ = lineNumber_;
    const int16_t count = clsToken_.Get_NoOfTokens();
    if (count >= kTokenLimit) {
        Skip(true, "Error : Statement of " + std::to_string(kTokenLimit) +
                       " tokens or more is not read." + "\r\n" +
                       "Definition = " + clsToken_.GetToken(0));
        return;
    }
    CurrentModule();
    switch (intReadState_) {
        case 0:
            if (clsToken_.GetToken(1) == "DEFINITIONS") {
                headerLine_ = statementLine_;
                ReadHeaderWords(1);
            } else if (clsToken_.GetToken(1) == "{") {
                headerLine_ = statementLine_;
                if (clsToken_.HoldsAssignment() && clsToken_.TokenSearch("DEFINITIONS") == -1) {
                    // Object identifier, DEFINITIONS and "::=" on one line.
                    ReadHeaderWords(HeaderWordAt(clsToken_, "DEFINITIONS"));
                } else if (clsToken_.IsLastToken("}") == -1) {
                    intResetCount_ = -1;
                    intReadState_ = 2;
                } else {
                    intResetCount_ = 0;
                }
            } else {
                intResetCount_ = -1;
            }
            break;
        case 2:
            intResetCount_ = -1;
            if (clsToken_.GetToken(0) == "DEFINITIONS" && clsToken_.HoldsAssignment()) {
                ReadHeaderWords(0);
            } else if (count == 1 && clsToken_.GetToken(0) == "DEFINITIONS") {
                intResetCount_ = 0;
            }
            break;
        case 3:
            intResetCount_ = -1;
            if (count == 1 && clsToken_.GetToken(0) == "BEGIN") {
                intReadState_ = 4;
                beginLine_ = statementLine_;
            }
            break;
        case 4:
            if (count == 1) {
                if (clsToken_.GetToken(0) == "END")
                    CompleteModule();
                else
                    intResetCount_ = 0;
                break;
            }
            intResetCount_ = -1;
            ProcessBodyStatement();
            break;
        case 13:
            intResetCount_ = -1;
            if (count == 1 && clsToken_.GetToken(0) == "END") intReadState_ = intSavedReadState_;
            break;
        default:
            intResetCount_ = -1;
            break;
    }
}

void CASN1MOD::ReadHeaderWords(int definitionsAt) {
    CTOKEN& t = clsToken_;
    const int count = t.Get_NoOfTokens();
    const int assignAt = HeaderWordAt(t, "::=");
    // Tagging words stand between DEFINITIONS and "::=".
    const int end = assignAt < 0 ? count : assignAt;
    for (int i = definitionsAt + 1; i + 1 < end; ++i) {
        if (t.TokenAt(i + 1) != "TAGS") continue;
        if (t.TokenAt(i) == "AUTOMATIC") blnAutoTags_ = -1;
        if (t.TokenAt(i) == "IMPLICIT") blnImplicitTags_ = -1;
    }
    if (t.TokenSearch("PER-BASIC-UNALIGNED") == -1)
        intAsn1Encoding_ = 3;
    else if (t.TokenSearch("PER-BASIC-ALIGNED") == -1)
        intAsn1Encoding_ = 2;
    else
        intAsn1Encoding_ = 1;
    intResetCount_ = -1;
    // "BEGIN" may close the header line, as published modules write it.
    const bool begins = assignAt >= 0 && assignAt + 1 < count && t.TokenAt(assignAt + 1) == "BEGIN";
    intReadState_ = begins ? 4 : 3;
    if (begins) beginLine_ = statementLine_;
}

void CASN1MOD::CompleteModule() {
    if (intModuleCount_ == 0) firstEndLine_ = lineNumber_;
    ++intModuleCount_;
    CurrentModule();
    intReadState_ = 0;
    intResetCount_ = -1;
}

std::string CASN1MOD::ReadProblem() {
    if (!arrModules_.empty() && arrModules_[0]->DefinitionCount() > 0 && intModuleCount_ > 0)
        return {};
    if (!readFileFound_) return "Error : ASN.1 module not read. File not found : " + readName_;
    const auto at = [&](int32_t line, const std::string& what) {
        return "Error : ASN.1 module not read. File " + readName_ + ", line " +
               std::to_string(line) + ": " + what;
    };
    if (intModuleCount_ > 0)
        return at(beginLine_ > 0 && beginLine_ <= firstEndLine_ ? beginLine_ : firstEndLine_,
                  "the module holds no definition. Expected 'Name ::= Type' statements between "
                  "'BEGIN' and 'END' (line " +
                      std::to_string(firstEndLine_) + ").");
    const std::string header =
        "'Name DEFINITIONS ::=' (tagging words such as IMPLICIT TAGS "
        "may stand before '::=')";
    switch (intReadState_) {
        case 0:
            if (intResetCount_ == 0 && clsToken_.Get_NoOfTokens() > 0)
                return at(headerLine_,
                          "the module's object identifier is not closed. Expected "
                          "'}' and then " +
                              header + ".");
            return at(lineNumber_, "end of the file, and no module header was found. Expected " +
                                       header + " and then 'BEGIN'.");
        case 2:
            return at(headerLine_, "expected " + header + " after the module's object identifier.");
        case 3:
            return at(headerLine_, "expected 'BEGIN' after this module header.");
        case 13:
            return at(macroLine_, "the MACRO begun here has no 'END'.");
        default:
            break;
    }
    if (intResetCount_ == 0 && clsToken_.Get_NoOfTokens() > 0)
        return at(statementLine_, "the statement '" + clsToken_.GetToken(0) +
                                      "' is not complete (a bracket or a type is missing), so "
                                      "it took in the module's 'END'. Expected a complete "
                                      "definition before 'END'.");
    return at(lineNumber_, "end of the file inside the module begun at line " +
                               std::to_string(headerLine_) + ". Expected 'END'.");
}

// The words of a statement that the body rules look for.
void CASN1MOD::StatementWords::Update(CTOKEN& t) {
    const int count = t.Get_NoOfTokens();
    // The scan leaves the last token current, as reading each one did.
    if (count > 0) t.GetToken(count - 1);
    if (t.Revision() != revision || scanned > count) {
        *this = StatementWords{};
        revision = t.Revision();
    }
    // One look-up a token: most tokens are names, none of these words. The
    // hash is given by a type of its own, which the standard map takes for a
    // cheap one: with std::hash it would compare a token with each word in
    // turn, as it does for maps of up to 20 entries.
    struct WordHash {
        std::size_t operator()(std::string_view word) const noexcept {
            return std::hash<std::string_view>{}(word);
        }
    };
    static const std::unordered_map<std::string_view, bool StatementWords::*, WordHash> kFlags = {
        {"::=", &StatementWords::assignment},    {";", &StatementWords::semicolon},
        {"{", &StatementWords::brace},           {"OF", &StatementWords::of},
        {"SEQUENCE", &StatementWords::sequence}, {"SET", &StatementWords::set},
        {"CHOICE", &StatementWords::choice},     {"ENUMERATED", &StatementWords::enumerated},
        {"BIT", &StatementWords::bit},           {"CLASS", &StatementWords::cls},
        {"SYNTAX", &StatementWords::syntax},
    };
    for (; scanned < count; ++scanned) {
        const auto it = kFlags.find(t.TokenAt(scanned));
        if (it != kFlags.end()) this->*(it->second) = true;
    }
}

void CASN1MOD::ProcessBodyStatement() {
    CTOKEN& t = clsToken_;
    const std::string first = t.GetToken(0);
    words_.Update(t);
    const StatementWords& words = words_;
    if (first == "EXPORTS" || first == "IMPORTS") {
        if (words.semicolon) {
            // IMPORTS cannot be followed: module files hold every definition
            // they use.
            std::string from;
            if (first == "IMPORTS") {
                for (int i = 1; i + 1 < t.Get_NoOfTokens(); ++i) {
                    if (t.TokenAt(i) != "FROM") continue;
                    from += from.empty() ? " (from " : ", ";
                    from += t.TokenAt(i + 1);
                }
                if (!from.empty()) from += ")";
            }
            Skip(first == "IMPORTS",
                 "WARNING : IMPORTS skipped up to ';'" + from +
                     ". A module file must hold every definition it references: merge the "
                     "imported modules into it.");
        } else {
            intResetCount_ = 0;
        }
        return;
    }
    if (t.GetToken(1) == "MACRO") {
        intSavedReadState_ = intReadState_;
        intReadState_ = 13;
        macroLine_ = statementLine_;
        Skip(false);
        return;
    }
    if (t.GetToken(1) == "OBJECT") {
        if (t.GetToken(2) != "IDENTIFIER") {
            Skip(false);
            return;
        }
        std::string none;
        // A value whose braces follow on the next line is waited for.
        if (t.IsLastToken("::=") != -1 && t.BracketsClosed(none) == -1)
            CurrentModule().UpdateInternalOID(t);
        else
            intResetCount_ = 0;
        return;
    }
    std::string none;
    if (!words.assignment || t.BracketsClosed(none) == 0) {
        intResetCount_ = 0;
        return;
    }
    const bool keyword =
        words.sequence || words.set || words.choice || words.enumerated || words.bit;
    const bool lastOf = t.IsLastToken("OF") == -1;
    bool open = false;
    if (keyword && words.brace) {
        open = lastOf;
    } else if (keyword) {
        if (words.of && (words.sequence || words.set)) {
            open = lastOf;
        } else {
            open = !(t.TokenSequenceSearch("::= BIT STRING", 1) == -1 && t.IsLastToken("{") != -1 &&
                     t.IsLastToken("STRING") != -1);
        }
    } else {
        open = (words.cls && !words.syntax) || t.IsLastToken("::=") == -1 || lastOf;
    }
    if (open) {
        intResetCount_ = 0;
        return;
    }
    CurrentModule().SaveToken(t);
}

int16_t CASN1MOD::InterpretAsn1PER(CAsn1PER& cPer) {
    if (arrModules_.empty() || intModuleCount_ == 0) return 0;
    CASN1Module& module = *arrModules_[0];
    if (module.DefinitionCount() == 0) return 0;
    blnOpenType_ = 0;
    int16_t start = -1;
    module.Definition(0).InterpretAsn1PER(cPer, start, PerFrame{});
    return 0;
}

int16_t CASN1MOD::Verify() {
    for (int16_t i = 0; i < intModuleCount_; ++i)
        arrModules_[static_cast<std::size_t>(i)]->UpdateDefinitions(intAsn1Encoding_);
    return -1;
}

int16_t CASN1MOD::VerifyLinks() {
    for (int16_t i = 0; i < intModuleCount_; ++i)
        arrModules_[static_cast<std::size_t>(i)]->UpdateDefinitions(1);
    if (intModuleCount_ == 0) {
        host_.PrintPlain("");
        host_.PrintPlain("");
        host_.PrintPlain("Error : Can not verify links. No modules read.");
        host_.PrintPlain("");
        host_.PrintPlain("");
    }
    for (int16_t i = 0; i < intModuleCount_; ++i)
        arrModules_[static_cast<std::size_t>(i)]->VerifyLinks();
    return -1;
}

int16_t CASN1MOD::FullyExpand() {
    for (int16_t i = 0; i < intModuleCount_; ++i)
        arrModules_[static_cast<std::size_t>(i)]->UpdateDefinitions(1);
    if (intModuleCount_ == 0) {
        host_.PrintPlain("");
        host_.PrintPlain("");
        host_.PrintPlain("Error : Can not Fully Expand ASN.1 Module. No modules read.");
        host_.PrintPlain("");
        host_.PrintPlain("");
        return -1;
    }
    strFullyExpandedLine_.clear();
    intFullyExpandedTab_ = 0;
    expansionSteps_ = 0;
    arrModules_[0]->FullyExpand();
    if (expansionSteps_ > kExpansionLimit) {
        host_.PrintPlain("");
        host_.PrintPlain("Error : Fully expanded printout stopped after " +
                         std::to_string(kExpansionLimit) + " definitions.");
        host_.PrintPlain("");
    }
    return -1;
}

bool CASN1MOD::CountExpansionStep() {
    return ++expansionSteps_ <= kExpansionLimit;
}

int16_t CASN1MOD::FindExportedOID(std::string_view hex) const {
    for (const auto& m : arrModules_)
        if (m->FindExportedOID(hex) == -1) return -1;
    return 0;
}

void CASN1MOD::PrintFullyExpanded(std::string_view text, int16_t blnPrintNow) {
    strFullyExpandedLine_ += "  ";
    strFullyExpandedLine_.append(text);
    if (blnPrintNow == -1) {
        host_.PrintPlain(strFullyExpandedLine_);
        strFullyExpandedLine_.assign(static_cast<std::size_t>(intFullyExpandedTab_), ' ');
    }
}

void CASN1MOD::IncreaseTabFullyExpanded() {
    if (intFullyExpandedTab_ < 32767) ++intFullyExpandedTab_;
}

void CASN1MOD::DecreaseTabFullyExpanded() {
    --intFullyExpandedTab_;
    if (intFullyExpandedTab_ < 0) {
        intFullyExpandedTab_ = 0;
        host_.ShowOk("Error : Fully expanded tab is less than zero");
    }
}

int16_t CASN1MOD::SaveClassObject(CTOKEN& clsToken, const CAsn1Def* reading) {
    if (arrModules_.empty()) return 0;
    return arrModules_[0]->SaveClassObject(clsToken, reading);
}

int16_t CASN1MOD::FindClassObject(std::string_view strClassAndPara, CAsn1Class*& cClass,
                                  std::string& strInputPara) {
    if (arrModules_.empty()) return 0;
    return arrModules_[0]->FindClassObject(strClassAndPara, cClass, strInputPara);
}

int16_t CASN1MOD::GetOpenType(int16_t blnDoNotReset) {
    const int16_t was = blnOpenType_;
    blnOpenType_ = blnDoNotReset;
    return was;
}

int16_t CASN1MOD::FindDefinitionByDefName(std::string_view name, CAsn1Def*& cDef,
                                          int16_t blnMarkReferenced) {
    if (lastDef_ && strLastDefName_ == name) {
        cDef = lastDef_;
        return -1;
    }
    CAsn1Def* found = arrModules_.empty() ? nullptr : arrModules_[0]->FindDefinitionByDefName(name);
    if (!found) {
        lastDef_ = nullptr;
        strLastDefName_.clear();
        return 0;
    }
    cDef = found;
    if (blnMarkReferenced == -1) found->blnReferenced = -1;
    lastDef_ = found;
    strLastDefName_ = std::string(name);
    return -1;
}

int16_t CASN1MOD::FindDefinitionByVarName(std::string_view name, CAsn1Def*& cDef,
                                          int16_t blnMarkReferenced) {
    CAsn1Def* found = arrModules_.empty() ? nullptr : arrModules_[0]->FindDefinitionByVarName(name);
    if (!found) return 0;
    cDef = found;
    if (blnMarkReferenced == -1) found->blnReferenced = -1;
    return -1;
}

void CASN1MOD::MarkReferencedASN1Defs(const std::string& file) {
    if (!arrModules_.empty()) arrModules_[0]->MarkReferencedASN1Defs(file);
}

void CASN1MOD::ListNonUniqueASN1Defs(const std::string& file) {
    if (!arrModules_.empty()) arrModules_[0]->ListNonUniqueASN1Defs(file);
}

void CASN1MOD::SaveMissingDefName(std::string_view name) {
    if (!arrModules_.empty()) arrModules_[0]->SaveMissingDefName(name);
}

}  // namespace quorvan
