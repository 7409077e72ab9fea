// Small tools around the ASN.1 engine: OBJECT IDENTIFIER converters, name
// tests used by the module reader, and the module tools of the Tools menu.
// Each tool runs headless from a path and prints through its host; the menu
// handlers only choose the file and switch the output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class Asn1Host;

// Contents octets of an OBJECT IDENTIFIER (hex) to dotted arcs; empty for
// malformed input.
std::string ConvertHexOIDToDec(std::string_view hex);
// Dotted arcs to contents octets in upper-case hex; empty for malformed input.
std::string ConvertDecOIDToHex(std::string_view dotted);
int16_t IsUpperCaseName(std::string_view text);
int16_t IsAsn1UniversalTypeName(std::string_view text);

// "List of ASN1 BER Encoded Tags": tag and length tables.
void ListAsn1BerEncodedTags(Asn1Host& host);
void VerifyASN1FileLinks(Asn1Host& host, const std::string& path, int16_t clearScreen,
                         std::string_view prefix);
void ListUnreferencedASN1Defs(Asn1Host& host, const std::string& path, int16_t clearScreen,
                              std::string_view prefix);
void ListEnumeratedIdentifiers(Asn1Host& host, const std::string& path);
// Checks the links of every TCAP-user operation module file beside `path`;
// with componentFiles on, copies each component module into COMP.
void VerifyTCAPUserASN1Links(Asn1Host& host, const std::string& path, bool componentFiles);
int16_t WriteHexToBinaryFile(std::string_view hex, const std::string& path);
// The output file of the log reversal: the name without its extension,
// then ".modified.log".
std::string ReverseLogOutputPath(const std::string& path);
// Reverses the blocks of a log file into ReverseLogOutputPath(path);
// reports through boxes.
void ReverseLogCbSequence(Asn1Host& host, const std::string& path);

}  // namespace quorvan
