// The DTAP message engine: the layer-3 header (protocol discriminator,
// transaction identifier or skip indicator, message type) and the walk of the
// message's elements as the DTAP tables list them, each element handed to
// the decoder its number names or to its script.
#pragma once

#include <cstdint>
#include <string>

#include "bssap/dtap/DtapTables.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// A DTAP message whose length octet (the octet before the PD octet) is at
// index; length counts the octets from the PD octet on. lengthLine 0 prints
// the "Length Indicator" line of the octet at index, any other value does not.
void DecodeDtap(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                const std::string& indent, std::int16_t lengthLine, const std::string& callerWord);
// The same for the Layer 3 Information element of BSSMAP.
void DecodeDtapLayer3Info(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                          const std::string& indent, std::int16_t lengthLine,
                          const std::string& callerWord);
// A DTAP message after its DLCI octet at index.
void DecodeDtapFromDlci(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                        const std::string& indent);
// One element whose IEI octet is at index: name, length and contents.
void DecodeDtapIei(DecodeContext& ctx, std::int16_t index, const std::string& indent,
                   const std::string& protocolWord);

// What a walk of DTAP elements works with: the engine's tables and toggle,
// or those of the script decoder object.
struct DtapWalker {
    const DtapTableSet* tables = nullptr;
    bool* halfOctet = nullptr;    // carried from element to element
    bool walksGmm = true;         // PD 8 is walked
    bool underline = false;       // a "-" line under every element name
    bool decodesFrom4000 = true;  // numbers from 4000: DTAP decoders, else none
    std::string scriptFolder;     // where relative script names are looked for
};

// The walk and one element with the walker's tables (see below).
void DecodeDtapIeSequence(DecodeContext& ctx, const DtapWalker& walker, int pd, int messageType,
                          int first, int last, const std::string& indent, int direction);
int DecodeDtapIe(DecodeContext& ctx, const DtapWalker& walker, int pd, const DtapIeEntry& entry,
                 int index, const std::string& indent);

// The elements of (message type, PD) from first to last (both included),
// the list chosen by the direction (1 to the MSC, 2 to the mobile, 0 none).
void DecodeDtapIeSequence(DecodeContext& ctx, int pd, int messageType, int first, int last,
                          const std::string& indent, int direction);
// One listed element at index; returns the index after it.
int DecodeDtapIe(DecodeContext& ctx, int pd, const DtapIeEntry& entry, int index,
                 const std::string& indent);
void RunDtapIeScript(DecodeContext& ctx, int index, int length, const std::string& indent,
                     const std::string& scriptName);
std::string GetDtapScriptFileName(DecodeContext& ctx, const std::string& scriptName);
// The half-octet toggle of the element walk.
bool GetDtapHalfOctet(DecodeContext& ctx);

// Registers the BSSMAP Layer 3 Information decoder (number 1023).
void RegisterDtapDecoders();

}  // namespace quorvan
