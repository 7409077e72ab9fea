#include "paraminterp/charging/SabrelValueDecoders.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/HexOctets.h"

namespace quorvan {
namespace {

// Label and ": " fill this many characters unless a line says otherwise.
constexpr std::size_t kWidth = 38;

std::string Label(std::string_view label, std::size_t width = kWidth) {
    std::string out(label);
    if (out.size() + 2 < width) out.append(width - 2 - out.size(), ' ');
    out += ": ";
    return out;
}

std::string Bits(int octet, int first, int last) {
    return GetBitmapAndDecimalValue(octet, first, last, 8);
}

void Line(DecodeContext& ctx, std::string_view label, std::string_view text,
          std::size_t width = kWidth) {
    ctx.Printer().PrintPlain(Label(label, width) + std::string(text));
}

void OctetLine(DecodeContext& ctx, std::string_view label, int octet, std::size_t width = kWidth) {
    Line(ctx, label, Bits(octet, 0, 7), width);
}

void FieldLine(DecodeContext& ctx, std::string_view label, int octet, int first, int last,
               std::string_view meaning, std::size_t width = kWidth) {
    Line(ctx, label, Bits(octet, first, last) + ", " + std::string(meaning), width);
}

// A field line whose label already holds its ": ", printed as it stands.
void FieldLineAsIs(DecodeContext& ctx, std::string_view labelWithColon, int octet,
                   std::string_view meaning) {
    ctx.Printer().PrintPlain(std::string(labelWithColon) + Bits(octet, 0, 7) + ", " +
                             std::string(meaning));
}

int FieldValue(int octet, int first, int last) {
    return GetBitValueFromDecimal(octet, first, last, 8);
}

// ---- The four header octets ----

struct HeaderLabels {
    std::string_view first;
    std::string_view second;
    std::string_view third;
    bool countTwice;  // octet 3 again as " Number of digits"
    std::string_view fourth;
};

constexpr HeaderLabels kSpareHeader{"Octet-1 (spare)", "Octet-2 (spare)", "Octet-3", true,
                                    "Octet-4 (Filler)"};
constexpr HeaderLabels kNotUsedHeader{"Octet-1 (Not used)", "Octet-2 (Not used)",
                                      "Octet-3 (Length)", false, "Octet-4 (Filler)"};
constexpr HeaderLabels kAccumulatorHeader{"Octet-1 (not used)", "Octet-2 (not used)", "Octet-3",
                                          true, "Octet-4 (Filler)"};

void CountLines(DecodeContext& ctx, const HexOctets& o, std::string_view label, bool twice) {
    OctetLine(ctx, label, o.At(3));
    if (twice) OctetLine(ctx, " Number of digits", o.At(3));
}

void HeaderLines(DecodeContext& ctx, const HexOctets& o, const HeaderLabels& h) {
    OctetLine(ctx, h.first, o.At(1));
    OctetLine(ctx, h.second, o.At(2));
    CountLines(ctx, o, h.third, h.countTwice);
    OctetLine(ctx, h.fourth, o.At(4));
}

// Steps shared by the number decoders: the digits from octet 5, cut to the
// count, with the attribute name.
void AddressDigits(DecodeContext& ctx, const HexOctets& o, std::string_view attributeName) {
    const int count = o.At(3);
    if (count == 0 || o.Count() == 4) return;
    Line(
        ctx, "Address digits",
        o.Digits(5, SIZE_MAX, static_cast<std::size_t>(count)) + ", " + std::string(attributeName));
}

// "Hex : <digits>, Decimal : <signed value>".
std::string SignedHexAndDecimal(std::string_view digits) {
    return "Hex : " + std::string(digits) + ", Decimal : " + GetHex2Dec2sCompStr(digits);
}

// "<hex> (Hex), <unsigned decimal> (Dec)".
std::string HexAndDecimal(std::string_view hex) {
    return std::string(hex) + " (Hex), " + GetHex2DecimalString(hex) + " (Dec)";
}

std::string TwoDigits(long value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

// ---- Tables ----

constexpr RangeText kNatureOfAddress[] = {
    {0, 0, "spare"},
    {1, 1, "subscriber number (national use)"},
    {2, 2, "unknown (national use)"},
    {3, 3, "national (significant) number (national use)"},
    {4, 4, "international number"},
    {5, 111, "spare"},
    {112, 126, "reserved for national use"},
    {127, 127, "spare"},
};
constexpr ValueText kScreening[] = {{0, "reserved"},
                                    {1, "user provided, verified and passed"},
                                    {2, "reserved"},
                                    {3, "network provided"}};
constexpr ValueText kPresentation[] = {{0, "presentation allowed"},
                                       {1, "presentation restricted"},
                                       {2, "address not available (national use)"},
                                       {3, "reserved for restriction by the network"}};
constexpr ValueText kNumberingPlan[] = {
    {0, "spare"},
    {1, "ISDN (Telephony) numbering plan (ITU-T Recommendation E.164)"},
    {2, "spare"},
    {3, "Data numbering plan (ITU-T Recommendation X.121) (national use)"},
    {4, "Telex numbering plan (ITU-T Recommendation F.69) (national use)"},
    {5, "reserved for national use"},
    {6, "reserved for national use"},
    {7, "spare"},
};
constexpr ValueText kNumberIncomplete[] = {{0, "complete"}, {1, "incomplete"}};
constexpr ValueText kCurrency[] = {{10, "country currency"}, {11, "EURO"}};
constexpr ValueText kDecimals[] = {{0, "No decimal"},    {1, "One decimal"},  {2, "Two decimal"},
                                   {3, "Three decimal"}, {4, "Four decimal"}, {5, "Five decimal"},
                                   {6, "Six decimal"}};
constexpr ValueText kPicOwner[] = {
    {0, "Switch default carrier"}, {1, "Calling party PIC"}, {2, "Called/Redirecting part PIC"}};
constexpr ValueText kServiceInterrupt[] = {{0, "Service Interrupt not active"},
                                           {1, "Service Interrupt active"}};

constexpr ValueText kTrafficCase[] = {
    {0, "Originating inside HPLMN"},
    {1, "Forwarded inside HPLMN"},
    {2, "Terminating inside HPLMN"},
    {3, "Originating outside HPLMN, CAP v.1"},
    {4, "Forwarded outside HPLMN, CAP v.1"},
    {5, "Terminating outside HPLMN, CS1+"},
    {6, "Roaming Call-back outside HPLMN"},
    {7, "Originating outside HPLMN, CAP v.2"},
    {8, "Forwarded outside HPLMN, CAP v.2"},
    {9, "Terminating outside HPLMN, CAP v.2"},
    {10, "Originating outside HPLMN, CAP v.3"},
    {12, "Terminating outside HPLMN, CAP v.3"},
    {20, "Originating service charging (pull)"},
    {21, "Terminating service charging (push)"},
};
constexpr ValueText kTeleService[] = {{0, "Voice"}, {1, "Fax"},  {2, "Data"},   {3, "Unknown"},
                                      {4, "SMS"},   {5, "GPRS"}, {6, "Content"}};
constexpr ValueText kCallSetUpResult[] = {
    {0, "Successful - Released by service"},
    {1, "Successful - Disconnect by calling party"},
    {2, "Successful - Disconnect by called party"},
    {3, "Successful - Ongoing (toll free)"},
    {4, "Non-Successful - Called party route select failure"},
    {5, "Non-Successful - Called party busy"},
    {6, "Non-Successful - Called party not reachable"},
    {7, "Non-Successful - Called party no answer"},
    {8, "Non-Successful - Calling party abandon"},
    {14, "Non-Successful - Other reason"},
    {15, "Call Forwarding has been invoked - Charging cancelled"},
};
constexpr ValueText kAccountOrder[] = {{0, "Rate and Reserve"}, {1, "Rate and Check"}};
constexpr ValueText kUnitType[] = {{0, "Time"}, {1, "Volume"}, {2, "Event"}};
constexpr ValueText kSmsDeliveryStatus[] = {{1, "Delivered"}, {2, "Expired"}};

constexpr ValueText kFirstDecision[] = {
    {0, "Call Allowed - Short call."},
    {1, "Call allowed - Medium call."},
    {2, "Call Allowed - More money available."},
    {3, "Call Allowed - Toll free without limitation of length of call."},
    {4, "Call not allowed - release call."},
    {5, "Call not allowed - reroute call."},
};
constexpr ValueText kIntermediateDecision[] = {
    {0, "Call Allowed - Short call."},
    {1, "Call allowed - Medium call."},
    {2, "Call Allowed - More money available."},
    {4, "Call Not Allowed - release call."},
    {6, "Session not allowed to continue - Requested amount not available."},
    {7, "Session not allowed to continue - Susbscriber temporary blocked"},
};
constexpr ValueText kFaultCodes[] = {
    {0, "No fault code provided, operation ok"},
    {1, "Fault code #1: Subscriber not found in the database"},
    {2, "Fault code #2: Rating failed"},
    {3, "Fault code #3: No credit"},
    {4, "Fault code #4: Invalid argument"},
    {5, "Fault code #5: FAF related error"},
    {6, "Fault code #6: Internal SDP error"},
    {7, "Fault code #7: Dedicated-Account related error"},
    {8, "Fault code #8: Usage accumulator related error"},
    {201, "Missing parameter"},
    {202, "Reservation Timeout exceeded"},
    {203, "Other fault"},
};
constexpr ValueText kFirstInterrogationReasons[] = {
    {129, "Reason code #1: Account too low"},
    {130, "Reason code #2: Account has no active service"},
    {131, "Reason code #3: Account has no service"},
    {132, "Reason code #4: Destination number is in barring list"},
    {133, "Reason code #5: Roaming feature not active"},
    {134, "Reason code #6: License violation, activation denied"},
    {135, "Reason code #7: Subscriber temporary blocked"},
};
constexpr ValueText kReportFaults[] = {{200, "Internal Timeout"}};

constexpr ValueText kPlay[] = {{0, "Not to be played"},
                               {1, "Played to calling party"},
                               {2, "Played to called party"},
                               {3, "Played to both parties"}};
constexpr ValueText kPlayNumber[] = {{0, "Not to be played"},
                                     {1, "Played as NumberTypeB"},
                                     {2, "Played as Date"},
                                     {3, "Played as Price"}};
constexpr ValueText kPlayInteger[] = {
    {0, "Not to be played"}, {1, "Played as Integer"}, {2, "Played as Time"}, {3, "Not used"}};

constexpr std::string_view kNotUsed = "Not used";

std::string_view FaultText(int code, std::span<const ValueText> extra) {
    if (const ValueText* row = FindValueText(extra, code)) return row->text;
    return LookupText(kFaultCodes, code, kNotUsed);
}

// A 16-bit coded value: exactly two octets, one line of label and text.
template <class Text>
void CodedValue(DecodeContext& ctx, std::string_view value, std::string_view label, Text text) {
    const HexOctets o(value);
    if (o.Count() != 2) return;
    ctx.Printer().PrintPlain(std::string(label) + text(o.Word(1)));
}

std::string ValueAndMeaning(int v, std::span<const ValueText> rows) {
    return std::to_string(v) + ", " + std::string(LookupText(rows, v, kNotUsed));
}

// A 32-bit value: exactly four octets, least significant first.
void LongValue(DecodeContext& ctx, std::string_view value, std::string_view label) {
    const HexOctets o(value);
    if (o.Count() != 4) return;
    ctx.Printer().PrintPlain(std::string(label) + GetHex2DecimalString(o.SwappedHex(1, 4)));
}

}  // namespace

// ---- Digit-string attributes ----

void DecodeNumberWithIndicators(DecodeContext& ctx, std::string_view value,
                                std::string_view attributeName, std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 4) return;
    const int first = o.At(1);
    const int second = o.At(2);
    OctetLine(ctx, "Octet-1", first);
    FieldLine(ctx, " Nature of address indicator", first, 0, 6,
              LookupText(kNatureOfAddress, FieldValue(first, 0, 6)));
    Line(ctx, " Spare", Bits(first, 7, 7));
    OctetLine(ctx, "Octet-2", second);
    FieldLine(ctx, " Screening Indicator", second, 0, 1,
              LookupText(kScreening, FieldValue(second, 0, 1)));
    FieldLine(ctx, " Presentation Restriction Indicator", second, 2, 3,
              LookupText(kPresentation, FieldValue(second, 2, 3)));
    FieldLine(ctx, " Numbering Plan Indicator", second, 4, 6,
              LookupText(kNumberingPlan, FieldValue(second, 4, 6)));
    FieldLine(ctx, " Number Incomplete Indicator (NI)", second, 7, 7,
              LookupText(kNumberIncomplete, FieldValue(second, 7, 7)));
    CountLines(ctx, o, "Octet-3", true);
    OctetLine(ctx, "Octet-4 (Filler)", o.At(4));
    AddressDigits(ctx, o, attributeName);
}

void DecodePlainNumber(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                       std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 4) return;
    HeaderLines(ctx, o, kSpareHeader);
    AddressDigits(ctx, o, attributeName);
}

void DecodeAmount(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                  std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 6) return;
    HeaderLines(ctx, o, kSpareHeader);
    const int fifth = o.At(5);
    OctetLine(ctx, "Octet-5", fifth);
    FieldLine(ctx, " Currency", fifth, 0, 3,
              LookupText(kCurrency, FieldValue(fifth, 0, 3), "not used"));
    const int decimals = FieldValue(fifth, 4, 6);
    FieldLine(ctx, " Decimal", fifth, 4, 6, LookupText(kDecimals, decimals, "not used"));
    const char sign = FieldValue(fifth, 7, 7) == 0 ? '+' : '-';
    Line(ctx, " Sign", Bits(fifth, 7, 7) + ", = '" + sign + "'");
    const int count = o.At(3);
    // The count holds the two half-octets of octet 5; a count of 1 leaves
    // no digits and no price.
    if (count < 2) return;
    std::string digits = o.Digits(6, SIZE_MAX, static_cast<std::size_t>(count - 2));
    const auto d = static_cast<std::size_t>(decimals);
    if (d >= 1 && d <= 6 && digits.size() >= d) digits.insert(digits.size() - d, ".");
    Line(ctx, "Price", sign + digits + ", " + std::string(attributeName));
}

namespace {

std::string DateText(const HexOctets& o) {
    return o.Digits(5, 6) + "-" + o.Digits(7, 7) + "-" + o.Digits(8, 8);
}

}  // namespace

void DecodeAnnouncementDate(DecodeContext& ctx, std::string_view value,
                            std::string_view attributeName, std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 8) return;
    HeaderLines(ctx, o, kNotUsedHeader);
    if (o.At(3) == 0) return;
    Line(ctx, "Date", DateText(o) + ", " + std::string(attributeName));
}

void DecodeDateTimeWithZone(DecodeContext& ctx, std::string_view value,
                            std::string_view attributeName, std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 12) return;
    HeaderLines(ctx, o, kNotUsedHeader);
    const int zone = o.At(12);
    const int quarters = FieldValue(zone, 0, 2) * 10 + FieldValue(zone, 4, 7);
    const int minutes = quarters * 15;
    const std::string zoneText = std::string("GMT ") + (FieldValue(zone, 3, 3) == 0 ? "+" : "-") +
                                 TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
    if (o.At(3) == 0) return;
    std::string time;
    for (std::size_t n = 9; n <= 11; ++n) time += o.Digits(n, n) + ":";
    Line(ctx, "Date and Time",
         DateText(o) + " " + time + " " + zoneText + ", " + std::string(attributeName));
}

void DecodeCarrierPic(DecodeContext& ctx, std::string_view value, std::string_view,
                      std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 6 || o.Count() > 12) return;
    const int first = o.At(1);
    OctetLine(ctx, "Octet-1", first);
    FieldLine(ctx, " PIC Owner", first, 0, 6,
              LookupText(kPicOwner, FieldValue(first, 0, 6), "Spare"));
    OctetLine(ctx, "Octet-2 (spare)", o.At(2));
    OctetLine(ctx, "Octet-3 (No of digits)", o.At(3));
    OctetLine(ctx, "Octet-4 (spare)", o.At(4));
    Line(ctx, " PIC Digits", o.Digits(5, SIZE_MAX, static_cast<std::size_t>(o.At(3))));
}

void DecodeUsageAccumulatorDelta(DecodeContext& ctx, std::string_view value, std::string_view,
                                 std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 8) return;
    HeaderLines(ctx, o, kAccumulatorHeader);
    const int count = o.At(3);
    if (count == 0) return;
    Line(ctx, "Usage Accumulator Delta",
         SignedHexAndDecimal(o.Digits(5, 8, static_cast<std::size_t>(count))), 34);
}

namespace {

// "Accumulator k", ten blanks, ": " and the accumulator of the four octets
// from `first`.
void AccumulatorLine(DecodeContext& ctx, const HexOctets& o, int k, std::size_t first) {
    ctx.Printer().PrintPlain("Accumulator " + std::to_string(k) + std::string(10, ' ') + ": " +
                             SignedHexAndDecimal(o.Digits(first, first + 3)));
}

}  // namespace

void DecodeUsageAccumulators1(DecodeContext& ctx, std::string_view value, std::string_view,
                              std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 16) return;
    HeaderLines(ctx, o, kAccumulatorHeader);
    if (o.At(3) != 24) return;
    for (int k = 1; k <= 3; ++k)
        AccumulatorLine(ctx, o, k, 5 + 4 * static_cast<std::size_t>(k - 1));
}

void DecodeUsageAccumulators2(DecodeContext& ctx, std::string_view value, std::string_view,
                              std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 14) return;
    HeaderLines(ctx, o, kAccumulatorHeader);
    if (o.At(3) == 20) {
        AccumulatorLine(ctx, o, 3, 5);
        AccumulatorLine(ctx, o, 4, 9);
    }
    const int selection = o.At(13);
    OctetLine(ctx, "Octet-13", selection, 39);
    std::string selected;
    if (selection == 0) {
        selected = "No Accumulator selected for update during call";
    } else if (selection <= 5) {
        selected = "Accumulator " + std::to_string(selection);
    } else {
        selected = kNotUsed;
    }
    FieldLine(ctx, " Accumulator Id", selection, 0, 1, selected, 39);
    const int validity = o.At(14);
    OctetLine(ctx, "Octet-14", validity, 39);
    for (int k = 0; k <= 4; ++k) {
        const bool valid = FieldValue(validity, k, k) != 0;
        FieldLine(ctx, " Valid Accumulators", validity, k, k,
                  "Usage accumulator " + std::to_string(k + 1) + (valid ? " valid" : " not valid"));
    }
    Line(ctx, " Spare", Bits(validity, 5, 7));
}

namespace {

void DedicatedAccountLines(DecodeContext& ctx, const HexOctets& o) {
    HeaderLines(ctx, o, kNotUsedHeader);
    const int fifth = o.At(5);
    OctetLine(ctx, "Octet-5", fifth);
    const int id = FieldValue(fifth, 0, 3);
    FieldLine(
        ctx, " Dedicated Account ID", fifth, 0, 3,
        id >= 1 && id <= 5 ? "Dedicated Account " + std::to_string(id) : std::string(kNotUsed));
}

}  // namespace

void DecodeDedicatedAccountId(DecodeContext& ctx, std::string_view value, std::string_view,
                              std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 6) return;
    DedicatedAccountLines(ctx, o);
    OctetLine(ctx, "Octet-6 (Filler)", o.At(6));
}

void DecodeDedicatedAccountInfo(DecodeContext& ctx, std::string_view value, std::string_view,
                                std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 10) return;
    DedicatedAccountLines(ctx, o);
    const int sixth = o.At(6);
    OctetLine(ctx, "Octet-6", sixth);
    FieldLine(ctx, " Service Interrupt Indication", sixth, 0, 0,
              LookupText(kServiceInterrupt, FieldValue(sixth, 0, 0)));
    Line(ctx, " Not used", Bits(sixth, 1, 7));
    Line(ctx, " Value", HexAndDecimal(o.SwappedHex(7, 4)));
}

void DecodeExtensionIntegers(DecodeContext& ctx, std::string_view value, std::string_view,
                             std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 14) return;
    HeaderLines(ctx, o, kNotUsedHeader);
    const int fifth = o.At(5);
    OctetLine(ctx, "Octet-5", fifth);
    for (int k = 1; k <= 4; ++k) {
        const std::string name = "ExtensionInt" + std::to_string(k);
        const bool valid = FieldValue(fifth, k - 1, k - 1) != 0;
        FieldLine(ctx, " " + name, fifth, k - 1, k - 1, name + (valid ? " valid" : " not valid"));
    }
    OctetLine(ctx, "Octet-6 (Filler)", o.At(6));
    for (int k = 1; k <= 4; ++k) {
        if (FieldValue(fifth, k - 1, k - 1) == 0) continue;
        ctx.Printer().PrintPlain(
            " Value ExtInt-" + std::to_string(k) + std::string(6, ' ') + ": " +
            HexAndDecimal(o.SwappedHex(7 + 2 * static_cast<std::size_t>(k - 1), 2)));
    }
}

// ---- Coded values ----

void DecodeTrafficCase(DecodeContext& ctx, std::string_view value, std::string_view,
                       std::string_view) {
    CodedValue(ctx, value,
               "trafficCase : ", [](int v) { return ValueAndMeaning(v, kTrafficCase); });
}

void DecodeTeleServiceCode(DecodeContext& ctx, std::string_view value, std::string_view,
                           std::string_view) {
    CodedValue(ctx, value, "teleServiceCode : ", [](int v) {
        if (v >= 65526) return std::to_string(v) + ", Extension TSC-" + std::to_string(v - 65525);
        return ValueAndMeaning(v, kTeleService);
    });
}

void DecodeCallSetUpResultCode(DecodeContext& ctx, std::string_view value, std::string_view,
                               std::string_view) {
    CodedValue(ctx, value, "callSetUpResultCode : ", [](int v) {
        return ValueAndMeaning(v, kCallSetUpResult);
    });
}

void DecodeAccountOrder(DecodeContext& ctx, std::string_view value, std::string_view,
                        std::string_view) {
    CodedValue(ctx, value,
               "accountOrder : ", [](int v) { return ValueAndMeaning(v, kAccountOrder); });
}

void DecodeUnitType(DecodeContext& ctx, std::string_view value, std::string_view,
                    std::string_view) {
    CodedValue(ctx, value, "Unit Type : ", [](int v) { return ValueAndMeaning(v, kUnitType); });
}

void DecodeSmsDeliveryStatus(DecodeContext& ctx, std::string_view value, std::string_view,
                             std::string_view) {
    CodedValue(ctx, value,
               "Delivery Status : ", [](int v) { return ValueAndMeaning(v, kSmsDeliveryStatus); });
}

void DecodeSubscriptionType(DecodeContext& ctx, std::string_view value, std::string_view,
                            std::string_view) {
    CodedValue(ctx, value, "Subscription Type : ", [](int v) {
        if (v == 0) return std::string("ST not defined (0)");
        if (v <= 127) return "ST " + std::to_string(v);
        return "Not used (" + std::to_string(v) + ")";
    });
}

void DecodeNetworkId(DecodeContext& ctx, std::string_view value, std::string_view,
                     std::string_view) {
    CodedValue(ctx, value, "Network Identifier : ", [](int v) {
        if (v == 65535) return "NI " + std::to_string(v);
        return "Not used (" + std::to_string(v) + ")";
    });
}

void DecodeFamilyAndFriends(DecodeContext& ctx, std::string_view value, std::string_view,
                            std::string_view) {
    CodedValue(ctx, value, "Family And Friends Indicator : ", [](int v) {
        return v == 0 ? std::string(kNotUsed) : std::to_string(v);
    });
}

void DecodeGprsQos(DecodeContext& ctx, std::string_view value, std::string_view, std::string_view) {
    CodedValue(ctx, value, "GPRSQoS : ", [](int v) { return std::to_string(v); });
}

void DecodeInteger(DecodeContext& ctx, std::string_view value, std::string_view, std::string_view) {
    CodedValue(ctx, value, "Integer : ", [](int v) { return std::to_string(v) + ", "; });
}

void DecodeReservationLifeTime(DecodeContext& ctx, std::string_view value, std::string_view,
                               std::string_view) {
    CodedValue(ctx, value, "Reservation Life Time : ", [](int v) {
        if (v <= 3600) return std::to_string(v) + " Seconds";
        return std::string("Error : Unknown");
    });
}

void DecodeSeconds(DecodeContext& ctx, std::string_view value, std::string_view, std::string_view) {
    CodedValue(ctx, value, "Seconds : ", [](int v) {
        if (v > 32767) return std::string("Error : Unknown");
        return std::to_string(v) + " Seconds (" + TwoDigits(v / 3600) + ":" +
               TwoDigits(v / 60 % 60) + ":" + TwoDigits(v % 60) + ")";
    });
}

void DecodeFlag(DecodeContext& ctx, std::string_view value, std::string_view, std::string_view) {
    if (value.empty()) {
        ctx.Printer().PrintPlain("False");
        return;
    }
    CodedValue(ctx, value, "", [](int v) { return std::string(v == 1 ? "True" : kNotUsed); });
}

void DecodeTimeOfDay(DecodeContext& ctx, std::string_view value, std::string_view,
                     std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 2) return;
    std::string text = o.Digits(2, 2) + ":" + o.Digits(1, 1);
    if (text == "88:88") text += " time not available";
    ctx.Printer().PrintPlain("Time : " + text);
}

void DecodeLongInteger(DecodeContext& ctx, std::string_view value, std::string_view,
                       std::string_view) {
    LongValue(ctx, value, "LongInteger : ");
}

void DecodeMilliSecond100(DecodeContext& ctx, std::string_view value, std::string_view,
                          std::string_view) {
    LongValue(ctx, value, "MilliSecond100 : ");
}

void DecodeServiceKey(DecodeContext& ctx, std::string_view value, std::string_view,
                      std::string_view) {
    LongValue(ctx, value, "Service Key : ");
}

void DecodeFirstInterrogationResult(DecodeContext& ctx, std::string_view value, std::string_view,
                                    std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 2) return;
    OctetLine(ctx, "Octet-1", o.At(1));
    FieldLineAsIs(ctx, " First Interrogation Result Code(1) : ", o.At(1),
                  LookupText(kFirstDecision, o.At(1), kNotUsed));
    OctetLine(ctx, "Octet-2", o.At(2));
    FieldLineAsIs(ctx, " First Interrogation Result Code(2) : ", o.At(2),
                  FaultText(o.At(2), kFirstInterrogationReasons));
}

void DecodeIntermediateInterrogationResult(DecodeContext& ctx, std::string_view value,
                                           std::string_view, std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 2) return;
    OctetLine(ctx, "Octet-1", o.At(1));
    FieldLineAsIs(ctx, " Intermediate Interrogation Result Code (1): ", o.At(1),
                  LookupText(kIntermediateDecision, o.At(1), kNotUsed));
    OctetLine(ctx, "Octet-2", o.At(2));
    FieldLineAsIs(ctx, " Intermediate Interrogation Result Code (2): ", o.At(2),
                  FaultText(o.At(2), kReportFaults));
}

void DecodeFinalReportResult(DecodeContext& ctx, std::string_view value, std::string_view,
                             std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 2) return;
    OctetLine(ctx, "Octet-1 (Not used)", o.At(1));
    OctetLine(ctx, "Octet-2", o.At(2));
    FieldLine(ctx, " Final Report Result Code", o.At(2), 0, 7, FaultText(o.At(2), kReportFaults));
}

// The fields of the announcement logic, each octet's after its octet line.
constexpr BitField kAnnouncementOctet1[] = {
    {0, 0, 1, " ImmediateAnnouncement1", kPlay, kNotUsed},
    {0, 2, 3, " ImmediateAnnouncement2", kPlay, kNotUsed},
    {0, 4, 5, " ImmediateAnnouncement3", kPlay, kNotUsed},
    {0, 6, 7, " MidAnnouncement", kPlay, kNotUsed},
};
constexpr BitField kAnnouncementOctet2[] = {
    {1, 0, 1, " EndAnnouncement", kPlay, kNotUsed},
    {1, 2, 3, " Variable Part Number", kPlayNumber, kNotUsed},
    {1, 4, 5, " Variable Part Integer", kPlayInteger, kNotUsed},
    {1, 6, 7, " ImmediateAnnouncement4", kPlay, kNotUsed},
};
constexpr BitField kAnnouncementOctet3[] = {
    {2, 0, 1, " Variable Part Number", kPlayNumber, kNotUsed},
    {2, 2, 7, " Variable Part Integer", {}, kNotUsed},
};

// Field lines of the octets, each label filled to `width` with its ": ".
void FieldLines(DecodeContext& ctx, const ByteView& view, std::span<const BitField> rows,
                std::size_t width) {
    for (BitField row : rows) {
        const std::string label = Label(row.label, width);
        row.label = label;
        PrintField(ctx.Printer(), view, "", row, FieldForm{.plain = true});
    }
}

void DecodeAnnouncementLogic(DecodeContext& ctx, std::string_view value, std::string_view,
                             std::string_view) {
    const HexOctets o(value);
    if (o.Count() != 4) return;
    constexpr std::size_t kShort = kWidth - 1;
    std::array<std::uint8_t, 4> octets{};
    for (std::size_t n = 1; n <= octets.size(); ++n) {
        octets[n - 1] = static_cast<std::uint8_t>(o.At(n));
    }
    const ByteView view(octets);
    OctetLine(ctx, "Octet-1", o.At(1));
    FieldLines(ctx, view, kAnnouncementOctet1, kWidth);
    OctetLine(ctx, "Octet-2", o.At(2));
    FieldLines(ctx, view, std::span(kAnnouncementOctet2).first(1), kWidth);
    FieldLines(ctx, view, std::span(kAnnouncementOctet2).subspan(1), kShort);
    OctetLine(ctx, "Octet-3", o.At(3));
    FieldLines(ctx, view, kAnnouncementOctet3, kShort);
    OctetLine(ctx, "Octet-4 (Not used)", o.At(4), kShort);
}

void DecodeTextString(DecodeContext& ctx, std::string_view value, std::string_view,
                      std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 1 || o.Count() > 29) return;
    std::string text;
    for (std::size_t n = 1; n <= o.Count(); ++n) text += PrintableChar(o.At(n));
    ctx.Printer().PrintPlain("String : " + text);
}

void DecodeAnnouncementData(DecodeContext&, std::string_view, std::string_view, std::string_view) {}

std::span<const NamedSabrelValueDecoder> SabrelValueDecoders() {
    static constexpr NamedSabrelValueDecoder kAll[] = {
        {"DecodeNumberWithIndicators", DecodeNumberWithIndicators},
        {"DecodePlainNumber", DecodePlainNumber},
        {"DecodeAmount", DecodeAmount},
        {"DecodeAnnouncementDate", DecodeAnnouncementDate},
        {"DecodeDateTimeWithZone", DecodeDateTimeWithZone},
        {"DecodeCarrierPic", DecodeCarrierPic},
        {"DecodeUsageAccumulatorDelta", DecodeUsageAccumulatorDelta},
        {"DecodeUsageAccumulators1", DecodeUsageAccumulators1},
        {"DecodeUsageAccumulators2", DecodeUsageAccumulators2},
        {"DecodeDedicatedAccountId", DecodeDedicatedAccountId},
        {"DecodeDedicatedAccountInfo", DecodeDedicatedAccountInfo},
        {"DecodeExtensionIntegers", DecodeExtensionIntegers},
        {"DecodeTrafficCase", DecodeTrafficCase},
        {"DecodeTeleServiceCode", DecodeTeleServiceCode},
        {"DecodeCallSetUpResultCode", DecodeCallSetUpResultCode},
        {"DecodeAccountOrder", DecodeAccountOrder},
        {"DecodeUnitType", DecodeUnitType},
        {"DecodeSmsDeliveryStatus", DecodeSmsDeliveryStatus},
        {"DecodeSubscriptionType", DecodeSubscriptionType},
        {"DecodeNetworkId", DecodeNetworkId},
        {"DecodeFamilyAndFriends", DecodeFamilyAndFriends},
        {"DecodeGprsQos", DecodeGprsQos},
        {"DecodeInteger", DecodeInteger},
        {"DecodeReservationLifeTime", DecodeReservationLifeTime},
        {"DecodeSeconds", DecodeSeconds},
        {"DecodeFlag", DecodeFlag},
        {"DecodeTimeOfDay", DecodeTimeOfDay},
        {"DecodeLongInteger", DecodeLongInteger},
        {"DecodeMilliSecond100", DecodeMilliSecond100},
        {"DecodeServiceKey", DecodeServiceKey},
        {"DecodeFirstInterrogationResult", DecodeFirstInterrogationResult},
        {"DecodeIntermediateInterrogationResult", DecodeIntermediateInterrogationResult},
        {"DecodeFinalReportResult", DecodeFinalReportResult},
        {"DecodeAnnouncementLogic", DecodeAnnouncementLogic},
        {"DecodeTextString", DecodeTextString},
        {"DecodeAnnouncementData", DecodeAnnouncementData},
    };
    return kAll;
}

}  // namespace quorvan
