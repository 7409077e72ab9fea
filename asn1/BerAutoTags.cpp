// Interpretation of modules written with AUTOMATIC TAGS: over a BER tag list
// (elements and alternatives matched by position) and over a binary BER file
// read as a stream, each tag line printed when the walk moves past it.
#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Def.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerInterpret.h"
#include "asn1/BerTagList.h"
#include "asn1/TagData.h"

namespace quorvan {

namespace {

constexpr int kAutoSequenceOfPasses = 10000;

struct UniversalRow {
    std::string_view word;
    int32_t number;
};
constexpr UniversalRow kUniversal[] = {
    {"BOOLEAN", 1},
    {"INTEGER", 2},
    {"BIT STRING", 3},
    {"OCTET STRING", 4},
    {"NULL", 5},
    {"OBJECT IDENTIFIER", 6},
    {"ObjectDescriptor", 7},
    {"REAL", 9},
    {"ENUMERATED", 10},
    {"EMBEDDED PDV", 11},
    {"UTF8String", 12},
    {"RELATIVE OID", 13},
    {"NumericString", 18},
    {"PrintableString", 19},
    {"TeletexString", 20},
    {"T61String", 20},
    {"VideotexString", 21},
    {"IA5String", 22},
    {"UTCTime", 23},
    {"GeneralizedTime", 24},
    {"GraphicString", 25},
    {"VisibleString", 26},
    {"ISO646String", 26},
    {"GeneralString", 27},
    {"UniversalString", 28},
    {"CHARACTER STRING", 29},
    {"BMPString", 30},
};

int32_t UniversalNumber(std::string_view type) {
    for (const auto& r : kUniversal)
        if (r.word == type) return r.number;
    return -1;
}

bool IsAutoPrimitiveWord(std::string_view t) {
    return t == "UTF8String" || t == "PrintableString" || t == "GeneralizedTime" || t == "Real" ||
           t == "REAL" || t == "Null" || t == "NULL" || t == "IA5String" || t == "OCTET STRING" ||
           t == "INTEGER" || t == "BOOLEAN";
}

std::string PositionText(const CTagData& t) {
    return std::to_string(t.TagForm) + "-" + std::to_string(t.TagClass) + "-" +
           std::to_string(t.TagCode);
}

std::string UnsignedDecimal(std::string_view hex) {
    if (hex.empty()) return "0";
    std::string text = BerIntegerText(hex);
    const auto cut = text.find(" (");
    if (cut != std::string::npos) text.resize(cut);
    return text;
}

std::string OctetsAsText(std::string_view hex) {
    std::string text;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        const auto n = LabelNumber(hex.substr(k, 2), false);
        text.push_back(static_cast<char>(n ? *n : ' '));
    }
    return text;
}

std::string Indent(const CTagData& t) {
    const int64_t n = 2 * static_cast<int64_t>(t.lngContructorLevel) + 2;
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

}  // namespace

// ---- Named-type tests ----

int16_t CAsn1Def::IsDefinition(std::string_view asn1Type) const {
    return (ValidDefName == -1 && ValidVarName != -1 && blnValidVarTagType_ != -1 &&
            DefTag.Asn1Type == asn1Type)
               ? -1
               : 0;
}

int16_t CAsn1Def::IsDefinitionSequence() const {
    if (IsDefinition("SEQUENCE") == -1) return -1;
    return (ValidDefName == -1 && blnValidVarTagType_ == -1 && strVarTagType_ != "..." &&
            DefTag.Asn1Type == "SEQUENCE OF")
               ? -1
               : 0;
}

int16_t CAsn1Def::IsDefinitionUniversalPrimitive() const {
    if (ValidDefName != -1 || ValidVarName == -1 || blnValidVarTagType_ == -1) return 0;
    return UniversalNumber(DefTag.Asn1Type) >= 0 ? -1 : 0;
}

int16_t CAsn1Def::IsDefinitionSameAsCurrentTag(std::string_view strTagFormClassCode) const {
    if (IsDefinitionUniversalPrimitive() != -1) return 0;
    return "0-0-" + std::to_string(UniversalNumber(DefTag.Asn1Type)) == strTagFormClassCode ? -1
                                                                                            : 0;
}

// ---- Over a tag list ----

int16_t CAsn1Def::AutoTagRead_next_Tag(int16_t blnValidNoOfTagsLeftInCurrentSeq,
                                       int32_t& intNoOfTagsLeftInCurrentSeq, CTagData& inTagdata,
                                       CASN1& asn1Tags) {
    if (blnValidNoOfTagsLeftInCurrentSeq == -1) {
        if (intNoOfTagsLeftInCurrentSeq < 1)
            Report("Error : Attempt to read tags while no tags under left in current");
        else
            --intNoOfTagsLeftInCurrentSeq;
    }
    asn1Tags.Get_Tag(inTagdata, 0);
    return -1;
}

void CAsn1Def::AutoTagPrintConstructedTag(int16_t blnStart, CASN1& asn1Tags) {
    std::string typeLabel;
    int16_t choice = 0;
    if (blnStart == -1) {
        if (ValidDefName == -1 && ValidVarName != -1)
            asn1Tags.Set_InterpretedTagLabel(DefName, typeLabel, choice);
        return;
    }
    if (ValidVarName == -1 && IsLowerStart(VarName)) {
        if (blnValidVarTagType_ == -1) typeLabel = strVarTagType_;
        asn1Tags.Set_InterpretedTagLabel(VarName, typeLabel, choice);
    }
}

int16_t CAsn1Def::AutoTagLabelAsn1Type(CTagData& inTagdata, CASN1& asn1Tags) {
    asn1Tags.Set_InterpretedAsn1Type(DefTag.Asn1Type);
    if (ValidDefName != -1 && ValidDefRefPointer == -1 && defRefPointer) {
        int16_t firstSeqOf = 0;
        return defRefPointer->AutoTagsInterpretBER(inTagdata, asn1Tags, 0, firstSeqOf);
    }
    return 0;
}

int16_t CAsn1Def::AutoTagsInterpretBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t blnStart,
                                       int16_t& firstSeqOf) {
    const BerNesting nesting(*this);
    if (nesting.Refused()) return 1;
    CopyDefToTagData(inTagdata);
    AutoTagPrintConstructedTag(blnStart, asn1Tags);
    const std::string& type = DefTag.Asn1Type;
    const bool resolved = ValidDefRefPointer == -1 && defRefPointer != nullptr;
    int32_t count = 0;
    int32_t none = 0;

    if (type == "SEQUENCE" && !resolved) {
        bool seqUndef = false;
        if (blnStart == -1) {
            asn1Tags.Get_Tag(inTagdata, -1);
            seqUndef = inTagdata.blnUndefinedLength == -1;
            if (!(inTagdata.TagForm == 1 && inTagdata.TagClass == 0 && inTagdata.TagCode == 16)) {
                Report(
                    "Error : Definition type SEQUENCE has no [UNIVERSAL 16] tag in data stream.");
            } else {
                AutoTagPrintConstructedTag(blnStart, asn1Tags);
                count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
                if (count < 1)
                    Report("Error : Starting SEQUENCE has no tags.");
                else
                    AutoTagRead_next_Tag(-1, count, inTagdata, asn1Tags);
            }
        } else {
            seqUndef = inTagdata.blnUndefinedLength == -1;
            if (asn1Tags.GetNoOfSubTagsInSeqForCurrentTag() < 1) {
                inTagdata.TagCode = -1;
            } else {
                count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
                AutoTagRead_next_Tag(-1, count, inTagdata, asn1Tags);
            }
        }
        if (HasSubDefs() != -1 || arrSubDefs_.empty()) {
            if (DefTag.NullFlag == 0) Report("Error : SEQUENCE does not have any sub-definitions.");
            return 1;
        }
        int16_t result = 1;
        for (std::size_t j = 0; j < arrSubDefs_.size(); ++j) {
            CAsn1Def& e = *arrSubDefs_[j];
            if (static_cast<int64_t>(j) != inTagdata.TagCode) {
                if (e.Get_OptionalFlag() == 0) {
                    if (!(ValidVarName != -1 && DefName == strVarTagType_))
                        Report("Error : Mandatory tag in a SEQUENCE not fond in data stream.");
                    result = 0;
                }
                continue;
            }
            int16_t seqOf = 0;
            result = e.AutoTagsInterpretBER(inTagdata, asn1Tags, 0, seqOf);
            if (seqUndef && count == 1) {
                AutoTagRead_next_Tag(-1, count, inTagdata, asn1Tags);
                if (IsEocEntry(inTagdata))
                    LabelEntry(asn1Tags, "EOC Tag");
                else
                    Report("Error : EOC encoded 'SEQUENCE' does not have EOC tag as its last tag");
                RemainingElementsCheck(j,
                                       "Error : No more tags in SEQUENCE but mandatory tag "
                                       "definition still un-processed");
                break;
            }
            if (count < 1) {
                RemainingElementsCheck(j,
                                       "Error : No more tags in SEQUENCE but mandatory tag "
                                       "definition still un-processed");
                break;
            }
            AutoTagRead_next_Tag(-1, count, inTagdata, asn1Tags);
        }
        return result;
    }
    if (type == "SEQUENCE") {
        AutoTagPrintConstructedTag(blnStart, asn1Tags);
        inTagdata.blnReadNextTagPending = -1;
        AutoTagRead_next_Tag(0, none, inTagdata, asn1Tags);
        int16_t seqOf = 0;
        return defRefPointer->AutoTagsInterpretBER(inTagdata, asn1Tags, 0, seqOf);
    }
    if (type == "CHOICE") {
        // A CHOICE that is the first definition starts at the first entry.
        // Otherwise the entry at the cursor is the CHOICE's own tag around
        // the alternative; its end-of-contents follows the alternative.
        bool wrapperUndef = false;
        int32_t wrapperClosing = 0;
        if (blnStart == -1) {
            asn1Tags.Get_Tag(inTagdata, -1);
        } else {
            wrapperUndef = inTagdata.TagForm == 1 && inTagdata.blnUndefinedLength == -1;
            wrapperClosing = asn1Tags.Get_ClosingTagIndex();
            AutoTagRead_next_Tag(0, none, inTagdata, asn1Tags);
        }
        const int64_t last = static_cast<int64_t>(arrSubDefs_.size()) - 1;
        // A tag number of -1 (no tag to match) selects no alternative.
        if (inTagdata.TagCode < 0 || inTagdata.TagCode > last) {
            Report("Error : Tag code exceeds the CHOICE definition options.");
            return 0;
        }
        int16_t seqOf = 0;
        const int16_t r =
            arrSubDefs_[static_cast<std::size_t>(inTagdata.TagCode)]->AutoTagsInterpretBER(
                inTagdata, asn1Tags, 0, seqOf);
        if (wrapperUndef && asn1Tags.InterpretationCursor() + 1 == wrapperClosing &&
            asn1Tags.IsNextTagEOC() != 0) {
            AutoTagRead_next_Tag(0, none, inTagdata, asn1Tags);
            LabelEntry(asn1Tags, "EOC Tag");
        }
        return r;
    }
    if (IsAutoPrimitiveWord(type)) return AutoTagLabelAsn1Type(inTagdata, asn1Tags);
    if (type == "BIT STRING") {
        const int16_t r = AutoTagLabelAsn1Type(inTagdata, asn1Tags);
        asn1Tags.Save_BitStringDefinitionLabels(DefTag);
        asn1Tags.Set_InterpretedValueLabel(DefTag.Get_BitStringLabel(inTagdata.TagConString));
        return r;
    }
    if (type == "ENUMERATED") {
        const int16_t r = AutoTagLabelAsn1Type(inTagdata, asn1Tags);
        const auto n = LabelNumber(inTagdata.TagConString, false);
        asn1Tags.Set_InterpretedValueLabel(n ? DefTag.Get_EnumeratedLabel(*n) : std::string());
        return r;
    }
    // SET OF is matched as SEQUENCE OF.
    if (type == "SEQUENCE OF" || type == "SET OF") return AutoTagsSequenceOf(inTagdata, asn1Tags);
    if (blnValidVarTagType_ == -1 && strVarTagType_ == "...") return 1;
    if (!resolved || !(ValidVarName == -1 || blnValidVarTagType_ == -1)) {
        Report("Error : Unknown DefName, No ValidVarType and no ValiddefRefPointer");
        return 1;
    }
    int16_t seqOf = 0;
    (void)firstSeqOf;
    return defRefPointer->AutoTagsInterpretBER(inTagdata, asn1Tags, 0, seqOf);
}

int16_t CAsn1Def::AutoTagsSequenceOf(CTagData& inTagdata, CASN1& asn1Tags) {
    const bool resolved = ValidDefRefPointer == -1 && defRefPointer != nullptr;
    const bool empty = inTagdata.TagConString.empty();
    const int32_t closing = asn1Tags.Get_ClosingTagIndex();
    const bool undef = inTagdata.blnUndefinedLength == -1;
    int32_t none = 0;
    const auto within = [&] {
        return asn1Tags.InterpretationCursor() < closing && asn1Tags.NoMoreTags() == 0;
    };
    if (!resolved || (empty && !undef)) {
        if (empty) return 1;
        if (blnValidVarTagType_ != -1) {
            Report("Error : 'SEQUENCE OF' tag without 'OCTET STRING'.");
            if (refParentCAsn1Mod)
                refParentCAsn1Mod->Host().ShowOk(
                    "Error : 'SEQUENCE OF' tag without 'OCTET STRING'.");
            return 1;
        }
        if (strVarTagType_ != "OCTET STRING") {
            if (ValidVarName == -1)
                LabelEntry(asn1Tags, VarName);
            else
                Report("Error : 'SEQUENCE OF' tag without valid 'VarTagType'.");
            return 1;
        }
        int passes = 0;
        while (within()) {
            passes += 2;
            if (passes >= kAutoSequenceOfPasses) {
                Report("Error : While reading 'SEQUENCE OF' definition");
                break;
            }
            AutoTagRead_next_Tag(0, none, inTagdata, asn1Tags);
            if (inTagdata.TagForm == 0 && inTagdata.TagClass == 0 && inTagdata.TagCode == 4)
                LabelEntry(asn1Tags, VarName);
            else
                Report("Error : 'OCTET STRING' not found in 'SEQUENCE OF OCTET STRING'.");
        }
        return 1;
    }
    CAsn1Def& t = *defRefPointer;
    int32_t count = asn1Tags.GetNoOfSubTagsInSeqForCurrentTag();
    int16_t result = 1;
    int passes = 0;
    while (within()) {
        if (passes++ >= kAutoSequenceOfPasses) {
            Report("Error : While reading 'SEQUENCE OF' definition");
            break;
        }
        if (undef && asn1Tags.InterpretationCursor() + 1 == closing) {
            AutoTagRead_next_Tag(0, none, inTagdata, asn1Tags);
            if (IsEocEntry(inTagdata))
                LabelEntry(asn1Tags, "EOC Tag");
            else
                Report("Error : EOC encoded 'SEQUENCE OF' does not have EOC tag as its last tag");
            break;
        }
        if (t.IsDefinitionUniversalPrimitive() == -1) {
            AutoTagRead_next_Tag(-1, count, inTagdata, asn1Tags);
            if (t.IsDefinitionSameAsCurrentTag(PositionText(inTagdata)) == -1)
                LabelEntry(asn1Tags, t.VarName);
            else
                Report("Error : Tag not found in 'SEQUENCE OF'.");
        } else if (t.IsDefinitionSequence() == -1) {
            AutoTagRead_next_Tag(-1, count, inTagdata, asn1Tags);
            if (!(inTagdata.TagForm == 1 && inTagdata.TagClass == 0 && inTagdata.TagCode == 16))
                Report("Error : 'SEQUENCE [UNIVERSAL 16]' tag not found.");
        }
        int16_t seqOf = t.IsDefinitionSequence();
        result = t.AutoTagsInterpretBER(inTagdata, asn1Tags, 0, seqOf);
    }
    return result;
}

// ---- Over a binary file read as a stream ----

void CAsn1Def::AutoTagBERBinFilePrintConstructedTag(CTagData& tag, int16_t blnStart) const {
    if (blnStart == -1) {
        if (ValidDefName == -1 && ValidVarName != -1) tag.strInterpretedTagLabel = DefName;
        return;
    }
    if (ValidVarName == -1 && IsLowerStart(VarName)) tag.strInterpretedTagLabel = VarName;
}

void CAsn1Def::BinPrintPending(CTagData& tag, CAsn1Bin& asn1Bin) {
    (void)asn1Bin;
    if (tag.blnPrintTag != -1 || !refParentCAsn1Mod) return;
    Asn1Host& host = refParentCAsn1Mod->Host();
    std::string number = "#" + std::to_string(tag.lngTagNumber);
    if (number.size() < 10) number.resize(10, ' ');
    std::string line = number + " : " + Indent(tag) + tag.strInterpretedTagLabel;
    if (tag.TagForm == 0) {
        const std::string& type = tag.strInterpretedTagType;
        const std::string& hex = tag.TagConString;
        if (type == "INTEGER") {
            // Two's complement (X.690 8.3.3): a negative value also signed,
            // as the tag list prints it.
            line += " " + (hex.empty() ? UnsignedDecimal(hex) : BerIntegerText(hex));
        } else if (type == "BOOLEAN") {
            line += hex.find_first_not_of('0') != std::string::npos ? " TRUE" : " FALSE";
        } else if (type == "IA5String" || type == "NumericString" || type == "UTF8String" ||
                   type == "PrintableString") {
            line += " \"" + OctetsAsText(hex) + "\"";
        } else if (type == "GeneralizedTime") {
            std::string text = OctetsAsText(hex);
            if (text.size() == 13 && text.find('Z') == 12) text.replace(12, 1, "00.000Z");
            line += " \"" + text + "\"";
        } else if (type == "ENUMERATED" || type == "BIT STRING") {
            line += " " + UnsignedDecimal(hex) + " = " + tag.strInterpretedValueLabel;
        } else if (type == "Null" || type == "NULL") {
            line += " NULL";
        } else {
            line += " " + hex + "'H";
        }
    }
    host.PrintPlain(line);
    tag.blnPrintTag = 0;
    if (tag.TagForm == 1) host.PrintPlain(std::string(10, ' ') + " : " + Indent(tag) + "{");
}

int16_t CAsn1Def::AutoTagBERBinFileReadNextTag(CTagData& tag, CAsn1Bin& asn1Bin) {
    if (!refParentCAsn1Mod) return 2;
    Asn1Host& host = refParentCAsn1Mod->Host();
    const auto brace = [&](const char* text) {
        host.PrintPlain(std::string(10, ' ') + " : " + Indent(tag) + text);
    };
    BinPrintPending(tag, asn1Bin);
    if (tag.blnPrintConstrutorBrace == -1) {
        if (tag.TagForm == 1) brace("{");
        tag.blnPrintConstrutorBrace = 0;
    }
    if (tag.intGetNextTagResult == 4) brace("}");
    tag.lngTagNumber += tag.bytStepTagNumber;
    int16_t stop = 0;
    const int16_t r = asn1Bin.GetNextTag(tag, 0, 0, stop);
    tag.intGetNextTagResult = r;
    if (r == 0) brace("}");
    if (r == 3) {
        asn1Bin.ClearEOCEndTag(tag);
        brace("}");
        tag.lngTagNumber += 1;
    }
    return r;
}

// A SEQUENCE OF (SET OF) a defined type: its elements, one by one.
int16_t CAsn1Def::BinFileSequenceOf(CTagData& tag, CAsn1Bin& asn1Bin) {
    if (tag.intGetNextTagResult != 4) {
        CAsn1Def& e = *defRefPointer;
        int passes = 0;
        for (;; ++passes) {
            if (passes == kAutoSequenceOfPasses) {
                ShowBox("Error : While reading 'SEQUENCE OF' definition : " + DefName);
                break;
            }
            if (e.IsDefinitionUniversalPrimitive() == -1) {
                const int16_t r = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
                if (r == 0 || r == 3 || r == 2) break;
                if (e.IsDefinitionSameAsCurrentTag(PositionText(tag)) == -1) {
                    tag.blnPrintTag = -1;
                    tag.strInterpretedTagLabel = e.VarName;
                } else {
                    ShowBox("Error : Tag not found in 'SEQUENCE OF'.");
                }
            } else if (e.IsDefinitionSequence() == -1) {
                const int16_t r = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
                if (r == 0 || r == 2 || r == 3) break;
                if (!(tag.TagForm == 1 && tag.TagClass == 0 && tag.TagCode == 16))
                    ShowBox("Error : 'SEQUENCE [UNIVERSAL 16]' tag not found.");
                else
                    tag.blnPrintConstrutorBrace = -1;
            }
            tag.intGetNextTagResult = 1;
            tag.blnChoiceEnd = 0;
            e.InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
            const int16_t after = tag.intGetNextTagResult;
            if (after == 0 || after == 3) break;
            if (after == 2) return 1;
        }
    }
    tag.intGetNextTagResult = 1;
    return 1;
}

bool CAsn1Def::BinFileStartOf(CTagData& tag, CAsn1Bin& asn1Bin) {
    const std::string& type = DefTag.Asn1Type;
    const int code = type == "SET OF" ? 17 : 16;
    if (AutoTagBERBinFileReadNextTag(tag, asn1Bin) != 1) {
        Report("Error : Starting " + type + " has no tags.");
        return false;
    }
    if (!(tag.TagForm == 1 && tag.TagClass == 0 && tag.TagCode == code)) {
        Report("Error : Definition type " + type + " has no [UNIVERSAL " + std::to_string(code) +
               "] tag in data stream.");
        return false;
    }
    tag.blnPrintTag = -1;
    tag.strInterpretedTagType = type;
    tag.strInterpretedTagLabel = "value " + DefName + " ::= ";
    tag.strInterpretedValueLabel.clear();
    return true;
}

// A SEQUENCE OF (SET OF) without a resolved type: OCTET STRINGs, or a named type.
int16_t CAsn1Def::BinFileSequenceOfValues(CTagData& tag, CAsn1Bin& asn1Bin) {
    const std::string& type = DefTag.Asn1Type;
    const bool resolved = ValidDefRefPointer == -1 && defRefPointer != nullptr;
    if (!tag.TagConString.empty() && tag.intGetNextTagResult != 4) {
        if (strVarTagType_ == "OCTET STRING") {
            int passes = 0;
            for (;; ++passes) {
                if (passes == kAutoSequenceOfPasses + 1) {
                    ShowBox("Error : While interpreting 'SEQUENCE OF OCTET STRING' definition : " +
                            DefName);
                    break;
                }
                const int16_t r = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
                if (r == 0 || r == 3 || r == 4 || r == 2) {
                    tag.intGetNextTagResult = 1;
                    break;
                }
                if (!(tag.TagForm == 0 && tag.TagClass == 0 && tag.TagCode == 4)) {
                    Report("Error : 'OCTET STRING' not found in 'SEQUENCE OF OCTET STRING'.");
                    continue;
                }
                tag.blnPrintTag = -1;
                tag.strInterpretedTagType = type;
                if (ValidDefName != -1 && resolved)
                    defRefPointer->InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
            }
        } else if (blnValidVarTagType_ == -1 && ValidVarName == -1) {
            tag.blnPrintTag = -1;
            tag.strInterpretedTagType = type;
            if (ValidDefName != -1 && resolved)
                defRefPointer->InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
        } else if (blnValidVarTagType_ == -1) {
            Report("Error : 'SEQUENCE OF' tag without valid 'VarTagType'.");
        } else {
            Report("Error : 'SEQUENCE OF' tag without 'OCTET STRING'.");
        }
    }
    tag.intGetNextTagResult = 1;
    return 1;
}

// A CHOICE: the alternative the tag code selects.
int16_t CAsn1Def::BinFileChoice(CTagData& tag, CAsn1Bin& asn1Bin) {
    const int16_t r = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
    if (r != 1 && r != 4) return 1;
    const int64_t last = static_cast<int64_t>(arrSubDefs_.size()) - 1;
    if (tag.TagCode < 0 || tag.TagCode > last) {
        Report("Error : Tag code exceeds the CHOICE definition options.");
        return 0;
    }
    CAsn1Def& alternative = *arrSubDefs_[static_cast<std::size_t>(tag.TagCode)];
    if (tag.TagForm == 1) {
        tag.blnPrintTag = -1;
        tag.strInterpretedTagType.clear();
        tag.strInterpretedTagLabel = alternative.VarName;
        tag.strInterpretedValueLabel.clear();
        BinPrintPending(tag, asn1Bin);
        tag.blnPrintTag = 0;
    }
    return alternative.InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
}

// A SEQUENCE of its own elements: each tag code selects one.
int16_t CAsn1Def::BinFileSequence(CTagData& tag, CAsn1Bin& asn1Bin, int16_t blnStart) {
    const std::string& type = DefTag.Asn1Type;
    Asn1Host* host = refParentCAsn1Mod ? &refParentCAsn1Mod->Host() : nullptr;
    const auto lineNumber = [&] {
        return std::string("\r\n\r\nInput Line Number : ") +
               std::to_string(host ? host->GetInputLineNumber() : 0);
    };
    if (blnStart == -1) {
        if (AutoTagBERBinFileReadNextTag(tag, asn1Bin) != 1) {
            Report("Error : Starting SEQUENCE has no tags.");
        } else if (!(tag.TagForm == 1 && tag.TagClass == 0 && tag.TagCode == 16)) {
            Report("Error : Definition type SEQUENCE has no [UNIVERSAL 16] tag in data stream.");
        } else {
            tag.blnPrintTag = -1;
            tag.strInterpretedTagType = type;
            tag.strInterpretedTagLabel = "value " + DefName + " ::= ";
            tag.strInterpretedValueLabel.clear();
            if (AutoTagBERBinFileReadNextTag(tag, asn1Bin) != 1)
                Report("Error : Starting SEQUENCE has no subsequent tags.");
        }
    } else {
        const int16_t r = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
        if (r != 1 && r != 4) tag.TagCode = -1;
    }
    if (HasSubDefs() != -1 || arrSubDefs_.empty()) {
        if (DefTag.NullFlag != -1) Report("Error : SEQUENCE does not have any sub-definitions.");
        tag.intGetNextTagResult = 1;
        return 1;
    }
    int16_t result = 1;
    const std::size_t n = arrSubDefs_.size();
    std::size_t j = 0;
    bool ended = false;
    for (; j < n && !ended; ++j) {
        CAsn1Def& c = *arrSubDefs_[j];
        if (tag.TagCode != static_cast<int64_t>(j)) {
            if (c.Get_OptionalFlag() == 0) {
                if (!(ValidVarName != -1 && DefName == strVarTagType_))
                    ShowBox("Error : Mandatory tag in a SEQUENCE not fond in data stream." +
                            lineNumber());
                result = 0;
            }
            continue;
        }
        const std::string resolvedType = c.ValidDefRefPointer == -1 && c.defRefPointer
                                             ? c.defRefPointer->DefTag.Asn1Type
                                             : c.DefTag.Asn1Type;
        tag.blnPrintTag = -1;
        tag.strInterpretedTagType.clear();
        tag.strInterpretedTagLabel = c.VarName;
        tag.strInterpretedValueLabel.clear();
        if (resolvedType == "CHOICE" && tag.TagForm == 1 && c.DefTag.Asn1Type != "SEQUENCE OF") {
            c.InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
            const int16_t close = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
            if (close == 0 || close == 3) {
                const int16_t next = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
                if (next == 0 || next == 2 || next == 3) ended = true;
            } else if (close == 1) {
                Report("Error : Constructed CHOICE does not have a closing tag. Return value of 1");
            } else if (close == 2) {
                tag.intGetNextTagResult = 1;
                return result;
            } else {
                Report(
                    "Error : Constructed CHOICE does not have a closing tag. Return value of Else");
            }
            continue;
        }
        c.InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
        const int16_t next = AutoTagBERBinFileReadNextTag(tag, asn1Bin);
        if (next == 0 || next == 2 || next == 3) ended = true;
    }
    if (ended) {
        for (; j < n; ++j) {
            if (arrSubDefs_[j]->Get_OptionalFlag() == 0) {
                ShowBox(
                    "Error : No more tags in SEQUENCE but mandatory tag definition still "
                    "un-processed" +
                    lineNumber());
                break;
            }
        }
    }
    tag.intGetNextTagResult = 1;
    return result;
}

int16_t CAsn1Def::InterpretAutoTagBERBinFile(CTagData& tag, CAsn1Bin& asn1Bin, int16_t blnStart,
                                             int16_t unused) {
    (void)unused;
    const BerNesting nesting(*this);
    if (nesting.Refused()) return 1;
    tag.Asn1Type = DefTag.Asn1Type;
    tag.ValidAsn1Type = DefTag.ValidAsn1Type;
    tag.DefName = DefName;
    tag.ValidDefName = ValidDefName;
    tag.VarTagType = strVarTagType_;
    tag.ValidVarTagType = blnValidVarTagType_;
    tag.VarName = VarName;
    tag.ValidVarName = ValidVarName;
    tag.Set_PrintLabel(blnStart);
    AutoTagBERBinFilePrintConstructedTag(tag, blnStart);

    const std::string& type = DefTag.Asn1Type;
    const bool resolved = ValidDefRefPointer == -1 && defRefPointer != nullptr;
    const auto followReference = [&]() -> int16_t {
        if (ValidDefName == -1 || !resolved) return 1;
        return defRefPointer->InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
    };

    const bool sequenceOf = type == "SEQUENCE OF" || type == "SET OF";
    if (sequenceOf && resolved) {
        // The file's top type: its own tag opens the data.
        if (blnStart == -1 && !BinFileStartOf(tag, asn1Bin)) return 1;
        return BinFileSequenceOf(tag, asn1Bin);
    }
    if (sequenceOf) return BinFileSequenceOfValues(tag, asn1Bin);
    if (IsAutoPrimitiveWord(type)) {
        tag.blnPrintTag = -1;
        tag.strInterpretedTagType = type;
        return followReference();
    }
    if (type == "BIT STRING" || type == "ENUMERATED") {
        tag.blnPrintTag = -1;
        tag.strInterpretedTagType = type;
        const int16_t r = followReference();
        if (type == "BIT STRING") {
            tag.strInterpretedValueLabel = DefTag.Get_BitStringLabel(tag.TagConString);
        } else {
            const auto n = LabelNumber(tag.TagConString, false);
            tag.strInterpretedValueLabel = n ? DefTag.Get_EnumeratedLabel(*n) : std::string();
        }
        return r;
    }
    if (type != "SEQUENCE" && type != "CHOICE") {
        if (ValidVarName == -1 && resolved)
            return defRefPointer->InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
        if (blnValidVarTagType_ == -1 && strVarTagType_ == "...") return 1;
        if (blnValidVarTagType_ != -1 || !resolved) {
            ShowBox("Error : Unkonw DefName, No ValidVarType and no ValiddefRefPointer");
            return 1;
        }
        return defRefPointer->InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
    }
    if (type == "CHOICE") return BinFileChoice(tag, asn1Bin);
    // SEQUENCE.
    if (resolved) {
        tag.blnReadNextTagPending = -1;
        // The pending tag line is printed before the read, so none goes unprinted.
        AutoTagBERBinFileReadNextTag(tag, asn1Bin);
        const int16_t r = defRefPointer->InterpretAutoTagBERBinFile(tag, asn1Bin, 0, 0);
        tag.intGetNextTagResult = 1;
        return r;
    }
    return BinFileSequence(tag, asn1Bin, blnStart);
}

// ---- The module's entry ----

int16_t CASN1Module::InterpretAutoTagBERBinFile(CAsn1Bin& asn1Bin) {
    // A module of one definition (the top type alone) is interpreted too.
    if (arrDefinitions_.empty()) return 0;
    CTagData tag;
    arrDefinitions_[0]->InterpretAutoTagBERBinFile(tag, asn1Bin, -1, 0);
    return 0;
}

int16_t CASN1MOD::InterpretAutoTagBERBinFile(CAsn1Bin& asn1Bin) {
    if (blnAutoTags_ != -1 || arrModules_.empty()) return 0;
    return arrModules_[0]->InterpretAutoTagBERBinFile(asn1Bin);
}

}  // namespace quorvan
