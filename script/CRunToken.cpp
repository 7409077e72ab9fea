#include "script/CRunToken.h"

#include <algorithm>
#include <array>

#include "framework/Token.h"
#include "script/ScriptHost.h"

namespace quorvan {

namespace {

const std::string kEmpty;

constexpr int kFirstEntries = 16;
constexpr int kGrowEntries = 5;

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

    struct Sink final : QuotedTokenSink {
        explicit Sink(CRunToken& t) : tokenizer(t) {}
        void Token(std::string&& text, bool literal) override {
            tokenizer.Store(std::move(text), literal);
        }
        CRunToken& tokenizer;
    } sink(*this);
    const QuotedSplit split = SplitQuotedLine(line, sink);

    int depth = 0;
    for (int i = 1; i <= count_; ++i) {
        if (literal_[static_cast<std::size_t>(i)] != 0) continue;
        const std::string& t = tokens_[static_cast<std::size_t>(i)];
        if (t == "(") ++depth;
        if (t == ")") --depth;
    }
    bracketMismatch_ = depth != 0;
    doubleOpen_ = split.doubleOpen;
    singleOpen_ = split.singleOpen;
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
