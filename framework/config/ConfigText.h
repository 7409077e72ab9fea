// Text helpers of the configuration-command interpreter: trimming, upper
// case, number values as the configuration files write them, and the two
// tokenizers (statement tokens and script-line tokens).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan::config {

std::string Trim(std::string_view text);  // blanks, tabs, CR and LF at both ends
std::string Upper(std::string_view text);

// The number a word begins with, as the configuration files write numbers:
// leading blanks, an optional sign and decimal digits, or "&H" and hex
// digits; 0 when there is none. Clamped to the 32-bit range.
std::int32_t NumericValue(std::string_view word);
// True when the word begins with a number in the sense of NumericValue.
bool IsNumeric(std::string_view word);

// Tokens of the statement tokenizer (separators and "--" comments).
std::vector<std::string> StatementTokens(std::string_view line);

// Tokens of a script line, split by the script engine's tokenizer: blanks
// separate; a text between double quotes (or single quotes) is one token
// without its quotes, joined to a word written directly before it; each of
// [ ] , ; { } ( ) is a token by itself; a tab inside a word becomes a blank
// of that word. Empty until the script engine has registered.
std::vector<std::string> ScriptTokens(std::string_view line);

// Words separated by runs of blanks.
std::vector<std::string> Words(std::string_view line);

// The text after the first blank, trimmed; empty when there is no blank.
std::string RestAfterFirstBlank(std::string_view line);

}  // namespace quorvan::config
