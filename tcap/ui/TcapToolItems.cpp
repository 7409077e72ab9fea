#include "framework/ui/TcapToolItems.h"

#include "asn1/Asn1Host.h"
#include "tcap/TcapSplit.h"

namespace quorvan::ui {

void SplitTcapUserModuleFile(QuorvanDecoder& qd, const std::string& path) {
    DecoderAsn1Host host(qd);
    SplitTcapUserModule(host, path);
}

}  // namespace quorvan::ui
