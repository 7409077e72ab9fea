#include "paraminterp/charging/HaldoChargingFields.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/HexOctets.h"
#include "paraminterp/ValueDecoders.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

// ---- Line forms: every line has an empty indent ----

// The label padded to the print column, then the value.
void Padded(DecodeContext& ctx, std::string_view label, std::string_view value) {
    ctx.Printer().PrintLine("", label, value);
}

// The label alone.
void LabelLine(DecodeContext& ctx, std::string_view label) {
    ctx.Printer().PrintLine("", label, "", 0);
}

std::string BitText(int octet, int first, int last) {
    return GetBitmapAndDecimalValue(octet, first, last, 8);
}

int FieldValue(int octet, int first, int last) {
    return GetBitValueFromDecimal(octet, first, last, 8);
}

void BitLine(DecodeContext& ctx, std::string_view label, int octet, int first, int last,
             std::string_view meaning) {
    Padded(ctx, label, BitText(octet, first, last) + ", " + std::string(meaning));
}

void TableLine(DecodeContext& ctx, std::string_view label, int octet, int first, int last,
               std::span<const ValueText> rows, std::string_view fallback) {
    BitLine(ctx, label, octet, first, last,
            LookupText(rows, FieldValue(octet, first, last), fallback));
}

void ReservedLine(DecodeContext& ctx, int octet, int first, int last) {
    BitLine(ctx, "Reserved", octet, first, last, "Reserved");
}

// The name in upper case with its bit text, and an underline as long.
void Heading(DecodeContext& ctx, std::string_view name, std::string_view bits) {
    std::string label(name);
    for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Padded(ctx, label, bits);
    LabelLine(ctx, std::string(label.size(), '-'));
}

std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

// ---- Charging number fields ----

enum class Layout {
    kHeadingOnly,
    kPlain,
    kLocation,
    kCalling,
    kCalled,
    kCommunity,
    kCommunityPart1,
    kCommunityPart2,
    kAccountGroup,
    kServiceOfferings,
    kCellId,
};

struct Kind {
    std::string_view name;
    Layout layout;
};

constexpr std::array<Kind, 35> kKinds{{
    {"Subscriber Number", Layout::kPlain},
    {"Originating Location Information", Layout::kLocation},
    {"Calling Party Number", Layout::kCalling},
    {"Called Party Number", Layout::kCalled},
    {"Redirecting Number", Layout::kCalling},
    {"Account Number", Layout::kPlain},
    {"Terminating Location Information", Layout::kLocation},
    {"Called Party Number 2", Layout::kCalled},
    {"Called Party Number 3", Layout::kCalled},
    {"Community Group Data", Layout::kCommunity},
    {"Account Group", Layout::kAccountGroup},
    {"Service Offerings", Layout::kServiceOfferings},
    {"Community Group Data part 1", Layout::kCommunityPart1},
    {"Community Group Data part 2", Layout::kCommunityPart2},
    {"Dedicated Account ID 1", Layout::kHeadingOnly},
    {"Dedicated Account ID 2", Layout::kHeadingOnly},
    {"Dedicated Account Duration", Layout::kHeadingOnly},
    {"Dedicated Account Values Before Call 1", Layout::kHeadingOnly},
    {"Dedicated Account Values Before Call 2", Layout::kHeadingOnly},
    {"Dedicated Account Values After Call 1", Layout::kHeadingOnly},
    {"Dedicated Account Values After Call 2", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Reserved", Layout::kHeadingOnly},
    {"Cell ID", Layout::kCellId},
    {"Location Area Identity", Layout::kHeadingOnly},
    {"Zone Type", Layout::kHeadingOnly},
    {"Zone Identity 1", Layout::kHeadingOnly},
    {"Zone Identity 2", Layout::kHeadingOnly},
    {"Zone Identity 3", Layout::kHeadingOnly},
}};
constexpr Kind kUnknownKind{"Unknown", Layout::kHeadingOnly};

constexpr RangeText kNumberType[] = {{1, 1, "Subscriber number"},
                                     {2, 2, "Unknown"},
                                     {3, 3, "National significant number"},
                                     {4, 4, "International number"},
                                     {112, 126, "Reserved for national use"}};
constexpr ValueText kOddEven[] = {{0, "Even number of address signals"},
                                  {1, "Odd number of address signals"}};
constexpr ValueText kScreening[] = {{0, "User provided, not verified"},
                                    {1, "User provided, verified and passed"},
                                    {2, "User provided, verified and failed"},
                                    {3, "Network provided"}};
constexpr ValueText kPresentation[] = {{0, "Presentation allowed"},
                                       {1, "Presentation restricted"},
                                       {2, "Number not available"},
                                       {3, "Reserved"}};
constexpr ValueText kNumberingPlan[] = {{1, "ISDN numbering plan (E.164)"},
                                        {3, "Data numbering plan (X.121)"},
                                        {4, "Telex numbering plan (F.69)"},
                                        {5, "Reserved for national use"},
                                        {6, "Reserved for national use"}};
constexpr ValueText kInternalNetwork[] = {{0, "Routing to internal network allowed"},
                                          {1, "Routing to internal network not allowed"}};
constexpr ValueText kIncomplete[] = {{0, "Complete"}, {1, "Incomplete"}};
constexpr ValueText kIncluded[] = {{0, "Not included"}, {1, "Included"}};
constexpr ValueText kRetrieval[] = {
    {0, "Community data for non-charged subscriber not retrieved ok"},
    {1, "Community data for non-charged subscriber retrieved ok"}};

void OddEvenLine(DecodeContext& ctx, int octet) {
    TableLine(ctx, "Odd / even indicator", octet, 7, 7, kOddEven, "");
}

void NumberLayout(DecodeContext& ctx, const HexOctets& o, Layout layout) {
    if (o.Count() < 3) return;
    const int second = o.At(2);
    BitLine(ctx, "Number Type", second, 0, 6,
            LookupText(kNumberType, FieldValue(second, 0, 6), "Reserved"));
    OddEvenLine(ctx, second);
    const int third = o.At(3);
    const bool screened = layout == Layout::kLocation || layout == Layout::kCalling;
    if (screened) {
        TableLine(ctx, "Screening Indicator", third, 0, 1, kScreening, "");
        TableLine(ctx, "Address presentation restricted indicator", third, 2, 3, kPresentation, "");
    } else {
        ReservedLine(ctx, third, 0, 3);
    }
    TableLine(ctx, "Numbering Plan", third, 4, 6, kNumberingPlan, "Reserved");
    if (layout == Layout::kPlain) {
        ReservedLine(ctx, third, 7, 7);
    } else if (layout == Layout::kCalling) {
        TableLine(ctx, "Calling party number incomplete indicator", third, 7, 7, kIncomplete, "");
    } else {
        TableLine(ctx, "Internal network number indicator", third, 7, 7, kInternalNetwork, "");
    }
    if (o.Count() < 4) {
        Padded(ctx, "No address signals", "");
        return;
    }
    std::string digits = o.Digits(4);
    if (FieldValue(second, 7, 7) == 1 && !digits.empty()) digits.pop_back();
    Padded(ctx, "Address signals", digits);
}

// Lines 1 to 6 of the community layouts with a packing frame.
void PackingFrameLines(DecodeContext& ctx, const HexOctets& o) {
    ReservedLine(ctx, o.At(2), 0, 7);
    ReservedLine(ctx, o.At(3), 0, 7);
    const int frame = o.At(4);
    BitLine(ctx, "Packing Frame", frame, 0, 7, "Reserved");
    TableLine(ctx, "Selected Community Indicator", frame, 0, 0, kIncluded, "");
    for (int bit = 1; bit <= 3; ++bit) {
        TableLine(ctx, "Community Id " + std::to_string(bit) + " for Charged Subscriber", frame,
                  bit, bit, kIncluded, "");
    }
    for (int bit = 4; bit <= 6; ++bit) {
        TableLine(ctx, "Community Id " + std::to_string(bit) + " for non-Charged Subscriber", frame,
                  bit, bit, kIncluded, "");
    }
    TableLine(ctx, "Retrieval indicator", frame, 7, 7, kRetrieval, "");
}

std::string CommunityIdLabel(int flag) {
    if (flag == 0) return "Selected Community Id";
    if (flag <= 3) return "Community Id " + std::to_string(flag) + " Charged Subscriber";
    return "Community Id " + std::to_string(flag - 3) + " non-Charged Subscriber";
}

// The community ids packed from the right end of the data: groups of
// `width` hex digits, taken leftwards one for each flag set.
class PackedIds {
  public:
    PackedIds(std::string data, std::size_t width) : data_(std::move(data)), width_(width) {}
    // The next group; false when fewer digits are left than a group takes
    // (that flag and every later one then print nothing).
    bool Next(std::string& id) {
        if (exhausted_ || end_ < width_) {
            exhausted_ = true;
            return false;
        }
        end_ -= width_;
        id = data_.substr(end_, width_);
        return true;
    }

  private:
    std::string data_;
    std::size_t width_;
    std::size_t end_ = data_.size();
    bool exhausted_ = false;
};

void PrintIds(DecodeContext& ctx, PackedIds& ids, int frame, int firstFlag, int lastFlag) {
    std::string id;
    for (int flag = firstFlag; flag <= lastFlag; ++flag) {
        if (FieldValue(frame, flag, flag) == 0) continue;
        if (!ids.Next(id)) return;
        Padded(ctx, CommunityIdLabel(flag), id);
    }
}

std::string HexFrom(const HexOctets& o, std::size_t first) {
    return first <= o.Count() ? std::string(o.Hex(first, o.Count() - first + 1)) : std::string();
}

void CommunityLayout(DecodeContext& ctx, const HexOctets& o) {
    if (o.Count() < 4) return;
    PackingFrameLines(ctx, o);
    const int frame = o.At(4);
    if (FieldValue(frame, 7, 7) == 0) return;
    PackedIds ids(HexFrom(o, 5), 3);
    PrintIds(ctx, ids, frame, 0, 6);
}

constexpr std::string_view kCommunityData = "strCommData";
constexpr std::string_view kPresenceFlags = "strData";
constexpr std::size_t kLongIdWidth = 7;

void CommunityPart1Layout(DecodeContext& ctx, ScriptHost& host, const HexOctets& o) {
    if (o.Count() < 4) return;
    PackingFrameLines(ctx, o);
    const int frame = o.At(4);
    if (FieldValue(frame, 7, 7) == 1) {
        PackedIds ids(HexFrom(o, 5), kLongIdWidth);
        PrintIds(ctx, ids, frame, 0, 2);
    }
    if (FieldValue(frame, 3, 6) == 0) return;
    std::string flags;
    for (int bit = 0; bit <= 6; ++bit) flags += FieldValue(frame, bit, bit) == 1 ? '1' : '0';
    const std::string owner(kHaldoVariableOwner);
    host.VarSave(owner, std::string(kCommunityData), HexFrom(o, 5), 0);
    host.VarSave(owner, std::string(kPresenceFlags), flags, 0);
}

void CommunityPart2Layout(DecodeContext& ctx, ScriptHost& host, const HexOctets& o) {
    const std::string owner(kHaldoVariableOwner);
    if (o.Count() >= 4) {
        const std::string saved = host.VarRead(owner, std::string(kCommunityData));
        const std::string flags = host.VarRead(owner, std::string(kPresenceFlags));
        ReservedLine(ctx, o.At(2), 0, 7);
        ReservedLine(ctx, o.At(3), 0, 7);
        if (o.At(3) == 1) {
            const auto set = [&](int flag) {
                return static_cast<std::size_t>(flag) < flags.size() && flags[flag] == '1';
            };
            PackedIds ids(HexFrom(o, 4) + saved, kLongIdWidth);
            // The groups of the first part's flags 0 to 2 lie at the right
            // end: pass over them.
            std::string id;
            for (int flag = 0; flag <= 2; ++flag) {
                if (set(flag)) ids.Next(id);
            }
            for (int flag = 3; flag <= 6; ++flag) {
                if (!set(flag)) continue;
                if (!ids.Next(id)) break;
                Padded(ctx, CommunityIdLabel(flag), id);
            }
        }
    }
    // The hand-over ends here, whatever was printed.
    host.VarDelete(owner, std::string(kCommunityData));
    host.VarDelete(owner, std::string(kPresenceFlags));
}

// Octets 4 to 7 (those present), octet 7 first.
std::string ReversedGroupHex(const HexOctets& o) {
    std::string hex;
    for (std::size_t n = std::min<std::size_t>(o.Count(), 7); n >= 4; --n) hex += o.Hex(n, 1);
    return hex;
}

void AccountGroupLayout(DecodeContext& ctx, const HexOctets& o, bool offerings) {
    if (o.Count() < 4) return;
    ReservedLine(ctx, o.At(2), 0, 7);
    ReservedLine(ctx, o.At(3), 0, 7);
    const std::string hex = ReversedGroupHex(o);
    const std::string number = GetHex2DecimalString(hex);
    if (!offerings) {
        Padded(ctx, "Account Group", "0x" + hex + ", " + number);
        return;
    }
    std::string bits;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        const int octet = Hex2Decimal(std::string_view(hex).substr(k, 2));
        bits += ' ';
        for (int bit = 7; bit >= 0; --bit) bits += (octet >> bit & 1) != 0 ? '1' : '0';
    }
    Padded(ctx, "Service Offerings", bits + ", 0x" + hex + ", " + number);
}

void CellIdLayout(DecodeContext& ctx, const HexOctets& o) {
    if (o.Count() < 10) return;
    ReservedLine(ctx, o.At(2), 0, 6);
    OddEvenLine(ctx, o.At(2));
    ReservedLine(ctx, o.At(3), 0, 7);
}

}  // namespace

void DecodeChargingNumberField(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                               std::string_view, std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 1) return;
    const int first = o.At(1);
    const Kind& kind = static_cast<std::size_t>(first) < kKinds.size()
                           ? kKinds[static_cast<std::size_t>(first)]
                           : kUnknownKind;
    Heading(ctx, kind.name, BitText(first, 0, 7) + ", Octet-1");
    switch (kind.layout) {
        case Layout::kPlain:
        case Layout::kLocation:
        case Layout::kCalling:
        case Layout::kCalled:
            NumberLayout(ctx, o, kind.layout);
            break;
        case Layout::kCommunity:
            CommunityLayout(ctx, o);
            break;
        case Layout::kCommunityPart1:
            CommunityPart1Layout(ctx, host, o);
            break;
        case Layout::kCommunityPart2:
            CommunityPart2Layout(ctx, host, o);
            break;
        case Layout::kAccountGroup:
            AccountGroupLayout(ctx, o, false);
            break;
        case Layout::kServiceOfferings:
            AccountGroupLayout(ctx, o, true);
            break;
        case Layout::kCellId:
            CellIdLayout(ctx, o);
            break;
        case Layout::kHeadingOnly:
            break;
    }
}

namespace {

// ---- General charging data ----

constexpr ValueText kEncodingScheme[] = {
    {0, "BCD, even number of digits"}, {1, "BCD, odd number of digits"}, {3, "Binary Coded"}};
constexpr ValueText kTrafficCase[] = {
    {0, "Originating Inside HPLMN"},
    {1, "Forwarded Inside HPLMN"},
    {2, "Terminating Inside HPLMN"},
    {3, "Originating Outside HPLMN, using CAP v.1"},
    {4, "Forwarded Outside HPLMN using CAP v.1"},
    {5, "Terminating Outside HPLMN using CS1+"},
    {6, "USSD Call-Back"},
    {7, "Originating Outside HPLMN using CAP v.2"},
    {8, "Forwarded Outside HPLMN using CAP v.2"},
    {9, "Terminating Outside HPLMN using CAP v.2"},
};
constexpr ValueText kCurrency[] = {{10, "Local currency"}, {11, "EURO currency"}};
constexpr ValueText kCdrType[] = {
    {0, "Service Class Requested"},
    {1, "First interrogation unsuccessful"},
    {2, "Invoke Intermediate Interrogation/Final Report unsuccessful"},
    {3, "Internal Error"},
    {4, "Subscriber Temporary Blocked"},
    {5, "Partial Deduction"},
};
constexpr ValueText kTeleservice[] = {
    {0, "Voice "},          {1, "Fax"}, {2, "Data"}, {4, "SMS"}, {7, "Video Telephony"},
    {8, "Video Conference"}};
constexpr ValueText kRedirectionIndicator[] = {
    {0, "No redirection"},
    {1, "Call rerouted"},
    {2, "Call rerouted, all redirection information presentation restricted"},
    {3, "Call diversion"},
    {4, "Call diversion, all redirection information presentation restricted"},
    {5, "Call rerouted, redirection number presentation restricted"},
    {6, "Call diversion, redirection number presentation restricted"},
};
constexpr ValueText kRedirectionReason[] = {
    {0, "Unknown / not available"},
    {1, "User busy"},
    {2, "No reply"},
    {3, "Unconditional"},
    {4, "Deflection during alerting"},
    {5, "Deflection immediate response"},
    {6, "Mobile subscriber not reachable"},
};
constexpr RangeText kRedirectingCounter[] = {{1, 1, "redirection"}, {2, 5, "redirections"}};
constexpr RangeText kCallSetupResult[] = {
    {0, 0, "Successful - Released by service"},
    {1, 1, "Successful - Disconnected by calling party"},
    {2, 2, "Successful - Disconnected by called party"},
    {3, 3, "Successful - Ongoing (tollfree)"},
    {4, 4, "Non-Successful - Called party route select failure"},
    {5, 5, "Non-Successful - Called party busy"},
    {6, 6, "Non-Successful - Called party not reachable"},
    {7, 7, "Non-Successful - Called party no answer"},
    {8, 8, "Non-Successful - Calling party abandon"},
    {9, 13, "Not used"},
    {14, 14, "Non-Successful - Other reason"},
    {15, 15, "Call forwarding has been invoked - Charging cancelled"},
};

enum class Item {
    kNone,
    kTrafficCaseField,
    kServiceClass,
    kAccountValue,
    kChargedDuration,
    kCdrTypeField,
    kTeleserviceField,
    kStartOfCharging,
    kDigits,
    kTriggerTime,
    kRedirection,
    kDedicatedAccount,
    kCallSetupResultField,
    kTrafficAndTeleservice,
    kDurations,
};

struct DataItem {
    std::string_view name;
    Item item;
    std::size_t leastOctets;
    std::string_view digitLabel = {};
};

constexpr std::array<DataItem, 32> kItems{{
    {"Traffic Case", Item::kTrafficCaseField, 2},
    {"Service Class", Item::kServiceClass, 2},
    {"Account Value Before Call", Item::kAccountValue, 2},
    {"Account Value After Call", Item::kAccountValue, 2},
    {"Final Charge of Call", Item::kAccountValue, 2},
    {"Charged Duration", Item::kChargedDuration, 2},
    {"CDR Type", Item::kCdrTypeField, 2},
    {"Teleservice Code", Item::kTeleserviceField, 2},
    {"Time and Timezone for Start of Charging", Item::kStartOfCharging, 8},
    {"FaF Indicator", Item::kDigits, 2, "FaF Indicator"},
    {"Number of SDP Interrogations", Item::kDigits, 2, "Number Of SDP Interrogations"},
    {"Reserved", Item::kNone, 0},
    {"Network ID", Item::kDigits, 2, "Network ID"},
    {"Trigger Time", Item::kTriggerTime, 5},
    {"Redirection Information", Item::kRedirection, 3},
    {"Dedicated Account Information", Item::kDedicatedAccount, 2},
    {"Dedicated Account Value Before Call", Item::kNone, 0},
    {"Dedicated Account After Call", Item::kNone, 0},
    {"Accumulated Value Of Calls/ Events 1", Item::kNone, 0},
    {"Accumulated Value Of Calls/ Events 2", Item::kNone, 0},
    {"Delta Value Of A Call/ Event ", Item::kNone, 0},
    {"Call Setup Result Code", Item::kCallSetupResultField, 2},
    {"Accumulator ID", Item::kNone, 0},
    {"Account Group GCD 23", Item::kNone, 0},
    {"Service Offerings GCD 24", Item::kNone, 0},
    {"Accumulated Value Of Calls/Events 1 (GCD 25)", Item::kNone, 0},
    {"Accumulated Value Of Calls/Events 2 GCD 26", Item::kNone, 0},
    {"Traffic Case/Teleservice Code/Individual Price Factor History", Item::kTrafficAndTeleservice,
     3},
    {"Categorization Information", Item::kNone, 0},
    {"Charged/Rated Duration", Item::kDurations, 4},
    {"Unknown", Item::kNone, 0},
    {"Unknown", Item::kNone, 0},
}};
constexpr DataItem kUnknownItem{"Unknown", Item::kNone, 0};

// The BCD digits from octet `first` (to `last`), the filler dropped when
// the scheme says the count is odd.
std::string BcdDigits(const HexOctets& o, std::size_t first, int scheme,
                      std::size_t last = SIZE_MAX) {
    std::string digits = o.Digits(first, last);
    if (scheme == 1 && !digits.empty()) digits.pop_back();
    return digits;
}

void TrafficCaseLines(DecodeContext& ctx, int octet) {
    TableLine(ctx, "Traffic Case", octet, 0, 3, kTrafficCase, "Unknown");
    ReservedLine(ctx, octet, 4, 7);
}

void TeleserviceLines(DecodeContext& ctx, int octet) {
    TableLine(ctx, "Teleservice Code", octet, 0, 3, kTeleservice, "Unknown");
    ReservedLine(ctx, octet, 4, 7);
}

// The seconds of the digits (up to the first non-digit) as hh:mm:ss; no
// line for more digits than 64 bits hold safely.
constexpr std::size_t kMostDurationDigits = 18;

void DurationLines(DecodeContext& ctx, std::string_view label, std::string_view digits) {
    Padded(ctx, label, std::string(digits) + " seconds");
    std::int64_t seconds = 0;
    std::size_t used = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') break;
        if (++used > kMostDurationDigits) return;
        seconds = seconds * 10 + (c - '0');
    }
    Padded(ctx, "",
           TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" +
               TwoDigits(seconds % 60));
}

void AccountValueLines(DecodeContext& ctx, const HexOctets& o, int scheme) {
    const int second = o.At(2);
    TableLine(ctx, "Currency", second, 0, 3, kCurrency, "Unknown currency");
    const int decimals = FieldValue(second, 4, 6);
    BitLine(ctx, "Decimals", second, 4, 6, std::to_string(decimals));
    const char sign = FieldValue(second, 7, 7) == 0 ? '+' : '-';
    BitLine(ctx, "Sign", second, 7, 7, std::string(1, sign));
    const std::string digits = BcdDigits(o, 3, scheme);
    Padded(ctx, "Digits", digits);
    const auto d = static_cast<std::size_t>(decimals);
    if (d > digits.size()) {
        LabelLine(ctx,
                  "Error: number of decimals more than the number of the digits in account "
                  "value");
    } else if (d > 0 && d < digits.size()) {
        Padded(ctx, "Value",
               sign + digits.substr(0, digits.size() - d) + "." + digits.substr(digits.size() - d));
    }
}

// Two decimal digits of an octet in BCD order.
std::string Bcd(const HexOctets& o, std::size_t n) {
    return o.Digits(n, n);
}

void DateLine(DecodeContext& ctx, const HexOctets& o) {
    Padded(ctx, "Date", Bcd(o, 2) + Bcd(o, 3) + "-" + Bcd(o, 4) + "-" + Bcd(o, 5));
}

void TimeLine(DecodeContext& ctx, const HexOctets& o) {
    Padded(ctx, "Time", Bcd(o, 6) + ":" + Bcd(o, 7) + ":" + Bcd(o, 8));
}

// The semi-octet time zone: tens in bits 0-2, units in bits 4-7, sign in
// bit 3, in quarters of an hour.
void TimeZoneLine(DecodeContext& ctx, const HexOctets& o) {
    if (o.Count() < 9) return;
    const int zone = o.At(9);
    const int quarters = FieldValue(zone, 0, 2) * 10 + FieldValue(zone, 4, 7);
    Padded(ctx, "Timezone",
           std::string(FieldValue(zone, 3, 3) == 1 ? "GMT -" : "GMT +") + TwoDigits(quarters / 4) +
               ":" + TwoDigits(quarters % 4 * 15));
}

void RedirectionLines(DecodeContext& ctx, const HexOctets& o) {
    const int second = o.At(2);
    const int third = o.At(3);
    TableLine(ctx, "Redirection Indicator", second, 0, 3, kRedirectionIndicator, "Unknown");
    const int original = FieldValue(second, 4, 7);
    BitLine(ctx, "Original redirection reason", second, 4, 7,
            original <= 3 ? LookupText(kRedirectionReason, original) : "Unknown");
    BitLine(ctx, "Redirecting counter", third, 0, 3,
            LookupText(kRedirectingCounter, FieldValue(third, 0, 3), "redirections????"));
    TableLine(ctx, "Redirection reason", third, 4, 7, kRedirectionReason, "Unknown");
}

void DedicatedAccountLines(DecodeContext& ctx, const HexOctets& o) {
    const int second = o.At(2);
    const int id = FieldValue(second, 0, 3);
    BitLine(ctx, "Dedicated account ID", second, 0, 3,
            id >= 1 && id <= 5 ? "Dedicated Account " + std::to_string(id) : "Not used");
    Padded(ctx, "Not used", BitText(second, 4, 7));
    const std::string hex = HexFrom(o, 3);
    Padded(
        ctx, "Dedicated Account Duration",
        "0x" + hex + ", Decimal " + (hex.empty() ? std::string("0") : GetHex2DecimalString(hex)));
}

void DurationGroups(DecodeContext& ctx, const HexOctets& o) {
    const std::string digits = o.Digits(2, 11);
    struct Group {
        std::string_view label;
        std::size_t leastOctets;
    };
    constexpr Group kGroups[] = {{"Charged Duration", 4},
                                 {"Debit Duration", 6},
                                 {"Credit Duration", 9},
                                 {"Free Duration", 11}};
    std::size_t at = 0;
    for (const Group& g : kGroups) {
        if (o.Count() < g.leastOctets) return;
        DurationLines(ctx, g.label, digits.substr(std::min(at, digits.size()), 5));
        at += 5;
    }
}

}  // namespace

void DecodeChargingDataField(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                             std::string_view, std::string_view) {
    const HexOctets o(value);
    if (o.Count() < 1) return;
    const int first = o.At(1);
    const int number = FieldValue(first, 0, 4);
    const DataItem& item = number <= host.LastChargingDataItem()
                               ? kItems[static_cast<std::size_t>(number)]
                               : kUnknownItem;
    Heading(ctx, item.name, BitText(first, 0, 4));
    const int scheme = FieldValue(first, 5, 7);
    TableLine(ctx, "Encoding Scheme", first, 5, 7, kEncodingScheme, "Unknown");
    if (item.item == Item::kNone || o.Count() < item.leastOctets) return;
    switch (item.item) {
        case Item::kTrafficCaseField:
            TrafficCaseLines(ctx, o.At(2));
            break;
        case Item::kServiceClass:
            Padded(ctx, "Service Class", BcdDigits(o, 2, scheme, 3));
            break;
        case Item::kAccountValue:
            AccountValueLines(ctx, o, scheme);
            break;
        case Item::kChargedDuration:
            DurationLines(ctx, "Charged Duration", BcdDigits(o, 2, scheme));
            break;
        case Item::kCdrTypeField:
            TableLine(ctx, "CDR Type", o.At(2), 0, 3, kCdrType, "Unknown");
            ReservedLine(ctx, o.At(2), 4, 7);
            break;
        case Item::kTeleserviceField:
            TeleserviceLines(ctx, o.At(2));
            break;
        case Item::kStartOfCharging:
            DateLine(ctx, o);
            TimeLine(ctx, o);
            TimeZoneLine(ctx, o);
            break;
        case Item::kTriggerTime:
            DateLine(ctx, o);
            if (o.Count() >= 8) TimeLine(ctx, o);
            TimeZoneLine(ctx, o);
            break;
        case Item::kDigits:
            Padded(ctx, item.digitLabel, BcdDigits(o, 2, scheme));
            break;
        case Item::kRedirection:
            RedirectionLines(ctx, o);
            break;
        case Item::kDedicatedAccount:
            DedicatedAccountLines(ctx, o);
            break;
        case Item::kCallSetupResultField:
            BitLine(ctx, "Call Setup Result Code", o.At(2), 0, 3,
                    LookupText(kCallSetupResult, FieldValue(o.At(2), 0, 3)));
            ReservedLine(ctx, o.At(2), 4, 7);
            break;
        case Item::kTrafficAndTeleservice:
            TrafficCaseLines(ctx, o.At(2));
            TeleserviceLines(ctx, o.At(3));
            break;
        case Item::kDurations:
            DurationGroups(ctx, o);
            break;
        case Item::kNone:
            break;
    }
}

// The keyword entries of the interpretation.
void DecodeChargingNumberField(const ParameterValue& v) {
    DecodeChargingNumberField(v.ctx, v.host, v.value, v.name, v.labelType);
}

void DecodeChargingDataField(const ParameterValue& v) {
    DecodeChargingDataField(v.ctx, v.host, v.value, v.name, v.labelType);
}

}  // namespace quorvan
