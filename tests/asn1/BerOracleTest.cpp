// The tag list and the binary-file reader checked against real decoders:
// the TCAP messages of the corpus captures (tshark's tcap_raw) against
// `openssl asn1parse` and `dumpasn1`, and a generated binary file against
// `unber`. Each test skips when its tool or the corpus is absent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "asn1/TagData.h"
#include "platform/HeadlessUi.h"

namespace {

bool HaveTool(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Standard output of the command and its exit status.
std::string RunCommand(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 65536> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    const int rc = ::pclose(pipe);
    if (status != nullptr) *status = rc;
    return out;
}

std::filesystem::path CapturesFolder() {
    return std::filesystem::path(QUORVAN_SOURCE_DIR) / ".." / "shared" / "corpus" / "captures";
}

std::vector<std::string> CorpusTcapMessages() {
    std::vector<std::string> messages;
    const std::regex raw(R"re("tcap_raw":\s*\[\s*"([0-9a-f]+)")re");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(CapturesFolder())) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string json =
            RunCommand("tshark -r '" + file.string() + "' -T json -x -Y tcap 2>/dev/null");
        for (std::sregex_iterator it(json.begin(), json.end(), raw), end; it != end; ++it) {
            messages.push_back((*it)[1]);
        }
    }
    return messages;
}

struct OracleItem {
    int32_t offset = 0;
    int32_t depth = 0;
    int32_t header = -1;  // -1: not given
    int32_t length = 0;   // -1: indefinite
    int constructed = -1;
    int tagClass = -1;
    int32_t number = -1;
};

std::vector<uint8_t> HexOctets(const std::string& hex) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

int32_t UniversalNumber(const std::string& name) {
    static const std::map<std::string, int32_t> numbers = {{"EOC", 0},
                                                           {"BOOLEAN", 1},
                                                           {"INTEGER", 2},
                                                           {"BIT STRING", 3},
                                                           {"OCTET STRING", 4},
                                                           {"NULL", 5},
                                                           {"OBJECT", 6},
                                                           {"EXTERNAL", 8},
                                                           {"ENUMERATED", 10},
                                                           {"UTF8STRING", 12},
                                                           {"SEQUENCE", 16},
                                                           {"SET", 17},
                                                           {"NUMERICSTRING", 18},
                                                           {"PRINTABLESTRING", 19},
                                                           {"IA5STRING", 22},
                                                           {"UTCTIME", 23},
                                                           {"GENERALIZEDTIME", 24},
                                                           {"VISIBLESTRING", 26},
                                                           {"GENERALSTRING", 27}};
    const auto it = numbers.find(name);
    return it == numbers.end() ? -1 : it->second;
}

// openssl asn1parse -i: "    0:d=0  hl=2 l=  22 cons: appl [ 5 ]"
std::vector<OracleItem> ParseOpenssl(const std::string& text) {
    std::vector<OracleItem> items;
    const std::regex line(
        R"(^\s*(\d+):d=(\d+)\s+hl=(\d+)\s+l=\s*(\d+|inf)\s+(cons|prim):\s*(.*?)\s*$)");
    const std::regex bracket(R"(^(cont|appl|priv) \[ (\d+) \])");
    std::istringstream in(text);
    std::string l;
    std::smatch m;
    while (std::getline(in, l)) {
        if (!std::regex_search(l, m, line)) continue;
        OracleItem item;
        item.offset = std::stoi(m[1]);
        item.depth = std::stoi(m[2]);
        item.header = std::stoi(m[3]);
        item.length = m[4] == "inf" ? -1 : std::stoi(m[4]);
        item.constructed = m[5] == "cons" ? 1 : 0;
        std::string tag = m[6];
        std::smatch b;
        if (std::regex_search(tag, b, bracket)) {
            item.tagClass = b[1] == "appl" ? 1 : b[1] == "cont" ? 2 : 3;
            item.number = std::stoi(b[2]);
        } else {
            item.tagClass = 0;
            const auto colon = tag.find(" :");
            item.number = UniversalNumber(tag.substr(0, colon));
        }
        items.push_back(item);
    }
    return items;
}

// dumpasn1 -e: "  9  30:   [APPLICATION 11] {", indefinite lengths as NDF.
std::vector<OracleItem> ParseDumpasn1(const std::string& text) {
    std::vector<OracleItem> items;
    const std::regex line(R"(^\s*(\d+)\s+(\d+|NDF): ( *)(\S.*)$)");
    std::istringstream in(text);
    std::string l;
    std::smatch m;
    while (std::getline(in, l)) {
        if (!std::regex_search(l, m, line)) continue;
        OracleItem item;
        item.offset = std::stoi(m[1]);
        item.length = m[2] == "NDF" ? -1 : std::stoi(m[2]);
        item.depth = static_cast<int32_t>(m[3].length() / 2);
        items.push_back(item);
    }
    return items;
}

class BerOracleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file = std::filesystem::temp_directory_path() /
               ("quorvan-oracle-" + std::to_string(::getpid()) + ".der");
    }
    void TearDown() override { std::filesystem::remove(file); }
    void Write(const std::vector<uint8_t>& octets) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(octets.data()),
                   static_cast<std::streamsize>(octets.size()));
    }

    std::filesystem::path file;
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui};
};

TEST_F(BerOracleTest, CorpusTcapListsAgreeWithOpensslAndDumpasn1) {
    if (!std::filesystem::is_directory(CapturesFolder())) {
        GTEST_SKIP() << "corpus captures not found beside the project";
    }
    for (const char* tool : {"tshark", "openssl", "dumpasn1"}) {
        if (!HaveTool(tool)) GTEST_SKIP() << tool << " not installed";
    }
    const std::vector<std::string> messages = CorpusTcapMessages();
    ASSERT_GE(messages.size(), 50u);
    int agreed = 0;
    for (const std::string& hex : messages) {
        quorvan::CASN1 list(host);
        list.StoreHexOctetString(hex);
        list.DecodeBER();
        list.VerifyBER();
        Write(HexOctets(hex));
        int status = 0;
        const auto ossl = ParseOpenssl(RunCommand(
            "openssl asn1parse -inform DER -i -in '" + file.string() + "' 2>/dev/null", &status));
        const bool osslComplete = status == 0;
        if (osslComplete) {
            EXPECT_EQ(static_cast<std::size_t>(list.TagCount()), ossl.size()) << hex;
        }
        const std::size_t n = std::min<std::size_t>(ossl.size(), list.TagCount());
        for (std::size_t k = 0; k < n; ++k) {
            const quorvan::BerTagEntry& e = list.Entry(static_cast<int32_t>(k));
            const OracleItem& o = ossl[k];
            SCOPED_TRACE(hex + " entry " + std::to_string(k));
            EXPECT_EQ(e.lngTagStartIndex, o.offset);
            EXPECT_EQ(e.intLevel, o.depth);
            EXPECT_EQ(e.intTagOctetCount + e.intLenOctetCount, o.header);
            EXPECT_EQ(e.blnIndefiniteLength != 0 ? -1 : e.lngLenValue, o.length);
            EXPECT_EQ(e.blnConstructed != 0 ? 1 : 0, o.constructed);
            EXPECT_EQ(e.intTagClass, o.tagClass);
            if (o.number >= 0) {
                EXPECT_EQ(e.lngTagCode, o.number);
            }
        }

        const auto dump = ParseDumpasn1(
            RunCommand("dumpasn1 -e -z '" + file.string() + "' 2>/dev/null", &status));
        std::vector<const quorvan::BerTagEntry*> ours;
        for (int32_t k = 0; k < list.TagCount(); ++k) {
            if (list.Entry(k).blnEOC == 0) ours.push_back(&list.Entry(k));
        }
        if (osslComplete) {
            EXPECT_EQ(ours.size(), dump.size()) << hex;
        }
        for (std::size_t k = 0; k < std::min(ours.size(), dump.size()); ++k) {
            SCOPED_TRACE(hex + " dumpasn1 item " + std::to_string(k));
            EXPECT_EQ(ours[k]->lngTagStartIndex, dump[k].offset);
            EXPECT_EQ(ours[k]->blnIndefiniteLength != 0 ? -1 : ours[k]->lngLenValue,
                      dump[k].length);
            EXPECT_EQ(ours[k]->intLevel, dump[k].depth);
        }
        if (osslComplete && !HasFailure()) ++agreed;
    }
    std::printf("TCAP messages compared: %zu, complete encodings agreeing: %d\n", messages.size(),
                agreed);
}

// unber -p prints one line per tag: "<P O=\"0\" T=\"[UNIVERSAL 16]\" TL=\"2\" V=\"3\" ...>"
TEST_F(BerOracleTest, BinaryFileAgreesWithUnber) {
    if (!HaveTool("unber")) GTEST_SKIP() << "unber (Debian asn1c) not installed";
    // Records of nested definite and indefinite blocks.
    std::string hex;
    const std::string fixed =
        "A080"
        "800105"
        "A10C"
        "9F8123020102"
        "300404024142"
        "BF2180"
        "0000"
        "0000";
    for (int i = 0; i < 20; ++i) hex += fixed;
    Write(HexOctets(hex));
    const std::string text = RunCommand("unber -p -i 2 '" + file.string() + "' 2>/dev/null");
    const std::regex tagLine(
        R"re(<[CPI] O="(\d+)" T="\[?([A-Z]*) ?(\d+)\]?" TL="(\d+)" V="(\d+|Indefinite)")re");
    std::vector<OracleItem> theirs;
    for (std::sregex_iterator it(text.begin(), text.end(), tagLine), end; it != end; ++it) {
        OracleItem item;
        item.offset = std::stoi((*it)[1]);
        const std::string cls = (*it)[2];
        item.tagClass = cls == "UNIVERSAL"     ? 0
                        : cls == "APPLICATION" ? 1
                        : cls == "PRIVATE"     ? 3
                                               : 2;
        item.number = std::stoi((*it)[3]);
        item.header = std::stoi((*it)[4]);
        item.length = (*it)[5] == "Indefinite" ? -1 : std::stoi((*it)[5]);
        theirs.push_back(item);
    }
    ASSERT_FALSE(theirs.empty()) << text.substr(0, 500);

    std::ifstream in(file, std::ios::binary);
    quorvan::CAsn1Bin reader(host);
    reader.SaveInBinFileNum(in);
    quorvan::CTagData tag;
    int16_t stop = 0;
    std::vector<OracleItem> ours;
    int64_t position = 0;
    while (true) {
        const int16_t result = reader.GetNextTag(tag, 0, 0, stop);
        if (result == 2) break;
        if (result == 0) continue;
        OracleItem item;
        item.tagClass = tag.TagClass;
        item.number = tag.TagCode;
        const int lengthOctets = static_cast<int>((tag.strLenHexString.size() + 1) / 3);
        const int idOctets = static_cast<int>((tag.strTagHexString.size() + 1) / 3);
        item.header = idOctets + lengthOctets;
        item.length = tag.strLenValue == "UNDEF" ? -1 : std::stoi(tag.strLenValue);
        item.offset = static_cast<int32_t>(position);
        position += item.header + (tag.TagForm == 0 ? item.length : 0);
        // unber shows an end-of-contents pair as the closing of its block.
        if (tag.strTagHexString != "00" || tag.strLenHexString != "00") ours.push_back(item);
    }
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t k = 0; k < ours.size(); ++k) {
        SCOPED_TRACE("tag " + std::to_string(k));
        EXPECT_EQ(ours[k].offset, theirs[k].offset);
        EXPECT_EQ(ours[k].tagClass, theirs[k].tagClass);
        EXPECT_EQ(ours[k].number, theirs[k].number);
        EXPECT_EQ(ours[k].header, theirs[k].header);
        EXPECT_EQ(ours[k].length, theirs[k].length);
    }
    EXPECT_EQ(reader.EocCount(), reader.IndefiniteCount());
}

}  // namespace
