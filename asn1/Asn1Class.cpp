#include "asn1/Asn1Class.h"

#include <algorithm>
#include <cstdlib>

#include "asn1/Asn1Def.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "asn1/Asn1Util.h"
#include "framework/Conversions.h"

namespace quorvan {

namespace {

constexpr int kClassTokenLimit = 1000;

std::string Trim(std::string_view text) {
    return std::string(TrimText(text, " "));
}

bool IsSeparator(std::string_view t) {
    return t == "{" || t == ":" || t == ",";
}

// The first words of the built-in types that an object may give as the value
// of a type field, in place of a type reference.
bool IsBuiltinTypeStart(std::string_view word) {
    static constexpr std::string_view kWords[] = {"NULL",      "BOOLEAN", "INTEGER", "ENUMERATED",
                                                  "IA5String", "OCTET",   "BIT",     "OBJECT"};
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

bool IsBuiltinTypeText(std::string_view text) {
    return IsBuiltinTypeStart(text.substr(0, text.find(' ')));
}

}  // namespace

CAsn1Class::CAsn1Class(Asn1Host* host) : host_(host) {}

CAsn1Class::~CAsn1Class() = default;

void CAsn1Class::ShowBox(std::string text) {
    if (host_) host_->ShowOk(std::move(text));
}

std::string CAsn1Class::GetClassName() const {
    return Trim(strClassName_);
}

int16_t CAsn1Class::FieldNumber(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name) return static_cast<int16_t>(i + 1);
    return 0;
}

void CAsn1Class::SaveClassDefinition(CTOKEN& tokens) {
    strClassName_ = tokens.GetToken(0);
    if (IsUpperCaseName(strClassName_) != -1) return;
    int read = 0;
    auto next = [&]() -> std::string {
        if (++read > kClassTokenLimit) return {};
        return tokens.Get_NextToken(-1);
    };
    std::string token;
    do {
        token = next();
    } while (!token.empty() && token != "{");
    if (token.empty()) return;
    // The field list.
    for (;;) {
        token = next();
        if (token.empty()) return;
        if (token == "}") break;
        if (token[0] != '&') continue;
        Field field;
        field.name = token.substr(1);
        const std::string after = tokens.Peek_NextToken();
        if (after == "OPTIONAL" || after == "UNIQUE") {
            field.attr = next();
        } else if (after != "," && after != "}" && !after.empty()) {
            field.type = next();
            const std::string attr = tokens.Peek_NextToken();
            if (attr == "DEFAULT") {
                next();
                field.attr = "DEFAULT " + next();
            } else if (attr != "," && attr != "{" && attr != "}" && !attr.empty()) {
                field.attr = next();
            }
        }
        fields_.push_back(std::move(field));
        // Whatever else the field says, up to its ",".
        int depth = 0;
        for (;;) {
            const std::string t = tokens.Peek_NextToken();
            if (t.empty()) return;
            if (depth == 0 && (t == "," || t == "}")) break;
            // Past the token limit nothing more is taken: the definition ends.
            if (next().empty()) return;
            if (t == "{" || t == "(") ++depth;
            if ((t == "}" || t == ")") && depth > 0) --depth;
        }
    }
    // The syntax block.
    std::string words;
    int groups = 0;
    for (;;) {
        token = next();
        if (token.empty() || token == "}") break;
        if (token == "WITH" || token == "SYNTAX" || token == "{") continue;
        if (token == "[") {
            ++groups;
            continue;
        }
        if (token == "]") {
            if (groups == 0)
                ShowBox("Error : CLASS storage, closing ']' without opening '['");
            else
                --groups;
            continue;
        }
        if (token[0] == '&') {
            syntax_.push_back({token.substr(1), words});
            words.clear();
            continue;
        }
        if (!words.empty()) words += ' ';
        words += token;
    }
}

int16_t CAsn1Class::IsSyntaxPhrase(std::string_view text) const {
    for (const auto& entry : syntax_)
        if (entry.phrase == text) return -1;
    return 0;
}

int16_t CAsn1Class::SaveClassObjectParameter(std::string_view phrase, std::string_view value) {
    for (const auto& entry : syntax_) {
        if (entry.phrase != phrase) continue;
        // The entry belongs to the field its "&" reference names.
        const int16_t k = FieldNumber(entry.field);
        if (k == 0 || objects_.empty()) return 0;
        ObjectRecord& record = objects_.back();
        if (fields_[static_cast<std::size_t>(k - 1)].attr == "UNIQUE")
            record.id = std::string(value);
        Slot slot;
        slot.intSlotField = k;
        slot.strSlotValue = std::string(value);
        record.slots.push_back(std::move(slot));
        return -1;
    }
    return 0;
}

std::string CAsn1Class::ReadBracedValue(CTOKEN& tokens) {
    std::string out;
    std::string previous;
    int depth = 0;
    for (;;) {
        const std::string t = tokens.ReadOneToken();
        if (t.empty()) break;
        if (t == "{") ++depth;
        const bool item = t != "{" && t != "}" && t != ":" && t != ",";
        if (item && !previous.empty() && !IsSeparator(previous) && previous != "}") out += ':';
        out += t;
        previous = t;
        if (t == "}" && --depth <= 0) break;
    }
    return out;
}

bool CAsn1Class::IsTypeFieldPhrase(std::string_view phrase) const {
    for (const auto& entry : syntax_) {
        if (entry.phrase != phrase) continue;
        const int16_t k = FieldNumber(entry.field);
        return k != 0 && fields_[static_cast<std::size_t>(k - 1)].type.empty();
    }
    return false;
}

std::string CAsn1Class::ReadTypeValue(CTOKEN& tokens, const std::string& first) {
    std::string text = first;
    auto append = [&](const std::string& t) {
        if (!(text.ends_with('(') || t == ")" || t == ",")) text += ' ';
        text += t;
    };
    // The second word of a two-word type.
    const std::string second = tokens.Peek_NextToken();
    if (((first == "OCTET" || first == "BIT") && second == "STRING") ||
        (first == "OBJECT" && second == "IDENTIFIER"))
        append(tokens.ReadOneToken());
    // Named numbers, items or bits, then the constraints, each balanced. A
    // group left open ends at the end of the object ("}" of a constraint,
    // "|"), which stays to be read.
    auto group = [&](const std::string& open, const std::string& close) {
        int depth = 0;
        do {
            const std::string next = tokens.Peek_NextToken();
            if (next.empty() || next == "|" || (open == "(" && next == "}")) return;
            const std::string t = tokens.ReadOneToken();
            if (t == open) ++depth;
            if (t == close) --depth;
            append(t);
        } while (depth > 0);
    };
    if (tokens.Peek_NextToken() == "{") group("{", "}");
    while (tokens.Peek_NextToken() == "(") group("(", ")");
    return text;
}

void CAsn1Class::ReadInformationObject(CTOKEN& tokens) {
    objects_.back().name = tokens.GetToken(0);
    if (tokens.GetToken(2) != "::=" || tokens.GetToken(3) != "{") {
        ShowBox("Error : While saving CLASS object " + tokens.GetToken(0));
        return;
    }
    tokens.ReadOneToken();  // "{"
    std::string phrase;
    for (;;) {
        const std::string t = tokens.Peek_NextToken();
        if (t.empty() || t == "}") break;
        std::string value;
        if (t == "{") {
            value = ReadBracedValue(tokens);
        } else {
            tokens.ReadOneToken();
            if (IsUpperCaseName(t) == -1 && !(IsSyntaxPhrase(phrase) == -1)) {
                phrase += phrase.empty() ? t : " " + t;
                continue;
            }
            value =
                IsBuiltinTypeStart(t) && IsTypeFieldPhrase(phrase) ? ReadTypeValue(tokens, t) : t;
        }
        SaveClassObjectParameter(phrase, value);
        phrase.clear();
    }
}

void CAsn1Class::ReadObjectSet(CTOKEN& tokens) {
    const std::string name = tokens.GetToken(0);
    const bool nested = tokens.GetToken(2) == "::=" && tokens.GetToken(3) == "{" &&
                        (tokens.GetToken(4) == "{" || tokens.GetToken(4) == "...");
    if (!nested) return;
    if (tokens.GetToken(4) == "..." && tokens.GetToken(5) == "}") {
        emptySets_.push_back(name);
        return;
    }
    for (const auto& set : sets_) {
        if (set.name == name) {
            ShowBox("Error : Object ID already stored");
            break;
        }
    }
    ObjectRecord& record = objects_.back();
    const auto firstSlot = static_cast<int16_t>(record.slots.size() + 1);
    tokens.ReadOneToken();  // the outer "{"
    bool inObject = false;
    std::string phrase;
    for (;;) {
        const std::string t = tokens.Peek_NextToken();
        if (t.empty()) break;
        if (!inObject) {
            tokens.ReadOneToken();
            if (t == "}") break;
            if (t == "{") {
                inObject = true;
                phrase.clear();
            }
            continue;  // "|", "...", ","
        }
        if (t == "}") {
            tokens.ReadOneToken();
            inObject = false;
            continue;
        }
        std::string value;
        if (t == "{") {
            value = ReadBracedValue(tokens);
        } else {
            tokens.ReadOneToken();
            if (IsUpperCaseName(t) == -1 && IsSyntaxPhrase(phrase) != -1) {
                phrase += phrase.empty() ? t : " " + t;
                continue;
            }
            value =
                IsBuiltinTypeStart(t) && IsTypeFieldPhrase(phrase) ? ReadTypeValue(tokens, t) : t;
        }
        SaveClassObjectParameter(phrase, value);
        phrase.clear();
    }
    ObjectSet set;
    set.name = name;
    set.record = static_cast<int16_t>(objects_.size() - 1);
    set.firstSlot = firstSlot;
    set.lastSlot = static_cast<int16_t>(record.slots.size());
    sets_.push_back(std::move(set));
}

int16_t CAsn1Class::SaveClassObject(CTOKEN& clsToken) {
    if (clsToken.GetToken(1) != strClassName_ || strClassName_.empty()) return 0;
    objects_.emplace_back();
    // A class that is not all capitals has no fields: its objects are taken
    // and store nothing.
    if (fields_.empty()) return -1;
    if (isAlphaLowerCase(clsToken.GetToken(0)) == -1)
        ReadInformationObject(clsToken);
    else
        ReadObjectSet(clsToken);
    return -1;
}

}  // namespace quorvan

// ---- Linking and PER decoding ----

namespace quorvan {

namespace {

bool StartsLower(std::string_view text) {
    return !text.empty() && text[0] >= 'a' && text[0] <= 'z';
}

}  // namespace

std::string CAsn1Class::FieldOf(const Slot& slot) const {
    if (slot.intSlotField < 1 || static_cast<std::size_t>(slot.intSlotField) > fields_.size())
        return {};
    return fields_[static_cast<std::size_t>(slot.intSlotField - 1)].name;
}

bool CAsn1Class::IsUnique(int16_t field) const {
    return field >= 1 && static_cast<std::size_t>(field) <= fields_.size() &&
           fields_[static_cast<std::size_t>(field - 1)].attr == "UNIQUE";
}

std::string CAsn1Class::ObjectWithId(int32_t value, std::string_view field, CASN1MOD& store,
                                     CAsn1Def*& type) const {
    type = nullptr;
    const int16_t fieldNumber = FieldNumber(field);
    for (const ObjectRecord& record : objects_) {
        if (record.name.empty() || record.id.empty()) continue;
        // "local:56" names the alternative of the code's CHOICE.
        std::string id = record.id.substr(record.id.rfind(':') + 1);
        if (StartsLower(id)) {
            CAsn1Def* named = nullptr;
            if (store.FindDefinitionByVarName(id, named, 0) != -1 || !named) continue;
            id = named->DefTag.strDefValue;
        }
        char* end = nullptr;
        const long number = std::strtol(id.c_str(), &end, 10);
        if (id.empty() || *end != '\0' || number != value) continue;
        for (const Slot& slot : record.slots) {
            if (fieldNumber == 0 || slot.intSlotField != fieldNumber) continue;
            CAsn1Def* found = nullptr;
            if (store.FindDefinitionByDefName(slot.strSlotValue, found, 0) == -1) type = found;
        }
        return record.name;
    }
    return {};
}

std::string CAsn1Class::LinkBracedId(const std::string& id) {
    int16_t unique = 0;
    for (std::size_t k = 0; k < fields_.size(); ++k)
        if (fields_[k].attr == "UNIQUE") {
            unique = static_cast<int16_t>(k + 1);
            break;
        }
    if (unique == 0) return {};
    CAsn1Def* def = fields_[static_cast<std::size_t>(unique - 1)].def;
    if (!def) {
        ShowBox("Error : UNIQUE parameter not found in CLASS " + GetClassName());
        return {};
    }
    std::string joined;
    std::size_t pos = 0;
    while (pos < id.size()) {
        const std::size_t end = id.find_first_of(",}", pos);
        std::string pair = id.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? id.size() : end + 1;
        std::erase(pair, '{');
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = pair.substr(0, colon);
        const std::string value = pair.substr(colon + 1);
        std::string index;
        const std::string type = def->FindAsn1TypeForAsn1VarName(name, value, index);
        std::string part;
        if (type == "INTEGER") {
            CAsn1Def* found = nullptr;
            if (def->refParentCAsn1Mod &&
                def->refParentCAsn1Mod->FindDefinitionByVarName(value, found, 0) == -1 && found)
                part = found->DefTag.strDefValue;
            else if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
                part = value;
            else
                ShowBox("Error : ");
        } else if (type == "ENUMERATED") {
            part = index;
        } else {
            ShowBox("Error : ASN1 Type not supported for 'CLASS' 'UNIQUE' definition. Name " +
                    name);
        }
        if (!joined.empty()) joined += ',';
        joined += part;
    }
    return joined;
}

CAsn1Def* CAsn1Class::BuiltinTypeDef(const std::string& text, CASN1MOD& store,
                                     const Asn1LinkIndex* index) {
    for (const auto& def : builtinDefs_)
        if (def->DefName == text) return def.get();
    auto def = std::make_unique<CAsn1Def>();
    def->refParentCAsn1Mod = &store;
    CTOKEN tokens;
    tokens.Parse("BuiltinType ::= " + text);
    int16_t recycle = 0;
    def->SaveDef(tokens, recycle, -1);
    if (recycle == -1 || def->DefTag.Asn1Type.empty()) return nullptr;
    // Named by its type, as the printout and error reports show it.
    def->DefName = text;
    const int16_t coding = store.GetAsn1CodingType();
    if (index) def->LinkThroughIndex(*index, coding == 2 || coding == 3);
    builtinDefs_.push_back(std::move(def));
    return builtinDefs_.back().get();
}

void CAsn1Class::UpdateClassLinksNew(CAsn1Def& cDef, const Asn1LinkIndex* index) {
    CASN1MOD* store = cDef.refParentCAsn1Mod;
    if (!store) return;
    for (auto& field : fields_) {
        if (field.type.empty()) continue;
        CAsn1Def* found = nullptr;
        if (store->FindDefinitionByDefName(field.type, found, 0) == -1 && found)
            field.def = found;
        else
            ShowBox("Error : CLASS Upadte : Can not find definition for " + field.type);
    }
    for (auto& record : objects_) {
        for (auto& slot : record.slots) {
            if (slot.intSlotField <= 0) continue;
            const Field& field = fields_[static_cast<std::size_t>(slot.intSlotField - 1)];
            CAsn1Def* found = nullptr;
            if (store->FindDefinitionByDefName(slot.strSlotValue, found, 0) == -1 && found) {
                slot.cSlotDef = found;
                slot.blnSlotDefValid = -1;
            } else if (field.type.empty() && IsBuiltinTypeText(slot.strSlotValue)) {
                // A built-in type given in place of a type reference.
                slot.cSlotDef = BuiltinTypeDef(slot.strSlotValue, *store, index);
                slot.blnSlotDefValid = slot.cSlotDef ? -1 : 0;
            } else if (StartsLower(slot.strSlotValue)) {
                if (field.def) {
                    slot.cSlotDef = field.def;
                    slot.blnSlotDefValid = -1;
                } else if (!field.type.empty()) {
                    ShowBox("Error : ");
                }
            }
            if (field.attr == "UNIQUE" && StartsLower(slot.strSlotValue)) {
                CAsn1Def* id = nullptr;
                if (store->FindDefinitionByVarName(slot.strSlotValue, id, 0) == -1 && id)
                    slot.strSlotIdValue = id->DefTag.strDefValue;
                else
                    ShowBox("Error : CLASS Update : Can not find definition for " +
                            slot.strSlotValue);
            } else if (field.attr == "UNIQUE") {
                slot.strSlotIdValue = slot.strSlotValue;
            }
        }
        if (record.id.empty()) continue;
        if (record.id.find(':') == std::string::npos) {
            CAsn1Def* id = nullptr;
            if (store->FindDefinitionByVarName(record.id, id, 0) == -1 && id &&
                id->VarName == record.id)
                record.idValue = id->DefTag.strDefValue;
            else if (record.id.find_first_not_of("0123456789") == std::string::npos)
                record.idValue = record.id;
            else
                ShowBox("Error : ");
        } else {
            record.idValue = LinkBracedId(record.id);
            for (auto& other : objects_)
                for (auto& slot : other.slots)
                    if (slot.strSlotValue == record.id) slot.strSlotIdValue = record.idValue;
        }
    }
}

int16_t CAsn1Class::FindClassObject(std::string_view strClassAndPara, std::string_view strInputPara,
                                    PerClassState& state) {
    state = PerClassState{};
    if (!strInputPara.empty()) {
        if (std::find(emptySets_.begin(), emptySets_.end(), strInputPara) != emptySets_.end()) {
            state.emptySet = std::string(strInputPara);
            state.cls = this;
            return -1;
        }
        if (sets_.empty()) {
            ShowBox("Error : CLASS identified by ID Selection not found. ID = '" +
                    std::string(strInputPara) + "'");
            return 0;
        }
        for (std::size_t k = 0; k < sets_.size(); ++k)
            if (sets_[k].name == strInputPara) state.selectedSet = static_cast<int>(k);
        if (state.selectedSet < 0) return 0;
    } else {
        const auto pos = strClassAndPara.find(".&");
        if (pos == std::string_view::npos || strClassAndPara.substr(0, pos) != GetClassName())
            return 0;
        if (FieldNumber(strClassAndPara.substr(pos + 2)) == 0) return 0;
    }
    state.cls = this;
    return -1;
}

int16_t CAsn1Class::DecodeWith(CAsn1Def* def, CAsn1PER& cPer) {
    if (!def) return 0;
    int16_t start = 0;
    return def->InterpretAsn1PER(cPer, start, PerFrame{});
}

int16_t CAsn1Class::DecodeSlot(const Slot& slot, const std::string& field, CAsn1PER& cPer) {
    const Field& f = fields_[static_cast<std::size_t>(slot.intSlotField - 1)];
    cPer.AddTagPrintName(field);
    if (f.type.empty()) {
        // An open type: the object names the value's type.
        if (slot.cSlotDef && slot.cSlotDef->refParentCAsn1Mod)
            slot.cSlotDef->refParentCAsn1Mod->SetOpenType(-1);
        cPer.AddTagValueName(slot.strSlotValue);
    }
    if (DecodeWith(slot.cSlotDef, cPer) == -1) return -1;
    ShowBox("Error : Interpretation failed.");
    return 0;
}

// A field whose object is not known: a typed field is read by its type, an
// open type is passed over whole.
int16_t CAsn1Class::DecodeUnmatched(const std::string& field, CAsn1PER& cPer) {
    const int16_t k = FieldNumber(field);
    if (k == 0) return 0;
    const Field& f = fields_[static_cast<std::size_t>(k - 1)];
    cPer.AddTagPrintName(field);
    if (!f.type.empty()) return DecodeWith(f.def, cPer);
    cPer.AddTagValueName("(not known)");
    cPer.SkipOpenType();
    return -1;
}

int16_t CAsn1Class::InterPretParaPER(CAsn1Def& cDef, CAsn1PER& cPer, PerClassState& state) {
    const std::string& ref = cDef.Get_VarTagType();
    const auto pos = ref.find(".&");
    if (pos == std::string::npos) return 0;
    const std::string field = ref.substr(pos + 2);
    const int16_t fieldNumber = FieldNumber(field);
    if (fieldNumber == 0) return 0;
    const Field& f = fields_[static_cast<std::size_t>(fieldNumber - 1)];
    if (!state.emptySet.empty()) {
        // A set without objects: each field is read by its type, an open
        // type passed over.
        const int16_t r = DecodeUnmatched(field, cPer);
        if (r == -1 && f.attr == "UNIQUE" && !state.uniqueDecoded) {
            state.uniqueValue = cPer.Get_CurrTagDataValue();
            state.uniqueDecoded = true;
            cPer.AddTagValueName("(not in " + state.emptySet + ")");
        }
        return r;
    }
    if (state.selectedSet >= 0) {
        const ObjectSet& set = sets_[static_cast<std::size_t>(state.selectedSet)];
        const ObjectRecord& record = objects_[static_cast<std::size_t>(set.record)];
        auto slotAt = [&](int n) -> const Slot& {
            return record.slots[static_cast<std::size_t>(n - 1)];
        };
        if (state.uniqueDecoded) {
            if (state.scanSlot > 0) {
                // The object's slots run from its id to the next id.
                for (int n = state.scanSlot; n <= set.lastSlot; ++n) {
                    const Slot& slot = slotAt(n);
                    if (n > state.scanSlot && IsUnique(slot.intSlotField)) break;
                    if (FieldOf(slot) == field && slot.blnSlotDefValid == -1)
                        return DecodeSlot(slot, field, cPer);
                }
            }
            return DecodeUnmatched(field, cPer);
        }
        // A class without a UNIQUE field selects no object: its open types
        // are passed over.
        if (f.attr != "UNIQUE" && f.type.empty()) return DecodeUnmatched(field, cPer);
        if (f.attr != "UNIQUE") {
            cPer.AddTagPrintName(field);
            if (!f.def) {
                ShowBox("Error : CLASS UNIQUE parameters has no link to ASN.1 definition");
                return 0;
            }
            if (DecodeWith(f.def, cPer) == -1) return -1;
            ShowBox("Error : CLASS UNIQUE parameters interpretation failed.");
            return 0;
        }
        if (!f.def) {
            ShowBox("Error : CLASS UNIQUE parameters has no link to ASN.1 definition");
            return 0;
        }
        if (DecodeWith(f.def, cPer) != -1) {
            ShowBox("Error : CLASS UNIQUE parameters interpretation failed.");
            return 0;
        }
        cPer.AddTagPrintName(field);
        state.uniqueValue = cPer.Get_CurrTagDataValue();
        state.uniqueDecoded = true;
        for (int n = set.firstSlot; n <= set.lastSlot; ++n) {
            const Slot& slot = slotAt(n);
            if (IsUnique(slot.intSlotField) && slot.strSlotIdValue == state.uniqueValue) {
                cPer.AddTagValueName(slot.strSlotValue);
                state.scanSlot = n;
                return -1;
            }
        }
        // An id the set does not list: the fields that follow are read by
        // their types, open types passed over.
        cPer.AddTagValueName("(not in " + set.name + ")");
        return -1;
    }
    if (state.uniqueDecoded) {
        if (state.selectedObject >= 0) {
            for (const auto& slot : objects_[static_cast<std::size_t>(state.selectedObject)].slots)
                if (FieldOf(slot) == field && slot.blnSlotDefValid == -1)
                    return DecodeSlot(slot, field, cPer);
        }
        return DecodeUnmatched(field, cPer);
    }
    if (f.attr != "UNIQUE" && f.type.empty()) return DecodeUnmatched(field, cPer);
    if (f.attr != "UNIQUE") {
        cPer.AddTagPrintName(field);
        if (DecodeWith(f.def, cPer) == -1) return -1;
        ShowBox("Error : CLASS UNIQUE parameters interpretation failed.");
        return 0;
    }
    cPer.SetUniqueClassVlaue(-1);
    if (f.def && f.def->DefTag.Asn1Type == "SEQUENCE") cPer.AddTagPrintName(field);
    const int16_t decoded = DecodeWith(f.def, cPer);
    if (decoded != -1) {
        cPer.SetUniqueClassVlaue(0);
        ShowBox(f.def ? "Error : CLASS UNIQUE parameters interpretation failed."
                      : "Error : CLASS UNIQUE parameters has no link to ASN.1 definition");
        return 0;
    }
    if (!(f.def && f.def->DefTag.Asn1Type == "SEQUENCE")) cPer.AddTagPrintName(field);
    state.uniqueValue = cPer.Get_CurrUniqueTagDataValue();
    state.uniqueDecoded = true;
    cPer.SetUniqueClassVlaue(0);
    // The object that carries the id, whatever the number of objects.
    for (std::size_t k = 0; k < objects_.size(); ++k) {
        if (!objects_[k].name.empty() && objects_[k].idValue == state.uniqueValue) {
            cPer.AddTagValueName(objects_[k].id);
            state.selectedObject = static_cast<int>(k);
            return -1;
        }
    }
    cPer.AddTagValueName("(not known)");
    return -1;
}

}  // namespace quorvan
