// Splitting a TCAP user's module into operation module files and an errors
// file: both notations, the file names, header and trailer, the printout and
// the boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "asn1/Asn1Host.h"
#include "platform/HeadlessUi.h"
#include "tcap/TcapSplit.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

const char* const kMacro = R"(PROTO-V1 DEFINITIONS ::=
BEGIN
-- header comment

first OPERATION
	ARGUMENT
		firstArg FirstArg
FirstArg ::= INTEGER
	::= localValue 2

-- between the definitions
second OPERATION
	RESULT
		secondRes SecondRes
SecondRes ::= BOOLEAN
	-- ::= localValue 9 (a comment does not end it)
	::= LOCALVALUE : 3

minus OPERATION
	::= localValue -1

failure ERROR
	PARAMETER
		failureParam FailureParam
FailureParam ::= INTEGER
	::= localValue 34
other ERROR
	::= localValue 35

END
after the end
)";

const char* const kObject = R"(PROTO-V2 DEFINITIONS ::=
BEGIN

first OPERATION ::= {
	ARGUMENT FirstArg
	RESULT FirstRes
	ERRORS {
		failure |
		other }
	CODE local : 2 }

failure ERROR ::= {
	PARAMETER FailureParam
	CODE local : 34
}
other ERROR ::= {
	CODE local : 35
}

END
)";

class TcapSplitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = quorvan::testsupport::TestFolderPath("quorvan.split-");
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        std::erase(text, '\r');
        return text;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : ui_.Boxes()) out.push_back(b.text);
        return out;
    }
    fs::path folder_;
    platform::HeadlessUi ui_;
    quorvan::BasicAsn1Host host_{ui_};
};

TEST(TcapSplitNames, StemEndsAtTheFileNamesFirstDot) {
    struct Case {
        const char* path;
        const char* stem;
    };
    const Case cases[] = {
        {"/a/b/MAP.V3.ASN1.txt", "/a/b/MAP"},
        {"/a.b/c.d/MAP.ASN1.txt", "/a.b/c.d/MAP"},
        {"C:\\x.y\\MAP.txt", "C:\\x.y\\MAP"},
        {"NODOT", "NODOT"},
    };
    for (const Case& c : cases) EXPECT_EQ(quorvan::SplitStem(c.path), c.stem) << c.path;
    EXPECT_EQ(quorvan::SplitOperationFile("s", 2), "sOP002.ASN1.txt");
    EXPECT_EQ(quorvan::SplitOperationFile("s", 1234), "sOP1234.ASN1.txt");
    EXPECT_EQ(quorvan::SplitOperationFile("s", -1), "sOP255.ASN1.txt");
}

TEST_F(TcapSplitTest, MacroNotationIsSplitAsItIs) {
    const std::string input = Write("PROTO.V1.ASN1.txt", kMacro);
    const auto result = quorvan::SplitTcapUserModule(host_, input);
    EXPECT_EQ(result.operations, 3);
    EXPECT_EQ(result.errors, 2);
    EXPECT_TRUE(result.complete);
    const std::string header = "PROTO-V1 DEFINITIONS ::=\nBEGIN\n-- header comment\n\n";
    const std::string trailer = "\nEND\n\n--\n-- End of file.\n--\n\n";
    EXPECT_EQ(Read("PROTOOP002.ASN1.txt"), header +
                                               "first OPERATION\n\tARGUMENT\n\t\tfirstArg "
                                               "FirstArg\nFirstArg ::= INTEGER\n\t::= localValue "
                                               "2\n" +
                                               trailer);
    const std::string second = Read("PROTOOP003.ASN1.txt");
    EXPECT_NE(second.find("-- ::= localValue 9"), std::string::npos) << second;
    EXPECT_EQ(second.find("between the definitions"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder_ / "PROTOOP255.ASN1.txt"));
    const std::string errors = Read("PROTO.ERRORS.ASN1.txt");
    EXPECT_TRUE(errors.starts_with(header + "failure ERROR\n")) << errors;
    EXPECT_TRUE(errors.ends_with("\t::= localValue 35\n\n" + trailer)) << errors;
    EXPECT_EQ(errors.find("after the end"), std::string::npos);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0], "Input File = " + input +
                                 "\n\nTotal number of OPERATIONS found = 3\n\nTotal number of "
                                 "ERRORS found = 2");
    const std::string& out = host_.Text();
    EXPECT_NE(out.find("Split TCAP ANS.1 User module into individual Operation Code files."),
              std::string::npos);
    EXPECT_NE(out.find("Open file : " + input), std::string::npos);
    EXPECT_NE(
        out.find("Operation Code File created  : " + (folder_ / "PROTOOP002.ASN1.txt").string()),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("Close file : " + input), std::string::npos);

    // Again: the operation files are overwritten after a warning each.
    ui_.ClearBoxes();
    quorvan::SplitTcapUserModule(host_, input);
    EXPECT_EQ(BoxTexts().size(), 4u);
    EXPECT_EQ(BoxTexts()[0], "Warning : Following file will be overwritten.\n\nFile : " +
                                 (folder_ / "PROTOOP002.ASN1.txt").string());
}

TEST_F(TcapSplitTest, WithoutHeaderLinesTheDefaultHeader) {
    std::string text = kMacro;
    text.erase(0, text.find("first OPERATION"));
    quorvan::SplitTcapUserModule(host_, Write("P.txt", text));
    const std::string op = Read("POP002.ASN1.txt");
    EXPECT_TRUE(op.starts_with("\n--\n-- Test file for ASN.1 Interpreter\n-- ")) << op;
    EXPECT_NE(op.find("--\nTCAP-USER-PROTOCOL DEFINITIONS ::=\n\nBEGIN\n\nfirst OPERATION"),
              std::string::npos)
        << op;
}

TEST_F(TcapSplitTest, IncompleteOrUnknownInputGivesTheWarning) {
    std::string text = kMacro;
    text.erase(text.find("\nEND\n"));
    EXPECT_FALSE(quorvan::SplitTcapUserModule(host_, Write("A.txt", text)).complete);
    EXPECT_EQ(BoxTexts().back(), "WARNING : Erros section not found or incomplete.");
    ui_.ClearBoxes();
    host_.ClearText();
    quorvan::SplitTcapUserModule(host_, Write("B.txt", "X DEFINITIONS ::=\nBEGIN\nEND\n"));
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"WARNING : Erros section not found or incomplete."});
    EXPECT_EQ(host_.Text(), "");
    ui_.ClearBoxes();
    quorvan::SplitTcapUserModule(host_, (folder_ / "absent.txt").string());
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(TcapSplitTest, InformationObjectNotationIsConverted) {
    const auto result = quorvan::SplitTcapUserModule(host_, Write("OBJ.ASN1.txt", kObject));
    EXPECT_EQ(result.operations, 1);
    EXPECT_EQ(result.errors, 2);
    EXPECT_TRUE(result.complete);
    const std::string op = Read("OBJOP002.ASN1.txt");
    EXPECT_NE(
        op.find("first OPERATION \n\tARGUMENT\n\t\tfirstArg  FirstArg\n\tRESULT\n\t\tfirstRes  "
                "FirstRes\n\tERRORS {\n\t\t-- failure localValue : 34,\n\t\t-- other "
                "localValue : 35 }\n ::= localValue : 2\n"),
        std::string::npos)
        << op;
    const std::string errors = Read("OBJ.ERRORS.ASN1.txt");
    EXPECT_NE(errors.find("failure ERROR \n\tPARAMETER\n\t\tfailureParam  FailureParam\n ::= "
                          "localValue : 34\nother ERROR \n ::= localValue : 35\n"),
              std::string::npos)
        << errors;
    ASSERT_EQ(BoxTexts().size(), 1u) << BoxTexts()[0];

    // An error without its closing line, and an errors list naming an
    // unknown error.
    ui_.ClearBoxes();
    std::string broken = kObject;
    broken.replace(broken.find("CODE local : 35\n}"), 17, "CODE local : 35\n");
    broken.replace(broken.find("\t\tother }"), 9, "\t\tmissing }");
    quorvan::SplitTcapUserModule(host_, Write("BAD.ASN1.txt", broken));
    const auto boxes = BoxTexts();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error : Can not find code for Error : missing");
    EXPECT_EQ(boxes[1], "Error : closing '}' for ERROR  ::= localValue : 35not found ");
}

TEST_F(TcapSplitTest, ObjectNotationWithoutErrorsWritesNothing) {
    const std::string input = Write(
        "NOERR.txt", "X DEFINITIONS ::=\nBEGIN\nop OPERATION ::= {\n CODE local : 1 }\nEND\n");
    quorvan::SplitTcapUserModule(host_, input);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Error : No ERROR definitions found in file " + input,
                                        "WARNING : Erros section not found or incomplete."}));
    EXPECT_FALSE(fs::exists(folder_ / "NOERROP001.ASN1.txt"));
}

}  // namespace
