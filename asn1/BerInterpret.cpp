// The standard (explicitly and implicitly tagged) BER interpretation: the
// shared steps, the dispatch by type word, the primitive types, references,
// EXTERNAL and ANY, and the constructed types SEQUENCE, SET, SET OF and
// CHOICE. It labels the entries of a tag list in step with the definitions
// and moves only the list's interpretation cursor.
#include "asn1/BerInterpret.h"

#include <cstdlib>
#include <limits>

#include "asn1/Asn1Class.h"
#include "asn1/Asn1Def.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "asn1/TagData.h"
#include "asn1/TcapUserServices.h"

namespace quorvan {

// Words compare as views: a string against a literal would compare the
// characters before the lengths.
using namespace std::string_view_literals;

// ---- Shared helpers ----

namespace {

thread_local int tNesting = 0;
thread_local bool tNestingReported = false;

}  // namespace

BerNesting::BerNesting(CAsn1Def& def) {
    if (tNesting == 0) tNestingReported = false;
    if (tNesting >= kLimit) {
        refused_ = true;
        if (!tNestingReported) {
            tNestingReported = true;
            def.ReportAsn1Error("Error : Definitions nest deeper than " + std::to_string(kLimit) +
                                    " levels. Interpretation stopped at this level.",
                                def.DefName, def.VarName, def.Get_VarTagType());
        }
        return;
    }
    ++tNesting;
}

BerNesting::~BerNesting() {
    if (!refused_) --tNesting;
}

std::optional<int32_t> LabelNumber(std::string_view hex, bool signedOctet) {
    if (hex.size() > 8) {
        // Leading zero octets do not make a number longer.
        std::size_t zeros = 0;
        while (zeros + 8 < hex.size() && hex[zeros] == '0') ++zeros;
        hex.remove_prefix(zeros);
        if (hex.size() > 8) return std::nullopt;
    }
    uint64_t value = 0;
    for (const char c : hex) {
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(d);
    }
    if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    int32_t n = static_cast<int32_t>(value);
    if (signedOctet && hex.size() == 2 && n > 127) n -= 256;
    return n;
}

int32_t SimpleTypeNumber(std::string_view type) {
    struct Row {
        std::string_view word;
        int32_t number;
    };
    static constexpr Row kRows[] = {
        {"OCTET STRING", 4},
        {"BOOLEAN", 1},
        {"NULL", 5},
        {"IA5String", 22},
        {"CHARACTER STRING", 29},
        {"UniversalString", 28},
        {"GeneralString", 27},
        {"VisibleString", 26},
        {"ISO646String", 26},
        {"GraphicString", 25},
        {"GeneralizedTime", 24},
        {"UTCTime", 23},
        {"VideotexString", 21},
        {"TeletexString", 20},
        {"T61String", 20},
        {"PrintableString", 19},
        {"NumericString", 18},
        {"UTF8String", 12},
        {"ObjectDescriptor", 7},
        {"REAL", 9},
        {"EMBEDDED PDV", 11},
    };
    for (const Row& r : kRows)
        if (r.word == type) return r.number;
    return -1;
}

void LabelEntry(CASN1& asn1Tags, std::string_view label) {
    std::string typeLabel;
    int16_t choice = 0;
    asn1Tags.Set_InterpretedTagLabel(label, typeLabel, choice);
}

bool IsLowerStart(std::string_view text) {
    return !text.empty() && text[0] >= 'a' && text[0] <= 'z';
}

bool IsEocEntry(const CTagData& t) {
    return t.TagClass == 0 && t.TagCode == 0 && t.TagForm == 0;
}

namespace {

bool IsTcapUserApp(std::string_view app) {
    return app == "MAP"sv || app == "CAP"sv || app == "INAP"sv || app == "SS"sv ||
           app == "MOVRIN"sv;
}

// A CHOICE without a tag of its own, written inline or reached through
// untagged references.
bool IsUntaggedChoice(const CAsn1Def& d) {
    const CAsn1Def* at = &d;
    for (int k = 0; at && k < BerNesting::kLimit; ++k) {
        if (at->Get_DefTag_TagCodeClassValid() == -1) return false;
        if (at->DefTag.Asn1Type == "CHOICE"sv) return true;
        if (!at->DefTag.Asn1Type.empty() || at->ValidDefRefPointer != -1) return false;
        at = at->defRefPointer;
    }
    return false;
}

// The tag a definition is encoded with, through untagged references;
// false when it has none of its own (an untagged CHOICE, an open type).
bool OwnTag(const CAsn1Def& d, int32_t& code, int16_t& cls) {
    const CAsn1Def* at = &d;
    for (int k = 0; at && k < BerNesting::kLimit; ++k) {
        if (at->Get_DefTag_TagCodeClassValid() == -1) {
            code = at->DefTag.TagCode;
            cls = at->DefTag.TagClass;
            return true;
        }
        if (at->ValidDefRefPointer != -1) return false;
        at = at->defRefPointer;
    }
    return false;
}

// A component without a tag of its own whose type says nothing of its
// encoding: ANY (DEFINED BY or not, what an information-object class's type
// field becomes), or a type the module does not define (OPERATION and ERROR
// codes in a module without their class). It holds whatever value stands at
// its place.
bool IsUntaggedOpenType(const CAsn1Def& d) {
    if (d.Get_ValidVarTagType() == -1 && d.Get_VarTagType() == "..."sv) return false;
    const CAsn1Def* at = &d;
    for (int k = 0; at && k < BerNesting::kLimit; ++k) {
        if (at->Get_DefTag_TagCodeClassValid() == -1) return false;
        const std::string& type = at->DefTag.Asn1Type;
        if (type == "ANY"sv) return true;
        if (!type.empty()) return false;
        if (at->ValidDefRefPointer != -1 || !at->defRefPointer) return at->HasSubDefs() != -1;
        at = at->defRefPointer;
    }
    return false;
}

// Labels an open type's value: the component's name on its tag, the tags
// inside it left without names (no definition says what they are) but for
// the end-of-contents of an indefinite length. A universal tag still says
// its type: INTEGER, BOOLEAN and NULL values are shown as such. The cursor
// ends on the value's last entry.
void LabelOpenTypeValue(CASN1& asn1Tags, std::string_view name) {
    const int32_t first = asn1Tags.InterpretationCursor();
    LabelEntry(asn1Tags, name);
    asn1Tags.Get_SkipBlock(" ");
    const int32_t last = asn1Tags.InterpretationCursor();
    for (int32_t k = first; k <= last && k < asn1Tags.TagCount(); ++k) {
        const BerTagEntry& t = asn1Tags.Entry(k);
        if (t.blnEOC != 0) {
            asn1Tags.SetInterpretationCursor(k);
            asn1Tags.Reset_InterpretedTagLabel();
            LabelEntry(asn1Tags, "EOC Tag");
            continue;
        }
        if (t.intTagClass != 0 || t.blnConstructed != 0) continue;
        static constexpr std::string_view kTypes[] = {{}, "BOOLEAN", "INTEGER", {}, {}, "NULL"};
        if (t.lngTagCode < 1 || t.lngTagCode > 5 || kTypes[t.lngTagCode].empty()) continue;
        asn1Tags.SetInterpretationCursor(k);
        asn1Tags.Set_InterpretedAsn1Type(kTypes[t.lngTagCode]);
    }
    asn1Tags.SetInterpretationCursor(last);
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

// ---- CAsn1Def: shared steps ----

void CAsn1Def::Report(std::string_view message) {
    ReportAsn1Error(message, DefName, VarName, strVarTagType_);
}

void CAsn1Def::RemainingElementsCheck(std::size_t after, std::string_view message) {
    for (std::size_t k = after + 1; k < arrSubDefs_.size(); ++k) {
        if (arrSubDefs_[k]->Get_OptionalFlag() == 0) {
            Report(message);
            return;
        }
    }
}

int16_t CAsn1Def::ReadNextTagBER(CASN1& asn1Tags, CTagData& inTagdata,
                                 int16_t blnValidNoOfTagsLeftInCurrentSeq,
                                 int32_t& intNoOfTagsLeftInCurrentSeq) {
    if (blnValidNoOfTagsLeftInCurrentSeq == -1) {
        if (intNoOfTagsLeftInCurrentSeq <= 0)
            Report("Error : Attempt to read tags while no tags under left in current...");
        else
            --intNoOfTagsLeftInCurrentSeq;
    }
    asn1Tags.Get_Tag(inTagdata, 0);
    if (inTagdata.TagClass == 0 && inTagdata.TagCode == 0) LabelEntry(asn1Tags, "EOC Tag");
    return -1;
}

void CAsn1Def::PrintConstructedTagBER(CASN1& asn1Tags, int16_t blnStart) {
    if (blnStart == -1) {
        if (ValidDefName == -1 && ValidVarName != -1) {
            LabelEntry(asn1Tags, DefName);
        } else if (ValidDefName == -1 && ValidVarName == -1 && refParentCAsn1Mod &&
                   refParentCAsn1Mod->Get_User() == "XMAP"sv) {
            LabelEntry(asn1Tags, DefName);
        }
        return;
    }
    if (ValidVarName == -1 && IsLowerStart(VarName)) LabelEntry(asn1Tags, VarName);
}

int16_t CAsn1Def::LabelAsn1TypeBER(CTagData& inTagdata, CASN1& asn1Tags) {
    asn1Tags.Set_InterpretedAsn1Type(DefTag.Asn1Type);
    if (ValidDefName != -1 && ValidDefRefPointer == -1 && defRefPointer) {
        int16_t firstSeqOf = 0;
        return defRefPointer->AutoTagsInterpretBER(inTagdata, asn1Tags, 0, firstSeqOf);
    }
    return 1;
}

// Only the flags: every step of the BER walk reads the names and the type
// from its definition, never from the tag data, and copying four strings at
// every definition entered was a good part of the walk's cost.
void CAsn1Def::CopyDefToTagData(CTagData& inTagdata) const {
    inTagdata.ValidAsn1Type = DefTag.ValidAsn1Type;
    inTagdata.ValidDefName = ValidDefName;
    inTagdata.ValidVarTagType = blnValidVarTagType_;
    inTagdata.ValidVarName = ValidVarName;
}

// A nested definition is always interpreted through a new call with
// blnStart 0, firstSeqOf as given and blnStartFromFirstTag -1.
int16_t CAsn1Def::InterpretSubDef(CAsn1Def& d, CTagData& inTagdata, CASN1& asn1Tags,
                                  int16_t firstSeqOf) {
    int16_t fromFirst = -1;
    return d.StandardInterpretBER(inTagdata, asn1Tags, 0, firstSeqOf, fromFirst);
}

// ---- StandardInterpretBER ----

int16_t CAsn1Def::StandardInterpretBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t blnStart,
                                       int16_t& firstSeqOf, int16_t& blnStartFromFirstTag) {
    const BerNesting nesting(*this);
    if (nesting.Refused()) return 1;
    BerSeqState st;
    st.firstSeqOf = firstSeqOf;
    st.blnStartFromFirstTag = blnStartFromFirstTag;
    const int16_t result = InterpretStandardBody(inTagdata, asn1Tags, blnStart, st);
    firstSeqOf = st.firstSeqOf;
    blnStartFromFirstTag = st.blnStartFromFirstTag;
    return result;
}

int16_t CAsn1Def::InterpretStandardBody(CTagData& inTagdata, CASN1& asn1Tags, int16_t blnStart,
                                        BerSeqState& st) {
    CASN1MOD* store = refParentCAsn1Mod;
    const std::string& user = store ? store->Get_User() : EmptyText();
    const std::string& app = store ? store->Get_UserApp() : EmptyText();
    if (blnStart == -1 && store && user == "ITUTCAP"sv) {
        if (IsTcapUserApp(app)) TcapUser().SaveTcapValue("DefaultOID", app);
        if (app == "MAP"sv)
            store->Set_MapVer(1);
        else if (app == "INAP"sv)
            store->Set_InapVer(1);
        else if (app == "CAP"sv)
            store->Set_CapVer(0);
    }
    CopyDefToTagData(inTagdata);
    PrintConstructedTagBER(asn1Tags, blnStart);

    const std::string& type = DefTag.Asn1Type;
    switch (KindOfType()) {
        case TypeKind::kSequenceOf:
            if (asn1Tags.GetNoOfSubTagsInSeqForCurrentTag() < 1) return 1;
            return HandleSequenceOfBER(inTagdata, asn1Tags, blnStart, st);
        case TypeKind::kSequence:
            return NewHandleSequenceBER(inTagdata, asn1Tags, blnStart, st);
        case TypeKind::kSet:
            return NewHandleSetBER(asn1Tags, inTagdata, st.blnValidNoOfTagsLeftInCurrentSeq,
                                   st.intNoOfTagsLeftInCurrentSeq);
        case TypeKind::kChoice:
            return NewHandleChoiceBER(inTagdata, asn1Tags, blnStart, st);
        case TypeKind::kSimple:
            return InterpretSimpleType(inTagdata, asn1Tags, type, kindUniversal_);
        case TypeKind::kDefinedBy:
            return LabelAsn1TypeBER(inTagdata, asn1Tags);
        case TypeKind::kInteger:
            return InterpretInteger(inTagdata, asn1Tags, st);
        case TypeKind::kBitString: {
            if (inTagdata.ImplicitFlag == 0 && DefTag.ImplicitFlag == 0 &&
                !(inTagdata.TagClass == 0 && inTagdata.TagCode == 3))
                Report("Error : EXPLICIT 'BIT STRING' without [UNIVERSAL 3] Tag.");
            const int16_t r = LabelAsn1TypeBER(inTagdata, asn1Tags);
            asn1Tags.Save_BitStringDefinitionLabels(DefTag);
            return r;
        }
        case TypeKind::kEnumerated: {
            asn1Tags.Get_TagCopy(inTagdata);
            const int16_t r = LabelAsn1TypeBER(inTagdata, asn1Tags);
            const auto n = LabelNumber(inTagdata.TagConString, true);
            asn1Tags.Set_InterpretedValueLabel(n ? DefTag.Get_EnumeratedLabel(*n) : std::string());
            return r;
        }
        case TypeKind::kObjectIdentifier:
            return InterpretObjectIdentifier(inTagdata, asn1Tags, st);
        case TypeKind::kAny:
            return InterpretAny(inTagdata, asn1Tags, st);
        case TypeKind::kReference:
            break;
    }
    return InterpretReference(inTagdata, asn1Tags, st);
}

CAsn1Def::TypeKind CAsn1Def::KindOfType() {
    if (kindKnown_ && DefTag.Asn1Type == kindText_) return kind_;
    kindText_ = DefTag.Asn1Type;
    const std::string& type = kindText_;
    kindKnown_ = true;
    kindUniversal_ = -1;
    // SET OF is matched as SEQUENCE OF: the elements' order aside, the two
    // are encoded alike.
    struct Row {
        std::string_view word;
        TypeKind kind;
    };
    static constexpr Row kRows[] = {
        {"SEQUENCE OF", TypeKind::kSequenceOf}, {"SET OF", TypeKind::kSequenceOf},
        {"SEQUENCE", TypeKind::kSequence},      {"SET", TypeKind::kSet},
        {"CHOICE", TypeKind::kChoice},
    };
    static constexpr Row kLaterRows[] = {
        {"DEFINED BY", TypeKind::kDefinedBy},
        {"INTEGER", TypeKind::kInteger},
        {"BIT STRING", TypeKind::kBitString},
        {"ENUMERATED", TypeKind::kEnumerated},
        {"OBJECT IDENTIFIER", TypeKind::kObjectIdentifier},
        {"ANY", TypeKind::kAny},
    };
    for (const Row& row : kRows) {
        if (type == row.word) return kind_ = row.kind;
    }
    if (const int32_t number = SimpleTypeNumber(type); number >= 0) {
        kindUniversal_ = number;
        return kind_ = TypeKind::kSimple;
    }
    for (const Row& row : kLaterRows) {
        if (type == row.word) return kind_ = row.kind;
    }
    return kind_ = TypeKind::kReference;
}

int16_t CAsn1Def::InterpretSimpleType(CTagData& inTagdata, CASN1& asn1Tags, const std::string& type,
                                      int32_t universal) {
    CASN1MOD* store = refParentCAsn1Mod;
    if (type == "OCTET STRING"sv && store && store->Get_User() == "ITUTCAP"sv) {
        if (DefName == "OrigTransactionID"sv)
            TcapUser().SaveTcapValue("OtID", inTagdata.TagConString);
        if (DefName == "DestTransactionID"sv)
            TcapUser().SaveTcapValue("DtID", inTagdata.TagConString);
    }
    if (DefTag.ImplicitFlag == -1 && inTagdata.ImplicitFlag == -1) {
        if (DefTag.TagCode == inTagdata.TagCode && DefTag.TagClass == inTagdata.TagClass) {
            LabelEntry(asn1Tags, VarName);
            return LabelAsn1TypeBER(inTagdata, asn1Tags);
        }
        Report("Error : 'IMPLICIT " + type + "' Tag definition does match tag data.");
        return 1;
    }
    LabelEntry(asn1Tags, VarName);
    const int16_t result = LabelAsn1TypeBER(inTagdata, asn1Tags);
    if (DefTag.blnExplicitFlag != -1) return result;
    int16_t undef = 0;
    int32_t closing = 0;
    if (inTagdata.TagForm == 1) {
        undef = inTagdata.blnUndefinedLength;
        closing = asn1Tags.Get_ClosingTagIndex();
    }
    asn1Tags.Get_Tag(inTagdata, 0);
    if (inTagdata.TagCode != universal || inTagdata.TagClass != 0) {
        Report("Error : Tag code/class in data stream does not match UNIVERSAL tag definition");
        return result;
    }
    LabelEntry(asn1Tags, "");
    if (undef == -1) {
        asn1Tags.Get_Tag(inTagdata, 0);
        if (asn1Tags.InterpretationCursor() == closing) {
            if (IsEocEntry(inTagdata))
                LabelEntry(asn1Tags, "EOC Tag");
            else
                Report("Error : EOC encoded does not have EOC-Tag as its closing tag");
        } else {
            Report(
                "Error : Tag index of EOC encoded closing tag does not match the stored closing "
                "index");
        }
    }
    return result;
}

int16_t CAsn1Def::InterpretInteger(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st) {
    st.blnUndefLen = inTagdata.blnUndefinedLength;
    st.intUndefLenNoOfTags =
        inTagdata.TagForm == 1 ? asn1Tags.GetNoOfSubTagsInSeqForCurrentTag() : 0;
    int16_t result = 1;
    const auto typeLabelAndValue = [&] {
        result = LabelAsn1TypeBER(inTagdata, asn1Tags);
        if (DefTag.blnValidInteger == -1) {
            const auto n = LabelNumber(inTagdata.TagConString, false);
            asn1Tags.Set_InterpretedValueLabel(n ? DefTag.Get_IntegerLabel(*n) : std::string());
        }
    };
    int32_t none = 0;
    if (DefTag.ImplicitFlag != 0) {
        typeLabelAndValue();
    } else if (inTagdata.TagForm == 0 && inTagdata.TagClass == 0 && inTagdata.TagCode == 2) {
        typeLabelAndValue();
    } else if (st.intUndefLenNoOfTags != 0) {
        ReadNextTagBER(asn1Tags, inTagdata, 0, none);
        if (st.intUndefLenNoOfTags >= 1) {
            --st.intUndefLenNoOfTags;
            if (inTagdata.TagForm != 0 || inTagdata.TagClass != 0 || inTagdata.TagCode != 2)
                Report(
                    "Error : Constructed EXPLICIT INTEGER does not have [UNIVERSAL 2] tag in data "
                    "stream.");
            else
                typeLabelAndValue();
        } else {
            typeLabelAndValue();
        }
    } else {
        typeLabelAndValue();
    }
    if (inTagdata.TagClass == 0 && inTagdata.TagCode == 2) LabelEntry(asn1Tags, "");

    CASN1MOD* store = refParentCAsn1Mod;
    if (store && IsTcapUserApp(store->Get_UserApp())) {
        if (VarName == "operationCode"sv && strVarTagType_ == "OPERATION"sv) {
            TcapUser().SaveTcapValue("OpCode", inTagdata.TagConString);
            asn1Tags.Add_InterpretedValueLabel(TcapUser().GetTcapValue("OpCodeLabel", "", ""));
        } else if (VarName == "errorCode"sv && strVarTagType_ == "ERROR"sv) {
            TcapUser().SaveTcapValue("ErrorCode", inTagdata.TagConString);
            asn1Tags.Add_InterpretedValueLabel(TcapUser().GetTcapValue("ErrorCodeLabel", "", ""));
        }
    }
    if (store && store->Get_User() == "ITUTCAP"sv && DefName == "InvokeIdType"sv)
        TcapUser().SaveTcapValue("InvokeID", inTagdata.TagConString);

    if (st.blnUndefLen == -1 && !(DefTag.TagClass == 0 && DefTag.TagCode == 2)) {
        st.blnUndefLen = 0;
        if (st.intUndefLenNoOfTags > 0) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            --st.intUndefLenNoOfTags;
            if (st.intUndefLenNoOfTags < 1 && !IsEocEntry(inTagdata))
                Report(
                    "Error : Non IMPLICT indefinite length INTEGER does not have closing EOC "
                    "Tag.");
            if (st.intUndefLenNoOfTags >= 1)
                Report("Error : Non IMPLICT indefinite length INTEGER has more than 2 tags.");
        }
    }
    inTagdata.Invalidate();
    return result;
}

int16_t CAsn1Def::InterpretObjectIdentifier(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st) {
    st.blnUndefLen = inTagdata.blnUndefinedLength;
    const int32_t closing = asn1Tags.Get_ClosingTagIndex();
    st.intUndefLenNoOfTags =
        inTagdata.TagForm == 1 ? asn1Tags.GetNoOfSubTagsInSeqForCurrentTag() : 0;
    int32_t none = 0;
    if (DefTag.TagValueValid == -1) {
        ReadNextTagBER(asn1Tags, inTagdata, 0, none);
        if (st.intUndefLenNoOfTags > 0) --st.intUndefLenNoOfTags;
    }
    if (inTagdata.blnExternalValid == -1) {
        inTagdata.blnExternalOIDValid = -1;
        inTagdata.strExternalOIDHexString = inTagdata.TagConString;
        if (refParentCAsn1Mod && IsTcapUserApp(refParentCAsn1Mod->Get_UserApp()))
            TcapUser().SaveTcapValue("OID", inTagdata.TagConString);
    }
    const int16_t result = LabelAsn1TypeBER(inTagdata, asn1Tags);
    if (inTagdata.TagClass == 0 && inTagdata.TagCode == 6) LabelEntry(asn1Tags, "");
    if (st.blnUndefLen == -1) {
        st.blnUndefLen = 0;
        if (st.intUndefLenNoOfTags > 0) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (asn1Tags.InterpretationCursor() != closing) {
                Report(
                    "Error : (OBJECT IDENTIFIER) EOC Tag for undefined length constructor tag "
                    "index does not match the stored tag index.");
            } else {
                --st.intUndefLenNoOfTags;
                if (st.intUndefLenNoOfTags >= 1)
                    Report(
                        "Error : Non IMPLICT indefinite length OBJECT IDENTIFIER has more than 2 "
                        "tags.");
                else if (!IsEocEntry(inTagdata))
                    Report(
                        "Error : Non IMPLICT indefinite length OBJECT IDENTIFIER does not have "
                        "closing EOC Tag.");
            }
        }
    }
    return result;
}

int16_t CAsn1Def::InterpretReference(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st) {
    inTagdata.ImplicitFlag = DefTag.ImplicitFlag;
    CASN1MOD* store = refParentCAsn1Mod;
    const bool resolved = ValidDefRefPointer == -1 && defRefPointer != nullptr;
    const bool ownTag = Get_DefTag_TagCodeClassValid() == -1;
    const bool external = strVarTagType_ == "EXTERNAL"sv;
    int32_t none = 0;

    if (ValidVarName == -1 && resolved && !external) {
        if (store && store->Get_User() == "ITUTCAP"sv) {
            const std::string& app = store->Get_UserApp();
            const std::string& ref = strVarTagType_;
            const bool component = ref == "Invoke"sv || ref == "ReturnResult"sv ||
                                   ref == "ReturnError"sv || ref == "Reject"sv;
            if (app == "MAP"sv || app == "INAP"sv || app == "CAP"sv || app == "MOVRIN"sv) {
                if (ref == "Begin"sv || ref == "Continue"sv || ref == "End"sv || ref == "Abort"sv ||
                    ref == "Unidirectional"sv)
                    TcapUser().SaveTcapValue("MsgType", ref);
                if (component) {
                    TcapUser().SaveTcapValue("CompType", ref);
                    store->Set_UserComponent(ref);
                }
            } else if (app == "SS"sv && component) {
                const char* word = ref == "Invoke"sv ? "Begin" : "End";
                TcapUser().SaveTcapValue("MsgType", word);
                TcapUser().SaveSsProtocolSLRDLRAsOtidDtid(word);
                TcapUser().SaveTcapValue("CompType", ref);
                store->Set_UserComponent(ref);
            }
        }
        st.blnUnknownDefNameHasIndefiniteLength = 0;
        int32_t closing = 0;
        if (ownTag && inTagdata.TagForm == 1 && inTagdata.blnUndefinedLength == -1 &&
            inTagdata.blnEOCTagMarkingOn == 0) {
            st.blnUnknownDefNameHasIndefiniteLength = -1;
            inTagdata.blnDoNotReadEOCTag = -1;
            closing = asn1Tags.Get_ClosingTagIndex();
        }
        inTagdata.blnEOCTagMarkingOn = 0;
        const int16_t result = InterpretSubDef(*defRefPointer, inTagdata, asn1Tags, 0);
        if (st.blnUnknownDefNameHasIndefiniteLength == -1) {
            asn1Tags.Get_Tag(inTagdata, 0);
            if (asn1Tags.InterpretationCursor() == closing) {
                if (IsEocEntry(inTagdata)) {
                    LabelEntry(asn1Tags, "EOC Tag");
                    st.blnUnknownDefNameHasIndefiniteLength = 0;
                } else {
                    Report(
                        "Error : Unknown DefName with Indefinite does not have closing EOC Tag.");
                }
            } else {
                Report(
                    "Error (UNKNOWN DEF NAME) : Closing tag index for undefined length contructor "
                    "does not match the stored closing tag index.");
            }
        }
        return result;
    }
    if (ValidVarName == -1 && resolved && external) {
        if (!ownTag && inTagdata.TagForm == 1 && inTagdata.TagClass == 0 &&
            inTagdata.TagCode == 8) {
            // An untagged EXTERNAL stands on its own [UNIVERSAL 8].
            inTagdata.blnExternalValid = -1;
        } else if (ownTag && DefTag.TagCode == inTagdata.TagCode &&
                   DefTag.TagClass == inTagdata.TagClass) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (inTagdata.TagForm == 1 && inTagdata.TagClass == 0 && inTagdata.TagCode == 8)
                inTagdata.blnExternalValid = -1;
            else
                Report("Error : EXTERNAL tag definition does not match with data stream.");
        } else {
            Report("Error : Definition of type EXTERNAL does not match own tag with data.");
        }
        return InterpretSubDef(*defRefPointer, inTagdata, asn1Tags, 0);
    }
    if (!external) {
        if (blnValidVarTagType_ == -1 && strVarTagType_ == "..."sv) return 1;
        if (blnValidVarTagType_ == -1 && resolved)
            return InterpretSubDef(*defRefPointer, inTagdata, asn1Tags, 0);
        if (store)
            store->Host().ShowOk(std::string("Error : Unkonw DefName, No ValidVarType and no "
                                             "ValiddefRefPointer") +
                                 "\r\n VarName = " + VarName +
                                 "\r\n VarTagType = " + strVarTagType_);
        return 1;
    }
    // An EXTERNAL without identifier or reference.
    int16_t notedUndef = 0;
    int32_t notedClosing = 0;
    int16_t notedDoNotRead = 0;
    if (ownTag && DefTag.TagCode == inTagdata.TagCode && DefTag.TagClass == inTagdata.TagClass) {
        notedUndef = inTagdata.blnUndefinedLength;
        notedClosing = asn1Tags.Get_ClosingTagIndex();
        notedDoNotRead = inTagdata.blnDoNotReadEOCTag;
        inTagdata.blnDoNotReadEOCTag = 0;
        ReadNextTagBER(asn1Tags, inTagdata, 0, none);
        if (inTagdata.TagForm == 1 && inTagdata.TagClass == 0 && inTagdata.TagCode == 8)
            inTagdata.blnExternalValid = -1;
        else
            Report("Error : EXTERNAL tag definition does not match with data stream.");
    } else {
        Report("Error : Definition of type EXTERNAL does not match own tag with data.");
    }
    bool eocKept = false;
    int32_t eocIndex = 0;
    if (ownTag && inTagdata.TagForm == 1 && inTagdata.blnUndefinedLength == -1) {
        inTagdata.blnDoNotReadEOCTag = -1;
        eocIndex = asn1Tags.Get_ClosingTagIndex();
        eocKept = true;
    }
    int16_t result = 1;
    if (resolved) result = InterpretSubDef(*defRefPointer, inTagdata, asn1Tags, 0);
    if (eocKept) {
        asn1Tags.Get_Tag(inTagdata, 0);
        if (asn1Tags.InterpretationCursor() == eocIndex) {
            if (IsEocEntry(inTagdata))
                LabelEntry(asn1Tags, "EOC Tag");
            else
                Report(
                    "Error : (EXTERNAL) EOC Tag for undefined length constructor tag index does "
                    "not match the stored tag index.");
        } else {
            Report("Error : (EXTERNAL) - Current tag Index does not match EOC closing tag Index");
        }
    }
    if (notedDoNotRead == 0 && notedUndef == -1) {
        asn1Tags.Get_Tag(inTagdata, 0);
        if (asn1Tags.InterpretationCursor() == notedClosing)
            LabelEntry(asn1Tags, "EOC Tag");
        else
            Report(
                "Error : (EXTERNAL) undefined length tag does not have closing EOC Tag in data "
                "stream.");
    }
    (void)st;
    return result;
}

int16_t CAsn1Def::InterpretAny(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st) {
    st.blnUndefLen = inTagdata.blnUndefinedLength;
    const int32_t closing = asn1Tags.Get_ClosingTagIndex();
    const int16_t result = LabelAsn1TypeBER(inTagdata, asn1Tags);
    CASN1MOD* store = refParentCAsn1Mod;
    if (store && inTagdata.blnExternalValid == -1 && inTagdata.blnExternalOIDValid == -1) {
        if (store->FindExportedOID(inTagdata.strExternalOIDHexString) == -1) {
            // An explicitly tagged ANY: the embedded value is inside its tag.
            if (Get_DefTag_TagCodeClassValid() == -1 && inTagdata.TagForm == 1)
                asn1Tags.Get_Tag(inTagdata, 0);
            store->InterpretStandard(inTagdata, asn1Tags);
        } else {
            store->Host().ShowOk("ERROR : Cannot find ASN1 Module for OBJECT IDENTIFIER " +
                                 inTagdata.strExternalOIDHexString);
            int32_t none = 0;
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
        }
    }
    if (st.blnUndefLen == -1) {
        st.blnUndefLen = 0;
        asn1Tags.Get_Tag(inTagdata, 0);
        if (asn1Tags.InterpretationCursor() == closing) {
            if (IsEocEntry(inTagdata))
                LabelEntry(asn1Tags, "EOC Tag");
            else
                Report("Error : Indefinifite length ANY does not have EOC Tag in data stream.");
        } else {
            Report(
                "Error : (ANY) EOC Tag for undefined length constructor tag index does not match "
                "the stored tag index.");
        }
    }
    return result;
}

// ---- SEQUENCE ----

// The closing EOC of an indefinite non-IMPLICIT SEQUENCE, when one is due.
void CAsn1Def::ReadNonImplicitSequenceEoc(CTagData& inTagdata, CASN1& asn1Tags,
                                          const BerSeqState& st) {
    if (st.blnNonImplicitSequenceEOC != -1) return;
    int32_t none = 0;
    ReadNextTagBER(asn1Tags, inTagdata, 0, none);
    if (!IsEocEntry(inTagdata))
        Report(
            "Error : EOC Tag not found for indefinite length Non IMPLICIT '[UNIVERSAL 16] "
            "SEQUENCE'.");
}

// The SEQUENCE's own tag (and its [UNIVERSAL 16] when not IMPLICIT) and its first
// element; false when the starting tag is not the one defined. `allOptionalEmpty`
// is set for an empty SEQUENCE whose elements are all OPTIONAL.
bool CAsn1Def::StartSequenceBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                BerSeqState& st, bool& allOptionalEmpty) {
    int16_t& counting = st.blnValidNoOfTagsLeftInCurrentSeq;
    int32_t& count = st.intNoOfTagsLeftInCurrentSeq;
    if (blnStart == -1) {
        if (st.blnStartFromFirstTag == -1)
            asn1Tags.Get_Tag(inTagdata, -1);
        else
            asn1Tags.Get_TagCopy(inTagdata);
        st.intCurrentSeqEndTagIndex = asn1Tags.Get_ClosingTagIndex();
        st.blnSeqEOCEncoded = inTagdata.blnUndefinedLength;
        const auto startMismatch = [&] {
            if (Get_DefTag_TagCodeClassValid() == -1 &&
                (inTagdata.TagCode != DefTag.TagCode || inTagdata.TagClass != DefTag.TagClass)) {
                Report("Error : Starting tag code and/or tag class mismatch in SEQUENCE.");
                asn1Tags.Get_SkipBlock_NextTag("Error: Tag is not labelled.");
                return true;
            }
            return false;
        };
        const bool universal16 =
            inTagdata.TagForm == 1 && inTagdata.TagClass == 0 && inTagdata.TagCode == 16;
        if (!universal16) {
            if (startMismatch()) return false;
            PrintConstructedTagBER(asn1Tags, blnStart);
            count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
            counting = -1;
            if (count < 1) {
                Report("Error : Starting SEQUENCE has no tags.");
            } else {
                if (DefTag.ImplicitFlag == -1) {
                    if (Get_DefTag_TagCodeClassValid() != -1)
                        Report(
                            "Error : Non '[UNIVERSAL 16] SEQUENCE' does not have valid TagCode "
                            "and/or TagClass");
                    else if (DefTag.TagCode != inTagdata.TagCode ||
                             DefTag.TagClass != inTagdata.TagClass)
                        Report(
                            "Error : Non '[UNIVERSAL 16] SEQUENCE' TagCode/TagClass do not match "
                            "Tag data.");
                } else {
                    st.blnNonImplicitSequenceEOC = inTagdata.blnUndefinedLength;
                    ReadNextTagBER(asn1Tags, inTagdata, counting, count);
                    if (inTagdata.TagForm == 1 && inTagdata.TagClass == 0 &&
                        inTagdata.TagCode == 16)
                        count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
                    else
                        Report(
                            "Error : Non IMPLICIT '[UNIVERSAL 16] SEQUENCE' is not followed by "
                            "'[UNIVERSAL 16] SEQUENCE' tag.");
                }
                ReadNextTagBER(asn1Tags, inTagdata, counting, count);
            }
        } else {
            PrintConstructedTagBER(asn1Tags, blnStart);
            count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
            counting = -1;
            if (count < 1) {
                bool allOptional = HasSubDefs() == -1 && !arrSubDefs_.empty();
                for (const auto& e : arrSubDefs_)
                    if (e->Get_OptionalFlag() == 0) allOptional = false;
                if (allOptional)
                    allOptionalEmpty = true;
                else
                    Report("Error : Starting SEQUENCE has no tags.");
            } else {
                ReadNextTagBER(asn1Tags, inTagdata, counting, count);
            }
        }
    } else if (asn1Tags.GetNoOfSubTagsInSeqForCurrentTag() >= 1) {
        count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
        counting = -1;
        if (inTagdata.ImplicitFlag != -1 && DefTag.ImplicitFlag != -1) {
            if (inTagdata.blnTagCurrentUsed == -1) ReadNextTagBER(asn1Tags, inTagdata, 0, count);
            if (inTagdata.TagForm == 1 && inTagdata.TagClass == 0 && inTagdata.TagCode == 16)
                count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
            else
                Report(
                    "Error : EXPLICIT SEQUENCE does not have matching [UNIVERSAL 16] tag in data "
                    "stream.");
        }
        ReadNextTagBER(asn1Tags, inTagdata, counting, count);
    }
    return true;
}

// An untagged CHOICE element; true when the walk ends.
bool CAsn1Def::SequenceUntaggedChoice(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                      BerSeqState& st) {
    std::size_t& j = walk.j;
    CAsn1Def*& e = walk.e;
    int16_t& result = walk.result;
    bool& anyMatched = walk.anyMatched;
    int16_t& counting = st.blnValidNoOfTagsLeftInCurrentSeq;
    int32_t& count = st.intNoOfTagsLeftInCurrentSeq;
    inTagdata.blnChoiceDoNotReadTag = -1;
    inTagdata.blnChoiceOk = 0;
    inTagdata.ImplicitFlag = DefTag.ImplicitFlag;
    result = InterpretSubDef(*e, inTagdata, asn1Tags, 0);
    inTagdata.blnChoiceDoNotReadTag = 0;
    if (inTagdata.blnChoiceOk == -1) {
        anyMatched = true;
        if (counting != -1 || count < 1) {
            RemainingElementsCheck(j,
                                   "Error : No more tags in SEQUENCE but mandatory tag "
                                   "definition still un-processed");
            return true;
        }
        if (count == 1 && st.blnSeqEOCEncoded == -1) {
            if (st.blnDoNotReadEOCTag == 0) {
                ReadNextTagBER(asn1Tags, inTagdata, counting, count);
                if (!IsEocEntry(inTagdata))
                    Report(
                        "Error : EOC encoded SEQUENCE does not have EOC tag as its last "
                        "tag.");
                else if (asn1Tags.InterpretationCursor() != st.intCurrentSeqEndTagIndex)
                    Report(
                        "Error : EOC encoded SEQUENCE has EOC tag as its last tag but "
                        "stored tag index does not match current tag index.");
            }
            RemainingElementsCheck(j,
                                   "Error : No more tags in SEQUENCE but mandatory tag "
                                   "definition still un-processed");
            return true;
        }
        ReadNextTagBER(asn1Tags, inTagdata, counting, count);
    } else if (e->Get_OptionalFlag() == -1) {
        asn1Tags.Reset_InterpretedTagLabel();
    }
    return false;
}

// An ANY DEFINED BY element whose selecting value is known; true when the walk ends.
bool CAsn1Def::SequenceAnyDefinedBy(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                    BerSeqState& st) {
    std::size_t& j = walk.j;
    CAsn1Def*& e = walk.e;
    bool& anyMatched = walk.anyMatched;
    int16_t& counting = st.blnValidNoOfTagsLeftInCurrentSeq;
    int32_t& count = st.intNoOfTagsLeftInCurrentSeq;
    const bool tcapUser = refParentCAsn1Mod && IsTcapUserApp(refParentCAsn1Mod->Get_UserApp());
    if (anyMatched) {
        if (tcapUser) {
            TcapUser().InterpretTcapUserComponent(inTagdata, asn1Tags);
        } else if (inTagdata.TagForm == 1) {
            if (e->ValidVarName == -1) {
                LabelEntry(asn1Tags, e->VarName);
                asn1Tags.Get_SkipBlock(" ");
            } else {
                asn1Tags.Get_SkipBlock("Skipping interpretation of Tag : ");
            }
        } else {
            LabelEntry(asn1Tags, e->ValidVarName == -1
                                     ? e->VarName
                                     : std::string("Skipping interpretation of Tag : "));
        }
        asn1Tags.Get_TagCopy(inTagdata);
    } else if (e->Get_OptionalFlag() == 0) {
        if (tcapUser)
            TcapUser().InterpretTcapUserComponent(inTagdata, asn1Tags);
        else
            asn1Tags.Get_SkipBlock("Skipping interpretation of Tag : ");
        asn1Tags.Get_TagCopy(inTagdata);
    }
    if (count < 1) {
        asn1Tags.Get_TagCopy(inTagdata);
        RemainingElementsCheck(j,
                               "Error : No more tags in SEQUENCE but mandatory tag "
                               "definition still not processed");
        return true;
    }
    if (count == 1 && st.blnDoNotReadEOCTag == -1) return true;
    ReadNextTagBER(asn1Tags, inTagdata, counting, count);
    if (count == 0 && st.blnSeqEOCEncoded == -1) {
        if (IsEocEntry(inTagdata)) {
            RemainingElementsCheck(j,
                                   "Error : No more tags in SEQUENCE but mandatory tag "
                                   "definition still un-processed");
            return true;
        }
        Report("EOC Encoded SEQUENCE does not have EOC Tag as the last tag in sequence.");
    }
    return false;
}

// The extension marker: the tag is sought among the later elements; true when one
// of them is found (it becomes the element to match), false when the tags are labelled
// as unknown and the walk goes on.
bool CAsn1Def::SequenceEllipsis(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                BerSeqState& st) {
    std::size_t& j = walk.j;
    const std::size_t n = walk.n;
    CAsn1Def*& e = walk.e;
    int32_t& expCode = walk.expCode;
    int16_t& expClass = walk.expClass;
    std::size_t& ellipsisAt = walk.ellipsisAt;
    int16_t& counting = st.blnValidNoOfTagsLeftInCurrentSeq;
    int32_t& count = st.intNoOfTagsLeftInCurrentSeq;
    ellipsisAt = j;
    if (asn1Tags.InterpretationCursor() > st.intCurrentSeqEndTagIndex) {
        LabelEntry(asn1Tags, "Can not label tags in 'Ellipsis Notation'");
        return false;
    }
    if (j + 1 < n) {
        CAsn1Def* found = nullptr;
        for (std::size_t k = j + 1; k < n; ++k) {
            CAsn1Def* later = arrSubDefs_[k].get();
            const int32_t c = later->Get_DefTag_TagCode();
            const int16_t cl = later->Get_DefTag_TagClass();
            if (c == inTagdata.TagCode && cl == inTagdata.TagClass) {
                found = later;
                expCode = c;
                expClass = cl;
                j = k;
                break;
            }
            if (later->Get_OptionalFlag() == 0) {
                Report("Error : Mandatory Tag found beyond 'Ellipsis'");
                break;
            }
        }
        if (found) {
            e = found;
        } else {
            LabelEntry(asn1Tags, inTagdata.TagClass == 3
                                     ? "PRIVATE Data : Can not label tags in 'Ellipsis Notation'"
                                     : "Can not label tags in 'Ellipsis Notation'");
            const int32_t last = asn1Tags.Get_ClosingTagIndex();
            while (asn1Tags.InterpretationCursor() < last && asn1Tags.NoMoreTags() == 0) {
                asn1Tags.Get_Tag(inTagdata, 0);
                LabelEntry(asn1Tags, IsEocEntry(inTagdata)
                                         ? "EOC Tag"
                                         : "Can not label tags in 'Ellipsis Notation'");
            }
            // The next element, counted as one of the SEQUENCE's own (an
            // EOC is labelled as it is read).
            if (asn1Tags.InterpretationCursor() < st.intCurrentSeqEndTagIndex)
                ReadNextTagBER(asn1Tags, inTagdata, counting, count);
            // Tried again from the marker with the entry now at the cursor.
            if (asn1Tags.InterpretationCursor() < st.intCurrentSeqEndTagIndex &&
                asn1Tags.NoMoreTags() == 0) {
                --j;
            }
            return false;
        }
    } else {
        if (!(st.blnDoNotReadEOCTag == -1 &&
              asn1Tags.InterpretationCursor() + 1 == st.intCurrentSeqEndTagIndex)) {
            for (;;) {
                LabelEntry(asn1Tags, IsEocEntry(inTagdata)
                                         ? "EOC Tag"
                                         : "Can not label tags in 'Ellipsis Notation'");
                if (asn1Tags.InterpretationCursor() >= st.intCurrentSeqEndTagIndex ||
                    asn1Tags.NoMoreTags() == -1)
                    break;
                asn1Tags.Get_Tag(inTagdata, 0);
            }
        }
        count = 0;
        return false;
    }
    return true;
}

// The element whose tag is the one read; true when the walk ends.
bool CAsn1Def::SequenceElementMatched(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                      BerSeqState& st) {
    CAsn1Def*& e = walk.e;
    int16_t& result = walk.result;
    walk.anyMatched = true;
    inTagdata.ImplicitFlag = DefTag.ImplicitFlag;
    st.blnUnknownDefNameHasIndefiniteLength = 0;
    if (e->Get_DefTag_TagCodeClassValid() == -1 && inTagdata.TagForm == 1 &&
        inTagdata.blnUndefinedLength == -1 && e->DefTag.Asn1Type.empty()) {
        st.blnUnknownDefNameHasIndefiniteLength = -1;
        st.intUnknownDefNameClosingEOCTagIndex = asn1Tags.Get_ClosingTagIndex();
    }
    int16_t choiceUndef = 0;
    int32_t choiceClosing = 0;
    const bool isChoice = e->DefTag.Asn1Type == "CHOICE"sv;
    if (isChoice) {
        choiceUndef = inTagdata.blnUndefinedLength;
        choiceClosing = asn1Tags.Get_ClosingTagIndex();
    }
    const int16_t explicitEoc = EnterExplicitSequence(*e, inTagdata, asn1Tags);
    result = InterpretSubDef(*e, inTagdata, asn1Tags, 0);
    LeaveExplicitSequence(explicitEoc, inTagdata, asn1Tags);
    if (isChoice && choiceUndef == -1) {
        asn1Tags.Get_Tag(inTagdata, 0);
        if (!IsEocEntry(inTagdata))
            Report(
                "Error : EOC encoded CHOICE in SEQUENCE does not have EOC tag as its last "
                "tag.");
        else if (asn1Tags.InterpretationCursor() == choiceClosing)
            LabelEntry(asn1Tags, "EOC Tag");
        else
            Report(
                "Error : EOC encoded CHOICE in SEQUENCE has EOC tag as its last tag but "
                "index is mismatched.");
    }
    return SequenceElementDone(walk, inTagdata, asn1Tags, st);
}

// An untagged open type: it takes the value at its place, unless the
// component is optional and a later one is tagged so; true when the walk
// ends.
bool CAsn1Def::SequenceOpenType(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                BerSeqState& st) {
    if (IsEocEntry(inTagdata)) {
        if (walk.e->Get_OptionalFlag() == 0) {
            Report("Error : Mandatory tag in a SEQUENCE not fond in data stream");
            walk.result = 0;
        }
        return false;
    }
    if (walk.e->Get_OptionalFlag() == -1) {
        for (std::size_t k = walk.j + 1; k < arrSubDefs_.size(); ++k) {
            int32_t code = 0;
            int16_t cls = 0;
            if (OwnTag(*arrSubDefs_[k], code, cls) && code == inTagdata.TagCode &&
                cls == inTagdata.TagClass)
                return false;
        }
    }
    walk.anyMatched = true;
    const std::string& name = walk.e->ValidVarName == -1 ? walk.e->VarName : walk.e->DefName;
    if (CAsn1Def* type = OpenTypeOfObject(*walk.e, asn1Tags)) {
        LabelEntry(asn1Tags, name);
        inTagdata.ImplicitFlag = DefTag.ImplicitFlag;
        walk.result = InterpretSubDef(*type, inTagdata, asn1Tags, 0);
    } else {
        LabelOpenTypeValue(asn1Tags, name);
        asn1Tags.Get_TagCopy(inTagdata);
    }
    return SequenceElementDone(walk, inTagdata, asn1Tags, st);
}

// The type of an open type that the module's information objects give:
// for a type field of a class (OPERATION.&ArgumentType) constrained by the
// component before it ({@opcode}), the object of the class whose UNIQUE
// field holds that component's value; the component's value gets the
// object's name. Null when the module does not resolve it.
CAsn1Def* CAsn1Def::OpenTypeOfObject(const CAsn1Def& element, CASN1& asn1Tags) {
    const std::string& ref = element.Get_VarTagType();
    const std::string& at = element.TableConstraintAt();
    const std::size_t dot = ref.find(".&");
    if (!refParentCAsn1Mod || at.empty() || dot == std::string::npos || dot == 0) return nullptr;
    CAsn1Def* classDef = nullptr;
    if (refParentCAsn1Mod->FindDefinitionByDefName(ref.substr(0, dot), classDef, 0) != -1 ||
        !classDef || classDef->blnClassValid != -1 || !classDef->ptrCAsn1Class)
        return nullptr;
    // The selecting component: the nearest earlier entry of this SEQUENCE
    // labelled with its name (a CHOICE adds its alternative's).
    const int32_t here = asn1Tags.InterpretationCursor();
    if (here <= 0 || here >= asn1Tags.TagCount()) return nullptr;
    const int16_t level = asn1Tags.Entry(here).intLevel;
    int32_t k = here - 1;
    for (; k >= 0 && asn1Tags.Entry(k).intLevel >= level; --k) {
        const std::string& label = asn1Tags.Entry(k).strInterpretedLabel;
        if (label == at ||
            (label.starts_with(at) && label.size() > at.size() && label[at.size()] == ' '))
            break;
    }
    if (k < 0 || asn1Tags.Entry(k).intLevel < level || asn1Tags.Entry(k).blnConstructed != 0)
        return nullptr;
    const auto value = LabelNumber(asn1Tags.Entry(k).strContentHex, true);
    if (!value) return nullptr;
    CAsn1Def* type = nullptr;
    const std::string object = classDef->ptrCAsn1Class->ObjectWithId(
        *value, std::string_view(ref).substr(dot + 2), *refParentCAsn1Mod, type);
    if (object.empty()) return nullptr;
    asn1Tags.SetInterpretationCursor(k);
    asn1Tags.Set_InterpretedValueLabel(object);
    asn1Tags.SetInterpretationCursor(here);
    return type;
}

// After a component matched: the next tag of the SEQUENCE is read; true when
// the walk ends.
bool CAsn1Def::SequenceElementDone(BerSeqWalk& walk, CTagData& inTagdata, CASN1& asn1Tags,
                                   BerSeqState& st) {
    const std::size_t j = walk.j;
    int16_t& counting = st.blnValidNoOfTagsLeftInCurrentSeq;
    int32_t& count = st.intNoOfTagsLeftInCurrentSeq;
    if (count < 1) {
        RemainingElementsCheck(j,
                               "Error : No more tags in SEQUENCE but mandatory tag "
                               "definition still un-processed");
        return true;
    }
    if (st.blnDoNotReadEOCTag == -1) {
        if (count == 1) return false;
        ReadNextTagBER(asn1Tags, inTagdata, counting, count);
        return false;
    }
    ReadNextTagBER(asn1Tags, inTagdata, counting, count);
    if (count == 0 && st.blnSeqEOCEncoded == -1) {
        if (inTagdata.TagCode == 0 && inTagdata.TagClass == 0 && inTagdata.TagConString.empty()) {
            if (asn1Tags.InterpretationCursor() != st.intCurrentSeqEndTagIndex)
                Report(
                    "Error : EOC encoded SEQUENCE has EOC tag as its last tag but stored "
                    "tag index does not match current tag index.");
            RemainingElementsCheck(j,
                                   "Error : No more tags in SEQUENCE but mandatory tag "
                                   "definition still not processed");
            return true;
        }
        Report("Error : EOC encoded SEQUENCE does not have EOC tag as its last tag.");
    }
    return false;
}

int16_t CAsn1Def::NewHandleSequenceBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                       BerSeqState& st) {
    st.blnSeqEOCEncoded = inTagdata.blnUndefinedLength;
    st.blnDoNotReadEOCTag = inTagdata.blnDoNotReadEOCTag;
    inTagdata.blnDoNotReadEOCTag = 0;
    st.intCurrentSeqEndTagIndex = asn1Tags.Get_ClosingTagIndex();
    int16_t& counting = st.blnValidNoOfTagsLeftInCurrentSeq;
    int32_t& count = st.intNoOfTagsLeftInCurrentSeq;

    if (VarName == "extensionContainer"sv) return HandleExtensionContainer(inTagdata, asn1Tags, st);

    if (ValidDefRefPointer != 0 && defRefPointer) {
        PrintConstructedTagBER(asn1Tags, blnStart);
        inTagdata.blnReadNextTagPending = -1;
        count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
        ReadNextTagBER(asn1Tags, inTagdata, counting, count);
        const int16_t r = InterpretSubDef(*defRefPointer, inTagdata, asn1Tags, 0);
        ReadNonImplicitSequenceEoc(inTagdata, asn1Tags, st);
        return r;
    }

    bool allOptionalEmpty = false;
    if (!StartSequenceBER(inTagdata, asn1Tags, blnStart, st, allOptionalEmpty)) return 1;

    if (HasSubDefs() != -1 || arrSubDefs_.empty()) {
        if (DefTag.NullFlag == 0) Report("Error : SEQUENCE does not have any sub-definitions.");
        ReadNonImplicitSequenceEoc(inTagdata, asn1Tags, st);
        return 1;
    }
    BerSeqWalk walk;
    walk.n = arrSubDefs_.size();
    walk.ellipsisAt = walk.n;
    for (walk.j = 0; walk.j < walk.n && !allOptionalEmpty; ++walk.j) {
        walk.e = arrSubDefs_[walk.j].get();
        const std::string& eType = walk.e->DefTag.Asn1Type;

        // Untagged CHOICE.
        if (IsUntaggedChoice(*walk.e)) {
            if (SequenceUntaggedChoice(walk, inTagdata, asn1Tags, st)) break;
            continue;
        }

        // An untagged open type (the TCAP user route has its own).
        if (!IsTcapUserApp(refParentCAsn1Mod ? refParentCAsn1Mod->Get_UserApp() : EmptyText()) &&
            IsUntaggedOpenType(*walk.e)) {
            if (SequenceOpenType(walk, inTagdata, asn1Tags, st)) break;
            continue;
        }

        // ANY DEFINED BY.
        if (eType == "ANY"sv && !walk.e->Get_DefTag_DefinedByTagName().empty() &&
            !asn1Tags.Get_DefinedByValue(walk.e->Get_DefTag_DefinedByTagName()).empty()) {
            if (SequenceAnyDefinedBy(walk, inTagdata, asn1Tags, st)) break;
        }

        // Expected tag.
        if (walk.e->Get_ValidVarTagType() == -1 && walk.e->Get_VarTagType() == "..."sv) {
            if (!SequenceEllipsis(walk, inTagdata, asn1Tags, st)) continue;
        } else {
            walk.expCode = walk.e->Get_DefTag_TagCode();
            walk.expClass = walk.e->Get_DefTag_TagClass();
        }

        // Match.
        if (walk.expCode == inTagdata.TagCode && walk.expClass == inTagdata.TagClass) {
            if (SequenceElementMatched(walk, inTagdata, asn1Tags, st)) break;
        } else if (walk.e->Get_OptionalFlag() == 0) {
            if (!(ValidVarName != -1 && DefName == strVarTagType_))
                Report("Error : Mandatory tag in a SEQUENCE not fond in data stream");
            walk.result = 0;
        } else if (walk.ellipsisAt < walk.j && walk.sentBackAt != asn1Tags.InterpretationCursor() &&
                   UnknownAdditionAt(walk.j, inTagdata, asn1Tags, st)) {
            walk.sentBackAt = asn1Tags.InterpretationCursor();
            // A tag no later addition knows, met after a known addition: it
            // goes to the extension marker like one met right after it, so
            // the SEQUENCE keeps its later additions and its end.
            walk.j = walk.ellipsisAt - 1;
        }
    }
    // The sub-tags still counted are read, the closing EOC of an indefinite
    // SEQUENCE left unread.
    if (counting == -1) {
        int32_t left = count - (st.blnSeqEOCEncoded == -1 ? 1 : 0);
        for (; left > 0; --left) ReadNextTagBER(asn1Tags, inTagdata, counting, count);
    }
    ReadNonImplicitSequenceEoc(inTagdata, asn1Tags, st);
    return walk.result;
}

bool CAsn1Def::UnknownAdditionAt(std::size_t j, const CTagData& inTagdata, CASN1& asn1Tags,
                                 const BerSeqState& st) {
    if (asn1Tags.InterpretationCursor() > st.intCurrentSeqEndTagIndex) return false;
    if (IsEocEntry(inTagdata)) return false;
    for (std::size_t k = j + 1; k < arrSubDefs_.size(); ++k) {
        CAsn1Def& later = *arrSubDefs_[k];
        if (later.Get_DefTag_TagCode() == inTagdata.TagCode &&
            later.Get_DefTag_TagClass() == inTagdata.TagClass)
            return false;
    }
    return true;
}

int16_t CAsn1Def::EnterExplicitSequence(const CAsn1Def& e, CTagData& inTagdata, CASN1& asn1Tags) {
    if (e.Get_DefTag_TagCodeClassValid() != -1 || e.DefTag.ImplicitFlag == -1 ||
        e.ValidDefRefPointer != -1 || !e.defRefPointer ||
        e.defRefPointer->DefTag.Asn1Type != "SEQUENCE"sv ||
        e.defRefPointer->DefTag.ImplicitFlag == -1)
        return 0;
    int16_t indefinite = 0;
    asn1Tags.Get_Tag(inTagdata, 0);
    if (inTagdata.blnUndefinedLength == -1) indefinite |= 1;
    // The SEQUENCE type may carry an EXPLICIT tag of its own
    // ("C ::= [APPLICATION 5] EXPLICIT SEQUENCE"): a second wrapper.
    const CAsn1Def& type = *e.defRefPointer;
    const bool ownTag = type.Get_DefTag_TagCodeClassValid() == -1 &&
                        !(type.DefTag.TagClass == 0 && type.DefTag.TagCode == 16);
    if (ownTag && inTagdata.TagForm == 1 && inTagdata.TagClass == type.DefTag.TagClass &&
        inTagdata.TagCode == type.DefTag.TagCode) {
        asn1Tags.Get_Tag(inTagdata, 0);
        if (inTagdata.blnUndefinedLength == -1) indefinite |= 2;
    }
    return indefinite;
}

void CAsn1Def::LeaveExplicitSequence(int16_t indefinite, CTagData& inTagdata, CASN1& asn1Tags) {
    for (const int16_t wrapper : {2, 1}) {
        if ((indefinite & wrapper) == 0) continue;
        asn1Tags.Get_Tag(inTagdata, 0);
        if (!IsEocEntry(inTagdata))
            Report("Error : EOC encoded tagged EXPLICIT SEQUENCE has no closing EOC tag.");
        else
            LabelEntry(asn1Tags, "EOC Tag");
    }
}

// ---- SET ----

int16_t CAsn1Def::NewHandleSetBER(CASN1& asn1Tags, CTagData& inTagdata,
                                  int16_t blnValidNoOfTagsLeftInCurrentSeq,
                                  int32_t& intNoOfTagsLeftInCurrentSeq) {
    (void)blnValidNoOfTagsLeftInCurrentSeq;
    (void)intNoOfTagsLeftInCurrentSeq;
    if (HasSubDefs() != -1 || arrSubDefs_.empty()) {
        if (DefTag.NullFlag == 0) Report("Error : SET does not have any sub-definitions.");
        return 1;
    }
    if (intSetElementByTagSize_ == 0) {
        intSetElementByTagSize_ = 1024;
        Rarely().arrSetElementByTag.assign(1025, std::string());
        for (std::size_t i = 0; i < arrSubDefs_.size(); ++i) {
            CAsn1Def& el = *arrSubDefs_[i];
            if (el.Get_DefTag_TagCodeClassValid() != -1) continue;
            const int32_t code = el.DefTag.TagCode;
            const int16_t cls = el.DefTag.TagClass;
            if (code < 0 || code >= 256 || cls < 0 || cls > 3) continue;
            std::string& slot =
                Rarely().arrSetElementByTag[static_cast<std::size_t>(code + cls * 256)];
            if (slot.empty()) slot = std::to_string(i);
        }
    }
    asn1Tags.Get_TagCopy(inTagdata);
    const int32_t start = asn1Tags.InterpretationCursor();
    const int32_t closing = asn1Tags.Get_ClosingTagIndex();
    int32_t end = closing;
    int16_t undef = 0;
    if (inTagdata.blnDoNotReadEOCTag == -1) {
        end = closing > start ? closing - 1 : closing;
    } else {
        undef = inTagdata.blnUndefinedLength;
    }
    int16_t result = 1;
    int32_t none = 0;
    while (asn1Tags.InterpretationCursor() < end && asn1Tags.NoMoreTags() == 0) {
        asn1Tags.Get_Tag(inTagdata, 0);
        CAsn1Def* el = nullptr;
        if (inTagdata.TagCode >= 0 && inTagdata.TagCode < 256 && inTagdata.TagClass >= 0 &&
            inTagdata.TagClass <= 3) {
            const std::string& slot = Rarely().arrSetElementByTag[static_cast<std::size_t>(
                inTagdata.TagCode + inTagdata.TagClass * 256)];
            if (!slot.empty())
                el = arrSubDefs_[static_cast<std::size_t>(std::atoi(slot.c_str()))].get();
        }
        if (!el) {
            for (auto& candidate : arrSubDefs_) {
                if (candidate->Get_DefTag_TagCodeClassValid() != -1) {
                    candidate->Report(
                        "Error : SET sub-definition does not have valid Tag-Code or Tag-Class");
                    continue;
                }
                if (candidate->DefTag.TagCode == inTagdata.TagCode &&
                    candidate->DefTag.TagClass == inTagdata.TagClass) {
                    el = candidate.get();
                    break;
                }
            }
        }
        if (el) {
            const int16_t explicitEoc = EnterExplicitSequence(*el, inTagdata, asn1Tags);
            result = InterpretSubDef(*el, inTagdata, asn1Tags, 0);
            LeaveExplicitSequence(explicitEoc, inTagdata, asn1Tags);
        }
        if (undef == -1 && asn1Tags.InterpretationCursor() + 1 == end) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (!IsEocEntry(inTagdata))
                Report("Error : EOC encoded 'SET' does not have closing EOC Tag");
        }
    }
    return result;
}

// ---- CHOICE ----

int16_t CAsn1Def::FindTagCodeAndClassForChoice(int32_t& intTagCode, int16_t& intTagClass,
                                               CAsn1Def*& cAsn1DefRefChoice,
                                               std::string& strNextedChoiceLabel,
                                               int16_t blnFirstCall, int16_t blnLastIteration) {
    (void)blnFirstCall;
    (void)blnLastIteration;
    return FindChoiceTag(intTagCode, intTagClass, cAsn1DefRefChoice, strNextedChoiceLabel, 0);
}

// Reference chains and nested CHOICEs are followed to a bounded depth, so a
// cycle among untagged references ends with "not found".
int16_t CAsn1Def::FindChoiceTag(int32_t& intTagCode, int16_t& intTagClass, CAsn1Def*& found,
                                std::string& nested, int depth) {
    if (depth > BerNesting::kLimit || onPath_) return 0;
    if (Get_DefTag_TagCodeClassValid() == -1) {
        intTagCode = DefTag.TagCode;
        intTagClass = DefTag.TagClass;
        found = this;
        return -1;
    }
    struct PathMark {
        bool& flag;
        explicit PathMark(bool& f) : flag(f) { flag = true; }
        ~PathMark() { flag = false; }
    } mark(onPath_);
    if (ValidDefRefPointer == -1 && defRefPointer) {
        if (ValidVarName == -1) nested = nested.empty() ? VarName : nested + " " + VarName;
        return defRefPointer->FindChoiceTag(intTagCode, intTagClass, found, nested, depth + 1);
    }
    if (DefTag.Asn1Type != "CHOICE"sv) {
        Report("Error : Can not find TagCode.");
        return 0;
    }
    for (auto& b : arrSubDefs_) {
        if (b->Get_DefTag_TagCodeClassValid() == -1) {
            if (b->DefTag.TagCode == intTagCode && b->DefTag.TagClass == intTagClass) {
                found = b.get();
                return -1;
            }
            continue;
        }
        if (b->FindChoiceTag(intTagCode, intTagClass, found, nested, depth + 1) == -1) return -1;
    }
    return 0;
}

int16_t CAsn1Def::NewHandleChoiceBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                     BerSeqState& st) {
    asn1Tags.Get_TagCopy(inTagdata);
    const int32_t copiedSubTags = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
    if (blnStart == 0 && inTagdata.blnChoiceDoNotReadTag != -1) {
        int32_t none = 0;
        ReadNextTagBER(asn1Tags, inTagdata, 0, none);
        if (st.intUndefLenNoOfTags > 0) --st.intUndefLenNoOfTags;
    }
    if (strVarTagType_ != "CHOICE"sv) {
        st.blnUndefLen = inTagdata.blnUndefinedLength;
        st.intUndefLenNoOfTags =
            inTagdata.TagForm == 1 ? asn1Tags.GetNoOfSubTagsInSeqForCurrentTag() : 0;
    }
    st.blnChoiceOk = 0;
    bool made = false;
    int16_t result = 0;
    const bool optional = Get_OptionalFlag() == -1;
    const auto untaggedChoice = [](const CAsn1Def& a) {
        return a.DefTag.Asn1Type == "CHOICE"sv && a.Get_DefTag_TagCodeClassValid() != -1;
    };
    if (copiedSubTags < 1) {
        for (auto& a : arrSubDefs_) {
            if (IsUntaggedChoice(*a)) {
                asn1Tags.Set_ChoiceTagLabel(a->VarName);
                inTagdata.blnNestedChoice = -1;
                inTagdata.blnFoundNestedChoiceTag = 0;
                result = InterpretSubDef(*a, inTagdata, asn1Tags, 0);
                made = true;
                break;
            }
            if (a->Get_DefTag_TagCode() == inTagdata.TagCode &&
                a->Get_DefTag_TagClass() == inTagdata.TagClass) {
                made = true;
                asn1Tags.Set_ChoiceTagLabel(a->VarName);
                inTagdata.ImplicitFlag = DefTag.ImplicitFlag;
                result = InterpretSubDef(*a, inTagdata, asn1Tags, 0);
                break;
            }
        }
        if (!made && !optional) Report("Error :2: Tag does not match any of CHOICE definition");
    } else {
        for (auto& a : arrSubDefs_) {
            if (untaggedChoice(*a)) {
                // Optional for this interpretation only: the mark is taken
                // back when the alternative returns.
                const int16_t savedOptional = a->DefTag.OptionalFlag;
                if (optional) a->DefTag.OptionalFlag = -1;
                asn1Tags.Set_ChoiceTagLabel(a->VarName);
                inTagdata.blnNestedChoice = -1;
                inTagdata.blnFoundNestedChoiceTag = 0;
                result = InterpretSubDef(*a, inTagdata, asn1Tags, 0);
                a->DefTag.OptionalFlag = savedOptional;
                if (inTagdata.blnFoundNestedChoiceTag == -1) {
                    made = true;
                    break;
                }
                continue;
            }
            inTagdata.blnChoiceDoNotReadTag = 0;
            int32_t code = inTagdata.TagCode;
            int16_t cls = inTagdata.TagClass;
            CAsn1Def* found = nullptr;
            std::string nested;
            if (a->FindTagCodeAndClassForChoice(code, cls, found, nested, -1, 0) != -1 ||
                code != inTagdata.TagCode || cls != inTagdata.TagClass || !found)
                continue;
            if (!nested.empty()) {
                std::string typeLabel;
                int16_t choiceLabel = -1;
                asn1Tags.Set_InterpretedTagLabel(nested, typeLabel, choiceLabel);
            }
            made = true;
            if (inTagdata.blnNestedChoice == -1) inTagdata.blnFoundNestedChoiceTag = -1;
            if (found->ValidVarName == -1) asn1Tags.Set_ChoiceTagLabel(found->VarName);
            CASN1MOD* store = refParentCAsn1Mod;
            if (store && store->Get_User() == "ITUTCAP"sv && DefName == "Component"sv &&
                found->Get_ValidVarTagType() == -1) {
                const std::string& ref = found->Get_VarTagType();
                store->Set_UserComponent(ref == "Invoke"sv || ref == "ReturnResult"sv ||
                                                 ref == "ReturnError"sv || ref == "Reject"sv
                                             ? ref
                                             : std::string("UnknownComponent"));
            }
            inTagdata.ImplicitFlag = DefTag.ImplicitFlag;
            inTagdata.blnEOCTagMarkingOn = 0;
            if (st.blnUnknownDefNameHasIndefiniteLength == -1)
                Report("Error : Unknown DefName Has Indefinite Length");
            st.blnUnknownDefNameHasIndefiniteLength = 0;
            if (inTagdata.blnUndefinedLength == -1 && found->DefTag.Asn1Type.empty() &&
                found->Get_DefTag_TagCodeClassValid() == -1) {
                st.blnUnknownDefNameHasIndefiniteLength = -1;
                inTagdata.blnEOCTagMarkingOn = -1;
                inTagdata.blnDoNotReadEOCTag = -1;
                st.intUnknownDefNameClosingEOCTagIndex = asn1Tags.Get_ClosingTagIndex();
            }
            if (!(inTagdata.TagForm == 1 && inTagdata.TagClass == 0 && inTagdata.TagCode == 16))
                inTagdata.blnTagCurrentUsed = -1;
            result = InterpretSubDef(*found, inTagdata, asn1Tags, 0);
            if (st.blnUnknownDefNameHasIndefiniteLength == -1) {
                asn1Tags.Get_Tag(inTagdata, 0);
                if (asn1Tags.InterpretationCursor() == st.intUnknownDefNameClosingEOCTagIndex) {
                    if (IsEocEntry(inTagdata)) {
                        LabelEntry(asn1Tags, "EOC Tag");
                        st.blnUnknownDefNameHasIndefiniteLength = 0;
                    } else {
                        Report(
                            "Error : Unknown DefName with Indefinite does not have closing EOC "
                            "Tag.");
                    }
                } else {
                    Report(
                        "Error (CHOICE 1) : Tag index of closing Undefined length tag does not "
                        "match the stored tag index.");
                }
            }
            break;
        }
        if (!made && !optional && inTagdata.blnNestedChoice != -1)
            Report("Error :1: Tag does not match any of CHOICE definition");
    }
    inTagdata.blnChoiceOk = made ? -1 : 0;
    st.blnChoiceOk = inTagdata.blnChoiceOk;
    inTagdata.blnNestedChoice = 0;
    return result;
}

// ---- The module's entry points ----

int16_t CASN1Module::StandardInterpretBER(CASN1& asn1Tags, int16_t blnStartFromFirstTag) {
    if (arrDefinitions_.empty()) return 0;
    CAsn1Def& first = *arrDefinitions_[0];
    CTagData tag;
    int16_t firstSeqOf = 0;
    if (blnStartFromFirstTag != -1) {
        asn1Tags.Get_TagCopy(tag);
        int16_t fromFirst = 0;
        return first.StandardInterpretBER(tag, asn1Tags, -1, firstSeqOf, fromFirst);
    }
    if (asn1Tags.Get_Tag(tag, -1) != -1) return 0;
    int16_t fromFirst = -1;
    first.StandardInterpretBER(tag, asn1Tags, -1, firstSeqOf, fromFirst);
    if (refParentCAsn1Mod->Get_User() != "TT"sv) return 0;
    int32_t previous = asn1Tags.InterpretationCursor();
    while (asn1Tags.NoMoreTags() == 0) {
        asn1Tags.Get_Tag(tag, 0);
        const int32_t at = asn1Tags.InterpretationCursor();
        if (at == previous || asn1Tags.NoMoreTags() == -1) break;
        if (tag.TagCode == 0 && tag.TagClass == 0 && tag.TagForm == 0) break;
        previous = at;
        CTagData record;
        asn1Tags.Get_TagCopy(record);
        firstSeqOf = 0;
        fromFirst = 0;
        first.StandardInterpretBER(record, asn1Tags, -1, firstSeqOf, fromFirst);
    }
    return 0;
}

int16_t CASN1Module::AutoTagsInterpretBER(CASN1& asn1Tags) {
    // A module of one definition (the top type alone) is interpreted too.
    if (arrDefinitions_.empty()) return 0;
    CTagData tag;
    int16_t firstSeqOf = 0;
    arrDefinitions_[0]->AutoTagsInterpretBER(tag, asn1Tags, -1, firstSeqOf);
    return 0;
}

int16_t CASN1Module::InterpretStandard(CTagData& inTagdata, CASN1& asn1Tags) {
    if (FindExportedOID(inTagdata.strExternalOIDHexString) != -1 || arrDefinitions_.empty())
        return 0;
    int16_t firstSeqOf = 0;
    int16_t fromFirst = 0;
    CTagData tag;
    asn1Tags.Get_TagCopy(tag);
    // The value is still inside its EXTERNAL: its object identifiers (the
    // dialogue's application context) are reported as the direct reference is.
    tag.blnExternalValid = inTagdata.blnExternalValid;
    arrDefinitions_[0]->StandardInterpretBER(tag, asn1Tags, -1, firstSeqOf, fromFirst);
    return -1;
}

int16_t CASN1MOD::NewInterpretBER(CASN1& asn1Tags, int16_t blnStartFromFirstTag) {
    if (arrModules_.empty()) return 0;
    if (blnAutoTags_ == -1) return arrModules_[0]->AutoTagsInterpretBER(asn1Tags);
    return arrModules_[0]->StandardInterpretBER(asn1Tags, blnStartFromFirstTag);
}

void CASN1MOD::InterpretStandard(CTagData& inTagdata, CASN1& asn1Tags) {
    for (std::size_t i = 0;
         i <= static_cast<std::size_t>(intModuleCount_) && i < arrModules_.size(); ++i) {
        if (arrModules_[i]->InterpretStandard(inTagdata, asn1Tags) == -1) return;
    }
}

}  // namespace quorvan
