// A capture file (pcap in either byte order, pcapng, snoop) read by the
// capture reader: decoded through the hub, and for one input in four also
// printed as hex lines.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "capture/CaptureSessionSeam.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The file the reader opens, written in place for every input through one
// descriptor kept for the process: no open, truncation to nothing and close
// per input (a third of the input's file work), only the octets and, when
// the input is shorter than the one before, the new end.
class InputFile {
  public:
    InputFile() : path_(quorvanfuzz::FuzzFilePath("input.cap").string()) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    ~InputFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& Write(const std::uint8_t* data, std::size_t size) {
        if (fd_ < 0) {
            quorvanfuzz::WriteInputFile("input.cap", data, size);
            return path_;
        }
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (done < written_ && ::ftruncate(fd_, static_cast<off_t>(done)) != 0) done = written_;
        written_ = done;
        return path_;
    }

  private:
    std::string path_;
    int fd_ = -1;
    std::size_t written_ = 0;
};

// Whether the input is also printed as hex lines: the reader's walk over
// the records is the same in both modes, which the decoding already fuzzes,
// and the hex mode differs only in the printing of each packet. Chosen by
// the input (its size and last octet, mixed otherwise than for the laid-out
// output), so that a run is repeatable.
bool PrintsHex(const std::uint8_t* data, std::size_t size) {
    unsigned mix = static_cast<unsigned>(size) * 5U;
    if (size > 0) mix += data[size - 1] >> 2;
    return (mix & 3) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    static InputFile file;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const std::string& path = file.Write(data, size);
    std::int16_t decode = 0;
    quorvan::ReadCaptureFile(d.qd, path, decode);
    if (PrintsHex(data, size)) {
        std::int16_t hex = -1;
        quorvan::ReadCaptureFile(d.qd, path, hex);
    }
    // What the input left goes back already here, so that it is freed
    // within the input.
    d.EndInputAndOpenSession(quorvanfuzz::Reset::Settings);
    return 0;
}
