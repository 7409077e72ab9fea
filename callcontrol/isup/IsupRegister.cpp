// The decode numbers of the ITU-T ISUP decoders of IsupItuDecoders.h. The
// dispatcher's own rows send the ANSI numbers that share a decoder (2003,
// 2006, 2015, 2016, 2022, 2034, 2037) and the captions of 1010, 1040 and
// 1111 here.
#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"

namespace quorvan {
namespace {

constexpr ParameterDecoderRow kRows[] = {
    {1001, Viewed<DecodeItuCallReference>},
    {1002, Viewed<DecodeItuTransmissionMediumRequirement>},
    {1003, Viewed<DecodeItuAccessTransport>},
    {1004, Viewed<DecodeItuCalledPartyNumber>},
    {1005, Viewed<DecodeItuSubsequentNumber>},
    {1006, Viewed<DecodeItuNatureOfConnectionIndicators>},
    {1007, Viewed<DecodeItuForwardCallIndicators>},
    {1008, Viewed<DecodeItuOptionalForwardCallIndicators>},
    {1009, Viewed<DecodeItuCallingPartysCategory>},
    {1010, ViewedNamed<DecodeItuCallingPartyNumber>},
    {1011, Viewed<DecodeItuRedirectingNumber>},
    {1012, Viewed<DecodeItuRedirectionNumber>},
    {1013, Viewed<DecodeItuConnectionRequest>},
    {1014, Viewed<DecodeItuInformationRequestIndicators>},
    {1015, Viewed<DecodeItuInformationIndicators>},
    {1016, Viewed<DecodeItuContinuityIndicators>},
    {1017, Viewed<DecodeItuBackwardCallIndicators>},
    {1018, Viewed<DecodeItuCauseIndicators>},
    {1019, Viewed<DecodeItuRedirectionInformation>},
    {1021, Viewed<DecodeItuCircuitGroupSupervisionMessageType>},
    {1022, Viewed<DecodeItuRangeAndStatus>},
    {1024, Viewed<DecodeItuFacilityIndicator>},
    {1026, Viewed<DecodeItuClosedUserGroupInterlockCode>},
    {1029,
     [](DecodeContext& ctx, const ParameterCall& call) {
         DecodeItuUserServiceInfo(ctx, ParameterOctetsOnward(call), call.octets.Remaining(),
                                  call.caption);
         return call.octets.Remaining();
     }},
    {1033, Viewed<DecodeItuConnectedNumber>},
    {1034, Viewed<DecodeItuSuspendResumeIndicators>},
    {1035, Viewed<DecodeItuTransitNetworkSelection>},
    {1036, Viewed<DecodeItuEventInformation>},
    {1037, Viewed<DecodeItuCircuitAssignmentMap>},
    {1040, ViewedNamed<DecodeItuNamedNumber>},
    {1038, Viewed<DecodeItuCircuitStateIndicator>},
    {1039, Viewed<DecodeItuAutomaticCongestionLevel>},
    {1041, Viewed<DecodeItuOptionalBackwardCallIndicators>},
    {1042, Viewed<DecodeItuUserToUserIndicators>},
    {1046, Viewed<DecodeItuAccessDeliveryInformation>},
    {1049, ViewedNamed<DecodeItuPropagationDelay>},
    {1053, Viewed<DecodeItuTransmissionMediumUsed>},
    {1055, Viewed<DecodeItuEchoControlInformation>},
    {1061, Viewed<DecodeItuHopCounter>},
    {1062, Viewed<DecodeItuTransmissionMediumRequirementPrime>},
    {1044, Viewed<DecodeItuGenericNotificationIndicator>},
    {1051, Viewed<DecodeItuServiceActivation>},
    {1054, Viewed<DecodeItuCallDiversionInformation>},
    {1058, Viewed<DecodeItuMlppPrecedence>},
    {1059, Viewed<DecodeItuMcidRequestIndicators>},
    {1060, Viewed<DecodeItuMcidResponseIndicators>},
    {1064, Viewed<DecodeItuRedirectionNumberRestriction>},
    {1067, Viewed<DecodeItuCallTransferReference>},
    {1068, Viewed<DecodeItuLoopPreventionIndicators>},
    {1075, Viewed<DecodeItuCcss>},
    {1121, Viewed<DecodeItuCollectCallRequest>},
    {1077, Viewed<DecodeItuBackwardGvns>},
    {1091, Viewed<DecodeItuNetworkManagementControls>},
    {1110, Viewed<DecodeItuCallDiversionTreatmentIndicators>},
    {1112, Viewed<DecodeItuCallOfferingTreatmentIndicators>},
    {1114, Viewed<DecodeItuConferenceTreatmentIndicators>},
    {1116, Viewed<DecodeItuUidActionIndicators>},
    {1117, Viewed<DecodeItuUidCapabilityIndicators>},
    {1243, Viewed<DecodeItuCallTransferIndicator>},
    {1248, Viewed<DecodeItuReroutingIndicators>},
    {1250, Viewed<DecodeItuAdditionalChargingInformation>},
    {1063, Viewed<DecodeItuLocationNumber>},
    {1069, Viewed<DecodeItuCallTransferNumber>},
    {1076, Onward<DecodeItuForwardGvns>},
    {1192, Viewed<DecodeItuGenericNumber>},
    {1193, Viewed<DecodeItuGenericDigits>},
    {1242, Viewed<DecodeItuCallingName>},
    {1244, Viewed<DecodeItuCallIdentity>},
    {1056, Viewed<DecodeItuMessageCompatibilityInformation>},
    {1057, Viewed<DecodeItuParameterCompatibilityInformation>},
    {1050, Viewed<DecodeItuRemoteOperations>},
    {1052, Onward<DecodeItuUserTeleserviceInformation>},
    {1120, Viewed<DecodeItuApplicationTransport>},
};

}  // namespace

void RegisterItuIsupDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
