#include "tcap/TcapAsn1Seam.h"

namespace quorvan {

void SelectTcapUserModuleFile(Asn1Host&, std::string_view, CASN1&, std::string_view,
                              std::string_view, std::string_view, std::string_view) {}

}  // namespace quorvan
