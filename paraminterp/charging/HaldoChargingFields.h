// The general charging number and general charging data fields of the
// Haldo charging records ("HALDO-CS-GCN" and "HALDO-CS-GCD"): the field's
// kind or item in the first octet, then its layout, printed bit by bit
// through the central object's printer (into the tag's interpreted lines
// when the interpretation calls them). Only the value is used of the three
// texts.
#pragma once

#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
class ScriptHost;

// Kind 12 hands its community data and presence flags to the kind 13 field
// that follows through two session variables of this owner (lifetime 0).
inline constexpr std::string_view kHaldoVariableOwner = "HALDO-CS";

void DecodeChargingNumberField(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                               std::string_view name, std::string_view labelType);
// The items the host knows (ScriptHost::LastChargingDataItem) are decoded;
// a higher number reads "Unknown" with no decoder.
void DecodeChargingDataField(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                             std::string_view name, std::string_view labelType);

}  // namespace quorvan
