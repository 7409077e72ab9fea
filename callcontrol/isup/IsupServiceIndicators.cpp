// ITU-T ISUP supplementary-service indicator parameters: notifications,
// service activation, call diversion, precedence, malicious call
// identification, redirection restriction, call transfer, loop prevention,
// CCSS and collect call.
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

constexpr RangeText kSpare[] = {{0, 255, "spare"}};

// ---- Generic notification indicator ----

constexpr RangeText kNotificationExtension[] = {
    {0, 0, "Information continues in the next octet"},
    {1, 1, "Last octet"},
};
constexpr RangeText kNotifications[] = {
    {0, 0, "user suspended"},
    {1, 1, "user resumed"},
    {2, 2, "bearer service change"},
    {3, 3, "discriminator for extension to ASN.1 encoded component"},
    {4, 4, "call completion delay"},
    {66, 66, "conference established"},
    {67, 67, "conference disconnected"},
    {68, 68, "other party added"},
    {69, 69, "isolated"},
    {70, 70, "reattached"},
    {71, 71, "other party isolated"},
    {72, 72, "other party reattached"},
    {73, 73, "other party split"},
    {74, 74, "other party disconnected"},
    {75, 75, "conference floating"},
    {96, 96, "call is a waiting call"},
    {104, 104, "diversion activated"},
    {105, 105, "call transfer, alerting"},
    {106, 106, "call transfer, active"},
    {121, 121, "remote hold"},
    {122, 122, "remote retrieval"},
    {123, 123, "call is diverting"},
};
constexpr BitField kNotificationFields[] = {
    {0, 7, 7, "Extension indicator (H)", kNotificationExtension, ""},
    {0, 0, 6, "Notification indicator (GFEDCBA)", kNotifications, " Reserved"},
};

// ---- Service activation ----

constexpr RangeText kFeatureCodes[] = {
    {0, 0, "spare"},
    {1, 1, "call transfer"},
    {2, 123, "reserved for international use"},
    {124, 254, "reserved for national use"},
    {255, 255, "reserved for extension"},
};

// ---- Call diversion information ----

constexpr RangeText kSubscriptionOptions[] = {
    {0, 0, "Unknown"},
    {1, 1, "presentation not allowed"},
    {2, 2, "presentation allowed with redirection number"},
    {3, 3, "presentation allowed without redirection number"},
    {4, 7, "spare"},
};
constexpr RangeText kRedirectingReasons[] = {
    {0, 0, "Unknown"},
    {1, 1, "User busy"},
    {2, 2, "no reply"},
    {3, 3, "unconditional"},
    {4, 4, "deflection during alerting"},
    {5, 5, "deflection immediate response"},
    {6, 6, "mobile subscriber not reachable"},
    {7, 15, "spare"},
};
constexpr RangeText kSpareCapital[] = {{0, 255, "Spare"}};
constexpr BitField kCallDiversion[] = {
    {0, 0, 2, "Notification subscription options (CBA)", kSubscriptionOptions, ""},
    {0, 3, 6, "Redirecting reason (GFED)", kRedirectingReasons, ""},
    {0, 7, 7, "Spare (H)", kSpareCapital, ""},
};

// ---- MLPP precedence ----

constexpr RangeText kLookAheadForBusy[] = {
    {0, 0, "LFB allowed"},
    {1, 1, "Path reserved (national use)"},
    {2, 2, "LFB not allowed"},
    {3, 3, "spare"},
};
constexpr RangeText kPrecedenceLevels[] = {
    {0, 0, "flash override"}, {1, 1, "flash"},   {2, 2, "immediate"},
    {3, 3, "priority"},       {4, 4, "routine"}, {5, 15, "spare"},
};
constexpr BitField kPrecedence[] = {
    {0, 7, 7, "Spare", kSpare, ""},
    {0, 5, 6, "LFB (Look-ahead for busy)", kLookAheadForBusy, ""},
    {0, 4, 4, "Spare", kSpare, ""},
    {0, 0, 3, "Precedence level", kPrecedenceLevels, ""},
};
constexpr int kPrecedenceShortest = 3;
constexpr int kServiceDomainOctet = 4;

// ---- MCID request and response indicators ----

constexpr RangeText kMcidRequest[] = {{0, 0, "MCID Not requested"}, {1, 1, "MCID requested"}};
constexpr RangeText kHoldingRequest[] = {{0, 0, "Holding Not requested"},
                                         {1, 1, "Holding requested"}};
constexpr BitField kMcidRequestFields[] = {
    {0, 0, 0, "MCID request indicator (A)", kMcidRequest, ""},
    {0, 1, 1, "Holding indicator (B)", kHoldingRequest, ""},
    {0, 2, 7, "Spare (HGFEDC)", kSpare, ""},
};
constexpr RangeText kMcidResponse[] = {{0, 0, "MCID Not included"}, {1, 1, "MCID included"}};
constexpr RangeText kHoldingResponse[] = {{0, 0, "Holding Not provided"},
                                          {1, 1, "Holding provided"}};
constexpr BitField kMcidResponseFields[] = {
    {0, 0, 0, "MCID response indicator (A)", kMcidResponse, ""},
    {0, 1, 1, "Hold provided indicator (B)", kHoldingResponse, ""},
    {0, 2, 7, "Spare (HGFEDC)", kSpare, ""},
};

// ---- Redirection number restriction ----

constexpr RangeText kPresentationRestricted[] = {
    {0, 0, "Presentation allowed"},
    {1, 1, "Presentation restricted"},
    {2, 3, "spare"},
};
constexpr BitField kRedirectionRestriction[] = {
    {0, 0, 1, "Presentation restricted indicator (BA)", kPresentationRestricted, ""},
    {0, 2, 7, "Spare (HGFEDC)", kSpare, ""},
};

// ---- Loop prevention indicators ----

constexpr RangeText kLoopType[] = {{0, 0, "request"}, {1, 1, "response"}};
constexpr RangeText kLoopResponse[] = {
    {0, 0, "insufficient information"},
    {1, 1, "no loop exists"},
    {2, 2, "simultaneous transfer"},
    {3, 3, "spare"},
};
constexpr BitField kLoopResponseFields[] = {
    {0, 1, 2, "Response indicator (CB)", kLoopResponse, ""},
    {0, 3, 7, "Spare (HGFED)", kSpare, ""},
};
constexpr BitField kLoopRequestFields[] = {{0, 1, 7, "Spare (HGFEDCB)", kSpare, ""}};

// ---- CCSS and collect call request ----

constexpr RangeText kCcssCall[] = {{0, 0, "no indication"}, {1, 1, "CCSS call"}};
constexpr BitField kCcss[] = {
    {0, 0, 0, "CCSS call indicator (A)", kCcssCall, ""},
    {0, 1, 7, "Spare (HGFEDCB)", kSpare, ""},
};
constexpr RangeText kCollectCall[] = {{0, 0, "no indication"}, {1, 1, "collect call requested"}};
constexpr BitField kCollectCallRequest[] = {
    {0, 0, 0, "Collect call request indicator (A)", kCollectCall, ""},
    {0, 1, 7, "Spare (HGFEDCB)", kSpare, ""},
};

}  // namespace

void DecodeItuGenericNotificationIndicator(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kNotificationFields);
}

void DecodeItuServiceActivation(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    for (int k = 0; k < parameter.Remaining(); ++k) {
        PrintIsupField(ctx.Printer(), parameter,
                       {k, 0, 7, "Service activation. Feature code", kFeatureCodes});
    }
}

void DecodeItuCallDiversionInformation(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kCallDiversion);
}

void DecodeItuMlppPrecedence(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, kPrecedenceShortest)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintFields(printer, parameter, "", kPrecedence, kIsupFieldForm);
    PrintIsupNetworkIdentity(printer, OctetsAt(parameter, 1, 2));
    const int length = parameter.Remaining();
    if (length < kServiceDomainOctet) return;
    PrintIsupRangeLine(ctx, "", kServiceDomainOctet, length);
    printer.PrintLine("", "MLPP service domain",
                      IsupHexOctets(OctetsAt(parameter, kServiceDomainOctet - 1, length),
                                    length - kServiceDomainOctet + 1));
}

void DecodeItuMcidRequestIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kMcidRequestFields);
}

void DecodeItuMcidResponseIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kMcidResponseFields);
}

void DecodeItuRedirectionNumberRestriction(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kRedirectionRestriction);
}

void DecodeItuCallTransferReference(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    ctx.Printer().PrintLine("", "Call transfer identity", " " + HexFieldText(parameter, 0));
}

void DecodeItuLoopPreventionIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupRequestResponse(ctx.Printer(), parameter,
                              {kLoopType, kLoopRequestFields, kLoopResponseFields});
}

void DecodeItuCcss(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kCcss);
}

void DecodeItuCollectCallRequest(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kCollectCallRequest);
}

}  // namespace quorvan
