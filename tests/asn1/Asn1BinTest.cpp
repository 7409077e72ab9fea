#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "asn1/TagData.h"
#include "platform/HeadlessUi.h"
#include "tests/support/TestFolder.h"

namespace {

using quorvan::CAsn1Bin;

std::string Bytes(std::initializer_list<int> octets) {
    std::string s;
    for (const int o : octets) s += static_cast<char>(o);
    return s;
}

class Asn1BinTest : public ::testing::Test {
  protected:
    Asn1BinTest() {
        folder = quorvan::testsupport::TestFolderPath("quorvan-asn1bin-");
        std::filesystem::create_directories(folder);
        host.SetProgramFolder(folder);
    }
    ~Asn1BinTest() override { std::filesystem::remove_all(folder); }

    // Every GetNextTag result until 2 (at most 100 calls).
    std::vector<int> Results(const std::string& bytes, int16_t print = 0) {
        std::istringstream in(bytes);
        CAsn1Bin reader(host);
        reader.SaveInBinFileNum(in);
        quorvan::CTagData tag;
        std::vector<int> results;
        int16_t stop = 0;
        for (int i = 0; i < 100; ++i) {
            results.push_back(reader.GetNextTag(tag, print, 0, stop));
            if (results.back() == 2) break;
        }
        return results;
    }
    int32_t TagLength(const std::string& bytes) {
        std::istringstream in(bytes);
        CAsn1Bin reader(host);
        reader.SaveInBinFileNum(in);
        return reader.ReadAsn1TagLength();
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& b : ui.Boxes()) out.push_back(b.text);
        return out;
    }

    std::filesystem::path folder;
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui};
};

std::string Pad(const std::string& label) {
    std::string s = label;
    s.resize(50, ' ');
    return s + ": ";
}

TEST_F(Asn1BinTest, IndefiniteSequence) {
    const std::string file = Bytes({0x30, 0x80, 0x02, 0x01, 0x05, 0x00, 0x00});
    EXPECT_EQ(Results(file, -1), (std::vector<int>{1, 1, 3, 0, 2}));
    const std::string expected = Pad("Tag #0") +
                                 "30, { CONSTRUCTOR : [UNIVERSAL 16] SEQUENCE, SEQUENCE OF\r\n" +
                                 Pad(" Length") + "  UNDEF (80)\r\n" + Pad("Tag #0") +
                                 "  02, PRIMITIVE : [UNIVERSAL 2] INTEGER\r\n" + Pad(" Length") +
                                 "    1 (01)\r\n" + Pad("  Value") + "    05 \r\n" + Pad("Tag #0") +
                                 "  00, PRIMITIVE : [UNIVERSAL 0] reserved for BER\r\n" +
                                 Pad(" Length") + "    0 (00)\r\n" + Pad("") + "}\r\n";
    EXPECT_EQ(host.Text(), expected);
    EXPECT_EQ(TagLength(file), 7);

    const auto out = folder / "out.txt";
    std::istringstream in(file);
    CAsn1Bin reader(host);
    reader.SaveInBinFileNum(in);
    reader.SaveOutTextFileName(out.string());
    EXPECT_EQ(reader.PrintAllTags(0, -1, 0, 0, 0, {}), -1);
    std::ifstream written(out, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(written)), {});
    EXPECT_NE(text.find(Pad("Tag #2") + "  00, PRIMITIVE"), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nNo Errors found : EOC Tag count same as EOC endcoded "
                        "constructors.\r\n"),
              std::string::npos);
}

// A folder opened as the binary file opens, yet every read of it fails:
// the walk ends as at the end of a file instead of the read error ending
// the program.
TEST_F(Asn1BinTest, AFolderGivenAsTheFileEndsTheWalk) {
    std::ifstream in(folder, std::ios::binary);
    CAsn1Bin reader(host);
    reader.SaveInBinFileNum(in);
    quorvan::CTagData tag;
    int16_t stop = 0;
    EXPECT_NO_THROW(EXPECT_EQ(reader.GetNextTag(tag, -1, 0, stop), 2));
    EXPECT_NO_THROW(reader.PrintAllTags(-1, 0, 0, 0, 0, {}));
}

TEST_F(Asn1BinTest, ResultsAndLengths) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> results;
        int32_t length;
    } const cases[] = {
        {"definite", Bytes({0x30, 0x03, 0x02, 0x01, 0x05}), {1, 1, 0, 2}, 5},
        {"primitive only", Bytes({0x04, 0x02, 0xAB, 0xCD}), {1, 2}, 4},
        {"empty constructed", Bytes({0x30, 0x00}), {4, 2}, 2},
        {"trailing null", Bytes({0x00, 0x05, 0x00}), {1, 1, 2}, 0},
        {"empty file", "", {2}, 0},
        {"long form length", Bytes({0x04, 0x81, 0x01, 0x07, 0x30, 0x82, 0x00, 0x00}), {1, 4, 2}, 4},
        {"nested closings",
         Bytes({0x30, 0x05, 0x30, 0x03, 0x02, 0x01, 0x01}),
         {1, 1, 1, 0, 0, 2},
         7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Results(c.bytes), c.results) << c.what;
        EXPECT_EQ(TagLength(c.bytes), c.length) << c.what;
    }
    EXPECT_EQ(TagLength(Bytes({0x30, 0x80, 0x02, 0x01, 0x05})), -1);
}

TEST_F(Asn1BinTest, IdentifiersAndErrors) {
    struct Case {
        std::string bytes;
        int32_t number;
    } const cases[] = {{Bytes({0x9F, 0x21, 0x00}), 33}, {Bytes({0x9F, 0x81, 0x01, 0x00}), 129}};
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        CAsn1Bin reader(host);
        reader.SaveInBinFileNum(in);
        quorvan::CTagData tag;
        int16_t stop = 0;
        EXPECT_EQ(reader.GetNextTag(tag, 0, 0, stop), 1);
        EXPECT_EQ(tag.TagCode, c.number);
        EXPECT_EQ(tag.TagClass, 2);
    }
    std::istringstream in(Bytes({0x9F, 0x81, 0x81, 0x01}));
    CAsn1Bin reader(host);
    reader.SaveInBinFileNum(in);
    quorvan::CTagData tag;
    int16_t stop = -1;
    EXPECT_EQ(reader.GetNextTag(tag, 0, 0, stop), 2);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error : Tag contains more than three octets"});
    EXPECT_EQ(host.Text(), "\r\nError : Tag contains more than three octets\r\n\r\n");

    ui.ClearBoxes();
    Results(Bytes({0x30, 0x03, 0x00, 0x00, 0x05}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Error : EOC Tag found but inner most constructor is not EOC encoded.",
                           "File End"}));
}

// Contents cut off by the end of the file are shown as present, with the
// missing count; a declared length beyond the file is never allocated; a
// length wider than 32 bits ends the file.
TEST_F(Asn1BinTest, CutFilesAndHugeLengths) {
    EXPECT_EQ(Results(Bytes({0x04, 0x05, 0x41, 0x42}), -1), (std::vector<int>{1, 2}));
    EXPECT_NE(host.Text().find(
                  ": " + std::string("  41 42 \r\nWARNING : File ends inside tag contents. Missing "
                                     "octets = 3\r\n")),
              std::string::npos)
        << host.Text();
    host.ClearText();
    EXPECT_EQ(Results(Bytes({0x04, 0x84, 0x7F, 0xFF, 0xFF, 0xF0, 0x01})), (std::vector<int>{1, 2}));
    EXPECT_NE(host.Text().find("Missing octets = 2147483631"), std::string::npos);
    host.ClearText();
    EXPECT_EQ(Results(Bytes({0x04, 0x85, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01})),
              (std::vector<int>{2}));
    EXPECT_EQ(host.Text(),
              "Error : Tag length is wider than 32 bits. Length octets : 85 01 00 "
              "00 00 00\r\n");
}

TEST_F(Asn1BinTest, SampleAndDefaultTextFile) {
    std::string file;
    for (int i = 0; i < 60; ++i) file += Bytes({0x30, 0x03, 0x02, 0x01, 0x05});
    std::istringstream in(file);
    CAsn1Bin reader(host);
    reader.SaveInBinFileNum(in);
    reader.PrintAllTags(-1, -1, 0, -1, 100, {});
    EXPECT_NE(host.Text().find("\r\nEnd of sample ASN.1 decoded data. \r\n\r\n"),
              std::string::npos);
    EXPECT_NE(host.Text().find(Pad("Tag #100")), std::string::npos);
    EXPECT_EQ(host.Text().find(Pad("Tag #101")), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "TEMP" / "PRINTASN1.txt"));

    CAsn1Bin second(host);
    std::istringstream again(file);
    second.SaveInBinFileNum(again);
    EXPECT_EQ(second.PrintAllTags(0, 0, 0, 0, 0, {}), -1);
    second.Reset();
    EXPECT_EQ(second.ReadAsn1TagLength(), 5);
}

// The first record cut after every octet ends cleanly.
TEST_F(Asn1BinTest, EveryCutEndsCleanly) {
    const std::string record =
        Bytes({0xA0, 0x80, 0x9F, 0x81, 0x23, 0x02, 0x01, 0x02, 0x30, 0x82, 0x00, 0x05,
               0x04, 0x03, 0x41, 0x42, 0x43, 0xBF, 0x21, 0x80, 0x00, 0x00, 0x00, 0x00});
    for (std::size_t cut = 0; cut <= record.size(); ++cut) {
        const auto results = Results(record.substr(0, cut));
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.back(), 2) << cut;
        EXPECT_LT(results.size(), 20u) << cut;
    }
}

TEST_F(Asn1BinTest, RawBinaryToolItem) {
    const auto path = folder / "in.bin";
    std::ofstream(path, std::ios::binary) << Bytes({0x30, 0x03, 0x02, 0x01, 0x05});
    quorvan::DecodeRawBinaryAsn1File(host, path.string());
    const std::string text = host.Text();
    EXPECT_EQ(text.rfind("Open file : " + path.string() + "\r\n", 0), 0u);
    EXPECT_NE(text.find(Pad("Tag #1") + "  02, PRIMITIVE"), std::string::npos);
    EXPECT_NE(text.find("Close file : " + path.string() + "\r\n"), std::string::npos);
}

}  // namespace

// A stream nested 4,000 deep prints its tags up to the nesting limit, one
// error line, and passes the deeper contents over: the printout stays in
// proportion to the octets, and what follows is read as usual.
TEST_F(Asn1BinTest, NestingBeyondTheLimitIsPassedOver) {
    for (const bool indefinite : {false, true}) {
        SCOPED_TRACE(indefinite ? "indefinite" : "definite");
        std::string value = Bytes({0x02, 0x01, 0x05});
        for (int k = 0; k < 4000; ++k) {
            const std::size_t n = value.size();
            if (indefinite)
                value = Bytes({0x30, 0x80}) + value + Bytes({0, 0});
            else if (n < 0x80)
                value = Bytes({0x30, static_cast<int>(n)}) + value;
            else if (n < 0x100)
                value = Bytes({0x30, 0x81, static_cast<int>(n)}) + value;
            else
                value = Bytes({0x30, 0x82, static_cast<int>(n >> 8), static_cast<int>(n & 0xFF)}) +
                        value;
        }
        host.ClearText();
        std::istringstream in(value + Bytes({0x01, 0x01, 0xFF}));
        CAsn1Bin reader(host);
        reader.SaveInBinFileNum(in);
        EXPECT_EQ(reader.PrintAllTags(-1, 0, 0, 0, 0, {}), -1);
        const std::string& text = host.Text();
        const std::string error =
            "Error : BER value nested deeper than 96 levels. The rest of the value is not decoded.";
        EXPECT_NE(text.find(error), std::string::npos);
        EXPECT_EQ(text.find(error), text.rfind(error));
        EXPECT_LT(text.size(), 200000u);
        // The BOOLEAN after the deep value is read.
        EXPECT_NE(text.find("01, PRIMITIVE : [UNIVERSAL 1] BOOLEAN"), std::string::npos);
        EXPECT_EQ(reader.EocCount(), reader.IndefiniteCount());
    }
}
