// CTagDefinition and CTagData: the records through which the ASN.1 engine
// describes a tag: the tag, built-in type, constraints and named values of a
// definition, or a tag taken from decoded data together with the
// interpreters' walking state.
//
// Flags follow the decoder convention: -1 true, 0 false.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/Asn1Name.h"

namespace quorvan {

// The definition side of a tag: what a definition of a module states about
// its tag, type, constraints and named values. A module holds one for each
// definition and component, so it carries nothing of decoded data.
class CTagDefinition {
  public:
    // Names and short values read from module text, shared between the
    // records that name them.
    Asn1Name Asn1Type;
    Asn1Name strDefaultValue;
    Asn1Name strDefValue;
    Asn1Name SizeMin;
    Asn1Name SizeMax;
    Asn1Name strDefinedByTagName;
    int32_t TagCode = 0;
    int16_t TagClass = 0;
    int16_t TagDefIndex = 0;
    int16_t intEnumeratedCurrArrSize = 0;
    int16_t intEnumeratedArrIndex = 0;
    int16_t intBitStringCurrArrSize = 0;
    int16_t intBitStringArrIndex = 0;
    int16_t intIntegerCurrArrSize = 0;
    int16_t intIntegerArrIndex = 0;
    // Flags (-1 or 0), two bits each: a module holds a record for each
    // definition and component.
    int16_t ValidAsn1Type : 2 = 0;
    int16_t ValidTagClass : 2 = 0;
    int16_t ValidTagCode : 2 = 0;
    int16_t TagValueValid : 2 = 0;
    int16_t TagValid : 2 = 0;
    int16_t ImplicitFlag : 2 = 0;
    int16_t ValidImplicitFlag : 2 = 0;
    int16_t blnExplicitFlag : 2 = 0;
    int16_t OptionalFlag : 2 = 0;
    int16_t ValidOptionalFlag : 2 = 0;
    int16_t DefaultFlag : 2 = 0;
    int16_t ValidDefaultFlag : 2 = 0;
    int16_t blnDefValue : 2 = 0;
    int16_t SequenceSetOfFlag : 2 = 0;
    int16_t ValidSequenceSetOfFlag : 2 = 0;
    int16_t SizeFlag : 2 = 0;
    int16_t ValidSizeFlag : 2 = 0;
    int16_t SizeVarFlag : 2 = 0;
    int16_t ValidSizeVarFlag : 2 = 0;
    int16_t ValidSizeMinFlag : 2 = 0;
    int16_t ValidSizeMax : 2 = 0;
    int16_t blnSizeExtended : 2 = 0;
    int16_t AnyFlag : 2 = 0;
    int16_t ValidAnyFlag : 2 = 0;
    int16_t NullFlag : 2 = 0;
    int16_t ValidNullFlag : 2 = 0;
    int16_t blnValidDefinedBy : 2 = 0;
    int16_t ValidTagDefIndex : 2 = 0;
    int16_t blnValidEnumerated : 2 = 0;
    int16_t blnValidBitString : 2 = 0;
    int16_t blnValidInteger : 2 = 0;

  private:
    // Whether the ENUMERATED items were given their values (-1) or are
    // numbered in order (0); packed with the flags above.
    int16_t blnValueValid_ : 2 = 0;

  public:
    void SaveEnumeratedLabelAndValue(std::string_view strLabel, int32_t value,
                                     int16_t blnValueValid);
    void SaveIntegerLabelAndValue(std::string_view strLabel, int32_t value);
    void SaveBitStringLabelAndValue(std::string_view strLabel, int16_t bitNumber);

    std::string Get_EnumeratedLabel(int32_t value) const;
    std::string Get_IntegerLabel(int32_t value) const;
    // Labels of the named bits set in the contents (unused-bits octet first),
    // joined by ", ". Named bit n is bit n counted from the most significant
    // bit of the first data octet.
    std::string Get_BitStringLabel(std::string_view hexContents) const;
    int16_t Get_BitStringLabelMaxlength() const;
    int16_t Get_BitStringDefinitionLabelCount() const { return intBitStringArrIndex; }
    // The label of the named bit numbered n - 1.
    std::string GetBitStringLabelOfBitNumber(int32_t n) const;
    std::string Get_BitStringDefinitionLabelString(int k) const;
    int16_t Get_BitStringBitPosition(int k) const;
    std::string GetEnumerationIndexLabel(int index) const;
    std::string Get_EnumValueForValueLabel(std::string_view label) const;
    void EnumeratedLabelValueAuto();
    int16_t Get_EnumeratedValuesGiven() const { return blnValueValid_; }
    int32_t Get_EnumeratedValue(int index) const;
    int32_t Get_IntegerValue(int index) const;
    std::string Get_IntegerLabelAt(int index) const;

  protected:
    // Clears the definition side as a tag's reset does: the enumerated
    // values go, the named bits and numbers stay.
    void ResetDefinition();

  private:
    template <class V>
    struct Label {
        Asn1Name label;
        V value;
    };
    template <class V>
    using LabelList = std::vector<Label<V>>;
    template <class V>
    static void Append(LabelList<V>& list, int16_t& size, int16_t& count, std::string_view label,
                       V value);

    struct Labels {
        LabelList<int32_t> enumerated;
        LabelList<int16_t> bitString;
        LabelList<int32_t> integer;
    };
    // The named values, made when the first one is saved: a module holds a
    // record for each definition and component, and most name no value.
    struct LabelsPtr {
        std::unique_ptr<Labels> p;
        LabelsPtr() = default;
        LabelsPtr(const LabelsPtr& o) : p(o.p ? std::make_unique<Labels>(*o.p) : nullptr) {}
        LabelsPtr& operator=(const LabelsPtr& o) {
            if (this != &o) p = o.p ? std::make_unique<Labels>(*o.p) : nullptr;
            return *this;
        }
        LabelsPtr(LabelsPtr&&) noexcept = default;
        LabelsPtr& operator=(LabelsPtr&&) noexcept = default;
        ~LabelsPtr() = default;
    };
    const Labels& Read() const;
    Labels& Write();

    LabelsPtr labels_;
};

// CTagData: the one record through which the ASN.1 engine describes a tag
// taken from decoded data: the definition side found for it, its names, the
// octets read and the interpreters' walking state.
class CTagData : public CTagDefinition {
  public:
    CTagData() { Reset(); }

    std::string DefName;
    int16_t ValidDefName = 0;
    std::string VarName;
    int16_t ValidVarName = 0;
    std::string VarTagType;
    int16_t ValidVarTagType = 0;
    std::string OIDString;
    int16_t ValidOIDString = 0;
    std::string TagVarName;
    int16_t ValidTagVarName = 0;
    std::string TagDefName;
    int16_t ValidTagDefName = 0;

    // ---- Data side ----
    int16_t TagForm = 0;
    std::string strTagHexString;
    std::string strTagTypeString;
    std::string strLenHexString;
    std::string strLenValue;
    std::string TagConString;
    int16_t ValidTagConString = 0;
    uint8_t bytStepTagNumber = 0;
    int32_t lngTagNumber = 0;
    int32_t lngContructorLevel = 0;
    int16_t intTagIndex = 0;
    int16_t intTabLevel = 0;
    int16_t blnUndefinedLength = 0;
    std::string strExternalOIDHexString;
    int16_t blnExternalValid = 0;
    int16_t blnExternalOIDValid = 0;
    int16_t blnTagCurrentUsed = 0;

    // ---- Interpretation state ----
    int16_t intGetNextTagResult = 0;
    int16_t blnPrintTag = 0;
    int16_t blnPrintConstrutorBrace = 0;
    std::string strInterpretedTagType;
    std::string strInterpretedTagLabel;
    std::string strInterpretedValueLabel;
    int16_t blnChoiceEnd = 0;
    int16_t blnChoiceOk = 0;
    int16_t blnChoiceDoNotReadTag = 0;
    int16_t blnNestedChoice = 0;
    int16_t blnFoundNestedChoiceTag = 0;
    int16_t blnDoNotReadEOCTag = 0;
    int16_t blnEOCTagMarkingOn = 0;
    int16_t blnReadNextTagPending = 0;
    int16_t blnReadSequenceTag = 0;
    int16_t intSeqOfEndTagIndex = 0;
    int16_t intNoOfTagsInSeq = 0;
    int16_t blnIsPreviousDefSequence = 0;
    int32_t lngIsPreviousDefSequence = 0;
    int16_t blnSeqNewTagProcessed = 0;

    // Copies the type, flags and constraints of xTagData (a definition has no
    // descriptive names: those are cleared); the tag itself, the names and
    // the value lists stay as they were.
    void Copy(const CTagDefinition& xTagData);
    void Set_DefName(std::string_view name);
    void Reset();
    // As Reset, with no tag: form, class and code -1.
    void Invalidate();
    void PrintTag() { printLabels_.clear(); }
    void Set_PrintLabel(int16_t blnFirstTag);

  private:
    void ClearDescriptiveNames();

    std::vector<std::string> printLabels_;
};

}  // namespace quorvan
