// ":SIGNAL_SETUP" rows of the signal table.
#pragma once

#include <string>
#include <vector>

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::config {

// Adds or replaces a signal-table row from the 26 tokens of a ":SIGNAL_SETUP"
// line (the keyword first). False, with the table unchanged, for any other
// token count.
bool ApplySignalSetup(QuorvanDecoder& qd, const std::vector<std::string>& tokens);

}  // namespace quorvan::config
