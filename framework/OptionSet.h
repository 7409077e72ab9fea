// Options and protocol table-file names, each with its start value, setter and getter.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class OptionSet : public Component<OptionSet> {
public:
};

}  // namespace quorvan
