// The MTP standard and its switch for the exchange blocks that the
// configuration names with ":SIGNAL_BLOCK_MTP3".
#pragma once

#include <cstdint>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Sets the MTP standard of the current-message context (1 ANSI, 2 ITU-T,
// 3 China, 4 Japan) and returns the previous one; any other value shows
// "Invalid MTP and SCCP type" and keeps the standard.
std::int16_t SetMtp3Standard(DecodeContext& ctx, std::int16_t standard);

// Before a signal of the trace is handed on: the signal's block becomes the
// signal-source text of the SCCP record, and a block with a configured
// standard switches to it.
void SetMtp3ForSignalBlockName(QuorvanDecoder& qd);
// After the hand-on: the standard before the switch, when one was made.
void RestoreMtp3ForSignalBlockName(DecodeContext& ctx);

}  // namespace quorvan
