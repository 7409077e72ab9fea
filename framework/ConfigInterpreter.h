// Configuration-command interpreter.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class ConfigInterpreter : public Component<ConfigInterpreter> {
public:
};

}  // namespace quorvan
