// SEQUENCE OF in the standard BER interpretation, and the two values that
// are interpreted with a second module read on the spot: the ITU TCAP
// dialogue user information and the MAP extension container.
#include <filesystem>

#include "asn1/Asn1Def.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerInterpret.h"
#include "asn1/BerTagList.h"
#include "asn1/TagData.h"
#include "asn1/TcapUserServices.h"
#include "framework/OptionSet.h"

namespace quorvan {

// Words compare as views: a string against a literal would compare the
// characters before the lengths.
using namespace std::string_view_literals;

namespace {

constexpr int kSequenceOfPasses = 10000;

bool Is(const CTagData& t, int16_t form, int16_t cls, int32_t code) {
    return t.TagForm == form && t.TagClass == cls && t.TagCode == code;
}

// A module file read into a store of its own ("XMAP") for one embedded value.
std::unique_ptr<CASN1MOD> ReadEmbeddedStore(Asn1Host& host, const std::string& path) {
    auto store = std::make_unique<CASN1MOD>(host);
    store->Set_User("XMAP");
    if (store->Read_ASN1_Modules(path) != -1) return nullptr;
    store->Verify();
    return store;
}

std::string InFolder(const Asn1Host& host, std::string_view name) {
    return (host.ProgramFolder() / std::string(name)).string();
}

// Whether the cursor is still inside the SEQUENCE OF.
bool WithinSequenceOf(CASN1& asn1Tags, const BerSeqState& st) {
    return asn1Tags.InterpretationCursor() < st.intCurrentSeqOfEndTagIndex &&
           asn1Tags.NoMoreTags() == 0;
}

}  // namespace

// The elements of a SEQUENCE OF whose tag is constructed, by the element type.
int16_t CAsn1Def::SequenceOfElements(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                     BerSeqState& st, bool resolved) {
    const auto cursor = [&] { return asn1Tags.InterpretationCursor(); };
    int32_t none = 0;
    if (DefTag.ImplicitFlag == -1) {
        if (Get_DefTag_TagCodeClassValid() != -1)
            Report(
                "Error : Non '[UNIVERSAL 16] SEQUENCE' does not have valid TagCode and/or "
                "TagClass");
        else if (DefTag.TagCode != inTagdata.TagCode || DefTag.TagClass != inTagdata.TagClass)
            Report(
                "Error : Non '[UNIVERSAL 16] SEQUENCE' TagCode/TagClass do not match Tag "
                "data.");
    } else if (DefTag.ImplicitFlag != 0) {
        Report("Error : Non '[UNIVERSAL 16] SEQUENCE' is also not IMPLICIT.");
    } else {
        if (blnStart == -1) asn1Tags.Get_TagCopy(inTagdata);
        if (!Is(inTagdata, 1, 0, 16))
            Report("Error : '[UNIVERSAL 16] Tag SEQUENCE OF' not found in 'SEQUENCE OF'.");
    }
    st.intCurrentSeqOfEndTagIndex = asn1Tags.Get_ClosingTagIndex();
    int16_t result = 1;
    const std::string& element = strVarTagType_;
    int passes = 0;
    while (WithinSequenceOf(asn1Tags, st)) {
        if (passes++ >= kSequenceOfPasses + 1) {
            ShowBox("Error : While interpreting 'SEQUENCE OF SEQUENCE' definition : " + DefName);
            break;
        }
        if (element == "SEQUENCE"sv) {
            st.blnValidNoOfTagsLeftInCurrentSeq = 0;
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (!Is(inTagdata, 1, 0, 16)) {
                if (IsEocEntry(inTagdata) && cursor() >= st.intCurrentSeqOfEndTagIndex) break;
                const std::string text =
                    "Error : '[UNIVERSAL 16] SEQUENCE' not found in 'SEQUENCE OF "
                    "SEQUENCE'.";
                if (DefTag.ImplicitFlag == -1)
                    ShowBox(text);
                else
                    Report(text);
            }
            int16_t start = 0;
            result = NewHandleSequenceBER(inTagdata, asn1Tags, start, st);
        } else if (element == "CHOICE"sv) {
            if (cursor() + 1 == st.intCurrentSeqOfEndTagIndex && asn1Tags.IsNextTagEOC() != 0) {
                ReadNextTagBER(asn1Tags, inTagdata, 0, none);
                break;
            }
            if (blnStart == -1) asn1Tags.Get_Tag(inTagdata, 0);
            int16_t start = blnStart;
            result = NewHandleChoiceBER(inTagdata, asn1Tags, start, st);
        } else if (element == "OCTET STRING"sv) {
            int inner = 0;
            while (WithinSequenceOf(asn1Tags, st)) {
                if (inner++ >= kSequenceOfPasses + 1) {
                    ShowBox(
                        "Error : While interpreting 'SEQUENCE OF OCTET STRING' definition "
                        ": " +
                        DefName);
                    break;
                }
                ReadNextTagBER(asn1Tags, inTagdata, 0, none);
                if (!Is(inTagdata, 0, 0, 4)) {
                    if (IsEocEntry(inTagdata) && cursor() >= st.intCurrentSeqOfEndTagIndex) break;
                    ShowBox("Error : 'OCTET STRING' not found in 'SEQUENCE OF OCTET STRING'.");
                    continue;
                }
                LabelEntry(asn1Tags, "");
                LabelAsn1TypeBER(inTagdata, asn1Tags);
            }
            break;
        } else {
            if (!resolved) {
                Report("Error : SEQUENCE OF '" + strVarTagType_ + "' not handled.");
                break;
            }
            result = InterpretSubDef(*defRefPointer, inTagdata, asn1Tags, 0);
        }
    }
    return result;
}

// The elements of a SEQUENCE OF a universal type or of a SEQUENCE or CHOICE
// written in place.
int16_t CAsn1Def::SequenceOfUniversalElements(CTagData& inTagdata, CASN1& asn1Tags,
                                              int16_t& blnStart, BerSeqState& st) {
    const auto cursor = [&] { return asn1Tags.InterpretationCursor(); };
    int32_t none = 0;
    if (blnValidVarTagType_ != -1) {
        ShowBox("Error : 'SEQUENCE OF' tag without 'OCTET STRING'.");
        return 1;
    }
    st.intCurrentSeqOfEndTagIndex = asn1Tags.Get_ClosingTagIndex();
    const std::string& element = strVarTagType_;
    int16_t result = 1;
    int passes = 0;
    const auto bound = [&](const char* what) {
        if (passes++ < kSequenceOfPasses + 1) return false;
        ShowBox(std::string("Error : While interpreting '") + what + "' definition : " + DefName);
        return true;
    };
    if (element == "OCTET STRING"sv || element == "INTEGER"sv || element == "ENUMERATED"sv) {
        const int32_t code = element == "OCTET STRING"sv ? 4 : element == "INTEGER"sv ? 2 : 10;
        const std::string what = "SEQUENCE OF " + element;
        const std::string missing =
            element == "INTEGER"sv
                ? std::string("Error : 'INTEGER' not found in 'SEQUENCE OF OCTET STRING'.")
                : "Error : '" + element + "' not found in '" + what + "'.";
        while (WithinSequenceOf(asn1Tags, st)) {
            if (bound(what.c_str())) break;
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (!Is(inTagdata, 0, 0, code)) {
                ShowBox(missing);
                continue;
            }
            if (element == "ENUMERATED"sv) {
                LabelAsn1TypeBER(inTagdata, asn1Tags);
                LabelEntry(asn1Tags, "");
                const auto n = LabelNumber(inTagdata.TagConString, true);
                asn1Tags.Set_InterpretedValueLabel(n ? DefTag.Get_EnumeratedLabel(*n)
                                                     : std::string());
            } else {
                LabelEntry(asn1Tags, "");
                LabelAsn1TypeBER(inTagdata, asn1Tags);
            }
        }
        return 1;
    }
    if (element == "SEQUENCE"sv) {
        while (WithinSequenceOf(asn1Tags, st)) {
            if (bound("SEQUENCE OF SEQUENCE")) break;
            st.blnValidNoOfTagsLeftInCurrentSeq = 0;
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (Is(inTagdata, 1, 0, 16)) {
                if (DefTag.ImplicitFlag != -1 && st.blnStartFromFirstTag == -1) {
                    st.blnStartFromFirstTag = 0;
                    blnStart = 0;
                }
            } else if (IsEocEntry(inTagdata) && cursor() >= st.intCurrentSeqOfEndTagIndex) {
                break;
            } else {
                Report("Error : '[UNIVERSAL 16] SEQUENCE' not found in 'SEQUENCE OF SEQUENCE'.");
            }
            int16_t start = 0;
            result = NewHandleSequenceBER(inTagdata, asn1Tags, start, st);
        }
        return result;
    }
    if (element == "CHOICE"sv) {
        while (WithinSequenceOf(asn1Tags, st)) {
            if (bound("SEQUENCE OF SEQUENCE")) break;
            int16_t start = 0;
            const int32_t before = cursor();
            result = NewHandleChoiceBER(inTagdata, asn1Tags, start, st);
            (void)before;
        }
        return result;
    }
    if (ValidVarName == -1)
        LabelEntry(asn1Tags, VarName);
    else
        ShowBox("Error : 'SEQUENCE OF' tag without valid 'VarTagType'.");
    return 1;
}

int16_t CAsn1Def::HandleSequenceOfBER(CTagData& inTagdata, CASN1& asn1Tags, int16_t& blnStart,
                                      BerSeqState& st) {
    st.blnDoNotReadEOCTag = inTagdata.blnDoNotReadEOCTag;
    inTagdata.blnDoNotReadEOCTag = 0;
    const bool resolved = ValidDefRefPointer == -1 && defRefPointer != nullptr;
    const bool empty = inTagdata.TagConString.empty();
    const bool undef = inTagdata.blnUndefinedLength == -1;

    if (resolved && (!empty || undef)) {
        st.blnUndefinedLength = undef ? -1 : 0;
        st.intCurrentSeqOfEndTagIndex = asn1Tags.Get_ClosingTagIndex();
        if (refParentCAsn1Mod && refParentCAsn1Mod->Get_User() == "ITUTCAP"sv &&
            VarName == "user-information"sv) {
            const int16_t r = HandleDialogueUserInformation(inTagdata, asn1Tags, blnStart, st);
            if (r != 2) return r;
            asn1Tags.Get_TagCopy(inTagdata);
        }
        return SequenceOfPasses(inTagdata, asn1Tags, st, undef);
    }

    if (!resolved || (empty && !undef)) {
        if (empty) return SequenceOfElements(inTagdata, asn1Tags, blnStart, st, resolved);
        return SequenceOfUniversalElements(inTagdata, asn1Tags, blnStart, st);
    }
    return 1;
}

int16_t CAsn1Def::SequenceOfPasses(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st,
                                   bool undef) {
    CAsn1Def& t = *defRefPointer;
    Asn1Host* host = refParentCAsn1Mod ? &refParentCAsn1Mod->Host() : nullptr;
    const auto box = [&](const std::string& text) {
        if (host) host->ShowOk(text);
    };
    const auto cursor = [&] { return asn1Tags.InterpretationCursor(); };
    int32_t none = 0;
    int16_t result = 1;
    for (int passes = 0;; ++passes) {
        if (passes == kSequenceOfPasses) {
            box("Error : While reading 'SEQUENCE OF' definition : " + DefName);
            break;
        }
        if (cursor() >= st.intCurrentSeqOfEndTagIndex || asn1Tags.NoMoreTags() == -1) break;
        if (undef && cursor() + 1 == st.intCurrentSeqOfEndTagIndex &&
            asn1Tags.IsNextTagEOC() != 0) {
            if (st.blnDoNotReadEOCTag == 0) ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            break;
        }
        if (t.IsDefinition("OCTET STRING") == -1) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (Is(inTagdata, 0, 0, 4)) {
                LabelEntry(asn1Tags, t.VarName);
                asn1Tags.Set_InterpretedAsn1Type("OCTET STRING");
            } else {
                box("Error : 'OCTET STRING [UNIVERSAL 4]' tag not found.");
            }
        }
        if (t.IsDefinition("ENUMERATED") == -1) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (Is(inTagdata, 0, 0, 10))
                LabelEntry(asn1Tags, t.VarName);
            else
                box("Error : 'ENUMERATED [UNIVERSAL 10]' tag not found.");
        }
        if (t.IsDefinition("INTEGER") == -1) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (Is(inTagdata, 0, 0, 2))
                LabelEntry(asn1Tags, t.VarName);
            else
                box("Error : 'INTEGER [UNIVERSAL 2]' tag not found in 'SEQUENCE OF INTEGER'.");
        }
        if (t.IsDefinitionSequence() == -1) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (t.DefTag.ImplicitFlag == -1) {
                if (inTagdata.TagCode != t.Get_DefTag_TagCode() ||
                    inTagdata.TagClass != t.Get_DefTag_TagClass()) {
                    static constexpr const char* kClass[] = {"UNIVERSAL", "APPLICATION", "CONTEXT",
                                                             "PRIVATE"};
                    Report(std::string("Error : '[") + kClass[inTagdata.TagClass & 3] + " " +
                           std::to_string(inTagdata.TagCode) +
                           "] SEQUENCE' does not match tag in data stream.");
                }
            } else if (!Is(inTagdata, 1, 0, 16)) {
                Report("Error : 'SEQUENCE [UNIVERSAL 16]' tag not found.");
            }
        }
        if (blnValidVarTagType_ == -1 && strVarTagType_ == "EXTERNAL"sv) {
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (!Is(inTagdata, 1, 0, 8)) box("Error : 'EXTERNAL [UNIVERSAL 8]' tag not found.");
        }
        const int16_t notedUndef = inTagdata.blnUndefinedLength;
        const int32_t notedClosing = asn1Tags.Get_ClosingTagIndex();
        const int32_t before = cursor();
        int16_t firstSeqOf = t.IsDefinitionSequence();
        int16_t fromFirst = -1;
        result = t.StandardInterpretBER(inTagdata, asn1Tags, 0, firstSeqOf, fromFirst);
        if (notedUndef == -1 && cursor() + 1 == notedClosing) {
            asn1Tags.Get_Tag(inTagdata, 0);
            if (IsEocEntry(inTagdata))
                LabelEntry(asn1Tags, "EOC Tag");
            else
                Report("Error : EOC encoded 'SEQUENCE OF' does not have EOC Tag as last tag");
        }
        if (undef && cursor() + 1 == st.intCurrentSeqOfEndTagIndex &&
            asn1Tags.IsNextTagEOC() != 0) {
            if (st.blnDoNotReadEOCTag == 0) ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            break;
        }
        if (asn1Tags.NoMoreTags() == -1) break;
        (void)before;
    }
    return result;
}

// Answers 2 when the SEQUENCE OF passes are to interpret the block.
int16_t CAsn1Def::HandleDialogueUserInformation(CTagData& inTagdata, CASN1& asn1Tags,
                                                int16_t& blnStart, BerSeqState& st) {
    (void)blnStart;
    (void)st;
    Asn1Host& host = refParentCAsn1Mod->Host();
    OptionSet* options = host.Options();
    if (!options || !options->Get_ITU_TCAP_DUI_Decoding()) {
        asn1Tags.Get_SkipBlock("Skipping interpretation of DUI. Tag : ");
        return 1;
    }
    if (!(blnValidVarTagType_ == -1 && strVarTagType_ == "EXTERNAL"sv)) return 2;
    const std::string& app = refParentCAsn1Mod->Get_UserApp();
    const auto skip = [&] {
        asn1Tags.Get_SkipBlock("Skipping interpretation of Tag : ");
        return int16_t{1};
    };
    std::string file;
    bool mapLayout = false;
    if (app == "MAP"sv) {
        if (asn1Tags.NextTagsAre("28 06 A0") != -1) return skip();
        mapLayout = true;
        if (options->GetQmapAutoResolve()) {
            std::string out;
            const bool uiOid =
                asn1Tags.FindParameter(0, options->GetQmapAutoResolveUiOid(), out, 0, -1) == -1;
            const bool begin = asn1Tags.FindParameter(1, "MessageType begin", out, 0, -1) == -1;
            std::string acn;
            const bool acnFound =
                asn1Tags.FindParameter(1, "application-context-name", acn, 0, -1) == -1;
            // The calling-party SSN test needs the SCCP record of a message;
            // the options answer it for the message being decoded.
            const bool ssn = options->GetQmapAutoResolveCgpaSsn();
            if (uiOid && begin && acnFound && acn == options->GetQmapAutoResolveAcnOid() && ssn)
                file = InFolder(host, options->GetQmapAutoResolveQmapAsn1ModuleName());
            else
                file = InFolder(host, options->GetQmapAutoResolveMapAsn1ModuleName());
        } else {
            file = TcapUser().GetTcapValue("DuiAsn1Module", app, asn1Tags.GetTagContents(2));
        }
    } else if (app == "CAP"sv || app == "MOVRIN"sv) {
        file = TcapUser().GetTcapValue(
            "DuiAsn1Module", app,
            asn1Tags.NextTagsAre("28 06") == -1 ? asn1Tags.GetTagContents(2) : std::string());
    } else if (app == "INAP"sv) {
        file = TcapUser().GetTcapValue("DuiAsn1Module", "INAP", "");
    } else {
        return skip();
    }
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return skip();
    auto embedded = ReadEmbeddedStore(host, file);
    if (!embedded) return skip();
    int32_t none = 0;
    if (mapLayout) {
        int16_t flags[4] = {};
        asn1Tags.Get_Tag(inTagdata, 0);
        flags[0] = inTagdata.blnUndefinedLength;
        LabelEntry(asn1Tags, "");
        asn1Tags.Get_Tag(inTagdata, 0);
        flags[1] = inTagdata.blnUndefinedLength;
        asn1Tags.Set_InterpretedAsn1Type("OBJECT IDENTIFIER");
        LabelEntry(asn1Tags, "direct_reference");
        asn1Tags.Get_Tag(inTagdata, 0);
        flags[2] = inTagdata.blnUndefinedLength;
        LabelEntry(asn1Tags, "encoding single-ASN1-type");
        asn1Tags.Get_Tag(inTagdata, 0);
        flags[3] = inTagdata.blnUndefinedLength;
        embedded->NewInterpretBER(asn1Tags, 0);
        static constexpr const char* kMissing[] = {
            "Error : DUI 'encoding single-ASN1-type' is EOC encoded but without EOC Tag.",
            "Error : DUI 'direct-reference' is EOC encoded but without EOC Tag.",
            "Error : DUI 'EXTERNAL' is EOC encoded but without EOC Tag.",
            "Error : DUI 'first-tag' is EOC encoded but without EOC Tag."};
        for (int k = 3; k >= 0; --k) {
            if (flags[k] != -1) continue;
            ReadNextTagBER(asn1Tags, inTagdata, 0, none);
            if (!IsEocEntry(inTagdata)) Report(kMissing[k]);
        }
        return 1;
    }
    asn1Tags.Get_Tag(inTagdata, 0);
    const int16_t flag = inTagdata.blnUndefinedLength;
    embedded->NewInterpretBER(asn1Tags, 0);
    if (flag == -1) {
        ReadNextTagBER(asn1Tags, inTagdata, 0, none);
        if (!IsEocEntry(inTagdata))
            Report("Error : DUI 'first-tag' is EOC encoded but without EOC Tag.");
    }
    return 1;
}

int16_t CAsn1Def::HandleExtensionContainer(CTagData& inTagdata, CASN1& asn1Tags, BerSeqState& st) {
    Asn1Host& host = refParentCAsn1Mod->Host();
    OptionSet* options = host.Options();
    const std::string oid =
        asn1Tags.Get_OID(asn1Tags.InterpretationCursor(), st.intCurrentSeqEndTagIndex);
    std::string name;
    std::string acn;
    if (options && options->GetAutoHaldoMapV3ExtConResolve() &&
        oid == options->GetAutoHaldoMapV3ExtConResolveExtConOid() &&
        asn1Tags.FindParameter(1, "application-context-name", acn, 0, -1) == -1 &&
        acn == options->GetAutoHaldoMapV3ExtConResolveAtiResTypeAcnOid()) {
        name = options->GetAutoHaldoMapV3ExtConResolveAtiResTypeAsn1Module();
    } else if (!oid.empty()) {
        name = TcapUser().Get_ExtensionContainerModuleFile(oid);
    }
    if (!oid.empty() && !name.empty()) {
        const std::string path =
            (host.ProgramFolder() / "ASN1" / "MAP" / "V3" / "ExtCon" / name).string();
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            name.clear();
        } else if (auto embedded = ReadEmbeddedStore(host, path); !embedded) {
            Report("Error : No definition found in ASN1 module " + path + ".");
        } else {
            int16_t flags[3] = {};
            asn1Tags.Get_Tag(inTagdata, 0);
            flags[0] = inTagdata.blnUndefinedLength;
            LabelEntry(asn1Tags, "privateExtensionList");
            asn1Tags.Get_Tag(inTagdata, 0);
            flags[1] = inTagdata.blnUndefinedLength;
            LabelEntry(asn1Tags, "");
            asn1Tags.Get_Tag(inTagdata, 0);
            LabelEntry(asn1Tags, "extId");
            asn1Tags.Get_Tag(inTagdata, 0);
            flags[2] = inTagdata.blnUndefinedLength;
            LabelEntry(asn1Tags, "extType");
            embedded->NewInterpretBER(asn1Tags, 0);
            static constexpr const char* kMissing[] = {
                "Error : ExtensionContainer 'extensionContainer' is EOC encoded but without EOC "
                "Tag.",
                "Error : ExtensionContainer 'privateExtensionList' is EOC encoded but without EOC "
                "Tag.",
                "Error : ExtensionContainer 'extType' is EOC encoded but without EOC Tag."};
            for (int k = 2; k >= 0; --k) {
                if (flags[k] != -1) continue;
                asn1Tags.Get_Tag(inTagdata, 0);
                if (IsEocEntry(inTagdata))
                    LabelEntry(asn1Tags, "EOC Tag");
                else
                    Report(kMissing[k]);
            }
        }
    }
    if (!name.empty()) return 1;
    for (;;) {
        LabelEntry(asn1Tags, "Can not label tags in 'extensionContainer'");
        if (asn1Tags.InterpretationCursor() >= st.intCurrentSeqEndTagIndex ||
            asn1Tags.NoMoreTags() == -1)
            break;
        asn1Tags.Get_Tag(inTagdata, 0);
    }
    return LabelAsn1TypeBER(inTagdata, asn1Tags);
}

}  // namespace quorvan
