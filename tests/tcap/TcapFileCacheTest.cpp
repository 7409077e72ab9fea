// The TCAP users' files as a decoding run sees them: each file and folder is
// looked at once per check round, read again only when its size or time
// changed, a missing file stays missing for the round, and a folder is
// listed again only when its time changed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "tcap/TcapOidFile.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using quorvan::TcapFileCounters;
using quorvan::TcapFileCounts;

fs::file_time_type SecondsAgo(int seconds) {
    return fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
}

class TcapFileCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = quorvan::testsupport::TestFolderPath("quorvan-tcapfiles-");
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "ICF" / "TCAP");
        saved_ = platform::ProgramFolder();
        quorvan::StartTcapFileCheckRound();
    }
    void TearDown() override {
        platform::SetProgramFolder(saved_);
        fs::remove_all(folder_);
    }
    // Writes the file with the given time, and gives its folder a time
    // long past, so that its listing can be kept.
    std::string Write(const std::string& name, const std::string& text, int secondsAgo) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        fs::last_write_time(path, SecondsAgo(secondsAgo));
        fs::last_write_time(path.parent_path(), SecondsAgo(1000));
        return path.string();
    }
    // Looks, reads and listings since `from`.
    static std::vector<std::uint64_t> Since(const TcapFileCounts& from) {
        const TcapFileCounts& now = TcapFileCounters();
        return {now.looks - from.looks, now.reads - from.reads, now.listings - from.listings};
    }

    fs::path folder_;
    fs::path saved_;
};

TEST_F(TcapFileCacheTest, AFileIsReadAgainOnlyWhenItChanged) {
    const std::string path = Write("MAPOP002.ASN1.txt", "one\r\ntwo\r\n", 500);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool newRound;
        const char* lines;                 // joined with "|"; nullptr: no file
        std::vector<std::uint64_t> grown;  // looks, reads, listings
    };
    const Step steps[] = {
        {"first use", [] {}, false, "one|two", {1, 1, 0}},
        {"again in the round", [] {}, false, "one|two", {0, 0, 0}},
        {"unchanged, next round", [] {}, true, "one|two", {1, 0, 0}},
        {"rewritten within the round",
         [&] { Write("MAPOP002.ASN1.txt", "three\r\n", 400); },
         false,
         "one|two",
         {0, 0, 0}},
        {"rewritten, next round", [] {}, true, "three", {1, 1, 0}},
        {"same size, other time",
         [&] { Write("MAPOP002.ASN1.txt", "four!\r\n", 300); },
         true,
         "four!",
         {1, 1, 0}},
        {"other size, same time",
         [&] { Write("MAPOP002.ASN1.txt", "fifth\r\n\r\n", 300); },
         true,
         "fifth|",
         {1, 1, 0}},
        {"removed, next round", [&] { fs::remove(path); }, true, nullptr, {1, 0, 0}},
        {"back within the round",
         [&] { Write("MAPOP002.ASN1.txt", "six\r\n", 200); },
         false,
         nullptr,
         {0, 0, 0}},
        {"back, next round", [] {}, true, "six", {1, 1, 0}},
    };
    std::shared_ptr<const std::vector<std::string>> previous;
    for (const Step& s : steps) {
        s.change();
        if (s.newRound) quorvan::StartTcapFileCheckRound();
        const TcapFileCounts before = TcapFileCounters();
        const auto lines = quorvan::TcapModuleFileLines(path);
        EXPECT_EQ(quorvan::TcapFileExists(path), s.lines != nullptr) << s.what;
        EXPECT_EQ(quorvan::TcapModuleFileLines(path), lines) << s.what;
        EXPECT_EQ(Since(before), s.grown) << s.what;
        if (s.lines == nullptr) {
            EXPECT_FALSE(lines) << s.what;
            previous.reset();
            continue;
        }
        ASSERT_TRUE(lines) << s.what;
        std::string joined;
        for (std::size_t i = 0; i < lines->size(); ++i) joined += (i ? "|" : "") + (*lines)[i];
        EXPECT_EQ(joined, s.lines) << s.what;
        // The same object while the file stays the same.
        if (s.grown[1] == 0 && previous) {
            EXPECT_EQ(lines, previous) << s.what;
        }
        previous = lines;
    }
}

// A file replaced by another of the same size and time (as an editor saves
// through a new file) is read again: the look sees the other file.
TEST_F(TcapFileCacheTest, AFileReplacedWithItsSizeAndTimeIsReadAgain) {
    const std::string path = Write("MAPOP003.ASN1.txt", "one\r\n", 500);
    const auto time = fs::last_write_time(path);
    ASSERT_TRUE(quorvan::TcapModuleFileLines(path));
    EXPECT_EQ(quorvan::TcapModuleFileLines(path)->front(), "one");
    const fs::path fresh = folder_ / "fresh.tmp";
    std::ofstream(fresh, std::ios::binary) << "two\r\n";
    fs::last_write_time(fresh, time);
    fs::rename(fresh, path);
    quorvan::StartTcapFileCheckRound();
    const TcapFileCounts before = TcapFileCounters();
    const auto lines = quorvan::TcapModuleFileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->front(), "two");
    EXPECT_EQ(Since(before), (std::vector<std::uint64_t>{1, 1, 0}));
}

// A name found as spelled costs one look a round while its file is there;
// when the file goes, the name is searched for again and found in another
// case.
TEST_F(TcapFileCacheTest, ANameFoundAsSpelledIsSearchedForAgainWhenItsFileGoes) {
    platform::SetProgramFolder(folder_);
    const std::string name = "\\ICF\\TCAP\\TCAPUSEROID.ICF";
    const fs::path spelled = folder_ / "ICF" / "TCAP" / "TCAPUSEROID.ICF";
    Write("ICF/TCAP/TCAPUSEROID.ICF", ":SPELLED\r\n", 500);
    ASSERT_TRUE(quorvan::TcapOidFileLines(name));
    for (int round = 0; round < 3; ++round) {
        quorvan::StartTcapFileCheckRound();
        const TcapFileCounts before = TcapFileCounters();
        EXPECT_EQ(quorvan::TcapResolvedPath(name), spelled.string());
        const auto lines = quorvan::TcapOidFileLines(name);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->front(), ":SPELLED");
        EXPECT_EQ(Since(before), (std::vector<std::uint64_t>{1, 0, 0})) << round;
    }
    fs::remove(spelled);
    Write("ICF/TCAP/tcapuseroid.icf", ":LOWER\r\n", 400);
    quorvan::StartTcapFileCheckRound();
    EXPECT_EQ(quorvan::TcapResolvedPath(name),
              (folder_ / "ICF" / "TCAP" / "tcapuseroid.icf").string());
    const auto lines = quorvan::TcapOidFileLines(name);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->front(), ":LOWER");
}

// A name missing as spelled is searched for without regard to case; the
// answer is kept from round to round while its folder keeps its times, and
// any change of the folder's names (which changes its times) is seen in the
// next round, never within one.
TEST_F(TcapFileCacheTest, ASearchIsKeptOnlyWhileItsFolderIsUnchanged) {
    platform::SetProgramFolder(folder_);
    const std::string name = "\\ICF\\TCAP\\MAP.ASN1.txt";
    const fs::path dir = folder_ / "ICF" / "TCAP";
    const std::string spelled = (dir / "MAP.ASN1.txt").string();
    const std::string lower = (dir / "map.asn1.txt").string();
    Write("ICF/TCAP/OTHER.ASN1.txt", "x", 500);  // the folder dated long ago
    struct Step {
        const char* what;
        std::function<void()> change;
        bool newRound;
        std::string resolved;
    };
    const Step steps[] = {
        {"missing", [] {}, true, spelled},
        {"still missing", [] {}, true, spelled},
        {"another case added within the round", [&] { Write("ICF/TCAP/map.asn1.txt", "m", 500); },
         false, spelled},
        {"found in the next round", [] {}, true, lower},
        {"kept", [] {}, true, lower},
        {"removed",
         [&] {
             fs::remove(lower);
             fs::last_write_time(dir, SecondsAgo(800));
         },
         true, spelled},
        {"added again", [&] { Write("ICF/TCAP/map.asn1.txt", "m", 500); }, true, lower},
        {"the spelled name added", [&] { Write("ICF/TCAP/MAP.ASN1.txt", "M", 500); }, true,
         spelled},
        {"the spelled name removed",
         [&] {
             fs::remove(spelled);
             fs::last_write_time(dir, SecondsAgo(900));
         },
         true, lower},
    };
    for (const Step& s : steps) {
        s.change();
        if (s.newRound) quorvan::StartTcapFileCheckRound();
        EXPECT_EQ(quorvan::TcapResolvedPath(name), s.resolved) << s.what;
    }
}

// The same for a name whose folder is missing as spelled: the search kept
// with the folder above it sees that folder's change in the next round.
TEST_F(TcapFileCacheTest, ASearchForAMissingFolderSeesTheFolderAdded) {
    platform::SetProgramFolder(folder_);
    const std::string name = "\\ICF\\TCAP\\V9\\MAP.ASN1.txt";
    const fs::path dir = folder_ / "ICF" / "TCAP";
    const std::string spelled = (dir / "V9" / "MAP.ASN1.txt").string();
    Write("ICF/TCAP/OTHER.ASN1.txt", "x", 500);
    for (int round = 0; round < 2; ++round) {
        quorvan::StartTcapFileCheckRound();
        EXPECT_EQ(quorvan::TcapResolvedPath(name), spelled) << round;
    }
    fs::create_directories(dir / "v9");
    Write("ICF/TCAP/v9/map.asn1.txt", "m", 500);
    fs::last_write_time(dir, SecondsAgo(900));
    EXPECT_EQ(quorvan::TcapResolvedPath(name), spelled);  // within the round
    quorvan::StartTcapFileCheckRound();
    EXPECT_EQ(quorvan::TcapResolvedPath(name), (dir / "v9" / "map.asn1.txt").string());
    EXPECT_TRUE(quorvan::TcapFileExists(quorvan::TcapResolvedPath(name)));
}

TEST_F(TcapFileCacheTest, TheOidTableFollowsTheProgramFolder) {
    platform::SetProgramFolder(folder_);
    Write("ICF/TCAP/TCAPUSEROID.ICF", ":BEGIN\r\n:END\r\n", 500);
    const TcapFileCounts before = TcapFileCounters();
    for (int i = 0; i < 50; ++i) {
        const auto lines = quorvan::TcapOidFileLines("\\ICF\\TCAP\\TCAPUSEROID.ICF");
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->front(), ":BEGIN");
    }
    EXPECT_EQ(Since(before), (std::vector<std::uint64_t>{1, 1, 0}));

    // Another program folder: a new round, the other folder's file.
    const fs::path other = folder_ / "other";
    fs::create_directories(other / "icf" / "tcap");
    std::ofstream(other / "icf" / "tcap" / "tcapuseroid.icf", std::ios::binary) << ":OTHER\r\n";
    platform::SetProgramFolder(other);
    const auto lines = quorvan::TcapOidFileLines("\\ICF\\TCAP\\TCAPUSEROID.ICF");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->front(), ":OTHER");
    EXPECT_EQ(quorvan::TcapResolvedPath("\\ICF\\TCAP\\TCAPUSEROID.ICF"),
              (other / "icf" / "tcap" / "tcapuseroid.icf").string());
}

TEST_F(TcapFileCacheTest, AFolderIsListedAgainOnlyWhenItChanged) {
    const std::string dir = (folder_ / "ICF" / "TCAP").string();
    Write("ICF/TCAP/B.ASN1.txt", "b", 500);
    Write("ICF/TCAP/A.ASN1.txt", "a", 500);
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> names;
        std::uint64_t listings;
    };
    const Step steps[] = {
        {"first use", [] {}, {"A.ASN1.txt", "B.ASN1.txt"}, 1},
        {"unchanged", [] {}, {"A.ASN1.txt", "B.ASN1.txt"}, 0},
        {"a file added", [&] { Write("ICF/TCAP/C.ASN1.txt", "c", 500); }, {}, 1},
        {"a file removed",
         [&] {
             fs::remove(folder_ / "ICF" / "TCAP" / "A.ASN1.txt");
             fs::last_write_time(folder_ / "ICF" / "TCAP", SecondsAgo(900));
         },
         {"B.ASN1.txt", "C.ASN1.txt"},
         1},
        // A folder changed a moment ago may change again within the same
        // file time: it is listed at every round until it has settled.
        {"just changed",
         [&] { fs::last_write_time(folder_ / "ICF" / "TCAP", SecondsAgo(0)); },
         {"B.ASN1.txt", "C.ASN1.txt"},
         1},
        {"still just changed", [] {}, {"B.ASN1.txt", "C.ASN1.txt"}, 1},
    };
    for (const Step& s : steps) {
        s.change();
        quorvan::StartTcapFileCheckRound();
        const TcapFileCounts before = TcapFileCounters();
        const std::vector<std::string> names = quorvan::TcapFolderFileNames(dir);
        EXPECT_EQ(quorvan::TcapFolderFileNames(dir), names) << s.what;
        if (!s.names.empty()) {
            EXPECT_EQ(names, s.names) << s.what;
        } else {
            EXPECT_EQ(names, (std::vector<std::string>{"A.ASN1.txt", "B.ASN1.txt", "C.ASN1.txt"}))
                << s.what;
        }
        EXPECT_EQ(Since(before)[2], s.listings) << s.what;
    }
    EXPECT_TRUE(quorvan::TcapFolderFileNames((folder_ / "none").string()).empty());
}

}  // namespace
