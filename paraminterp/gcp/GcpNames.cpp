// Names of H.248 packages, properties, events, signals and their
// parameters, by the descriptor that encloses the value.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/gcp/GcpDecoders.h"

namespace quorvan {
namespace {

struct ItemName {
    std::uint16_t id;
    std::string_view name;
};

struct Package {
    std::uint16_t id;
    std::string_view text;
    std::span<const ItemName> items;
    std::string_view otherItem;
};

// ---- Media descriptor: properties ----

constexpr ItemName kMediaProperties[] = {
    {0x1006, "Audio Codec Type"},
    {0x3003, "NSAP"},
    {0x3002, "BIR, Binding Reference"},
    {0x9001, "TMR, Transmission Medium Requirement"},
    {0x9023, "USI, User Service Information"},
    {0xB001, "SDP_V, Protocol Version"},
    {0xB008, "SDP_C, Connection Information"},
    {0xB009, "SDP_B, Bandwidth Information"},
    {0xB00C, "SDP_A, Session Attribute"},
    {0xB00F, "SDP_M, Media type, port, transport and format"},
};
constexpr ItemName kTdmCircuit[] = {{0x0008, "Echo Cancellation"}};
constexpr ItemName kBearerCharacteristics[] = {{0x0001, "BNC Characteristics"}};
constexpr ItemName kTunnellingOptions[] = {{0x0001, "Tunnelling Options"}};
constexpr ItemName kUserPlane[] = {
    {0x0001, "UP Mode of Operation"},       {0x0002, "UP Versions"},
    {0x0003, "Delivery of Erroneous SDUs"}, {0x0004, "Interface"},
    {0x0005, "Initialisation Direction"},
};
constexpr ItemName kCsdProperties[] = {{0x0001, "PLMN Bearer Capability"},
                                       {0x0002, "GSM Channel Coding"}};
constexpr ItemName kTfoProperties[] = {{0x0001, "TFO Enable"}, {0x0002, "Codec List"}};
constexpr ItemName kTextTransport[] = {{0x0002, "Text Transport"}};
constexpr ItemName kIpTransport[] = {{0x0001, "IP V4 Transport Address"}, {0x0003, "UDP Port"}};
constexpr ItemName kInterfaceType[] = {{0x0001, "IP Interface Type"}};
constexpr ItemName kTracingProperties[] = {{0x0001, "Varnholm Call Reference"},
                                           {0x0002, "Varnholm Trace Mask"}};

constexpr Package kMediaPackages[] = {
    {0x0000, "Media Property: ", kMediaProperties, "Unknown Media Property"},
    {0x000D, "TDM Circuit Package: ", kTdmCircuit, "Unknown Media Property"},
    {0x001E, "Bearer Characteristics Package: ", kBearerCharacteristics, "Unknown Media Property"},
    {0x0022, "Bearer Control Tunnelling Package: ", kTunnellingOptions, "Unknown Media Property"},
    {0x002F, "3GUP (User Plane) Package: ", kUserPlane, "Unknown Media Property"},
    {0x0030, "3GPP Circuit Switched Data Package: ", kCsdProperties, "Unknown Media Property"},
    {0x0031, "3GPP Tandem Free Operation (TFO): ", kTfoProperties, "Unknown Media Property"},
    {0x0068, "Cellular Text telephone Modem Text Transport Package: ", kTextTransport,
     "Unknown Media Propperty"},
    {0x0083, "3G IP Transport Package: ", kIpTransport, "Unknown Media Propperty"},
    {0x00E3, "3G Interface Type Package: ", kInterfaceType, "Unknown 3G Interface Type"},
    {0x800E, "Varnholm Tracing Enhancements Package: ", kTracingProperties,
     "Unknown Media Propperty"},
};

// ---- Events and observed events descriptors: events ----

constexpr ItemName kGenericEvents[] = {{0x0001, "Cause"}, {0x0002, "Signal Completion"}};
constexpr ItemName kDtmfDetection[] = {{0x0001, "Start Tone Detected"}};
constexpr ItemName kContinuityEvents[] = {{0x0005, "Completion"}};
constexpr ItemName kBearerConnectionEvents[] = {{0x0001, "BNC Change"}};
constexpr ItemName kTunnelEvents[] = {{0x0001, "Tunnel Indication"}};
constexpr ItemName kCongestionEvents[] = {{0x0001, "MG Congestion"}};
constexpr ItemName kCsdEvents[] = {{0x0001, "Protocol Negotiation Result"}};
constexpr ItemName kHangingTermination[] = {{0x0001, "Termination Heartbeat"}};
constexpr ItemName kTracingEvents[] = {{0x0001, "Send Varnholm Tracing Info"}};

constexpr Package kEventPackages[] = {
    {0x0001, "Generic Package: ", kGenericEvents, "Unknown Event"},
    {0x0006, "DTMF Detection Package: ", kDtmfDetection, "Unknown Signal"},
    {0x000A, "Basic Continuity Package: ", kContinuityEvents, "Unknown Event"},
    {0x0021, "Generic Bearer Connection Package: ", kBearerConnectionEvents, "Unknown Event"},
    {0x0022, "Bearer Control Tunnelling Package: ", kTunnelEvents, "Unknown Event"},
    {0x0029, "Media Gateway Resource Congestion Handling Package: ", kCongestionEvents,
     "Unknown Event"},
    {0x0030, "3GPP Circuit Switched Data Package: ", kCsdEvents, "Unknown Event"},
    {0x0098, "Hanging Termination Detection Package: ", kHangingTermination, "Unknown Event"},
    {0x800E, "Varnholm Tracing Enhancements Package: ", kTracingEvents, "Unknown Event"},
};

// ---- Signals descriptor: signals ----

constexpr ItemName kDtmfSignals[] = {
    {0x0010, "DTMF Character 0"}, {0x0011, "DTMF Character 1"}, {0x0012, "DTMF Character 2"},
    {0x0013, "DTMF Character 3"}, {0x0014, "DTMF Character 4"}, {0x0015, "DTMF Character 5"},
    {0x0016, "DTMF Character 6"}, {0x0017, "DTMF Character 7"}, {0x0018, "DTMF Character 8"},
    {0x0019, "DTMF Character 9"}, {0x001A, "DTMF Character A"}, {0x001B, "DTMF Character B"},
    {0x001C, "DTMF Character C"}, {0x001D, "DTMF Character D"}, {0x0020, "DTMF Character *"},
    {0x0021, "DTMF Character #"},
};
constexpr ItemName kContinuitySignals[] = {
    {0x0003, "Continuity Test"}, {0x0004, "Respond"}, {0x0005, "Completion"}};
constexpr ItemName kAnnouncementSignals[] = {{0x0001, "Fixed Announcement Play"},
                                             {0x0002, "Variable Announcement Play"}};
constexpr ItemName kBearerConnectionSignals[] = {{0x0001, "Establish BNC"},
                                                 {0x0003, "Release BNC"}};
constexpr ItemName kTunnelSignals[] = {{0x0001, "Bearer Information Transport"}};
constexpr ItemName kCallProgressTones[] = {
    {0x0040, "Dial Tone"},
    {0x0041, "Ringing Tone"},
    {0x0042, "Busy Tone"},
    {0x0043, "Congestion Tone"},
    {0x0044, "Special Information Tone"},
    {0x0045, "Warning Tone"},
    {0x0046, "Payphone Recognition Tone"},
    {0x0047, "Call Waiting Tone"},
    {0x0048, "Caller Waiting Tone"},
    {0x0049, "Pay Tone"},
};
constexpr ItemName kExpandedTones[] = {
    {0x004B, "Off-Hook Warning Tone"},
    {0x004C, "Negative Acknowledgement"},
    {0x004D, "Vacant Number Tone"},
    {0x004E, "Special Conditions Dial Tone"},
};
constexpr ItemName kServiceTones[] = {
    {0x004F, "Recall Dial Tone"},
    {0x0050, "Confirmation Tone"},
    {0x0051, "Held Tone"},
    {0x0052, "Message Waiting Tone"},
};
constexpr ItemName kExpandedServiceTones[] = {{0x0056, "Special Recall Dial Tone"}};
constexpr ItemName kIntrusionTones[] = {{0x0058, "Intrusion Tone"},
                                        {0x005B, "Intrusion Queue Tone"},
                                        {0x005C, "Busy Verification Tone"}};
constexpr ItemName kBusinessTones[] = {{0x005F, "Distinctive Dial Tone"}};
constexpr ItemName kCsdSignals[] = {{0x0001, "Activate Protocol"}};
constexpr ItemName k3gTones[] = {{0x004F, "CAMEL Prepaid Warning Tone"}};
constexpr ItemName kQuietTermination[] = {{0x0001, "Quiet Termination Test Component"}};
constexpr ItemName kLoopbackTest[] = {{0x0001, "Loopback Line Test Component"}};
constexpr ItemName kTest404[] = {{0x0001, "Test Tone 404 Hz -10dBm0"}};
constexpr ItemName kTest816[] = {{0x0001, "Test Tone 816 Hz -10dBm0"}};
constexpr ItemName kTest1020[] = {{0x0001, "Test Tone 1020 Hz"}};
constexpr ItemName kTest2804[] = {{0x0001, "Test Tone 2804 Hz -10dBm0"}};
constexpr ItemName kTest1004[] = {{0x0001, "Test Tone 1004Hz"}};
constexpr ItemName kVarnholmTones[] = {
    {0x003C, "Progress Tone"},
    {0x0040, "Line Lock-out Tone"},
    {0x0043, "Subscriber Trunk Dial Tone"},
    {0x0047, "Ring Control Tone"},
    {0x0049, "End of Period Tone"},
    {0x004A, "Calling Tone"},
    {0x004B, "Number Check Tone"},
    {0x004C, "Indication Tone"},
    {0x004D, "DO-MI-SOL Tone"},
    {0x004E, "Busy1 Tone"},
    {0x004F, "Ring Back Tone"},
    {0x0050, "Receiver Off Hook Tone"},
    {0x0054, "Conference Warning Tone"},
    {0x0055, "Intercept Tone"},
};
constexpr ItemName kVarnholmLineTest[] = {
    {0x0001, "Quiet Termination"},         {0x0002, "Test Tone 1004 Hz 0dBm0"},
    {0x0003, "Test Tone 404 Hz -10dBm0"},  {0x0004, "Test Tone 816 Hz -10dBm0"},
    {0x0005, "Test Tone 1020 Hz -10dBm0"}, {0x0006, "Test Tone 2804 Hz -10dBm0"},
};

constexpr std::string_view kUnknownSignal = "Unknown Signal";

constexpr Package kSignalPackages[] = {
    {0x0005, "Basic DTMF Generator Package: ", kDtmfSignals, kUnknownSignal},
    {0x000A, "Basic Continuity Package: ", kContinuitySignals, kUnknownSignal},
    {0x001D, "Generic Announcement Package: ", kAnnouncementSignals, kUnknownSignal},
    {0x0021, "Generic Bearer Connection Package: ", kBearerConnectionSignals, kUnknownSignal},
    {0x0022, "Bearer Control Tunnelling Package: ", kTunnelSignals, kUnknownSignal},
    {0x0023, "Basic Call Progress Tones Generator with Directionality Package: ",
     kCallProgressTones, kUnknownSignal},
    {0x0024, "Expanded Call Progress Tones Generator Package: ", kExpandedTones, kUnknownSignal},
    {0x0025, "Basic Services Tones Generation Package: ", kServiceTones, kUnknownSignal},
    {0x0026, "Expanded Services Tones Generation Package: ", kExpandedServiceTones, kUnknownSignal},
    {0x0027, "Intrusion Tones Generation Package: ", kIntrusionTones, kUnknownSignal},
    {0x0028, "Business Tones Generation Package: ", kBusinessTones, kUnknownSignal},
    {0x0030, "3GPP Circuit Switched Data Package: ", kCsdSignals, kUnknownSignal},
    {0x0032, "3G Expanded Call Progress Tones Generator Package: ", k3gTones, kUnknownSignal},
    {0x0053, "Quiet Termination Line Test Component Package: ", kQuietTermination, kUnknownSignal},
    {0x0054, "Loopback Line Test Response Package (NOT DECIDED): ", kLoopbackTest, kUnknownSignal},
    {0x0055, "ITU 404Hz Line Test Package: ", kTest404, kUnknownSignal},
    {0x0056, "ITU 816Hz Line Test Package: ", kTest816, kUnknownSignal},
    {0x0057, "ITU 1020 Hz Line Test Package: ", kTest1020, kUnknownSignal},
    {0x005A, "ITU 2804 Hz Tone Line Test Package: ", kTest2804, kUnknownSignal},
    {0x005E, "ANSI 1004 Hz Test Tone Line Test Package: ", kTest1004, kUnknownSignal},
    {0x8002, "Varnholm Tone Generator Package: ", kVarnholmTones, kUnknownSignal},
    {0x8003, "Varnholm Line Test Package: ", kVarnholmLineTest, kUnknownSignal},
};

// ---- Parameter names ----

// The parameters of the items first..last of a package; `anyValue` names
// every value alike.
struct ParameterRow {
    std::uint16_t package;
    std::uint16_t first;
    std::uint16_t last;
    std::span<const ItemName> parameters;
    std::string_view otherValue;
    std::string_view anyValue;
};

constexpr std::string_view kUnknownEventValue = "Unknown Event Parameter Value";
constexpr std::string_view kUnknownSignalValue = "Unknown Signal Parameter Value";

constexpr ItemName kCauseParameters[] = {{0x0001, "General Cause"}, {0x0002, "Failure Cause"}};
constexpr ItemName kToneParameters[] = {{0x0001, "Tone Id List"}, {0x0003, "Tone Id"}};
constexpr ItemName kResultParameter[] = {{0x0008, "Result"}};
constexpr ItemName kTypeParameter[] = {{0x0001, "Type"}};
constexpr ItemName kTunnelParameter[] = {{0x0001, "Bearer Information Transport"}};
constexpr ItemName kReductionParameter[] = {{0x0001, "Reduction"}};
constexpr ItemName kNegotiationParameters[] = {{0x0001, "Negotiation Result"},
                                               {0x0002, "Possible Failure Cause"}};
constexpr ItemName kTracingParameters[] = {{0x0002, "Varnholm Call Reference"},
                                           {0x0003, "Varnholm Trace Mask"}};

constexpr ParameterRow kEventParameters[] = {
    {0x0001, 0x0001, 0x0001, kCauseParameters, kUnknownEventValue, {}},
    {0x0001, 0x0002, 0x0002, {}, {}, "Signal Completion"},
    {0x0006, 0x0001, 0x0001, kToneParameters, kUnknownEventValue, {}},
    {0x000A, 0x0005, 0x0005, kResultParameter, kUnknownEventValue, {}},
    {0x0021, 0x0001, 0x0001, kTypeParameter, kUnknownEventValue, {}},
    {0x0022, 0x0001, 0x0001, kTunnelParameter, kUnknownEventValue, {}},
    {0x0029, 0x0001, 0x0001, kReductionParameter, kUnknownEventValue, {}},
    {0x0030, 0x0001, 0x0001, kNegotiationParameters, kUnknownEventValue, {}},
    {0x800E, 0x0001, 0x0001, kTracingParameters, kUnknownEventValue, {}},
};

constexpr ItemName kFixedAnnouncement[] = {{0x0001, "Announcement Name"},
                                           {0x0004, "Announcement Direction"}};
constexpr ItemName kVariableAnnouncement[] = {{0x0001, "Announcement Name"},
                                              {0x0006, "Specific parameter"},
                                              {0x0007, "Announcement Direction"}};
constexpr ItemName kReleaseParameters[] = {{0x0001, "General Cause"}, {0x0003, "Reset"}};
constexpr ItemName kTunnelSignalParameter[] = {{0x0001, "Bearer Information Tunnel"}};
constexpr ItemName kPlayDirection[] = {{0x0001, "Play Direction"}};
constexpr ItemName kLocalPeerRole[] = {{0x0001, "Local Peer Role"}};
constexpr ItemName k3gPlayDirection[] = {{0x0010, "Play Direction"}};

constexpr ParameterRow kSignalParameters[] = {
    {0x001D, 0x0001, 0x0001, kFixedAnnouncement, kUnknownSignalValue, {}},
    {0x001D, 0x0002, 0x0002, kVariableAnnouncement, kUnknownSignalValue, {}},
    {0x0021, 0x0001, 0x0001, {}, {}, "Establish BNC"},
    {0x0021, 0x0003, 0x0003, kReleaseParameters, kUnknownSignalValue, {}},
    {0x0022, 0x0001, 0x0001, kTunnelSignalParameter, kUnknownSignalValue, {}},
    {0x0023, 0x0040, 0x0049, kPlayDirection, kUnknownSignalValue, {}},
    {0x0024, 0x004B, 0x004E, kPlayDirection, kUnknownSignalValue, {}},
    {0x0025, 0x004F, 0x0052, kPlayDirection, kUnknownSignalValue, {}},
    {0x0026, 0x0056, 0x0056, kPlayDirection, kUnknownSignalValue, {}},
    {0x0027, 0x0058, 0x0058, kPlayDirection, kUnknownSignalValue, {}},
    {0x0027, 0x005B, 0x005C, kPlayDirection, kUnknownSignalValue, {}},
    {0x0028, 0x005F, 0x005F, kPlayDirection, kUnknownSignalValue, {}},
    {0x0030, 0x0001, 0x0001, kLocalPeerRole, kUnknownSignalValue, {}},
    {0x0032, 0x004F, 0x004F, k3gPlayDirection, "Unknown Signal Parameter Name", {}},
    {0x8002, 0x003C, 0x003C, kPlayDirection, kUnknownSignalValue, {}},
    {0x8002, 0x0040, 0x0040, kPlayDirection, kUnknownSignalValue, {}},
    {0x8002, 0x0043, 0x0043, kPlayDirection, kUnknownSignalValue, {}},
    {0x8002, 0x0047, 0x0047, kPlayDirection, kUnknownSignalValue, {}},
    {0x8002, 0x0049, 0x0049, kPlayDirection, kUnknownSignalValue, {}},
    {0x8002, 0x004A, 0x0050, kPlayDirection, kUnknownSignalValue, {}},
    {0x8002, 0x0054, 0x0055, kPlayDirection, kUnknownSignalValue, {}},
};

// Signal packages whose parameter lines name the signal itself.
constexpr std::uint16_t kSignalNamedPackages[] = {0x0005, 0x000A, 0x0053, 0x0054, 0x0055,
                                                  0x0056, 0x0057, 0x005A, 0x005E, 0x8003};

// ---- Look-ups ----

const Package* FindPackage(std::span<const Package> packages, int id) {
    for (const Package& p : packages)
        if (p.id == id) return &p;
    return nullptr;
}

std::string_view ItemText(std::span<const ItemName> items, int id, std::string_view other) {
    for (const ItemName& i : items)
        if (i.id == id) return i.name;
    return other;
}

bool PackageKnown(std::span<const ParameterRow> rows, int package) {
    for (const ParameterRow& r : rows)
        if (r.package == package) return true;
    return false;
}

// The parameter name of the rows, or empty when the package has no row
// for the item.
std::string_view ParameterText(std::span<const ParameterRow> rows, int package, int item,
                               std::string_view value) {
    const int parameter = GcpId16(value);
    for (const ParameterRow& r : rows) {
        if (r.package != package || item < r.first || item > r.last) continue;
        if (!r.anyValue.empty()) return r.anyValue;
        return ItemText(r.parameters, parameter, r.otherValue);
    }
    return {};
}

void Line(DecodeContext& ctx, std::string_view text) {
    ctx.Printer().PrintPlain(text);
}

// The length error of a package-and-item name; true when it was printed.
bool PackageNameLengthError(DecodeContext& ctx, std::string_view packageItem) {
    if (packageItem.size() == 8) return false;
    Line(ctx, "Error : Invalid length indicator for Package Name = " + std::string(packageItem));
    Line(ctx, "");
    return true;
}

bool IsEventsDescriptor(std::string_view descriptor) {
    return descriptor == "EventsDescriptor" || descriptor == "ObservedEventsDescriptor";
}

std::string PackageLine(std::span<const Package> packages, int package, int item,
                        std::string_view unknownPackage) {
    const Package* const p = FindPackage(packages, package);
    if (p == nullptr) return std::string(unknownPackage);
    return std::string(p->text) + std::string(ItemText(p->items, item, p->otherItem));
}

}  // namespace

std::optional<std::string_view> GcpSignalNamedByPackage(int package, int signal) {
    for (const std::uint16_t named : kSignalNamedPackages) {
        if (named != package) continue;
        const Package* const p = FindPackage(kSignalPackages, package);
        return ItemText(p->items, signal, p->otherItem);
    }
    return std::nullopt;
}

void DecodeGcpPackageName(DecodeContext& ctx, const GcpValue& v) {
    if (PackageNameLengthError(ctx, v.value)) return;
    const int package = GcpId16(v.value.substr(0, 4));
    const int item = GcpId16(v.value.substr(4, 4));
    const std::string_view type = v.labelType;
    if (v.descriptor == "MediaDescriptor" && type == "PkgdName") {
        Line(ctx, PackageLine(kMediaPackages, package, item, ""));
    } else if (IsEventsDescriptor(v.descriptor) && (type == "PkgdName" || type == "EventName")) {
        Line(ctx, PackageLine(kEventPackages, package, item, "Unknow Package: "));
    } else if (v.descriptor == "SignalsDescriptor" &&
               (type == "PkgdName" || type == "SignalName")) {
        Line(ctx, PackageLine(kSignalPackages, package, item, "Unknown PackeId"));
    } else {
        Line(ctx, "");
    }
}

void DecodeGcpEventParameterName(DecodeContext& ctx, const GcpValue& v) {
    if (PackageNameLengthError(ctx, v.packageItem)) return;
    const std::string_view type = v.labelType;
    if (!IsEventsDescriptor(v.descriptor) ||
        !(type == "PkgdName" || type == "EventName" || type == "Name")) {
        Line(ctx, "");
        return;
    }
    const std::string_view saved = v.packageItem;
    const int package = GcpId16(saved.substr(0, 4));
    const int item = GcpId16(saved.substr(4, 4));
    if (!PackageKnown(kEventParameters, package)) {
        Line(ctx, "");
        return;
    }
    const std::string_view text = ParameterText(kEventParameters, package, item, v.value);
    Line(ctx, text.empty() ? "Unknown Event" : text);
}

void DecodeGcpSignalParameterName(DecodeContext& ctx, const GcpValue& v) {
    if (PackageNameLengthError(ctx, v.packageItem)) return;
    const std::string_view type = v.labelType;
    if (v.descriptor != "SignalsDescriptor" ||
        !(type == "PkgdName" || type == "SignalName" || type == "Name")) {
        Line(ctx, "");
        return;
    }
    const std::string_view saved = v.packageItem;
    const int package = GcpId16(saved.substr(0, 4));
    const int item = GcpId16(saved.substr(4, 4));
    if (const auto named = GcpSignalNamedByPackage(package, item)) {
        Line(ctx, *named);
        return;
    }
    if (!PackageKnown(kSignalParameters, package)) {
        Line(ctx, "Unknown PackeId");
        return;
    }
    const std::string_view text = ParameterText(kSignalParameters, package, item, v.value);
    Line(ctx, text.empty() ? kUnknownSignal : text);
}

}  // namespace quorvan
