// Raw-decode input: keywords and data lines gathered into a message.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class RawDecodeReader : public Component<RawDecodeReader> {
public:
};

}  // namespace quorvan
