#include "framework/TableFile.h"

#include <algorithm>
#include <istream>

#include "framework/Token.h"

namespace quorvan {

bool NextTableLine(std::istream& in, const TableGrammar& grammar, std::string& line) {
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (grammar.tabsAsBlanks) std::ranges::replace(line, '\t', ' ');
        const std::size_t first = line.find_first_not_of(grammar.trimmed);
        if (first == std::string::npos) continue;
        line.erase(line.find_last_not_of(grammar.trimmed) + 1);
        line.erase(0, first);
        if (grammar.hashComments && line.front() == '#') continue;
        return true;
    }
    return false;
}

bool IsTableKeywordLine(std::string_view line, const TableGrammar& grammar) {
    if (grammar.keywordAnywhere) return line.find(':') != std::string_view::npos;
    return !line.empty() && line.front() == ':';
}

TableRowSplit SplitTableRow(QuorvanDecoder* qd, std::string_view row, const TableGrammar& grammar) {
    if (grammar.quoting == TableRowQuoting::kAngleBrackets) return {SplitTableLine(row), false};
    ScriptSeam& script = *Seams().script;
    if (qd == nullptr) return {script.SplitLine(row), false};
    return script.SplitTableRow(*qd, row);
}

}  // namespace quorvan
