// Command-line options of open and batch mode, and the application title.
#include <gtest/gtest.h>

#include "pellavue/CommandLine.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

TEST(CommandLine, OpenModeValues) {
    struct Case {
        const char* line;
        const char* file;
        const char* folder;
        const char* format;  // "" when none
    };
    const Case cases[] = {
        {"-i C:\\traces\\my trace.txt -p C:\\traces", "C:\\traces\\my trace.txt", "C:\\traces", ""},
        // "-t " does not end the file name.
        {"-i C:\\a.txt -t rtf", "C:\\a.txt -t rtf", "", "RTF"},
        {"-t rtf -i C:\\a.txt", "C:\\a.txt", "", "RTF"},
        {"-t  rtf -i a", "a", "", "RTF"},
        {"-t html -i a", "a", "", "HTML"},
        {"-t x -i RTF.txt", "RTF.txt", "", "RTF"},
        {"-i C:\\a.txt -o RTF", "C:\\a.txt", "", ""},
        {"-I C:\\A.TXT", "C:\\A.TXT", "", ""},
        {"-p /out -i /in/t.txt", "/in/t.txt", "/out", ""},
        {"-i -p x", "", "x", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const OpenCommand cmd = ParseOpenCommandLine(c.line);
        EXPECT_EQ(cmd.fileName, c.file);
        EXPECT_EQ(cmd.folder, c.folder);
        EXPECT_EQ(cmd.format.value_or(""), c.format);
    }
}

TEST(CommandLine, BatchModeIsSelectedAnywhere) {
    EXPECT_TRUE(IsBatchCommandLine("-s -i a"));
    EXPECT_TRUE(IsBatchCommandLine("-i C:\\x-S y\\t.txt"));
    EXPECT_FALSE(IsBatchCommandLine("-i a.txt -s"));  // needs the blank after it
    EXPECT_FALSE(IsBatchCommandLine("-i a.txt"));
}

TEST(CommandLine, BatchValues) {
    struct Case {
        const char* line;
        const char* input;
        const char* extension;
        const char* output;
    };
    const Case cases[] = {
        {"-s -i C:\\t\\a.quorvan.txt", "C:\\t\\a.quorvan.txt", "htm", "C:\\t\\a.quorvan.htm"},
        {"-s -i C:\\t\\a.quorvan.txt -t rtf", "C:\\t\\a.quorvan.txt", "rtf",
         "C:\\t\\a.quorvan.rtf"},
        {"-s -t RTF -i trace.quorvan.txt", "trace.quorvan.txt", "rtf", "trace.quorvan.rtf"},
        {"-s -i a.quorvan.txt -t doc", "a.quorvan.txt", "htm", "a.quorvan.htm"},
        {"-s -i C:\\t\\trace -o C:\\out\\x.html", "C:\\t\\trace", "htm", "C:\\out\\x.html"},
        // Without a "." among the last seven characters the extension is added.
        {"-s -i /data/tracefile", "/data/tracefile", "htm", "/data/tracefile.htm"},
        // The value ends at a blank.
        {"-s -i C:\\my trace.txt", "C:\\my", "htm", "C:\\my.htm"},
        // A short input name still gets an output name.
        {"-s -i a.txt", "a.txt", "htm", "a.htm"},
        // A two-character "-o " value is not taken.
        {"-s -i trace.txt -o ab", "trace.txt", "htm", "trace.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto cmd = ParseBatchCommandLine(c.line);
        ASSERT_TRUE(cmd.has_value());
        EXPECT_EQ(cmd->input, c.input);
        EXPECT_EQ(cmd->extension, c.extension);
        EXPECT_EQ(cmd->output, c.output);
    }
    EXPECT_FALSE(ParseBatchCommandLine("-s -o x.htm").has_value());
}

TEST(CommandLine, FolderIsKeptOnlyWhenItExists) {
    testing::TempDir dir;
    const std::string folder = dir.Path().string();
    EXPECT_EQ(CommandLineFolder(folder), folder + "/");
    EXPECT_EQ(CommandLineFolder(folder + "/"), folder + "/");
    EXPECT_EQ(CommandLineFolder(folder + "/missing"), "");
    EXPECT_EQ(CommandLineFolder(""), "");
}

TEST(ApplicationTitleState, FollowsHowTheFileWasOpened) {
    ApplicationTitle title;
    EXPECT_EQ(title.Title(), "Pellavue");
    EXPECT_FALSE(title.KeepWindowEnabled());

    title.OpenedFromCommandLine();
    EXPECT_EQ(title.Title(), "Pellavue1");
    EXPECT_TRUE(title.KeepWindowEnabled());
    EXPECT_FALSE(title.KeepWindowChecked());

    title.ToggleKeepWindow();
    EXPECT_EQ(title.Title(), "Pellavue");
    EXPECT_TRUE(title.KeepWindowChecked());
    title.SetKeepWindow(false);
    EXPECT_EQ(title.Title(), "Pellavue1");

    title.OpenedByUser();
    EXPECT_EQ(title.Title(), "Pellavue");
    EXPECT_FALSE(title.KeepWindowEnabled());
    EXPECT_FALSE(title.KeepWindowChecked());
}

}  // namespace
}  // namespace pellavue

namespace pellavue {
namespace {

// The program's arguments, as a shell or another program hands them over.
TEST(CommandLine, ArgumentsOfTheProgram) {
    using Request = ViewerArguments::Request;
    const struct {
        std::vector<std::string> args;
        Request request;
        std::string input, folder, output, format, wrong;  // wrong: "what: name"
    } cases[] = {
        {{}, Request::Window, "", "", "", "", ""},
        {{"trace.txt"}, Request::Open, "trace.txt", "", "", "", ""},
        {{"-i", "my", "trace.txt", "-p", "/out", "dir"},
         Request::Open,
         "my trace.txt",
         "/out dir",
         "",
         "",
         ""},
        {{"-i", "C:\\a.txt", "-t", "rtf"}, Request::Open, "C:\\a.txt", "", "", "RTF", ""},
        {{"-T", "HTM", "-I", "a.txt"}, Request::Open, "a.txt", "", "", "HTML", ""},
        {{"-i", "a.txt", "-o"}, Request::Open, "a.txt", "", "", "", ""},
        // The whole command line in one argument, as the viewer hand-off of
        // the other programs may give it.
        {{"-t RTF -i /in/my trace.txt -p /in"},
         Request::Open,
         "/in/my trace.txt",
         "/in",
         "",
         "RTF",
         ""},
        {{"-s", "-i", "t.txt", "-t", "rtf", "-o", "x.rtf"},
         Request::Batch,
         "t.txt",
         "",
         "x.rtf",
         "RTF",
         ""},
        {{"-s", "t.txt"}, Request::Batch, "t.txt", "", "", "", ""},
        {{"-S -I t.txt -T html"}, Request::Batch, "t.txt", "", "", "HTML", ""},
        {{"t.txt", "--help"}, Request::Help, "", "", "", "", ""},
        {{"--version"}, Request::Version, "", "", "", "", ""},
        {{"-t", "PDF", "-s", "t.txt"},
         Request::Wrong,
         "",
         "",
         "",
         "",
         "unknown output format (rtf, htm or html): PDF"},
        {{"-z"}, Request::Wrong, "", "", "", "", "unknown option: -z"},
        {{"--verbose", "t.txt"}, Request::Wrong, "", "", "", "", "unknown option: --verbose"},
        {{"-s", "-i"}, Request::Wrong, "", "", "", "", "option without its value: -i"},
        {{"-i", "-t", "rtf"}, Request::Wrong, "", "", "", "", "option without its value: -i"},
        {{"-t"}, Request::Wrong, "", "", "", "", "option without its value: -t"},
        {{"-s", "-s", "t"}, Request::Wrong, "", "", "", "", "option given twice: -s"},
        {{"a.txt", "-i", "b.txt"}, Request::Wrong, "", "", "", "", "option given twice: -i"},
        {{"-s"}, Request::Wrong, "", "", "", "", "no input file given (-s -i FILE)"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        const ViewerArguments parsed = ParseViewerArguments(c.args);
        EXPECT_EQ(parsed.request, c.request);
        if (c.request == Request::Wrong) {
            EXPECT_EQ(parsed.name.empty() ? parsed.what : parsed.what + ": " + parsed.name,
                      c.wrong);
            continue;
        }
        EXPECT_EQ(parsed.input, c.input);
        EXPECT_EQ(parsed.folder, c.folder);
        EXPECT_EQ(parsed.output, c.output);
        EXPECT_EQ(parsed.format.value_or(""), c.format);
    }
}

// Open mode hands the window one command line; it reads back the same file,
// folder and format.
TEST(CommandLine, OpenModeTextReadsBackTheArguments) {
    const ViewerArguments parsed =
        ParseViewerArguments({"-i", "/in/my trace -o.txt", "-t", "rtf", "-p", "/out"});
    const OpenCommand open = ParseOpenCommandLine(OpenCommandLineText(parsed));
    EXPECT_EQ(open.format.value_or(""), "RTF");
    EXPECT_EQ(open.folder, "/out");
    const ViewerArguments html = ParseViewerArguments({"-t", "htm", "RTF.txt"});
    const OpenCommand reread = ParseOpenCommandLine(OpenCommandLineText(html));
    EXPECT_EQ(reread.fileName, "RTF.txt");
    EXPECT_EQ(reread.format.value_or(""), "HTML");
    EXPECT_EQ(BatchCommandOf(ParseViewerArguments({"-s", "t.quorvan.txt", "-t", "rtf"})).output,
              "t.quorvan.rtf");
}

}  // namespace
}  // namespace pellavue
