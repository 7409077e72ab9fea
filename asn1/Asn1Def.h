// CAsn1Def: one assignment of an ASN.1 module, or one component or
// alternative of a constructed type. A statement assembled by the module
// reader is read into a tree of definitions (SaveDef); linking joins type
// references to the definitions they name.
//
// Flags follow the decoder convention: -1 true, 0 false.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "asn1/TagData.h"
#include "framework/Token.h"

namespace quorvan {

class CASN1;
class CAsn1Def;
class CASN1MOD;
class CAsn1Bin;
class CAsn1Class;
struct BerSeqState;
struct BerSeqWalk;
// The words a definition's statement acts on (Asn1Def.cpp).
enum class DefWord;
class CAsn1PER;
struct PerFrame;
struct PerBounds;

// The names the linking passes look up, gathered once per module so that
// each reference is looked up instead of compared with every definition.
// Keys view the definitions' own names, which stay put while they live.
struct Asn1LinkIndex {
    // Named values in module order, with their positions by identifier.
    struct Values {
        std::vector<const CAsn1Def*> order;
        std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
        void Add(const CAsn1Def& def, std::string_view name);
        // The position of the first value after `after` (-1: from the
        // start) named a or b; order.size() when there is none.
        std::size_t Next(std::string_view a, std::string_view b, std::ptrdiff_t after) const;
    };
    // Takes the module's definitions in order.
    void Add(CAsn1Def& def, bool per);
    // Definitions with a name, by name, in module order.
    std::unordered_map<std::string_view, std::vector<CAsn1Def*>> types;
    // Value assignments (constants) that bounds take.
    Values constants;
    // Lower-case identifiers that actual parameters take, and those of them
    // holding a value, which PER bounds take.
    Values parameters;
    Values valued;
};

class CAsn1Def {
  public:
    CAsn1Def();
    ~CAsn1Def();
    CAsn1Def(const CAsn1Def&) = delete;
    CAsn1Def& operator=(const CAsn1Def&) = delete;

    std::unique_ptr<CAsn1Class> ptrCAsn1Class;
    Asn1Name DefName;
    Asn1Name VarName;
    CAsn1Def* defRefPointer = nullptr;  // refers; never owns
    CTagDefinition DefTag;
    CASN1MOD* refParentCAsn1Mod = nullptr;
    // The flags blnClassValid, ValidDefName, ValidVarName,
    // ValidDefRefPointer and blnReferenced close the class, packed with the
    // other small members.

    // ---- Reading ----
    // Reads one definition from the tokenizer's read position: -1 when it
    // ended at "," (another component follows), 0 at "}" or the end.
    int16_t SaveDef(CTOKEN& tokens, int16_t& blnRecycle, int16_t xStart);
    // True when the component ended on its "," (another one follows).
    bool ProcessTokenSaveDef(CTOKEN& tokens, int16_t& blnRecycle);
    // The steps of ProcessTokenSaveDef, by the word read.
    bool SaveAssignmentDef(CTOKEN& tokens, int16_t& blnRecycle);
    std::optional<bool> SaveBuiltinTypeDef(CTOKEN& tokens, DefWord word,
                                           const std::string& tokenText);
    std::optional<bool> SaveStringTypeDef(CTOKEN& tokens, DefWord word,
                                          const std::string& tokenText);
    bool SaveDefaultDef(CTOKEN& tokens, const std::string& tokenText);
    bool SaveEllipsisDef(CTOKEN& tokens, const std::string& tokenText);
    bool SaveNameDef(CTOKEN& tokens, const std::string& tokenText);
    std::string FindTagSaveDef(CTOKEN& tokens);
    std::string FindSizeSaveDef(CTOKEN& tokens);
    std::string ReadIntegerSaveDef(CTOKEN& tokens);
    std::string ReadEnumeratedSaveDef(CTOKEN& tokens);
    std::string ReadBitStringSaveDef(CTOKEN& tokens);
    std::string HandleFromSaveDef(CTOKEN& tokens);
    int16_t Get_UniversalTagCode(CTagDefinition& myDefTag);

    // ---- Queries ----
    int16_t Get_ValidVarTagType() const { return blnValidVarTagType_; }
    const std::string& Get_VarTagType() const { return strVarTagType_.str(); }
    int16_t Get_ValidVarName() const { return ValidVarName; }
    const std::string& Get_VarName() const { return VarName.str(); }
    int16_t Get_Definition(CTagData& myTagData, int16_t firstDef) const;
    int16_t Get_OptionalFlag() const { return DefTag.OptionalFlag; }
    const std::string& Get_DefTag_Asn1Type() const { return DefTag.Asn1Type.str(); }
    std::string Get_DefTag_DefinedByTagName() const;
    int32_t Get_DefTag_TagCode();
    int16_t Get_DefTag_TagCodeClassValid() const;
    int16_t Get_DefTag_TagClass();
    int16_t Get_DefTag_ImplicitFlag() const { return DefTag.ImplicitFlag; }
    std::string Get_DefTagAsn1Type() const;
    void ReportAsn1Error(std::string_view strErrorMessage, std::string_view strDefName,
                         std::string_view identifier, std::string_view strVarTagType);

    // Components and parameters.
    int16_t HasSubDefs() const { return blnHasSubDefs_; }
    std::size_t SubDefCount() const { return arrSubDefs_.size(); }
    CAsn1Def& SubDef(std::size_t i) { return *arrSubDefs_[i]; }
    const CAsn1Def& SubDef(std::size_t i) const { return *arrSubDefs_[i]; }
    int16_t IsParameterised() const { return blnParameterised_; }
    const std::vector<std::string>& ParaGovernors() const;
    const std::vector<std::string>& ParaNames() const;
    int16_t HasInOutParas() const { return blnHasInOutParas_; }
    const std::vector<std::string>& InOutParas() const;
    const std::string& TableConstraintSet() const;
    const std::string& TableConstraintAt() const;

    // ---- Linking, verification and expansion ----
    void UpdateDefinitions(CAsn1Def& myASN1Def, int16_t blnConstant);
    void UpdateDefLinks(CAsn1Def& cDef);
    // The three linking passes of the module at once, through the index:
    // type references to the last definition of their name, bounds to the
    // first constant, and (PER) actual parameters and bounds to the first
    // lower-case identifier; the same links as the pairwise passes.
    void LinkThroughIndex(const Asn1LinkIndex& index, bool per);
    void VerifyLinks();
    void FullyExpand();
    void MarkReferencedASN1Defs();

    // ---- PER decoding ----
    // Decodes one element of this definition's type; start is -1 only for
    // the first definition. frame holds the actual parameters when this
    // definition is parameterized; inherited the size written on the
    // reference that led here.
    int16_t InterpretAsn1PER(CAsn1PER& cPer, int16_t& start, const PerFrame& frame,
                             const PerBounds* inherited = nullptr);
    // The built-in type of the named part of a UNIQUE field's type, with the
    // index of an ENUMERATED item (depth: the references followed so far).
    std::string FindAsn1TypeForAsn1VarName(std::string_view strParaVarName,
                                           std::string_view strParaIdName, std::string& strIdValue,
                                           int depth = 0);

    // ---- Classes ----
    int16_t SaveClassObject(CTOKEN& clsToken);
    int16_t FindClassObject(std::string_view strClassAndPara, CAsn1Class*& cClass,
                            std::string& strInputPara);

    // ---- BER interpretation (results: 1 handled, 0 after a missing
    // mandatory element) ----
    int16_t StandardInterpretBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t blnStart,
                                 int16_t& firstSeqOf, int16_t& blnStartFromFirstTag);
    int16_t ReadNextTagBER(CASN1& asn1Tags, CTagData& inTagdata,
                           int16_t blnValidNoOfTagsLeftInCurrentSeq,
                           int32_t& intNoOfTagsLeftInCurrentSeq);
    int16_t LabelAsn1TypeBER(CTagData& inTagdata, CASN1& asn1Tags);
    void PrintConstructedTagBER(CASN1& asn1Tags, int16_t blnStart);
    void CopyDefToTagData(CTagData& inTagdata) const;
    // Whether the tag read at sub-definition j belongs to no later one.
    bool UnknownAdditionAt(std::size_t j, const CTagData& inTagdata, CASN1& asn1Tags,
                           const BerSeqState& st);
    int16_t NewHandleSequenceBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                 BerSeqState& st);
    // The steps of NewHandleSequenceBER.
    void ReadNonImplicitSequenceEoc(CTagData& inTagdata, CASN1& asn1Tags, const BerSeqState& st);
    bool StartSequenceBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart, BerSeqState& st,
                          bool& allOptionalEmpty);
    bool SequenceUntaggedChoice(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                BerSeqState& st);
    bool SequenceAnyDefinedBy(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                              BerSeqState& st);
    bool SequenceEllipsis(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st);
    bool SequenceElementMatched(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                BerSeqState& st);
    bool SequenceOpenType(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st);
    bool SequenceElementDone(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                             BerSeqState& st);
    CAsn1Def* OpenTypeOfObject(const CAsn1Def& element, CASN1& asn1Tags);
    int16_t NewHandleSetBER(CASN1& asn1Tags, CTagData& inTagdata,
                            int16_t blnValidNoOfTagsLeftInCurrentSeq,
                            int32_t& intNoOfTagsLeftInCurrentSeq);
    int16_t NewHandleChoiceBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                               BerSeqState& st);
    int16_t FindTagCodeAndClassForChoice(int32_t& intTagCode, int16_t& intTagClass,
                                         CAsn1Def*& cAsn1DefRefChoice,
                                         std::string& strNextedChoiceLabel, int16_t blnFirstCall,
                                         int16_t blnLastIteration);
    int16_t HandleSequenceOfBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                BerSeqState& st);
    // The steps of HandleSequenceOfBER: the elements read here, by their type.
    int16_t SequenceOfElements(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                               BerSeqState& st, bool resolved);
    int16_t SequenceOfUniversalElements(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                        BerSeqState& st);
    int16_t AutoTagsInterpretBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t blnStart,
                                 int16_t& firstSeqOf);
    int16_t AutoTagLabelAsn1Type(CTagData& inTagdata, CASN1& asn1Tags);
    int16_t AutoTagRead_next_Tag(int16_t blnValidNoOfTagsLeftInCurrentSeq,
                                 int32_t& intNoOfTagsLeftInCurrentSeq, CTagData& inTagdata,
                                 CASN1& asn1Tags);
    void AutoTagPrintConstructedTag(int16_t blnStart, CASN1& asn1Tags);
    int16_t IsDefinition(std::string_view asn1Type) const;
    int16_t IsDefinitionSequence() const;
    int16_t IsDefinitionUniversalPrimitive() const;
    int16_t IsDefinitionSameAsCurrentTag(std::string_view strTagFormClassCode) const;
    // Streaming interpretation of a binary BER file (AUTOMATIC TAGS).
    int16_t InterpretAutoTagBERBinFile(CTagData& tag, CAsn1Bin& asn1Bin, int16_t blnStart,
                                       int16_t unused);
    // The steps of InterpretAutoTagBERBinFile, by the definition's type.
    int16_t BinFileSequenceOf(CTagData& tag, CAsn1Bin& asn1Bin);
    // The tag of a SEQUENCE OF (SET OF) that is the file's top type, read
    // before its elements; false (reported) when the data has none.
    bool BinFileStartOf(CTagData& tag, CAsn1Bin& asn1Bin);
    int16_t BinFileSequenceOfValues(CTagData& tag, CAsn1Bin& asn1Bin);
    int16_t BinFileChoice(CTagData& tag, CAsn1Bin& asn1Bin);
    int16_t BinFileSequence(CTagData& tag, CAsn1Bin& asn1Bin, int16_t blnStart);
    int16_t AutoTagBERBinFileReadNextTag(CTagData& tag, CAsn1Bin& asn1Bin);
    void AutoTagBERBinFilePrintConstructedTag(CTagData& tag, int16_t blnStart) const;

  private:
    int16_t InterpretStandardBody(CTagData& inTagdata, CASN1& asn1Tags, int16_t blnStart,
                                  BerSeqState& st);
    int16_t InterpretSimpleType(CTagData& inTagdata, CASN1& asn1Tags, const std::string& type,
                                int32_t universal);
    int16_t InterpretInteger(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st);
    int16_t InterpretObjectIdentifier(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st);
    int16_t InterpretReference(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st);
    int16_t InterpretAny(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st);
    int16_t InterpretSubDef(CAsn1Def& d, CTagData& inTagdata, CASN1& asn1Tags, int16_t firstSeqOf);
    int16_t HandleDialogueUserInformation(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                          BerSeqState& st);
    int16_t HandleExtensionContainer(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st);
    int16_t SequenceOfPasses(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st, bool undef);
    int16_t AutoTagsSequenceOf(CTagData& inTagdata, CASN1& asn1Tags);
    int16_t FindChoiceTag(int32_t& intTagCode, int16_t& intTagClass, CAsn1Def*& found,
                          std::string& nested, int depth);
    void RemainingElementsCheck(std::size_t after, std::string_view message);
    // An element whose own EXPLICIT tag wraps a SEQUENCE type (itself
    // perhaps EXPLICIT-tagged): the walk steps from the outer tags onto the
    // inner [UNIVERSAL 16]. The result marks the wrappers of indefinite
    // length (1 the element's tag, 2 the type's), whose end-of-contents
    // LeaveExplicitSequence reads after the SEQUENCE.
    static int16_t EnterExplicitSequence(const CAsn1Def& e, CTagData& inTagdata, CASN1& asn1Tags);
    void LeaveExplicitSequence(int16_t indefinite, CTagData& inTagdata, CASN1& asn1Tags);
    void Report(std::string_view message);
    void BinPrintPending(CTagData& tag, CAsn1Bin& asn1Bin);

    // The kind of DefTag.Asn1Type, found from its text once and again only
    // when the text changes (one comparison per value instead of a walk
    // through every type name).
    enum class TypeKind : int8_t {
        kSequenceOf,
        kSequence,
        kSet,
        kChoice,
        kSimple,
        kDefinedBy,
        kInteger,
        kBitString,
        kEnumerated,
        kObjectIdentifier,
        kAny,
        kReference
    };
    TypeKind KindOfType();
    Asn1Name kindText_;

  private:
    void ShowBox(std::string text);
    void SkipRest(CTOKEN& tokens);
    bool TypeSet() const { return DefTag.ValidAsn1Type == -1; }
    bool ElementOf(bool alsoSetOf) const;
    void SetVarTagType(std::string_view type);
    void SetUniversalTag(int32_t code);
    void ReadParameterisedHeader(CTOKEN& tokens);
    void ReadActualParameters(CTOKEN& tokens);
    void ReadComponents(CTOKEN& tokens);
    void StoreRange(std::string_view low, std::string_view high);
    void StoreSingleSize(std::string_view value);
    void ReadRangeToken(CTOKEN& tokens, const std::string& token, std::string& lastSingle);
    std::string ReadConstructedAlternative(CTOKEN& tokens, const std::string& token);
    int32_t ReadItemValue(const std::string& token, const char* what);

    Asn1Name strVarTagType_;
    std::vector<std::unique_ptr<CAsn1Def>> arrSubDefs_;
    // What few definitions carry: parameters, table constraints and the
    // element index of a SET. A module holds a definition for each type and
    // component, so these are made only when first written.
    struct Rare {
        std::vector<std::string> arrParaGovernor;
        std::vector<std::string> arrParaName;
        std::vector<std::string> arrInOutPara;
        Asn1Name strTableConstraintSet;
        Asn1Name strTableConstraintAt;
        std::vector<std::string> arrSetElementByTag;
    };
    Rare& Rarely();
    std::unique_ptr<Rare> rare_;
    int32_t kindUniversal_ = -1;  // the universal tag number of a simple type
    int16_t intSetElementByTagSize_ = 0;
    int16_t depth_ = 0;  // nesting depth of this definition in its statement
    TypeKind kind_ = TypeKind::kReference;
    bool kindKnown_ = false;
    bool onPath_ = false;  // set while a walk passes through this definition
    bool marked_ = false;  // the reference marking has walked this tree
    int16_t blnValidVarTagType_ : 2 = 0;
    int16_t blnHasSubDefs_ : 2 = 0;
    int16_t blnParameterised_ : 2 = 0;
    int16_t blnHasInOutParas_ : 2 = 0;

  public:
    int16_t blnClassValid : 2 = 0;
    int16_t ValidDefName : 2 = 0;
    int16_t ValidVarName : 2 = 0;
    int16_t ValidDefRefPointer : 2 = 0;
    int16_t blnReferenced : 2 = 0;
};

}  // namespace quorvan
