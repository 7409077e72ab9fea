// The interconnect user part's set-up and information contents and the
// field decoders the UK ISUP parameters share: party categories, message
// indicators, addresses, line identities, service and facility marks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "callcontrol/iup/Iup.h"
#include "callcontrol/iup/IupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

using iup::Cat;
using iup::EmptyValueLine;
using iup::FieldValue;
using iup::MeaningValue;
using iup::OctetValue;
using iup::Upper;

// ---- Tables ----

constexpr ValueText kPartyCategories[] = {
    {0, "Unknown"},
    {1, "Ordinary (Residential)"},
    {2, "Ordinary (Business)"},
    {3, "Pay-on-answer coinbox (Public or Private)"},
    {4, "Administration Diverted Ordinary"},
    {5, "Administration Diverted Payphone"},
    {6, "ISDN (Residential)"},
    {7, "ISDN (Business)"},
    {8, "Pre-Payment CCB (Public)"},
    {9, "Pre-Payment CCB (Renter's, Residential)"},
    {10, "Pre-Payment CCB (Renter's, Business)"},
    {11, "Service Line"},
    {12, "Centrex"},
    {13, "Operator Services Operator"},
    {14, "AMC Operator(NND / IND)"},
    {15, "AMC Operator(NND)"},
    {16, "DPNSS 1"},
};

// The calling party category adds the languages.
constexpr ValueText kLanguages[] = {
    {33, "French"},
    {34, "English"},
    {35, "German"},
    {36, "Russian"},
    {37, "Spanish"},
    {38, "Reserved for other ITU language"},
    {39, "Reserved for other ITU language"},
    {40, "Reserved for other ITU language"},
};

// A one-bit flag: its label and its texts for 0 and 1.
struct Flag {
    int bit;
    std::string_view label;
    std::string_view off;
    std::string_view on;
};

void PrintFlags(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at,
                std::span<const Flag> flags) {
    for (const Flag& f : flags) {
        const std::array<ValueText, 2> rows = {{{0, f.off}, {1, f.on}}};
        ctx.Printer().PrintLine(indent, f.label, MeaningValue(octets, at, f.bit, f.bit, rows, {}));
    }
}

constexpr Flag kIndicatorOctet2Low[] = {
    {1, "  Calling Line Identity (CLI) (A)", "Calling Line Identity not included",
     "Calling Line Identity included"},
    {2, "  Calling Line Identity Blocking Indicator (CBI) (B)", "No indication",
     "CLI Blocking option is available to the calling customer"},
    {3, "  International Indicator (INT) (C)", "No further information on call origin",
     "Call incoming via international network"},
    {4, "  Interworking Indicator (IW) (D)", "No interworking involved", "Interworking involved"},
    {5, "  Priority Access Indicator (PA) (E)", "Not a Priority Access call",
     "Priority Access call"},
};
constexpr Flag kIndicatorOctet2High[] = {
    {7, "  Meter Delay Guard Timeout Indicator (MDG) (G)", "No MDG time-out required",
     "MDG Time-out required"},
    {8, "  Protection Indicator (PROT) (H)", "Non priority, Non-protected call",
     "Priority and Protected call"},
};

constexpr ValueText kServiceHandlingProtocols[] = {
    {0, "Invoke Basic telephony call protocol"}, {1, "Invoke ISDN call protocol"},
    {2, "Invoke Request Service Protocol"},      {3, "Invoke Nodal End-to-End data protocol"},
    {8, "Invoke Enveloped ISUP protocol"},
};

constexpr Flag kReleaseProtocol = {
    5, "  Release Protocol Indicator (RPI) (I)",
    "Only CNA message (or discrete message equivalents) supported to initiate release under call "
    "failure conditions in the pre-ACM call state",
    "Any type of call failure message supported to initiate call release under call failure "
    "conditions, including Release with Reason in the pre-ACM call state"};

constexpr Flag kLongPropagationDelay = {7, "  Long Propagation Delay (LPD) Indicator (K)",
                                        "Long Propagation Delay (LPD) Indicator",
                                        "Long Propagation Delay Path included"};

constexpr ValueText kCallTypes[] = {
    {0, "No information on call type."},
    {1, "'Diverted' call."},
    {2, "Reserved."},
    {3, "Reserved."},
    {4, "Virtual VPN call (Private DPNSS)."},
    {5, "Real VPN call (Private DPNSS)."},
    {6, "Public Network DPNSS Call."},
    {7, "CCSS call."},
};

constexpr Flag kIndicatorOctet4[] = {
    {3, "  Echo Control Device (ECD) Indicator (O)",
     "Outgoing half echo control device not included",
     "Outgoing half echo control device included"},
    {4, "  Network Translated Address (NTA) Indicator (P)", "No Information",
     "Network translation of the called address has occurred"},
};

constexpr ValueText kRoutingControl[] = {
    {2, "Alternative routing allowed, Continuous retry barred"},
    {3, "Alternative routing barred, Continuous retry barred"},
};

constexpr ValueText kCallPaths[] = {
    {0, "Any route"},
    {1, "64 kbit/s path with CCITT No. 7 signalling essential"},
    {2, "3.1 kHz Audio Bearer Service required"},
};

constexpr Flag kPresentationNumber = {8, "  Presentation Number Indicator (PNI)",
                                      "Presentation Number (PN) not available",
                                      "Presentation Number (PN) available"};

constexpr RangeText kCalledAddressSignals[] = {
    {0, 0, "No address signals contained"},
    {1, 20, "Number of address signals"},
};

constexpr RangeText kSubsequentAddressSignals[] = {
    {0, 0, "No address signals contained"},
    {1, 18, "Number of address signals"},
};

constexpr ValueText kProtocolRequests[] = {
    {0, "Enveloped ISUP protocol not supported"},
    {1,
     "Enveloped ISUP protocol preferred; originating/gateway node able to support protocol "
     "indicated by the SHP/CPI in either IUP or enveloped protocols. Intermediate node "
     "intervention optional"},
    {2,
     "Enveloped ISUP protocol preferred; originating/gateway node able to support protocol "
     "indicated by the SHP/CPI in either IUP or enveloped protocols. Intermediate node "
     "intervention essential"},
};

constexpr ValueText kNatureOfAddress[] = {
    {0, "Reserved"},
    {1, "Reserved"},
    {2, "National (Significant) number"},
    {3, "International number"},
};

constexpr Flag kLineIdentityFlags[] = {
    {3, "  Incomplete Address Indicator (IAI) (C)", "Complete Address",
     "Incomplete Address in Address digit field"},
    {4, "  Identity Qualifier (D)",
     "Line Identity may be released to terminal for display purposes",
     "Line Identity must not be released to terminal for display purposes"},
};

constexpr RangeText kLineIdentityDigits[] = {
    {0, 0, "No digits in Line Identity"},
    {1, 15, "Number of digits in Line Identity"},
};

constexpr ValueText kCircuitUsage[] = {{0, "Incoming"}, {1, "Outgoing"}};
constexpr ValueText kRouteSelectability[] = {
    {0, "No Information"}, {1, "Incoming only"}, {2, "Outgoing only"}, {3, "Bothway"}};

// The marks of one octet: bit k's flag name and its text for 1 ("No
// information" for 0).
struct Mark {
    std::string_view name;
    std::string_view on;
};

constexpr Mark kBasicServiceOctet1[] = {
    {"Admin./Maintainance Call Barring (A)",
     "Incoming admin./maintainance calls barred (ie. OOR or monitor barred)"},
    {"Subscriber Controlled Incoming Calls Barred (ICB) (B)", "Subscriber Controlled ICB active"},
    {"Pre-arranged Incoming Calls Barred (ICB) (C)", "Pre-arranged ICB active"},
    {"Permanent Incoming Calls Barred (ICB) (D)", "Permanent ICB active"},
    {"Temporary Out of Service (TOS) (E)", "TOS active"},
    {"Incoming Calls Barred (ICB) Except for Operator (F)", "Active"},
    {"Called Subscriber Facility Information (G)",
     "Called subscriber facility information available"},
    {"Calling Subscriber Facility Information Indicator (H)",
     "Calling subscriber facility information available"},
};
constexpr Mark kBasicServiceOctet2[] = {
    {"Permanent Outgoing Calls Barred (OCB) (I)", "Permanent OCB active"},
    {"Outgoing Local Calls Barred (J)", "Outgoing local calls barred"},
    {"Outgoing National Calls Barred (K)", "Outgoing National Calls Barred"},
    {"Outgoing International Calls Barred (L)", "Outgoing international calls barred"},
    {"Operator Calls Barred (M)", "Calls to operators barred"},
    {"Supplementary Facility Calls Barred (N)",
     "Supplementary facility calls barred (except for removal of barring)"},
    {"Digit Masking (O)", "Digit Masking required"},
    {"Calls to Premium-phones Barred (P)", "Calls to Premium-phones barred"},
};
constexpr Mark kOriginatingFacilities[] = {
    {"Disabled Subscriber Indicator (A)", "Disabled Subscriber"},
    {"Attendant Call Office Indicator (B)", "Reserved for Attendant Call Office"},
    {"Advice Duration and Charge (AD&C) Indicator (C)", "Advice Duration & Charge (AD&C) required"},
    {"PBX Subscriber Indicator (D)", "PBX Subscriber"},
};
constexpr Mark kTerminatingFacilities[] = {
    {"Service Interception (SVI) Indicator (A)", "SVI active"},
    {"Changed Number Interception (CNI) Indicator (B)", "CNI active"},
    {"PBX Night Interception Indicator (C)", "PBX Night Interception active"},
    {"Call Waiting Indicator (D)", "Call Waiting active"},
    {"Fixed Destination Service Indicator (E)", "Fixed Destination Service active"},
};

constexpr ValueText kInformationCodes[] = {
    {0, "No Information"},
    {1, "Full calling line identity"},
    {2, "Full called line identity"},
    {3, "Partial calling line identity"},
    {4, "Partial called line identity"},
    {5, "Full calling line identity with calling subscriber's basic service marks"},
    {6, "Full called line identity with called subscriber's basic service marks"},
    {7, "Called subscriber's basic service marks"},
    {8, "Calling subscriber's originating facility marks"},
    {9, "Called subscriber's terminating facility marks"},
    {10, "Called line identity, called party category and interconnect specific information"},
    {11, "Last diverting line identity"},
    {12, "Presentation number line identification"},
};

constexpr std::string_view kNameQualifiers[] = {
    "Release Number and Name",
    "Release Number, inhibit name",
    "Inhibit Number and Name",
    "Inhibit Number, release Name",
};

constexpr ValueText kOperatorIndicator[] = {{0, "No information"},
                                            {1, "Operator involved in call set-up "}};

constexpr std::string_view kTariffGroupText = "Code allocations is Network Operator specific";

constexpr ValueText kNeedIndicator[] = {{0, "NEED transfer not available"},
                                        {1, "NEED transfer available"}};

constexpr ValueText kAsuiContents[] = {
    {0, "No information"}, {1, "Full calling line identity"}, {2, "Partial calling line identity"}};

constexpr ValueText kSaiIndicators[] = {{1, "Send Calling Line Identity"}};

constexpr ValueText kSerIndicators[] = {
    {1, "Operator override (OOR)"},
    {2, "Service interception (SVI)"},
    {3, "Changed number interception (CNI)"},
    {4, "PBX night interception"},
    {5, "Trunk subscriber"},
    {6, "Emergency trunk subscriber"},
    {7, "Fire telephone"},
    {8, "Distant operator assistance"},
    {9, "Distant Enquiry"},
    {10, "Distant Directory Enquiry"},
};

constexpr RangeText kDigitsRequested[] = {{0, 0, "Reserved"}, {1, 15, "Number of Address Signals"}};

constexpr ValueText kSendEiam[] = {{0, "No information"},
                                   {1, "Preceding node requested to send EIM [E-IAM]"}};

constexpr ValueText kContentQualifiers[] = {{0, "Null (no information on content)"},
                                            {1, "DPNSS Real Call Message"},
                                            {2, "DPNSS Virtual Call Message"}};

// ---- Helpers ----

// The digit string of `count` digits from the octets from `at` on, low
// half first; the filler of an odd count is dropped.
std::string DigitString(const OctetView& octets, int at, int count) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string digits;
    for (int k = 0; k < (count + 1) / 2; ++k) {
        const int octet = octets.ReadAt(at + k).value_or(0);
        digits += kDigits[static_cast<std::size_t>(octet & 0xF)];
        digits += kDigits[static_cast<std::size_t>((octet >> 4) & 0xF)];
    }
    if (count % 2 != 0) digits.pop_back();
    return digits;
}

// " Octet-F" or " Octet-F to Octet-L" over the digit octets from octet
// number `first` (the octet `at` places after the view's cursor), then the
// digit line.
void PrintDigits(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at,
                 int first, int count, std::string_view digitLabel) {
    const int digitOctets = (count + 1) / 2;
    std::string label = " Octet-" + std::to_string(first);
    if (count > 2) label += " to Octet-" + std::to_string(first + digitOctets - 1);
    EmptyValueLine(ctx, indent, label);
    ctx.Printer().PrintLine(indent, digitLabel, DigitString(octets, at, count));
}

// Both hex digits of the octet, low half first.
std::string SwappedDigits(const OctetView& octets, int at) {
    return DigitString(octets, at, 2);
}

// One octet of marks: " Octet-N" and a line per bit; "No information" for 0.
void PrintMarks(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at,
                std::string_view octetLabel, std::span<const Mark> marks) {
    ctx.Printer().PrintLine(indent, octetLabel, OctetValue(octets, at));
    int bit = 1;
    for (const Mark& m : marks) {
        const std::array<ValueText, 2> rows = {{{0, "No information"}, {1, m.on}}};
        ctx.Printer().PrintLine(indent, Cat("  ", m.name),
                                MeaningValue(octets, at, bit, bit, rows, {}));
        ++bit;
    }
}

// The facility marks: heading, octet 1's marks with a reserved rest, octet
// 2 reserved.
int PrintFacilityMarks(DecodeContext& ctx, const OctetView& octets, std::string_view indent,
                       std::int16_t printHeading, std::string_view heading,
                       std::span<const Mark> marks, std::string_view reservedLabel) {
    if (printHeading != 0) EmptyValueLine(ctx, indent, Upper(heading));
    PrintMarks(ctx, indent, octets, 0, " Octet-1", marks);
    const int firstReserved = static_cast<int>(marks.size()) + 1;
    ctx.Printer().PrintLine(indent, reservedLabel,
                            MeaningValue(octets, 0, firstReserved, 8, "Reserved"));
    ctx.Printer().PrintLine(indent, " Octet-2", OctetValue(octets, 1));
    ctx.Printer().PrintLine(indent, "  Reserved (PONMLKJI)",
                            MeaningValue(octets, 1, 1, 8, "Reserved"));
    return 2;
}

// The name qualifier of octet `at` (bit 7) with the identity qualifier of
// the line identity at `lineIdentity`, and the operator indicator (bit 8).
void PrintNameAndOperator(DecodeContext& ctx, const OctetView& octets, int at, int lineIdentity) {
    const int identityQualifier = GetIupIdentityQualifier(OctetsFrom(octets, lineIdentity));
    const int nameBit = (octets.Peek(at).value_or(0) >> 6) & 1;
    ctx.Printer().PrintLine(
        "", "   Name Qualifier",
        MeaningValue(octets, at, 7, 7, GetIupNameQualifierText(identityQualifier, nameBit)));
    ctx.Printer().PrintLine("", "   Operator Indicator",
                            MeaningValue(octets, at, 8, 8, kOperatorIndicator, "No information"));
}

// ACI type 1: two reserved octets, the indicators, the line identity.
int AciType1(DecodeContext& ctx, const OctetView& octets) {
    ctx.Printer().PrintLine("", Upper("  Octet-3 (ACI1_O3)"), OctetValue(octets, 2) + ", Reserved");
    ctx.Printer().PrintLine("", Upper("  Octet-4 (ACI1_O4)"), OctetValue(octets, 3) + ", Reserved");
    const int at = 4;
    ctx.Printer().PrintLine("", Upper("  ACI Type 1 Message Indicators"), OctetValue(octets, at));
    for (int bit = 1; bit <= 6; ++bit) {
        ctx.Printer().PrintLine("", "   ACI1_O5_B" + std::to_string(bit),
                                MeaningValue(octets, at, bit, bit, "Reserved"));
    }
    PrintNameAndOperator(ctx, octets, at, at + 1);
    return at + 1 + DecodeIupLineIdentity(ctx, OctetsFrom(octets, at + 1), "  ");
}

// ACI type 3 (after calling or called basic service marks): the tariff
// group, name qualifier and operator indicator, the line identity.
int AciType3(DecodeContext& ctx, const OctetView& octets, int at, bool calling) {
    ctx.Printer().PrintLine("", Upper("  ACI Type 3 Message Indicators"), OctetValue(octets, at));
    ctx.Printer().PrintLine(
        "",
        calling ? "   Calling Subscriber's Tariff Group" : "   Called Subscriber's Tariff Group",
        MeaningValue(octets, at, 1, 6, kTariffGroupText));
    PrintNameAndOperator(ctx, octets, at, at + 1);
    return at + 1 + DecodeIupLineIdentity(ctx, OctetsFrom(octets, at + 1), "  ");
}

// ACI type 4 (after the called basic service marks).
int AciType4(DecodeContext& ctx, const OctetView& octets, int at) {
    ctx.Printer().PrintLine("", Upper("  ACI Type 4 Message Indicators"), OctetValue(octets, at));
    ctx.Printer().PrintLine("", "   Called Subscriber's Tariff Group",
                            MeaningValue(octets, at, 1, 6, kTariffGroupText));
    ctx.Printer().PrintLine("", "   Reserved", MeaningValue(octets, at, 7, 7, "Reserved"));
    ctx.Printer().PrintLine("", "   Reserved", MeaningValue(octets, at, 8, 8, "Reserved"));
    return at + 1;
}

// ACI type 8: a reserved octet and two indicator octets.
int AciType8(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    ctx.Printer().PrintLine("", Upper("  Octet-3 (ACI8_O3)"), OctetValue(octets, 2) + ", Reserved");
    ctx.Printer().PrintLine("", Upper("  ACI Type 8 Message Indicators (Octet-1)"),
                            OctetValue(octets, 3));
    ctx.Printer().PrintLine("", "   Reserved", MeaningValue(octets, 3, 1, 4, "Reserved"));
    ctx.Printer().PrintLine("", "   Interconnect Specific Information (ISI)",
                            MeaningValue(octets, 3, 5, 8, "Reserved"));
    const int at = 4;
    ctx.Printer().PrintLine("", Upper("  ACI Type 8 Message Indicators (Octet-2)"),
                            OctetValue(octets, at));
    DecodeIupCalledPartyCategory(ctx, OctetsFrom(octets, at), Cat(indent, "  "));
    ctx.Printer().PrintLine("", "   Interworking Indicator",
                            MeaningValue(octets, at, 7, 7, "Reserved"));
    ctx.Printer().PrintLine("", "   Nodal End-to-End Data (NEED) Indicator",
                            MeaningValue(octets, at, 8, 8, kNeedIndicator, {}));
    return at + 1;
}

// A counted block of data octets: the count (bits 1-6) and reserved bits of
// the octet at `countAt`, then one line per octet.
int PrintCountedOctets(DecodeContext& ctx, std::string_view indent, const OctetView& octets,
                       int countAt, std::string_view countLabel, std::string_view blockLabel) {
    const int n = octets.Peek(countAt).value_or(0) & 0x3F;
    ctx.Printer().PrintLine(indent, countLabel, FieldValue(octets, countAt, 1, 6));
    ctx.Printer().PrintLine(indent, "   Reserved", FieldValue(octets, countAt, 7, 8));
    if (n > 0) {
        EmptyValueLine(ctx, indent, blockLabel);
        for (int i = 1; i <= n; ++i) {
            ctx.Printer().PrintLine(indent, "    Octet-" + std::to_string(i),
                                    OctetValue(octets, countAt + i));
        }
    }
    return countAt + 1 + n;
}

}  // namespace

// ---- Categories ----

void DecodeIupCallingPartyCategory(DecodeContext& ctx, const OctetView& octets,
                                   std::string_view indent) {
    const int value = octets.Peek().value_or(0) & 0x3F;
    std::string_view text = LookupText(kPartyCategories, value, "");
    if (text.empty()) text = LookupText(kLanguages, value, "Reserved");
    ctx.Printer().PrintLine(indent, "Calling Party Category (CPC)",
                            MeaningValue(octets, 0, 1, 6, text));
}

void DecodeIupCalledPartyCategory(DecodeContext& ctx, const OctetView& octets,
                                  std::string_view indent) {
    ctx.Printer().PrintLine(indent, " Called Party Category",
                            MeaningValue(octets, 0, 1, 6, kPartyCategories, "Reserved"));
}

// ---- IAM and IFAM ----

int DecodeIupMessageIndicators(DecodeContext& ctx, const OctetView& octets, std::string_view indent,
                               std::int16_t& cliIncluded, std::string_view abbreviation) {
    const std::string t = Cat(indent, " ");
    const std::string abbr(abbreviation);
    EmptyValueLine(ctx, t, Upper(abbr + " Message Indicators"));

    ctx.Printer().PrintLine(t, " Octet-1", OctetValue(octets, 0));
    DecodeIupCallingPartyCategory(ctx, octets, t + "  ");
    ctx.Printer().PrintLine(t, "  " + abbr + "_O1_B7", FieldValue(octets, 0, 7, 7));
    ctx.Printer().PrintLine(t, "  " + abbr + "_O1_B8", FieldValue(octets, 0, 8, 8));

    const int o2 = 1;
    ctx.Printer().PrintLine(t, " Octet-2", OctetValue(octets, o2));
    cliIncluded = (octets.Peek(1).value_or(0) & 1) != 0 ? -1 : 0;
    PrintFlags(ctx, t, octets, o2, kIndicatorOctet2Low);
    ctx.Printer().PrintLine(t, "  " + abbr + "_O2_B6 (F)", FieldValue(octets, o2, 6, 6));
    PrintFlags(ctx, t, octets, o2, kIndicatorOctet2High);

    const int o3 = 2;
    ctx.Printer().PrintLine(t, " Octet-3", OctetValue(octets, o3));
    ctx.Printer().PrintLine(t, "  Service Handling Protocol (SHP)",
                            MeaningValue(octets, o3, 1, 4, kServiceHandlingProtocols, "Reserved"));
    PrintFlags(ctx, t, octets, o3, std::span(&kReleaseProtocol, 1));
    ctx.Printer().PrintLine(t, "  " + abbr + "_O3_B6 (J)", FieldValue(octets, o3, 6, 6));
    PrintFlags(ctx, t, octets, o3, std::span(&kLongPropagationDelay, 1));
    ctx.Printer().PrintLine(t, "  Call Type Indicator (CTI) (L)", octets.BitMap(o3, 7, 7));

    const int o4 = 3;
    ctx.Printer().PrintLine(t, " Octet-4", OctetValue(octets, o4));
    ctx.Printer().PrintLine(t, "  Call Type Indicator (CTI) (NM)", octets.BitMap(o4, 0, 1));
    const int callType =
        ((octets.Peek(2).value_or(0) >> 7) & 1) + 2 * (octets.Peek(3).value_or(0) & 3);
    ctx.Printer().PrintLine(t, "  Call Type Indicator (CTI) (NML)",
                            GetBitmapAndDecimalValue(callType, 0, 2, 8) + ", " +
                                std::string(LookupText(kCallTypes, callType)));
    PrintFlags(ctx, t, octets, o4, kIndicatorOctet4);
    ctx.Printer().PrintLine(t, "  Interconnect Specific Information (ISI)",
                            MeaningValue(octets, o4, 5, 8, "Reserved "));

    const int o5 = 4;
    ctx.Printer().PrintLine(t, " Octet-5", OctetValue(octets, o5));
    ctx.Printer().PrintLine(t, "  Routing Control Indicator (RCI)",
                            MeaningValue(octets, o5, 1, 4, kRoutingControl, "Reserved"));
    ctx.Printer().PrintLine(t, "  Call Path Indicator (CPI)",
                            MeaningValue(octets, o5, 5, 7, kCallPaths, "Reserved"));
    PrintFlags(ctx, t, octets, o5, std::span(&kPresentationNumber, 1));
    return 5;
}

// ---- Addresses and line identities ----

int DecodeIupCalledAddress(DecodeContext& ctx, const OctetView& octets,
                           std::string_view abbreviation, std::string_view indent) {
    const std::string t = Cat(indent, " ");
    std::string_view heading = "Called Address";
    if (abbreviation == "CDB") heading = "CDB Translated Address";
    if (abbreviation == "FAM" || abbreviation == "SAM") heading = "Subsequent Called Address";
    EmptyValueLine(ctx, t, Upper(heading));

    const std::string& current = GetIupCurrentAbbreviation(ctx);
    const bool initial = current == "IFAM" || current == "IAM";
    int n = 0;
    if (initial || current == "CDB") {
        ctx.Printer().PrintLine(t, " Octet-1", OctetValue(octets, 0));
        n = octets.Peek().value_or(0) & 0x1F;
        ctx.Printer().PrintLine(t, "  Number of called address signals",
                                MeaningValue(octets, 0, 1, 5, kCalledAddressSignals, "Reserved"));
    }
    if (initial) {
        ctx.Printer().PrintLine(t, "  Protocol Request Indicator (PRI)",
                                MeaningValue(octets, 0, 6, 8, kProtocolRequests, "Reserved"));
    }
    if (n > 0) PrintDigits(ctx, t, octets, 1, 2, n, "  Called Address");
    return 1 + (n + 1) / 2;
}

int DecodeIupSubsequentAddress(DecodeContext& ctx, const OctetView& octets,
                               std::string_view abbreviation, std::string_view indent) {
    const std::string t = Cat(indent, " ");
    EmptyValueLine(ctx, t, Upper("Subsequent Called Address"));
    const bool sam = GetIupCurrentAbbreviation(ctx) == "SAM";
    ctx.Printer().PrintLine(t, sam ? " SAM_O1" : " FAM_O1",
                            MeaningValue(octets, 0, 1, 8, "Reserved"));

    const int o2 = 1;
    ctx.Printer().PrintLine(t, " Octet-2", OctetValue(octets, o2));
    const int n = octets.Peek(o2).value_or(0) & 0x1F;
    ctx.Printer().PrintLine(t, "  Number of called address signals",
                            MeaningValue(octets, o2, 1, 5, kSubsequentAddressSignals, "Reserved"));
    for (int bit = 6; bit <= 8; ++bit) {
        ctx.Printer().PrintLine(t, "  " + std::string(abbreviation) + "_O2_B" + std::to_string(bit),
                                MeaningValue(octets, o2, bit, bit, "Reserved"));
    }
    if (n > 0) PrintDigits(ctx, t, octets, 2, 3, n, "  Subsequent Called Address");
    return 2 + (n + 1) / 2;
}

int DecodeIupLineIdentity(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    EmptyValueLine(ctx, indent, Upper("Line Identity"));
    ctx.Printer().PrintLine(indent, " Octet-1", OctetValue(octets, 0));
    ctx.Printer().PrintLine(indent, "  Nature of Address Indicator (NAI) (BA)",
                            MeaningValue(octets, 0, 1, 2, kNatureOfAddress, {}));
    PrintFlags(ctx, indent, octets, 0, kLineIdentityFlags);
    const int n = (octets.Peek().value_or(0) >> 4) & 0xF;
    ctx.Printer().PrintLine(indent, "  Number of Address Signals",
                            MeaningValue(octets, 0, 5, 8, kLineIdentityDigits, {}));
    if (n > 0) PrintDigits(ctx, indent, octets, 1, 2, n, "  Line Identity");
    return 1 + (n + 1) / 2;
}

int DecodeIupPartialLineIdentity(DecodeContext& ctx, const OctetView& octets,
                                 std::string_view indent, std::int16_t calling,
                                 std::int16_t printHeading, std::int16_t detailed) {
    if (printHeading != 0) {
        EmptyValueLine(ctx, indent,
                       Upper(calling != 0 ? "Partial Calling Line Identity "
                                          : "Partial Called Line Identity "));
    }
    constexpr std::string_view kBcd = ", BCD Number";
    ctx.Printer().PrintLine(indent, " Type of Switch",
                            SwappedDigits(octets, 0) + std::string(kBcd));
    const std::string o3 = SwappedDigits(octets, 2);
    ctx.Printer().PrintLine(indent, " Public Network Operator (PNO) Identity",
                            SwappedDigits(octets, 1) + o3[0] + std::string(kBcd));
    ctx.Printer().PrintLine(indent, " Switch Number",
                            o3[1] + SwappedDigits(octets, 3) + std::string(kBcd));
    if (detailed != 0) {
        OctetView route = OctetsFrom(octets, 4);
        const int routeNumber = route.U16(ByteOrder::kLittleEndian);
        ctx.Printer().PrintLine(indent, " Route Number", std::to_string(routeNumber));
        const int cic = route.ReadAt(0).value_or(0) + 256 * route.Bits(1, 0, 4);
        ctx.Printer().PrintLine(indent, " Circuit Identification Code (CIC)", std::to_string(cic));
        ctx.Printer().PrintLine(indent, " Reserved", FieldValue(octets, 7, 5, 8));
        ctx.Printer().PrintLine(indent, " Circuit Usage",
                                MeaningValue(octets, 8, 1, 1, kCircuitUsage, {}));
        ctx.Printer().PrintLine(indent, " Route Selectability",
                                MeaningValue(octets, 8, 2, 3, kRouteSelectability, {}));
        ctx.Printer().PrintLine(indent, " Reserved", FieldValue(octets, 8, 4, 8));
    } else {
        for (int k = 5; k <= 9; ++k) {
            ctx.Printer().PrintLine(
                indent, "Octet-" + std::to_string(k),
                OctetValue(octets, k - 1) + ", Reserved for bilateral agreement");
        }
    }
    return 9;
}

// ---- Service and facility marks ----

int DecodeIupBasicServiceMarks(DecodeContext& ctx, const OctetView& octets, std::int16_t calling,
                               std::string_view indent, std::int16_t printHeading) {
    if (printHeading != 0) {
        EmptyValueLine(ctx, indent,
                       Upper(calling != 0 ? "Calling Subscriber's Basic Service Marks"
                                          : "Called Subscriber's Basic Service Marks"));
    }
    PrintMarks(ctx, indent, octets, 0, " Octet-1", kBasicServiceOctet1);
    PrintMarks(ctx, indent, octets, 1, " Octet-2", kBasicServiceOctet2);
    return 2;
}

int DecodeIupOriginatingFacilityMarks(DecodeContext& ctx, const OctetView& octets,
                                      std::string_view indent, std::int16_t printHeading) {
    return PrintFacilityMarks(ctx, octets, indent, printHeading,
                              "Calling Subscriber's Originating Facility Marks",
                              kOriginatingFacilities, "  Reserved (HGFE)");
}

int DecodeIupTerminatingFacilityMarks(DecodeContext& ctx, const OctetView& octets,
                                      std::string_view indent, std::int16_t printHeading) {
    return PrintFacilityMarks(ctx, octets, indent, printHeading,
                              "Called Subscriber's Terminating Facility Marks",
                              kTerminatingFacilities, "  Reserved (HGF)");
}

// ---- Additional call and set-up information ----

std::string_view GetIupInformationCodeName(int code) {
    return LookupText(kInformationCodes, code, "Reserved");
}

int GetIupIdentityQualifier(const OctetView& octet) {
    return (octet.Peek().value_or(0) >> 3) & 1;
}

std::string_view GetIupNameQualifierText(int identityQualifier, int nameQualifierBit) {
    const int q = 2 * (identityQualifier & 1) + (nameQualifierBit & 1);
    return kNameQualifiers[static_cast<std::size_t>(q)];
}

int DecodeIupAdditionalCallInformation(DecodeContext& ctx, const OctetView& octets,
                                       std::string_view indent) {
    const int c = octets.Peek(0).value_or(0);
    const int r = octets.Peek(1).value_or(0);
    ctx.Printer().PrintLine("", Upper("  Information Contained Code (ICC)"),
                            MeaningValue(octets, 0, 1, 8, GetIupInformationCodeName(c)));
    ctx.Printer().PrintLine("", Upper("  Information Requested Code (IRC)"),
                            MeaningValue(octets, 1, 1, 8, GetIupInformationCodeName(r)));
    const int o3 = 2;
    constexpr std::string_view kFieldIndent = "  ";
    if (c == 0 && (r == 1 || r == 2 || (r >= 5 && r <= 9) || r == 11 || r == 12)) {
        ctx.Printer().PrintLine("", "  (ACI Type 7)", "", 0);
        return o3;
    }
    if (c == 10 && (r == 0 || r == 1)) return AciType8(ctx, octets, indent);
    if (r != 0) return o3;
    switch (c) {
        case 1:
        case 2:
        case 11:
        case 12:
            return AciType1(ctx, octets);
        case 3:
        case 4:
            return o3 + DecodeIupPartialLineIdentity(ctx, OctetsFrom(octets, o3), kFieldIndent,
                                                     c == 3 ? -1 : 0, -1, -1);
        case 5:
        case 6:
            return AciType3(ctx, octets,
                            o3 + DecodeIupBasicServiceMarks(ctx, OctetsFrom(octets, o3),
                                                            c == 5 ? -1 : 0, kFieldIndent, -1),
                            c == 5);
        case 7:
            return AciType4(
                ctx, octets,
                o3 + DecodeIupBasicServiceMarks(ctx, OctetsFrom(octets, o3), 0, kFieldIndent, -1));
        case 8:
            return o3 +
                   DecodeIupOriginatingFacilityMarks(ctx, OctetsFrom(octets, o3), kFieldIndent, -1);
        case 9:
            return o3 +
                   DecodeIupTerminatingFacilityMarks(ctx, OctetsFrom(octets, o3), kFieldIndent, -1);
        default:
            return o3;
    }
}

int DecodeIupAdditionalSetUpInformation(DecodeContext& ctx, const OctetView& octets,
                                        std::string_view indent) {
    const int a = octets.Peek().value_or(0);
    ctx.Printer().PrintLine(indent, Upper("ASUI Information Contained"),
                            MeaningValue(octets, 0, 1, 8, kAsuiContents, "Reserved"));
    const std::string inner = Cat(indent, "  ");
    if (a == 1) return 1 + DecodeIupLineIdentity(ctx, OctetsFrom(octets, 1), inner);
    if (a == 2) {
        ctx.Printer().PrintLine(indent, "Reserved", MeaningValue(octets, 1, 1, 8, "Reserved"));
        return 2 + DecodeIupPartialLineIdentity(ctx, OctetsFrom(octets, 2), inner, -1, -1, -1);
    }
    return 1;
}

// ---- One-octet information messages ----

int DecodeIupSendAdditionalInformation(DecodeContext& ctx, const OctetView& octets,
                                       std::string_view indent) {
    ctx.Printer().PrintLine(indent, Upper("  Information Indicator "),
                            MeaningValue(octets, 0, 1, 8, kSaiIndicators, "Reserved"));
    return 1;
}

int DecodeIupServiceInformation(DecodeContext& ctx, const OctetView& octets,
                                std::string_view indent) {
    ctx.Printer().PrintLine(indent, Upper("  Information Indicator "),
                            MeaningValue(octets, 0, 1, 8, kSerIndicators, "Reserved"));
    return 1;
}

int DecodeIupSendNDigits(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    ctx.Printer().PrintLine(indent, Upper("  Number of Digits Requested"), OctetValue(octets, 0));
    ctx.Printer().PrintLine(indent, Upper("   Number of digits requested "),
                            MeaningValue(octets, 0, 1, 4, kDigitsRequested, "Reserved"));
    ctx.Printer().PrintLine(indent, "    Reserved", FieldValue(octets, 0, 5, 8));
    return 1;
}

// ---- Protocol negotiation, nodal end-to-end and user-to-user data ----

int DecodeIupProtocolNegotiation(DecodeContext& ctx, const OctetView& octets,
                                 std::string_view indent) {
    EmptyValueLine(ctx, indent, Upper("  Protocol Negotiation Message Indicators"));
    ctx.Printer().PrintLine(indent, "   Octet-1", OctetValue(octets, 0));
    ctx.Printer().PrintLine(indent, "    Send E-IAM Indicator (A)",
                            MeaningValue(octets, 0, 1, 1, kSendEiam, {}));
    ctx.Printer().PrintLine(indent, "    Reserved (HGFEDCB)", FieldValue(octets, 0, 2, 8));
    ctx.Printer().PrintLine(indent, "   Octet-2", OctetValue(octets, 1));
    ctx.Printer().PrintLine(indent, "    Reserved (PONMLKJI)", FieldValue(octets, 1, 1, 8));
    return 2;
}

int DecodeIupNodalEndToEndData(DecodeContext& ctx, const OctetView& octets,
                               std::string_view indent) {
    ctx.Printer().PrintLine(indent, Upper("  Content Qualifier"),
                            MeaningValue(octets, 0, 1, 8, kContentQualifiers, "Reserved"));
    ctx.Printer().PrintLine(indent, Upper("  Reserved Octet"), OctetValue(octets, 1));
    return PrintCountedOctets(ctx, indent, octets, 2, "   Nodal End-to-End Data Octet Count",
                              "   Nodal End-to-End Data octets");
}

int DecodeIupUserToUser(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    ctx.Printer().PrintLine(indent, Upper("  Reserved Octet"), OctetValue(octets, 0));
    EmptyValueLine(ctx, indent, Upper("  User-to-User Data"));
    return PrintCountedOctets(ctx, indent, octets, 1, "   User-to-User Data Octet Count",
                              "   User-to-User Data octets");
}

}  // namespace quorvan
