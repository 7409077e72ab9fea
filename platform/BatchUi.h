// The user interface of a batch run: no window and nobody to answer. Every
// box is written to stderr as one line and takes its unattended answer when
// it has one, else its default answer; a box
// text met again is counted instead of printed, and the counts are printed
// once at the end. Nothing else is kept, so memory stays flat however many
// boxes a long trace raises.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/UserInterface.h"

namespace platform {

class BatchUi : public UserInterface {
  public:
    // Boxes are written to `out`; with none they are answered in silence
    // (a decoder whose lines another one reports).
    explicit BatchUi(std::FILE* out = stderr) : out_(out) {}
    ~BatchUi() override { ReportRepeats(); }
    BatchUi(const BatchUi&) = delete;
    BatchUi& operator=(const BatchUi&) = delete;

    // Offered every box first: an answer given here is the box's answer and
    // nothing is printed (the decoder writes a message's errors into its
    // output this way).
    using BoxFilter = std::function<std::optional<BoxAnswer>(const MessageBox& box)>;
    void SetBoxFilter(BoxFilter filter) { boxFilter_ = std::move(filter); }

    BoxAnswer ShowMessage(const MessageBox& box) override;
    bool CanAsk() const override { return false; }
    // A batch run has no output pane.
    void ShowOutputText(std::string_view text) override { (void)text; }
    void LoadOutputFile(const std::string& path) override { (void)path; }

    // Prints "repeated N more times: TEXT" for every box text shown more
    // than once, then forgets the counts.
    void ReportRepeats();

    // The box text on one line: each run of line breaks becomes one blank.
    static std::string OneLine(std::string_view text);
    // The text without its closing question: the last paragraph when it
    // ends in "?" and something stands before it; the text itself otherwise.
    static std::string_view WithoutQuestion(std::string_view text);

  private:
    // The distinct texts counted; later texts are printed every time.
    static constexpr std::size_t kCountedTexts = 64;
    struct Counted {
        std::string text;
        std::uint64_t repeats = 0;
    };

    std::FILE* out_;
    BoxFilter boxFilter_;
    std::vector<Counted> counted_;
};

}  // namespace platform
