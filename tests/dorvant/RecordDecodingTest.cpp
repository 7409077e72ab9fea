// Record decoding of a run: binary files in fixed blocks and of unknown
// length, AUTOMATIC TAGS files, and files of hex-octet lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dorvant/DravelRecords.h"
#include "tests/dorvant/RecordFixture.h"

namespace dorvanttest {
namespace {

const std::string kBlock2048 = Octets(Hex(kRecord1 + kRecord2)) + std::string(2048 - 16, '\0');

TEST_F(RecordDecoding, BinaryFileCutIntoBlocksOrRecords) {
    const struct {
        const char* blockSize;
        std::string file;
        std::vector<std::string> inOrder;  // lines expected in this order
        std::size_t blocks;
        std::size_t nullLines;
        bool shortRecord = false;  // the engine reports the short element
    } cases[] = {
        {"BLOCK_SIZE_2048", kBlock2048 + kBlock2048, {"Block #0", "Block #1"}, 2, 0},
        {"BLOCK_SIZE_4096", kBlock2048 + kBlock2048, {"Block #0"}, 1, 0},
        // A short last block is decoded at full length, zero-filled.
        {"BLOCK_SIZE_2048", kBlock2048 + Octets(Hex(kRecord1)), {"Block #0", "Block #1"}, 2, 0},
        {"BLOCK_SIZE_UNKNOWN",
         kBlock2048 + kBlock2048,
         {"Block #0", "Block #1", "Null octets discarded. Number of octets = 2032", "Block #2",
          "Block #3", "Null octets discarded. Number of octets = 2032", "Close File"},
         4,
         2},
        // Two records with no filler, and a record cut short by the end of the file.
        {"BLOCK_SIZE_UNKNOWN",
         Octets(Hex(kRecord2 + kRecord1)) + Octets("3009"),
         {"Block #0", "Block #1", "Block #2", "Close File"},
         3,
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.blockSize) + " of " + std::to_string(c.file.size()));
        const std::string out = Decode("b.bin", c.file,
                                       {"INPUT_BIN", c.blockSize, "ASN1_MODULE Rec.asn1.txt",
                                        "INTERPRET_ASN1_ON", "PRINT_RAW_ASN1_ON"});
        std::size_t at = 0;
        for (const std::string& line : c.inOrder) {
            at = out.find("\r\n" + line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << out;
        }
        EXPECT_EQ(Count(out, "Block #"), c.blocks);
        EXPECT_EQ(Count(out, "Null octets discarded."), c.nullLines);
        EXPECT_EQ(Count(out, std::string(80, '-') + "\r\n\r\nBlock #"), c.blocks) << out;
        EXPECT_GE(Count(out, "#1     :   a 5\r\n"), 1u) << out;
        if (!c.shortRecord)
            for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
    }
}

TEST_F(RecordDecoding, FfBetweenRecordsIsReportedAndCountedAsNull) {
    const std::string out = Decode(
        "ff.bin", Octets(Hex(kRecord1) + "FF" + Hex(kRecord2) + "0000"),
        {"INPUT_BIN", "BLOCK_SIZE_UNKNOWN", "ASN1_MODULE Rec.asn1.txt", "INTERPRET_ASN1_ON"});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error : Tag octet is 0xFF"});
    EXPECT_NE(out.find("Null octets discarded. Number of octets = 1\r\n\r\n\r\n" +
                       std::string(80, '-') + "\r\n\r\nBlock #1"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Null octets discarded. Number of octets = 2\r\n"), std::string::npos);
    EXPECT_NE(out.find("#1     :   a 255 (-1)\r\n"), std::string::npos);
}

TEST_F(RecordDecoding, UnreadableModuleDecodesNothing) {
    const std::string out = Decode(
        "b.bin", kBlock2048,
        {"INPUT_BIN", "BLOCK_SIZE_2048", "ASN1_MODULE Missing.asn1.txt", "INTERPRET_ASN1_ON"});
    EXPECT_EQ(Count(out, "Block #"), 0u);
    const auto boxes = BoxTexts();
    EXPECT_EQ(boxes.back(),
              "Error : ASN1 Module verification failed.\r\nError : ASN.1 module not read. File not "
              "found : " +
                  (scratch.folder / "ASN1" / "TT" / "Missing.asn1.txt").string());
}

TEST_F(RecordDecoding, AutomaticTagsFileIsStreamedWhole) {
    // Records: record { a 5, b 'AB'H } twice, the second of indefinite length.
    const std::string good = Octets("A00780010581024142A080800105810241420000");
    std::string out = Decode("auto.bin", good,
                             {"INPUT_BIN", "BLOCK_SIZE_UNKNOWN", "ASN1_MODULE Auto.asn1.txt",
                              "INTERPRET_ASN1_ON", "PRINT_HEX_ON"});
    EXPECT_EQ(Count(out, "Block #"), 0u) << out;
    EXPECT_EQ(Count(out, "a 5\r\n"), 2u) << out;
    EXPECT_NE(out.find("A0 07 80 01 05 81 02 41 42 A0 80"), std::string::npos) << out;
    EXPECT_EQ(Count(out, "Tag (#"), 0u);
    EXPECT_EQ(Count(out, "Error : Invalid ASN.1 structure."), 0u);

    out = Decode(
        "bad.bin", Octets("A08080010581024142"),
        {"INPUT_BIN", "BLOCK_SIZE_UNKNOWN", "ASN1_MODULE Auto.asn1.txt", "INTERPRET_ASN1_ON"});
    EXPECT_NE(out.find("\r\n\r\nError : Invalid ASN.1 structure.\r\n\r\n"), std::string::npos)
        << out;
    EXPECT_EQ(Count(out, "a 5\r\n"), 0u) << out;
}

TEST_F(RecordDecoding, HexOctetLinesGatherRecordsUpToBlankLines) {
    const std::string text =
        "30 07 80 01 05\n81 02 41 42\n\n\n"
        "30:05;80-01,FF|81>00\r\n\r\n"
        "30 07 80 01 05 81 02\nABC\n\n"  // "ABC" is 0A BC
        "30 07 80 01 05 81 02 0A 1\n\n"  // a one-digit group is 01: b runs short
        "30 07 80 01 05 81 02 ZZ 42";    // no blank line at the end
    const std::string out =
        Decode("h.txt", text,
               {"INPUT_HEX", "ASN1_MODULE Rec.asn1.txt", "INTERPRET_ASN1_ON", "PRINT_RAW_ASN1_ON"});
    EXPECT_EQ(Count(out, "#0     : Rec ::="), 5u) << out;
    EXPECT_EQ(Count(out, "#1     :   a 5\r\n"), 4u);
    EXPECT_EQ(Count(out, "#1     :   a 255 (-1)\r\n"), 1u);
    EXPECT_EQ(Count(out, "#2     :   b 4142'H"), 1u);
    EXPECT_EQ(Count(out, "#2     :   b 0ABC'H"), 1u);
    EXPECT_EQ(
        Count(out, "Value                                                     :        0A01\r\n"),
        1u)
        << out;
    // A pair that is not hex is stored as 00 with an error line.
    EXPECT_NE(out.find("Error : Invalid hex octet 'ZZ' stored as 00."), std::string::npos);
    EXPECT_EQ(Count(out, "#2     :   b 0042'H"), 1u);
}

TEST_F(RecordDecoding, HexRecordsAreLimitedTo4096Octets) {
    const auto line = [](int octets) {
        std::string l;
        for (int k = 0; k < octets; ++k) l += "00 ";
        return l + "\n";
    };
    // 04 82 0F FC and 4092 contents octets: 4096 octets.
    std::string exact = "04 82 0F FC\n";
    for (int k = 0; k < 4092 / 31; ++k) exact += line(31);
    exact += line(4092 % 31);
    // One more octet in the middle of a line: the rest of that line is
    // dropped and the following lines form a record of their own.
    std::string over = "04 82 0F FD\n";
    for (int k = 0; k < 4092 / 31; ++k) over += line(31);
    over += "00 00 00 00 00 00 00 00 00 00 00 00 04 05\n04 01 07\n";
    const std::string out =
        Decode("big.txt", exact + "\n" + over, {"INPUT_HEX", "PRINT_RAW_ASN1_ON"});
    const std::string error =
        "\r\n\r\nError : Can not decode more than 4096 octets. Data discarded.\r\n\r\n";
    EXPECT_EQ(Count(out, error), 1u) << out.substr(out.size() - 3000);
    EXPECT_EQ(Count(out,
                    "Length                                                     :      4092 (82 0F "
                    "FC)\r\n"),
              1u);
    EXPECT_EQ(Count(out, "4093"), 0u);
    EXPECT_NE(
        out.find(error + "\r\n\r\nTag (#0)                                                    :    "
                         "04, PRIMITIVE : [UNIVERSAL 4] OCTET STRING\r\n Length                    "
                         "                                 :      1 (01)\r\n  Value                "
                         "                                     :      07\r\n"),
        std::string::npos);
}

TEST_F(RecordDecoding, PerRecordsUseThePerPrinterOnly) {
    Write(scratch.folder / "ASN1" / "TT" / "Per.asn1.txt",
          "Per DEFINITIONS AUTOMATIC TAGS ::=\nBEGIN\n"
          "Rec ::= SEQUENCE { a INTEGER (0..255), b BOOLEAN }\nEND\n");
    Write(scratch.folder / "p.txt", "05 80\n\n07\n");
    Command(":DECODE_ASN1_BER RESET");
    for (const char* s :
         {"INPUT_HEX", "ASN1_MODULE Per.asn1.txt", "PRINT_RAW_ASN1_ON", "INPUT_FILE p.txt"})
        Command(std::string(":DECODE_ASN1_BER ") + s);
    quorvan::SetPerDecoding(qd, 1);
    Command(":DECODE_ASN1_BER START_DECODING");
    const std::string out = ui.OutputText();
    EXPECT_EQ(Count(out, "Tag (#"), 0u) << out;
    EXPECT_NE(out.find("    a  5\r\n"), std::string::npos) << out;
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace dorvanttest

namespace dorvanttest {
namespace {

TEST_F(RecordDecoding, RawBinaryFilePrintsEveryTagBetweenOpenAndClose) {
    Write(scratch.folder / "raw.bin", Octets(Hex(kRecord1 + "0000" + kRecord2)));
    Command(":DECODE_ASN1_BER RESET");
    Command(":DECODE_ASN1_BER RAW_BINARY_ASN1 raw.bin");
    const std::string out = ui.OutputText();
    const std::string path = (scratch.folder / "raw.bin").string();
    const std::size_t open = out.find("\r\n\r\nOpen file : ");
    const std::size_t close = out.find("\r\n\r\nClose file : ");
    ASSERT_NE(open, std::string::npos) << out;
    ASSERT_NE(close, std::string::npos) << out;
    EXPECT_LT(open, close);
    EXPECT_TRUE(out.ends_with(".bin\r\n\r\n")) << out;
    // Both records, with the tag of each of their elements.
    const std::string tags = out.substr(open, close - open);
    EXPECT_EQ(Count(tags, "[UNIVERSAL 16] SEQUENCE"), 2u) << tags;
    EXPECT_EQ(Count(tags, "Tag #"), 7u) << tags;
    EXPECT_EQ(Count(tags, "[CONTEXT 1]"), 2u) << tags;
    EXPECT_FALSE(fs::exists(scratch.folder / "TEMP" / "PRINTASN1.txt"));
}

}  // namespace
}  // namespace dorvanttest
