// Context of the current message: MTP record, SCCP SSN fields, direction, node type and the service-indicator user table.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class MessageContext : public Component<MessageContext> {
public:
};

}  // namespace quorvan
