// ANSI ISUP carrier, trunk and office identification: transit network
// selection, carrier identification and selection, jurisdiction, outgoing
// trunk group number, common language location identification, circuit
// identification name and business group.
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

// A length other than the one accepted: the invalid-length report.
bool LengthNot(OutputPrinter& printer, const OctetView& parameter, int exact) {
    if (parameter.Remaining() == exact) return false;
    PrintIsupInvalidLength(printer, parameter);
    return true;
}

// The two digits of the view's octet `offset`, bits 3-0 first.
std::string DigitPair(const OctetView& parameter, int offset) {
    return IsupDigitString(OctetsAt(parameter, offset, 1), 1, false);
}

// Location characters: bits 6-0 of count octets from `offset` as character
// codes, control characters as blanks.
std::string LocationCharacters(const OctetView& parameter, int offset, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += PrintableChar(parameter.Bits(offset + k, 0, 7));
    return text;
}

// The parts of an 11-character location identification.
void PrintClliParts(DecodeContext& ctx, const std::string& clli) {
    ctx.Printer().PrintLine("", "Town", clli.substr(0, 4));
    ctx.Printer().PrintLine("", "State", clli.substr(4, 2));
    ctx.Printer().PrintLine("", "Building", clli.substr(6, 2));
    ctx.Printer().PrintLine("", "Building Subdivision", clli.substr(8, 3));
}

constexpr int kClliLength = 11;
constexpr int kCircuitNameLength = 26;
constexpr int kBusinessGroupLength = 7;

constexpr ValueText kTransitTypes[] = {
    {0, "CCITT/ITU-T-standardized identification"},
    {2, "national network identification"},
};
constexpr ValueText kTransitPlans[] = {
    {0, "reserved for unknown"},
    {1, "3-digit carrier identification with circuit code"},
    {2, "4-digit carrier identification with circuit code"},
};
constexpr ValueText kCircuitCodes[] = {
    {0, "unspecified"},
    {1, "international call, no operator requested"},
    {2, "international call, operator requested"},
};
constexpr std::string_view kNetworkSpecific = "interpretation of value is network specific";

constexpr ValueText kCarrierTypes[] = {{2, "national network identification"}};
constexpr ValueText kCarrierPlans[] = {
    {0, "reserved for unknown"},
    {1, "3-digit carrier identification code"},
    {2, "4-digit carrier identification code"},
};

constexpr RangeText kCarrierSelections[] = {
    {0, 0, "no indication"},
    {1, 1, "selected carrier identification code presubscribed and not dialled by calling party"},
    {2, 2, "selected carrier identification code presubscribed and dialled by calling party"},
    {3, 3,
     "reserved for selected carrier identification code presubscribed, no indication of "
     "whether dialled by calling party"},
    {4, 4, "selected carrier identification code not presubscribed and dialled by calling party"},
    {5, 254, "spare"},
    {255, 255, "reserved"},
};

constexpr ValueText kPartySelectors[] = {
    {0, "No indication"},          {1, "Calling party number"}, {2, "Called party number"},
    {3, "Connected party number"}, {4, "Redirecting Number"},   {5, "Original called number"},
};
constexpr ValueText kLinePrivilegeKinds[] = {
    {0, "Fixed line privileges"},
    {1, "Customer defined line privileges"},
};
constexpr ValueText kGroupIdentifierTypes[] = {
    {0, "Multi location business group identifier"},
    {1, "Interworking with private networks identifier"},
};
constexpr ValueText kAttendantStatus[] = {{0, "No indication"}, {1, "Attendant Line"}};
constexpr ValueText kRestrictions[] = {
    {0, "Unrestricted"},     {1, "Semi-restricted"},
    {2, "Fully restricted"}, {3, "Fully restricted (intra switch)"},
    {4, "Denied"},
};

}  // namespace

void DecodeAnsiTransitNetworkSelection(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 3)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 7, 7, "Spare", {}, "Spare"});
    PrintIsupField(printer, parameter,
                   {0, 4, 6, "Type of network identification", kTransitTypes, "reserved"});
    const int plan = PrintIsupField(
        printer, parameter, {0, 0, 3, "Network identification plan", kTransitPlans, "reserved"});
    if (plan == 1) {
        const std::string digits = DigitPair(parameter, 1) + DigitPair(parameter, 2).substr(0, 1);
        printer.PrintLine("", "Network identification", " " + digits);
        PrintIsupField(printer, parameter,
                       {2, 4, 7, "Circuit code", kCircuitCodes, kNetworkSpecific});
    } else if (plan == 2) {
        const std::string digits = DigitPair(parameter, 1) + DigitPair(parameter, 2);
        printer.PrintLine("", "Network identification", " " + digits);
        if (parameter.Remaining() < 4) return;
        PrintIsupField(printer, parameter, {3, 0, 3, "Reserved"});
        PrintIsupField(printer, parameter,
                       {3, 4, 7, "Circuit code", kCircuitCodes, kNetworkSpecific});
    }
}

void DecodeAnsiCarrierIdentification(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (LengthNot(printer, parameter, 3)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter,
                   {0, 4, 6, "Type of network identification", kCarrierTypes, "spare"});
    const int plan = PrintIsupField(
        printer, parameter, {0, 0, 3, "Network identification plan", kCarrierPlans, "spare"});
    PrintIsupField(printer, parameter, {0, 7, 7, "Spare"});
    PrintIsupRangeLine(ctx, "", 2, 3);
    std::string digits = IsupDigitString(OctetsAt(parameter, 1, 2), 2, false);
    if (plan == 1) digits.resize(3);
    printer.PrintLine("", "Carrier Identification", digits);
}

void DecodeAnsiCarrierSelectionInfo(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    std::string value = " " + HexFieldText(parameter, 0) + ", ";
    value += LookupText(kCarrierSelections, parameter.Peek().value_or(0), "");
    ctx.Printer().PrintLine("", "Carrier Selection Information", value);
}

void DecodeAnsiJurisdictionInfo(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthNot(ctx.Printer(), parameter, 3)) return;
    PrintIsupRangeLine(ctx, "", 1, 3);
    ctx.Printer().PrintLine("", "Jurisdiction Information", IsupDigitString(parameter, 3, false));
}

void DecodeAnsiOutgoingTrunkGroupNumber(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    ctx.Printer().PrintLine("", "Outgoing Trunk Group Number",
                            IsupDigitString(parameter, parameter.Remaining(), false));
}

void DecodeAnsiClli(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthNot(ctx.Printer(), parameter, kClliLength)) return;
    const std::string clli = LocationCharacters(parameter, 0, kClliLength);
    ctx.Printer().PrintLine("", "Common Language Location Identification", clli);
    PrintClliParts(ctx, clli);
}

void DecodeAnsiCircuitIdentificationName(DecodeContext& ctx, const OctetView& parameter) {
    if (LengthNot(ctx.Printer(), parameter, kCircuitNameLength)) return;
    ctx.Printer().PrintLine("", "Trunk Member Number", LocationCharacters(parameter, 0, 4));
    const std::string officeA = LocationCharacters(parameter, 4, kClliLength);
    ctx.Printer().PrintLine("", "CLLI code - office A", officeA);
    PrintClliParts(ctx, officeA);
    const std::string officeZ = LocationCharacters(parameter, 4 + kClliLength, kClliLength);
    ctx.Printer().PrintLine("", "CLLI code - office Z", officeZ);
    PrintClliParts(ctx, officeZ);
}

void DecodeAnsiBusinessGroup(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (LengthNot(printer, parameter, kBusinessGroupLength)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 3, "Party Selector", kPartySelectors, "spare"});
    const int customerPrivileges = PrintIsupField(
        printer, parameter,
        {0, 4, 4, "Line Privileges Information Indicator (Line Priv)", kLinePrivilegeKinds});
    PrintIsupField(printer, parameter,
                   {0, 5, 5, "Business Group Identifier Type", kGroupIdentifierTypes});
    PrintIsupField(printer, parameter, {0, 6, 6, "Attendant Status", kAttendantStatus});
    PrintIsupField(printer, parameter, {0, 7, 7, "Spare"});

    PrintIsupRangeLine(ctx, "", 2, 4);
    OctetView identities = OctetsAt(parameter, 1, 5);
    const auto group = static_cast<int>(identities.U24());
    const std::string_view groupText = group == 0   ? "Public Network"
                                       : group == 1 ? "No indication"
                                                    : "Business group ID";
    printer.PrintLine("", "Business Group", std::to_string(group) + " " + std::string(groupText));

    PrintIsupRangeLine(ctx, "", 5, 6);
    const int subGroup = identities.U16();
    printer.PrintLine(
        "", "Sub Group Identity",
        std::to_string(subGroup) + (subGroup == 0 ? " no sub group" : " Sub Group ID"));

    constexpr int kOctet7 = 6;
    PrintIsupOctetLine(printer, "", parameter, kOctet7, 7);
    if (customerPrivileges == 1) {
        constexpr std::string_view kCustomer = "customer defined line privilege codes";
        PrintIsupField(printer, parameter,
                       {kOctet7, 0, 3, "Terminating Restriction codes", {}, kCustomer});
        PrintIsupField(printer, parameter,
                       {kOctet7, 4, 7, "Originating Restriction codes", {}, kCustomer});
    } else {
        PrintIsupField(printer, parameter,
                       {kOctet7, 0, 3, "Terminating Restriction codes", kRestrictions, "spare"});
        PrintIsupField(printer, parameter,
                       {kOctet7, 4, 7, "Originating Restriction codes", kRestrictions, "spare"});
    }
}

}  // namespace quorvan
