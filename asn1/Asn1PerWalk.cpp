// The PER walk: decodes one value against the definitions, type by type,
// reading through CAsn1PER and recording the decoded tree in it.
#include <algorithm>
#include <vector>

#include "asn1/Asn1Class.h"
#include "asn1/Asn1Def.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "asn1/Asn1Util.h"
#include "platform/UserInterface.h"

namespace quorvan {

namespace {

bool IsMarker(const CAsn1Def& d) {
    return d.Get_VarTagType() == "...";
}

std::string StripBraces(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '{' && c != '}' && c != ' ') out += c;
    return out;
}

// The bounds written on the definition itself, parameter names replaced by
// their actual values for this decoding.
PerBounds OwnBounds(const CAsn1Def& d, const PerFrame& f) {
    const CTagDefinition& t = d.DefTag;
    PerBounds b;
    if (t.SizeMin.empty() && t.SizeMax.empty() && t.SizeFlag != -1 && t.SizeVarFlag != -1) return b;
    b.given = true;
    b.min = t.SizeMin;
    b.max = t.SizeMax;
    b.extensible = t.blnSizeExtended == -1;
    if (const std::string* v = f.Lookup(b.min)) b.min = *v;
    if (const std::string* v = f.Lookup(b.max)) b.max = *v;
    return b;
}

PerBounds Effective(const CAsn1Def& d, const PerFrame& f, const PerBounds* inherited) {
    PerBounds b = OwnBounds(d, f);
    if (!b.given && inherited) return *inherited;
    return b;
}

// The actual parameters of a reference, resolved in the frame it is read in.
PerFrame FrameFor(const CAsn1Def& reference, const CAsn1Def& target, const PerFrame& f) {
    PerFrame out;
    out.owner = &target;
    for (const auto& para : reference.InOutParas()) {
        const std::string name = StripBraces(para);
        const std::string* v = f.Lookup(name);
        out.values.push_back(v ? *v : name);
    }
    return out;
}

// An open type around one value: its length is read first and decoding
// resumes at its end whatever the value took.
struct OpenSpan {
    bool on = false;
    int64_t start = 0;
    int64_t end = 0;
};

class Walk {
  public:
    Walk(CAsn1Def& d, CAsn1PER& r, const PerFrame& f, const PerBounds* inherited)
        : d_(d), r_(r), f_(f), inherited_(inherited) {}

    int16_t Run(int16_t& s);

  private:
    CASN1MOD* Store() const { return d_.refParentCAsn1Mod; }
    OpenSpan Open(const char* type);
    void Close(const OpenSpan& span, int16_t& result, bool quoted = false);
    int16_t Choice(int16_t& s);
    int16_t Sequence(int16_t& s, CAsn1Def& holder);
    int16_t SequenceOf();
    int16_t Enumerated();
    int16_t Integer();
    int16_t Boolean();
    int16_t Null();
    int16_t String();
    int16_t Reference();
    int16_t ClassComponent(CAsn1Def& comp, PerClassState& state, bool& failed);

    CAsn1Def& d_;
    CAsn1PER& r_;
    const PerFrame& f_;
    const PerBounds* inherited_;
};

OpenSpan Walk::Open(const char* type) {
    OpenSpan span;
    if (!Store() || Store()->GetOpenType(0) != -1) return span;
    r_.SetLength(-1, type, "-openTypeLen");
    const int32_t length = r_.ReadOpenTypeLength();
    span.on = true;
    span.start = r_.BitPosition();
    span.end = span.start + int64_t{length} * 8;
    r_.PushLimit(span.end);
    return span;
}

void Walk::Close(const OpenSpan& span, int16_t& result, bool quoted) {
    if (!span.on) return;
    if (r_.Aligned()) r_.AlignOctetsAlways();
    const int64_t at = r_.BitPosition();
    const bool overran = r_.PastEnd();
    r_.PopLimit();
    // The contents of an open type are whole octets: UNALIGNED data may end
    // up to 7 bits before its end.
    // A value whose encoding is empty travels as one zero octet.
    const bool empty = at == span.start && span.end - span.start == 8;
    const bool matches =
        empty || (r_.Aligned() ? at == span.end : (at <= span.end && span.end - at < 8));
    if (!matches && !overran) {
        r_.Error(quoted ? "Error : OpenType length does not match the number of octets read under "
                          "OpenType. Definition '" +
                              d_.DefName + ","
                        : "Error : OpenType length does not match the number of octets read under "
                          "OpenType. Definition " +
                              d_.DefName);
        // Decoding goes on at the end of the open type.
        (void)result;
    }
    r_.SetBitPosition(span.end);
}

int16_t Walk::Run(int16_t& s) {
    const std::string& type = d_.DefTag.Asn1Type;
    if (s == -1) {
        r_.StartPER(d_);
        // Whatever its type, the first definition starts entry 1.
        if (type != "CHOICE" && type != "SEQUENCE") r_.StartNewTag(d_, -1);
    }
    int16_t countFailure = -1;
    if (d_.IsParameterised() == -1 &&
        (f_.owner != &d_ || f_.values.size() != d_.ParaNames().size())) {
        r_.Error(
            "Error : Output Parameter count from preivious definition\nnot same as input "
            "parameter count of current definition");
        countFailure = 0;
    }
    int16_t result = 0;
    if (type == "CHOICE") {
        result = Choice(s);
    } else if (type == "SEQUENCE") {
        if (s == -1) {
            r_.StartNewTag(d_, -1);
            s = 0;
        }
        result = Sequence(s, d_);
    } else if (type == "SEQUENCE OF") {
        result = SequenceOf();
    } else if (type == "ENUMERATED") {
        result = Enumerated();
    } else if (type == "INTEGER") {
        result = Integer();
    } else if (type == "BOOLEAN") {
        result = Boolean();
    } else if (type == "NULL") {
        result = Null();
    } else if (type == "BIT STRING" || type == "OCTET STRING" || type == "IA5String" ||
               type == "OBJECT IDENTIFIER") {
        result = String();
    } else if (type.empty()) {
        result = Reference();
    } else {
        return 0;
    }
    return countFailure == 0 ? 0 : result;
}

int16_t Walk::Choice(int16_t& s) {
    if (s == -1) r_.StartNewTag(d_, -1);
    r_.SetTagType(d_);
    OpenSpan span = Open("CHOICE");
    const std::size_t count = d_.SubDefCount();
    std::size_t marker = count;
    for (std::size_t i = 0; i < count; ++i)
        if (IsMarker(d_.SubDef(i))) {
            marker = i;
            break;
        }
    int64_t index = 0;
    std::size_t base = 0;
    bool addition = false;
    if (marker < count) {
        r_.SetExtension(-1, "CHOICE-ext");
        if (r_.ReadBits(1) == 1) {
            // An addition: its index is a normally small number and its
            // value an open type.
            addition = true;
            base = marker + 1;
            r_.SetValue(-1, "CHOICE-val");
            index = r_.ReadNormallySmallNumber();
        }
    }
    if (!addition) {
        const std::size_t n = marker;
        r_.SetValue(-1, "CHOICE-val");
        index =
            n < 2
                ? 0
                : static_cast<int64_t>(r_.ReadBits(CAsn1PER::GetNoOfBits(static_cast<int64_t>(n))));
        if (static_cast<std::size_t>(index) >= n) index = static_cast<int64_t>(count);  // beyond
    }
    r_.Set_CurrTagDataValue(std::to_string(index));
    const std::size_t chosen = base + static_cast<std::size_t>(std::max<int64_t>(index, 0));
    int16_t result = 0;
    if (index < 0 || chosen >= count || IsMarker(d_.SubDef(chosen))) {
        r_.Error("Error : Data value greater than CHOICE(s)");
        if (addition) {
            // An unknown addition is passed over whole.
            const int32_t length = r_.ReadOpenTypeLength();
            r_.SetBitPosition(r_.BitPosition() + int64_t{length} * 8);
        }
        Close(span, result, true);
        return 0;
    }
    CAsn1Def& comp = d_.SubDef(chosen);
    const std::string& ct = comp.DefTag.Asn1Type;
    // The index is the entry's value first: the alternative's name, whether
    // added here or by the walk of a referenced type, carries it into the
    // label ("c alt 1 :").
    r_.AddTagValue(std::to_string(index));
    if (comp.ValidVarName == -1 && comp.Get_ValidVarTagType() != -1 &&
        (ct == "SEQUENCE" || ct == "SEQUENCE OF" || ct == "INTEGER" || ct == "CHOICE" ||
         ct == "OCTET STRING" || ct == "OBJECT IDENTIFIER"))
        r_.AddTagPrintName(comp.VarName);
    if (addition && Store()) Store()->SetOpenType(-1);
    int16_t start = 0;
    result = comp.InterpretAsn1PER(r_, start, f_);
    Close(span, result, true);
    return result;
}

int16_t Walk::ClassComponent(CAsn1Def& comp, PerClassState& state, bool& failed) {
    const std::string& text = comp.Get_VarTagType();
    if (state.cls) return state.cls->InterPretParaPER(comp, r_, state);
    // The object set: a parameter of the definition being decoded.
    std::string set;
    if (const std::string* v = f_.Lookup(comp.TableConstraintSet())) set = *v;
    CAsn1Class* cls = nullptr;
    std::string input = set;
    if (!Store() || Store()->FindClassObject(text, cls, input) != -1 || !cls) {
        r_.Error("Error : Can not find CLASS definition for '" + text + "'.");
        failed = true;
        return 0;
    }
    PerClassState fresh;
    if (cls->FindClassObject(text, set, fresh) != -1) {
        r_.Error("Error : Can not find CLASS definition for '" + text + "'.");
        failed = true;
        return 0;
    }
    const int16_t r = cls->InterPretParaPER(comp, r_, fresh);
    if (r == -1) {
        state = fresh;
        return -1;
    }
    r_.Error(set.empty()
                 ? "Error : Unable to interpret CLASS parameter '" + text + "'."
                 : "Error : Unable to interpret CLASS parameter '" + text + "'. Object = " + set);
    failed = true;
    return 0;
}

int16_t Walk::Sequence(int16_t& s, CAsn1Def& holder) {
    (void)s;
    r_.StartNewConstructor();
    OpenSpan span = Open("SEQUENCE");
    const std::size_t count = holder.SubDefCount();
    // Root components only: those after an extension marker (up to a second
    // marker) are additions.
    std::vector<int16_t> presence;
    std::vector<std::size_t> root;
    int16_t extension = 0;
    bool inAdditions = false;
    for (std::size_t j = 0; j < count; ++j) {
        const CAsn1Def& c = holder.SubDef(j);
        if (IsMarker(c)) {
            extension = -1;
            inAdditions = !inAdditions;
            continue;
        }
        if (inAdditions) continue;
        root.push_back(j);
        presence.push_back(c.DefTag.OptionalFlag == -1 ? -1 : 0);
    }
    int16_t result = -1;
    bool failed = false;
    const bool anyOptional = std::find(presence.begin(), presence.end(), -1) != presence.end();
    if (anyOptional || extension == -1) {
        r_.ReadSequenceExtOptFlags(extension, presence);
        if (extension == -1) {
            r_.Error("Error : Can not handle 'EXTENSION' in 'SEQUENCE'");
            failed = true;
        }
    }
    PerClassState classState;
    for (std::size_t k = 0; k < root.size(); ++k) {
        CAsn1Def& comp = holder.SubDef(root[k]);
        if (comp.DefTag.OptionalFlag != 0 && presence[k] != -1) continue;
        if (r_.PastEnd()) break;
        r_.SetTagType(holder);
        r_.StartNewTag(holder, 0);
        if (comp.ValidVarName == -1 && comp.Get_ValidVarTagType() != -1 &&
            !comp.DefTag.Asn1Type.empty())
            r_.AddTagPrintName(comp.VarName);
        if (comp.Get_VarTagType().find(".&") != std::string::npos) {
            bool stop = false;
            result = ClassComponent(comp, classState, stop);
            if (stop) {
                failed = true;
                break;
            }
            continue;
        }
        int16_t start = 0;
        result = comp.InterpretAsn1PER(r_, start, f_);
        if (result == 0) break;
    }
    Close(span, result);
    r_.CloseConstructor();
    return failed ? 0 : result;
}

int16_t Walk::SequenceOf() {
    OpenSpan span = Open("SEQUENCE OF");
    const PerBounds b = Effective(d_, f_, inherited_);
    int16_t failed = 0;
    if (b.extensible) {
        r_.SetExtension(-1, "SEQUENCE OF-ext");
        if (r_.ReadBits(1) == 1) {
            r_.Error("Error : Can not handle 'SEQUENCE OF' SIZE extension");
            failed = -1;
        }
    }
    int64_t count = 0;
    const bool fixed = !b.max.empty() && (b.min.empty() || b.min == b.max);
    if (fixed) {
        r_.SetLength(-1, "SEQUENCE OF-length not encoded");
        count = std::atoll(b.max.c_str());
    } else {
        count = r_.GetSequenceOfSize(d_, b);
    }
    r_.StartNewConstructor();
    // An empty list (a size of 0) is a complete value: the walk goes on
    // with the components after it.
    int16_t result = -1;
    if (count > 100) {
        platform::MessageBox box;
        box.text = "More than 100 iterations (=" + std::to_string(count) + ") for 'SEQUENCE OF' " +
                   d_.Get_VarTagType() + "\n\nDo you want to continue?";
        box.buttons = platform::BoxButtons::YesNo;
        box.icon = platform::BoxIcon::Error;
        box.defaultAnswer = platform::BoxAnswer::No;
        box.unattendedAnswer = platform::BoxAnswer::Yes;
        if (r_.Host().Ui().ShowMessage(box) == platform::BoxAnswer::No) count = -1;
    }
    for (int64_t i = 0; i < count; ++i) {
        if (r_.PastEnd()) break;
        int16_t start = 0;
        if (d_.ValidDefRefPointer == -1 && d_.defRefPointer) {
            CAsn1Def& target = *d_.defRefPointer;
            r_.SetTagType(d_);
            r_.StartNewTag(d_, 0);
            if (target.ValidVarName == -1 && target.Get_ValidVarTagType() != -1 &&
                !target.DefTag.Asn1Type.empty())
                r_.AddTagPrintName(target.VarName);
            const PerFrame frame = FrameFor(d_, target, f_);
            result = target.InterpretAsn1PER(r_, start, frame);
        } else if (d_.Get_ValidVarTagType() == -1 && d_.Get_VarTagType() == "INTEGER") {
            r_.SetTagType(d_);
            const OpenSpan inner = Open("INTEGER");
            CAsn1Def& element = d_;
            PerBounds none;
            result = r_.ReadDefinitionValue(element, none, "INTEGER");
            if (result == -1) {
                r_.AddTagValue(r_.Get_CurrTagDataValue());
            }
            Close(inner, result);
        } else if (d_.Get_ValidVarTagType() == -1 && d_.Get_VarTagType() == "SEQUENCE") {
            r_.SetTagType(d_);
            r_.StartNewTag(d_, 0);
            result = Sequence(start, d_);
        } else if (d_.Get_ValidVarTagType() == -1) {
            r_.Error("Error : 'defRefPointer = False', VarTagType = " + d_.Get_VarTagType());
            result = 0;
        } else {
            r_.Error("Error : 'defRefPointer = False'");
            result = 0;
        }
        if (result == 0) {
            r_.Error("Error : Interpretation failed");
            break;
        }
    }
    if (count < 0) result = 0;
    Close(span, result);
    r_.CloseConstructor();
    return failed == -1 ? 0 : result;
}

int16_t Walk::Enumerated() {
    r_.SetTagType(d_);
    OpenSpan span = Open("ENUMERATED");
    const CTagDefinition& t = d_.DefTag;
    const int items = t.intEnumeratedArrIndex;
    int marker = items;
    for (int k = 0; k < items; ++k)
        if (t.GetEnumerationIndexLabel(k) == "...") {
            marker = k;
            break;
        }
    // The index is the item's rank in value order, among the root items or
    // among the additions.
    auto ranked = [&](int from, int to) {
        std::vector<int> order;
        for (int k = from; k < to; ++k) order.push_back(k);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return t.Get_EnumeratedValue(a) < t.Get_EnumeratedValue(b);
        });
        return order;
    };
    std::vector<int> order;
    int64_t index = 0;
    int16_t result = -1;
    bool addition = false;
    if (marker < items) {
        r_.SetExtension(-1, "ENUMERATED-ext");
        if (r_.ReadBits(1) == 1) {
            addition = true;
            if (marker + 1 >= items) {
                r_.Error("Error : Extended 'ENUMERATED' does not have extension definitions.");
                Close(span, result);
                return 0;
            }
            order = ranked(marker + 1, items);
            r_.SetLength(-1, "ENUMERATED-val");
            index = r_.ReadNormallySmallNumber();
        }
    }
    if (!addition) {
        order = ranked(0, marker);
        const int n = marker;
        if (n < 2) {
            r_.SetLength(-1, "ENUMERATED-val not encoded");
        } else {
            r_.SetLength(-1, "ENUMERATED-val");
            index = static_cast<int64_t>(r_.ReadBits(CAsn1PER::GetNoOfBits(n)));
        }
    }
    r_.Set_CurrTagDataValue(std::to_string(index));
    r_.AddTagValue(std::to_string(index));
    if (index >= 0 && index < static_cast<int64_t>(order.size()))
        r_.AddTagValueName(t.GetEnumerationIndexLabel(order[static_cast<std::size_t>(index)]));
    Close(span, result);
    return result;
}

int16_t Walk::Integer() {
    r_.SetTagType(d_);
    OpenSpan span = Open("INTEGER");
    int16_t result = r_.ReadDefinitionValue(d_, Effective(d_, f_, inherited_));
    if (result == -1) {
        const std::string value = r_.Get_CurrTagDataValue();
        r_.AddTagValue(value);
        if (d_.DefTag.intIntegerArrIndex > 0) {
            const std::string label = d_.DefTag.Get_IntegerLabel(std::atoi(value.c_str()));
            if (!label.empty()) r_.AddTagValueName(label);
        }
    }
    Close(span, result);
    return result;
}

int16_t Walk::Boolean() {
    OpenSpan span = Open("BOOLEAN");
    r_.SetValue(-1, "BOOLEAN-val");
    const std::string bit = r_.ReadBits(1) ? "1" : "0";
    r_.Set_CurrTagDataValue(bit);
    r_.AddTagValue(bit);
    r_.AddTagValueName(bit == "1" ? "TRUE" : "FALSE");
    int16_t result = -1;
    Close(span, result);
    return result;
}

int16_t Walk::Null() {
    OpenSpan span = Open("NULL");
    r_.SetValue(-1, "NULL-val not encoded");
    if (d_.ValidVarName == -1) r_.AddTagPrintName(d_.VarName);
    r_.AddTagValueName("NULL");
    int16_t result = -1;
    if (span.on) {
        result = r_.ReadDefinitionValue(d_, PerBounds{});
        Close(span, result);
    }
    return result;
}

int16_t Walk::String() {
    r_.SetTagType(d_);
    OpenSpan span = Open(d_.DefTag.Asn1Type.c_str());
    int16_t result = r_.ReadDefinitionValue(d_, Effective(d_, f_, inherited_));
    if (result == -1) {
        const std::string value = r_.Get_CurrTagDataValue();
        r_.AddTagValue(value);
        // An object identifier also shows its arcs.
        if (d_.DefTag.Asn1Type == "OBJECT IDENTIFIER" && value.size() >= 3) {
            const std::string arcs = ConvertHexOIDToDec(value.substr(1, value.size() - 3));
            if (!arcs.empty()) r_.AddTagValueName(arcs);
        }
    }
    Close(span, result);
    return result;
}

int16_t Walk::Reference() {
    if (d_.ValidVarName == -1) r_.AddTagPrintName(d_.VarName);
    if (d_.ValidDefRefPointer != -1 || !d_.defRefPointer) {
        r_.Error("Error : 'defRefPointer = False'");
        return 0;
    }
    CAsn1Def& target = *d_.defRefPointer;
    // A size written on the reference serves the definition it names.
    const PerBounds own = OwnBounds(d_, f_);
    const PerBounds* pass = own.given ? &own : inherited_;
    const PerFrame frame = FrameFor(d_, target, f_);
    int16_t start = 0;
    return target.InterpretAsn1PER(r_, start, frame, pass);
}

}  // namespace

int16_t CAsn1Def::InterpretAsn1PER(CAsn1PER& cPer, int16_t& start, const PerFrame& frame,
                                   const PerBounds* inherited) {
    // Data that has run out ends the descent.
    if (cPer.PastEnd()) return 0;
    if (!cPer.Enter()) {
        cPer.Error("Error : ASN.1 definitions nested too deeply at " + DefName + ".");
        return 0;
    }
    Walk walk(*this, cPer, frame, inherited);
    const int16_t result = walk.Run(start);
    cPer.Leave();
    return result;
}

std::string CAsn1Def::FindAsn1TypeForAsn1VarName(std::string_view strParaVarName,
                                                 std::string_view strParaIdName,
                                                 std::string& strIdValue, int depth) {
    // References that lead back to where they started (A ::= B, B ::= A) or
    // a chain deeper than any module writes end as an unknown type.
    constexpr int kMaxChain = 100;
    if (depth >= kMaxChain) {
        ShowBox("Error : ");
        return {};
    }
    const std::string& type = DefTag.Asn1Type;
    if (type == "SEQUENCE") {
        if (arrSubDefs_.empty()) {
            ShowBox("Error : ");
            return {};
        }
        for (auto& sub : arrSubDefs_)
            if (sub->VarName == strParaVarName)
                return sub->FindAsn1TypeForAsn1VarName(strParaVarName, strParaIdName, strIdValue,
                                                       depth + 1);
        return {};
    }
    if (type == "INTEGER") return "INTEGER";
    if (type == "ENUMERATED") {
        strIdValue.clear();
        for (int k = 0; k < DefTag.intEnumeratedArrIndex; ++k)
            if (DefTag.GetEnumerationIndexLabel(k) == strParaIdName) strIdValue = std::to_string(k);
        return "ENUMERATED";
    }
    if (ValidDefRefPointer == -1 && defRefPointer)
        return defRefPointer->FindAsn1TypeForAsn1VarName(strParaVarName, strParaIdName, strIdValue,
                                                         depth + 1);
    ShowBox("Error : ");
    return {};
}

}  // namespace quorvan
