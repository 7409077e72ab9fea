// What session start and start-up ask of the time-stamp parser and of GCP.
#pragma once

namespace quorvan {

class QuorvanDecoder;
class CASN1;

// Returns the time stamp's texts to their placeholders and clears it;
// run at every session start.
void InitTimeStamp(QuorvanDecoder& qd);
// Start-up: the path of the H.248 ASN.1 module file and a clear GCP state.
void InitGcpModule(QuorvanDecoder& qd);
// The interpretation of a decoded GCP message.
void InterpretGCPMessage(QuorvanDecoder& qd, CASN1& tags);

}  // namespace quorvan
