#include "paraminterp/time/TimeStampSeam.h"

#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"

namespace quorvan {

void InitTimeStamp(QuorvanDecoder& qd) {
    // The texts return to their placeholders; the seconds and milliseconds
    // last computed stay.
    TimeStampState& ts = qd.Module<TimeStampState>();
    const std::int64_t seconds = ts.seconds;
    const std::int32_t milliseconds = ts.millisecondsValue;
    ts = TimeStampState{};
    ts.seconds = seconds;
    ts.millisecondsValue = milliseconds;
}

}  // namespace quorvan
