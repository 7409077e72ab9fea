// Built-in decoders of ITU-T ISUP parameters: addresses, cause, user service
// information, call indicators, circuit-group, reference and transport
// parameters. Each takes a view of exactly the parameter's octets (the user
// service and user teleservice information and the forward GVNS, which read
// on past a short parameter, a view from its first octet on and its length),
// prints its own lines (empty indent, unless it takes one) and reads only
// what it prints; the message walk has placed every parameter already, so
// nothing here moves the next one.
//
// The decoders are registered under their decode numbers (1000 + the
// parameter code) by RegisterItuIsupDecoders; the other call-control
// decoders call them directly where they share a layout.
#pragma once

#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class OutputPrinter;
class QuorvanDecoder;

// ---- Addresses ------------------------------------------------------------------------------

void DecodeItuCalledPartyNumber(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuSubsequentNumber(DecodeContext& ctx, const OctetView& parameter);
// name: the label of the digit line ("Calling Party Number", "Last Diverting
// Line Identity" ...).
void DecodeItuCallingPartyNumber(DecodeContext& ctx, const OctetView& parameter,
                                 std::string_view name);
void DecodeItuRedirectingNumber(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuRedirectionNumber(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuConnectedNumber(DecodeContext& ctx, const OctetView& parameter);
// Original called number, called IN number: name labels the digit line.
void DecodeItuNamedNumber(DecodeContext& ctx, const OctetView& parameter, std::string_view name);
void DecodeItuTransitNetworkSelection(DecodeContext& ctx, const OctetView& parameter);

// ---- Cause ----------------------------------------------------------------------------------

void DecodeItuCauseIndicators(DecodeContext& ctx, const OctetView& parameter);
// The texts of the location (4 bits) and of the cause value (7 bits).
std::string_view ItuCauseLocationText(int location);
std::string_view ItuCauseValueText(int cause);
// The cause value octet at the view's cursor (class, value, extension) with
// its octet line named by octetNumber.
void PrintItuCauseValueOctet(OutputPrinter& printer, const OctetView& octet, int octetNumber);

// ---- User service information ---------------------------------------------------------------

// The count octets of a bearer capability from its octet 3 on, at the
// view's cursor; every line is indented by indentText and one blank. Octet 3
// is printed whatever the count, so the view may reach past the count.
void DecodeItuUserServiceInfo(DecodeContext& ctx, const OctetView& octets, int count,
                              std::string_view indentText);

// ---- Call indicators ------------------------------------------------------------------------

void DecodeItuTransmissionMediumRequirement(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuNatureOfConnectionIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuForwardCallIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuOptionalForwardCallIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallingPartysCategory(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuInformationRequestIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuInformationIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuContinuityIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuRedirectionInformation(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuFacilityIndicator(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuSuspendResumeIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuEventInformation(DecodeContext& ctx, const OctetView& parameter);

// ---- Circuit group, reference and transport -------------------------------------------------

void DecodeItuCircuitGroupSupervisionMessageType(DecodeContext& ctx, const OctetView& parameter);
// Circuit lines from the message's circuit code, with texts by its type.
void DecodeItuRangeAndStatus(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCircuitAssignmentMap(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallReference(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuConnectionRequest(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuAccessTransport(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuClosedUserGroupInterlockCode(DecodeContext& ctx, const OctetView& parameter);

// ---- Set-up indicators ----------------------------------------------------------------------

void DecodeItuCircuitStateIndicator(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuAutomaticCongestionLevel(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuOptionalBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuUserToUserIndicators(DecodeContext& ctx, const OctetView& parameter);
// Call history information and propagation delay counter: label names the
// value line.
void DecodeItuPropagationDelay(DecodeContext& ctx, const OctetView& parameter,
                               std::string_view label);
void DecodeItuAccessDeliveryInformation(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuTransmissionMediumUsed(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuTransmissionMediumRequirementPrime(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuEchoControlInformation(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuHopCounter(DecodeContext& ctx, const OctetView& parameter);

// ---- Supplementary-service indicators -------------------------------------------------------

void DecodeItuGenericNotificationIndicator(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuServiceActivation(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallDiversionInformation(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuMlppPrecedence(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuMcidRequestIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuMcidResponseIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuRedirectionNumberRestriction(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallTransferReference(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuLoopPreventionIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCcss(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCollectCallRequest(DecodeContext& ctx, const OctetView& parameter);

// ---- Treatment, routing and national indicators ---------------------------------------------

void DecodeItuBackwardGvns(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuNetworkManagementControls(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallDiversionTreatmentIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallOfferingTreatmentIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuConferenceTreatmentIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuUidActionIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuUidCapabilityIndicators(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallTransferIndicator(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuReroutingIndicators(DecodeContext& ctx, const OctetView& parameter);
// Exactly one octet.
void DecodeItuAdditionalChargingInformation(DecodeContext& ctx, const OctetView& parameter);

// ---- Numbers, digits and identities --------------------------------------------------------

void DecodeItuLocationNumber(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuCallTransferNumber(DecodeContext& ctx, const OctetView& parameter);
// The length octets at the view's cursor; the sections are read as their
// length octets say, so the view may reach past them.
void DecodeItuForwardGvns(DecodeContext& ctx, const OctetView& octets, int length);
void DecodeItuGenericNumber(DecodeContext& ctx, const OctetView& parameter);
void DecodeItuGenericDigits(DecodeContext& ctx, const OctetView& parameter);
// The name's octets print as characters, control characters as blanks.
void DecodeItuCallingName(DecodeContext& ctx, const OctetView& parameter);
// Exactly five octets.
void DecodeItuCallIdentity(DecodeContext& ctx, const OctetView& parameter);

// ---- Compatibility and transported information ---------------------------------------------

void DecodeItuMessageCompatibilityInformation(DecodeContext& ctx, const OctetView& parameter);
// Upgraded parameters are named from the loaded call-control configuration.
void DecodeItuParameterCompatibilityInformation(DecodeContext& ctx, const OctetView& parameter);
// The components after octet 1 go to the BER printer of IsupLines.h.
void DecodeItuRemoteOperations(DecodeContext& ctx, const OctetView& parameter);
// The length octets at the view's cursor; octets 4 and 4a are read as they
// stand, also past a shorter parameter, so the view may reach past them.
void DecodeItuUserTeleserviceInformation(DecodeContext& ctx, const OctetView& octets, int length);
// Octets 1 to 3a of an application transport parameter (context
// identifier, instruction indicators, segmentation), shared with BICC.
void PrintApplicationTransportHeader(OutputPrinter& printer, const OctetView& octets);
void DecodeItuApplicationTransport(DecodeContext& ctx, const OctetView& parameter);

// Start-up: registers the decoders above under their decode numbers.
void RegisterItuIsupDecoders();

}  // namespace quorvan
