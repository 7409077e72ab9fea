// The settings file Pellavue.ini.
#include <gtest/gtest.h>

#include <vector>

#include "pellavue/Settings.h"
#include "platform/ProgramFolder.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

std::string Line(const std::string& key, const std::string& value) {
    return ViewerSettings::SettingsLine(key, value) + "\r\n";
}

TEST(Settings, FirstStartWritesTheDefaults) {
    TempDir dir;
    platform::SetProgramFolder(dir.Path());
    ViewerSettings s;
    s.FileoutputType("HTML");
    s.ReadINIConfig();
    EXPECT_EQ(ReadFile(dir.File("Pellavue.ini")),
              "FormatFile                    HTML\r\n"
              "C7Flow                        External\r\n"
              "IsupCIC                       Excluded\r\n"
              "FilterTestMessages            Yes\r\n"
              "AutoFocus                     Yes\r\n");
    platform::SetProgramFolder(QUORVAN_PROGRAM_DIR);
}

TEST(Settings, ReadingIsTolerant) {
    TempDir dir;
    const std::string path = dir.File("Pellavue.ini");
    WriteFile(path, Line("AutoFocus", "No") + Line("FormatFile", "RTF") +
                        Line("formatfile", "HTML") +  // key in another case: skipped
                        Line("FormatFile", "rtf ") +  // value in another case: skipped
                        Line("IsupCIC", "Included") + "C7Flow\r\n" +  // too short: no value
                        std::string(31, 'K') + "Internal\r\n" +       // key too long
                        Line("FilterTestMessages", "Yes") + Line("FilterTestMessages", "No") +
                        "FilterTestMessages  No\n");  // LF line, value inside the key field
    ViewerSettings s;
    std::vector<ViewerOption> changes;
    s.onOptionChanged = [&](ViewerOption o) { changes.push_back(o); };
    s.ReadINIConfig(path);
    EXPECT_EQ(s.GetFileOutputType(), "RTF");
    EXPECT_FALSE(s.AutoFocus());
    EXPECT_TRUE(s.ShowAdditionalInformation());
    EXPECT_TRUE(s.ExternalC7Flow());
    EXPECT_FALSE(s.FilterTestMessages());  // the later line wins
    // Only real changes reach the main window.
    EXPECT_EQ(changes, (std::vector<ViewerOption>{ViewerOption::AdditionalInformation,
                                                  ViewerOption::FilterTestMessages}));
}

TEST(Settings, WriteReflectsTheCurrentValues) {
    TempDir dir;
    const std::string path = dir.File("Pellavue.ini");
    WriteFile(path, "old content that is replaced\r\n");
    ViewerSettings s;
    s.FileoutputType("rtf");
    s.FileoutputType("doc");  // ignored
    s.SetExternalC7Flow(false);
    s.SetShowAdditionalInformation(true);
    s.SetFilterTestMessages(false);
    s.SetAutoFocus(false);
    ASSERT_TRUE(s.WriteINIFile(path));
    EXPECT_EQ(ReadFile(path), Line("FormatFile", "RTF") + Line("C7Flow", "Internal") +
                                  Line("IsupCIC", "Included") + Line("FilterTestMessages", "No") +
                                  Line("AutoFocus", "No"));
    ViewerSettings back;
    back.ReadINIConfig(path);
    EXPECT_EQ(back.GetFileOutputType(), "RTF");
    EXPECT_FALSE(back.ExternalC7Flow());
    EXPECT_TRUE(back.ShowAdditionalInformation());
    EXPECT_FALSE(back.FilterTestMessages());
    EXPECT_FALSE(back.AutoFocus());

    EXPECT_FALSE(s.WriteINIFile(dir.File("missing/folder/Pellavue.ini")));
}

}  // namespace
}  // namespace pellavue
