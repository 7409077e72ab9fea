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

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// ---- Message decoding ------------------------------------------------------

// Decodes the SCCP message of the view, from its message type octet on; the
// message ends at the last SIF octet of the record. directionFlag -1 or 0
// names the side of a connection (connection tracking); other values keep the
// message out of it.
void DecodeSccpMessage(DecodeContext& ctx, const OctetView& message, SccpMessageInfo& info,
                       int16_t directionFlag);

// The built-in decoder of one parameter of `length` octets. message: from the
// parameter's first value octet to the end of the message (a fixed field is
// read as far as the message goes, whatever the length says).
void DecodeSccpParameter(DecodeContext& ctx, int16_t decodeNumber, const OctetView& message,
                         int16_t length, const std::string& indent, SccpMessageInfo& info,
                         int16_t messageDecodeNumber);

// The SCCP error box ("Report each error ?"); No silences it for the run.
void ReportSccpError(DecodeContext& ctx, const std::string& text);
int16_t GetSccpReportErrors(DecodeContext& ctx);
void SetSccpReportErrors(DecodeContext& ctx, int16_t on);

// ---- Table file ------------------------------------------------------------

// Start-up: default table path (ICF/SCCP/SCCP.ICF under the program folder),
// underline flag and error-report switch on.
void InitSccpConfigPath(DecodeContext& ctx);
// ":CONFIG_FILE_SCCP" path; a value without a folder restores the default.
void SetSccpConfigPath(DecodeContext& ctx, std::string_view path);
// Makes the block of the variant ("ANSI", "ITU", "MPT", "TTC") current. The
// file is read again only when the path, the variant or the file changed.
void LoadSccpVariantConfig(DecodeContext& ctx, std::string_view variant);
std::string GetSccpConfigPath(DecodeContext& ctx);

// ---- Addresses -------------------------------------------------------------

// The address of `length` octets; message: from its address indicator octet
// to the end of the message (a field may reach past the address, never past
// the message).
void DecodeCalledPartyAddress(DecodeContext& ctx, const OctetView& message, int16_t length,
                              const std::string& indent, SccpMessageInfo& info);
void DecodeCallingPartyAddress(DecodeContext& ctx, const OctetView& message, int16_t length,
                               const std::string& indent, SccpMessageInfo& info);

// ---- User choice -----------------------------------------------------------

// Session start: fills the default subsystem-number tables, once per run.
void InitSccpSsnTables(DecodeContext& ctx);
// ":SCCP_CL_SSN" / ":SCCP_CO_SSN" variant ssn|RESET [user].
void ApplySccpSsnSetup(DecodeContext& ctx, std::string_view keyword, std::string_view variant,
                       std::string_view ssnText, std::string_view userWord);
// ":CDMA_BSSAP_SSN" ssn.
void SetCdmaBssapSsn(DecodeContext& ctx, std::string_view text);
// CDMA BSS option switched on (-1) or off (0).
void ApplyCdmaBssapSsn(DecodeContext& ctx, int16_t enabled);
// Table entries (0 when outside 0..255 / 0..4); for tests and the dialog.
int16_t GetSccpClUser(DecodeContext& ctx, int ssn, int standard);
int16_t GetSccpCoUser(DecodeContext& ctx, int ssn, int standard);
// The dialog's "Apply to this session": stores the user for the SSN.
void SaveSccpUserChoice(DecodeContext& ctx, std::string_view text, int ssn);

// The user of connectionless data, 0 when none.
int16_t ChooseSccpUser(DecodeContext& ctx, SccpMessageInfo& info);
// Hands the data to the user of the code (connectionless), or to the user
// of the connection's called subsystem.
void DecodeSccpUserData(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo& info,
                        int16_t userCode);
void DecodeSccpCoUserData(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo& info);

// Script built-in SCCP.DECODEPARAMETER: the parameter of the code whose
// value the view holds.
void DecodeSccpParameterById(DecodeContext& ctx, const OctetView& parameter, int code,
                             const std::string& indent);
// Runs a parameter's script on the value the view holds.
void RunSccpParameterScript(DecodeContext& ctx, const OctetView& parameter,
                            const std::string& indent, const std::string& name);
std::string ResolveSccpScriptPath(DecodeContext& ctx, const std::string& name);

// ---- Management ------------------------------------------------------------

// message: from the length octet of the data parameter to the end of the
// message. Returns the offset of the subsystem multiplicity indicator octet in
// it (0 when the message ends before the length octet).
int DecodeScmgMessage(DecodeContext& ctx, const OctetView& message);

// ---- Reassembly and connections --------------------------------------------

// Session start: empties the segment stores and the connection table.
void ResetSccpReassembly(DecodeContext& ctx);
int16_t GetSccpCoMoreData(DecodeContext& ctx);
void SetSccpCoMoreData(DecodeContext& ctx, int16_t on);

}  // namespace quorvan
