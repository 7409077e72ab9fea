#include "script/CRunToken.h"

#include <algorithm>
#include <array>

#include "script/ScriptHost.h"

namespace quorvan {

namespace {

const std::string kEmpty;

constexpr int kFirstEntries = 16;
constexpr int kGrowEntries = 5;

// What the splitter does with a character, looked up once per character.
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

std::string RemoveBlanksOutsideQuotes(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    bool inDouble = false;
    bool inSingle = false;
    for (const char c : line) {
        if (c == '"') {
            inDouble = !inDouble;
        } else if (c == '\'' && !inDouble) {
            inSingle = !inSingle;
        } else if (c == ' ' && !inDouble && !inSingle) {
            continue;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

void CRunToken::Store(std::string text, bool literal) {
    if (count_ >= kMaxTokens) return;
    ++count_;
    const auto index = static_cast<std::size_t>(count_);
    tokens_[index] = std::move(text);
    literal_[index] = literal ? 1 : 0;
    if (count_ >= Capacity()) {
        tokens_.resize(tokens_.size() + kGrowEntries);
        literal_.resize(tokens_.size(), 0);
    }
}

void CRunToken::Check(ScriptHost* host, bool fails, const char* message) {
    if (!fails || host == nullptr || !host->ReportingOn()) return;
    platform::MessageBox box;
    box.text = std::string(message) + "\nLine : " + checkedLine_ + "\n\nReport each error ?";
    box.buttons = platform::BoxButtons::YesNo;
    box.icon = platform::BoxIcon::Error;
    box.defaultAnswer = platform::BoxAnswer::No;
    if (host->Ui().ShowMessage(box) == platform::BoxAnswer::No) {
        host->SetReportScriptError(false);
    }
}

void CRunToken::ReportMismatches(ScriptHost* host) {
    Check(host, bracketMismatch_, "Error : Line contains mismatched '(' and ')'.");
    Check(host, doubleOpen_, "Error : Line contains mismatched double quotes.");
    Check(host, singleOpen_, "Error : Line contains mismatched single quotes.");
}

std::int16_t CRunToken::ParseScript(std::string_view inString, int, int removeSpaces) {
    std::string line =
        removeSpaces == -1 ? RemoveBlanksOutsideQuotes(inString) : std::string(inString);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        line.clear();
    } else {
        line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    if (tokens_.empty()) {
        tokens_.resize(kFirstEntries);
        literal_.resize(kFirstEntries, 0);
    }
    std::fill(literal_.begin(), literal_.end(), 0);
    count_ = 0;
    bracketMismatch_ = false;
    doubleOpen_ = false;
    singleOpen_ = false;
    if (line.empty()) return 0;

    std::string pending;
    bool inDouble = false;
    bool inSingle = false;
    auto flushWord = [&] {
        if (HoldsNonBlank(pending)) Store(std::move(pending), false);
        pending.clear();
    };
    for (const char c : line) {
        switch (ClassOf(c)) {
            case CharClass::DoubleQuote:
                if (!inDouble) {
                    inDouble = true;
                } else {
                    inDouble = false;
                    Store(std::move(pending), true);
                    pending.clear();
                }
                continue;
            case CharClass::SingleQuote:
                if (inDouble) break;
                if (!inSingle) {
                    inSingle = true;
                } else {
                    inSingle = false;
                    Store(std::move(pending), true);
                    pending.clear();
                }
                continue;
            case CharClass::Other:
                break;
            case CharClass::Blank:
                if (inDouble || inSingle) break;
                flushWord();
                continue;
            case CharClass::Separator:
                if (inDouble || inSingle) break;
                flushWord();
                Store(std::string(1, c), false);
                continue;
            case CharClass::TabOrLineFeed:
                if (inDouble || inSingle) break;
                if (!pending.empty()) pending.push_back(' ');
                continue;
        }
        pending.push_back(c);
    }
    if (!inSingle) flushWord();

    int depth = 0;
    for (int i = 1; i <= count_; ++i) {
        if (literal_[static_cast<std::size_t>(i)] != 0) continue;
        const std::string& t = tokens_[static_cast<std::size_t>(i)];
        if (t == "(") ++depth;
        if (t == ")") --depth;
    }
    bracketMismatch_ = depth != 0;
    doubleOpen_ = inDouble;
    singleOpen_ = inSingle;
    if (Mismatched()) {
        checkedLine_ = std::move(line);
        ReportMismatches(host_);
    }
    return count_;
}

const std::string& CRunToken::GetToken(int tokenNumber, int) const {
    if (tokenNumber <= 0 || tokenNumber > count_) return kEmpty;
    return tokens_[static_cast<std::size_t>(tokenNumber)];
}

int CRunToken::IsTokenStringLiteral(int index) const {
    if (index <= 0 || index > count_) return 0;
    return literal_[static_cast<std::size_t>(index)] != 0 ? -1 : 0;
}

}  // namespace quorvan
