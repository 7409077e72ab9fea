// What the decoding session and start-up ask of the capture export and of the
// trace-log readers of decoder modes 1 to 4.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// ---- Capture export ----
// True while decoded messages are exported to the capture file.
bool GetPcapExport(DecodeContext& ctx);
// Start-up defaults: export off, link type 141, the viewer path, the capture
// file TEMP/QUORVAN.cap.
void InitPcapModule(DecodeContext& ctx);
// Session start: export state, counters and hex-export file names.
void ResetPcapSession(DecodeContext& ctx);
// Session end: closes the capture file when open and reports its counts.
void ClosePcapExport(QuorvanDecoder& qd);
// Decoder mode 2: decodes every packet of a capture file.
void ReadCaptureFile(QuorvanDecoder& qd, const std::string& path, std::int16_t& hexFlag);

// ---- ss7trace.log reader (mode 1) ----
void InitSs7TraceModule(DecodeContext& ctx);
void ResetSs7TraceSession(DecodeContext& ctx);
void DecodeSs7TraceLine(QuorvanDecoder& qd, const std::string& line);
// The input ended: a log whose messages no setup row took is reported.
void FinishSs7TraceInput(DecodeContext& ctx);

// ---- Protocol-analyzer reader (mode 3) ----
// The reader object lives from its creation to the end of the program.
bool AnalyzerTraceReaderExists(DecodeContext& ctx);
void CreateAnalyzerTraceReader(DecodeContext& ctx);
// Re-initialises the reader for a new input and keeps the stream.
void StartAnalyzerTraceSession(DecodeContext& ctx, std::istream& input);
void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line);
// The input ended: a log of which nothing was decoded is reported.
void FinishAnalyzerTraceInput(DecodeContext& ctx);

// ---- Fennick and GPRS trace-log reader (mode 4) ----
void LoadFennickConfig(DecodeContext& ctx);
void ResetFennickTraceSession(DecodeContext& ctx);
void DecodeFennickTraceLine(QuorvanDecoder& qd, const std::string& line);
// The input ended: a log whose head lines no setup row took is reported.
void FinishFennickTraceInput(QuorvanDecoder& qd);

}  // namespace quorvan
