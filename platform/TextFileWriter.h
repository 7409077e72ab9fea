// Buffered writer of 8-bit text files whose lines end in CR LF.
//
// Lines are collected in a buffer; a full buffer is handed to a writing
// thread of the writer's own (started at the first full buffer), so that
// the caller goes on producing lines while the file system takes the last
// ones. Flush and Close wait until every line handed over is written.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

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
    // Writes everything collected so far to the file.
    void Flush();

  private:
    void HandOver();          // gives the full buffer to the writing thread
    void WaitUntilWritten();  // until the writing thread holds nothing
    void StopWritingThread();
    void WritingThread();

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string buffer_;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string pending_;  // handed over, being written
    bool hasPending_ = false;
    bool stop_ = false;
};

}  // namespace platform
