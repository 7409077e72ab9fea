#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/FolderListing.h"
#include "framework/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class PathResolverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = quorvan::testsupport::TestFolderPath("quorvan_paths_");
        fs::remove_all(root_);
        fs::create_directories(root_ / "ICF" / "Isup");
        std::ofstream(root_ / "ICF" / "Isup" / "my.icf") << "x";
        std::ofstream(root_ / "ICF" / "Isup" / "EXACT.icf") << "x";
        saved_ = platform::ProgramFolder();
        platform::SetProgramFolder(root_);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved_);
        fs::remove_all(root_);
    }
    fs::path root_;
    fs::path saved_;
};

TEST_F(PathResolverTest, FindsFilesWhateverTheSeparatorsAndCase) {
    const fs::path expected = root_ / "ICF" / "Isup" / "my.icf";
    const char* names[] = {
        "APP.PATH\\ICF\\ISUP\\MY.ICF", "app.path/icf/isup/my.icf",
        "\\ICF\\ISUP\\MY.ICF",         "ICF/ISUP/MY.ICF",
        "ICF\\Isup\\my.icf",           "\\ICF\\\\ISUP\\.\\MY.ICF",
    };
    for (const char* name : names) {
        EXPECT_EQ(quorvan::ResolvePath(name), expected) << name;
        EXPECT_TRUE(quorvan::PathExists(name)) << name;
    }
    // A program folder put in front of a Windows-style tail, as APP.PATH
    // replacement in the configuration does.
    EXPECT_EQ(quorvan::ResolvePath(root_.string() + "\\ICF\\ISUP\\MY.ICF"), expected);
    EXPECT_EQ(quorvan::ResolvePath((root_ / "icf" / "isup" / "exact.ICF").string()),
              root_ / "ICF" / "Isup" / "EXACT.icf");
}

TEST_F(PathResolverTest, MissingNamesKeepTheirSpellingBelowTheLastFoundFolder) {
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\NEW\\File.txt"),
              root_ / "ICF" / "Isup" / "NEW" / "File.txt");
    EXPECT_FALSE(quorvan::PathExists("\\icf\\isup\\NEW\\File.txt"));
    EXPECT_FALSE(quorvan::PathExists(""));
    EXPECT_EQ(quorvan::ResolvePath(""), fs::path());
}

TEST_F(PathResolverTest, AbsolutePathsAreUsedAsTheyAre) {
    const fs::path outside = root_ / "ICF";
    EXPECT_EQ(quorvan::ResolvePath(outside.string()), outside);
    EXPECT_EQ(quorvan::ResolvePath("/no/such/place.txt"), fs::path("/no/such/place.txt"));
    // Full names of a file that exists come back in their plain form.
    const fs::path file = root_ / "ICF" / "Isup" / "my.icf";
    const std::string r = root_.string();
    for (const std::string& name :
         {r + "/ICF/Isup/my.icf", r + "/ICF/./Isup/my.icf", r + "/ICF/Isup//my.icf",
          r + "/ICF/Isup/../Isup/my.icf", r + "/ICF/Isup\\my.icf", r + "/icf/isup/MY.ICF"}) {
        EXPECT_EQ(quorvan::ResolvePath(name), file) << name;
    }
    EXPECT_EQ(quorvan::ResolvePath(outside.string() + "/"), outside);
}

TEST_F(PathResolverTest, CompletesConfigurationPaths) {
    const std::string folder = root_.string();
    struct Case {
        const char* in;
        std::string out;
    };
    const Case cases[] = {
        {"\\SCRIPT\\a.txt", folder + "\\SCRIPT\\a.txt"},
        {"SCRIPT\\a.txt", folder + "\\SCRIPT\\a.txt"},
        {"APP.PATH\\SCRIPT\\a.txt", folder + "\\SCRIPT\\a.txt"},
        {"C:\\SCRIPT\\a.txt", "C:\\SCRIPT\\a.txt"},
        {"/abs/a.txt", "/abs/a.txt"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(quorvan::CompleteConfigPath(c.in), c.out) << c.in;
    EXPECT_EQ(quorvan::ReplaceAppPath("x App.Path\\y APP.PATH"), "x " + folder + "\\y " + folder);
}

// The path given with its type is ResolvePath's, character for character,
// in normal form, and the type is what a look at that path finds: for names
// found as spelled and without regard to case, missing ones, names with "."
// and "..", and under program folders written in forms that are not their
// normal ones.
TEST_F(PathResolverTest, TypeGivenWithThePathIsWhatALookThereFinds) {
    fs::create_directories(root_ / "ICF" / "Isup" / "Sub");
    const std::string upperRoot = [&] {
        std::string text = root_.string();
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }();
    const std::string names[] = {
        "ICF/Isup/my.icf",
        "icf\\isup\\MY.ICF",
        "ICF/Isup",
        "icf/ISUP/",
        "ICF/Isup/Sub",
        "ICF/Nope/x.icf",
        "NOPE",
        "icf/nope/../Isup/my.icf",
        "ICF/./Isup/./SUB",
        "ICF/Isup/../..",
        "APP.PATH\\icf\\app.path",
        "/",
        "/no/such/place",
        root_.string() + "/ICF",
        upperRoot + "/ICF/ISUP/MY.ICF",
        "icf//isup\\\\my.icf",
    };
    const fs::path bases[] = {root_, root_ / "", root_ / "ICF" / "..", root_ / "." / "ICF" / ".."};
    for (const fs::path& base : bases) {
        platform::SetProgramFolder(base);
        for (const std::string& name : names) {
            const quorvan::ResolvedPath resolved = quorvan::ResolvePathAndType(name);
            const fs::path path = quorvan::ResolvePath(name);
            EXPECT_EQ(resolved.path.native(), path.native()) << base << " " << name;
            EXPECT_EQ(path.native(), path.lexically_normal().native()) << base << " " << name;
            std::error_code ec;
            EXPECT_EQ(resolved.type, fs::status(path, ec).type()) << base << " " << name;
        }
    }
    platform::SetProgramFolder(root_);
    EXPECT_TRUE(quorvan::ResolvePathAndType("icf/isup/sub").IsDirectory());
    EXPECT_TRUE(quorvan::ResolvePathAndType("icf/isup/my.icf").IsRegularFile());
    EXPECT_EQ(quorvan::ResolvePathAndType("icf/isup/none.icf").type, fs::file_type::not_found);
    EXPECT_EQ(quorvan::ResolvePath("ICF/Isup/../Isup/./my.icf").native(),
              (root_ / "ICF" / "Isup" / "my.icf").native());
    EXPECT_EQ(quorvan::ReplaceAppPath("app.pathAPP.PATH/x/APP.PAT"),
              root_.string() + root_.string() + "/x/APP.PAT");
}

// Folder listings are kept between look-ups; a folder that changed is read
// again. The folder's time is set back first so that its listing is kept
// (one taken right after a change is not).
TEST_F(PathResolverTest, KeptFolderListingsFollowFilesCreatedRemovedAndRenamed) {
    const fs::path folder = root_ / "ICF" / "Isup";
    const auto settle = [&] {
        fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    settle();
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\LATER.ICF"), folder / "LATER.ICF");
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\MY.ICF"), folder / "my.icf");

    std::ofstream(folder / "later.icf") << "x";
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\LATER.ICF"), folder / "later.icf");
    EXPECT_TRUE(quorvan::PathExists("\\icf\\isup\\LATER.ICF"));

    settle();
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\LATER.ICF"), folder / "later.icf");
    fs::rename(folder / "my.icf", folder / "Mine.icf");
    fs::remove(folder / "later.icf");
    EXPECT_FALSE(quorvan::PathExists("\\icf\\isup\\MY.ICF"));
    EXPECT_FALSE(quorvan::PathExists("\\icf\\isup\\LATER.ICF"));
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\MINE.ICF"), folder / "Mine.icf");

    // A new spelling that sorts before the old one wins from then on.
    settle();
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\mine.icf"), folder / "Mine.icf");
    std::ofstream(folder / "MINE.icf") << "x";
    EXPECT_EQ(quorvan::ResolvePath("\\icf\\isup\\mine.icf"), folder / "MINE.icf");
}

// A folder whose modification time is set back to what it was after an
// entry went is still listed again: its status-change time moved.
TEST_F(PathResolverTest, KeptFolderListingSeesAnEntryGoneBehindATimeSetBack) {
    const fs::path folder = root_ / "ICF" / "Isup";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(folder, old);
    quorvan::FolderListing listing;
    ASSERT_TRUE(listing.Refresh(folder));
    ASSERT_TRUE(listing.Holds("my.icf"));
    EXPECT_TRUE(listing.Refresh(folder));
    EXPECT_EQ(listing.Listings(), 1u);

    fs::remove(folder / "my.icf");
    fs::last_write_time(folder, old);
    ASSERT_TRUE(listing.Refresh(folder));
    EXPECT_FALSE(listing.Holds("my.icf"));
    EXPECT_EQ(listing.Listings(), 2u);
}

}  // namespace
