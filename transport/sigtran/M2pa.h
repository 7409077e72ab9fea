// M2PA (RFC 4165) carried in SCTP: the common header, and the MTP3 message
// of a User Data message handed on to MTP3.
#pragma once

#include "framework/Handoff.h"

namespace quorvan {

void DecodeM2paPayload(DecodeContext& ctx, const SctpPayload& p);

}  // namespace quorvan
