#include "callcontrol/ParameterDispatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/CallControlEngine.h"
#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/bicc/BiccDecoders.h"
#include "callcontrol/dss1/Dss1Elements.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "callcontrol/isup/UkIsupDecoders.h"
#include "callcontrol/isup/WendrikDecoders.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

// A decode number that another number's decoder serves, or that hands its
// decoder a caption. Numbers not listed are served by the decoder registered
// under the number itself.
struct DecodeNumberRow {
    int number;
    int decoder;  // the number the decoder is registered under; 0: nothing printed
    std::string_view caption;
};

constexpr int kNothing = 0;
constexpr int kItuUserServiceInfo = 1029;
constexpr int kItuPointCode = 1030;

constexpr DecodeNumberRow kDecodeNumberRows[] = {
    {1000, kNothing, ""},
    {2000, kNothing, ""},
    {3000, kNothing, ""},
    {2003, 1003, ""},
    {2006, 1006, ""},
    {1010, 1010, "Calling Party Number"},
    {2015, 1015, ""},
    {2016, 1016, ""},
    {2022, 1022, ""},
    {1029, kItuUserServiceInfo, ""},
    {1048, kItuUserServiceInfo, ""},
    {1043, kItuPointCode, ""},
    {2032, 1032, ""},
    {2034, 1034, ""},
    {2037, 1037, ""},
    {2039, 1039, ""},
    {1040, 1040, "Original called number"},
    {1111, 1040, "Called IN number"},
    {1045, 1049, "Call history information"},
    {1049, 1049, "Propagation delay counter"},
    {2058, 1058, ""},
    {2061, 1061, ""},
    {2011, 2011, "Redirecting number"},
    {2040, 2011, "Original called number"},
    {3010, 3010, "Calling Party Number"},
    {3036, 1036, ""},
    {3037, 1001, ""},
    {3040, 3040, "Original called number"},
    {3063, 1063, ""},
    {5120, 5120, ""},
};

constexpr int kDss1OctetsFirst = 9000;
constexpr int kDss1OctetsLast = 9999;

const DecodeNumberRow* FindRow(int number) {
    for (const DecodeNumberRow& row : kDecodeNumberRows) {
        if (row.number == number) return &row;
    }
    return nullptr;
}

// Calls the decoder registered under the number; false when there is none.
bool CallRegistered(DecodeContext& ctx, int number, const OctetView& parameter,
                    std::string_view caption) {
    const DecodeNumberDecoder decoder = FindDecodeNumber(kCallControlDispatcher, number);
    if (decoder == nullptr) return false;
    decoder(ctx, {.octets = parameter, .caption = caption});
    return true;
}

void DecodePointCode(DecodeContext& ctx, const OctetView& parameter) {
    PrintIsupPointCode(ctx, parameter);
}

// "Octet-<n>" lines of count octets from the view's cursor; an octet
// outside the view prints as 0.
void PrintOctetLines(OutputPrinter& printer, const OctetView& octets, int count,
                     std::string_view indent) {
    for (int k = 0; k < count; ++k) {
        printer.PrintLine(indent, "Octet-" + std::to_string(k + 1), HexFieldText(octets, k));
    }
}

std::string DecimalText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

}  // namespace

void DecodeParameterByNumber(DecodeContext& ctx, int decodeNumber, const OctetView& parameter) {
    if (decodeNumber >= kDss1OctetsFirst && decodeNumber <= kDss1OctetsLast) {
        PrintDss1ElementOctets(ctx, decodeNumber, parameter);
        return;
    }
    const DecodeNumberRow* row = FindRow(decodeNumber);
    if (row != nullptr && row->decoder == kNothing) return;
    const int decoder = row != nullptr ? row->decoder : decodeNumber;
    const std::string_view caption = row != nullptr ? row->caption : std::string_view();
    if (!CallRegistered(ctx, decoder, parameter, caption)) {
        PrintParameterOctets(ctx.Printer(), parameter, "");
    }
}

void PrintParameterOctets(OutputPrinter& printer, const OctetView& octets,
                          std::string_view indent) {
    PrintOctetLines(printer, octets, octets.Remaining(), indent);
}

void PrintDss1ElementOctets(DecodeContext& ctx, int decodeNumber, const OctetView& contents) {
    // Elements coded as the ITU-T ISUP parameters are decoded by their decoders.
    if (decodeNumber >= 1000 && decodeNumber <= 1999) {
        DecodeParameterByNumber(ctx, decodeNumber, contents);
        return;
    }
    // The element decoders of their own (9000 + the element identifier);
    // a number without one prints the octets.
    if (decodeNumber >= kDss1OctetsFirst && decodeNumber <= kDss1OctetsLast && !contents.AtEnd() &&
        CallRegistered(ctx, decodeNumber, contents, "")) {
        return;
    }
    PrintParameterOctets(ctx.Printer(), contents, "");
}

void PrintIsupInvalidLength(OutputPrinter& printer, const OctetView& octets) {
    printer.PrintLine("", "", "ERROR : Invalid 'Len Ind' value");
    const int length = octets.Remaining();
    if (length < 1) return;
    printer.PrintLine("", "", "Raw Octets printed below");
    printer.PrintLine(
        "", "", length == 1 ? std::string("Octet-1") : "Octet-1 to " + std::to_string(length));
    printer.PrintLine("", length == 1 ? "Hex octet" : "Hex octets", IsupHexOctets(octets, length));
}

int PrintIsupPointCode(DecodeContext& ctx, const OctetView& code) {
    const int standard = ctx.Message().Get_MTPSCCPType();
    if (standard == 2 || standard == 4) {
        if (code.Remaining() != 2) {
            PrintIsupInvalidLength(ctx.Printer(), code);
            return 0;
        }
        // The least significant octet comes first.
        const int low = code.ReadAt(0).value_or(0);
        const int high = code.Bits(1, 0, standard == 2 ? 6 : 8);
        ctx.Printer().PrintLine("", "Signalling Point", " " + std::to_string(low + 256 * high));
        return 2;
    }
    if (standard == 1 || standard == 3) {
        if (code.Remaining() != 3) {
            PrintIsupInvalidLength(ctx.Printer(), code);
            return 0;
        }
        OctetView octets = code;
        const int member = octets.U8();
        const int cluster = octets.U8();
        const int network = octets.U8();
        ctx.Printer().PrintLine("", "Signalling Point",
                                " " + std::to_string(network) + "-" + std::to_string(cluster) +
                                    "-" + std::to_string(member));
        return 3;
    }
    return 0;
}

void PrintIsupNetworkIdentity(OutputPrinter& printer, const OctetView& identity) {
    printer.PrintLine("", "Network Identity (NI)", identity.Hex(0, 2));
}

void DecodeEmbeddedIsupParameters(DecodeContext& ctx, const OctetView& run,
                                  std::string_view indentText, bool codesAreIsup,
                                  bool& printNameAndLength) {
    auto& s = GetCallControlState(ctx);
    EnsureCallControlConfiguration(ctx, s.protocolWord, ctx.Options().GetIsupConfigFileName(),
                                   true);
    ctx.Printer().SetProtocolName("ISUP");
    ctx.Printer().SetPrintAlignLeft(0);
    OctetView items = run;
    int remaining = items.ReadAt(0).value_or(0);
    items.Skip(1);
    const std::string laterIndent = std::string(indentText) + " ";
    bool first = true;
    while (remaining > 0) {
        // The item's code and length octets.
        const OctetView item = items.Sub(2);
        int code = item.ReadAt(0).value_or(0);
        // A code of another numbering is shown and decoded as its ISUP code.
        if (!codesAreIsup) code = code == 4 ? 29 : (code == 124 || code == 125) ? 3 : 255;
        if (printNameAndLength) {
            const std::string_view nameIndent = first ? std::string_view() : laterIndent;
            const std::string name =
                config::Upper(s.Tables().parameters[static_cast<std::size_t>(code)].name);
            ctx.Printer().PrintLine(nameIndent, name, "0x" + TwoHexDigits(code));
            if (s.underline) ctx.Printer().PrintLine(nameIndent, std::string(name.size(), '-'), "");
        }
        first = false;
        const int length = item.ReadAt(1).value_or(0);
        if (printNameAndLength)
            ctx.Printer().PrintLine(laterIndent, "Length Indicator", std::to_string(length));
        DecodeParameterContents(ctx, code, items.Sub(length), indentText);
        remaining -= length + 2;
    }
    ctx.Printer().SetProtocolName("");
    ctx.Printer().SetPrintAlignLeft(-1);
}

void DecodeUserServiceInfo(DecodeContext& ctx, const OctetView& parameter,
                           std::string_view caption) {
    if (!CallRegistered(ctx, kItuUserServiceInfo, parameter, caption)) {
        PrintParameterOctets(ctx.Printer(), parameter, "");
    }
}

bool IsIsupParameterDefined(DecodeContext& ctx, int code) {
    return code >= 1 && code < kCallControlCodes &&
           GetCallControlState(ctx).Tables().parameters[static_cast<std::size_t>(code)].defined;
}

std::string GetIsupParameterName(DecodeContext& ctx, int code) {
    if (!IsIsupParameterDefined(ctx, code)) return {};
    return config::Upper(TrimText(
        GetCallControlState(ctx).Tables().parameters[static_cast<std::size_t>(code)].name, " "));
}

std::string FormatDegMinSec(double degrees) {
    if (degrees > 360) return "Can not convert degrees to Deg-Min-Sec";
    const double whole = std::trunc(degrees);
    const double minutesExact = (degrees - whole) * 60;
    const double minutes = std::trunc(minutesExact);
    const float seconds = static_cast<float>((minutesExact - minutes) * 60);
    const float rounded = std::round(seconds * 100.0F) / 100.0F;
    return DecimalText(whole) + "-" + DecimalText(minutes) + "-" + DecimalText(rounded);
}

void RegisterCallControlParameterDecoders() {
    RegisterDecodeNumber(kCallControlDispatcher, kItuPointCode, Viewed<DecodePointCode>);
    RegisterItuIsupDecoders();
    RegisterAnsiIsupDecoders();
    RegisterUkIsupDecoders();
    RegisterWendrikDecoders();
    RegisterBiccDecoders();
    RegisterDss1ElementDecoders();
}

}  // namespace quorvan
