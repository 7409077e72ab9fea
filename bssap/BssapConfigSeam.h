// What the framework's options ask of the BSSMAP and DTAP table loaders.
#pragma once

namespace quorvan {

class QuorvanDecoder;

// Clear the loaded marks of the BSSMAP and DTAP table files, so that the next
// message of each loads the GSM or CDMA tables anew.
void ResetBssmapTables(QuorvanDecoder& qd);
void ResetDtapTables(QuorvanDecoder& qd);

}  // namespace quorvan
