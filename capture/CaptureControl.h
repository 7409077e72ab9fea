// Capture export control: the Decode-menu items of the capture export and
// their enabling rules, the three capture toolbar buttons, the Save As copy
// of the capture file and the start of the packet-capture viewer. The state
// of the items is kept here; the main window shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/SubsystemSeams.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// What the capture items of the window show (CaptureMenuState and the save
// filter are in framework/SubsystemSeams.h, for the window).
const CaptureMenuState& GetCaptureMenuState(DecodeContext& ctx);

// Applies the enabling rules of the capture items.
void UpdateWiresharkMenu(DecodeContext& ctx);
// True when the session's capture file is finished, a viewer is set and the
// capture file exists ("ETH_RUN").
bool IsPcapViewerRunnable(DecodeContext& ctx);
// Hex exports are never made, so "ETH_MTP3" and "ETH_SCTP" stay disabled.
bool HasMtp3HexExport(DecodeContext& ctx);
bool HasSctpHexExport(DecodeContext& ctx);

// Menu clicks.
void ClickCreateWiresharkPcapFile(QuorvanDecoder& qd);
void ClickPcapLinkLayer(DecodeContext& ctx, std::int16_t linkType);
// The name the save dialog proposes: "Clipboard.cap" after clipboard input,
// else the input file without its extension and ".quorvan.cap", or
// "quorvan.cap" without an input file.
std::string ProposedPcapSaveName(QuorvanDecoder& qd);
// Copies the capture file to the chosen name (an empty name: nothing);
// false when nothing was copied. A failing copy is passed over silently.
bool SavePcapFileAs(DecodeContext& ctx, const std::string& chosenName);

// Decode > "Save Wireshark pcap File As...": the save dialog with the
// proposed name, then the copy.
void ClickSaveWiresharkPcapFileAs(QuorvanDecoder& qd);
// Tools > "Convert Wireshark PCAP file to Hex": the open dialog, then the
// hex listing of the chosen file.
void ClickPcapToHex(QuorvanDecoder& qd);

// The argument vector that starts the viewer on the capture file.
std::vector<std::string> PcapViewerArguments(DecodeContext& ctx);

}  // namespace quorvan
