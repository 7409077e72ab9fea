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
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "framework/OutputPrinter.h"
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

// Label "Octet-<k>", value the bit map and hex value of the octet `offset`
// places after the view's cursor.
void PrintPlainOctetLine(OutputPrinter& printer, const OctetView& parameter, int offset,
                         int octetNumber) {
    printer.PrintLine("", "Octet-" + std::to_string(octetNumber),
                      " " + HexFieldText(parameter, offset));
}

// The length test every decoder makes first.
bool LengthIsNot(OutputPrinter& printer, const OctetView& parameter, int accepted) {
    if (parameter.Remaining() == accepted) return false;
    PrintIsupInvalidLength(printer, parameter);
    return true;
}

// A field line ending after the decimal value.
void PrintBareField(OutputPrinter& printer, const OctetView& parameter, const BitField& row) {
    PrintField(printer, parameter, "", row, kIsupBareFieldForm);
}

// ---- Decoders ----

void DecodeUkCallingPartyCategory(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (LengthIsNot(printer, parameter, 1)) return;
    PrintIsupField(printer, parameter, {0, 0, 7, "Value", kCallingPartysCategories, kSpare});
}

void DecodeUkRoutingControlIndicator(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (LengthIsNot(printer, parameter, 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 7, 7, "Extension Indicator", kLastOctet, ""});
    PrintIsupField(printer, parameter, {0, 4, 6, "Reserved", {}, kSpare});
    PrintIsupField(printer, parameter,
                   {0, 0, 3, "Routing Control Indicator (RCI)", kRoutingControl, "Reserved"});
}

// The response (4245) and request (4246) indicators share their layout.
void PrintIndicatorOctets(OutputPrinter& printer, const OctetView& parameter,
                          std::span<const std::string_view> labels,
                          std::span<const RangeText> meanings) {
    PrintPlainOctetLine(printer, parameter, 0, 1);
    int bit = 0;
    for (const std::string_view label : labels) {
        PrintIsupField(printer, parameter, {0, bit, bit, label, meanings, ""});
        ++bit;
    }
    PrintIsupField(printer, parameter, {0, 6, 7, "Reserved", {}, kSpare});
    PrintPlainOctetLine(printer, parameter, 1, 2);
    PrintIsupField(printer, parameter, {1, 0, 7, "Reserved", {}, kSpare});
}

void DecodeUkResponseIndicators(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthIsNot(ctx.Printer(), parameter, 2)) return;
    PrintIndicatorOctets(ctx.Printer(), parameter, kResponseLabels, kIncluded);
}

void DecodeUkRequestIndicators(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthIsNot(ctx.Printer(), parameter, 2)) return;
    PrintIndicatorOctets(ctx.Printer(), parameter, kRequestLabels, kRequested);
}

void DecodeUkTerminatingFacilityMarks(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthIsNot(ctx.Printer(), parameter, 2)) return;
    DecodeIupTerminatingFacilityMarks(ctx, parameter, "", 0);
}

void DecodeUkOriginatingFacilityMarks(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthIsNot(ctx.Printer(), parameter, 2)) return;
    DecodeIupOriginatingFacilityMarks(ctx, parameter, "", 0);
}

void DecodeUkCallingBasicServiceMarks(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (LengthIsNot(printer, parameter, 3)) return;
    DecodeIupBasicServiceMarks(ctx, parameter, -1, "  ", 0);
    PrintIsupOctetLine(printer, "", parameter, 2, 3);
    PrintBareField(printer, parameter, {2, 0, 5, "Calling Subscriber's Tariff Group"});
    PrintIsupField(printer, parameter, {2, 6, 6, "Reserved", {}, kSpare});
    PrintIsupField(printer, parameter, {2, 7, 7, "Operator Indicator", kOperatorIndicator, ""});
}

void DecodeUkCalledBasicServiceMarks(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (LengthIsNot(printer, parameter, 3)) return;
    DecodeIupBasicServiceMarks(ctx, parameter, 0, "  ", 0);
    PrintPlainOctetLine(printer, parameter, 2, 3);
    PrintBareField(printer, parameter, {2, 0, 5, "Called Subscriber 's Tariff Group"});
    PrintIsupField(printer, parameter, {2, 6, 6, "Reserved", {}, kSpare});
    PrintIsupField(printer, parameter, {2, 7, 7, "Reserved", {}, kSpare});
}

void DecodeUkPartialCallingLineIdentity(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthIsNot(ctx.Printer(), parameter, 9)) return;
    DecodeIupPartialLineIdentity(ctx, parameter, "  ", -1, 0, 0);
}

void DecodeUkLastDivertingLineIdentity(DecodeContext& ctx, const OctetView& parameter) {
    DecodeItuCallingPartyNumber(ctx, parameter, "Last Diverting Line Identity");
}

void DecodeUkPresentationNumber(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (length < 2 || length > 10) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    const int odd =
        PrintIsupField(printer, parameter, {0, 7, 7, "Odd/even indicator", kOddEven, ""});
    PrintIsupField(printer, parameter,
                   {0, 0, 6, "Nature of address indicator", kNatureOfAddress, "reserved"});
    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    PrintIsupField(
        printer, parameter,
        {1, 7, 7, "Presentation Number Preference Indicator (PNP)", kNumberPreference, ""});
    PrintIsupField(printer, parameter,
                   {1, 4, 6, "Numbering plan indicator", kNumberingPlan, "reserved"});
    PrintIsupField(
        printer, parameter,
        {1, 2, 3, "Address presentation restricted indicator", kPresentation, "reserved"});
    PrintIsupField(printer, parameter, {1, 0, 1, "Screening indicator", kScreening, ""});
    if (length < 3) return;
    PrintIsupRangeLine(ctx, "", 3, length);
    printer.PrintLine("", "Presentation Number",
                      IsupDigitString(OctetsAt(parameter, 2, length - 2), length - 2, odd == 1));
}

void DecodeUkCliBlockingIndicators(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (LengthIsNot(printer, parameter, 2)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 0, "CLI Blocking Indicator (A)", kCliBlocking, ""});
    PrintIsupField(printer, parameter,
                   {0, 1, 1, "Network Translated Address (B)", kTranslatedAddress, ""});
    PrintBareField(printer, parameter, {0, 2, 7, "Spare (HGFEDC)"});
    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    PrintBareField(printer, parameter, {1, 0, 7, "Spare (PONMLKJI)"});
}

// ---- Registration ----

constexpr ParameterDecoderRow kRows[] = {
    {4009, Viewed<DecodeUkCallingPartyCategory>},
    {4244, Viewed<DecodeUkRoutingControlIndicator>},
    {4245, Viewed<DecodeUkResponseIndicators>},
    {4246, Viewed<DecodeUkRequestIndicators>},
    {4247, Viewed<DecodeUkTerminatingFacilityMarks>},
    {4248, Viewed<DecodeUkOriginatingFacilityMarks>},
    {4249, Viewed<DecodeUkCallingBasicServiceMarks>},
    {4250, Viewed<DecodeUkCalledBasicServiceMarks>},
    {4251, Viewed<DecodeUkPartialCallingLineIdentity>},
    {4252, Viewed<DecodeUkLastDivertingLineIdentity>},
    {4253, Viewed<DecodeUkPresentationNumber>},
    {4254, Viewed<DecodeUkCliBlockingIndicators>},
};

}  // namespace

void RegisterUkIsupDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
