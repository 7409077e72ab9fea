// What session start asks of the time-stamp parser.
#pragma once

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Returns the time stamp's texts to their placeholders and clears it;
// run at every session start.
void InitTimeStamp(DecodeContext& ctx);

}  // namespace quorvan
