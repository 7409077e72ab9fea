#include "paraminterp/time/TimeStampSeam.h"

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"

namespace quorvan {

void InitTimeStamp(DecodeContext& ctx) {
    // The texts return to their placeholders; the seconds and milliseconds
    // last computed stay.
    TimeStampState& ts = ctx.Module<TimeStampState>();
    const std::int64_t seconds = ts.seconds;
    const std::int32_t milliseconds = ts.millisecondsValue;
    ts = TimeStampState{};
    ts.seconds = seconds;
    ts.millisecondsValue = milliseconds;
}

}  // namespace quorvan
