// SCCP: message decoding, addresses, user choice by subsystem number,
// management messages, segmentation and reassembly, connection tracking.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Handoff.h"
#include "framework/MessageRecords.h"

namespace quorvan {

// SCCP's codes of its users in the subsystem-number tables; the user itself
// is registered under its word (UserWordOf).
enum SccpUserCode : std::int16_t {
    kSccpUserNone = 0,
    kSccpUserScmg = 1,
    kSccpUserTcap = 2,
    kSccpUserBssap = 3,
    kSccpUserRanap = 4,
    kSccpUserRnsap = 5,
    kSccpUserBssapPlus = 6,
    kSccpUserBtap = 7,
};

class QuorvanDecoder;

// ---- Message decoding ------------------------------------------------------

// Decodes the SCCP message whose message type octet is at index + 1.
// directionFlag -1 or 0 names the side of a connection (connection tracking);
// other values keep the message out of it.
void DecodeSccpMessage(QuorvanDecoder& qd, int16_t index, SccpMessageInfo& info,
                       int16_t directionFlag);

// The built-in decoder of one parameter; position is the first value octet.
// Returns the index after the parameter as the address decoders count it.
int16_t DecodeSccpParameter(QuorvanDecoder& qd, int16_t decodeNumber, int16_t position,
                            int16_t length, const std::string& indent, SccpMessageInfo& info,
                            int16_t messageDecodeNumber);

// The SCCP error box ("Report each error ?"); No silences it for the run.
void ReportSccpError(QuorvanDecoder& qd, const std::string& text);
int16_t GetSccpReportErrors(QuorvanDecoder& qd);
void SetSccpReportErrors(QuorvanDecoder& qd, int16_t on);

// ---- Table file ------------------------------------------------------------

// Start-up: default table path (ICF/SCCP/SCCP.ICF under the program folder),
// underline flag and error-report switch on.
void InitSccpConfigPath(QuorvanDecoder& qd);
// ":CONFIG_FILE_SCCP" path; a value without a folder restores the default.
void SetSccpConfigPath(QuorvanDecoder& qd, std::string_view path);
// Makes the block of the variant ("ANSI", "ITU", "MPT", "TTC") current. The
// file is read again only when the path, the variant or the file changed.
void LoadSccpVariantConfig(QuorvanDecoder& qd, std::string_view variant);
std::string GetSccpConfigPath(QuorvanDecoder& qd);

// ---- Addresses -------------------------------------------------------------

// index is the address indicator octet; returns index + length.
int16_t DecodeCalledPartyAddress(QuorvanDecoder& qd, int16_t index, int16_t length,
                                 const std::string& indent, SccpMessageInfo& info);
int16_t DecodeCallingPartyAddress(QuorvanDecoder& qd, int16_t index, int16_t length,
                                  const std::string& indent, SccpMessageInfo& info);

// ---- User choice -----------------------------------------------------------

// Session start: fills the default subsystem-number tables, once per run.
void InitSccpSsnTables(QuorvanDecoder& qd);
// ":SCCP_CL_SSN" / ":SCCP_CO_SSN" variant ssn|RESET [user].
void ApplySccpSsnSetup(QuorvanDecoder& qd, std::string_view keyword, std::string_view variant,
                       std::string_view ssnText, std::string_view userWord);
// ":CDMA_BSSAP_SSN" ssn.
void SetCdmaBssapSsn(QuorvanDecoder& qd, std::string_view text);
// CDMA BSS option switched on (-1) or off (0).
void ApplyCdmaBssapSsn(QuorvanDecoder& qd, int16_t enabled);
// Table entries (0 when outside 0..255 / 0..4); for tests and the dialog.
int16_t GetSccpClUser(QuorvanDecoder& qd, int ssn, int standard);
int16_t GetSccpCoUser(QuorvanDecoder& qd, int ssn, int standard);
// The dialog's "Apply to this session": stores the user for the SSN.
void SaveSccpUserChoice(QuorvanDecoder& qd, std::string_view text, int ssn);

// The user of connectionless data, 0 when none.
int16_t ChooseSccpUser(QuorvanDecoder& qd, SccpMessageInfo& info);
void DecodeSccpUserData(QuorvanDecoder& qd, SccpMessageInfo& info, int16_t userCode);
void DecodeSccpCoUserData(QuorvanDecoder& qd, int16_t index, SccpMessageInfo& info);

// Script built-in SCCP.DECODEPARAMETER.
void DecodeSccpParameterById(QuorvanDecoder& qd, int16_t code, int16_t index, int16_t length,
                             const std::string& indent);
void RunSccpParameterScript(QuorvanDecoder& qd, int16_t index, int16_t length,
                            const std::string& indent, const std::string& name);
std::string ResolveSccpScriptPath(QuorvanDecoder& qd, const std::string& name);

// ---- Management ------------------------------------------------------------

// index is the length octet of the data parameter; returns the index of the
// subsystem multiplicity indicator octet.
int16_t DecodeScmgMessage(QuorvanDecoder& qd, int16_t index);

// ---- Reassembly and connections --------------------------------------------

// Session start: empties the segment stores and the connection table.
void ResetSccpReassembly(QuorvanDecoder& qd);
int16_t GetSccpCoMoreData(QuorvanDecoder& qd);
void SetSccpCoMoreData(QuorvanDecoder& qd, int16_t on);

}  // namespace quorvan
