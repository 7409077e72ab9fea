// Shared set-up of the module-store tests: a headless host whose program
// folder is a fresh temporary folder, and module texts written to files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "platform/HeadlessUi.h"
#include "tests/support/TestFolder.h"

namespace asn1test {

class Asn1Fixture : public ::testing::Test {
  protected:
    Asn1Fixture() {
        folder_ = quorvan::testsupport::TestFolderPath("quorvan-asn1-");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host_.SetProgramFolder(folder_);
    }
    ~Asn1Fixture() override { std::filesystem::remove_all(folder_); }

    // Writes the text as a file of the test folder (LF line ends) and returns its path.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
        return path.string();
    }

    // A store that has read the module text.
    std::unique_ptr<quorvan::CASN1MOD> Read(const std::string& text, int16_t* result = nullptr,
                                            const std::string& user = "BER") {
        auto store = std::make_unique<quorvan::CASN1MOD>(host_);
        store->Set_User(user);
        const int16_t r = store->Read_ASN1_Modules(WriteFile("module.ASN1.txt", text));
        if (result) *result = r;
        return store;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : ui_.Boxes()) out.push_back(b.text);
        return out;
    }
    bool AnyBoxHolds(const std::string& part) const {
        for (const auto& b : ui_.Boxes())
            if (b.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder_;
    platform::HeadlessUi ui_;
    quorvan::BasicAsn1Host host_{ui_};
};

// A one-module file around the body lines.
inline std::string Module(const std::string& body,
                          const std::string& header = "Test DEFINITIONS ::=") {
    return header + "\nBEGIN\n" + body + "\nEND\n";
}

}  // namespace asn1test
