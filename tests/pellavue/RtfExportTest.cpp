// The RTF document and the names that Save and HTML preview propose.
#include <gtest/gtest.h>

#include "pellavue/RtfExport.h"
#include "pellavue/SaveNames.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::CrLfLines;
using testing::FixturePath;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Braces outside escapes balance out and never close more than they opened.
bool BracesBalance(const std::string& rtf) {
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{') ++depth;
        if (rtf[i] == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

TEST(Rtf, GoldenDocumentLeavesOutFilteredTestMessages) {
    TempDir dir;
    clsC7Messages store;
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    const std::string out = dir.File("out.rtf");
    ASSERT_TRUE(WriteRtfFile(out, store, RenderOptions{true, true}));
    const std::string rtf = ReadFile(out);
    EXPECT_EQ(rtf, ReadFile(FixturePath("mixed_trace.rtf")));
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(rtf.find("Signalling link test message"), std::string::npos);

    // With the filter off every message is written, the selection plays no part.
    ASSERT_TRUE(WriteRtfFile(out, store, RenderOptions{false, true}));
    EXPECT_NE(ReadFile(out).find("Signalling link test message"), std::string::npos);
}

TEST(Rtf, SpecialCharactersAndFindHits) {
    TempDir dir;
    const std::string path = dir.File("t.txt");
    WriteFile(path, CrLfLines({"(ISUP)       {brace} back\\slash caf\xe9 IAM", "(ISUP)       x",
                               "END - DATA."}));
    clsC7Messages store;
    ASSERT_TRUE(store.ReadLogFile(path));
    ASSERT_EQ(store.ApplyFindFilter("IAM", true, false), 1);
    const RenderedMessage m = RenderMessage(store, 1, RenderOptions{});
    const std::string body = RtfBody(m);
    EXPECT_NE(body.find("\\{brace\\} back\\\\slash caf\\'e9 "), std::string::npos);
    EXPECT_NE(body.find("{\\cf2\\b IAM}"), std::string::npos);  // red and bold
    const std::string doc = MessageRtf(m);
    EXPECT_TRUE(BracesBalance(doc));
    EXPECT_EQ(doc.rfind("}\r\n"), doc.size() - 3);
}

TEST(Rtf, NothingWrittenForAnEmptyStore) {
    TempDir dir;
    clsC7Messages store;
    const std::string out = dir.File("out.rtf");
    EXPECT_TRUE(WriteRtfFile(out, store, RenderOptions{}));
    EXPECT_FALSE(std::filesystem::exists(out));

    // Only test messages, filtered: a valid document without messages.
    const std::string path = dir.File("t.txt");
    WriteFile(path, CrLfLines({"(MTPL3)      x", "(MTPL3)      test message", "END - DATA."}));
    ASSERT_TRUE(store.ReadLogFile(path));
    ASSERT_TRUE(WriteRtfFile(out, store, RenderOptions{true, true}));
    EXPECT_EQ(ReadFile(out), RtfHeader() + "\r\n}\r\n");
}

TEST(Rtf, FailedExportLeavesNothingBehind) {
    TempDir dir;
    const std::string path = dir.File("t.txt");
    WriteFile(path, CrLfLines({"(ISUP)       x", "(ISUP)       y", "END - DATA."}));
    clsC7Messages store;
    ASSERT_TRUE(store.ReadLogFile(path));
    const std::string out = dir.File("out.rtf");
    WriteFile(out, "kept");
    WriteFile(path, "rewritten in place\r\n");
    std::string failure;
    EXPECT_FALSE(WriteRtfFile(out, store, RenderOptions{}, &failure));
    EXPECT_EQ(failure, path + ": the file has changed since it was loaded");
    EXPECT_EQ(ReadFile(out), "kept");
    EXPECT_FALSE(
        WriteRtfFile(dir.File("no-such-folder/out.rtf"), store, RenderOptions{}, &failure));
    EXPECT_EQ(failure, "No such file or directory");
    EXPECT_EQ(testing::EntryCount(dir.Path()), 2);
}

TEST(SaveNamesTest, Proposals) {
    const std::string panel = "File: abc.quorvan.txt";
    EXPECT_EQ(LoadedName(panel), "abc.quorvan.txt");
    EXPECT_EQ(HtmlSaveProposal(panel, ""), "abc.htm");
    EXPECT_EQ(HtmlSaveProposal(panel, "D:\\out\\"), "D:\\out\\abc.htm");
    EXPECT_EQ(RtfSaveProposal(panel, ""), "abc.rtf");
    EXPECT_EQ(RtfSaveProposal("Clipboard data", "/out/"), "/out/");
    EXPECT_EQ(HtmlSaveProposal("File: a", ""), "");
    EXPECT_EQ(RtfNameAfterFailedHtml("/tmp/abc.htm"), "/tmp/abc.rtf");
    EXPECT_EQ(WithDefaultExtension("report", ".htm"), "report.htm");
    EXPECT_EQ(WithDefaultExtension("report.html", ".htm"), "report.html");
    EXPECT_EQ(PreviewFileName(""), "Pellavue.htm");
    EXPECT_EQ(PreviewFileName("File: x.y.quorvan.txt"), "x.htm");
    EXPECT_EQ(PreviewFileName("Clipboard data"), "Clipboard data.htm");
    EXPECT_EQ(MessageToShowAfterRtf("root", 5), 1);
    EXPECT_EQ(MessageToShowAfterRtf("Message_4_L2", 5), 4);
    EXPECT_EQ(MessageToShowAfterRtf("Message_9", 5), 1);
}

}  // namespace
}  // namespace pellavue
