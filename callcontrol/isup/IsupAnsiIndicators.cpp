// ANSI ISUP call indicator parameters (forward and backward call, optional
// backward call, information request, redirection, calling party's
// category, event, user-to-user, cause) and the circuit and service
// indicators (circuit group supervision, circuit state, circuit group
// characteristics, circuit validation response, notification, service
// activation, originating line information): one field table per
// parameter, walked by the shared indicator walk.
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::span<const ValueText> kNoRows{};
constexpr std::string_view kSpareLower = "spare";

// ---- Forward call indicators ----

constexpr ValueText kNationalInternational[] = {
    {0, "incoming national call"},
    {1, "incoming international call"},
};
constexpr ValueText kForwardEndToEnd[] = {
    {0, "no end-to-end method available (only link-by-link method available)"},
    {1, "pass-along method available (national use)"},
    {2, "reserved SCCP method available"},
    {3, "reserved pass-along and SCCP methods available (national use)"},
};
constexpr ValueText kForwardInterworking[] = {
    {0, "no interworking encountered (No. 7 signalling all the way)"},
    {1, "interworking encountered"},
};
constexpr ValueText kForwardSegmentation[] = {
    {0, "no indication"},
    {1, "additional information is being sent in an unsolicited information message"},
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
constexpr ValueText kForwardSccp[] = {
    {0, "no indication"},
    {1, "reserved for connectionless method available"},
    {2, "reserved for connection oriented method available"},
    {3, "reserved for connectionless and connection oriented methods available"},
};
constexpr ValueText kPortedTranslation[] = {
    {0, "Number not translated"},
    {1, "Number translated"},
};
constexpr BitField kForwardCall[] = {
    {0, 0, 0, "National/international call indicator (A)", kNationalInternational, ""},
    {0, 1, 2, "End-to-end method indicator (CB)", kForwardEndToEnd, ""},
    {0, 3, 3, "Interworking indicator (D)", kForwardInterworking, ""},
    {0, 4, 4, "IAM segmentation indicator (E)", kForwardSegmentation, ""},
    {0, 5, 5, "ISDN user part indicator (F)", kIsupUsed, ""},
    {0, 6, 7, "ISDN user part preference indicator (HG)", kIsupPreference, ""},
    {1, 0, 0, "ISDN access indicator (I)", kOriginatingAccess, ""},
    {1, 1, 2, "SCCP method indicator (KJ)", kForwardSccp, ""},
    {1, 3, 3, "Spare (L)", kNoRows, kSpareLower},
    {1, 4, 4, "Ported Number Translation indicator (M)", kPortedTranslation, ""},
    {1, 5, 7, "Reserved for national use (PON)", kNoRows, ""},
};

// ---- Backward call indicators ----

constexpr ValueText kCharge[] = {
    {0, "no indication"},
    {1, "no charge"},
    {2, "reserved for charge"},
    {3, "spare"},
};
constexpr ValueText kCalledStatus[] = {
    {0, "no indication"},
    {1, "subscriber free"},
    {2, "reserved for connect when free"},
    {3, "excessive delay"},
};
constexpr ValueText kCalledCategory[] = {
    {0, "no indication"},
    {1, "ordinary subscriber"},
    {2, "reserved for payphone"},
    {3, "spare"},
};
constexpr ValueText kBackwardEndToEnd[] = {
    {0, "no end-to-end method available (only link-by-link method available)"},
    {1, "pass-along method available (national use)"},
    {2, "reserved for SCCP method available"},
    {3, "reserved for pass-along and SCCP methods available"},
};
constexpr ValueText kBackwardInterworking[] = {
    {0, "no interworking encountered (Signalling System No. 7 all the way)"},
    {1, "interworking encountered"},
};
constexpr ValueText kBackwardSegmentation[] = {
    {0, "no indication"},
    {1, "additional information has been received and incorporated into call setup."},
};
constexpr ValueText kHolding[] = {
    {0, "holding Not required"},
    {1, "reserved for holding required"},
};
constexpr ValueText kTerminatingAccess[] = {
    {0, "terminating access non-ISDN"},
    {1, "terminating access ISDN"},
};
constexpr ValueText kIncomingEcho[] = {
    {0, "incoming half echo control device not included"},
    {1, "incoming half echo control device included"},
};
constexpr BitField kBackwardCall[] = {
    {0, 0, 1, "Charge indicator (BA)", kCharge, ""},
    {0, 2, 3, "Called party\x92s status indicator (DC)", kCalledStatus, ""},
    {0, 4, 5, "Called party\x92s category indicator (FE)", kCalledCategory, ""},
    {0, 6, 7, "End-to-end method indicator (HG)", kBackwardEndToEnd, ""},
    {1, 0, 0, "Interworking indicator (I)", kBackwardInterworking, ""},
    {1, 1, 1, "IAM segmentation indicator (J)", kBackwardSegmentation, ""},
    {1, 2, 2, "ISDN user part indicator (K)", kIsupUsed, ""},
    {1, 3, 3, "Holding indicator (L)", kHolding, ""},
    {1, 4, 4, "ISDN access indicator (M)", kTerminatingAccess, ""},
    {1, 5, 5, "Echo control device indicator (N)", kIncomingEcho, ""},
    {1, 6, 7, "SCCP method indicator (PO)", kForwardSccp, ""},
};

// ---- Optional backward call indicators ----

constexpr ValueText kInBand[] = {
    {0, "no indication"},
    {1, "in-band information or an appropriate pattern is now available"},
};
constexpr ValueText kDiversion[] = {{0, "no indication"}, {1, "call diversion may occur"}};
constexpr ValueText kMlppUser[] = {{0, "no indication"}, {1, "MLPP user"}};
constexpr ValueText kUserNetworkInteraction[] = {
    {0, "no indication"},
    {1, "user network interaction occurs, cut-through of bearer channel in both directions"},
};
constexpr BitField kOptionalBackwardCall[] = {
    {0, 0, 0, "In-band information indicator (A)", kInBand, ""},
    {0, 1, 1, "Call diversion may occur indicator (B)", kDiversion, ""},
    {0, 2, 2, "Spare (C)", kNoRows, kSpareLower},
    {0, 3, 3, "MLPP user indicator (D)", kMlppUser, ""},
    {0, 4, 6, "Reserved for national use (GFE)", kNoRows, ""},
    {0, 7, 7, "User network interaction indicator (H)", kUserNetworkInteraction, ""},
};

// ---- Information request indicators ----

constexpr ValueText kCallingAddressRequest[] = {
    {0, "calling party address not requested"},
    {1, "calling party address requested"},
};
constexpr ValueText kHoldingRequest[] = {
    {0, "holding Not requested"},
    {1, "holding requested"},
};
constexpr ValueText kCategoryRequest[] = {
    {0, "calling party\x92s category not requested"},
    {1, "calling party\x92s category requested"},
};
constexpr ValueText kChargeRequest[] = {
    {0, "charge information not requested"},
    {1, "charge information requested"},
};
constexpr ValueText kMaliciousRequest[] = {
    {0, "malicious call identification not requested"},
    {1, "malicious call identification requested"},
};
constexpr ValueText kBusinessGroupRequest[] = {
    {0, "multi-location business group information not requested"},
    {1, "multi-location business group information requested"},
};
constexpr BitField kInformationRequest[] = {
    {0, 0, 0, "Calling party address request indicator (A)", kCallingAddressRequest, ""},
    {0, 1, 1, "Holding indicator (B)", kHoldingRequest, ""},
    {0, 2, 2, "Spare (C)", kNoRows, kSpareLower},
    {0, 3, 3, "Calling party\x92s category request indicator (D)", kCategoryRequest, ""},
    {0, 4, 4, "Charge information request indicator (E)", kChargeRequest, ""},
    {0, 5, 6, "Spare (GF)", kNoRows, kSpareLower},
    {0, 7, 7, "Malicious call identification request indicator (H)", kMaliciousRequest, ""},
    {1, 0, 6, "Reserved (ONMLKJI)", kNoRows, kSpareLower},
    {1, 7, 7, "Multi-location business group information (P)", kBusinessGroupRequest, ""},
};

// ---- Redirection information ----

constexpr ValueText kRedirectionReasons[] = {
    {0, "unknown/not available"}, {1, "user busy"}, {2, "no reply"},
    {3, "unconditional"},         {15, "reserved"},
};
constexpr BitField kRedirectionInformation[] = {
    {0, 0, 2, "Redirecting indicator (CBA)", kNoRows, "reserved"},
    {0, 3, 3, "Spare (D)", kNoRows, "Spare"},
    {0, 4, 7, "Original redirection reason (HGFE)", kRedirectionReasons, kSpareLower},
    {1, 0, 3, "Redirection counter (LKJI)", kNoRows, "Number of redirections"},
    {1, 4, 7, "Original redirection reason (PONM)", kRedirectionReasons, kSpareLower},
};

// ---- Calling party's category ----

constexpr RangeText kCallingCategories[] = {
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
    {15, 15, "reserved for payphone"},
    {112, 112, "emergency service call"},
    {113, 254, "spare"},
};

// ---- Event information ----

constexpr ValueText kEvents[] = {
    {1, "alerting"},
    {2, "progress"},
    {3, "in-band information or an appropriate pattern is now available"},
    {4, "reserved for call forwarded on busy"},
    {5, "reserved for call forwarded on no reply"},
    {6, "reserved for call forwarded unconditional"},
    {8, "notification for supplementary services"},
    {111, "reserved for service information included"},
    {127, "reserved"},
};
constexpr ValueText kEventPresentation[] = {{0, "no indication"}, {1, "presentation restricted"}};
constexpr BitField kEventInformation[] = {
    {0, 0, 6, "Event indicator (GFEDCBA)", kEvents, kSpareLower},
    {0, 7, 7, "Event presentation restricted indicator (H)", kEventPresentation, ""},
};

// ---- User-to-user indicators ----

constexpr ValueText kUserToUserType[] = {{0, "request"}, {1, "response"}};
constexpr ValueText kServiceResponse[] = {
    {0, "No information"},
    {1, "Reserved for Not provided"},
    {2, "Reserved for Provided"},
    {3, "Spare"},
};
constexpr ValueText kServiceRequest[] = {
    {0, "no information"},
    {1, "spare"},
    {2, "request, not essential"},
    {3, "request, essential"},
};
constexpr ValueText kNetworkDiscard[] = {
    {0, "No information"},
    {1, "User-to-user Information discarded by the network"},
};
constexpr BitField kUserToUserResponse[] = {
    {0, 0, 0, "Type (A)", kUserToUserType, ""},
    {0, 1, 2, "Service 1 (CB)", kServiceResponse, ""},
    {0, 3, 4, "Service 2 (ED)", kServiceResponse, ""},
    {0, 5, 6, "Service 3 (GF)", kServiceResponse, ""},
    {0, 7, 7, "Network discard indicator (H)", kNetworkDiscard, ""},
};
constexpr BitField kUserToUserRequest[] = {
    {0, 0, 0, "Type (A)", kUserToUserType, ""},
    {0, 1, 2, "Service 1 (CB)", kServiceRequest, ""},
    {0, 3, 4, "Service 2 (ED)", kServiceRequest, ""},
    {0, 5, 6, "Service 3 (GF)", kServiceRequest, ""},
    {0, 7, 7, "Spare (H)", kNoRows, kSpareLower},
};

// ---- Circuit group supervision, characteristics, notification ----

constexpr ValueText kBlockingTypes[] = {
    {0, "block without release"},
    {1, "block with immediate release"},
    {2, "reserved"},
    {3, "spare"},
};
constexpr BitField kGroupSupervision[] = {
    {0, 0, 1, "Circuit group blocking type indicator (BA)", kBlockingTypes, ""},
    {0, 2, 7, "Spare (HGFEDC)", kNoRows, "Spare"},
};

constexpr ValueText kCarrierIndicators[] = {
    {0, "unknown"}, {1, "analog"}, {2, "digital"}, {3, "analog and digital"}};
constexpr ValueText kDoubleSeizing[] = {
    {0, "no circuit control"},
    {1, "odd CIC control"},
    {2, "even CIC control"},
    {3, "all circuit control"},
};
constexpr ValueText kAlarmCarrier[] = {
    {0, "unknown"},
    {1, "software carrier handling"},
    {2, "hardware carrier handling"},
    {3, "spare"},
};
constexpr ValueText kContinuityRequirements[] = {
    {0, "unknown"}, {1, "none"}, {2, "statistical"}, {3, "per call"}};
constexpr BitField kGroupCharacteristics[] = {
    {0, 0, 1, "Circuit group carrier indicator (BA)", kCarrierIndicators, ""},
    {0, 2, 3, "Double seizing control indicator (DC)", kDoubleSeizing, ""},
    {0, 4, 5, "Alarm carrier indicator (FE)", kAlarmCarrier, ""},
    {0, 6, 7, "Continuity check requirements indicator (HG)", kContinuityRequirements, ""},
};

constexpr ValueText kNotificationExtension[] = {{0, "reserved"}, {1, "not extended"}};
constexpr ValueText kNotifications[] = {
    {96, "call is waiting call"},
    {97, "reserved for transfer in progress"},
    {98, "reserved for call isolated from conference call"},
    {99, "reserved for call split from conference call"},
    {100, "reserved for call reattached to conference call"},
    {101, "reserved for call added to conference call"},
    {121, "remote hold"},
    {122, "remote hold released"},
    {123, "call is forwarded"},
    {127, "reserved"},
};
constexpr BitField kNotification[] = {
    {0, 7, 7, "Extension Indicator(ext)", kNotificationExtension, ""},
    {0, 0, 6, "Notification Indicator", kNotifications, kSpareLower},
};

// ---- Circuit state ----

constexpr ValueText kBlockingStates[] = {
    {0, "no blocking (active)"},
    {1, "locally blocked"},
    {2, "remotely blocked"},
    {3, "locally and remotely blocked"},
};
constexpr ValueText kCallStates[] = {
    {1, "circuit incoming busy"},
    {2, "circuit outgoing busy"},
    {3, "idle"},
};
constexpr ValueText kUnusedStates[] = {
    {0, "transient"},
    {1, "spare"},
    {2, "spare"},
    {3, "unequipped"},
};

// ---- Service activation, originating line information ----

constexpr RangeText kFeatureCodes[] = {
    {0, 0, "reserved for international use"},
    {1, 1, "reserved for call transfer"},
    {2, 123, "reserved for international use"},
    {124, 124, "call waiting originating invoked"},
    {125, 125, "dial call waiting invoked"},
    {126, 126, "complete call request, ISDN user part used all the way"},
    {127, 127, "complete call request, ISDN user part not used all the way"},
    {128, 128, "network service attached"},
    {129, 129, "network service released"},
    {130, 130, "coin collect"},
    {131, 131, "coin return"},
    {132, 132, "network service recall"},
    {133, 133, "billing verification"},
    {134, 134, "hold available"},
    {135, 135, "hold not available"},
    {136, 136, "hold request"},
    {137, 137, "hold acknowledge"},
    {138, 138, "hold release request"},
    {139, 139, "hold release acknowledge"},
    {140, 140, "hold continuation request"},
    {141, 141, "disconnect request"},
    {142, 142, "reconnect request"},
    {143, 191, "spare"},
    {192, 254, "network specific use"},
    {255, 255, "reserved for network specific use"},
};

constexpr RangeText kOriginatingLines[] = {
    {0, 0, "Identified Line - No special treatment"},
    {1, 1, "ONI (Multiparty)"},
    {2, 2, "ANI failure (unavailable)"},
    {6, 6, "Hotel (without room identification)"},
    {7, 7, "Coinless, Hospital, Inmate, Etc."},
    {8, 8, "InterLATA, Restricted"},
    {20, 20, "AIOD - listed DN sent"},
    {23, 23, "Coin or non-coin (identified line)"},
    {24, 24, "800 Call"},
    {27, 27, "Coin line"},
    {29, 29, "prison/inmate service"},
    {30, 30, "intercept (blank)"},
    {31, 31, "intercept (trouble)"},
    {32, 32, "intercept (regular)"},
    {34, 34, "telco operator handled call"},
    {52, 52, "OUTWATS"},
    {60, 60, "TRS"},
    {61, 61, "cellular service (type 1)"},
    {62, 62, "cellular service (type 2)"},
    {63, 63, "cellular service (roaming)"},
    {66, 67, "TRS"},
    {68, 68, "InterLATA Restricted - Hotel line"},
    {70, 70, "private paystations"},
    {78, 78, "InterLATA Restricted - Coinless line, etc."},
    {100, 255, "Reserved for future expansion"},
};

constexpr ValueText kValidationResponses[] = {{0, "successful"}, {1, "failed"}};

}  // namespace

void DecodeAnsiForwardCallIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, true, 2, kForwardCall});
}

void DecodeAnsiBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, false, 2, kBackwardCall});
}

void DecodeAnsiOptionalBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kOptionalBackwardCall});
}

void DecodeAnsiInformationRequestIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, false, 2, kInformationRequest});
}

void DecodeAnsiRedirectionInformation(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {2, false, 2, kRedirectionInformation});
}

void DecodeAnsiCallingPartyCategory(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    PrintIsupField(ctx.Printer(), parameter, {0, 0, 7, "Value", kCallingCategories, "Spare"});
}

void DecodeAnsiEventInformation(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kEventInformation});
}

void DecodeAnsiUserToUserIndicators(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    const bool response = (parameter.Peek().value_or(0) & 1) != 0;
    DecodeIsupIndicators(ctx.Printer(), parameter,
                         {1, false, 1, response ? kUserToUserResponse : kUserToUserRequest});
}

void DecodeAnsiCauseIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeItuCauseIndicators(ctx, parameter);
}

void DecodeAnsiCircuitGroupSupervisionType(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kGroupSupervision});
}

void DecodeAnsiCircuitStateIndicator(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 1)) return;
    for (int k = 0; k < parameter.Remaining(); ++k) {
        PrintIsupOctetLine(printer, "", parameter, k, 1);
        if ((parameter.Peek(k).value_or(0) & 0x0C) != 0) {
            PrintIsupField(printer, parameter,
                           {k, 0, 1, "Maintenance blocking state (BA)", kBlockingStates});
            PrintIsupField(printer, parameter,
                           {k, 2, 3, "Maintenance blocking state (DC)", kCallStates});
        } else {
            PrintIsupField(printer, parameter,
                           {k, 0, 3, "Maintenance blocking state (DCBA)", kUnusedStates});
        }
        PrintIsupField(printer, parameter, {k, 4, 7, "Spare (HGFE)", {}, "Spare"});
    }
}

void DecodeAnsiCircuitGroupCharacteristics(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kGroupCharacteristics});
}

void DecodeAnsiCircuitValidationResponse(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    std::string value = " " + HexFieldText(parameter, 0) + ", ";
    value += LookupText(kValidationResponses, parameter.Peek().value_or(0), kSpareLower);
    ctx.Printer().PrintLine("", "Circuit Validation Response Indicator (HGFEDCBA)", value);
}

void DecodeAnsiNotificationIndicator(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupIndicators(ctx.Printer(), parameter, {1, false, 1, kNotification});
}

void DecodeAnsiServiceActivation(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    for (int k = 0; k < parameter.Remaining(); ++k) {
        PrintIsupField(ctx.Printer(), parameter, {k, 0, 7, "Feature code", kFeatureCodes});
    }
}

void DecodeAnsiOriginatingLineInfo(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    PrintIsupField(ctx.Printer(), parameter,
                   {0, 0, 7, "Originating Line Information", kOriginatingLines,
                    "Reserved. Binary values administered by the North American Numbering Plan "
                    "Administration for national use"});
}

}  // namespace quorvan
