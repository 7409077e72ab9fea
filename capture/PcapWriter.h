// The capture-file writer beyond what the hub and the session call (those are
// in CaptureExportSeam.h and CaptureSessionSeam.h): the settings it keeps and
// the finished flag the viewer start reads.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class QuorvanDecoder;

std::int16_t GetPcapLinkType(QuorvanDecoder& qd);
bool GetInterconvertEthernetMtp3(QuorvanDecoder& qd);
bool GetDummyTimestamp(QuorvanDecoder& qd);
bool GetExportMtp3Standard(QuorvanDecoder& qd);
// The capture file written by the sessions.
std::string GetPcapFileName(QuorvanDecoder& qd);
std::string GetWiresharkAppPath(QuorvanDecoder& qd);
// The data type the hub recorded; the writer takes the code from its own argument.
void SetExportDataType(QuorvanDecoder& qd, std::int16_t code);
std::int16_t GetExportDataType(QuorvanDecoder& qd);
// True once the current session has closed its capture file.
bool IsPcapFileFinished(QuorvanDecoder& qd);
// Message counters of the current session.
struct PcapCounts {
    std::uint32_t received = 0;
    std::uint32_t written = 0;
    std::uint32_t discarded = 0;
};
PcapCounts GetPcapCounts(QuorvanDecoder& qd);

}  // namespace quorvan
