// A small file read whole into memory and read back as a stream that seeks
// as a file stream does: a walk that seeks before every record (and every
// stream seek on a file is a system call and a read of the buffer again)
// then costs no system call. Big files are left to a file stream, so that
// memory stays flat however big the input.
#pragma once

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

namespace quorvan {

// The octets of a file as a read-only stream buffer. A seek to any position
// from 0 on succeeds, past the end too (a read there then finds the end), and
// the position reported is the one sought, as on a file.
class FileInMemoryBuffer : public std::streambuf {
  public:
    explicit FileInMemoryBuffer(std::vector<char> octets);

  protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;
    std::streamsize showmanyc() override;

  private:
    off_type Position() const;
    void MoveTo(off_type position);

    std::vector<char> octets_;
    off_type beyond_ = -1;  // the position sought past the end; -1 when within
};

// Reads the file whole into `octets` when it is a file of at most maxOctets
// octets; false (octets empty) when it cannot be read so or is bigger.
bool ReadSmallFile(const std::string& path, std::size_t maxOctets, std::vector<char>& octets);

}  // namespace quorvan
