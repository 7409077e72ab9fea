#include "asn1/TagData.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "framework/Conversions.h"

namespace quorvan {

void CTagData::Copy(const CTagData& x) {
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
    OIDString = x.OIDString;
    ValidOIDString = x.ValidOIDString;
    TagVarName = x.TagVarName;
    ValidTagVarName = x.ValidTagVarName;
    TagDefName = x.TagDefName;
    ValidTagDefName = x.ValidTagDefName;
}

void CTagData::Set_DefName(std::string_view name) {
    DefName = std::string(name);
    ValidDefName = -1;
}

void CTagData::Reset() {
    Asn1Type.clear();
    ValidAsn1Type = 0;
    TagValid = 0;
    TagValueValid = 0;
    TagForm = 0;
    TagClass = 0;
    TagCode = 0;
    TagConString.clear();
    ValidTagConString = 0;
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
    OIDString.clear();
    ValidOIDString = 0;
    TagVarName.clear();
    ValidTagVarName = 0;
    TagDefName.clear();
    ValidTagDefName = 0;
    TagDefIndex = 0;
    ValidTagDefIndex = 0;
    DefName.clear();
    ValidDefName = 0;
    enumerated_ = {};
    intEnumeratedCurrArrSize = 0;
    intEnumeratedArrIndex = 0;
    blnValidEnumerated = 0;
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

template <class V>
void CTagData::Append(LabelList<V>& list, int16_t& size, int16_t& count, std::string_view label,
                      V value) {
    if (count >= std::numeric_limits<int16_t>::max() - 5) return;
    if (count >= size) size = static_cast<int16_t>(size + 5);
    list.labels.emplace_back(label);
    list.values.push_back(value);
    ++count;
}

void CTagData::SaveEnumeratedLabelAndValue(std::string_view strLabel, int32_t value,
                                           int16_t blnValueValid) {
    Append(enumerated_, intEnumeratedCurrArrSize, intEnumeratedArrIndex, strLabel, value);
    blnValidEnumerated = -1;
    blnValueValid_ = blnValueValid;
}

void CTagData::SaveIntegerLabelAndValue(std::string_view strLabel, int32_t value) {
    Append(integer_, intIntegerCurrArrSize, intIntegerArrIndex, strLabel, value);
    blnValidInteger = -1;
}

void CTagData::SaveBitStringLabelAndValue(std::string_view strLabel, int16_t bitNumber) {
    Append(bitString_, intBitStringCurrArrSize, intBitStringArrIndex, strLabel, bitNumber);
    blnValidBitString = -1;
}

std::string CTagData::Get_EnumeratedLabel(int32_t value) const {
    if (blnValueValid_ == -1 && blnValidEnumerated != -1) return {};
    for (std::size_t i = 0; i < enumerated_.values.size(); ++i)
        if (enumerated_.values[i] == value) return enumerated_.labels[i];
    return {};
}

std::string CTagData::Get_IntegerLabel(int32_t value) const {
    for (std::size_t i = 0; i < integer_.values.size(); ++i)
        if (integer_.values[i] == value) return integer_.labels[i];
    return {};
}

std::string CTagData::Get_BitStringLabel(std::string_view hexContents) const {
    if (bitString_.labels.empty()) return {};
    std::string hex;
    for (const char c : hexContents)
        if (std::isxdigit(static_cast<unsigned char>(c))) hex.push_back(c);
    // Octet 0 is the unused-bits count; the data octets follow.
    std::vector<unsigned> data;
    for (std::size_t i = 2; i + 1 < hex.size(); i += 2)
        data.push_back(static_cast<unsigned>(Hex2Decimal(hex.substr(i, 2))));
    std::string out;
    for (std::size_t i = 0; i < bitString_.labels.size(); ++i) {
        const std::string& label = bitString_.labels[i];
        if (label.find_first_not_of(' ') == std::string::npos) continue;
        const int bit = bitString_.values[i];
        if (bit < 0) continue;
        const auto octet = static_cast<std::size_t>(bit / 8);
        if (octet >= data.size()) continue;
        if ((data[octet] & (0x80u >> (bit % 8))) == 0) continue;
        if (!out.empty()) out += ", ";
        out += label;
    }
    return out;
}

int16_t CTagData::Get_BitStringLabelMaxlength() const {
    std::size_t longest = 0;
    for (const auto& l : bitString_.labels) longest = std::max(longest, l.size());
    return static_cast<int16_t>(std::min<std::size_t>(longest, 32767));
}

std::string CTagData::GetBitStringLabelOfBitNumber(int32_t n) const {
    for (std::size_t i = 0; i < bitString_.values.size(); ++i)
        if (bitString_.values[i] == n - 1) return bitString_.labels[i];
    return {};
}

std::string CTagData::Get_BitStringDefinitionLabelString(int k) const {
    if (k < 1 || static_cast<std::size_t>(k) > bitString_.labels.size()) return {};
    return bitString_.labels[static_cast<std::size_t>(k - 1)];
}

int16_t CTagData::Get_BitStringBitPosition(int k) const {
    if (k < 1 || static_cast<std::size_t>(k) > bitString_.values.size()) return -1;
    return bitString_.values[static_cast<std::size_t>(k - 1)];
}

std::string CTagData::GetEnumerationIndexLabel(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= enumerated_.labels.size()) return {};
    return enumerated_.labels[static_cast<std::size_t>(index)];
}

std::string CTagData::Get_EnumValueForValueLabel(std::string_view label) const {
    if (blnValueValid_ != 0) return {};
    for (std::size_t i = 0; i < enumerated_.labels.size(); ++i)
        if (enumerated_.labels[i] == label) return std::to_string(i);
    return {};
}

void CTagData::EnumeratedLabelValueAuto() {
    if (blnValueValid_ != 0) return;
    for (std::size_t i = 0; i < enumerated_.values.size(); ++i)
        enumerated_.values[i] = static_cast<int32_t>(i);
}

int32_t CTagData::Get_EnumeratedValue(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= enumerated_.values.size()) return 0;
    return enumerated_.values[static_cast<std::size_t>(index)];
}

int32_t CTagData::Get_IntegerValue(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= integer_.values.size()) return 0;
    return integer_.values[static_cast<std::size_t>(index)];
}

std::string CTagData::Get_IntegerLabelAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= integer_.labels.size()) return {};
    return integer_.labels[static_cast<std::size_t>(index)];
}

}  // namespace quorvan
