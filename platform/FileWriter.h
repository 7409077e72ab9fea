// Buffered writer of a binary file that checks every write. The first
// failure is kept (with the system's reason); later writes are dropped, and
// Flush() and Close() report it, so a file cut short by a full disk or a file
// size limit is never taken for a complete one.
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/AtomicOutputFile.h"

namespace platform {

class FileWriter {
  public:
    FileWriter() = default;
    // Closes the file; a file begun by OpenNew or OpenReplacing that was
    // not closed is discarded, never given its name half written.
    ~FileWriter() {
        if (complete_.Pending()) {
            Discard();
        } else {
            Close();
        }
    }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Opens the file for writing, emptying it (append: keeps its content).
    // False when it cannot be opened; Error() then says why.
    bool Open(const std::filesystem::path& path, bool append = false);
    // A file that appears only complete (AtomicOutputFile.h): written under
    // a temporary name and given its own by Close() when every write
    // succeeded. OpenNew never replaces anything (false with Error() "File
    // exists" when the name is taken, at the start or at Close()), and
    // OpenReplacing replaces a regular file; neither replaces a folder, a
    // FIFO or a device.
    bool OpenNew(const std::filesystem::path& path);
    bool OpenReplacing(const std::filesystem::path& path);
    // Writes to standard output (a copy of its descriptor; Close() leaves
    // the program's own stdout open). Path() is "-".
    bool OpenStandardOutput();
    // Writes what is buffered and closes the file; false when any write,
    // flush or the close itself failed since Open(), or a complete file
    // could not be given its name (the temporary is then removed).
    bool Close();
    // Closes without finishing: a file begun by OpenNew or OpenReplacing is
    // removed and the target stays as it was.
    void Discard();
    bool IsOpen() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    void Write(std::string_view octets) {
        if (octets.empty()) return;
        char* const room = Room(octets.size());
        if (room == nullptr) return;
        std::memcpy(room, octets.data(), octets.size());
        Commit(octets.size());
    }
    // Room for `size` octets at the end of the block the octets are
    // gathered in, for a caller that lays its text out in place: it writes
    // at most `size` octets there and then calls Commit() with the number it
    // wrote (which hands a full block to the system). Null while no file is
    // open or after a failure (writes are dropped then).
    char* Room(std::size_t size) {
        if (file_ == nullptr || Failed()) return nullptr;
        if (size > blockSize_ - used_) return RoomInNewBlock(size);
        return block_.get() + used_;
    }
    void Commit(std::size_t used) {
        used_ += used;
        if (used_ >= kFlushSize) Flush();
    }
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
    // The block holds a full block and the longest line usually laid out
    // after it; a longer piece of text gets a larger block.
    static constexpr std::size_t kBlockSize = kFlushSize + 4096;

    void StartBlock();
    // Hands the block to the system and makes room for `size` octets.
    char* RoomInNewBlock(std::size_t size);
    void Fail();
    bool Adopt(int fd);
    bool OpenComplete(const std::filesystem::path& path, OutputTarget kind);

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::unique_ptr<char[]> block_;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
    std::error_code error_;
    AtomicOutputFile complete_;
};

}  // namespace platform
