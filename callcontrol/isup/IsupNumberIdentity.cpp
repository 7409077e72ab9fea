// ITU-T ISUP number, digit and identity parameters beyond the address
// parameters: location number, call transfer number, generic number, generic
// digits, forward GVNS, calling name and call identity. The nature of
// address and numbering plan texts differ slightly between the parameters;
// each parameter has its own table.
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/NumberingPlanTexts.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::span<const RangeText> kNoText{};
constexpr RangeText kSpare[] = {{0, 255, "spare"}};

constexpr RangeText kOddEven[] = {
    {0, 0, "even number of address signals"},
    {1, 1, "odd number of address signals"},
};

// ---- Nature of address, one table per parameter ----

constexpr RangeText kLocationNature[] = {
    {0, 0, "spare"},
    {1, 1, "reserved for subscriber number (national use)"},
    {2, 2, "reserved for unknown (national use)"},
    {3, 3, "national (significant) number (national use)"},
    {4, 4, "international number"},
    {5, 111, "spare"},
    {112, 126, "reserved for national use"},
    {127, 127, "spare"},
};
// Call transfer number and generic number.
constexpr RangeText kNumberNature[] = {
    {0, 0, "spare"},
    {1, 1, "subscriber number (national use)"},
    {2, 2, "unknown (national use)"},
    {3, 3, "national (significant) number (national use)"},
    {4, 4, "international number"},
    {5, 111, "spare"},
    {112, 126, "reserved for national use"},
    {127, 127, "spare"},
};
constexpr RangeText kGvnsNature[] = {
    {0, 0, "spare"},
    {1, 1, "subscriber number (national use)"},
    {2, 2, "unknown (national use)"},
    {3, 3, "national (significant) number"},
    {4, 4, "international number"},
    {5, 5, "network-specific number"},
    {6, 111, "spare"},
    {112, 126, "reserved for national use"},
    {127, 127, "spare"},
};

// ---- Numbering plan ----

constexpr RangeText kLocationPlan[] = {
    {0, 0, "spare"},
    {1, 1, "ISDN (Telephony) numbering plan (Recommendation E.164)"},
    {2, 2, "spare"},
    {3, 3, "Data numbering plan (Recommendation X.121) (national use)"},
    {4, 4, "Telex numbering plan (Recommendation F.69) (national use)"},
    {5, 5, "private numbering plan"},
    {6, 6, "reserved for national use"},
    {7, 7, "spare"},
};

// ---- Location number and call transfer number ----

constexpr RangeText kInternalNetworkNumber[] = {
    {0, 0, "routing to internal number allowed"},
    {1, 1, "routing to internal number not allowed"},
};
constexpr RangeText kLocationPresentation[] = {
    {0, 0, "presentation allowed"},
    {1, 1, "presentation restricted"},
    {2, 2, "address not available (national use)"},
    {3, 3, "spare"},
};
constexpr RangeText kTransferPresentation[] = {
    {0, 0, "presentation allowed"},
    {1, 1, "presentation restricted"},
    {2, 3, "spare"},
};
constexpr RangeText kLocationScreening[] = {
    {0, 0, "reserved"},
    {1, 1, "user provided, verified and passed"},
    {2, 2, "reserved"},
    {3, 3, "network provided"},
};
constexpr RangeText kScreening[] = {
    {0, 0, "user provided, not verified"},
    {1, 1, "user provided, verified and passed"},
    {2, 2, "user provided, verified and failed"},
    {3, 3, "network provided"},
};

constexpr BitField kLocationOctet1[] = {
    {0, 7, 7, "Odd/even indicator", kOddEven, ""},
    {0, 0, 6, "Nature of address indicator", kLocationNature, ""},
};
constexpr BitField kLocationOctet2[] = {
    {0, 7, 7, "Internal Network Number indicator (INN)", kInternalNetworkNumber, ""},
    {0, 4, 6, "Numbering plan indicator", kLocationPlan, ""},
    {0, 2, 3, "Address presentation restricted indicator", kLocationPresentation, ""},
    {0, 0, 1, "Screening indicator", kLocationScreening, ""},
};
constexpr BitField kTransferOctet1[] = {
    {0, 7, 7, "Odd/even indicator", kOddEven, ""},
    {0, 0, 6, "Nature of address indicator", kNumberNature, ""},
};
constexpr BitField kTransferOctet2[] = {
    {0, 7, 7, "Spare", kSpare, ""},
    {0, 4, 6, "Numbering plan indicator", numberingplans::kIsup, ""},
    {0, 2, 3, "Address presentation restricted indicator", kTransferPresentation, ""},
    {0, 0, 1, "Screening indicator", kScreening, ""},
};

// ---- Generic number ----

constexpr RangeText kNumberQualifiers[] = {
    {0, 0, "reserved (dialled digits) (national use)"},
    {1, 1, "additional called number (national use)"},
    {2, 2,
     "reserved (supplemental user provided calling number \x96 failed network screening) "
     "(national use)"},
    {3, 3, "reserved (supplemental user provided calling number \x96 not screened) (national use)"},
    {4, 4, "reserved (redirecting terminating number) (national use)"},
    {5, 5, "additional connected number"},
    {6, 6, "additional calling party number"},
    {7, 7, "reserved for additional original called number"},
    {8, 8, "reserved for additional redirecting number"},
    {9, 9, "reserved for additional redirection number"},
    {10, 10, "reserved (used in 1992 version)"},
    {11, 127, "spare"},
    {128, 254, "reserved for national use"},
    {255, 255, "reserved for expansion"},
};
constexpr RangeText kNumberIncomplete[] = {{0, 0, "number complete"}, {1, 1, "number incomplete"}};
constexpr RangeText kGenericPresentation[] = {
    {0, 0, "presentation allowed"},
    {1, 1, "presentation restricted"},
    {2, 2, "address not available"},
    {3, 3, "spare"},
};
constexpr BitField kGenericOctet2[] = {
    {0, 7, 7, "Odd/even indicator", kOddEven, ""},
    {0, 0, 6, "Nature of address indicator", kNumberNature, ""},
};
constexpr BitField kGenericOctet3[] = {
    {0, 7, 7, "Number Incomplete indicator (NI)", kNumberIncomplete, ""},
    {0, 4, 6, "Numbering plan indicator", numberingplans::kIsup, ""},
    {0, 2, 3, "Address presentation restricted indicator", kGenericPresentation, ""},
    {0, 0, 1, "Screening indicator", kScreening, ""},
};

// ---- Generic digits ----

constexpr RangeText kEncodingSchemes[] = {
    {0, 0, "BCD even: (even number of digits)"},
    {1, 1, "BCD odd: (odd number of digits)"},
    {2, 2, "IA5 character"},
    {3, 3, "binary coded"},
    {4, 7, "Spare"},
};
constexpr RangeText kTypesOfDigits[] = {
    {0, 0, "reserved for account code"},
    {1, 1, "reserved for authorisation code"},
    {2, 2, "reserved for private networking travelling class mark"},
    {3, 3, "reserved for business communication group identity"},
    {4, 14, "reserved for national use"},
    {15, 31, "reserved for extension"},
};
constexpr BitField kGenericDigitsOctet1[] = {
    {0, 5, 7, "Encoding scheme", kEncodingSchemes, ""},
    {0, 0, 4, "Type of digits", kTypesOfDigits, ""},
};
constexpr int kBcdEven = 0;
constexpr int kBcdOdd = 1;
constexpr int kIa5 = 2;

// ---- Forward GVNS ----

constexpr BitField kOpspLength[] = {
    {0, 0, 3, "OPSP length indicator", kNoText, ""},
    {0, 4, 6, "Spare", kNoText, ""},
    {0, 7, 7, "Odd/even indicator", kOddEven, ""},
};
constexpr BitField kGugLength[] = {
    {0, 0, 3, "GUG length indicator", kNoText, ""},
    {0, 4, 6, "Spare", kNoText, ""},
    {0, 7, 7, "Odd/even indicator", kOddEven, ""},
};
constexpr BitField kTnrnLength[] = {
    {0, 7, 7, "Odd/even indicator", kOddEven, ""},
    {0, 4, 6, "Numbering plan indicator", numberingplans::kIsup, ""},
    {0, 0, 3, "TNRN length indicator", kNoText, ""},
};
constexpr BitField kTnrnNature[] = {
    {0, 0, 6, "Nature of address indicator", kGvnsNature, ""},
    {0, 7, 7, "Spare", kSpare, ""},
};

// ---- Calling name ----

constexpr RangeText kNamePresentation[] = {
    {0, 0, "Presentation of name allowed"},
    {1, 1, "Presentation of name restricted"},
    {2, 3, "spare"},
};
constexpr RangeText kNameScreening[] = {
    {0, 0, "User provided"},
    {1, 1, "Network provided"},
    {2, 3, "spare"},
};
constexpr RangeText kNameAvailability[] = {{0, 0, "Name available"}, {1, 1, "Name not available"}};
constexpr RangeText kTypesOfName[] = {
    {0, 0, "Spare"},
    {1, 1, "Calling Party's Name"},
    {2, 7, "spare"},
};
constexpr BitField kCallingNameOctet1[] = {
    {0, 0, 1, "Name presentation restricted indicator", kNamePresentation, ""},
    {0, 2, 3, "Screening indicator", kNameScreening, ""},
    {0, 4, 4, "Availability indicator", kNameAvailability, ""},
    {0, 5, 7, "Type of name", kTypesOfName, ""},
};
constexpr RangeText kNameEncodings[] = {{0, 0, "Spare"}, {1, 1, "IA5 encoding"}};
constexpr int kIa5Encoding = 1;

constexpr int kCallIdentityLength = 5;

// count octets from `offset` after the view's cursor as characters,
// control characters as blanks.
std::string OctetText(const OctetView& octets, int offset, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += PrintableChar(octets.ReadAt(offset + k).value_or(0));
    return text;
}

bool Odd(const OctetView& octets, int offset) {
    return octets.Bits(offset, 7, 1) == 1;
}

// The octet line of the view's first octet without the octet's name.
void PrintUnnamedOctetLine(OutputPrinter& printer, const OctetView& octets) {
    printer.PrintLine("", "", " " + HexFieldText(octets, 0));
}

// Location number and call transfer number share their layout.
void DecodeRoutedNumber(DecodeContext& ctx, const OctetView& parameter,
                        std::span<const BitField> octet1, std::span<const BitField> octet2,
                        std::string_view digitLabel) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 2)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintFields(printer, parameter, "", octet1, kIsupFieldForm);
    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    PrintFields(printer, OctetsAt(parameter, 1, 1), "", octet2, kIsupFieldForm);
    const int length = parameter.Remaining();
    if (length < 3) return;
    PrintIsupRangeLine(ctx, "", 3, length);
    printer.PrintLine(
        "", digitLabel,
        IsupDigitString(OctetsAt(parameter, 2, length), length - 2, Odd(parameter, 0)));
}

// One forward GVNS section headed by a length octet, at the view's cursor;
// returns the count of its octets. The sections are read as their length
// octets say, also past the parameter's end.
int GvnsSection(OutputPrinter& printer, const OctetView& section, std::string_view heading,
                std::span<const BitField> fields, std::string_view digitLabel) {
    printer.PrintLine("", heading, "");
    PrintUnnamedOctetLine(printer, section);
    PrintFields(printer, section, "", fields, kIsupFieldForm);
    const int count = section.Bits(0, 0, 4);
    printer.PrintLine("", digitLabel,
                      IsupDigitString(OctetsAt(section, 1, count), count, Odd(section, 0)));
    return 1 + count;
}

}  // namespace

void DecodeItuLocationNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeRoutedNumber(ctx, parameter, kLocationOctet1, kLocationOctet2, "Location Number");
}

void DecodeItuCallTransferNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeRoutedNumber(ctx, parameter, kTransferOctet1, kTransferOctet2, "Call Transfer Number");
}

void DecodeItuGenericNumber(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 3)) return;
    std::string value = " " + HexFieldText(parameter, 0);
    const int qualifier = parameter.Peek().value_or(0);
    value += ", ";
    value += LookupText(std::span<const RangeText>(kNumberQualifiers), qualifier, "");
    printer.PrintLine("", "Number qualifier indicator", value);
    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    PrintFields(printer, OctetsAt(parameter, 1, 1), "", kGenericOctet2, kIsupFieldForm);
    PrintIsupOctetLine(printer, "", parameter, 2, 3);
    PrintFields(printer, OctetsAt(parameter, 2, 1), "", kGenericOctet3, kIsupFieldForm);
    const int length = parameter.Remaining();
    if (length < 4) return;
    PrintIsupRangeLine(ctx, "", 4, length);
    printer.PrintLine(
        "", "Generic number",
        IsupDigitString(OctetsAt(parameter, 3, length), length - 3, Odd(parameter, 1)));
}

void DecodeItuGenericDigits(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 2)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    const int scheme = parameter.Bits(0, 5, 3);
    PrintFields(printer, parameter, "", kGenericDigitsOctet1, kIsupFieldForm);
    const int length = parameter.Remaining();
    PrintIsupRangeLine(ctx, "", 2, length);
    const OctetView digitOctets = OctetsAt(parameter, 1, length);
    const int count = length - 1;
    std::string digits;
    if (scheme == kBcdEven || scheme == kBcdOdd) {
        digits = IsupDigitString(digitOctets, count, scheme == kBcdOdd);
    } else if (scheme == kIa5) {
        digits = OctetText(digitOctets, 0, count);
    } else {
        digits = IsupHexOctets(digitOctets, count);
    }
    printer.PrintLine("", "Generic digits", digits);
}

void DecodeItuForwardGvns(DecodeContext& ctx, const OctetView& octets, int length) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, OctetsAt(octets, 0, length), 1)) return;
    int at = GvnsSection(printer, octets, "Originating participating service provider", kOpspLength,
                         "Originating Participating Service Provider identification");
    at += GvnsSection(printer, OctetsFrom(octets, at), "GVNS user group", kGugLength,
                      "GVNS user group identification (GUG)");
    const OctetView routing = OctetsFrom(octets, at);
    printer.PrintLine("", "Terminating network routing number", "");
    PrintUnnamedOctetLine(printer, routing);
    PrintFields(printer, routing, "", kTnrnLength, kIsupFieldForm);
    const int count = routing.Bits(0, 0, 4);
    const bool odd = Odd(routing, 0);
    PrintFields(printer, OctetsAt(routing, 1, 1), "", kTnrnNature, kIsupFieldForm);
    if (count < 2) return;
    printer.PrintLine("", "Terminating network routing number (TNRN)",
                      IsupDigitString(OctetsAt(routing, 2, count - 1), count - 1, odd));
}

void DecodeItuCallingName(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 2)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintFields(printer, parameter, "", kCallingNameOctet1, kIsupFieldForm);
    const bool available = parameter.Bits(0, 4, 1) == 0;
    const int length = parameter.Remaining();
    if (!available || length <= 2) return;
    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    const int encoding = PrintIsupField(
        printer, parameter, {1, 0, 7, "Encoding identification", kNameEncodings, "spare"});
    if (encoding != kIa5Encoding) return;
    printer.PrintLine("", "Calling Name Identity", OctetText(parameter, 2, length - 2));
}

void DecodeItuCallIdentity(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (parameter.Remaining() != kCallIdentityLength) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    printer.PrintLine("", "Call identity (Hex)", parameter.HexString(0, 3));
    printer.PrintLine("", "Call identity (Decimal)", parameter.DecimalString(0, 3));
    printer.PrintLine("", "Switch ID (Hex)", parameter.HexString(3, 2));
    printer.PrintLine("", "Switch ID (Decimal)", parameter.DecimalString(3, 2));
}

}  // namespace quorvan
