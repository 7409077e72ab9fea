// The decode numbers of the ANSI ISUP decoders of IsupAnsiDecoders.h (2000 +
// the parameter code). The dispatcher's own rows send the ANSI numbers that
// share an ITU-T decoder there, and the captions of 2011 and 2040 here.
#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupLines.h"

namespace quorvan {
namespace {

// The redirecting number returns the count of octets it read; the
// dispatcher goes on after the whole parameter.
int Redirecting(DecodeContext& ctx, const ParameterCall& call) {
    DecodeAnsiRedirectingNumber(ctx, call.octets, call.caption);
    return call.octets.Remaining();
}

constexpr ParameterDecoderRow kRows[] = {
    // Call indicators.
    {2007, Viewed<DecodeAnsiForwardCallIndicators>},
    {2009, Viewed<DecodeAnsiCallingPartyCategory>},
    {2014, Viewed<DecodeAnsiInformationRequestIndicators>},
    {2017, Viewed<DecodeAnsiBackwardCallIndicators>},
    {2018, Viewed<DecodeAnsiCauseIndicators>},
    {2019, Viewed<DecodeAnsiRedirectionInformation>},
    {2036, Viewed<DecodeAnsiEventInformation>},
    {2041, Viewed<DecodeAnsiOptionalBackwardCallIndicators>},
    {2042, Viewed<DecodeAnsiUserToUserIndicators>},
    // Circuit and service indicators.
    {2021, Viewed<DecodeAnsiCircuitGroupSupervisionType>},
    {2038, Viewed<DecodeAnsiCircuitStateIndicator>},
    {2051, Viewed<DecodeAnsiServiceActivation>},
    {2225, Viewed<DecodeAnsiNotificationIndicator>},
    {2229, Viewed<DecodeAnsiCircuitGroupCharacteristics>},
    {2230, Viewed<DecodeAnsiCircuitValidationResponse>},
    {2234, Viewed<DecodeAnsiOriginatingLineInfo>},
    // Numbers and digits.
    {2004, Viewed<DecodeAnsiCalledPartyNumber>},
    {2010, Viewed<DecodeAnsiCallingPartyNumber>},
    {2011, Redirecting},
    {2235, Viewed<DecodeAnsiChargeNumber>},
    {2192, Viewed<DecodeAnsiGenericAddress>},
    {2193, Viewed<DecodeAnsiGenericDigits>},
    // User service information.
    {2029, Onward<DecodeAnsiUserServiceInfo>},
    // Carrier, trunk and office identification.
    {2035, Viewed<DecodeAnsiTransitNetworkSelection>},
    {2197, Viewed<DecodeAnsiCarrierIdentification>},
    {2238, Viewed<DecodeAnsiCarrierSelectionInfo>},
    {2196, Viewed<DecodeAnsiJurisdictionInfo>},
    {2231, Viewed<DecodeAnsiOutgoingTrunkGroupNumber>},
    {2233, Viewed<DecodeAnsiClli>},
    {2232, Viewed<DecodeAnsiCircuitIdentificationName>},
    {2198, Viewed<DecodeAnsiBusinessGroup>},
    // Generic name, geodetic location, network transport.
    {2199, Viewed<DecodeAnsiGenericName>},
    {2129, Viewed<DecodeAnsiCallingGeodeticLocation>},
    {2239, Onward<DecodeAnsiNetworkTransport>},
};

}  // namespace

void RegisterAnsiIsupDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
