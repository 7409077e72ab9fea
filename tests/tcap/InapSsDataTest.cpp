// The shipped operation modules of the TCAP users written from a whole-user
// source module in ASN1/SPLIT: the files of each folder are the split of its
// source, every component module cut from them reads and links, and the
// TCAP-user link check of the folder finds no missing definition.
// QUORVAN_WRITE_TCAP_USER_DATA=1 writes the split into the folders instead
// of comparing (after a source was assembled again by its script).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Util.h"
#include "platform/HeadlessUi.h"
#include "tcap/TcapSplit.h"
#include "tcap/TcapTracker.h"
#include "tests/tcap/ShippedModuleFiles.h"

namespace {

namespace fs = std::filesystem;

using tcaptest::Lines;
using tcaptest::ReadFile;

struct UserData {
    const char* source;  // in ASN1/SPLIT
    const char* folder;  // below ASN1
    const char* stem;    // the operation files' name before "OP"
    const char* user;    // the TCAP user word of its OID-table rows
    int operations;
    int errors;
};

const UserData kUsers[] = {
    {"INAPCS1.ASN1.txt", "INAP/CS1", "INAPCS1", "INAP", 29, 15},
    {"SS.ASN1.txt", "SS", "SS", "SS", 31, 32},
};

class InapSsDataTest : public ::testing::TestWithParam<UserData> {
  protected:
    void SetUp() override {
        source_ = fs::path(QUORVAN_SOURCE_DIR) / "data" / "ASN1";
        work_ = fs::temp_directory_path() / ("quorvan-inapssdata-" + std::string(GetParam().stem) +
                                             "-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_ / "ASN1" / "SPLIT");
        host_.SetProgramFolder(work_);
    }
    void TearDown() override { fs::remove_all(work_); }
    fs::path Shipped() const { return source_ / GetParam().folder; }

    fs::path source_;
    fs::path work_;
    platform::HeadlessUi ui_;
    quorvan::BasicAsn1Host host_{ui_};
};

TEST_P(InapSsDataTest, OperationFilesAreTheSplitOfTheSource) {
    const UserData& user = GetParam();
    const fs::path input = work_ / "ASN1" / "SPLIT" / user.source;
    fs::copy_file(source_ / "SPLIT" / user.source, input);
    const auto result = quorvan::SplitTcapUserModule(host_, input.string());
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(result.operations, user.operations);
    EXPECT_EQ(result.errors, user.errors);
    const bool write = std::getenv("QUORVAN_WRITE_TCAP_USER_DATA") != nullptr;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(input.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name == user.source) continue;
        ++files;
        if (write) {
            fs::create_directories(Shipped());
            fs::copy_file(entry.path(), Shipped() / name, fs::copy_options::overwrite_existing);
            continue;
        }
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(Shipped() / name)) << name;
    }
    // One file per operation code (an operation without parameters too) and
    // the errors file; nothing else of the split is shipped.
    EXPECT_EQ(files, result.operations + 1);
    int shipped = 0;
    for (const auto& entry : fs::directory_iterator(Shipped())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(std::string(user.stem) + "OP", 0) == 0 ||
            name == std::string(user.stem) + ".ERRORS.ASN1.txt")
            ++shipped;
    }
    EXPECT_EQ(shipped, files);
}

TEST_P(InapSsDataTest, EveryComponentModuleReadsAndLinks) {
    const UserData& user = GetParam();
    int modules = 0;
    for (const auto& entry : fs::directory_iterator(Shipped())) {
        const std::string name = entry.path().filename().string();
        const bool errors = name.ends_with(".ERRORS.ASN1.txt");
        if (!errors && name.rfind(std::string(user.stem) + "OP", 0) != 0) continue;
        const auto lines = Lines(ReadFile(entry.path()));
        if (!errors) modules += tcaptest::CheckComponentModules(host_, lines, name);
    }
    EXPECT_GT(modules, 0);

    // The TCAP-user link check over the folder, as the Tools menu runs it.
    host_.ClearText();
    quorvan::VerifyTCAPUserASN1Links(
        host_, (Shipped() / (std::string(user.stem) + "OP000.ASN1.txt")).string(), false);
    const std::string report = host_.Text();
    EXPECT_NE(report.find("Verification completed."), std::string::npos) << report;
    EXPECT_EQ(report.find("Error"), std::string::npos) << report;
    EXPECT_EQ(report.find("issing"), std::string::npos) << report;
    EXPECT_TRUE(ui_.Boxes().empty()) << ui_.Boxes().front().text;
}

// The user's default row of the shipped OID table names the folder and the
// base name of the shipped files, and its parameter-type file beside them.
TEST_P(InapSsDataTest, DefaultRowOfTheOidTableNamesTheShippedFiles) {
    const UserData& user = GetParam();
    quorvan::CTcapOID table;
    table.SetOidFilePath((source_.parent_path() / "ICF" / "TCAP" / "TCAPUSEROID.ICF").string());
    ASSERT_TRUE(table.LookupDefaultOid(user.user)) << user.user;
    std::string folder = table.GetBaseDirName();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    EXPECT_EQ(folder, "ASN1/" + std::string(user.folder) + "/");
    EXPECT_EQ(table.GetBaseFileName(), user.stem);
    EXPECT_TRUE(fs::exists(Shipped() / (std::string(user.stem) + ".PARA.txt")));
    EXPECT_TRUE(fs::exists(Shipped() / (std::string(user.stem) + ".ERRORS.ASN1.txt")));
}

INSTANTIATE_TEST_SUITE_P(Shipped, InapSsDataTest, ::testing::ValuesIn(kUsers),
                         [](const ::testing::TestParamInfo<UserData>& test) {
                             return std::string(test.param.stem);
                         });

}  // namespace
