// Numbers and the indicator octets around them: the GSM address string of
// MAP, the called party BCD number of CAP, ISDN addresses, and the ISUP-coded calling and called
// party numbers, redirection information and forward call indicators that INAP and CAP carry
// unchanged.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/BerTagList.h"
#include "framework/DecodeContext.h"
#include "framework/ProtocolServices.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/AddressStrings.h"
#include "paraminterp/ParameterByType.h"
#include "paraminterp/ValueDecoders.h"
#include "paraminterp/ValueFields.h"

namespace quorvan {
namespace {

// Label widths of the three families.
constexpr std::size_t kAddressWidth = 28;
constexpr std::size_t kIsupNumberWidth = 44;
constexpr std::size_t kIndicatorWidth = 42;

// ---- GSM address string ----

constexpr ValueText kExtension[] = {{0, "Extension"}, {1, "No Extension"}};

constexpr ValueText kGsmNature[] = {
    {0, "Unknown"},
    {1, "International number"},
    {2, "National Significant Number"},
    {3, "Network specific number"},
    {4, "Subscriber number"},
    {5, "Alphanumeric, (coded according to GSM 7 bit default alphabet)"},
    {6, "Abbreviated number"},
    {7, "Reserved for extension"},
};

constexpr ValueText kGsmNumberingPlan[] = {
    {0, "Unknown"},
    {1, "ISDN/Telephony Number Plan (REC E.164)"},
    {2, "Spare"},
    {3, "Data numbering plan (CCITT Rec X.121)"},
    {4, "Telex numbering plan (CCITT Rec F.69)"},
    {5, "Spare"},
    {6, "Land mobile numbering plan (REC E.212)"},
    {7, "Spare"},
    {8, "National numbering plan"},
    {9, "Private numbering plan"},
    {15, "Reserved for extension"},
};
constexpr std::string_view kGsmPlanOther = "Reserved";  // 10 to 14

constexpr std::uint8_t kAlphanumericNature = 5;

// ---- Called party BCD number (3GPP TS 24.008) ----

constexpr ValueText kBcdNumberType[] = {
    {0, "Unknown"},
    {1, "International number"},
    {2, "National number"},
    {3, "Network specific number"},
    {4, "Dedicated access, short code"},
    {5, "Reserved"},
    {6, "Reserved"},
    {7, "Reserved for extension"},
};

constexpr ValueText kBcdNumberingPlan[] = {
    {0, "Unknown"},
    {1, "ISDN/telephony numbering plan (Rec. E.164/E.163)"},
    {3, "Data numbering plan (Rec. X.121)"},
    {4, "Telex numbering plan (Rec. F.69)"},
    {8, "National numbering plan"},
    {9, "Private numbering plan"},
    {11, "Reserved for CTS"},
    {15, "Reserved for extension"},
};
constexpr std::string_view kBcdPlanOther = "Reserved";

// ---- ISDN address ----

constexpr ValueText kIsdnNature[] = {
    {0, "Reserved (International Terminating)"},
    {1, "International number"},
    {2, "Unknown"},
    {3, "Subscriber Number"},
    {4, "National (Significant) Number"},
    {5, "Network Specific Number"},
    {6, "Subscriber Number (operator requested)"},
    {7, "National Number (operator requested)"},
    {8, "International Number (operator requested)"},
    {9, "National Number (operator requested)"},
    {10, "Number Present (cut through call to carrier)"},
    {11,
     "950+ call from local exchange carrier public station, hotel/motel or non-exchange access "
     "end office"},
    {12, "Abbreviated Number"},
    {13, "National Number (operator requested)"},
    {14, "Spare (market use)"},
    {15, "Spare (market use)"},
};

// Numbering plan of ISDN addresses (four bits) and of ISUP numbers (three).
constexpr ValueText kIsdnNumberingPlan[] = {
    {0, "unknown"},
    {1, "ISDN/Telephony Number Plan (REC E.164)"},
    {2, "Spare"},
    {3, "Data numbering plan (REC X.121)"},
    {4, "Telex numbering plan (REC F.69)"},
    {5, "National use"},
    {6, "National use"},
    {7, "Spare"},
    {8, "National numbering plan"},
    {9, "Private numbering plan"},
};
constexpr std::string_view kIsdnPlanOther = "Reserved for extension";  // 10 to 15

constexpr ValueText kInapNature[] = {
    {0, "unknown"},
    {1, "international number"},
    {2, "national significant number"},
    {3, "network specific number"},
    {4, "dedicated PAD access"},
    {5, "reserved"},
    {6, "reserved"},
    {7, "reserved for extension"},
};

// ---- ISUP numbers ----

constexpr ValueText kOddEven[] = {{0, "Even number of address signals"},
                                  {1, "Odd number of address signals"}};

constexpr ValueText kIsupNature[] = {
    {1, "Subscriber number"},
    {2, "Unknown"},
    {3, "National significant number"},
    {4, "International number"},
};
constexpr RangeText kIsupNatureNational[] = {{112, 126, "Reserved for national use"}};
constexpr std::string_view kIsupNatureOther = "Reserved/Uknown";

constexpr ValueText kScreening[] = {
    {0, "User provided, not verified reserved field (LocationNumber or CallingPartyNumber only)"},
    {1, "User provided, verified and passed"},
    {2,
     "User provided, verified and failed reserved field (LocationNumber or CallingPartyNumber "
     "only)"},
    {3, "Network provided"},
};

constexpr ValueText kPresentation[] = {
    {0, "Presentation allowed"},
    {1, "Presentation restricted"},
    {2, "Number not available"},
    {3, "Unknown"},
};

constexpr ValueText kNumberIncomplete[] = {{0, "Complete"}, {1, "Incomplete"}};

constexpr ValueText kRouting[] = {{0, "Routing to internal network allowed"},
                                  {1, "Routing to internal network not allowed"}};

// ---- Redirection information ----

constexpr ValueText kRedirectionIndicator[] = {
    {0, "no redirection"},
    {1, "call rerouted"},
    {2, "call rerouted, all redirection information presentation restricted"},
    {3, "call diverted"},
    {4, "call diverted, all redirection information presentation restricted"},
    {5, "call rerouted, redirection number presentation restricted"},
    {6, "call diversion, redirection number presentation restricted"},
    {7, "spare"},
};

constexpr ValueText kOriginalRedirectionReason[] = {
    {0, "unknown/not available"},
    {1, "user busy"},
    {2, "no reply"},
    {3, "unconditional"},
};

constexpr ValueText kRedirectionReason[] = {
    {0, "unknown/not available"},
    {1, "user busy"},
    {2, "no reply"},
    {3, "unconditional"},
    {4, "deflection during alerting"},
    {5, "deflection immediate response"},
    {6, "mobile subscriber not reachable"},
};

constexpr std::string_view kLowerSpare = "spare";
constexpr std::string_view kSpare = "Spare";

// ---- Forward call indicators ----

constexpr ValueText kNationalInternational[] = {
    {0, "Call to be treated as a national call"},
    {1, "Call to be treated as an international call"},
};

constexpr ValueText kEndToEndMethod[] = {
    {0, "No end-to-end method available "},
    {1, "pass-along method available (national use)"},
    {2, "SCCP method available"},
    {3, "pass-along and SCCP methods available (national use)"},
};

constexpr ValueText kInterworking[] = {{0, "No interworking encountered"},
                                       {1, "Interworking encountered "}};

constexpr ValueText kEndToEndInformation[] = {{0, "No end-to-end information available"},
                                              {1, "end-to-end information available"}};

constexpr ValueText kIsupUsed[] = {{0, "ISDN User Part not used all the way"},
                                   {1, "ISDN User Part used all the way"}};

constexpr ValueText kIsupPreference[] = {
    {0, "ISDN User Part preferred all the way"},
    {1, "ISDN User Part not required all the way"},
    {2, "ISDN User Part required all the way"},
    {3, "Spare"},
};

constexpr ValueText kIsdnAccess[] = {{0, "Originating access non-ISDN"},
                                     {1, "Originating access ISDN"}};

constexpr ValueText kSccpMethod[] = {
    {0, "no indication"},
    {1, "connectionless method available (national use)"},
    {2, "connection oriented method available"},
    {3, "connectionless and connection oriented methods available (national use)"},
};

constexpr ValueText kVpnCall[] = {
    {0, "Non-VPN call"},
    {1, "VPN call terminating to off-net"},
    {2, "VPN call terminating to on-net"},
    {3,
     "VPN call terminating to on-net or off-net, screening or number translation required at "
     "destination"},
};

// ---- Lines ----

int Bits(std::uint8_t octet, int from, int to) {
    return (octet >> from) & ((1 << (to - from + 1)) - 1);
}

// A field line whose meaning is the table's text for the field's value.
std::string Field(std::string_view label, std::size_t width, std::uint8_t octet, int from, int to,
                  std::span<const ValueText> rows, std::string_view fallback = {}) {
    return BitFieldLine(label, width, octet, from, to,
                        LookupText(rows, Bits(octet, from, to), fallback));
}

std::string DigitsLine(std::size_t width, std::string_view digits, std::string_view name) {
    if (digits.empty()) return FieldLabel("Address digits", width) + "None";
    return FieldLabel("Address digits", width) + std::string(digits) + ", " + std::string(name);
}

// The octets from `first` on, as hex text.
std::string_view HexFrom(std::string_view value, std::size_t firstOctet) {
    return 2 * firstOctet < value.size() ? value.substr(2 * firstOctet) : std::string_view();
}

// Collects lines and hands them to the printer or to the tag list.
class Lines {
  public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Print(DecodeContext& ctx) const {
        for (const std::string& line : lines_) ctx.Printer().PrintPlain(line);
    }
    void Save(CASN1& tagList) const {
        for (const std::string& line : lines_) tagList.SaveInterpretedDecodedValue(line, 0);
    }

  private:
    std::vector<std::string> lines_;
};

std::string IsupNatureText(std::uint8_t octet) {
    const int nature = Bits(octet, 0, 6);
    if (const ValueText* row = FindValueText(kIsupNature, nature)) return std::string(row->text);
    return std::string(LookupText(kIsupNatureNational, nature, kIsupNatureOther));
}

// Calling ("INAP-CPN") and called ("INAP-BNR") party numbers.
Lines IsupNumber(std::string_view value, std::string_view name, bool called) {
    const std::vector<std::uint8_t> octets = ValueOctets(value);
    Lines lines;
    constexpr std::size_t w = kIsupNumberWidth;
    bool odd = false;
    if (!octets.empty()) {
        const std::uint8_t first = octets[0];
        if (called) lines.Add(OctetLine("Octet-1", w, first));
        lines.Add(Field("Even/Odd indicator", w, first, 7, 7, kOddEven));
        lines.Add(
            BitFieldLine("Nature of address indicator", w, first, 0, 6, IsupNatureText(first)));
        odd = Bits(first, 7, 7) == 1;
    }
    if (octets.size() > 1) {
        const std::uint8_t second = octets[1];
        if (called) {
            lines.Add(OctetLine("Octet-2", w, second));
            lines.Add(BitFieldLine("Spare", w, second, 0, 3, {}));
            lines.Add(Field("Numbering plan indicator", w, second, 4, 6, kIsdnNumberingPlan));
            lines.Add(Field("Routing Indicator", w, second, 7, 7, kRouting));
        } else {
            lines.Add(Field("Screening indicator", w, second, 0, 1, kScreening));
            lines.Add(Field("Addesss Presentation Restarticted Indicator", w, second, 2, 3,
                            kPresentation));
            lines.Add(Field("Numbering plan indicator", w, second, 4, 6, kIsdnNumberingPlan));
            lines.Add(Field("Number incomplete indicator", w, second, 7, 7, kNumberIncomplete));
        }
    }
    std::string digits = SwappedDigits(HexFrom(value, 2));
    // The filler of an odd number; an empty number has none to drop.
    if (odd && !digits.empty()) digits.pop_back();
    lines.Add(DigitsLine(w, digits, name));
    return lines;
}

}  // namespace

void DecodeGsmAddressString(DecodeContext& ctx, std::string_view value, std::string_view name,
                            std::string_view) {
    if (value.size() < 2) return;
    const std::uint8_t first = ValueOctets(value.substr(0, 2))[0];
    constexpr std::size_t w = kAddressWidth;
    ctx.Printer().PrintPlain(Field("Extension indicator", w, first, 7, 7, kExtension));
    ctx.Printer().PrintPlain(Field("Nature of address indicator", w, first, 4, 6, kGsmNature));
    ctx.Printer().PrintPlain(
        Field("Numbering plan indicator", w, first, 0, 3, kGsmNumberingPlan, kGsmPlanOther));
    const std::string_view rest = HexFrom(value, 1);
    // The filler F of the digits is dropped; a text keeps its letters.
    const std::string digits = Bits(first, 4, 6) == kAlphanumericNature
                                   ? ProtocolServices::GetGsm7bitDefaultAlphaFromHex(rest, 0)
                                   : ProtocolServices::GetGsmTBCDString(rest, true);
    ctx.Printer().PrintPlain(DigitsLine(w, digits, name));
}

void DecodeGsmAddressString(const ParameterValue& v) {
    DecodeGsmAddressString(v.ctx, v.value, v.name, v.labelType);
}

void DecodeCalledPartyBcdNumber(const ParameterValue& v) {
    // The element's value without its identifier and length: octet 3 (type of
    // number and numbering plan) then the digits; there is no octet 3a, so
    // the digits begin at the second octet whatever the extension bit says.
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    constexpr std::size_t w = kAddressWidth;
    if (!octets.empty()) {
        const std::uint8_t first = octets[0];
        v.ctx.Printer().PrintPlain(Field("Extension indicator", w, first, 7, 7, kExtension));
        v.ctx.Printer().PrintPlain(Field("Type of number", w, first, 4, 6, kBcdNumberType));
        v.ctx.Printer().PrintPlain(
            Field("Numbering plan indicator", w, first, 0, 3, kBcdNumberingPlan, kBcdPlanOther));
    }
    // Digit values 10 to 14 are "*", "#", "a", "b" and "c"; the end mark F
    // of an odd count is dropped.
    v.ctx.Printer().PrintPlain(
        DigitsLine(w, ProtocolServices::GetGsmTBCDString(HexFrom(v.value, 1), true), v.name));
}

void DecodeIsdnAddress(const ParameterValue& v) {
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    constexpr std::size_t w = kAddressWidth;
    if (!octets.empty()) {
        v.ctx.Printer().PrintPlain(
            Field("Nature of address indicator", w, octets[0], 4, 7, kIsdnNature));
        v.ctx.Printer().PrintPlain(Field("Numbering plan indicator", w, octets[0], 0, 3,
                                         kIsdnNumberingPlan, kIsdnPlanOther));
    }
    v.ctx.Printer().PrintPlain(DigitsLine(w, TbcdDigits(HexFrom(v.value, 1)), v.name));
}

void DecodeInapIsdnAddress(const ParameterValue& v) {
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    constexpr std::size_t w = kAddressWidth;
    Lines lines;
    if (!octets.empty()) {
        lines.Add(Field("Extension indicator", w, octets[0], 7, 7, kExtension));
        lines.Add(Field("Nature of address indicator", w, octets[0], 4, 6, kInapNature));
        lines.Add(Field("Numbering plan indicator", w, octets[0], 0, 3, kIsdnNumberingPlan,
                        kIsdnPlanOther));
    }
    lines.Add(DigitsLine(w, TbcdDigits(HexFrom(v.value, 1)), v.name));
    lines.Save(v.tagList);
}

void DecodeInapCallingPartyNumber(const ParameterValue& v) {
    IsupNumber(v.value, v.name, false).Print(v.ctx);
}

void DecodeInapBackwardNumber(const ParameterValue& v) {
    IsupNumber(v.value, v.name, true).Print(v.ctx);
}

void DecodeInapRedirectionInfo(const ParameterValue& v) {
    if (v.value.size() != 4) return;
    const std::vector<std::uint8_t> o = ValueOctets(v.value);
    constexpr std::size_t w = kIndicatorWidth;
    Lines lines;
    lines.Add(OctetLine("First octet", w, o[0]));
    lines.Add(Field(" Redirection indicator", w, o[0], 0, 2, kRedirectionIndicator));
    lines.Add(BitFieldLine(" Spare", w, o[0], 3, 3, kSpare));
    lines.Add(Field(" Original redirection reason", w, o[0], 4, 7, kOriginalRedirectionReason,
                    kLowerSpare));
    lines.Add(OctetLine("Second octet", w, o[1]));
    lines.Add(BitFieldLine(" Redirection counter", w, o[1], 0, 2, {}) + " redirections");
    lines.Add(BitFieldLine(" Spare", w, o[1], 3, 3, kSpare));
    lines.Add(Field(" Redirection reason", w, o[1], 4, 7, kRedirectionReason, kLowerSpare));
    lines.Save(v.tagList);
}

void DecodeInapForwardCallIndicators(const ParameterValue& v) {
    if (v.value.size() != 4) return;
    const std::vector<std::uint8_t> o = ValueOctets(v.value);
    constexpr std::size_t w = kIndicatorWidth;
    Lines lines;
    lines.Add(OctetLine("First octet", w, o[0]));
    lines.Add(
        Field(" National or international call indicator", w, o[0], 0, 0, kNationalInternational));
    lines.Add(Field(" End-to-end method indicator", w, o[0], 1, 2, kEndToEndMethod));
    lines.Add(Field(" Inteworking indicator", w, o[0], 3, 3, kInterworking));
    lines.Add(Field(" End-to-end information indicatior", w, o[0], 4, 4, kEndToEndInformation));
    lines.Add(Field(" ISDN User Part indicator", w, o[0], 5, 5, kIsupUsed));
    lines.Add(Field(" ISDN User Part preference indicator", w, o[0], 6, 7, kIsupPreference));
    lines.Add(OctetLine("Second octet", w, o[1]));
    lines.Add(Field(" ISDN access indicator", w, o[1], 0, 0, kIsdnAccess));
    lines.Add(Field(" SCCP method indicator", w, o[1], 1, 2, kSccpMethod));
    lines.Add(BitFieldLine(" Spare", w, o[1], 3, 3, kSpare));
    lines.Add(BitFieldLine(" Spare", w, o[1], 4, 5, kSpare));
    lines.Add(Field(" VPN Call indicator (national use)", w, o[1], 6, 7, kVpnCall));
    lines.Save(v.tagList);
}

}  // namespace quorvan
