// Built-in decoders of ANSI ISUP parameters: user service information,
// numbers and digits, carrier, trunk and office identification, generic
// name, calling geodetic location, network transport, and the call, circuit
// and service indicators. Each takes the buffer index of the parameter's
// first content octet and the parameter's length, prints its own lines with
// an empty indent (the network transport with one blank) and reads only what
// it prints; the message walk has placed every parameter already.
//
// The decoders are registered under their decode numbers (2000 + the
// parameter code) by RegisterAnsiIsupDecoders. The line shapes, digit
// strings and the cause decoder are those of the ITU-T decoders.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class QuorvanDecoder;

// ---- User service information ---------------------------------------------------------------

// Octets 1, 2, 2.1, 2a, 2b, 3 to 3d, 4 and 5; no length check (octet 1 is
// printed whatever the length).
void DecodeAnsiUserServiceInfo(QuorvanDecoder& qd, int index, int length);

// ---- Numbers and digits ---------------------------------------------------------------------

void DecodeAnsiCalledPartyNumber(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCallingPartyNumber(QuorvanDecoder& qd, int index, int length);
// Redirecting and original called number: caption labels the digit line;
// the index is left past the last octet read.
void DecodeAnsiRedirectingNumber(QuorvanDecoder& qd, int& index, int length,
                                 std::string_view caption);
void DecodeAnsiChargeNumber(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiGenericAddress(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiGenericDigits(QuorvanDecoder& qd, int index, int length);

// ---- Carrier, trunk and office identification -----------------------------------------------

void DecodeAnsiTransitNetworkSelection(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCarrierIdentification(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCarrierSelectionInfo(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiJurisdictionInfo(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiOutgoingTrunkGroupNumber(QuorvanDecoder& qd, int index, int length);
// Location characters print control characters as blanks.
void DecodeAnsiClli(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCircuitIdentificationName(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiBusinessGroup(QuorvanDecoder& qd, int index, int length);

// ---- Generic name, geodetic location, network transport -------------------------------------

// The name keeps all 8 bits of each octet; control characters print as blanks.
void DecodeAnsiGenericName(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCallingGeodeticLocation(QuorvanDecoder& qd, int index, int length);
// The embedded parameters are listed (code, name, length, octets), not decoded.
void DecodeAnsiNetworkTransport(QuorvanDecoder& qd, int index, int length);
// A latitude or longitude as printed: rounded to 6 decimals, half to even,
// without trailing zeros.
std::string AnsiDegreesText(double degrees);

// ---- Call indicators ------------------------------------------------------------------------

void DecodeAnsiForwardCallIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiBackwardCallIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiOptionalBackwardCallIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiInformationRequestIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiRedirectionInformation(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCallingPartyCategory(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiEventInformation(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiUserToUserIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCauseIndicators(QuorvanDecoder& qd, int index, int length);

// ---- Circuit and service indicators ---------------------------------------------------------

void DecodeAnsiCircuitGroupSupervisionType(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCircuitStateIndicator(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCircuitGroupCharacteristics(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiCircuitValidationResponse(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiNotificationIndicator(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiServiceActivation(QuorvanDecoder& qd, int index, int length);
void DecodeAnsiOriginatingLineInfo(QuorvanDecoder& qd, int index, int length);

// Start-up: registers the decoders above under their decode numbers.
void RegisterAnsiIsupDecoders();

}  // namespace quorvan
