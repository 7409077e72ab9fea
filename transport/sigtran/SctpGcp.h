// Hand-off of an H.248 (GCP) payload from an SCTP DATA chunk, kept apart so
// that the SCTP decoder does not depend on the TCAP module's headers.
#pragma once

namespace quorvan {

class QuorvanDecoder;

// The GCP message runs from before + 1 to lastOctet.
void DecodeSctpGcpPayload(QuorvanDecoder& qd, int before, int lastOctet);

}  // namespace quorvan
