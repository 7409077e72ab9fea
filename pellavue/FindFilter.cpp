// The find filter of the message store.
#include <string_view>

#include "pellavue/MessageStore.h"
#include "pellavue/TextOps.h"

namespace pellavue {

using text::CharAt;
using text::InStr;
using text::IsUpperAsciiLetter;
using text::Len;
using text::Upper;

int32_t clsC7Messages::ApplyFindFilter(const std::string& findText, bool caseSensitive,
                                       bool wholeWordOnly) {
    if (findText.empty() || total_ == 0) return 0;
    int32_t hits = 0;
    const std::string upperFind = Upper(findText);
    // The texts are read from the trace file one message at a time; a text
    // that cannot be read is no hit.
    std::string data;
    std::string failure;
    for (int i = 1; i <= total_; ++i) {
        if (!ReadMessageText(i, data, failure)) continue;
        StoredMessage& m = messages_[static_cast<size_t>(i)];
        const std::string upperText = Upper(data);
        int p = 0;
        if (caseSensitive) {
            p = InStr(data, findText);
            // Only the first occurrence is looked at, and one that begins at
            // the first or second character does not count.
            if (p < 3) continue;
        } else {
            p = InStr(upperText, upperFind);
            if (p == 0) continue;
        }
        if (wholeWordOnly) {
            const char before = CharAt(upperText, p - 1);
            const char after = CharAt(upperText, p + Len(findText));
            if (IsUpperAsciiLetter(before) || IsUpperAsciiLetter(after)) continue;
        }
        m.found = true;
        m.selectForPrint = true;
        ++hits;
    }
    if (hits == 0) {
        findFilterActive_ = false;
        selectivePrint_ = false;
        findStringData_.clear();
    } else {
        findFilterActive_ = true;
        selectivePrint_ = true;
        findStringData_ = findText;
        findCaseSensitive_ = caseSensitive;
        findWholeWordOnly_ = wholeWordOnly;
    }
    return hits;
}

int32_t clsC7Messages::CountFindFilterItems() const {
    if (findStringData_.empty()) return 0;
    const std::string data = C7MessageData();
    // One upper-cased copy serves the search (unless it heeds the case) and
    // the word test: a message may hold a line of megabytes.
    const std::string upperText =
        !findCaseSensitive_ || findWholeWordOnly_ ? Upper(data) : std::string();
    const std::string_view haystack = findCaseSensitive_ ? data : upperText;
    const std::string needle = findCaseSensitive_ ? findStringData_ : Upper(findStringData_);
    int count = 0;
    int start = 1;
    for (;;) {
        const int x = InStr(start, haystack, needle);
        if (x == 0) break;
        bool counts = true;
        if (findWholeWordOnly_) {
            // Before an occurrence at the first or second character there is
            // taken to be no letter.
            const char before = x <= 2 ? '\0' : CharAt(upperText, x - 1);
            const char after = CharAt(upperText, x + Len(needle));
            counts = !IsUpperAsciiLetter(before) && !IsUpperAsciiLetter(after);
        }
        if (counts && count < kMaxMessages) ++count;
        start = x + 1;
    }
    return static_cast<int32_t>(count);
}

}  // namespace pellavue
