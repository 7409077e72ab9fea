// What the options and the configuration commands ask of the BSSAP+ table
// loader until it lands. (BSSMAP: bssap/Bssmap.h; DTAP: bssap/DtapTables.h.)
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

// Table files by kind: 1 GSM, 2 CDMA.
void SetBssapPlusConfigPath(QuorvanDecoder& qd, int kind, const std::string& path);

}  // namespace quorvan
