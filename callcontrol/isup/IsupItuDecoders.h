// Built-in decoders of ITU-T ISUP parameters: addresses, cause, user service
// information, call indicators, circuit-group, reference and transport
// parameters. Each takes a view of exactly the parameter's octets (or, in
// the older form, the buffer index of the parameter's first content octet and
// the parameter's length), prints its own lines (empty indent, unless it
// takes one) and reads only what it prints; the message walk has placed every
// parameter already, so nothing here moves the next one.
//
// The decoders are registered under their decode numbers (1000 + the
// parameter code) by RegisterItuIsupDecoders; the other call-control
// decoders call them directly where they share a layout.
#pragma once

#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// ---- Addresses ------------------------------------------------------------------------------

void DecodeItuCalledPartyNumber(DecodeContext& ctx, int index, int length);
void DecodeItuSubsequentNumber(DecodeContext& ctx, int index, int length);
// name: the label of the digit line ("Calling Party Number", "Last Diverting
// Line Identity" ...).
void DecodeItuCallingPartyNumber(DecodeContext& ctx, int index, int length, std::string_view name);
void DecodeItuRedirectingNumber(DecodeContext& ctx, int index, int length);
void DecodeItuRedirectionNumber(DecodeContext& ctx, int index, int length);
void DecodeItuConnectedNumber(DecodeContext& ctx, int index, int length);
// Original called number, called IN number: name labels the digit line.
void DecodeItuNamedNumber(DecodeContext& ctx, int index, int length, std::string_view name);
void DecodeItuTransitNetworkSelection(DecodeContext& ctx, int index, int length);

// ---- Cause ----------------------------------------------------------------------------------

void DecodeItuCauseIndicators(DecodeContext& ctx, int index, int length);
// The texts of the location (4 bits) and of the cause value (7 bits).
std::string_view ItuCauseLocationText(int location);
std::string_view ItuCauseValueText(int cause);
// The cause value octet at index (class, value, extension) with its octet
// line named by octetNumber.
void PrintItuCauseValueOctet(DecodeContext& ctx, int index, int octetNumber);

// ---- User service information ---------------------------------------------------------------

// The octets of a bearer capability from its octet 3 on; every line is
// indented by indentText and one blank. Octet 3 is printed whatever the
// count.
void DecodeItuUserServiceInfo(DecodeContext& ctx, int index, int count,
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

void DecodeItuCircuitStateIndicator(DecodeContext& ctx, int index, int length);
void DecodeItuAutomaticCongestionLevel(DecodeContext& ctx, int index, int length);
void DecodeItuOptionalBackwardCallIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuUserToUserIndicators(DecodeContext& ctx, int index, int length);
// Call history information and propagation delay counter: label names the
// value line.
void DecodeItuPropagationDelay(DecodeContext& ctx, int index, int length, std::string_view label);
void DecodeItuAccessDeliveryInformation(DecodeContext& ctx, int index, int length);
void DecodeItuTransmissionMediumUsed(DecodeContext& ctx, int index, int length);
void DecodeItuTransmissionMediumRequirementPrime(DecodeContext& ctx, int index, int length);
void DecodeItuEchoControlInformation(DecodeContext& ctx, int index, int length);
void DecodeItuHopCounter(DecodeContext& ctx, int index, int length);

// ---- Supplementary-service indicators -------------------------------------------------------

void DecodeItuGenericNotificationIndicator(DecodeContext& ctx, int index, int length);
void DecodeItuServiceActivation(DecodeContext& ctx, int index, int length);
void DecodeItuCallDiversionInformation(DecodeContext& ctx, int index, int length);
void DecodeItuMlppPrecedence(DecodeContext& ctx, int index, int length);
void DecodeItuMcidRequestIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuMcidResponseIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuRedirectionNumberRestriction(DecodeContext& ctx, int index, int length);
void DecodeItuCallTransferReference(DecodeContext& ctx, int index, int length);
void DecodeItuLoopPreventionIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuCcss(DecodeContext& ctx, int index, int length);
void DecodeItuCollectCallRequest(DecodeContext& ctx, int index, int length);

// ---- Treatment, routing and national indicators ---------------------------------------------

void DecodeItuBackwardGvns(DecodeContext& ctx, int index, int length);
void DecodeItuNetworkManagementControls(DecodeContext& ctx, int index, int length);
void DecodeItuCallDiversionTreatmentIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuCallOfferingTreatmentIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuConferenceTreatmentIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuUidActionIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuUidCapabilityIndicators(DecodeContext& ctx, int index, int length);
void DecodeItuCallTransferIndicator(DecodeContext& ctx, int index, int length);
void DecodeItuReroutingIndicators(DecodeContext& ctx, int index, int length);
// Exactly one octet.
void DecodeItuAdditionalChargingInformation(DecodeContext& ctx, int index, int length);

// ---- Numbers, digits and identities --------------------------------------------------------

void DecodeItuLocationNumber(DecodeContext& ctx, int index, int length);
void DecodeItuCallTransferNumber(DecodeContext& ctx, int index, int length);
void DecodeItuForwardGvns(DecodeContext& ctx, int index, int length);
void DecodeItuGenericNumber(DecodeContext& ctx, int index, int length);
void DecodeItuGenericDigits(DecodeContext& ctx, int index, int length);
// The name's octets print as characters, control characters as blanks.
void DecodeItuCallingName(DecodeContext& ctx, int index, int length);
// Exactly five octets.
void DecodeItuCallIdentity(DecodeContext& ctx, int index, int length);

// ---- Compatibility and transported information ---------------------------------------------

void DecodeItuMessageCompatibilityInformation(DecodeContext& ctx, int index, int length);
// Upgraded parameters are named from the loaded call-control configuration.
void DecodeItuParameterCompatibilityInformation(DecodeContext& ctx, int index, int length);
// The components after octet 1 go to the BER printer of IsupLines.h.
void DecodeItuRemoteOperations(DecodeContext& ctx, int index, int length);
void DecodeItuUserTeleserviceInformation(DecodeContext& ctx, int index, int length);
// Octets 1 to 3a of an application transport parameter (context
// identifier, instruction indicators, segmentation), shared with BICC.
void PrintApplicationTransportHeader(DecodeContext& ctx, int index);
void DecodeItuApplicationTransport(DecodeContext& ctx, int index, int length);

// Start-up: registers the decoders above under their decode numbers.
void RegisterItuIsupDecoders();

}  // namespace quorvan
