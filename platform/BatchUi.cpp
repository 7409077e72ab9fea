#include "platform/BatchUi.h"

#include <algorithm>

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

BoxAnswer BatchUi::ShowMessage(const MessageBox& box) {
    std::string line = OneLine(box.text);
    const auto seen = std::find_if(counted_.begin(), counted_.end(),
                                   [&line](const Counted& c) { return c.text == line; });
    if (seen != counted_.end()) {
        ++seen->repeats;
        return box.defaultAnswer;
    }
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
    if (counted_.size() < kCountedTexts) counted_.push_back({std::move(line), 0});
    return box.defaultAnswer;
}

void BatchUi::ReportRepeats() {
    for (const Counted& c : counted_) {
        if (c.repeats == 0) continue;
        std::fprintf(out_, "repeated %llu more time%s: %s\n",
                     static_cast<unsigned long long>(c.repeats), c.repeats == 1 ? "" : "s",
                     c.text.c_str());
    }
    std::fflush(out_);
    counted_.clear();
}

}  // namespace platform
