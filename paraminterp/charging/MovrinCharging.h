// The Movrin charging dialogue packed into OCTET STRING values: the signal
// info header and its attribute-value pairs ("MOVRINSIGINF",
// "MOVRINAVPSTR", and the raw-decode ":START_DIA_VER" block), and the
// traffic activity code of charging and traffic records ("TAC").
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
class ScriptHost;

// AVP 120 leaves the main type of service for AVP 121 under this owner and
// name (lifetime 0); the end of a grouped AVP 113 deletes it.
inline constexpr std::string_view kMovrinVariableOwner = "MOVRIN";
inline constexpr std::string_view kMainTypeOfService = "intTOSMain";

// Header lines and the AVP list from octet 5; nothing below 5 octets.
void DecodeChargingSignalInfo(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                              std::string_view name, std::string_view labelType);
// The AVP list: each AVP's generic lines and the value lines of its code;
// grouped AVPs (23, 104, 113) recurse with the same empty indent.
void DecodeChargingAvps(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                        std::string_view name, std::string_view labelType);
std::string_view GetChargingAvpName(int code);

// The text without outer blanks, cut or filled to width - 3 characters and
// followed by " : "; the trimmed text alone for a width of 0 or less.
std::string PadLabel(std::string_view text, int width);
void DecodeTrafficActivityCode(DecodeContext& ctx, std::string_view value, std::string_view name,
                               std::string_view labelType);

}  // namespace quorvan
