// The Wendrik parameters of their own: transmission medium requirement,
// data call set-up element, ISDN access indicator, calling party's
// category, backward call indicator and cause value, and the registration
// of every Wendrik decode number. The called party number and the user
// service information are the ITU-T decoders' variants (IsupAddress.cpp,
// IsupUserServiceInfo.cpp).
#include "callcontrol/isup/WendrikDecoders.h"

#include <string>
#include <string_view>

#include "callcontrol/ParameterDecoderRows.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr RangeText kTransmissionMedium[] = {
    {0, 0, "Speech"},
    {1, 1, "64 kbit/s restricted"},
    {2, 2, "64 kbit/s unrestricted"},
    {3, 3, "3.1 kHz audio"},
    {4, 10, "not used"},
    {11, 255, "Spare"},
};

constexpr RangeText kCallingPartysCategory[] = {
    {0, 9, "not used"},   {10, 10, "ordinary calling subscriber"},
    {11, 12, "not used"}, {13, 13, "test call"},
    {14, 14, "Spare"},    {15, 15, "not used"},
    {16, 255, "Spare"},
};

constexpr RangeText kIsdnAccess[] = {
    {0, 0, "originating access non-ISDN"},
    {1, 1, "originating access ISDN"},
};

constexpr RangeText kBackwardCall[] = {
    {0, 0, "no indication"},
    {1, 1, "in band information (not supported)"},
};

// ---- Data call set-up element ----

constexpr int kDataSetupLength = 20;
constexpr std::string_view kReserved = "Reserved";
constexpr std::string_view kUnknown = "Unknown";

constexpr RangeText kProtocolDiscriminators[] = {{0, 0, "User specified protocol"}};
constexpr RangeText kSegmentTypes[] = {{1, 1, "Setup Information"}};
constexpr ValueText kServiceOptions[] = {
    {4, "Asynchronous data rate 1"},
    {5, "Group 3 fax rate set 1"},
    {12, "Asynchronous data rate 2"},
    {13, "Group 3 fax rate set 2"},
    {22, "MDR (64 kbit/s)"},
    {25, "MDR (64 kbit/s)"},
    {4100, "Default asynchronous data rate 1"},
    {4101, "Default group 3 fax rate set 1"},
};
constexpr RangeText kCallTypes[] = {
    {1, 1, "Mobile Originated QNC"},
    {2, 3, "reserved (See IS-658)"},
    {4, 4, "Mobile Terminated CSD"},
};

// " " and count octets from `offset` as hex digits run together.
std::string HexRun(const OctetView& parameter, int offset, int count) {
    return " " + parameter.Hex(offset, count);
}

// ---- Registration ----

// An ITU-T address decoder that Wendrik uses with a shortest length of 3.
template <NamedViewParameterDecoder Decode>
int AtLeastThree(DecodeContext& ctx, const ParameterCall& call) {
    if (!IsupLengthBelow(ctx.Printer(), call.octets, 3)) Decode(ctx, call.octets, call.caption);
    return call.octets.Remaining();
}

constexpr ParameterDecoderRow kRows[] = {
    {3002, Viewed<DecodeWendrikTransmissionMediumRequirement>},
    {3003, Viewed<DecodeWendrikDataSetupInformation>},
    {3004, Viewed<DecodeWendrikCalledPartyNumber>},
    {3007, Viewed<DecodeWendrikIsdnAccessIndicator>},
    {3009, Viewed<DecodeWendrikCallingPartysCategory>},
    {3010, AtLeastThree<DecodeItuCallingPartyNumber>},
    {3017, Viewed<DecodeWendrikBackwardCallIndicator>},
    {3018, Viewed<DecodeWendrikCauseValue>},
    {3029, Onward<DecodeWendrikUserServiceInfo>},
    {3040, AtLeastThree<DecodeItuNamedNumber>},
};

}  // namespace

void DecodeWendrikTransmissionMediumRequirement(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    PrintIsupField(ctx.Printer(), parameter, {0, 0, 7, "Value", kTransmissionMedium});
}

void DecodeWendrikCallingPartysCategory(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    PrintIsupField(ctx.Printer(), parameter, {0, 0, 7, "Value", kCallingPartysCategory});
}

void DecodeWendrikDataSetupInformation(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (parameter.Remaining() != kDataSetupLength) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    PrintField(printer, parameter, "", {0, 0, 7, "IE Identifier"}, kIsupHexFieldForm);
    PrintField(printer, parameter, "", {1, 0, 7, "Length"}, kIsupBareFieldForm);
    PrintIsupField(printer, parameter,
                   {2, 0, 7, "Protocon Discriminator", kProtocolDiscriminators, kReserved});
    PrintIsupField(printer, parameter, {3, 0, 7, "Segment Type", kSegmentTypes, kReserved});
    PrintField(printer, parameter, "", {4, 0, 7, "Version"}, kIsupBareFieldForm);
    const int option = OctetsAt(parameter, 5, 2).U16();
    printer.PrintLine("", "Service Option",
                      " " + GetBitmapAndDecimalValue(option, 0, 15, 16) + ", " +
                          std::string(LookupText(kServiceOptions, option, kUnknown)));
    PrintIsupField(printer, parameter, {7, 0, 7, "Call Type", kCallTypes, kUnknown});
    printer.PrintLine("", "ESN", HexRun(parameter, 8, 4));
    printer.PrintLine("", "IMSI", HexRun(parameter, 12, 7));
}

void DecodeWendrikIsdnAccessIndicator(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (parameter.Remaining() != 1) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 0, "ISDN Access Indicator (A)", kIsdnAccess});
    PrintField(printer, parameter, "", {0, 1, 7, "Spare (HGFEDCB)"}, kIsupBareFieldForm);
}

void DecodeWendrikBackwardCallIndicator(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 2)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 0, "Backward call indicator (A)", kBackwardCall});
    PrintField(printer, parameter, "", {0, 1, 7, "Spare (HGFEDCB)"}, kIsupBareFieldForm);
}

void DecodeWendrikCauseValue(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, 1)) return;
    PrintItuCauseValueOctet(ctx.Printer(), parameter, 1);
}

void RegisterWendrikDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
