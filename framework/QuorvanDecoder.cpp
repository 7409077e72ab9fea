#include "framework/QuorvanDecoder.h"

#include "framework/DecodeProgress.h"

namespace quorvan {

QuorvanDecoder::QuorvanDecoder(platform::UserInterface& ui) : ui_(ui) {}

QuorvanDecoder::~QuorvanDecoder() {
    ForgetProgress(*this);
}

}  // namespace quorvan
