// Small fixed-layout values many modules share: counted and plain texts,
// BCD and binary dates and times, cell and radio-network-controller
// identities built on the PLMN identity, and the codec bit rate.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/BerTagList.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/ValueDecoders.h"
#include "paraminterp/ValueFields.h"

namespace quorvan {
namespace {

constexpr std::string_view kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kLongMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
constexpr std::string_view kShortMonthUnknown = "???";
constexpr std::string_view kLongMonthUnknown = "UnkownMonth";

constexpr ValueText kBitRates[] = {
    {1, "4.75 kbps"},  {2, "5.15 kbps"},   {3, "5.9  kbps"},   {4, "6.7  kbps"},
    {5, "7.4  kbps"},  {6, "7.95 kbps"},   {7, "10.2  kbps"},  {8, "12.2  kbps"},
    {9, "14.4  kbps"}, {10, "64.0  kbps"}, {11, "28.8  kbps"}, {12, "57.6  kbps"},
    {13, "4.0  kbps"},
};

// Hex-digit lengths of the fixed layouts.
constexpr std::size_t kBcdDateAndTimeDigits = 12;
constexpr std::size_t kTimeStampDigits = 16;
constexpr std::size_t kCellIdentityDigits = 14;
constexpr std::size_t kLocationAreaDigits = 10;

std::string_view MonthName(int month, bool longForm) {
    if (month < 1 || month > 12) return longForm ? kLongMonthUnknown : kShortMonthUnknown;
    return longForm ? kLongMonths[month - 1] : kShortMonths[month - 1];
}

// The two digits of octet n (from 1), low-order digit first.
std::string Swapped(std::string_view hex, std::size_t octet) {
    const std::size_t at = 2 * (octet - 1);
    return {hex[at + 1], hex[at]};
}

// The decimal reading of two digits; none when either is no decimal digit.
int BcdMonth(const std::string& digits) {
    for (const char c : digits)
        if (c < '0' || c > '9') return 0;
    return (digits[0] - '0') * 10 + (digits[1] - '0');
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// A number of at least two digits.
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

// The characters of the octets as the output prints them: control
// characters as blanks, the codes above 127 unchanged.
std::string OctetText(const std::vector<std::uint8_t>& octets, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < octets.size(); ++i) text += PrintableChar(octets[i]);
    return text;
}

// MCC and MNC of a PLMN identity (digits 2, 1, 4 and 6, 5, 3); a two-digit
// MNC drops its filler digit 3 unless the MNC always has three digits.
std::string PlmnIdentity(std::string_view hex, bool threeDigitMnc) {
    std::string text = {hex[1], hex[0], hex[3], '-', hex[5], hex[4]};
    if (threeDigitMnc || hex[2] != 'F') text += hex[2];
    return text;
}

// The cell identity line: MCC-MNC-LAC-CI.
std::string CellIdentity(std::string_view hex, bool threeDigitMnc) {
    const std::vector<std::uint8_t> o = ValueOctets(hex);
    return PlmnIdentity(hex, threeDigitMnc) + "-" + std::to_string(o[3] * 256 + o[4]) + "-" +
           std::to_string(o[5] * 256 + o[6]);
}

}  // namespace

void DecodeCountedText(const ParameterValue& v) {
    if (v.value.size() < 3) return;
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    if (v.value.size() % 2 != 0 || octets.size() - 1 != octets[0]) return;
    v.ctx.Printer().PrintPlain(OctetText(octets, 1));
}

void DecodeCharacterText(const ParameterValue& v) {
    v.ctx.Printer().PrintPlain(OctetText(ValueOctets(v.value), 0));
}

void DecodeBcdDateAndTime(const ParameterValue& v) {
    if (v.value.size() != kBcdDateAndTimeDigits) return;
    const std::string_view h = v.value;
    v.ctx.Printer().PrintPlain("Date (YY-MMM-DD) = " + Swapped(h, 1) + "-" +
                               std::string(MonthName(BcdMonth(Swapped(h, 2)), false)) + "-" +
                               Swapped(h, 3));
    v.ctx.Printer().PrintPlain("Time (HH:MM:SS) = " + Swapped(h, 4) + ":" + Swapped(h, 5) + ":" +
                               Swapped(h, 6));
}

void DecodeTimeWithTimeZone(const ParameterValue& v) {
    if (v.value.size() != kTimeStampDigits) return;
    const std::string_view h = v.value;
    // The zone: quarter hours, tens in bits 0-2 of the low-order digit (its
    // bit 3 the sign), units in the high-order digit.
    const int low = HexDigitValue(h[15]);
    const int quarters = (low & 7) * 10 + HexDigitValue(h[14]);
    const int minutes = quarters * 15;
    v.tagList.SaveInterpretedDecodedValue(
        "Date : " + Swapped(h, 1) + Swapped(h, 2) + "-" +
            std::string(MonthName(BcdMonth(Swapped(h, 3)), false)) + "-" + Swapped(h, 4),
        0);
    v.tagList.SaveInterpretedDecodedValue(
        "Time : " + Swapped(h, 5) + ":" + Swapped(h, 6) + ":" + Swapped(h, 7) + " (" +
            ((low & 8) != 0 ? " GMT - " : " GMT + ") + std::to_string(minutes / 60) +
            " Hours and " + std::to_string(minutes % 60) + " Minutes.)",
        0);
}

void DecodeBinaryTime(const ParameterValue& v) {
    if (v.value.size() != 6 && v.value.size() != 8) return;
    const std::vector<std::uint8_t> o = ValueOctets(v.value);
    std::string line = TwoDigits(o[0]) + ":" + TwoDigits(o[1]) + ":" + TwoDigits(o[2]);
    if (o.size() == 4) {
        line += o[3] <= 9 ? "." + std::to_string(o[3])
                          : " - Faulty deci-second value (in decimal) = " + std::to_string(o[3]);
    }
    v.tagList.SaveInterpretedDecodedValue(line, 0);
}

void DecodeBinaryDate(const ParameterValue& v) {
    if (v.value.size() != 6 && v.value.size() != 8) return;
    const std::vector<std::uint8_t> o = ValueOctets(v.value);
    std::string year = TwoDigits(o[0]);
    std::size_t next = 1;
    if (o.size() == 4) year += TwoDigits(o[next++]);
    v.tagList.SaveInterpretedDecodedValue(
        std::string(MonthName(o[next], true)) + " " + TwoDigits(o[next + 1]) + ", " + year, 0);
}

void DecodeGsmCellId(const ParameterValue& v) {
    if (v.value.size() != kCellIdentityDigits) return;
    v.ctx.Printer().PrintPlain(std::string(v.name) + " : " + CellIdentity(v.value, false));
}

void DecodePcsCellId(const ParameterValue& v) {
    if (v.value.size() != kCellIdentityDigits) return;
    v.ctx.Printer().PrintPlain(std::string(v.name) + " : " + CellIdentity(v.value, true));
}

void DecodeGsmLai(const ParameterValue& v) {
    if (v.value.size() != kLocationAreaDigits) return;
    const std::vector<std::uint8_t> o = ValueOctets(v.value);
    v.ctx.Printer().PrintPlain(std::string(v.name) + " : " + PlmnIdentity(v.value, false) + "-" +
                               std::to_string(o[3] * 256 + o[4]));
}

void DecodeRncId(const ParameterValue& v) {
    if (v.value.size() != kCellIdentityDigits) return;
    v.ctx.Printer().PrintPlain(CellIdentity(v.value, false));
}

void DecodeCodecBitRate(const ParameterValue& v) {
    if (v.value.size() != 2) return;
    v.ctx.Printer().PrintPlain(
        "Bit Rate : " + std::string(LookupText(kBitRates, ValueOctets(v.value)[0], "unknown")));
}

}  // namespace quorvan
