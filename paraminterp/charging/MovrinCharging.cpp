#include "paraminterp/charging/MovrinCharging.h"

#include <cstdint>
#include <string>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/ProtocolServices.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/AddressStrings.h"
#include "paraminterp/HexOctets.h"
#include "paraminterp/ValueDecoders.h"
#include "paraminterp/charging/TrafficActivityTables.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

// ---- Line forms: every line has an empty indent ----

void Padded(DecodeContext& ctx, std::string_view label, std::string_view value) {
    ctx.Printer().PrintLine("", label, value);
}

void Unlabelled(DecodeContext& ctx, std::string_view value) {
    ctx.Printer().PrintLine("", "", value);
}

std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

// ---- AVP names and value tables ----

constexpr ValueText kAvpNames[] = {
    {7, "Session-Id"},
    {12, "Result-Code"},
    {22, "Origin-State-Id"},
    {23, "Failed-AVP"},
    {55, "Event-Timestamp"},
    {100, "Service-Parameter-CalledParty"},
    {101, "Service-Parameter-CallingParty"},
    {102, "Service-Parameter-CallingPartysCategory"},
    {103, "Service-Parameter-EventTime"},
    {104, "Service-Parameter-ImmMessage"},
    {105, "Service-Parameter-Location"},
    {106, "Service-Parameter-MessageID"},
    {107, "Service-Parameter-ServiceKey"},
    {108, "Service-Parameter-ServiceStatusInformation"},
    {109, "Service-Parameter-SMSCaddress"},
    {110, "Service-Parameter-SubscriptionType"},
    {111, "Service-Parameter-TimeZone"},
    {112, "Service-Parameter-TrafficCase"},
    {113, "Service-Parameter-TypeOfService"},
    {114, "Service-Parameter-VarPartDate"},
    {115, "Service-Parameter-VarPartInt"},
    {116, "Service-Parameter-VarPartMonetary"},
    {117, "Service-Parameter-VarPartNum"},
    {118, "Service-Parameter-VarPartTime"},
    {119, "Service-Parameter-UnitLimitUsage"},
    {120, "Service-Parameter-TypeOfServiceMain"},
    {121, "Service-Parameter-TypeOfServiceChar"},
    {159, "CC-Request-Number"},
    {160, "CC-Request-Type"},
    {164, "Used-Service-Unit"},
    {175, "Granted-Service-Unit"},
    {188, "Subscription-Id-MSISDN"},
    {189, "Subscription-Id-IMSI"},
    {192, "Validity-Time"},
    {193, "Final-Unit-Action"},
};

constexpr RangeText kResultClasses[] = {{1000, 1999, "1xxx - Informational"},
                                        {2000, 2999, "2xxx - Success"},
                                        {3000, 3999, "3xxx - Protocol Errors"},
                                        {4000, 4999, "4xxx - Transient Failures"},
                                        {5000, 5999, "5xxx - Permanent Failure"}};
constexpr ValueText kResultCodes[] = {
    {2001, "DIAMETER_SUCCESS"},
    {3001, "DIAMETER_COMMAND_UNSUPPORTED"},
    {3004, "DIAMETER_TOO_BUSY"},
    {3008, "DIAMETER_INVALID_HDR_BITS"},
    {4002, "DIAMETER_OUT_OF_SPACE"},
    {4010, "DIAMETER_END_USER_SERVICE_DENIED"},
    {4011, "DIAMETER_CREDIT_CONTROL_NOT_APPLICABLE"},
    {4012, "DIAMETER_CREDIT_LIMIT_REACHED"},
    {5004, "DIAMETER_INVALID_AVP_VALUE"},
    {5005, "DIAMETER_MISSING_AVP"},
    {5006, "DIAMETER_RESOURCES_EXCEEDED"},
    {5007, "DIAMETER_CONTRADICTING_AVPS"},
    {5008, "DIAMETER_AVP_NOT_ALLOWED"},
    {5009, "DIAMETER_AVP_OCCURS_TOO_MANY_TIMES"},
    {5011, "DIAMETER_UNSUPPORTED_VERSION"},
    {5012, "DIAMETER_UNABLE_TO_COMPLY"},
    {5014, "DIAMETER_INVALID_AVP_LENGTH"},
    {5015, "DIAMETER_INVALID_MESSAGE_LENGTH"},
    {5030, "DIAMETER_USER_UNKNOWN"},
    {5031, "DIAMETER_RATING_FAILED"},
};
constexpr RangeText kCallingPartysCategory[] = {
    {0, 0, "Calling party category unknown"},
    {1, 1, "Operator language French"},
    {2, 2, "Operator language English"},
    {3, 3, "Operator language German"},
    {4, 4, "Operator language Russian"},
    {5, 5, "Operator language Spanish"},
    {6, 8, "Reserved to administrations for selecting a particular language by mutual agreement"},
    {9, 9, "Reserved (maybe used in national network as 'national operator')"},
    {10, 10, "Ordinary calling subscriber"},
    {11, 11, "Calling subscriber with priority"},
    {12, 12, "Data call (voice band data)"},
    {13, 13, "Test call"},
    {14, 14, "Spare"},
    {15, 15, "Payphone"},
    {16, 233, "Spare"},
    {234, 245, "Reserved for national use"},
    {255, 255, "Spare"},
};
constexpr RangeText kServiceStatus[] = {
    {0, 0, "Released by service"},
    {1, 1, "Disconnect by calling party"},
    {2, 2, "Disconnect by called party"},
    {3, 3, "Not used."},
    {4, 4, "Called party route select failure"},
    {5, 5, "Called party busy"},
    {6, 6, "Called party not reachable"},
    {7, 7, "Called party no answer"},
    {8, 8, "Calling party abandon"},
    {9, 13, "Not used"},
    {14, 14, "Non-Successful Other reason"},
    {15, 15, "Call Forwarding has been invoked - Charging cancelled"},
};
constexpr RangeText kTrafficCase[] = {
    {0, 0, "Originating inside HPLMN"},
    {1, 1, "Forwarded inside HPLMN"},
    {2, 2, "Terminating inside HPLMN"},
    {3, 4, "Reserved"},
    {5, 5, "Terminating outside HPLMN"},
    {6, 10, "Reserved"},
    {12, 12, "Reserved"},
    {20, 21, "Reserved"},
};
constexpr RangeText kUnitLimitUsage[] = {{0, 0, "Use the Granted-Service-Unit"},
                                         {1, 1, "No unit limit for the service"},
                                         {2, 127, "Not used"}};
constexpr RangeText kTypeOfServiceMain[] = {{0, 0, "Circuit Switched Voice"},
                                            {1, 1, "Circuit Switched Fax"},
                                            {2, 2, "Circuit Switched Data"},
                                            {3, 3, "SMS"},
                                            {245, 254, "Extension TypeOfService1-10"}};
constexpr ValueText kVideoCharacteristics[] = {{0, "Video Telephony"}, {1, "Video Conference"}};
constexpr RangeText kSmsCharacteristics[] = {
    {0, 0, "SMS -Deliver"}, {1, 1, "Reserved"},    {2, 2, "SMS -Status - Report"},
    {3, 3, "SMS -Command"}, {4, 4, "SMS -Submit"}, {5, 5, "Reserved"},
    {6, 255, "Not used"}};
constexpr ValueText kCcRequestType[] = {{1, "INITIAL_REQUEST"},
                                        {2, "UPDATE_REQUEST"},
                                        {3, "TERMINATION_REQUEST"},
                                        {4, "EVENT_REQUEST"}};
constexpr ValueText kFinalUnitAction[] = {
    {0, "TERMINATE"}, {1, "REDIRECT"}, {2, "RESTRICT_ACCESS"}};

// The data as one unsigned number: its exact decimal text (any length) and
// a value for the tables (beyond every table when wider than 62 bits).
struct Number {
    std::string text;
    std::int64_t value;
};

Number ReadNumber(std::string_view hex) {
    Number n{GetHex2DecimalString(hex), 0};
    std::size_t significant = 0;
    for (const char c : hex) {
        const int digit = Hex2Decimal(std::string_view(&c, 1));
        if (significant == 0 && digit == 0) continue;
        if (++significant > 15) return {n.text, INT64_MAX};
        n.value = n.value * 16 + digit;
    }
    return n;
}

// "v, text".
std::string WithText(const Number& v, std::string_view text) {
    return v.text + ", " + std::string(text);
}

void ValueLines(DecodeContext& ctx, ScriptHost& host, int code, std::string_view data,
                std::string_view name, std::string_view labelType);

void TimeZone(DecodeContext& ctx, const HexOctets& o) {
    if (o.Count() != 1) return;
    const int quarters = o.At(1) & 0x7F;
    if (quarters == 0) {
        Unlabelled(ctx, "UTC");
        return;
    }
    Unlabelled(ctx, std::string((o.At(1) & 0x80) != 0 ? "UTC - " : "UTC + ") +
                        TwoDigits(quarters / 4) + ":" + TwoDigits(quarters % 4 * 15));
}

void Monetary(DecodeContext& ctx, std::string_view data, const HexOctets& o) {
    if (o.Count() != 5) return;
    const int first = o.At(1);
    const int decimals = (first >> 4) & 0x07;
    std::string amount(data.substr(2, 8));
    if (decimals > 0) amount.insert(amount.size() - static_cast<std::size_t>(decimals), ".");
    Padded(ctx, "Service-Parameter-VarPartMonetary = ",
           ((first & 0x80) != 0 ? "Unknown sign " : "+ ") + amount);
}

void TypeOfServiceChar(DecodeContext& ctx, ScriptHost& host, const Number& v) {
    const std::string saved =
        host.VarRead(std::string(kMovrinVariableOwner), std::string(kMainTypeOfService));
    const long main = saved.empty() ? 0 : std::strtol(saved.c_str(), nullptr, 10);
    std::string_view text = "Unknown";
    if (main == 2) text = LookupText(kVideoCharacteristics, v.value, "Unknown");
    if (main == 3) text = LookupText(kSmsCharacteristics, v.value, "Unknown");
    Unlabelled(ctx, WithText(v, text));
}

void ValueLines(DecodeContext& ctx, ScriptHost& host, int code, std::string_view data,
                std::string_view name, std::string_view labelType) {
    const HexOctets o(data);
    const Number v = ReadNumber(data);
    switch (code) {
        case 12:
            Padded(ctx, "Result-Code Class",
                   WithText(v, LookupText(kResultClasses, v.value, "???? - Permanent Failure")));
            Padded(ctx, "Result-Code",
                   WithText(v, LookupText(kResultCodes, v.value, "DIAMETER_UNKNOWN")));
            break;
        case 23:
        case 104:
            DecodeChargingAvps(ctx, host, data, name, labelType);
            break;
        case 55:
        case 103:
            Unlabelled(ctx, GetUTCDate(data) + " UTC");
            break;
        case 100:
        case 101:
        case 105:
        case 109:
        case 188:
        case 189:
            DecodeGsmAddressString(ctx, data, GetChargingAvpName(code), labelType);
            break;
        case 102: {
            std::string text(LookupText(kCallingPartysCategory, v.value));
            if (v.value >= 246 && v.value <= 254) text = data;
            Unlabelled(ctx, WithText(v, text));
            break;
        }
        case 106:
            Unlabelled(ctx, v.text + ", 0x" + std::string(data));
            break;
        case 107:
            Padded(ctx, "Service-Parameter-ServiceKey = ", v.text);
            break;
        case 108:
            Unlabelled(ctx, WithText(v, LookupText(kServiceStatus, v.value, " Not used")));
            break;
        case 111:
            TimeZone(ctx, o);
            break;
        case 112:
            Unlabelled(ctx, WithText(v, LookupText(kTrafficCase, v.value, "Not used")));
            break;
        case 113:
            DecodeChargingAvps(ctx, host, data, name, labelType);
            host.VarDelete(std::string(kMovrinVariableOwner), std::string(kMainTypeOfService));
            break;
        case 114:
            if (o.Count() == 4) {
                Padded(ctx, "Date = ",
                       std::string(data.substr(0, 4)) + "/" + std::string(data.substr(4, 2)) + "/" +
                           std::string(data.substr(6, 2)));
            }
            break;
        case 115:
            Unlabelled(ctx, WithText(v, data));
            break;
        case 116:
            Monetary(ctx, data, o);
            break;
        case 117:
            Padded(ctx, "Service-Parameter-VarPartNum = ",
                   ProtocolServices::GetGsmTBCDString(data, true));
            break;
        case 118:
            if (o.Count() == 2) {
                Padded(ctx, "Time = ",
                       std::string(data.substr(0, 2)) + ":" + std::string(data.substr(2, 2)));
            }
            break;
        case 119:
            Unlabelled(ctx, WithText(v, LookupText(kUnitLimitUsage, v.value, "Unknown")));
            break;
        case 120:
            host.VarSave(std::string(kMovrinVariableOwner), std::string(kMainTypeOfService), v.text,
                         0);
            Unlabelled(ctx, WithText(v, LookupText(kTypeOfServiceMain, v.value, "Not used")));
            break;
        case 121:
            TypeOfServiceChar(ctx, host, v);
            break;
        case 160:
            Unlabelled(ctx, WithText(v, LookupText(kCcRequestType, v.value, "Not used")));
            break;
        case 164:
            Padded(ctx, "Units = ", v.text);
            break;
        case 175:
            Unlabelled(ctx, "Granted-Service-Unit = " + v.text);
            break;
        case 192:
            Unlabelled(ctx, "Validity-Time = " + v.text);
            break;
        case 193:
            Unlabelled(ctx, WithText(v, LookupText(kFinalUnitAction, v.value, "Not used")));
            break;
        default:
            break;
    }
}

}  // namespace

std::string_view GetChargingAvpName(int code) {
    return LookupText(kAvpNames, code, "Unknown AVP-Code");
}

void DecodeChargingAvps(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                        std::string_view name, std::string_view labelType) {
    const HexOctets o(value);
    std::size_t at = 1;
    std::size_t remaining = o.Count();
    while (remaining > 2) {
        const int code = o.At(at);
        const std::size_t length = static_cast<std::size_t>(o.At(at + 1));
        if (length < 3 || length > remaining) return;
        Unlabelled(ctx, "");
        const std::string codeText =
            std::to_string(code) + ", " + std::string(GetChargingAvpName(code));
        Padded(ctx, "AVP-Code", codeText);
        Unlabelled(ctx, std::string(codeText.size(), '-'));
        Padded(ctx, "AVP-Length", std::to_string(length) + ", octets");
        const std::string_view data = o.Hex(at + 2, length - 2);
        Padded(ctx, "AVP-Data", data);
        ValueLines(ctx, host, code, data, name, labelType);
        at += length;
        remaining -= length;
    }
}

void DecodeChargingSignalInfo(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                              std::string_view name, std::string_view labelType) {
    const HexOctets o(value);
    if (o.Count() < 5) return;
    const int first = o.At(1);
    const bool request = (first & 0x02) != 0;
    const bool error = (first & 0x01) != 0;
    Padded(ctx, "Protocol Version", "Version " + std::to_string(first >> 2));
    Padded(ctx, "Request/Answer", std::string(request ? "1, Request" : "0, Answer"));
    Padded(ctx, "Error",
           std::string(error ? "1, Protocol error detected by Ledvik" : "0, No error"));
    Padded(ctx, "Message Length", std::to_string(o.At(2) * 256 + o.At(3)) + " octets");
    const int command = o.At(4);
    std::string commandText = std::to_string(command);
    if (command == 16) {
        commandText += request ? " CCR command" : " CCA command";
    } else {
        commandText += " unknown command";
    }
    Padded(ctx, "Command-Code", commandText);
    DecodeChargingAvps(ctx, host, o.Hex(5, o.Count() - 4), name, labelType);
}

// ---- Traffic activity code ----

namespace {

constexpr int kLabelWidth = 50;

void TacLine(DecodeContext& ctx, std::string_view label, int octet, std::string_view meaning) {
    ctx.Printer().PrintLine("",
                            PadLabel(label, kLabelWidth) +
                                GetBitmapAndDecimalValue(octet, 0, 7, 8) + ", " +
                                std::string(meaning),
                            "", 0);
}

}  // namespace

std::string PadLabel(std::string_view text, int width) {
    std::string out(TrimText(text, " "));
    if (width <= 0) return out;
    const auto field = static_cast<std::size_t>(width < 3 ? 0 : width - 3);
    out.resize(field, ' ');
    return out + " : ";
}

void DecodeTrafficActivityCode(DecodeContext& ctx, std::string_view value, std::string_view name,
                               std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 3) {
        ctx.Printer().PrintPlain(std::string(name) +
                                 " : Invalid Length = " + std::to_string(o.Count()));
        return;
    }
    const int seizure = o.At(2);
    TacLine(ctx, "Telecommunication Service Code (TSC)", o.At(1), "TSC " + std::to_string(o.At(1)));
    TacLine(ctx, "Type Of Seizure (TOS)", seizure, LookupText(kTrafficSeizureTypes, seizure));
    std::string_view indicator;
    if (seizure == 2) indicator = LookupText(kTrafficCallIndicators, o.At(3));
    if (seizure == 3) indicator = LookupText(kTrafficServiceIndicators, o.At(3));
    TacLine(ctx, "Type Of Indicator (TOI)", o.At(3), indicator);
    if (o.Count() == 4) {
        TacLine(ctx, "Type Of Procedure (TOP)", o.At(4),
                LookupText(kTrafficProcedureTypes, o.At(4)));
    }
}

// ---- The keyword entries of the interpretation ----

void DecodeChargingAvps(const ParameterValue& v) {
    DecodeChargingAvps(v.ctx, v.host, v.value, v.name, v.labelType);
}

void DecodeTrafficActivityCode(const ParameterValue& v) {
    DecodeTrafficActivityCode(v.ctx, v.value, v.name, v.labelType);
}

}  // namespace quorvan
