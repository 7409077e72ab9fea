// What the BER printer asks of the TCAP route: the decoding of one value of
// a TCAP user's module. A stand-in until the TCAP route exists.
#pragma once

#include <string_view>

namespace quorvan {

class Asn1Host;
class CASN1;

void SelectTcapUserModuleFile(Asn1Host& host, std::string_view userApp, CASN1& tagList,
                              std::string_view paraName, std::string_view typeLabel,
                              std::string_view contentsHex, std::string_view asn1Type);

}  // namespace quorvan
