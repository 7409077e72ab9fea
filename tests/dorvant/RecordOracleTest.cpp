// Record decoding checked against real encoders and decoders: Erlang's
// asn1ct encodes seeded charging records into every input shape
// (scripts/dorvant_records.escript); a decoding run over each shape must
// name every value as Erlang encoded it, field by field, and the raw tag
// trees must agree with `unber` on tag, length and nesting. The generator
// runs once per test program; the tests skip when Erlang or unber is absent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DravelRecords.h"
#include "tests/asn1/ToolRun.h"
#include "tests/dorvant/DorvantFixture.h"

namespace dorvanttest {
namespace {

using asn1test::HaveTool;
using asn1test::RunCommand;

fs::path RecordsFolder() {
    return fs::path(QUORVAN_SOURCE_DIR) / "tests" / "dorvant" / "records";
}

// The generator's output, written once per test program.
struct Generated {
    fs::path folder;
    std::string skip;  // why there is nothing, when there is nothing
};

// Removes the folder when the test program ends.
struct RemovedAtExit {
    ~RemovedAtExit() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    fs::path folder;
};

const Generated& Generate() {
    static RemovedAtExit removed;
    static const Generated generated = [] {
        Generated g;
        if (!HaveTool("escript") || !HaveTool("erlc")) {
            g.skip =
                "escript/erlc not found (Debian erlang-base, erlang-asn1; "
                "scripts/install-deps.sh installs them)";
            return g;
        }
        g.folder =
            fs::temp_directory_path() / ("quorvan-dravel-oracle-" + std::to_string(::getpid()));
        fs::remove_all(g.folder);
        removed.folder = g.folder;
        const std::string log = RunCommand(
            "escript '" +
            (fs::path(QUORVAN_SOURCE_DIR) / "scripts" / "dorvant_records.escript").string() +
            "' '" + g.folder.string() + "' 2>&1");
        if (!fs::exists(g.folder / "shapes.txt")) {
            g.skip = "the record generator failed (asn1ct missing?): " + log;
            return g;
        }
        return g;
    }();
    return generated;
}

// "label = value" lines of records first to last of a values file.
std::vector<std::string> ExpectedValues(const std::string& file, int first, int last) {
    std::ifstream in(Generate().folder / file);
    std::vector<std::string> out;
    std::string line;
    int record = -1;
    while (std::getline(in, line)) {
        if (line.rfind("record ", 0) == 0) {
            record = std::stoi(line.substr(7));
            continue;
        }
        if (record >= first && record <= last) out.push_back(line);
    }
    return out;
}

struct Shape {
    std::string values;
    int first = 0;
    int last = 0;
    int blocks = 0;
};

std::map<std::string, Shape> Shapes() {
    std::map<std::string, Shape> out;
    std::ifstream in(Generate().folder / "shapes.txt");
    std::string name, word;
    Shape s;
    while (in >> name >> s.values >> s.first >> s.last >> word >> s.blocks) out[name] = s;
    return out;
}

// The primitive values of an interpreted BER tree as "label = value":
// "#7     :   duration 52678" and its kin. An INTEGER is its signed value
// (the one in brackets when the engine gives both), an OCTET STRING its hex
// digits, an ENUMERATED its name, a string its quoted text, a BIT STRING the
// bits after its unused-bits octet, the unused ones left out.
std::vector<std::string> InterpretedValues(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    std::string line;
    const std::regex entry(R"(^#\d+\s+: +(\S+) +(.*?)\s*$)");
    const std::regex integer(R"(^(-?\d+)(?: \((-?\d+)\))?$)");
    const std::regex named(R"(^[0-9A-F]*'H +=\s+(\S+)$)");
    const std::regex octets(R"(^([0-9A-F]*)'H$)");
    const std::regex bits(R"(^([01]{8})([01]*)'B$)");
    const std::regex streamed(R"(^\d+ =(?: (.*))?$)");  // ENUMERATED, BIT STRING
    std::smatch m;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!std::regex_search(line, m, entry)) continue;
        const std::string label = m[1];
        std::string value = m[2];
        if (value.empty() || value.ends_with("::=") || label + " " + value == "EOC Tag" ||
            label == "ChargingRecord")
            continue;
        std::smatch v;
        if (std::regex_match(value, v, streamed)) {
            value = v[1];
        } else if (std::regex_match(value, v, named)) {
            value = v[1];
        } else if (std::regex_match(value, v, octets)) {
            value = v[1];
        } else if (std::regex_match(value, v, bits)) {
            const std::string all = v[2];
            const auto unused = static_cast<std::size_t>(std::stoi(v[1], nullptr, 2));
            value = "'" + all.substr(0, all.size() >= unused ? all.size() - unused : 0) + "'B";
        } else if (std::regex_match(value, v, integer)) {
            value = v[2].matched ? v[2].str() : v[1].str();
        }
        out.push_back(label + " = " + value);
    }
    return out;
}

// The values of the PER printer ("    duration  31706", "    recordType
// moCall 0", "    cause normal 0 : NULL") in the same form.
std::vector<std::string> PerValues(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    std::string line;
    const std::regex entry(R"(^ +([A-Za-z][\w-]*) +(.*?)\s*$)");
    const std::regex choice(R"(^(\S+)(?: \d+)? +: +(.*?)$)");
    const std::regex octets(R"(^'([0-9A-F]*)'H$)");
    const std::regex text(R"(^'(.*)'$)");
    const std::regex named(R"(^([A-Za-z][\w-]*) \d+$)");
    std::smatch m;
    bool inTree = false;  // from the first "value X ::=" line on
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("value ")) inTree = true;
        if (!inTree || !std::regex_match(line, m, entry)) continue;
        std::string label = m[1];
        std::string value = m[2];
        if (value.empty() || value.ends_with("::=")) continue;
        std::smatch v;
        if (std::regex_match(value, v, choice)) {
            label = v[1];
            value = v[2];
        }
        // The printer names no alternative for a string alternative of the
        // CHOICE: the module's only one is text.
        if (label == "cause" && value.starts_with("'")) label = "text";
        if (std::regex_match(value, v, octets)) {
            value = v[1];
        } else if (value.ends_with("'B")) {
        } else if (std::regex_match(value, v, text)) {
            value = "\"" + v[1].str() + "\"";
        } else if (std::regex_match(value, v, named)) {
            value = v[1];
        }
        out.push_back(label + " = " + value);
    }
    return out;
}

class RecordOracle : public DorvantTest {
  protected:
    void SetUp() override {
        if (!Generate().skip.empty()) GTEST_SKIP() << Generate().skip;
        quorvan::RegisterDravelRecordReaders();
        for (const char* module : {"ChargingTagged.asn1.txt", "ChargingAuto.asn1.txt",
                                   "ChargingPerAligned.asn1.txt", "ChargingPerUnaligned.asn1.txt"})
            fs::copy_file(RecordsFolder() / module, scratch.folder / "ASN1" / "TT" / module,
                          fs::copy_options::overwrite_existing);
    }
    RecordOracle() { fs::create_directories(scratch.folder / "ASN1" / "TT"); }
    ~RecordOracle() override { quorvan::SetDravelRecordDecoders(nullptr); }

    std::string Decode(const std::string& file, std::initializer_list<std::string> settings,
                       bool per = false) {
        fs::copy_file(Generate().folder / file, scratch.folder / file,
                      fs::copy_options::overwrite_existing);
        Command(":DECODE_ASN1_BER RESET");
        for (const std::string& s : settings) Command(":DECODE_ASN1_BER " + s);
        Command(":DECODE_ASN1_BER INPUT_FILE " + file);
        if (per) quorvan::SetPerDecoding(qd, 1);
        Command(":DECODE_ASN1_BER START_DECODING");
        return ui.OutputText();
    }
    void Command(const std::string& line) { RunDecodeCommand(qd, line); }

    // The shape decodes to the values Erlang encoded, in its number of
    // "Block #" groups, without a message box.
    void ExpectShape(const std::string& file, const std::string& output,
                     const std::string& blockLine = "\r\nBlock #", bool per = false) {
        const Shape shape = Shapes().at(file);
        const auto expected = ExpectedValues(shape.values, shape.first, shape.last);
        ASSERT_FALSE(expected.empty()) << file;
        const auto ours = per ? PerValues(output) : InterpretedValues(output);
        EXPECT_EQ(ours.size(), expected.size()) << file;
        for (std::size_t k = 0; k < std::min(ours.size(), expected.size()); ++k) {
            if (ours[k] != expected[k]) {
                ADD_FAILURE() << file << ": value " << k << " is '" << ours[k]
                              << "', Erlang encoded '" << expected[k] << "'";
                break;
            }
        }
        std::size_t blocks = 0;
        for (std::size_t at = output.find(blockLine); at != std::string::npos;
             at = output.find(blockLine, at + 1))
            ++blocks;
        EXPECT_EQ(blocks, static_cast<std::size_t>(shape.blocks)) << file;
        for (const auto& b : BoxTexts()) ADD_FAILURE() << file << ": box " << b;
        EXPECT_EQ(output.find("Error"), std::string::npos)
            << file << "\n"
            << output.substr(output.find("Error") == std::string::npos ? 0 : output.find("Error"),
                             600);
    }
};

// The committed outputs are the generator's: a change of the modules or of
// the generator is committed with its outputs.
TEST_F(RecordOracle, CommittedOutputsAreTheGeneratorsOutputs) {
    for (const auto& entry : fs::directory_iterator(RecordsFolder() / "generated")) {
        const fs::path fresh = Generate().folder / entry.path().filename();
        EXPECT_TRUE(fs::exists(fresh)) << entry.path();
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(fresh))
            << entry.path().filename() << " differs: run scripts/dorvant_records.escript "
            << (RecordsFolder() / "generated").string();
    }
}

TEST_F(RecordOracle, BinaryShapesDecodeToTheEncodedValues) {
    const struct {
        const char* file;
        const char* blockSize;
    } cases[] = {
        {"tagged_2048.bin", "BLOCK_SIZE_2048"},
        {"tagged_4096.bin", "BLOCK_SIZE_4096"},
        // Null runs between the records and an indefinite-length record.
        {"tagged_unknown.bin", "BLOCK_SIZE_UNKNOWN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string out =
            Decode(c.file, {"INPUT_BIN", c.blockSize, "ASN1_MODULE ChargingTagged.asn1.txt",
                            "INPUT_USER TT", "INTERPRET_ASN1_ON", "PRINT_RAW_ASN1_OFF"});
        ExpectShape(c.file, out);
    }
}

TEST_F(RecordOracle, HexOctetLinesDecodeToTheEncodedValues) {
    const std::string out =
        Decode("tagged_hex.txt", {"INPUT_HEX", "ASN1_MODULE ChargingTagged.asn1.txt",
                                  "INPUT_USER TT", "INTERPRET_ASN1_ON", "PRINT_RAW_ASN1_OFF"});
    // A hex record has no "Block #" line: its two blank lines count instead.
    ExpectShape("tagged_hex.txt", out, "\r\n\r\n\r\n#0 ");
}

TEST_F(RecordOracle, AutomaticTagsFileIsStreamedToTheEncodedValues) {
    const std::string out =
        Decode("auto_unknown.bin", {"INPUT_BIN", "BLOCK_SIZE_UNKNOWN",
                                    "ASN1_MODULE ChargingAuto.asn1.txt", "INTERPRET_ASN1_ON"});
    ExpectShape("auto_unknown.bin", out);
}

TEST_F(RecordOracle, PerHexRecordsDecodeToTheEncodedValues) {
    for (const auto& [file, module] :
         {std::pair{"per_aligned.txt", "ChargingPerAligned.asn1.txt"},
          std::pair{"per_unaligned.txt", "ChargingPerUnaligned.asn1.txt"}}) {
        SCOPED_TRACE(file);
        const std::string out =
            Decode(file, {"INPUT_HEX", std::string("ASN1_MODULE ") + module}, true);
        ExpectShape(file, out, "value ChargingRecord ::=", true);
    }
}

TEST_F(RecordOracle, DrossetPrintoutOfTwoBlocksDecodesToTheEncodedValues) {
    const std::string out = Decode("tagged_drosset.log", {"INPUT_DROSSET_HEX", "BLOCK_SIZE_UNKNOWN",
                                                          "ASN1_MODULE ChargingTagged.asn1.txt",
                                                          "INPUT_USER TT", "INTERPRET_ASN1_ON"});
    ExpectShape("tagged_drosset.log", out, "\r\nBlock # ");
    EXPECT_NE(out.find("\r\n\r\nBlock # 1\r\n\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\n\r\nBlock # 2\r\n\r\n"), std::string::npos);
}

TEST_F(RecordOracle, OrrinDumpOfThreeSectionsDecodesToTheEncodedValues) {
    const std::string out =
        Decode("tagged_orrin.txt",
               {"INPUT_ORRIN_DROSSET_HEX", "BLOCK_SIZE_UNKNOWN",
                "ASN1_MODULE ChargingTagged.asn1.txt", "INPUT_USER TT", "INTERPRET_ASN1_ON"});
    ExpectShape("tagged_orrin.txt", out);
    // Each section numbers its records from 0.
    std::size_t zeros = 0;
    for (std::size_t at = out.find("\r\nBlock #0\r\n"); at != std::string::npos;
         at = out.find("\r\nBlock #0\r\n", at + 1))
        ++zeros;
    EXPECT_EQ(zeros, 3u);
    for (const char* name : {"/dravel/DRAVEL0001", "/dravel/DRAVEL0002", "/dravel/DRAVEL0003"})
        EXPECT_NE(out.find(std::string("ORRIN File : ") + name), std::string::npos) << name;
}

// ---- Raw trees against unber ----

struct RawItem {
    int depth = 0;
    std::string tag;  // "[UNIVERSAL 16]", "[CONTEXT 3]" ...
    long length = 0;  // -1: indefinite
    bool operator==(const RawItem&) const = default;
};

std::string Show(const RawItem& item) {
    return std::to_string(item.depth) + " " + item.tag + " " + std::to_string(item.length);
}

// unber -p: one line a tag, indented two blanks a level.
std::vector<RawItem> UnberItems(const fs::path& file) {
    const std::string text = RunCommand("unber -p -i 2 '" + file.string() + "' 2>/dev/null");
    const std::regex tagLine(
        R"re(^( *)<[CPI] O="\d+" T="([^"]+)" TL="\d+" V="(\d+|Indefinite)")re");
    std::vector<RawItem> out;
    std::istringstream in(text);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, m, tagLine)) continue;
        RawItem item;
        item.depth = static_cast<int>(m[1].length() / 2);
        item.tag = m[2];
        if (item.tag.find(' ') == std::string::npos) item.tag.insert(1, "CONTEXT ");
        item.length = m[3] == "Indefinite" ? -1 : std::stol(m[3]);
        out.push_back(item);
    }
    return out;
}

// Our raw tree: "Tag (#3) : <indent>80, PRIMITIVE : [CONTEXT 0]" and its
// "Length : <indent>6 (06)" line; end-of-contents pairs and null filler
// left out, as unber shows them as the end of their block.
std::vector<RawItem> OurRawItems(const std::string& output) {
    const std::regex tagLine(
        R"(Tag \(#\d+\)\s+: ( *)[0-9A-F ]+?, (?:\{ )?(?:CONSTRUCTOR|PRIMITIVE) : (\[[A-Z]+ \d+\]))");
    const std::regex lengthLine(R"(^ *Length\s+: +(\d+|UNDEF) \()");
    std::vector<RawItem> out;
    std::istringstream in(output);
    std::string line;
    std::smatch m;
    std::optional<RawItem> pending;
    std::size_t base = 0;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, tagLine)) {
            // Depth 0 is the indentation of a record's first tag.
            if (line.starts_with("Tag (#0)")) base = m[1].length();
            pending = RawItem{static_cast<int>((m[1].length() - base) / 2), m[2], 0};
        } else if (pending && std::regex_search(line, m, lengthLine)) {
            pending->length = m[1] == "UNDEF" ? -1 : std::stol(m[1]);
            if (pending->tag != "[UNIVERSAL 0]") out.push_back(*pending);
            pending.reset();
        }
    }
    return out;
}

void ExpectSameItems(const std::vector<RawItem>& ours, const std::vector<RawItem>& theirs,
                     const std::string& what) {
    ASSERT_FALSE(theirs.empty()) << what;
    EXPECT_EQ(ours.size(), theirs.size()) << what;
    for (std::size_t k = 0; k < std::min(ours.size(), theirs.size()); ++k) {
        if (!(ours[k] == theirs[k])) {
            ADD_FAILURE() << what << ": item " << k << " is " << Show(ours[k]) << ", unber has "
                          << Show(theirs[k]);
            return;
        }
    }
}

TEST_F(RecordOracle, RawTreesAgreeWithUnber) {
    if (!HaveTool("unber")) GTEST_SKIP() << "unber not found (Debian asn1c)";
    const auto theirs = UnberItems(Generate().folder / "tagged_plain.bin");
    const std::size_t records = theirs.size();
    // The records of unknown length, the last of indefinite lengths.
    std::string out =
        Decode("tagged_unknown.bin", {"INPUT_BIN", "BLOCK_SIZE_UNKNOWN", "PRINT_RAW_ASN1_ON"});
    ExpectSameItems(OurRawItems(out), theirs, "tagged_unknown.bin");
    // The fixed blocks hold the same records, without the indefinite one.
    std::vector<RawItem> definite(theirs.begin(), theirs.end());
    const auto last = std::find_if(definite.begin() + 1, definite.end(),
                                   [](const RawItem& i) { return i.depth == 0 && i.length == -1; });
    definite.erase(last, definite.end());
    ASSERT_LT(definite.size(), records);
    for (const char* size : {"BLOCK_SIZE_2048", "BLOCK_SIZE_4096"}) {
        out = Decode(std::string(size) == "BLOCK_SIZE_2048" ? "tagged_2048.bin" : "tagged_4096.bin",
                     {"INPUT_BIN", size, "PRINT_RAW_ASN1_ON"});
        ExpectSameItems(OurRawItems(out), definite, size);
    }
}

}  // namespace
}  // namespace dorvanttest
