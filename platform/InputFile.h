// An input file read as a stream, with every failure kept: a name that
// does not open, a folder, a FIFO or a device (nothing a decode can take
// whole), and a read error part-way (an unreadable block, /proc/self/mem).
// "-" is standard input, which may be a pipe. Problem() says why, in the
// system's words where the system gives a reason.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <streambuf>
#include <string>

namespace platform {

class InputFile : public std::streambuf {
  public:
    InputFile() = default;
    ~InputFile() override { Close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False (with Problem() set) when the file cannot be read.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // The descriptor (for a reader that takes it over); -1 when closed.
    int Descriptor() const { return fd_; }

    // Up to `count` octets from the read position on, read ahead without
    // consuming them (fewer at the end of the file or after a failure).
    std::span<const char> Peek(std::size_t count);

    bool Failed() const { return !problem_.empty(); }
    // Why the file could not be opened or read; empty while nothing failed.
    const std::string& Problem() const { return problem_; }

  protected:
    int_type underflow() override;

  private:
    // Reads more octets after those still unread; false at the end or on a
    // failure.
    bool Fill(std::size_t wanted);

    int fd_ = -1;
    bool ownsFd_ = false;
    bool atEnd_ = false;
    std::string buffer_;
    std::string problem_;
};

// Why `path` cannot be read as an input file; empty when it can be opened
// and is a regular file ("-": standard input, always accepted).
std::string InputFileProblem(const std::filesystem::path& path);

}  // namespace platform
