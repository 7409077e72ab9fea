// What the dispatch hub asks of the exchange printout input: the SEND SIGNAL
// data words of a decoded MTP3 message of the test-system layout.
#pragma once

#include <cstdint>

#include "printout/signal/SignalBlockStandard.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Builds the data-word text of the message at index: its two length octets
// (the first the low one), the service information octet and the length
// octets of the signalling information field. Nothing while the option is off.
void CreateSendSignalDataWords(DecodeContext& ctx, std::int16_t index, std::int16_t length);
// Prints the data-word text when the option is on and a text exists, then
// clears it.
void PrintSendSignalDataWords(DecodeContext& ctx);

}  // namespace quorvan
