// The small value decoders of H.248 property and parameter values, and the
// decoders of the information elements of other standards that H.248
// properties carry (user service information, codec type, GSM channel
// coding, transmission medium requirement, PLMN bearer capability). Each
// takes the value as upper-case hex of one BER TLV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
class ScriptHost;

// H.248.8 error texts; "Unknow Error Code" for another number.
std::string GetGcpErrorCodeText(std::string_view value);
// "External", "Internal", "Both" for ENUMERATED 1 to 3.
std::string GetAnnouncementDirectionText(std::string_view value);
// An ENUMERATED of one to four octets in decimal, else the value as split.
std::string GetShortEnumeratedText(DecodeContext& ctx, std::string_view value);
// The port number of an INTEGER value as a plain line; nothing otherwise.
void PrintGcpUdpPort(DecodeContext& ctx, std::string_view value);
std::string GetBirText(std::string_view value);
std::string GetBncCharacteristicsText(std::string_view value);
std::string GetDtmfCharacterText(std::string_view value);
// An INTEGER in decimal or an IA5String's characters; empty otherwise.
std::string GetSdpFieldText(std::string_view value);

// User service information: the Q.931 bearer capability from octet 3 on.
void DecodeGcpBearerCapability(DecodeContext& ctx, std::string_view value);
// The Q.765.5 single codec element.
void DecodeGcpCodecType(DecodeContext& ctx, std::string_view value);
// The TS 48.008 chosen channel octet.
void DecodeGsmChannelCoding(DecodeContext& ctx, std::string_view value);
// The Q.763 transmission medium requirement octet: bit map and text.
std::string GetTmrText(std::string_view value);
// The GSM 04.08 bearer capability element, through the program's DTAP
// element decoder.
void DecodePlmnBearerCapability(DecodeContext& ctx, ScriptHost& host, std::string_view value);

}  // namespace quorvan
