// Opening the file named on the command line.
#include <gtest/gtest.h>

#include "pellavue/OpenMode.h"
#include "platform/HeadlessUi.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::CrLfLines;
using testing::FixturePath;
using testing::TempDir;
using testing::WriteFile;

// Answers every question with No.
class NoUi : public platform::HeadlessUi {
  public:
    platform::BoxAnswer ShowMessage(const platform::MessageBox& box) override {
        HeadlessUi::ShowMessage(box);
        return platform::BoxAnswer::No;
    }
};

struct Fixture {
    clsC7Messages store;
    ViewerSettings settings;
    ApplicationTitle title;
};

TEST(OpenMode, OpensTheFileAndTakesFormatAndFolder) {
    TempDir dir;
    Fixture f;
    platform::HeadlessUi ui;
    const auto r = OpenFromCommandLine(
        "-t rtf -i " + FixturePath("mixed_trace.txt") + " -p " + dir.Path().string(), f.store,
        f.settings, f.title, ui);
    EXPECT_TRUE(r.show);
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_EQ(f.store.TotC7Messages(), 5);
    EXPECT_EQ(f.settings.GetFileOutputType(), "RTF");
    EXPECT_EQ(r.commandLineFolder, dir.Path().string() + "/");
    EXPECT_EQ(r.filePanel, "File: mixed_trace.txt");
    EXPECT_EQ(f.title.Title(), "Pellavue1");
    EXPECT_TRUE(f.settings.FilterTestMessages());
}

TEST(OpenMode, EndingConditions) {
    TempDir dir;
    {
        // "-t " does not end the "-i " value, so the file is not found.
        Fixture f;
        platform::HeadlessUi ui;
        const std::string name = FixturePath("mixed_trace.txt") + " -t rtf";
        EXPECT_FALSE(OpenFromCommandLine("-i " + name, f.store, f.settings, f.title, ui).show);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].text, "File " + name + " does not exist");
        EXPECT_EQ(ui.Boxes()[0].title, "Pellavue");
    }
    {
        Fixture f;
        platform::HeadlessUi ui;
        const std::string path = dir.File("plain.txt");
        WriteFile(path, "no decoded data\r\n");
        EXPECT_FALSE(OpenFromCommandLine("-i " + path, f.store, f.settings, f.title, ui).show);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].text, "File does not contain QUORVAN decoded data");
    }
}

TEST(OpenMode, TraceOfTestMessagesOnly) {
    TempDir dir;
    const std::string test =
        CrLfLines({"(MTPL3)      x", "(MTPL3)      test message", "END - DATA."});
    const std::string one = dir.File("one.txt");
    const std::string three = dir.File("three.txt");
    WriteFile(one, test);
    WriteFile(three, test + test + test);
    {
        Fixture f;
        platform::HeadlessUi ui;  // answers Yes
        EXPECT_TRUE(OpenFromCommandLine("-i " + one, f.store, f.settings, f.title, ui).show);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].text, "QUORVAN trace contains only 1 test message");
        EXPECT_EQ(ui.Boxes()[0].buttons, platform::BoxButtons::YesNo);
        EXPECT_FALSE(f.settings.FilterTestMessages());
    }
    {
        Fixture f;
        NoUi ui;
        EXPECT_FALSE(OpenFromCommandLine("-i " + three, f.store, f.settings, f.title, ui).show);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].text,
                  "QUORVAN trace contains only 3 test messages\r\nDo you want to view the test "
                  "messages?");
        EXPECT_TRUE(f.settings.FilterTestMessages());
    }
}

}  // namespace
}  // namespace pellavue
