// A decoder on a temporary program folder, with its output collected, for the
// option, configuration and settings tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/ConfigInterpreter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace quorvan::testing {

class ConfigFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = quorvan::testsupport::TestFolderPath("quorvan_cfg_");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "QUORVAN");
        savedFolder_ = platform::ProgramFolder();
        platform::SetProgramFolder(folder_);
        qd_ = std::make_unique<QuorvanDecoder>(ui_);
        qd_->SetOutputSink(&sink_);
    }
    void TearDown() override {
        qd_->SetOutputSink(nullptr);
        qd_.reset();
        platform::SetProgramFolder(savedFolder_);
        std::filesystem::remove_all(folder_);
    }

    // One configuration line from the given source.
    void Apply(const std::string& line, ConfigSource source = ConfigSource::Trusted) {
        std::string upper = config::Upper(line);
        qd_->ApplyConfigCommand(upper, line, source);
    }
    void ApplyLines(std::initializer_list<std::string> lines,
                    ConfigSource source = ConfigSource::Trusted) {
        for (const auto& line : lines) Apply(line, source);
    }

    std::filesystem::path WriteFile(const std::string& relative, const std::string& text) {
        const auto path = folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    QuorvanDecoder& qd() { return *qd_; }
    std::string Folder() const { return folder_.string(); }

    platform::HeadlessUi ui_;
    StringOutputSink sink_;
    std::filesystem::path folder_;
    std::filesystem::path savedFolder_;
    std::unique_ptr<QuorvanDecoder> qd_;
};

}  // namespace quorvan::testing
