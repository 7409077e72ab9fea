// Built-in decoders of ITU-T ISUP parameters: addresses, cause, user service
// information, call indicators, circuit-group, reference and transport
// parameters. Each takes the buffer index of the parameter's first content
// octet and the parameter's length, prints its own lines (empty indent,
// unless it takes one) and reads only what it prints; the message walk has
// placed every parameter already, so nothing here moves the next one.
//
// The decoders are registered under their decode numbers (1000 + the
// parameter code) by RegisterItuIsupDecoders; the other call-control
// decoders call them directly where they share a layout.
#pragma once

#include <string_view>

namespace quorvan {

class QuorvanDecoder;

// ---- Addresses ------------------------------------------------------------------------------

void DecodeItuCalledPartyNumber(QuorvanDecoder& qd, int index, int length);
void DecodeItuSubsequentNumber(QuorvanDecoder& qd, int index, int length);
// name: the label of the digit line ("Calling Party Number", "Last Diverting
// Line Identity" ...).
void DecodeItuCallingPartyNumber(QuorvanDecoder& qd, int index, int length, std::string_view name);
void DecodeItuRedirectingNumber(QuorvanDecoder& qd, int index, int length);
void DecodeItuRedirectionNumber(QuorvanDecoder& qd, int index, int length);
void DecodeItuConnectedNumber(QuorvanDecoder& qd, int index, int length);
// Original called number, called IN number: name labels the digit line.
void DecodeItuNamedNumber(QuorvanDecoder& qd, int index, int length, std::string_view name);
void DecodeItuTransitNetworkSelection(QuorvanDecoder& qd, int index, int length);

// ---- Cause ----------------------------------------------------------------------------------

void DecodeItuCauseIndicators(QuorvanDecoder& qd, int index, int length);
// The texts of the location (4 bits) and of the cause value (7 bits).
std::string_view ItuCauseLocationText(int location);
std::string_view ItuCauseValueText(int cause);
// The cause value octet at index (class, value, extension) with its octet
// line named by octetNumber.
void PrintItuCauseValueOctet(QuorvanDecoder& qd, int index, int octetNumber);

// ---- User service information ---------------------------------------------------------------

// The octets of a bearer capability from its octet 3 on; every line is
// indented by indentText and one blank. Octet 3 is printed whatever the
// count.
void DecodeItuUserServiceInfo(QuorvanDecoder& qd, int index, int count,
                              std::string_view indentText);

// ---- Call indicators ------------------------------------------------------------------------

void DecodeItuTransmissionMediumRequirement(QuorvanDecoder& qd, int index, int length);
void DecodeItuNatureOfConnectionIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuForwardCallIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuOptionalForwardCallIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallingPartysCategory(QuorvanDecoder& qd, int index, int length);
void DecodeItuInformationRequestIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuInformationIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuContinuityIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuBackwardCallIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuRedirectionInformation(QuorvanDecoder& qd, int index, int length);
void DecodeItuFacilityIndicator(QuorvanDecoder& qd, int index, int length);
void DecodeItuSuspendResumeIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuEventInformation(QuorvanDecoder& qd, int index, int length);

// ---- Circuit group, reference and transport -------------------------------------------------

void DecodeItuCircuitGroupSupervisionMessageType(QuorvanDecoder& qd, int index, int length);
// Circuit lines from the message's circuit code, with texts by its type.
void DecodeItuRangeAndStatus(QuorvanDecoder& qd, int index, int length);
void DecodeItuCircuitAssignmentMap(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallReference(QuorvanDecoder& qd, int index, int length);
void DecodeItuConnectionRequest(QuorvanDecoder& qd, int index, int length);
void DecodeItuAccessTransport(QuorvanDecoder& qd, int index, int length);
void DecodeItuClosedUserGroupInterlockCode(QuorvanDecoder& qd, int index, int length);

// ---- Set-up indicators ----------------------------------------------------------------------

void DecodeItuCircuitStateIndicator(QuorvanDecoder& qd, int index, int length);
void DecodeItuAutomaticCongestionLevel(QuorvanDecoder& qd, int index, int length);
void DecodeItuOptionalBackwardCallIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuUserToUserIndicators(QuorvanDecoder& qd, int index, int length);
// Call history information and propagation delay counter: label names the
// value line.
void DecodeItuPropagationDelay(QuorvanDecoder& qd, int index, int length, std::string_view label);
void DecodeItuAccessDeliveryInformation(QuorvanDecoder& qd, int index, int length);
void DecodeItuTransmissionMediumUsed(QuorvanDecoder& qd, int index, int length);
void DecodeItuTransmissionMediumRequirementPrime(QuorvanDecoder& qd, int index, int length);
void DecodeItuEchoControlInformation(QuorvanDecoder& qd, int index, int length);
void DecodeItuHopCounter(QuorvanDecoder& qd, int index, int length);

// ---- Supplementary-service indicators -------------------------------------------------------

void DecodeItuGenericNotificationIndicator(QuorvanDecoder& qd, int index, int length);
void DecodeItuServiceActivation(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallDiversionInformation(QuorvanDecoder& qd, int index, int length);
void DecodeItuMlppPrecedence(QuorvanDecoder& qd, int index, int length);
void DecodeItuMcidRequestIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuMcidResponseIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuRedirectionNumberRestriction(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallTransferReference(QuorvanDecoder& qd, int index, int length);
void DecodeItuLoopPreventionIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuCcss(QuorvanDecoder& qd, int index, int length);
void DecodeItuCollectCallRequest(QuorvanDecoder& qd, int index, int length);

// ---- Treatment, routing and national indicators ---------------------------------------------

void DecodeItuBackwardGvns(QuorvanDecoder& qd, int index, int length);
void DecodeItuNetworkManagementControls(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallDiversionTreatmentIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallOfferingTreatmentIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuConferenceTreatmentIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuUidActionIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuUidCapabilityIndicators(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallTransferIndicator(QuorvanDecoder& qd, int index, int length);
void DecodeItuReroutingIndicators(QuorvanDecoder& qd, int index, int length);
// Exactly one octet.
void DecodeItuAdditionalChargingInformation(QuorvanDecoder& qd, int index, int length);

// ---- Numbers, digits and identities --------------------------------------------------------

void DecodeItuLocationNumber(QuorvanDecoder& qd, int index, int length);
void DecodeItuCallTransferNumber(QuorvanDecoder& qd, int index, int length);
void DecodeItuForwardGvns(QuorvanDecoder& qd, int index, int length);
void DecodeItuGenericNumber(QuorvanDecoder& qd, int index, int length);
void DecodeItuGenericDigits(QuorvanDecoder& qd, int index, int length);
// The name's octets print as characters, control characters as blanks.
void DecodeItuCallingName(QuorvanDecoder& qd, int index, int length);
// Exactly five octets.
void DecodeItuCallIdentity(QuorvanDecoder& qd, int index, int length);

// ---- Compatibility and transported information ---------------------------------------------

void DecodeItuMessageCompatibilityInformation(QuorvanDecoder& qd, int index, int length);
// Upgraded parameters are named from the loaded call-control configuration.
void DecodeItuParameterCompatibilityInformation(QuorvanDecoder& qd, int index, int length);
// The components after octet 1 go to the BER printer of IsupLines.h.
void DecodeItuRemoteOperations(QuorvanDecoder& qd, int index, int length);
void DecodeItuUserTeleserviceInformation(QuorvanDecoder& qd, int index, int length);
// Octets 1 to 3a of an application transport parameter (context
// identifier, instruction indicators, segmentation), shared with BICC.
void PrintApplicationTransportHeader(QuorvanDecoder& qd, int index);
void DecodeItuApplicationTransport(QuorvanDecoder& qd, int index, int length);

// Start-up: registers the decoders above under their decode numbers.
void RegisterItuIsupDecoders();

}  // namespace quorvan
