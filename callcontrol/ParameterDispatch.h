// The decode-number dispatcher of the call-control parameters and the small
// helpers that many parameter decoders share. A parameter decoder takes a
// view of exactly the parameter's content octets, prints its own lines and
// moves nothing the message walk relies on.
//
// Decode numbers: 1000 + the ITU-T ISUP parameter code, 2000 + the ANSI
// code, 3000 + the Wendrik code, 4000 + the UK code, 5120, 6036 and 6238 for
// BICC, 9000-9999 for DSS1 elements (9000 + the element identifier: the
// element's own decoder, or its octets where none is registered), 256 for a
// code without a number. Decoders register under the dispatcher name
// kCallControlDispatcher (framework/Handoff.h); a number without a decoder
// prints the parameter's octets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class OutputPrinter;
class QuorvanDecoder;

inline constexpr std::string_view kCallControlDispatcher = "ISUP";

void DecodeParameterByNumber(DecodeContext& ctx, int decodeNumber, const OctetView& parameter);

// One line per octet of the view, from its cursor to its end: label "Octet-"
// and the octet's number, its bit map and hex value.
void PrintParameterOctets(OutputPrinter& printer, const OctetView& octets, std::string_view indent);

// The contents of a DSS1 element: a decode number of 1000 to 1999 goes to
// its ITU-T ISUP decoder, 9000 to 9999 to the element decoder registered
// under it; any other number, or one without a decoder, prints the octet
// lines.
void PrintDss1ElementOctets(DecodeContext& ctx, int decodeNumber, const OctetView& contents);

// The common report of a length a decoder cannot use, for the octets of the
// view from its cursor to its end (marked read).
void PrintIsupInvalidLength(OutputPrinter& printer, const OctetView& octets);

// "Signalling Point" of the octets of the view (two or three by the MTP
// standard, else the invalid-length report); returns the octets decoded, 0
// after an invalid-length report or for a standard without point codes here.
int PrintIsupPointCode(DecodeContext& ctx, const OctetView& code);

// "Network Identity (NI)" from the first two octets of the view.
void PrintIsupNetworkIdentity(OutputPrinter& printer, const OctetView& identity);

// A run of ISUP-coded parameters: the view starts at the run's total length
// octet, and each item takes as many of the following octets as its length
// octet says (up to the view's end). codesAreIsup false: the codes are
// translated first (4 to 29, 124 and 125 to 3, anything else to 255) and
// written back into the buffer.
void DecodeEmbeddedIsupParameters(DecodeContext& ctx, const OctetView& run,
                                  std::string_view indentText, bool codesAreIsup,
                                  bool& printNameAndLength);

// The user service information decoder, with its caption.
void DecodeUserServiceInfo(DecodeContext& ctx, const OctetView& parameter,
                           std::string_view caption);

bool IsIsupParameterDefined(DecodeContext& ctx, int code);
// The name of a defined code 1-255, trimmed and upper-cased; else "".
std::string GetIsupParameterName(DecodeContext& ctx, int code);

// "D-M-S" of an angle in degrees (seconds rounded to 2 decimals); the
// refusal text above 360.
std::string FormatDegMinSec(double degrees);

// Start-up: the dispatcher's own decoders (signalling point codes).
void RegisterCallControlParameterDecoders();

}  // namespace quorvan
