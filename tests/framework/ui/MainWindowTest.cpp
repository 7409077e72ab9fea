// The main window with its widgets: start-up shows the manual, the toolbar
// buttons and menus are bound, a dropped raw-decode file is decoded into the
// pane, Find selects matches and Save As writes the pane.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "UiTestSupport.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/AboutBox.h"
#include "framework/ui/DecodeOctetsDialog.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/OutputPane.h"
#include "framework/ui/PagedTextView.h"

namespace {

namespace fs = std::filesystem;
using quorvan::ui::MainWindow;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class MainWindowTest : public ::testing::Test {
  protected:
    explicit MainWindowTest(const char* name = "window") : home(name) {}
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->Start({}));
        window->show();
    }
    void TearDown() override { window.reset(); }

    void Drop(const fs::path& file) {
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        QWidget* target = window->Pane().viewport();
        const QPointF at(10, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        delete mime;
        WaitForDecode();
    }

    // Decodes of files and of the clipboard run in the background.
    void WaitForDecode() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->Decoding(); }, 60000));
    }

    // The output, from whichever view shows it (a long one is paged).
    std::string PaneText() {
        if (window->PagedViewShown()) {
            quorvan::ui::TextFileIndex* file = window->PagedView().File();
            return file == nullptr ? std::string() : file->Text({0, 0}, file->End());
        }
        return window->Pane().PaneText();
    }

    uitest::ProgramHome home;
    uitest::BoxWatcher boxes;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, StartsWithTheManualTheToolbarAndTheMenus) {
    EXPECT_TRUE(window->windowTitle().startsWith("Quorvan Decoder - "));
    EXPECT_EQ(PaneText().rfind("QUORVAN.EXE : MTP - SCCP and TCAP decoder.", 0), 0u);
    EXPECT_TRUE(fs::exists(home.Path() / "README" / "Quorvan_Readme_Screen.txt"));
    EXPECT_TRUE(window->Pane().isReadOnly());

    // Every button of the table, found by its tag.
    for (const auto& info : quorvan::ui::ToolbarButtons()) {
        if (info.tag.empty()) continue;
        QAction* action = window->ToolbarAction(std::string(info.tag));
        ASSERT_NE(action, nullptr) << info.tag;
        EXPECT_EQ(action->toolTip().toStdString(), info.tooltip);
    }
    EXPECT_TRUE(window->ToolbarAction("ITU")->isChecked());  // start-up standard
    EXPECT_FALSE(window->ToolbarAction("READ_QUORVAN")->isEnabled());

    // A toolbar click switches the option and redraws the buttons.
    window->ToolbarAction("ANSI")->trigger();
    EXPECT_EQ(window->Decoder().GetMtp3Standard(), 1);
    EXPECT_TRUE(window->ToolbarAction("ANSI")->isChecked());
    EXPECT_FALSE(window->ToolbarAction("ITU")->isChecked());

    // Menu shortcuts and check marks.
    EXPECT_EQ(window->MenuAction("mnuEditFind")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(window->MenuAction("mnuEditFindNext")->shortcut(), QKeySequence("F3"));
    EXPECT_EQ(window->MenuAction("mnuDecodeClipboard")->shortcut(), QKeySequence("Ctrl+V"));
    EXPECT_TRUE(window->MenuAction("mnuDecodeNormal")->isChecked());
    EXPECT_FALSE(window->MenuAction("mnuEditFindNext")->isEnabled());
    EXPECT_FALSE(window->MenuAction("menuHelpDownload")->isVisible());  // no address set
}

TEST_F(MainWindowTest, StatusBarClicksStepTheDecoderMode) {
    const QString first = window->Status().text();
    QTest::mouseClick(&window->Status(), Qt::LeftButton);
    EXPECT_EQ(window->Decoder().GetDecoderMode(), 1);
    EXPECT_TRUE(window->MenuAction("mnuDecodeSS7TraceLog")->isChecked());
    EXPECT_NE(window->Status().text(), first);
    QTest::mouseClick(&window->Status(), Qt::RightButton);
    QTest::mouseClick(&window->Status(), Qt::RightButton);
    EXPECT_EQ(window->Decoder().GetDecoderMode(), 5);
}

TEST_F(MainWindowTest, DroppedRawDecodeFileIsDecodedFoundAndSaved) {
    Drop(home.Path() / "SAMPLES" / "sample-trace.txt");
    const std::string text = PaneText();
    ASSERT_EQ(text.find("QUORVAN.EXE : MTP - SCCP and TCAP decoder."), std::string::npos);
    EXPECT_NE(text.find("(SCCP"), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("END - DATA"), std::string::npos);
    EXPECT_EQ(window->Decoder().Get_OpenFileName(),
              (home.Path() / "SAMPLES" / "sample-trace.txt").string());
    EXPECT_TRUE(window->windowTitle().startsWith("sample-trace.txt - Quorvan Decoder - "))
        << window->windowTitle().toStdString();

    // Find through the dialog: down, then up, then with letter case.
    window->ShowFindDialog();
    auto* find = window->findChild<quorvan::ui::FindDialog*>();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->Down().isChecked());
    find->SearchText().setText("end - data");
    find->FindNext();
    auto& pane = window->Pane();
    const int first = pane.SelectionStart();
    EXPECT_EQ(static_cast<std::size_t>(first), text.find("END - DATA"));
    EXPECT_EQ(pane.SelectedText(), "END - DATA");
    find->FindNext();
    const int second = pane.SelectionStart();
    EXPECT_EQ(static_cast<std::size_t>(second),
              text.find("END - DATA", static_cast<std::size_t>(first) + 1));
    EXPECT_TRUE(window->MenuAction("mnuEditFindNext")->isEnabled());
    find->Up().setChecked(true);
    find->FindNext();
    EXPECT_EQ(pane.SelectionStart(), first);
    EXPECT_TRUE(boxes.texts.empty());

    // With match case the lower-case text is not found; the selection stays.
    find->MatchCase().setChecked(true);
    find->FindNext();
    EXPECT_EQ(pane.SelectionStart(), first);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), "Cannot find 'end - data'\n\nSearch Direction : Up");

    // Reopening proposes the selected text.
    find->close();
    window->ShowFindDialog();
    find = window->findChild<quorvan::ui::FindDialog*>();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->SearchText().text(), "END - DATA");

    // Save As proposes the input's name and writes the pane.
    const fs::path saved = home.Path() / "SAMPLES" / "sample-trace.quorvan.txt";
    EXPECT_EQ(quorvan::ui::ProposedSaveAsName(window->Decoder()), saved.string());
    ASSERT_TRUE(quorvan::ui::SavePaneText(saved, PaneText()));
    EXPECT_NE(ReadAll(saved).find("END - DATA.\r\n"), std::string::npos);
}

// The match stands clear: inside the pane by a line or more (not on the last
// line, under the horizontal scroll bar) and not under the Find dialog.
void ExpectInClearView(const QWidget& viewport, const QRect& match, const QWidget& dialog) {
    const int line = match.height();
    EXPECT_GE(match.top(), line) << match.top();
    EXPECT_LE(match.bottom(), viewport.height() - line) << match.bottom();
    EXPECT_GE(match.left(), 0);
    EXPECT_LE(match.right(), viewport.width());
    const QRect global(viewport.mapToGlobal(match.topLeft()), match.size());
    EXPECT_FALSE(global.intersects(dialog.frameGeometry()));
}

TEST_F(MainWindowTest, FindBringsTheMatchIntoClearView) {
    // Long lines (a horizontal scroll bar) and the match far down.
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += "line " + std::to_string(i) + std::string(300, '.');
        if (i == 320) text += " NEEDLE";
        text += "\n";
    }
    window->resize(900, 600);
    window->Ui().ShowOutputText(text);
    QApplication::processEvents();
    auto& pane = window->Pane();
    ASSERT_TRUE(pane.horizontalScrollBar()->isVisible());
    window->ShowFindDialog();
    auto* find = window->findChild<quorvan::ui::FindDialog*>();
    ASSERT_NE(find, nullptr);
    find->move(window->geometry().topRight() + QPoint(50, 0));  // beside the window
    find->SearchText().setText("NEEDLE");
    find->FindNext();
    ASSERT_EQ(pane.SelectedText(), "NEEDLE");
    ExpectInClearView(*pane.viewport(), pane.SelectionRect(), *find);

    // The dialog moved over the match: the next search from the top puts the
    // match beside it.
    const QPoint over = pane.viewport()->mapToGlobal(pane.SelectionRect().center());
    find->move(over - QPoint(find->width() / 2, find->height() / 2));
    QApplication::processEvents();
    pane.SelectRange(0, 0);
    find->FindNext();
    ASSERT_EQ(pane.SelectedText(), "NEEDLE");
    ExpectInClearView(*pane.viewport(), pane.SelectionRect(), *find);
}

TEST_F(MainWindowTest, PaneBecomesEditableAfterLosingTheFocus) {
    window->activateWindow();
    window->Pane().setFocus();
    EXPECT_TRUE(window->Pane().isReadOnly());
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&window->Pane(), &out);
    EXPECT_FALSE(window->Pane().isReadOnly());
}

TEST_F(MainWindowTest, DecodeOctetsDialogOpensWithTheRememberedChoices) {
    window->Decoder().SetDUOInputType("Keyboard");
    window->Decoder().SetDUOFirstOctetIs("SCCP-Msg-Type");
    quorvan::ui::DecodeOctetsDialog dialog(window->Decoder(), window.get());
    EXPECT_TRUE(dialog.InputOption(quorvan::ui::OctetsInput::Keyboard).isChecked());
    EXPECT_TRUE(dialog.FirstOctetOption(2).isChecked());
    EXPECT_TRUE(dialog.Keyboard().isEnabled());
    EXPECT_TRUE(dialog.OkButton().isEnabled());
    EXPECT_FALSE(dialog.TcapUnknown().isEnabled());
    // The prompt is a grey hint: the box holds only what is typed.
    EXPECT_EQ(dialog.Keyboard().toPlainText(), "");
    EXPECT_EQ(dialog.Keyboard().placeholderText(), "Type Hex octets here");
    dialog.FormatOption(quorvan::ui::OctetsFormat::Decimal).click();
    EXPECT_EQ(dialog.Keyboard().placeholderText(), "Type Decimal octets here");
    EXPECT_EQ(dialog.Keyboard().toPlainText(), "");

    // File input without an existing file: OK is disabled.
    dialog.InputOption(quorvan::ui::OctetsInput::File).click();
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    EXPECT_FALSE(dialog.Keyboard().isEnabled());

    // Choosing "IP" and closing with Esc stores "MTP3-SIO".
    dialog.FirstOctetOption(11).click();
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(window->Decoder().GetDUOFirstOctetIs(), "MTP3-SIO");
    EXPECT_EQ(window->Decoder().GetDUOOctetFormat(), "Decimal");
    EXPECT_EQ(window->Decoder().GetDUOInputType(), "File");
}

TEST_F(MainWindowTest, TypedOctetsAreDecodedAsTypedAndNamedAsKeyboardInput) {
    window->Decoder().SetDUOInputType("Keyboard");
    window->Decoder().SetDUOOctetFormat("Hex");
    window->Decoder().SetDUOFirstOctetIs("SCCP-Msg-Type");
    // The dialog is modal: typed into and accepted once it shows.
    uitest::DialogHandler typing("frmDecodeOctets", [](QDialog& shown) {
        auto& dialog = static_cast<quorvan::ui::DecodeOctetsDialog&>(shown);
        dialog.Keyboard().setFocus();
        QTest::keyClicks(&dialog.Keyboard(), "09 81 03");
        dialog.OkButton().click();
    });
    window->ShowDecodeOctetsDialog();
    EXPECT_EQ(typing.seen, 1);
    for (const std::string& box : boxes.texts) ADD_FAILURE() << "box: " << box;
    const std::string text = PaneText();
    EXPECT_NE(text.find("Start reading data from KEYBOARD"), std::string::npos) << text;
    EXPECT_NE(text.find("Finish reading data from KEYBOARD"), std::string::npos) << text;
    EXPECT_EQ(text.find("CLIPBOARD"), std::string::npos) << text;
    EXPECT_EQ(text.find("Non hex"), std::string::npos) << text;
    EXPECT_NE(text.find("09 81 03"), std::string::npos) << text;
}

TEST_F(MainWindowTest, AboutBoxWithoutASystemInformationTool) {
    quorvan::ui::AboutBox about(window->Decoder(), "", window.get());
    EXPECT_EQ(about.windowTitle(), "About Quorvan");
    about.StartSysInfo();
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), "System Information Is Unavailable At This Time");

    // A tool that cannot be started gives the same box; one that starts, none.
    const std::size_t shown = boxes.texts.size();
    quorvan::ui::AboutBox missing(window->Decoder(), (home.Path() / "no-such-tool").string(),
                                  window.get());
    missing.StartSysInfo();
    EXPECT_EQ(boxes.texts.size(), shown + 1);
    quorvan::ui::AboutBox working(window->Decoder(), "/bin/true", window.get());
    working.StartSysInfo();
    EXPECT_EQ(boxes.texts.size(), shown + 1);
}

TEST_F(MainWindowTest, DravelItemStartsTheStagedDorvantWithoutArguments) {
    QAction* item = window->MenuAction("mnuInterpretDravel");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&DRAVEL / ASN.1 BER ...");

    // Missing: the box, and nothing started.
    item->trigger();
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(),
              "DRAVEL decoder is now a separate application.\n\nUse 'Dorvant.exe' to decode "
              "DRAVEL.");

    // Staged: a stand-in program that writes its argument count and the
    // window state it was asked for.
    const fs::path program = home.Path() / "Dorvant" / "dorvant";
    const fs::path marker = home.Path() / "Dorvant" / "started.txt";
    fs::create_directories(program.parent_path());
    std::ofstream(program) << "#!/bin/sh\necho \"$# $QUORVAN_START_WINDOW\" > '" + marker.string() +
                                  ".tmp' && mv '" + marker.string() + ".tmp' '" + marker.string() +
                                  "'\n";
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& [max, expected] :
         {std::pair{false, "0 minimized\n"}, std::pair{true, "0 maximized\n"}}) {
        fs::remove(marker);
        window->Decoder().SetRunDorvantMax(max);
        const std::size_t shown = boxes.texts.size();
        item->trigger();
        for (int i = 0; i < 250 && !fs::exists(marker); ++i) QTest::qWait(20);
        ASSERT_TRUE(fs::exists(marker)) << "the program was not started";
        EXPECT_EQ(ReadAll(marker), expected);
        EXPECT_EQ(boxes.texts.size(), shown);
    }
}

TEST_F(MainWindowTest, FindDialogEscapeWithShiftKeepsItOpen) {
    window->ShowFindDialog();
    auto* find = window->findChild<quorvan::ui::FindDialog*>();
    ASSERT_NE(find, nullptr);
    // Enter searches.
    window->Pane().ShowText("one two one");
    find->SearchText().setText("one");
    find->Down().setChecked(true);
    QTest::keyClick(&find->SearchText(), Qt::Key_Return);
    EXPECT_EQ(window->Pane().SelectionStart(), 0);
    EXPECT_EQ(window->Pane().SelectedText(), "one");
    QTest::keyClick(&find->SearchText(), Qt::Key_Return);
    EXPECT_EQ(window->Pane().SelectionStart(), 8);

    QTest::keyClick(find, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(find->isVisible());
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
}

}  // namespace

namespace {

// The user's road through the menus and the toolbar: open a trace, save the
// decoded text, view a file, hand the text to the viewer.
TEST_F(MainWindowTest, OpenSaveViewAndHandToTheViewer) {
    uitest::FileDialogAnswerer files;
    const fs::path sample = home.Path() / "SAMPLES" / "sample-trace.txt";
    files.answers.push_back(sample.string());
    window->MenuAction("mnuFileOpen")->trigger();
    WaitForDecode();
    ASSERT_NE(PaneText().find("END - DATA."), std::string::npos);

    const fs::path saved = home.Path() / "saved.quorvan.txt";
    files.answers.push_back(saved.string());
    window->ToolbarAction("Save")->trigger();
    ASSERT_EQ(files.proposed.size(), 2u);
    EXPECT_NE(files.proposed[1].find("sample-trace.quorvan.txt"), std::string::npos);
    EXPECT_NE(ReadAll(saved).find("END - DATA.\r\n"), std::string::npos);

    // The viewer: a stand-in program that records its arguments.
    const fs::path viewer = home.Path() / "pellavue";
    const fs::path record = home.Path() / "viewer-args.txt";
    {
        std::ofstream script(viewer);
        script << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << record.string()
               << "'\n";
    }
    fs::permissions(viewer, fs::perms::owner_all);
    window->Refresh();
    ASSERT_TRUE(window->ToolbarAction("READ_QUORVAN")->isEnabled());
    window->ToolbarAction("READ_QUORVAN")->trigger();
    const fs::path handed = home.Path() / "TEMP" / "Pellavue" / "sample-trace.quorvan.txt";
    EXPECT_NE(ReadAll(handed).find("END - DATA.\r\n"), std::string::npos);
    for (int i = 0; i < 250 && ReadAll(record).empty(); ++i) QTest::qWait(20);
    EXPECT_EQ(ReadAll(record),
              "-i\n" + handed.string() + "\n-p\n" + (home.Path() / "SAMPLES").string() + "/\n");

    // File > View shows a file as it stands.
    const fs::path plain = home.Path() / "plain.txt";
    std::ofstream(plain, std::ios::binary) << "just text\r\n:RAW_DECODE_ON\r\n";
    files.answers.push_back(plain.string());
    window->MenuAction("mnuFileView")->trigger();
    EXPECT_EQ(PaneText(), "just text\n:RAW_DECODE_ON\n");
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// A viewer that cannot start, or that ends with a failure, is reported in a
// box; one that ends well says nothing.
TEST_F(MainWindowTest, HandOverSaysWhenTheViewerCannotStartOrFails) {
    const fs::path viewer = home.Path() / "pellavue";
    struct Case {
        const char* script;
        fs::perms permissions;
        const char* box;  // empty: none
    } const cases[] = {
        {"exit 0", fs::perms::owner_all, ""},
        {"exit 3", fs::perms::owner_all, "The viewer ended with a failure: exit status 3."},
        {"kill -SEGV $$", fs::perms::owner_all,
         "The viewer ended with a failure: killed by signal 11 (SIGSEGV)."},
        {"exit 0", fs::perms::owner_read | fs::perms::owner_write, "Can not start program : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove(viewer);
        std::ofstream(viewer) << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(viewer, c.permissions);
        boxes.texts.clear();
        window->Refresh();
        ASSERT_TRUE(window->ToolbarAction("READ_QUORVAN")->isEnabled());
        window->ToolbarAction("READ_QUORVAN")->trigger();
        const std::string expected = c.box;
        // A program that ends well is given time to show that nothing comes.
        const bool boxShown =
            QTest::qWaitFor([&] { return !boxes.texts.empty(); }, expected.empty() ? 1500 : 10000);
        EXPECT_EQ(boxShown, !expected.empty());
        if (expected.empty()) {
            EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
            continue;
        }
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_TRUE(boxes.texts.front().starts_with(expected)) << boxes.texts.front();
        EXPECT_NE(boxes.texts.front().find(viewer.string()), std::string::npos);
    }
    EXPECT_NE(boxes.texts.front().find("Permission denied"), std::string::npos)
        << boxes.texts.front();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, CtrlVDecodesTheClipboardAlsoInAnEditablePane) {
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&window->Pane(), &out);
    ASSERT_FALSE(window->Pane().isReadOnly());
    QGuiApplication::clipboard()->setText(":RAW_DECODE_ON\n:START_SCCP\n09 81 03\n\n");
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Pane().setFocus();
    QTest::keyClick(&window->Pane(), Qt::Key_V, Qt::ControlModifier);
    WaitForDecode();
    EXPECT_NE(PaneText().find("Start reading data from CLIPBOARD"), std::string::npos)
        << PaneText();
    EXPECT_EQ(PaneText().find(":RAW_DECODE_ON\n:START_SCCP\n09 81 03\n\nQUORVAN"),
              std::string::npos);
    EXPECT_EQ(quorvan::ui::ProposedSaveAsName(window->Decoder()), "Clipboard.quorvan.txt");
    QGuiApplication::clipboard()->clear();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, ClosingWritesTheUserSettings) {
    const fs::path settings = home.Path() / "QUORVAN" / "UserSettings.txt";
    fs::remove(settings);
    window->ToolbarAction("TTC")->trigger();
    window->close();
    ASSERT_TRUE(fs::exists(settings));  // no settings file yet: written in full
    EXPECT_NE(ReadAll(settings).find("TTC"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, Asn1ModuleToolsReportIntoThePane) {
    for (const char* item :
         {"mnuVerifyASN1Links", "mnuToolsTCAPUserASN1Links", "mnuToolsTCAPUserComponentASN1",
          "mnuToolsIdentifersList", "mnuToolsDorvantTagEncoding", "mnuToolsUnreferencedASN1Defs",
          "mnuToolsChangeLogCBSequence", "mnuSplitASN1"})
        EXPECT_TRUE(window->MenuAction(item)->isEnabled()) << item;

    const fs::path module = home.Path() / "links.ASN1.txt";
    std::ofstream(module, std::ios::binary)
        << "T DEFINITIONS ::=\nBEGIN\nA ::= SEQUENCE { b Missing }\nEND\n";
    uitest::FileDialogAnswerer files;
    files.answers.push_back(module.string());
    window->MenuAction("mnuVerifyASN1Links")->trigger();
    ASSERT_EQ(files.proposed.size(), 1u);
    EXPECT_NE(PaneText().find("VarTagType = Missing"), std::string::npos);
    EXPECT_NE(PaneText().find("Link verification is complete."), std::string::npos);

    window->MenuAction("mnuToolsDorvantTagEncoding")->trigger();
    EXPECT_NE(PaneText().find("CONSTRUCTOR [CONTEXT     31]             0xBF 0x1F"),
              std::string::npos);

    // A cancelled dialog does nothing.
    window->MenuAction("mnuToolsUnreferencedASN1Defs")->trigger();
    EXPECT_NE(PaneText().find("0xBF 0x1F"), std::string::npos);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, SendSignalItemsSwitchTheOptionAndItsWordSize) {
    QAction* create = window->MenuAction("mnuOptionSendSignalDataWordString");
    QAction* octets = window->MenuAction("mnuOptionSendSiglDWOctets");
    QAction* one = window->MenuAction("mnuOptionsSendSigOctetOne");
    QAction* two = window->MenuAction("mnuOptionsSendSigOctetTwo");
    ASSERT_TRUE(create && octets && one && two);
    // Start-up: off, two octets a word, the word-size items greyed.
    EXPECT_TRUE(create->isEnabled());
    EXPECT_FALSE(create->isChecked());
    EXPECT_FALSE(octets->isEnabled());
    EXPECT_FALSE(one->isEnabled());
    EXPECT_TRUE(two->isChecked());

    create->trigger();
    EXPECT_TRUE(window->Decoder().GetSendSignalValid());
    EXPECT_TRUE(create->isChecked());
    EXPECT_TRUE(octets->isEnabled());
    EXPECT_TRUE(one->isEnabled());
    one->trigger();
    EXPECT_EQ(window->Decoder().GetSendSignalOctetsPerDataWord(), 1);
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
    two->trigger();
    EXPECT_EQ(window->Decoder().GetSendSignalOctetsPerDataWord(), 2);
    EXPECT_TRUE(two->isChecked());
    create->trigger();
    EXPECT_FALSE(window->Decoder().GetSendSignalValid());
    EXPECT_FALSE(two->isEnabled());
}

}  // namespace
