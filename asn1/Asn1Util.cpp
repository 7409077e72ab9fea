#include "asn1/Asn1Util.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "framework/Conversions.h"

namespace quorvan {

namespace {

std::string TrimBlanks(std::string_view text) {
    return std::string(TrimText(text, " \t"));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Hex2(unsigned v) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFFu);
    return buf;
}

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void WriteCrLf(std::ofstream& out, std::string_view line) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

constexpr uint64_t kArcLimit = std::numeric_limits<uint64_t>::max() >> 7;

}  // namespace

std::string ConvertHexOIDToDec(std::string_view hexText) {
    std::string hex;
    for (const char c : hexText)
        if (c != ' ') hex.push_back(c);
    if (hex.empty() || hex.size() % 2 != 0) return {};
    std::vector<uint64_t> subids;
    uint64_t pending = 0;
    bool open = false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return {};
        const auto octet = static_cast<unsigned>(hi * 16 + lo);
        if (pending > kArcLimit) return {};
        pending = (pending << 7) | (octet & 0x7Fu);
        open = (octet & 0x80u) != 0;
        if (!open) {
            subids.push_back(pending);
            pending = 0;
        }
    }
    if (open) return {};  // the last subidentifier is not finished
    // The first subidentifier holds two arcs; from 80 on the first arc is 2
    // and the rest is the second arc.
    const uint64_t first = subids[0];
    const uint64_t arc1 = first < 40 ? 0 : first < 80 ? 1 : 2;
    std::string out = std::to_string(arc1) + "." + std::to_string(first - arc1 * 40);
    for (std::size_t i = 1; i < subids.size(); ++i) out += "." + std::to_string(subids[i]);
    return out;
}

std::string ConvertDecOIDToHex(std::string_view dotted) {
    if (dotted.empty() || dotted[0] == '.') return {};
    std::vector<uint64_t> arcs;
    uint64_t arc = 0;
    bool digits = false;
    for (const char c : dotted) {
        if (c == '.') {
            if (!digits) return {};
            arcs.push_back(arc);
            arc = 0;
            digits = false;
        } else if (c >= '0' && c <= '9') {
            if (arc > (std::numeric_limits<uint64_t>::max() - 9) / 10) return {};
            arc = arc * 10 + static_cast<uint64_t>(c - '0');
            digits = true;
        } else {
            return {};
        }
    }
    if (!digits) return {};
    arcs.push_back(arc);
    if (arcs.size() < 2 || arcs[0] > 2 || (arcs[0] < 2 && arcs[1] >= 40)) return {};
    if (arcs[1] > std::numeric_limits<uint64_t>::max() - 80) return {};
    std::vector<uint64_t> subids{arcs[0] * 40 + arcs[1]};
    subids.insert(subids.end(), arcs.begin() + 2, arcs.end());
    std::string out;
    for (const uint64_t s : subids) {
        std::string groups;
        uint64_t v = s;
        groups = Hex2(static_cast<unsigned>(v & 0x7F));
        v >>= 7;
        while (v > 0) {
            groups.insert(0, Hex2(static_cast<unsigned>(0x80 | (v & 0x7F))));
            v >>= 7;
        }
        out += groups;
    }
    return out;
}

int16_t IsUpperCaseName(std::string_view text) {
    const std::string t = TrimBlanks(text);
    if (t.empty()) return -1;
    if (t[0] < 'A' || t[0] > 'Z') return 0;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (static_cast<unsigned char>(t[i]) > static_cast<unsigned char>('`')) return 0;
    return -1;
}

int16_t IsAsn1UniversalTypeName(std::string_view text) {
    static const char* const kNames[] = {"BOOLEAN",
                                         "INTEGER",
                                         "BIT STRING",
                                         "OCTET STRING",
                                         "Null",
                                         "NULL",
                                         "OBJECT IDENTIFIER",
                                         "ObjectDescriptor",
                                         "EXTERNAL",
                                         "Real",
                                         "REAL",
                                         "ENUMERATED",
                                         "EMBEDDED PDV",
                                         "UTF8String",
                                         "RELATIVE - OID",
                                         "SEQUENCE",
                                         "SET",
                                         "NumericString",
                                         "PrintableString",
                                         "TeletexString",
                                         "T61String",
                                         "VideotexString",
                                         "IA5String",
                                         "IA5STRING",
                                         "UTCTime",
                                         "GeneralizedTime",
                                         "GraphicString",
                                         "VisibleString, ISO646String",
                                         "GeneralString",
                                         "UniversalString",
                                         "CHARACTER STRING",
                                         "BMPString"};
    for (const char* n : kNames)
        if (text == n) return -1;
    return 0;
}

void ListAsn1BerEncodedTags(Asn1Host& host) {
    host.SetOutputToFile(-1);
    host.DateAndTimeStamp();
    for (const char* line : {"", "List of ASN.1 BER Encoded Tags", "",
                             "-----------------------------------------------------------",
                             "Tag Form    Class        Code            Encoded Hex Octets",
                             "----------- ------------ --------------- ------------------"})
        host.PrintPlain(line);
    static const char* const kClass[] = {"[UNIVERSAL   ", "[APPLICATION ", "[CONTEXT     ",
                                         "[PRIVATE     "};
    for (unsigned n = 0; n <= 16383; ++n) {
        for (unsigned form = 0; form < 2; ++form) {
            for (unsigned cls = 0; cls < 4; ++cls) {
                std::string line = form == 0 ? "PRIMITIVE   " : "CONSTRUCTOR ";
                line += kClass[cls] + std::to_string(n) + "]";
                if (line.size() < 40) line.resize(40, ' ');
                const unsigned lead = (cls << 6) | (form << 5);
                if (n <= 30) {
                    line += " 0x" + Hex2(lead | n);
                } else if (n <= 127) {
                    line += " 0x" + Hex2(lead | 0x1F) + " 0x" + Hex2(n);
                } else {
                    line += " 0x" + Hex2(lead | 0x1F) + " 0x" + Hex2(0x80 | (n >> 7)) + " 0x" +
                            Hex2(n & 0x7F);
                }
                host.PrintPlain(line);
            }
        }
    }
    for (const char* line : {"-----------------------------------------------------------", "", "",
                             "", "List of ASN.1 BER Encoded Contents Length", "",
                             "------------------------------------------------------------",
                             "Contents Length in octets       Encoded Length in Hex Octets",
                             "------------------------------------------------------------",
                             "Indefinite (EOC Encoded)        0x80"})
        host.PrintPlain(line);
    for (unsigned length = 0; length <= 4095; ++length) {
        std::string line = PadRight(std::to_string(length), 32);
        if (length <= 127)
            line += "0x" + Hex2(length);
        else if (length <= 255)
            line += "0x81 0x" + Hex2(length);
        else
            line += "0x82 0x" + Hex2(length >> 8) + " 0x" + Hex2(length & 0xFF);
        host.PrintPlain(line);
    }
    host.PrintPlain("--------------------------------------------------");
    host.SetOutputToFile(0);
}

void VerifyASN1FileLinks(Asn1Host& host, const std::string& path, int16_t clearScreen,
                         std::string_view prefixView) {
    const std::string prefix(prefixView);
    if (clearScreen == -1) host.ClearScreen();
    std::string closing;
    std::string label;
    if (Exists(path)) {
        CASN1MOD store(host);
        store.Set_User("TT");
        store.Set_UserApp("MIVO10");
        if (store.Read_ASN1_Modules(path) == -1) {
            store.Verify();
            host.PrintPlain("");
            host.PrintPlain("");
            host.PrintPlain(prefix + "Starting link verification.");
            host.PrintPlain(prefix + "File : " + path);
            host.PrintPlain("");
            host.PrintPlain("");
            store.VerifyLinks();
            store.ListNonUniqueASN1Defs(path);
            closing = "Link verification is complete.";
            label = "File : ";
        } else {
            closing = "Error : Reading of ASN1 Module failed.";
            label = "        File : ";
        }
    } else {
        closing = "Error : Reading of ASN1 Module failed. File does not exist.";
        label = "        File : ";
    }
    host.PrintPlain("");
    host.PrintPlain("");
    host.PrintPlain(prefix + closing);
    host.PrintPlain(prefix + label + path);
    host.PrintPlain("");
    host.PrintPlain("");
}

void ListUnreferencedASN1Defs(Asn1Host& host, const std::string& path, int16_t clearScreen,
                              std::string_view prefix) {
    if (clearScreen == -1) host.ClearScreen();
    if (!Exists(path)) return;
    CASN1MOD store(host);
    store.Set_User("XTT");
    store.Set_UserApp("XMIVO10");
    if (store.Read_ASN1_Modules(path) != -1) return;
    store.MarkReferencedASN1Defs(path);
    host.PrintPlain(std::string(prefix) + "File : " + path);
    host.PrintPlain("");
    host.PrintPlain("");
}

void ListEnumeratedIdentifiers(Asn1Host& host, const std::string& path) {
    host.ClearScreen();
    host.SetOutputToFile(-1);
    host.DateAndTimeStamp();
    if (!Exists(path)) {
        host.PrintPlain("");
        host.PrintPlain("Error : File " + path + "not found.");
        host.PrintPlain("");
        host.SetOutputToFile(0);
        return;
    }
    host.SetOpenFileName(path);
    host.PrintPlain("");
    host.PrintPlain("Open File : " + path);
    host.PrintPlain("");
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> printed;
    std::string raw;
    while (ReadLine(in, raw)) {
        const std::string line = TrimBlanks(raw);
        if (line.empty()) continue;
        std::string word = line.substr(0, line.find(' '));
        if (Contains(line, "ENUMERATED")) word += " ENUMERATED";
        if (isAlphaLowerCase(line) != -1) continue;
        if (Contains(line, "(") || Contains(line, ")") || Contains(line, "::=")) continue;
        if (std::find(printed.begin(), printed.end(), word) != printed.end()) continue;
        printed.push_back(word);
        host.PrintPlain(word);
    }
    host.PrintPlain("");
    host.PrintPlain("Close File : " + path);
    host.PrintPlain("");
    host.SetOutputToFile(0);
}

namespace {

// "word rest" becomes "word ::= rest" (the word capitalised on request).
std::string TypeAssignment(const std::string& line, bool capitalise) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return line;
    const auto blank = line.find(' ', first);
    if (blank == std::string::npos) return line;
    std::string out = line;
    if (capitalise && out[first] >= 'a' && out[first] <= 'z')
        out[first] = static_cast<char>(out[first] - 'a' + 'A');
    return out.substr(0, blank + 1) + " ::= " + out.substr(blank);
}

bool HasInnerBlank(const std::string& line) {
    return Contains(TrimBlanks(line), " ");
}

void WriteClosingLines(std::ofstream& out) {
    for (const char* l : {"", "END ", "", "-- End of file", ""}) WriteCrLf(out, l);
}

// Writes the Invoke or ReturnResult module of one operation file; true when
// a type assignment was written.
bool MakeComponentFile(const std::filesystem::path& target, const std::string& opFile, bool invoke,
                       bool capitalise) {
    if (!Exists(opFile)) return false;
    std::ifstream in(opFile, std::ios::binary);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    std::string line;
    bool made = false;
    if (invoke) {
        bool armed = false;
        while (ReadLine(in, line)) {
            const std::string trimmed = TrimBlanks(line);
            if ((Contains(line, "::=") && Contains(line, "localValue")) || trimmed == "LINKED" ||
                trimmed == "RESULT" || Contains(line, "ERRORS"))
                break;
            if (Contains(line, " OPERATION") || Contains(line, "ARGUMENT") ||
                Contains(line, "PARAMETER")) {
                armed = true;
                continue;
            }
            if (armed && HasInnerBlank(line)) {
                WriteCrLf(out, TypeAssignment(line, capitalise));
                armed = false;
                made = true;
                continue;
            }
            WriteCrLf(out, line);
        }
    } else {
        enum { Before, Dropping, After, Done } state = Before;
        bool assigned = false;
        while (ReadLine(in, line)) {
            const std::string trimmed = TrimBlanks(line);
            if (state == Before) {
                if (Contains(line, " OPERATION") || trimmed == "ARGUMENT" ||
                    trimmed == "PARAMETER") {
                    state = Dropping;
                    continue;
                }
                WriteCrLf(out, line);
            } else if (state == Dropping) {
                if (trimmed == "RESULT") state = After;
            } else if (state == After) {
                if (Contains(line, "::=") && Contains(line, "localValue")) {
                    state = Done;
                    continue;
                }
                // The errors and linked operations are not part of the result.
                if (Contains(line, "ERRORS") || Contains(line, "LINKED")) {
                    state = Done;
                    continue;
                }
                if (!assigned && HasInnerBlank(line)) {
                    WriteCrLf(out, TypeAssignment(line, capitalise));
                    assigned = true;
                } else {
                    WriteCrLf(out, line);
                }
                made = true;
            }
        }
    }
    WriteClosingLines(out);
    return made;
}

std::string FileNameOf(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string FolderOf(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

bool MatchesPattern(const std::string& name, const std::string& prefix, const std::string& suffix,
                    bool exact) {
    if (exact) return name == prefix;
    return name.size() >= prefix.size() + suffix.size() && name.rfind(prefix, 0) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void VerifyTCAPUserASN1Links(Asn1Host& host, const std::string& path, bool componentFiles) {
    const std::string folder = FolderOf(path);
    const std::string name = FileNameOf(path);
    std::string prefix = name;
    bool exact = true;
    const auto op = name.find("OP");
    if (op != std::string::npos && Contains(name, "ASN1.txt")) {
        prefix = name.substr(0, op + 2);
        exact = false;
    }
    const std::filesystem::path folderPath =
        folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    const std::filesystem::path compFolder = folderPath / "COMP";
    std::error_code ec;
    if (componentFiles) std::filesystem::create_directories(compFolder, ec);

    std::vector<std::string> files;
    for (std::filesystem::directory_iterator it(folderPath, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string file = it->path().filename().string();
        if (MatchesPattern(file, prefix, ".ASN1.txt", exact)) files.push_back(file);
    }
    std::sort(files.begin(), files.end());

    host.ClearScreen();
    std::string closing;
    if (files.empty()) {
        closing = "No files found.";
    } else {
        host.PrintPlain("");
        host.PrintPlain("Total file : " + std::to_string(files.size()));
        host.PrintPlain("");
        const std::filesystem::path split = host.ProgramFolder() / "ASN1" / "SPLIT";
        for (const std::string& file : files) {
            const std::string opFile = (folderPath / file).string();
            for (const bool invoke : {true, false}) {
                const std::filesystem::path target =
                    split / (invoke ? "Invoke.ASN1.txt" : "ReturnResult.ASN1.txt");
                if (!MakeComponentFile(target, opFile, invoke, componentFiles)) continue;
                host.PrintPlain("");
                host.PrintPlain("Current file : " + opFile);
                host.PrintPlain("");
                VerifyASN1FileLinks(host, target.string(), 0, "   ");
                if (componentFiles) {
                    const auto at = file.find("OP");
                    const std::string stem = at == std::string::npos
                                                 ? file
                                                 : file.substr(0, std::min(file.size(), at + 5));
                    std::filesystem::copy_file(
                        target, compFolder / (stem + (invoke ? "ARG.ASN1.txt" : "RES.ASN1.txt")),
                        std::filesystem::copy_options::overwrite_existing, ec);
                }
            }
        }
        closing = "Verification completed.";
    }
    host.PrintPlain("");
    host.PrintPlain("");
    host.PrintPlain(closing);
    host.PrintPlain("");
}

int16_t WriteHexToBinaryFile(std::string_view hexText, const std::string& path) {
    std::string hex;
    for (const char c : hexText)
        if (c != ' ') hex.push_back(c);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const char octet = static_cast<char>(Hex2Decimal(hex.substr(i, 2)) & 0xFF);
        out.put(octet);
    }
    return -1;
}

std::string ReverseLogOutputPath(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".modified.log";
}

void ReverseLogCbSequence(Asn1Host& host, const std::string& path) {
    if (!Exists(path)) {
        host.ShowOk("Can not find input file : " + path);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> list;
    std::size_t position = 0;
    std::string line;
    while (ReadLine(in, line)) {
        if (TrimBlanks(line).empty()) {
            list.insert(list.begin(), line);
            position = 0;
        } else {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), line);
            ++position;
        }
        if (list.size() > 32000) {
            host.ShowOk("Error : Can not handle more than 32000 output lines");
            break;
        }
    }
    if (list.empty()) {
        host.ShowOk("No data to output");
        return;
    }
    const std::string outPath = ReverseLogOutputPath(path);
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    for (const char* l : {"", "Log file printout sequence reversed", ""}) WriteCrLf(out, l);
    WriteCrLf(out, "Input file : " + path);
    WriteCrLf(out, "");
    WriteCrLf(out, "");
    for (const auto& l : list) WriteCrLf(out, l);
    WriteCrLf(out, "");
    out.close();
    host.ShowOk(std::to_string(list.size()) + " lines written to file " + outPath);
}

}  // namespace quorvan
