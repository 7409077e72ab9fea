// What session start and start-up ask of the time-stamp parser and of GCP.
#pragma once

namespace quorvan {

class QuorvanDecoder;

// Clears the parts of the current time stamp and sets the default formats;
// run at every session start.
void InitTimeStamp(QuorvanDecoder& qd);
// Start-up: the path of the H.248 ASN.1 module file and a clear GCP state.
void InitGcpModule(QuorvanDecoder& qd);

}  // namespace quorvan
