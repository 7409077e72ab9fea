#include "framework/DecodeProgress.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

DecodeProgress& ProgressOf(const QuorvanDecoder& qd) { return qd.Progress(); }

}  // namespace quorvan
