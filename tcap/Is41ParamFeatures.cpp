#include "tcap/Is41Values.h"

namespace quorvan {

std::span<const Is41Decoder> Is41FeatureDecoders() {
    return {};
}

}  // namespace quorvan
