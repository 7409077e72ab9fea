// Placeholder bodies until the TCAP user resolver takes its configuration:
// the commands are accepted and change nothing.
#include "tcap/TcapConfigSeam.h"

namespace quorvan {

void SetFindTcapUserByAcName(QuorvanDecoder&, bool) {}
void ApplyTcapUserSetup(QuorvanDecoder&, const std::string&, const std::string&, const std::string&,
                        const std::string&) {}
void SetTcapUserOidConfigFile(QuorvanDecoder&, const std::string&) {}
void ApplyTcapAcnSetup(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
