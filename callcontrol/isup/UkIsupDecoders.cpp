// The national parameters of UK ISUP (decode numbers 4009 and 4244 to
// 4254). They carry the fields of the interconnect user part, so several
// reuse its field decoders; the last diverting line identity is the ITU-T
// calling party number with its own caption.
#include "callcontrol/isup/UkIsupDecoders.h"

#include <span>
#include <string>
#include <string_view>

#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "callcontrol/iup/Iup.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::string_view kSpare = "Spare";

// ---- Tables ----

constexpr RangeText kCallingPartysCategories[] = {
    {0, 0, "calling party\x92s category unknown at this time (national use)"},
    {1, 1, "operator, language French"},
    {2, 2, "operator, language English"},
    {3, 3, "operator, language German"},
    {4, 4, "operator, language Russian"},
    {5, 5, "operator, language Spanish"},
    {6, 8,
     "(available to Administrations for selection a particular language by mutual agreement)"},
    {9, 9, "National Operator"},
    {10, 10, "ordinary calling subscriber"},
    {11, 11, "calling subscriber with priority"},
    {12, 12, "data call (voice band data)"},
    {13, 13, "test call"},
    {15, 15, "Payphone"},
    {224, 249, "reserved for national use"},
    {250, 250, "Administration Diverted - Payphone, with priority"},
    {251, 251, "Administration Diverted - Ordinary, with priority"},
    {252, 252, "OSS Operator"},
    {253, 253, "Administration Diverted - Payphone"},
    {254, 254, "Administration Diverted - Ordinary"},
};

constexpr RangeText kLastOctet[] = {{0, 0, "Reserved"}, {1, 1, "Last octet"}};
constexpr RangeText kRoutingControl[] = {
    {2, 2, "Alternative routing allowed, (no continuous retry)"},
    {3, 3, "Alternative routing barred, (no continuous retry)"},
};

// The six indicators of the response and request parameters, bits A to F.
constexpr std::string_view kResponseLabels[] = {
    "Calling Subscriber's Basic Service Marks Response Indicator",
    "Called Subscriber's Basic Service Marks Response Indicator",
    "Calling Subscriber's Originating Facility Marks Response Indicator",
    "Called Subscriber's Terminating Facility Marks Response Indicator",
    "Intercepted Line Identity Response Indicator",
    "Int-Line Id and Call Subs Basic Serv Mark Resp Ind",
};
constexpr std::string_view kRequestLabels[] = {
    "Calling Subscriber's Basic Service Marks Request Indicator",
    "Called Subscriber's Basic Service Marks Request Indicator",
    "Calling Subscriber's Originating Facility Marks Request Indicator",
    "Called Subscriber's Terminating Facility Marks Request Indicator",
    "Intercepted Line Identity Request Indicator",
    "Int-Line Id and Call Subs Basic Serv Mark Req Ind",
};
constexpr RangeText kIncluded[] = {{0, 0, "not included"}, {1, 1, "included"}};
constexpr RangeText kRequested[] = {{0, 0, "not requested"}, {1, 1, "requested"}};

constexpr RangeText kOperatorIndicator[] = {{0, 0, "No information"},
                                            {1, 1, "Operator involved in call setup"}};

constexpr RangeText kOddEven[] = {{0, 0, "even number of address signals"},
                                  {1, 1, "odd number of address signals"}};
constexpr RangeText kNatureOfAddress[] = {{3, 3, "national (significant) number (national use)"},
                                          {4, 4, "international number"}};
constexpr RangeText kNumberPreference[] = {{0, 0, "GN preferred for mapping to IUP (ISDN)"},
                                           {1, 1, "PN preferred for mapping to IUP (ISDN)"}};
constexpr RangeText kNumberingPlan[] = {
    {1, 1, "ISDN (Telephony) numbering plan (Recommendation E.164)"}};
constexpr RangeText kPresentation[] = {{0, 0, "presentation allowed"},
                                       {1, 1, "presentation restricted"}};
constexpr RangeText kScreening[] = {{0, 0, "User Provided, Unscreened"},
                                    {1, 1, "User Provided Verified and Passed"},
                                    {2, 2, "Reserved"},
                                    {3, 3, "Network Provided"}};

constexpr RangeText kCliBlocking[] = {{0, 0, "CLI blocking not available"},
                                      {1, 1, "CLI blocking available"}};
constexpr RangeText kTranslatedAddress[] = {
    {0, 0, "No Information"}, {1, 1, "Network translation of called address has occurred"}};

// ---- Lines ----

// Label "Octet-<k>", value the octet's bit map and hex value only.
void PrintPlainOctetLine(DecodeContext& ctx, int index, int octetNumber) {
    ctx.Printer().PrintLine("", "Octet-" + std::to_string(octetNumber),
                            " " + HexFieldText(CellView(ctx.Buffer(), index), 0));
}

// The length test every decoder makes first.
bool LengthIsNot(DecodeContext& ctx, int index, int length, int accepted) {
    if (length == accepted) return false;
    PrintIsupInvalidLength(ctx, index, length);
    return true;
}

// ---- Decoders ----

void DecodeUkCallingPartyCategory(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 1)) return;
    PrintIsupField(ctx, "", "Value", index, 0, 7, kCallingPartysCategories, kSpare);
}

void DecodeUkRoutingControlIndicator(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 1)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "Extension Indicator", index, 7, 7, kLastOctet, "");
    PrintIsupField(ctx, "", "Reserved", index, 4, 6, kSpare);
    PrintIsupField(ctx, "", "Routing Control Indicator (RCI)", index, 0, 3, kRoutingControl,
                   "Reserved");
}

// The response (4245) and request (4246) indicators share their layout.
void PrintIndicatorOctets(DecodeContext& ctx, int index, std::span<const std::string_view> labels,
                          std::span<const RangeText> meanings) {
    PrintPlainOctetLine(ctx, index, 1);
    int bit = 0;
    for (const std::string_view label : labels) {
        PrintIsupField(ctx, "", label, index, bit, bit, meanings, "");
        ++bit;
    }
    PrintIsupField(ctx, "", "Reserved", index, 6, 7, kSpare);
    PrintPlainOctetLine(ctx, index + 1, 2);
    PrintIsupField(ctx, "", "Reserved", index + 1, 0, 7, kSpare);
}

void DecodeUkResponseIndicators(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 2)) return;
    PrintIndicatorOctets(ctx, index, kResponseLabels, kIncluded);
}

void DecodeUkRequestIndicators(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 2)) return;
    PrintIndicatorOctets(ctx, index, kRequestLabels, kRequested);
}

void DecodeUkTerminatingFacilityMarks(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 2)) return;
    DecodeIupTerminatingFacilityMarks(ctx, index, "", 0);
}

void DecodeUkOriginatingFacilityMarks(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 2)) return;
    DecodeIupOriginatingFacilityMarks(ctx, index, "", 0);
}

void DecodeUkCallingBasicServiceMarks(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 3)) return;
    DecodeIupBasicServiceMarks(ctx, index, -1, "  ", 0);
    const int o3 = index + 2;
    PrintIsupOctetLine(ctx, "", o3, 3);
    PrintIsupBareField(ctx, "", "Calling Subscriber's Tariff Group", o3, 0, 5);
    PrintIsupField(ctx, "", "Reserved", o3, 6, 6, kSpare);
    PrintIsupField(ctx, "", "Operator Indicator", o3, 7, 7, kOperatorIndicator, "");
}

void DecodeUkCalledBasicServiceMarks(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 3)) return;
    DecodeIupBasicServiceMarks(ctx, index, 0, "  ", 0);
    const int o3 = index + 2;
    PrintPlainOctetLine(ctx, o3, 3);
    PrintIsupBareField(ctx, "", "Called Subscriber 's Tariff Group", o3, 0, 5);
    PrintIsupField(ctx, "", "Reserved", o3, 6, 6, kSpare);
    PrintIsupField(ctx, "", "Reserved", o3, 7, 7, kSpare);
}

void DecodeUkPartialCallingLineIdentity(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 9)) return;
    DecodeIupPartialLineIdentity(ctx, index, "  ", -1, 0, 0);
}

void DecodeUkLastDivertingLineIdentity(DecodeContext& ctx, int index, int length) {
    DecodeItuCallingPartyNumber(ctx, index, length, "Last Diverting Line Identity");
}

void DecodeUkPresentationNumber(DecodeContext& ctx, int index, int length) {
    if (length < 2 || length > 10) {
        PrintIsupInvalidLength(ctx, index, length);
        return;
    }
    PrintIsupOctetLine(ctx, "", index, 1);
    const int odd = PrintIsupField(ctx, "", "Odd/even indicator", index, 7, 7, kOddEven, "");
    PrintIsupField(ctx, "", "Nature of address indicator", index, 0, 6, kNatureOfAddress,
                   "reserved");
    const int o2 = index + 1;
    PrintIsupOctetLine(ctx, "", o2, 2);
    PrintIsupField(ctx, "", "Presentation Number Preference Indicator (PNP)", o2, 7, 7,
                   kNumberPreference, "");
    PrintIsupField(ctx, "", "Numbering plan indicator", o2, 4, 6, kNumberingPlan, "reserved");
    PrintIsupField(ctx, "", "Address presentation restricted indicator", o2, 2, 3, kPresentation,
                   "reserved");
    PrintIsupField(ctx, "", "Screening indicator", o2, 0, 1, kScreening, "");
    if (length < 3) return;
    PrintIsupRangeLine(ctx, "", 3, length);
    ctx.Printer().PrintLine("", "Presentation Number",
                            IsupDigitString(ctx, index + 2, length - 2, odd == 1));
}

void DecodeUkCliBlockingIndicators(DecodeContext& ctx, int index, int length) {
    if (LengthIsNot(ctx, index, length, 2)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "CLI Blocking Indicator (A)", index, 0, 0, kCliBlocking, "");
    PrintIsupField(ctx, "", "Network Translated Address (B)", index, 1, 1, kTranslatedAddress, "");
    PrintIsupBareField(ctx, "", "Spare (HGFEDC)", index, 2, 7);
    PrintIsupOctetLine(ctx, "", index + 1, 2);
    PrintIsupBareField(ctx, "", "Spare (PONMLKJI)", index + 1, 0, 7);
}

// ---- Registration ----

constexpr ParameterDecoderRow kRows[] = {
    {4009, Plain<DecodeUkCallingPartyCategory>},
    {4244, Plain<DecodeUkRoutingControlIndicator>},
    {4245, Plain<DecodeUkResponseIndicators>},
    {4246, Plain<DecodeUkRequestIndicators>},
    {4247, Plain<DecodeUkTerminatingFacilityMarks>},
    {4248, Plain<DecodeUkOriginatingFacilityMarks>},
    {4249, Plain<DecodeUkCallingBasicServiceMarks>},
    {4250, Plain<DecodeUkCalledBasicServiceMarks>},
    {4251, Plain<DecodeUkPartialCallingLineIdentity>},
    {4252, Plain<DecodeUkLastDivertingLineIdentity>},
    {4253, Plain<DecodeUkPresentationNumber>},
    {4254, Plain<DecodeUkCliBlockingIndicators>},
};

}  // namespace

void RegisterUkIsupDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
