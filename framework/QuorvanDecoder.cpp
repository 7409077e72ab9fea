#include "framework/QuorvanDecoder.h"

namespace quorvan {

QuorvanDecoder::QuorvanDecoder(platform::UserInterface& ui) : ui_(ui) {}

QuorvanDecoder::~QuorvanDecoder() = default;

}  // namespace quorvan
