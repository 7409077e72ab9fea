// The decode numbers of the ANSI ISUP decoders of IsupAnsiDecoders.h (2000 +
// the parameter code). The dispatcher's own rows send the ANSI numbers that
// share an ITU-T decoder there, and the captions of 2011 and 2040 here.
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/ParameterDecoderRows.h"

namespace quorvan {
namespace {

// The redirecting number moves its own copy of the index; the dispatcher
// drops it.
int Redirecting(DecodeContext& ctx, const ParameterCall& call) {
    int index = call.index;
    DecodeAnsiRedirectingNumber(ctx, index, call.length, call.caption);
    return call.index + call.length;
}

constexpr ParameterDecoderRow kRows[] = {
    // Call indicators.
    {2007, Plain<DecodeAnsiForwardCallIndicators>},
    {2009, Plain<DecodeAnsiCallingPartyCategory>},
    {2014, Plain<DecodeAnsiInformationRequestIndicators>},
    {2017, Plain<DecodeAnsiBackwardCallIndicators>},
    {2018, Plain<DecodeAnsiCauseIndicators>},
    {2019, Plain<DecodeAnsiRedirectionInformation>},
    {2036, Plain<DecodeAnsiEventInformation>},
    {2041, Plain<DecodeAnsiOptionalBackwardCallIndicators>},
    {2042, Plain<DecodeAnsiUserToUserIndicators>},
    // Circuit and service indicators.
    {2021, Plain<DecodeAnsiCircuitGroupSupervisionType>},
    {2038, Plain<DecodeAnsiCircuitStateIndicator>},
    {2051, Plain<DecodeAnsiServiceActivation>},
    {2225, Plain<DecodeAnsiNotificationIndicator>},
    {2229, Plain<DecodeAnsiCircuitGroupCharacteristics>},
    {2230, Plain<DecodeAnsiCircuitValidationResponse>},
    {2234, Plain<DecodeAnsiOriginatingLineInfo>},
    // Numbers and digits.
    {2004, Plain<DecodeAnsiCalledPartyNumber>},
    {2010, Plain<DecodeAnsiCallingPartyNumber>},
    {2011, Redirecting},
    {2235, Plain<DecodeAnsiChargeNumber>},
    {2192, Plain<DecodeAnsiGenericAddress>},
    {2193, Plain<DecodeAnsiGenericDigits>},
    // User service information.
    {2029, Plain<DecodeAnsiUserServiceInfo>},
    // Carrier, trunk and office identification.
    {2035, Plain<DecodeAnsiTransitNetworkSelection>},
    {2197, Plain<DecodeAnsiCarrierIdentification>},
    {2238, Plain<DecodeAnsiCarrierSelectionInfo>},
    {2196, Plain<DecodeAnsiJurisdictionInfo>},
    {2231, Plain<DecodeAnsiOutgoingTrunkGroupNumber>},
    {2233, Plain<DecodeAnsiClli>},
    {2232, Plain<DecodeAnsiCircuitIdentificationName>},
    {2198, Plain<DecodeAnsiBusinessGroup>},
    // Generic name, geodetic location, network transport.
    {2199, Plain<DecodeAnsiGenericName>},
    {2129, Plain<DecodeAnsiCallingGeodeticLocation>},
    {2239, Plain<DecodeAnsiNetworkTransport>},
};

}  // namespace

void RegisterAnsiIsupDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
