#include "asn1/Asn1Per.h"

#include <algorithm>
#include <charconv>

#include "asn1/Asn1Def.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerText.h"
#include "asn1/ParameterInterpretation.h"
#include "framework/Conversions.h"
#include "framework/OctetView.h"

namespace quorvan {

namespace {

// The walk gives up below this nesting (a module that refers to itself
// through a SEQUENCE OF can otherwise recurse as long as data lasts).
constexpr int kMaxDepth = 160;

// Unconstrained INTEGER values up to this many octets print in decimal.
constexpr int32_t kMaxDecimalOctets = 64;

std::string Trimmed(std::string_view text) {
    return std::string(TrimText(text, " "));
}

bool ParseNumber(std::string_view text, int64_t& out) {
    text = TrimText(text, " ");
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

const char* const kMarkNames[] = {"ext", "len", "val"};

}  // namespace

const std::string* PerFrame::Lookup(std::string_view name) const {
    if (!owner) return nullptr;
    const auto& names = owner->ParaNames();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name) return &values[i];
    return nullptr;
}

CAsn1PER::CAsn1PER(Asn1Host& host) : host_(host) {
    (void)kMarkNames;
}

void CAsn1PER::Reset() {
    octets_.clear();
    lastIndex_ = 0;
    bitPos_ = 0;
    variant_ = 2;
    debug_ = false;
    pastEnd_ = false;
    shortData_ = false;
    limit_ = INT64_MAX;
    limits_.clear();
    depth_ = 0;
    fileName_.clear();
    printInterpreted_ = 0;
    currentValue_.clear();
    collectUnique_ = 0;
    uniqueValue_.clear();
    lastBitsCount_ = 0;
    entries_.clear();
    marks_.clear();
    current_ = 0;
    level_ = 0;
    printEntry_ = 0;
    printBuffer_.clear();
}

void CAsn1PER::Error(std::string text) {
    host_.ShowOk(std::move(text));
}

bool CAsn1PER::Enter() {
    if (depth_ >= kMaxDepth) return false;
    ++depth_;
    return true;
}

// ---- Octets ----

void CAsn1PER::Save_Octets(int start, int stop, std::string_view octetText) {
    if (!octetText.empty()) {
        const std::string clean =
            Trimmed(RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(octetText)));
        octets_.clear();
        for (std::size_t i = 0; i + 1 < clean.size(); i += 2)
            octets_.push_back(static_cast<uint8_t>(Hex2Decimal(clean.substr(i, 2)) & 0xFF));
        lastIndex_ = octets_.empty() ? 0 : static_cast<int>(octets_.size()) - 1;
        bitPos_ = 0;
        return;
    }
    if (start < 0) return;
    if (stop == 0) stop = host_.SifLastOctet();
    if (start < stop) {
        octets_.clear();
        for (int i = start; i <= stop; ++i)
            octets_.push_back(static_cast<uint8_t>(host_.ReadMessageOctet(i)));
        lastIndex_ = stop - start;
    }
    bitPos_ = 0;
}

void CAsn1PER::SetOctets(std::span<const uint8_t> octets) {
    octets_.assign(octets.begin(), octets.end());
    lastIndex_ = octets_.empty() ? 0 : static_cast<int>(octets_.size()) - 1;
    bitPos_ = 0;
}

void CAsn1PER::StartPER(const CAsn1Def& d) {
    variant_ = d.refParentCAsn1Mod ? d.refParentCAsn1Mod->GetAsn1CodingType() : 2;
    if (variant_ != 3) variant_ = 2;
    debug_ = host_.GetAsn1PerDebug();
}

uint64_t CAsn1PER::ReadBits(int n) {
    const int64_t start = bitPos_;
    // The bits that can be read end at the data's end or the open type's.
    const int64_t end = std::min(static_cast<int64_t>(octets_.size()) * 8, limit_);
    lastBitsStart_ = start;
    lastBitsCount_ = std::max(n, 0);
    lastBitsEnd_ = end;
    if (n <= 0) return 0;
    const int64_t present = start < 0 ? 0 : std::clamp<int64_t>(end - start, 0, n);
    uint64_t value = 0;
    // The bits within the data, up to an octet's rest at a time.
    int64_t at = start;
    for (int64_t left = present; left > 0;) {
        const auto offset = static_cast<int>(at % 8);
        const auto take = static_cast<int>(std::min<int64_t>(8 - offset, left));
        const unsigned octet = octets_[static_cast<std::size_t>(at / 8)];
        value = (value << take) | ((octet >> (8 - offset - take)) & ((1U << take) - 1U));
        at += take;
        left -= take;
    }
    if (present < n) {
        // The rest read as zeros.
        pastEnd_ = true;
        shortData_ = true;
        const int64_t zeros = n - present;
        value = zeros >= 64 ? 0 : value << zeros;
    }
    bitPos_ = start + n;
    return value;
}

void CAsn1PER::AppendLastBits(std::string& text) const {
    const std::size_t first = text.size();
    text.append(static_cast<std::size_t>(lastBitsCount_), '0');
    for (int64_t k = 0; k < lastBitsCount_; ++k) {
        const int64_t at = lastBitsStart_ + k;
        if (at < 0 || at >= lastBitsEnd_) continue;
        if (((octets_[static_cast<std::size_t>(at / 8)] >> (7 - at % 8)) & 1) != 0)
            text[first + static_cast<std::size_t>(k)] = '1';
    }
}

std::string CAsn1PER::LastBits() const {
    std::string bits;
    AppendLastBits(bits);
    return bits;
}

std::string CAsn1PER::GetValueForBits(int n) {
    if (n <= 0) {
        lastBitsCount_ = 0;
        return "0";
    }
    if (n <= 64) return std::to_string(ReadBits(n));
    const int64_t start = bitPos_;
    for (int left = n; left > 0; left -= 64) ReadBits(std::min(left, 64));
    // The bits of all the reads (the limit stays the same through them).
    lastBitsStart_ = start;
    lastBitsCount_ = n;
    return BigBinaryToDecimal(LastBits());
}

void CAsn1PER::PushLimit(int64_t endBit) {
    limits_.emplace_back(limit_, pastEnd_);
    limit_ = std::min(limit_, endBit);
}

void CAsn1PER::PopLimit() {
    if (limits_.empty()) return;
    limit_ = limits_.back().first;
    pastEnd_ = limits_.back().second;
    limits_.pop_back();
}

void CAsn1PER::StepOctetIndex(int step) {
    if (variant_ == 3) return;
    bitPos_ = (bitPos_ / 8 + step) * 8;
}

void CAsn1PER::AlignOctetsAlways() {
    if (bitPos_ % 8 == 0) return;
    SetExtension(-1, "alignOctets");
    StepOctetIndex(1);
}

// ---- Building blocks ----

int16_t CAsn1PER::GetNoOfBits(int64_t count) {
    if (count <= 0) return 0;
    if (count == 1) return 1;
    int16_t b = 0;
    uint64_t reach = 1;
    while (reach < static_cast<uint64_t>(count)) {
        reach <<= 1;
        ++b;
    }
    return b;
}

int16_t CAsn1PER::GetNoOfBitsVariant(std::string_view count) {
    int64_t n = 0;
    if (ParseNumber(count, n)) return GetNoOfBits(n);
    // Beyond 64 bits: the width of the decimal text's value.
    std::string dec(TrimText(count, " "));
    if (dec.empty() || dec[0] == '-') return 0;
    int16_t bits = 0;
    // Halve the number (rounding up) until it is 1.
    while (!(dec.size() == 1 && dec[0] <= '1')) {
        std::string half;
        int rem = 0;
        for (const char c : dec) {
            const int d = rem * 10 + (c - '0');
            if (!half.empty() || d / 2 != 0) half += static_cast<char>('0' + d / 2);
            rem = d % 2;
        }
        if (half.empty()) half = "0";
        if (rem) {
            // Round up.
            int i = static_cast<int>(half.size()) - 1;
            while (i >= 0 && half[static_cast<std::size_t>(i)] == '9')
                half[static_cast<std::size_t>(i--)] = '0';
            if (i < 0)
                half.insert(half.begin(), '1');
            else
                ++half[static_cast<std::size_t>(i)];
        }
        dec = half;
        ++bits;
    }
    return bits;
}

int32_t CAsn1PER::ReadGeneralLengthDeterminant() {
    if (ReadBits(1) == 0) return static_cast<int32_t>(ReadBits(7));
    if (ReadBits(1) == 1) {
        Error("Error : Read General Length Determinant");
        return 0;
    }
    const auto high = static_cast<int32_t>(ReadBits(6));
    const auto low = static_cast<int32_t>(ReadBits(8));
    return high * 256 + low;
}

int64_t CAsn1PER::ReadConstrainedWholeNumber(int64_t lower, int64_t upper,
                                             std::string_view lenLabel, std::string_view valLabel) {
    const int64_t range = upper - lower + 1;
    if (range <= 1) {
        // One value: nothing is encoded.
        if (!lenLabel.empty()) SetLength(-1, lenLabel, " not encoded");
        return lower;
    }
    if (!lenLabel.empty()) SetLength(-1, lenLabel);
    if (!Aligned() || range <= 255) {
        if (!valLabel.empty()) SetValue(-1, valLabel);
        return lower + static_cast<int64_t>(ReadBits(GetNoOfBits(range)));
    }
    if (range <= 65536) {
        AlignOctetsAlways();
        if (!valLabel.empty()) SetValue(-1, valLabel);
        return lower + static_cast<int64_t>(ReadBits(range == 256 ? 8 : 16));
    }
    // ALIGNED above 64K: the octet count (1 up to what the range needs), then
    // the value in that many octets.
    const int maxOctets = (GetNoOfBits(range) + 7) / 8;
    const auto octets = static_cast<int>(ReadBits(GetNoOfBits(maxOctets))) + 1;
    AlignOctetsAlways();
    if (!valLabel.empty()) SetValue(-1, valLabel);
    return lower + static_cast<int64_t>(ReadBits(std::min(octets, 8) * 8));
}

int64_t CAsn1PER::ReadNormallySmallNumber() {
    if (ReadBits(1) == 0) return static_cast<int64_t>(ReadBits(6));
    if (Aligned()) AlignOctetsAlways();
    const int32_t length = ReadGeneralLengthDeterminant();
    if (Aligned()) AlignOctetsAlways();
    if (length > 8) {
        Error("Error : Can not handle an extension index of " + std::to_string(length) +
              " octets.");
        return -1;
    }
    return static_cast<int64_t>(ReadBits(length * 8));
}

int32_t CAsn1PER::ReadOpenTypeLength() {
    // ALIGNED: the length octets follow alignment; UNALIGNED: they are read at
    // the bit cursor, and the contents follow them there.
    if (Aligned()) AlignOctetsAlways();
    const uint64_t first = ReadBits(1);
    int32_t length = 0;
    if (first == 0) {
        length = static_cast<int32_t>(ReadBits(7));
    } else if (ReadBits(1) == 0) {
        length = static_cast<int32_t>(ReadBits(14));
    } else {
        Error("Error : Can not handle 'Length Determinant' of value 3");
        return 0;
    }
    if (length == 0) {
        Error("Error : OpenType length is zero.");
        return 0;
    }
    return length;
}

std::string CAsn1PER::ReadOctetsAsHex(int64_t count) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string value = "'";
    for (int64_t i = 0; i < count && !pastEnd_; ++i) {
        const auto o = static_cast<unsigned>(ReadBits(8));
        value += kHex[o >> 4];
        value += kHex[o & 15];
    }
    return value + "'H";
}

void CAsn1PER::SkipOpenType() {
    AddTagValue(ReadOctetsAsHex(ReadOpenTypeLength()));
}

int64_t CAsn1PER::GetSequenceOfSize(const CAsn1Def& d, const PerBounds& b) {
    (void)d;
    int64_t lower = 0;
    int64_t upper = 0;
    if (!ParseNumber(b.min, lower) || !ParseNumber(b.max, upper)) {
        Error("Error : 'SEQUENCE OF' size not recognized");
        return 0;
    }
    const int64_t range = upper - lower + 1;
    if (range < 1) {
        Error("Error : Size zero.");
        return 0;
    }
    if (upper >= 65536) {
        if (Aligned()) AlignOctetsAlways();
        SetLength(-1, "SEQUENCE OF-length");
        return ReadGeneralLengthDeterminant();
    }
    return ReadConstrainedWholeNumber(lower, upper, "SEQUENCE OF-length", "");
}

void CAsn1PER::ReadSequenceExtOptFlags(int16_t& extension, std::vector<int16_t>& presence) {
    if (extension == -1) {
        SetExtension(-1, "SEQUENCE-Ext");
        if (ReadBits(1) == 0) extension = 0;
    }
    bool first = true;
    for (auto& flag : presence) {
        if (flag != -1) continue;
        if (first) SetLength(-1, "SEQUENCE-Opt");
        first = false;
        if (ReadBits(1) == 0) flag = 0;
    }
}

std::string CAsn1PER::ReadCharacters(int count, int bitsEach) {
    std::string text;
    for (int i = 0; i < count && !pastEnd_; ++i)
        text += static_cast<char>(ReadBits(bitsEach) & 0xFF);
    return text;
}

int16_t CAsn1PER::ReadDefinitionValue(const CAsn1Def& d, const PerBounds& b,
                                      std::string_view typeOverride) {
    const std::string type = typeOverride.empty() ? d.DefTag.Asn1Type : std::string(typeOverride);
    int64_t lower = 0;
    int64_t upper = 0;
    const bool hasMin = !b.min.empty() && ParseNumber(b.min, lower);
    const bool hasMax = !b.max.empty() && ParseNumber(b.max, upper);
    std::string value;
    if (type == "INTEGER") {
        if (b.extensible) {
            SetExtension(-1, "INTEGER-ext");
            if (ReadBits(1) == 1) {
                Error("Error : Can not handle INTEGER SIZE extension");
                return 0;
            }
        }
        if (hasMin && hasMax) {
            value = std::to_string(
                ReadConstrainedWholeNumber(lower, upper, "INTEGER-Len", "INTEGER-val"));
        } else if (hasMax && b.min.empty()) {
            // A single value: nothing is encoded.
            SetLength(-1, "INTEGER-Len not encoded");
            value = std::to_string(upper);
        } else if (hasMin || hasMax || !b.min.empty() || !b.max.empty()) {
            Error("Error : Can not handle unconstrained 'INTEGER' size");
            return 0;
        } else {
            if (Aligned()) AlignOctetsAlways();
            SetLength(-1, "INTEGER-length");
            const int32_t count = ReadGeneralLengthDeterminant();
            if (Aligned()) AlignOctetsAlways();
            SetValue(-1, "INTEGER-val");
            if (count <= 8) {
                // Two's complement.
                const uint64_t raw = ReadBits(count * 8);
                if (count > 0 && (raw >> (count * 8 - 1)) & 1) {
                    const int64_t v = count == 8
                                          ? static_cast<int64_t>(raw)
                                          : static_cast<int64_t>(raw) - (int64_t{1} << (count * 8));
                    value = std::to_string(v);
                } else {
                    value = std::to_string(raw);
                }
            } else if (count > kMaxDecimalOctets) {
                // Too long to be worth a decimal: its octets in hex.
                value = ReadOctetsAsHex(count);
            } else {
                value = GetValueForBits(count * 8);
                std::string inverted = LastBits();
                if (!inverted.empty() && inverted[0] == '1') {
                    for (char& c : inverted) c = c == '1' ? '0' : '1';
                    // -(~v + 1)
                    std::string dec = BigBinaryToDecimal(inverted);
                    int i = static_cast<int>(dec.size()) - 1;
                    while (i >= 0 && dec[static_cast<std::size_t>(i)] == '9')
                        dec[static_cast<std::size_t>(i--)] = '0';
                    if (i < 0)
                        dec.insert(dec.begin(), '1');
                    else
                        ++dec[static_cast<std::size_t>(i)];
                    value = "-" + dec;
                }
            }
        }
    } else if (type == "NULL") {
        value = std::to_string(ReadBits(8));
        Set_CurrTagDataValue(value);
        return value == "0" ? -1 : 0;
    } else if (type == "BIT STRING" || type == "OCTET STRING" || type == "IA5String") {
        const std::string& t = type;
        int64_t count = 0;
        bool fixed = false;
        bool viaGeneral = false;
        if (b.extensible) {
            SetExtension(-1, t, "-ext");
        }
        if (b.extensible && ReadBits(1) == 1) {
            if (Aligned()) AlignOctetsAlways();
            SetLength(-1, t, "-length");
            count = ReadGeneralLengthDeterminant();
            viaGeneral = true;
        } else if (hasMin && hasMax && lower != upper) {
            if (upper >= 65536) {
                if (Aligned()) AlignOctetsAlways();
                SetLength(-1, t, "-length");
                count = ReadGeneralLengthDeterminant();
                viaGeneral = true;
            } else {
                count = ReadConstrainedWholeNumber(lower, upper, t + "-length", "");
            }
        } else if (hasMax || (hasMin && hasMax)) {
            SetLength(-1, t, "-length not encoded");
            count = upper;
            fixed = true;
        } else if (!hasMin) {
            if (Aligned()) AlignOctetsAlways();
            SetLength(-1, t, "-length");
            count = ReadGeneralLengthDeterminant();
            viaGeneral = true;
        } else {
            if (t == "BIT STRING")
                Error("Error : Can not read BIT STRING. Can not find out size bounds.");
            else if (t == "OCTET STRING")
                Error("Error : Can not read OCTET STRING. Can not find out size bounds.");
            else
                Error("Error : Can not read 'IA5String'. Can not find out size bounds.");
            return 0;
        }
        (void)viaGeneral;
        if (count < 0) count = 0;
        const int charBits = t == "BIT STRING" ? 1 : (t == "IA5String" && !Aligned() ? 7 : 8);
        // ALIGNED: contents of a variable size (even none), or of a fixed
        // size above 16 bits, begin on an octet.
        if (Aligned() && (!fixed || count * charBits > 16)) AlignOctetsAlways();
        SetValue(-1, t, "-val");
        if (t == "BIT STRING") {
            value = "'";
            int64_t left = count;
            while (left > 0 && !pastEnd_) {
                const int take = static_cast<int>(std::min<int64_t>(left, 8));
                ReadBits(take);
                if (value.size() > 1) value += ' ';
                AppendLastBits(value);
                left -= take;
            }
            value += "'B";
        } else if (t == "OCTET STRING") {
            value = ReadOctetsAsHex(count);
        } else {
            value = "'" +
                    ReadCharacters(static_cast<int>(std::min<int64_t>(count, 1 << 20)), charBits) +
                    "'";
        }
    } else if (type == "OBJECT IDENTIFIER") {
        // The contents octets of its basic encoding as an octet string of
        // unconstrained length (octet-aligned in ALIGNED).
        if (Aligned()) AlignOctetsAlways();
        SetLength(-1, type, "-length");
        const int32_t count = ReadGeneralLengthDeterminant();
        if (Aligned()) AlignOctetsAlways();
        SetValue(-1, type, "-val");
        value = ReadOctetsAsHex(count);
    } else {
        Error("Error : Can not read " + type + ". Decoding not implemented.");
        return 0;
    }
    Set_CurrTagDataValue(value);
    return -1;
}

// ---- Values ----

std::string CAsn1PER::Get_CurrTagDataValue() const {
    return Trimmed(currentValue_);
}

void CAsn1PER::Set_CurrTagDataValue(std::string_view text) {
    currentValue_ = Trimmed(text);
    if (collectUnique_ == -1) Set_CurrUniqueTagDataValue(text, 0);
}

void CAsn1PER::SetUniqueClassVlaue(int16_t on) {
    collectUnique_ = on;
    if (on == 0) uniqueValue_.clear();
}

std::string CAsn1PER::Get_CurrUniqueTagDataValue() const {
    return Trimmed(uniqueValue_);
}

void CAsn1PER::Set_CurrUniqueTagDataValue(std::string_view text, int16_t flag) {
    (void)flag;
    if (uniqueValue_.empty())
        uniqueValue_ = std::string(text);
    else
        uniqueValue_ += "," + std::string(text);
}

// ---- Entry table ----

CAsn1PER::Entry* CAsn1PER::Current() {
    if (current_ <= 0 || current_ >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(current_)];
}

void CAsn1PER::NewEntry() {
    if (entries_.empty()) entries_.emplace_back();
    entries_.emplace_back();
    current_ = static_cast<int>(entries_.size()) - 1;
    entries_.back().level = level_;
}

void CAsn1PER::StartNewTag(const CAsn1Def& d, int16_t first) {
    if (first == -1) {
        entries_.clear();
        marks_.clear();
        entries_.emplace_back();
        entries_.emplace_back();
        current_ = 1;
        entries_[1].printName = "value " + d.DefName + " ::=";
        entries_[1].level = level_;
    } else if (first == 0) {
        NewEntry();
    }
}

void CAsn1PER::StartNewConstructor() {
    ++level_;
    NewEntry();
    entries_.back().constructor = true;
}

void CAsn1PER::CloseConstructor() {
    NewEntry();
    entries_.back().constructor = true;
    --level_;
    entries_.back().level = level_;
}

void CAsn1PER::AddTagValue(std::string_view text) {
    Entry* e = Current();
    if (!e) return;
    e->value = Trimmed(text);
    e->level = level_;
}

void CAsn1PER::AddTagPrintName(std::string_view name) {
    Entry* e = Current();
    if (!e) return;
    const std::string n = Trimmed(name);
    if (e->printName.empty()) {
        e->printName = n;
    } else if (e->type.rfind("CHOICE", 0) == 0) {
        e->printName += " " + n + " " + e->value + " :";
        e->value.clear();
    } else {
        e->printName += " " + n;
    }
    e->level = level_;
}

void CAsn1PER::AddTagValueName(std::string_view name) {
    Entry* e = Current();
    if (!e) return;
    const std::string n = Trimmed(name);
    e->valueName = e->valueName.empty() ? n : e->valueName + " " + n;
    e->level = level_;
}

void CAsn1PER::SetTagType(const CAsn1Def& d) {
    if (!Current()) return;
    if (Current()->type == "SEQUENCE OF" && d.DefTag.Asn1Type != "SEQUENCE") StartNewTag(d, 0);
    Entry& e = *Current();
    const std::string& type = d.DefTag.Asn1Type;
    if (!e.type.empty()) e.type += ' ';
    e.type += type;
    if (type == "BIT STRING" && d.DefTag.intBitStringCurrArrSize > 0) {
        e.namedBits = true;
        e.tag = &d.DefTag;
    } else {
        e.namedBits = false;
    }
    e.level = level_;
}

void CAsn1PER::Mark(int kind, int16_t flag, std::string_view label, std::string_view suffix) {
    if (!Current()) return;
    // Marks are kept only for the debug printout.
    if (!debug_) return;
    if (marks_.size() < entries_.size()) marks_.resize(entries_.size());
    auto& m = marks_[static_cast<std::size_t>(current_)][static_cast<std::size_t>(kind)];
    if (flag == 0) {
        m.set = false;
        m.text.clear();
        return;
    }
    if (flag != -1) return;
    std::string text =
        "<" + std::to_string(GetCurrentReadOctet()) + "." + std::to_string(BitsLeft()) + ">";
    if (!label.empty() || !suffix.empty())
        text = std::string(label) + std::string(suffix) + " - " + text;
    m.text = m.set ? m.text + " : " + text : text;
    m.set = true;
}

void CAsn1PER::SetExtension(int16_t flag, std::string_view label, std::string_view suffix) {
    Mark(0, flag, label, suffix);
}
void CAsn1PER::SetLength(int16_t flag, std::string_view label, std::string_view suffix) {
    Mark(1, flag, label, suffix);
}
void CAsn1PER::SetValue(int16_t flag, std::string_view label, std::string_view suffix) {
    Mark(2, flag, label, suffix);
}

// ---- Printing ----

void CAsn1PER::SaveAsn1FileName(std::string_view name, int16_t printInterpreted) {
    fileName_ = std::string(name);
    printInterpreted_ = printInterpreted;
}

void CAsn1PER::SaveNewPrint(const std::string& line) {
    printBuffer_.push_back(line);
}

void CAsn1PER::PrintRawOctets(int first, int count, std::string_view title, int perLine,
                              int16_t noSeparator, int16_t binary, int16_t decimalCounter) {
    static const char kHex[] = "0123456789ABCDEF";
    auto hex2 = [](int v) {
        std::string s;
        s += kHex[(v >> 4) & 15];
        s += kHex[v & 15];
        return s;
    };
    auto line = [&](const std::string& text) { host_.PrintLine(text, "", "", 0); };
    if (perLine <= 0) perLine = 8;
    if (noSeparator != -1) line(std::string(80, '-'));
    line("");
    line(std::string(title));
    line("");
    std::string header(6, ' ');
    for (int k = 0; k < perLine; ++k) {
        header += " " + hex2(k);
        if (binary == -1) header += std::string(9, ' ');
    }
    line(header);
    line(std::string(6, ' ') +
         std::string(static_cast<std::size_t>((binary == -1 ? 12 : 3) * perLine), '-'));
    std::string data;
    int lineStart = first;
    auto counter = [&](int index) {
        char buf[16];
        if (decimalCounter == -1)
            std::snprintf(buf, sizeof buf, "%04d", index);
        else
            std::snprintf(buf, sizeof buf, "%04X", index);
        return std::string(buf);
    };
    // An index outside the octets prints as 00.
    const ByteView octets(octets_);
    for (int i = first; i <= first + count; ++i) {
        if ((i - first) % perLine == 0) {
            if (!data.empty()) line(data);
            lineStart = count - first < 7 ? 0 : i;
            data = counter(lineStart) + " :";
        }
        const int o = static_cast<int>(octets.PeekNumber(i, 1).value_or(0));
        data += " " + hex2(o);
        if (binary == -1) data += " " + GetBitMapFromDecimal(o, 0, 7, 8);
    }
    if (!data.empty()) line(data);
}

void CAsn1PER::PrintAsn1PER() {
    int previousState = 0;
    PerPrintObject* const previous = host_.GetAsn1PerPrintObjectState(previousState);
    host_.SetAsn1PerPrintObjectState(-1, this);
    if (debug_) PrintRawOctets(0, lastIndex_, "Data", 8, 0, -1, -1);
    std::string keptParaFile;
    if (printInterpreted_ == -1) keptParaFile = LoadParaFileForAsn1Module(host_, fileName_);
    auto printText = [&](const std::string& text) { host_.PrintLine(text, "", "", 0); };
    if (EntryCount() > 0) {
        printText("");
        printText("");
        for (int i = 1; i <= EntryCount(); ++i) {
            printEntry_ = i;
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            const std::string indent(static_cast<std::size_t>(2 * std::max(0, e.level)), ' ');
            if (!e.constructor) {
                // An element entry that received nothing (the opening of a
                // SEQUENCE OF element that is a SEQUENCE) prints no line.
                if (e.printName.empty() && e.valueName.empty() && e.value.empty()) continue;
                printText(indent + (i > 1 ? "  " : "") + e.printName + " " + e.valueName + " " +
                          e.value);
            } else {
                const int before = i > 1 ? entries_[static_cast<std::size_t>(i - 1)].level : 0;
                if (e.level > before)
                    printText(indent + "{");
                else
                    printText(std::string(static_cast<std::size_t>(2 * std::max(0, before)), ' ') +
                              "}");
            }
            if (debug_ && static_cast<std::size_t>(i) < marks_.size()) {
                for (const auto& m : marks_[static_cast<std::size_t>(i)])
                    if (m.set) host_.PrintPlain(indent + m.text);
            }
            if (!e.printName.empty() && printInterpreted_ == -1 && !e.value.empty()) {
                std::string value = e.value;
                if (value.size() >= 2 && value.compare(value.size() - 2, 2, "'B") == 0) {
                    std::string bits;
                    for (const char c : value.substr(0, value.size() - 2))
                        if (c == '0' || c == '1') bits += c;
                    if (e.namedBits && e.tag) {
                        const int longest = e.tag->Get_BitStringLabelMaxlength();
                        for (int k = static_cast<int>(bits.size()); k >= 1; --k) {
                            std::string shown(bits.size(), '.');
                            shown[static_cast<std::size_t>(k - 1)] =
                                bits[static_cast<std::size_t>(k - 1)];
                            std::string name = e.tag->GetBitStringLabelOfBitNumber(k);
                            if (static_cast<int>(name.size()) < longest)
                                name.insert(0, static_cast<std::size_t>(longest) - name.size(),
                                            ' ');
                            host_.PrintLine(indent + std::string(e.printName.size() + 5, ' ') +
                                                shown + " = " + name + " - " +
                                                (bits[static_cast<std::size_t>(k - 1)] == '1'
                                                     ? "true/supported"
                                                     : "false/not supported"),
                                            "", "", 0);
                        }
                    }
                    value = Bin2Hex(bits, -1);
                }
                const std::string protocol = host_.SetProtocolName("");
                int state = -1;
                PerPrintObject* const pushed = host_.SetPrintToAsn1Per(state, this);
                DecodePerParameterByType(host_, indent, e.printName, value);
                state = 0;
                host_.SetPrintToAsn1Per(state, pushed);
                host_.SetProtocolName(protocol);
            }
            if (!printBuffer_.empty()) {
                const std::string blockIndent(
                    static_cast<std::size_t>(4 + 2 * std::max(0, e.level)), ' ');
                host_.PrintLine(blockIndent, "[", "", 0);
                for (const auto& l : printBuffer_) host_.PrintLine(blockIndent, "  " + l, "", 0);
                host_.PrintLine(blockIndent, "]", "", 0);
                printBuffer_.clear();
            }
        }
        printEntry_ = 0;
    }
    if (shortData_)
        printText(
            "WARNING : PER data ended before the decoding did; the values read past the "
            "last octet are zeros.");
    printText("");
    printText("");
    if (printInterpreted_ == -1 && !keptParaFile.empty())
        LoadParaFileForAsn1Module(host_, keptParaFile);
    host_.SetAsn1PerPrintObjectState(previousState, previous);
}

// ---- Queries ----

std::string CAsn1PER::GetCurrentTagContructorLabel() const {
    if (EntryCount() <= 0 || printEntry_ <= 0) return {};
    const int level = entries_[static_cast<std::size_t>(printEntry_)].level;
    for (int i = printEntry_ - 1; i >= 1; --i) {
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        if (e.level != level - 1) continue;
        const std::string name = Trimmed(e.printName);
        const auto blank = name.rfind(' ');
        return blank == std::string::npos ? name : name.substr(blank + 1);
    }
    return {};
}

std::string CAsn1PER::GetTagContentsForTagLabel(std::string_view label, int16_t direction,
                                                int16_t choice) const {
    if (EntryCount() <= 0 || printEntry_ <= 0) return {};
    if (direction != -1 && direction != 0) return {};
    const std::string wanted = Trimmed(label);
    const int step = direction == -1 ? -1 : 1;
    for (int i = printEntry_ + step; i >= 1 && i <= EntryCount(); i += step) {
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        const std::string name = Trimmed(e.printName);
        if (choice == 0 && name == wanted) return Trimmed(e.value);
        if (choice == -1 && name.size() > wanted.size() &&
            name.compare(0, wanted.size(), wanted) == 0 && name[wanted.size()] == ' ')
            return name.substr(wanted.size() + 1);
    }
    return {};
}

}  // namespace quorvan
