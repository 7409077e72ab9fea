// ITU-T ISUP one-octet treatment and routing indicators: GVNS termination,
// network management controls, diversion, offering, conference and transfer
// treatment, user interaction, re-routing, and the national additional
// charging information. Each decodes octet 1 only.
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr RangeText kSpare[] = {{0, 255, "spare"}};
constexpr RangeText kSpareCapital[] = {{0, 255, "Spare"}};
constexpr RangeText kContinuesThroughNext[] = {
    {0, 0, "information continues through the next octet"},
    {1, 1, "last octet"},
};
constexpr RangeText kOctetContinues[] = {
    {0, 0, "octet continues through the next octet"},
    {1, 1, "last octet"},
};
constexpr RangeText kTransferExtension[] = {{0, 0, "Reserved"}, {1, 1, "Last octet"}};

// ---- The two-bit treatment family: bits 0-1, spare bits 2-6, bit 7 ----

constexpr RangeText kTerminatingAccess[] = {
    {0, 0, "no information"},
    {1, 1, "dedicated terminating access"},
    {2, 2, "switched terminating access"},
    {3, 3, "spare"},
};
constexpr RangeText kDiversionTreatment[] = {
    {0, 0, "no indication"},
    {1, 1, "call diversion allowed"},
    {2, 2, "call diversion not allowed"},
    {3, 3, "spare"},
};
constexpr RangeText kOfferingTreatment[] = {
    {0, 0, "no indication"},
    {1, 1, "call offering not allowed"},
    {2, 2, "call offering allowed"},
    {3, 3, "spare"},
};
constexpr RangeText kConferenceTreatment[] = {
    {0, 0, "no indication"},
    {1, 1, "accept conference request"},
    {2, 2, "reject conference request"},
    {3, 3, "spare"},
};
constexpr RangeText kTransferTreatment[] = {
    {0, 0, "No indication"},
    {1, 1, "Call transfer allowed"},
    {2, 2, "Call transfer not allowed"},
    {3, 3, "spare"},
};

// One row per parameter of the family.
struct TreatmentRow {
    std::string_view label;  // bits 0-1
    std::span<const RangeText> meanings;
    std::span<const RangeText> spare;  // bits 2-6
    std::string_view extensionLabel;   // bit 7
    std::span<const RangeText> extension;
};

enum Treatment { kBackwardGvns, kCallDiversion, kCallOffering, kConference, kCallTransfer };

constexpr TreatmentRow kTreatments[] = {
    {"Terminating access indicator (BA)", kTerminatingAccess, kSpare, "Extension indicator (H)",
     kOctetContinues},
    {"Call to be diverted indicator (BA)", kDiversionTreatment, kSpare, "Ext indicator (ext) (H)",
     kContinuesThroughNext},
    {"Call to be offered indicator (BA)", kOfferingTreatment, kSpare, "Ext indicator (ext) (H)",
     kContinuesThroughNext},
    {"Conference acceptance indicator (BA)", kConferenceTreatment, kSpare,
     "Ext indicator (ext) (H)", kContinuesThroughNext},
    {"Call to be transferred indicator (BA)", kTransferTreatment, kSpareCapital,
     "Extension indicator (H)", kTransferExtension},
};

void DecodeTreatment(OutputPrinter& printer, const OctetView& parameter, Treatment which) {
    const TreatmentRow& row = kTreatments[which];
    const BitField fields[] = {
        {0, 0, 1, row.label, row.meanings, ""},
        {0, 2, 6, "Spare (GFEDC)", row.spare, ""},
        {0, 7, 7, row.extensionLabel, row.extension, ""},
    };
    DecodeIsupSingleOctet(printer, parameter, fields);
}

// ---- Network management controls ----

constexpr RangeText kTemporaryAlternativeRouting[] = {
    {0, 0, "no indication"},
    {1, 1, "TAR controlled call"},
};
constexpr BitField kNetworkManagement[] = {
    {0, 0, 0, "Temporary Alternative Routing (TAR) indicator (A)", kTemporaryAlternativeRouting,
     ""},
    {0, 1, 6, "Spare (GFEDCB)", kSpare, ""},
    {0, 7, 7, "Extension indicator (H)", kContinuesThroughNext, ""},
};

// ---- UID action and capability indicators ----

constexpr RangeText kThroughConnectInstruction[] = {
    {0, 0, "no indication"},
    {1, 1, "through-connect in both directions"},
};
constexpr RangeText kStopT9[] = {{0, 0, "no indication"}, {1, 1, "stop or do not start T9 timer"}};
constexpr RangeText kThroughConnectPossible[] = {
    {0, 0, "no indication"},
    {1, 1, "through-connection modification possible"},
};
constexpr RangeText kStopT9Possible[] = {{0, 0, "no indication"},
                                         {1, 1, "stopping of T9 timer possible"}};
constexpr BitField kUidAction[] = {
    {0, 0, 0, "Through-connection instruction indicator (A)", kThroughConnectInstruction, ""},
    {0, 1, 1, "T9 timer instruction indicator (B)", kStopT9, ""},
    {0, 2, 6, "Spare (GFEDC)", kSpare, ""},
    {0, 7, 7, "Ext indicator (ext) (H)", kContinuesThroughNext, ""},
};
constexpr BitField kUidCapability[] = {
    {0, 0, 0, "Through-connection indicator (A)", kThroughConnectPossible, ""},
    {0, 1, 1, "T9 timer instruction indicator (B)", kStopT9Possible, ""},
    {0, 2, 6, "Spare (GFEDC)", kSpare, ""},
    {0, 7, 7, "Ext indicator (ext) (H)", kContinuesThroughNext, ""},
};

// ---- Re-routing indicators ----

constexpr RangeText kAutomaticRerouting[] = {
    {0, 0, "No automatic re-routing"},
    {1, 1, "Automatic re-routing"},
};
constexpr RangeText kEventDependentRouting[] = {
    {0, 0, "No event dependent routing"},
    {1, 1, "Event dependent routing"},
};
constexpr BitField kRerouting[] = {
    {0, 0, 0, "Automatic re-routing indicator (A)", kAutomaticRerouting, ""},
    {0, 1, 1, "Event dependent routing indicator (B)", kEventDependentRouting, ""},
    {0, 2, 7, "Spare (HGFEDC)", kSpareCapital, ""},
};

// ---- Additional charging information ----

constexpr RangeText kAdditionalCharging[] = {
    {0, 127, "For national use"},
    {128, 255, "Reserved"},
};

}  // namespace

void DecodeItuBackwardGvns(DecodeContext& ctx, const OctetView& parameter) {
    DecodeTreatment(ctx.Printer(), parameter, kBackwardGvns);
}

void DecodeItuNetworkManagementControls(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kNetworkManagement);
}

void DecodeItuCallDiversionTreatmentIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeTreatment(ctx.Printer(), parameter, kCallDiversion);
}

void DecodeItuCallOfferingTreatmentIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeTreatment(ctx.Printer(), parameter, kCallOffering);
}

void DecodeItuConferenceTreatmentIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeTreatment(ctx.Printer(), parameter, kConference);
}

void DecodeItuUidActionIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kUidAction);
}

void DecodeItuUidCapabilityIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kUidCapability);
}

void DecodeItuCallTransferIndicator(DecodeContext& ctx, const OctetView& parameter) {
    DecodeTreatment(ctx.Printer(), parameter, kCallTransfer);
}

void DecodeItuReroutingIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kRerouting);
}

void DecodeItuAdditionalChargingInformation(DecodeContext& ctx, const OctetView& parameter) {
    if (parameter.Remaining() != 1) {
        PrintIsupInvalidLength(ctx.Printer(), parameter);
        return;
    }
    PrintIsupField(ctx.Printer(), parameter,
                   {0, 0, 7, "Additional Charging Information ", kAdditionalCharging});
}

}  // namespace quorvan
