#include "callcontrol/dss1/Dss1Elements.h"

#include <string>
#include <string_view>

#include "callcontrol/OctetRun.h"
#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

// The octets of one element, walked from octet 3 on.
class ElementOctets : public OctetRun {
  public:
    using OctetRun::OctetRun;

    // Prints the octet line under its name and returns the octet as a view
    // of its own.
    OctetView Octet(std::string_view name) {
        const OctetView octet = Take(1);
        printer_.PrintLine("", "", " " + HexFieldText(octet, 0) + ", Octet-" + std::string(name));
        return octet;
    }
};

// The octets as characters (control codes as blanks).
std::string Characters(const OctetView& octets) {
    std::string text;
    for (int k = 0; k < octets.Remaining(); ++k)
        text += PrintableChar(octets.ReadAt(k).value_or(0));
    return text;
}

// The octets as hex digits, run together.
std::string HexRun(const OctetView& octets) {
    return octets.Hex(0, octets.Remaining());
}

// "Octet-<first>" or "Octet-<first> to <last>" above the value of a run of
// count octets, the first of them numbered firstNumber.
void PrintOctetRange(DecodeContext& ctx, int firstNumber, int count) {
    if (count == 1) {
        ctx.Printer().PrintLine("", "", "Octet-" + std::to_string(firstNumber));
        return;
    }
    PrintIsupRangeLine(ctx, "", firstNumber, firstNumber + count - 1);
}

void PrintExtension(DecodeContext& ctx, const OctetView& at) {
    PrintIsupField(ctx.Printer(), at, {0, 7, 7, "Extension indicator", kIsupExtensionTexts});
}

constexpr ValueText kCodingStandards[] = {
    {0, "ITU-T standardized coding"},
    {1, "ISO/IEC standard"},
    {2, "National standard"},
    {3,
     "Standard defined for the network (either public or private) present on the network "
     "side of the interface"},
};

constexpr ValueText kSpare[] = {{0, "Spare"}};

// ---- Numbers and subaddresses -------------------------------------------------------------

constexpr ValueText kTypesOfNumber[] = {
    {0, "Unknown"},
    {1, "International number"},
    {2, "National number"},
    {3, "Network specific number"},
    {4, "Subscriber number"},
    {6, "Abbreviated number"},
    {7, "Reserved for extension"},
};

constexpr ValueText kNumberingPlans[] = {
    {0, "Unknown"},
    {1, "ISDN/telephony numbering plan (Recommendation E.164)"},
    {3, "Data numbering plan (Recommendation X.121)"},
    {4, "Telex numbering plan (Recommendation F.69)"},
    {8, "National standard numbering plan"},
    {9, "Private numbering plan"},
    {15, "Reserved for extension"},
};

constexpr ValueText kPresentations[] = {
    {0, "Presentation allowed"},
    {1, "Presentation restricted"},
    {2, "Number not available due to interworking"},
    {3, "Reserved"},
};

constexpr ValueText kScreenings[] = {
    {0, "User-provided, not screened"},
    {1, "User-provided, verified and passed"},
    {2, "User-provided, verified and failed"},
    {3, "Network provided"},
};

constexpr ValueText kRedirectionReasons[] = {
    {0, "Unknown"},
    {1, "Call forwarding busy or called DTE busy"},
    {2, "Call forwarding no reply"},
    {4, "Call deflection"},
    {9, "Called DTE out of order"},
    {10, "Call forwarding by the called DTE"},
    {15, "Call forwarding unconditional or systematic call redirection"},
};

// How far octet 3 of a number may extend: 3 alone, 3a (presentation and
// screening) or 3a and 3b (reason for redirection).
enum class NumberOctets { k3, k3a, k3b };

void DecodeNumber(DecodeContext& ctx, const OctetView& element, NumberOctets octets,
                  std::string_view digitsLabel) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    OctetView at = o.Octet("3");
    int extension = o.Value(at, 7, 7);
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at, {0, 4, 6, "Type of number", kTypesOfNumber, "Reserved"});
    PrintIsupField(ctx.Printer(), at,
                   {0, 0, 3, "Numbering plan identification", kNumberingPlans, "Reserved"});
    if (extension == 0 && octets != NumberOctets::k3 && o.More()) {
        at = o.Octet("3a");
        extension = o.Value(at, 7, 7);
        PrintExtension(ctx, at);
        PrintIsupField(ctx.Printer(), at, {0, 5, 6, "Presentation indicator", kPresentations});
        PrintIsupField(ctx.Printer(), at, {0, 2, 4, "Spare", kSpare, "Spare"});
        PrintIsupField(ctx.Printer(), at, {0, 0, 1, "Screening indicator", kScreenings});
        if (extension == 0 && octets == NumberOctets::k3b && o.More()) {
            at = o.Octet("3b");
            PrintExtension(ctx, at);
            PrintIsupField(ctx.Printer(), at, {0, 4, 6, "Spare", kSpare, "Spare"});
            PrintIsupField(ctx.Printer(), at,
                           {0, 0, 3, "Reason for redirection", kRedirectionReasons, "Reserved"});
        }
    }
    if (!o.More()) return;
    const int count = o.Left();
    const OctetView first = o.Take(count);
    PrintOctetRange(ctx, 4, count);
    ctx.Printer().PrintLine("", digitsLabel, Characters(first));
}

void DecodeCallingPartyNumber(DecodeContext& ctx, const OctetView& element) {
    DecodeNumber(ctx, element, NumberOctets::k3a, "Calling party number digits");
}

void DecodeCalledPartyNumber(DecodeContext& ctx, const OctetView& element) {
    DecodeNumber(ctx, element, NumberOctets::k3, "Called party number digits");
}

void DecodeConnectedNumber(DecodeContext& ctx, const OctetView& element) {
    DecodeNumber(ctx, element, NumberOctets::k3a, "Connected number digits");
}

void DecodeRedirectingNumber(DecodeContext& ctx, const OctetView& element) {
    DecodeNumber(ctx, element, NumberOctets::k3b, "Redirecting number digits");
}

void DecodeRedirectionNumber(DecodeContext& ctx, const OctetView& element) {
    DecodeNumber(ctx, element, NumberOctets::k3a, "Redirection number digits");
}

constexpr ValueText kSubaddressTypes[] = {
    {0, "NSAP (Recommendation X.213/ISO 8348 AD2)"},
    {2, "User specified"},
};

constexpr ValueText kOddEven[] = {
    {0, "Even number of address signals"},
    {1, "Odd number of address signals"},
};

void DecodeSubaddress(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at,
                   {0, 4, 6, "Type of subaddress", kSubaddressTypes, "Reserved"});
    PrintIsupField(ctx.Printer(), at, {0, 3, 3, "Odd/even indicator", kOddEven});
    PrintIsupField(ctx.Printer(), at, {0, 0, 2, "Spare", kSpare, "Spare"});
    if (!o.More()) return;
    const int count = o.Left();
    const OctetView first = o.Take(count);
    PrintOctetRange(ctx, 4, count);
    ctx.Printer().PrintLine("", "Subaddress information", HexRun(first));
}

// ---- Channel identification ---------------------------------------------------------------

constexpr ValueText kInterfacePresent[] = {
    {0, "Interface implicitly identified"},
    {1, "Interface explicitly identified in one or more octets beginning with octet 3.1"},
};
constexpr ValueText kInterfaceTypes[] = {
    {0, "Basic interface"},
    {1, "Other interface, e.g. primary rate"},
};
constexpr ValueText kExclusive[] = {
    {0, "Indicated channel is preferred"},
    {1, "Exclusive; only the indicated channel is acceptable"},
};
constexpr ValueText kDChannel[] = {
    {0, "The channel identified is not the D-channel"},
    {1, "The channel identified is the D-channel"},
};
constexpr ValueText kBasicSelections[] = {
    {0, "No channel"},
    {1, "B1 channel"},
    {2, "B2 channel"},
    {3, "Any channel"},
};
constexpr ValueText kOtherSelections[] = {
    {0, "No channel"},
    {1, "As indicated in the following octets"},
    {2, "Reserved"},
    {3, "Any channel"},
};
constexpr ValueText kNumberOrMap[] = {
    {0, "Channel is indicated by the number in the following octet"},
    {1, "Channel is indicated by the slot map (Map) in the following octet(s)"},
};
constexpr ValueText kChannelTypes[] = {
    {3, "B-channel units"},
    {6, "H0-channel units"},
    {8, "H11-channel units"},
    {9, "H12-channel units"},
};

void DecodeChannelIdentification(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    const bool explicitInterface = o.Value(at, 6, 6) == 1;
    const bool otherInterface = o.Value(at, 5, 5) == 1;
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at, {0, 6, 6, "Interface identifier present", kInterfacePresent});
    PrintIsupField(ctx.Printer(), at, {0, 5, 5, "Interface type", kInterfaceTypes});
    PrintIsupField(ctx.Printer(), at, {0, 4, 4, "Spare", kSpare, "Spare"});
    PrintIsupField(ctx.Printer(), at, {0, 3, 3, "Preferred/Exclusive", kExclusive});
    PrintIsupField(ctx.Printer(), at, {0, 2, 2, "D-channel indicator", kDChannel});
    const int selection =
        PrintIsupField(ctx.Printer(), at,
                       {0, 0, 1, "Information channel selection",
                        FieldTexts(otherInterface ? kOtherSelections : kBasicSelections)});
    // Octet 3.1: the interface identifier, up to the octet whose extension
    // bit is set.
    if (explicitInterface) {
        while (o.More()) {
            const OctetView id = o.Octet("3.1");
            const int extension = o.Value(id, 7, 7);
            PrintExtension(ctx, id);
            PrintField(ctx.Printer(), id, "", {0, 0, 6, "Interface identifier"},
                       kIsupBareFieldForm);
            if (extension == 1) break;
        }
    }
    if (!otherInterface || selection != 1 || !o.More()) return;
    const OctetView type = o.Octet("3.2");
    const bool map = o.Value(type, 4, 4) == 1;
    PrintExtension(ctx, type);
    PrintIsupField(ctx.Printer(), type, {0, 5, 6, "Coding standard", kCodingStandards});
    PrintIsupField(ctx.Printer(), type, {0, 4, 4, "Number/map", kNumberOrMap});
    PrintIsupField(ctx.Printer(), type,
                   {0, 0, 3, "Channel type/Map element type", kChannelTypes, "Reserved"});
    while (o.More()) {
        const OctetView channel = o.Octet("3.3");
        if (map) {
            PrintField(ctx.Printer(), channel, "", {0, 0, 7, "Slot map"}, kIsupHexFieldForm);
            continue;
        }
        PrintExtension(ctx, channel);
        PrintField(ctx.Printer(), channel, "", {0, 0, 6, "Channel number"}, kIsupBareFieldForm);
    }
}

// ---- Progress, call state, notification, signal, restart ----------------------------------

constexpr ValueText kLocations[] = {
    {0, "User"},
    {1, "Private network serving the local user"},
    {2, "Public network serving the local user"},
    {3, "Transit network"},
    {4, "Public network serving the remote user"},
    {5, "Private network serving the remote user"},
    {7, "International network"},
    {10, "Network beyond interworking point"},
};

constexpr ValueText kProgressDescriptions[] = {
    {1,
     "Call is not end-to-end ISDN; further call progress information may be available "
     "in-band"},
    {2, "Destination address is non-ISDN"},
    {3, "Origination address is non-ISDN"},
    {4, "Call has returned to the ISDN"},
    {5, "Interworking has occurred and has resulted in a telecommunication service change"},
    {8, "In-band information or an appropriate pattern is now available"},
};

void DecodeProgressIndicator(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at, {0, 5, 6, "Coding standard", kCodingStandards});
    PrintIsupField(ctx.Printer(), at, {0, 4, 4, "Spare", kSpare, "Spare"});
    PrintIsupField(ctx.Printer(), at, {0, 0, 3, "Location", kLocations, "Reserved"});
    if (!o.More()) return;
    const OctetView description = o.Octet("4");
    PrintExtension(ctx, description);
    PrintIsupField(ctx.Printer(), description,
                   {0, 0, 6, "Progress description", kProgressDescriptions, "Reserved"});
}

constexpr ValueText kCallStates[] = {
    {0, "Null"},
    {1, "Call initiated"},
    {2, "Overlap sending"},
    {3, "Outgoing call proceeding"},
    {4, "Call delivered"},
    {6, "Call present"},
    {7, "Call received"},
    {8, "Connect request"},
    {9, "Incoming call proceeding"},
    {10, "Active"},
    {11, "Disconnect request"},
    {12, "Disconnect indication"},
    {15, "Suspend request"},
    {17, "Resume request"},
    {19, "Release request"},
    {22, "Call abort"},
    {25, "Overlap receiving"},
    {61, "Restart request"},
    {62, "Restart"},
};

void DecodeCallState(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintIsupField(ctx.Printer(), at, {0, 6, 7, "Coding standard", kCodingStandards});
    PrintIsupField(ctx.Printer(), at, {0, 0, 5, "Call state value", kCallStates, "Reserved"});
}

constexpr ValueText kSignals[] = {
    {0, "Dial tone on"},
    {1, "Ring back tone on"},
    {2, "Intercept tone on"},
    {3, "Network congestion tone on"},
    {4, "Busy tone on"},
    {5, "Confirm tone on"},
    {6, "Answer tone on"},
    {7, "Call waiting tone on"},
    {8, "Off-hook warning tone on"},
    {9, "Preemption tone on"},
    {63, "Tones off"},
    {64, "Alerting on - pattern 0"},
    {65, "Alerting on - pattern 1"},
    {66, "Alerting on - pattern 2"},
    {67, "Alerting on - pattern 3"},
    {68, "Alerting on - pattern 4"},
    {69, "Alerting on - pattern 5"},
    {70, "Alerting on - pattern 6"},
    {71, "Alerting on - pattern 7"},
    {79, "Alerting off"},
};

void DecodeSignal(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintIsupField(ctx.Printer(), at, {0, 0, 7, "Signal value", kSignals, "Reserved"});
}

constexpr ValueText kRestartClasses[] = {
    {0, "Indicated channels"},
    {6, "Single interface"},
    {7, "All interfaces"},
};

void DecodeRestartIndicator(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at, {0, 3, 6, "Spare", kSpare, "Spare"});
    PrintIsupField(ctx.Printer(), at, {0, 0, 2, "Class", kRestartClasses, "Reserved"});
}

// ---- Segmentation and identities ------------------------------------------------------------

constexpr ValueText kFirstSegment[] = {
    {0, "Subsequent segment to first segment"},
    {1, "First segment of segmented message"},
};

void DecodeSegmentedMessage(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintIsupField(ctx.Printer(), at, {0, 7, 7, "First segment indicator", kFirstSegment});
    PrintField(ctx.Printer(), at, "", {0, 0, 6, "Number of segments remaining"},
               kIsupBareFieldForm);
    if (!o.More()) return;
    const OctetView type = o.Octet("4");
    PrintIsupField(ctx.Printer(), type, {0, 7, 7, "Spare", kSpare, "Spare"});
    PrintField(ctx.Printer(), type, "", {0, 0, 6, "Segmented message type"}, kIsupHexFieldForm);
}

// Octets whose meaning the network or the user gives: the octet lines and
// the run as hex digits.
void DecodeOpaque(DecodeContext& ctx, const OctetView& element, std::string_view label) {
    if (element.AtEnd()) return;
    PrintOctetRange(ctx, 3, element.Remaining());
    ctx.Printer().PrintLine("", label, HexRun(element));
}

void DecodeCallIdentity(DecodeContext& ctx, const OctetView& element) {
    DecodeOpaque(ctx, element, "Call identity");
}

void DecodeEscapeForExtension(DecodeContext& ctx, const OctetView& element) {
    DecodeOpaque(ctx, element, "Extension contents");
}

// ---- Characters: display, keypad; date and time ---------------------------------------------

void DecodeCharacters(DecodeContext& ctx, const OctetView& element, std::string_view label) {
    if (element.AtEnd()) return;
    PrintOctetRange(ctx, 3, element.Remaining());
    ctx.Printer().PrintLine("", label, Characters(element));
}

void DecodeDisplay(DecodeContext& ctx, const OctetView& element) {
    DecodeCharacters(ctx, element, "Display information");
}

void DecodeKeypadFacility(DecodeContext& ctx, const OctetView& element) {
    DecodeCharacters(ctx, element, "Keypad information");
}

void DecodeDateTime(DecodeContext& ctx, const OctetView& element) {
    static constexpr std::string_view kLabels[] = {"Year", "Month",  "Day",
                                                   "Hour", "Minute", "Second"};
    ElementOctets o(ctx.Printer(), element);
    for (int k = 0; k < 6 && o.More(); ++k) {
        const OctetView at = o.Octet(std::to_string(3 + k));
        PrintField(ctx.Printer(), at, "", {0, 0, 7, kLabels[k]}, kIsupBareFieldForm);
    }
}

// ---- Network selection ------------------------------------------------------------------------

constexpr ValueText kNetworkIdTypes[] = {
    {0, "User specified"},
    {2, "National network identification"},
    {3, "International network identification"},
};

constexpr ValueText kNetworkIdPlans[] = {
    {0, "Unknown"},
    {1, "Carrier Identification Code"},
    {3, "Data network identification code (Recommendation X.121)"},
};

// The type and plan octet of a network identification.
void PrintNetworkIdOctet(DecodeContext& ctx, const OctetView& at) {
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at,
                   {0, 4, 6, "Type of network identification", kNetworkIdTypes, "Reserved"});
    PrintIsupField(ctx.Printer(), at,
                   {0, 0, 3, "Network identification plan", kNetworkIdPlans, "Reserved"});
}

void DecodeTransitNetworkSelection(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    PrintNetworkIdOctet(ctx, o.Octet("3"));
    if (!o.More()) return;
    const int count = o.Left();
    const OctetView first = o.Take(count);
    PrintOctetRange(ctx, 4, count);
    ctx.Printer().PrintLine("", "Network identification", Characters(first));
}

void DecodeNetworkSpecificFacilities(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView lengthOctet = o.Octet("3");
    const int idLength =
        PrintField(ctx.Printer(), lengthOctet, "", {0, 0, 7, "Length of network identification"},
                   kIsupBareFieldForm);
    if (idLength > 0 && o.More()) {
        PrintNetworkIdOctet(ctx, o.Octet("3.1"));
        const int count = idLength - 1 < o.Left() ? idLength - 1 : o.Left();
        if (count > 0) {
            ctx.Printer().PrintLine("", "", "Octet-3.2");
            ctx.Printer().PrintLine("", "Network identification", Characters(o.Take(count)));
        }
    }
    if (!o.More()) return;
    const int count = o.Left();
    ctx.Printer().PrintLine("", "", "Octet-4");
    ctx.Printer().PrintLine("", "Network-specific facility", HexRun(o.Take(count)));
}

// ---- User-user ------------------------------------------------------------------------------

constexpr RangeText kUserProtocols[] = {
    {0, 0, "User-specific protocol"},
    {1, 1, "OSI high layer protocols"},
    {2, 2, "X.244"},
    {3, 3, "Reserved for system management convergence function"},
    {4, 4, "IA5 characters"},
    {5, 5, "X.208 and X.209 coded user information"},
    {7, 7, "Rate adaption according to Recommendation V.120"},
    {8, 8, "Q.931/I.451 user-network call control messages"},
    {16, 63, "Reserved for other network layer or layer 3 protocols, including X.25"},
    {64, 79, "National use"},
    {80, 254, "Reserved for other network layer or layer 3 protocols, including X.25"},
};
constexpr int kIa5Characters = 4;

void DecodeUserUser(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    const int protocol = PrintIsupField(
        ctx.Printer(), at, {0, 0, 7, "Protocol discriminator", kUserProtocols, "Reserved"});
    if (!o.More()) return;
    const int count = o.Left();
    const OctetView first = o.Take(count);
    PrintOctetRange(ctx, 4, count);
    ctx.Printer().PrintLine("", "User information",
                            protocol == kIa5Characters ? Characters(first) : HexRun(first));
}

// ---- Packet-mode elements -------------------------------------------------------------------

constexpr ValueText kThroughputClasses[] = {
    {3, "75 bit/s"},     {4, "150 bit/s"},    {5, "300 bit/s"},    {6, "600 bit/s"},
    {7, "1200 bit/s"},   {8, "2400 bit/s"},   {9, "4800 bit/s"},   {10, "9600 bit/s"},
    {11, "19200 bit/s"}, {12, "48000 bit/s"}, {13, "64000 bit/s"},
};

void DecodeInformationRate(DecodeContext& ctx, const OctetView& element) {
    static constexpr std::string_view kLabels[] = {
        "Incoming information rate", "Outgoing information rate",
        "Minimum incoming information rate", "Minimum outgoing information rate"};
    ElementOctets o(ctx.Printer(), element);
    for (int k = 0; k < 4 && o.More(); ++k) {
        const OctetView at = o.Octet(std::to_string(3 + k));
        if (k == 0) PrintExtension(ctx, at);
        PrintIsupField(ctx.Printer(), at, {0, 5, 6, "Spare", kSpare, "Spare"});
        PrintIsupField(ctx.Printer(), at, {0, 0, 4, kLabels[k], kThroughputClasses, "Reserved"});
    }
}

constexpr ValueText kDelayIdentifiers[] = {
    {0, "Cumulative transit delay value"},
    {1, "Requested end-to-end transit delay value"},
    {2, "Maximum end-to-end transit delay value"},
};

// Groups of three octets: an identifier and a 16-bit value in milliseconds
// (two bits of the first octet, seven of each of the others).
void DecodeTransitDelays(DecodeContext& ctx, const OctetView& element, bool selection) {
    ElementOctets o(ctx.Printer(), element);
    for (int group = 0; o.Left() >= 3; ++group) {
        const std::string base = std::to_string(3 + group);
        const OctetView first = o.Octet(base);
        const OctetView second = o.Octet(base + "a");
        const OctetView third = o.Octet(base + "b");
        if (!selection) {
            PrintIsupField(ctx.Printer(), first,
                           {0, 5, 6, "Value identifier", kDelayIdentifiers, "Reserved"});
        }
        const int value =
            (o.Value(first, 0, 1) << 14) | (o.Value(second, 0, 6) << 7) | o.Value(third, 0, 6);
        const std::string_view label =
            selection ? std::string_view("Transit delay")
                      : LookupText(kDelayIdentifiers, o.Value(first, 5, 6), "Transit delay value");
        ctx.Printer().PrintLine("", label, " " + std::to_string(value) + " ms");
    }
}

void DecodeEndToEndTransitDelay(DecodeContext& ctx, const OctetView& element) {
    DecodeTransitDelays(ctx, element, false);
}

void DecodeTransitDelaySelection(DecodeContext& ctx, const OctetView& element) {
    DecodeTransitDelays(ctx, element, true);
}

constexpr ValueText kFastSelect[] = {
    {0, "Fast select not requested"},
    {1, "Fast select not requested"},
    {2, "Fast select requested with no restriction of response"},
    {3, "Fast select requested with restrictions of response"},
};
constexpr ValueText kExpeditedData[] = {
    {0, "No request/request denied"},
    {1, "Request indicated/request accepted"},
};
constexpr ValueText kDeliveryConfirmation[] = {{0, "Link-by-link"}, {1, "End-to-end"}};
constexpr ValueText kModulus[] = {{0, "Modulus 8"}, {1, "Modulus 128"}};

void DecodePacketLayerBinaryParameters(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at, {0, 5, 6, "Spare", kSpare, "Spare"});
    PrintIsupField(ctx.Printer(), at, {0, 3, 4, "Fast select", kFastSelect});
    PrintIsupField(ctx.Printer(), at, {0, 2, 2, "Expedited data", kExpeditedData});
    PrintIsupField(ctx.Printer(), at, {0, 1, 1, "Delivery confirmation", kDeliveryConfirmation});
    PrintIsupField(ctx.Printer(), at, {0, 0, 0, "Modulus", kModulus});
}

// Packet layer window size and packet size: a forward and a backward value.
void DecodeForwardBackward(DecodeContext& ctx, const OctetView& element, std::string_view forward,
                           std::string_view backward) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintExtension(ctx, at);
    PrintField(ctx.Printer(), at, "", {0, 0, 6, forward}, kIsupBareFieldForm);
    if (!o.More()) return;
    const OctetView back = o.Octet("4");
    PrintExtension(ctx, back);
    PrintField(ctx.Printer(), back, "", {0, 0, 6, backward}, kIsupBareFieldForm);
}

void DecodePacketLayerWindowSize(DecodeContext& ctx, const OctetView& element) {
    DecodeForwardBackward(ctx, element, "Forward value", "Backward value");
}

void DecodePacketSize(DecodeContext& ctx, const OctetView& element) {
    DecodeForwardBackward(ctx, element, "Forward value", "Backward value");
}

constexpr ValueText kCugIndications[] = {
    {1, "Closed user group selection"},
    {2, "Closed user group with outgoing access selection and indication"},
};

void DecodeClosedUserGroup(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at, {0, 3, 6, "Spare", kSpare, "Spare"});
    PrintIsupField(ctx.Printer(), at, {0, 0, 2, "CUG indication", kCugIndications, "Reserved"});
    if (!o.More()) return;
    const int count = o.Left();
    PrintOctetRange(ctx, 4, count);
    ctx.Printer().PrintLine("", "CUG index code", Characters(o.Take(count)));
}

constexpr ValueText kReverseCharging[] = {{1, "Reverse charging requested"}};

void DecodeReverseChargingIndication(DecodeContext& ctx, const OctetView& element) {
    ElementOctets o(ctx.Printer(), element);
    if (!o.More()) return;
    const OctetView at = o.Octet("3");
    PrintExtension(ctx, at);
    PrintIsupField(ctx.Printer(), at, {0, 3, 6, "Spare", kSpare, "Spare"});
    PrintIsupField(ctx.Printer(), at,
                   {0, 0, 2, "Reverse charging indication", kReverseCharging, "Reserved"});
}

constexpr int Number(int identifier) {
    return kDss1ElementDecodeBase + identifier;
}

constexpr ParameterDecoderRow kRows[] = {
    {Number(0x00), Viewed<DecodeSegmentedMessage>},
    {Number(0x10), Viewed<DecodeCallIdentity>},
    {Number(0x14), Viewed<DecodeCallState>},
    {Number(0x18), Viewed<DecodeChannelIdentification>},
    {Number(0x1E), Viewed<DecodeProgressIndicator>},
    {Number(0x20), Viewed<DecodeNetworkSpecificFacilities>},
    {Number(0x28), Viewed<DecodeDisplay>},
    {Number(0x29), Viewed<DecodeDateTime>},
    {Number(0x2C), Viewed<DecodeKeypadFacility>},
    {Number(0x34), Viewed<DecodeSignal>},
    {Number(0x40), Viewed<DecodeInformationRate>},
    {Number(0x42), Viewed<DecodeEndToEndTransitDelay>},
    {Number(0x43), Viewed<DecodeTransitDelaySelection>},
    {Number(0x44), Viewed<DecodePacketLayerBinaryParameters>},
    {Number(0x45), Viewed<DecodePacketLayerWindowSize>},
    {Number(0x46), Viewed<DecodePacketSize>},
    {Number(0x47), Viewed<DecodeClosedUserGroup>},
    {Number(0x4A), Viewed<DecodeReverseChargingIndication>},
    {Number(0x4C), Viewed<DecodeConnectedNumber>},
    {Number(0x4D), Viewed<DecodeSubaddress>},
    {Number(0x6C), Viewed<DecodeCallingPartyNumber>},
    {Number(0x6D), Viewed<DecodeSubaddress>},
    {Number(0x70), Viewed<DecodeCalledPartyNumber>},
    {Number(0x71), Viewed<DecodeSubaddress>},
    {Number(0x74), Viewed<DecodeRedirectingNumber>},
    {Number(0x76), Viewed<DecodeRedirectionNumber>},
    {Number(0x78), Viewed<DecodeTransitNetworkSelection>},
    {Number(0x79), Viewed<DecodeRestartIndicator>},
    {Number(0x7E), Viewed<DecodeUserUser>},
    {Number(0x7F), Viewed<DecodeEscapeForExtension>},
};

}  // namespace

void RegisterDss1ElementDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
