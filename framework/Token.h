// CTOKEN: the tokenizer of ASN.1 module statements, configuration commands
// and table-file lines. It turns a line (or several lines appended one after
// the other) into a numbered list of tokens and lets a reader walk the list
// with a read position.
//
// Parse: blanks separate tokens; each of [ ] , ; { } ( ) is a token by itself;
// "--" opens a comment. ParseLine: a plain blank splitter for table files that
// keeps text between < and > together. SplitQuotedLine: the quoting split of
// script lines and of the quoted table rows.
//
// Flags follow the decoder convention: -1 true, 0 false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class UserInterface;
}

namespace quorvan {

// True for the characters that always stand as tokens of their own: [ ] , ; { } ( ).
bool IsSeparatorToken(char c);

// ParseLine's split of a table line on a fresh tokenizer, as a list: at most
// 41 words (later ones dropped), and a line of one word holds none.
std::vector<std::string> SplitTableLine(std::string_view line);

// The quoting split of script lines and quoted table rows: blanks separate
// tokens; text between double quotes, or between single quotes outside
// double ones, is one literal token without its quotes (an empty one too);
// each of [ ] , ; { } ( ) outside quotes is a token of its own; a tab or
// line feed outside quotes stands as a blank inside a word and splits
// nothing. The line is taken as it is (trimmed by the caller). The tokens go
// to the sink in their order; the words of an unclosed single quote are
// dropped, those of an unclosed double quote kept.
class QuotedTokenSink {
  public:
    virtual ~QuotedTokenSink() = default;
    virtual void Token(std::string&& text, bool literal) = 0;
};
struct QuotedSplit {
    bool doubleOpen = false;  // a double quote was left open
    bool singleOpen = false;  // a single quote was left open
};
QuotedSplit SplitQuotedLine(std::string_view line, QuotedTokenSink& sink);

class CTOKEN {
  public:
    // `ui` receives the bracket and comma boxes of BracketsClosed; without one
    // they are not shown.
    explicit CTOKEN(platform::UserInterface* ui = nullptr) : ui_(ui) {}
    // The boxes shown, and the text of the last one.
    std::uint64_t BoxesShown() const { return boxesShown_; }
    const std::string& LastBoxText() const { return lastBox_; }

    // Tokenises the text; resetCount -1 starts a new list, 0 appends to the
    // tokens held. Returns the token count.
    int16_t Parse(std::string_view inString, int16_t resetCount = -1);
    // Token number TokenNumber (from 0); empty at or beyond the count. It
    // becomes the current token. The returned token, like those of
    // ReadOneToken, Get_NextToken and Peek_NextToken, is valid until the next
    // parse (ReadOneToken's: until the next read): copy what must outlive it.
    const std::string& GetToken(int TokenNumber, int16_t markRead = 0);
    // Token number i (from 0, below the count) without a copy; the current
    // token stays.
    const std::string& TokenAt(int i) const { return strTokens_[static_cast<std::size_t>(i)]; }
    int16_t Get_CurrIndex() const { return intCurrIndex_; }
    int16_t IsLastToken(std::string_view tokenStr) const;
    int16_t TokenSearch(std::string_view tokenStr) const;
    // True when a token held is "::=" (as TokenSearch("::=") == -1), from
    // the counts kept over the tokens rather than a walk over all of them.
    bool HoldsAssignment();
    // Bracket balance and extra-comma check. A non-blank strErrorString asks
    // for the text of an unbalanced kind in it instead of a box.
    int16_t BracketsClosed(std::string& strErrorString);
    int16_t Get_NoOfTokens() const { return intNoOfTokens_; }
    std::string Get_FirstToken(int16_t markRead);
    const std::string& ReadOneToken();
    void SetLocalTokenCount(int16_t count) { intLocalTokenCount_ = count; }
    int16_t GetLocalTokenCount() const { return intLocalTokenCount_; }
    const std::string& GetPreviousToken() const { return strPreviousToken_; }
    const std::string& GetCurrentToken() const { return strCurrentToken_; }
    // The token at the read position (empty past the last one); -1 advances.
    const std::string& Get_NextToken(int16_t markRead);
    const std::string& Peek_NextToken(int16_t markRead = 0) const;
    int16_t LastToken(std::string_view strToken) const { return IsLastToken(strToken); }
    // -1 when the blank-separated words of the text equal the tokens from
    // intStartIndex on; also for an empty text or a start at or past the count.
    int16_t TokenSequenceSearch(std::string_view strTokenString, int intStartIndex) const;
    // Blank splitting for table files: <...> keeps blanks, a run of blanks
    // counts once. One word returns 0 (the word is token 0).
    int16_t ParseLine(std::string_view inString, int16_t resetCount = -1);

    // Changes whenever a token held is changed or removed (a new list, a
    // comment taken out of the tokens held); tokens appended leave it, so a
    // reader that scanned the tokens up to some count under one revision
    // need only scan on from there.
    uint32_t Revision() const { return revision_; }

    // Highest index the token array holds (0 before the first parse).
    int32_t Get_ArraySize() const { return lngArraySize_; }

  private:
    void EnsureCreated();
    void GrowTokenArray();
    static const std::string& NoToken();
    void StoreToken(std::string_view token);
    void StoreWithCommentSplit(std::string_view token);
    void RemoveFirstComment();
    void ShowOpeningMoreThanClosing(std::string_view opening, std::string_view closing,
                                    std::string& errorText, bool intoText, bool showBox);
    void ShowClosingMoreThanOpening(std::string_view opening, std::string_view closing,
                                    std::string& errorText, bool intoText, bool showBox);
    void ShowBox(const std::string& text);
    std::string FirstToken() const;
    // The counts of "::=" and of each bracket kind over the tokens from 0 to
    // countedTokens_, brought up to the token count when asked for, so that
    // a statement checked after each of its lines is not counted again from
    // its start; UncountFrom takes tokens about to change out of them.
    void CountTokens();
    void UncountFrom(int index);
    void ClearCounts();
    void AddToCounts(std::string_view token, int step);

    platform::UserInterface* ui_;
    std::uint64_t boxesShown_ = 0;
    std::string lastBox_;
    std::vector<std::string> strTokens_;
    int16_t intNoOfTokens_ = 0;
    int32_t lngArraySize_ = 0;
    int16_t intCurrIndex_ = 0;
    int16_t intLocalTokenCount_ = 0;
    std::string strPreviousToken_;
    std::string strCurrentToken_;
    uint32_t revision_ = 0;
    int appendedFrom_ = 0;  // the count before the tokens of the current parse
    int commentFree_ = 0;   // leading tokens known not to open a comment
    int countedTokens_ = 0;
    int assignmentCount_ = 0;
    int openCount_[3] = {};
    int closeCount_[3] = {};
};

}  // namespace quorvan
