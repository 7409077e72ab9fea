// The Qt user interface: dialog filters, message-box buttons and answers,
// the clipboard and the output sink.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "platform/qt/FileDialogFilter.h"
#include "platform/qt/QtUserInterface.h"

namespace {

TEST(FileDialogFilter, PairsBecomeQtFilters) {
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*", "Text Files (*.txt);;All Files (*)"},
        {"Log Files (*.Log)|*.Log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*",
         "Log Files (*.Log);;Text Files (*.txt);;All Files (*)"},
        {"Capture (*.cap;*.pcap)|*.cap;*.pcap", "Capture (*.cap *.pcap)"},
        {"Odd|", "Odd (*)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::QtFileDialogFilter(c.in), c.out) << c.in;
}

// Presses a button of the next message box once it shows, and records it.
void AnswerNextBox(const std::function<void(QMessageBox&)>& answer) {
    QTimer::singleShot(0, [answer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                answer(*box);
                return;
            }
        }
        AnswerNextBox(answer);
    });
}

TEST(QtMessageBox, ButtonsIconDefaultAndAnswer) {
    platform::QtUserInterface ui;
    platform::MessageBox request;
    request.text = "Report each error ?";
    request.title = "Error";
    request.buttons = platform::BoxButtons::YesNo;
    request.icon = platform::BoxIcon::Question;
    request.defaultAnswer = platform::BoxAnswer::No;

    bool checked = false;
    AnswerNextBox([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Report each error ?");
        EXPECT_EQ(box.windowTitle(), "Error");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        checked = true;
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ui.ShowMessage(request), platform::BoxAnswer::Yes);
    EXPECT_TRUE(checked);

    // Enter takes the default button.
    AnswerNextBox([](QMessageBox& box) { box.defaultButton()->click(); });
    EXPECT_EQ(ui.ShowMessage(request), platform::BoxAnswer::No);

    // Esc of an OK/Cancel box answers Cancel.
    request.buttons = platform::BoxButtons::OkCancel;
    request.defaultAnswer = platform::BoxAnswer::Ok;
    AnswerNextBox([](QMessageBox& box) { box.escapeButton()->click(); });
    EXPECT_EQ(ui.ShowMessage(request), platform::BoxAnswer::Cancel);
}

TEST(QtClipboard, TextFilesAndLatin1) {
    platform::QtUserInterface ui;
    QClipboard* clipboard = QGuiApplication::clipboard();
    ui.SetClipboardText("09 81 03 \xB5");
    ASSERT_TRUE(ui.ClipboardText().has_value());
    EXPECT_EQ(*ui.ClipboardText(), "09 81 03 \xB5");
    EXPECT_TRUE(ui.ClipboardFiles().empty());

    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile("/tmp/a.log"), QUrl::fromLocalFile("/tmp/b.log")});
    clipboard->setMimeData(files);
    EXPECT_EQ(ui.ClipboardFiles(), (std::vector<std::string>{"/tmp/a.log", "/tmp/b.log"}));
    EXPECT_FALSE(ui.ClipboardText().has_value());  // a file list is not text input
    clipboard->clear();
}

TEST(QtOutput, SinkGetsTheTextAndLoadedFiles) {
    platform::QtUserInterface ui;
    QString shown;
    ui.SetOutputSink([&shown](const QString& text) { shown = text; });
    ui.ShowOutputText("Processing ...");
    EXPECT_EQ(shown, "Processing ...");
    ui.LoadOutputFile("/nonexistent/quorvan-output.txt");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(ui.StartProgram(platform::ProgramStart{}));
    EXPECT_FALSE(ui.OpenWithDefaultApplication(""));
}

}  // namespace
