// Protocol services of the central object: address strings, digits, 7-bit text, nested decodes.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class ProtocolServices : public Component<ProtocolServices> {
public:
};

}  // namespace quorvan
