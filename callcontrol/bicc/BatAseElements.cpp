// The decoders of the BAT ASE information elements, the parameters of BICC
// variants (event information, carrier selection information) and the
// variable store the BICC decoders keep their state in.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/CallControlEngine.h"
#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/bicc/BiccDecoders.h"
#include "callcontrol/bicc/BiccElements.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"
#include "platform/UserInterface.h"

namespace quorvan {
namespace {

constexpr int kIpRtp = 4;
constexpr int kFirstTextProtocol = 32;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// ---- Tables ----

constexpr RangeText kActions[] = {
    {0, 0, "no indication"},
    {1, 1, "connect backward"},
    {2, 2, "connect forward"},
    {3, 3, "connect forward, no notification"},
    {4, 4, "connect forward, plus notification"},
    {5, 5, "connect forward, no notification + selected codec"},
    {6, 6, "connect forward, plus notification + selected codec"},
    {7, 7, "use idle"},
    {8, 8, "connected"},
    {9, 9, "switched"},
    {10, 10, "selected codec"},
    {11, 11, "modify codec"},
    {12, 12, "successful codec modification"},
    {13, 13, "codec modification failure"},
    {14, 14, "mid-call codec negotiation"},
    {15, 15, "modify to selected codec information"},
    {16, 16, "mid-call codec negotiation failure"},
    {17, 17, "start signal, notify"},
    {18, 18, "start signal, no notify"},
    {19, 19, "stop signal, notify"},
    {20, 20, "stop signal, no notify"},
    {21, 21, "start signal acknowledge"},
    {22, 22, "start signal reject"},
    {23, 23, "stop signal acknowledge"},
    {24, 24, "bearer redirect"},
    {25, 223, "spare"},
    {224, 255, "reserved for national use"},
};

constexpr RangeText kOrganizations[] = {
    {0, 0, "no indication"}, {1, 1, "ITU-T"},
    {2, 2, "ETSI"},          {3, 33, "reserved for use by IMT-2000 family members"},
    {34, 223, "spare"},      {224, 255, "reserved for national use"},
};

constexpr RangeText kItuCodecs[] = {
    {0, 0, "no indication"},
    {1, 1, "G.711 64 kbit/s A-law (ITU-T)"},
    {2, 2, "G.711 64 kbit/s u-law (ITU-T)"},
    {3, 3, "G.711 56 kbit/s A-law"},
    {4, 4, "G.711 56 kbit/s m-law"},
    {5, 5, "G.722 (SB-ADPCM)"},
    {6, 6, "G.723.1"},
    {7, 7, "Annex A/G.723.1 (silence suppression)"},
    {8, 8, "G.726 (ADPCM)"},
    {9, 9, "G.727 (Embedded ADPCM)"},
    {10, 10, "G.728"},
    {11, 11, "G.729 (CS-ACELP)"},
    {12, 12, "Annex B/G.729 (silence suppression)"},
};

constexpr RangeText kEtsiCodecs[] = {
    {0, 0, "GSM FR"},        {1, 1, "GSM HR"},
    {2, 2, "GSM EFR"},       {3, 3, "(GSM) FR AMR"},
    {4, 4, "(GSM) HR AMR"},  {5, 5, "UMTS AMR"},
    {6, 6, "UMTS AMR2"},     {7, 7, "TDMA EFR"},
    {8, 8, "PDC EFR"},       {9, 9, "FR AMR-WB"},
    {10, 10, "UMTS AMR-WB"}, {11, 11, "OHR AMR"},
    {12, 12, "OFR AMR-WB"},  {13, 13, "OHR AMR-WB"},
    {14, 14, "spare"},       {15, 15, "Codec extension"},
};

// The rates of an active or supported codec set, bit 7 first.
constexpr std::string_view kRates[] = {" 12.2", " 10.2", " 7.95", " 7.4",
                                       " 6.7",  " 5.90", " 5.15", " 4.75"};

constexpr RangeText kOptimisation[] = {{0, 0, "not supported"}, {1, 1, "supported"}};

constexpr RangeText kReportReasons[] = {
    {0, 0, "no indication"},
    {1, 1, "information element non-existent or not implemented"},
    {2, 2, "BICC data with unrecognised information element, discarded"},
    {3, 223, "spare"},
    {224, 255, "reserved for national use"},
};

constexpr RangeText kBearerCharacteristics[] = {
    {0, 0, "no indication"}, {1, 1, "AAL type 1"},
    {2, 2, "AAL type 2"},    {3, 3, "Structured AAL type 1"},
    {4, 4, "IP/RTP"},        {5, 5, "TDM (reserved for use by ITU-T Rec. Q.1950)"},
    {6, 223, "spare"},       {224, 255, "reserved for national use"},
};

constexpr RangeText kVersionError[] = {
    {0, 0, "No indication"}, {1, 1, "Version Error Indication, BCTP version not supported"}};
constexpr RangeText kTunnelledProtocols[] = {
    {0, 23, "spare (binary encoded protocols)"},
    {24, 31, "reserved for national use (binary encoded protocols)"},
    {32, 32, "IPBCP (text encoded)"},
    {33, 33, "spare (text encoded protocol)"},
    {34, 34, "not used"},
    {35, 56, "spare (text encoded protocols)"},
    {57, 63, "reserved for national use (text encoded protocols)"},
};
constexpr RangeText kProtocolError[] = {
    {0, 0, "No indication"},
    {1, 1, "Protocol Error Indication, Bearer Control Protocol not supported"}};

constexpr RangeText kTunnelling[] = {{0, 0, "no indication"}, {1, 1, "tunnelling to be used"}};

constexpr RangeText kSignalTypes[] = {
    {0, 0, "DTMF 0"},
    {1, 1, "DTMF 1"},
    {2, 2, "DTMF 2"},
    {3, 3, "DTMF 3"},
    {4, 4, "DTMF 4"},
    {5, 5, "DTMF 5"},
    {6, 6, "DTMF 6"},
    {7, 7, "DTMF 7"},
    {8, 8, "DTMF 8"},
    {9, 9, "DTMF 9"},
    {10, 10, "DTMF *"},
    {11, 11, "DTMF #"},
    {12, 12, "DTMF A"},
    {13, 13, "DTMF B"},
    {14, 14, "DTMF C"},
    {15, 15, "DTMF D"},
    {16, 63, "spare"},
    {64, 64, "Dial tone"},
    {65, 65, "PABX internal dial tone"},
    {66, 66, "special dial tone"},
    {67, 67, "second dial tone"},
    {68, 68, "ringing tone"},
    {69, 69, "special ringing tone"},
    {70, 70, "busy tone"},
    {71, 71, "congestion tone"},
    {72, 72, "special information tone"},
    {73, 73, "warning tone"},
    {74, 74, "intrusion tone"},
    {75, 75, "call waiting tone"},
    {76, 76, "pay tone"},
    {77, 77, "payphone recognition tone"},
    {78, 78, "comfort tone"},
    {79, 79, "tone on hold"},
    {80, 80, "record tone"},
    {81, 81, "Caller waiting tone"},
    {82, 82, "positive indication tone"},
    {83, 83, "negative indication tone"},
    {84, 223, "spare"},
    {224, 255, "reserved for national use"},
};

constexpr RangeText kEvents[] = {
    {1, 1, "alerting"},
    {2, 2, "progress"},
    {3, 3, "in-band information or an appropriate pattern is now available"},
    {4, 6, "reserved"},
    {8, 8, "notification for supplementary services"},
    {111, 111, "reserved for service information included"},
    {127, 127, "reserved"},
};
constexpr RangeText kPresentationRestricted[] = {{0, 0, "no indication"},
                                                 {1, 1, "presentation restricted"}};

constexpr RangeText kCarrierSelections[] = {
    {0, 0, ", no indication (default)"},
    {1, 1, ", selected carrier identification code presubscribed and not dialled by calling party"},
    {2, 2, ", selected carrier identification code presubscribed and dialled by calling party"},
    {3, 3,
     ", reserved for selected carrier identification code presubscribed, input by calling party "
     "undetermined"},
    {4, 4, ", selected carrier identification code not presubscribed and dialled by calling party"},
    {5, 5, ", reserved for primary preferred carrier of the charged party."},
    {6, 6, ", reserved for alternate preferred carrier of the charged party."},
    {7, 7,
     ", reserved for selected carrier identification presubscription unknown(verbal) "
     "instructions from the calling party."},
    {8, 8,
     ", reserved for selected carrier identification presubscription unknown(verbal) "
     "instructions from the charged party."},
    {9, 9, ", reserved for emergency call handling."},
    {10, 254, ", spare"},
    {255, 255, ", reserved"},
};

// ---- Helpers ----

// The hex digits of the octets, in order or last octet first; the octets
// are read (marked) and their values collected.
std::string HexDigits(const OctetView& octets, bool reversed,
                      std::vector<std::uint8_t>* values = nullptr) {
    std::string digits;
    const int count = octets.Remaining();
    for (int k = 0; k < count; ++k) {
        const int octet = octets.ReadAt(reversed ? count - 1 - k : k).value_or(0);
        digits += kHexDigits[static_cast<std::size_t>(octet >> 4)];
        digits += kHexDigits[static_cast<std::size_t>(octet & 0xF)];
        if (values != nullptr) values->push_back(static_cast<std::uint8_t>(octet));
    }
    return digits;
}

// The decimal text of an unsigned big-endian number of any length.
std::string DecimalOf(const std::vector<std::uint8_t>& octets) {
    // Little-endian limbs of nine decimal digits each.
    constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs{0};
    for (const std::uint8_t octet : octets) {
        std::uint64_t carry = octet;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t v = static_cast<std::uint64_t>(limb) * 256 + carry;
            limb = static_cast<std::uint32_t>(v % kBase);
            carry = v / kBase;
        }
        while (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    std::string text = std::to_string(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        const std::string part = std::to_string(*it);
        text += std::string(9 - part.size(), '0') + part;
    }
    return text;
}

// The group of the call's stored characteristics: the call instance code
// as an unsigned 32-bit number in decimal.
std::string CallGroup(DecodeContext& ctx) {
    return "BICC_CIC_" + std::to_string(static_cast<std::uint32_t>(GetMessageCic(ctx)));
}

// " <bit map>, 0x<hex>" of the field, under its label.
int PrintHexField(OutputPrinter& printer, const OctetView& octet, std::string_view label,
                  int lowBit = 0, int highBit = 7) {
    return PrintField(printer, octet, "", {0, lowBit, highBit, label}, kIsupHexFieldForm);
}

// The field's value alone, under its label.
int PrintBareField(OutputPrinter& printer, const OctetView& octet, std::string_view label,
                   int lowBit, int highBit) {
    return PrintField(printer, octet, "", {0, lowBit, highBit, label}, kIsupBareFieldForm);
}

void PrintRateSet(OutputPrinter& printer, const OctetView& octet, std::string_view label,
                  std::string_view word) {
    PrintHexField(printer, octet, label);
    const std::string off = "not " + std::string(word);
    for (int k = 0; k < 8; ++k) {
        const int bit = 7 - k;
        const std::array<RangeText, 2> texts = {{{0, 0, off}, {1, 1, word}}};
        PrintIsupField(
            printer, octet,
            {0, bit, bit, kRates[static_cast<std::size_t>(k)], std::span<const RangeText>(texts)});
    }
}

// The three "Config Mode" lines and the optimisation mode of an AMR-WB
// configuration, each value after the prefix.
void PrintWidebandModes(DecodeContext& ctx, std::string_view prefix, std::string_view word) {
    for (const std::string_view mode : {"12,65", "8,85", "6,60"}) {
        ctx.Printer().PrintLine("", "Config Mode", std::string(prefix) + std::string(mode));
    }
    ctx.Printer().PrintLine("", "Optimisation Mode", std::string(prefix) + std::string(word));
}

void PrintWidebandConfiguration(DecodeContext& ctx, const OctetView& octet, int codecType) {
    const int code = PrintHexField(ctx.Printer(), octet, "Config-WB-Code", 0, 3);
    PrintHexField(ctx.Printer(), octet, "Spare", 4, 7);
    const bool allModes = codecType == 10 || codecType == 12;
    if (!allModes) {
        if (code == 0) PrintWidebandModes(ctx, " ", "Forbidden");
        return;
    }
    switch (code) {
        case 0:
        case 1:
            PrintWidebandModes(ctx, " ", code == 0 ? "Forbidden" : "Allowed");
            break;
        case 2:
        case 3:
            ctx.Printer().PrintLine("", "Config Mode", " 15,85");
            PrintWidebandModes(ctx, " ", code == 2 ? "Forbidden" : "Allowed");
            break;
        case 4:
            ctx.Printer().PrintLine("", "Config Mode", " 23,85");
            PrintWidebandModes(ctx, " ", "Forbidden");
            break;
        case 5:
            ctx.Printer().PrintLine("", "Config Mode", "  23,85");
            PrintWidebandModes(ctx, "  ", "Allowed");
            break;
        default:
            break;
    }
}

// The protocol text of a bearer control information: one "Parameter" line
// and its hex line per CR LF ended line.
void PrintProtocolText(DecodeContext& ctx, const OctetView& octets) {
    std::string text;
    std::string hex;
    bool carriageReturn = false;
    const auto flush = [&] {
        ctx.Printer().PrintLine("", "Parameter", " (text) " + text);
        ctx.Printer().PrintLine("", "", " (hex)  " + hex);
        text.clear();
        hex.clear();
    };
    for (int k = 0; k < octets.Remaining(); ++k) {
        const int octet = octets.ReadAt(k).value_or(0);
        if (octet == 13) {
            carriageReturn = true;
            continue;
        }
        if (octet == 10) {
            if (carriageReturn) {
                flush();
            } else {
                platform::MessageBox box;
                box.text = "Error : LF without preceeding CR";
                ctx.Reports().ShowMessage(box);
            }
            carriageReturn = false;
            continue;
        }
        carriageReturn = false;
        // Control characters print as a blank: no octet ends or splits a line.
        text += PrintableChar(octet);
        hex += kHexDigits[static_cast<std::size_t>(octet >> 4)];
        hex += kHexDigits[static_cast<std::size_t>(octet & 0xF)];
        hex += ' ';
    }
    if (!text.empty()) flush();
}

// An identifier's name in the compatibility report: the walker's names,
// but for the interworking function address and the spare values.
std::string_view ReportedName(int identifier) {
    if (identifier == 3) return "Interworking Function Address";
    if (identifier == 0 || (identifier >= 16 && identifier <= 223)) return "Spare";
    return LookupText(std::span<const RangeText>(kBatIdentifierNames), identifier, "Spare");
}

struct ElementRow {
    int identifier;
    BatElementDecoder decode;
};

constexpr ElementRow kElements[] = {
    {1, DecodeBatActionIndicator},
    {2, DecodeBatBackboneConnectionId},
    {3, DecodeBatBiwfAddress},
    {4, DecodeBatCodecList},
    {5, DecodeBatSingleCodec},
    {6, DecodeBatCompatibilityReport},
    {7, DecodeBatBearerNetworkCharacteristics},
    {8, DecodeBatBearerControlInformation},
    {9, DecodeBatBearerControlTunnelling},
    {10, DecodeBatBearerControlUnitId},
    {11, DecodeBatSignal},
    {14, DecodeBatSignalType},
    {15, DecodeBatDuration},
};

}  // namespace

// ---- The variable store ----

void BiccVarSave(DecodeContext& ctx, const std::string& group, const std::string& name,
                 const std::string& value) {
    if (ScriptSeam* script = Seams().script) script->VarSave(ctx, group, name, value, 0);
}

std::string BiccVarRead(DecodeContext& ctx, const std::string& group, const std::string& name) {
    if (ScriptSeam* script = Seams().script) return script->VarRead(ctx, group, name);
    return {};
}

void BiccVarDelete(DecodeContext& ctx, const std::string& group, const std::string& name) {
    if (ScriptSeam* script = Seams().script) script->VarDelete(ctx, group, name);
}

long long BiccVarNumber(DecodeContext& ctx, const std::string& group, const std::string& name) {
    const std::string text = BiccVarRead(ctx, group, name);
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

BatElementDecoder FindBatElementDecoder(int identifier) {
    for (const ElementRow& row : kElements) {
        if (row.identifier == identifier) return row.decode;
    }
    return nullptr;
}

// ---- Element decoders ----

void DecodeBatActionIndicator(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() != 1) return;
    const int action =
        PrintIsupField(ctx.Printer(), contents, {0, 0, 7, "Action Indicator", kActions});
    if (action == 5 || action == 6 || action == 10) {
        BiccVarSave(ctx, kBiccGroup, "blnSelectedCodec", "True");
    }
}

void DecodeBatBackboneConnectionId(DecodeContext& ctx, const OctetView& contents) {
    std::vector<std::uint8_t> octets;
    const std::string digits = HexDigits(contents, false, &octets);
    ctx.Printer().PrintLine("", "Backbone Network Connection Identifier",
                            " 0x" + digits + ", " + DecimalOf(octets));
}

void DecodeBatBiwfAddress(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() < 20) return;
    constexpr std::string_view kLabel = "Bearer Interworking Function Address";
    const std::string digits = HexDigits(contents, false);
    ctx.Printer().PrintLine("", kLabel, "H'" + digits);
    if (ParamInterpSeam* interp = Seams().paramInterp) {
        interp->DecodeNsapAddress(ctx, digits, "", std::string(kLabel));
    }
}

void DecodeBatCodecList(DecodeContext& ctx, const OctetView& contents) {
    DecodeBatAseElements(ctx, MessageView(ctx, contents.Position()), contents.Remaining() - 1);
}

void DecodeBatSingleCodec(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() < 2) return;
    OutputPrinter& printer = ctx.Printer();
    const int organization =
        PrintIsupField(printer, contents, {0, 0, 7, "Organization Identifier", kOrganizations});
    if (organization == 1) {
        PrintIsupField(printer, contents, {1, 0, 7, "Codec Type", kItuCodecs, "spare"});
        return;
    }
    if (organization != 2) return;
    const int codec =
        PrintIsupField(printer, contents, {1, 0, 7, "Codec Type", kEtsiCodecs, "reserved"});
    OctetView configuration = contents.Rest();
    configuration.Skip(2);
    const int octets = configuration.Remaining();  // configuration octets present
    if (octets < 1) return;
    if (codec == 9 || codec == 10 || codec == 12 || codec == 13) {
        PrintWidebandConfiguration(ctx, configuration, codec);
        return;
    }
    PrintRateSet(printer, configuration.Sub(1), "Active Codec Set", "active");
    if (octets < 2) return;
    PrintRateSet(printer, configuration.Sub(1), "Supported Codec Set", "supported");
    if (octets < 3) return;
    const OctetView modes = configuration.Sub(1);
    PrintHexField(printer, modes, "Optimisation Mode and MACS");
    PrintIsupField(printer, modes, {0, 0, 2, " MACS", {}, "Number of codec modes allowed"});
    PrintIsupField(printer, modes, {0, 3, 3, " Optimisation of the ACS", kOptimisation});
    PrintBareField(printer, modes, " Spare", 4, 7);
    while (!configuration.AtEnd()) {
        PrintHexField(printer, configuration.Sub(1), "Optional Codec Configuration");
    }
}

void DecodeBatCompatibilityReport(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() < 2) return;
    OutputPrinter& printer = ctx.Printer();
    OctetView octets = contents;
    PrintIsupField(printer, octets.Sub(1), {0, 0, 7, "Report Reason", kReportReasons});
    printer.PrintLine("", "Diagnostics", "");
    // Whole groups of identifier and index only: the element's last octets
    // never borrow from what follows it.
    for (int k = 1; octets.Has(3); ++k) {
        const OctetView group = octets.Sub(3);
        const int identifier = PrintField(
            printer, group, "", {0, 0, 7, "Identifier-" + std::to_string(k)}, kIsupBareFieldForm);
        const int high =
            PrintField(printer, group, "", {1, 0, 7, "Index Octet-1"}, kIsupBareFieldForm);
        const int low =
            PrintField(printer, group, "", {2, 0, 7, "Index Octet-2"}, kIsupBareFieldForm);
        const int value = 256 * high + low;
        printer.PrintLine("", "Index", " " + std::to_string(value));
        if (value != 0) continue;
        printer.PrintLine("", "",
                          "According to Q.765.5 Table 12. Identifier value " +
                              std::to_string(identifier) + "=" +
                              std::string(ReportedName(identifier)));
    }
}

void DecodeBatBearerNetworkCharacteristics(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() != 1) return;
    const int value = PrintIsupField(
        ctx.Printer(), contents,
        {0, 0, 7, "Bearer Network connection Characteristics", kBearerCharacteristics});
    BiccVarSave(ctx, CallGroup(ctx), "intBncChar", std::to_string(value));
}

void DecodeBatBearerControlInformation(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() < 3) return;
    if (BiccVarNumber(ctx, CallGroup(ctx), "intBncChar") != kIpRtp) return;
    OutputPrinter& printer = ctx.Printer();
    OctetView octets = contents;
    const OctetView o1 = octets.Sub(1);
    PrintHexField(printer, o1, "BCTP Indicator field. Octet-1");
    PrintBareField(printer, o1, "BCTP Version Indicator", 0, 4);
    PrintBareField(printer, o1, "Spare (always 1)", 5, 5);
    PrintIsupField(printer, o1, {0, 6, 6, "BVEI", kVersionError});
    PrintBareField(printer, o1, "Spare (always 0)", 7, 7);
    const OctetView o2 = octets.Sub(1);
    PrintHexField(printer, o2, "BCTP Indicator field. Octet-2");
    const int protocol =
        PrintIsupField(printer, o2, {0, 0, 5, "Tunnelled Protocol Indicator", kTunnelledProtocols});
    PrintIsupField(printer, o2, {0, 6, 6, "TPEI", kProtocolError});
    PrintBareField(printer, o2, "Spare (always 0)", 7, 7);
    if (protocol < kFirstTextProtocol) return;
    PrintProtocolText(ctx, octets);
}

void DecodeBatBearerControlTunnelling(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() != 1) return;
    OutputPrinter& printer = ctx.Printer();
    PrintHexField(printer, contents, "Octet-1");
    PrintIsupField(printer, contents,
                   {0, 0, 0, "Bearer Control Tunnelling Indicator", kTunnelling});
    PrintBareField(printer, contents, "Spare", 1, 7);
}

void DecodeBatBearerControlUnitId(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() < 2) return;
    const int n = PrintBareField(ctx.Printer(), contents, "Network ID Length indicator", 0, 7);
    // A network ID that fills the element leaves no local identifier.
    if (contents.Remaining() - n - 1 < 1) return;
    std::vector<std::uint8_t> octets;
    const std::string digits =
        HexDigits(OctetsAt(contents, 1 + n, contents.Remaining() - n - 1), true, &octets);
    ctx.Printer().PrintLine("", "Local BCU-ID", " 0x" + digits + ", " + DecimalOf(octets));
}

void DecodeBatSignal(DecodeContext& ctx, const OctetView& contents) {
    DecodeBatAseElements(ctx, MessageView(ctx, contents.Position()), contents.Remaining() - 1);
}

void DecodeBatSignalType(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() < 1) return;
    PrintIsupField(ctx.Printer(), contents, {0, 0, 7, "Signal Type", kSignalTypes});
}

void DecodeBatDuration(DecodeContext& ctx, const OctetView& contents) {
    if (contents.Remaining() < 2) return;
    const int value = contents.Rest().U16();
    ctx.Printer().PrintLine("", "Duration", " " + std::to_string(value) + " milliseconds");
}

// ---- Parameters of BICC variants ----

void DecodeBiccEventInformation(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 6, "Event indicator (GFEDCBA)", kEvents, "spare"});
    PrintIsupField(
        printer, parameter,
        {0, 7, 7, "Event presentation restricted indicator (H)", kPresentationRestricted});
}

void DecodeBiccCarrierSelectionInformation(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    const std::string value = " " + HexFieldText(parameter, 0);
    ctx.Printer().PrintLine(
        "", "Carrier Selection Information",
        value + std::string(LookupText(std::span<const RangeText>(kCarrierSelections),
                                       parameter.Peek().value_or(0), "")));
}

// ---- Registration ----

void RegisterBiccDecoders() {
    RegisterDecodeNumber(kCallControlDispatcher, 5120, Viewed<DecodeBiccApplicationTransport>);
    RegisterDecodeNumber(kCallControlDispatcher, 6036, Viewed<DecodeBiccEventInformation>);
    RegisterDecodeNumber(kCallControlDispatcher, 6238,
                         Viewed<DecodeBiccCarrierSelectionInformation>);
}

}  // namespace quorvan
