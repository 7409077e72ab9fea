#include "asn1/Asn1Def.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "asn1/Asn1Class.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Util.h"
#include "framework/Conversions.h"

namespace quorvan {

namespace {

constexpr int kItemLimit = 10000;
// Deeper nesting than any real module is refused, so that hostile text
// cannot exhaust the stack.
constexpr int kMaxDepth = 100;
constexpr const char* kCrLf = "\r\n";

bool IsLower(std::string_view t) {
    return isAlphaLowerCase(t) == -1 && !t.empty();
}
bool IsUpper(std::string_view t) {
    return isAlphaUpperCase(t) == -1 && !t.empty();
}
bool IsNumeric(std::string_view t) {
    return !t.empty() && isNumber(t) == -1;
}

// Position of ".." after the first character that is not part of "...".
std::size_t RangeDots(std::string_view token) {
    if (token.size() < 2) return std::string_view::npos;
    const auto pos = token.find("..", 1);
    if (pos == std::string_view::npos) return pos;
    if (token.compare(pos, 3, "...") == 0) return std::string_view::npos;
    return pos;
}

}  // namespace

// The words a definition's statement acts on, found by one look-up in an
// index built once rather than by a test against each word in turn.
enum class DefWord {
    Other,
    Assignment,
    Tag,
    Constraint,
    Implicit,
    Explicit,
    Constructed,
    Of,
    IntegerOrEnumerated,
    Octet,
    Bit,
    Object,
    ObjectDescriptor,
    Null,
    BooleanOrAny,
    Defined,
    Ia5String,
    StringType,
    NumericString,
    CharacterOrEmbedded,
    External,
    Size,
    Optional,
    Default,
    Class,
    Ellipsis,
};

namespace {

DefWord DefWordOf(std::string_view token) {
    static const std::unordered_map<std::string_view, DefWord> kWords = {
        {"::=", DefWord::Assignment},
        {"[", DefWord::Tag},
        {"(", DefWord::Constraint},
        {"IMPLICIT", DefWord::Implicit},
        {"EXPLICIT", DefWord::Explicit},
        {"SEQUENCE", DefWord::Constructed},
        {"SET", DefWord::Constructed},
        {"CHOICE", DefWord::Constructed},
        {"OF", DefWord::Of},
        {"INTEGER", DefWord::IntegerOrEnumerated},
        {"ENUMERATED", DefWord::IntegerOrEnumerated},
        {"OCTET", DefWord::Octet},
        {"BIT", DefWord::Bit},
        {"OBJECT", DefWord::Object},
        {"ObjectDescriptor", DefWord::ObjectDescriptor},
        {"NULL", DefWord::Null},
        {"BOOLEAN", DefWord::BooleanOrAny},
        {"ANY", DefWord::BooleanOrAny},
        {"DEFINED", DefWord::Defined},
        {"IA5String", DefWord::Ia5String},
        {"IA5STRING", DefWord::Ia5String},
        {"UTF8String", DefWord::StringType},
        {"PrintableString", DefWord::StringType},
        {"GeneralizedTime", DefWord::StringType},
        {"REAL", DefWord::StringType},
        {"Real", DefWord::StringType},
        {"TeletexString", DefWord::StringType},
        {"T61String", DefWord::StringType},
        {"VideotexString", DefWord::StringType},
        {"UTCTime", DefWord::StringType},
        {"GraphicString", DefWord::StringType},
        {"VisibleString", DefWord::StringType},
        {"ISO646String", DefWord::StringType},
        {"GeneralString", DefWord::StringType},
        {"UniversalString", DefWord::StringType},
        {"BMPString", DefWord::StringType},
        {"NumericString", DefWord::NumericString},
        {"CHARACTER", DefWord::CharacterOrEmbedded},
        {"EMBEDDED", DefWord::CharacterOrEmbedded},
        {"EXTERNAL", DefWord::External},
        {"SIZE", DefWord::Size},
        {"OPTIONAL", DefWord::Optional},
        {"DEFAULT", DefWord::Default},
        {"CLASS", DefWord::Class},
        {"...", DefWord::Ellipsis},
    };
    const auto it = kWords.find(token);
    return it == kWords.end() ? DefWord::Other : it->second;
}

}  // namespace

CAsn1Def::CAsn1Def() = default;
CAsn1Def::~CAsn1Def() = default;

CAsn1Def::Rare& CAsn1Def::Rarely() {
    if (!rare_) rare_ = std::make_unique<Rare>();
    return *rare_;
}

namespace {
const std::vector<std::string> kNoStrings;
const std::string kNoString;
}  // namespace

const std::vector<std::string>& CAsn1Def::ParaGovernors() const {
    return rare_ ? rare_->arrParaGovernor : kNoStrings;
}
const std::vector<std::string>& CAsn1Def::ParaNames() const {
    return rare_ ? rare_->arrParaName : kNoStrings;
}
const std::vector<std::string>& CAsn1Def::InOutParas() const {
    return rare_ ? rare_->arrInOutPara : kNoStrings;
}
const std::string& CAsn1Def::TableConstraintSet() const {
    return rare_ ? rare_->strTableConstraintSet.str() : kNoString;
}
const std::string& CAsn1Def::TableConstraintAt() const {
    return rare_ ? rare_->strTableConstraintAt.str() : kNoString;
}

void CAsn1Def::ShowBox(std::string text) {
    if (refParentCAsn1Mod) refParentCAsn1Mod->Host().ShowOk(std::move(text));
}

void CAsn1Def::SkipRest(CTOKEN& tokens) {
    while (!tokens.ReadOneToken().empty()) {
    }
}

bool CAsn1Def::ElementOf(bool alsoSetOf) const {
    if (blnValidVarTagType_ == -1) return false;
    return DefTag.Asn1Type == "SEQUENCE OF" || (alsoSetOf && DefTag.Asn1Type == "SET OF");
}

void CAsn1Def::SetVarTagType(std::string_view type) {
    strVarTagType_ = std::string(type);
    blnValidVarTagType_ = -1;
}

void CAsn1Def::SetUniversalTag(int32_t code) {
    if (DefTag.ValidTagCode != -1) {
        DefTag.TagCode = code;
        DefTag.ValidTagCode = -1;
    }
    if (DefTag.ValidTagClass != -1) {
        DefTag.TagClass = 0;
        DefTag.ValidTagClass = -1;
    }
}

int16_t CAsn1Def::SaveDef(CTOKEN& tokens, int16_t& blnRecycle, int16_t xStart) {
    (void)xStart;
    tokens.SetLocalTokenCount(0);
    int16_t result = 0;
    for (;;) {
        // Valid until the next read: each branch reads on only after its tests.
        const std::string& token = tokens.ReadOneToken();
        if (token.empty() || token == "}") {
            result = 0;
            break;
        }
        if (token == ",") {
            result = -1;
            break;
        }
        if (token == "{") {
            if (tokens.Get_CurrIndex() == 2) {
                ReadParameterisedHeader(tokens);
            } else if (tokens.Peek_NextToken() != "{") {
                if (TypeSet() || blnValidVarTagType_ != -1 ||
                    IsAsn1UniversalTypeName(strVarTagType_) == -1) {
                    ReadComponents(tokens);
                } else {
                    ReadActualParameters(tokens);
                }
            } else {
                // Type {{Param}}: one actual parameter between double braces.
                tokens.ReadOneToken();
                const std::string param = tokens.ReadOneToken();
                if (!param.empty() && param != "}") {
                    Rarely().arrInOutPara.push_back(param);
                    blnHasInOutParas_ = -1;
                    if (tokens.Peek_NextToken() == "}") tokens.ReadOneToken();
                }
                if (tokens.Peek_NextToken() == "}") tokens.ReadOneToken();
            }
            continue;
        }
        if (ProcessTokenSaveDef(tokens, blnRecycle)) {
            result = -1;
            break;
        }
    }
    if (blnRecycle == 0) {
        if (TypeSet() && blnValidVarTagType_ != -1 && DefTag.TagCode == 0)
            Get_UniversalTagCode(DefTag);
        if (TypeSet() && DefTag.ValidTagClass != -1 && DefTag.ValidTagCode != -1) {
            const std::string& t = DefTag.Asn1Type;
            int32_t code = -1;
            if (t == "SEQUENCE" || t == "SEQUENCE OF")
                code = 16;
            else if (t == "SET OF")  // matched as SEQUENCE OF is
                code = 17;
            else if (t == "ENUMERATED")
                code = 10;
            else if (t == "NULL")
                code = 5;
            else if (t == "NumericString")
                code = 18;
            else if (t == "IA5String")
                code = 22;
            else if (t == "BOOLEAN")
                code = 1;
            if (code >= 0) {
                DefTag.TagClass = 0;
                DefTag.ValidTagClass = -1;
                DefTag.TagCode = code;
                DefTag.ValidTagCode = -1;
            }
        }
    }
    return result;
}

void CAsn1Def::ReadParameterisedHeader(CTOKEN& tokens) {
    blnParameterised_ = -1;
    for (;;) {
        const std::string governor = tokens.ReadOneToken();
        if (governor.empty()) {
            ShowBox("Error : no more tokens to read in parameterized form");
            return;
        }
        if (governor == "}") return;
        if (governor == ",") continue;
        std::string name;
        if (tokens.Peek_NextToken() != ":") {
            ShowBox("Error : ':' not found in parameterized definition");
            // A parameter without governor: the word is the name.
            name = governor;
            Rarely().arrParaGovernor.emplace_back();
        } else {
            tokens.ReadOneToken();
            name = tokens.ReadOneToken();
            if (name.empty()) {
                ShowBox("Error : no more tokens to read in parameterized form");
                return;
            }
            Rarely().arrParaGovernor.push_back(governor);
        }
        Rarely().arrParaName.push_back(name);
        if (name == "}") return;
    }
}

void CAsn1Def::ReadActualParameters(CTOKEN& tokens) {
    blnHasInOutParas_ = -1;
    for (;;) {
        std::string item = tokens.ReadOneToken();
        if (item.empty() || item == "}") return;
        if (item == "{") {
            // {output}: an item in braces.
            item = tokens.ReadOneToken();
            if (item.empty()) return;
            Rarely().arrInOutPara.push_back(item);
            if (tokens.ReadOneToken() != "}")
                ShowBox("Error : Closing '}' missing in output parameters");
        } else {
            Rarely().arrInOutPara.push_back(item);
        }
        const std::string next = tokens.Peek_NextToken();
        if (next == "}") {
            tokens.ReadOneToken();
            return;
        }
        if (next.empty()) return;
        if (next == ",") {
            tokens.ReadOneToken();
        } else {
            ShowBox(std::string("Error : no ',' in output parameters.") + kCrLf + kCrLf +
                    "First Token = " + tokens.GetToken(0));
        }
    }
}

void CAsn1Def::ReadComponents(CTOKEN& tokens) {
    if (depth_ >= kMaxDepth) {
        ShowBox("Error : Definition nested too deeply. Definition = " + tokens.GetToken(0));
        SkipRest(tokens);
        return;
    }
    blnHasSubDefs_ = -1;
    for (;;) {
        auto sub = std::make_unique<CAsn1Def>();
        sub->refParentCAsn1Mod = refParentCAsn1Mod;
        sub->depth_ = depth_ + 1;
        int16_t recycle = 0;
        const int16_t more = sub->SaveDef(tokens, recycle, 0);
        arrSubDefs_.push_back(std::move(sub));
        if (more != -1) break;
    }
    arrSubDefs_.shrink_to_fit();
}

int32_t CAsn1Def::ReadItemValue(const std::string& token, const char* what) {
    const bool hex =
        (token.size() >= 2 && (token[0] == 'H' || token[0] == 'h') && token[1] == '\'') ||
        (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X'));
    if (hex) {
        if (token.size() < 3) {
            ShowBox(std::string("Error : Faulty token in ") + what +
                    " definition. Token = " + token);
            return 0;
        }
        std::string digits = token.substr(2);
        if (!digits.empty() && digits.back() == '\'') digits.pop_back();
        const double v = Get_BigHex2Dec(digits);
        if (!(v >= 0) || v > 2147483647.0) return 0;
        return static_cast<int32_t>(v);
    }
    char* end = nullptr;
    const long long v = std::strtoll(token.c_str(), &end, 10);
    if (v > INT32_MAX || v < INT32_MIN) return 0;
    return static_cast<int32_t>(v);
}

std::string CAsn1Def::ReadConstructedAlternative(CTOKEN& tokens, const std::string& token) {
    // SEQUENCE, SET, CHOICE, ENUMERATED, INTEGER, IA5String, OCTET STRING
    // while a type is already set.
    const bool alsoSetOf = token != "SET" && token != "CHOICE" && token != "ENUMERATED";
    if (ElementOf(alsoSetOf)) {
        SetVarTagType(token);
        return token;
    }
    const std::string ofText = alsoSetOf ? "'SEQUENCE OF' or 'SET OF'." : "'SEQUENCE OF'.";
    std::string text;
    if (blnValidVarTagType_ == -1)
        text = "Error : Can not store '" + token + "' tokens. 'VarTagType' already valid.";
    else
        text = "Error : '" + token + "' tokens not preceeded by " + ofText;
    if (token == "OCTET STRING") text += std::string(kCrLf) + "Definition = " + tokens.GetToken(0);
    ShowBox(text);
    return token;
}

// "::=": the name defined, or the value of a CLASS or a type given to a name.
bool CAsn1Def::SaveAssignmentDef(CTOKEN& tokens, int16_t& blnRecycle) {
    const int16_t count = tokens.GetLocalTokenCount();
    if (count == 2) {
        DefName = tokens.GetPreviousToken();
        ValidDefName = -1;
    } else if (count == 3) {
        const std::string type = tokens.GetToken(1);
        if (IsAsn1UniversalTypeName(type) == -1) {
            SkipRest(tokens);
        } else if (refParentCAsn1Mod && refParentCAsn1Mod->SaveClassObject(tokens, this) == -1) {
            SkipRest(tokens);
            VarName.clear();
            ValidVarName = 0;
            strVarTagType_.clear();
            blnValidVarTagType_ = 0;
            blnRecycle = -1;
        } else {
            CAsn1Def* found = nullptr;
            if (!refParentCAsn1Mod ||
                refParentCAsn1Mod->FindDefinitionByDefName(type, found, 0) != -1) {
                ShowBox("Error : CLASS definition not found. DefName also not found. Token = " +
                        tokens.GetToken(0));
            } else if (IsAsn1UniversalTypeName(found->DefTag.Asn1Type) == -1 ||
                       found->DefTag.Asn1Type == "INTEGER") {
                const CTagDefinition& f = found->DefTag;
                DefTag.AnyFlag = f.AnyFlag;
                DefTag.Asn1Type = f.Asn1Type;
                DefTag.ValidAsn1Type = f.ValidAsn1Type;
                DefTag.SizeFlag = f.SizeFlag;
                DefTag.SizeMax = f.SizeMax;
                DefTag.SizeMin = f.SizeMin;
                DefTag.SizeVarFlag = f.SizeVarFlag;
                DefTag.blnSizeExtended = f.blnSizeExtended;
                DefTag.ValidSizeFlag = f.ValidSizeFlag;
                DefTag.ValidSizeMax = f.ValidSizeMax;
                DefTag.ValidSizeMinFlag = f.ValidSizeMinFlag;
                DefTag.ValidSizeVarFlag = f.ValidSizeVarFlag;
                DefTag.blnDefValue = -1;
                DefTag.strDefValue = tokens.GetToken(3);
                SkipRest(tokens);
            } else {
                ShowBox("Error : DefName definition does not have UNIVERSAL ASN.1 type");
            }
        }
    } else if (ValidDefName != -1) {
        DefName = tokens.GetToken(0);
        ValidDefName = -1;
    }
    return tokens.GetCurrentToken() == ",";
}

// The built-in types: nullopt when `word` is none of them, else whether the
// statement goes on after a ",".
std::optional<bool> CAsn1Def::SaveBuiltinTypeDef(CTOKEN& tokens, DefWord word,
                                                 const std::string& tokenText) {
    const std::string_view token = tokenText;
    if (word == DefWord::Constructed) {
        if (!TypeSet()) {
            DefTag.Asn1Type = token;
            DefTag.ValidAsn1Type = -1;
            return false;
        }
        return ReadConstructedAlternative(tokens, tokenText) == ",";
    }
    if (word == DefWord::Of) {
        if (DefTag.Asn1Type == "SEQUENCE")
            DefTag.Asn1Type = "SEQUENCE OF";
        else if (DefTag.Asn1Type == "SET")
            DefTag.Asn1Type = "SET OF";
        else
            ShowBox("Error : 'OF' without 'SEQUENCE' or 'SET'");
        DefTag.SequenceSetOfFlag = -1;
        DefTag.ValidSequenceSetOfFlag = -1;
        return false;
    }
    if (word == DefWord::IntegerOrEnumerated) {
        const bool integer = token == "INTEGER";
        if (!TypeSet()) {
            DefTag.Asn1Type = token;
            DefTag.ValidAsn1Type = -1;
            if (integer && DefTag.ImplicitFlag != -1) SetUniversalTag(2);
        } else {
            ReadConstructedAlternative(tokens, tokenText);
        }
        return (integer ? ReadIntegerSaveDef(tokens) : ReadEnumeratedSaveDef(tokens)) == ",";
    }
    if (word == DefWord::Octet) {
        if (tokens.Peek_NextToken() != "STRING") {
            ShowBox("Error : 'OCTET' without 'STRING' token");
            ShowBox(std::string("Error : 'OCTET' without 'STRING' token.") + kCrLf +
                    "Def = " + tokens.GetToken(0) + kCrLf + "VarName = " + VarName + kCrLf +
                    "New Token to be stored = " + tokenText);
            return false;
        }
        tokens.ReadOneToken();
        if (!TypeSet()) {
            DefTag.Asn1Type = "OCTET STRING";
            DefTag.ValidAsn1Type = -1;
            if (DefTag.ImplicitFlag != -1 && DefTag.ValidTagCode != -1 &&
                DefTag.ValidTagClass != -1)
                SetUniversalTag(4);
        } else {
            ReadConstructedAlternative(tokens, "OCTET STRING");
        }
        return false;
    }
    if (word == DefWord::Bit) {
        if (tokens.Peek_NextToken() != "STRING") {
            ShowBox("Error : 'BIT STRING' definition incomplete");
            return false;
        }
        tokens.ReadOneToken();
        DefTag.Asn1Type = "BIT STRING";
        DefTag.ValidAsn1Type = -1;
        SetUniversalTag(3);
        return ReadBitStringSaveDef(tokens) == ",";
    }
    if (word == DefWord::Object) {
        if (tokens.Peek_NextToken() != "IDENTIFIER") return false;
        tokens.ReadOneToken();
        DefTag.Asn1Type = "OBJECT IDENTIFIER";
        DefTag.ValidAsn1Type = -1;
        SetUniversalTag(6);
        return false;
    }
    if (word == DefWord::ObjectDescriptor) {
        DefTag.Asn1Type = token;
        DefTag.ValidAsn1Type = -1;
        SetUniversalTag(7);
        return false;
    }
    if (word == DefWord::Null) {
        DefTag.Asn1Type = "NULL";
        DefTag.ValidAsn1Type = -1;
        DefTag.NullFlag = -1;
        DefTag.ValidNullFlag = -1;
        return false;
    }
    if (word == DefWord::BooleanOrAny) {
        DefTag.Asn1Type = token;
        DefTag.ValidAsn1Type = -1;
        if (token == "ANY") {
            DefTag.AnyFlag = -1;
            DefTag.ValidAnyFlag = -1;
        }
        return false;
    }
    if (word == DefWord::Defined) {
        if (tokens.Peek_NextToken() != "BY") {
            ShowBox("Error : While reading 'DEFINED BY' definition.");
            return false;
        }
        tokens.ReadOneToken();
        DefTag.strDefinedByTagName = tokens.ReadOneToken();
        DefTag.blnValidDefinedBy = -1;
        return tokens.GetCurrentToken() == ",";
    }
    if (word == DefWord::External) {
        SetVarTagType("EXTERNAL");
        return false;
    }
    return std::nullopt;
}

// The character string types: nullopt when `word` is none of them, else
// whether the statement goes on after a ",".
std::optional<bool> CAsn1Def::SaveStringTypeDef(CTOKEN& tokens, DefWord word,
                                                const std::string& tokenText) {
    const std::string_view token = tokenText;
    if (word == DefWord::Ia5String) {
        if (!TypeSet()) {
            DefTag.Asn1Type = "IA5String";
            DefTag.ValidAsn1Type = -1;
        } else {
            ReadConstructedAlternative(tokens, "IA5String");
        }
        return false;
    }
    if (word == DefWord::StringType) {
        if (TypeSet()) {
            const std::string shown = (token == "Real") ? "REAL" : tokenText;
            ShowBox("Error : '" + shown + "' token, definition already marked.");
        } else {
            DefTag.Asn1Type = token;
            DefTag.ValidAsn1Type = -1;
        }
        return false;
    }
    if (word == DefWord::NumericString) {
        if (TypeSet()) {
            ShowBox("Error : 'NumericString' token, definition already marked.");
        } else {
            DefTag.Asn1Type = token;
            DefTag.ValidAsn1Type = -1;
        }
        return HandleFromSaveDef(tokens) == ",";
    }
    if (word == DefWord::CharacterOrEmbedded) {
        const bool character = token == "CHARACTER";
        const char* second = character ? "STRING" : "PDV";
        if (tokens.Peek_NextToken() != second) {
            ShowBox(character ? "Error : 'CHARACTER' token not followed by 'STRING'"
                              : "Error : 'EMBEDDED' token not followed by 'PDV'");
            return false;
        }
        tokens.ReadOneToken();
        if (TypeSet()) {
            ShowBox(character ? "Error : 'CHARACTER STRING' tokens, definition already marked."
                              : "Error : 'EMBEDDED PDV' tokens, definition already marked.");
        } else {
            DefTag.Asn1Type = character ? "CHARACTER STRING" : "EMBEDDED PDV";
            DefTag.ValidAsn1Type = -1;
        }
        return false;
    }
    return std::nullopt;
}

// "DEFAULT" and the default value.
bool CAsn1Def::SaveDefaultDef(CTOKEN& tokens, const std::string& tokenText) {
    DefTag.DefaultFlag = DefTag.ValidDefaultFlag = -1;
    DefTag.OptionalFlag = DefTag.ValidOptionalFlag = -1;
    std::string value;
    std::string last = tokenText;
    if (tokens.Peek_NextToken() == "{") {
        int level = 0;
        for (;;) {
            const std::string t = tokens.ReadOneToken();
            if (t.empty()) break;
            last = t;
            value += t;
            if (t == "{") ++level;
            if (t == "}" && --level <= 0) break;
        }
    } else {
        for (;;) {
            const std::string next = tokens.Peek_NextToken();
            if (next.empty() || next == "}") break;
            last = tokens.ReadOneToken();
            if (last == ",") break;
            value += " " + last;
        }
    }
    DefTag.strDefaultValue = value;
    return last == ",";
}

// "...": the extension marker.
bool CAsn1Def::SaveEllipsisDef(CTOKEN& tokens, const std::string& tokenText) {
    if (!TypeSet() && blnValidVarTagType_ != -1) {
        SetVarTagType("...");
        DefTag.OptionalFlag = DefTag.ValidOptionalFlag = -1;
    } else if (blnValidVarTagType_ == -1) {
        ShowBox(std::string("Error : VarTagType already set") + kCrLf +
                "Def = " + tokens.GetToken(0) + kCrLf + "VarTagType = " + strVarTagType_ + kCrLf +
                "Current Token = " + tokenText);
    } else {
        ShowBox(std::string("Error : DefTag.Asn1Type already set") + kCrLf +
                "Def = " + tokens.GetToken(0) + kCrLf + "VarTagType = " + strVarTagType_ + kCrLf +
                "DefTag.Asn1Type = " + DefTag.Asn1Type + kCrLf + "Current Token = " + tokenText);
    }
    return false;
}

// Anything else: identifier, type reference or class field reference.
bool CAsn1Def::SaveNameDef(CTOKEN& tokens, const std::string& tokenText) {
    const std::string_view token = tokenText;
    if (refParentCAsn1Mod && refParentCAsn1Mod->Get_User() == "ITUTCAP" &&
        (token == "OPERATION" || token == "ERROR") && tokens.TokenSearch("CLASS") != -1) {
        DefTag.Asn1Type = "INTEGER";
        DefTag.ValidAsn1Type = -1;
        DefTag.TagCode = 2;
        DefTag.ValidTagCode = -1;
        DefTag.TagClass = 0;
        DefTag.ValidTagClass = -1;
    }
    if (IsLower(token)) {
        if (ValidVarName == -1) {
            ShowBox(std::string("Error : VarName already set") + kCrLf +
                    "Def = " + tokens.GetToken(0) + kCrLf + "VarName = " + VarName + kCrLf +
                    "New Token to be stored = " + tokenText);
        } else {
            VarName = token;
            ValidVarName = -1;
        }
    } else if (IsUpper(token)) {
        // The statement's first token is the name being defined.
        if (tokens.Get_CurrIndex() != 1) {
            if (blnValidVarTagType_ == -1) {
                ShowBox(std::string("Error : VarTagType already set") + kCrLf +
                        "Def = " + tokens.GetToken(0) + kCrLf + "VarTagType = " + strVarTagType_ +
                        kCrLf + "Current Token = " + tokenText);
            } else {
                SetVarTagType(token);
            }
        }
    } else if (token.find(".&") == std::string::npos) {
        ShowBox("Error : Token Unknown " + tokenText + kCrLf +
                "Definition = " + tokens.GetToken(0));
    }
    return false;
}

bool CAsn1Def::ProcessTokenSaveDef(CTOKEN& tokens, int16_t& blnRecycle) {
    // The token just read, in its slot: the reads below leave the slots as
    // they are. It is none of "{", "}" and "," (SaveDef handles those).
    const std::string& tokenText = tokens.TokenAt(tokens.Get_CurrIndex() - 1);
    const std::string_view token = tokenText;
    const DefWord word = DefWordOf(token);
    if (word == DefWord::Assignment) return SaveAssignmentDef(tokens, blnRecycle);
    if (word == DefWord::Tag) return FindTagSaveDef(tokens) == ",";
    if (word == DefWord::Constraint) return FindSizeSaveDef(tokens) == ",";
    if (word == DefWord::Implicit) {
        if (DefTag.ImplicitFlag == -1)
            ShowBox("Error : Token 'IMPLICIT' found while definition already marked as 'IMPLICIT'");
        DefTag.ImplicitFlag = -1;
        DefTag.ValidImplicitFlag = -1;
        return false;
    }
    if (word == DefWord::Explicit) {
        DefTag.ImplicitFlag = 0;
        DefTag.blnExplicitFlag = -1;
        return false;
    }
    if (const std::optional<bool> more = SaveBuiltinTypeDef(tokens, word, tokenText)) return *more;
    if (const std::optional<bool> more = SaveStringTypeDef(tokens, word, tokenText)) return *more;
    if (word == DefWord::Size) {
        DefTag.SizeFlag = -1;
        return FindSizeSaveDef(tokens) == ",";
    }
    if (word == DefWord::Optional) {
        DefTag.OptionalFlag = -1;
        DefTag.ValidOptionalFlag = -1;
        return false;
    }
    if (word == DefWord::Default) return SaveDefaultDef(tokens, tokenText);
    if (word == DefWord::Class) {
        ptrCAsn1Class =
            std::make_unique<CAsn1Class>(refParentCAsn1Mod ? &refParentCAsn1Mod->Host() : nullptr);
        blnClassValid = -1;
        ptrCAsn1Class->SaveClassDefinition(tokens);
        return tokens.GetCurrentToken() == ",";
    }
    if (word == DefWord::Ellipsis) return SaveEllipsisDef(tokens, tokenText);
    return SaveNameDef(tokens, tokenText);
}

std::string CAsn1Def::FindTagSaveDef(CTOKEN& tokens) {
    DefTag.TagValueValid = -1;
    DefTag.TagClass = 2;
    DefTag.ValidTagClass = -1;
    std::string token;
    for (;;) {
        token = tokens.ReadOneToken();
        if (token.empty() || token == "]") break;
        if (IsNumeric(token)) {
            const long long v = std::strtoll(token.c_str(), nullptr, 10);
            DefTag.TagCode = (v > INT32_MAX || v < 0) ? 0 : static_cast<int32_t>(v);
            DefTag.ValidTagCode = -1;
        } else if (token == "UNIVERSAL") {
            DefTag.TagClass = 0;
        } else if (token == "APPLICATION") {
            DefTag.TagClass = 1;
        } else if (token == "CONTEXT") {
            DefTag.TagClass = 2;
        } else if (token == "PRIVATE") {
            DefTag.TagClass = 3;
        }
    }
    if (refParentCAsn1Mod && refParentCAsn1Mod->IsImplicitTag() == -1) {
        DefTag.ImplicitFlag = -1;
        DefTag.ValidImplicitFlag = -1;
    }
    return token;
}

void CAsn1Def::StoreRange(std::string_view low, std::string_view high) {
    DefTag.SizeMin = std::string(low);
    DefTag.SizeMax = std::string(high);
    DefTag.SizeVarFlag = -1;
    DefTag.ValidSizeVarFlag = -1;
    DefTag.ValidSizeMinFlag = -1;
    DefTag.ValidSizeMax = -1;
    DefTag.SizeFlag = -1;
    DefTag.ValidSizeFlag = -1;
    if (low.find_first_not_of(' ') == std::string_view::npos ||
        high.find_first_not_of(' ') == std::string_view::npos)
        ShowBox("Error : Variable SIZE 'ub' or 'lb' is blank");
}

void CAsn1Def::StoreSingleSize(std::string_view value) {
    DefTag.SizeFlag = -1;
    DefTag.ValidSizeFlag = -1;
    DefTag.SizeVarFlag = 0;
    DefTag.SizeMax = std::string(value);
    DefTag.ValidSizeMax = -1;
}

// A range written "lb..ub", "lb.. ub", "lb ..ub" or "lb .. ub". lastSingle is
// the value token just before, a lower bound when the dots follow apart.
void CAsn1Def::ReadRangeToken(CTOKEN& tokens, const std::string& token, std::string& lastSingle) {
    const std::size_t dots = RangeDots(token);
    if (dots != std::string::npos) {
        std::string high = token.substr(dots + 2);
        if (high.empty()) {
            const std::string next = tokens.Peek_NextToken();
            if (next != ")" && next != "(" && !next.empty()) high = tokens.ReadOneToken();
        }
        StoreRange(token.substr(0, dots), high);
        lastSingle.clear();
        return;
    }
    if (token.rfind("..", 0) == 0 && token != "...") {
        std::string high = token.substr(2);
        if (high.empty()) {
            const std::string next = tokens.Peek_NextToken();
            if (next != ")" && next != "(" && !next.empty()) high = tokens.ReadOneToken();
        }
        StoreRange(lastSingle, high);
        lastSingle.clear();
        return;
    }
    lastSingle = token;
}

std::string CAsn1Def::FindSizeSaveDef(CTOKEN& tokens) {
    DefTag.SizeFlag = -1;
    int parens = tokens.GetCurrentToken() == "(" ? 1 : 0;
    int braces = 0;
    bool objectSet = false;
    bool relational = false;
    std::string previous = tokens.GetCurrentToken();
    std::string lastSingle;
    std::string token = previous;
    for (int guard = 0; guard < 32767; ++guard) {
        token = tokens.ReadOneToken();
        if (token.empty()) break;
        if (token == "SIZE") {
        } else if (token == "(") {
            ++parens;
        } else if (token == ")") {
            --parens;
        } else if (token == "{") {
            if (previous == "(") objectSet = true;
            if (previous == "}") relational = true;
            ++braces;
        } else if (token == "}") {
            --braces;
        } else if (token == "...") {
            DefTag.blnSizeExtended = -1;
        } else {
            if (objectSet && TableConstraintSet().empty()) {
                Rarely().strTableConstraintSet = token;
            } else if (relational && TableConstraintAt().empty()) {
                if (token[0] == '@')
                    Rarely().strTableConstraintAt = token.substr(1);
                else
                    ShowBox("Error : '@' not found at Class reference Id");
            }
            if (token != ",") {
                const bool single =
                    RangeDots(token) == std::string::npos && !(token.rfind("..", 0) == 0);
                ReadRangeToken(tokens, token, lastSingle);
                if (single) StoreSingleSize(token);
            }
        }
        previous = token;
        if (parens <= 0 && braces <= 0) break;
    }
    return token;
}

std::string CAsn1Def::ReadIntegerSaveDef(CTOKEN& tokens) {
    const std::string next = tokens.Peek_NextToken();
    if (next == "OPTIONAL") {
        tokens.ReadOneToken();
        DefTag.OptionalFlag = DefTag.ValidOptionalFlag = -1;
        return next;
    }
    if (next == "{") {
        tokens.ReadOneToken();
        std::string last = next;
        for (int items = 0;; ++items) {
            if (items >= kItemLimit) {
                ShowBox("Error : While reading INTEGER definition : " + DefName);
                break;
            }
            const std::string label = tokens.ReadOneToken();
            last = label;
            if (label.empty() || label == "}") break;
            if (label == ",") continue;
            if (tokens.Peek_NextToken() != "(") continue;  // a label without value
            tokens.ReadOneToken();
            const std::string value = tokens.ReadOneToken();
            const int32_t v = ReadItemValue(value, "INTEGER");
            last = tokens.ReadOneToken();  // ")"
            const std::string after = tokens.Peek_NextToken();
            if (last != ")" || (after != "," && after != "}")) {
                ShowBox(std::string("Error : Faulty token while reading INTEGER definition.") +
                        kCrLf + "Token = " + (last != ")" ? last : after) + kCrLf +
                        "Definition = " + DefName);
                break;
            }
            DefTag.SaveIntegerLabelAndValue(label, v);
        }
        return last;
    }
    if (next == "(") {
        tokens.ReadOneToken();
        std::string lastSingle;
        std::string token;
        int values = 0;
        std::string single;
        for (;;) {
            token = tokens.ReadOneToken();
            if (token.empty() || token == ")") break;
            DefTag.SizeFlag = -1;
            DefTag.ValidSizeFlag = -1;
            if (token == "...") {
                DefTag.blnSizeExtended = -1;
                continue;
            }
            if (token != ",") {
                ++values;
                single = token;
            }
            ReadRangeToken(tokens, token, lastSingle);
        }
        // A lone value, as in INTEGER (5), is a range of one value: kept as a
        // fixed size, so that PER reads no bits for it.
        if (values == 1 && RangeDots(single) == std::string::npos && DefTag.SizeMin.empty() &&
            DefTag.SizeMax.empty())
            StoreSingleSize(single);
        return token;
    }
    if (next == "::=") {
        tokens.ReadOneToken();
        if (tokens.GetToken(1) == "INTEGER" && tokens.GetToken(2) == "::=") {
            DefTag.strDefValue = tokens.ReadOneToken();
            DefTag.blnDefValue = -1;
            return DefTag.strDefValue;
        }
        ShowBox("Error : INTEGER constant definition has error");
        return next;
    }
    return tokens.GetCurrentToken();
}

std::string CAsn1Def::ReadEnumeratedSaveDef(CTOKEN& tokens) {
    const std::string next = tokens.Peek_NextToken();
    if (next == "OPTIONAL") {
        tokens.ReadOneToken();
        DefTag.OptionalFlag = DefTag.ValidOptionalFlag = -1;
        return next;
    }
    if (next != "{") return tokens.GetCurrentToken();
    tokens.ReadOneToken();
    int32_t current = 0;
    bool anyValue = false;
    std::string last = next;
    for (int items = 0;; ++items) {
        if (items >= kItemLimit) {
            ShowBox("Error : While reading ENUMERATED definition : " + DefName);
            break;
        }
        const std::string label = tokens.ReadOneToken();
        last = label;
        if (label.empty() || label == "}") break;
        if (label == ",") continue;
        const std::string after = tokens.Peek_NextToken();
        if (after == "(") {
            tokens.ReadOneToken();
            current = ReadItemValue(tokens.ReadOneToken(), "ENUMERATED");
            const std::string close = tokens.ReadOneToken();
            const std::string follow = tokens.Peek_NextToken();
            if (close != ")" || (follow != "," && follow != "}" && follow != "...")) {
                ShowBox(std::string("Error : Faulty token while reading ENUMERATED definition.") +
                        kCrLf + "Token = " + (close != ")" ? close : follow) + kCrLf +
                        "Definition = " + DefName);
                last = close;
                break;
            }
            DefTag.SaveEnumeratedLabelAndValue(label, current, -1);
            anyValue = true;
        } else {
            DefTag.SaveEnumeratedLabelAndValue(label, current, 0);
        }
    }
    if (!anyValue) DefTag.EnumeratedLabelValueAuto();
    return last;
}

std::string CAsn1Def::ReadBitStringSaveDef(CTOKEN& tokens) {
    std::string last = tokens.GetCurrentToken();
    while (tokens.Peek_NextToken() != "}") {
        const std::string token = tokens.ReadOneToken();
        last = token;
        if (token.empty() || token == ",") break;
        if (token == "OPTIONAL") {
            DefTag.OptionalFlag = DefTag.ValidOptionalFlag = -1;
        } else if (token == "(") {
            last = FindSizeSaveDef(tokens);
            if (tokens.Peek_NextToken() == ",") {
                last = tokens.ReadOneToken();
                break;
            }
        } else if (token == "{") {
            for (int items = 0;; ++items) {
                if (items >= kItemLimit) {
                    ShowBox("Error : While reading BIT STRING definition : " + DefName);
                    return last;
                }
                const std::string label = tokens.ReadOneToken();
                last = label;
                if (label.empty() || label == "}") break;
                if (label == ",") continue;
                const std::string open = tokens.ReadOneToken();
                const std::string number = tokens.ReadOneToken();
                const std::string close = tokens.ReadOneToken();
                const std::string follow = tokens.Peek_NextToken();
                if (open == "(" && close == ")" && (follow == "," || follow == "}")) {
                    const long v = std::strtol(number.c_str(), nullptr, 10);
                    DefTag.SaveBitStringLabelAndValue(
                        label, static_cast<int16_t>((v < 0 || v > 32767) ? 0 : v));
                } else if (open == "(" && close == ")" && follow == "...") {
                    // A named bit before an extension marker is not stored.
                } else {
                    ShowBox(std::string("Error : Faulty token while reading 'BIT STRING' "
                                        "definition.") +
                            kCrLf + "Token = " + close + kCrLf + "Definition = " + DefName);
                    return close;
                }
            }
        } else {
            ShowBox("Error : Unknown token " + token + " while storing BIT STRING definition for " +
                    VarName);
            break;
        }
    }
    return last;
}

std::string CAsn1Def::HandleFromSaveDef(CTOKEN& tokens) {
    if (tokens.Peek_NextToken() != "(") return tokens.GetCurrentToken();
    tokens.ReadOneToken();
    int level = 1;
    std::string token = "(";
    while (level > 0) {
        token = tokens.ReadOneToken();
        if (token.empty()) break;
        if (token == "(") ++level;
        if (token == ")") --level;
    }
    return token;
}

int16_t CAsn1Def::Get_UniversalTagCode(CTagDefinition& t) {
    if (t.Asn1Type == "SEQUENCE" && t.ImplicitFlag != -1) t.TagCode = 16;
    if (t.ValidTagCode != -1) {
        if (t.Asn1Type == "INTEGER")
            t.TagCode = 2;
        else if (t.Asn1Type == "REAL" || t.Asn1Type == "Real")
            t.TagCode = 9;
        else if (t.Asn1Type == "UTF8String")
            t.TagCode = 12;
        else if (t.Asn1Type == "PrintableString")
            t.TagCode = 19;
        else if (t.Asn1Type == "GeneralizedTime")
            t.TagCode = 24;
    }
    return -1;
}

int16_t CAsn1Def::Get_Definition(CTagData& myTagData, int16_t firstDef) const {
    (void)firstDef;
    if (ValidDefName != -1) return 0;
    myTagData.Copy(DefTag);
    myTagData.Set_DefName(DefName);
    return -1;
}

std::string CAsn1Def::Get_DefTag_DefinedByTagName() const {
    return DefTag.blnValidDefinedBy == -1 ? DefTag.strDefinedByTagName : std::string();
}

int16_t CAsn1Def::Get_DefTag_TagCodeClassValid() const {
    return (DefTag.ValidTagCode == -1 && DefTag.ValidTagClass == -1) ? -1 : 0;
}

int32_t CAsn1Def::Get_DefTag_TagCode() {
    if (Get_DefTag_TagCodeClassValid() == -1) return DefTag.TagCode;
    if (ValidDefRefPointer == -1 && defRefPointer && !onPath_) {
        onPath_ = true;
        const int32_t code = defRefPointer->Get_DefTag_TagCode();
        onPath_ = false;
        return code;
    }
    ReportAsn1Error("Error : Can not find TagCode.", DefName, VarName, strVarTagType_);
    return 0;
}

int16_t CAsn1Def::Get_DefTag_TagClass() {
    if (Get_DefTag_TagCodeClassValid() == -1) return DefTag.TagClass;
    if (ValidDefRefPointer == -1 && defRefPointer && !onPath_) {
        onPath_ = true;
        const int16_t cls = defRefPointer->Get_DefTag_TagClass();
        onPath_ = false;
        return cls;
    }
    ReportAsn1Error("Error : Can not find TagClass.", DefName, VarName, strVarTagType_);
    return 0;
}

std::string CAsn1Def::Get_DefTagAsn1Type() const {
    if (ValidDefRefPointer == -1 && defRefPointer) return defRefPointer->DefTag.Asn1Type;
    if (DefTag.ValidAsn1Type == -1) return DefTag.Asn1Type;
    return {};
}

void CAsn1Def::ReportAsn1Error(std::string_view message, std::string_view defName,
                               std::string_view identifier, std::string_view varTagType) {
    if (!refParentCAsn1Mod) return;
    // The text built in one string, part after part.
    std::string text(message);
    const auto add = [&text](std::string_view name, std::string_view value) {
        text += kCrLf;
        text += kCrLf;
        text += name;
        text += value;
    };
    if (!defName.empty()) add("Definition Name : ", defName);
    if (!identifier.empty()) add("Identifier : ", identifier);
    if (!varTagType.empty()) add("Tag Type : ", varTagType);
    Asn1Host& host = refParentCAsn1Mod->Host();
    if (host.GetInputLineNumber() > 0)
        add("Input Line Number : ", std::to_string(host.GetInputLineNumber()));
    host.LogError(text);
    if (host.GetReportError() && refParentCAsn1Mod->GetReportAsn1BerInterpreterError() == -1) {
        platform::MessageBox box;
        box.text = text + kCrLf + kCrLf + "Report each error ?";
        box.buttons = platform::BoxButtons::YesNo;
        box.icon = platform::BoxIcon::Error;
        box.defaultAnswer = platform::BoxAnswer::No;
        if (host.Ui().ShowMessage(box) == platform::BoxAnswer::No)
            refParentCAsn1Mod->SetReportAsn1BerInterpreterError(0);
    }
}

// ---- Linking, verification and expansion ----

void CAsn1Def::UpdateDefinitions(CAsn1Def& a, int16_t blnConstant) {
    if (blnHasSubDefs_ == -1) {
        for (auto& sub : arrSubDefs_) sub->UpdateDefinitions(a, blnConstant);
        return;
    }
    if (blnConstant == 0) {
        if (blnValidVarTagType_ == -1 && strVarTagType_ == a.DefName) {
            defRefPointer = &a;
            ValidDefRefPointer = -1;
            blnReferenced = -1;
            a.blnReferenced = -1;
        }
        return;
    }
    bool changed = false;
    if (!a.VarName.empty() && DefTag.SizeMin == a.VarName) {
        DefTag.SizeMin = a.DefTag.strDefValue;
        changed = true;
    } else if (!a.VarName.empty() && DefTag.SizeMax == a.VarName) {
        DefTag.SizeMax = a.DefTag.strDefValue;
        changed = true;
    }
    if (changed) {
        blnReferenced = -1;
        a.blnReferenced = -1;
    }
}

void CAsn1Def::UpdateDefLinks(CAsn1Def& c) {
    if (!c.VarName.empty() && IsLower(c.VarName)) {
        if (rare_) {
            for (auto& para : rare_->arrInOutPara) {
                if (para == c.VarName) {
                    para = c.DefTag.strDefValue;
                    blnReferenced = c.blnReferenced = -1;
                }
            }
        }
        if (c.DefTag.blnDefValue == -1 && (DefTag.SizeFlag == -1 || DefTag.SizeVarFlag == -1)) {
            if (DefTag.SizeMin == c.VarName) {
                DefTag.SizeMin = c.DefTag.strDefValue;
                blnReferenced = c.blnReferenced = -1;
            }
            if (DefTag.SizeMax == c.VarName) {
                DefTag.SizeMax = c.DefTag.strDefValue;
                blnReferenced = c.blnReferenced = -1;
            }
        }
    }
    for (auto& sub : arrSubDefs_) sub->UpdateDefLinks(c);
}

void Asn1LinkIndex::Values::Add(const CAsn1Def& def, std::string_view name) {
    byName[name].push_back(order.size());
    order.push_back(&def);
}

void Asn1LinkIndex::Add(CAsn1Def& a, bool per) {
    if (a.ValidDefName == -1) types[a.DefName].push_back(&a);
    if (a.VarName.empty()) return;
    if (a.ValidVarName == -1 && a.Get_ValidVarTagType() != -1 && a.DefTag.ValidAsn1Type == -1)
        constants.Add(a, a.VarName);
    if (per && IsLower(a.VarName)) {
        parameters.Add(a, a.VarName);
        if (a.DefTag.blnDefValue == -1) valued.Add(a, a.VarName);
    }
}

std::size_t Asn1LinkIndex::Values::Next(std::string_view a, std::string_view b,
                                        std::ptrdiff_t after) const {
    std::size_t best = order.size();
    for (const std::string_view name : {a, b}) {
        if (name.empty()) continue;
        const auto it = byName.find(name);
        if (it == byName.end()) continue;
        const auto& at = it->second;
        const auto next =
            after < 0 ? at.begin()
                      : std::upper_bound(at.begin(), at.end(), static_cast<std::size_t>(after));
        if (next != at.end()) best = std::min(best, *next);
    }
    return best;
}

void CAsn1Def::LinkThroughIndex(const Asn1LinkIndex& index, bool per) {
    if (blnHasSubDefs_ != -1) {
        // A type reference names the last definition of that name; every
        // definition of the name counts as referenced.
        if (blnValidVarTagType_ == -1) {
            const auto it = index.types.find(strVarTagType_);
            if (it != index.types.end()) {
                defRefPointer = it->second.back();
                ValidDefRefPointer = -1;
                blnReferenced = -1;
                for (CAsn1Def* named : it->second) named->blnReferenced = -1;
            }
        }
        // Bounds take the first constant of their name, one bound for each
        // constant met, the lower first; a value that is itself a name may be
        // taken by a later constant.
        const auto& constants = index.constants;
        for (std::size_t at = constants.Next(DefTag.SizeMin, DefTag.SizeMax, -1);
             at < constants.order.size();
             at = constants.Next(DefTag.SizeMin, DefTag.SizeMax, static_cast<std::ptrdiff_t>(at))) {
            CAsn1Def& a = const_cast<CAsn1Def&>(*constants.order[at]);
            if (DefTag.SizeMin == a.VarName)
                DefTag.SizeMin = a.DefTag.strDefValue;
            else
                DefTag.SizeMax = a.DefTag.strDefValue;
            blnReferenced = -1;
            a.blnReferenced = -1;
        }
    }
    if (per) {
        const auto take = [this](const Asn1LinkIndex::Values& values, auto& text) {
            for (std::size_t at = values.Next(text, {}, -1); at < values.order.size();
                 at = values.Next(text, {}, static_cast<std::ptrdiff_t>(at))) {
                CAsn1Def& c = const_cast<CAsn1Def&>(*values.order[at]);
                text = c.DefTag.strDefValue;
                blnReferenced = c.blnReferenced = -1;
            }
        };
        if (rare_)
            for (auto& para : rare_->arrInOutPara) take(index.parameters, para);
        if (DefTag.SizeFlag == -1 || DefTag.SizeVarFlag == -1) {
            take(index.valued, DefTag.SizeMin);
            take(index.valued, DefTag.SizeMax);
        }
    }
    for (auto& sub : arrSubDefs_) sub->LinkThroughIndex(index, per);
}

void CAsn1Def::VerifyLinks() {
    if (!refParentCAsn1Mod) return;
    Asn1Host& host = refParentCAsn1Mod->Host();
    if (blnHasSubDefs_ == -1) {
        if (ValidDefName == -1 && ValidVarName != -1 && blnValidVarTagType_ != -1 &&
            DefTag.Asn1Type == "SET") {
            for (std::size_t i = 0; i < arrSubDefs_.size(); ++i) {
                for (std::size_t j = i + 1; j < arrSubDefs_.size(); ++j) {
                    const CAsn1Def& a = *arrSubDefs_[i];
                    const CAsn1Def& b = *arrSubDefs_[j];
                    if (a.Get_DefTag_TagCodeClassValid() == -1 &&
                        b.Get_DefTag_TagCodeClassValid() == -1 &&
                        a.DefTag.TagCode == b.DefTag.TagCode &&
                        a.DefTag.TagClass == b.DefTag.TagClass) {
                        host.PrintPlain("");
                        host.PrintPlain("Error : Tag Code not unique.");
                        host.PrintPlain("        Definition = " + DefName);
                        host.PrintPlain("        Parameter = " + a.VarName);
                        host.PrintPlain("        Parameter = " + b.VarName);
                        host.PrintPlain("");
                        host.PrintPlain("");
                    }
                    if (a.ValidVarName == -1 && b.ValidVarName == -1 && a.VarName == b.VarName) {
                        host.PrintPlain("");
                        host.PrintPlain("Error : Tag identifier not unique.");
                        host.PrintPlain("        Definition = " + DefName);
                        host.PrintPlain("        Identifier = " + a.VarName);
                        host.PrintPlain("");
                        host.PrintPlain("");
                    }
                }
            }
        }
        for (auto& sub : arrSubDefs_) sub->VerifyLinks();
        return;
    }
    if (blnValidVarTagType_ != -1 || strVarTagType_.find(".&") != std::string::npos ||
        ValidDefRefPointer == -1)
        return;
    static const char* const kExempt[] = {"OPERATION",    "ERROR",   "EXTERNAL",   "...",
                                          "OCTET STRING", "INTEGER", "ENUMERATED", "MAP-EXTENSION"};
    for (const char* e : kExempt)
        if (strVarTagType_ == e) return;
    if (VarName == "extensionContainer") return;
    host.PrintPlain("Error : ASN.1 definition has no link.");
    host.PrintPlain("        VarName    = " + VarName);
    host.PrintPlain("        VarTagType = " + strVarTagType_);
    if (VarName.empty()) host.PrintPlain("        Definition : " + DefName);
    host.PrintPlain("");
}

void CAsn1Def::FullyExpand() {
    if (!refParentCAsn1Mod || onPath_) return;
    CASN1MOD& store = *refParentCAsn1Mod;
    if (!store.CountExpansionStep()) return;
    onPath_ = true;
    if (blnHasSubDefs_ != -1) {
        if (ValidDefRefPointer == -1 && defRefPointer &&
            (blnValidVarTagType_ == -1 || ValidVarName != -1))
            defRefPointer->FullyExpand();
        onPath_ = false;
        return;
    }
    if (Get_DefTag_TagCodeClassValid() == -1 && DefTag.TagClass != 0) {
        const char* prefix = DefTag.TagClass == 1   ? "[APPLICATION "
                             : DefTag.TagClass == 3 ? "[PRIVATE "
                                                    : "[";
        store.PrintFullyExpanded(prefix + std::to_string(DefTag.TagCode) + "]", 0);
    }
    if (DefTag.ImplicitFlag == -1) store.PrintFullyExpanded("IMPLICIT", 0);
    if (DefTag.ValidAsn1Type == -1) store.PrintFullyExpanded(DefTag.Asn1Type, 0);
    store.PrintFullyExpanded("{", -1);
    store.IncreaseTabFullyExpanded();
    for (auto& sub : arrSubDefs_) sub->FullyExpand();
    store.DecreaseTabFullyExpanded();
    store.PrintFullyExpanded("}", 0);
    if (DefTag.OptionalFlag == -1) store.PrintFullyExpanded("OPTIONAL", 0);
    store.PrintFullyExpanded("", -1);
    onPath_ = false;
}

void CAsn1Def::MarkReferencedASN1Defs() {
    // Marking is the same each time a tree is met, so each tree is walked
    // once; a type that refers to itself ends here too.
    if (!refParentCAsn1Mod || marked_) return;
    CASN1MOD& store = *refParentCAsn1Mod;
    marked_ = true;
    blnReferenced = -1;
    for (const Asn1Name* bound : {&DefTag.SizeMax, &DefTag.SizeMin}) {
        if (!IsLower(*bound)) continue;
        CAsn1Def* found = nullptr;
        if (store.FindDefinitionByVarName(*bound, found, -1) != -1)
            store.SaveMissingDefName(*bound);
    }
    if (blnValidVarTagType_ == -1 && strVarTagType_ != "INTEGER" && strVarTagType_ != "SEQUENCE" &&
        strVarTagType_ != "OCTET STRING") {
        CAsn1Def* target = (ValidDefRefPointer == -1) ? defRefPointer : nullptr;
        if (!target) {
            CAsn1Def* found = nullptr;
            if (store.FindDefinitionByDefName(strVarTagType_, found, -1) == -1) {
                defRefPointer = found;
                ValidDefRefPointer = -1;
                target = found;
            }
        }
        if (target)
            target->MarkReferencedASN1Defs();
        else
            store.SaveMissingDefName(strVarTagType_);
    }
    for (auto& sub : arrSubDefs_) sub->MarkReferencedASN1Defs();
}

int16_t CAsn1Def::SaveClassObject(CTOKEN& clsToken) {
    if (blnClassValid != -1 || !ptrCAsn1Class) return 0;
    return ptrCAsn1Class->SaveClassObject(clsToken);
}

int16_t CAsn1Def::FindClassObject(std::string_view strClassAndPara, CAsn1Class*& cClass,
                                  std::string& strInputPara) {
    (void)strInputPara;
    const auto pos = strClassAndPara.find(".&");
    if (pos == std::string_view::npos || pos == 0) {
        ShowBox("Error : Can not find CLASS object. No CLASS ID in '" +
                std::string(strClassAndPara) + "'");
        return 0;
    }
    if (blnClassValid != -1 || !ptrCAsn1Class) return 0;
    if (ptrCAsn1Class->GetClassName() != strClassAndPara.substr(0, pos)) return 0;
    const std::string field(strClassAndPara.substr(pos + 2));
    for (const auto& entry : ptrCAsn1Class->Syntax()) {
        if (entry.field == field) {
            cClass = ptrCAsn1Class.get();
            return -1;
        }
    }
    return 0;
}

}  // namespace quorvan
