// Value kinds of the script language. Every value is text; its kind tells how
// operators and variables take it.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

enum class ValueKind {
    None,           // no kind: a variable of an unknown type word, a missing value
    Number,         // "NUMBER"
    String,         // "STRING"
    StringLiteral,  // "STRING_LITERAL": a quoted constant before any operator
    Boolean,        // "BOOLEAN": "True" or "False", read in any case
    Operator,       // "OPERATOR"
    Call,           // "CALL": a call not (yet) answered
    CallArgument,   // "CALL_ARGUMENT"
};

// The kind's name as the engine writes it ("" for None).
std::string_view KindName(ValueKind kind);
// The kind of a name; None for any other text.
ValueKind KindFromName(std::string_view name);
// The kind of a variable of a declared type word: INTEGER and LONG give
// NUMBER, STRING and BOOLEAN their own; any other word gives None.
ValueKind KindOfType(std::string_view typeWord);

// Upper-case copy (ASCII letters) and comparison without regard to case.
std::string UpperText(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Blanks and tabs trimmed from both ends.
std::string TrimBlanksAndTabs(std::string_view text);
// Upper case without any blank or tab: the form routine and block searches
// compare.
std::string SqueezeUpper(std::string_view text);
// "TRUE" in any case.
bool IsTrueText(std::string_view text);

}  // namespace quorvan
