// ANSI ISUP generic name, calling geodetic location (latitude and longitude
// in degrees) and network transport (a list of the ISUP parameters it
// carries).
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

// ---- Generic name ----

constexpr ValueText kNamePresentation[] = {
    {0, "Presentation allowed"},
    {1, "Presentation restricted"},
    {2, "Blocking toggle"},
    {3, "No indication"},
};
constexpr ValueText kAvailability[] = {
    {0, "Name available/unknown"},
    {1, "Name not available"},
};
constexpr ValueText kNameTypes[] = {
    {1, "calling Name"},
    {2, "original called name"},
    {3, "redirecting name"},
};

// ---- Calling geodetic location ----

constexpr ValueText kLocationScreening[] = {
    {0, "User provided, Not verified"},
    {1, "User provided, verified and passed"},
    {2, "User provided, verified and failed"},
    {3, "network provided"},
};
constexpr ValueText kLocationPresentation[] = {
    {0, "Presentation allowed"},
    {1, "Presentation restricted"},
    {2, "Location not available"},
    {3, "spare"},
};
constexpr ValueText kShapes[] = {
    {0, "Ellipsoid Point (7 octets)"},
    {1, "Ellipsoid Point with uncertainty circle (8 octets)"},
};
constexpr ValueText kLatitudeSigns[] = {{0, "North"}, {1, "South"}};
constexpr ValueText kLongitudeSigns[] = {{0, "East"}, {1, "West"}};

constexpr double kFullScale = 8388607.0;  // 7FFFFF
constexpr int kGeodeticMinimum = 6;
constexpr int kNetworkTransportMinimum = 4;

// One coordinate from the view's first three octets: its indicator line,
// then the degrees and the degree-minute-second lines.
void PrintCoordinate(OutputPrinter& printer, const OctetView& octets, int octetNumber,
                     std::string_view name, std::string_view indicatorLabel,
                     std::span<const ValueText> signs, double range) {
    PrintIsupOctetLine(printer, "", octets, 0, octetNumber);
    const int sign = PrintIsupField(printer, octets, {0, 7, 7, indicatorLabel, signs});
    const std::string_view hemisphere = LookupText(signs, sign, "");
    const long value = octets.Bits(0, 0, 7) * 65536L + octets.ReadAt(1).value_or(0) * 256L +
                       octets.ReadAt(2).value_or(0);
    const double degrees = static_cast<double>(value) * range / kFullScale;
    const std::string word(hemisphere);
    printer.PrintLine("", name, AnsiDegreesText(degrees) + " Degrees " + word);
    printer.PrintLine("", std::string(name) + " (deg-min-sec)",
                      FormatDegMinSec(degrees) + " " + word);
}

}  // namespace

std::string AnsiDegreesText(double degrees) {
    // Half to even at the sixth decimal (the default rounding mode).
    const double rounded = std::nearbyint(degrees * 1e6) / 1e6;
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", rounded);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

void DecodeAnsiGenericName(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 1, "Presentation", kNamePresentation});
    PrintIsupField(printer, parameter, {0, 2, 3, "Spare", {}, "spare"});
    PrintIsupField(printer, parameter, {0, 4, 4, "Availability", kAvailability});
    PrintIsupField(printer, parameter, {0, 5, 7, "Type of Name", kNameTypes, "spare"});
    const int length = parameter.Remaining();
    if (length < 2) return;
    std::string name;
    for (int k = 1; k < length; ++k) name += PrintableChar(parameter.ReadAt(k).value_or(0));
    printer.PrintLine("", "Generic Name", name);
}

void DecodeAnsiCallingGeodeticLocation(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, kGeodeticMinimum)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 1, "Screening", kLocationScreening});
    PrintIsupField(
        printer, parameter,
        {0, 2, 3, "Location Presentation Restricted Indicator (LPRI)", kLocationPresentation});
    PrintIsupField(printer, parameter, {0, 4, 7, "Type of Shape", kShapes, "spare"});
    const int length = parameter.Remaining();
    if (length < 7) return;
    PrintCoordinate(printer, OctetsAt(parameter, 1, 3), 2, "Latitude", "Latitude Indicator (LAT)",
                    kLatitudeSigns, 90);
    PrintCoordinate(printer, OctetsAt(parameter, 4, 3), 5, "Longitude", "Longitude Indicator (LON)",
                    kLongitudeSigns, 180);
    if (length < 8) return;
    PrintIsupField(printer, parameter, {7, 0, 7, "Uncertainty Code"});
}

void DecodeAnsiNetworkTransport(DecodeContext& ctx, const OctetView& octets, int length) {
    if (IsupLengthBelow(ctx.Printer(), OctetsAt(octets, 0, length), kNetworkTransportMinimum)) {
        return;
    }
    constexpr std::string_view kIndent = " ";
    int p = 0;
    while (p < length) {
        const int code = octets.ReadAt(p).value_or(0);
        const std::string name = IsIsupParameterDefined(ctx, code) ? GetIsupParameterName(ctx, code)
                                                                   : "UNRECOGNIZED PARAMETER";
        ctx.Printer().PrintLine(kIndent, "ISUP Parameter", std::to_string(code) + ", " + name);
        // A code octet that ends the parameter has no length octet of its
        // own: the octet after it is looked at but not taken.
        const int embedded =
            (p + 1 < length ? octets.ReadAt(p + 1) : octets.Peek(p + 1)).value_or(0);
        ctx.Printer().PrintLine(kIndent, "Parameter Length Indicator", std::to_string(embedded));
        if (p + 2 + embedded > length) {
            ctx.Printer().PrintLine(kIndent, "ERROR",
                                    "Parameter length more than NETWORK TRANSPORT parameter");
            return;
        }
        std::string contents;
        for (int k = 0; k < embedded; ++k) {
            contents += ' ';
            contents += octets.Hex(p + 2 + k);
        }
        ctx.Printer().PrintLine(kIndent, "Parameter Contents ( Hex Octets)", contents);
        p += 2 + embedded;
    }
}

}  // namespace quorvan
