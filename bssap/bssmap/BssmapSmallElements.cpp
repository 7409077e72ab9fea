// The small fixed-layout BSSMAP elements: an optional octet line, then one
// line per bit field.
#include <string>

#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kPriorityLevels[] = {
    {0, ", Spare"},
    {1, ", Highest priority"},
    {14, ", Lowest priority"},
    {15, ", Priority not used"},
};

constexpr ValueText kProtocolDiscriminators[] = {
    {3, " = Call Control, Call Related SS messages"}, {5, " = Mobility Management messages"},
    {6, " = Radio Resources Management messages"},    {9, " = SMS messages"},
    {11, " = Non Call Related SS messages"},
};

// What follows octet 2 of the layer 3 header, by protocol discriminator.
enum class SecondOctet { kTransactionId, kSkipIndicator, kNothing };

constexpr SecondOctet SecondOctetOf(int discriminator) {
    switch (discriminator) {
        case 5:
        case 6:
        case 8:
            return SecondOctet::kSkipIndicator;
        case 7:
        case 13:
        case 14:
            return SecondOctet::kNothing;
        default:
            return SecondOctet::kTransactionId;
    }
}

constexpr ValueText kChannels[] = {
    {1, "SDCCH"},
    {8, "1 Full rate TCH"},
    {9, "1 Half rate TCH"},
    {10, "2 Full rate TCHs"},
    {11, "3 Full rate TCHs"},
    {12, "4 Full rate TCHs"},
};

constexpr ValueText kChannelModes[] = {
    {0, "no channel mode indication"},
    {8, "signalling only"},
    {9, "speech (full rate or half rate)"},
    {11, "data, 12.0 kbit/s radio interface rate"},
    {12, "data, 6.0 kbit/s radio interface rate"},
    {13, "data, 3.6 kbit/s radio interface rate"},
    {14, "data, 14.5 kbit/s radio interface rate"},
};

constexpr ValueText kEncryptionAlgorithms[] = {
    {1, "No encryption used"}, {2, "GSM A5/1"}, {3, "GSM A5/2"}, {4, "GSM A5/3"},
    {5, "GSM A5/4"},           {6, "GSM A5/5"}, {7, "GSM A5/6"}, {8, "GSM A5/7"},
};

constexpr ValueText kServiceHandover[] = {
    {0,
     "Handover to UTRAN or cdma2000 should be performed. Handover to UTRAN or cdma2000 is "
     "preferred."},
    {1, "Handover to UTRAN or cdma2000 should not be performed. Handover to GSM is preferred."},
    {2,
     "Handover to UTRAN or cdma2000 shall not be performed. Handover to UTRAN or cdma2000 is not "
     "allowed."},
};

constexpr std::string_view kSupported = ", supported";
constexpr std::string_view kNotSupported = ", not supported";

}  // namespace

int DecodeBssmapNotImplemented(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    ctx.Printer().PrintLine(IeIndent(indent, 1), "Decoding not implemented", "");
    return length;
}

int DecodeBssmapPriority(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent) {
    if (length <= 0) return length;
    PrintIeOctet(ctx, indent, "Octet 1", octets, 0);
    const std::string in1 = IeIndent(indent, 1);
    PrintIeFlag(ctx, in1, "Pre-emption Vulnerability Indicator ( PVI)", octets, 0, 0,
                ", this connection might be pre-empted by another allocation request",
                ", this connection will not be pre-empted by another allocation request");
    PrintIeFlag(ctx, in1, "Queueing Allowed indicator (QA)", octets, 0, 1, ", queueing allowed",
                ", queueing not allowed");
    int level = 0;
    std::string value = IeFieldValue(octets, 0, 2, 5, &level);
    const std::string ordinal = " " + std::to_string(level) + "th highest Priority";
    ctx.Printer().PrintLine(
        in1, "Priority Level",
        IeWithMeaning(std::move(value), LookupText(kPriorityLevels, level, ordinal)));
    PrintIeFlag(ctx, in1, "Pre-emption Capability Indicator (PCI)", octets, 0, 6,
                ", this allocation request can pre-empt an existing connection",
                ", this allocation request will not pre-empt an existing connection");
    PrintIeField(ctx, in1, "Spare", octets, 0, 7, 7);
    return length;
}

int DecodeBssmapTmsi(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent) {
    // Four octets whatever the length (within the buffer).
    ctx.Printer().PrintLine(indent, " TMSI", IeHexRun(octets, 0, 4, "", ""));
    return length;
}

int DecodeLayer3HeaderInformation(DecodeContext& ctx, const OctetView& octets, int length,
                                  std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in2 = IeIndent(indent, 2);
    PrintIeOctet(ctx, in2, "Octet-1", octets, 0);
    const int discriminator =
        PrintIeField(ctx, in2, " Protocol discriminator (PD)", octets, 0, 0, 3,
                     kProtocolDiscriminators, " = Error : Unknown Protocol Discriminator value");
    PrintIeField(ctx, in2, " Spare", octets, 0, 4, 7);
    constexpr int second = 1;
    PrintIeOctet(ctx, in2, "Octet-2", octets, second);
    switch (SecondOctetOf(discriminator)) {
        case SecondOctet::kTransactionId:
            PrintIeField(ctx, in2, " Transaction identifier (TI)", octets, second, 0, 2);
            PrintIeFlag(ctx, in2, " Transaction identifier flag", octets, second, 3,
                        ", Sent to TI originator", ", Sent from TI originator");
            PrintIeField(ctx, in2, " Spare", octets, second, 4, 7);
            break;
        case SecondOctet::kSkipIndicator:
            PrintIeField(ctx, in2, " Skip Indicator", octets, second, 0, 3);
            PrintIeField(ctx, in2, " Spare", octets, second, 4, 7);
            break;
        case SecondOctet::kNothing:
            break;
    }
    return length;
}

int DecodeEncryptionInformation(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in2 = IeIndent(indent, 2);
    PrintIeOctet(ctx, in2, "Permitted Algorithms", octets, 0);
    PrintIeFlag(ctx, in2, " No encryption", octets, 0, 0, kSupported, kNotSupported);
    for (int bit = 1; bit <= 7; ++bit) {
        PrintIeFlag(ctx, in2, " GSM A5/" + std::to_string(bit), octets, 0, bit, kSupported,
                    kNotSupported);
    }
    for (int k = 1; k < length && octets.Has(k + 1); ++k) {
        PrintIeOctet(ctx, in2, "Key " + std::to_string(k), octets, k);
    }
    return length;
}

int DecodeDownlinkDtxFlag(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    PrintIeOctet(ctx, IeIndent(indent, 1), "Octet 1", octets, 0);
    const std::string in2 = IeIndent(indent, 2);
    PrintIeFlag(ctx, in2, "Downlink DTX Flag", octets, 0, 0,
                ", DTX is disabled in the downlink direction",
                ", DTX is enabled in the downlink direction");
    ctx.Printer().PrintLine(in2, "Spare", IeBitMap(octets, 0, 1, 7));
    return length;
}

int DecodeChosenChannel(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(ctx, in1, "Channel", octets, 0, 0, 3, kChannels, "Reserved");
    PrintIeField(ctx, in1, "Channel Mode", octets, 0, 4, 7, kChannelModes, "Reserved");
    return length;
}

int DecodeCipherResponseMode(DecodeContext& ctx, const OctetView& octets, int length,
                             std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    PrintIeOctet(ctx, indent, " Octet-1", octets, 0);
    PrintIeFlag(ctx, indent, "  Cipher response mode", octets, 0, 0,
                ", IMEISV must be included by the MS", ", IMEISV must not be included by the MS");
    PrintIeField(ctx, indent, "  Spare", octets, 0, 1, 7);
    return length;
}

int DecodeChosenEncryptionAlgorithm(DecodeContext& ctx, const OctetView& octets, int length,
                                    std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const int octet = octets.Peek().value_or(0);
    ctx.Printer().PrintLine(IeIndent(indent, 2), "Algorithm identifier",
                            IeWithMeaning(IeOctetValue(octets, 0),
                                          LookupText(kEncryptionAlgorithms, octet, "Reserved")));
    return length;
}

int DecodeServiceHandover(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent) {
    if (IeLengthOtherThan(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(ctx, in1, "Service Handover", octets, 0, 0, 2, kServiceHandover, "Reserved");
    PrintIeField(ctx, in1, "Spare", octets, 0, 3, 7);
    return length;
}

}  // namespace quorvan
