#include "platform/HeadlessUi.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessUi, RecordsEveryBoxAndAnswersItsDefault) {
    platform::HeadlessUi ui;
    platform::MessageBox box;
    box.text = "Report each error ?";
    box.buttons = platform::BoxButtons::YesNo;
    box.defaultAnswer = platform::BoxAnswer::No;
    EXPECT_EQ(ui.ShowMessage(box), platform::BoxAnswer::No);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text, "Report each error ?");
}

}  // namespace
