// The boxes a decoder shows about one message's error become lines of the
// output, written at the message where they arise, the same in the window
// and in a batch run; they are counted by kind for the status bar and for
// stderr.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserInterface.h"

namespace quorvan {

class QuorvanDecoder;

// A box that a decoder shows for one message's error: one that asks "Report
// each error ?", or an error or warning box with only OK whose text starts
// as the output's error lines do ("Error : ", "ERROR : ", "WARNING : ").
bool IsPerMessageErrorBox(const platform::MessageBox& box);
// The box's lines as they go into the output: its text without the question.
std::vector<std::string> ErrorBoxOutputLines(std::string_view boxText);

class ErrorLinesInOutput {
  public:
    // Kinds told apart in the summary; errors of further kinds are counted
    // together.
    static constexpr std::size_t kMaxKinds = 64;

    // A per-message error box: its lines are printed into the decoder's
    // output between empty lines, it is counted, and the answer that lets
    // the decoder go on reporting is returned. Nothing for any other box.
    // A box of a message whose lines the decoder's output drops (another
    // worker writes that message) is answered alike, neither printed nor
    // counted: that worker counts it.
    std::optional<platform::BoxAnswer> Take(QuorvanDecoder& qd, const platform::MessageBox& box);

    // Errors taken since the last Clear (any thread may ask).
    std::uint64_t Total() const { return total_.load(std::memory_order_relaxed); }
    // One line a kind, in the order first met: "N x " and the kind (the
    // box's first line); then "N x errors of other kinds" when the kinds ran
    // out.
    std::vector<std::string> SummaryLines() const;
    // The same for the errors of several workers of one decode, each of
    // which counted the messages it wrote: the kinds in the order the
    // messages met them first.
    static std::vector<std::string> SummaryLines(
        const std::vector<const ErrorLinesInOutput*>& workers);
    void Clear();

  private:
    // Kinds kept apart, so that the first kMaxKinds of several workers can
    // be told: beyond these, kinds are counted together at once.
    static constexpr std::size_t kKeptKinds = 4096;
    struct Kind {
        std::string text;
        std::uint64_t count = 0;
        std::uint64_t firstMessage = 0;  // the message that met it first
        std::uint64_t firstTaken = 0;    // its place among the errors taken
    };
    std::vector<Kind> kinds_;
    std::uint64_t otherKinds_ = 0;
    std::uint64_t taken_ = 0;
    std::atomic<std::uint64_t> total_{0};
};

}  // namespace quorvan
