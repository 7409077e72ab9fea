#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "script/BuiltIns.h"
#include "script/CRunExpr.h"
#include "script/CRunFile.h"
#include "script/CRunToken.h"
#include "tests/script/ScriptTestSupport.h"

namespace {

using quorvan::CRunScript;
using quorvan::CRunToken;
using quorvan::KindName;
using quorvan::ValueKind;
using scripttest::RunSb;
using scripttest::TestHost;
using scripttest::Var;
using scripttest::WriteScript;

using scripttest::Eval;
using scripttest::Result;

struct Case {
    std::string text;
    std::string value;
    std::string kind;
};

void ExpectValues(TestHost& host, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Result r = Eval(host, c.text);
        EXPECT_TRUE(r.ok) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.kind, c.kind) << c.text;
    }
}

// A host whose built-ins reach a central object that prints into a string.
class DecoderHost : public TestHost {
  public:
    DecoderHost() : qd(ui) { qd.SetOutputSink(&sink); }
    ~DecoderHost() override { qd.SetOutputSink(nullptr); }
    quorvan::DecodeContext* Context() override { return &qd.Context(); }
    quorvan::QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
};

TEST(ScriptBuiltIns, TableHoldsEveryNameOnce) {
    const auto names = quorvan::BuiltInNames();
    std::vector<std::string_view> sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(names.size(), 105u);
    for (const std::string_view name : {"Quorvandecoder.ReadOctetDecimal", "len", "File.ReadFrom",
                                        "asn1.decodeasn1", "Isup.GetMessageCic"}) {
        EXPECT_TRUE(quorvan::CRunExpr::IsBuiltInFunction(name)) << name;
    }
    for (const std::string_view name :
         {"QUORVANDECODER.READBIT", "QUORVANDECODER.FOO", "LENGTH", "QUORVANDECODER. LEN"}) {
        EXPECT_FALSE(quorvan::CRunExpr::IsBuiltInFunction(name)) << name;
    }
}

TEST(ScriptBuiltIns, StringFunctions) {
    TestHost host;
    ExpectValues(host, {
                           {"STR(-7)", "-7", "STRING"},
                           {"Str(7)", " 7", "STRING"},
                           {"VAL(\"2.5\")", "2", "NUMBER"},
                           {"VAL(\"3.5\")", "4", "NUMBER"},
                           {"VAL(\"12abc\")", "12", "NUMBER"},
                           {"INT(3.7)", "4", "NUMBER"},
                           {"HEX(255)", "FF", "STRING"},
                           {"HEX(0)", "0", "STRING"},
                           {"HEX(-1)", "FFFFFFFF", "STRING"},
                           {"REPLACE(\"abcabc\", \"b\", \"X\")", "aXcaXc", "STRING"},
                           {"REPLACE(\"abcabc\", \"b\", \"X\", 3)", "caXc", "STRING"},
                           {"REPLACE(\"abcabc\", \"b\", \"X\", 1, 1)", "aXcabc", "STRING"},
                           {"REPLACE(\"abcabc\", \"B\", \"X\", 1, -1, 1)", "aXcaXc", "STRING"},
                           {"REPLACE(\"abcabc\", \"B\", \"X\")", "abcabc", "STRING"},
                           {"REPLACE(\"aaa\", \"aa\", \"b\")", "ba", "STRING"},
                           {"MID(\"abcdef\", 3)", "cdef", "STRING"},
                           {"MID(\"abcdef\", 3, 2)", "cd", "STRING"},
                           {"MID(\"abcdef\", 7)", "", "STRING"},
                           {"MID(\"abcdef\", 0)", "", "STRING"},
                           {"INSTR(\"abcabc\", \"c\")", "3", "NUMBER"},
                           {"INSTR(4, \"abcabc\", \"c\")", "6", "NUMBER"},
                           {"INSTR(\"4\", \"abcabc\", \"c\")", "0", "NUMBER"},
                           {"INSTR(\"abc\", \"x\")", "0", "NUMBER"},
                           {"INSTRREV(\"abcabc\", \"c\")", "6", "NUMBER"},
                           {"INSTRREV(\"abcabc\", \"c\", 5)", "3", "NUMBER"},
                           {"INSTRREV(\"abcabc\", \"C\", -1, 1)", "6", "NUMBER"},
                           {"TRIM(\"  a b  \")", "a b", "STRING"},
                           {"LEN(\"abc\")", "3", "NUMBER"},
                           {"LEN(\"\")", "0", "NUMBER"},
                           {"ASC(\"A\")", "65", "NUMBER"},
                           {"ASC(\"\")", "0", "NUMBER"},
                           {"ASC(CHR(233))", "233", "NUMBER"},
                           {"CHR(65)", "A", "STRING"},
                           {"CHR(256)", "", "STRING"},
                           {"CHR(-1)", "", "STRING"},
                           {"STRING(3, \"xy\")", "xxx", "STRING"},
                           {"STRING(-1, \"x\")", "", "STRING"},
                           {"UCASE(\"abc\" & CHR(233))", "ABC\xC9", "STRING"},
                           {"LCASE(\"ABC\")", "abc", "STRING"},
                           {"len(s) + n", "8", "NUMBER"},
                       });
    EXPECT_TRUE(host.ui.boxes.empty());
}

TEST(ScriptBuiltIns, CountsKindsAndDefaults) {
    struct Failing {
        std::string text;
        std::string message;
    };
    const std::string count = "Error : Incorrect number of parameters, 'Function', 'Sub' : ";
    const std::vector<Failing> cases = {
        {"LEN()", count + "LEN"},
        {"Len(\"a\", \"b\")", count + "Len"},
        {"FILE.READFROM()", count + "FILE.READFROM"},
        {"File.ReadFrom(1, 2)", count + "File.ReadFrom"},
        {"PARA.DECODEHEXOID(\"0102\")", count + "PARA.DECODEHEXOID"},
        {"QUORVANDECODER.PRINTMESSAGEDIRECTIONANDTIMESTAMP(1, 2)",
         count + "QUORVANDECODER.PRINTMESSAGEDIRECTIONANDTIMESTAMP"},
        // Strict arguments that are no numbers, and shorts out of range.
        {"REPLACE(\"abc\", \"b\", \"X\", \"2x\")",
         "Error : Parameter 4 is no number or out of range, 'Function', 'Sub' : REPLACE"},
        {"INSTRREV(\"abc\", \"b\", \"\")",
         "Error : Parameter 3 is no number or out of range, 'Function', 'Sub' : INSTRREV"},
        {"CHR(40000)", "Error : Parameter 1 is no number or out of range, 'Function', 'Sub' : CHR"},
        {"HEX(\"99999999999\")",
         "Error : Parameter 1 is no number or out of range, 'Function', 'Sub' : HEX"},
    };
    for (const Failing& c : cases) {
        TestHost host;
        const Result r = Eval(host, c.text);
        EXPECT_EQ(r.value, "") << c.text;
        EXPECT_EQ(r.kind, "CALL") << c.text;
        EXPECT_EQ(host.Messages(), std::vector<std::string>{c.message}) << c.text;
    }
    // An empty argument counts and reads as an empty text (its expression
    // has no value, which the evaluator reports).
    {
        TestHost host;
        host.ui.answers.assign(2, platform::BoxAnswer::Yes);  // keep reporting
        ExpectValues(host, {{"INSTR(\"abc\", )", "1", "NUMBER"},
                            {"QUORVANDECODER.GETASN1TAGVALUELABEL(\"x\", )", "", "STRING"}});
        EXPECT_EQ(host.Messages(),
                  std::vector<std::string>(2, "Error : Can not find value of expression"));
    }
    // A strict argument written as a whole number is taken.
    TestHost host;
    ExpectValues(host, {{"REPLACE(\"abcabc\", \"b\", \"X\", \" 4 \")", "aXc", "STRING"},
                        {"INSTRREV(\"abcabc\", \"c\", 5.0)", "3", "NUMBER"}});
    EXPECT_TRUE(host.ui.boxes.empty());
}

TEST(ScriptBuiltIns, MsgBoxThroughThePlatform) {
    struct BoxCase {
        std::string text;
        platform::BoxAnswer answer;
        std::string value;
        platform::BoxButtons buttons;
        platform::BoxAnswer defaultAnswer;
        std::string title;
    };
    using platform::BoxAnswer;
    using platform::BoxButtons;
    const std::vector<BoxCase> cases = {
        {"MSGBOX(\"hi\")", BoxAnswer::Ok, "1", BoxButtons::Ok, BoxAnswer::Ok, ""},
        {"MSGBOX(\"q\", 4 + 256, \"Title\")", BoxAnswer::No, "7", BoxButtons::YesNo, BoxAnswer::No,
         "Title"},
        {"MSGBOX(\"q\", 3)", BoxAnswer::Cancel, "2", BoxButtons::YesNoCancel, BoxAnswer::Yes, ""},
        {"MSGBOX(\"q\", 2 + 512)", BoxAnswer::Ignore, "5", BoxButtons::AbortRetryIgnore,
         BoxAnswer::Ignore, ""},
    };
    for (const BoxCase& c : cases) {
        TestHost host;
        host.ui.answers.push_back(c.answer);
        const Result r = Eval(host, c.text);
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.kind, "NUMBER") << c.text;
        ASSERT_EQ(host.ui.boxes.size(), 1u) << c.text;
        EXPECT_EQ(host.ui.boxes[0].buttons, c.buttons) << c.text;
        EXPECT_EQ(host.ui.boxes[0].defaultAnswer, c.defaultAnswer) << c.text;
        EXPECT_EQ(host.ui.boxes[0].title, c.title) << c.text;
    }
}

TEST(ScriptBuiltIns, ScriptRoutinesAndTheLinkFile) {
    TestHost host;
    const std::string dir = scripttest::ScriptFolder().string();
    std::filesystem::create_directories(dir + "/Lib");
    WriteScript(
        "Lib/Check.sb",
        "Public Function MyCheck(ByVal x As Integer) As Integer\n  MyCheck = x * 2\nEnd Function\n"
        "Public Function Other(ByVal x As Integer) As Integer\n  Other = x + 1\nEnd Function\n");
    WriteScript("QuorvanScriptLink.txt",
                "# comment\n"
                "   # indented comment\n"
                "MyCheckAll Lib/Missing.sb\n"
                "MYCHECK   Lib/Check.sb\n"
                "Other \\Lib\\Check.sb\n"
                "Absent " +
                    dir + "/Lib/Check.sb\n");
    const std::string main = WriteScript("Main.sb",
                                         "Public Sub Main()\n"
                                         "  Dim a As Integer\n"
                                         "  Dim b As Integer\n"
                                         "  Dim c As Integer\n"
                                         "  Dim d As Integer\n"
                                         "  Dim e As Integer\n"
                                         "  a = MyCheck(4)\n"
                                         "  b = Other(4)\n"
                                         "  c = Own(4)\n"
                                         "  d = Len(\"abcd\")\n"
                                         "  e = Absent(1)\n"
                                         "  Call Nothing(1)\n"
                                         "End Sub\n"
                                         "Public Function Own(ByVal x As Integer) As Integer\n"
                                         "  Own = x - 1\n"
                                         "End Function\n"
                                         "Public Function Len(ByVal x As Integer) As Integer\n"
                                         "  Len = 99\n"
                                         "End Function\n");
    host.ui.answers.assign(8, platform::BoxAnswer::Yes);
    auto run = RunSb(host, main);
    EXPECT_EQ(Var(*run, "a"), "8");
    EXPECT_EQ(Var(*run, "b"), "5");
    EXPECT_EQ(Var(*run, "c"), "3");
    EXPECT_EQ(Var(*run, "d"), "4");  // a built-in wins over a routine of that name
    EXPECT_EQ(host.Messages(), (std::vector<std::string>{
                                   "Error : Can not find 'Function', 'Sub' : PUBLICFUNCTIONABSENT(",
                                   "Error : Can not find variable 'e' while saving value",
                                   "Error : Unknown identifier = Nothing"}));
}

TEST(ScriptFiles, RowsAreTakenLowestFirstAndGrowByTwo) {
    TestHost host;
    const std::string a = WriteScript("a.txt", "one\r\ntwo\nthree");
    const std::string b = WriteScript("b.txt", "");
    quorvan::CRunFile files(host);
    EXPECT_EQ(files.EndOfFile(1), 0);  // never opened
    EXPECT_EQ(files.Rows(), 0);
    EXPECT_EQ(files.OpenTextFileForReading(a), 1);
    EXPECT_EQ(files.Rows(), 2);
    EXPECT_EQ(files.OpenTextFileForReading(a), 2);
    EXPECT_EQ(files.OpenTextFileForWriting(b), 3);
    EXPECT_EQ(files.Rows(), 4);
    files.CloseFile(2);
    EXPECT_EQ(files.OpenTextFileForReading(a), 2);
    EXPECT_EQ(files.OpenTextFileForReading(a + ".none"), 0);
    EXPECT_EQ(files.OpenTextFileForWriting(a + ".none"), 0);
    EXPECT_FALSE(std::filesystem::exists(a + ".none"));

    std::vector<std::string> lines;
    while (files.EndOfFile(1) == 0) lines.push_back(files.ReadFrom(1, 0));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(files.EndOfFile(1), -1);
    EXPECT_EQ(files.ReadFrom(1, 0), "");
    EXPECT_EQ(files.WriteTo(1, "x"), 0);  // opened for reading
    EXPECT_EQ(files.ReadFrom(3, 0), "");  // opened for writing
    EXPECT_EQ(files.WriteTo(3, "first"), -1);
    EXPECT_EQ(files.WriteTo(3, ""), -1);
    EXPECT_EQ(files.WriteTo(9, "x"), 0);
    files.CloseFile(3);
    files.CloseFile(3);
    std::ifstream in(b, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first\r\n\r\n");
}

TEST(ScriptFiles, OnlyRegularFilesOpen) {
    TestHost host;
    const std::string fifo = (scripttest::ScriptFolder() / "pipe").string();
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    quorvan::CRunFile files(host);
    EXPECT_EQ(files.OpenTextFileForReading(fifo), 0);
    EXPECT_EQ(files.OpenTextFileForWriting(fifo), 0);
    EXPECT_EQ(files.OpenTextFileForReading(scripttest::ScriptFolder().string()), 0);
}

// A dialog that records its requests and answers from a list.
class DialogUi : public scripttest::ScriptedUi {
  public:
    std::optional<std::string> AskOpenFileName(const platform::FileDialogRequest& r) override {
        requests.push_back(r);
        return answer;
    }
    std::optional<std::string> AskSaveFileName(const platform::FileDialogRequest& r) override {
        requests.push_back(r);
        return answer;
    }
    std::vector<platform::FileDialogRequest> requests;
    std::optional<std::string> answer;
};

class DialogHost : public TestHost {
  public:
    platform::UserInterface& Ui() override { return dialogs; }
    DialogUi dialogs;
};

TEST(ScriptFiles, FileBuiltInsThroughTheRunsTable) {
    DialogHost host;
    const std::string in = WriteScript("in.txt", "alpha\r\nbeta\r\n");
    const std::string out = WriteScript("out.txt", "old text that goes\r\n");
    const std::string main = WriteScript(
        "Main.sb",
        "Public Sub Main()\n"
        "  Dim h As Integer\n"
        "  Dim o As Integer\n"
        "  Dim all As String\n"
        "  Dim w As Boolean\n"
        "  Dim e As Boolean\n"
        "  Dim chosen As String\n"
        "  Dim cancelled As String\n"
        "  h = FILE.OPENTEXTFILEFORREADING(\"" +
            in +
            "\")\n"
            "  o = File.OpenTextFileForWriting(\"" +
            out +
            "\")\n"
            "  Do While Not FILE.ENDOFFILE(h)\n"
            "    all = all & FILE.READFROM(h) & \";\"\n"
            "  Loop\n"
            "  w = FILE.WRITETO(o, all)\n"
            "  e = FILE.ENDOFFILE(7)\n"
            "  Call FILE.SETDIALOGFILTER(\"Script Files (*.sb)|*.sb|All Files (*.*)|*.*\")\n"
            "  Call FILE.SETDIALOGFILTERINDEX(2)\n"
            "  Call FILE.SETDIALOGFILTERINDEX(0)\n"
            "  Call FILE.SETDIALOGINITDIR(\"/data\")\n"
            "  Call FILE.SETDIALOGFLAGS(4)\n"
            "  chosen = FILE.SHOWFILEOPEN(\"x.sb\")\n"
            "  cancelled = FILE.SHOWFILESAVEAS()\n"
            "End Sub\n");
    host.dialogs.answer = "/data/picked.sb";
    auto run = RunSb(host, main);
    EXPECT_EQ(Var(*run, "h"), "1");
    EXPECT_EQ(Var(*run, "o"), "2");
    EXPECT_EQ(Var(*run, "all"), "alpha;beta;");
    EXPECT_EQ(Var(*run, "w"), "True");
    EXPECT_EQ(Var(*run, "e"), "FALSE");
    EXPECT_EQ(Var(*run, "chosen"), "/data/picked.sb");
    ASSERT_EQ(host.dialogs.requests.size(), 2u);
    EXPECT_EQ(host.dialogs.requests[0].fileName, "x.sb");
    EXPECT_EQ(host.dialogs.requests[0].filterIndex, 2);
    EXPECT_EQ(host.dialogs.requests[0].startFolder, "/data");
    EXPECT_EQ(host.dialogs.requests[0].flags, 4);
    EXPECT_EQ(host.dialogs.requests[1].fileName, "");
    // The settings stay with the host after the run; the files are closed.
    EXPECT_EQ(host.DialogSettings().filterIndex, 2);
    run.reset();
    std::ifstream written(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "alpha;beta;\r\n");
    EXPECT_TRUE(host.ui.boxes.empty());

    host.dialogs.answer.reset();
    ExpectValues(host, {{"FILE.SHOWFILEOPEN(\"\")", "", "STRING"}});
}

TEST(ScriptHostBuiltIns, BindingsOntoTheCentralObject) {
    DecoderHost host;
    host.qd.SetOctetHexString(0, "0A1B2C");
    ExpectValues(host,
                 {
                     {"QUORVANDECODER.READOCTETDECIMAL(1)", "27", "NUMBER"},
                     {"quorvandecoder.readoctethex(2)", "2C", "STRING"},
                     {"QUORVANDECODER.SETOCTETHEX(5, \"ABC\")", "FALSE", "BOOLEAN"},
                     {"QUORVANDECODER.SETOCTETHEX(5, \"A\")", "TRUE", "BOOLEAN"},
                     {"QUORVANDECODER.READOCTETHEX(5)", "0A", "STRING"},
                     {"QUORVANDECODER.SETOCTETHEXSTRING(6, \"0102\")", "2", "NUMBER"},
                     {"QUORVANDECODER.READBITVALUE(1, 0, 3, 8)", "11", "NUMBER"},
                     {"QUORVANDECODER.GETBITVALUEFROMDECIMAL(240, 4, 7, 8)", "15", "NUMBER"},
                     {"QUORVANDECODER.HEX2DECIMAL(\"FF\")", "255", "NUMBER"},
                     {"QUORVANDECODER.BIN2DECIMAL(\"101\")", "5", "NUMBER"},
                     {"QUORVANDECODER.GETASN1ENCLOSINGTAGDATA()", "", "STRING"},
                     {"QUORVANDECODER.GETASN1PERTAGCHOICEVALUE(\"x\", \"True\")", "", "STRING"},
                     {"QUORVANDECODER.GETASN1PERCONSTRUCTORLABEL()", "", "STRING"},
                     {"QUORVANDECODER.VARSAVE(\"u\", \"k\", \"v\")", "", "STRING"},
                     {"QUORVANDECODER.VARREAD(\"u\", \"k\")", "v", "STRING"},
                     {"QUORVANDECODER.SETPROTOCOLNAME(\"ABC\")", "", "STRING"},
                     {"QUORVANDECODER.SETPROTOCOLNAME(\"DEF\")", "ABC", "STRING"},
                     {"ISUP.GETMESSAGECIC()", "-1", "NUMBER"},
                     {"ISUP.UNDERLINEMSGPARANAME()", "FALSE", "BOOLEAN"},
                     {"QUORVANUTIL.CONVERTHEXOIDTODEC(\"2A8648\")", "1.2.840", "STRING"},
                     {"QUORVANUTIL.CONVERTDECOIDTOHEX(\"1.2.840\")", "2A8648", "STRING"},
                 });
    EXPECT_TRUE(host.ui.boxes.empty());

    // PRINTLINE, and ARRAYHEXDUMP with its three defaults (tag index 0, a
    // tab of three blanks, unmarked) printing as the full call does.
    host.sink.Clear();
    Eval(host, "QUORVANDECODER.PRINTLINE(\"  \", \"Label\", \"Value\")");
    Eval(host, "QUORVANDECODER.ARRAYHEXDUMP(0, 2, \"Octets\")");
    const std::string shortForm = host.sink.Text();
    host.sink.Clear();
    Eval(host, "QUORVANDECODER.PRINTLINE(\"  \", \"Label\", \"Value\", True)");
    Eval(host, "QUORVANDECODER.ARRAYHEXDUMP(0, 2, \"Octets\", 0, \"   \", True)");
    EXPECT_EQ(host.sink.Text(), shortForm);
    EXPECT_NE(shortForm.find("Label"), std::string::npos);
    EXPECT_NE(shortForm.find("0A"), std::string::npos);
}

TEST(ScriptHostBuiltIns, WithoutCentralObjectNoValue) {
    TestHost host;
    ExpectValues(host, {{"QUORVANDECODER.READOCTETDECIMAL(1)", "", "STRING"},
                        {"QUORVANUTIL.CONVERTHEXOIDTODEC(\"2A8648\")", "", "STRING"},
                        {"QUORVANDECODER.VARSAVE(\"u\", \"k\", \"v\", 1)", "", "STRING"},
                        {"QUORVANDECODER.VARREAD(\"u\", \"k\")", "v", "STRING"}});
}

}  // namespace
