// Decoding session, line router and decoder modes.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class DecodingSession : public Component<DecodingSession> {
public:
};

}  // namespace quorvan
