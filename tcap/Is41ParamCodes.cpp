#include "tcap/Is41Values.h"

namespace quorvan {

std::span<const Is41Decoder> Is41CodeDecoders() {
    return {};
}

}  // namespace quorvan
