// Placeholder bodies until the capture export and the trace-log readers take
// their configuration: the commands are accepted and change nothing.
#include "capture/CaptureConfigSeam.h"

namespace quorvan {

void SetPcapExport(QuorvanDecoder&, bool, std::string&) {}
void SetPcapLinkType(QuorvanDecoder&, std::int16_t) {}
void SetInterconvertEthernetMtp3(QuorvanDecoder&, bool) {}
void SetDummyTimestamp(QuorvanDecoder&, bool) {}
void SetSaveM3uaHex(QuorvanDecoder&, bool) {}
void SetSaveMtp3Hex(QuorvanDecoder&, bool) {}
void SetDisplayHex(QuorvanDecoder&, bool) {}
void SetExportMtp3Standard(QuorvanDecoder&, bool) {}
void RunPcapViewer(QuorvanDecoder&) {}
void SetWiresharkAppPath(QuorvanDecoder&, const std::string&) {}
void SetPcapFileName(QuorvanDecoder&, const std::string&) {}
void AnalyzerTraceSaveSetupString(QuorvanDecoder&, const std::string&) {}
void AnalyzerTraceSetDebugPrint(QuorvanDecoder&, bool) {}
void ApplySs7TraceSetup(QuorvanDecoder&, const std::string&) {}

}  // namespace quorvan
