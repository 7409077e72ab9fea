// Cursor members, label setters, searches and users of the BER tag list.
#include <algorithm>

#include "asn1/BerTagList.h"
#include "asn1/TagData.h"
#include "framework/Conversions.h"

namespace quorvan {

namespace {

std::string Trim(std::string_view text) {
    return std::string(TrimText(text, " "));
}

}  // namespace

// ---- Walk cursor ----

std::string CASN1::Get_FirstTag(int16_t skipIndex) {
    if (skipIndex == -1) {
        walkCursor_ = 0;
        peekCursor_ = 0;
    }
    if (tagCount_ == 0) return {};
    return Trim(At(0).strTagHex);
}

std::string CASN1::Get_NextTag(int16_t skipIndex) {
    int32_t at = 0;
    if (skipIndex == -1) {
        if (walkCursor_ < tagCount_) ++walkCursor_;
        peekCursor_ = walkCursor_;
        at = walkCursor_;
    } else {
        if (peekCursor_ < tagCount_) ++peekCursor_;
        at = peekCursor_;
    }
    return InList(at) ? Trim(At(at).strTagHex) : std::string();
}

// A primitive entry is its own block: the entry after it is the next one.
// A constructed entry whose block stayed open (short data) runs to the end.
std::string CASN1::Get_NextTagSkipBlock(int16_t skipIndex) {
    if (!InList(walkCursor_)) return {};
    const BerTagEntry& e = At(walkCursor_);
    int32_t next = walkCursor_ + 1;
    if (e.blnConstructed != 0) next = e.blnBlockClosed != 0 ? e.intClosingTagIndex + 1 : tagCount_;
    if (skipIndex == -1) walkCursor_ = next;
    return InList(next) ? Trim(At(next).strTagHex) : std::string();
}

std::string CASN1::Get_NextTagSkipThisBlock(int16_t skipIndex) {
    for (int32_t k = std::min(walkCursor_, tagCount_) - 1; k >= 0; --k) {
        const BerTagEntry& e = At(k);
        if (e.blnConstructed == 0) continue;
        const int32_t next = e.blnBlockClosed != 0 ? e.intClosingTagIndex + 1 : tagCount_;
        if (skipIndex == -1) walkCursor_ = next;
        return InList(next) ? Trim(At(next).strTagHex) : std::string();
    }
    return {};
}

std::string CASN1::Get_TagContentString(int16_t) const {
    return InList(walkCursor_) ? Trim(At(walkCursor_).strContentHex) : std::string();
}

int32_t CASN1::Get_TagLength() const {
    return InList(walkCursor_) ? At(walkCursor_).lngLenValue : 0;
}

void CASN1::Set_TagLabel(std::string_view tagLabel) {
    if (!InList(walkCursor_)) return;
    BerTagEntry& e = At(walkCursor_);
    e.strTagLabel = tagLabel;
    e.blnTagLabelSet = -1;
}

void CASN1::Set_TagContentStringLabel(std::string_view tagConLabel) {
    if (!InList(walkCursor_)) return;
    BerTagEntry& e = At(walkCursor_);
    e.strContentLabel = tagConLabel;
    e.blnContentLabelSet = -1;
}

// ---- Interpretation cursor ----

int16_t CASN1::NoMoreTags() const {
    return interpCursor_ >= tagCount_ ? -1 : 0;
}

int16_t CASN1::IsNextTagEOC() const {
    const int32_t next = interpCursor_ + 1;
    if (interpCursor_ >= tagCount_ || !InList(next)) return 0;
    return At(next).blnEOC;
}

int16_t CASN1::Get_Tag(CTagData& iTagData, int16_t fisrtTag) {
    if (tagCount_ == 0) return 0;
    if (fisrtTag == -1) {
        interpCursor_ = 0;
    } else if (interpCursor_ < tagCount_) {
        ++interpCursor_;
    }
    iTagData.blnTagCurrentUsed = 0;
    return Get_TagCopy(iTagData);
}

int16_t CASN1::Get_TagCopy(CTagData& iTagData) {
    if (tagCount_ == 0) return 0;
    iTagData.intTagIndex = static_cast<int16_t>(std::clamp(interpCursor_, -32768, 32767));
    if (!InList(interpCursor_)) return 0;
    const BerTagEntry& e = At(interpCursor_);
    iTagData.TagForm = e.blnConstructed != 0 ? 1 : 0;
    iTagData.TagClass = e.intTagClass;
    iTagData.TagCode = e.lngTagCode;
    iTagData.TagValueValid = -1;
    iTagData.TagConString = e.strContentHex;
    iTagData.ValidTagConString = -1;
    iTagData.blnReadNextTagPending = 0;
    iTagData.intTabLevel = e.intLevel;
    iTagData.intSeqOfEndTagIndex =
        static_cast<int16_t>(std::clamp(e.intClosingTagIndex, -32768, 32767));
    iTagData.intNoOfTagsInSeq = static_cast<int16_t>(std::clamp(e.intSubTagCount, -32768, 32767));
    iTagData.blnUndefinedLength = e.blnIndefiniteLength;
    return -1;
}

int32_t CASN1::Get_ClosingTagIndex() const {
    return InList(interpCursor_) ? At(interpCursor_).intClosingTagIndex : 0;
}

int32_t CASN1::GetNoOfSubTagsInSeqForCurrentTag() const {
    return InList(interpCursor_) ? At(interpCursor_).intSubTagCount : 0;
}

// A primitive entry is its own block: the cursor stays (Get_SkipBlock) or
// moves to the next entry. A block left open by short data runs to the end.
void CASN1::Get_SkipBlock(std::string_view strLabel) {
    if (!InList(interpCursor_)) return;
    const BerTagEntry& e = At(interpCursor_);
    int32_t last = interpCursor_;
    if (e.blnConstructed != 0) last = e.blnBlockClosed != 0 ? e.intClosingTagIndex : tagCount_ - 1;
    if (!strLabel.empty()) {
        for (int32_t k = interpCursor_ + 1; k <= last; ++k) {
            BerTagEntry& inner = At(k);
            inner.strInterpretedLabel = strLabel;
            inner.blnInterpretedLabelSet = -1;
        }
    }
    interpCursor_ = last;
}

// A primitive entry moves the cursor two entries on, as it always has.
void CASN1::Get_SkipBlock_NextTag(std::string_view strLabel) {
    if (!InList(interpCursor_)) return;
    const bool primitive = At(interpCursor_).blnConstructed == 0;
    Get_SkipBlock(strLabel);
    interpCursor_ += primitive ? 2 : 1;
}

int16_t CASN1::Get_SkipBlockofCurrentTag_NextTag() {
    for (int32_t k = std::min(interpCursor_, tagCount_) - 1; k >= 0; --k) {
        const BerTagEntry& e = At(k);
        if (e.blnConstructed == 0) continue;
        interpCursor_ = e.blnBlockClosed != 0 ? e.intClosingTagIndex : tagCount_ - 1;
        return -1;
    }
    return 0;
}

std::string CASN1::Get_InterpretedGotoLastTagInThisBlock(int16_t) {
    return {};
}

void CASN1::Set_InterpretedTagLabel(std::string_view strTagLabel, std::string& strTagLabelType,
                                    int16_t& blnSaveChoiceLabel) {
    if (!InList(interpCursor_)) return;
    BerTagEntry& e = At(interpCursor_);
    if (e.blnInterpretedLabelSet == 0) {
        e.strInterpretedLabel = strTagLabel;
        e.blnInterpretedLabelSet = -1;
        e.strInterpretedTypeLabel = strTagLabelType;
    } else if (interpCursor_ > 0 && At(interpCursor_ - 1).strAsn1Type == "CHOICE") {
        e.strInterpretedLabel += " ";
        e.strInterpretedLabel += strTagLabel;
        e.strInterpretedTypeLabel = strTagLabelType;
    } else if (blnSaveChoiceLabel == -1) {
        e.strInterpretedLabel += " ";
        e.strInterpretedLabel += strTagLabel;
    }
}

void CASN1::Set_ChoiceTagLabel(std::string_view strTagLabel) {
    if (!InList(interpCursor_)) return;
    BerTagEntry& e = At(interpCursor_);
    if (e.blnInterpretedLabelSet == 0) return;
    e.strInterpretedLabel += " ";
    e.strInterpretedLabel += strTagLabel;
}

void CASN1::Reset_InterpretedTagLabel() {
    if (!InList(interpCursor_)) return;
    BerTagEntry& e = At(interpCursor_);
    if (e.blnInterpretedLabelSet == 0) return;
    e.strInterpretedLabel.clear();
    e.blnInterpretedLabelSet = 0;
}

void CASN1::Set_InterpretedAsn1Type(std::string_view strAsn1Type) {
    if (InList(interpCursor_)) At(interpCursor_).strAsn1Type = strAsn1Type;
}

void CASN1::Set_InterpretedValueLabel(std::string_view strValueLabel) {
    if (!InList(interpCursor_)) return;
    BerTagEntry& e = At(interpCursor_);
    e.strValueLabel = strValueLabel;
    e.blnValueLabelSet = -1;
}

void CASN1::Add_InterpretedValueLabel(std::string_view strTagLabel) {
    if (!InList(interpCursor_)) return;
    BerTagEntry& e = At(interpCursor_);
    e.strValueLabel += " ";
    e.strValueLabel += strTagLabel;
    e.blnValueLabelSet = -1;
}

// ---- Searches ----

template <class Pred>
int32_t CASN1::SearchFromCursor(int16_t& dir, Pred pred) const {
    if (dir != -1 && dir != 1) dir = -1;
    if (tagCount_ == 0) return -1;
    int32_t k = std::clamp(interpCursor_, 0, tagCount_ - 1);
    for (; k >= 0 && k < tagCount_; k += dir) {
        if (pred(At(k))) return k;
    }
    return -1;
}

std::string CASN1::Get_DefinedByValue(std::string_view strDefinedTagName) const {
    int16_t dir = -1;
    const int32_t k = SearchFromCursor(
        dir, [&](const BerTagEntry& e) { return e.strInterpretedLabel == strDefinedTagName; });
    return k >= 0 ? At(k).strContentHex : std::string();
}

std::string CASN1::Get_TagValueLabel(const std::string& strDefinedTagName, int16_t& intDir) {
    const int32_t k = SearchFromCursor(intDir, [&](const BerTagEntry& e) {
        return e.strInterpretedLabel == strDefinedTagName && e.blnValueLabelSet != 0;
    });
    return k >= 0 ? At(k).strValueLabel : std::string();
}

std::string CASN1::GetAsn1TagContents(const std::string& strDefinedTagName, int16_t& intDir,
                                      int16_t& intLabelType) {
    const int16_t type = intLabelType;
    const int32_t k = SearchFromCursor(intDir, [&](const BerTagEntry& e) {
        return (type == 0 && e.strInterpretedLabel == strDefinedTagName) ||
               (type == 1 && e.strInterpretedTypeLabel == strDefinedTagName);
    });
    return k >= 0 ? At(k).strContentHex : std::string();
}

bool CASN1::Asn1BerTagExists(const std::string& strDefinedTagName, int16_t& intDir) {
    return SearchFromCursor(intDir, [&](const BerTagEntry& e) {
               return e.strInterpretedLabel == strDefinedTagName;
           }) >= 0;
}

std::string CASN1::GetAsn1EnclosingTagData(int16_t intDataType, int16_t intEnclLevel,
                                           int16_t& intStep, int16_t& intDir) {
    if (intDir != -1 && intDir != 1) {
        intDir = -1;
        intStep = -1;
    }
    if (!InList(interpCursor_)) return {};
    const int32_t wanted = At(interpCursor_).intLevel - intEnclLevel;
    const int32_t k =
        SearchFromCursor(intDir, [&](const BerTagEntry& e) { return e.intLevel == wanted; });
    if (k < 0 || intDataType < 0 || intDataType > 3) return {};
    return std::string(EntryField(k + intStep, intDataType));
}

std::string CASN1::GetAsn1ListSearch(int16_t intDataType, const std::string& strLabel1) {
    if (intDataType != 0 && intDataType != 1) return {};
    std::vector<std::string> names;
    std::size_t start = 0;
    while (names.size() < 15) {
        const std::size_t comma = strLabel1.find(',', start);
        names.push_back(Trim(std::string_view(strLabel1).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    int16_t dir = -1;
    const int32_t k = SearchFromCursor(dir, [&](const BerTagEntry& e) {
        const std::string& field =
            intDataType == 0 ? e.strInterpretedLabel : e.strInterpretedTypeLabel;
        return !field.empty() && std::find(names.begin(), names.end(), field) != names.end();
    });
    return k >= 0 ? std::string(EntryField(k, intDataType)) : std::string();
}

std::string CASN1::GetAsn1SavedParaData(int16_t intParaNumber, int16_t intDataType) {
    if (intParaNumber < 1 || intParaNumber > static_cast<int32_t>(savedParas_.size())) return {};
    const SavedParaMatch& row = savedParas_[static_cast<std::size_t>(intParaNumber - 1)];
    if (row.found == 0) return {};
    return std::string(EntryField(row.entry, intDataType));
}

int16_t CASN1::FindParameter(int16_t intParaType, std::string_view strInParaValue,
                             std::string& strOutParaValue, int32_t, int16_t blnDirection) const {
    if (intParaType < 0 || intParaType > 2) return 0;
    const auto matches = [&](int32_t k) {
        const BerTagEntry& e = At(k);
        if (intParaType == 0 && e.strContentHex == strInParaValue) return true;
        if (intParaType == 1 && e.blnInterpretedLabelSet != 0 &&
            e.strInterpretedLabel == strInParaValue) {
            strOutParaValue = e.strContentHex;
            return true;
        }
        return false;
    };
    if (blnDirection == -1) {
        for (int32_t k = 0; k < tagCount_; ++k) {
            if (matches(k)) return -1;
        }
    } else {
        for (int32_t k = tagCount_ - 1; k >= std::max(walkCursor_, 0); --k) {
            if (matches(k)) return -1;
        }
    }
    return 0;
}

std::string CASN1::Get_OID(int32_t intStartTag, int32_t intEndTag) const {
    const int64_t a = intStartTag;
    if (!(a + 2 < intEndTag) || a + 1 < 0 || a + 3 >= tagCount_) return {};
    const auto type = [this](int64_t k) -> const std::string& { return At(k).strTagType; };
    if (type(a + 1) == "CONSTRUCTOR : [CONTEXT 0]" &&
        type(a + 2) == "CONSTRUCTOR : [UNIVERSAL 16] SEQUENCE, SEQUENCE OF" &&
        type(a + 3) == "PRIMITIVE : [UNIVERSAL 6] OBJECT IDENTIFIER") {
        return At(a + 3).strContentHex;
    }
    return {};
}

int16_t CASN1::FindOID(std::string& strOID) {
    if (strOID.empty()) oidSearchPosition_ = 0;
    while (oidSearchPosition_ < tagCount_) {
        const BerTagEntry& e = At(std::max(oidSearchPosition_, 0));
        ++oidSearchPosition_;
        if (e.blnConstructed == 0 && e.intTagClass == 0 && e.lngTagCode == 6 &&
            !e.strContentHex.empty()) {
            strOID = e.strContentHex;
            return -1;
        }
    }
    return 0;
}

int16_t CASN1::NextTagsAre(std::string_view strTagsHexString) const {
    if (interpCursor_ <= 0) return -1;
    const std::string text = Trim(strTagsHexString);
    std::size_t pos = 0;
    int64_t i = 1;
    while (pos < text.size()) {
        const std::size_t end = text.find(' ', pos);
        const std::string word =
            text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        if (word.empty()) continue;
        const int64_t k = interpCursor_ + i;
        if (k >= tagCount_) return 0;
        std::string hex = At(k).strTagHex;
        std::erase(hex, ' ');
        if (hex != word) return 0;
        ++i;
    }
    return -1;
}

std::string CASN1::GetTagContents(int16_t intTagIndexPlus) const {
    if (interpCursor_ <= 0) return {};
    const int64_t k = static_cast<int64_t>(interpCursor_) + intTagIndexPlus;
    if (k < 0 || k >= tagCount_) return {};
    return At(k).strContentHex;
}

std::string CASN1::Get_TagClassAndCode() const {
    if (tagCount_ == 0) return {};
    static constexpr const char* kClass[] = {"UNIVERSAL ", "APPLICATION ", "", "PRIVATE "};
    return std::string("[") + kClass[At(0).intTagClass & 3] + std::to_string(At(0).lngTagCode) +
           "]";
}

// ---- Users ----

void CASN1::Set_User(std::string_view strAsn1User) {
    user_ = strAsn1User;
    userSet_ = true;
}

void CASN1::Set_UserApp(std::string_view strAsn1UserApp) {
    userApp_ = strAsn1UserApp;
    userAppSet_ = true;
}

std::string CASN1::Get_User() const {
    return userSet_ ? user_ : std::string();
}

}  // namespace quorvan
