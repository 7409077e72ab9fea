// The record decoders of a decoding run: binary charging files cut into
// fixed blocks or into records of unknown length, files of an AUTOMATIC TAGS
// module streamed tag by tag, and lines of hex octets gathered record by
// record; each record goes through the run's BER tag list (or PER).
#pragma once

#include <string>
#include <string_view>

#include "dorvant/Dravel.h"

namespace quorvan {

class DravelRecordReaders final : public DravelRecordDecoders {
  public:
    void DecodeInputFile(DravelRun& run) override;
    void PrintRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path) override;
};

// One line of hex-octet input: a blank line ends the gathered record, other
// lines add their octets to it (at most 4096).
void ReadHexOctetLine(DravelRun& run, std::string_view line);
// Decodes the octets gathered at the head of the octet buffer.
void DecodeHexRecord(DravelRun& run);

// Installs the record decoders above for every run.
void RegisterDravelRecordReaders();

}  // namespace quorvan
