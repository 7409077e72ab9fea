// SUA (RFC 3868) carried in SCTP: the common header of the message.
#pragma once

#include "framework/Handoff.h"

namespace quorvan {

// Prints the common header of the SUA message that the DATA chunk carries.
void DecodeSuaHeader(DecodeContext& ctx, const SctpPayload& p);

}  // namespace quorvan
