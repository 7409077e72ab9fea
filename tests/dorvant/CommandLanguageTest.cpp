// The ":DECODE_ASN1_BER" command language, in Dorvant and from Quorvan's
// configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dorvant/DecodeAsn1BerCommand.h"
#include "framework/printer/OutputSink.h"
#include "tests/dorvant/DorvantFixture.h"

namespace dorvanttest {
namespace {

class CommandLanguage : public DorvantTest {
  protected:
    void Parse(const std::string& word, const std::string& argument = "",
               const std::string& keyword = ":DECODE_ASN1_BER") {
        quorvan::ParseDecodeAsn1BerCommand(qd, keyword, word, argument);
    }
    const quorvan::DravelSettings& Settings() { return quorvan::Dravel(qd).settings; }
};

TEST_F(CommandLanguage, PathRules) {
    const std::string f = scratch.folder.string();
    const struct {
        std::string argument, module, file;
    } cases[] = {
        {"MAP.ASN1.TXT", f + "\\ASN1\\TT\\MAP.ASN1.TXT", f + "\\MAP.ASN1.TXT"},
        {"\\SUB\\X.TXT", f + "\\ASN1\\TT\\SUB\\X.TXT", f + "\\SUB\\X.TXT"},
        {"C:\\DATA\\X.TXT", "C:\\DATA\\X.TXT", "C:\\DATA\\X.TXT"},
        {"/tmp/x.txt", "/tmp/x.txt", "/tmp/x.txt"},
    };
    for (const auto& c : cases) {
        Parse("ASN1_MODULE", c.argument);
        Parse("INPUT_FILE", c.argument);
        EXPECT_EQ(Settings().asn1ModuleFile, c.module) << c.argument;
        EXPECT_EQ(Settings().inputPath, c.file) << c.argument;
        EXPECT_EQ(quorvan::Asn1ModulePathArgument(c.argument), c.module);
        EXPECT_EQ(quorvan::InputFilePathArgument(c.argument), c.file);
    }
}

TEST_F(CommandLanguage, SettingsWords) {
    const struct {
        std::vector<std::pair<std::string, std::string>> lines;
        quorvan::DravelSettings expected;
    } cases[] = {
        {{{"INPUT_DROSSET_HEX", ""}, {"BLOCK_SIZE_2048", ""}, {"PRINT_HEX_ON", ""}},
         {.inputFormat = 1, .blockLength = 1, .printHex = true}},
        {{{"INPUT_ORRIN_DROSSET_HEX", ""},
          {"BLOCK_SIZE_4096", ""},
          {"INTERPRET_ASN1_ON", ""},
          {"DECODE_TAG_DATA_ON", ""},
          {"PRINT_RAW_ASN1_ON", ""},
          {"INPUT_USER", "TT"}},
         {.inputFormat = 4,
          .blockLength = 2,
          .interpretAsn1 = true,
          .decodeTagData = true,
          .printRawAsn1 = true,
          .inputUser = "TT"}},
        {{{"INPUT_HEX", ""}, {"BLOCK_SIZE_UNKNOWN", ""}, {"INPUT_USER", "tt"}},
         {.inputFormat = 3, .inputUser = "XTT"}},
        {{{"INPUT_BIN", ""}, {"INPUT_USER", ""}, {"INPUT_MODE_FILE", ""}},
         {.inputFormat = 2, .inputUser = "XTT"}},
        {{{"INPUT_MODE_CLIPBOARD", ""}}, {.clipboardInput = true}},
        {{{"INPUT_MODE_CLIPBOARD", ""}, {"INPUT_FILE", "/x"}}, {.inputPath = "/x"}},
        {{{"PRINT_HEX_ON", ""},
          {"PRINT_HEX_OFF", ""},
          {"INTERPRET_ASN1_ON", ""},
          {"INTERPRET_ASN1_OFF", ""},
          {"DECODE_TAG_DATA_ON", ""},
          {"DECODE_TAG_DATA_OFF", ""},
          {"PRINT_RAW_ASN1_ON", ""},
          {"PRINT_RAW_ASN1_OFF", ""}},
         {}},
        {{{"INPUT_BIN", ""}, {"RESET", ""}}, {.ownOutput = true}},
    };
    for (const auto& c : cases) {
        quorvan::Dravel(qd) = quorvan::DravelState();
        for (const auto& [word, argument] : c.lines) Parse(word, argument);
        const quorvan::DravelSettings& s = Settings();
        const quorvan::DravelSettings& e = c.expected;
        const std::string what = c.lines.front().first;
        EXPECT_EQ(s.inputFormat, e.inputFormat) << what;
        EXPECT_EQ(s.blockLength, e.blockLength) << what;
        EXPECT_EQ(s.interpretAsn1, e.interpretAsn1) << what;
        EXPECT_EQ(s.decodeTagData, e.decodeTagData) << what;
        EXPECT_EQ(s.printHex, e.printHex) << what;
        EXPECT_EQ(s.printRawAsn1, e.printRawAsn1) << what;
        EXPECT_EQ(s.inputUser, e.inputUser) << what;
        EXPECT_EQ(s.inputPath, e.inputPath) << what;
        EXPECT_EQ(s.clipboardInput, e.clipboardInput) << what;
        EXPECT_EQ(s.ownOutput, e.ownOutput) << what;
        EXPECT_FALSE(s.perDecoding) << what;
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CommandLanguage, UnknownTokensGetTheBoxAndChangeNothing) {
    Parse("INPUT_BIN");
    const struct {
        std::string keyword, word, box;
    } cases[] = {
        {":DECODE_ASN1_BER", "PRINT_HEX", "PRINT_HEX"},
        {":DECODE_ASN1_BER", "input_bin", "input_bin"},
        {":DECODE_ASN1_BER", "", ""},
        {":decode_asn1_ber", "RESET", ":decode_asn1_ber"},
        {":DECODE_ASN1_PER", "RESET", ":DECODE_ASN1_PER"},
    };
    for (const auto& c : cases) {
        ui.ClearBoxes();
        Parse(c.word, "", c.keyword);
        EXPECT_EQ(BoxTexts(),
                  std::vector<std::string>{"Error : DRAVEL config error. Token = " + c.box});
        EXPECT_EQ(Settings().inputFormat, 2);
        EXPECT_FALSE(Settings().ownOutput);
    }
}

TEST_F(CommandLanguage, RawListingEndsWithReset) {
    class Listing : public quorvan::NoRecordDecoders {
      public:
        void PrintRawBinaryAsn1File(quorvan::QuorvanDecoder&, const std::string& path) override {
            paths.push_back(path);
        }
        std::vector<std::string> paths;
    } listing;
    quorvan::SetDravelRecordDecoders(&listing);
    Parse("INPUT_BIN");
    Parse("RAW_BINARY_ASN1", "DATA.BIN");
    quorvan::SetDravelRecordDecoders(nullptr);
    EXPECT_EQ(listing.paths, std::vector<std::string>{scratch.folder.string() + "\\DATA.BIN"});
    EXPECT_EQ(Settings().inputFormat, 0);
    EXPECT_TRUE(Settings().ownOutput);
}

// Quorvan's configuration hands each line over once: keyword and subcommand
// upper-cased, the argument as written.
TEST(TraceDecoderConfiguration, LinesReachTheDriverOnce) {
    ScratchFolder scratch;
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvan::StringOutputSink sink;
    qd.SetOutputSink(&sink);
    std::ofstream(scratch.folder / "one.bin") << "\x30\x03\x80\x01\x05";
    for (const std::string line :
         {":decode_asn1_ber reset", ":decode_asn1_ber input_bin", ":Decode_Asn1_Ber input_user tt",
          ":decode_asn1_ber input_file one.bin", ":decode_asn1_ber start_decoding"}) {
        std::string upper = line;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        qd.ApplyConfigCommand(upper, line, quorvan::ConfigSource::Trusted);
    }
    for (const auto& b : ui.Boxes()) ADD_FAILURE() << b.text;
    const quorvan::DravelSettings& s = quorvan::Dravel(qd).settings;
    EXPECT_EQ(s.inputUser, "XTT");
    EXPECT_EQ(s.inputPath, scratch.folder.string() + "\\one.bin");
    // One run: one header and one input list, in Quorvan's output.
    const std::string& text = sink.Text();
    EXPECT_EQ(text.find("QUORVAN.EXE"), text.rfind("QUORVAN.EXE"));
    EXPECT_NE(text.find("QUORVAN.EXE"), std::string::npos);
    EXPECT_EQ(text.find("Input Files"), text.rfind("Input Files"));
    EXPECT_NE(text.find("Open File 1 of 1: " + s.inputPath), std::string::npos) << text;

    // Subcommands that name a file are refused when they come with decoded
    // input, once each.
    ui.ClearBoxes();
    sink.Clear();
    std::string upper = ":DECODE_ASN1_BER INPUT_FILE OTHER.BIN";
    qd.ApplyConfigCommand(upper, ":decode_asn1_ber input_file other.bin",
                          quorvan::ConfigSource::DecodedInput);
    EXPECT_EQ(s.inputPath, scratch.folder.string() + "\\one.bin");
    std::string reports = sink.Text();
    for (const auto& b : ui.Boxes()) reports += b.text;
    const std::string refused = ":DECODE_ASN1_BER INPUT_FILE";
    EXPECT_NE(reports.find(refused), std::string::npos) << reports;
    EXPECT_EQ(reports.find(refused), reports.rfind(refused)) << reports;
    qd.SetOutputSink(nullptr);
}

}  // namespace
}  // namespace dorvanttest
