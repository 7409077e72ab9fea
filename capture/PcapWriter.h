// The capture-file writer beyond what the hub and the session call (those are
// in CaptureExportSeam.h and CaptureSessionSeam.h): the settings it keeps and
// the finished flag the viewer start reads.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

std::int16_t GetPcapLinkType(DecodeContext& ctx);
bool GetInterconvertEthernetMtp3(DecodeContext& ctx);
bool GetDummyTimestamp(DecodeContext& ctx);
bool GetExportMtp3Standard(DecodeContext& ctx);
// The capture file written by the sessions.
std::string GetPcapFileName(DecodeContext& ctx);
std::string GetWiresharkAppPath(DecodeContext& ctx);
// The data type the hub recorded; the writer takes the code from its own argument.
void SetExportDataType(DecodeContext& ctx, std::int16_t code);
std::int16_t GetExportDataType(DecodeContext& ctx);
// True once the current session has closed its capture file.
bool IsPcapFileFinished(DecodeContext& ctx);
// Message counters of the current session.
struct PcapCounts {
    std::uint32_t received = 0;
    std::uint32_t written = 0;
    std::uint32_t discarded = 0;
};
PcapCounts GetPcapCounts(DecodeContext& ctx);

}  // namespace quorvan
