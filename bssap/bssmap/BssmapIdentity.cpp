// Mobile identity, layer 3 message contents, LCS client type, APDU, AoIP
// transport address and the old BSS to new BSS information.
#include <string>

#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

constexpr ValueText kIdentityTypes[] = {
    {0, ", No identity"}, {1, ", IMSI"}, {2, ", IMEI"}, {3, ", IMEISV"}, {4, ", TMSI"},
};
constexpr int kNoIdentity = 0;
constexpr int kTmsi = 4;

constexpr int kMobileIdentityTag = 0x17;

constexpr ValueText kLcsCategories[] = {
    {0, "Value added client"},
    {2, "PLMN Operator"},
    {3, "Emergency Services"},
    {4, "Lawful Intercept Services"},
};
constexpr ValueText kPlmnOperatorSubtypes[] = {
    {0, "Unspecified"},          {1, "Broadcast Service"},         {2, "O&M"},
    {3, "Anonymous Statistics"}, {4, "Target MS Service Support"},
};
constexpr ValueText kUnspecifiedOnly[] = {{0, "Unspecified"}};

constexpr ValueText kApduProtocols[] = {{1, "BSSLAP"}, {2, "LLP"}, {3, "SMLCPP"}};

constexpr ValueText kOldToNewFields[] = {
    {1, "Extra Information"},
    {2, "Current Channel Type 2"},
    {3, "Target cell radio information"},
    {4, "GPRS Suspend information"},
    {5, "MultiRate configuration information"},
    {6, "MultiRate configuration information"},
    {7, "Inter RAT Handover Info"},
    {8, "Cdma2000 Capability Information"},
};
constexpr int kInterRatHandoverInfo = 7;

constexpr int kIpv4Length = 6;
constexpr int kIpv6Length = 18;

// The Inter RAT Handover Info container goes to the PER decoding of the RRC
// module "\ASN1\RRC\InterRATHandoverInfo.ASN1.txt" under the program folder.
// That module is not shipped, and a missing module decodes and prints
// nothing; the octets stay with the "Data Octets" line.
// `container` starts at the container's first octet; `length` is its coded length.
void DecodeInterRatHandoverInfo(DecodeContext& ctx, const OctetView& container, int length) {
    Seams().tcap->DecodeAsn1(ctx, container.Position(), length,
                             ResolvePathString("\\ASN1\\RRC\\InterRATHandoverInfo.ASN1.txt"), "PER",
                             "", "", "");
}

}  // namespace

int DecodeMobileIdentity(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const int type =
        PrintIeField(ctx, indent, "ID Type", octets, 0, 0, 2, kIdentityTypes, ", Unknown");
    if (type == kNoIdentity || type > kTmsi) return length;
    const int odd =
        PrintIeFlag(ctx, indent, "Number of digits", octets, 0, 3,
                    ", odd number of identity digits", ", even number of identity digits");
    if (type == kTmsi) {
        PrintIeField(ctx, indent, "Spare", octets, 0, 4, 7);
        ctx.Printer().PrintLine(indent, "ID Digits", IeHexRun(octets, 1, length - 1, "", ""));
        return length;
    }
    std::string digits(1, IeHexDigit(IeOctet(octets, 0) >> 4));
    for (int k = 1; k < length && octets.Has(k + 1); ++k) {
        const int octet = IeOctet(octets, k);
        digits += IeHexDigit(octet);
        digits += IeHexDigit(octet >> 4);
    }
    if (odd == 0) digits.pop_back();  // the filler
    ctx.Printer().PrintLine(indent, "ID Digits", digits);
    return length;
}

int DecodeLayer3MessageContents(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    if (IeOctet(octets, 0) != kMobileIdentityTag) return length;
    const int inner = IeOctet(octets, 1);
    DecodeMobileIdentity(ctx, IeAfter(octets, 2), inner, IeIndent(indent, 1));
    return length;
}

int DecodeLcsClientType(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const int category =
        PrintIeField(ctx, in1, "Category", octets, 0, 4, 7, kLcsCategories, "Reserved");
    switch (category) {
        case 0:
            PrintIeField(ctx, in1, "SubType", octets, 0, 0, 3, "Unspecified");
            break;
        case 2:
            PrintIeField(ctx, in1, "SubType", octets, 0, 0, 3, kPlmnOperatorSubtypes, "Reserved");
            break;
        case 3:
        case 4:
            PrintIeField(ctx, in1, "SubType", octets, 0, 0, 3, kUnspecifiedOnly, "Reserved");
            break;
        default:
            PrintIeField(ctx, in1, "SubType", octets, 0, 0, 3, "Reserved");
            break;
    }
    return length;
}

int DecodeApdu(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent) {
    if (length <= 0) return length;
    const int protocol = IeOctet(octets, 0) & 0x7F;
    ctx.Printer().PrintLine(indent, " Protocol ID",
                            std::to_string(protocol) + ", " +
                                std::string(LookupText(kApduProtocols, protocol, "Reserved")));
    ctx.Printer().PrintLine(indent, "  Embedded Message", IeHexRun(octets, 1, length - 1, " ", ""));
    return length;
}

int DecodeAoipTransportAddress(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent) {
    if (length == kIpv4Length) {
        std::string address;
        for (int k = 0; k < 4; ++k) {
            if (k > 0) address += '.';
            address += std::to_string(IeOctet(octets, k));
        }
        ctx.Printer().PrintLine(indent, " IPv4 Address", address);
        ctx.Printer().PrintLine(indent, " UDP Port", std::to_string(IeOctets16(octets, 4)));
    } else if (length == kIpv6Length) {
        std::string address;
        for (int k = 0; k < 16; ++k) {
            if (k > 0) address += ':';
            address += IeOctetHex(octets, k);
        }
        ctx.Printer().PrintLine(indent, "IPv6 Address", address);
        ctx.Printer().PrintLine(indent, " UPD Port", std::to_string(IeOctets16(octets, 16)));
    }
    return length;
}

// The fields are read where they lie, the last one's length octet also past
// the element's end.
int DecodeOldToNewBssInformation(DecodeContext& ctx, const OctetView& octets, int length,
                                 std::string_view indent) {
    if (length <= 0) return 0;
    const std::string in2 = IeIndent(indent, 2);
    const std::string in3 = IeIndent(indent, 3);
    const std::string in4 = IeIndent(indent, 4);
    int p = 0;
    while (p < length && octets.Has(p + 1)) {
        const int identifier = IeOctet(octets, p);
        ctx.Printer().PrintLine(in2, LookupText(kOldToNewFields, identifier, "Unknown IE"),
                                std::to_string(identifier));
        const int fieldLength = IeOctet(octets, p + 1);
        ctx.Printer().PrintLine(in3, "Length", std::to_string(fieldLength));
        const int value = p + 2;
        if (fieldLength > 0 && value + fieldLength <= length) {
            ctx.Printer().PrintLine(in4, "Data Octets",
                                    IeHexRun(octets, value, fieldLength, " ", ""));
        }
        if (identifier == kInterRatHandoverInfo)
            DecodeInterRatHandoverInfo(ctx, IeAfter(octets, value), fieldLength);
        p = value + fieldLength;
    }
    return p;
}

}  // namespace quorvan
