// A regular file mapped read-only into memory, for readers that look at its
// octets where they lie and move through it from start to end. The pages
// already read can be given back (ReleaseBefore), so that a long file walked
// once takes no more memory than the stretch being looked at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

class MappedFile {
  public:
    MappedFile() = default;
    ~MappedFile() { Close(); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False when the file cannot be mapped (no regular file, empty, or the
    // system refuses): the caller reads it another way.
    bool Open(const std::filesystem::path& path);
    void Close();

    std::span<const std::uint8_t> Octets() const { return {data_, size_}; }

    // The whole pages before `offset` are read no more: their memory goes
    // back to the system (they are read from the file again if looked at).
    void ReleaseBefore(std::size_t offset);

  private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t released_ = 0;
};

}  // namespace platform
