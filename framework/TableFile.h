// The one reader of the message table files of SCCP, DSS1 and AAL2
// (SCCP.ICF, DSS1.ICF, AAL2.ICF): their lines, read with LF or CR LF ends,
// trimmed and with comment lines left out, and the split of a table row into
// its tokens. What the sections and columns mean is each protocol's own; the
// grammar rules where the three files differ are the TableGrammar's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/SubsystemSeams.h"

namespace quorvan {

class DecodeContext;

enum class TableRowQuoting {
    // Text between < and > is one token, a row of one word holds none: the
    // table tokenizer's line split (SplitTableLine).
    kAngleBrackets,
    // Text between double quotes is one token, each of [ ] , ; { } ( ) a
    // token of its own (SplitQuotedLine, the script lines' split);
    // mismatched quotes or brackets show the script engine's boxes.
    kQuotes,
};

struct TableGrammar {
    // Characters trimmed from both ends of a line (after the CR of a CR LF
    // end is dropped).
    std::string_view trimmed = " \t";
    bool tabsAsBlanks = false;     // tabs are read as blanks before anything else
    bool hashComments = false;     // a line beginning with "#" is a comment
    bool keywordAnywhere = false;  // a line holding ":" anywhere is a keyword line
    TableRowQuoting quoting = TableRowQuoting::kAngleBrackets;
};

// SCCP.ICF: no comment lines (a comment holds a colon, which makes it a
// keyword line), <...> quoting.
inline constexpr TableGrammar kSccpTableGrammar{" \t\r\n", false, false, true,
                                                TableRowQuoting::kAngleBrackets};
// DSS1.ICF: tabs are blanks, "#" comments, "..." quoting.
inline constexpr TableGrammar kDss1TableGrammar{" ", true, true, false, TableRowQuoting::kQuotes};
// AAL2.ICF: "#" comments, "..." quoting (a tab inside a word stays part of it).
inline constexpr TableGrammar kAal2TableGrammar{" \t", false, true, false,
                                                TableRowQuoting::kQuotes};

// The next line of the table text that is neither empty nor a comment, as
// the grammar cleans it; false at the end of the text. `lineNumber`, when
// given, counts the lines read (the number of the line returned).
bool NextTableLine(std::istream& in, const TableGrammar& grammar, std::string& line,
                   std::uint64_t* lineNumber = nullptr);

// A table file named by a configuration line, as the table takes the name.
void NoteConfiguredTableFile(DecodeContext& ctx, const std::string& file);

// A table file that a configuration names and that cannot be used (missing,
// no regular file, a faulty row): the reader has shown its own box; a batch
// run adds the one line "program: WHAT: FILE", with the file as the
// configuration names it, and fails. A table the program looks for by
// itself (no configuration named it) only has its reader's box, as before.
void ReportTableFileFailure(DecodeContext& ctx, const std::string& what, const std::string& file);

// Why a table file cannot be read as one: the system's reason ("No such
// file or directory", "Is a directory") or "not a regular file"; empty for
// a regular file.
std::string TableFileProblem(const std::filesystem::path& path);

// Whether a cleaned line is a keyword line rather than a row.
bool IsTableKeywordLine(std::string_view line, const TableGrammar& grammar);

// The tokens of a row, from the table tokenizer (framework/Token.h). With a
// decoder, a quoted row whose quotes or brackets do not match shows the
// script engine's boxes through the decoder's program host while error
// reporting is on; without one (keyword lines) it shows none. `mismatched`
// tells such a row either way.
TableRowSplit SplitTableRow(DecodeContext* ctx, std::string_view row, const TableGrammar& grammar);

}  // namespace quorvan
