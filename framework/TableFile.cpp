#include "framework/TableFile.h"

#include <algorithm>
#include <istream>
#include <set>
#include <system_error>

#include "framework/DecodeContext.h"
#include "framework/DecodingSession.h"
#include "framework/Token.h"
#include "platform/UserInterface.h"

namespace quorvan {

bool NextTableLine(std::istream& in, const TableGrammar& grammar, std::string& line,
                   std::uint64_t* lineNumber) {
    while (std::getline(in, line)) {
        if (lineNumber != nullptr) ++*lineNumber;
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

namespace {

// The table files that configuration lines have named.
struct ConfiguredTableFiles {
    std::set<std::string> names;
};

}  // namespace

void NoteConfiguredTableFile(DecodeContext& ctx, const std::string& file) {
    ctx.Module<ConfiguredTableFiles>().names.insert(file);
}

void ReportTableFileFailure(DecodeContext& ctx, const std::string& what, const std::string& file) {
    if (ctx.Reports().CanAsk() || !ctx.Module<ConfiguredTableFiles>().names.contains(file)) return;
    ctx.Reports().ReportFileFailure(what, file);
}

std::string TableFileProblem(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return ec.message();
    if (std::filesystem::is_regular_file(status)) return {};
    if (std::filesystem::is_directory(status)) {
        return std::make_error_code(std::errc::is_a_directory).message();
    }
    return "not a regular file";
}

bool IsTableKeywordLine(std::string_view line, const TableGrammar& grammar) {
    if (grammar.keywordAnywhere) return line.find(':') != std::string_view::npos;
    return !line.empty() && line.front() == ':';
}

namespace {

// The tokens of a quoted row, with the balance of its "(" and ")" outside
// quotes; as many as a script line holds at most.
class RowTokens final : public QuotedTokenSink {
  public:
    static constexpr std::size_t kMaxTokens = 32767;

    void Token(std::string&& text, bool literal) override {
        if (tokens.size() >= kMaxTokens) return;
        if (!literal && text == "(") ++depth;
        if (!literal && text == ")") --depth;
        tokens.push_back(std::move(text));
    }

    std::vector<std::string> tokens;
    int depth = 0;
};

}  // namespace

TableRowSplit SplitTableRow(DecodeContext* ctx, std::string_view row, const TableGrammar& grammar) {
    if (grammar.quoting == TableRowQuoting::kAngleBrackets) return {SplitTableLine(row), false};
    const std::size_t first = row.find_first_not_of(' ');
    row = first == std::string_view::npos
              ? std::string_view()
              : row.substr(first, row.find_last_not_of(' ') - first + 1);
    RowTokens split;
    const QuotedSplit quotes = SplitQuotedLine(row, split);
    const bool mismatched = split.depth != 0 || quotes.doubleOpen || quotes.singleOpen;
    // The boxes of a mismatch are the script engine's: it reports them
    // through the decoder's program host, with its report switches.
    if (mismatched && ctx != nullptr) Seams().script->SplitTableRow(*ctx, row);
    return {std::move(split.tokens), mismatched};
}

}  // namespace quorvan
