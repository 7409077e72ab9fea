// The ASN.1 module tools of Quorvan's Tools menu (and Dorvant's): each
// chosen module file is handed to its headless tool, whose report goes
// through the output file into the output pane. RegisterAsn1WindowItems
// binds Quorvan's menu items to them.
#pragma once

#include <string>

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

enum class Asn1FileTool { VerifyLinks, TcapUserLinks, IdentifierList, Unreferenced, LogReversal };

// The open dialog's filter and start folder for the tool: the module files
// of "\ASN1\VERIFY" for the single-module tools, the text files of
// "\ASN1\SPLIT" for the TCAP-user tools (the link check and the split).
const char* Asn1ToolFilter(Asn1FileTool tool);
std::string Asn1ToolFolder(Asn1FileTool tool);
// Runs the tool on the chosen file; componentFiles is the check mark of
// "Create TCAP User ASN.1 Module for Components".
void RunAsn1FileTool(QuorvanDecoder& qd, Asn1FileTool tool, const std::string& path,
                     bool componentFiles);
void RunAsn1TagList(QuorvanDecoder& qd);

// Tools > "Raw ASN.1 BER Decoding of Binary File": the open dialog's filter,
// and the raw printout of the chosen file into the output pane.
extern const char* const kRawBinaryAsn1Filter;
void DecodeRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path);

// Registers the commands of the Tools menu's ASN.1 items with the window
// (framework/ui/WindowItems.h); called once at start-up.
void RegisterAsn1WindowItems();

}  // namespace quorvan::ui
