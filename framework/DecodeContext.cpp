#include "framework/DecodeContext.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

DecodeContext::DecodeContext(QuorvanDecoder& qd)
    : qd_(qd),
      buffer_(qd),
      printer_(qd),
      message_(qd),
      options_(qd),
      config_(qd),
      hub_(qd),
      services_(qd),
      reader_(qd),
      session_(qd),
      ui_(qd.Ui()),
      progress_(qd.Progress()),
      modules_(qd.modules_) {}

}  // namespace quorvan
