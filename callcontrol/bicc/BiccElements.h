// What the BICC walker and its element decoders share: the variables they
// keep in the scripts' named-variable store and the element decoder of an
// identifier.
#pragma once

#include <string>

#include "framework/ValueText.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

inline constexpr const char* kBiccGroup = "BICC";
inline constexpr const char* kCodecNumber = "intCodecNumber";
inline constexpr const char* kCodecListLastIndex = "intCodecListLastIndex";

// The names of the element identifiers.
inline constexpr RangeText kBatIdentifierNames[] = {
    {0, 0, "Spare"},
    {1, 1, "Action Indicator"},
    {2, 2, "Backbone Network Connection Identifier"},
    {3, 3, "Bearer Interworking Function Address"},
    {4, 4, "Codec List"},
    {5, 5, "Single Codec"},
    {6, 6, "BAT Compatibility Report"},
    {7, 7, "Bearer Network Connection Characteristics"},
    {8, 8, "Bearer Control Information"},
    {9, 9, "Bearer Control Tunnelling"},
    {10, 10, "Bearer Control Unit Identifier"},
    {11, 11, "Signal"},
    {12, 12, "Bearer Redirection Capability"},
    {13, 13, "Bearer Redirection Indicators"},
    {14, 14, "Signal Type"},
    {15, 15, "Duration"},
    {16, 223, "spare"},
    {224, 255, "reserved for national use"},
};

// The store, reached through the script service (nothing stored, and the
// empty text read, when no script engine is registered).
void BiccVarSave(DecodeContext& ctx, const std::string& group, const std::string& name,
                 const std::string& value);
std::string BiccVarRead(DecodeContext& ctx, const std::string& group, const std::string& name);
void BiccVarDelete(DecodeContext& ctx, const std::string& group, const std::string& name);
// A stored value as a whole number (0 when none is stored or it is not one).
long long BiccVarNumber(DecodeContext& ctx, const std::string& group, const std::string& name);

// The decoder of an element identifier's contents; nullptr when the
// identifier has none (its data octets are all that is shown).
using BatElementDecoder = void (*)(DecodeContext& ctx, const OctetView& contents);
BatElementDecoder FindBatElementDecoder(int identifier);

}  // namespace quorvan
