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

// " " and the octets as hex digits run together.
std::string HexRun(DecodeContext& ctx, int index, int count) {
    return " " + CellView(ctx.Buffer(), index).Hex(0, count);
}

// ---- Registration ----

// An ITU-T address decoder that Wendrik uses with a shortest length of 3.
template <NamedParameterDecoder Decode>
int AtLeastThree(DecodeContext& ctx, const ParameterCall& call) {
    if (!IsupLengthBelow(ctx, call.index, call.length, 3))
        Decode(ctx, call.index, call.length, call.caption);
    return call.index + call.length;
}

constexpr ParameterDecoderRow kRows[] = {
    {3002, Plain<DecodeWendrikTransmissionMediumRequirement>},
    {3003, Plain<DecodeWendrikDataSetupInformation>},
    {3004, Plain<DecodeWendrikCalledPartyNumber>},
    {3007, Plain<DecodeWendrikIsdnAccessIndicator>},
    {3009, Plain<DecodeWendrikCallingPartysCategory>},
    {3010, AtLeastThree<DecodeItuCallingPartyNumber>},
    {3017, Plain<DecodeWendrikBackwardCallIndicator>},
    {3018, Plain<DecodeWendrikCauseValue>},
    {3029, Plain<DecodeWendrikUserServiceInfo>},
    {3040, AtLeastThree<DecodeItuNamedNumber>},
};

}  // namespace

void DecodeWendrikTransmissionMediumRequirement(DecodeContext& ctx, int index, int length) {
    if (IsupLengthBelow(ctx, index, length, 1)) return;
    PrintIsupField(ctx, "", "Value", index, 0, 7, kTransmissionMedium, "");
}

void DecodeWendrikCallingPartysCategory(DecodeContext& ctx, int index, int length) {
    if (IsupLengthBelow(ctx, index, length, 1)) return;
    PrintIsupField(ctx, "", "Value", index, 0, 7, kCallingPartysCategory, "");
}

void DecodeWendrikDataSetupInformation(DecodeContext& ctx, int index, int length) {
    if (length != kDataSetupLength) {
        PrintIsupInvalidLength(ctx, index, length);
        return;
    }
    PrintIsupHexField(ctx, "", "IE Identifier", index, 0, 7);
    PrintIsupBareField(ctx, "", "Length", index + 1, 0, 7);
    PrintIsupField(ctx, "", "Protocon Discriminator", index + 2, 0, 7, kProtocolDiscriminators,
                   kReserved);
    PrintIsupField(ctx, "", "Segment Type", index + 3, 0, 7, kSegmentTypes, kReserved);
    PrintIsupBareField(ctx, "", "Version", index + 4, 0, 7);
    const int option = CellView(ctx.Buffer(), index + 5).U16();
    ctx.Printer().PrintLine("", "Service Option",
                            " " + GetBitmapAndDecimalValue(option, 0, 15, 16) + ", " +
                                std::string(LookupText(kServiceOptions, option, kUnknown)));
    PrintIsupField(ctx, "", "Call Type", index + 7, 0, 7, kCallTypes, kUnknown);
    ctx.Printer().PrintLine("", "ESN", HexRun(ctx, index + 8, 4));
    ctx.Printer().PrintLine("", "IMSI", HexRun(ctx, index + 12, 7));
}

void DecodeWendrikIsdnAccessIndicator(DecodeContext& ctx, int index, int length) {
    if (length != 1) {
        PrintIsupInvalidLength(ctx, index, length);
        return;
    }
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "ISDN Access Indicator (A)", index, 0, 0, kIsdnAccess, "");
    PrintIsupBareField(ctx, "", "Spare (HGFEDCB)", index, 1, 7);
}

void DecodeWendrikBackwardCallIndicator(DecodeContext& ctx, int index, int length) {
    if (IsupLengthBelow(ctx, index, length, 2)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "Backward call indicator (A)", index, 0, 0, kBackwardCall, "");
    PrintIsupBareField(ctx, "", "Spare (HGFEDCB)", index, 1, 7);
}

void DecodeWendrikCauseValue(DecodeContext& ctx, int index, int length) {
    if (IsupLengthBelow(ctx, index, length, 1)) return;
    PrintItuCauseValueOctet(ctx, index, 1);
}

void RegisterWendrikDecoders() {
    RegisterParameterDecoderRows(kRows);
}

}  // namespace quorvan
