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
    // Creates the file only when no file of that name exists (see
    // ExclusiveFile.h); false with Error() "File exists" when one does.
    bool OpenNew(const std::filesystem::path& path);
    // Writes to standard output (a copy of its descriptor; Close() leaves
    // the program's own stdout open). Path() is "-".
    bool OpenStandardOutput();
    // Writes what is buffered and closes the file; false when any write,
    // flush or the close itself failed since Open().
    bool Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    void Write(std::string_view octets) {
        if (file_ == nullptr || Failed()) return;
        buffer_.append(octets);
        if (buffer_.size() >= kFlushSize) Flush();
    }
    // The block the octets are gathered in, for a caller that lays its text
    // out in place: it appends to the block and ends with a Write() (which
    // hands a full block to the system). Null while no file is open or after
    // a failure (writes are dropped then).
    std::string* Block() { return file_ != nullptr && !Failed() ? &buffer_ : nullptr; }
    // Hands the buffered octets to the system; false once anything failed.
    bool Flush();

    bool Failed() const { return static_cast<bool>(error_); }
    // The system's reason of the first failure ("File too large", ...);
    // empty while nothing failed.
    std::string Error() const { return error_ ? error_.message() : std::string(); }
    const std::error_code& ErrorCode() const { return error_; }

  private:
    // Octets are gathered in the block and handed to the system in writes of
    // this size; the stream itself keeps no buffer of its own, so each block
    // is one write.
    static constexpr std::size_t kFlushSize = 256 * 1024;

    void Fail();
    bool Adopt(int fd);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string buffer_;
    std::error_code error_;
};

}  // namespace platform
