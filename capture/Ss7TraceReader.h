// Decoder mode 1: the link-layer trace file ss7trace.log, in which every
// message passed between MTP level 2 and level 3 is a head line ("RECEIVED: "
// or "SENT: " with date and time), header lines naming its sender and
// receiver, and data lines of comma-separated hex octets. Messages whose
// sender and receiver fit a ":SS7TRACE_SETUP" row are passed on as raw-decode
// lines.
//
// InitSs7TraceModule, ResetSs7TraceSession and DecodeSs7TraceLine are
// declared with the session services, ApplySs7TraceSetup with the
// configuration services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureSessionSeam.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// One ":SS7TRACE_SETUP" row.
struct Ss7TraceSetupRow {
    std::string sender;
    std::string receiver;
    std::int32_t startOctetType = 0;
    std::int32_t skipOctets = 0;
    bool routingLabel24Bit = false;
};

const std::vector<Ss7TraceSetupRow>& GetSs7TraceSetupRows(DecodeContext& ctx);

// The time stamp of a head line: its time (HH:MM:SS:mmm) and, when a month
// is named, its date go to the current message's time stamp.
void ParseSs7TraceTimeStamp(DecodeContext& ctx, std::string_view line);

}  // namespace quorvan
