// The Ethernet and IP protocol table ETHERNET.ICF: user scripts that decode
// protocols the program does not know, chosen by Ethernet protocol number or
// by IP protocol number, and the run of such a script.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// Reads <program folder>\ICF\ETHERNET\ETHERNET.ICF into the two tables,
// replacing what they held. A missing file leaves both tables empty.
void LoadEthernetConfig(DecodeContext& ctx);

// Start-up set-up of the Ethernet module: loads the table file once.
void SetupEthernetTables(DecodeContext& ctx);

// Reads the table lines of an ETHERNET.ICF text (for LoadEthernetConfig and
// tests): lines ":DECODE_ETHERNET_PROTOCOL <number> <script>" and
// ":DECODE_IP_PROTOCOL <number> <script>"; every other line is ignored.
void ReadEthernetConfigText(DecodeContext& ctx, std::string_view text);

// The script named for an Ethernet protocol number (octet 13 + 256 x octet
// 14 of the frame) or an IP protocol number; the first matching entry wins.
std::optional<std::string> FindEthernetProtocolScript(DecodeContext& ctx, std::int32_t number);
std::optional<std::string> FindIpProtocolScript(DecodeContext& ctx, std::int32_t number);

// The path of a table script: "APP.PATH\..." lies in the program folder, a
// bare file name beside ETHERNET.ICF, any other name is used as written.
std::string GetEthernetScriptPath(DecodeContext& ctx, const std::string& scriptName);

// Runs the table script on the octets of the view (the script takes them as
// "intIndex", the buffer cell of the first, and "intLenInd", their count)
// with "strTab" = indent; a missing script file is skipped without a message.
void RunEthernetScript(DecodeContext& ctx, const OctetView& octets, std::string_view indent,
                       const std::string& scriptName);

// A protocol number as the table file writes it: decimal digits, or "&H"
// and hex digits; text that is no number reads as 0.
std::int32_t ParseEthernetConfigNumber(std::string_view text);

}  // namespace quorvan
