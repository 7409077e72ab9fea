// Dispatch hub: hands a message's octets to its first layer decoder by data-type code.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class DispatchHub : public Component<DispatchHub> {
public:
};

}  // namespace quorvan
