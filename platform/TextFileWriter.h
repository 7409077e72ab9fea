// Buffered writer of 8-bit text files whose lines end in CR LF.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class TextFileWriter {
  public:
    TextFileWriter() = default;
    ~TextFileWriter() { Close(); }
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Opens the file for writing, emptying it (append: keeps its content).
    bool Open(const std::filesystem::path& path, bool append = false);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    // Writes the text and CR LF.
    void WriteLine(std::string_view text);
    void Flush();

  private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string buffer_;
};

}  // namespace platform
