#include "platform/BatchUi.h"

#include <algorithm>

#include "platform/ErrorLine.h"

namespace platform {

std::string BatchUi::OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            inBreak = true;
            continue;
        }
        if (inBreak && !line.empty() && line.back() != ' ' && c != ' ') line += ' ';
        inBreak = false;
        line += c;
    }
    return line;
}

std::string_view BatchUi::WithoutQuestion(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n')) {
        --end;
    }
    if (end == 0 || text[end - 1] != '?') return text;
    // The question is the last paragraph, after the last empty line.
    const std::string_view body = text.substr(0, end);
    std::size_t cut = std::string_view::npos;
    for (const std::string_view gap : {"\n\n", "\n\r\n"}) {
        const auto at = body.rfind(gap);
        if (at != std::string_view::npos && (cut == std::string_view::npos || at > cut)) cut = at;
    }
    if (cut == std::string_view::npos) return text;
    std::size_t keep = cut;
    while (keep > 0 &&
           (body[keep - 1] == '\r' || body[keep - 1] == '\n' || body[keep - 1] == ' ')) {
        --keep;
    }
    return keep == 0 ? text : body.substr(0, keep);
}

BoxAnswer BatchUi::ShowMessage(const MessageBox& box) {
    if (boxFilter_) {
        if (const std::optional<BoxAnswer> answer = boxFilter_(box)) return *answer;
    }
    // Nobody answers in a batch run: a box that asks keeps its statement and
    // drops the question ("Report each error ?").
    std::string line = OneLine(box.buttons == BoxButtons::Ok ? std::string_view(box.text)
                                                             : WithoutQuestion(box.text));
    // Every line is the program's ("program: what happened"); a failure line
    // made as one already keeps its single name.
    const std::string prefix = ProgramName() + ": ";
    if (!line.starts_with(prefix)) {
        line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
        line.insert(0, prefix);
    }
    if (out_ == nullptr) return box.unattendedAnswer.value_or(box.defaultAnswer);
    const auto seen = std::find_if(counted_.begin(), counted_.end(),
                                   [&line](const Counted& c) { return c.text == line; });
    if (seen != counted_.end()) {
        ++seen->repeats;
        return box.unattendedAnswer.value_or(box.defaultAnswer);
    }
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
    if (counted_.size() < kCountedTexts) counted_.push_back({std::move(line), 0});
    return box.unattendedAnswer.value_or(box.defaultAnswer);
}

void BatchUi::ReportRepeats() {
    if (out_ == nullptr) return;
    for (const Counted& c : counted_) {
        if (c.repeats == 0) continue;
        // "program: repeated N more times: what happened".
        const std::string prefix = ProgramName() + ": ";
        const std::string_view what = std::string_view(c.text).substr(prefix.size());
        std::fprintf(out_, "%srepeated %llu more time%s: %.*s\n", prefix.c_str(),
                     static_cast<unsigned long long>(c.repeats), c.repeats == 1 ? "" : "s",
                     static_cast<int>(what.size()), what.data());
    }
    std::fflush(out_);
    counted_.clear();
}

}  // namespace platform
