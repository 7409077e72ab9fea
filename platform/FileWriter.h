// Buffered writer of a binary file that checks every write. The first
// failure is kept (with the system's reason); later writes are dropped, and
// Flush() and Close() report it, so a file cut short by a full disk or a file
// size limit is never taken for a complete one.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

class FileWriter {
  public:
    FileWriter() = default;
    ~FileWriter() { Close(); }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Opens the file for writing, emptying it (append: keeps its content).
    // False when it cannot be opened; Error() then says why.
    bool Open(const std::filesystem::path& path, bool append = false);
    // Writes what is buffered and closes the file; false when any write,
    // flush or the close itself failed since Open().
    bool Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    void Write(std::string_view octets);
    // Hands the buffered octets to the system; false once anything failed.
    bool Flush();

    bool Failed() const { return static_cast<bool>(error_); }
    // The system's reason of the first failure ("File too large", ...);
    // empty while nothing failed.
    std::string Error() const { return error_ ? error_.message() : std::string(); }

  private:
    void Fail();

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string buffer_;
    std::error_code error_;
};

}  // namespace platform
