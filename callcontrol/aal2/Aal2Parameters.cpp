// Built-in decoders of the AAL type 2 signalling parameters (ITU-T Q.2630.1
// and the Q.2630.2 additions), registered under the dispatcher
// kAal2Dispatcher with the parameter identifier as decode number, which the
// :PARA_DECODE rows of AAL2.ICF name. Each takes the index of the
// parameter's first content octet and its length and prints the fields of
// its octets; a field that the length does not reach is not printed, and
// octets beyond the fields stay for the audit.
#include <cstdint>
#include <string>
#include <string_view>

#include "callcontrol/aal2/Aal2Decoder.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "callcontrol/OctetRun.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;

// The fields of one parameter, read in order from its first octet.
class Fields : public OctetRun {
  public:
    using OctetRun::OctetRun;

    // A field of count octets as one unsigned number, printed in decimal
    // with the unit text after a blank (if any).
    bool Number(std::string_view label, int count, std::string_view unit = {}) {
        if (!Has(count)) return false;
        std::uint32_t value = 0;
        for (int k = 0; k < count; ++k) {
            value = (value << 8) | static_cast<std::uint32_t>(qd_.ReadOctetDecimal(at_ + k));
        }
        at_ += count;
        std::string text = " " + std::to_string(value);
        if (!unit.empty()) text += " " + std::string(unit);
        qd_.PrintLine("", label, text);
        return true;
    }
    // A field of count octets printed as hex digits.
    bool Hex(std::string_view label, int count) {
        if (!Has(count) || count <= 0) return false;
        std::string text = " 0x";
        for (int k = 0; k < count; ++k) text += qd_.ReadOctetHex(at_ + k);
        at_ += count;
        qd_.PrintLine("", label, text);
        return true;
    }
    // The octet line of the next octet, whose bit fields follow; -1 at the
    // parameter's end.
    int Octet(int octetNumber) {
        if (!Has(1)) return -1;
        PrintIsupOctetLine(qd_, "", at_, octetNumber);
        return at_++;
    }
};

constexpr ValueText kSpare[] = {{0, "Spare"}};
constexpr ValueText kDisabledEnabled[] = {{0, "Disabled"}, {1, "Enabled"}};

// ---- Cause --------------------------------------------------------------------------------

constexpr ValueText kCodingStandards[] = {
    {0, "ITU-T standardized coding"},
    {1, "ISO/IEC standard"},
    {2, "National standard"},
    {3, "Standard specific to identified location"},
};

constexpr int kMessageNonExistent = 97;
constexpr int kParameterNonExistent = 99;
constexpr int kUnrecognizedParameter = 110;

std::string MessageName(QuorvanDecoder& qd, int identifier) {
    const Aal2Name& name = GetAal2State(qd).messages[static_cast<std::size_t>(identifier & 0xFF)];
    return name.defined ? name.first + " - " + name.second : std::string("Unrecognized Message");
}

std::string ParameterName(QuorvanDecoder& qd, int identifier) {
    const Aal2Name& name = GetAal2State(qd).parameters[static_cast<std::size_t>(identifier & 0xFF)];
    return name.defined ? name.first + " - " + name.second : std::string("Unrecognized Parameter");
}

void PrintIdentifier(QuorvanDecoder& qd, std::string_view label, int index, std::string name) {
    qd.PrintLine(
        "", label,
        " " + qd.ReadBitmapAndDecimalValue(index, 0, 7, kOctetBits) + ", " + std::move(name));
}

int DecodeCause(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    Fields f(qd, call.index, call.length);
    const int coding = f.Octet(1);
    if (coding < 0) return call.index + call.length;
    PrintIsupField(qd, "", "Spare", coding, 2, 7, kSpare, "Spare");
    PrintIsupField(qd, "", "Coding standard", coding, 0, 1, kCodingStandards, "");
    const int valueOctet = f.Octet(2);
    if (valueOctet < 0) return call.index + call.length;
    PrintIsupField(qd, "", "Spare", valueOctet, 7, 7, kSpare, "Spare");
    const int cause = f.Value(valueOctet, 0, 6);
    PrintIsupField(qd, "", "Cause Value", valueOctet, 0, 6, ItuCauseValueText(cause));
    const int lengthOctet = f.Octet(3);
    if (lengthOctet < 0) return call.index + call.length;
    int diagnostics = PrintIsupBareField(qd, "", "Length of diagnostics", lengthOctet, 0, 7);
    if (diagnostics > f.Left()) diagnostics = f.Left();
    const int first = f.At();
    if (cause == kMessageNonExistent) {
        for (int k = 0; k < diagnostics; ++k) {
            PrintIdentifier(qd, "Diagnostic message identifier", first + k,
                            MessageName(qd, qd.GetArrayByte(first + k)));
        }
    } else if ((cause == kParameterNonExistent || cause == kUnrecognizedParameter) &&
               diagnostics > 0) {
        // The message, then each parameter with the number of its field.
        PrintIdentifier(qd, "Diagnostic message identifier", first,
                        MessageName(qd, qd.GetArrayByte(first)));
        for (int k = 1; k < diagnostics; ++k) {
            if (k % 2 == 1) {
                PrintIdentifier(qd, "Diagnostic parameter identifier", first + k,
                                ParameterName(qd, qd.GetArrayByte(first + k)));
            } else {
                PrintIsupBareField(qd, "", "Diagnostic field number", first + k, 0, 7);
            }
        }
    } else if (diagnostics > 0) {
        qd.PrintLine("", "Diagnostics", " " + IsupHexOctets(qd, first, diagnostics));
    }
    return call.index + call.length;
}

// ---- Identifiers and references ----------------------------------------------------------

int DecodeConnectionElementIdentifier(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx.Decoder(), call.index, call.length);
    f.Number("Path identifier", 4);
    f.Number("Channel identifier (CID)", 1);
    return call.index + call.length;
}

int DecodeOriginatingSignallingAssociationId(DecodeContext& ctx, const ParameterCall& call) {
    Fields(ctx.Decoder(), call.index, call.length)
        .Hex("Originating signalling association identifier", 4);
    return call.index + call.length;
}

int DecodeServedUserGeneratedReference(DecodeContext& ctx, const ParameterCall& call) {
    Fields(ctx.Decoder(), call.index, call.length).Hex("Served user generated reference", 4);
    return call.index + call.length;
}

int DecodeServedUserCorrelationId(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx.Decoder(), call.index, call.length);
    f.Hex("Served user correlation identifier", f.Left());
    return call.index + call.length;
}

int DecodeServedUserTransport(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    Fields f(qd, call.index, call.length);
    const int lengthOctet = f.Octet(1);
    if (lengthOctet < 0) return call.index + call.length;
    int count = PrintIsupBareField(qd, "", "Served user transport length", lengthOctet, 0, 7);
    if (count > f.Left()) count = f.Left();
    f.Hex("Served user transport value", count);
    return call.index + call.length;
}

// ---- Addresses ------------------------------------------------------------------------------

constexpr ValueText kNaturesOfAddress[] = {
    {1, "Subscriber number (national use)"},
    {2, "Unknown (national use)"},
    {3, "National (significant) number"},
    {4, "International number"},
};

int DecodeE164Address(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    Fields f(qd, call.index, call.length);
    const int nature = f.Octet(1);
    if (nature < 0) return call.index + call.length;
    PrintIsupField(qd, "", "Spare", nature, 7, 7, kSpare, "Spare");
    PrintIsupField(qd, "", "Nature of address", nature, 0, 6, kNaturesOfAddress, "Spare");
    // The IA5 digits, taken so that they are not shown again as additional
    // octets.
    const int count = f.Left();
    const int first = f.Take(count);
    std::string digits;
    for (int k = 0; k < count; ++k) {
        digits += PrintableChar(qd.ReadOctetDecimal(first + k) & 0x7F);
    }
    if (!digits.empty()) qd.PrintLine("", "E.164 address", digits);
    return call.index + call.length;
}

constexpr int kNsapOctets = 20;

int DecodeNsapAddress(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    if (call.length <= 0) return call.index;
    std::string digits;
    for (int k = 0; k < call.length; ++k) digits += qd.ReadOctetHex(call.index + k);
    qd.PrintLine("", "NSAP address", " 0x" + digits);
    if (call.length == kNsapOctets) {
        if (ParamInterpSeam* interp = Seams().paramInterp) {
            interp->DecodeNsapAddress(qd, digits, "", "NSAP address");
        }
    }
    return call.index + call.length;
}

// ---- Link characteristics ----------------------------------------------------------------

// The four bit rates (in units of 64 bit/s) and the four CPS-SDU sizes of
// the link characteristics and the preferred link characteristics.
int DecodeLinkCharacteristics(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    Fields f(qd, call.index, call.length);
    static constexpr std::string_view kRates[] = {
        "Maximum forward CPS bit rate", "Maximum backward CPS bit rate",
        "Average forward CPS bit rate", "Average backward CPS bit rate"};
    static constexpr std::string_view kSizes[] = {
        "Maximum forward CPS-SDU size", "Maximum backward CPS-SDU size",
        "Average forward CPS-SDU size", "Average backward CPS-SDU size"};
    for (const std::string_view label : kRates) {
        if (!f.Has(2)) return call.index + call.length;
        const int at = f.At();
        const int value = (qd.GetArrayByte(at) << 8) | qd.GetArrayByte(at + 1);
        f.Number(label, 2, "(" + std::to_string(value * 64) + " bit/s)");
    }
    for (int k = 0; k < 4; ++k) {
        const int at = f.Octet(9 + k);
        if (at < 0) break;
        PrintIsupField(qd, "", "Spare", at, 7, 7, kSpare, "Spare");
        const int size = f.Value(at, 0, 6);
        PrintIsupField(qd, "", kSizes[k], at, 0, 6, std::to_string(size) + " octets");
    }
    return call.index + call.length;
}

// ---- Service specific information ---------------------------------------------------------

constexpr ValueText kProfileTypes[] = {
    {0, "ITU-T"},
    {1, "Organization-specific"},
    {2, "Custom"},
    {3, "Reserved"},
};

struct FlagField {
    int bit;
    std::string_view label;
};

constexpr FlagField kAudioFlags[] = {
    {7, "Frame mode data (FRM)"},
    {6, "Circuit mode data (CMD)"},
    {5, "Multi-frequency R2 (MF-R2)"},
    {4, "Multi-frequency R1 (MF-R1)"},
    {3, "Dual tone multi-frequency (DTMF)"},
    {2, "Channel associated signalling (CAS)"},
    {1, "Facsimile demodulation (FAX)"},
};

constexpr ValueText kCompanding[] = {{0, "A-law"}, {1, "mu-law"}};

// Audio and audio extended: profile type (and in the extended form the
// loopback, rate control and synchronization fields), profile identifier,
// the services, the maximum length of frame mode data and the OUI.
void DecodeAudio(QuorvanDecoder& qd, int index, int length, bool extended) {
    Fields f(qd, index, length);
    const int type = f.Octet(1);
    if (type < 0) return;
    PrintIsupField(qd, "", "Profile type", type, 6, 7, kProfileTypes, "");
    if (extended) {
        PrintIsupBareField(qd, "", "Loopback (LB)", type, 4, 5);
        PrintIsupBareField(qd, "", "Rate control (RC)", type, 2, 3);
        PrintIsupBareField(qd, "", "Synchronization (SYN)", type, 0, 1);
    } else {
        PrintIsupField(qd, "", "Spare", type, 0, 5, kSpare, "Spare");
    }
    const int profile = f.Octet(2);
    if (profile < 0) return;
    PrintIsupBareField(qd, "", "Profile identifier", profile, 0, 7);
    const int services = f.Octet(3);
    if (services < 0) return;
    for (const FlagField& flag : kAudioFlags) {
        PrintIsupField(qd, "", flag.label, services, flag.bit, flag.bit, kDisabledEnabled, "");
    }
    PrintIsupField(qd, "", "PCM companding (A/mu)", services, 0, 0, kCompanding, "");
    f.Number("Maximum length of frame mode data", 2, "octets");
    f.Hex("Organizational unique identifier (OUI)", 3);
}

int DecodeAudioService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeAudio(ctx.Decoder(), call.index, call.length, false);
    return call.index + call.length;
}

int DecodeAudioExtendedService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeAudio(ctx.Decoder(), call.index, call.length, true);
    return call.index + call.length;
}

// Multirate and multirate extended: frame mode (and loopback), the
// multiplier and the maximum length of frame mode data.
void DecodeMultirate(QuorvanDecoder& qd, int index, int length, bool extended) {
    Fields f(qd, index, length);
    const int at = f.Octet(1);
    if (at < 0) return;
    PrintIsupField(qd, "", "Frame mode data (FRM)", at, 7, 7, kDisabledEnabled, "");
    if (extended) {
        PrintIsupField(qd, "", "Loopback (LB)", at, 6, 6, kDisabledEnabled, "");
        PrintIsupField(qd, "", "Spare", at, 5, 5, kSpare, "Spare");
    } else {
        PrintIsupField(qd, "", "Spare", at, 5, 6, kSpare, "Spare");
    }
    PrintIsupBareField(qd, "", "Multiplier", at, 0, 4);
    f.Number("Maximum length of frame mode data", 2, "octets");
}

int DecodeMultirateService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeMultirate(ctx.Decoder(), call.index, call.length, false);
    return call.index + call.length;
}

int DecodeMultirateExtendedService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeMultirate(ctx.Decoder(), call.index, call.length, true);
    return call.index + call.length;
}

int DecodeSarAssured(DecodeContext& ctx, const ParameterCall& call) {
    struct Length {
        std::string_view label;
        int octets;
    };
    static constexpr Length kLengths[] = {
        {"Maximum length of SSSAR-SDU in the forward direction", 3},
        {"Maximum length of SSSAR-SDU in the backward direction", 3},
        {"Maximum length of SSCOP-SDU in the forward direction", 2},
        {"Maximum length of SSCOP-SDU in the backward direction", 2},
        {"Maximum length of SSCOP-UU in the forward direction", 2},
        {"Maximum length of SSCOP-UU in the backward direction", 2},
    };
    Fields f(ctx.Decoder(), call.index, call.length);
    for (const Length& l : kLengths) {
        if (!f.Number(l.label, l.octets, "octets")) break;
    }
    return call.index + call.length;
}

int DecodeSarUnassured(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    Fields f(qd, call.index, call.length);
    if (!f.Number("Maximum length of SSSAR-SDU in the forward direction", 3, "octets") ||
        !f.Number("Maximum length of SSSAR-SDU in the backward direction", 3, "octets")) {
        return call.index + call.length;
    }
    const int at = f.Octet(7);
    if (at < 0) return call.index + call.length;
    PrintIsupField(qd, "", "Transmission error detection (TED)", at, 7, 7, kDisabledEnabled, "");
    PrintIsupField(qd, "", "Spare", at, 0, 6, kSpare, "Spare");
    return call.index + call.length;
}

// ---- Path type and the parameters without contents ----------------------------------------

int DecodePathType(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    Fields f(qd, call.index, call.length);
    const int at = f.Octet(1);
    if (at >= 0) PrintIsupBareField(qd, "", "AAL type 2 path QoS codepoint", at, 0, 7);
    return call.index + call.length;
}

// Test connection identifier and the two modify-support parameters: their
// presence is their meaning.
int DecodeIndicationOnly(DecodeContext& ctx, const ParameterCall& call) {
    QuorvanDecoder& qd = ctx.Decoder();
    if (call.length <= 0) {
        qd.PrintLine("", "Parameter contents", " none (the parameter's presence is its meaning)");
    } else {
        qd.PrintLine("", "Parameter contents", " " + IsupHexOctets(qd, call.index, call.length));
    }
    return call.index + call.length;
}

struct Aal2DecoderRow {
    int identifier;
    DecodeNumberDecoder decoder;
};

constexpr Aal2DecoderRow kRows[] = {
    {1, DecodeCause},
    {2, DecodeConnectionElementIdentifier},
    {3, DecodeE164Address},
    {4, DecodeNsapAddress},
    {5, DecodeLinkCharacteristics},
    {6, DecodeOriginatingSignallingAssociationId},
    {7, DecodeServedUserGeneratedReference},
    {8, DecodeServedUserTransport},
    {9, DecodeAudioService},
    {10, DecodeMultirateService},
    {11, DecodeSarAssured},
    {12, DecodeSarUnassured},
    {13, DecodeIndicationOnly},
    {14, DecodeIndicationOnly},
    {15, DecodeIndicationOnly},
    {16, DecodePathType},
    {17, DecodeLinkCharacteristics},
    {18, DecodeAudioExtendedService},
    {19, DecodeMultirateExtendedService},
    {20, DecodeServedUserCorrelationId},
    {21, DecodeNsapAddress},
    {22, DecodeAudioExtendedService},
    {23, DecodeMultirateExtendedService},
};

}  // namespace

void RegisterAal2ParameterDecoders() {
    for (const Aal2DecoderRow& row : kRows) {
        RegisterDecodeNumber(kAal2Dispatcher, row.identifier, row.decoder);
    }
}

}  // namespace quorvan
