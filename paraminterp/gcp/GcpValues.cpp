// Values of H.248 properties, of event and signal parameters and of error
// codes: one line from the tables, or the decoder of the value's own
// protocol, which prints itself.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/gcp/GcpBearerValues.h"
#include "paraminterp/gcp/GcpBerValue.h"
#include "paraminterp/gcp/GcpDecoders.h"
#include "paraminterp/gcp/GcpValueTexts.h"

namespace quorvan {
namespace {

// The line of a value; empty optional when a decoder printed it itself.
using Printed = std::optional<std::string>;

const Printed kPrintedItself = std::nullopt;

struct Choice {
    std::string_view value;
    std::string_view text;
};

constexpr std::string_view kUnkownValue = "Error : Unkown value";
constexpr std::string_view kUnknownEventValue = "Unknown Event Parameter Value";
constexpr std::string_view kUnknownSignalValue = "Unknown Signal Parameter Value";

std::string Pick(std::span<const Choice> choices, std::string_view value,
                 std::string_view other = kUnkownValue) {
    for (const Choice& c : choices)
        if (c.value == value) return std::string(c.text);
    return std::string(other);
}

constexpr Choice kGeneralCauses[] = {
    {"0A0101", "Normal Release"},     {"0A0102", "Unavailable Resources"},
    {"0A0103", "Failure, Temporary"}, {"0A0104", "Failure, Permanent"},
    {"0A0105", "Interworking Error"}, {"0A0106", "Unsupported"},
};
constexpr Choice kDirections[] = {
    {"0A0101", "External"}, {"0A0102", "Internal"}, {"0A0103", "Both"}};
constexpr Choice kVendorDirections[] = {
    {"0A0100", "External"}, {"0A0101", "Internal"}, {"0A0102", "Both"}};
constexpr Choice kEchoCancellation[] = {{"010100", "Off"}, {"010101", "On"}};
constexpr Choice kTunnellingOptions[] = {
    {"0A0101",
     "Same message as command response to command which generated bearer control "
     "tunnel"},
    {"0A0102", "Tunnel message at any time"},
};
constexpr Choice kUpModes[] = {{"0A0101", "Transparent"},
                               {"0A0102", "Support mode for predefined SDU sizes"}};
constexpr Choice kUpVersions[] = {{"0A0101", "Version 1"}, {"0A0102", "Version 2"}};
constexpr Choice kErroneousSdus[] = {{"0A0101", "Yes"}, {"0A0103", "Not Applicable"}};
constexpr Choice kUpInterfaces[] = {{"0A0101", "Iu Interface"}, {"0A0102", "Nb Interface"}};
constexpr Choice kInitialisation[] = {{"0A0101", "Incoming"}, {"0A0102", "Outgoing"}};
constexpr Choice kTfoEnable[] = {
    {"0A0101", "TFO is enabled, TFO protocol is supported."},
    {"0A0102", "TFO is not enabled, TFO protocol is not initiated or terminated."},
};
constexpr Choice kTextTransport[] = {{"0A0108", "For Text Transport in mobile voice channel"}};
constexpr Choice kInterfaceTypes[] = {
    {"0A0102", "AoIP"}, {"0A0103", "MboIP"}, {"0A0104", "EXTSIPI"}};
constexpr Choice kSignalCompletion[] = {
    {"0A0101", "Signal timed out or otherwise completed"},
    {"0A0102", "Interrupted by Event"},
    {"0A0103", "Halted by new Signal Descriptor"},
    {"0A0104", "Not completed, other cause"},
};
constexpr Choice kContinuityResults[] = {
    {"0A0100", "Failure"}, {"0A020000", "Failure"}, {"0A0101", "Success"}, {"0A020001", "Success"}};
constexpr Choice kNegotiationResults[] = {{"0A0100", "Failure"}, {"0A0101", "Success"}};
constexpr Choice kFailureCauses[] = {{"0A0101", "Unspecified"}, {"0A0102", "V8V34"}};
constexpr Choice kResets[] = {{"010100", "Non-Call Level Reset"}, {"010101", "Call Level Reset"}};
constexpr Choice kPeerRoles[] = {{"0A0100", "Originating"}, {"0A0101", "Terminating"}};

constexpr ValueText kErrorCodes[] = {
    {400, "Syntax error in message"},
    {401, "Protocol Error"},
    {402, "Unauthorized"},
    {403, "Syntax Error in TransactionRequest"},
    {406, "Version Not Supported"},
    {410, "Incorrect identifier"},
    {411, "The transaction refers to an unknown ContextID"},
    {412, "No ContextIDs available"},
    {421, "Unknown action or illegal combination of actions"},
    {422, "Syntax Error in Action"},
    {430, "Unknown TerminationID"},
    {431, "No TerminationID matched a wildcard"},
    {432, "Out of TerminationIDs or No TerminationID available"},
    {433, "TerminationID is already in a Context"},
    {434, "Max number of Terminations in a Context exceeded"},
    {435, "Termination ID is not in specified Context"},
    {440, "Unsupported or unknown Package"},
    {441, "Missing Remote or Local Descriptor"},
    {442, "Syntax Error in Command"},
    {443, "Unsupported or Unknown Command"},
    {444, "Unsupported or Unknown Descriptor"},
    {445, "Unsupported or Unknown Property"},
    {446, "Unsupported or Unknown Parameter"},
    {447, "Descriptor not legal in this command"},
    {448, "Descriptor appears twice in a command"},
    {450, "No such property in this package"},
    {451, "No such event in this package"},
    {452, "No such signal in this package"},
    {453, "No such statistic in this package"},
    {454, "No such parameter value in this package"},
    {455, "Property illegal in this Descriptor"},
    {456, "Property appears twice in this Descriptor"},
    {457, "Missing parameter in signal or event"},
    {471, "Implied Add for Multiplex failure"},
    {500, "Internal software failure in the MG"},
    {501, "Not Implemented"},
    {502, "Not ready"},
    {503, "Service Unavailable"},
    {504, "Command Received from unauthorized entity"},
    {505, "Transaction Request Received before a ServiceChange Reply has been received"},
    {506, "Number of TransactionPendings Exceeded"},
    {510, "Insufficient resources"},
    {512, "Media Gateway unequipped to detect requested Event"},
    {513, "Media Gateway unequipped to generate requested Signals"},
    {514, "Media Gateway cannot send the specified announcement"},
    {515, "Unsupported Media Type"},
    {517, "Unsupported or invalid mode"},
    {518, "Event buffer full"},
    {519, "Out of space to store digit map"},
    {520, "Digit Map undefined in the MG"},
    {521, "Termination is 'Service Changing'"},
    {526, "Insufficient bandwidth"},
    {529, "Internal hardware failure in MG"},
    {530, "Temporary Network failure"},
    {531, "Permanent Network failure"},
    {532, "Audited Property, Statistic, Event or Signal does not exist"},
    {533, "Response exceeds maximum transport PDU size"},
    {534, "Illegal write of read only property"},
    {540, "Unexpected initial hook state"},
    {581, "Does Not Exist"},
};

// The length octet's value, -1 when the value has none.
int LengthOctet(std::string_view value) {
    if (value.size() < 4) return -1;
    return static_cast<int>(GcpHexNumber(value.substr(2, 2)));
}

// The contents of a one-octet-length TLV of the identifier, read as one
// number; empty when the value is not such a TLV of at most 30 octets.
std::optional<std::uint64_t> ShortNumber(std::string_view value, std::string_view identifier) {
    if (!value.starts_with(identifier)) return std::nullopt;
    const int length = LengthOctet(value);
    if (length < 0 || length > 30) return std::nullopt;
    return GcpHexNumber(value.substr(4, static_cast<std::size_t>(length) * 2));
}

std::string UpperHex(std::uint64_t n) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), kDigits[n & 0xF]);
        n >>= 4;
    } while (n != 0);
    return out;
}

// A vendor tracing number: its decimal and hex forms for an INTEGER of one
// to four octets, otherwise the value text as it stands.
std::string TracingNumber(std::string_view value) {
    const int length = LengthOctet(value);
    if (!value.starts_with("02") || length < 1 || length > 4 ||
        value.size() != 4 + static_cast<std::size_t>(length) * 2)
        return std::string(value);
    const std::uint64_t n = GcpHexNumber(value.substr(4));
    return std::to_string(n) + " (0x" + UpperHex(n) + ")";
}

bool InRange(int id, int first, int last) {
    return id >= first && id <= last;
}

// ---- Media properties ----

Printed MediaValue(DecodeContext& ctx, ScriptHost& host, const GcpValue& v, int package, int item) {
    const std::string_view value = v.value;
    switch (package) {
        case 0x0000:
            switch (item) {
                case 0x1006:
                    DecodeGcpCodecType(ctx, value);
                    return kPrintedItself;
                case 0x3002:
                    return "BIR : " + GetBirText(value);
                case 0x3003:
                    DecodeGcpNsapProperty(ctx, value, v.name, v.labelType);
                    return kPrintedItself;
                case 0x9001:
                    return GetTmrText(value);
                case 0x9023:
                    ctx.Printer().SetProtocolName("ISDN");
                    DecodeGcpBearerCapability(ctx, value);
                    ctx.Printer().SetProtocolName("");
                    return kPrintedItself;
                case 0xB001:
                    return "v=" + GetSdpFieldText(value);
                case 0xB008:
                    return "c=" + GetSdpFieldText(value);
                case 0xB009:
                    return "b=" + GetSdpFieldText(value);
                case 0xB00C:
                    return "a=" + GetSdpFieldText(value);
                case 0xB00F:
                    return "m=" + GetSdpFieldText(value);
                default:
                    return "Unknown Media Property";
            }
        case 0x000D:
            if (item == 0x0008) return Pick(kEchoCancellation, value);
            return "Unknown Media Property";
        case 0x001E:
            if (item == 0x0001) return GetBncCharacteristicsText(value);
            return "Unknown Media Property";
        case 0x0022:
            if (item == 0x0001) return Pick(kTunnellingOptions, value);
            return "Unknown Media Property";
        case 0x002F:
            switch (item) {
                case 0x0001:
                    return Pick(kUpModes, value);
                case 0x0002:
                    return Pick(kUpVersions, value);
                case 0x0003:
                    return Pick(kErroneousSdus, value);
                case 0x0004:
                    return Pick(kUpInterfaces, value);
                case 0x0005:
                    return Pick(kInitialisation, value);
                default:
                    return "Unknown Media Property";
            }
        case 0x0030:
            if (item == 0x0001) {
                DecodePlmnBearerCapability(ctx, host, value);
                return kPrintedItself;
            }
            if (item == 0x0002) {
                DecodeGsmChannelCoding(ctx, value);
                return kPrintedItself;
            }
            return "Unknown Media Property";
        case 0x0031:
            if (item == 0x0001) return Pick(kTfoEnable, value, "Error : Unknown value");
            if (item == 0x0002) return std::string(value);
            return "Unknown Media Property";
        case 0x0068:
            if (item == 0x0002) return Pick(kTextTransport, value);
            return "Unknown Media Propperty";
        case 0x0083:
            if (item == 0x0001) {
                DecodeGcpNsapProperty(ctx, value, v.name, v.labelType);
                return kPrintedItself;
            }
            if (item == 0x0003) {
                PrintGcpUdpPort(ctx, value);
                return kPrintedItself;
            }
            return "Unknown Media Propperty";
        case 0x00E3: {
            if (item != 0x0001) return std::string();
            std::string reserved = "Reserved";
            reserved.resize(56, ' ');
            return Pick(kInterfaceTypes, value, reserved);
        }
        case 0x800E:
            if (item == 0x0001 || item == 0x0002) return TracingNumber(value);
            return "Unknown Media Propperty";
        default:
            return std::string();
    }
}

// ---- Event parameters ----

Printed EventValue(DecodeContext& ctx, const GcpValue& v, int package, int event, int parameter) {
    const std::string_view value = v.value;
    const std::string other(kUnknownEventValue);
    switch (package) {
        case 0x0001:
            if (event == 0x0001) {
                if (parameter == 0x0001) return Pick(kGeneralCauses, value);
                if (parameter == 0x0002) return std::string(value);
                return other;
            }
            if (event == 0x0002) {
                if (parameter == 0x0001) return std::string(value);
                if (parameter == 0x0002) return Pick(kSignalCompletion, value);
                return other;
            }
            return "Unknown Event";
        case 0x0006:
            if (event != 0x0001) return "Unknown Event";
            if (parameter == 0x0001) {
                if (value == "0A0100") return "Wildcard - Detect any DTMF tone";
                return GetDtmfCharacterText(value);
            }
            if (parameter == 0x0003) return GetDtmfCharacterText(value);
            return other;
        case 0x000A:
            if (event != 0x0005) return "Unknown Event";
            if (parameter == 0x0008) return Pick(kContinuityResults, value);
            return other;
        case 0x0021:
            if (event != 0x0001) return "Unknown Event";
            if (parameter == 0x0001) return value == "0A0101" ? "Bearer Established" : "Unknown";
            return other;
        case 0x0022:
            if (event != 0x0001) return "Unknown Event";
            if (parameter == 0x0001) {
                DecodeBctp(ctx, value);
                return kPrintedItself;
            }
            return other;
        case 0x0029:
            if (event != 0x0001) return "Unknown Event";
            if (parameter == 0x0001) {
                if (value.size() == 6 && value.starts_with("0201"))
                    return std::to_string(GcpHexNumber(value.substr(4))) +
                           " percentage of load MGC is requested to block";
                return "Error : Unknown value";
            }
            return other;
        case 0x0030:
            if (event != 0x0001) return "Unknown Event";
            if (parameter == 0x0001) return Pick(kNegotiationResults, value);
            if (parameter == 0x0002) return Pick(kFailureCauses, value);
            return other;
        case 0x800E:
            if (event == 0x0001 && (parameter == 0x0002 || parameter == 0x0003))
                return TracingNumber(value);
            return std::string();
        default:
            return std::string();
    }
}

// ---- Signal parameters ----

bool IsToneSignal(int package, int signal) {
    switch (package) {
        case 0x0023:
            return InRange(signal, 0x0040, 0x0049);
        case 0x0024:
            return InRange(signal, 0x004B, 0x004E);
        case 0x0025:
            return InRange(signal, 0x004F, 0x0052);
        case 0x0026:
            return signal == 0x0056;
        case 0x0027:
            return signal == 0x0058 || signal == 0x005B || signal == 0x005C;
        case 0x0028:
            return signal == 0x005F;
        default:
            return false;
    }
}

bool IsVendorToneSignal(int signal) {
    return signal == 0x003C || signal == 0x0040 || signal == 0x0043 || signal == 0x0047 ||
           signal == 0x0049 || InRange(signal, 0x004A, 0x0050) || signal == 0x0054 ||
           signal == 0x0055;
}

Printed SignalValue(DecodeContext& ctx, const GcpValue& v, int package, int signal, int parameter) {
    const std::string_view value = v.value;
    if (const std::optional<std::string_view> named = GcpSignalNamedByPackage(package, signal))
        return std::string(*named);
    const std::string other(kUnknownSignalValue);
    switch (package) {
        case 0x001D:
            if (signal == 0x0001) {
                if (parameter == 0x0001) return GetShortEnumeratedText(ctx, value);
                if (parameter == 0x0004) return GetAnnouncementDirectionText(value);
                return other;
            }
            if (signal == 0x0002) {
                if (parameter == 0x0001) return GetShortEnumeratedText(ctx, value);
                if (parameter == 0x0006) {
                    DecodeApvSpecificParameters(ctx, value);
                    return kPrintedItself;
                }
                if (parameter == 0x0007) return GetAnnouncementDirectionText(value);
                return other;
            }
            return "Unknown Signal";
        case 0x0021:
            if (signal == 0x0001) return "Establish BNC";
            if (signal == 0x0003) {
                if (parameter == 0x0001) return Pick(kGeneralCauses, value);
                if (parameter == 0x0003) return Pick(kResets, value);
                return other;
            }
            return "Unknown Signal";
        case 0x0022:
            if (signal != 0x0001) return "Unknown Signal";
            if (parameter == 0x0001) {
                DecodeBctp(ctx, value);
                return kPrintedItself;
            }
            return other;
        case 0x0023:
        case 0x0024:
        case 0x0025:
        case 0x0026:
        case 0x0027:
        case 0x0028:
            if (!IsToneSignal(package, signal)) return "Unknown Signal";
            if (parameter == 0x0001) return GetAnnouncementDirectionText(value);
            return other;
        case 0x0030:
            if (signal != 0x0001) return "Unknown Signal";
            if (parameter == 0x0001) return Pick(kPeerRoles, value);
            return other;
        case 0x0032:
            if (signal != 0x004F) return "Unknown Signal";
            if (parameter == 0x0010) return GetAnnouncementDirectionText(value);
            return other;
        case 0x8002:
            if (!IsVendorToneSignal(signal)) return "Unknown Signal";
            if (parameter == 0x0001) return Pick(kVendorDirections, value);
            return other;
        default:
            return "Unknown PackeId";
    }
}

bool IsEventsDescriptor(std::string_view descriptor) {
    return descriptor == "EventsDescriptor" || descriptor == "ObservedEventsDescriptor";
}

}  // namespace

std::string GetGcpErrorCodeText(std::string_view value) {
    const std::uint64_t code = GcpHexNumber(value);
    return std::string(TrimText(
        LookupText(kErrorCodes, static_cast<std::int64_t>(code), "Unknow Error Code"), " "));
}

std::string GetAnnouncementDirectionText(std::string_view value) {
    return Pick(kDirections, value);
}

std::string GetShortEnumeratedText(DecodeContext& ctx, std::string_view value) {
    std::int16_t tag = 0;
    std::int16_t length = 0;
    std::string text(value);
    SplitBerTagAndLength(tag, length, text, ctx.Reports());
    if (tag == 10 && length >= 1 && length <= 4) return GetHex2DecimalString(text);
    return text;
}

void PrintGcpUdpPort(DecodeContext& ctx, std::string_view value) {
    if (value.size() < 5) return;
    std::int16_t tag = 0;
    std::int16_t length = 0;
    std::string text(value);
    SplitBerTagAndLength(tag, length, text, ctx.Reports());
    if (tag == 2 && !text.empty()) ctx.Printer().PrintPlain(GetHex2DecimalString(text));
}

std::string GetBirText(std::string_view value) {
    if (!value.starts_with("04")) return std::string(value);
    if (value.substr(2, 2) == "04") return std::string(value.substr(4, 8));
    return std::string(value);
}

std::string GetBncCharacteristicsText(std::string_view value) {
    const std::optional<std::uint64_t> n = ShortNumber(value, "0A");
    if (!n) return "Unkown";
    switch (*n) {
        case 2:
            return "AAL2";
        case 4:
            return "IP/RTP";
        case 5:
            return "TDM";
        default:
            return "Unkown";
    }
}

std::string GetDtmfCharacterText(std::string_view value) {
    const std::optional<std::uint64_t> n = ShortNumber(value, "0A");
    if (n && *n >= 16 && *n <= 25) return "DTMF Character " + std::to_string(*n - 16);
    if (n && *n >= 26 && *n <= 31)
        return "DTMF Character " + std::string(1, static_cast<char>('A' + (*n - 26)));
    return "DTMF Character Unknown";
}

std::string GetSdpFieldText(std::string_view value) {
    const int length = LengthOctet(value);
    if (value.size() <= 4 || length < 0 || length >= 128) return {};
    if (value.starts_with("02")) return GetHex2DecimalString(value.substr(4));
    if (value.starts_with("16")) {
        std::string text;
        for (std::size_t k = 4; k + 1 < value.size(); k += 2)
            text += PrintableChar(static_cast<int>(GcpHexNumber(value.substr(k, 2))));
        return text;
    }
    return {};
}

void DecodeGcpParameterValue(DecodeContext& ctx, ScriptHost& host, const GcpValue& v) {
    if (v.descriptor == "ErrorDescriptor") {
        if (v.labelType == "ErrorCode") {
            ctx.Printer().PrintPlain(GetGcpErrorCodeText(v.value));
        } else {
            ctx.Printer().PrintPlain("Error : 'ErrorDescriptor' invalid tag type '" +
                                     std::string(v.labelType) + "'");
            ctx.Printer().PrintPlain("");
        }
        return;
    }
    if (v.packageItem.size() != 8) {
        ctx.Printer().PrintPlain("Error : Invalid length indicator for Package Name = " +
                                 v.packageItem);
        ctx.Printer().PrintPlain("");
        return;
    }
    const std::string_view saved = v.packageItem;
    const int package = GcpId16(saved.substr(0, 4));
    const int item = GcpId16(saved.substr(4, 4));
    const std::string_view name = v.name;
    Printed line = std::string();
    if (v.descriptor == "MediaDescriptor") {
        if (name == "PkgdName" || name == "value") line = MediaValue(ctx, host, v, package, item);
    } else if (IsEventsDescriptor(v.descriptor)) {
        if (name == "value") line = EventValue(ctx, v, package, item, GcpId16(v.parameterName));
    } else if (v.descriptor == "SignalsDescriptor") {
        if (name == "PkgdName" || name == "SignalName" || name == "Name" || name == "value")
            line = SignalValue(ctx, v, package, item, GcpId16(v.parameterName));
    }
    if (line) ctx.Printer().PrintPlain(*line);
}

}  // namespace quorvan
