// The record decoders of a decoding run: binary charging files cut into
// fixed blocks or into records of unknown length, files of an AUTOMATIC TAGS
// module streamed tag by tag, and lines of hex octets gathered record by
// record; each record goes through the run's BER tag list (or PER).
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "dorvant/Dravel.h"

namespace quorvan {

class DravelRecordReaders final : public DravelRecordDecoders {
  public:
    void DecodeInputFile(DravelRun& run) override;
    bool CountsRecords() const override { return true; }
    void DecodeOrrinDrossetHexDump(DravelRun& run) override;
    void PrintRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path) override;
};

// One line of hex-octet input: a blank line ends the gathered record, other
// lines add their octets to it (at most 4096).
void ReadHexOctetLine(DravelRun& run, std::string_view line);
// Decodes the octets gathered at the head of the octet buffer.
void DecodeHexRecord(DravelRun& run);

// ---- Shared by the text readers ----

// One line of a text input; LF and CR LF both end a line.
bool ReadTextLine(std::istream& in, std::string& line);
// Reads a text input line by line: each line echoed when hex printing is
// on, and handed to the reader (none: read and passed over). Octets still
// gathered at the end are handed on with an empty line.
using TextLineReader = void (*)(DravelRun& run, std::string_view line);
void DecodeTextLines(DravelRun& run, std::istream& in, TextLineReader reader);
// The octet of two hex digits, or -1.
int HexPair(char high, char low);
// The octet of two hex digits. A pair that is not hex is 0, with an error
// line on the output.
int HexPairOrZero(DecodeContext& ctx, char high, char low);
// Writes the octet at the next gathered position of the octet buffer. The
// 4097th octet drops the gathered octets with an error line, and the answer
// is then false (the caller drops the rest of its line).
bool GatherOctet(DravelRun& run, int octet);
// The gathered octets through the run's BER tag list: the raw tree, and the
// interpreted tree when interpretation is on.
void DecodeGatheredBer(DravelRun& run);

// Installs the record decoders above for every run.
void RegisterDravelRecordReaders();

}  // namespace quorvan
