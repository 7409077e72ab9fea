// What the options and the configuration commands ask of the DTAP and BSSAP+
// table loaders until they land.
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

// Clear the loaded mark of the DTAP table file, so that the next message
// loads the GSM or CDMA tables anew. (BSSMAP: bssap/Bssmap.h.)
void ResetDtapTables(QuorvanDecoder& qd);

// Table files by kind: 1 GSM, 2 CDMA.
void SetDtapConfigPath(QuorvanDecoder& qd, int kind, const std::string& path);
void SetBssapPlusConfigPath(QuorvanDecoder& qd, int kind, const std::string& path);

}  // namespace quorvan
