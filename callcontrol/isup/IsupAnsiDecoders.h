// Built-in decoders of ANSI ISUP parameters: user service information,
// numbers and digits, carrier, trunk and office identification, generic
// name, calling geodetic location, network transport, and the call, circuit
// and service indicators. Each takes a view of exactly the parameter's
// octets (the user service information and the network transport, which
// read on past a short parameter, a view from its first octet on and its
// length), prints its own lines with an empty indent (the network transport
// with one blank) and reads only what it prints; the message walk has placed
// every parameter already.
//
// The decoders are registered under their decode numbers (2000 + the
// parameter code) by RegisterAnsiIsupDecoders. The line shapes, digit
// strings and the cause decoder are those of the ITU-T decoders.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// ---- User service information ---------------------------------------------------------------

// Octets 1, 2, 2.1, 2a, 2b, 3 to 3d, 4 and 5 of the count octets at the
// view's cursor; no length check (octet 1 is printed whatever the count, so
// the view may reach past the count).
void DecodeAnsiUserServiceInfo(DecodeContext& ctx, const OctetView& octets, int count);

// ---- Numbers and digits ---------------------------------------------------------------------

void DecodeAnsiCalledPartyNumber(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCallingPartyNumber(DecodeContext& ctx, const OctetView& parameter);
// Redirecting and original called number: caption labels the digit line;
// returns the count of octets read (0 after the invalid-length report).
int DecodeAnsiRedirectingNumber(DecodeContext& ctx, const OctetView& parameter,
                                std::string_view caption);
void DecodeAnsiChargeNumber(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiGenericAddress(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiGenericDigits(DecodeContext& ctx, const OctetView& parameter);

// ---- Carrier, trunk and office identification -----------------------------------------------

void DecodeAnsiTransitNetworkSelection(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCarrierIdentification(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCarrierSelectionInfo(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiJurisdictionInfo(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiOutgoingTrunkGroupNumber(DecodeContext& ctx, const OctetView& parameter);
// Location characters print control characters as blanks.
void DecodeAnsiClli(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCircuitIdentificationName(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiBusinessGroup(DecodeContext& ctx, const OctetView& parameter);

// ---- Generic name, geodetic location, network transport -------------------------------------

// The name keeps all 8 bits of each octet; control characters print as blanks.
void DecodeAnsiGenericName(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCallingGeodeticLocation(DecodeContext& ctx, const OctetView& parameter);
// The embedded parameters of the length octets at the view's cursor are
// listed (code, name, length, octets), not decoded. A code octet that ends
// the parameter shows the octet after it as its length, so the view may
// reach past the length.
void DecodeAnsiNetworkTransport(DecodeContext& ctx, const OctetView& octets, int length);
// A latitude or longitude as printed: rounded to 6 decimals, half to even,
// without trailing zeros.
std::string AnsiDegreesText(double degrees);

// ---- Call indicators ------------------------------------------------------------------------

void DecodeAnsiForwardCallIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiOptionalBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiInformationRequestIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiRedirectionInformation(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCallingPartyCategory(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiEventInformation(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiUserToUserIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCauseIndicators(DecodeContext& ctx, const OctetView& parameter);

// ---- Circuit and service indicators ---------------------------------------------------------

void DecodeAnsiCircuitGroupSupervisionType(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCircuitStateIndicator(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCircuitGroupCharacteristics(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiCircuitValidationResponse(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiNotificationIndicator(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiServiceActivation(DecodeContext& ctx, const OctetView& parameter);
void DecodeAnsiOriginatingLineInfo(DecodeContext& ctx, const OctetView& parameter);

// Start-up: registers the decoders above under their decode numbers.
void RegisterAnsiIsupDecoders();

}  // namespace quorvan
