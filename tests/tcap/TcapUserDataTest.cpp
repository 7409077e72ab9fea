// The shipped modules of the TCAP users (MAP version 2 and 3, CAP phase 2 to
// 4): the operation module files and the errors file of each folder are the
// split of its source module, every component module cut from them reads
// and links, and the folder verifies without a missing definition.
// QUORVAN_WRITE_SPLIT_DATA=1 writes the splits into the shipped folders
// instead of comparing (after the sources were assembled again with
// scripts/assemble_tcap_user.py).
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

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// One shipped folder: its source module below ASN1/SPLIT, the folder below
// ASN1, the base file of its operation module files, and the least numbers
// of operations, errors and component modules (arguments and results).
struct Shipped {
    const char* source;
    const char* folder;
    const char* base;
    int operations;
    int errors;
    int components;
};

std::ostream& operator<<(std::ostream& out, const Shipped& s) {
    return out << s.folder;
}

const Shipped kShipped[] = {
    {"MAP.V3.ASN1.txt", "MAP/V3", "MAP", 20, 50, 30},
    {"MAP.V2.ASN1.txt", "MAP/V2", "MAP", 35, 30, 50},
    {"CAP.V2.ASN1.txt", "CAP/V2", "CAP", 20, 14, 18},
    {"CAP.V3.ASN1.txt", "CAP/V3", "CAP", 45, 15, 40},
    {"CAP.V4.ASN1.txt", "CAP/V4", "CAP", 50, 16, 48},
};

class TcapUserDataTest : public ::testing::TestWithParam<Shipped> {
  protected:
    void SetUp() override {
        source_ = fs::path(QUORVAN_SOURCE_DIR) / "data" / "ASN1";
        work_ = fs::temp_directory_path() / ("quorvan-tcapuser-" + std::to_string(::getpid()));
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

TEST_P(TcapUserDataTest, OperationFilesAreTheSplitOfTheSource) {
    const Shipped& c = GetParam();
    const fs::path input = work_ / "ASN1" / "SPLIT" / c.source;
    fs::copy_file(source_ / "SPLIT" / c.source, input);
    const auto result = quorvan::SplitTcapUserModule(host_, input.string());
    ASSERT_TRUE(result.complete);
    EXPECT_GT(result.operations, c.operations);
    EXPECT_GT(result.errors, c.errors);
    const bool write = std::getenv("QUORVAN_WRITE_SPLIT_DATA") != nullptr;
    const fs::path shipped = source_ / c.folder;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(input.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name == c.source) continue;
        ++files;
        if (write) {
            fs::copy_file(entry.path(), shipped / name, fs::copy_options::overwrite_existing);
            continue;
        }
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(shipped / name)) << name;
    }
    EXPECT_EQ(files, result.operations + 1);
}

TEST_P(TcapUserDataTest, EveryComponentModuleReadsAndLinks) {
    const Shipped& c = GetParam();
    const fs::path shipped = source_ / c.folder;
    const std::string prefix = std::string(c.base) + "OP";
    int modules = 0;
    std::string first;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        if (first.empty() || name < first) first = name;
        const auto lines = Lines(ReadFile(entry.path()));
        using Writer = bool (*)(const std::vector<std::string>&, std::vector<std::string>&);
        for (const Writer writer : {&quorvan::CTcapOID::WriteInvokeComponentModule,
                                    &quorvan::CTcapOID::WriteReturnResultComponentModule}) {
            std::vector<std::string> module;
            if (!writer(lines, module)) continue;
            std::string text;
            for (const auto& l : module) text += l + "\n";
            quorvan::CASN1MOD store(host_);
            store.Set_User("XMAP");
            std::istringstream in(text);
            ASSERT_EQ(store.ReadModuleStream(in), -1) << name << "\n" << text;
            store.Verify();
            ASSERT_GT(store.ModuleCount(), 0);
            EXPECT_TRUE(store.Module(0).MissingDefs().empty())
                << name << ": " << store.Module(0).MissingDefs().front();
            ++modules;
        }
    }
    EXPECT_GT(modules, c.components);

    host_.ClearText();
    quorvan::VerifyTCAPUserASN1Links(host_, (shipped / first).string(), false);
    const std::string report = host_.Text();
    EXPECT_NE(report.find("Verification completed."), std::string::npos);
    EXPECT_EQ(report.find("Error"), std::string::npos) << report;
    EXPECT_EQ(report.find("issing"), std::string::npos) << report;
    EXPECT_TRUE(ui_.Boxes().empty()) << ui_.Boxes().front().text;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TcapUserDataTest, ::testing::ValuesIn(kShipped));

}  // namespace
