#include "capture/FennickTimeStamp.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

struct FennickTimeStampState {
    bool valid = false;
    std::int64_t seconds = 0;
};

}  // namespace

void SaveFennickTimeStamp(QuorvanDecoder& qd, std::int64_t seconds) {
    qd.Module<FennickTimeStampState>() = {true, seconds};
}

bool TakeFennickTimeStamp(QuorvanDecoder& qd, std::int64_t& seconds) {
    FennickTimeStampState& st = qd.Module<FennickTimeStampState>();
    const bool valid = st.valid;
    if (valid) seconds = st.seconds;
    st = {};
    return valid;
}

}  // namespace quorvan
