// What the options and the configuration commands ask of the BSSMAP, DTAP
// and BSSAP+ table loaders.
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

// Clear the loaded marks of the BSSMAP and DTAP table files, so that the next
// message of each loads the GSM or CDMA tables anew.
void ResetBssmapTables(QuorvanDecoder& qd);
void ResetDtapTables(QuorvanDecoder& qd);

// Table files by kind: 1 GSM, 2 CDMA.
void SetBssmapConfigPath(QuorvanDecoder& qd, int kind, const std::string& path);
void SetDtapConfigPath(QuorvanDecoder& qd, int kind, const std::string& path);
void SetBssapPlusConfigPath(QuorvanDecoder& qd, int kind, const std::string& path);

}  // namespace quorvan
