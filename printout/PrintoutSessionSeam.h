// What the line router, the decoding session and start-up ask of the exchange
// printout readers (the Default decoder mode; mode 5 is in Pemric.h).
#pragma once

#include <cstdint>
#include <string>

#include "framework/SubsystemSeams.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// ---- Readers of the Default decoder mode, in the router's order ----
void ReadPrintVarLadLine(QuorvanDecoder& qd, const std::string& line);
// True while a PRINT CB printout is being collected.
bool GetPrintCbActive(DecodeContext& ctx);
void ReadPrintCbLine(QuorvanDecoder& qd, const std::string& line);
// Monitor printouts by the :VASTREL_SETUP rows; opens a block through
// DecodingSession::SetVastrelBlock and keeps the replaced MTP standard in
// savedStandard.
void Decode_BRONTAL_VASTREL_Output(QuorvanDecoder& qd, const std::string& trimmedLine,
                                   std::int16_t& savedStandard);
void Decode_HexDump(QuorvanDecoder& qd, const std::string& line);
// The next four answer true when they took the line.
bool Decode_GOMRIE_Output(DecodeContext& ctx, const std::string& line);
bool Decode_FESSAT_Output(DecodeContext& ctx, const std::string& line);
bool Decode_HEMBROT_Output(DecodeContext& ctx, const std::string& line);
bool Decode_BUF_Output(DecodeContext& ctx, const std::string& line);
// The test-system signal-trace reader, last stage of the Default mode, is in
// SignalTrace.h.

void VastrelSetupSave(DecodeContext& ctx, std::int16_t startOctetType, std::int16_t mtpStandard,
                      std::int16_t direction, const std::string& mainString,
                      const std::string& dataStartString, const std::string& dataEndString);
void VastrelSetupReset(DecodeContext& ctx);
// The row, or nullptr when there is no such row.
const VastrelSetupRow* GetVastrelSetupRow(DecodeContext& ctx, std::int16_t row);
// The input ended: a monitoring-tool printout that no row opened is reported.
void FinishVastrelInput(DecodeContext& ctx);

// ---- Session start ----
// Clears the current PRINT CB trace hit; with flag -1 also the saved trace type.
void ClearTraceHit(DecodeContext& ctx, std::int16_t& flag);
// Clears the BUF printout reader's in-printout flag and index.
void ResetBufPrintoutSession(DecodeContext& ctx);
// Monitor-printout time-stamp parts back to "yymmdd", "hhmm", ".??????",
// time-stamp flag cleared.
void ResetVastrelTimeStamp(DecodeContext& ctx);

// ---- Start-up ----
// Clears the PRINT CB and PRINT VAR LAD setup tables.
void InitPrintCbModule(DecodeContext& ctx);

}  // namespace quorvan
