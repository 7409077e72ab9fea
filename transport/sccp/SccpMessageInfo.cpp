#include "transport/sccp/SccpMessageInfo.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

SccpMessageInfo& CurrentSccpMessage(QuorvanDecoder& qd) {
    return qd.Module<SccpMessageInfo>();
}

}  // namespace quorvan
