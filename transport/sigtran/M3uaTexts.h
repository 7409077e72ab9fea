// Value-to-text tables of M3UA: message classes, message types and the
// parameter tags known in a transfer message.
#pragma once

#include <span>
#include <string_view>

namespace quorvan {

struct ValueText;

// "MGMT", "TransferMSG", "SSNM", "ASPSM", "ASPTM", "RKM" or "UNKNOWN".
std::string_view M3uaClassName(int messageClass);
// "Management (MGMT) Messages" ... or "Unknown Messages".
std::string_view M3uaClassText(int messageClass);
inline constexpr std::string_view kM3uaUnknownClassText = "Unknown Messages";
// The class texts as a value table.
std::span<const ValueText> M3uaClassTexts();
// The type text of a known class ("Unknown message type" for a type the
// class does not have); "Unknown Messages" for an unknown class.
std::string_view M3uaMessageTypeText(int messageClass, int messageType);
// "Routing Context (Tag)" ...; empty for an unknown tag (and for the Protocol
// Data tag, which has a decoder of its own).
std::string_view M3uaParameterTagText(int tag);

}  // namespace quorvan
