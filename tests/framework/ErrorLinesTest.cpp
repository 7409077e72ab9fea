// A message's error boxes become output lines at the message and are counted
// by kind; other boxes are left to the user interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ErrorLines.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/BatchUi.h"
#include "platform/HeadlessUi.h"

namespace {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;
using quorvan::ErrorLinesInOutput;

platform::MessageBox Box(std::string text, BoxButtons buttons = BoxButtons::Ok,
                         BoxIcon icon = BoxIcon::Error) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.buttons = buttons;
    box.icon = icon;
    box.defaultAnswer = buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
    return box;
}

TEST(ErrorLinesInOutput, WrittenAtTheMessageAndCountedByKind) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvan::StringOutputSink sink;
    qd.SetOutputSink(&sink);
    ErrorLinesInOutput errors;

    qd.PrintPlain("message 1");
    // The question goes; "Yes" keeps the decoder reporting the next ones.
    EXPECT_EQ(errors.Take(qd, Box("Error : Non hex characters.\nDiscarding this line.\n\n"
                                  "Report each error ?",
                                  BoxButtons::YesNo)),
              BoxAnswer::Yes);
    qd.PrintPlain("message 2");
    EXPECT_EQ(errors.Take(qd, Box("Error : Non hex characters.\nDiscarding this line.\n\n"
                                  "Report each error ?",
                                  BoxButtons::YesNo)),
              BoxAnswer::Yes);
    EXPECT_EQ(errors.Take(qd, Box("WARNING : Unknown parameter", BoxButtons::Ok, BoxIcon::Warning)),
              BoxAnswer::Ok);
    // Not a message's error: left alone, nothing written or counted.
    EXPECT_EQ(errors.Take(qd, Box("Error : SCCP : All records in use.", BoxButtons::OkCancel)),
              std::nullopt);
    EXPECT_EQ(errors.Take(qd, Box("Cannot find 'abc'", BoxButtons::Ok, BoxIcon::Warning)),
              std::nullopt);
    qd.SetOutputSink(nullptr);

    EXPECT_EQ(sink.Text(),
              "message 1\r\n\r\nError : Non hex characters.\r\nDiscarding this line.\r\n\r\n"
              "message 2\r\n\r\nError : Non hex characters.\r\nDiscarding this line.\r\n\r\n"
              "\r\nWARNING : Unknown parameter\r\n\r\n");
    EXPECT_EQ(errors.Total(), 3u);
    EXPECT_EQ(errors.SummaryLines(), (std::vector<std::string>{
                                         "2 x Error : Non hex characters.",
                                         "1 x WARNING : Unknown parameter",
                                     }));
    errors.Clear();
    EXPECT_EQ(errors.Total(), 0u);
    EXPECT_TRUE(errors.SummaryLines().empty());
}

TEST(ErrorLinesInOutput, KindsBeyondTheLimitAreCountedTogether) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvan::StringOutputSink sink;
    qd.SetOutputSink(&sink);
    ErrorLinesInOutput errors;
    const std::size_t kinds = ErrorLinesInOutput::kMaxKinds + 3;
    for (std::size_t i = 0; i < kinds; ++i) {
        errors.Take(qd, Box("Error : Unknown parameter, parameter Id = " + std::to_string(i)));
    }
    errors.Take(qd, Box("Error : Unknown parameter, parameter Id = 0"));
    qd.SetOutputSink(nullptr);
    const std::vector<std::string> lines = errors.SummaryLines();
    ASSERT_EQ(lines.size(), ErrorLinesInOutput::kMaxKinds + 1);
    EXPECT_EQ(lines.front(), "2 x Error : Unknown parameter, parameter Id = 0");
    EXPECT_EQ(lines.back(), "3 x errors of other kinds");
    EXPECT_EQ(errors.Total(), kinds + 1);
}

TEST(ErrorLinesInOutput, BatchBoxFilterAnswersBeforeStderr) {
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    {
        platform::BatchUi ui(err);
        int offered = 0;
        ui.SetBoxFilter([&](const platform::MessageBox& box) -> std::optional<BoxAnswer> {
            ++offered;
            if (box.text.starts_with("Error : ")) return BoxAnswer::Yes;
            return std::nullopt;
        });
        EXPECT_EQ(ui.ShowMessage(Box("Error : taken", BoxButtons::YesNo)), BoxAnswer::Yes);
        EXPECT_EQ(ui.ShowMessage(Box("left to stderr", BoxButtons::YesNo)), BoxAnswer::No);
        EXPECT_EQ(offered, 2);
    }
    std::rewind(err);
    char line[256] = {};
    std::string written;
    while (std::fgets(line, sizeof line, err) != nullptr) written += line;
    std::fclose(err);
    EXPECT_EQ(written, "quorvan: left to stderr\n");
}

}  // namespace
