// Global call reference, IMEISV, mobile station classmark 2, speech codecs
// and the IMS charging identity, and a parameter left undecoded.
#include "framework/QuorvanDecoder.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

// 7357 Global call reference: three length-prefixed numbers.
constexpr PemricPrefixedField k7357Fields[] = {
    {"Network ID Length Indicator", " Network ID", PemricPrefixedForm::kHexNumber},
    {"Node ID Length Indicator", " Node ID", PemricPrefixedForm::kHexNumberLeastFirst},
    {"Call Reference Length Indicator", " Call Reference",
     PemricPrefixedForm::kHexNumberLeastFirst},
};

// 7364 Mobile station classmark 2, its length octet first; each further
// octet's lines only when the length reaches it.
constexpr RangeText k7364A51Rows[] = {{0, 0, "Encryption algorithm A5/1 available"},
                                      {1, 1, "Encryption algorithm A5/1 not available"}};
constexpr PemricMeaning k7364A51{k7364A51Rows};
constexpr RangeText k7364EarlyRows[] = {
    {0, 0, "Controlled Early Classmark Sending option is not implemented"},
    {1, 1, "Controlled Early Classmark Sending option is implemented"}};
constexpr PemricMeaning k7364Early{k7364EarlyRows};
constexpr RangeText k7364RevisionRows[] = {
    {0, 0, "GSM phase 1 MS"},
    {1, 1, "GSM phase 2 MS"},
    {2, 3, "MS supporting R99 or later versions of the protocol"}};
constexpr PemricMeaning k7364Revision{k7364RevisionRows};
constexpr RangeText k7364FrequencyRows[] = {
    {0, 0, "The mobile station does not support the E-GSM or R-GSM."},
    {1, 1, "The mobile station does support the E-GSM or R-GSM."}};
constexpr PemricMeaning k7364Frequency{k7364FrequencyRows};
constexpr RangeText k7364ShortMessageRows[] = {{0, 0, "SM capability not present"},
                                               {1, 1, "SM capability present"}};
constexpr PemricMeaning k7364ShortMessage{k7364ShortMessageRows};
constexpr RangeText k7364ScreeningRows[] = {
    {0, 0, "Default value of phase 1"},
    {1, 1, "capability of handling of ellipsis notation and phase 2 error handling"},
    {2, 3, "for future use, interpreted as 1"}};
constexpr PemricMeaning k7364Screening{k7364ScreeningRows};
constexpr RangeText k7364PseudoSyncRows[] = {{0, 0, "PS capability not present"},
                                             {1, 1, "PS capability present"}};
constexpr PemricMeaning k7364PseudoSync{k7364PseudoSyncRows};
constexpr RangeText k7364A52Rows[] = {{0, 0, "encryption algorithm A5/2 not available"},
                                      {1, 1, "encryption algorithm A5/2 available"}};
constexpr PemricMeaning k7364A52{k7364A52Rows};
constexpr RangeText k7364A53Rows[] = {{0, 0, "encryption algorithm A5/3 not available"},
                                      {1, 1, "encryption algorithm A5/3 available"}};
constexpr PemricMeaning k7364A53{k7364A53Rows};
constexpr RangeText k7364LcsRows[] = {
    {0, 0, "LCS value added location request notification capability not supported"},
    {1, 1, "LCS value added location request notification capability supported"}};
constexpr PemricMeaning k7364Lcs{k7364LcsRows};
constexpr RangeText k7364Classmark3Rows[] = {
    {0, 0, "No additional MS capability information available"},
    {1, 1, "Additional MS capabilities are described in the classmark 3 information element"}};
constexpr PemricMeaning k7364Classmark3{k7364Classmark3Rows};
constexpr PemricRow k7364Rows[] = {
    PemricRow::Header("Octet 0", 1),
    PemricRow::Header("Octet 1", 2).When(2),
    PemricRow::BitsPlusOne(" RF power capability", 2, 0, 2, ", Class ").When(2),
    PemricRow::Bits(" A5/1 algorithm support", 2, 3, 3, k7364A51).When(2),
    PemricRow::Bits(" Controlled Early Classmark Sending", 2, 4, 4, k7364Early).When(2),
    PemricRow::Bits(" Revision Level 1", 2, 5, 6, k7364Revision).When(2),
    PemricRow::BitsValue(" Spare Bit", 2, 7, 7).When(2),
    PemricRow::Header("Octet 2", 3).When(3),
    PemricRow::Bits(" Frequency capability", 3, 0, 0, k7364Frequency).When(3),
    PemricRow::BitsValue(" Spare", 3, 1, 2).When(3),
    PemricRow::Bits(" Short Message capability", 3, 3, 3, k7364ShortMessage).When(3),
    PemricRow::Bits(" SS screening indicator", 3, 4, 5, k7364Screening).When(3),
    PemricRow::Bits(" Pseudo-synchronisation capability", 3, 6, 6, k7364PseudoSync).When(3),
    PemricRow::BitsValue(" Spare", 3, 7, 7).When(3),
    PemricRow::Header("Octet 3", 4).When(4),
    PemricRow::Bits(" A5/2 algorithm support", 4, 0, 0, k7364A52).When(4),
    PemricRow::Bits(" A5/3 algorithm support", 4, 1, 1, k7364A53).When(4),
    PemricRow::BitsValue(" Spare", 4, 2, 4).When(4),
    PemricRow::Bits(" LCS VA capability support", 4, 5, 5, k7364Lcs).When(4),
    PemricRow::BitsValue(" Spare", 4, 6, 6).When(4),
    PemricRow::Bits(" ClassMark 3 Indicator", 4, 7, 7, k7364Classmark3).When(4),
};
constexpr PemricParameter k7364{PemricLength::AtLeast(1), k7364Rows};

// Codec table A (7369, 7387).
constexpr RangeText kCodecARows[] = {
    {1, 1, "PCM internal value for any PCM codec independent on rate or law"},
    {2, 2, "PCM 64 kbit/s a-law"},
    {3, 3, "PCM 64 kbit/s mu-law"},
    {10, 10, "INMARSAT codec"},
    {11, 11, "FR_AMR, (set 1)"},
    {12, 12, "GSM_EFR codec"},
    {13, 13, "HR_AMR (Set 1)codec"},
    {14, 14, "UMTS_AMR2 (Set 1) codec"},
    {15, 15, "UMTS_AMR2 (Set 7) codec"},
    {16, 18, "UMTS_AMR (Set 7) codec"},
    {19, 19, "FR_AMR-WB (Set 0) codec"},
    {20, 20, "UMTS_AMR-WB (Set 0) codec"},
};
constexpr PemricMeaning kCodecA{kCodecARows, "unknown"};

// 7387 Codec.
constexpr PemricRow k7387Rows[] = {PemricRow::Bits("Codec", 1, 0, 7, kCodecA)};
constexpr PemricParameter k7387{PemricLength::Exactly(1), k7387Rows, PemricIndent::kReportAtGiven};

// 7370 Codec of the generic codec set (table B; the meanings of 10 to 19
// begin with a blank, the "i" of mu-law is the 8-bit i with grave), then
// the notes.
constexpr RangeText kCodecBRows[] = {
    {1, 1, "PCM (used node internal for codec selection)"},
    {2, 2, "PCM 64 kbit/s a-law (only used for the RMP interface)"},
    {3, 3, "PCM 64 kbit/s \xEC-law (only used for the RMP interface)"},
    {4, 4, "Reserved for PCM 56 kbit/s a-law"},
    {5, 5, "Reserved for PCM 56 kbit/s mu-law"},
    {6, 9, "Spare, Reserved for non-compressed speech codecs"},
    {10, 10, " INMARSAT (only used for the RMP interface)"},
    {11, 11, " FR_AMR(GC), (Note 1)"},
    {12, 12, " GSM_EFR"},
    {13, 13, " HR_AMR(GC), (Note 2)"},
    {14, 14, " UMTS_AMR2(GC), (Note 1)"},
    {15, 15, " UMTS_AMR2(set 7), (Note 3)"},
    {16, 16, " UMTS_AMR(set 7), (Note 3)"},
    {17, 17, " UMTS_AMR2(all modes) (only used for the RMP interface), (Note 4)"},
    {18, 18, " UMTS_AMR(all modes) (only used for the RMP interface), (Note 4)"},
    {19, 19, " UMTS_AMR(set 12) (only by DULMA), (Note 5)"},
    {20, 31, "Spare, Reserved for compressed speech codecs"},
};
constexpr PemricMeaning kCodecB{kCodecBRows, "unknown"};
constexpr PemricRow k7370Rows[] = {
    PemricRow::Bits("Codec", 1, 0, 7, kCodecB),
    PemricRow::Text("", "Note 1: ACS = SCS = 12.2, 7.40, 5.90, 4.75, OM = 0, MACS = 4"),
    PemricRow::Text("", "Note 2: ACS = SCS =  7.40, 5.90, 4.75, OM = 0, MACS = 3"),
    PemricRow::Text("", "Note 3: ACS = SCS = 12.2, OM = 0, MACS = 1"),
    PemricRow::Text("", "Note 4: ACS = SCS = all modes, OM = 0, MACS = 8"),
    PemricRow::Text("",
                    "Note 5: ACS = 10.2, 6.70, 5.90 and 4.75 SCS = all modes, OM = 0, MACS = 4"),
    PemricRow::Text("",
                    "Note also that, the codec modes from 'set GC' can be changed with help of "
                    "Brontal parameter VELMARIN"),
};
constexpr PemricParameter k7370{PemricLength::Exactly(1), k7370Rows, PemricIndent::kReportAtGiven};

// 7388 IMS charging identity and inter-operator identifiers.
constexpr PemricPrefixedField k7388Fields[] = {
    {"Length IMS Charging Identifier (ICID-VALUE)", " ICID-VALUE octets",
     PemricPrefixedForm::kOctets},
    {"Length IMS Charging Identifier Address (ICID-GENERATED-AT)", " ICID-GENERATED-AT octets",
     PemricPrefixedForm::kOctets},
    {"Length Origination Inter Operator Identifier (ORIG-IOI)", " ORIG-IOI octets",
     PemricPrefixedForm::kOctets},
    {"Length Terminating Inter Operator Identifier (TERM-IOI)", " TERM-IOI octets",
     PemricPrefixedForm::kOctets},
};

}  // namespace

void DecodePemric7357(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 3 && length <= 15)) return;
    PrintPemricPrefixedFields(f, k7357Fields);
}

void DecodePemric7360(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 8)) return;
    std::string digits = PemricDigitText(f, 1, 8, true);
    for (char& c : digits) {
        switch (c) {
            case 'A':
                c = '*';
                break;
            case 'B':
                c = '#';
                break;
            case 'C':
                c = 'a';
                break;
            case 'D':
                c = 'b';
                break;
            case 'E':
                c = 'c';
                break;
            default:
                break;
        }
    }
    f.Plain("IMEISV", digits);
}

void DecodePemric7364(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7364, parameter, indent);
}

void DecodePemric7369(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 2, f.GivenIndent())) return;
    const int count = f.Octet(1);
    f.Plain("Codec List Length", std::to_string(count));
    if (!f.LengthAccepted(length == count + 1, f.GivenIndent())) return;
    for (int octet = 2; octet <= count + 1; ++octet) {
        f.BitField("Codec", octet, 0, 7, PemricMeaningText(kCodecA, f.FieldValue(octet, 0, 7)));
    }
}

void DecodePemric7370(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7370, parameter, indent);
}

void DecodePemric7373(DecodeContext& /*ctx*/, const OctetView& /*parameter*/,
                      const std::string& /*indent*/) {
    // Not decoded: its octets are left to the audit of unread octets.
}

void DecodePemric7387(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7387, parameter, indent);
}

void DecodePemric7388(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 4 && length <= 256)) return;
    PrintPemricPrefixedFields(f, k7388Fields);
}

}  // namespace quorvan
