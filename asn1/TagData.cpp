#include "asn1/TagData.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "framework/Conversions.h"

namespace quorvan {

void CTagData::Copy(const CTagDefinition& x) {
    Asn1Type = x.Asn1Type;
    ValidAsn1Type = x.ValidAsn1Type;
    TagValid = x.TagValid;
    ImplicitFlag = x.ImplicitFlag;
    ValidImplicitFlag = x.ValidImplicitFlag;
    OptionalFlag = x.OptionalFlag;
    ValidOptionalFlag = x.ValidOptionalFlag;
    SequenceSetOfFlag = x.SequenceSetOfFlag;
    ValidSequenceSetOfFlag = x.ValidSequenceSetOfFlag;
    SizeFlag = x.SizeFlag;
    ValidSizeFlag = x.ValidSizeFlag;
    SizeVarFlag = x.SizeVarFlag;
    ValidSizeVarFlag = x.ValidSizeVarFlag;
    SizeMin = x.SizeMin;
    ValidSizeMinFlag = x.ValidSizeMinFlag;
    SizeMax = x.SizeMax;
    ValidSizeMax = x.ValidSizeMax;
    AnyFlag = x.AnyFlag;
    ValidAnyFlag = x.ValidAnyFlag;
    NullFlag = x.NullFlag;
    ValidNullFlag = x.ValidNullFlag;
    DefaultFlag = x.DefaultFlag;
    ValidDefaultFlag = x.ValidDefaultFlag;
    ClearDescriptiveNames();
}

void CTagData::ClearDescriptiveNames() {
    OIDString.clear();
    ValidOIDString = 0;
    TagVarName.clear();
    ValidTagVarName = 0;
    TagDefName.clear();
    ValidTagDefName = 0;
}

void CTagData::Set_DefName(std::string_view name) {
    DefName = std::string(name);
    ValidDefName = -1;
}

void CTagDefinition::ResetDefinition() {
    Asn1Type.clear();
    ValidAsn1Type = 0;
    TagValid = 0;
    TagValueValid = 0;
    TagClass = 0;
    TagCode = 0;
    ImplicitFlag = ValidImplicitFlag = 0;
    OptionalFlag = ValidOptionalFlag = 0;
    SequenceSetOfFlag = ValidSequenceSetOfFlag = 0;
    SizeFlag = ValidSizeFlag = 0;
    SizeVarFlag = ValidSizeVarFlag = 0;
    SizeMin.clear();
    ValidSizeMinFlag = 0;
    SizeMax.clear();
    ValidSizeMax = 0;
    blnSizeExtended = 0;
    AnyFlag = ValidAnyFlag = 0;
    NullFlag = ValidNullFlag = 0;
    DefaultFlag = ValidDefaultFlag = 0;
    TagDefIndex = 0;
    ValidTagDefIndex = 0;
    if (labels_.p) labels_.p->enumerated = {};
    intEnumeratedCurrArrSize = 0;
    intEnumeratedArrIndex = 0;
    blnValidEnumerated = 0;
}

void CTagData::Reset() {
    ResetDefinition();
    TagForm = 0;
    TagConString.clear();
    ValidTagConString = 0;
    DefName.clear();
    ValidDefName = 0;
    ClearDescriptiveNames();
    printLabels_.clear();
    lngTagNumber = 0;
    lngContructorLevel = 0;
    blnPrintTag = 0;
    blnPrintConstrutorBrace = 0;
    blnTagCurrentUsed = 0;
}

void CTagData::Invalidate() {
    Reset();
    TagForm = -1;
    TagClass = -1;
    TagCode = -1;
}

void CTagData::Set_PrintLabel(int16_t blnFirstTag) {
    (void)blnFirstTag;
    printLabels_ = {DefName, VarName, VarTagType, Asn1Type};
}

const CTagDefinition::Labels& CTagDefinition::Read() const {
    static const Labels kNone;
    return labels_.p ? *labels_.p : kNone;
}

CTagDefinition::Labels& CTagDefinition::Write() {
    if (!labels_.p) labels_.p = std::make_unique<Labels>();
    return *labels_.p;
}

template <class V>
void CTagDefinition::Append(LabelList<V>& list, int16_t& size, int16_t& count,
                            std::string_view label, V value) {
    if (count >= std::numeric_limits<int16_t>::max() - 5) return;
    if (count >= size) size = static_cast<int16_t>(size + 5);
    list.push_back({Asn1Name(label), value});
    ++count;
}

void CTagDefinition::SaveEnumeratedLabelAndValue(std::string_view strLabel, int32_t value,
                                                 int16_t blnValueValid) {
    Append(Write().enumerated, intEnumeratedCurrArrSize, intEnumeratedArrIndex, strLabel, value);
    blnValidEnumerated = -1;
    blnValueValid_ = blnValueValid;
}

void CTagDefinition::SaveIntegerLabelAndValue(std::string_view strLabel, int32_t value) {
    Append(Write().integer, intIntegerCurrArrSize, intIntegerArrIndex, strLabel, value);
    blnValidInteger = -1;
}

void CTagDefinition::SaveBitStringLabelAndValue(std::string_view strLabel, int16_t bitNumber) {
    Append(Write().bitString, intBitStringCurrArrSize, intBitStringArrIndex, strLabel, bitNumber);
    blnValidBitString = -1;
}

std::string CTagDefinition::Get_EnumeratedLabel(int32_t value) const {
    if (blnValueValid_ == -1 && blnValidEnumerated != -1) return {};
    for (const auto& e : Read().enumerated)
        if (e.value == value) return e.label;
    return {};
}

std::string CTagDefinition::Get_IntegerLabel(int32_t value) const {
    for (const auto& e : Read().integer)
        if (e.value == value) return e.label;
    return {};
}

std::string CTagDefinition::Get_BitStringLabel(std::string_view hexContents) const {
    const auto& bitString = Read().bitString;
    if (bitString.empty()) return {};
    std::string hex;
    for (const char c : hexContents)
        if (std::isxdigit(static_cast<unsigned char>(c))) hex.push_back(c);
    // Octet 0 is the unused-bits count; the data octets follow.
    std::vector<unsigned> data;
    for (std::size_t i = 2; i + 1 < hex.size(); i += 2)
        data.push_back(static_cast<unsigned>(Hex2Decimal(hex.substr(i, 2))));
    std::string out;
    for (const auto& e : bitString) {
        const std::string& label = e.label;
        if (label.find_first_not_of(' ') == std::string::npos) continue;
        const int bit = e.value;
        if (bit < 0) continue;
        const auto octet = static_cast<std::size_t>(bit / 8);
        if (octet >= data.size()) continue;
        if ((data[octet] & (0x80u >> (bit % 8))) == 0) continue;
        if (!out.empty()) out += ", ";
        out += label;
    }
    return out;
}

int16_t CTagDefinition::Get_BitStringLabelMaxlength() const {
    std::size_t longest = 0;
    for (const auto& e : Read().bitString) longest = std::max(longest, e.label.size());
    return static_cast<int16_t>(std::min<std::size_t>(longest, 32767));
}

std::string CTagDefinition::GetBitStringLabelOfBitNumber(int32_t n) const {
    for (const auto& e : Read().bitString)
        if (e.value == n - 1) return e.label;
    return {};
}

std::string CTagDefinition::Get_BitStringDefinitionLabelString(int k) const {
    const auto& bitString = Read().bitString;
    if (k < 1 || static_cast<std::size_t>(k) > bitString.size()) return {};
    return bitString[static_cast<std::size_t>(k - 1)].label;
}

int16_t CTagDefinition::Get_BitStringBitPosition(int k) const {
    const auto& bitString = Read().bitString;
    if (k < 1 || static_cast<std::size_t>(k) > bitString.size()) return -1;
    return bitString[static_cast<std::size_t>(k - 1)].value;
}

std::string CTagDefinition::GetEnumerationIndexLabel(int index) const {
    const auto& enumerated = Read().enumerated;
    if (index < 0 || static_cast<std::size_t>(index) >= enumerated.size()) return {};
    return enumerated[static_cast<std::size_t>(index)].label;
}

std::string CTagDefinition::Get_EnumValueForValueLabel(std::string_view label) const {
    const auto& enumerated = Read().enumerated;
    if (blnValueValid_ != 0) return {};
    for (std::size_t i = 0; i < enumerated.size(); ++i)
        if (enumerated[i].label == label) return std::to_string(i);
    return {};
}

void CTagDefinition::EnumeratedLabelValueAuto() {
    if (blnValueValid_ != 0 || !labels_.p) return;
    auto& enumerated = labels_.p->enumerated;
    for (std::size_t i = 0; i < enumerated.size(); ++i)
        enumerated[i].value = static_cast<int32_t>(i);
}

int32_t CTagDefinition::Get_EnumeratedValue(int index) const {
    const auto& enumerated = Read().enumerated;
    if (index < 0 || static_cast<std::size_t>(index) >= enumerated.size()) return 0;
    return enumerated[static_cast<std::size_t>(index)].value;
}

int32_t CTagDefinition::Get_IntegerValue(int index) const {
    const auto& integer = Read().integer;
    if (index < 0 || static_cast<std::size_t>(index) >= integer.size()) return 0;
    return integer[static_cast<std::size_t>(index)].value;
}

std::string CTagDefinition::Get_IntegerLabelAt(int index) const {
    const auto& integer = Read().integer;
    if (index < 0 || static_cast<std::size_t>(index) >= integer.size()) return {};
    return integer[static_cast<std::size_t>(index)].label;
}

}  // namespace quorvan
