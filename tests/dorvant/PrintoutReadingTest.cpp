// The text forms of charging files: hex printouts, hex dump sections,
// clipboard text, and the conversions between hex text and binary files.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dorvant/DravelConversion.h"
#include "dorvant/DravelRecords.h"
#include "tests/dorvant/RecordFixture.h"

namespace dorvanttest {
namespace {

const std::string kA5 = "#1     :   a 5\r\n";
const std::string kAMinus1 = "#1     :   a 255 (-1)\r\n";
const std::string kDiscarded =
    "\r\n\r\nError : Can not decode more than 4096 octets. Data discarded.\r\n\r\n";

// A printout of one file of two blocks, the second block's data split by a
// page header.
std::string Printout(const std::string& afterLastBlock = "END\n") {
    return "<DROSSET:FILE=CHARGING,HEX;\n"
           "DROSSET:FILE=CHARGING,HEX;\n"
           "\n"
           "FILE DUMP\n"
           "DRAVEL-0001\n"
           "30 07 80 01 05\n"
           "81 02 41 42\n"
           "END OF BLOCK 1\n"
           "30 05 80 01\n"
           "EXCHANGE A1          TIME 261214 0930  PAGE    2\n"
           "FF 81 00\n"
           "END OF BLOCK      2\n" +
           afterLastBlock;
}

// Lines of `octets` zero octets, 32 a line.
std::string ZeroLines(int octets) {
    std::string text;
    for (int k = 0; k < octets; ++k) text += (k % 32 == 31 || k == octets - 1) ? "00\n" : "00 ";
    return text;
}

// Expects the parts in this order in the text.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing in order: " << part << "\n" << text;
        at = found + 1;
    }
}

class PrintoutReading : public RecordDecoding {
  protected:
    std::string DecodePrintout(const std::string& text,
                               std::initializer_list<std::string> extra = {}) {
        std::vector<std::string> settings = {"INPUT_DROSSET_HEX", "ASN1_MODULE Rec.asn1.txt",
                                             "INTERPRET_ASN1_ON"};
        settings.insert(settings.end(), extra.begin(), extra.end());
        Write(scratch.folder / "p.log", text);
        Command(":DECODE_ASN1_BER RESET");
        for (const std::string& s : settings) Command(":DECODE_ASN1_BER " + s);
        Command(":DECODE_ASN1_BER INPUT_FILE p.log");
        Command(":DECODE_ASN1_BER START_DECODING");
        return ui.OutputText();
    }
};

TEST_F(PrintoutReading, DrossetBlocksDecodeAtTheirEndOfBlockLines) {
    const std::string out = DecodePrintout(Printout());
    ExpectInOrder(out,
                  {"\r\n\r\nDRAVEL-0001\r\n\r\n", "\r\n\r\nBlock # 1\r\n\r\n", kA5,
                   "#2     :   b 4142'H", "\r\n\r\nBlock # 2\r\n\r\n", kAMinus1, "Close File"});
    EXPECT_EQ(Count(out, "Block #"), 2u);
    EXPECT_EQ(Count(out, "Error"), 0u) << out;
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

TEST_F(PrintoutReading, DrossetEchoReplacesTheBlockLines) {
    const std::string out = DecodePrintout(Printout(), {"PRINT_HEX_ON"});
    EXPECT_EQ(Count(out, "Block #"), 0u) << out;
    // Every line echoed as it stands, the trees after their blocks.
    ExpectInOrder(out, {"\r\n<DROSSET:FILE=CHARGING,HEX;\r\n", "\r\nDRAVEL-0001\r\n",
                        "\r\nEND OF BLOCK 1\r\n", kA5,
                        "\r\nEXCHANGE A1          TIME 261214 0930  PAGE    2\r\n",
                        "\r\nEND OF BLOCK      2\r\n", kAMinus1, "\r\nEND\r\n"});
    EXPECT_EQ(Count(out, "\r\nDRAVEL-0001\r\n"), 1u);
}

TEST_F(PrintoutReading, DrossetStatesAndFaultyLines) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> inOrder;
        std::size_t trees;  // "Rec ::=" lines
        std::size_t limitErrors = 0;
    } cases[] = {
        {"octets after the last block are not decoded",
         Printout("30 07 80 01 07 81 02 41 42\n"),
         {"Block # 2", kAMinus1},
         2},
        {"a second file of the printout, opened by its own FILE DUMP",
         Printout() + "FILE DUMP\nDRAVEL-0002\n300780010781024142\nEND OF BLOCK 1\nEND\n",
         {"Block # 2", "\r\n\r\nDRAVEL-0002\r\n\r\n", "Block # 1", "#1     :   a 7\r\n"},
         3},
        {"data before the DRAVEL line is no block",
         "DROSSET:FILE=X,HEX;\nFILE DUMP\n30 07 80 01 05\nEND OF BLOCK 1\nEND\n",
         {},
         0},
        {"a line of odd length is reported and passed over",
         "FILE DUMP\nDRAVEL-1\n30 07 80 01 05 81 02 41 42\n30 07 80 01 0\nEND OF BLOCK 1\n",
         {"\r\n\r\nError : Odd number of hex characters. Line discarded : 30 07 80 01 0\r\n\r\n",
          "Block # 1", kA5},
         1},
        {"a pair that is not hex is stored as 00",
         "FILE DUMP\nDRAVEL-1\n30 07 80 01 05 81 02 ZZ 42\nEND OF BLOCK 1\n",
         {"\r\n\r\nError : Invalid hex octet 'ZZ' stored as 00.\r\n\r\n", "Block # 1",
          "#2     :   b 0042'H"},
         1},
        {"a block of 4097 octets: the 4097th octet, inside a line, drops the block and the rest of "
         "the line",
         "FILE DUMP\nDRAVEL-1\n" + ZeroLines(4090) +
             "00 00 00 00 00 00 00 FF FF FF\n30 07 80 01 05 81 02 41 42\n" + "END OF BLOCK 1\n",
         {kDiscarded, "Block # 1", kA5},
         1,
         1},
        {"a block of exactly 4096 octets decodes",
         "FILE DUMP\nDRAVEL-1\n04 82 0F FC\n" + ZeroLines(4092) + "END OF BLOCK 1\n",
         {"Block # 1",
          "Length                                                     :      4092 (82 "
          "0F FC)"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = DecodePrintout(c.text, {"PRINT_RAW_ASN1_ON"});
        ExpectInOrder(out, c.inOrder);
        EXPECT_EQ(Count(out, "Error : Can not decode more than 4096 octets."), c.limitErrors);
        EXPECT_EQ(Count(out, "#0     : Rec ::="), c.trees) << out;
    }
}

TEST_F(PrintoutReading, OrrinDumpSectionsDecodeOneByOne) {
    const std::string dump =
        "Filename: CHARGING.001  \n"
        "FILE DUMP\n"
        "CHARGING.001\n"
        "30 07 80 01 05 81 02 41 42\n"
        "END\n"
        "FILE DUMP\n"
        "CHARGING.002\n"
        "30 05 80 01 FF\n"
        "8100\n"
        "\n"
        "END\n"
        "CONVERTED BINARY OCTETS\n"
        "300780010781024142 30 07 80 01 0\n"
        "30 07 80 01 08 81 02 41 ZZ\n"
        "END\n"
        "FILE DUMP\n"
        "CHARGING.004\n"
        "300780010981024142\n";  // no END: not decoded
    const std::string out = DecodePrintout(dump, {"INPUT_ORRIN_DROSSET_HEX", "BLOCK_SIZE_UNKNOWN"});
    ExpectInOrder(out, {"\r\n\r\nORRIN File : CHARGING.001\r\n\r\n",
                        "\r\n\r\nORRIN File : CHARGING.001\r\n\r\n", "Block #0", kA5,
                        "\r\n\r\nORRIN File : CHARGING.002\r\n\r\n", "Block #0", kAMinus1,
                        "\r\n\r\nError : Invalid hex octet 'ZZ' stored as 00.\r\n\r\n", "Block #0",
                        "#1     :   a 8\r\n", "#2     :   b 4100'H", "Close File"});
    EXPECT_EQ(Count(out, "Block #"), 3u) << out;
    EXPECT_EQ(Count(out, "#1     :   a 7"), 0u) << out;
    EXPECT_EQ(Count(out, "#1     :   a 9"), 0u) << out;
    // The odd line of the third section is reported with its number.
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{
                  "Error : While converting ORRIN DROSSET HEX file to binary format.\n\n"
                  "Number of hex characters not even in number.\n\n"
                  "Line : 300780010781024142 30 07 80 01 0\n\nLine number : 13"});
    // The binary file holds the last section that was started.
    EXPECT_EQ(ReadFile(scratch.folder / "TEMP" / "ORRIN_DROSSET_HEX.bin"),
              Octets("300780010981024142"));

    // Echoed, the dump lines stand as read and the name lines are not added.
    const std::string echoed =
        DecodePrintout(dump, {"INPUT_ORRIN_DROSSET_HEX", "BLOCK_SIZE_UNKNOWN", "PRINT_HEX_ON"});
    EXPECT_EQ(Count(echoed, "ORRIN File : "), 1u) << echoed;
    ExpectInOrder(echoed, {"\r\nFILE DUMP\r\nCHARGING.001\r\n30 07 80 01 05 81 02 41 42\r\nEND\r\n",
                           "Block #0", "\r\nCONVERTED BINARY OCTETS\r\n"});
}

TEST_F(PrintoutReading, ClipboardTextIsDecodedByItsFormat) {
    const struct {
        const char* format;
        std::string text;
        std::size_t trees;
    } cases[] = {
        {"INPUT_DROSSET_HEX", Printout(), 2},
        {"INPUT_DROSSET_HEX", Printout("30 07 80 01 07 81 02 41 42"), 2},
        {"INPUT_HEX", "30 07 80 01 05 81 02 41 42\n\n30 05 80 01 FF 81 00", 2},
        {"INPUT_BIN", Octets(Hex(kRecord1)), 0},
        {"INPUT_ORRIN_DROSSET_HEX", "FILE DUMP\nX\n" + Hex(kRecord1) + "\nEND", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ui.text = c.text;
        Command(":DECODE_ASN1_BER RESET");
        for (const std::string& s :
             std::vector<std::string>{c.format, "ASN1_MODULE Rec.asn1.txt", "INTERPRET_ASN1_ON",
                                      "BLOCK_SIZE_UNKNOWN", "INPUT_MODE_CLIPBOARD"})
            Command(":DECODE_ASN1_BER " + s);
        Command(":DECODE_ASN1_BER START_DECODING");
        const std::string out = ui.OutputText();
        EXPECT_EQ(Count(out, "#0     : Rec ::="), c.trees) << out;
        ExpectInOrder(out,
                      {"Start reading data from CLIPBOARD", "Finish reading data from CLIPBOARD"});
        EXPECT_FALSE(fs::exists(scratch.folder / "TEMP" / "CLIPBOARD.TXT"));
    }
    // Binary input takes nothing from clipboard text, and says so.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error : No record decoded from the clipboard. "
                                                   "Check the input format and the ASN.1 module."});
}

TEST_F(PrintoutReading, ModuleIsReadOncePerRunAndAgainAfterAFailedRead) {
    // Records the run's module reads after each input, and writes the
    // module file once the first input has failed to read it.
    class Counting : public quorvan::NoRecordDecoders {
      public:
        explicit Counting(std::function<void()> afterFirst) : afterFirst_(std::move(afterFirst)) {}
        void DecodeInputFile(quorvan::DravelRun& run) override {
            readers_.DecodeInputFile(run);
            reads.push_back(run.moduleReads);
            if (reads.size() == 1 && afterFirst_) afterFirst_();
        }
        std::vector<int> reads;

      private:
        quorvan::DravelRecordReaders readers_;
        std::function<void()> afterFirst_;
    };
    for (int k = 1; k <= 5; ++k)
        Write(scratch.folder / "in" / ("f" + std::to_string(k) + ".bin"), Octets(Hex(kRecord1)));
    const auto run = [&](const std::string& module) {
        Command(":DECODE_ASN1_BER RESET");
        for (const std::string& s :
             std::vector<std::string>{"INPUT_BIN", "BLOCK_SIZE_UNKNOWN", "ASN1_MODULE " + module,
                                      "INTERPRET_ASN1_ON", "INPUT_FILE IN\\F?.BIN"})
            Command(":DECODE_ASN1_BER " + s);
        Command(":DECODE_ASN1_BER START_DECODING");
    };

    Counting once(nullptr);
    quorvan::SetDravelRecordDecoders(&once);
    run("Rec.asn1.txt");
    EXPECT_EQ(once.reads, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Count(ui.OutputText(), kA5), 5u);

    Counting retried([&] {
        Write(scratch.folder / "ASN1" / "TT" / "Late.asn1.txt",
              ReadFile(scratch.folder / "ASN1" / "TT" / "Rec.asn1.txt"));
    });
    quorvan::SetDravelRecordDecoders(&retried);
    run("Late.asn1.txt");
    EXPECT_EQ(retried.reads, (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_EQ(Count(ui.OutputText(), kA5), 4u);
    EXPECT_EQ(Count(ui.OutputText(), "Block #"), 4u);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Error : Can not find ASN1 Module : " +
                                            scratch.folder.string() + "\\ASN1\\TT\\Late.asn1.txt",
                                        "Error : ASN1 Module verification failed.\r\n"
                                        "Error : ASN.1 module not read. File not found : " +
                                            scratch.folder.string() + "/ASN1/TT/Late.asn1.txt"}));
}

// ---- Conversions ----

class Conversion : public RecordDecoding {
  protected:
    // Converts the input file written with the contents; the output file.
    std::string Convert(const std::string& format, const std::string& contents,
                        std::initializer_list<std::string> extra = {}) {
        Write(scratch.folder / "in.txt", contents);
        Command(":DECODE_ASN1_BER RESET");
        Command(":DECODE_ASN1_BER " + format);
        for (const std::string& s : extra) Command(":DECODE_ASN1_BER " + s);
        Command(":DECODE_ASN1_BER INPUT_FILE in.txt");
        quorvan::SetConversionOutputFile(qd, Output());
        written = quorvan::ConvertInputFile(qd, true);
        return ReadFile(scratch.folder / "out.dat");
    }
    std::string Output() const { return (scratch.folder / "out.dat").string(); }
    std::int64_t written = 0;
};

TEST_F(Conversion, HexTextBecomesBinary) {
    const std::string dump =
        "FILE DUMP\nCHARGING.001\n30 07 80 01 05 81 02 41 42\nEND\n"
        "CONVERTED BINARY OCTETS\n300580 01FF8100\n30 05\nEND\n"
        "FILE DUMP\nX\n3005 8001\nFF 81 0\nEND\n";
    const struct {
        const char* format;
        std::string text;
        std::string octets;  // hex
    } cases[] = {
        // Delimiters removed, one-digit groups and odd lengths completed.
        {"INPUT_HEX", "30:07;80-01,05|81>02\n\n0A 1 FF\nABC\n", "300780010581020A01FF0ABC"},
        // Only the data lines of the printout, all blocks into one file.
        {"INPUT_DROSSET_HEX", Printout() + "FILE DUMP\nDRAVEL-2\nAB CD\nEND OF BLOCK 1\nEND\n",
         Hex(kRecord1 + kRecord2) + "ABCD"},
        // The line after "CONVERTED BINARY OCTETS" is taken as a name line;
        // the odd line is reported and passed over.
        {"INPUT_ORRIN_DROSSET_HEX", dump, Hex(kRecord1) + "3005" + "30058001"},
        // A pair that is not hex is written as 00 (told in a box).
        {"INPUT_HEX", "30 ZZ 07\nZ0", "30000700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + (": " + c.text));
        ui.ClearBoxes();
        const std::string out = Convert(c.format, c.text);
        EXPECT_EQ(out, Octets(c.octets));
        EXPECT_EQ(written, static_cast<std::int64_t>(c.octets.size() / 2));
        const auto boxes = BoxTexts();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back(),
                  std::to_string(c.octets.size() / 2) + " bytes written to file : " + Output());
    }
    EXPECT_EQ(BoxTexts().front(), "Error : Invalid hex octets stored as 00. Number of octets = 2");
}

TEST_F(Conversion, BinaryBecomesLinesOfHexOctets) {
    std::string octets;
    for (int k = 0; k < 4096 + 40; ++k) octets.push_back(static_cast<char>(k & 0xFF));
    std::string line0;
    for (int k = 0; k < 32; ++k)
        line0 += " " + std::string(k < 16 ? "0" : "1") + "0123456789ABCDEF"[k % 16];
    const std::string blocks4096 = Convert("INPUT_BIN", octets, {"BLOCK_SIZE_4096"});
    EXPECT_EQ(written, 4136);
    EXPECT_TRUE(blocks4096.starts_with(line0 + "\r\n")) << blocks4096.substr(0, 200);
    // 128 lines, two empty lines, one line of 32 and a last line of 8.
    EXPECT_EQ(Count(blocks4096, "\r\n"), 128u + 2 + 2);
    EXPECT_NE(blocks4096.find(" FE FF\r\n\r\n\r\n 00 01"), std::string::npos);
    EXPECT_TRUE(blocks4096.ends_with(" 20 21 22 23 24 25 26 27\r\n"));

    // Blocks of 2048: the empty lines after each; unknown length: none.
    EXPECT_EQ(Count(Convert("INPUT_BIN", octets, {"BLOCK_SIZE_2048"}), "\r\n\r\n\r\n"), 2u);
    EXPECT_EQ(Count(Convert("INPUT_BIN", octets, {"BLOCK_SIZE_UNKNOWN"}), "\r\n\r\n"), 0u);
    EXPECT_EQ(BoxTexts().back(), "4136 bytes written to file : " + Output());

    // Exactly 4096 octets with blocks of 4096: 128 lines, then the two empty lines.
    const std::string exact = Convert("INPUT_BIN", octets.substr(0, 4096), {"BLOCK_SIZE_4096"});
    EXPECT_EQ(Count(exact, "\r\n"), 130u);
    EXPECT_TRUE(exact.ends_with(" FE FF\r\n\r\n\r\n"));
}

TEST_F(Conversion, FailuresWriteNothing) {
    Command(":DECODE_ASN1_BER RESET");
    Command(":DECODE_ASN1_BER INPUT_BIN");
    Command(":DECODE_ASN1_BER INPUT_FILE missing.bin");
    quorvan::SetConversionOutputFile(qd, Output());
    EXPECT_EQ(quorvan::ConvertInputFile(qd, false), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "Error : Binary to Hex conversion\n\n        Input file does "
                              "not exist. File :" +
                              scratch.folder.string() + "\\missing.bin"});
    EXPECT_FALSE(fs::exists(scratch.folder / "out.dat"));

    // Clipboard without text, or with empty text: the boxes, nothing written.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        ui.ClearBoxes();
        ui.text = text;
        Command(":DECODE_ASN1_BER INPUT_HEX");
        Command(":DECODE_ASN1_BER INPUT_MODE_CLIPBOARD");
        EXPECT_EQ(quorvan::ConvertInputFile(qd, false), 0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{text ? "No TEXT in clipboard"
                                                            : "Non TEXT data in clipboard"});
    }
    // Clipboard hex text converts, and its saved file is deleted.
    ui.text = "30 07\r\n80 01";
    EXPECT_EQ(quorvan::ConvertInputFile(qd, false), 4);
    EXPECT_EQ(ReadFile(scratch.folder / "out.dat"), Octets("30078001"));
    EXPECT_FALSE(fs::exists(scratch.folder / "TEMP" / "CLIPBOARD.TXT"));
    // No output file set: nothing.
    quorvan::SetConversionOutputFile(qd, "");
    EXPECT_EQ(quorvan::ConvertInputFile(qd, true), 0);
}

}  // namespace
}  // namespace dorvanttest
