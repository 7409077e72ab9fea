// Decoding runs: the header, the input list and the per-input lines over
// files, wildcards, copied files and clipboard text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asn1/Asn1Module.h"
#include "dorvant/DecodeAsn1BerCommand.h"
#include "tests/dorvant/DorvantFixture.h"

namespace dorvanttest {
namespace {

// Stands in for the record decoders: prints what it was handed and, with
// interpretation on, asks the run for its module set.
class RecordingDecoders : public quorvan::NoRecordDecoders {
  public:
    void DecodeInputFile(quorvan::DravelRun& run) override {
        const auto& s = quorvan::Dravel(run.ctx).settings;
        std::string line = "Decoded format " + std::to_string(s.inputFormat);
        if (s.interpretAsn1) line += run.ModuleSet() != nullptr ? ", module read" : ", no module";
        run.ctx.Printer().PrintPlain(line);
        reads.push_back(run.moduleReads);
        printValues.push_back(run.ctx.Printer().printDecodedInterpretedValues());
    }
    void DecodeOrrinDrossetHexDump(quorvan::DravelRun& run) override {
        run.ctx.Printer().PrintPlain("Decoded an Orrin dump");
    }
    std::vector<int> reads;  // the run's module reads after each input
    std::vector<bool> printValues;
};

class RunDriver : public DorvantTest {
  protected:
    RunDriver() {
        quorvan::SetDravelRecordDecoders(&decoders);
        Write(scratch.folder / "ASN1" / "TT" / "Test.asn1.txt",
              "Test DEFINITIONS ::=\nBEGIN\nRecord ::= INTEGER\nEND\n");
    }
    ~RunDriver() override { quorvan::SetDravelRecordDecoders(nullptr); }

    void Run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            const std::size_t blank1 = line.find(' ');
            const std::size_t blank2 = line.find(' ', blank1 + 1);
            const std::string word = line.substr(blank1 + 1, blank2 - blank1 - 1);
            const std::string argument = blank2 == std::string::npos ? "" : line.substr(blank2 + 1);
            quorvan::ParseDecodeAsn1BerCommand(qd, line.substr(0, blank1), word, argument);
        }
    }
    std::string Folder() const { return scratch.folder.string(); }

    RecordingDecoders decoders;
};

TEST_F(RunDriver, ThreeWildcardFilesAreListedOpenedAndClosedInOrder) {
    for (const char* name : {"a1.bin", "A2.BIN", "a3.bin", "b1.bin", "a10.bin"})
        Write(scratch.folder / "in" / name, "x");
    fs::create_directories(scratch.folder / "in" / "a4.bin");  // a folder, not a file
    Run({":DECODE_ASN1_BER RESET", ":DECODE_ASN1_BER INPUT_BIN",
         ":DECODE_ASN1_BER ASN1_MODULE TEST.ASN1.TXT", ":DECODE_ASN1_BER INPUT_FILE IN\\A?.BIN",
         ":DECODE_ASN1_BER INTERPRET_ASN1_ON", ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(ui.OutputText(), Golden("header.txt") + Golden("three_files.txt"));
    // The module is read once in the run, before the first input.
    EXPECT_EQ(decoders.reads, (std::vector<int>{1, 1, 1}));
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
    // The run leaves the input path at its last entry, and reset settings.
    EXPECT_EQ(quorvan::Dravel(qd).settings.inputPath, Folder() + "\\IN\\a3.bin");
    EXPECT_EQ(quorvan::Dravel(qd).settings.inputFormat, 0);
    EXPECT_FALSE(fs::exists(scratch.folder / "TEMP" / "OUTPUT.TXT"));

    // A second run reads the module again; the settings but the format stay.
    decoders.reads.clear();
    Run({":DECODE_ASN1_BER INPUT_BIN", ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(decoders.reads, (std::vector<int>{1}));
}

TEST_F(RunDriver, OneFileHasNoTotalLine) {
    Write(scratch.folder / "one.bin", "x");
    Run({":DECODE_ASN1_BER RESET", ":DECODE_ASN1_BER INPUT_HEX",
         ":DECODE_ASN1_BER INPUT_FILE one.bin", ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(ui.OutputText(), Golden("header.txt") + Golden("one_file.txt"));
}

TEST_F(RunDriver, CopiedFilesAreDecodedAsFiles) {
    Write(scratch.folder / "c1.bin", "x");
    Write(scratch.folder / "c2.bin", "x");
    const std::string c1 = (scratch.folder / "c1.bin").string();
    const std::string c2 = (scratch.folder / "c2.bin").string();
    ui.files = {c1};
    Run({":DECODE_ASN1_BER RESET", ":DECODE_ASN1_BER INPUT_BIN",
         ":DECODE_ASN1_BER INPUT_MODE_CLIPBOARD", ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(ui.OutputText(),
              Golden("header.txt") + Lines({"", "Open File 1 of 1: " + c1, "", "Decoded format 2",
                                            "", "Close File : " + c1, ""}));
    EXPECT_FALSE(quorvan::Dravel(qd).settings.clipboardInput);

    ui.files = {c1, c2};
    Run({":DECODE_ASN1_BER INPUT_BIN", ":DECODE_ASN1_BER INPUT_MODE_CLIPBOARD",
         ":DECODE_ASN1_BER START_DECODING"});
    const std::string lists =
        Lines({" File #1 : " + c1, " File #2 : " + c2, "", "Total number of input files : 2", ""});
    EXPECT_EQ(ui.OutputText().substr(Golden("header.txt").size(), lists.size()), lists);
    EXPECT_NE(ui.OutputText().find("Open File 2 of 2: " + c2), std::string::npos);
}

TEST_F(RunDriver, ClipboardTextRunHasNoFileLinesAndDeletesItsFile) {
    ui.text = "30 03 02 01 05";
    Run({":DECODE_ASN1_BER RESET", ":DECODE_ASN1_BER INPUT_HEX",
         ":DECODE_ASN1_BER DECODE_TAG_DATA_ON", ":DECODE_ASN1_BER INPUT_MODE_CLIPBOARD",
         ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(ui.OutputText(),
              Golden("header.txt") +
                  Lines({"", "Start reading data from CLIPBOARD", "", "Decoded format 3", "",
                         "Finish reading data from CLIPBOARD", ""}));
    EXPECT_FALSE(fs::exists(scratch.folder / "TEMP" / "CLIPBOARD.TXT"));
    EXPECT_EQ(decoders.printValues, (std::vector<bool>{true}));
    EXPECT_FALSE(qd.printDecodedInterpretedValues());  // restored after the input
}

TEST_F(RunDriver, ClipboardFailures) {
    const struct {
        std::optional<std::string> text;
        std::vector<std::string> boxes;
        bool decoded;
    } cases[] = {
        {std::nullopt, {"Error : Can not decode clipboard"}, false},
        {std::string(), {"No TEXT in clipboard"}, true},
    };
    for (const auto& c : cases) {
        ui.ClearBoxes();
        decoders.reads.clear();
        ui.text = c.text;
        Run({":DECODE_ASN1_BER RESET", ":DECODE_ASN1_BER INPUT_HEX",
             ":DECODE_ASN1_BER INPUT_MODE_CLIPBOARD", ":DECODE_ASN1_BER START_DECODING"});
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(decoders.reads.size(), c.decoded ? 1u : 0u);
        EXPECT_EQ(ui.OutputText().substr(0, Golden("header.txt").size()), Golden("header.txt"));
    }
}

TEST_F(RunDriver, SecondStartWithoutAFormatDecodesNothing) {
    Write(scratch.folder / "one.bin", "x");
    Run({":DECODE_ASN1_BER RESET", ":DECODE_ASN1_BER INPUT_BIN",
         ":DECODE_ASN1_BER INPUT_FILE one.bin", ":DECODE_ASN1_BER START_DECODING",
         ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(decoders.reads.size(), 1u);
    const std::string path = Folder() + "\\one.bin";
    EXPECT_EQ(ui.OutputText(),
              Golden("header.txt") +
                  Lines({"", "Input Files", "", " File #1 : " + path, "",
                         "Open File 1 of 1: " + path, "", "", "Close File : " + path, ""}));
}

TEST_F(RunDriver, MissingFilesAreReportedAndTheRunGoesOn) {
    Write(scratch.folder / "one.bin", "x");
    ui.files = {Folder() + "/gone.bin", Folder() + "/one.bin"};
    Run({":DECODE_ASN1_BER RESET", ":DECODE_ASN1_BER INPUT_BIN",
         ":DECODE_ASN1_BER ASN1_MODULE \\MISSING.ASN1.TXT", ":DECODE_ASN1_BER INTERPRET_ASN1_ON",
         ":DECODE_ASN1_BER INPUT_MODE_CLIPBOARD", ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  "Error : Can not find ASN1 Module : " + Folder() + "\\ASN1\\TT\\MISSING.ASN1.TXT",
                  "Error : Can not find input file " + Folder() + "/gone.bin"}));
    EXPECT_NE(ui.OutputText().find("Decoded format 2, no module"), std::string::npos);
    EXPECT_NE(ui.OutputText().find("Open File 2 of 2: "), std::string::npos);
}

TEST_F(RunDriver, StartBeforeAnyResetOpensTheOutputItself) {
    Write(scratch.folder / "one.bin", "x");
    Run({":DECODE_ASN1_BER INPUT_BIN", ":DECODE_ASN1_BER INPUT_FILE one.bin",
         ":DECODE_ASN1_BER START_DECODING"});
    EXPECT_EQ(ui.OutputText().substr(0, Golden("header.txt").size()), Golden("header.txt"));
    EXPECT_TRUE(quorvan::Dravel(qd).settings.ownOutput);
}

TEST(Wildcards, MatchWithoutRegardToCaseAndSortByName) {
    ScratchFolder scratch;
    for (const char* name : {"b.LOG", "a.log", "c.txt", "ab.log"}) {
        std::ofstream(scratch.folder / name) << "x";
    }
    const std::string f = scratch.folder.string();
    const struct {
        std::string path;
        std::vector<std::string> files;
    } cases[] = {
        {f + "/*.log", {f + "/a.log", f + "/ab.log", f + "/b.LOG"}},
        {f + "\\?.LOG", {f + "\\a.log", f + "\\b.LOG"}},
        {f + "/c.txt", {f + "/c.txt"}},
        {f + "/none*", {}},
        {f + "/", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(quorvan::ListWildcardFiles(c.path), c.files) << c.path;
}

}  // namespace
}  // namespace dorvanttest
