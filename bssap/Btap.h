// The BTAP message engine of the A-ter interface: a message whose framing
// matches and whose type the fixed BTAP table file names as connection-
// oriented ("CO ") or connectionless ("CL "), printed with its header lines
// and the walk of its elements.
#pragma once

#include <cstdint>
#include <string>

#include "bssap/IeEngine.h"
#include "bssap/IeTableFile.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The BTAP engine's state, kept for the life of the decoder; no reset
// reaches it.
struct BtapState {
    IeTables tables;
    std::string fileName;     // "BTAP.ICF"
    std::string tableFolder;  // the program folder's \ICF\BTAP
    std::int16_t currentMessageType = 0;
};

BtapState& GetBtapState(DecodeContext& ctx);

// BTAP data whose length octet is at index; length is the data length.
void DecodeBtap(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                const std::string& indent);
// Loads the fixed table file when the tables are not loaded.
void LoadBtapConfig(DecodeContext& ctx);
void ReadBtapConfig(DecodeContext& ctx, const std::string& path);
void ClearBtapTables(DecodeContext& ctx);
void SetCurrentBtapMessageType(DecodeContext& ctx, int messageType);
int GetCurrentBtapMessageType(DecodeContext& ctx);
void DecodeBtapIeSequence(DecodeContext& ctx, int first, int last, const std::string& indent,
                          int direction);
int DecodeBtapIe(DecodeContext& ctx, const IeSetupEntry& entry, int index,
                 const std::string& indent);
void RunBtapIeScript(DecodeContext& ctx, int index, int length, const std::string& indent,
                     const std::string& scriptName);
std::string GetBtapScriptPath(DecodeContext& ctx, const std::string& scriptName);

}  // namespace quorvan
