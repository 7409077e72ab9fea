// Start-up registration of the transport decoders: the hub's data types they
// decode, the routing labels, MTP3's own users and SCCP, the SCCP users of
// this subsystem, the SCTP payload protocols and the transport services of
// the configuration and the session.
#pragma once

namespace quorvan {

void RegisterTransportDecoders();

}  // namespace quorvan
