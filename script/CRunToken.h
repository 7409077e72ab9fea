// The line splitter of the script engine, also used by table-file and setup
// line readers: blanks and the eight separators split, quoted sections give
// literal tokens, mismatched brackets and quotes are reported.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class ScriptHost;

class CRunToken {
  public:
    // Without a host the mismatch checks are not made.
    explicit CRunToken(ScriptHost* host = nullptr) : host_(host) {}

    // Splits the line and returns the token count. resetCount is -1 in every
    // use (a new list); removeSpaces -1 first drops the blanks outside quotes.
    std::int16_t ParseScript(std::string_view inString, int resetCount = -1, int removeSpaces = 0);
    // The token's text; empty for 0, a negative number or beyond the count.
    const std::string& GetToken(int tokenNumber, int markRead = 0) const;
    // Shows the mismatch boxes of the last split again (for a line split
    // once and run many times), with this host's report flags.
    void ReportMismatches(ScriptHost* host);
    // Whether the last split found mismatched brackets or quotes.
    bool Mismatched() const { return bracketMismatch_ || doubleOpen_ || singleOpen_; }
    // -1 when the token came from a quoted section, else 0.
    int IsTokenStringLiteral(int index) const;
    std::int16_t Get_NoOfTokens() const { return count_; }
    // The highest entry the table holds (0 before the first split).
    int Capacity() const { return tokens_.empty() ? 0 : static_cast<int>(tokens_.size()) - 1; }

    // A line holds at most this many tokens; the rest are dropped, so that
    // the 16-bit count never wraps.
    static constexpr int kMaxTokens = 32767;

  private:
    void Store(std::string text, bool literal);
    void Check(ScriptHost* host, bool fails, const char* message);

    ScriptHost* host_;
    std::vector<std::string> tokens_;
    std::vector<std::uint8_t> literal_;
    std::int16_t count_ = 0;
    // What the checks of the last split found, and its line.
    bool bracketMismatch_ = false;
    bool doubleOpen_ = false;
    bool singleOpen_ = false;
    std::string checkedLine_;
};

}  // namespace quorvan
