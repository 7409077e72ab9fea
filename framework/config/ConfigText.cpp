#include "framework/config/ConfigText.h"

#include <limits>

#include "framework/SubsystemSeams.h"
#include "framework/Token.h"
#include "platform/Attributes.h"

namespace quorvan::config {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Trim(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsSpace(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsSpace(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

// A character loop over table and configuration lines: left out of a
// fuzzing build's coverage tracing, as its branches tell nothing of the text.
QUORVAN_NO_COVERAGE_TRACE std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::int32_t NumericValue(std::string_view word) {
    std::size_t i = 0;
    while (i < word.size() && IsSpace(word[i])) ++i;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    if (i + 1 < word.size() && word[i] == '&' && (word[i + 1] == 'H' || word[i + 1] == 'h')) {
        for (i += 2; i < word.size() && HexDigit(word[i]) >= 0; ++i) {
            value = value * 16 + HexDigit(word[i]);
            if (value > kMax) return static_cast<std::int32_t>(kMax);
        }
        return static_cast<std::int32_t>(value);
    }
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) {
        negative = word[i] == '-';
        ++i;
    }
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        value = value * 10 + (word[i] - '0');
        if (value > kMax) {
            value = kMax;
            break;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool IsNumeric(std::string_view word) {
    const std::string text = Trim(word);
    std::size_t i = 0;
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        return HexDigit(text[2]) >= 0;
    }
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::vector<std::string> StatementTokens(std::string_view line) {
    CTOKEN tokenizer;
    const int count = tokenizer.Parse(line, -1);
    std::vector<std::string> tokens;
    tokens.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) tokens.push_back(tokenizer.GetToken(i));
    return tokens;
}

std::vector<std::string> ScriptTokens(std::string_view line) {
    return Seams().script->SplitLine(line);
}

std::vector<std::string> Words(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\t') c = ' ';
    }
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', pos);
        if (start == std::string::npos) break;
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        pos = end;
    }
    return words;
}

std::string RestAfterFirstBlank(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {};
    return Trim(line.substr(blank + 1));
}

}  // namespace quorvan::config
