// The number parameters: type of number, numbering plan, the indicators
// some of them carry, and a digit string built by the shared digit builder
// (one digit an octet, or two packed, low nibble first).
#include "framework/QuorvanDecoder.h"
#include "printout/pemric/PemricCodeTables.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

constexpr std::string_view kNoAddressDigits = "No address digits";

constexpr RangeText k7005TypeOfNumberRows[] = {
    {0, 0, "Reserved (International Terminating)"},
    {1, 1, "International Number"},
    {2, 2, "Unknown"},
    {3, 3, "Subscriber Number"},
    {4, 4, "National (Significant) Number"},
    {5, 5, "Network Specific Number"},
    {6, 6, "Subscriber Number (operator requested)"},
    {7, 7, "National Number (operator requested)"},
    {8, 8, "International Number (operator requested)"},
    {9, 9, "No Number Present (operator requested)"},
    {10, 10, "No Number Present (cut through call to carrier)"},
    {11, 11,
     "950+ call from local exchange carrier public station, hotel/motel or non-exchange access end "
     "office"},
    {12, 12, "Test Line Code"},
    {13, 13, "Abbreviated Number"},
    {14, 14,
     "Spare (market use), Network routing number in national (significant) format (national use) "
     "(for TTC ISUP)"},
};
constexpr PemricMeaning k7005TypeOfNumber{k7005TypeOfNumberRows, "Spare (market use)"};
constexpr RangeText kInternalNetworkNumberIndicatorRows[] = {
    {0, 0, "Routing to internal network number allowed"},
    {1, 1, "Routing to internal network number not allowed"},
};
constexpr PemricMeaning kInternalNetworkNumberIndicator{kInternalNetworkNumberIndicatorRows,
                                                        "unknown"};
constexpr RangeText k7007TypeOfNumberRows[] = {
    {0, 0, "Reserved (International Terminating)"},
    {1, 1, "(unique) International Number"},
    {2, 2, "Unknown"},
    {3, 3, "(unique) Subscriber Number"},
    {4, 4, "(unique) National (Significant) Number"},
    {5, 5, "Network Specific Number"},
    {6, 6, "Non-unique Subscriber Number"},
    {7, 7, "Non-unique National (Significant) Number"},
    {8, 8, "Non-unique International Number"},
    {9, 9, "Test Line Code"},
    {11, 15, "Spare (market use)"},
};
constexpr PemricMeaning k7007TypeOfNumber{k7007TypeOfNumberRows, "Spare (standard use)"};
constexpr RangeText k7007PresentationIndicatorRows[] = {
    {0, 0, "presentation allowed"},
    {1, 1, "presentation restricted"},
    {2, 2, "number not available due to interworking "},
    {255, 255,
     "indicator not available. (Only valid before performance presentation restriction analysis)."},
};
constexpr PemricMeaning k7007PresentationIndicator{k7007PresentationIndicatorRows, "unknown"};
constexpr RangeText k7007ScreeningIndicatorRows[] = {
    {0, 0, "reserved"},
    {1, 1, "user provided, verified and passed"},
    {2, 2, "reserved"},
    {3, 3, "network provided"},
};
constexpr PemricMeaning k7007ScreeningIndicator{k7007ScreeningIndicatorRows, "unknown"};
constexpr RangeText k7007NumberIncompleteIndicatorRows[] = {
    {0, 0, "number complete"},
    {1, 1, "number incomplete"},
};
constexpr PemricMeaning k7007NumberIncompleteIndicator{k7007NumberIncompleteIndicatorRows,
                                                       "unknown"};
constexpr RangeText k7024TypeOfNumberRows[] = {
    {0, 0, "international terminating"},
    {1, 1, "international number Prefix and escape digits shall not be included."},
    {2, 2,
     "unknown The user or the network has no knowledge of the number, e.g. a national number with "
     "prefix."},
    {3, 3, "subscriber number Prefix and escape digits shall not be included."},
    {4, 4, "national number Prefix and escape digits shall not be included."},
    {5, 5, "network specific number. "},
    {6, 6, "Non-unique subscriber number"},
    {7, 7, "Non-unique national (significant) number"},
    {8, 8, "Non-unique international number"},
    {9, 9, "Test line code"},
};
constexpr PemricMeaning k7024TypeOfNumber{k7024TypeOfNumberRows, "Spare"};
constexpr RangeText k7024PresentationIndicatorRows[] = {
    {0, 0, "presentation allowed"},
    {1, 1, "presentation restricted"},
    {2, 2, "number not available due to interworking"},
    {255, 255, "indicator not available."},
};
constexpr PemricMeaning k7024PresentationIndicator{k7024PresentationIndicatorRows, "unknown"};
constexpr RangeText k7054TypeOfNumberRows[] = {
    {0, 0, "International Terminating"},
    {1, 1, "(unique) International Number"},
    {2, 2, "Unknown"},
    {3, 3, "Subscriber Number"},
    {4, 4, "National (Significant) Number"},
    {5, 5, "Network Specific Number"},
    {6, 6, "Abbreviated Number"},
    {7, 111, "Spare (reserved / market use)"},
    {112, 112, "Private Numbering Plan routing number"},
    {113, 127, "Spare (reserved / market use)"},
};
constexpr PemricMeaning k7054TypeOfNumber{k7054TypeOfNumberRows, "Reserved, unknown"};
constexpr RangeText k7104TypeOfNumberRows[] = {
    {0, 0, "Spare (standard use)"},
    {1, 1, "International Number"},
    {2, 2, "Unknown"},
    {3, 3, "Spare"},
    {4, 4, "National (Significant) Number"},
    {5, 127, "Spare"},
};
constexpr PemricMeaning k7104TypeOfNumber{k7104TypeOfNumberRows, "unknown"};
constexpr RangeText k7088TypeOfNumberRows[] = {
    {0, 0, "Spare (standard use)"},
    {1, 1, "ANI of Calling Party (subscriber number)"},
    {2, 2, "ANI of Calling Party (ANI not available or not provided)"},
    {3, 3, "ANI of Calling Party (national number)"},
    {4, 4, "Spare (standard use)"},
    {5, 5, "ANI of Called Party (subscriber number)"},
    {6, 6, "ANI of Called Party (no number present)"},
    {7, 7, "ANI of Called Party (national number)"},
    {8, 119, "Spare"},
    {127, 127, "Spare"},
};
constexpr PemricMeaning k7088TypeOfNumber{k7088TypeOfNumberRows, "reserved"};
constexpr RangeText k7074TypeOfNumberRows[] = {
    {0, 0, "Reserved (International Terminating)"},
    {1, 1, "International Number"},
    {2, 2, "Unknown"},
    {3, 3, "Subscriber Number"},
    {4, 4, "National (Significant) Number"},
    {123, 126, "Reserved for market use"},
};
constexpr PemricMeaning k7074TypeOfNumber{k7074TypeOfNumberRows, "Spare"};
constexpr RangeText k7074PresentationIndicatorRows[] = {
    {0, 0, "presentation allowed"},
    {1, 1, "presentation restricted"},
    {2, 2, "number not available due to interworking "},
    {255, 255, "indicator not available"},
};
constexpr PemricMeaning k7074PresentationIndicator{k7074PresentationIndicatorRows, "unknown"};
constexpr RangeText k7074ScreeningIndicatorRows[] = {
    {0, 0, "user provided, not verified"},        {1, 1, "user provided, verified and passed"},
    {2, 2, "user provided, verified and failed"}, {3, 3, "network provided"},
    {255, 255, "indicator not available"},
};
constexpr PemricMeaning k7074ScreeningIndicator{k7074ScreeningIndicatorRows, "unknown"};
constexpr RangeText k7125ExtensionIndicatorRows[] = {
    {0, 0, "Extension"},
    {1, 1, "No Extension"},
};
constexpr PemricMeaning k7125ExtensionIndicator{k7125ExtensionIndicatorRows};
constexpr RangeText k7125TypeOfNumberRows[] = {
    {0, 0, "Unknown"},
    {1, 1, "International number"},
    {2, 2, "National Significant Number"},
    {3, 3, "Network specific number"},
    {4, 4, "Subscriber number"},
    {5, 5, "Reserved"},
    {6, 6, "Abbreviated number"},
    {7, 7, "Reserved for extension"},
};
constexpr PemricMeaning k7125TypeOfNumber{k7125TypeOfNumberRows};
constexpr RangeText k7125NumberingPlanIndicatorRows[] = {
    {0, 0, "Unknown"},
    {1, 1, "ISDN/Telephony Number Plan (REC E.164)"},
    {2, 2, "Spare"},
    {3, 3, "Data numbering plan (CCITT Rec X.121)"},
    {4, 4, "Telex numbering plan (CCITT Rec F.69)"},
    {5, 5, "Spare"},
    {6, 6, "Land mobile numbering plan (REC E.212)"},
    {7, 7, "Spare"},
    {8, 8, "National numbering plan"},
    {9, 9, "Private numbering plan"},
    {15, 15, "Reserved for extension"},
};
constexpr PemricMeaning k7125NumberingPlanIndicator{k7125NumberingPlanIndicatorRows, "Reserved"};

// The numbering plans of 7024 and 7026, which differ only in the text of 0:
// 7024 takes the rows from the first, 7026 from the second (its own 0 last).
constexpr RangeText kRedirectionPlanRows[] = {
    {0, 0, "unknown"},
    {1, 1, "ISDN/telephony numbering plan (E.164)"},
    {2, 2, "data numbering plan (X.121)"},
    {3, 3,
     "private numbering plan This codepoint is only allowed before the redirecting number has "
     "been verified by the public network."},
    {4, 4, "TELEX numbering plan (F.69)"},
    {5, 5,
     "National standard numbering plan This codepoint is only allowed before the redirecting "
     "number has been verified by the public network."},
    {7, 255, "Spare"},
    {0, 0,
     "unknown This codepoint is only allowed before the redirecting number has been verified by "
     "the public network."},
};
constexpr PemricMeaning k7024Plan{std::span(kRedirectionPlanRows).first(7)};
constexpr PemricMeaning k7026Plan{std::span(kRedirectionPlanRows).subspan(1)};

// Digits one an octet, N octets after the count octet.
constexpr PemricDigits kCountedAt3{PemricDigitForm::kCountedOctets, false, 3, 4, kNoAddressDigits};
constexpr PemricDigits kCountedAt4{PemricDigitForm::kCountedOctets, false, 4, 5, kNoAddressDigits};
constexpr PemricDigits kCountedAt6{PemricDigitForm::kCountedOctets, false, 6, 7, kNoAddressDigits};
// Octets 4 to the end, cut to the count in octet 3.
constexpr PemricDigits kPackedCut{PemricDigitForm::kCutToCount, true, 3, 4};
constexpr PemricDigits kOnePerOctetCut{PemricDigitForm::kCutToCount, false, 3, 4};
// Octets 2 to the end, a last filler F dropped.
constexpr PemricDigits kPackedToEnd{PemricDigitForm::kToEnd, true, 0, 2};

constexpr PemricRow k7005Rows[] = {
    PemricRow::Number("Type of Number", 1, k7005TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, kPemricPlanB),
    PemricRow::Digits("Address Digits", kCountedAt3),
    PemricRow::Number("Internal network number indicator (INN)", 38,
                      kInternalNetworkNumberIndicator),
};
constexpr PemricParameter k7005{PemricLength::Exactly(38), k7005Rows};

constexpr PemricRow k7007Rows[] = {
    PemricRow::Number("Type of Number", 1, k7007TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, kPemricPlanB),
    PemricRow::Number("Presentation indicator", 3, k7007PresentationIndicator),
    PemricRow::Number("Screening indicator", 4, k7007ScreeningIndicator),
    PemricRow::Number("Number incomplete indicator", 5, k7007NumberIncompleteIndicator),
    PemricRow::OctetValue("Number of address digits", 6),
    PemricRow::Digits("Address Digits", kCountedAt6),
};
constexpr PemricParameter k7007{PemricLength::Between(6, 26), k7007Rows};

constexpr PemricRow k7024Rows[] = {
    PemricRow::Number("Type of Number", 1, k7024TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, k7024Plan),
    PemricRow::Number("Presentation indicator", 3, k7024PresentationIndicator),
    PemricRow::Digits("Address Digits", kCountedAt4),
};
constexpr PemricParameter k7024{PemricLength::Exactly(28), k7024Rows};
constexpr PemricRow k7026Rows[] = {
    PemricRow::Number("Type of Number", 1, k7024TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, k7026Plan),
    PemricRow::Number("Presentation indicator", 3, k7024PresentationIndicator),
    PemricRow::Digits("Address Digits", kCountedAt4),
};
constexpr PemricParameter k7026{PemricLength::Exactly(24), k7026Rows};

// The type of number, the plan from a length of 2, and the digits of octets
// 4 on cut to the count in octet 3 from a length of 4.
constexpr PemricRow k7054Rows[] = {
    PemricRow::Number("Type of Number", 1, k7054TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, kPemricPlanA).When(2),
    PemricRow::Text("Address Digits", "").When(1, 1),
    PemricRow::Text("Address Digits", kNoAddressDigits).When(2, 3),
    PemricRow::Digits("Address Digits", kPackedCut).When(4),
};
constexpr PemricParameter k7054{PemricLength::AtLeast(1), k7054Rows};
constexpr PemricRow k7104Rows[] = {
    PemricRow::Number("Type of Number", 1, k7104TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, kPemricPlanA).When(2),
    PemricRow::Text("Address Digits", "").When(1, 1),
    PemricRow::Text("Address Digits", kNoAddressDigits).When(2, 3),
    PemricRow::Digits("Address Digits", kPackedCut).When(4),
};
constexpr PemricParameter k7104{PemricLength::AtLeast(1), k7104Rows};
constexpr PemricRow k7088Rows[] = {
    PemricRow::Number("Type of Number", 1, k7088TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, kPemricPlanB).When(2),
    PemricRow::Text("Address Digits", "").When(1, 1),
    PemricRow::Text("Address Digits", kNoAddressDigits).When(2, 3),
    PemricRow::Digits("Address Digits", kOnePerOctetCut).When(4),
};
constexpr PemricParameter k7088{PemricLength::AtLeast(1), k7088Rows};

constexpr PemricRow k7074Rows[] = {
    PemricRow::Number("Type of Number", 1, k7074TypeOfNumber),
    PemricRow::Number("Numering Plan Indicator", 2, kPemricPlanB),
    PemricRow::Number("Presentation indicator", 3, k7074PresentationIndicator),
    PemricRow::Number("Screening indicator", 4, k7074ScreeningIndicator),
    PemricRow::Number("Internal network number indicator (INN)", 5,
                      kInternalNetworkNumberIndicator),
    PemricRow::OctetValue("Number of address digits", 6),
    PemricRow::Digits("Address Digits", kCountedAt6),
};
constexpr PemricParameter k7074{PemricLength::AtLeast(7), k7074Rows};

// The first octet's fields from the top bit down, then the packed digits.
constexpr PemricRow k7125Rows[] = {
    PemricRow::Bits("Extension indicator", 1, 7, 7, k7125ExtensionIndicator),
    PemricRow::Bits("Type of Number", 1, 4, 6, k7125TypeOfNumber),
    PemricRow::Bits("Numbering Plan Indicator", 1, 0, 3, k7125NumberingPlanIndicator),
    PemricRow::Digits("Address Digits", kPackedToEnd).When(2),
    PemricRow::Text("No Address Digits", "").When(1, 1),
};
constexpr PemricParameter k7125{PemricLength::AtLeast(1), k7125Rows, PemricIndent::kReportAtGiven};

// N / 2 + 1 rounded to the nearest whole number, a half to the even one.
int SubscriberDigitOctets(int digits) {
    const int whole = digits / 2 + 1;
    if (digits % 2 == 0) return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

}  // namespace

void DecodePemric7005(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7005, parameter, indent);
}

void DecodePemric7007(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7007, parameter, indent);
}

void DecodePemric7024(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7024, parameter, indent);
}

void DecodePemric7026(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7026, parameter, indent);
}

void DecodePemric7054(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7054, parameter, indent);
}

void DecodePemric7074(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7074, parameter, indent);
}

void DecodePemric7088(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7088, parameter, indent);
}

void DecodePemric7097(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 2)) return;
    const int count = f.Octet(1);
    f.Plain("Numer of digits", std::to_string(count));
    // The octets the rounding asks for are read whatever the length says.
    std::string digits = PemricDigitText(f, 2, SubscriberDigitOctets(count), true);
    if (digits.size() > static_cast<std::size_t>(count))
        digits.resize(static_cast<std::size_t>(count));
    f.Plain("IMSI", count == 0 ? std::string("No digits") : digits);
}

void DecodePemric7104(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7104, parameter, indent);
}

void DecodePemric7125(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7125, parameter, indent);
}

}  // namespace quorvan
