// The GSM bearer capability element: octet 3 with its speech extension
// octets 3a, 3b and further, or octets 4, 5 (5a, 5b), 6 (6a to 6g) and 7 of a
// data bearer. One step per octet or octet group: the octet's line at the
// indent, its fields one blank further in. Octets 3 to 3b are taken once as
// their two hex digits when the element is entered and decoded from them.
#include <algorithm>
#include <array>
#include <string>

#include "bssap/IeLines.h"
#include "bssap/dtap/DtapElements.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;

// ---- Octets 3 to 3b ----

constexpr ValueText kTransferCapabilities[] = {
    {0, ", Speech"},
    {1, ", UDI - Unrestricted Digital Information"},
    {2, ", 3.1 kHz audio, ex PLMN/PCN"},
    {3, ", Facsimile Group 3"},
    {4, ", Reserved"},
    {5, ", Other Information Transfer Capability ( see Octet 5a)"},
    {6, ", Auxiliary Speech"},
    {7, ", Reserved, to be used in the network"},
};
constexpr int kSpeech = 0;
constexpr int kAuxiliarySpeech = 6;

// Radio channel requirement when octet 3 has no extension.
constexpr ValueText kRcrWithoutExtension[] = {
    {0, ", Dual Rate Supporting MS. HR SPCH V1 PREF, FR SPCH V1 SUPP."},
    {1, ", Full Rate Only MS. FR SPCH V1 SUPP."},
    {2, ", Dual Rate Supporting MS. HR SPCH V1 PREF, FR SPCH V1 SUPP."},
    {3, ", Dual Rate Supporting MS. FR SPCH V1 PREF, HR SPCH V1 SUPP."},
};
constexpr ValueText kRcrWithExtension[] = {
    {1, ", Full Rate Only MS."},
};
constexpr std::string_view kRcrPreferenceInExtension =
    ", Dual Rate Supporting MS. Preference as in Octet 3 Extension.";
// A speech version above this one leaves the RCR of a speech bearer unnamed.
constexpr int kLastVersionNamingRcr = 5;

constexpr ValueText kSpeechVersions[] = {
    {0, ", speech full rate version 1"},
    {1, ", speech half rate version 1"},
    {2, ", speech full rate version 2"},
    {3, ", speech half rate version 2"},
    {4, ", speech full rate version 3"},
    {5, ", speech half rate version 3"},
    {6, ", speech full rate version 4"},
    {7, ", speech half rate version 4"},
    {8, ", speech full rate version 5"},
    {11, ", speech half rate version 6"},
    {15, ", no speech version supported for GERAN"},
};
// Octets 3b and further name the first six versions only.
constexpr std::span<const ValueText> kSpeechVersionsOf3b{kSpeechVersions, 6};
constexpr std::string_view kUnknownVersion = ", Unknown speech version";

constexpr std::string_view kExtensionAbsent = ", Extension octet not present";
constexpr std::string_view kExtensionPresent = ", Extension octet present";
constexpr std::string_view kCodingOf3 =
    ", octet used for extension of information transfer capability (octet 3)";
constexpr std::string_view kCodingOther = ", octet used for other extensions of octet 3";

// An octet taken as its two hex digits.
struct HexOctet {
    std::string hex;
    int Bits(int first, int last) const {
        return GetBitValueFromDecimal(Hex2Decimal(hex), first, last, kOctetBits);
    }
    std::string Field(int first, int last) const {
        return GetBitmapAndDecimalValue(Hex2Decimal(hex), first, last, kOctetBits);
    }
    std::string Value() const { return GetBitmapAndHexValue(hex, 0, 7, kOctetBits); }
};

void PrintHexField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                   const HexOctet& octet, int first, int last, std::span<const ValueText> meanings,
                   std::string_view fallback) {
    ctx.Printer().PrintLine(indent, label,
                            IeWithMeaning(octet.Field(first, last),
                                          LookupText(meanings, octet.Bits(first, last), fallback)));
}

void PrintHexFlag(DecodeContext& ctx, std::string_view indent, std::string_view label,
                  const HexOctet& octet, int bit, std::string_view whenSet,
                  std::string_view whenClear) {
    ctx.Printer().PrintLine(
        indent, label,
        IeWithMeaning(octet.Field(bit, bit), octet.Bits(bit, bit) != 0 ? whenSet : whenClear));
}

void DecodeBcOctet3(DecodeContext& ctx, std::string_view indent, const HexOctet& octet,
                    int speechVersion) {
    const std::string inner = IeIndent(indent, 1);
    ctx.Printer().PrintLine(indent, "  Octet 3", octet.Value());
    PrintHexField(ctx, inner, "  Information Transfer Capability (ITC)", octet, 0, 2,
                  kTransferCapabilities, "");
    PrintHexFlag(ctx, inner, "  Transfer Mode", octet, 3, ", Packet Mode", ", Circuit Mode");
    PrintHexFlag(ctx, inner, "  Coding Standard", octet, 4, ", Reserved",
                 ", GSM/PCS standardized coding as described below");
    const int itc = octet.Bits(0, 2);
    const int rcr = octet.Bits(5, 6);
    const bool extended = octet.Bits(7, 7) == 0;
    std::string value = octet.Field(5, 6);
    if (!extended) {
        value = IeWithMeaning(std::move(value), LookupText(kRcrWithoutExtension, rcr));
    } else if (itc != kSpeech || speechVersion <= kLastVersionNamingRcr) {
        value = IeWithMeaning(std::move(value),
                              LookupText(kRcrWithExtension, rcr, kRcrPreferenceInExtension));
    }
    ctx.Printer().PrintLine(inner, "  Radio Channel Requirement (RCR)", value);
    const int bit7 = octet.Bits(7, 7);
    ctx.Printer().PrintLine(inner, "  Octet 3 Extension",
                            IeWithMeaning(GetBitMapFromDecimal(bit7 << 7, 7, 7, kOctetBits) +
                                              ", 0x" + std::to_string(bit7),
                                          bit7 != 0 ? kExtensionAbsent : kExtensionPresent));
}

int DecodeBcOctet3a(DecodeContext& ctx, std::string_view indent, const HexOctet& octet) {
    const std::string inner = IeIndent(indent, 1);
    ctx.Printer().PrintLine(indent, "  Octet 3 Extension", octet.Value());
    PrintHexField(ctx, inner, "  Speech Version Indication", octet, 0, 3, kSpeechVersions,
                  kUnknownVersion);
    ctx.Printer().PrintLine(inner, "  Spare bit", octet.Field(4, 4));
    PrintHexFlag(ctx, inner, "  CTM text telephony indicator", octet, 5,
                 ", CTM text telephony supported", ", CTM text telephony not supported");
    PrintHexFlag(ctx, inner, "  Coding", octet, 6, kCodingOther, kCodingOf3);
    PrintHexFlag(ctx, inner, "  Octet 3 extension", octet, 7, kExtensionAbsent, kExtensionPresent);
    return octet.Bits(7, 7);
}

int DecodeBcOctet3b(DecodeContext& ctx, std::string_view indent, const HexOctet& octet) {
    const std::string inner = IeIndent(indent, 1);
    ctx.Printer().PrintLine(indent, "  Octet 3 Extension", octet.Value());
    PrintHexField(ctx, inner, "  Speech Version Indication", octet, 0, 3, kSpeechVersionsOf3b,
                  kUnknownVersion);
    ctx.Printer().PrintLine(inner, "  Spare bits", octet.Field(4, 5));
    PrintHexFlag(ctx, inner, "  Coding", octet, 6, kCodingOther, kCodingOf3);
    PrintHexFlag(ctx, inner, "  Octet 3 ext", octet, 7, kExtensionAbsent, kExtensionPresent);
    return octet.Bits(7, 7);
}

// ---- Octet 4 ----

constexpr std::string_view kExtensionImpossible =
    ", Extension octet present ( How is this possible ?)";

constexpr ValueText kStructures[] = {
    {0, ", Service data unit integrity"},
    {3, ", Unstructured"},
};

void DecodeBcOctet4(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int k) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(ctx, indent, "  Octet 4", octets, k);
    PrintIeFlag(ctx, inner, "  Establishment", octets, k, 0, ", Reserved.", ", Demand.");
    PrintIeFlag(ctx, inner, "  Negotiation of Intermediate Rate Requested (NIRR)", octets, k, 1,
                ", Data up to and including 4.8 kbit/s, full rate, non-transparent, 6 kbit/s "
                "radio interface rate is requested",
                ", No meaning is associated with this value");
    PrintIeFlag(ctx, inner, "  Configuration", octets, k, 2, ", Reserved", ", Point-to-Point");
    PrintIeFlag(ctx, inner, "  Duplex Mode", octets, k, 3, ", Full Duplex", ", Half Duplex");
    PrintIeField(ctx, inner, "  Structure", octets, k, 4, 5, kStructures, ", Reserved");
    PrintIeFlag(ctx, inner, "  Compression", octets, k, 6, ", Data compression possible/allowed",
                ", Data compression not possible/allowed");
    PrintIeFlag(ctx, inner, "  Extension", octets, k, 7, kExtensionAbsent, kExtensionImpossible);
}

// ---- Octet 5 group ----

constexpr ValueText kSignallingAccessProtocols[] = {
    {1, ", I.440/450"},
    {2, ", X.21"},
    {3, ", X.28 - dedicated PAD, individual NUI"},
    {4, ", X.28 - dedicated PAD, universal NUI"},
    {5, ", X.28 - non-dedicated PAD"},
    {6, ", X.32"},
};

constexpr ValueText kRateAdaptations[] = {
    {0, ", No rate adaptation"},
    {1, ", V.110/X.30 rate adaptation"},
    {2, ", CCITT X.31 flag stuffing"},
    {3, ", Other rate adaptation (see octet 5a)"},
};

constexpr ValueText kOctetIdentifier[] = {{0, ", Octet identifier"}};

constexpr ValueText kOtherRateAdaptations[] = {
    {0, ", V.120 interworking"},
    {1, ", H.223 and H.245"},
    {2, ", PIAFS"},
    {3, ", Reserved"},
};

constexpr ValueText kRdiInterworking[] = {{0, ", RDI interworking"}};

bool ExtensionFollows(const OctetView& octets, int k) {
    const auto octet = octets.Peek(k);
    return octet && (*octet & 0x80) == 0;
}

int DecodeBcOctet5Group(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int k,
                        int limit) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(ctx, indent, "  Octet 5", octets, k);
    PrintIeField(ctx, inner, "  Signalling Acess Protocol (SAP)", octets, k, 0, 2,
                 kSignallingAccessProtocols, ", Reserved");
    PrintIeField(ctx, inner, "  Rate Adaptation", octets, k, 3, 4, kRateAdaptations, "");
    PrintIeField(ctx, inner, "  Access Identity", octets, k, 5, 6, kOctetIdentifier, ", Reserved");
    PrintIeFlag(ctx, inner, "  Extension", octets, k, 7, ", Extension not octet present",
                kExtensionImpossible);
    if (!ExtensionFollows(octets, k) || k >= limit - 1) return k;
    PrintIeOctet(ctx, indent, "  Octet 5a", octets, k + 1);
    PrintIeField(ctx, inner, "  Spare", octets, k + 1, 0, 2);
    PrintIeField(ctx, inner, "  Other Rate Adaptation", octets, k + 1, 3, 4, kOtherRateAdaptations,
                 "");
    PrintIeField(ctx, inner, "  Other Information Transfer Capability", octets, k + 1, 5, 6,
                 kRdiInterworking, ", Reserved");
    PrintIeFlag(ctx, inner, "  Extension", octets, k + 1, 7, kExtensionAbsent,
                kExtensionImpossible);
    if (!ExtensionFollows(octets, k + 1) || k + 1 >= limit - 1) return k + 1;
    PrintIeOctet(ctx, indent, "  Octet 5b", octets, k + 2);
    ctx.Printer().PrintLine(indent, "   Decoding not implemented", "");
    return k + 2;
}

// ---- Octet 6 group ----

constexpr ValueText kLayer1Protocols[] = {{0, ", default layer 1 protocol"}};
constexpr ValueText kLayer1Identity[] = {{1, ", Octet identifier"}};

constexpr ValueText kUserRates[] = {
    {1, ", 0.3 kbit/s Recommendations X.1 and V.110"},
    {2, ", 1.2 kbit/s Recommendations X.1 and V.110"},
    {3, ", 2.4 kbit/s Recommendations X.1 and V.110"},
    {4, ", 4.8 kbit/s Recommendations X.1 and V.110"},
    {5, ", 9.6 kbit/s Recommendations X.1 and V.110"},
    {6, ", 12.0 kbit/s transparent (non-compliance with X.1 and V.110)"},
    {7, ", 1.2 kbit/s/75 bit/s Recommendations V.23,V.23,X.1,V.110. (asymmetric)"},
};

constexpr ValueText kParities[] = {
    {0, ", odd"}, {2, ", even"}, {3, ", none"}, {4, ", forced to 0"}, {5, ", forced to 1"},
};

constexpr ValueText kIntermediateRates[] = {
    {2, ", 8 kbit/s"},
    {3, ", 16 kbit/s"},
};

constexpr ValueText kModemTypes[] = {
    {0, ", none"},
    {1, ", V.21"},
    {2, ", V.22"},
    {3, ", V.22 bis"},
    {4, ", V.23"},
    {5, ", V.26 ter"},
    {6, ", V.32"},
    {7, ", modem for undefined interface"},
    {8, ", autobauding type 1"},
    {31,
     ", V.42 bis (PCS only), never sent by MSC/VLR server, considered as reserved if received by "
     "MSC/VLR server"},
};

constexpr ValueText kConnectionElements[] = {
    {0, ", transparent"},
    {1, ", non-transparent (RLP)"},
    {2, ", both, transparent preferred"},
    {3, ", both, non-transparent preferred"},
};

constexpr ValueText kFixedNetworkUserRates[] = {
    {0, ", Fixed network user rate not applicable/No meaning associated with this value"},
    {1, ", 9.6 kbit/s Recommendations X.1 and V.110"},
    {2, ", 14.4 kbit/s Recommendations X.1 and V.110"},
    {3, ", 19.2 kbit/s Recommendations X.1 and V.110"},
    {4, ", 28.8 kbit/s Recommendations X.1 and V.110"},
    {5, ", 38.4 kbit/s Recommendations X.1 and V.110"},
    {6, ", 48.0 kbit/s Recommendations X.1 and V.110(synch), GSM only"},
    {7, ", 56.0 kbit/s Recommendations X.1 and V.110(synch)/bit transparent"},
    {8, ", 64.0 kbit/s bit transparent, UMTS only"},
    {9, ", 33.6 kbit/s bit transparent, UMTS only"},
    {10, ", 32.0 kbit/s Recommendation I.460"},
};

constexpr ValueText kOtherModemTypes[] = {
    {0, ", no other modem type specified in this field"},
    {2, ", V.34"},
};

constexpr ValueText kTrafficChannels[] = {
    {0, ", 1 TCH"}, {1, ", 2 TCH"}, {2, ", 3 TCH"}, {3, ", 4 TCH"},
    {4, ", 5 TCH"}, {5, ", 6 TCH"}, {6, ", 7 TCH"}, {7, ", 8 TCH"},
};

constexpr RangeText kWantedAirInterfaceRates[] = {
    {0, 0, ", Air-interface user rate not applicable. No meaning associated with this value"},
    {1, 1, ", 9.6 kbit/s"},
    {2, 2, ", 14.4 kbit/s"},
    {3, 4, ", 19.2 kbit/s"},
    {5, 5, ", 28.8 kbit/s"},
    {6, 6, ", 38.4 kbit/s"},
    {7, 7, ", 43.2 kbit/s"},
    {8, 8, ", 57.6 kbit/s"},
    {9, 12, ", 38.4 kbit/s"},
    {13, 15, ", Reserved"},
};

constexpr RangeText kUserInitiatedModifications[] = {
    {0, 0, ", User initiated modification not allowed/required"},
    {1, 1, ", User initiated modification upto 1 TCH/F allowed/ can be requested"},
    {2, 2, ", User initiated modification upto 2 TCH/F allowed/ can be requested"},
    {3, 3, ", User initiated modification upto 3 TCH/F allowed/ can be requested"},
    {4, 7, ", User initiated modification upto 4 TCH/F allowed/ can be requested"},
};

constexpr ValueText kChannelCodingAsymmetries[] = {
    {0, ", Channel coding symmetry preferred"},
    {1, ", Uplink biased channel coding asymmetry is preferred"},
    {2, ", Downlink biased channel coding asymmetry is preferred"},
    {3, ", Unused, if received it shall be interpreted as Channel coding symmetry preferred"},
};

void PrintExtension(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeFlag(ctx, inner, "  Extension", octets, k, 7, kExtensionAbsent, kExtensionPresent);
}

void PrintAcceptable(DecodeContext& ctx, std::string_view inner, std::string_view label,
                     const OctetView& octets, int k, int bit, std::string_view coding) {
    const std::string acceptable = ", " + std::string(coding) + " acceptable";
    const std::string notAcceptable = ", " + std::string(coding) + " not acceptable";
    PrintIeFlag(ctx, inner, label, octets, k, bit, acceptable, notAcceptable);
}

void DecodeOctet6(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeFlag(ctx, inner, "  Synchronous/asynchronous", octets, k, 0, ", Asynchronous",
                ", Synchronous");
    PrintIeField(ctx, inner, "  User information layer 1 protocol", octets, k, 1, 4,
                 kLayer1Protocols, ", reserved");
    PrintIeField(ctx, inner, "  Layer 1 identity", octets, k, 5, 6, kLayer1Identity, ", Reserved");
    PrintExtension(ctx, inner, octets, k);
}

void DecodeOctet6a(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeField(ctx, inner, "  User rate (UR)", octets, k, 0, 3, kUserRates, ", reserved");
    PrintIeFlag(ctx, inner, "  Number of data bits excluding parity bit if present", octets, k, 4,
                ", 8 bits (also used in case of bit oriented protocols)", ", 7 bits");
    PrintIeFlag(ctx, inner, "  Negotiation", octets, k, 5, ", Reserved",
                ", in-band negotiation not possible. Note: See Recommendations V.110 and X.30.");
    PrintIeFlag(ctx, inner, "  Number of Stop Bits", octets, k, 6, ", 2 bits", ", 1 bit");
    PrintExtension(ctx, inner, octets, k);
}

void DecodeOctet6b(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeField(ctx, inner, "  Parity information", octets, k, 0, 2, kParities, ", reserved");
    PrintIeFlag(ctx, inner, "  Network Independent Clock (NIC) on reception (Rx)", octets, k, 3,
                ", can accept data with network independent clock (that is, sender does support "
                "this optional procedure)",
                ", cannot accept data with network independent clock (that is, sender does not "
                "support this optional procedure)");
    PrintIeFlag(ctx, inner, "  Network Independent Clock (NIC) on transmission (Tx)", octets, k, 4,
                ", requires to send data with network independent clock",
                ", does not require to send data with network independent clock");
    PrintIeField(ctx, inner, "  Intermediate rate (V.110/X.30 rate adaptation)", octets, k, 5, 6,
                 kIntermediateRates, ", reserved");
    PrintExtension(ctx, inner, octets, k);
}

void DecodeOctet6c(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeField(ctx, inner, "  Modem type", octets, k, 0, 4, kModemTypes, ", reserved");
    PrintIeField(ctx, inner, "  Connection element (CE)", octets, k, 5, 6, kConnectionElements, "");
    PrintExtension(ctx, inner, octets, k);
}

void DecodeOctet6d(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeField(ctx, inner, "  Fixed network user rate (FNUR)", octets, k, 0, 4,
                 kFixedNetworkUserRates, ", Reserved");
    PrintIeField(ctx, inner, "  Other modem type", octets, k, 5, 6, kOtherModemTypes, ", Reserved");
    PrintExtension(ctx, inner, octets, k);
}

void DecodeOctet6e(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeField(ctx, inner, "  Maximum number of traffic channels", octets, k, 0, 2,
                 kTrafficChannels, "");
    PrintAcceptable(ctx, inner, "  Acceptable channel codings", octets, k, 3, "TCH/F4.8");
    PrintAcceptable(ctx, inner, "  Acceptable channel codings", octets, k, 4, "TCH/F9.6");
    PrintIeField(ctx, inner, "  Spare", octets, k, 5, 5);
    PrintAcceptable(ctx, inner, "  Acceptable channel codings", octets, k, 6, "TCH/F14.4");
    PrintExtension(ctx, inner, octets, k);
}

void DecodeOctet6f(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeField(ctx, inner, "  Wanted air-interface user rate", octets, k, 0, 3,
                 kWantedAirInterfaceRates, "");
    PrintIeField(ctx, inner, "  User initiated modification indication (UIMI)", octets, k, 4, 6,
                 kUserInitiatedModifications, "");
    PrintExtension(ctx, inner, octets, k);
}

void DecodeOctet6g(DecodeContext& ctx, std::string_view inner, const OctetView& octets, int k) {
    PrintIeField(ctx, inner, "  Spare", octets, k, 0, 1);
    PrintIeField(ctx, inner, "  Channel coding asymmetry indication", octets, k, 2, 3,
                 kChannelCodingAsymmetries, "");
    PrintAcceptable(ctx, inner, "  Acceptable channel codings exetended", octets, k, 4,
                    "TCH/F43.2");
    PrintAcceptable(ctx, inner, "  Acceptable channel codings exetended", octets, k, 5,
                    "TCH/F32.0");
    PrintAcceptable(ctx, inner, "  Acceptable channel codings exetended", octets, k, 6,
                    "TCH/F28.8");
    PrintIeField(ctx, inner, "  Spare", octets, k, 7, 7);
}

struct Octet6Step {
    std::string_view label;
    void (*fields)(DecodeContext&, std::string_view, const OctetView&, int);
};

constexpr std::array<Octet6Step, 8> kOctet6Steps = {{
    {"  Octet 6", DecodeOctet6},
    {"  Octet 6a", DecodeOctet6a},
    {"  Octet 6b", DecodeOctet6b},
    {"  Octet 6c", DecodeOctet6c},
    {"  Octet 6d", DecodeOctet6d},
    {"  Octet 6e", DecodeOctet6e},
    {"  Octet 6f", DecodeOctet6f},
    {"  Octet 6g", DecodeOctet6g},
}};

int DecodeBcOctet6Group(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int k,
                        int limit) {
    const std::string inner = IeIndent(indent, 1);
    int at = k;
    for (std::size_t step = 0; step < kOctet6Steps.size(); ++step) {
        if (step > 0) {
            if (!ExtensionFollows(octets, at) || at >= limit - 1) break;
            ++at;
        }
        PrintIeOctet(ctx, indent, kOctet6Steps[step].label, octets, at);
        kOctet6Steps[step].fields(ctx, inner, octets, at);
    }
    return at;
}

// ---- Octet 7 ----

constexpr ValueText kLayer2Protocols[] = {
    {6, ", recommendation X.25, link level"},
    {8, ", ISO 6429, codeset 0 (DC1/DC3)"},
    {9, ", X.75 layer 2 modified (teletex)"},
    {10, ", Videotex profile 1"},
    {11, ", Facsimile group 3"},
    {12, ", COPnoFlCt (Character oriented Protocol with no Flow Control mechanism)"},
    {13, ", X.75 layer 2 modified (CAPI)"},
};

void DecodeBcOctet7(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int k) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(ctx, indent, "  Octet 7", octets, k);
    PrintIeField(ctx, inner, "  User information layer 2 protocol", octets, k, 0, 4,
                 kLayer2Protocols, ", Reserved");
    PrintIeField(ctx, inner, "  Spare", octets, k, 7, 7);
}

}  // namespace

int DecodeGsmBearerCapability(DecodeContext& ctx, const OctetView& octets, int length,
                              std::string_view indent) {
    if (length < 1) return length;
    // The optional octets end with the element, and never beyond the buffer.
    const int limit = std::min(length, octets.Remaining());
    const HexOctet octet3{IeOctetHex(octets, 0)};
    const int itc = octet3.Bits(0, 2);
    const bool extended = octet3.Bits(7, 7) == 0;
    if (itc != kSpeech && itc != kAuxiliarySpeech) {
        DecodeBcOctet3(ctx, indent, octet3, 0);
        DecodeBcOctet4(ctx, indent, octets, 1);
        int last = 1;
        if (1 < limit - 1) last = DecodeBcOctet5Group(ctx, indent, octets, 2, limit);
        if (last < limit - 1) {
            const int last6 = DecodeBcOctet6Group(ctx, indent, octets, last + 1, limit);
            if (last6 < limit - 1) DecodeBcOctet7(ctx, indent, octets, last6 + 1);
        }
        return length;
    }
    if (!extended) {
        DecodeBcOctet3(ctx, indent, octet3, 0);
        return length;
    }
    const HexOctet octet3a{IeOctetHex(octets, 1)};
    DecodeBcOctet3(ctx, indent, octet3, octet3a.Bits(0, 3));
    int extension = DecodeBcOctet3a(ctx, indent, octet3a);
    for (int k = 2; k < limit && extension == 0; ++k) {
        extension = DecodeBcOctet3b(ctx, indent, HexOctet{IeOctetHex(octets, k)});
    }
    return length;
}

}  // namespace quorvan
