#include "tcap/ui/TcapToolItems.h"

#include "asn1/Asn1Host.h"
#include "asn1/ui/Asn1ToolItems.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/WindowItems.h"
#include "tcap/TcapSplit.h"

namespace quorvan::ui {

void SplitTcapUserModuleFile(QuorvanDecoder& qd, const std::string& path) {
    DecoderAsn1Host host(qd);
    SplitTcapUserModule(host, path);
}

void RegisterTcapWindowItems() {
    // The split takes a TCAP user's module file from where the link check does.
    RegisterWindowItem("mnuSplitASN1", [](const WindowItemHost& host) {
        const auto chosen = host.askOpen(Asn1ToolFilter(Asn1FileTool::TcapUserLinks),
                                         Asn1ToolFolder(Asn1FileTool::TcapUserLinks));
        if (!chosen || chosen->empty()) return;
        host.decoding.runDecode([&] { SplitTcapUserModuleFile(host.qd, *chosen); });
    });
    RegisterWindowItem(
        "mnuOptionsSetDefaultVersionForTCAPUserProtocols",
        [](const WindowItemHost& host) { ShowTcapUserVersionDialog(host.qd, host.owner); });
}

}  // namespace quorvan::ui
