// The batch run's user interface: each box one line on its stream, repeats
// counted and summarised at the end, default answers, no questions.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/BatchUi.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string Contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    return text;
}

platform::MessageBox Box(std::string text, platform::BoxAnswer answer = platform::BoxAnswer::Ok) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.defaultAnswer = answer;
    return box;
}

TEST(BatchUi, EachBoxIsOneLineAndRepeatsAreSummarised) {
    const std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
    ASSERT_TRUE(out);
    {
        platform::BatchUi ui(out.get());
        EXPECT_FALSE(ui.CanAsk());
        EXPECT_EQ(ui.ShowMessage(Box("Error: Command line 'Input File' not found.\r\n\r\nFile : x",
                                     platform::BoxAnswer::No)),
                  platform::BoxAnswer::No);
        for (int i = 0; i < 10000; ++i) {
            EXPECT_EQ(ui.ShowMessage(Box(" Error : Paramter length < 4 while decoding M3UA")),
                      platform::BoxAnswer::Ok);
            if (i % 1000 == 0) ui.ShowMessage(Box("other\nbox"));
        }
    }
    EXPECT_EQ(Contents(out.get()),
              "quorvan: Error: Command line 'Input File' not found. File : x\n"
              "quorvan: Error : Paramter length < 4 while decoding M3UA\n"
              "quorvan: other box\n"
              "quorvan: repeated 9999 more times: Error : Paramter length < 4 while decoding "
              "M3UA\n"
              "quorvan: repeated 9 more times: other box\n");
}

// Past the texts it counts, a new text is printed every time it comes.
TEST(BatchUi, TextsBeyondTheCountedOnesArePrintedEachTime) {
    const std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
    ASSERT_TRUE(out);
    platform::BatchUi ui(out.get());
    for (int i = 0; i < 64; ++i) ui.ShowMessage(Box("box " + std::to_string(i)));
    ui.ShowMessage(Box("late"));
    ui.ShowMessage(Box("late"));
    ui.ShowMessage(Box("box 0"));
    ui.ReportRepeats();
    const std::string text = Contents(out.get());
    EXPECT_TRUE(
        text.ends_with("quorvan: box 63\nquorvan: late\nquorvan: late\nquorvan: repeated 1 "
                       "more time: box 0\n"))
        << text;
}

TEST(BatchUi, OneLineJoinsLineBreaksWithOneBlank) {
    EXPECT_EQ(platform::BatchUi::OneLine("a\r\n\r\nb"), "a b");
    EXPECT_EQ(platform::BatchUi::OneLine("a \nb\n"), "a b");
    EXPECT_EQ(platform::BatchUi::OneLine("\nReport each error ?"), "Report each error ?");
    EXPECT_EQ(platform::BatchUi::OneLine("plain"), "plain");
}

}  // namespace

namespace {

// A loop guard asks with No as its default but a run without a user must
// not loop on: the box's unattended answer wins in batch runs and tests.
TEST(BatchUi, UnattendedAnswerWinsOverTheDefault) {
    const std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
    ASSERT_TRUE(out);
    platform::BatchUi ui(out.get());
    platform::MessageBox box = Box("Exit this loop ?", platform::BoxAnswer::No);
    box.buttons = platform::BoxButtons::YesNo;
    box.unattendedAnswer = platform::BoxAnswer::Yes;
    EXPECT_EQ(ui.ShowMessage(box), platform::BoxAnswer::Yes);
    EXPECT_EQ(ui.ShowMessage(box), platform::BoxAnswer::Yes);  // also when counted as a repeat
}

}  // namespace

namespace {

// Nobody can answer in a batch run: a box that asks prints its statement
// without the question; a box that is only a question, or only informs,
// prints as it is.
TEST(BatchUi, ABoxThatAsksLosesItsQuestion) {
    const struct {
        std::string text;
        platform::BoxButtons buttons;
        std::string line;
    } cases[] = {
        {"Error : bad octet\nIndex = 3\n\nReport each error ?", platform::BoxButtons::YesNo,
         "Error : bad octet Index = 3\n"},
        {"Error : x\r\n\r\nReport each error?", platform::BoxButtons::YesNo, "Error : x\n"},
        {"Exit this loop ?", platform::BoxButtons::YesNo, "Exit this loop ?\n"},
        {"Is it ?\n\nReally ?", platform::BoxButtons::Ok, "Is it ? Really ?\n"},
        {"Stated.\n\nNo question", platform::BoxButtons::YesNo, "Stated. No question\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
        ASSERT_TRUE(out);
        platform::BatchUi ui(out.get());
        platform::MessageBox box = Box(c.text, platform::BoxAnswer::No);
        box.buttons = c.buttons;
        EXPECT_EQ(ui.ShowMessage(box), platform::BoxAnswer::No);
        EXPECT_EQ(Contents(out.get()), "quorvan: " + c.line);
    }
}

}  // namespace
