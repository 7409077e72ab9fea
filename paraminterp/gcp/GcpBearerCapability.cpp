// Information elements of other standards carried by H.248 properties: the
// Q.931 bearer capability of the user service information, the Q.765.5
// single codec, the TS 48.008 chosen channel, the Q.763 transmission medium
// requirement and the GSM 04.08 bearer capability.
//
// The elements are read from the value itself (whole octets only, never
// beyond the value or its length octet); the message buffer is touched
// only to hand the PLMN bearer capability to the DTAP element decoder, as a
// nested decode that restores the buffer afterwards.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/BearerCapabilityTexts.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/HexOctets.h"
#include "paraminterp/gcp/GcpBerValue.h"
#include "paraminterp/gcp/GcpDecoders.h"
#include "paraminterp/gcp/GcpValueTexts.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

// The contents octets of an OCTET STRING with a one-octet length below
// `lengthLimit`: as many as the value holds, never more than its length
// octet says. Empty when the value is no such TLV.
HexOctets OctetStringContents(std::string_view value, int lengthLimit) {
    if (!value.starts_with("04") || value.size() < 4) return HexOctets("");
    const auto length = static_cast<std::size_t>(GcpHexNumber(value.substr(2, 2)));
    if (length >= static_cast<std::size_t>(lengthLimit)) return HexOctets("");
    return HexOctets(value.substr(4, length * 2));
}

std::string HexOf(int octet) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", octet & 0xFF);
    return hex;
}

void Field(DecodeContext& ctx, std::string_view label, std::string_view value) {
    ctx.Printer().PrintLine("", label, value);
}

// " " + bit map with value + ", " + text.
void BitsField(DecodeContext& ctx, std::string_view label, int octet, int first, int last,
               std::string_view text) {
    Field(ctx, label,
          " " + GetBitmapAndDecimalValue(octet, first, last, 8) + ", " + std::string(text));
}

template <class Rows>
void TableField(DecodeContext& ctx, std::string_view label, int octet, int first, int last,
                const Rows& rows, std::string_view other) {
    const int value = (octet >> first) & ((1 << (last - first + 1)) - 1);
    BitsField(ctx, label, octet, first, last, LookupText(rows, value, other));
}

void OctetHeader(DecodeContext& ctx, int octet, std::string_view name) {
    Field(ctx, "",
          " " + GetBitmapAndHexValue(HexOf(octet), 0, 7, 8) + ", Octet-" + std::string(name));
}

// ---- User service information (Q.931 bearer capability) ----

constexpr ValueText kExtension[] = {{0, "octet continues through the next octet"},
                                    {1, "last octet"}};
using bearertexts::kCodingStandards;
using bearertexts::kDataBits;
using bearertexts::kDuplex;
using bearertexts::kIntermediateRates;
using bearertexts::kLayer2Protocols;
using bearertexts::kNegotiation;
using bearertexts::kPacketRates;
using bearertexts::kParity;
using bearertexts::kStopBits;
using bearertexts::kSynchronous;
using bearertexts::kTransferCapabilities;
using bearertexts::kTransferModes;
using bearertexts::kUserRates;
constexpr ValueText kCircuitRates[] = {
    {0, "This code shall be used for packet-mode calls"},
    {16, "64 kbit/s"},
    {17, "2 * 64 kbit/s"},
    {19, "384 kbit/s"},
    {21, "1536 kbit/s"},
    {23, "1920 kbit/s"},
    {24, "Multirate (64 kbit/s base rate)"},
};
constexpr int kMultirate = 24;
constexpr ValueText kLayer1Protocols[] = {
    {1, "ITU-T standardized rate adaption V.110, I.460 and X.30."},
    {2, "Recommendation G.711 mu-law"},
    {3, "Recommendation G.711 A-law"},
    {4, "Recommendation G.721 32 kbit/s ADPCM and Recommendation I.460"},
    {5, "Recommendations H.221 and H.242"},
    {6, "Recommendations H.223 And H.245"},
    {7, "Non-ITU-T standardized rate adaption."},
    {8, "ITU-T standardized rate adaption V.120"},
    {9, "ITU-T standardized rate adaption X.31 HDLC flag stuffing"},
};
constexpr int kV120 = 8;
constexpr RangeText kModemTypes[] = {
    {0, 5, "National use"},
    {17, 17, "Recommendation V.21"},
    {18, 18, "Recommendation V.22"},
    {19, 19, "Recommendation V.22 bis "},
    {20, 20, "Recommendation V.23"},
    {21, 21, "Recommendation V.26"},
    {22, 22, "Recommendation V.26 bis"},
    {23, 23, "Recommendation V.26 ter"},
    {24, 24, "Recommendation V.27"},
    {25, 25, "Recommendation V.27 bis"},
    {26, 26, "Recommendation V.27 ter"},
    {27, 27, "Recommendation V.29"},
    {29, 29, "Recommendation V.32"},
    {30, 30, "Recommendation V.34"},
    {32, 47, "National use"},
};
constexpr ValueText kLayer3Protocols[] = {{2, "Recommendation Q.931/I.451"},
                                          {6, "Recommendation X.25, packet layer"},
                                          {11, "ISO/IEC TR 9577"}};

void Extension(DecodeContext& ctx, std::string_view label, int octet) {
    TableField(ctx, label, octet, 7, 7, kExtension, "");
}

void Identity(DecodeContext& ctx, int octet, int layer) {
    const int identity = (octet >> 5) & 0x3;
    const std::string text = identity == layer ? "Layer " + std::to_string(layer) + " Identity"
                                               : "Error : This must be = " + std::to_string(layer);
    BitsField(ctx, "Layer 1 Idenntity (GF)", octet, 5, 6, text);
}

void Octet5b(DecodeContext& ctx, int o, int layer1Protocol) {
    Extension(ctx, "Ext Ind (ext) (H)", o);
    const std::uint8_t octet[] = {static_cast<std::uint8_t>(o)};
    if (layer1Protocol == kV120) {
        PrintFields(ctx.Printer(), ByteView(octet), "", bearertexts::kV120Fields,
                    bearertexts::kFieldForm);
    } else {
        TableField(ctx, "Intermediate rate (GF)", o, 5, 6, kIntermediateRates, "");
        PrintFields(ctx.Printer(), ByteView(octet), "", bearertexts::kV110Fields,
                    bearertexts::kFieldForm);
    }
    BitsField(ctx, "Spare (A)", o, 0, 0, "Spare");
}

// ---- Codec type (Q.765.5 with TS 26.103) ----

constexpr RangeText kOrganisations[] = {
    {0, 0, "no indication"}, {1, 1, "ITU-T"},
    {2, 2, "ETSI"},          {3, 33, "reserved for use by IMT-2000 family members"},
    {34, 223, "spare"},      {224, 255, "reserved for national use"},
};
constexpr ValueText kItuCodecs[] = {
    {0, "no indication"},
    {1, "G.711 64 kbit/s A-law (ITU-T)"},
    {2, "G.711 64 kbit/s u-law (ITU-T)"},
    {3, "G.711 56 kbit/s A-law"},
    {4, "G.711 56 kbit/s m-law"},
    {5, "G.722 (SB-ADPCM)"},
    {6, "G.723.1"},
    {7, "Annex A/G.723.1 (silence suppression)"},
    {8, "G.726 (ADPCM)"},
    {9, "G.727 (Embedded ADPCM)"},
    {10, "G.728"},
    {11, "G.729 (CS-ACELP)"},
    {12, "Annex B/G.729 (silence suppression)"},
};
constexpr ValueText kEtsiCodecs[] = {
    {0, "GSM FR"},       {1, "GSM HR"},      {2, "GSM EFR"},      {3, "(GSM) FR AMR"},
    {4, "(GSM) HR AMR"}, {5, "UMTS AMR"},    {6, "UMTS AMR2"},    {7, "TDMA EFR"},
    {8, "PDC EFR"},      {9, "FR AMR-WB"},   {10, "UMTS AMR-WB"}, {11, "OHR AMR"},
    {12, "OFR AMR-WB"},  {13, "OHR AMR-WB"}, {14, "spare"},       {15, "Codec extension"},
};
constexpr int kItuT = 1;
constexpr int kEtsi = 2;
constexpr std::string_view kRateLabels[] = {" 12.2", " 10.2", " 7.95", " 7.4",
                                            " 6.7",  " 5.9",  " 5.15", " 4.75"};

void HexField(DecodeContext& ctx, std::string_view label, int octet, int first, int last) {
    Field(ctx, label, " " + GetBitmapAndHexValue(HexOf(octet), first, last, 8));
}

void CodecSet(DecodeContext& ctx, std::string_view label, int octet, std::string_view on,
              std::string_view off) {
    HexField(ctx, label, octet, 0, 7);
    for (int bit = 7; bit >= 0; --bit) {
        BitsField(ctx, kRateLabels[7 - bit], octet, bit, bit, ((octet >> bit) & 1) != 0 ? on : off);
    }
}

void WidebandConfiguration(DecodeContext& ctx, int type, int octet) {
    const int code = octet & 0x0F;
    HexField(ctx, "Config-WB-Code", octet, 0, 3);
    HexField(ctx, "Spare", octet, 4, 7);
    const std::string blank = code == 5 ? "  " : " ";
    const auto modes = [&](bool allowed) {
        for (const char* mode : {"12,65", "8,85", "6,60"}) Field(ctx, "Config Mode", blank + mode);
        Field(ctx, "Optimisation Mode", blank + (allowed ? "Allowed" : "Forbidden"));
    };
    if (type == 9 || type == 13) {
        if (code == 0) modes(false);
        return;
    }
    if (code > 5) return;
    if (code == 2 || code == 3) Field(ctx, "Config Mode", blank + "15,85");
    if (code == 4 || code == 5) Field(ctx, "Config Mode", blank + "23,85");
    modes(code % 2 == 1);
}

void NarrowbandConfiguration(DecodeContext& ctx, const HexOctets& o) {
    for (std::size_t n = 3; n <= o.Count(); ++n) {
        const int octet = o.At(n);
        if (n == 3) {
            CodecSet(ctx, "Active Codec Set", octet, "active", "not active");
        } else if (n == 4) {
            CodecSet(ctx, "Supported Codec Set", octet, "supported", "not supported");
        } else if (n == 5) {
            HexField(ctx, "Optimisation Mode and MACS", octet, 0, 7);
            BitsField(ctx, " MACS", octet, 0, 2, "Number of codec modes allowed");
            BitsField(ctx, " Optimisation of the ACS", octet, 3, 3,
                      (octet & 0x08) != 0 ? "supported" : "not supported");
            Field(ctx, " Spare", " " + GetBitmapAndDecimalValue(octet, 4, 7, 8));
        } else {
            Field(ctx, "Optional Codec Configuration", " " + std::to_string(octet));
        }
    }
}

// ---- GSM channel coding ----

constexpr ValueText kChannelModes[] = {
    {0, "no channel mode indication"},
    {1, "data, 29.0 kbit/s radio interface rate"},
    {2, "data, 32.0 kbit/s radio interface rate"},
    {3, "data, 43.5 kbit/s radio interface rate"},
    {4, "data, 43.5 kbit/s downlink and 14.5 kbit/s uplink"},
    {5, "data, 29.0 kbit/s downlink and 14.5 kbit/s uplink"},
    {6, "data, 43.5 kbit/s downlink and 29.0 kbit/s uplink"},
    {7, "data, 14.5 kbit/s downlink and 43.5 kbit/s uplink"},
    {8, "signalling only"},
    {9, "speech (full rate or half rate)"},
    {10, "data, 14.5 kbit/s downlink and 29.0 kbit/s uplink"},
    {11, "data, 12.0 kbit/s radio interface rate"},
    {12, "data, 6.0 kbit/s radio interface rate"},
    {13, "data, 3.6 kbit/s radio interface rate"},
    {14, "data, 14.5 kbit/s radio interface rate"},
    {15, "data, 29.0 kbit/s downlink and 43.5 kbit/s uplink"},
};
constexpr ValueText kChannels[] = {
    {0, "None"},
    {1, "SDCCH"},
    {8, "1 Full rate TCH"},
    {9, "1 Half rate TCH"},
    {10, "2 Full Rate TCHs"},
    {11, "3 Full Rate TCHs"},
    {12, "4 Full Rate TCHs"},
    {13, "5 Full Rate TCHs"},
    {14, "6 Full Rate TCHs"},
    {15, "7 Full Rate TCHs"},
};

constexpr ValueText kTransmissionMedia[] = {
    {0, ", Speech"}, {2, ", 64 kbits/s unrestricted"}, {3, ", 3.1 kHz audio"}};

// Layer identifications of octets 6 and 7 (bits 6-5).
constexpr int kLayer2 = 2;
constexpr int kLayer3 = 3;

}  // namespace

void DecodeGcpBearerCapability(DecodeContext& ctx, std::string_view value) {
    const HexOctets o = OctetStringContents(value, 32);
    const std::size_t n = o.Count();
    if (n == 0) return;
    std::size_t k = 1;
    const auto remains = [&] { return k <= n; };

    const int o3 = o.At(k++);
    OctetHeader(ctx, o3, "3");
    Extension(ctx, "Ext ind (ext) (H)", o3);
    TableField(ctx, "Coding standard (GF)", o3, 5, 6, kCodingStandards, "");
    TableField(ctx, "Information transfer capability (EDCBA)", o3, 0, 4, kTransferCapabilities,
               "Reserved");
    if (!remains()) return;

    const int o4 = o.At(k++);
    OctetHeader(ctx, o4, "4");
    Extension(ctx, "Ext ind (ext) (H)", o4);
    TableField(ctx, "Transfer mode (GF)", o4, 5, 6, kTransferModes, "Reserved");
    const int rate = o4 & 0x1F;
    if (((o4 >> 5) & 0x3) == 0) {
        TableField(ctx, "Information transfer rate (EDCBA)", o4, 0, 4, kCircuitRates, "Reserved");
    } else {
        TableField(ctx, "Information transfer rate (EDCBA)", o4, 0, 4, kPacketRates, "Reserved");
    }
    if (rate == kMultirate && remains()) {
        const int o41 = o.At(k++);
        OctetHeader(ctx, o41, "4.1");
        BitsField(ctx, "Rate multiplier (HGFEDCBA)", o41, 0, 7, "");
    }
    if (!remains()) return;

    // Octets 5, 6 and 7 are each optional (Q.931): the layer identification
    // of the next octet says which of them it is. An octet that names no
    // later layer is read in its place, its identity marked wrong.
    const auto nextLayer = [&] { return (o.At(k) >> 5) & 0x3; };
    if (nextLayer() != kLayer2 && nextLayer() != kLayer3) {
        const int o5 = o.At(k++);
        const int layer1Protocol = o5 & 0x1F;
        OctetHeader(ctx, o5, "5");
        TableField(ctx, "User information layer 1 protocol (EDCBA)", o5, 0, 4, kLayer1Protocols,
                   "Reserved");
        Identity(ctx, o5, 1);
        Extension(ctx, "Ext ind (ext) (H)", o5);
        int previous = o5;
        for (const char* name : {"5a", "5b", "5c", "5d"}) {
            if ((previous & 0x80) != 0 || !remains()) break;
            const int octet = o.At(k++);
            OctetHeader(ctx, octet, name);
            const std::string_view which = name;
            if (which == "5a") {
                Extension(ctx, "Ext Ind (ext) (H)", octet);
                TableField(ctx, "Synchronous/Asynchronous (G)", octet, 6, 6, kSynchronous, "");
                TableField(ctx, "Negotiation (F)", octet, 5, 5, kNegotiation, "");
                TableField(ctx, "User rate (EDCBA)", octet, 0, 4, kUserRates, "");
            } else if (which == "5b") {
                Octet5b(ctx, octet, layer1Protocol);
            } else if (which == "5c") {
                Extension(ctx, "Ext Ind (ext) (H)", octet);
                TableField(ctx, "Number of stop bits (GF)", octet, 5, 6, kStopBits, "");
                TableField(ctx, "Number of data bits excluding parity Bit if present (ED)", octet,
                           3, 4, kDataBits, "");
                TableField(ctx, "Parity information (CBA)", octet, 0, 2, kParity, "Reserved");
            } else {
                Extension(ctx, "Ext Ind (ext) (H)", octet);
                TableField(ctx, "Mode duplex (G)", octet, 6, 6, kDuplex, "");
                TableField(ctx, "Modem type (FEDCBA)", octet, 0, 5, kModemTypes, "User specified");
            }
            previous = octet;
        }
        if (!remains()) return;
    }

    if (nextLayer() != kLayer3) {
        const int o6 = o.At(k++);
        OctetHeader(ctx, o6, "6");
        TableField(ctx, "User information layer 2 protocol (EDCBA)", o6, 0, 4, kLayer2Protocols,
                   "Reserved");
        Identity(ctx, o6, 2);
        Extension(ctx, "Ext ind (ext) (H)", o6);
        if (!remains()) return;
    }

    const int o7 = o.At(k++);
    OctetHeader(ctx, o7, "7");
    TableField(ctx, "User information layer 3 protocol (EDCBA)", o7, 0, 4, kLayer3Protocols,
               "Reserved");
    Identity(ctx, o7, 3);
    Extension(ctx, "Ext ind (ext) (H)", o7);
    if ((o7 & 0x80) != 0 || !remains()) return;

    const int o7a = o.At(k++);
    OctetHeader(ctx, o7a, "7a");
    BitsField(ctx, "Additional layer 3 protocol information (MSB) (DCBA)", o7a, 0, 3,
              "Most Significant Bits");
    BitsField(ctx, "Spare (GFE)", o7a, 4, 6, "Spare");
    Extension(ctx, "Ext ind (ext) (H)", o7a);
    if ((o7a & 0x80) != 0 || !remains()) return;

    const int o7b = o.At(k++);
    OctetHeader(ctx, o7b, "7b");
    BitsField(ctx, "Additional layer 3 protocol information (LSB) (DCBA)", o7b, 0, 3,
              "Least Significant Bits");
    Field(ctx, "( Additional layer 3 protocol information",
          " " + std::to_string((o7a & 0x0F) * 16 + (o7b & 0x0F)) + ")");
    BitsField(ctx, "Spare (GFE)", o7b, 4, 6, "Spare");
    Extension(ctx, "Ext ind (ext) (H)", o7b);
}

void DecodeGcpCodecType(DecodeContext& ctx, std::string_view value) {
    if (!value.starts_with("04") || value.size() < 8) return;
    const HexOctets o = OctetStringContents(value, 32);
    if (o.Count() < 2) return;
    const int organisation = o.At(1);
    const int type = o.At(2);
    Field(ctx, "Organization Identifier",
          " " + GetBitmapAndHexValue(HexOf(organisation), 0, 7, 8) + ", " +
              std::string(LookupText(kOrganisations, organisation, "")));
    if (organisation == kItuT) {
        Field(ctx, "Codec Type",
              " " + GetBitmapAndHexValue(HexOf(type), 0, 7, 8) + ", " +
                  std::string(LookupText(kItuCodecs, type, "spare")));
        return;
    }
    if (organisation != kEtsi) return;
    Field(ctx, "Codec Type",
          " " + GetBitmapAndHexValue(HexOf(type), 0, 7, 8) + ", " +
              std::string(LookupText(kEtsiCodecs, type, "reserved")));
    const bool wideband = type == 9 || type == 10 || type == 12 || type == 13;
    if (wideband) {
        if (o.Count() >= 3) WidebandConfiguration(ctx, type, o.At(3));
        return;
    }
    NarrowbandConfiguration(ctx, o);
}

void DecodeGsmChannelCoding(DecodeContext& ctx, std::string_view value) {
    std::int16_t tag = 0;
    std::int16_t length = 0;
    std::string contents(value);
    if (value.size() != 6 || !SplitBerTagAndLength(tag, length, contents, ctx.Reports()) ||
        tag != 4 || length != 1) {
        ctx.Printer().PrintPlain(value);
        return;
    }
    const auto octet = static_cast<int>(GcpHexNumber(contents));
    ctx.Printer().PrintPlain("Channel Mode : " + GetBitmapAndDecimalValue(octet, 4, 7, 8) + " = " +
                             std::string(LookupText(kChannelModes, octet >> 4, "")));
    ctx.Printer().PrintPlain("Channel      : " + GetBitmapAndDecimalValue(octet, 0, 3, 8) + " = " +
                             std::string(LookupText(kChannels, octet & 0x0F, "value is reserved")));
}

std::string GetTmrText(std::string_view value) {
    if (!value.starts_with("04") || value.size() != 6) return "Unkown";
    if (GcpHexNumber(value.substr(2, 2)) > 30) return "Unkown";
    const auto octet = static_cast<int>(GcpHexNumber(value.substr(4, 2)));
    const std::string_view text = LookupText(kTransmissionMedia, octet, "");
    if (text.empty()) return "Unkown";
    return GetBitMapFromHex(value.substr(4, 2), 0, 7, 8) + std::string(text);
}

void DecodePlmnBearerCapability(DecodeContext& ctx, ScriptHost& host, std::string_view value) {
    const HexOctets o = OctetStringContents(value, 32);
    if (o.Count() == 0) return;
    // The element goes into the buffer as a nested decode: the octets, read
    // marks and lengths of the message being decoded come back afterwards.
    ctx.Services().DecodeLaidOctets(o.Hex(1, o.Count()),
                                    [&] { host.DecodeDtapIei(1, "", "GSM-0408"); });
}

}  // namespace quorvan
