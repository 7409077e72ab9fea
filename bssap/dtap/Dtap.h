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
class OctetView;
class QuorvanDecoder;

// A DTAP message from its length octet (the view's cursor; the view runs on
// to the end of the buffer); length counts the octets from the PD octet on.
// lengthLine 0 prints the "Length Indicator" line of the length octet, any
// other value does not.
void DecodeDtap(DecodeContext& ctx, const OctetView& octets, int length, const std::string& indent,
                int lengthLine, const std::string& callerWord);
// The DTAP message of the Layer 3 Information element of BSSMAP, from its
// PD octet (the view's cursor; the view runs on to the end of the buffer),
// length octets of it; the element's length octet is the engine's.
void DecodeDtapLayer3Info(DecodeContext& ctx, const OctetView& octets, int length,
                          const std::string& indent, const std::string& callerWord);
// A DTAP message from its DLCI octet (the view's cursor) on.
void DecodeDtapFromDlci(DecodeContext& ctx, const OctetView& octets, int length,
                        const std::string& indent);
// One element from its IEI octet (the view's cursor) on: name, length and
// contents.
void DecodeDtapIei(DecodeContext& ctx, const OctetView& octets, const std::string& indent,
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
                          const OctetView& octets, int count, const std::string& indent,
                          int direction);
int DecodeDtapIe(DecodeContext& ctx, const DtapWalker& walker, int pd, const DtapIeEntry& entry,
                 const OctetView& octets, const std::string& indent);

// The elements of (message type, PD) in the first `count` octets from the
// view's cursor (the view running on to the end of the buffer), the list
// chosen by the direction (1 to the MSC, 2 to the mobile, 0 none).
void DecodeDtapIeSequence(DecodeContext& ctx, int pd, int messageType, const OctetView& octets,
                          int count, const std::string& indent, int direction);
// One listed element at the view's cursor; returns the octets it took (none
// for the first half of an octet).
int DecodeDtapIe(DecodeContext& ctx, int pd, const DtapIeEntry& entry, const OctetView& octets,
                 const std::string& indent);
void RunDtapIeScript(DecodeContext& ctx, const OctetView& value, int length,
                     const std::string& indent, const std::string& scriptName);
std::string GetDtapScriptFileName(DecodeContext& ctx, const std::string& scriptName);
// The half-octet toggle of the element walk.
bool GetDtapHalfOctet(DecodeContext& ctx);

// Registers the BSSMAP Layer 3 Information decoder (number 1023).
void RegisterDtapDecoders();

}  // namespace quorvan
