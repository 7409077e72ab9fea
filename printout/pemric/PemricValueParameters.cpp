// The value parameters: user service information, MSC call type, call and
// switch identities, delay counter, barring information, route
// identification numbers, age of location information and the parameter
// value read most significant octet first.
#include "framework/Conversions.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

constexpr RangeText kMscCallTypes[] = {
    {0, 0, "Forwarded Call"},
    {1, 1, "Non-Forwarded Call"},
};
constexpr PemricMeaning kMscCallType{kMscCallTypes, "unknown"};
constexpr PemricRow kMscCallTypeRows[] = {PemricRow::Number("MSC Call type", 1, kMscCallType)};
constexpr PemricParameter kMscCallTypeParameter{PemricLength::Exactly(1), kMscCallTypeRows};

constexpr PemricRow kCallAndSwitchRows[] = {
    PemricRow::Hex("Call Identity", 1, 3, true),
    PemricRow::Hex("Switch Identity", 4, 2, true),
};
constexpr PemricParameter kCallAndSwitch{PemricLength::Exactly(5), kCallAndSwitchRows};

constexpr RangeText kRinStates[] = {
    {0, 0, "RIN was not expected externally. Transferred RIN is from route."},
    {1, 1, "RIN was expected externally but not received. Transferred RIN is from route."},
    {2, 2, "RIN was expected and received externally."},
};
constexpr PemricMeaning kRinState{kRinStates, "unknown"};
constexpr PemricRow kRouteIdentificationRows[] = {
    PemricRow::Hex("RIN for Accounting", 1, 2, true),
    PemricRow::Hex("RIN to be sent", 3, 2, true),
    PemricRow::Hex("State Of RIN", 5, 2, true, &kRinState),
};
constexpr PemricParameter kRouteIdentification{PemricLength::Exactly(6), kRouteIdentificationRows};

constexpr RangeText kBarringIndicators[] = {
    {0, 0, "extended barring information not received"},
    {1, 1, "extended barring information received"},
};
constexpr PemricMeaning kBarringIndicator{kBarringIndicators, "Spare"};

// "Hex=0x<octets in their order>, Decimal=<octet 1 most significant>".
std::string HexAndDecimal(const OctetView& octets) {
    const int count = octets.Remaining();
    std::string value = "Hex=0x";
    value += octets.HexString(0, count);
    value += ", Decimal=";
    value += octets.DecimalString(0, count);
    return value;
}

}  // namespace

void DecodePemric7002(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    // Printed by the call-control subsystem's user service information decoder.
    Seams().callControl->DecodeUserServiceInfo(ctx, parameter, indent);
}

void DecodePemric7008(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, kMscCallTypeParameter, parameter, indent);
}

void DecodePemric7029(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, kCallAndSwitch, parameter, indent);
}

void DecodePemric7070(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 2)) return;
    f.Plain("Delay Counter", HexAndDecimal(parameter) + " milliseconds.");
}

void DecodePemric7086(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 2)) return;
    f.Number("Barring information indicator", 1,
             PemricMeaningText(kBarringIndicator, f.FieldValue(1, 0, 7)));
    // The entry count is not held to the length: every entry it names is read.
    const int entries = f.Octet(2);
    f.Plain("Numer of CBAs", std::to_string(entries));
    for (int i = 0; i < entries; ++i) {
        const std::string number = std::to_string(i);
        f.Blank();
        f.Plain("Call Barring Value " + number, std::to_string(f.Octet(3 + 2 * i)));
        f.Plain("Origin for CBA-" + number, std::to_string(f.Octet(4 + 2 * i)));
    }
}

void DecodePemric7101(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, kRouteIdentification, parameter, indent);
}

void DecodePemric7113(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 2)) return;
    const int number = f.Octet(1) + 256 * f.Octet(2);
    std::string value = GetBitmapAndDecimalValue(number, 0, 14, 16);
    value += (number & 0x7FFF) == 0 ? ", MS is currently in contact with the network" : ", minutes";
    f.Plain("Age Of Location Information", value);
}

void DecodePemric7114(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 1)) return;
    f.Plain("Parameter Value", HexAndDecimal(parameter));
}

}  // namespace quorvan
