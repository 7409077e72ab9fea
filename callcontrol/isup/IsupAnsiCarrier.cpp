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
bool LengthNot(DecodeContext& ctx, int index, int length, int exact) {
    if (length == exact) return false;
    PrintIsupInvalidLength(ctx, index, length);
    return true;
}

// The two digits of an octet, bits 3-0 first.
std::string DigitPair(DecodeContext& ctx, int index) {
    return IsupDigitString(ctx, index, 1, false);
}

// Location characters: bits 6-0 of each octet as a character code, control
// characters as blanks.
std::string LocationCharacters(DecodeContext& ctx, int index, int count) {
    std::string text;
    const OctetView octets = CellView(ctx.Buffer(), index);
    for (int k = 0; k < count; ++k) text += PrintableChar(octets.Bits(k, 0, 7));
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

void DecodeAnsiTransitNetworkSelection(DecodeContext& ctx, int index, int length) {
    if (IsupLengthBelow(ctx, index, length, 3)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "Spare", index, 7, 7, "Spare");
    PrintIsupField(ctx, "", "Type of network identification", index, 4, 6, kTransitTypes,
                   "reserved");
    const int plan = PrintIsupField(ctx, "", "Network identification plan", index, 0, 3,
                                    kTransitPlans, "reserved");
    if (plan == 1) {
        const std::string digits =
            DigitPair(ctx, index + 1) + DigitPair(ctx, index + 2).substr(0, 1);
        ctx.Printer().PrintLine("", "Network identification", " " + digits);
        PrintIsupField(ctx, "", "Circuit code", index + 2, 4, 7, kCircuitCodes, kNetworkSpecific);
    } else if (plan == 2) {
        const std::string digits = DigitPair(ctx, index + 1) + DigitPair(ctx, index + 2);
        ctx.Printer().PrintLine("", "Network identification", " " + digits);
        if (length < 4) return;
        PrintIsupField(ctx, "", "Reserved", index + 3, 0, 3, "");
        PrintIsupField(ctx, "", "Circuit code", index + 3, 4, 7, kCircuitCodes, kNetworkSpecific);
    }
}

void DecodeAnsiCarrierIdentification(DecodeContext& ctx, int index, int length) {
    if (LengthNot(ctx, index, length, 3)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "Type of network identification", index, 4, 6, kCarrierTypes, "spare");
    const int plan =
        PrintIsupField(ctx, "", "Network identification plan", index, 0, 3, kCarrierPlans, "spare");
    PrintIsupField(ctx, "", "Spare", index, 7, 7, "");
    PrintIsupRangeLine(ctx, "", 2, 3);
    std::string digits = IsupDigitString(ctx, index + 1, 2, false);
    if (plan == 1) digits.resize(3);
    ctx.Printer().PrintLine("", "Carrier Identification", digits);
}

void DecodeAnsiCarrierSelectionInfo(DecodeContext& ctx, int index, int length) {
    if (IsupLengthBelow(ctx, index, length, 1)) return;
    std::string value = " " + HexFieldText(CellView(ctx.Buffer(), index), 0) + ", ";
    value += LookupText(kCarrierSelections, CellView(ctx.Buffer(), index).Peek().value_or(0), "");
    ctx.Printer().PrintLine("", "Carrier Selection Information", value);
}

void DecodeAnsiJurisdictionInfo(DecodeContext& ctx, int index, int length) {
    if (LengthNot(ctx, index, length, 3)) return;
    PrintIsupRangeLine(ctx, "", 1, 3);
    ctx.Printer().PrintLine("", "Jurisdiction Information", IsupDigitString(ctx, index, 3, false));
}

void DecodeAnsiOutgoingTrunkGroupNumber(DecodeContext& ctx, int index, int length) {
    if (IsupLengthBelow(ctx, index, length, 1)) return;
    ctx.Printer().PrintLine("", "Outgoing Trunk Group Number",
                            IsupDigitString(ctx, index, length, false));
}

void DecodeAnsiClli(DecodeContext& ctx, int index, int length) {
    if (LengthNot(ctx, index, length, kClliLength)) return;
    const std::string clli = LocationCharacters(ctx, index, kClliLength);
    ctx.Printer().PrintLine("", "Common Language Location Identification", clli);
    PrintClliParts(ctx, clli);
}

void DecodeAnsiCircuitIdentificationName(DecodeContext& ctx, int index, int length) {
    if (LengthNot(ctx, index, length, kCircuitNameLength)) return;
    ctx.Printer().PrintLine("", "Trunk Member Number", LocationCharacters(ctx, index, 4));
    const std::string officeA = LocationCharacters(ctx, index + 4, kClliLength);
    ctx.Printer().PrintLine("", "CLLI code - office A", officeA);
    PrintClliParts(ctx, officeA);
    const std::string officeZ = LocationCharacters(ctx, index + 4 + kClliLength, kClliLength);
    ctx.Printer().PrintLine("", "CLLI code - office Z", officeZ);
    PrintClliParts(ctx, officeZ);
}

void DecodeAnsiBusinessGroup(DecodeContext& ctx, int index, int length) {
    if (LengthNot(ctx, index, length, kBusinessGroupLength)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "Party Selector", index, 0, 3, kPartySelectors, "spare");
    const int customerPrivileges =
        PrintIsupField(ctx, "", "Line Privileges Information Indicator (Line Priv)", index, 4, 4,
                       kLinePrivilegeKinds, "");
    PrintIsupField(ctx, "", "Business Group Identifier Type", index, 5, 5, kGroupIdentifierTypes,
                   "");
    PrintIsupField(ctx, "", "Attendant Status", index, 6, 6, kAttendantStatus, "");
    PrintIsupField(ctx, "", "Spare", index, 7, 7, "");

    PrintIsupRangeLine(ctx, "", 2, 4);
    OctetView identities = CellView(ctx.Buffer(), index + 1);
    const auto group = static_cast<int>(identities.U24());
    const std::string_view groupText = group == 0   ? "Public Network"
                                       : group == 1 ? "No indication"
                                                    : "Business group ID";
    ctx.Printer().PrintLine("", "Business Group",
                            std::to_string(group) + " " + std::string(groupText));

    PrintIsupRangeLine(ctx, "", 5, 6);
    const int subGroup = identities.U16();
    ctx.Printer().PrintLine(
        "", "Sub Group Identity",
        std::to_string(subGroup) + (subGroup == 0 ? " no sub group" : " Sub Group ID"));

    const int octet7 = index + 6;
    PrintIsupOctetLine(ctx, "", octet7, 7);
    if (customerPrivileges == 1) {
        constexpr std::string_view kCustomer = "customer defined line privilege codes";
        PrintIsupField(ctx, "", "Terminating Restriction codes", octet7, 0, 3, kCustomer);
        PrintIsupField(ctx, "", "Originating Restriction codes", octet7, 4, 7, kCustomer);
    } else {
        PrintIsupField(ctx, "", "Terminating Restriction codes", octet7, 0, 3, kRestrictions,
                       "spare");
        PrintIsupField(ctx, "", "Originating Restriction codes", octet7, 4, 7, kRestrictions,
                       "spare");
    }
}

}  // namespace quorvan
