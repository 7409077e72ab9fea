// GSM short messages carried in DTAP: the relay layer (RP-DATA, RP-ACK,
// RP-ERROR, RP-SMMA) and, inside RP-DATA and the RP-ACK of the mobile, the
// transfer layer (SMS-SUBMIT, SMS-DELIVER, SMS-DELIVER-REPORT) with its
// addresses, protocol identifier, data coding scheme, validity period,
// service-centre time stamp and 7-bit text.
//
// The decoders follow the layout without comparing their reads with the
// element's length: a short element is decoded into the octets after it.
// Reads stop at the last cell of the message buffer. Septets become the
// character of their 7-bit code (no GSM alphabet), control codes a blank.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The RP-PDU from its RP-MTI octet (the view's cursor) on; the view runs on
// to the end of the buffer. Returns the place after the relay layer's last
// field, counted from the cursor (no caller uses it).
int DecodeSmsRpdu(DecodeContext& ctx, const OctetView& octets, const std::string& indent);

// The TPDU from its RP-User data length octet (the view's cursor) on;
// direction 0 RP-DATA towards the network, 1 RP-DATA towards the mobile, 2
// RP-ACK from the mobile. The relay layer passes its indent plus three
// blanks. Returns the place after the fields it walked.
int DecodeSmsTpdu(DecodeContext& ctx, int direction, const OctetView& octets,
                  const std::string& indent);

// One transfer-layer field from the view's cursor on with the transfer
// layer's indent (the field printers add their own blanks); each returns
// the count of octets the field takes as the message layout counts it.
int DecodeTpAddress(DecodeContext& ctx, const OctetView& octets, const std::string& indent,
                    std::string_view heading);
int DecodeTpProtocolIdentifier(DecodeContext& ctx, const OctetView& octets,
                               const std::string& indent);
int DecodeTpDataCodingScheme(DecodeContext& ctx, const OctetView& octets,
                             const std::string& indent);
int DecodeTpValidityPeriod(DecodeContext& ctx, int format, const OctetView& octets,
                           const std::string& indent);
int DecodeTpServiceCentreTimeStamp(DecodeContext& ctx, const OctetView& octets,
                                   const std::string& indent);
int DecodeSmsUserData(DecodeContext& ctx, const OctetView& octets, const std::string& indent);

// The time-zone text of a semi-octet pair (service-centre time stamp, DTAP
// time zone): the low half the tens digit with the sign in its bit 3, the
// high half the units, in quarter hours.
std::string TimeZoneText(int octet);

// Packed septets as characters: n octets give n + floor(n/7) characters,
// each the character of its 7-bit code, a control code a blank.
std::string UnpackSeptets(std::span<const std::uint8_t> octets);

// Hex text of packed septets as characters (blanks at the ends ignored, an
// odd digit count completed with "0", each pair read as Hex2Decimal reads it).
std::string SeptetHexToText(std::string_view hex);

// The relay layer under the DTAP decode number of the CP-User data.
void RegisterGsmSmsDecoders();

}  // namespace quorvan
