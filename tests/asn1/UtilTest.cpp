#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "asn1/Asn1Util.h"
#include "tests/asn1/Asn1Fixture.h"
#include "tests/asn1/Golden.h"

namespace {

using asn1test::Asn1Fixture;
using asn1test::ExpectGolden;
using quorvan::ConvertDecOIDToHex;
using quorvan::ConvertHexOIDToDec;

// Contents octets and arcs, checked once against `openssl asn1parse` and
// `dumpasn1`: the application contexts of the corpus captures' TCAP
// dialogues and hand-made arcs.
struct OidPair {
    const char* hex;
    const char* dotted;
};
const OidPair kOids[] = {
    {"00118605010101", "0.0.17.773.1.1.1"},
    {"04000001000102", "0.4.0.0.1.0.1.2"},
    {"04000001000103", "0.4.0.0.1.0.1.3"},
    {"04000001000503", "0.4.0.0.1.0.5.3"},
    {"04000001000E03", "0.4.0.0.1.0.14.3"},
    {"04000001000F02", "0.4.0.0.1.0.15.2"},
    {"04000001001003", "0.4.0.0.1.0.16.3"},
    {"04000001001302", "0.4.0.0.1.0.19.2"},
    {"04000001001402", "0.4.0.0.1.0.20.2"},
    {"04000001001902", "0.4.0.0.1.0.25.2"},
    {"04000001001B03", "0.4.0.0.1.0.27.3"},
    {"04000001001D03", "0.4.0.0.1.0.29.3"},
    {"04000001002003", "0.4.0.0.1.0.32.3"},
    {"04000001003201", "0.4.0.0.1.0.50.1"},
    {"8837", "2.999"},
    {"2A864886F70D", "1.2.840.113549"},
    {"78", "2.40"},
    {"813403", "2.100.3"},
    {"2A818000", "1.2.16384"},
    {"2B0601040181808000", "1.3.6.1.4.1.2097152"},
    {"2AFFFFFF7F", "1.2.268435455"},
    {"2B0601040181808000"
     "01020304050607080910111213141516171819202122232425262728293031323334",
     "1.3.6.1.4.1.2097152.1.2.3.4.5.6.7.8.9.16.17.18.19.20.21.22.23.24.25.32.33.34.35.36.37.38."
     "39.40.41.48.49.50.51.52"},
};

TEST(OidConverters, AgreeWithTheReferenceDecodersBothWays) {
    for (const auto& o : kOids) {
        EXPECT_EQ(ConvertHexOIDToDec(o.hex), o.dotted) << o.hex;
        EXPECT_EQ(ConvertDecOIDToHex(o.dotted), o.hex) << o.dotted;
    }
}

TEST(OidConverters, EdgeCases) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case toDec[] = {{"2B 06 01 04 01", "1.3.6.1.4.1"},
                          {"28", "1.0"},
                          {"2B0", ""},
                          {"2A 86 48", "1.2.840"},
                          {"", ""},
                          {"2A86", ""},
                          {"2AZZ", ""}};
    for (const auto& c : toDec) EXPECT_EQ(ConvertHexOIDToDec(c.in), c.out) << c.in;
    const Case toHex[] = {{"1.3.6.1.4.1", "2B06010401"},
                          {"1.2.840", "2A8648"},
                          {"1.2.129", "2A8101"},
                          {"1", ""},
                          {"1.a.3", ""},
                          {".1.2", ""},
                          {"1..2", ""},
                          {"3.1", ""},
                          {"1.40", ""},
                          {"1.2.", ""}};
    for (const auto& c : toHex) EXPECT_EQ(ConvertDecOIDToHex(c.in), c.out) << c.in;
}

std::string RunCommand(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

bool HasTool(const std::string& name) {
    return !RunCommand("command -v " + name + " 2>/dev/null").empty();
}

TEST(OidConverters, LiveComparisonWithOpensslAndDumpasn1) {
    const bool openssl = HasTool("openssl");
    const bool dumpasn1 = HasTool("dumpasn1");
    if (!openssl && !dumpasn1) GTEST_SKIP() << "neither openssl nor dumpasn1 is installed";
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("quorvan-oid-" + std::to_string(::getpid()) + ".der"))
                                 .string();
    for (const auto& o : kOids) {
        if (openssl) {
            // openssl encodes the arcs; its DER is 06, a length, the contents.
            RunCommand("openssl asn1parse -genstr OID:" + std::string(o.dotted) + " -out " + file +
                       " >/dev/null 2>&1");
            std::ifstream in(file, std::ios::binary);
            std::string der((std::istreambuf_iterator<char>(in)), {});
            std::string hex;
            char buf[3];
            for (std::size_t i = 2; i < der.size(); ++i) {
                std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(der[i]));
                hex += buf;
            }
            if (der.size() > 2 && static_cast<unsigned char>(der[1]) < 0x80) {
                EXPECT_EQ(hex, ConvertDecOIDToHex(o.dotted)) << "openssl " << o.dotted;
            }
        }
        if (dumpasn1) {
            const std::string hex = o.hex;
            std::string der = "\x06" + std::string(1, static_cast<char>(hex.size() / 2));
            for (std::size_t i = 0; i < hex.size(); i += 2)
                der += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            std::ofstream(file, std::ios::binary) << der;
            const std::string out = RunCommand("dumpasn1 -a " + file + " 2>&1");
            const auto open = out.find("IDENTIFIER '");
            if (open == std::string::npos) continue;  // dumpasn1 rejects very short values
            std::string arcs = out.substr(open + 12, out.find('\'', open + 12) - open - 12);
            for (char& c : arcs)
                if (c == ' ') c = '.';
            EXPECT_EQ(arcs, ConvertHexOIDToDec(o.hex)) << "dumpasn1 " << o.hex;
        }
    }
    std::filesystem::remove(file);
}

TEST(NameTests, UpperCaseAndUniversalTypeNames) {
    EXPECT_EQ(quorvan::IsUpperCaseName("OPERATION-CLASS"), -1);
    EXPECT_EQ(quorvan::IsUpperCaseName("Operation"), 0);
    EXPECT_EQ(quorvan::IsUpperCaseName("  "), -1);
    EXPECT_EQ(quorvan::IsUpperCaseName("A{"), 0);
    EXPECT_EQ(quorvan::IsUpperCaseName("1ABC"), 0);
    EXPECT_EQ(quorvan::IsAsn1UniversalTypeName("VisibleString"), 0);
    EXPECT_EQ(quorvan::IsAsn1UniversalTypeName("VisibleString, ISO646String"), -1);
    EXPECT_EQ(quorvan::IsAsn1UniversalTypeName("OCTET STRING"), -1);
    EXPECT_EQ(quorvan::IsAsn1UniversalTypeName("RELATIVE-OID"), 0);
}

class Tools : public Asn1Fixture {
  protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::string text = host_.Text();
        std::size_t pos = 0;
        while (pos < text.size()) {
            const auto end = text.find("\r\n", pos);
            out.push_back(text.substr(pos, end - pos));
            pos = end + 2;
        }
        return out;
    }
    std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Tools, BerEncodedTagsAndLengths) {
    quorvan::ListAsn1BerEncodedTags(host_);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u + 16384u * 8u + 10u + 4096u + 1u);
    auto find = [&](const std::string& start) {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return l;
        return std::string();
    };
    EXPECT_EQ(find("CONSTRUCTOR [CONTEXT     31]"),
              "CONSTRUCTOR [CONTEXT     31]             0xBF 0x1F");
    EXPECT_EQ(find("PRIMITIVE   [UNIVERSAL   2]"), "PRIMITIVE   [UNIVERSAL   2]              0x02");
    EXPECT_EQ(find("PRIMITIVE   [PRIVATE     16383]"),
              "PRIMITIVE   [PRIVATE     16383]          0xDF 0xFF 0x7F");
    EXPECT_EQ(find("CONSTRUCTOR [APPLICATION 200]"),
              "CONSTRUCTOR [APPLICATION 200]            0x7F 0x81 0x48");
    EXPECT_EQ(find("300 "), "300                             0x82 0x01 0x2C");
    EXPECT_EQ(find("200 "), "200                             0x81 0xC8");
    EXPECT_EQ(find("Indefinite"), "Indefinite (EOC Encoded)        0x80");
    EXPECT_EQ(lines.back(), "--------------------------------------------------");
}

const char* const kModule =
    "Test DEFINITIONS ::=\nBEGIN\n"
    "Top ::= SEQUENCE {\n  cause Cause,\n  kind Kind,\n  x Missing\n}\n"
    "Cause ::= ENUMERATED { a, b }\n"
    "Kind ::= INTEGER\nSpare ::= NULL\nSpare ::= BOOLEAN\n"
    "END\n";

TEST_F(Tools, VerifyListAndIdentifierPrintouts) {
    const std::string path = WriteFile("mod.ASN1.txt", kModule);
    quorvan::VerifyASN1FileLinks(host_, path, -1, "");
    quorvan::VerifyASN1FileLinks(host_, path + "x", -1, "  ");
    quorvan::ListUnreferencedASN1Defs(host_, path, -1, ">");
    quorvan::ListEnumeratedIdentifiers(host_, path);
    quorvan::ListEnumeratedIdentifiers(host_, path + "x");
    std::string text = host_.Text();
    // Paths differ from run to run.
    for (std::size_t pos; (pos = text.find(folder_.string())) != std::string::npos;)
        text.replace(pos, folder_.string().size(), "FOLDER");
    ExpectGolden("module_tools.txt", text);
}

TEST_F(Tools, TcapUserLinksListFilesInNameOrderAndWriteComponents) {
    const std::string op =
        "Ops DEFINITIONS ::=\nBEGIN\nsendInfo OPERATION\n  ARGUMENT\n    sendInfoArg SEQUENCE { a "
        "INTEGER }\n  RESULT\n    sendInfoRes SEQUENCE { b Missing }\n  ERRORS { e }\n"
        "::= localValue 9\nEND\n";
    WriteFile("split/MAPOP002.ASN1.txt", op);
    const std::string first = WriteFile("split/MAPOP001.ASN1.txt", op);
    WriteFile("split/OTHER.ASN1.txt", op);
    quorvan::VerifyTCAPUserASN1Links(host_, first, true);
    std::string text = host_.Text();
    for (std::size_t pos; (pos = text.find(folder_.string())) != std::string::npos;)
        text.replace(pos, folder_.string().size(), "FOLDER");
    ExpectGolden("tcap_user_links.txt", text);
    ExpectGolden("Invoke.ASN1.txt", ReadFile(folder_ / "ASN1" / "SPLIT" / "Invoke.ASN1.txt"));
    ExpectGolden("ReturnResult.ASN1.txt",
                 ReadFile(folder_ / "ASN1" / "SPLIT" / "ReturnResult.ASN1.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "split" / "COMP" / "MAPOP001ARG.ASN1.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "split" / "COMP" / "MAPOP002RES.ASN1.txt"));

    host_.ClearText();
    quorvan::VerifyTCAPUserASN1Links(host_, (folder_ / "none" / "XOP1.ASN1.txt").string(), false);
    EXPECT_EQ(host_.Text(), "\r\n\r\nNo files found.\r\n\r\n");
}

TEST_F(Tools, LogReversalKeepsBlocksAndFolderOfTheOutput) {
    const std::string path = WriteFile("logs.d/trace.log", "A1\nA2\n\nB1\n\nC1\nC2\n");
    quorvan::ReverseLogCbSequence(host_, path);
    EXPECT_EQ(quorvan::ReverseLogOutputPath(path),
              (folder_ / "logs.d" / "trace.modified.log").string());
    std::string reversed = ReadFile(folder_ / "logs.d" / "trace.modified.log");
    reversed.replace(reversed.find(folder_.string()), folder_.string().size(), "FOLDER");
    ExpectGolden("log_reversed.txt", reversed);
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_NE(ui_.Boxes()[0].text.find("7 lines written to file "), std::string::npos);
    EXPECT_EQ(quorvan::ReverseLogOutputPath("/a.b/log"), "/a.b/log.modified.log");
    ui_.ClearBoxes();
    quorvan::ReverseLogCbSequence(host_, path + "x");
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_EQ(ui_.Boxes()[0].text, "Can not find input file : " + path + "x");
    ui_.ClearBoxes();
    quorvan::ReverseLogCbSequence(host_, WriteFile("empty.log", ""));
    EXPECT_EQ(ui_.Boxes()[0].text, "No data to output");
}

TEST_F(Tools, HexToBinaryFile) {
    const std::string path = (folder_ / "out.bin").string();
    WriteFile("out.bin", "old content");
    EXPECT_EQ(quorvan::WriteHexToBinaryFile("30 03 02 01 FF", path), -1);
    EXPECT_EQ(ReadFile(path), std::string("\x30\x03\x02\x01\xFF", 5));
}

}  // namespace
