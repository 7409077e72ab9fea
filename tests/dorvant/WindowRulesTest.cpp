// The rules of Dorvant's window that need no widgets: proposed names, the
// output pane's place, the module files of a folder and the filters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dorvant/DorvantWindowRules.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvan;

TEST(DorvantWindowRules, SaveAsProposals) {
    const struct {
        const char* openFile;
        bool clipboard;
        bool preserve;
        const char* expected;
    } cases[] = {
        {"C:\\logs\\MyFile.log", false, false, "C:\\logs\\MyFile.dorvant.txt"},
        {"C:\\logs\\MyFile.log", false, true, "C:\\logs\\MyFile.log.dorvant.txt"},
        // A point in a folder name is not an extension.
        {"C:\\my.logs\\MyFile", false, false, "C:\\my.logs\\MyFile.dorvant.txt"},
        {"/data/my.logs/MyFile", false, false, "/data/my.logs/MyFile.dorvant.txt"},
        {"MyFile.a.b", false, false, "MyFile.a.dorvant.txt"},
        {"MyFile", false, false, "MyFile.dorvant.txt"},
        {"  /data/MyFile.bin  ", false, false, "/data/MyFile.dorvant.txt"},
        // After a clipboard decode, whatever was opened before.
        {"C:\\logs\\MyFile.log", true, false, "Clipboard.dorvant.txt"},
        {"", true, true, "Clipboard.dorvant.txt"},
        {"", false, false, "dorvant.txt"},
        {"   ", false, true, "dorvant.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProposedDorvantSaveAsName(c.openFile, c.clipboard, c.preserve), c.expected)
            << "'" << c.openFile << "' clipboard " << c.clipboard << " preserve " << c.preserve;
    }
}

TEST(DorvantWindowRules, ConversionProposals) {
    const struct {
        const char* openFile;
        std::int16_t format;
        const char* expected;
    } cases[] = {
        {"MyFile.log", 1, "MyFile.dorvant.bin"},
        {"MyFile.bin", 2, "MyFile.dorvant.hex.txt"},
        {"MyFile", 1, "MyFile.dorvant.bin"},
        {"C:\\logs\\MyFile.hex", 3, "C:\\logs\\MyFile.dorvant.bin"},
        {"/data/dump.txt", 4, "/data/dump.dorvant.bin"},
        // The point of a folder name stays in its folder: the proposal is a
        // file beside the input, not one in another folder.
        {"C:\\a.b\\f", 1, "C:\\a.b\\f.dorvant.bin"},
        {"/data/a.b/f", 2, "/data/a.b/f.dorvant.hex.txt"},
        {"", 1, "dorvant.bin"},
        {"", 0, "dorvant.hex.txt"},
        {" MyFile.log ", 3, "MyFile.dorvant.bin"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProposedConversionName(c.openFile, c.format), c.expected)
            << "'" << c.openFile << "' format " << c.format;
    }
    EXPECT_STREQ(ConversionSaveFilter(1), "Binary Files (*.bin)|*.bin|All Files (*.*)|*.*");
    EXPECT_STREQ(ConversionSaveFilter(4), "Binary Files (*.bin)|*.bin|All Files (*.*)|*.*");
    EXPECT_STREQ(ConversionSaveFilter(2), "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
}

TEST(DorvantWindowRules, OutputPanePlaceFollowsTheWindowWithFloors) {
    const struct {
        int width, height;
        PanePlace expected;
    } cases[] = {
        {10590, 7650, {100, 550, 10240, 6250}},
        {349, 2599, {100, 550, 0, 1200}},
        {0, 0, {100, 550, 0, 1200}},
        {350, 2600, {100, 550, 0, 1200}},
        {351, 2601, {100, 550, 1, 1201}},
    };
    for (const auto& c : cases) {
        const PanePlace p = OutputPanePlace(c.width, c.height);
        EXPECT_EQ(p.left, c.expected.left);
        EXPECT_EQ(p.top, c.expected.top);
        EXPECT_EQ(p.width, c.expected.width) << c.width;
        EXPECT_EQ(p.height, c.expected.height) << c.height;
    }
}

TEST(DorvantWindowRules, ModuleFilesInAnyCaseSorted) {
    const fs::path folder =
        fs::temp_directory_path() / ("dorvant-modules-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "sub.asn1.txt");
    for (const char* name :
         {"b.ASN1.txt", "A.asn1.TXT", "c.ASN1.TXT", "notes.txt", "d.ASN1.txt.bak", "C.ASN1.txt"}) {
        std::ofstream(folder / name) << "x";
    }
    EXPECT_EQ(ListAsn1ModuleNames(folder.string()),
              (std::vector<std::string>{"A.asn1.TXT", "C.ASN1.txt", "b.ASN1.txt", "c.ASN1.TXT"}));
    EXPECT_TRUE(ListAsn1ModuleNames((folder / "missing").string()).empty());
    EXPECT_TRUE(ListAsn1ModuleNames("").empty());
    fs::remove_all(folder);
}

TEST(DorvantWindowRules, PathsAndFilters) {
    EXPECT_EQ(FolderOfPath("C:\\logs\\MyFile.log"), "C:\\logs");
    EXPECT_EQ(FolderOfPath("/data/x/f.bin"), "/data/x");
    EXPECT_EQ(FolderOfPath("f.bin"), "");
    EXPECT_EQ(NameOfPath("/data/x/f.bin"), "f.bin");
    EXPECT_EQ(NameOfPath("f.bin"), "f.bin");
    EXPECT_EQ(JoinFolder("/data/x", "f.bin"), "/data/x/f.bin");
    EXPECT_EQ(JoinFolder("/data/x/", "f.bin"), "/data/x/f.bin");
    EXPECT_TRUE(SamePathIgnoringCase("/A/b.ASN1.txt", "/a/B.asn1.TXT"));
    EXPECT_FALSE(SamePathIgnoringCase("/a/b", "/a/bc"));

    EXPECT_EQ(WithUpperCasePatterns(kDorvantInputFilter),
              "Log Files (*.log)|*.log;*.LOG|Bin Files (*.bin)|*.bin;*.BIN|Hex Files "
              "(*.hex)|*.hex;*.HEX|All Files (*.*)|*.*");
    EXPECT_EQ(WithUpperCasePatterns(kDorvantModuleFilter),
              "ASN1 Files (*.ASN1.txt)|*.ASN1.txt;*.ASN1.TXT|All Files (*.*)|*.*");
    EXPECT_EQ(WithUpperCasePatterns("Logs|*.log;*.LOG"), "Logs|*.log;*.LOG");
    EXPECT_EQ(WithUpperCasePatterns(""), "");
}

}  // namespace
