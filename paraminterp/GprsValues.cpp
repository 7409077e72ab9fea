// The GPRS values that MAP carries (GSN addresses, access point names, PDP
// types and the three-octet subscribed quality of service) and the cell
// broadcast data coding scheme of its USSD strings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/ValueDecoders.h"
#include "paraminterp/ValueFields.h"

namespace quorvan {
namespace {

constexpr std::size_t kWidth = 28;

constexpr ValueText kGsnAddressType[] = {{0, "IPv4"}, {1, "IPv6"}};
constexpr std::string_view kReserved = "Reserved";

constexpr ValueText kPdpOrganisation[] = {{0, "ETSI"}, {1, "IETF"}, {15, "Empty PDP type"}};
constexpr ValueText kEtsiPdpNumber[] = {
    {0, "Reserved, used in earlier version of this protocol"}, {1, "PPP"}, {2, "Non IP"}};
constexpr ValueText kIetfPdpNumber[] = {
    {0x21, "IPv4 address"}, {0x57, "IPv6 address"}, {0x8D, "IPv4v6 address"}};

constexpr ValueText kDelayClass[] = {{0, "Subscribed delay class"},
                                     {1, "Delay class 1"},
                                     {2, "Delay class 2"},
                                     {3, "Delay class 3"},
                                     {4, "Delay class 4 (best effort)"},
                                     {7, "Reserved"}};
constexpr ValueText kReliabilityClass[] = {
    {0, "Subscribed reliability class"},
    {1, "Acknowledged GTP, LLC, and RLC; Protected data"},
    {2, "Unacknowledged GTP; Acknowledged LLC and RLC, Protected data"},
    {3, "Unacknowledged GTP and LLC; Acknowledged RLC, Protected data"},
    {4, "Unacknowledged GTP, LLC, and RLC, Protected data"},
    {5, "Unacknowledged GTP, LLC, and RLC, Unprotected data"},
    {7, "Reserved"}};
constexpr ValueText kPeakThroughput[] = {{0, "Subscribed peak throughput"},
                                         {1, "Up to 1 000 octet/s"},
                                         {2, "Up to 2 000 octet/s"},
                                         {3, "Up to 4 000 octet/s"},
                                         {4, "Up to 8 000 octet/s"},
                                         {5, "Up to 16 000 octet/s"},
                                         {6, "Up to 32 000 octet/s"},
                                         {7, "Up to 64 000 octet/s"},
                                         {8, "Up to 128 000 octet/s"},
                                         {9, "Up to 256 000 octet/s"},
                                         {15, "Reserved"}};
constexpr ValueText kPrecedenceClass[] = {{0, "Subscribed precedence"},
                                          {1, "High priority"},
                                          {2, "Normal priority"},
                                          {3, "Low priority"},
                                          {7, "Reserved"}};
constexpr ValueText kMeanThroughput[] = {{0, "Subscribed mean throughput"},
                                         {1, "100 octet/h"},
                                         {2, "200 octet/h"},
                                         {3, "500 octet/h"},
                                         {4, "1 000 octet/h"},
                                         {5, "2 000 octet/h"},
                                         {6, "5 000 octet/h"},
                                         {7, "10 000 octet/h"},
                                         {8, "20 000 octet/h"},
                                         {9, "50 000 octet/h"},
                                         {10, "100 000 octet/h"},
                                         {11, "200 000 octet/h"},
                                         {12, "500 000 octet/h"},
                                         {13, "1 000 000 octet/h"},
                                         {14, "2 000 000 octet/h"},
                                         {15, "5 000 000 octet/h"},
                                         {16, "10 000 000 octet/h"},
                                         {17, "20 000 000 octet/h"},
                                         {18, "50 000 000 octet/h"},
                                         {30, "Reserved"},
                                         {31, "Best effort"}};

int Bits(std::uint8_t octet, int from, int to) {
    return (octet >> from) & ((1 << (to - from + 1)) - 1);
}

std::string Field(std::string_view label, std::uint8_t octet, int from, int to,
                  std::span<const ValueText> rows, std::string_view fallback = kReserved) {
    return BitFieldLine(label, kWidth, octet, from, to,
                        LookupText(rows, Bits(octet, from, to), fallback));
}

std::string Ipv4(const std::vector<std::uint8_t>& octets, std::size_t from) {
    std::string text;
    for (std::size_t k = from; k < from + 4 && k < octets.size(); ++k) {
        if (k > from) text += '.';
        text += std::to_string(octets[k]);
    }
    return text;
}

// Eight groups of four lower-case hex digits, the longest run of zero
// groups written "::" (the usual short form).
std::string Ipv6(const std::vector<std::uint8_t>& octets, std::size_t from) {
    unsigned groups[8] = {};
    for (std::size_t g = 0; g < 8; ++g) {
        const std::size_t k = from + 2 * g;
        groups[g] =
            (k < octets.size() ? octets[k] << 8 : 0) | (k + 1 < octets.size() ? octets[k + 1] : 0);
    }
    int bestAt = -1;
    int bestLength = 1;
    for (int g = 0; g < 8;) {
        if (groups[g] != 0) {
            ++g;
            continue;
        }
        int end = g;
        while (end < 8 && groups[end] == 0) ++end;
        if (end - g > bestLength) {
            bestAt = g;
            bestLength = end - g;
        }
        g = end;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int g = 0; g < 8; ++g) {
        if (g == bestAt) {
            text += "::";
            g += bestLength - 1;
            continue;
        }
        if (!text.empty() && !text.ends_with(':')) text += ':';
        bool lead = true;
        for (int shift = 12; shift >= 0; shift -= 4) {
            const unsigned digit = (groups[g] >> shift) & 0xF;
            if (lead && digit == 0 && shift > 0) continue;
            lead = false;
            text += kHex[digit];
        }
    }
    return text;
}

// ---- Cell broadcast data coding scheme ----

constexpr ValueText kDcsGroup[] = {{0, "Language using the GSM 7 bit default alphabet"},
                                   {1, "Language indication precedes the message"},
                                   {2, "Language using the GSM 7 bit default alphabet"},
                                   {3, "Language using the GSM 7 bit default alphabet"},
                                   {4, "General data coding indication"},
                                   {5, "General data coding indication"},
                                   {6, "General data coding indication"},
                                   {7, "General data coding indication"},
                                   {9, "Message with user data header (UDH) structure"},
                                   {14, "Defined by the WAP Forum"},
                                   {15, "Data coding / message handling"}};
constexpr ValueText kDcsLanguage0[] = {
    {0, "German"},     {1, "English"},    {2, "Italian"},    {3, "French"},
    {4, "Spanish"},    {5, "Dutch"},      {6, "Swedish"},    {7, "Danish"},
    {8, "Portuguese"}, {9, "Finnish"},    {10, "Norwegian"}, {11, "Greek"},
    {12, "Turkish"},   {13, "Hungarian"}, {14, "Polish"},    {15, "Language unspecified"}};
constexpr ValueText kDcsLanguage1[] = {
    {0, "GSM 7 bit default alphabet; message preceded by language indication"},
    {1, "UCS2; message preceded by language indication"}};
constexpr ValueText kDcsLanguage2[] = {
    {0, "Czech"}, {1, "Hebrew"}, {2, "Arabic"}, {3, "Russian"}, {4, "Icelandic"}};
constexpr ValueText kDcsCompressed[] = {{0, "Not compressed"}, {1, "Compressed"}};
constexpr ValueText kDcsClassMeaning[] = {{0, "Bits 1 and 0 are reserved"},
                                          {1, "Bits 1 and 0 give a message class"}};
constexpr ValueText kDcsCharacterSet[] = {
    {0, "GSM 7 bit default alphabet"}, {1, "8 bit data"}, {2, "UCS2 (16 bit)"}};
constexpr ValueText kDcsClass[] = {{0, "Class 0"},
                                   {1, "Class 1 Default meaning: ME-specific"},
                                   {2, "Class 2 (U)SIM specific message"},
                                   {3, "Class 3 Default meaning: TE-specific"}};
constexpr ValueText kDcsMessageCoding[] = {{0, "GSM 7 bit default alphabet"}, {1, "8 bit data"}};

// ---- Geographical information (ellipsoid point with uncertainty circle) ----

constexpr ValueText kShape[] = {{0, "Ellipsoid Point"},
                                {1, "Ellipsoid point with uncertainty Circle"},
                                {3, "Ellipsoid point with uncertainty Ellipse"},
                                {5, "Polygon"},
                                {8, "Ellipsoid point with altitude"},
                                {9, "Ellipsoid point with altitude and uncertainty Ellipsoid"},
                                {10, "Ellipsoid Arc"}};
constexpr ValueText kLatitudeSign[] = {{0, "North"}, {1, "South"}};

std::uint32_t Bits24(const std::vector<std::uint8_t>& octets, std::size_t from) {
    return (std::uint32_t{octets[from]} << 16) | (std::uint32_t{octets[from + 1]} << 8) |
           octets[from + 2];
}

std::string Degrees(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    return text;
}

}  // namespace

void DecodeGeographicalInformation(const ParameterValue& v) {
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    if (octets.empty()) return;
    v.ctx.Printer().PrintPlain(Field("Type of shape", octets[0], 4, 7, kShape));
    if (octets.size() < 8) return;
    const std::uint32_t latitude = Bits24(octets, 1) & 0x7FFFFF;
    const bool south = (octets[1] & 0x80) != 0;
    v.ctx.Printer().PrintPlain(Field("Sign of latitude", octets[1], 7, 7, kLatitudeSign));
    v.ctx.Printer().PrintPlain(FieldLabel("Degrees of latitude", kWidth) +
                               std::to_string(latitude) + ", " +
                               Degrees((south ? -90.0 : 90.0) * latitude / 8388608.0));
    std::int32_t longitude = static_cast<std::int32_t>(Bits24(octets, 4));
    if (longitude & 0x800000) longitude -= 0x1000000;
    v.ctx.Printer().PrintPlain(FieldLabel("Degrees of longitude", kWidth) +
                               std::to_string(longitude) + ", " +
                               Degrees(360.0 * longitude / 16777216.0));
    const int code = Bits(octets[7], 0, 6);
    char radius[32];
    std::snprintf(radius, sizeof radius, "%.1f m", 10.0 * (std::pow(1.1, code) - 1.0));
    v.ctx.Printer().PrintPlain(BitFieldLine("Uncertainty code", kWidth, octets[7], 0, 6, radius));
}

void DecodeCbsDataCodingScheme(const ParameterValue& v) {
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    if (octets.empty()) return;
    const std::uint8_t dcs = octets[0];
    v.ctx.Printer().PrintPlain(Field("Coding group", dcs, 4, 7, kDcsGroup));
    switch (Bits(dcs, 4, 7)) {
        case 0:
            v.ctx.Printer().PrintPlain(Field("Language", dcs, 0, 3, kDcsLanguage0));
            break;
        case 1:
            v.ctx.Printer().PrintPlain(Field("Language", dcs, 0, 3, kDcsLanguage1));
            break;
        case 2:
            v.ctx.Printer().PrintPlain(
                Field("Language", dcs, 0, 3, kDcsLanguage2, "Language unspecified"));
            break;
        case 3:
            v.ctx.Printer().PrintPlain(Field("Language", dcs, 0, 3, {}, "Language unspecified"));
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            v.ctx.Printer().PrintPlain(Field("Compressed indicator", dcs, 5, 5, kDcsCompressed));
            v.ctx.Printer().PrintPlain(Field("Message class present", dcs, 4, 4, kDcsClassMeaning));
            v.ctx.Printer().PrintPlain(Field("Character set", dcs, 2, 3, kDcsCharacterSet));
            v.ctx.Printer().PrintPlain(Field("Message class", dcs, 0, 1, kDcsClass));
            break;
        case 9:
            // A message with a user data header: character set and class as
            // in the general data coding groups.
            v.ctx.Printer().PrintPlain(Field("Character set", dcs, 2, 3, kDcsCharacterSet));
            v.ctx.Printer().PrintPlain(Field("Message class", dcs, 0, 1, kDcsClass));
            break;
        case 15:
            v.ctx.Printer().PrintPlain(Field("Message coding", dcs, 2, 2, kDcsMessageCoding));
            v.ctx.Printer().PrintPlain(Field("Message class", dcs, 0, 1, kDcsClass));
            break;
        default:
            break;
    }
}

void DecodeGsnAddress(const ParameterValue& v) {
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    if (octets.empty()) return;
    const std::uint8_t first = octets[0];
    v.ctx.Printer().PrintPlain(Field("Address type", first, 6, 7, kGsnAddressType));
    v.ctx.Printer().PrintPlain(BitFieldLine("Address length", kWidth, first, 0, 5, ""));
    const int type = Bits(first, 6, 7);
    const std::size_t length = Bits(first, 0, 5);
    if (type == 0 && length == 4 && octets.size() >= 5) {
        v.ctx.Printer().PrintPlain(FieldLabel("IPv4 address", kWidth) + Ipv4(octets, 1));
    } else if (type == 1 && length == 16 && octets.size() >= 17) {
        v.ctx.Printer().PrintPlain(FieldLabel("IPv6 address", kWidth) + Ipv6(octets, 1));
    } else if (octets.size() > 1) {
        v.ctx.Printer().PrintPlain(FieldLabel("Address", kWidth) + std::string(v.value.substr(2)));
    }
}

void DecodeAccessPointName(const ParameterValue& v) {
    // Labels, each after its length octet, joined with dots; a length that
    // runs past the end takes the octets that are left.
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    std::string name;
    for (std::size_t k = 0; k < octets.size();) {
        const std::size_t length = octets[k++];
        if (!name.empty()) name += '.';
        for (std::size_t end = k + length; k < end && k < octets.size(); ++k)
            name += PrintableChar(octets[k]);
    }
    v.ctx.Printer().PrintPlain(FieldLabel("Access point name", kWidth) + name);
}

void DecodePdpType(const ParameterValue& v) {
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    if (octets.empty()) return;
    const int organisation = Bits(octets[0], 0, 3);
    v.ctx.Printer().PrintPlain(Field("PDP type organisation", octets[0], 0, 3, kPdpOrganisation));
    if (octets.size() < 2) return;
    const std::span<const ValueText> numbers =
        organisation == 0   ? std::span<const ValueText>(kEtsiPdpNumber)
        : organisation == 1 ? std::span<const ValueText>(kIetfPdpNumber)
                            : std::span<const ValueText>();
    v.ctx.Printer().PrintPlain(BitFieldLine("PDP type number", kWidth, octets[1], 0, 7,
                                            LookupText(numbers, octets[1], "Unknown")));
}

void DecodeSubscribedQos(const ParameterValue& v) {
    const std::vector<std::uint8_t> octets = ValueOctets(v.value);
    if (!octets.empty()) {
        v.ctx.Printer().PrintPlain(
            Field("Delay class", octets[0], 3, 5, kDelayClass, "Delay class 4 (best effort)"));
        v.ctx.Printer().PrintPlain(Field("Reliability class", octets[0], 0, 2, kReliabilityClass));
    }
    if (octets.size() >= 2) {
        v.ctx.Printer().PrintPlain(
            Field("Peak throughput", octets[1], 4, 7, kPeakThroughput, "Up to 1 000 octet/s"));
        v.ctx.Printer().PrintPlain(
            Field("Precedence class", octets[1], 0, 2, kPrecedenceClass, "Normal priority"));
    }
    if (octets.size() >= 3)
        v.ctx.Printer().PrintPlain(
            Field("Mean throughput", octets[2], 0, 4, kMeanThroughput, "Reserved"));
}

}  // namespace quorvan
