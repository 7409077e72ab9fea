// Channel type, speech version and the speech codec list.
#include <string>

#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kSpeechVersions[] = {
    {1, "speech full rate version 1"},  {5, "speech half rate version 1"},
    {17, "speech full rate version 2"}, {21, "speech half rate version 2"},
    {33, "speech full rate version 3"}, {37, "speech half rate version 3"},
};

constexpr ValueText kSpeechDataIndicators[] = {{1, ", Speech"}, {2, ", Data"}, {3, ", Signalling"}};

constexpr std::string_view kRateNotImplemented = ", Reserved or decoding not implemented.";

constexpr RangeText kSpeechRates[] = {
    {8, 8, "Full rate TCH channel Bm. Pereference as in octet 5 and 5a."},
    {9, 9, "Half rate TCH channel Lm. Pereference as in octet 5 and 5a."},
    {10, 10,
     "Full or half rate TCH channel, full rate preferred. Change between FR/HR allowed after "
     "first allocation. Pereference as in octet 5 and 5a."},
    {11, 11,
     "Full or half rate TCH channel, half rate preferred. Change between FR/HR allowed after "
     "first allocation. Pereference as in octet 5 and 5a."},
    {15, 15,
     "Full or half rate TCH channel. Change between FR/HR allowed after first allocation. "
     "Pereference as in octet 5 and 5a."},
    {26, 26,
     "Full or half rate TCH channel, full rate preferred. Change between FR/HR not allowed after "
     "first allocation. Pereference as in octet 5 and 5a."},
    {27, 27,
     "Full or half rate TCH channel, half rate preferred. Change between FR/HR not allowed after "
     "first allocation. Pereference as in octet 5 and 5a."},
    {31, 31,
     "Full or half rate TCH channel. Change between FR/HR nor allowed after first allocation. "
     "Pereference as in octet 5 and 5a."},
};

// Data channel rates; the two ranges are the multislot values.
constexpr int kMultislotLow1 = 32, kMultislotHigh1 = 39, kMultislotLow2 = 48, kMultislotHigh2 = 55;
constexpr RangeText kDataRates[] = {
    {8, 8, "Full rate TCH channel Bm."},
    {9, 9, "Half rate TCH channel Lm."},
    {10, 10,
     "Full or half rate TCH channel, full rate preferred. Change between FR/HR allowed after "
     "first allocation."},
    {11, 11,
     "Full or half rate TCH channel, half rate preferred. Change between FR/HR allowed after "
     "first allocation."},
    {26, 26,
     "Full or half rate TCH channel, full rate preferred. Change between FR/HR not allowed after "
     "first allocation."},
    {27, 27,
     "Full or half rate TCH channel, half rate preferred. Change between FR/HR not allowed after "
     "first allocation."},
    {kMultislotLow1, kMultislotHigh1,
     ", Full rate TCH channels in a multi-slot configuration, changes by the BSS of the number of "
     "TCHs and, if applicable, the used radio interface rate for each channel allowed after first "
     "channel allocation as a result of the request."},
    {kMultislotLow2, kMultislotHigh2,
     ", Full rate TCH channels in a multi-slot configuration, changes by the BSS of the number of "
     "TCHs and, if applicable, the used radio interface rate for each channel not allowed after "
     "first channel allocation as a result of the request."},
};

constexpr ValueText kTransparentRates[] = {
    {16, "9.6kbit/s"},  {17, "4.8kbit/s"}, {18, "2.4kbit/s"},
    {19, "1.2kbit/s"},  {20, "600 bit/s"}, {21, "1200/75 bit/s (1200 MSC-to-MS) (75 MS-to-MSC)"},
    {24, "14.4kbit/s"},
};

constexpr ValueText kNonTransparentRates[] = {
    {0,
     "12 kbit/s if the channel is a full rate TCH, or 6 kbit/s if the channel is a half rate "
     "TCH"},
    {16, "12 kbit/s"},
    {17, "6 kbit/s"},
    {24, "14.5 kbit/s"},
};

constexpr std::string_view kExtensionPresent = "Extension octet present";
constexpr std::string_view kExtensionAbsent = "Extension octet not present";

enum CodecShape { kOneOctet, kAmr, kAmrWb, kExtension, kUnknown };

struct CodecType {
    std::string_view name;
    CodecShape shape;
};

constexpr CodecType kCodecTypes[16] = {
    {"GSM_FR", kOneOctet},     {"GSM_HR", kOneOctet},  {"GSM_EFR", kOneOctet},
    {"FR_AMR", kAmr},          {"HR_AMR", kAmr},       {"Unknown", kUnknown},
    {"Unknown", kUnknown},     {"Unknown", kUnknown},  {"Unknown", kUnknown},
    {"FR_AMR_WB", kAmrWb},     {"Unknown", kUnknown},  {"OHR_AMR", kAmr},
    {"OFR_AMR_WB", kAmrWb},    {"OHR_AMR_WB", kAmrWb}, {"Unknown", kUnknown},
    {"Extension", kExtension},
};

constexpr std::string_view kAmrConfigurations[16] = {
    "4.75 (OM=F)",
    "4.75, 5.90, 7.40, 12.20 (OM=F)",
    "5.90 (OM=F)",
    "6.70 (OM=F)",
    "7.40 (OM=F)",
    "7.95 (OM=F)",
    "10.20 (OM=F)",
    "12.20 (OM=F)",
    "4.75, 5.90 (OM=F)",
    "4.75, 5.90, 6.70 (OM=F)",
    "4.75, 5.90, 6.70, 7.40 (OM=F)",
    "4.75, 5.90, 6.70, 7.40 (OM=A)",
    "4.75, 5.90, 6.70, 10.20 (OM=F)",
    "4.75, 5.90, 6.70, 10.20 (OM=A)",
    "4.75, 5.90, 7.95, 12.20 (OM=F)",
    "4.75, 5.90, 7.95, 12.20 (OM=A)",
};

constexpr std::string_view kAmrWbConfigurations[8] = {
    "6.60, 8.85, 12.65 (OM=F)",
    "6.60, 8.85, 12.65 (OM=A)",
    "6.60, 8.85, 12.65, 15.85 (OM=F)",
    "6.60, 8.85, 12.65, 15.85 (OM=A)",
    "6.60, 8.85, 12.65, 23.85 (OM=F)",
    "6.60, 8.85, 12.65, 23.85 (OM=A)",
    "?",
    "?",
};

constexpr std::string_view kSupported = ", Supported";
constexpr std::string_view kNotSupported = ", Not supported";
constexpr int kCsDataCodec = 0xFD;

void DecodeSpeechChannel(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent) {
    const std::string in2 = IeIndent(indent, 2);
    const std::string in3 = IeIndent(indent, 3);
    PrintIeField(ctx, in3, "Channel rate and type", octets, 1, 0, 7, kSpeechRates,
                 kRateNotImplemented);
    // Octet 5, then 5a, 5b ... while the octet before is extended.
    for (int k = 2; k < length && octets.Has(k + 1); ++k) {
        std::string label = "Octet 5";
        if (k > 2) label += static_cast<char>('a' + (k - 3) % 26);
        PrintIeOctet(ctx, in2, label, octets, k);
        PrintIeField(ctx, in3,
                     "permitted speech version identifier/data rate transparency indicator", octets,
                     k, 0, 6, kSpeechVersions, "Reserved");
        const int extended =
            PrintIeFlag(ctx, in3, " extension", octets, k, 7, "extended", "not extended");
        if (extended == 0) break;
    }
}

void DecodeDataChannel(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    const std::string in2 = IeIndent(indent, 2);
    const std::string in3 = IeIndent(indent, 3);
    const int rate = PrintIeField(ctx, in3, "Channel rate and type", octets, 1, 0, 7, kDataRates,
                                  kRateNotImplemented);
    constexpr int kOctet5 = 2;
    if ((rate >= kMultislotLow1 && rate <= kMultislotHigh1) ||
        (rate >= kMultislotLow2 && rate <= kMultislotHigh2)) {
        ctx.Printer().PrintLine(IeIndent(indent, 4), "Number of TCH",
                                std::to_string((rate & 0x07) + 1));
        PrintIeOctet(ctx, in2, "Octet-5", octets, kOctet5);
        return;
    }
    PrintIeOctet(ctx, in2, "Octet-5", octets, kOctet5);
    const int extended = PrintIeFlag(ctx, in3, "Extension Indicator", octets, kOctet5, 7,
                                     kExtensionPresent, kExtensionAbsent);
    const int nonTransparent =
        PrintIeFlag(ctx, in3, "Transparent/Non-transparent Ind", octets, kOctet5, 6,
                    "Non-Transparent Service", "Transparent Service");
    std::string label = "Radio Interface Data Rate";
    if (nonTransparent != 0 && extended != 0) label = "Wanted " + label;
    if (nonTransparent != 0) {
        PrintIeField(ctx, in3, label, octets, kOctet5, 0, 5, kNonTransparentRates, "Reserved.");
    } else {
        PrintIeField(ctx, in3, label, octets, kOctet5, 0, 5, kTransparentRates, "Reserved.");
    }
    if (extended == 0) return;
    constexpr int kOctet5a = 3;
    PrintIeOctet(ctx, in2, "Octet-5a", octets, kOctet5a);
    PrintIeFlag(ctx, in3, "Extension Indicator", octets, kOctet5a, 7, kExtensionPresent,
                kExtensionAbsent);
    PrintIeField(ctx, in3, "Spare", octets, kOctet5a, 4, 6);
    PrintIeField(ctx, in3,
                 nonTransparent != 0 ? "Other Allowed Radio Interface Rates"
                                     : "Allowed Radio Interface Rates",
                 octets, kOctet5a, 0, 3);
    const std::string in4 = IeIndent(indent, 4);
    PrintIeFlag(ctx, in4, "14.5 kbit/s (TCH/F14.4) ", octets, kOctet5a, 3, "allowed",
                "not allowed");
    PrintIeField(ctx, in4, "Spare", octets, kOctet5a, 2, 2, "");
    PrintIeFlag(ctx, in4, "12.0 kbit/s (TCH/F9.6)", octets, kOctet5a, 1, "allowed", "not allowed");
    PrintIeFlag(ctx, in4, "6.0 kbit/s (TCH/F4.8)", octets, kOctet5a, 0, "allowed", "not allowed");
}

// The TF, PT, PI and FI lines of a codec element's first octet (`at` places
// after the view's cursor).
void PrintCodecSupport(DecodeContext& ctx, std::string_view indent, const OctetView& octets,
                       int at) {
    PrintIeFlag(ctx, indent, "  TFO support (TF)", octets, at, 4, kSupported, kNotSupported);
    PrintIeFlag(ctx, indent, "  PCMoTDM (PT)", octets, at, 5, kSupported, kNotSupported);
    PrintIeFlag(ctx, indent, "  PCMoIP (PI)", octets, at, 6, kSupported, kNotSupported);
    PrintIeFlag(ctx, indent, "  Full IP (FI)", octets, at, 7, kSupported, kNotSupported);
}

// One configuration octet: eight lines, codes first..first+7.
void PrintCodecConfigurations(DecodeContext& ctx, std::string_view indent, const OctetView& octets,
                              int at, int octetNumber, int firstCode,
                              std::span<const std::string_view> texts) {
    PrintIeOctet(ctx, indent, "  Octet-" + std::to_string(octetNumber), octets, at);
    for (int bit = 0; bit < 8; ++bit) {
        int set = 0;
        std::string value = IeFieldValue(octets, at, bit, bit, &set);
        value += set != 0 ? ", Supported ( " : ", Not supported ( ";
        value += texts[static_cast<std::size_t>(firstCode + bit)];
        value += " )";
        ctx.Printer().PrintLine(indent, "   Config-NB-Code " + std::to_string(firstCode + bit),
                                value);
    }
}

}  // namespace

int DecodeSpeechVersion(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    if (IeLengthOtherThan(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(ctx, in1, "Speech Version", octets, 0, 0, 6, kSpeechVersions, "Reserved");
    PrintIeField(ctx, in1, "Spare", octets, 0, 7, 7);
    return length;
}

int DecodeChannelType(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in2 = IeIndent(indent, 2);
    const std::string in3 = IeIndent(indent, 3);
    PrintIeOctet(ctx, in2, "Octet 3", octets, 0);
    const int indicator = PrintIeField(ctx, in3, "Speech or data indicator", octets, 0, 0, 3,
                                       kSpeechDataIndicators, ", Reserved value");
    PrintIeField(ctx, in3, "Spare", octets, 0, 4, 7);
    if (length < 2) return length;
    PrintIeOctet(ctx, in2, "Octet-4", octets, 1);
    switch (indicator) {
        case 1:
            DecodeSpeechChannel(ctx, octets, length, indent);
            break;
        case 2:
            DecodeDataChannel(ctx, octets, indent);
            break;
        case 3: {
            int rate = 0;
            std::string value = IeFieldValue(octets, 1, 0, 7, &rate);
            ctx.Printer().PrintLine(in3, "Channel rate and type",
                                    value + (rate == 1 ? ", SDCCH" : ", Unknown"));
            if (length >= 3) PrintIeOctet(ctx, in2, "Octet-5 (spare)", octets, 2);
            break;
        }
        default:
            break;
    }
    return length;
}

// A codec's further octets are read where they lie, also past the end: the
// view runs on to the end of the buffer.
int DecodeSpeechCodecList(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent) {
    if (length <= 0) return 0;
    int p = 0;
    while (p < length && octets.Has(p + 1)) {
        const int number = 3 + p;
        PrintIeOctet(ctx, indent, "Octet-" + std::to_string(number), octets, p);
        const int type = octets.Peek(p).value_or(0) & 0x0F;
        const CodecType& codec = kCodecTypes[static_cast<std::size_t>(type)];
        switch (codec.shape) {
            case kOneOctet:
            case kAmr:
                PrintIeField(ctx, indent, " Codec Type", octets, p, 0, 3, codec.name);
                PrintCodecSupport(ctx, indent, octets, p);
                if (codec.shape == kOneOctet) {
                    p += 1;
                    break;
                }
                PrintCodecConfigurations(ctx, indent, octets, p + 1, number + 1, 0,
                                         kAmrConfigurations);
                PrintCodecConfigurations(ctx, indent, octets, p + 2, number + 2, 8,
                                         kAmrConfigurations);
                p += 3;
                break;
            case kAmrWb:
                PrintIeField(ctx, indent, "Codec Type", octets, p, 0, 3, codec.name);
                PrintCodecSupport(ctx, indent, octets, p);
                PrintCodecConfigurations(ctx, indent, octets, p + 1, number + 1, 0,
                                         kAmrWbConfigurations);
                p += 2;
                break;
            case kExtension: {
                PrintIeField(ctx, indent, " Codec Type", octets, p, 0, 3, ", Extension");
                PrintIeField(ctx, indent, "  Spare", octets, p, 4, 4);
                PrintIeFlag(ctx, indent, "  PCMoTDM (PT)", octets, p, 5, kSupported, kNotSupported);
                PrintIeFlag(ctx, indent, "  PCMoIP (PI)", octets, p, 6, kSupported, kNotSupported);
                PrintIeField(ctx, indent, "  Spare", octets, p, 7, 7);
                const int second = p + 1;
                if (octets.Peek(second) != kCsDataCodec) return p + 1;
                PrintIeOctet(ctx, indent, "  Octet-" + std::to_string(number + 1), octets, second);
                PrintIeField(ctx, indent, "   Codec Type", octets, second, 0, 7, "CSData");
                const int third = p + 2;
                PrintIeOctet(ctx, indent, "   Octet-" + std::to_string(number + 2), octets, third);
                PrintIeField(ctx, indent, "    Spare", octets, third, 0, 5, ", Spare");
                PrintIeFlag(ctx, indent, "    Redundancy Level 2", octets, third, 6, kSupported,
                            kNotSupported);
                PrintIeFlag(ctx, indent, "    Redundancy Level 3", octets, third, 7, kSupported,
                            kNotSupported);
                p += 3;
                break;
            }
            case kUnknown:
                // Its size cannot be told: the list ends, the rest is left to the audit.
                return p + 1;
        }
    }
    return p;
}

}  // namespace quorvan
