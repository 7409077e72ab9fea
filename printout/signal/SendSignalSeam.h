// What the dispatch hub asks of the exchange printout input: the SEND SIGNAL
// data words of a decoded MTP3 message of the test-system layout.
#pragma once

#include <cstdint>

#include "printout/signal/SignalBlockStandard.h"

namespace quorvan {

class DecodeContext;
class OctetBuffer;
class OctetView;
class QuorvanDecoder;

// Builds the data-word text of the message whose first `count` octets
// start the view: its two length octets (the first the low one), the
// service information octet and the octets of the signalling information
// field. With two octets a word, an odd last octet is paired with the one
// after the message. Nothing while the option is off.
void CreateSendSignalDataWords(DecodeContext& ctx, const OctetView& octets, int count);
// The same words of an MTP3 message whose SIF length is given as a value:
// the two length octets, then sifLength + 1 octets from the view's first
// (the SIO and the SIF); the view runs on past the message for the pairing.
void CreateSendSignalDataWords(DecodeContext& ctx, int sifLength, const OctetView& msu);
// The message array from cell `first` to its last cell (4096): the octets
// the words are taken from.
OctetView SendSignalOctets(OctetBuffer& buffer, int first);
// Prints the data-word text when the option is on and a text exists, then
// clears it.
void PrintSendSignalDataWords(DecodeContext& ctx);

}  // namespace quorvan
