// RNSAP tests: the module file of the program folder, and messages that
// Erlang's encoder builds from the standard modules, read by us and tshark.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "platform/HeadlessUi.h"
#include "tests/asn1/PerModuleFixture.h"
#include "tests/asn1/ToolRun.h"
#include "tests/support/CorpusFolder.h"

namespace rnsaptest {

using asn1test::HaveTool;
using asn1test::RunCommand;
using asn1test::Split;

inline std::string ModulePath() {
    return std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/RNSAP/RNSAP.ASN1.txt";
}

// The values of a decoded message by print name, in order.
struct Decoded {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::pair<std::string, std::string>> names;
    // The values of the entries of that name (or of a CHOICE alternative,
    // "name alternative n :"); for "Value" and "Extension" only the numbers
    // of the INTEGER IE values (whose value name is their type's).
    std::string Join(const std::string& name) const {
        std::string out;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [n, v] = entries[i];
            if (n != name && n.rfind(name + " ", 0) != 0) continue;
            if ((name == "Value" || name == "Extension") &&
                (v.empty() || v.find_first_not_of("-0123456789") != std::string::npos ||
                 names[i].second.find(' ') != std::string::npos))
                continue;
            if (!out.empty()) out += ',';
            out += v;
        }
        return out;
    }
    std::string JoinNames(const std::string& name) const {
        std::string out;
        for (const auto& [n, v] : names) {
            if (n != name && n.rfind(name + " ", 0) != 0) continue;
            if (!out.empty()) out += ',';
            out += v;
        }
        return out;
    }
};

// Octet and bit string values as tshark shows them ("'1F'H" as "1f",
// "'10110000 101101'B" as "b0b4", the last octet filled with zero bits);
// other values stay as they are.
inline std::string AsTsharkBytes(const std::string& joined) {
    std::string out;
    for (const auto& value : Split(joined, ',')) {
        if (!out.empty()) out += ',';
        const bool octets = value.size() > 3 && value.front() == '\'' && value.ends_with("'H");
        const bool bits = value.size() > 3 && value.front() == '\'' && value.ends_with("'B");
        if (octets) {
            for (const char c : value.substr(1, value.size() - 3))
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (bits) {
            std::string digits;
            for (const char c : value.substr(1, value.size() - 3))
                if (c == '0' || c == '1') digits += c;
            digits.resize((digits.size() + 7) / 8 * 8, '0');
            static constexpr char kHex[] = "0123456789abcdef";
            for (std::size_t i = 0; i < digits.size(); i += 8) {
                const auto octet = std::stoi(digits.substr(i, 8), nullptr, 2);
                out += kHex[octet >> 4];
                out += kHex[octet & 15];
            }
        } else {
            out += value;
        }
    }
    return out;
}

class RnsapModule : public asn1test::PerModuleTest {
  protected:
    RnsapModule() : PerModuleTest(ModulePath()) {}
    Decoded Decode(const std::string& hex) {
        Decoded d;
        for (const auto& e : DecodeEntries(hex)) {
            d.entries.emplace_back(e.printName, e.value);
            d.names.emplace_back(e.printName, e.valueName);
        }
        return d;
    }
};

// One message of a procedure: its Erlang value (or "hex:" and its octets,
// encoded beforehand) and the values both decoders must show, by our print
// name and tshark's field name ("=names": the value names the encoder was
// given).
struct Message {
    const char* what;
    std::string value;
    std::vector<std::pair<std::string, std::string>> fields;
    bool Encoded() const { return value.rfind("hex:", 0) == 0; }
};

// The line without its comments (from "--" to the next "--" or the end).
inline std::string WithoutComments(const std::string& line) {
    std::string out;
    bool comment = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i + 1 < line.size() && line[i] == '-' && line[i + 1] == '-') {
            comment = !comment;
            ++i;
            out += ' ';
            continue;
        }
        if (!comment) out += static_cast<unsigned char>(line[i]) < 128 ? line[i] : ' ';
    }
    return out;
}

// The top-level definitions of the ASN.1 module files, in order: each name
// with its text, comments left out. IMPORTS and EXPORTS go.
inline std::vector<std::pair<std::string, std::string>> ModuleDefinitions(
    const std::vector<std::filesystem::path>& files) {
    std::vector<std::pair<std::string, std::string>> definitions;  // name, text
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        bool body = false;
        bool imports = false;
        int depth = 0;
        while (std::getline(in, line)) {
            line = WithoutComments(line);
            if (!body) {
                body = line.rfind("BEGIN", 0) == 0;
                continue;
            }
            if (line.rfind("IMPORTS", 0) == 0 || line.rfind("EXPORTS", 0) == 0) imports = true;
            if (imports) {
                imports = line.find(';') == std::string::npos;
                continue;
            }
            if (depth == 0 && line.rfind("END", 0) == 0) break;
            if (depth == 0 && !line.empty() && std::isalpha(static_cast<unsigned char>(line[0])) &&
                line.find("::=") != std::string::npos)
                definitions.emplace_back(line.substr(0, line.find_first_of(" \t{:")), "");
            for (const char c : line) depth += (c == '{' || c == '(') - (c == '}' || c == ')');
            if (!definitions.empty()) definitions.back().second += line + "\n";
        }
    }
    return definitions;
}

// The standard RNSAP module files of the corpus folder, in name order.
inline std::vector<std::filesystem::path> StandardFiles(const std::string& corpus) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.path().extension() == ".asn") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The standard RNSAP modules as one module holding only what the given
// procedures ("a | b | c") reach: Erlang compiles the whole standard in a quarter of an
// hour, this part in seconds. The definitions are taken as the standard
// writes them; IMPORTS go, as all names now live in one module.
inline std::string ReducedStandard(const std::string& corpus, const std::string& procedures) {
    auto definitions = ModuleDefinitions(StandardFiles(corpus));
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (definitions[i].first == "RNSAP-ELEMENTARY-PROCEDURES")
            definitions[i].second =
                "RNSAP-ELEMENTARY-PROCEDURES RNSAP-ELEMENTARY-PROCEDURE ::= { " + procedures +
                ", ... }\n";
        index[definitions[i].first] = i;
    }
    std::vector<bool> kept(definitions.size(), false);
    std::vector<std::size_t> pending = {index.at("RNSAP-PDU")};
    kept[pending.back()] = true;
    while (!pending.empty()) {
        const std::string text = definitions[pending.back()].second;
        pending.pop_back();
        for (std::size_t i = 0; i < text.size();) {
            if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-'))
                ++end;
            const auto found = index.find(text.substr(i, end - i));
            if (found != index.end() && !kept[found->second]) {
                kept[found->second] = true;
                pending.push_back(found->second);
            }
            i = end;
        }
    }
    std::string module = "RNSAP DEFINITIONS AUTOMATIC TAGS ::=\nBEGIN\n";
    for (std::size_t i = 0; i < definitions.size(); ++i)
        if (kept[i]) module += definitions[i].second + "\n";
    return module + "END\n";
}

// Compiles the standard RNSAP modules of the corpus, reduced to the
// procedures of `Procedures::kList`, with Erlang asn1ct (per, that is
// ALIGNED) once per test suite, in a temporary folder. An empty list
// compiles nothing: the messages then come as octets only.
template <class Procedures>
class RnsapErlang : public RnsapModule {
  protected:
    static void SetUpTestSuite() {
        const std::string corpus = quorvan::testsupport::CorpusPath("asn1/rnsap-25423");
        if (corpus.empty()) {
            skip_ = quorvan::testsupport::CorpusAbsent();
            return;
        }
        const std::string procedures = Procedures::kList;
        if (!procedures.empty() && (!HaveTool("erlc") || !HaveTool("erl"))) {
            skip_ = "Erlang asn1ct not installed (Debian erlang-asn1)";
            return;
        }
        if (!HaveTool("tshark") || !HaveTool("text2pcap")) {
            skip_ = "tshark or text2pcap not installed";
            return;
        }
        folder_ =
            std::filesystem::temp_directory_path() /
            ("quorvan-rnsap-" + std::string(Procedures::kName) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        if (procedures.empty()) return;
        std::ofstream(folder_ / "RNSAP.asn") << ReducedStandard(corpus, procedures);
        RunCommand("cd '" + folder_.string() + "' && erlc -bper RNSAP.asn 2>&1");
        if (!std::filesystem::exists(folder_ / "RNSAP.beam")) skip_ = "asn1ct failed on RNSAP";
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
    }
    // Octets of the RNSAP-PDU values (Erlang terms) in hex, one Erlang run
    // for all; an encoding error shows in place of its line.
    static std::vector<std::string> Encode(const std::vector<std::string>& values) {
        std::string list;
        for (const auto& v : values) list += (list.empty() ? "" : ", ") + v;
        const std::string run =
            "[case catch 'RNSAP':encode('RNSAP-PDU', V) of {ok,B} -> io:format(\\\"~s~n\\\", "
            "[[io_lib:format(\\\"~2.16.0b\\\",[X]) || <<X>> <= iolist_to_binary(B)]]); E -> "
            "io:format(\\\"~w~n\\\", [E]) end || V <- [" +
            list + "]], halt().";
        return Split(
            RunCommand("cd '" + folder_.string() + "' && erl -noshell -eval \"" + run + "\" 2>&1"),
            '\n');
    }
    // tshark's fields for the messages, one line a message.
    static std::vector<std::vector<std::string>> Tshark(const std::vector<std::string>& hex,
                                                        const std::vector<std::string>& fields) {
        return asn1test::TsharkUserDltFields(folder_, "rnsap", hex, fields);
    }
    static inline std::string skip_;
    static inline std::filesystem::path folder_;

    // Both decoders read the messages alike: procedure code, mode,
    // criticalities, IE ids and the fields each message names.
    void ExpectAlikeWithTshark(const std::vector<Message>& messages) {
        std::vector<std::string> values;
        for (const auto& m : messages)
            if (!m.Encoded()) values.push_back(m.value);
        const std::vector<std::string> encoded = values.empty() ? values : Encode(values);
        ASSERT_EQ(encoded.size(), values.size()) << encoded.front();
        std::vector<std::string> hex;
        for (std::size_t i = 0, next = 0; i < messages.size(); ++i)
            hex.push_back(messages[i].Encoded() ? messages[i].value.substr(4) : encoded[next++]);
        for (std::size_t i = 0; i < hex.size(); ++i)
            ASSERT_TRUE(hex[i].find_first_not_of("0123456789abcdef") == std::string::npos)
                << messages[i].what << ": " << hex[i];
        std::vector<std::string> fields = {"rnsap.procedureCode", "rnsap.ddMode",
                                           "rnsap.criticality", "rnsap.id"};
        std::map<std::string, std::size_t> column;
        for (const auto& m : messages)
            for (const auto& [ours, theirs] : m.fields)
                if (theirs.front() != '=')
                    for (const auto& f : Split(theirs, ' '))
                        if (column.emplace(f, fields.size()).second) fields.push_back(f);
        const auto rows = Tshark(hex, fields);
        ASSERT_EQ(rows.size(), messages.size());
        const char* const kModes[] = {"tdd", "fdd", "common"};
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const auto& m = messages[i];
            const Decoded d = Decode(hex[i]);
            const auto& row = rows[i];
            const std::string where = std::string(m.what) + " " + hex[i];
            EXPECT_EQ(d.Join("procedureCode"), row[0]) << where;
            std::string modes;
            for (const auto& mode : Split(row[1], ','))
                modes += (modes.empty() ? "" : ",") +
                         std::string(mode >= "0" && mode <= "2" ? kModes[std::stoi(mode)] : "?");
            EXPECT_EQ(d.JoinNames("ddMode"), modes) << where;
            // The first criticality is the procedure's, the others the IEs'.
            std::string criticality;
            for (const auto& part : Split(d.JoinNames("criticality"), ',')) {
                if (!criticality.empty()) criticality += ',';
                criticality += part == "reject" ? "0" : part == "ignore" ? "1" : "2";
            }
            EXPECT_EQ(criticality, row[2]) << where;
            EXPECT_EQ(d.Join("id"), row[3]) << where;
            for (const auto& [ours, theirs] : m.fields) {
                // "=names": the value names the encoder was given.
                if (theirs.front() == '=') {
                    EXPECT_EQ(d.JoinNames(ours), theirs.substr(1)) << where;
                    continue;
                }
                std::string expected;
                for (const auto& f : Split(theirs, ' '))
                    if (!row[column.at(f)].empty())
                        expected += (expected.empty() ? "" : ",") + row[column.at(f)];
                EXPECT_EQ(AsTsharkBytes(d.Join(ours)), expected) << where << " " << ours;
            }
        }
        for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
    }
};

}  // namespace rnsaptest
