// ANSI ISUP carrier, trunk and office identification: transit network
// selection, carrier identification and selection, jurisdiction, outgoing
// trunk group number, common language location identification, circuit
// identification name and business group.
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

// A length other than the one accepted: the invalid-length report.
bool LengthNot(QuorvanDecoder& qd, int index, int length, int exact) {
    if (length == exact) return false;
    PrintIsupInvalidLength(qd, index, length);
    return true;
}

// The two digits of an octet, bits 3-0 first.
std::string DigitPair(QuorvanDecoder& qd, int index) {
    return IsupDigitString(qd, index, 1, false);
}

// Location characters: bits 6-0 of each octet as a character code, control
// characters as blanks.
std::string LocationCharacters(QuorvanDecoder& qd, int index, int count) {
    std::string text;
    const OctetView octets = CellView(qd, index);
    for (int k = 0; k < count; ++k) text += PrintableChar(octets.Bits(k, 0, 7));
    return text;
}

// The parts of an 11-character location identification.
void PrintClliParts(QuorvanDecoder& qd, const std::string& clli) {
    qd.PrintLine("", "Town", clli.substr(0, 4));
    qd.PrintLine("", "State", clli.substr(4, 2));
    qd.PrintLine("", "Building", clli.substr(6, 2));
    qd.PrintLine("", "Building Subdivision", clli.substr(8, 3));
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

void DecodeAnsiTransitNetworkSelection(QuorvanDecoder& qd, int index, int length) {
    if (IsupLengthBelow(qd, index, length, 3)) return;
    PrintIsupOctetLine(qd, "", index, 1);
    PrintIsupField(qd, "", "Spare", index, 7, 7, "Spare");
    PrintIsupField(qd, "", "Type of network identification", index, 4, 6, kTransitTypes,
                   "reserved");
    const int plan = PrintIsupField(qd, "", "Network identification plan", index, 0, 3,
                                    kTransitPlans, "reserved");
    if (plan == 1) {
        const std::string digits = DigitPair(qd, index + 1) + DigitPair(qd, index + 2).substr(0, 1);
        qd.PrintLine("", "Network identification", " " + digits);
        PrintIsupField(qd, "", "Circuit code", index + 2, 4, 7, kCircuitCodes, kNetworkSpecific);
    } else if (plan == 2) {
        const std::string digits = DigitPair(qd, index + 1) + DigitPair(qd, index + 2);
        qd.PrintLine("", "Network identification", " " + digits);
        if (length < 4) return;
        PrintIsupField(qd, "", "Reserved", index + 3, 0, 3, "");
        PrintIsupField(qd, "", "Circuit code", index + 3, 4, 7, kCircuitCodes, kNetworkSpecific);
    }
}

void DecodeAnsiCarrierIdentification(QuorvanDecoder& qd, int index, int length) {
    if (LengthNot(qd, index, length, 3)) return;
    PrintIsupOctetLine(qd, "", index, 1);
    PrintIsupField(qd, "", "Type of network identification", index, 4, 6, kCarrierTypes, "spare");
    const int plan =
        PrintIsupField(qd, "", "Network identification plan", index, 0, 3, kCarrierPlans, "spare");
    PrintIsupField(qd, "", "Spare", index, 7, 7, "");
    PrintIsupRangeLine(qd, "", 2, 3);
    std::string digits = IsupDigitString(qd, index + 1, 2, false);
    if (plan == 1) digits.resize(3);
    qd.PrintLine("", "Carrier Identification", digits);
}

void DecodeAnsiCarrierSelectionInfo(QuorvanDecoder& qd, int index, int length) {
    if (IsupLengthBelow(qd, index, length, 1)) return;
    std::string value = " " + HexFieldText(CellView(qd, index), 0) + ", ";
    value += LookupText(kCarrierSelections, CellView(qd, index).Peek().value_or(0), "");
    qd.PrintLine("", "Carrier Selection Information", value);
}

void DecodeAnsiJurisdictionInfo(QuorvanDecoder& qd, int index, int length) {
    if (LengthNot(qd, index, length, 3)) return;
    PrintIsupRangeLine(qd, "", 1, 3);
    qd.PrintLine("", "Jurisdiction Information", IsupDigitString(qd, index, 3, false));
}

void DecodeAnsiOutgoingTrunkGroupNumber(QuorvanDecoder& qd, int index, int length) {
    if (IsupLengthBelow(qd, index, length, 1)) return;
    qd.PrintLine("", "Outgoing Trunk Group Number", IsupDigitString(qd, index, length, false));
}

void DecodeAnsiClli(QuorvanDecoder& qd, int index, int length) {
    if (LengthNot(qd, index, length, kClliLength)) return;
    const std::string clli = LocationCharacters(qd, index, kClliLength);
    qd.PrintLine("", "Common Language Location Identification", clli);
    PrintClliParts(qd, clli);
}

void DecodeAnsiCircuitIdentificationName(QuorvanDecoder& qd, int index, int length) {
    if (LengthNot(qd, index, length, kCircuitNameLength)) return;
    qd.PrintLine("", "Trunk Member Number", LocationCharacters(qd, index, 4));
    const std::string officeA = LocationCharacters(qd, index + 4, kClliLength);
    qd.PrintLine("", "CLLI code - office A", officeA);
    PrintClliParts(qd, officeA);
    const std::string officeZ = LocationCharacters(qd, index + 4 + kClliLength, kClliLength);
    qd.PrintLine("", "CLLI code - office Z", officeZ);
    PrintClliParts(qd, officeZ);
}

void DecodeAnsiBusinessGroup(QuorvanDecoder& qd, int index, int length) {
    if (LengthNot(qd, index, length, kBusinessGroupLength)) return;
    PrintIsupOctetLine(qd, "", index, 1);
    PrintIsupField(qd, "", "Party Selector", index, 0, 3, kPartySelectors, "spare");
    const int customerPrivileges =
        PrintIsupField(qd, "", "Line Privileges Information Indicator (Line Priv)", index, 4, 4,
                       kLinePrivilegeKinds, "");
    PrintIsupField(qd, "", "Business Group Identifier Type", index, 5, 5, kGroupIdentifierTypes,
                   "");
    PrintIsupField(qd, "", "Attendant Status", index, 6, 6, kAttendantStatus, "");
    PrintIsupField(qd, "", "Spare", index, 7, 7, "");

    PrintIsupRangeLine(qd, "", 2, 4);
    OctetView identities = CellView(qd, index + 1);
    const auto group = static_cast<int>(identities.U24());
    const std::string_view groupText = group == 0   ? "Public Network"
                                       : group == 1 ? "No indication"
                                                    : "Business group ID";
    qd.PrintLine("", "Business Group", std::to_string(group) + " " + std::string(groupText));

    PrintIsupRangeLine(qd, "", 5, 6);
    const int subGroup = identities.U16();
    qd.PrintLine("", "Sub Group Identity",
                 std::to_string(subGroup) + (subGroup == 0 ? " no sub group" : " Sub Group ID"));

    const int octet7 = index + 6;
    PrintIsupOctetLine(qd, "", octet7, 7);
    if (customerPrivileges == 1) {
        constexpr std::string_view kCustomer = "customer defined line privilege codes";
        PrintIsupField(qd, "", "Terminating Restriction codes", octet7, 0, 3, kCustomer);
        PrintIsupField(qd, "", "Originating Restriction codes", octet7, 4, 7, kCustomer);
    } else {
        PrintIsupField(qd, "", "Terminating Restriction codes", octet7, 0, 3, kRestrictions,
                       "spare");
        PrintIsupField(qd, "", "Originating Restriction codes", octet7, 4, 7, kRestrictions,
                       "spare");
    }
}

}  // namespace quorvan
