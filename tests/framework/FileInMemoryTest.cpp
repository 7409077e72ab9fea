// A file read into memory seeks and reads as the file stream does: the same
// steps on both give the same octets, counts, positions and states, past the
// end of the file too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

#include "framework/FileInMemory.h"

namespace {

struct Step {
    enum Kind { kSeekBegin, kSeekCurrent, kSeekEnd, kGet, kRead, kClear } kind;
    long value = 0;
};

// What a stream shows after each step.
std::vector<std::string> Walk(std::istream& in, const std::vector<Step>& steps) {
    std::vector<std::string> seen;
    for (const Step& step : steps) {
        std::string text;
        switch (step.kind) {
            case Step::kSeekBegin:
                in.seekg(step.value);
                break;
            case Step::kSeekCurrent:
                in.seekg(step.value, std::ios::cur);
                break;
            case Step::kSeekEnd:
                in.seekg(step.value, std::ios::end);
                break;
            case Step::kGet:
                text = std::to_string(in.get());
                break;
            case Step::kRead: {
                std::string octets(static_cast<std::size_t>(step.value), '.');
                in.read(octets.data(), step.value);
                text = octets + "/" + std::to_string(in.gcount());
                break;
            }
            case Step::kClear:
                in.clear();
                break;
        }
        const bool fine = static_cast<bool>(in);
        text += fine ? " pos " + std::to_string(static_cast<long>(in.tellg())) : "";
        text += " eof " + std::to_string(in.eof()) + " fail " + std::to_string(in.fail());
        seen.push_back(text);
    }
    return seen;
}

TEST(FileInMemory, SeeksAndReadsAsTheFileStream) {
    const auto path = std::filesystem::temp_directory_path() / "file_in_memory_test.bin";
    const std::string contents = "0123456789";
    using S = Step;
    const std::vector<std::vector<Step>> walks = {
        {{S::kGet}, {S::kRead, 4}, {S::kSeekCurrent, -2}, {S::kGet}, {S::kSeekEnd, -1}, {S::kGet}},
        // Past the end: the seek succeeds, the read finds the end.
        {{S::kSeekBegin, 15}, {S::kGet}, {S::kClear}, {S::kSeekCurrent, 0}, {S::kSeekBegin, 3}},
        {{S::kSeekEnd, 5}, {S::kRead, 2}, {S::kClear}, {S::kSeekCurrent, -7}, {S::kGet}},
        // A short read at the end, then a seek without clearing the state.
        {{S::kSeekBegin, 8}, {S::kRead, 5}, {S::kSeekBegin, 0}, {S::kClear}, {S::kRead, 10}},
        // Before the start.
        {{S::kSeekBegin, 2}, {S::kSeekCurrent, -3}, {S::kClear}, {S::kGet}, {S::kSeekEnd, -11}},
        {{S::kSeekEnd, 0}, {S::kGet}, {S::kClear}, {S::kSeekCurrent, 0}, {S::kSeekBegin, 10}},
    };
    for (const std::string& text : {contents, std::string()}) {
        std::ofstream(path, std::ios::binary) << text;
        for (std::size_t k = 0; k < walks.size(); ++k) {
            std::ifstream file(path, std::ios::binary);
            std::vector<char> octets;
            ASSERT_TRUE(quorvan::ReadSmallFile(path.string(), 64, octets));
            EXPECT_EQ(std::string(octets.begin(), octets.end()), text);
            quorvan::FileInMemoryBuffer buffer(std::move(octets));
            std::istream memory(&buffer);
            EXPECT_EQ(Walk(memory, walks[k]), Walk(file, walks[k]))
                << "walk " << k << ", file of " << text.size();
        }
    }
    std::filesystem::remove(path);
}

TEST(FileInMemory, OnlySmallFilesAreRead) {
    const auto path = std::filesystem::temp_directory_path() / "file_in_memory_small.bin";
    std::ofstream(path, std::ios::binary) << "abcdef";
    std::vector<char> octets{'x'};
    EXPECT_TRUE(quorvan::ReadSmallFile(path.string(), 6, octets));
    EXPECT_EQ(octets.size(), 6u);
    EXPECT_FALSE(quorvan::ReadSmallFile(path.string(), 5, octets));
    EXPECT_TRUE(octets.empty());
    std::filesystem::remove(path);
    EXPECT_FALSE(quorvan::ReadSmallFile(path.string(), 64, octets));
}

}  // namespace
