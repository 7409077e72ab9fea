// What the decoding session and start-up ask of the capture export and of the
// trace-log readers of decoder modes 1 to 4.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace quorvan {

class QuorvanDecoder;

// ---- Capture export ----
// True while decoded messages are exported to the capture file.
bool GetPcapExport(QuorvanDecoder& qd);
// Start-up defaults: export off, link type 141, the viewer path, the capture
// file TEMP/QUORVAN.cap.
void InitPcapModule(QuorvanDecoder& qd);
// Session start: export state, counters and hex-export file names.
void ResetPcapSession(QuorvanDecoder& qd);
// Session end: closes the capture file when open and reports its counts.
void ClosePcapExport(QuorvanDecoder& qd);
// Decoder mode 2: decodes every packet of a capture file.
void ReadCaptureFile(QuorvanDecoder& qd, const std::string& path, std::int16_t& hexFlag);

// ---- ss7trace.log reader (mode 1) ----
void InitSs7TraceModule(QuorvanDecoder& qd);
void ResetSs7TraceSession(QuorvanDecoder& qd);
void DecodeSs7TraceLine(QuorvanDecoder& qd, const std::string& line);
// The input ended: a log whose messages no setup row took is reported.
void FinishSs7TraceInput(QuorvanDecoder& qd);

// ---- Protocol-analyzer reader (mode 3) ----
// The reader object lives from its creation to the end of the program.
bool AnalyzerTraceReaderExists(QuorvanDecoder& qd);
void CreateAnalyzerTraceReader(QuorvanDecoder& qd);
// Re-initialises the reader for a new input and keeps the stream.
void StartAnalyzerTraceSession(QuorvanDecoder& qd, std::istream& input);
void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line);
// The input ended: a log of which nothing was decoded is reported.
void FinishAnalyzerTraceInput(QuorvanDecoder& qd);

// ---- Fennick and GPRS trace-log reader (mode 4) ----
void LoadFennickConfig(QuorvanDecoder& qd);
void ResetFennickTraceSession(QuorvanDecoder& qd);
void DecodeFennickTraceLine(QuorvanDecoder& qd, const std::string& line);
// The input ended: a log whose head lines no setup row took is reported.
void FinishFennickTraceInput(QuorvanDecoder& qd);

}  // namespace quorvan
