// Decoded-output printer: field and plain lines, protocol marker, print targets, hex dumps, headers.
#pragma once

#include "framework/Component.h"

namespace quorvan {

class OutputPrinter : public Component<OutputPrinter> {
public:
};

}  // namespace quorvan
