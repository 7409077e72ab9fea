// ITU-T ISUP call indicator parameters: one field table per parameter, one
// walk that prints each decoded octet's line and then its fields, and the
// three parameters printed as a single value line.
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::span<const ValueText> kNoRows{};

// ---- Nature of connection ----

constexpr ValueText kSatellite[] = {
    {0, "no satellite circuit in the connection"},
    {1, "one satellite circuit in the connection"},
    {2, "two satellite circuits in the connection"},
    {3, "spare"},
};
constexpr ValueText kContinuityCheck[] = {
    {0, "continuity check not required"},
    {1, "continuity check required on this circuit"},
    {2, "continuity check performed on a previous circuit"},
    {3, "spare"},
};
constexpr ValueText kOutgoingEcho[] = {
    {0, "outgoing echo control device not included"},
    {1, "outgoing echo control device included"},
};
constexpr BitField kNatureOfConnection[] = {
    {0, 0, 1, "Satellite indicator (BA)", kSatellite, ""},
    {0, 2, 3, "Continuity check indicator (DC)", kContinuityCheck, ""},
    {0, 4, 4, "Echo control device indicator (E)", kOutgoingEcho, ""},
    {0, 5, 7, "Spare (HGF)", kNoRows, ""},
};

// ---- Forward call indicators ----

constexpr ValueText kNationalInternational[] = {
    {0, "call to be treated as a national call"},
    {1, "call to be treated as a international call"},
};
constexpr ValueText kEndToEndMethod[] = {
    {0, "no end-to-end method available (only link-by-link method available)"},
    {1, "pass-along method available (national use)"},
    {2, "SCCP method available"},
    {3, "pass-along and SCCP methods available (national use)"},
};
constexpr ValueText kForwardInterworking[] = {
    {0, "no interworking encountered (No. 7 signalling all the way)"},
    {1, "interworking encountered"},
};
constexpr ValueText kEndToEndInformation[] = {
    {0, "no end-to-end information available"},
    {1, "end-to-end information available"},
};
constexpr ValueText kIsupUsed[] = {
    {0, "ISDN user part not used all the way"},
    {1, "ISDN user part used all the way"},
};
constexpr ValueText kIsupPreference[] = {
    {0, "ISDN user part preferred all the way"},
    {1, "ISDN user part not required all the way"},
    {2, "ISDN user part required all the way"},
    {3, "spare"},
};
constexpr ValueText kOriginatingAccess[] = {
    {0, "originating access non-ISDN"},
    {1, "originating access ISDN"},
};
constexpr ValueText kSccpMethod[] = {
    {0, "no indication"},
    {1, "connectionless method available (national use)"},
    {2, "connection oriented method available"},
    {3, "connectionless and connection oriented methods available (national use)"},
};
constexpr BitField kForwardCall[] = {
    {0, 0, 0, "National/international call indicator (A)", kNationalInternational, ""},
    {0, 1, 2, "End-to-end method indicator (CB)", kEndToEndMethod, ""},
    {0, 3, 3, "Interworking indicator (D)", kForwardInterworking, ""},
    {0, 4, 4, "End-to-end information indicator (E)", kEndToEndInformation, ""},
    {0, 5, 5, "ISDN user part indicator (F)", kIsupUsed, ""},
    {0, 6, 7, "ISDN user part preference indicator (HG)", kIsupPreference, ""},
    {1, 0, 0, "ISDN access indicator (I)", kOriginatingAccess, ""},
    {1, 1, 2, "SCCP method indicator (KJ)", kSccpMethod, ""},
    {1, 3, 3, "Spare (L)", kNoRows, ""},
    {1, 4, 7, "Reserved for national use (PONM)", kNoRows, ""},
};

// ---- Optional forward call indicators ----

constexpr ValueText kClosedUserGroupCall[] = {
    {0, "non-CUG call"},
    {1, "spare"},
    {2, "closed user group call, outgoing access allowed"},
    {3, "closed user group call, outgoing access not allowed"},
};
constexpr ValueText kSimpleSegmentation[] = {
    {0, "no additional information will be sent"},
    {1, "additional information will be sent in a segmentation message"},
};
constexpr ValueText kConnectedLineRequest[] = {{0, "not requested"}, {1, "requested"}};
constexpr BitField kOptionalForwardCall[] = {
    {0, 0, 1, "Closed user group call indicator (BA)", kClosedUserGroupCall, ""},
    {0, 2, 2, "Simple segmentation indicator (C)", kSimpleSegmentation, ""},
    {0, 3, 6, "Spare (GFED)", kNoRows, ""},
    {0, 7, 7, "Connected line identity request indicator (H)", kConnectedLineRequest, ""},
};

// ---- Information request indicators ----

constexpr ValueText kAddressRequest[] = {
    {0, "calling party address not requested"},
    {1, "calling party address requested"},
};
constexpr ValueText kHolding[] = {{0, "holding Not requested"}, {1, "holding requested"}};
constexpr ValueText kCategoryRequest[] = {
    {0, "calling party\x92s category not requested"},
    {1, "calling party\x92s category requested"},
};
constexpr ValueText kChargeRequest[] = {
    {0, "charge information not requested"},
    {1, "charge information requested"},
};
constexpr ValueText kMaliciousCallRequest[] = {
    {0, "malicious call identification not requested"},
    {1, "malicious call identification requested"},
};
constexpr BitField kInformationRequest[] = {
    {0, 0, 0, "Calling party address request indicator (A)", kAddressRequest, ""},
    {0, 1, 1, "Holding indicator (B)", kHolding, ""},
    {0, 2, 2, "Spare (C)", kNoRows, "spare"},
    {0, 3, 3, "Calling party\x92s category request indicator (D)", kCategoryRequest, ""},
    {0, 4, 4, "Charge information request indicator (E)", kChargeRequest, ""},
    {0, 5, 6, "Spare (GF)", kNoRows, "spare"},
    {0, 7, 7, "Malicious call identification request indicator (H)", kMaliciousCallRequest, ""},
    {1, 0, 3, "Spare (LKJI)", kNoRows, "spare"},
    {1, 4, 7, "Reserved (PONM)", kNoRows, "spare"},
};

// ---- Information indicators ----

constexpr ValueText kAddressResponse[] = {
    {0, "calling party address not included"},
    {1, "calling party address not available"},
    {2, "spare"},
    {3, "calling party address included"},
};
constexpr ValueText kHoldProvided[] = {{0, "hold not provided"}, {1, "hold provided"}};
constexpr ValueText kCategoryResponse[] = {
    {0, "calling party\x92s category not included"},
    {1, "calling party\x92s category included"},
};
constexpr ValueText kChargeResponse[] = {
    {0, "charge information not included"},
    {1, "charge information included"},
};
constexpr ValueText kSolicited[] = {{0, "solicited"}, {1, "unsolicited"}};
constexpr BitField kInformation[] = {
    {0, 0, 1, "Calling party address response indicator (BA)", kAddressResponse, ""},
    {0, 2, 2, "Hold provided indicator (C)", kHoldProvided, ""},
    {0, 3, 4, "Spare (ED)", kNoRows, "spare"},
    {0, 5, 5, "Calling party\x92s category response indicator (F)", kCategoryResponse, ""},
    {0, 6, 6, "Charge information response indicator (G)", kChargeResponse, ""},
    {0, 7, 7, "Solicited information indicator (H)", kSolicited, ""},
    {1, 0, 3, "Spare (LKJI)", kNoRows, "spare"},
    {1, 4, 7, "Reserved (PONM)", kNoRows, "spare"},
};

// ---- Continuity indicators ----

constexpr ValueText kContinuity[] = {
    {0, "continuity check failed"},
    {1, "continuity check successful"},
};
constexpr BitField kContinuityFields[] = {
    {0, 0, 0, "Continuity indicator (A)", kContinuity, ""},
    {0, 1, 7, "Spare (HGFEDCB)", kNoRows, "Spare"},
};

// ---- Backward call indicators ----

constexpr ValueText kCharge[] = {
    {0, "no indication"}, {1, "no charge"}, {2, "charge"}, {3, "spare"}};
constexpr ValueText kCalledStatus[] = {
    {0, "no indication"},
    {1, "subscriber free"},
    {2, "connect when free (national use)"},
    {3, "spare"},
};
constexpr ValueText kCalledCategory[] = {
    {0, "no indication"}, {1, "ordinary subscriber"}, {2, "payphone"}, {3, "spare"}};
constexpr ValueText kBackwardInterworking[] = {
    {0, "no interworking encountered (Signalling System No. 7 all the way)"},
    {1, "interworking encountered"},
};
constexpr ValueText kTerminatingAccess[] = {
    {0, "terminating access non-ISDN"},
    {1, "terminating access ISDN"},
};
constexpr ValueText kIncomingEcho[] = {
    {0, "incoming echo control device not included"},
    {1, "incoming echo control device included"},
};
constexpr BitField kBackwardCall[] = {
    {0, 0, 1, "Charge indicator (BA)", kCharge, ""},
    {0, 2, 3, "Called party\x92s status indicator (DC)", kCalledStatus, ""},
    {0, 4, 5, "Called party\x92s category indicator (FE)", kCalledCategory, ""},
    {0, 6, 7, "End-to-end method indicator (HG)", kEndToEndMethod, ""},
    {1, 0, 0, "Interworking indicator (I)", kBackwardInterworking, ""},
    {1, 1, 1, "End-to-end information indicator (national use) (J)", kEndToEndInformation, ""},
    {1, 2, 2, "ISDN user part indicator (K)", kIsupUsed, ""},
    {1, 3, 3, "Holding indicator (L)", kHolding, ""},
    {1, 4, 4, "ISDN access indicator (M)", kTerminatingAccess, ""},
    {1, 5, 5, "Echo control device indicator (N)", kIncomingEcho, ""},
    {1, 6, 7, "SCCP method indicator (PO)", kSccpMethod, ""},
};

// ---- Redirection information ----

constexpr ValueText kRedirecting[] = {
    {0, "no redirection"},
    {1, "call rerouted"},
    {2, "call rerouted, all redirection information presentation restricted"},
    {3, "call diverted"},
    {4, "call diverted, all redirection information presentation restricted"},
    {5, "call rerouted, redirection number presentation restricted"},
    {6, "call diversion, redirection number presentation restricted"},
    {7, "spare"},
};
constexpr ValueText kOriginalReason[] = {
    {0, "unknown/not available"}, {1, "user busy"}, {2, "no reply"}, {3, "unconditional"}};
constexpr ValueText kRedirectingReason[] = {
    {0, "unknown/not available"},
    {1, "user busy"},
    {2, "no reply"},
    {3, "unconditional"},
    {4, "deflection during alerting"},
    {5, "deflection immediate response"},
    {6, "mobile subscriber not reachable"},
};
constexpr BitField kRedirectionInformation[] = {
    {0, 0, 2, "Redirecting indicator (CBA)", kRedirecting, ""},
    {0, 3, 3, "Spare (D)", kNoRows, "Spare"},
    {0, 4, 7, "Original redirection reason (HGFE)", kOriginalReason, "spare"},
    {1, 0, 2, "Redirection counter (KJI)", kNoRows, "Number of redirections"},
    {1, 3, 3, "Spare (L)", kNoRows, "Spare"},
    {1, 4, 7, "Original redirection reason (PONM)", kRedirectingReason, "spare"},
};

// ---- Suspend/resume indicators and event information ----

constexpr ValueText kSuspendResume[] = {
    {0, "ISDN subscriber initiated"},
    {1, "network initiated"},
};
constexpr BitField kSuspendResumeFields[] = {
    {0, 0, 0, "Suspend/resume indicator (A)", kSuspendResume, ""},
    {0, 1, 7, "Spare (HGFEDCB)", kNoRows, "spare"},
};

constexpr ValueText kEvents[] = {
    {1, "ALERTING"},
    {2, "PROGRESS"},
    {3, "in-band information or an appropriate pattern is now available"},
    {4, "call forwarded on busy (national use)"},
    {5, "call forwarded on no reply (national use)"},
    {6, "call forwarded unconditional (national use)"},
};
constexpr ValueText kEventPresentation[] = {{0, "no indication"}, {1, "presentation restricted"}};
constexpr BitField kEventFields[] = {
    {0, 0, 6, "Event indicator (GFEDCBA)", kEvents, "spare"},
    {0, 7, 7, "Event presentation restricted indicator (H)", kEventPresentation, ""},
};

// ---- Single value lines ----

constexpr RangeText kTransmissionMedium[] = {
    {0, 0, "Speech"},
    {1, 1, "Spare"},
    {2, 2, "64 kbit/s unrestricted"},
    {3, 3, "3.1 kHz audio"},
    {4, 4, "reserved for alternate speech (service 2)/64 kbit/s unrestricted (service 1)"},
    {5, 5, "reserved for alternate 64 kbit/s unrestricted (service 1)/speech (service 2)"},
    {6, 6, "64 kbit/s preferred"},
    {7, 7, "2 \xD7 64 kbit/s unrestricted"},
    {8, 8, "384 kbit/s unrestricted"},
    {9, 9, "1536 kbit/s unrestricted"},
    {10, 10, "1920 kbit/s unrestricted"},
    {16, 16, "3 \xD7 64 kbit/s unrestricted"},
    {17, 17, "4 \xD7 64 kbit/s unrestricted"},
    {18, 18, "5 \xD7 64 kbit/s unrestricted"},
};
// Values whose meaning is (value - 13) × 64 kbit/s.
constexpr RangeText kMultipleRates[] = {{20, 36, ""}, {38, 42, ""}};
constexpr int kMultipleRateOffset = 13;

constexpr RangeText kCallingPartysCategory[] = {
    {0, 0, "calling party\x92s category unknown at this time (national use)"},
    {1, 1, "operator, language French"},
    {2, 2, "operator, language English"},
    {3, 3, "operator, language German"},
    {4, 4, "operator, language Russian"},
    {5, 5, "operator, language Spanish"},
    {6, 8,
     "(available to Administrations for selection a particular language by mutual agreement)"},
    {9, 9, "reserved (see Recommendation Q.104) (Note) (national use)"},
    {10, 10, "ordinary calling subscriber"},
    {11, 11, "calling subscriber with priority"},
    {12, 12, "data call (voice band data)"},
    {13, 13, "test call"},
    {14, 14, "Spare"},
    {15, 15, "Payphone"},
    {16, 223, "Spare"},
    {224, 254, "reserved for national use"},
    {255, 255, "Spare"},
};

constexpr int kUserToUserService = 2;

}  // namespace

void DecodeItuTransmissionMediumRequirement(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    const int value = parameter.ReadAt(0).value_or(0);
    std::string text = FieldText(parameter, {0, 0, 7, {}}, kIsupFieldForm);
    if (FindRangeText(kMultipleRates, value) != nullptr) {
        text += std::to_string(value - kMultipleRateOffset) + " \xD7 64 kbit/s unrestricted";
    } else {
        text += LookupText(kTransmissionMedium, value, "Spare");
    }
    ctx.Printer().PrintLine("", "Value", text);
}

void DecodeItuCallingPartysCategory(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    PrintIsupField(ctx.Printer(), parameter, {0, 0, 7, "Value", kCallingPartysCategory, "Spare"});
}

void DecodeItuFacilityIndicator(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    std::string text = " " + HexFieldText(parameter, 0);
    text +=
        parameter.Peek().value_or(0) == kUserToUserService ? ", user-to-user service" : ", spare";
    ctx.Printer().PrintLine("", "Facility indicators", text);
}

void DecodeItuNatureOfConnectionIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kNatureOfConnection, true});
}

void DecodeItuForwardCallIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, true, 2, kForwardCall});
}

void DecodeItuOptionalForwardCallIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kOptionalForwardCall});
}

void DecodeItuInformationRequestIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, false, 2, kInformationRequest});
}

void DecodeItuInformationIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, false, 2, kInformation});
}

void DecodeItuContinuityIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kContinuityFields});
}

void DecodeItuBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, false, 2, kBackwardCall});
}

void DecodeItuRedirectionInformation(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 2, kRedirectionInformation});
}

void DecodeItuSuspendResumeIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kSuspendResumeFields});
}

void DecodeItuEventInformation(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kEventFields});
}

}  // namespace quorvan
