// SCTP packets (RFC 4960): the common header and a walk over the chunks, with
// the DATA chunk's payload handed on to the protocol registered for its
// payload protocol identifier (framework/Handoff.h; each protocol registers
// its own identifiers). The last chunk type and payload protocol stay
// available for the capture-file export.
#pragma once

#include <cstdint>
#include <string>

#include "framework/MessageRecords.h"

namespace quorvan {

class DecodeContext;
class OctetView;

// Decodes the SCTP packet the view holds from its cursor on; nothing beyond
// it is read. Returns the buffer cell just past the last chunk walked (its
// padding not included), so that the caller can list what follows it.
int DecodeSctp(DecodeContext& ctx, const OctetView& packet, SccpMessageInfo& sccp);

// The type text of the last chunk walked.
std::string GetSctpChunkTypeName(DecodeContext& ctx);
// The payload protocol of the last DATA chunk: its identifier when a
// protocol registered it, 0 for any other identifier; -1 after the reset
// (and before any DATA chunk).
std::int16_t GetSctpPayloadProtocolCode(DecodeContext& ctx);
void ResetSctpPayloadProtocolCode(DecodeContext& ctx);

}  // namespace quorvan
