// The typed-octet dialogs in the window (offscreen): opened from the Decode
// menu with their captions, initial texts and default button, octets typed
// and OK pressed, the decoded lines found in the output pane; Escape with
// Shift keeps a form open, without it closes it; a refused token shows its
// box and decodes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "../../framework/ui/UiTestSupport.h"
#include "callcontrol/ui/OctetDialogForms.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/OutputPane.h"

namespace {

using quorvan::ui::DecodeBcForm;
using quorvan::ui::DecodeWendrikForm;
using quorvan::ui::MainWindow;

// Runs `act` on the first visible form of the type once it is shown (the
// menu item opens it modally).
template <class Form>
class FormAnswerer {
  public:
    explicit FormAnswerer(std::function<void(Form&)> act) : act_(std::move(act)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<Form*>(w);
                if (form == nullptr || !form->isVisible() || done_) continue;
                done_ = true;
                act_(*form);
            }
        });
        timer_.start();
    }
    bool Answered() const { return done_; }

  private:
    std::function<void(Form&)> act_;
    QTimer timer_;
    bool done_ = false;
};

class OctetDialogsWindowTest : public ::testing::Test {
  protected:
    OctetDialogsWindowTest() : home("octet-dialogs") {}
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->Start({}));
        window->show();
        window->Decoder().GetMTPData().mtp3Standard = 2;
    }
    void TearDown() override { window.reset(); }

    std::string PaneText() { return window->Pane().PaneText(); }
    bool PaneHas(const std::string& text) { return PaneText().find(text) != std::string::npos; }

    uitest::ProgramHome home;
    uitest::BoxWatcher boxes;
    std::unique_ptr<MainWindow> window;
};

TEST_F(OctetDialogsWindowTest, BearerCapabilityFromTheMenu) {
    QAction* item = window->MenuAction("mnuDecodeBC");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    FormAnswerer<DecodeBcForm> answer([](DecodeBcForm& form) {
        EXPECT_EQ(form.objectName(), "frmDecodeBC");
        EXPECT_EQ(form.windowTitle(), " Decode Bearer Capability");
        EXPECT_EQ(form.Octets().text(), "Type 'space delimited' HEX octets here");
        EXPECT_TRUE(form.Plmn().isChecked());
        EXPECT_EQ(form.Mode(), quorvan::BearerCapabilityMode::kPlmn);
        EXPECT_TRUE(form.OkButton().isDefault());
        form.Isdn().click();
        EXPECT_EQ(form.Mode(), quorvan::BearerCapabilityMode::kIsdn);
        form.Octets().clear();
        QTest::keyClicks(&form.Octets(), "80 90 A3");
        form.OkButton().click();
    });
    item->trigger();
    EXPECT_TRUE(answer.Answered());
    EXPECT_TRUE(PaneHas("ITU - ISDN Bearer Capability : 80 90 A3")) << PaneText();
    EXPECT_TRUE(PaneHas("Recommendation G.711 A-law"));
    EXPECT_TRUE(PaneHas("Finish"));
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(OctetDialogsWindowTest, WendrikFromTheMenu) {
    QAction* item = window->MenuAction("mnuDecodeWendrik");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    FormAnswerer<DecodeWendrikForm> answer([](DecodeWendrikForm& form) {
        EXPECT_EQ(form.objectName(), "frmDecodeWendrik");
        EXPECT_EQ(form.windowTitle(), " Decode Wendrik");
        EXPECT_EQ(form.Octets().toPlainText(), "Type/paste 'space delimited' HEX octets here\n");
        EXPECT_TRUE(form.OkButton().isDefault());
        form.Octets().setPlainText("10 07 01 00 0C\n02 00 01 90");
        form.OkButton().click();
    });
    item->trigger();
    EXPECT_TRUE(answer.Answered());
    EXPECT_TRUE(PaneHas("Wendrik Version : 00010000, 16, Wendrik 2.0")) << PaneText();
    EXPECT_TRUE(PaneHas("Normal call clearing"));
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(OctetDialogsWindowTest, RefusedTokenAndEscape) {
    window->Pane().ShowText("kept");
    FormAnswerer<DecodeWendrikForm> refuse([](DecodeWendrikForm& form) {
        form.Octets().setPlainText("10 G5 01");
        form.OkButton().click();
    });
    window->MenuAction("mnuDecodeWendrik")->trigger();
    ASSERT_TRUE(refuse.Answered());
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Invalid Hex octet : 'G5'"});
    EXPECT_EQ(PaneText(), "kept");

    bool openAfterShiftEscape = false;
    FormAnswerer<DecodeBcForm> escape([&](DecodeBcForm& form) {
        QTest::keyClick(&form, Qt::Key_Escape, Qt::ShiftModifier);
        openAfterShiftEscape = form.isVisible();
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    window->MenuAction("mnuDecodeBC")->trigger();
    ASSERT_TRUE(escape.Answered());
    EXPECT_TRUE(openAfterShiftEscape);
    EXPECT_EQ(PaneText(), "kept");
}

}  // namespace
