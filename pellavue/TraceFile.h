// A decoded-trace file opened for reading at positions. The message store
// keeps only where each message lies in the file and reads its text back
// when it is shown, searched or exported; the file stays open meanwhile, so
// a trace that is deleted or replaced by another file keeps its text, while
// one that is rewritten in place is noticed and its text refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pellavue {

class TraceFile {
  public:
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Opens a file for reading; nothing when it cannot be opened, with the
    // system's reason in `failure`.
    static std::shared_ptr<const TraceFile> Open(const std::string& path, std::string& failure);

    const std::string& Path() const { return path_; }

    // Reads up to `length` octets from `offset` into `out` (replacing its
    // content); fewer only at the end of the file. False, with the reason in
    // `failure`, when the read fails or the file has changed since it was
    // opened.
    bool ReadAt(uint64_t offset, size_t length, std::string& out, std::string& failure) const;

    // The file's size or time of last change differs from when it was
    // opened: it was written to in place.
    bool Changed() const;

    // Only Open makes one.
    class Key {
        friend class TraceFile;
        Key() = default;
    };
    TraceFile(Key, int fd, std::string path);

  private:
    int fd_ = -1;
    std::string path_;
    int64_t size_ = 0;
    int64_t modifiedSeconds_ = 0;
    int64_t modifiedNanoseconds_ = 0;
};

// The reason a read failed because the file changed on disk.
inline constexpr const char* kTraceChanged = "the file has changed since it was loaded";

}  // namespace pellavue
