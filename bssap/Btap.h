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
class OctetView;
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

// BTAP data from its length octet (the view's cursor; the view runs on to
// the end of the buffer); length is the data length.
void DecodeBtap(DecodeContext& ctx, const OctetView& octets, int length, const std::string& indent);
// Loads the fixed table file when the tables are not loaded.
void LoadBtapConfig(DecodeContext& ctx);
void ReadBtapConfig(DecodeContext& ctx, const std::string& path);
void ClearBtapTables(DecodeContext& ctx);
void SetCurrentBtapMessageType(DecodeContext& ctx, int messageType);
int GetCurrentBtapMessageType(DecodeContext& ctx);
// The walk (of the current message type) and one element of the BTAP
// engine (see DecodeIeSequence and DecodeIe).
void DecodeBtapIeSequence(DecodeContext& ctx, const OctetView& octets, int count,
                          const std::string& indent, int direction);
int DecodeBtapIe(DecodeContext& ctx, const IeSetupEntry& entry, const OctetView& octets,
                 const std::string& indent);
void RunBtapIeScript(DecodeContext& ctx, const OctetView& value, int length,
                     const std::string& indent, const std::string& scriptName);
std::string GetBtapScriptPath(DecodeContext& ctx, const std::string& scriptName);

}  // namespace quorvan
