// The shipped MAP version 3 modules: the operation module files and the
// errors file are the split of the source module, every component module
// cut from them reads and links, and every operation and error carries its
// code. QUORVAN_WRITE_MAP_V3=1 writes the split into data/ASN1/MAP/V3
// instead of comparing (after the source was assembled again).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

class MapV3DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source_ = fs::path(QUORVAN_SOURCE_DIR) / "data" / "ASN1";
        work_ = fs::temp_directory_path() / ("quorvan-mapv3-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_ / "ASN1" / "SPLIT");
        host_.SetProgramFolder(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    fs::path source_;
    fs::path work_;
    platform::HeadlessUi ui_;
    quorvan::BasicAsn1Host host_{ui_};
};

TEST_F(MapV3DataTest, OperationFilesAreTheSplitOfTheSource) {
    const fs::path input = work_ / "ASN1" / "SPLIT" / "MAP.V3.ASN1.txt";
    fs::copy_file(source_ / "SPLIT" / "MAP.V3.ASN1.txt", input);
    const auto result = quorvan::SplitTcapUserModule(host_, input.string());
    ASSERT_TRUE(result.complete);
    EXPECT_GT(result.operations, 20);
    EXPECT_GT(result.errors, 50);
    const bool write = std::getenv("QUORVAN_WRITE_MAP_V3") != nullptr;
    const fs::path shipped = source_ / "MAP" / "V3";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(input.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name == "MAP.V3.ASN1.txt") continue;
        ++files;
        if (write) {
            fs::copy_file(entry.path(), shipped / name, fs::copy_options::overwrite_existing);
            continue;
        }
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(shipped / name)) << name;
    }
    EXPECT_EQ(files, result.operations + 1);
}

TEST_F(MapV3DataTest, EveryComponentModuleReadsAndLinks) {
    const fs::path shipped = source_ / "MAP" / "V3";
    int modules = 0;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("MAPOP", 0) != 0) continue;
        const auto lines = Lines(ReadFile(entry.path()));
        modules += tcaptest::CheckComponentModules(host_, lines, name);
    }
    EXPECT_GT(modules, 30);

    host_.ClearText();
    quorvan::VerifyTCAPUserASN1Links(host_, (shipped / "MAPOP002.ASN1.txt").string(), false);
    const std::string report = host_.Text();
    EXPECT_NE(report.find("Verification completed."), std::string::npos);
    EXPECT_EQ(report.find("Error"), std::string::npos) << report;
    EXPECT_EQ(report.find("issing"), std::string::npos) << report;
    EXPECT_TRUE(ui_.Boxes().empty()) << ui_.Boxes().front().text;
}

}  // namespace
