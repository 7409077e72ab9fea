#include "paraminterp/TimeStamp.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

std::int16_t GetTimeStampLine(QuorvanDecoder& qd, std::string& line) {
    const TimeStampState& ts = qd.Module<TimeStampState>();
    if (ts.valid != -1) return ts.valid;
    line = "QUORVAN TIMESTAMP : ";
    if (ts.date.rfind("YY", 0) != 0) line += ts.date;
    switch (ts.kind) {
        case TimeStampKind::DateOnly:
            break;
        case TimeStampKind::DateAndTime:
            line += ' ';
            line += ts.time;
            break;
        case TimeStampKind::DateTimeAndMilliseconds:
            line += ' ';
            line += ts.time;
            line += " MS ";
            line += ts.milliseconds;
            break;
    }
    return ts.valid;
}

void SetTimeStampValid(QuorvanDecoder& qd, int flag) {
    qd.Module<TimeStampState>().valid = static_cast<std::int16_t>(flag);
}

}  // namespace quorvan
