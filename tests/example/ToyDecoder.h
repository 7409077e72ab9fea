// The worked example of docs/adding-a-decoder.md: the decoder of a made-up
// protocol, "TOY", written the way a real one is. In the product it would
// live in its subsystem's folder and its Register function would be called
// by apps/common/RegisterSubsystems.cpp; here the test registers it.
//
// A TOY message, carried as an MTP3 user part:
//   octet 1    message type
//   octet 2    bits 0-3 priority, bits 4-6 spare, bit 7 urgent indicator
//   octets 3-4 sequence number (most significant octet first)
//   octet 5    length of the text, then the text's octets
#pragma once

namespace quorvan::example {

// The MTP3 user word of TOY: a service indicator reaches it through the
// configuration command ":MTP3_USER <standard> <SI> TOY".
inline constexpr const char* kToyWord = "TOY";

// Step 2: fills the registries (once, at start-up).
void RegisterToyDecoders();

}  // namespace quorvan::example
