// The BSSAP+ element decoders of the Gs interface (3GPP TS 29.018) by number
// (3000 + element identifier): the elements of BSSAP+'s own coding. Those
// coded as in 48.008 or 24.008 (IMSI, TMSI, LAI, classmark 1, mobile
// identity, reject cause, channel needed, eMLPP priority, the VLR and SGSN
// numbers) are mapped by the table file to the BSSMAP and DTAP decoders.
#include <string>

#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "bssap/IeNumberRows.h"
#include "bssap/bssapplus/BssapPlus.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kTmsiStatus[] = {
    {0, "No valid TMSI available"},
    {1, "Valid TMSI available"},
};

constexpr ValueText kGsCauses[] = {
    {0, "Normal, unspecified in this version of the protocol"},
    {1, "IMSI detached for GPRS services"},
    {2, "IMSI detached for GPRS and non-GPRS services"},
    {3, "IMSI unknown"},
    {4, "IMSI detached for non-GPRS services"},
    {5, "IMSI implicitly detached for non-GPRS services"},
    {6, "MS unreachable"},
    {7, "Message not compatible with the protocol state"},
    {8, "Missing mandatory information element"},
    {9, "Invalid mandatory information"},
    {10, "Conditional IE error"},
    {11, "Semantically incorrect message"},
    {12, "Message unknown"},
    {13, "Address error"},
    {14, "TOM functionality not supported"},
    {15, "Ciphering request cannot be accommodated"},
};

constexpr ValueText kLocationUpdateTypes[] = {
    {0, "Shall not be sent in this version of the protocol"},
    {1, "IMSI attach"},
    {2, "Normal location update"},
};

constexpr ValueText kGprsDetachTypes[] = {
    {1, "Network initiated IMSI detach from GPRS service"},
    {2, "MS initiated IMSI detach from GPRS service"},
    {3, "GPRS services not allowed"},
};

constexpr ValueText kNonGprsDetachTypes[] = {
    {1, "Explicit IMSI detach from non-GPRS service"},
    {2, "Combined explicit IMSI detach from GPRS and non-GPRS service"},
    {3, "Implicit IMSI detach from non-GPRS service"},
};

constexpr ValueText kInformationRequested[] = {
    {0, "Not supported in this version of the protocol"},
    {1, "PTMSI"},
    {2, "IMEI"},
    {3, "IMEISV"},
    {4, "PTMSI and IMEI"},
    {5, "PTMSI and IMEISV"},
    {6, "IMEI and IMEISV"},
    {7, "PTMSI, IMEI and IMEISV"},
    {8, "Mobile location information"},
    {9, "TMSI"},
};

constexpr ValueText kMobileStationStates[] = {
    {0, "IDLE or PMM-DETACHED"},
    {1, "STANDBY or PMM-IDLE, 0 PDP contexts active"},
    {2, "STANDBY or PMM-IDLE, 1 or more PDP contexts active"},
    {3, "SUSPENDED, 0 PDP contexts active"},
    {4, "SUSPENDED, 1 or more PDP contexts active"},
    {5, "READY or PMM-CONNECTED, 0 PDP contexts active"},
    {6, "READY or PMM-CONNECTED, 1 or more PDP contexts active"},
    {7, "IMSI unknown"},
    {8, "Information requested not supported"},
};

constexpr ValueText kTomProtocols[] = {
    {0, "Not specified"},
    {1, "TIA/EIA-136"},
    {2, "RRLP"},
    {15, "Reserved for extension"},
};

constexpr ValueText kDownlinkCipherRequest[] = {
    {0, "Ciphering not requested"},
    {1, "Ciphering requested"},
};

constexpr ValueText kUplinkCipherRequest[] = {
    {0, "The SGSN did not receive the payload in ciphered form"},
    {1, "The SGSN received the payload in ciphered form"},
};

constexpr BitField kTmsiStatusFields[] = {
    {0, 0, 0, "TMSI status", kTmsiStatus, "Reserved"},
    {0, 1, 7, "Spare"},
};
constexpr BitField kGsCauseFields[] = {
    {0, 0, 7, "Gs cause", kGsCauses, "Normal, unspecified"},
};
constexpr BitField kLocationUpdateTypeFields[] = {
    {0, 0, 7, "Location update type", kLocationUpdateTypes, "Reserved"},
};
constexpr BitField kGprsDetachFields[] = {
    {0, 0, 7, "IMSI detach from GPRS service type", kGprsDetachTypes, "Reserved"},
};
constexpr BitField kNonGprsDetachFields[] = {
    {0, 0, 7, "IMSI detach from non-GPRS service type", kNonGprsDetachTypes, "Reserved"},
};
constexpr BitField kInformationRequestedFields[] = {
    {0, 0, 3, "Information requested", kInformationRequested, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr BitField kMobileStationStateFields[] = {
    {0, 0, 7, "Mobile station state", kMobileStationStates, "Reserved"},
};

// Global CN-Id: PLMN-Id and CN-Id.
int DecodeGlobalCnId(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 5)) return length;
    const std::string in1 = IeIndent(indent, 1);
    ctx.Printer().PrintLine(in1, "PLMN-ID", PlmnText(octets, 0));
    PrintIeNumber(ctx, in1, "CN-Id", octets, 3, 2);
    return length;
}

int DecodePtmsi(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    PrintIeHexString(ctx, IeIndent(indent, 1), "PTMSI", octets, 0, length);
    return length;
}

template <const char* kLabel>
int Digits(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    ctx.Printer().PrintLine(IeIndent(indent, 1), kLabel, IeTbcdDigits(octets, 0, length));
    return length;
}
constexpr char kImei[] = "IMEI";
constexpr char kImeisv[] = "IMEISV";

int DecodeLocationInformationAge(DecodeContext& ctx, const OctetView& octets, int length,
                                 std::string_view indent) {
    if (IeLengthOtherThan(ctx, indent, length, 2)) return length;
    const int minutes = IeOctet(octets, 0) * 256 + IeOctet(octets, 1);
    ctx.Printer().PrintLine(IeIndent(indent, 1), "Age of location information",
                            std::to_string(minutes) + " minutes");
    return length;
}

// Downlink and uplink tunnel payload control and info: the control octet,
// then the payload the TOM protocol carries.
template <const auto& kCipher>
int DecodeTunnelPayload(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    static constexpr BitField kFields[] = {
        {0, 0, 1, "Tunnel priority"},
        {0, 2, 2, "E: Cipher request", kCipher, ""},
        {0, 3, 6, "TOM protocol discriminator", kTomProtocols, "Unassigned"},
        {0, 7, 7, "Spare"},
    };
    PrintIeFieldTable(ctx, octets, length, indent, kFields);
    if (length > 1)
        PrintIeHexString(ctx, IeIndent(indent, 1), "Tunnel payload", octets, 1, length - 1);
    return length;
}

int DecodeServiceAreaIdentification(DecodeContext& ctx, const OctetView& octets, int length,
                                    std::string_view indent) {
    if (IeLengthOtherThan(ctx, indent, length, 7)) return length;
    PrintCgi(ctx, IeIndent(indent, 1), "SAI", octets, 0);
    return length;
}

// The NRI container value: ten bits, octet 1 its high eight.
int DecodeNriContainer(DecodeContext& ctx, const OctetView& octets, int length,
                       std::string_view indent) {
    if (IeLengthOtherThan(ctx, indent, length, 2)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const int high = PrintIeField(ctx, in1, "NRI container value (bits 10-3)", octets, 0, 0, 7);
    const int low = PrintIeField(ctx, in1, "NRI container value (bits 2-1)", octets, 1, 6, 7);
    PrintIeField(ctx, in1, "Spare", octets, 1, 0, 5);
    ctx.Printer().PrintLine(in1, "NRI container value", std::to_string(high * 4 + low));
    return length;
}

// Dynamic-table elements of the MM information element (24.008 MM
// INFORMATION) and their shapes: tag-length-value, or the tag and a fixed
// value length.
struct MmElement {
    int iei;
    int fixedLength;  // -1: a length octet follows the tag
    std::string_view name;
};
constexpr MmElement kMmElements[] = {
    {0x43, -1, "Full name for network"}, {0x45, -1, "Short name for network"},
    {0x46, 1, "Local time zone"},        {0x47, 7, "Universal time and local time zone"},
    {0x48, -1, "LSA identity"},          {0x49, -1, "Network daylight saving time"},
};

int DecodeMmInformation(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    const std::string in2 = IeIndent(indent, 2);
    int p = 0;
    while (p < length && octets.Has(p + 1)) {
        const int iei = IeOctet(octets, p);
        const MmElement* known = nullptr;
        for (const MmElement& e : kMmElements) {
            if (e.iei == iei) known = &e;
        }
        if (known == nullptr) {
            PrintIeHexDump(ctx, octets, p, length - p, in1);
            break;
        }
        ctx.Printer().PrintLine(in1, known->name, "Tag = 0x" + IeOctetHex(octets, p));
        int value = p + 1;
        int n = known->fixedLength;
        if (n < 0) {
            n = IeOctet(octets, p + 1);
            ctx.Printer().PrintLine(in2, "Length Indicator", std::to_string(n));
            value = p + 2;
        }
        if (value + n > length) {
            PrintIeLengthError(ctx, in1);
            break;
        }
        if (n > 0) DecodeDtapIeByNumber(ctx, 2000 + iei, IeAfter(octets, value), n, in2);
        p = value + n;
    }
    return length;
}

constexpr IeNumberRow kElements[] = {
    {3007, IeByView<IeFieldTableDecoder<kTmsiStatusFields>, true>},
    {3008, IeByView<IeFieldTableDecoder<kGsCauseFields>, true>},
    {3010, IeByView<IeFieldTableDecoder<kLocationUpdateTypeFields>, true>},
    {3011, IeByView<DecodeGlobalCnId, true>},
    {3016, IeByView<IeFieldTableDecoder<kGprsDetachFields>, true>},
    {3017, IeByView<IeFieldTableDecoder<kNonGprsDetachFields>, true>},
    {3018, IeByView<IeFieldTableDecoder<kInformationRequestedFields>, true>},
    {3019, IeByView<DecodePtmsi, true>},
    {3020, IeByView<Digits<kImei>, true>},
    {3021, IeByView<Digits<kImeisv>, true>},
    {3023, IeByView<DecodeMmInformation, true>},
    {3025, IeByView<DecodeLocationInformationAge, true>},
    {3026, IeByView<IeFieldTableDecoder<kMobileStationStateFields>, true>},
    {3028, IeByView<DecodeTunnelPayload<kDownlinkCipherRequest>, true>},
    {3029, IeByView<DecodeTunnelPayload<kUplinkCipherRequest>, true>},
    {3030, IeByView<DecodeServiceAreaIdentification, true>},
    {3031, IeByView<DecodeNriContainer, true>},
};

}  // namespace

void RegisterBssapPlusElementDecoders() {
    RegisterIeNumberRows(kBssapPlusDispatcher, kElements);
}

}  // namespace quorvan
