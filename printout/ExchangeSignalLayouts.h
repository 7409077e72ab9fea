// The exchange-signal layouts (data types 2 to 20): the exchange printout
// readers copy a signal's octets into the message buffer and name one of
// these data types, which tells where the length and the signalling message
// lie behind the exchange's own header.
#pragma once

namespace quorvan::hub {

// Registers the hub route of every layout.
void RegisterExchangeSignalLayouts();

}  // namespace quorvan::hub
