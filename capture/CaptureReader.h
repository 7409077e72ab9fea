// Capture-file reader: classic pcap (either byte order), pcapng and snoop
// (version 2). Each packet is decoded through the dispatch hub, or, in hex
// mode, printed as hex lines. The file is read as a stream, one header or
// packet at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// (ReadCaptureFile(ctx, path, hexFlag) is declared in CaptureSessionSeam.h:
// hexFlag -1 prints hex lines, 0 decodes.)

// count octets of the array from index as one number; flag -1 takes the
// first octet as the most significant, any other value as the least.
// Octets outside the array count as 0.
std::int32_t GetByteArrayNumber(std::span<const std::uint8_t> array, int index, int count,
                                int flag);
// The same octets as upper-case hex text; flag -1 keeps their order, any
// other value reverses it.
std::string GetByteArrayHex(std::span<const std::uint8_t> array, int index, int count, int flag);

// Tools > "Convert Wireshark PCAP file to Hex", after the open dialog: an
// empty path does nothing; a missing file gives a box; otherwise one session
// prints the file's packets as hex lines.
void ConvertPcapFileToHex(QuorvanDecoder& qd, const std::string& path);
inline constexpr const char* kPcapOpenFilter =
    "Pcap Files (*.pcap)|*.pcap|Cap Files (*.cap)|*.cap|All Files (*.*)|*.*";

// "YYYY-MM-DD HH:MM:SS.mmm" of a pcap record time (no time-zone shift;
// the milliseconds are the first three of six microsecond digits).
std::string PcapRecordTimeText(std::uint32_t seconds, std::uint32_t microseconds);
// "YYYY-MM-DD HH:MM:SS.uuuuuu" of a captured packet's time (UTC, seconds
// from 1970 0 to the end of the year 9999), as the header lines of its
// messages show it.
std::string CaptureTimeText(std::int64_t seconds, std::uint32_t microseconds);

}  // namespace quorvan
