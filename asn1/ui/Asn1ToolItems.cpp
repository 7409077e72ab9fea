#include "asn1/ui/Asn1ToolItems.h"

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Util.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/WindowItems.h"
#include "platform/ProgramFolder.h"

namespace quorvan::ui {

const char* Asn1ToolFilter(Asn1FileTool tool) {
    if (tool == Asn1FileTool::LogReversal)
        return "Log Files (*.log)|*.log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    if (tool == Asn1FileTool::TcapUserLinks) return "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    return "ASN1 Files (*.ASN1.txt)|*.ASN1.txt|All Files (*.*)|*.*";
}

std::string Asn1ToolFolder(Asn1FileTool tool) {
    if (tool == Asn1FileTool::LogReversal) return {};
    const char* sub = tool == Asn1FileTool::TcapUserLinks ? "SPLIT" : "VERIFY";
    return (platform::ProgramFolder() / "ASN1" / sub).string();
}

void RunAsn1FileTool(QuorvanDecoder& qd, Asn1FileTool tool, const std::string& path,
                     bool componentFiles) {
    DecoderAsn1Host host(qd);
    switch (tool) {
        case Asn1FileTool::IdentifierList:
            ListEnumeratedIdentifiers(host, path);  // switches the output itself
            return;
        case Asn1FileTool::LogReversal:
            ReverseLogCbSequence(host, path);
            return;
        default:
            break;
    }
    qd.SetOutputToFile(-1);
    qd.DateAndTimeStamp();
    if (tool == Asn1FileTool::VerifyLinks)
        VerifyASN1FileLinks(host, path, -1, "");
    else if (tool == Asn1FileTool::TcapUserLinks)
        VerifyTCAPUserASN1Links(host, path, componentFiles);
    else
        ListUnreferencedASN1Defs(host, path, -1, "");
    qd.SetOutputToFile(0);
}

void RunAsn1TagList(QuorvanDecoder& qd) {
    DecoderAsn1Host host(qd);
    ListAsn1BerEncodedTags(host);
}

const char* const kRawBinaryAsn1Filter =
    "Log Files (*.log)|*.log|Bin Files (*.bin)|*.bin|Hex Files (*.hex)|*.hex|All Files (*.*)|*.*";

void DecodeRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path) {
    DecoderAsn1Host host(qd);
    qd.SetOutputToFile(-1);
    quorvan::DecodeRawBinaryAsn1File(host, path);
    qd.SetOutputToFile(0);
}

namespace {

// A module tool: a chosen file goes to its tool; a cancelled dialog does nothing.
WindowItemCommand FileTool(Asn1FileTool tool) {
    return [tool](const WindowItemHost& host) {
        const auto chosen = host.askOpen(Asn1ToolFilter(tool), Asn1ToolFolder(tool));
        if (!chosen || chosen->empty()) return;
        host.decoding.runDecode(
            [&] { RunAsn1FileTool(host.qd, tool, *chosen, host.componentFiles); });
    };
}

}  // namespace

void RegisterAsn1WindowItems() {
    RegisterWindowItem("mnuVerifyASN1Links", FileTool(Asn1FileTool::VerifyLinks));
    RegisterWindowItem("mnuToolsTCAPUserASN1Links", FileTool(Asn1FileTool::TcapUserLinks));
    RegisterWindowItem("mnuToolsIdentifersList", FileTool(Asn1FileTool::IdentifierList));
    RegisterWindowItem("mnuToolsUnreferencedASN1Defs", FileTool(Asn1FileTool::Unreferenced));
    RegisterWindowItem("mnuToolsChangeLogCBSequence", FileTool(Asn1FileTool::LogReversal));
    RegisterWindowItem("mnuToolsDorvantTagEncoding", [](const WindowItemHost& host) {
        host.decoding.runDecode([&host] { RunAsn1TagList(host.qd); });
    });
    RegisterWindowItem("mnuToolsDecodeRawBinaryDorvantFile", [](const WindowItemHost& host) {
        if (const auto chosen = host.askOpen(kRawBinaryAsn1Filter, {}))
            host.decoding.runDecode([&] { DecodeRawBinaryAsn1File(host.qd, *chosen); });
    });
}

}  // namespace quorvan::ui
