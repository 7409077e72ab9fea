// Mobile station classmarks 1 and 2 (fixed bit layout) and classmark 3 (a
// bit stream of optional groups without octet alignment).
#include <cstdint>
#include <span>
#include <string>

#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

// ---- Classmark 1 and 2 ----

constexpr ValueText kRevisionLevels[] = {
    {0, ", GSM phase 1 MS"},
    {1, ", GSM phase 2 MS"},
    {2, ", MS supporting R99 or later versions of the protocol"},
    {3, ", MS supporting R99 or later versions of the protocol"},
};

constexpr ValueText kSsScreening[] = {
    {0, ", Default value of phase 1"},
    {1, ", capability of handling of ellipsis notation and phase 2 error handling"},
    {2, ", for future use, interpreted as 1"},
    {3, ", for future use, interpreted as 1"},
};

void PrintClassmarkOctet1(DecodeContext& ctx, const std::string& in1, const OctetView& octets) {
    int power = 0;
    const std::string map = IeBitMap(octets, 0, 0, 2, &power);
    ctx.Printer().PrintLine(in1, " RF power capability",
                            map + ", Class " + std::to_string(power + 1));
    PrintIeFlag(ctx, in1, " A5/1 algorithm support", octets, 0, 3,
                ", Encryption algorithm A5/1 not available",
                ", Encryption algorithm A5/1 available");
    PrintIeFlag(ctx, in1, " ES IND", octets, 0, 4,
                ", Controlled Early Classmark Sending option is implemented",
                ", Controlled Early Classmark Sending option is not implemented");
    PrintIeField(ctx, in1, " Revision Level", octets, 0, 5, 6, kRevisionLevels, "");
    PrintIeField(ctx, in1, " Spare Bit", octets, 0, 7, 7);
}

// The UCS2 treatment of classmarks 2 and 3.
constexpr ValueText kUcs2[] = {
    {1, ", has no preference between the use of the default alphabet and the use of UCS2"},
    {0,
     ", ME has a preference for the default alphabet (defined in 3GPP TS 23.038 [8b]) over "
     "UCS2"},
};

// A one-bit field's texts, for 0 and for 1.
struct FlagTexts {
    ValueText rows[2];
};
constexpr FlagTexts Flag(std::string_view whenClear, std::string_view whenSet) {
    return {{{0, whenClear}, {1, whenSet}}};
}

constexpr FlagTexts kFrequency = Flag(", The mobile station does not support the E-GSM or R-GSM.",
                                      ", The mobile station does support the E-GSM or R-GSM.");
constexpr FlagTexts kVgcs = Flag(", no VGCS capability or no notifications wanted",
                                 ", VGCS capability and notifications wanted");
constexpr FlagTexts kVbs = Flag(", no VBS capability or no notifications wanted",
                                ", VBS capability and notifications wanted");
constexpr FlagTexts kSms = Flag(", SM capability not present", ", SM capability present");
constexpr FlagTexts kPs = Flag(", PS capability not present", ", PS capability present");
constexpr BitField kClassmarkOctet2[] = {
    {0, 0, 0, " Frequency capability", kFrequency.rows},
    {0, 1, 1, " VGCS notification reception", kVgcs.rows},
    {0, 2, 2, " VBS notification reception", kVbs.rows},
    {0, 3, 3, " Short Message capability", kSms.rows},
    {0, 4, 5, " SS screening indicator", kSsScreening},
    {0, 6, 6, " Pseudo-synchronisation capability", kPs.rows},
    {0, 7, 7, " Spare"},
};

constexpr FlagTexts kA52 =
    Flag(", encryption algorithm A5/2 not available", ", encryption algorithm A5/2 available");
constexpr FlagTexts kA53 =
    Flag(", encryption algorithm A5/3 not available", ", encryption algorithm A5/3 available");
constexpr FlagTexts kCmsp =
    Flag(", Network initiated MO CM connection request not supported",
         ", Network initiated MO CM connection request supported for at least one CM protocol");
constexpr FlagTexts kSolsa = Flag(", The ME does not support SoLSA", ", The ME supports SoLSA");
constexpr FlagTexts kLcsVa =
    Flag(", LCS value added location request notification capability not supported",
         ", LCS value added location request notification capability supported");
constexpr FlagTexts kClassmark3 =
    Flag(", No additional MS capability information available",
         ", Additional MS capabilities are described in the classmark 3 information element");
constexpr BitField kClassmarkOctet3[] = {
    {0, 0, 0, " A5/2 algorithm support", kA52.rows},
    {0, 1, 1, " A5/3 algorithm support", kA53.rows},
    {0, 2, 2, " CM Service Prompt", kCmsp.rows},
    {0, 3, 3, " SoLSA", kSolsa.rows},
    {0, 4, 4, " UCS2 treatment", kUcs2},
    {0, 5, 5, " LCS VA capability support", kLcsVa.rows},
    {0, 6, 6, " Spare"},
    {0, 7, 7, " ClassMark 3 Indicator", kClassmark3.rows},
};

void PrintClassmarkOctet(DecodeContext& ctx, const std::string& in1, std::string_view name,
                         const OctetView& octets, int at, std::span<const BitField> fields) {
    PrintIeOctet(ctx, in1, name, octets, at);
    PrintIeFields(ctx, in1, octets, at, fields);
}

// ---- Classmark 3 ----

enum class Cm3Kind : std::uint8_t {
    kField,      // value, and the meaning when the row gives one
    kFlag,       // a one-bit flag: 0 skips the `skip` fields after it
    kBand,       // a field whose bit goes into the multiband number
    kMultiband,  // the radio capability fields the multiband number calls for
    kBandValue,  // 0: not printed, the group ends; else printed
    kSlotTime,   // a measurement value in quarter time slots
};

// One step of the walk: the field it reads, and what the value does.
struct Cm3Step {
    Cm3Kind kind = Cm3Kind::kField;
    BitField field = {};
    int skip = 0;
};

// A field `width` bits wide; where it lies is the bit stream's.
constexpr BitField Bits(int width, std::string_view label, FieldTexts texts = {},
                        std::string_view fallback = {}) {
    return {0, 0, width - 1, label, texts, fallback};
}

// The value follows the maps; the text follows the value as it stands.
constexpr FieldForm kCm3Form{.join = FieldJoin::kDirect};

struct Cm3Group {
    std::span<const Cm3Step> steps;
    bool endTest;  // the walk stops before the group when no bit is left
};

constexpr ValueText kSupported[] = {{1, ", supported"}, {0, ", not supported"}};
constexpr ValueText kSupportedBlank[] = {{1, ", supported "}, {0, ", not supported "}};
constexpr ValueText kPresent[] = {{1, ", present"}, {0, ", not present "}};
constexpr ValueText kIncluded[] = {{1, ", included"}, {0, ", not included"}};
constexpr ValueText kBand3[] = {{1, ", DCS 1800 supported"}, {0, ", DCS 1800 not supported"}};
constexpr ValueText kBand2[] = {{1, ", E-GSM or R-GSM supported"},
                                {0, ", E-GSM or R-GSM not supported"}};
constexpr ValueText kBand1[] = {{1, ", P-GSM supported"}, {0, ", P-GSM not supported"}};
constexpr ValueText k8PskModulation[] = {
    {1, ", 8-PSK supported for uplink transmission and downlink reception"},
    {0, ", 8-PSK supported for downlink reception only"},
};
constexpr ValueText kAdvancedReceiver[] = {{0, ", not supported"}};

constexpr Cm3Step kGroup1[] = {
    {Cm3Kind::kField, Bits(1, " Spare")},
    {Cm3Kind::kBand, Bits(1, " Band 3", kBand3)},
    {Cm3Kind::kBand, Bits(1, " Band 2", kBand2)},
    {Cm3Kind::kBand, Bits(1, " Band 1", kBand1)},
    {Cm3Kind::kField, Bits(1, " GSM A5/7 algorithm", kSupported)},
    {Cm3Kind::kField, Bits(1, " GSM A5/6 algorithm", kSupported)},
    {Cm3Kind::kField, Bits(1, " GSM A5/5 algorithm", kSupported)},
    {Cm3Kind::kField, Bits(1, " GSM A5/4 algorithm", kSupported)},
    {Cm3Kind::kMultiband},
};
constexpr Cm3Step kRgsm[] = {
    {Cm3Kind::kFlag, Bits(1, " R-GSM band Support", kSupportedBlank), 1},
    {Cm3Kind::kField, Bits(3, " R-GSM band Associated Radio Capability")},
};
constexpr Cm3Step kHscsd[] = {
    {Cm3Kind::kFlag, Bits(1, " HSCSD Multi Slot Support", kSupportedBlank), 1},
    {Cm3Kind::kField, Bits(5, " HSCSD Multi Slot Capability")},
};
constexpr Cm3Step kUcs2Treatment[] = {{Cm3Kind::kField, Bits(1, " UCS2 Treatment", kUcs2)}};
constexpr Cm3Step kExtendedMeasurement[] = {
    {Cm3Kind::kField, Bits(1, " Extended Measurement Capability", kSupported)}};
constexpr Cm3Step kMeasurement[] = {
    {Cm3Kind::kFlag, Bits(1, " MS measurement capability", kSupportedBlank), 2},
    {Cm3Kind::kSlotTime, Bits(4, "  SMS_VALUE (Switch-Measure-Switch)")},
    {Cm3Kind::kSlotTime, Bits(4, "  SM_VALUE (Switch-Measure)")},
};
constexpr Cm3Step kPositioning[] = {
    {Cm3Kind::kFlag, Bits(1, " MS Positioning Method Capability", kSupportedBlank), 5},
    {Cm3Kind::kField, Bits(1, "  MS assisted E-OTD", kSupported)},
    {Cm3Kind::kField, Bits(1, "  MS based E-OTD", kSupported)},
    {Cm3Kind::kField, Bits(1, "  MS assisted GPS", kSupported)},
    {Cm3Kind::kField, Bits(1, "  MS based GPS", kSupported)},
    {Cm3Kind::kField, Bits(1, "  MS Conventional GPS", kSupported)},
};
constexpr Cm3Step kEcsd[] = {
    {Cm3Kind::kFlag, Bits(1, " ECSD Multi Slot Capability ", kSupportedBlank), 1},
    {Cm3Kind::kField, Bits(5, "  ECSD Multi Slot class ")},
};
constexpr Cm3Step k8Psk[] = {
    {Cm3Kind::kFlag, Bits(1, " 8-PSK Modulation Capability", kSupportedBlank), 5},
    {Cm3Kind::kField, Bits(1, " 8-PSK Modulation Capability", k8PskModulation)},
    {Cm3Kind::kFlag, Bits(1, "  8-PSK RF Power Capability 1", kIncluded), 1},
    {Cm3Kind::kField, Bits(2, "  8-PSK RF Power Capability 1")},
    {Cm3Kind::kFlag, Bits(1, "  8-PSK RF Power Capability 2", kIncluded), 1},
    {Cm3Kind::kField, Bits(2, "  8-PSK RF Power Capability 2")},
};
constexpr Cm3Step kGsm400[] = {
    {Cm3Kind::kFlag, Bits(1, " GSM 400 Bands Supported", kSupportedBlank), 2},
    {Cm3Kind::kBandValue, Bits(2, "  GSM 400 Band")},
    {Cm3Kind::kField, Bits(4, "  GSM 400 Associated Radio Capability")},
};
constexpr Cm3Step kGsm850[] = {
    {Cm3Kind::kFlag, Bits(1, " GSM 850 Associated Radio Capability", kPresent), 1},
    {Cm3Kind::kField, Bits(4, "  GSM 850 Associated Radio Capability")},
};
constexpr Cm3Step kGsm1900[] = {
    {Cm3Kind::kFlag, Bits(1, " GSM 1900 Associated Radio Capability", kPresent), 1},
    {Cm3Kind::kField, Bits(4, "  GSM 1900 Associated Radio Capability")},
};
constexpr Cm3Step kUmtsFdd[] = {
    {Cm3Kind::kField, Bits(1, " UMTS FDD Radio Access Technology Capability", kSupported)}};
constexpr Cm3Step kTdd384[] = {
    {Cm3Kind::kField, Bits(1, " 3.84 Mcps TDD Radio Access Technology Capability", kSupported)}};
constexpr Cm3Step kCdma2000[] = {
    {Cm3Kind::kField, Bits(1, " CDMA 2000 Radio Access Technology Capability", kSupported)}};
constexpr Cm3Step kDtmGprs[] = {
    {Cm3Kind::kFlag, Bits(1, " DTM GPRS Multi Slot Class", kSupported), 4},
    {Cm3Kind::kField, Bits(2, " DTM GPRS Multi Slot Class")},
    {Cm3Kind::kField, Bits(1, " Single Slot DTM")},
    {Cm3Kind::kFlag, Bits(1, " DTM EGPRS Multi Slot Class", kSupported), 1},
    {Cm3Kind::kField, Bits(2, " DTM EGPRS Multi Slot Class")},
};
constexpr Cm3Step kSingleBand[] = {{Cm3Kind::kField, Bits(1, " Single Band Support", kSupported)}};
constexpr Cm3Step kGsm750[] = {
    {Cm3Kind::kFlag, Bits(1, " GSM 750 Associated Radio Capability", kSupported), 1},
    {Cm3Kind::kField, Bits(4, " GSM 750 Associated Radio Capability")},
};
constexpr Cm3Step kTdd128[] = {
    {Cm3Kind::kField,
     Bits(1, " UMTS 1.28 Mcps TDD Radio Access Technology Capability", kSupported)}};
constexpr Cm3Step kGeranFp1[] = {
    {Cm3Kind::kField, Bits(1, " GERAN Feature Package 1", kSupported)}};
constexpr Cm3Step kExtendedDtm[] = {
    {Cm3Kind::kFlag, Bits(1, " Extended DTM GPRS Multi Slot Class", kSupported), 2},
    {Cm3Kind::kField, Bits(2, " Extended DTM GPRS Multi Slot Class")},
    {Cm3Kind::kField, Bits(2, " Extended DTM EGPRS Multi Slot Class")},
};
constexpr Cm3Step kHighMultislot[] = {
    {Cm3Kind::kFlag, Bits(1, " High Multislot Capability", kSupported), 1},
    {Cm3Kind::kField, Bits(2, " High Multislot Capability")},
};
constexpr Cm3Step kGeranIu[] = {
    {Cm3Kind::kFlag, Bits(1, " GERAN Iu Mode Capabilities", kSupported), 1},
    {Cm3Kind::kField, Bits(2, " GERAN Iu Mode Capabilities")},
};
constexpr Cm3Step kGmskPower[] = {{Cm3Kind::kField, Bits(2, " GMSK Multislot Power Profile")}};
constexpr Cm3Step k8PskPower[] = {{Cm3Kind::kField, Bits(2, " 8-PSK Multislot Power Profile ")}};
constexpr Cm3Step kTgsm400[] = {
    {Cm3Kind::kFlag, Bits(1, " T-GSM 400 Bands Supported", kSupportedBlank), 2},
    {Cm3Kind::kBandValue, Bits(2, "  T-GSM 400 Bands Supported")},
    {Cm3Kind::kField, Bits(4, "  T-GSM 400 Bands Supported")},
};
constexpr Cm3Step kTgsm900[] = {
    {Cm3Kind::kFlag, Bits(1, " T-GSM 900 Associated Radio Capability", kSupportedBlank), 1},
    {Cm3Kind::kField, Bits(4, " T-GSM 900 Associated Radio Capability")},
};
constexpr Cm3Step kAdvancedReceiverRow[] = {
    {Cm3Kind::kField,
     Bits(2, " Downlink Advanced Receiver Performance ", kAdvancedReceiver, ", supported")}};
constexpr Cm3Step kDtmEnhancements[] = {
    {Cm3Kind::kField, Bits(1, " DTM Enhancements Capability", kSupported)}};
constexpr Cm3Step kDtmGprsHigh[] = {
    {Cm3Kind::kFlag, Bits(1, " DTM GPRS High Multi Slot Class", kSupportedBlank), 4},
    {Cm3Kind::kField, Bits(3, "  DTM GPRS High Multi Slot Class")},
    {Cm3Kind::kField, Bits(1, "  Offset required")},
    {Cm3Kind::kFlag, Bits(1, " DTM EGPRS High Multi Slot Class ", kSupportedBlank), 1},
    {Cm3Kind::kField, Bits(3, "  DTM EGPRS High Multi Slot Class")},
};
constexpr Cm3Step kRepeatedAcch[] = {
    {Cm3Kind::kField, Bits(1, " Repeated ACCH Capability", kSupported)}};
constexpr Cm3Step kGsm710[] = {
    {Cm3Kind::kFlag, Bits(1, " GSM 710 Associated Radio Capability", kSupportedBlank), 1},
    {Cm3Kind::kField, Bits(4, "  GSM 710 Associated Radio Capability")},
};
constexpr Cm3Step kTgsm810[] = {
    {Cm3Kind::kFlag, Bits(1, " T-GSM 810 Associated Radio Capability", kSupportedBlank), 1},
    {Cm3Kind::kField, Bits(4, "  T-GSM 810 Associated Radio Capability")},
};

constexpr Cm3Group kClassmark3Groups[] = {
    {kGroup1, false},
    {kRgsm, true},
    {kHscsd, false},
    {kUcs2Treatment, true},
    {kExtendedMeasurement, true},
    {kMeasurement, true},
    {kPositioning, true},
    {kEcsd, true},
    {k8Psk, true},
    {kGsm400, true},
    {kGsm850, true},
    {kGsm1900, true},
    {kUmtsFdd, true},
    {kTdd384, true},
    {kCdma2000, true},
    {kDtmGprs, true},
    {kSingleBand, true},
    {kGsm750, true},
    {kTdd128, true},
    {kGeranFp1, true},
    {kExtendedDtm, true},
    {kHighMultislot, true},
    {kGeranIu, true},
    {kGmskPower, true},
    {k8PskPower, true},
    {kTgsm400, true},
    {kTgsm900, true},
    {kAdvancedReceiverRow, true},
    {kDtmEnhancements, true},
    {kDtmGprsHigh, true},
    {kRepeatedAcch, true},
    {kGsm710, true},
    {kTgsm810, true},
};

class Classmark3Walk {
  public:
    Classmark3Walk(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent)
        : ctx_(ctx), length_(length), indent_(IeIndent(indent, 1)), bits_(octets) {}

    void Run() {
        for (const Cm3Group& group : kClassmark3Groups) {
            if (group.endTest && NoBitLeft()) return;
            if (!RunGroup(group.steps)) return;
        }
    }

  private:
    bool NoBitLeft() const { return bits_.Octet() >= length_; }

    // Reads the field and prints its line; false when its bits do not lie
    // in the buffer (the walk ends there).
    bool Print(const BitField& field, std::int64_t& value) {
        if (!bits_.Has(Width(field))) return false;
        value = bits_.PrintField(ctx_.Printer(), indent_, field, kCm3Form);
        return true;
    }

    static int Width(const BitField& field) { return field.highBit - field.lowBit + 1; }

    bool RunGroup(std::span<const Cm3Step> steps) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const Cm3Step& step = steps[k];
            std::int64_t value = 0;
            switch (step.kind) {
                case Cm3Kind::kField:
                case Cm3Kind::kBand:
                case Cm3Kind::kFlag: {
                    if (!Print(step.field, value)) return false;
                    if (step.kind == Cm3Kind::kBand) multiband_ = multiband_ * 2 + (value & 1);
                    if (step.kind == Cm3Kind::kFlag && value == 0)
                        k += static_cast<std::size_t>(step.skip);
                    break;
                }
                case Cm3Kind::kMultiband:
                    if (!RunMultiband()) return false;
                    break;
                case Cm3Kind::kBandValue: {
                    // The line is printed only for a band value above 0; 0 ends the group.
                    if (!bits_.Has(Width(step.field))) return false;
                    FieldLineText line;
                    value = bits_.ReadField(ctx_.Printer(), indent_, step.field, kCm3Form, line);
                    if (value == 0) return true;
                    ctx_.Printer().PrintLine(indent_, step.field.label, line.View());
                    break;
                }
                case Cm3Kind::kSlotTime: {
                    if (!bits_.Has(Width(step.field))) return false;
                    FieldLineText line;
                    value = bits_.ReadField(ctx_.Printer(), indent_, step.field, kCm3Form, line);
                    const std::int64_t quarters = value + 1;
                    line.Append(", " + std::to_string(quarters) + "/4 timeslot (~" +
                                std::to_string(144 * quarters) + " microseconds)");
                    ctx_.Printer().PrintLine(indent_, step.field.label, line.View());
                    break;
                }
            }
        }
        return true;
    }

    bool RunMultiband() {
        static constexpr BitField kSpare = Bits(4, " Spare");
        static constexpr BitField kRadio1 = Bits(4, " Associated Radio Capability 1");
        static constexpr BitField kRadio2 = Bits(4, " Associated Radio Capability 2");
        std::int64_t value = 0;
        switch (multiband_) {
            case 1:
            case 2:
            case 4:
                return Print(kSpare, value) && Print(kRadio1, value);
            case 5:
            case 6:
                return Print(kRadio2, value) && Print(kRadio1, value);
            default:
                return true;
        }
    }

    DecodeContext& ctx_;
    int length_;
    std::string indent_;
    BitStream bits_;
    std::int64_t multiband_ = 0;
};

}  // namespace

int DecodeClassmark(DecodeContext& ctx, const OctetView& octets, int length,
                    std::string_view indent, int kind) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    if (kind == 2) PrintIeOctet(ctx, in1, "Octet 1", octets, 0);
    PrintClassmarkOctet1(ctx, in1, octets);
    if (kind != 2) return length;
    if (length >= 2) PrintClassmarkOctet(ctx, in1, "Octet 2", octets, 1, kClassmarkOctet2);
    if (length >= 3) PrintClassmarkOctet(ctx, in1, "Octet 3", octets, 2, kClassmarkOctet3);
    return length;
}

int DecodeClassmark1(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent) {
    return DecodeClassmark(ctx, octets, length, indent, 1);
}

int DecodeClassmark2(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent) {
    return DecodeClassmark(ctx, octets, length, indent, 2);
}

int DecodeClassmark3(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent) {
    if (length < 2) return length;
    Classmark3Walk(ctx, octets, length, indent).Run();
    return length;
}

}  // namespace quorvan
