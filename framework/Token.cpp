#include "framework/Token.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "platform/UserInterface.h"

namespace quorvan {
namespace {

constexpr int32_t kInitialArraySize = 40;
constexpr int32_t kArrayGrowth = 20;
constexpr int kMaxTokens = std::numeric_limits<int16_t>::max();

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Tested on every character of a line: two character tests, not a compare.
bool StartsWithComment(std::string_view token) {
    return token.size() >= 2 && token[0] == '-' && token[1] == '-';
}

bool EndsWithComment(std::string_view token) {
    const std::size_t n = token.size();
    return n >= 2 && token[n - 2] == '-' && token[n - 1] == '-';
}

bool IsCharToken(std::string_view token, char c) {
    return token.size() == 1 && token[0] == c;
}

bool IsLowerCaseIdentifier(std::string_view token) {
    return !token.empty() && token.front() >= 'a' && token.front() <= 'z';
}

struct BracketKind {
    std::string_view open;
    std::string_view close;
    std::string_view openName;
    std::string_view closeName;
};

constexpr BracketKind kBracketKinds[] = {
    {"{", "}", "braces '{'", "braces '}'"},
    {"[", "]", "square backets '['", "square backets ']'"},
    {"(", ")", "parenthasis '('", "parenthasis ')'"},
};

}  // namespace

bool IsSeparatorToken(char c) {
    switch (c) {
        case '[':
        case ']':
        case ',':
        case ';':
        case '{':
        case '}':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

const std::string& CTOKEN::NoToken() {
    static const std::string none;
    return none;
}

void CTOKEN::EnsureCreated() {
    if (lngArraySize_ == 0) {
        lngArraySize_ = kInitialArraySize;
        strTokens_.assign(static_cast<std::size_t>(lngArraySize_) + 1, std::string());
    }
}

void CTOKEN::GrowTokenArray() {
    lngArraySize_ += kArrayGrowth;
    strTokens_.resize(static_cast<std::size_t>(lngArraySize_) + 1);
}

void CTOKEN::StoreToken(std::string_view token) {
    if (intNoOfTokens_ >= kMaxTokens) return;
    if (intNoOfTokens_ > lngArraySize_) GrowTokenArray();
    // Assigned, not moved in: the slot keeps its buffer from list to list.
    strTokens_[intNoOfTokens_].assign(token);
    ++intNoOfTokens_;
    if (intNoOfTokens_ > lngArraySize_) GrowTokenArray();
}

// A word ending in "--" (as in abc--) is stored as the word and a comment
// marker of its own.
void CTOKEN::StoreWithCommentSplit(std::string_view token) {
    const auto pos = token.find("--");
    if (pos != std::string_view::npos && pos > 0 && pos == token.size() - 2) {
        StoreToken(token.substr(0, pos));
        StoreToken("--");
        return;
    }
    StoreToken(token);
}

// Removes the first comment of the list: from the first token beginning with
// "--" to the next token that begins or ends with "--", both included, or to
// the end of the list when none closes it.
void CTOKEN::RemoveFirstComment() {
    const int count = intNoOfTokens_;
    int opener = -1;
    // The tokens before commentFree_ were looked at by an earlier call and
    // are unchanged since: none of them opens a comment.
    for (int i = std::min(commentFree_, count); i < count; ++i) {
        if (StartsWithComment(strTokens_[i])) {
            opener = i;
            break;
        }
    }
    if (opener < 0) {
        commentFree_ = count;
        return;
    }
    commentFree_ = opener;
    int closer = count - 1;
    for (int i = opener + 1; i < count; ++i) {
        if (StartsWithComment(strTokens_[i]) || EndsWithComment(strTokens_[i])) {
            closer = i;
            break;
        }
    }
    const int removed = closer - opener + 1;
    if (opener < appendedFrom_) ++revision_;
    UncountFrom(opener);
    for (int i = opener; i + removed < count; ++i)
        std::swap(strTokens_[i], strTokens_[i + removed]);
    for (int i = count - removed; i < count; ++i) strTokens_[i].clear();
    intNoOfTokens_ = static_cast<int16_t>(count - removed);
}

int16_t CTOKEN::Parse(std::string_view inString, int16_t resetCount) {
    EnsureCreated();
    intCurrIndex_ = 0;
    const std::string_view text = TrimBlanks(inString);
    if (text.empty()) return intNoOfTokens_;
    if (resetCount != 0) {
        for (int i = 0; i < intNoOfTokens_; ++i) strTokens_[i].clear();
        intNoOfTokens_ = 0;
        commentFree_ = 0;
        ClearCounts();
        ++revision_;
    }

    appendedFrom_ = intNoOfTokens_;
    // Words never span a blank or a separator, so a word is always one run
    // of the line (a TAB counts as a blank): the scan goes from break to break.
    constexpr std::string_view kBreaks = " \t[],;{}()";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t i = 0;
        if (text.size() - start >= 2 && text[start] == '-' && text[start + 1] == '-') {
            // A word that begins "--" ends at its first character that is
            // not '-' ("--x" is a token of its own).
            i = text.find_first_not_of('-', start + 2);
            if (i == std::string_view::npos) break;
            const char c = text[i];
            if (c != ' ' && c != '\t' && !IsSeparatorToken(c)) {
                StoreToken(text.substr(start, i + 1 - start));
                start = i + 1;
                continue;
            }
        } else {
            i = text.find_first_of(kBreaks, start);
            if (i == std::string_view::npos) break;
        }
        if (text[i] == ' ' || text[i] == '\t') {
            if (i > start) StoreWithCommentSplit(text.substr(start, i - start));
        } else {
            if (i > start) StoreToken(text.substr(start, i - start));
            StoreToken(text.substr(i, 1));
        }
        start = i + 1;
    }
    if (start < text.size()) StoreToken(text.substr(start));

    RemoveFirstComment();
    return intNoOfTokens_;
}

namespace {

// The blank split of a table line into slots from `count` on, never past
// slot lastIndex (words beyond it are dropped): a tab counts as a blank, a
// run of blanks outside <...> counts once, "<" and ">" are dropped. `slot`
// gives the text of a slot to append to. Returns the new count: a line that
// never reaches a separating blank leaves it as it was.
template <typename Slot>
int SplitTableWords(std::string_view line, int count, int lastIndex, Slot&& slot) {
    bool isProtected = false;
    bool previousBlank = false;
    for (char c : line) {
        if (c == '\t') c = ' ';
        if (c == '<') {
            isProtected = true;
            previousBlank = false;
        } else if (c == '>') {
            isProtected = false;
            previousBlank = false;
        } else if (c == ' ' && !isProtected) {
            if (!previousBlank && count <= lastIndex) ++count;
            previousBlank = true;
        } else {
            previousBlank = false;
            if (count <= lastIndex) slot(count).push_back(c);
        }
    }
    if (count > 0 && count <= lastIndex) ++count;
    return std::min(count, lastIndex + 1);
}

}  // namespace

int16_t CTOKEN::ParseLine(std::string_view inString, int16_t resetCount) {
    EnsureCreated();
    intCurrIndex_ = 0;
    if (inString.empty()) return 0;
    if (resetCount != 0) {
        for (int i = 0; i < intNoOfTokens_; ++i) strTokens_[i].clear();
        intNoOfTokens_ = 0;
        ClearCounts();
        ++revision_;
    }
    commentFree_ = std::min<int>(commentFree_, intNoOfTokens_);
    // The array is not grown here: words past its end are dropped.
    const int count = SplitTableWords(inString, intNoOfTokens_, lngArraySize_,
                                      [this](int i) -> std::string& { return strTokens_[i]; });
    intNoOfTokens_ = static_cast<int16_t>(count);
    return intNoOfTokens_;
}

std::vector<std::string> SplitTableLine(std::string_view line) {
    std::vector<std::string> tokens;
    if (line.empty()) return tokens;
    const int count = SplitTableWords(line, 0, kInitialArraySize, [&tokens](int i) -> std::string& {
        const auto slot = static_cast<std::size_t>(i);
        if (tokens.size() <= slot) tokens.resize(slot + 1);
        return tokens[slot];
    });
    tokens.resize(static_cast<std::size_t>(count));
    return tokens;
}

namespace {

// What the quoting split does with a character, looked up once per character.
enum class CharClass : std::uint8_t {
    Other,
    Blank,
    DoubleQuote,
    SingleQuote,
    Separator,
    TabOrLineFeed
};

constexpr std::array<CharClass, 256> kClasses = [] {
    std::array<CharClass, 256> classes{};
    classes[' '] = CharClass::Blank;
    classes['"'] = CharClass::DoubleQuote;
    classes['\''] = CharClass::SingleQuote;
    classes['\t'] = CharClass::TabOrLineFeed;
    classes['\n'] = CharClass::TabOrLineFeed;
    for (const char c : {'[', ']', ',', ';', '{', '}', '(', ')'}) {
        classes[static_cast<unsigned char>(c)] = CharClass::Separator;
    }
    return classes;
}();

CharClass ClassOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

bool HoldsNonBlank(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

QuotedSplit SplitQuotedLine(std::string_view line, QuotedTokenSink& sink) {
    std::string pending;
    bool inDouble = false;
    bool inSingle = false;
    // The characters taken as they are since `run`, appended to `pending`
    // as one piece before anything else is done with it.
    std::size_t run = 0;
    std::size_t at = 0;
    const auto takeRun = [&] {
        if (at > run) pending.append(line.substr(run, at - run));
    };
    auto flushWord = [&] {
        if (HoldsNonBlank(pending)) sink.Token(std::move(pending), false);
        pending.clear();
    };
    for (; at < line.size(); ++at) {
        const char c = line[at];
        switch (ClassOf(c)) {
            case CharClass::DoubleQuote:
                takeRun();
                if (!inDouble) {
                    inDouble = true;
                } else {
                    inDouble = false;
                    sink.Token(std::move(pending), true);
                    pending.clear();
                }
                run = at + 1;
                continue;
            case CharClass::SingleQuote:
                if (inDouble) continue;
                takeRun();
                if (!inSingle) {
                    inSingle = true;
                } else {
                    inSingle = false;
                    sink.Token(std::move(pending), true);
                    pending.clear();
                }
                run = at + 1;
                continue;
            case CharClass::Other:
                continue;
            case CharClass::Blank:
                if (inDouble || inSingle) continue;
                takeRun();
                flushWord();
                run = at + 1;
                continue;
            case CharClass::Separator:
                if (inDouble || inSingle) continue;
                takeRun();
                flushWord();
                sink.Token(std::string(1, c), false);
                run = at + 1;
                continue;
            case CharClass::TabOrLineFeed:
                if (inDouble || inSingle) continue;
                takeRun();
                if (!pending.empty()) pending.push_back(' ');
                run = at + 1;
                continue;
        }
    }
    takeRun();
    if (!inSingle) flushWord();
    return {inDouble, inSingle};
}

const std::string& CTOKEN::GetToken(int TokenNumber, int16_t /*markRead*/) {
    if (TokenNumber < 0 || TokenNumber >= intNoOfTokens_) {
        strCurrentToken_.clear();
        return NoToken();
    }
    const std::string& token = strTokens_[TokenNumber];
    strCurrentToken_ = token;
    return token;
}

int16_t CTOKEN::IsLastToken(std::string_view tokenStr) const {
    return (intNoOfTokens_ > 0 && strTokens_[intNoOfTokens_ - 1] == tokenStr) ? -1 : 0;
}

int16_t CTOKEN::TokenSearch(std::string_view tokenStr) const {
    for (int i = 0; i < intNoOfTokens_; ++i) {
        if (strTokens_[i] == tokenStr) return -1;
    }
    return 0;
}

bool CTOKEN::HoldsAssignment() {
    CountTokens();
    return assignmentCount_ > 0;
}

const std::string& CTOKEN::Get_NextToken(int16_t markRead) {
    if (intCurrIndex_ < 0 || intCurrIndex_ >= intNoOfTokens_) return NoToken();
    const std::string& token = strTokens_[intCurrIndex_];
    if (markRead == -1) ++intCurrIndex_;
    return token;
}

std::string CTOKEN::Get_FirstToken(int16_t markRead) {
    strCurrentToken_ = Get_NextToken(markRead);
    return strCurrentToken_;
}

const std::string& CTOKEN::Peek_NextToken(int16_t /*markRead*/) const {
    if (intCurrIndex_ < 0 || intCurrIndex_ >= intNoOfTokens_) return NoToken();
    return strTokens_[intCurrIndex_];
}

const std::string& CTOKEN::ReadOneToken() {
    if (intCurrIndex_ > 0 && intCurrIndex_ - 1 < intNoOfTokens_) {
        strPreviousToken_ = strTokens_[intCurrIndex_ - 1];
    }
    if (intCurrIndex_ < 0 || intCurrIndex_ >= intNoOfTokens_) {
        strCurrentToken_.clear();
    } else {
        strCurrentToken_ = strTokens_[intCurrIndex_];
        ++intCurrIndex_;
    }
    if (intLocalTokenCount_ < std::numeric_limits<int16_t>::max()) ++intLocalTokenCount_;
    return strCurrentToken_;
}

int16_t CTOKEN::TokenSequenceSearch(std::string_view strTokenString, int intStartIndex) const {
    const std::string_view text = TrimBlanks(strTokenString);
    if (text.empty() || intStartIndex >= intNoOfTokens_) return -1;
    int index = intStartIndex;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        auto end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        if (index < 0 || index >= intNoOfTokens_ || strTokens_[index] != word) return 0;
        ++index;
        pos = end;
    }
    return -1;
}

std::string CTOKEN::FirstToken() const {
    return intNoOfTokens_ > 0 ? strTokens_[0] : std::string();
}

void CTOKEN::ShowBox(const std::string& text) {
    if (ui_ == nullptr) return;
    ++boxesShown_;
    lastBox_ = text;
    ui_->ShowMessage(platform::MessageBox{text, "", platform::BoxButtons::Ok,
                                          platform::BoxIcon::Error, platform::BoxAnswer::Ok});
}

void CTOKEN::ShowOpeningMoreThanClosing(std::string_view opening, std::string_view closing,
                                        std::string& errorText, bool intoText, bool showBox) {
    if (!intoText && !(showBox && ui_ != nullptr)) return;
    const std::string text = "Error : Opening " + std::string(opening) + " more than closing " +
                             std::string(closing) + ".\r\nDefinition = " + FirstToken();
    if (intoText) {
        errorText = text;
    } else if (showBox) {
        ShowBox(text);
    }
}

void CTOKEN::ShowClosingMoreThanOpening(std::string_view opening, std::string_view closing,
                                        std::string& errorText, bool intoText, bool showBox) {
    if (!intoText && !(showBox && ui_ != nullptr)) return;
    const std::string text = "Error : Closing " + std::string(closing) + " more than opening " +
                             std::string(opening) + ".\r\nDefinition = " + FirstToken();
    if (intoText) {
        errorText = text;
    } else if (showBox) {
        ShowBox(text);
    }
}

void CTOKEN::ClearCounts() {
    countedTokens_ = 0;
    assignmentCount_ = 0;
    std::fill(std::begin(openCount_), std::end(openCount_), 0);
    std::fill(std::begin(closeCount_), std::end(closeCount_), 0);
}

void CTOKEN::AddToCounts(std::string_view token, int step) {
    if (token.size() == 3) {
        if (token == "::=") assignmentCount_ += step;
        return;
    }
    if (token.size() != 1) return;
    // Opening and closing character of each of kBracketKinds, in its order.
    constexpr std::string_view kBrackets = "{}[]()";
    const std::size_t pos = kBrackets.find(token[0]);
    if (pos == std::string_view::npos) return;
    (pos % 2 == 0 ? openCount_ : closeCount_)[pos / 2] += step;
}

void CTOKEN::CountTokens() {
    // A list shortened some other way is counted afresh.
    if (countedTokens_ > intNoOfTokens_) ClearCounts();
    for (; countedTokens_ < intNoOfTokens_; ++countedTokens_)
        AddToCounts(strTokens_[static_cast<std::size_t>(countedTokens_)], 1);
}

void CTOKEN::UncountFrom(int index) {
    for (; countedTokens_ > index; --countedTokens_)
        AddToCounts(strTokens_[static_cast<std::size_t>(countedTokens_ - 1)], -1);
}

int16_t CTOKEN::BracketsClosed(std::string& strErrorString) {
    const bool intoText = !TrimBlanks(strErrorString).empty();
    CountTokens();
    const bool showBox = assignmentCount_ > 1;
    bool balanced = true;
    for (std::size_t k = 0; k < std::size(kBracketKinds); ++k) {
        const BracketKind& kind = kBracketKinds[k];
        const int open = openCount_[k];
        const int close = closeCount_[k];
        if (open > close) {
            ShowOpeningMoreThanClosing(kind.openName, kind.closeName, strErrorString, intoText,
                                       showBox);
            balanced = false;
        } else if (close > open) {
            ShowClosingMoreThanOpening(kind.openName, kind.closeName, strErrorString, intoText,
                                       showBox);
            balanced = false;
        }
    }
    if (!balanced) return 0;

    std::string identifier;
    for (int i = 1; i + 1 < intNoOfTokens_; ++i) {
        const std::string_view token = strTokens_[i];
        // Only a one-character token is looked at further.
        if (token.size() != 1) continue;
        const std::string_view next = strTokens_[i + 1];
        const bool comma = token[0] == ',';
        if ((comma || token[0] == '{') && IsLowerCaseIdentifier(next)) identifier.assign(next);
        if (comma && (IsCharToken(next, ',') || IsCharToken(next, '}'))) {
            ShowBox("Error : extra comma ',' after identifier '" + identifier +
                    "'\r\nIn definition '" + FirstToken() + "'.");
        }
    }
    return -1;
}

}  // namespace quorvan
