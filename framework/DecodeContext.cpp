#include "framework/DecodeContext.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

DecodeContext::DecodeContext(QuorvanDecoder& qd)
    : qd_(qd), buffer_(qd), printer_(qd), message_(qd), options_(qd) {}

}  // namespace quorvan
