// The BSSAP entry and the BSSMAP message engine with its table file: the
// BSSAP header, then either the DTAP engine or the BSSMAP message type and
// the walk of its elements as the GSM or CDMA BSSMAP table file lists them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "bssap/IeEngine.h"
#include "bssap/IeTableFile.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The BSSMAP engine's state, kept for the life of the decoder.
struct BssmapState {
    IeTables tables;
    bool underline = false;
    std::string gsmPath, gsmFolder;    // kind 1
    std::string cdmaPath, cdmaFolder;  // kind 2
    std::string tableFolder;           // of the file loaded last
    // The reader's error state: the file whose read failed, as it was then.
    // The same file unchanged is not read again until the tables are reset.
    std::optional<FailedTableRead> failedRead;
    std::int16_t currentMessageType = 0;
    bool walking = false;
};

BssmapState& GetBssmapState(DecodeContext& ctx);

// BSSAP data from its length octet (the view's cursor; the view runs on to
// the end of the buffer); callerWord goes to DTAP.
void DecodeBssap(DecodeContext& ctx, const OctetView& octets, int length, const std::string& indent,
                 const std::string& callerWord);
// The DLCI octet (the first of the view): its octet, SAPI, spare and C-bits lines.
void PrintDlciLines(DecodeContext& ctx, const OctetView& dlci, const std::string& indent);
// BSSMAP message from its length octet (the view's cursor; the view runs on
// to the end of the buffer).
void DecodeBssmapMessage(DecodeContext& ctx, const OctetView& octets, const std::string& indent);
// The message type octet at the view's cursor and the elements after it,
// length octets of them (the view runs on to the end of the buffer).
void DecodeBssmapMessageForScript(DecodeContext& ctx, const OctetView& octets, int length,
                                  const std::string& indent);
void PrepareBssmapTables(DecodeContext& ctx);
// The walk and one element of the BSSMAP engine (see DecodeIeSequence and DecodeIe).
void DecodeBssmapIeSequence(DecodeContext& ctx, int messageType, const OctetView& octets, int count,
                            const std::string& indent, int direction);
int DecodeBssmapIe(DecodeContext& ctx, const IeSetupEntry& entry, const OctetView& octets,
                   const std::string& indent);
void RunBssmapIeScript(DecodeContext& ctx, const OctetView& value, int length,
                       const std::string& indent, const std::string& scriptName);
std::string GetBssmapScriptPath(DecodeContext& ctx, const std::string& scriptName);
// The message type while DecodeBssmapMessage walks its elements, else -1.
int GetCurrentBssmapMessageType(DecodeContext& ctx);
bool GetBssmapUnderline(DecodeContext& ctx);
void SetBssmapUnderline(DecodeContext& ctx, bool on);

// Table file.
void ReadBssmapConfig(DecodeContext& ctx, const std::string& path);
// The tables from the text of a table file held in memory (read as the file
// reader reads the file's lines).
void ReadBssmapConfigText(DecodeContext& ctx, std::istream& text);
void LoadBssmapConfig(DecodeContext& ctx);
void SetBssmapConfigPath(DecodeContext& ctx, int kind, const std::string& value);
void ResetBssmapTables(DecodeContext& ctx);
void ClearBssmapTables(DecodeContext& ctx);

}  // namespace quorvan
