// The Tools conversion between hex text and binary files: a hex printout,
// hex-octet lines or a hex dump written as a binary file, or a binary file
// written as lines of hex octets. Input and output are the decode settings'
// input path (or the clipboard text) and conversion output file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Converts by the input format; with `report` a box tells the octets
// written. The answer is the octets written (read, for binary input).
std::int64_t ConvertInputFile(QuorvanDecoder& qd, bool report);

// Hex text to binary: with `drosset` only the data lines of a hex printout,
// else every line. Reads the input path, or the clipboard text.
std::int64_t ConvertHexTextToBinary(QuorvanDecoder& qd, bool drosset);
// Binary to lines of `octetsPerLine` hex octets, each octet a blank and two
// upper-case digits; two empty lines after each fixed block.
std::int64_t ConvertBinaryToHexText(DecodeContext& ctx, int octetsPerLine);
// Every dump section of the input into one binary output file.
std::int64_t ConvertOrrinDrossetHexDump(DecodeContext& ctx, const std::string& input,
                                        const std::string& output, bool report);
// The printout state machine of the conversion, for one line: whether the
// line is a data line (the state carries from line to line, from 0).
bool TrackDrossetPrintoutState(DecodeContext& ctx, std::string_view line, int& state);

}  // namespace quorvan
