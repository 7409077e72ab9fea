// Traffic type groups, monitoring, bearer set-up direction, media gateway
// selection and group, preferred carriers and their allowed indicators, and
// IN and CAMEL subscription suppression.
#include <array>

#include "framework/QuorvanDecoder.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

// 7273 and 7308 Traffic type sub group and main group: fields of one
// two-octet number, octet 1 least significant.
constexpr RangeText kMainGroupRows[] = {
    {0, 0, "Initial value"},
    {1, 1, "Own B - subscriber"},
    {2, 2, "Own local area type 1"},
    {3, 3, "Own local area type 2"},
    {4, 4, "Interurban traffic type 1"},
    {5, 5, "Interurban traffic type 2"},
    {6, 6, "International traffic type 1"},
    {7, 7, "International traffic type 2"},
    {8, 8, "Traffic to operator in other exchange"},
    {9, 9, "Traffic to special services in other exchange type 1"},
    {10, 10, "Traffic to subscriber services in own exchange"},
    {11, 11, "Traffic to special services in own exchange"},
    {12, 12, "Traffic to test equipment"},
    {13, 13, "Traffic to special services in other exchange type 2"},
    {14, 14, "Traffic to operator in own exchange"},
    {15, 15, "unknown"},
};
constexpr PemricMeaning kMainGroup{kMainGroupRows};
constexpr PemricRow kTrafficTypeRows[] = {
    PemricRow::WordBitsValue("Sub Group", 1, 0, 7),
    PemricRow::WordBits("Main Group", 1, 8, 11, kMainGroup),
    PemricRow::WordBitsValue("Spare", 1, 12, 15),
};
constexpr PemricParameter kTrafficType{PemricLength::Exactly(2), kTrafficTypeRows};

// 7282 Monitoring indicator.
constexpr RangeText k7282MonitoringRows[] = {
    {0, 0, "Monitoring allowed (B-number Analysis result NT was not set)"},
    {1, 1, "Monitoring not allowed (B-number Analysis result NT was set)"},
};
constexpr PemricMeaning k7282Monitoring{k7282MonitoringRows};
constexpr PemricRow k7282Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Monitoring indicator", 1, 0, 0, k7282Monitoring),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7282{PemricLength::Exactly(1), k7282Rows};

// 7284 Bearer set-up direction.
constexpr RangeText k7284DirectionRows[] = {{0, 0, "Backward Bearer Set Up"},
                                            {1, 1, "Forward Bearer Set Up"}};
constexpr PemricMeaning k7284Direction{k7284DirectionRows, "Unknown"};
constexpr PemricRow k7284Rows[] = {
    PemricRow::Decimal("Bearer Set Up Direction", 1, 2, true, &k7284Direction)};
constexpr PemricParameter k7284{PemricLength::Exactly(2), k7284Rows};

// 7286 Media gateway selection indicator.
constexpr RangeText k7286SelectionRows[] = {
    {0, 0, "MGW selected (MGWs)"},
    {1, 1, "MGG request (MGGr)"},
    {2, 2, "MGG provided, notification about selected, MGW is required (MGGp)"},
    {3, 3, "Notification (MGW selected) (NOT)"},
    {4, 4, "MGW selection not required in incoming side (MGWnr)"},
    {5, 5, "MGG request, MGW selection preferred (MGGrsp)"},
    {6, 6, "MGG request, MGW selection not preferred (MGGrnp)"},
    {7, 7, "MGW selection not applicable (MGWsna)"},
};
constexpr PemricMeaning k7286Selection{k7286SelectionRows, "FAULT?!!!"};
constexpr PemricRow k7286Rows[] = {PemricRow::Number("MGW Selection Indicator", 1, k7286Selection)};

// 7287 Media gateway group.
constexpr RangeText k7287IndicatorRows[] = {{0, 0, "MGG in the next word is valid."},
                                            {1, 1, "Any MGW can be used."}};
constexpr PemricMeaning k7287Indicator{k7287IndicatorRows, "unknown"};
constexpr PemricRow k7287IndicatorRow[] = {
    PemricRow::Bits("MGG Indicator", 1, 0, 1, k7287Indicator)};
constexpr PemricRow k7287GroupRow[] = {PemricRow::Hex("MGG", 3, 2, true)};

// 7306 List of preferred carriers: one entry's indicator fields.
constexpr RangeText k7306OwnerRows[] = {
    {0, 0, "Switch Default Carrier"},
    {1, 1, "Calling Party PIC"},
    {2, 2, "Called / Redirecting Party PIC"},
    {3, 3, "Unknown"},
};
constexpr PemricMeaning k7306Owner{k7306OwnerRows};
constexpr RangeText k7306ScopeRows[] = {
    {0, 0, "PIC for both, national and international calls"},
    {1, 1, "PIC for national calls"},
    {2, 2, "PIC for international calls"},
    {3, 3, "Unknown"},
};
constexpr PemricMeaning k7306Scope{k7306ScopeRows};

// 7307 Carrier allowed indicators: bits 0 to 2 are PIC 1 to 3, bits 3 and
// 4 DIC 1 and 2.
struct CarrierBit {
    std::string_view kind;
    int i;
};
constexpr std::array<CarrierBit, 5> kCarrierBits{
    {{"PIC ", 1}, {"PIC ", 2}, {"PIC ", 3}, {"DIC ", 1}, {"DIC ", 2}}};

// 7322 IN category and CAMEL subscription suppression.
constexpr RangeText k7322InCategoryRows[] = {{0, 0, "no suppression"},
                                             {1, 1, "suppress IN category"}};
constexpr PemricMeaning k7322InCategory{k7322InCategoryRows};
constexpr RangeText k7322TcsiRows[] = {{0, 0, "no suppression"}, {1, 1, "suppress T-CSI"}};
constexpr PemricMeaning k7322Tcsi{k7322TcsiRows};
constexpr RangeText k7322VtcsiRows[] = {{0, 0, "no suppression"}, {1, 1, "suppress VT-CSI"}};
constexpr PemricMeaning k7322Vtcsi{k7322VtcsiRows};
constexpr RangeText k7322NcsiRows[] = {{0, 0, "no suppression"}, {1, 1, "suppress N-CSI"}};
constexpr PemricMeaning k7322Ncsi{k7322NcsiRows};
constexpr PemricRow k7322Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("IN category suppression", 1, 0, 0, k7322InCategory),
    PemricRow::Bits("T-CSI suppression, T-CSI has been invoked in the same node", 1, 1, 1,
                    k7322Tcsi),
    PemricRow::Bits("VT-CSI suppression", 1, 2, 2, k7322Vtcsi),
    PemricRow::Bits("N-CSI suppression", 1, 3, 3, k7322Ncsi),
    PemricRow::Bits(
        "T-CSI suppression, T-CSI has not been invoked in the same node category suppression", 1, 4,
        4, k7322Tcsi),
    PemricRow::Bits("Spare", 1, 5, 7),
};
constexpr PemricParameter k7322{PemricLength::Exactly(1), k7322Rows};

}  // namespace

void DecodePemric7273(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, kTrafficType, parameter, indent);
}

void DecodePemric7282(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7282, parameter, indent);
}

void DecodePemric7284(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7284, parameter, indent);
}

void DecodePemric7286(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 1)) return;
    PrintPemricRows(f, k7286Rows, length);
    // Only octet 1 is read; a longer parameter is named, not decoded.
    if (length >= 2) f.Plain("FAULT: Lenght Can not be > 1", std::to_string(length));
}

void DecodePemric7287(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 2 || length == 4, f.GivenIndent())) return;
    PrintPemricRows(f, k7287IndicatorRow, length);
    if (f.FieldValue(1, 0, 1) != 0) return;
    // Indicator 0 announces the group: octets 3 and 4, missing from a
    // two-octet parameter.
    if (length == 4) {
        PrintPemricRows(f, k7287GroupRow, length);
    } else {
        f.LengthAccepted(false, f.GivenIndent());
    }
}

void DecodePemric7306(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 55)) return;
    const int entries = f.Octet(1);
    f.Plain("Number of PICs", std::to_string(entries));
    // The entries one blank deeper. Counts are not held to the length; each
    // entry begins after the last digit octet of the one before it.
    PemricFields entry(ctx, parameter, f.Indent());
    int at = 2;
    for (int i = 1; i <= entries; ++i) {
        entry.Blank();
        entry.BitField(PemricNumberedText("PIC ", i, " Owner Indicator"), at, 0, 1,
                       PemricMeaningText(k7306Owner, entry.FieldValue(at, 0, 1)));
        entry.BitField(PemricNumberedText("PIC ", i, " National/International Indicator"), at, 2, 3,
                       PemricMeaningText(k7306Scope, entry.FieldValue(at, 2, 3)));
        entry.BitField("Spare", at, 4, 7, "");
        const int count = entry.Octet(at + 1);
        if (count > 0) {
            // The last digit octet's digit first.
            std::string digits;
            for (int k = count; k >= 1; --k) {
                const std::string hex = entry.OctetHex(at + 1 + k);
                if (hex.size() == 2) digits += hex[1];
            }
            entry.Plain(PemricNumberedText("PIC ", i, " Digits"), digits);
        }
        at += 2 + count;
    }
}

void DecodePemric7307(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 1)) return;
    f.OctetLine(1);
    for (int bit = 0; bit < static_cast<int>(kCarrierBits.size()); ++bit) {
        const CarrierBit& carrier = kCarrierBits[static_cast<std::size_t>(bit)];
        const bool allowed = f.FieldValue(1, bit, bit) == 1;
        f.BitField(
            PemricNumberedText(carrier.kind, carrier.i, " indicator"), 1, bit, bit,
            PemricNumberedText(carrier.kind, carrier.i, allowed ? " allowed" : " not allowed"));
    }
    f.BitField("Spare", 1, 5, 7, "");
}

void DecodePemric7308(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, kTrafficType, parameter, indent);
}

void DecodePemric7322(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7322, parameter, indent);
}

}  // namespace quorvan
