// What the configuration commands ask of the capture export and of the
// trace-log readers: the ":ETH_" switches, the viewer start, and the setup
// lines of the protocol-analyzer and ss7trace.log readers.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Export of decoded messages to the capture file; statusText is the decoder
// mode's status-bar text.
void SetPcapExport(DecodeContext& ctx, bool on, std::string& statusText);
// 141 MTP3, 1 Ethernet.
void SetPcapLinkType(DecodeContext& ctx, std::int16_t linkType);
void SetInterconvertEthernetMtp3(DecodeContext& ctx, bool on);
void SetDummyTimestamp(DecodeContext& ctx, bool on);
void SetSaveM3uaHex(DecodeContext& ctx, bool on);
void SetSaveMtp3Hex(DecodeContext& ctx, bool on);
void SetDisplayHex(DecodeContext& ctx, bool on);
void SetExportMtp3Standard(DecodeContext& ctx, bool on);
// Starts the packet-capture viewer on the capture file.
void RunPcapViewer(QuorvanDecoder& qd);
// The whole ":ETH_APP_PATH " / ":ETH_PCAP_FILE " line.
void SetWiresharkAppPath(DecodeContext& ctx, const std::string& line);
void SetPcapFileName(DecodeContext& ctx, const std::string& line);

// Protocol-analyzer reader: one ":PROTOCOL_ALAYZER_TRACE_SETUP " line as
// written, and its debug printout. The reader object exists when called.
void AnalyzerTraceSaveSetupString(DecodeContext& ctx, const std::string& line);
void AnalyzerTraceSetDebugPrint(DecodeContext& ctx, bool on);

// One ":SS7TRACE_SETUP " line as written.
void ApplySs7TraceSetup(DecodeContext& ctx, const std::string& line);

}  // namespace quorvan
