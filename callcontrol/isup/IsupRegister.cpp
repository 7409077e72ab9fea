// The decode numbers of the ITU-T ISUP decoders of IsupItuDecoders.h. The
// dispatcher's own rows send the ANSI numbers that share a decoder (2003,
// 2006, 2015, 2016, 2022, 2034, 2037) and the captions of 1010, 1040 and
// 1111 here.
#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/isup/IsupItuDecoders.h"

namespace quorvan {
namespace {

constexpr ParameterDecoderRow kRows[] = {
    {1001, Viewed<DecodeItuCallReference>},
    {1002, Viewed<DecodeItuTransmissionMediumRequirement>},
    {1003, Viewed<DecodeItuAccessTransport>},
    {1004, Plain<DecodeItuCalledPartyNumber>},
    {1005, Plain<DecodeItuSubsequentNumber>},
    {1006, Viewed<DecodeItuNatureOfConnectionIndicators>},
    {1007, Viewed<DecodeItuForwardCallIndicators>},
    {1008, Viewed<DecodeItuOptionalForwardCallIndicators>},
    {1009, Viewed<DecodeItuCallingPartysCategory>},
    {1010, Named<DecodeItuCallingPartyNumber>},
    {1011, Plain<DecodeItuRedirectingNumber>},
    {1012, Plain<DecodeItuRedirectionNumber>},
    {1013, Viewed<DecodeItuConnectionRequest>},
    {1014, Viewed<DecodeItuInformationRequestIndicators>},
    {1015, Viewed<DecodeItuInformationIndicators>},
    {1016, Viewed<DecodeItuContinuityIndicators>},
    {1017, Viewed<DecodeItuBackwardCallIndicators>},
    {1018, Plain<DecodeItuCauseIndicators>},
    {1019, Viewed<DecodeItuRedirectionInformation>},
    {1021, Viewed<DecodeItuCircuitGroupSupervisionMessageType>},
    {1022, Viewed<DecodeItuRangeAndStatus>},
    {1024, Viewed<DecodeItuFacilityIndicator>},
    {1026, Viewed<DecodeItuClosedUserGroupInterlockCode>},
    {1029, Named<DecodeItuUserServiceInfo>},
    {1033, Plain<DecodeItuConnectedNumber>},
    {1034, Viewed<DecodeItuSuspendResumeIndicators>},
    {1035, Plain<DecodeItuTransitNetworkSelection>},
    {1036, Viewed<DecodeItuEventInformation>},
    {1037, Viewed<DecodeItuCircuitAssignmentMap>},
    {1040, Named<DecodeItuNamedNumber>},
    {1038, Plain<DecodeItuCircuitStateIndicator>},
    {1039, Plain<DecodeItuAutomaticCongestionLevel>},
    {1041, Plain<DecodeItuOptionalBackwardCallIndicators>},
    {1042, Plain<DecodeItuUserToUserIndicators>},
    {1046, Plain<DecodeItuAccessDeliveryInformation>},
    {1049, Named<DecodeItuPropagationDelay>},
    {1053, Plain<DecodeItuTransmissionMediumUsed>},
    {1055, Plain<DecodeItuEchoControlInformation>},
    {1061, Plain<DecodeItuHopCounter>},
    {1062, Plain<DecodeItuTransmissionMediumRequirementPrime>},
    {1044, Plain<DecodeItuGenericNotificationIndicator>},
    {1051, Plain<DecodeItuServiceActivation>},
    {1054, Plain<DecodeItuCallDiversionInformation>},
    {1058, Plain<DecodeItuMlppPrecedence>},
    {1059, Plain<DecodeItuMcidRequestIndicators>},
    {1060, Plain<DecodeItuMcidResponseIndicators>},
    {1064, Plain<DecodeItuRedirectionNumberRestriction>},
    {1067, Plain<DecodeItuCallTransferReference>},
    {1068, Plain<DecodeItuLoopPreventionIndicators>},
    {1075, Plain<DecodeItuCcss>},
    {1121, Plain<DecodeItuCollectCallRequest>},
    {1077, Plain<DecodeItuBackwardGvns>},
    {1091, Plain<DecodeItuNetworkManagementControls>},
    {1110, Plain<DecodeItuCallDiversionTreatmentIndicators>},
    {1112, Plain<DecodeItuCallOfferingTreatmentIndicators>},
    {1114, Plain<DecodeItuConferenceTreatmentIndicators>},
    {1116, Plain<DecodeItuUidActionIndicators>},
    {1117, Plain<DecodeItuUidCapabilityIndicators>},
    {1243, Plain<DecodeItuCallTransferIndicator>},
    {1248, Plain<DecodeItuReroutingIndicators>},
    {1250, Plain<DecodeItuAdditionalChargingInformation>},
    {1063, Plain<DecodeItuLocationNumber>},
    {1069, Plain<DecodeItuCallTransferNumber>},
    {1076, Plain<DecodeItuForwardGvns>},
    {1192, Plain<DecodeItuGenericNumber>},
    {1193, Plain<DecodeItuGenericDigits>},
    {1242, Plain<DecodeItuCallingName>},
    {1244, Plain<DecodeItuCallIdentity>},
    {1056, Plain<DecodeItuMessageCompatibilityInformation>},
    {1057, Plain<DecodeItuParameterCompatibilityInformation>},
    {1050, Plain<DecodeItuRemoteOperations>},
    {1052, Plain<DecodeItuUserTeleserviceInformation>},
    {1120, Plain<DecodeItuApplicationTransport>},
};

}  // namespace

void RegisterItuIsupDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
