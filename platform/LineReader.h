// Text input read line by line with a bound on a line's length, so that
// memory stays the same however long a line (or a file without any line
// end) is. A line ends with LF or CR LF; a last line without one counts.
// A line longer than the bound is read past and reported, and a NUL octet
// (which no text trace holds) stops the reading: the input is binary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

namespace platform {

// The longest input line taken, in octets (without its line end).
inline constexpr std::size_t kMaxLineOctets = 1024 * 1024;

// "line N longer than 1048576 octets".
std::string LineTooLongText(std::uint64_t lineNumber);

class LineReader {
  public:
    enum class Result { Line, TooLong, Binary, End };

    explicit LineReader(std::istream& in, std::size_t limit = kMaxLineOctets);

    // The next line into `line` (Line). TooLong: the line numbered
    // LineNumber() was longer than the bound and is skipped (`line` empty);
    // reading goes on. Binary: a NUL octet at BinaryOffset(); nothing more
    // is read. End: the input ended or failed.
    Result Next(std::string& line);

    // The number of the line last returned or skipped, from 1.
    std::uint64_t LineNumber() const { return lineNumber_; }
    // Octets consumed so far, line ends included.
    std::uint64_t OctetsRead() const { return octets_; }
    // The lines passed over as longer than the bound.
    std::uint64_t LinesTooLong() const { return tooLong_; }
    // The offset of the NUL octet that made the input binary.
    std::uint64_t BinaryOffset() const { return binaryOffset_; }
    // "binary data, not text: a NUL octet at offset N".
    std::string BinaryText() const;

  private:
    // One getline into the buffer: its length without the line end, and
    // whether the room filled before a line end. False at the end of the
    // input or at a NUL octet.
    bool Take(std::size_t& length, bool& cut);

    std::istream& in_;
    // The room of one getline, left uninitialised: only the octets a getline
    // wrote are read, and the pages of a large room that short lines never
    // reach are never touched.
    std::unique_ptr<char[]> buffer_;
    std::size_t room_;
    std::size_t limit_;
    std::uint64_t lineNumber_ = 0;
    std::uint64_t octets_ = 0;
    std::uint64_t binaryOffset_ = 0;
    std::uint64_t tooLong_ = 0;
    bool binary_ = false;
};

}  // namespace platform
