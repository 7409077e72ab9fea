// SCCP called and calling party addresses: indicator, point code, SSN and
// global title, in the ANSI layout or the ITU-T layout (14-, 24- or 16-bit
// point code; global title indicators 1 to 4).
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

constexpr ValueText kNumberingPlans[] = {
    {0, "Unknown"},
    {1, "ISDN/Telephony Numbering Plan (Rec. E.163/E.164)"},
    {2, "Generic Numbering Plan"},
    {3, "Data Numbering Plan (Rec. X.121)"},
    {4, "Telex Numbering Plan (Rec. F.69)"},
    {5, "Maritime Mobile Numbering Plan (Rec. E.210/E211)"},
    {6, "Land Mobile Numbering Plan (Rec. E.212)"},
    {7, "ISDN/Mobile Numbering Plan (Rec. E.214)"},
    {8, "Spare"},
    {9, "Spare"},
    {10, "Spare"},
    {11, "Spare"},
    {12, "Spare"},
    {13, "Spare"},
    {14, "Private network or network-specific Numbering Plan"},
    {15, "Reserved"},
};

constexpr ValueText kNaturesOfAddress[] = {
    {0, "Unknown"},
    {1, "Subscriber number"},
    {2, "Reserved for national use"},
    {3, "National significant number"},
    {4, "International number"},
};

struct PartyTexts {
    const char* noDigits;
    const char* field;      // CDPA / CGPA
    const char* fieldName;  // as errors name it
};

constexpr PartyTexts kCalledTexts{"No digits.", "CDPA", "SCCP CDPA field"};
constexpr PartyTexts kCallingTexts{"No digits", "CGPA", "SCCP CGPA field"};

constexpr ValueText kEncodingSchemes[] = {{1, ", BCD, odd # of digits"},
                                          {2, ", BCD, even # of digits"}};

// Field lines of the address: "<map>, <value>" alone, or with the text as it
// stands after the value.
constexpr FieldForm kValueOnly{.join = FieldJoin::kNone};
constexpr FieldForm kHexValueOnly{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};
constexpr FieldForm kDirectText{.join = FieldJoin::kDirect};

std::string_view EncodingText(int scheme) {
    return LookupText(kEncodingSchemes, scheme, ", Unknown");
}

class AddressDecoder {
  public:
    AddressDecoder(DecodeContext& ctx, const OctetView& message, int length, SccpAddressFields& a,
                   const PartyTexts& texts)
        : ctx_(ctx), a_(a), texts_(texts), length_(length), message_(message) {}

    void Decode() {
        a_.length = static_cast<int16_t>(length_);
        a_.indexBefore = static_cast<int16_t>(message_.Position() - 1);
        if (!Has(0, 1)) return;
        if (ctx_.Message().Get_MTPSCCPType() == kMtpAnsi) {
            Ansi();
        } else {
            Itu();
        }
    }

  private:
    // Fields may reach past the address, but never past the message.
    bool Has(int offset, int count) {
        return SccpOctetsInMessage(ctx_, message_, offset, count, texts_.fieldName);
    }
    void Field(std::string_view label, std::string_view value) {
        ctx_.Printer().PrintLine("  ", label, value);
    }
    // The printer drops the address's lines unseen: only the octets are read
    // and the fields kept.
    bool Quiet() const { return ctx_.Printer().DropsLines(); }
    // A line of a number, laid out only where it is printed.
    void NumberField(std::string_view label, int value) {
        if (!Quiet()) Field(label, std::to_string(value));
    }
    // A line of the map of bits start..stop of the octet and a text after
    // it; the octet is read and marked all the same.
    void MapField(std::string_view label, int offset, int start, int stop, std::string_view text) {
        if (Quiet()) {
            Octet(offset);
            return;
        }
        Field(label, Map(offset, start, stop) + std::string(text));
    }
    // The octet `offset` places into the address (checked with Has), read and
    // marked.
    int Octet(int offset) const { return message_.ReadAt(offset).value_or(0); }
    // The octet, not marked.
    int PeekOctet(int offset) const { return message_.Peek(offset).value_or(0); }
    // The map of bits start..stop of the octet, read and marked.
    std::string Map(int offset, int start, int stop) const {
        return GetBitMapFromDecimal(Octet(offset), start, stop, 8);
    }
    // One field line of the octet.
    void FieldLine(std::string_view indent, int offset, int start, int stop, std::string_view label,
                   FieldTexts texts, std::string_view fallback, const FieldForm& form) {
        PrintField(ctx_.Printer(), message_, indent,
                   BitField{offset, start, stop, label, texts, fallback}, form);
    }
    // The line's value is laid out in a buffer kept for the address's lines.
    void Indicator(std::string_view label, int start, int stop, std::string_view text) {
        if (Quiet()) {
            Octet(0);
            return;
        }
        line_ = Map(0, start, stop);
        line_ += ", ";
        line_ += text;
        ctx_.Printer().PrintLine("   ", label, line_);
    }

    void Flags(int octet, int ssnBit, int pcBit) {
        a_.addressIndicator = static_cast<int16_t>(octet);
        a_.ssnPresent = (octet >> ssnBit) & 1 ? -1 : 0;
        a_.pointCodePresent = (octet >> pcBit) & 1 ? -1 : 0;
        a_.globalTitleIndicator = static_cast<int16_t>((octet >> 2) & 0x0F);
        a_.routing = (octet & 0x40) ? "SPC+SSN" : "GT";
        a_.nationalIndicator = static_cast<int16_t>((octet >> 7) & 1);
    }
    void IndicatorLines(int octet, bool gtIncluded) {
        const std::string_view ssn = a_.ssnPresent ? "SSN included" : "SSN Not included";
        const std::string_view spc = a_.pointCodePresent ? "SPC included" : "SPC Not included";
        if (ctx_.Message().Get_MTPSCCPType() == kMtpAnsi) {
            Indicator("SSN Indicator", 0, 0, ssn);
            Indicator("SPC Indicator", 1, 1, spc);
        } else {
            Indicator("SPC Indicator", 0, 0, spc);
            Indicator("SSN Indicator", 1, 1, ssn);
        }
        Indicator("GT Indicator", 2, 5, gtIncluded ? "GT included" : "GT Not included");
        Indicator("Routing Indicator", 6, 6, (octet & 0x40) ? "Route on SPC+SSN" : "Route on GT");
    }

    // Digits from the cursor to the end of the address (and of the message).
    std::string Digits(bool dropLast) {
        std::string digits;
        const int end = std::min(length_, message_.Remaining()) - 1;
        for (; cursor_ <= end; ++cursor_) {
            const int octet = Octet(cursor_);
            digits += kUpperHexDigits[octet & 0x0F];
            digits += kUpperHexDigits[octet >> 4];
        }
        if (dropLast && !digits.empty()) digits.pop_back();
        return digits;
    }

    void Ansi() {
        const int octet = PeekOctet(0);
        Flags(octet, 0, 1);
        FieldLine("  ", 0, 0, 7, "Address Indicator", {}, {}, kValueOnly);
        IndicatorLines(octet, a_.globalTitleIndicator >= 1);
        FieldLine("   ", 0, 7, 7, "National/International Indicator", {},
                  (octet & 0x80) ? ", National" : ", International", kDirectText);
        cursor_ = 1;
        if (a_.ssnPresent) {
            if (!Has(cursor_, 1)) return;
            a_.ssn = static_cast<int16_t>(Octet(cursor_++));
            NumberField("SSN", a_.ssn);
        }
        if (a_.pointCodePresent) {
            if (!Has(cursor_, 3)) return;
            const int o1 = Octet(cursor_);
            const int o2 = Octet(cursor_ + 1);
            const int o3 = Octet(cursor_ + 2);
            cursor_ += 3;
            a_.pointCodeText =
                std::to_string(o3) + "-" + std::to_string(o2) + "-" + std::to_string(o1);
            a_.pointCode = o1 + 256 * o2 + 65536 * o3;
            Field("SPC", a_.pointCodeText);
        }
        if (a_.globalTitleIndicator == 0) return;
        a_.globalTitlePresent = -1;
        const int gti = a_.globalTitleIndicator;
        if (gti != 1 && gti != 2) {
            Field("Global title digits", "Unknown Global Title coding");
            return;
        }
        if (!Has(cursor_, 1)) return;
        a_.translationType = static_cast<int16_t>(Octet(cursor_++));
        NumberField("GT Translation Type", a_.translationType);
        bool dropLast = false;
        if (gti == 1) {
            if (!Has(cursor_, 1)) return;
            const int scheme = PeekOctet(cursor_) & 0x0F;
            a_.encodingScheme = static_cast<int16_t>(scheme);
            a_.numberingPlan = static_cast<int16_t>(PeekOctet(cursor_) >> 4);
            MapField("Encoding Scheme", cursor_, 0, 3, EncodingText(scheme));
            FieldLine("  ", cursor_, 4, 7, "Numbering Plan", {}, {}, kValueOnly);
            ++cursor_;
            dropLast = scheme == 1;
        }
        a_.digits = Digits(dropLast);
        Field("Global title digits", a_.digits);
    }

    void Itu() {
        const int octet = PeekOctet(0);
        Flags(octet, 1, 0);
        const int gti = a_.globalTitleIndicator;
        const bool gt = gti >= 1 && gti <= 4;
        FieldLine("  ", 0, 0, 7, "Address Indicator", {}, {}, kHexValueOnly);
        IndicatorLines(octet, gt);
        FieldLine("   ", 0, 7, 7, "National Ind", {}, {}, kValueOnly);
        cursor_ = 1;
        if (a_.pointCodePresent) {
            const int type = ctx_.Message().Get_MTPSCCPType();
            if (type == kMtpItu || type == kMtpJapan) {
                if (!Has(cursor_, 2)) return;
                const int low = Octet(cursor_);
                const int high = Octet(cursor_ + 1);
                a_.pointCode = low + 256 * (type == kMtpItu ? (high & 0x3F) : high);
                cursor_ += 2;
                NumberField("SPC", a_.pointCode);
            } else if (type == kMtpChina) {
                if (!Has(cursor_, 3)) return;
                const int o1 = Octet(cursor_);
                const int o2 = Octet(cursor_ + 1);
                const int o3 = Octet(cursor_ + 2);
                cursor_ += 3;
                a_.pointCodeText =
                    std::to_string(o1) + "-" + std::to_string(o2) + "-" + std::to_string(o3);
                Field("SPC", a_.pointCodeText);
            } else {
                ctx_.Reports().ShowMessage(
                    platform::MessageBox{"Error : Unknown MTP Type (" + std::to_string(type) +
                                             ") while decoding SCCP " + texts_.field + " field.",
                                         "", platform::BoxButtons::Ok, platform::BoxIcon::Error,
                                         platform::BoxAnswer::Ok});
            }
        }
        if (a_.ssnPresent) {
            if (!Has(cursor_, 1)) return;
            a_.ssn = static_cast<int16_t>(Octet(cursor_++));
            NumberField("SSN", a_.ssn);
        }
        if (!gt) return;
        a_.globalTitlePresent = -1;
        if (gti == 1) {
            GlobalTitleNatureOnly();
        } else if (gti == 2) {
            GlobalTitleTranslationTypeOnly();
        } else {
            GlobalTitleWithPlan(gti);
        }
    }

    // Indicator 1: odd/even indicator and nature of address, then the digits.
    void GlobalTitleNatureOnly() {
        if (!Has(cursor_, 1)) return;
        const bool odd = (PeekOctet(cursor_) & 0x80) != 0;
        MapField("Odd/Even Indicator", cursor_, 7, 7, EncodingText(odd ? 1 : 2));
        NatureOfAddress();
        GlobalTitleDigits(Digits(odd));
    }

    // Indicator 2: translation type, then the digits; the filler of an odd
    // count is the F at the end of the last octet.
    void GlobalTitleTranslationTypeOnly() {
        if (!Has(cursor_, 1)) return;
        a_.translationType = static_cast<int16_t>(Octet(cursor_++));
        NumberField("Translation Type", a_.translationType);
        std::string digits = Digits(false);
        if (!digits.empty() && digits.back() == 'F') digits.pop_back();
        GlobalTitleDigits(std::move(digits));
    }

    // Indicators 3 and 4: translation type, encoding scheme and numbering
    // plan, for 4 the nature of address, then the digits.
    void GlobalTitleWithPlan(int gti) {
        if (!Has(cursor_, 2)) return;
        a_.translationType = static_cast<int16_t>(Octet(cursor_++));
        NumberField("Translation Type", a_.translationType);
        const int scheme = PeekOctet(cursor_) & 0x0F;
        const int plan = PeekOctet(cursor_) >> 4;
        a_.encodingScheme = static_cast<int16_t>(scheme);
        a_.numberingPlan = static_cast<int16_t>(plan);
        MapField("Encoding Scheme", cursor_, 0, 3, EncodingText(scheme));
        FieldLine("  ", cursor_, 4, 7, "Numbering Plan", kNumberingPlans, "Reserved", {});
        ++cursor_;
        if (gti == 4) {
            if (!Has(cursor_, 1)) return;
            NatureOfAddress();
        }
        GlobalTitleDigits(Digits(scheme == 1));
    }

    void NatureOfAddress() {
        const int nature = PeekOctet(cursor_) & 0x7F;
        a_.natureOfAddress = static_cast<int16_t>(nature);
        FieldLine("  ", cursor_, 0, 6, "Nature of address", kNaturesOfAddress, "Spare", {});
        ++cursor_;
    }

    void GlobalTitleDigits(std::string digits) {
        a_.digits = std::move(digits);
        Field("Global title digits", a_.digits.empty() ? texts_.noDigits : a_.digits);
    }

    DecodeContext& ctx_;
    SccpAddressFields& a_;
    const PartyTexts& texts_;
    int length_;
    // The message from the address on: every read is checked with Has first.
    OctetView message_;
    int cursor_ = 0;  // the next octet, counted from the address's first
    std::string line_;
};

}  // namespace

void DecodeCalledPartyAddress(DecodeContext& ctx, const OctetView& message, int16_t length,
                              const std::string& indent, SccpMessageInfo& info) {
    AddressDecoder(ctx, message, length, info.called, kCalledTexts).Decode();
}

void DecodeCallingPartyAddress(DecodeContext& ctx, const OctetView& message, int16_t length,
                               const std::string& indent, SccpMessageInfo& info) {
    AddressDecoder(ctx, message, length, info.calling, kCallingTexts).Decode();
}

}  // namespace quorvan
