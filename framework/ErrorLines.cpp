#include "framework/ErrorLines.h"

#include <algorithm>
#include <utility>

#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr std::string_view kReportQuestion = "Report each error";

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The text without its trailing blanks and line ends, and without the
// question and a "?" after it; empty when the text does not ask it.
std::string_view WithoutQuestion(std::string_view text) {
    text = TrimEnd(text);
    if (!text.empty() && text.back() == '?') text = TrimEnd(text.substr(0, text.size() - 1));
    if (!text.ends_with(kReportQuestion)) return {};
    return TrimEnd(text.substr(0, text.size() - kReportQuestion.size()));
}

}  // namespace

bool IsPerMessageErrorBox(const platform::MessageBox& box) {
    if (!WithoutQuestion(box.text).empty()) return true;
    if (box.buttons != platform::BoxButtons::Ok) return false;
    if (box.icon != platform::BoxIcon::Error && box.icon != platform::BoxIcon::Warning)
        return false;
    const std::string_view text = box.text;
    return text.starts_with("Error : ") || text.starts_with("ERROR : ") ||
           text.starts_with("WARNING : ");
}

std::vector<std::string> ErrorBoxOutputLines(std::string_view boxText) {
    std::vector<std::string> lines;
    std::string_view rest = WithoutQuestion(boxText);
    if (rest.empty()) rest = TrimEnd(boxText);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<platform::BoxAnswer> ErrorLinesInOutput::Take(QuorvanDecoder& qd,
                                                            const platform::MessageBox& box) {
    if (!IsPerMessageErrorBox(box)) return std::nullopt;
    // Yes: go on reporting, so that the next error is written and counted too.
    const platform::BoxAnswer answer = box.buttons == platform::BoxButtons::Ok
                                           ? platform::BoxAnswer::Ok
                                           : platform::BoxAnswer::Yes;
    if (qd.DropsMessageLines()) return answer;
    const std::vector<std::string> lines = ErrorBoxOutputLines(box.text);
    qd.PrintPlain({});
    for (const std::string& line : lines) qd.PrintPlain(line);
    qd.PrintPlain({});

    const std::string_view kind = lines.empty() ? std::string_view() : lines.front();
    const auto known = std::find_if(kinds_.begin(), kinds_.end(),
                                    [kind](const Kind& k) { return k.text == kind; });
    if (known != kinds_.end()) {
        ++known->count;
    } else if (kinds_.size() < kKeptKinds) {
        kinds_.push_back({std::string(kind), 1, ProgressOf(qd).messages.load(), taken_});
    } else {
        ++otherKinds_;
    }
    ++taken_;
    total_.fetch_add(1, std::memory_order_relaxed);
    return answer;
}

std::vector<std::string> ErrorLinesInOutput::SummaryLines() const {
    return SummaryLines({this});
}

std::vector<std::string> ErrorLinesInOutput::SummaryLines(
    const std::vector<const ErrorLinesInOutput*>& workers) {
    // A kind met by several workers is first met where its first message is.
    std::vector<Kind> kinds;
    std::uint64_t other = 0;
    for (const ErrorLinesInOutput* worker : workers) {
        other += worker->otherKinds_;
        for (const Kind& kind : worker->kinds_) {
            const auto known = std::find_if(kinds.begin(), kinds.end(),
                                            [&kind](const Kind& k) { return k.text == kind.text; });
            if (known == kinds.end()) {
                kinds.push_back(kind);
                continue;
            }
            known->count += kind.count;
            if (std::pair(kind.firstMessage, kind.firstTaken) <
                std::pair(known->firstMessage, known->firstTaken)) {
                known->firstMessage = kind.firstMessage;
                known->firstTaken = kind.firstTaken;
            }
        }
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) {
        return std::pair(a.firstMessage, a.firstTaken) < std::pair(b.firstMessage, b.firstTaken);
    });
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i < kMaxKinds) {
            lines.push_back(std::to_string(kinds[i].count) + " x " + kinds[i].text);
        } else {
            other += kinds[i].count;
        }
    }
    if (other > 0) lines.push_back(std::to_string(other) + " x errors of other kinds");
    return lines;
}

void ErrorLinesInOutput::Clear() {
    kinds_.clear();
    otherKinds_ = 0;
    taken_ = 0;
    total_.store(0, std::memory_order_relaxed);
}

}  // namespace quorvan
