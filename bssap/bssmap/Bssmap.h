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

// BSSAP data whose length octet is at index; callerWord goes to DTAP.
void DecodeBssap(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                 const std::string& indent, const std::string& callerWord);
// The DLCI octet (the first of the view): its octet, SAPI, spare and C-bits lines.
void PrintDlciLines(DecodeContext& ctx, const OctetView& dlci, const std::string& indent);
// BSSMAP message whose length octet is at index.
void DecodeBssmapMessage(DecodeContext& ctx, std::int16_t index, const std::string& indent);
// The elements after the message-type octet at index, length octets of them.
void DecodeBssmapMessageForScript(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                                  const std::string& indent);
void PrepareBssmapTables(DecodeContext& ctx);
void DecodeBssmapIeSequence(DecodeContext& ctx, int messageType, int first, int last,
                            const std::string& indent, int direction);
int DecodeBssmapIe(DecodeContext& ctx, const IeSetupEntry& entry, int index,
                   const std::string& indent);
void RunBssmapIeScript(DecodeContext& ctx, int index, int length, const std::string& indent,
                       const std::string& scriptName);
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
