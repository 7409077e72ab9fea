// Message octet buffer, bit and octet readers, writers and the audit of unread octets.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class OctetBuffer : public Component<OctetBuffer> {
public:
};

}  // namespace quorvan
