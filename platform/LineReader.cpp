#include "platform/LineReader.h"

#include <cstring>

namespace platform {

std::string LineTooLongText(std::uint64_t lineNumber) {
    return "line " + std::to_string(lineNumber) + " longer than " + std::to_string(kMaxLineOctets) +
           " octets";
}

// Room for the bound, a CR before the line feed, and the NUL that getline
// puts after the octets.
LineReader::LineReader(std::istream& in, std::size_t limit)
    : in_(in), buffer_(new char[limit + 2]), room_(limit + 2), limit_(limit) {}

std::string LineReader::BinaryText() const {
    return "binary data, not text: a NUL octet at offset " + std::to_string(binaryOffset_);
}

bool LineReader::Take(std::size_t& length, bool& cut) {
    in_.getline(buffer_.get(), static_cast<std::streamsize>(room_));
    const auto got = static_cast<std::size_t>(in_.gcount());
    if (got == 0 && in_.fail()) return false;
    // With octets taken, a failure means the room filled before a line end
    // (the end of the input sets only the end flag).
    cut = in_.fail();
    const bool lineFeed = !cut && !in_.eof();
    length = got - (lineFeed ? 1 : 0);
    if (const void* nul = std::memchr(buffer_.get(), '\0', length); nul != nullptr) {
        binary_ = true;
        binaryOffset_ =
            octets_ + static_cast<std::uint64_t>(static_cast<const char*>(nul) - buffer_.get());
        return false;
    }
    octets_ += got;
    if (cut) in_.clear();
    return true;
}

LineReader::Result LineReader::Next(std::string& line) {
    line.clear();
    if (binary_ || !in_.good()) return Result::End;
    std::size_t length = 0;
    bool cut = false;
    if (!Take(length, cut)) return binary_ ? Result::Binary : Result::End;
    ++lineNumber_;
    if (cut) {
        // The rest of the line is read past, block by block.
        while (cut) {
            if (!Take(length, cut)) break;
        }
        if (binary_) return Result::Binary;
        ++tooLong_;
        return Result::TooLong;
    }
    if (length > 0 && buffer_[length - 1] == '\r') --length;
    if (length > limit_) {
        ++tooLong_;
        return Result::TooLong;
    }
    line.assign(buffer_.get(), length);
    return Result::Line;
}

}  // namespace platform
