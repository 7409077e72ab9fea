#include "asn1/Asn1Class.h"

#include "asn1/Asn1Host.h"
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

}  // namespace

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
            next();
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
            value = t;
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
    if (tokens.GetToken(4) == "..." && tokens.GetToken(5) == "}") return;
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
            value = t;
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
