// Built-in decoders of the AAL type 2 signalling parameters (ITU-T Q.2630.1
// and the Q.2630.2 additions), registered under the dispatcher
// kAal2Dispatcher with the parameter identifier as decode number, which the
// :PARA_DECODE rows of AAL2.ICF name. Each takes the index of the
// parameter's first content octet and its length and prints the fields of
// its octets; a field that the length does not reach is not printed, and
// octets beyond the fields stay for the audit.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "callcontrol/aal2/Aal2Decoder.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/OctetBuffer.h"
#include "framework/OutputPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

// The fields of one parameter, read in order from its first octet through
// a view of its octets; no read goes past its last octet, and the octets
// that no field took are printed together at the end on one "Additional
// octets" line.
class Fields {
  public:
    Fields(const DecodeContext& ctx, const ParameterCall& call)
        : printer_(ctx.Printer()), rest_(call.octets) {}
    ~Fields() {
        if (!rest_.AtEnd()) {
            printer_.PrintLine("", "Additional octets",
                               " " + IsupHexOctets(rest_, rest_.Remaining()));
        }
    }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    OutputPrinter& Printer() const { return printer_; }
    int Left() const { return rest_.Remaining(); }
    bool Has(int count) const { return rest_.Has(count); }
    // The view of the octets not taken yet.
    const OctetView& Rest() const { return rest_; }
    // Takes count octets (the rest at most) as a view of their own.
    OctetView Take(int count) { return rest_.Sub(std::min(count, Left())); }

    // A field of count (1..4) octets as one unsigned number, printed in
    // decimal with the unit text after a blank (if any).
    bool Number(std::string_view label, int count, std::string_view unit = {}) {
        if (!Has(count)) return false;
        std::string text = " " + std::to_string(rest_.Number(count, ByteOrder::kBigEndian));
        if (!unit.empty()) text += " " + std::string(unit);
        printer_.PrintLine("", label, text);
        return true;
    }
    // A field of count octets printed as hex digits.
    bool Hex(std::string_view label, int count) {
        if (!Has(count) || count <= 0) return false;
        printer_.PrintLine("", label, " 0x" + Take(count).Hex(0, count));
        return true;
    }
    // The octet line of the next octet, whose bit fields follow, and the
    // view of that octet; nothing at the parameter's end.
    std::optional<OctetView> Octet(int octetNumber) {
        if (!Has(1)) return std::nullopt;
        OctetView octet = rest_.Sub(1);
        printer_.PrintLine("", "",
                           " " + HexFieldText(octet, 0) + ", Octet-" + std::to_string(octetNumber));
        return octet;
    }
    // A field line of the octet (its value followed by the text).
    int Field(const OctetView& octet, const BitField& row) const {
        return PrintField(printer_, octet, "", row, kIsupFieldForm);
    }
    // A field line that ends after the decimal value.
    int Bare(const OctetView& octet, const BitField& row) const {
        return PrintField(printer_, octet, "", row, kIsupBareFieldForm);
    }

  private:
    OutputPrinter& printer_;
    OctetView rest_;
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

std::string MessageName(DecodeContext& ctx, int identifier) {
    const Aal2Name& name = GetAal2State(ctx).messages[static_cast<std::size_t>(identifier & 0xFF)];
    return name.defined ? name.first + " - " + name.second : std::string("Unrecognized Message");
}

std::string ParameterName(DecodeContext& ctx, int identifier) {
    const Aal2Name& name =
        GetAal2State(ctx).parameters[static_cast<std::size_t>(identifier & 0xFF)];
    return name.defined ? name.first + " - " + name.second : std::string("Unrecognized Parameter");
}

// " <bit map>, <decimal value>, <name>" of the octet `offset` places into
// the view.
void PrintIdentifier(OutputPrinter& printer, std::string_view label, const OctetView& octets,
                     int offset, std::string_view name) {
    constexpr FieldForm kDecimal{.join = FieldJoin::kNone};
    printer.PrintLine("", label,
                      " " + FieldText(octets, {.octet = offset, .label = {}}, kDecimal) + ", " +
                          std::string(name));
}

// The diagnostics of the cause: the identifiers of the message (and its
// parameters) the cause names, else the octets in hex.
void PrintDiagnostics(DecodeContext& ctx, const OctetView& diagnostics, int cause) {
    OutputPrinter& printer = ctx.Printer();
    const int count = diagnostics.Remaining();
    if (cause == kMessageNonExistent) {
        for (int k = 0; k < count; ++k) {
            PrintIdentifier(printer, "Diagnostic message identifier", diagnostics, k,
                            MessageName(ctx, diagnostics.Peek(k).value_or(0)));
        }
    } else if ((cause == kParameterNonExistent || cause == kUnrecognizedParameter) && count > 0) {
        // The message, then each parameter with the number of its field.
        PrintIdentifier(printer, "Diagnostic message identifier", diagnostics, 0,
                        MessageName(ctx, diagnostics.Peek(0).value_or(0)));
        for (int k = 1; k < count; ++k) {
            if (k % 2 == 1) {
                PrintIdentifier(printer, "Diagnostic parameter identifier", diagnostics, k,
                                ParameterName(ctx, diagnostics.Peek(k).value_or(0)));
            } else {
                PrintField(printer, diagnostics, "",
                           {.octet = k, .label = "Diagnostic field number"}, kIsupBareFieldForm);
            }
        }
    } else if (count > 0) {
        printer.PrintLine("", "Diagnostics", " " + IsupHexOctets(diagnostics, count));
    }
}

int DecodeCause(DecodeContext& ctx, const ParameterCall& call) {
    const int after = call.octets.Remaining();
    Fields f(ctx, call);
    const auto coding = f.Octet(1);
    if (!coding) return after;
    f.Field(*coding, {0, 2, 7, "Spare", kSpare, "Spare"});
    f.Field(*coding, {0, 0, 1, "Coding standard", kCodingStandards, ""});
    const auto value = f.Octet(2);
    if (!value) return after;
    f.Field(*value, {0, 7, 7, "Spare", kSpare, "Spare"});
    const int cause = value->Bits(0, 0, 7);
    f.Field(*value, {0, 0, 6, "Cause Value", {}, ItuCauseValueText(cause)});
    const auto length = f.Octet(3);
    if (!length) return after;
    const int diagnostics = f.Bare(*length, {.label = "Length of diagnostics"});
    PrintDiagnostics(ctx, f.Rest().Rest().Sub(std::min(diagnostics, f.Left())), cause);
    return after;
}

// ---- Identifiers and references ----------------------------------------------------------

int DecodeConnectionElementIdentifier(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx, call);
    f.Number("Path identifier", 4);
    f.Number("Channel identifier (CID)", 1);
    return call.octets.Remaining();
}

int DecodeOriginatingSignallingAssociationId(DecodeContext& ctx, const ParameterCall& call) {
    Fields(ctx, call).Hex("Originating signalling association identifier", 4);
    return call.octets.Remaining();
}

int DecodeServedUserGeneratedReference(DecodeContext& ctx, const ParameterCall& call) {
    Fields(ctx, call).Hex("Served user generated reference", 4);
    return call.octets.Remaining();
}

int DecodeServedUserCorrelationId(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx, call);
    f.Hex("Served user correlation identifier", f.Left());
    return call.octets.Remaining();
}

int DecodeServedUserTransport(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx, call);
    const auto length = f.Octet(1);
    if (!length) return call.octets.Remaining();
    const int count = f.Bare(*length, {.label = "Served user transport length"});
    f.Hex("Served user transport value", std::min(count, f.Left()));
    return call.octets.Remaining();
}

// ---- Addresses ------------------------------------------------------------------------------

constexpr ValueText kNaturesOfAddress[] = {
    {1, "Subscriber number (national use)"},
    {2, "Unknown (national use)"},
    {3, "National (significant) number"},
    {4, "International number"},
};

int DecodeE164Address(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx, call);
    const auto nature = f.Octet(1);
    if (!nature) return call.octets.Remaining();
    f.Field(*nature, {0, 7, 7, "Spare", kSpare, "Spare"});
    f.Field(*nature, {0, 0, 6, "Nature of address", kNaturesOfAddress, "Spare"});
    // The IA5 digits, taken so that they are not shown again as additional
    // octets.
    const int count = f.Left();
    const OctetView digitOctets = f.Take(count);
    std::string digits;
    for (int k = 0; k < count; ++k) digits += PrintableChar(digitOctets.Bits(k, 0, 7));
    if (!digits.empty()) f.Printer().PrintLine("", "E.164 address", digits);
    return call.octets.Remaining();
}

constexpr int kNsapOctets = 20;

int DecodeNsapAddress(DecodeContext& ctx, const ParameterCall& call) {
    const OctetView& octets = call.octets;
    const int length = octets.Remaining();
    if (length <= 0) return 0;
    const std::string digits = octets.Hex(0, length);
    ctx.Printer().PrintLine("", "NSAP address", " 0x" + digits);
    if (length == kNsapOctets) {
        if (ParamInterpSeam* interp = Seams().paramInterp) {
            interp->DecodeNsapAddress(ctx, digits, "", "NSAP address");
        }
    }
    return call.octets.Remaining();
}

// ---- Link characteristics ----------------------------------------------------------------

// The four bit rates (in units of 64 bit/s) and the four CPS-SDU sizes of
// the link characteristics and the preferred link characteristics.
int DecodeLinkCharacteristics(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx, call);
    static constexpr std::string_view kRates[] = {
        "Maximum forward CPS bit rate", "Maximum backward CPS bit rate",
        "Average forward CPS bit rate", "Average backward CPS bit rate"};
    static constexpr std::string_view kSizes[] = {
        "Maximum forward CPS-SDU size", "Maximum backward CPS-SDU size",
        "Average forward CPS-SDU size", "Average backward CPS-SDU size"};
    for (const std::string_view label : kRates) {
        if (!f.Has(2)) return call.octets.Remaining();
        const auto value = static_cast<int>(f.Rest().PeekNumber(0, 2).value_or(0));
        f.Number(label, 2, "(" + std::to_string(value * 64) + " bit/s)");
    }
    for (int k = 0; k < 4; ++k) {
        const auto size = f.Octet(9 + k);
        if (!size) break;
        f.Field(*size, {0, 7, 7, "Spare", kSpare, "Spare"});
        const std::string octets = std::to_string(size->Bits(0, 0, 7)) + " octets";
        f.Field(*size, {0, 0, 6, kSizes[k], {}, octets});
    }
    return call.octets.Remaining();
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
void DecodeAudio(const DecodeContext& ctx, const ParameterCall& call, bool extended) {
    Fields f(ctx, call);
    const auto type = f.Octet(1);
    if (!type) return;
    f.Field(*type, {0, 6, 7, "Profile type", kProfileTypes, ""});
    if (extended) {
        f.Bare(*type, {0, 4, 5, "Loopback (LB)"});
        f.Bare(*type, {0, 2, 3, "Rate control (RC)"});
        f.Bare(*type, {0, 0, 1, "Synchronization (SYN)"});
    } else {
        f.Field(*type, {0, 0, 5, "Spare", kSpare, "Spare"});
    }
    const auto profile = f.Octet(2);
    if (!profile) return;
    f.Bare(*profile, {.label = "Profile identifier"});
    const auto services = f.Octet(3);
    if (!services) return;
    for (const FlagField& flag : kAudioFlags) {
        f.Field(*services, {0, flag.bit, flag.bit, flag.label, kDisabledEnabled, ""});
    }
    f.Field(*services, {0, 0, 0, "PCM companding (A/mu)", kCompanding, ""});
    f.Number("Maximum length of frame mode data", 2, "octets");
    f.Hex("Organizational unique identifier (OUI)", 3);
}

int DecodeAudioService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeAudio(ctx, call, false);
    return call.octets.Remaining();
}

int DecodeAudioExtendedService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeAudio(ctx, call, true);
    return call.octets.Remaining();
}

// Multirate and multirate extended: frame mode (and loopback), the
// multiplier and the maximum length of frame mode data.
void DecodeMultirate(const DecodeContext& ctx, const ParameterCall& call, bool extended) {
    Fields f(ctx, call);
    const auto mode = f.Octet(1);
    if (!mode) return;
    f.Field(*mode, {0, 7, 7, "Frame mode data (FRM)", kDisabledEnabled, ""});
    if (extended) {
        f.Field(*mode, {0, 6, 6, "Loopback (LB)", kDisabledEnabled, ""});
        f.Field(*mode, {0, 5, 5, "Spare", kSpare, "Spare"});
    } else {
        f.Field(*mode, {0, 5, 6, "Spare", kSpare, "Spare"});
    }
    f.Bare(*mode, {0, 0, 4, "Multiplier"});
    f.Number("Maximum length of frame mode data", 2, "octets");
}

int DecodeMultirateService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeMultirate(ctx, call, false);
    return call.octets.Remaining();
}

int DecodeMultirateExtendedService(DecodeContext& ctx, const ParameterCall& call) {
    DecodeMultirate(ctx, call, true);
    return call.octets.Remaining();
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
    Fields f(ctx, call);
    for (const Length& l : kLengths) {
        if (!f.Number(l.label, l.octets, "octets")) break;
    }
    return call.octets.Remaining();
}

int DecodeSarUnassured(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx, call);
    if (!f.Number("Maximum length of SSSAR-SDU in the forward direction", 3, "octets") ||
        !f.Number("Maximum length of SSSAR-SDU in the backward direction", 3, "octets")) {
        return call.octets.Remaining();
    }
    const auto detection = f.Octet(7);
    if (!detection) return call.octets.Remaining();
    f.Field(*detection, {0, 7, 7, "Transmission error detection (TED)", kDisabledEnabled, ""});
    f.Field(*detection, {0, 0, 6, "Spare", kSpare, "Spare"});
    return call.octets.Remaining();
}

// ---- Path type and the parameters without contents ----------------------------------------

int DecodePathType(DecodeContext& ctx, const ParameterCall& call) {
    Fields f(ctx, call);
    if (const auto codepoint = f.Octet(1)) {
        f.Bare(*codepoint, {.label = "AAL type 2 path QoS codepoint"});
    }
    return call.octets.Remaining();
}

// Test connection identifier and the two modify-support parameters: their
// presence is their meaning.
int DecodeIndicationOnly(DecodeContext& ctx, const ParameterCall& call) {
    const OctetView& octets = call.octets;
    if (octets.AtEnd()) {
        ctx.Printer().PrintLine("", "Parameter contents",
                                " none (the parameter's presence is its meaning)");
    } else {
        ctx.Printer().PrintLine("", "Parameter contents",
                                " " + IsupHexOctets(octets, octets.Remaining()));
    }
    return call.octets.Remaining();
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
