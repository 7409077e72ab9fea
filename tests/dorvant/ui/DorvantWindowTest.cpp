// Dorvant's main window with its widgets: start-up, the toolbar drawn from
// the options, the resize rule, the file commands and their dialogs'
// folders, the module list and the recently used modules, the wildcard
// dialog and the Tools commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dorvant/DorvantDecoder.h"
#include "dorvant/ui/DorvantWindow.h"
#include "dorvant/ui/WildCardDialog.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/AboutBox.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/OutputPane.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using quorvan::ui::DorvantWindow;
using quorvan::ui::Twips;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Octets(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Rec { a 5, b "AB" } and Rec { a -1, b "" }.
const std::string kRecords = "30078001058102414230058001FF8100";
const char* const kRecModule =
    "Rec DEFINITIONS ::=\nBEGIN\n"
    "Rec ::= SEQUENCE { a [0] IMPLICIT INTEGER, b [1] IMPLICIT OCTET STRING }\nEND\n";

class DorvantWindowTest : public ::testing::Test {
  protected:
    DorvantWindowTest() : home("dorvant-window") {}
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        window = std::make_unique<DorvantWindow>();
        window->Start();
        window->show();
    }
    void TearDown() override { window.reset(); }

    std::string PaneText() { return window->Pane().PaneText(); }
    QAction* Button(const char* key) { return window->ToolbarAction(key); }
    QAction* Item(const char* name) { return window->MenuAction(name); }
    quorvan::DorvantOptions& Options() { return window->Options(); }

    uitest::ProgramHome home;
    uitest::BoxWatcher boxes;
    std::unique_ptr<DorvantWindow> window;
};

TEST_F(DorvantWindowTest, StartsWithCaptionManualToolbarAndMenus) {
    EXPECT_EQ(window->windowTitle(), "DORVANT Decoder - April 24, 2013.");
    EXPECT_EQ(window->width(), Twips(10590));
    EXPECT_EQ(window->height(), Twips(7650));
    EXPECT_NE(PaneText().find("DORVANT.EXE : ASN.1 BER and PER Interpreter"), std::string::npos);
    EXPECT_EQ(window->Pane().toolTip(), "Result Output");
    EXPECT_EQ(window->Pane().font().family(), "Courier New");
    EXPECT_EQ(window->ModuleBox().toolTip(), "ASN.1 Module Name");
    EXPECT_EQ(window->ModuleBox().geometry().topLeft(), QPoint(Twips(7200), Twips(120)));

    const struct {
        const char* key;
        const char* tooltip;
    } buttons[] = {
        {"Open", "Decode a Log File"},
        {"Save", "Save Decoded Result to a File"},
        {"DrossetHexFile", "Input is DROSSET:HEX; printout"},
        {"BINFile", "Input is Binary File"},
        {"HexOctetFile", "Input is Raw Hex Octets"},
        {"OrrinDrossetFile", "Input is ORRIN DROSSET HEX"},
        {"BlockLenUnknown", "Block Length Unknown"},
        {"BlockLen2048", "Block Length is 2048 Octets"},
        {"BlockLen4096", "Block Length is 4096 Octets"},
        {"InterpretASN1", "Interpret ASN.1"},
        {"DecodeTagData", "Decode Tag Data"},
        {"PrintInputOctets", "Print Input Octets"},
        {"PrintRawASN1", "Print Raw ASN.1"},
        {"AppDRAVEL", "Dafault Application is DRAVEL"},
        {"ASN1PER", "Interpret ASN.1 PER"},
    };
    for (const auto& b : buttons) {
        ASSERT_NE(Button(b.key), nullptr) << b.key;
        EXPECT_EQ(Button(b.key)->toolTip(), b.tooltip);
        EXPECT_FALSE(Button(b.key)->icon().isNull()) << b.key;
    }
    // 21 places: 15 buttons and 6 separators.
    EXPECT_EQ(window->Toolbar().actions().size(), 21);

    // Items never shown, and the recently used list empty.
    for (const char* hidden :
         {"mnuEditGoto", "mnuOptionsDecodeInputWithScript", "mnuToolsRunDecoderScript",
          "mnuOptionsSep1", "mnuASN1MRU1", "mnuASN1MRU5"}) {
        ASSERT_NE(Item(hidden), nullptr) << hidden;
        EXPECT_FALSE(Item(hidden)->isVisible()) << hidden;
    }
    EXPECT_EQ(Item("mnuEditPaste")->shortcut(), QKeySequence("Ctrl+V"));
    EXPECT_EQ(Item("mnuEditFindNext")->shortcut(), QKeySequence("F3"));
    EXPECT_EQ(Item("mneFileDecodeMultipleFIles")->text(), "Decode &Multiple Files");
    EXPECT_EQ(Item("menHex2BinBin2Hex")->text(), "&Hex2Bin Bin2Hex Conversion");
    EXPECT_EQ(Item("msuPopupClear")->text(), "Clear");
}

TEST_F(DorvantWindowTest, ToolbarStatesFollowTheOptions) {
    const char* formats[] = {"DrossetHexFile", "BINFile", "HexOctetFile", "OrrinDrossetFile"};
    const char* blocks[] = {"BlockLenUnknown", "BlockLen2048", "BlockLen4096"};
    QGuiApplication::clipboard()->setText("30 03 80 01 05");
    for (int format = 1; format <= 4; ++format) {
        Button(formats[format - 1])->trigger();
        EXPECT_EQ(Options().intFileFormat, format);
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(Button(formats[other - 1])->isChecked(), other == format) << format;
        for (const char* block : blocks) EXPECT_EQ(Button(block)->isEnabled(), format == 2);
        // Binary input disables Paste until the pane's menu-state update.
        EXPECT_EQ(Item("mnuEditPaste")->isEnabled(), format != 2) << format;
        window->UpdateMainMenu();
        EXPECT_TRUE(Item("mnuEditPaste")->isEnabled());
    }
    // Disabled outside binary input.
    Button("BlockLen4096")->trigger();
    EXPECT_EQ(Options().intBlockLength, 0);
    Button("BINFile")->trigger();
    for (int length = 0; length < 3; ++length) {
        Button(blocks[length])->trigger();
        EXPECT_EQ(Options().intBlockLength, length);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(Button(blocks[other])->isChecked(), other == length);
    }

    // Interpretation off forces raw printing on and disables the tag-data and
    // raw buttons; on again brings the raw value put aside back.
    if (Options().blnInterpretAsn1) Button("InterpretASN1")->trigger();
    EXPECT_FALSE(Button("InterpretASN1")->isChecked());
    EXPECT_TRUE(Button("PrintRawASN1")->isChecked());
    EXPECT_FALSE(Button("PrintRawASN1")->isEnabled());
    EXPECT_FALSE(Button("DecodeTagData")->isEnabled());
    Button("InterpretASN1")->trigger();
    EXPECT_TRUE(Button("InterpretASN1")->isChecked());
    EXPECT_TRUE(Button("PrintRawASN1")->isEnabled());
    EXPECT_TRUE(Button("DecodeTagData")->isEnabled());
    const bool raw = Options().blnPrintRawAsn1;
    Button("PrintRawASN1")->trigger();
    EXPECT_EQ(Options().blnPrintRawAsn1, !raw);
    EXPECT_EQ(Button("PrintRawASN1")->isChecked(), !raw);
    const bool hex = Options().blnPrintHex;
    Button("PrintInputOctets")->trigger();
    EXPECT_EQ(Button("PrintInputOctets")->isChecked(), !hex);

    // "AppDRAVEL": TT pressed, XTT raised.
    for (const char* before : {"", "XTT", "TT"}) {
        Options().strAsn1App = before;
        Button("AppDRAVEL")->trigger();
        const bool tt = std::string(before) != "TT";
        EXPECT_EQ(Options().strAsn1App, tt ? "TT" : "XTT") << before;
        EXPECT_EQ(Button("AppDRAVEL")->isChecked(), tt) << before;
    }

    // PER: the label is put aside as "XTT" and comes back.
    Options().strAsn1App = "TT";
    const bool per = window->Core().Get_InterpretAsn1PER();
    if (per) Button("ASN1PER")->trigger();
    Options().strAsn1App = "TT";
    Button("ASN1PER")->trigger();
    EXPECT_TRUE(window->Core().Get_InterpretAsn1PER());
    EXPECT_TRUE(Button("ASN1PER")->isChecked());
    EXPECT_EQ(Options().strAsn1App, "XTT");
    Button("ASN1PER")->trigger();
    EXPECT_FALSE(window->Core().Get_InterpretAsn1PER());
    EXPECT_FALSE(Button("ASN1PER")->isChecked());
    EXPECT_EQ(Options().strAsn1App, "TT");
}

TEST_F(DorvantWindowTest, ResizeRulePlacesThePane) {
    const struct {
        int width, height;
        QRect pane;
    } cases[] = {
        {10590, 7650, {Twips(100), Twips(550), Twips(10240), Twips(6250)}},
        {300, 2000, {Twips(100), Twips(550), 0, Twips(1200)}},
        {349, 2599, {Twips(100), Twips(550), 0, Twips(1200)}},
        {6000, 4000, {Twips(100), Twips(550), Twips(5650), Twips(2600)}},
    };
    for (const auto& c : cases) {
        window->ApplyResizeRule(c.width, c.height);
        EXPECT_EQ(window->Pane().geometry(), c.pane) << c.width << " x " << c.height;
    }
    // A real resize follows the rule; the module list does not move.
    window->resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(window->Pane().geometry(),
              QRect(Twips(100), Twips(550), Twips(900 * 15 - 350), Twips(600 * 15 - 1400)));
    EXPECT_EQ(window->ModuleBox().geometry().topLeft(), QPoint(Twips(7200), Twips(120)));
}

TEST_F(DorvantWindowTest, OpenDecodesInANewSessionAndRestoresTheDialogFolder) {
    const fs::path logs = home.Path() / "logs";
    const fs::path module = home.Path() / "ASN1" / "TT" / "Rec.ASN1.txt";
    Write(module, kRecModule);
    Write(logs / "records.bin", Octets(kRecords));
    Options().strFileOpenDir = logs.string();
    Options().strAsn1ModuleFile = module.string();
    Options().blnAsn1ModuleChosen = true;
    Button("BINFile")->trigger();
    Button("BlockLenUnknown")->trigger();
    if (!Options().blnInterpretAsn1) Button("InterpretASN1")->trigger();
    window->SetDialogInitialFolder("/initial");

    uitest::FileDialogAnswerer dialogs;
    dialogs.answers = {(logs / "records.bin").string()};
    Item("mnuFileOpen")->trigger();
    ASSERT_EQ(dialogs.folders.size(), 1u);
    EXPECT_EQ(dialogs.folders[0], logs.string());
    EXPECT_EQ(window->DialogInitialFolder(), "/initial");
    EXPECT_EQ(Options().strFileOpenDir, logs.string());
    EXPECT_EQ(Options().strInputFileName, (logs / "records.bin").string());
    EXPECT_FALSE(Options().blnClipboard);
    const std::string text = PaneText();
    EXPECT_NE(text.find("Open File 1 of 1: " + (logs / "records.bin").string()), std::string::npos)
        << text;
    EXPECT_NE(text.find("Block #"), std::string::npos) << text;
    EXPECT_EQ(window->Core().Get_OpenFileName(), (logs / "records.bin").string());

    // A cancelled dialog changes nothing and puts the folder back too.
    Item("mnuFileOpen")->trigger();
    EXPECT_EQ(dialogs.folders.size(), 2u);
    EXPECT_EQ(window->DialogInitialFolder(), "/initial");
}

TEST_F(DorvantWindowTest, SaveAsProposesNamesRemembersItsFolderAndReportsFailure) {
    const fs::path logs = home.Path() / "my.logs";
    const fs::path out = home.Path() / "out";
    fs::create_directories(logs);
    fs::create_directories(out);
    Options().strFileSaveDir = out.string();
    window->SetDialogInitialFolder("/initial");
    window->Pane().ShowText("line 1\nline 2");

    const struct {
        std::string openFile;
        bool clipboard;
        bool preserve;
        std::string proposed;  // the file name the dialog shows
    } cases[] = {
        {(logs / "MyFile.log").string(), false, false, "MyFile.dorvant.txt"},
        {(logs / "MyFile.log").string(), false, true, "MyFile.log.dorvant.txt"},
        {(logs / "MyFile").string(), false, false, "MyFile.dorvant.txt"},
        {(logs / "MyFile.log").string(), true, false, "Clipboard.dorvant.txt"},
        {"", false, false, "dorvant.txt"},
    };
    uitest::FileDialogAnswerer dialogs;
    for (const auto& c : cases) {
        window->Core().Set_OpenFileName(c.openFile);
        window->Core().SetClipBoard(c.clipboard);
        if (window->Main().GetPreserveInputFileNameExtension() != c.preserve)
            Item("mnuOptionsPreserveInputFileNameExtension")->trigger();
        EXPECT_EQ(Item("mnuOptionsPreserveInputFileNameExtension")->isChecked(), c.preserve);
        Item("mnuFileSave")->trigger();  // cancelled
        ASSERT_FALSE(dialogs.proposed.empty());
        EXPECT_EQ(fs::path(dialogs.proposed.back()).filename().string(), c.proposed) << c.openFile;
        EXPECT_EQ(window->DialogInitialFolder(), "/initial");
    }
    // A file in a folder with a point keeps the folder: the dialog opens
    // in the input file's folder.
    EXPECT_EQ(fs::path(dialogs.proposed[2]).parent_path(), logs);

    // Saved: CR LF text, and the folder remembered for the next Save As.
    window->Core().SetClipBoard(false);
    window->Core().Set_OpenFileName("");
    dialogs.answers = {(out / "saved.txt").string()};
    Item("mnuFileSave")->trigger();
    EXPECT_EQ(ReadAll(out / "saved.txt"), "line 1\r\nline 2");
    EXPECT_EQ(Options().strFileSaveDir, out.string());
    EXPECT_EQ(window->DialogInitialFolder(), "/initial");

    // A file that cannot be written is reported, not passed over.
    fs::create_symlink(home.Path() / "no-such-folder" / "x.txt", out / "broken.txt");
    dialogs.answers = {(out / "broken.txt").string()};
    const std::size_t shown = boxes.texts.size();
    Item("mnuFileSave")->trigger();
    ASSERT_EQ(boxes.texts.size(), shown + 1);
    EXPECT_EQ(boxes.texts.back(),
              "Error : Can not save the decoded result to file : " + (out / "broken.txt").string());
}

TEST_F(DorvantWindowTest, ModuleDirectoryAndRecentlyUsedModules) {
    std::vector<std::string> modules;
    for (int i = 1; i <= 6; ++i) {
        const fs::path file =
            home.Path() / ("mods" + std::to_string(i)) / ("M" + std::to_string(i) + ".asn1.TXT");
        Write(file, kRecModule);
        Write(file.parent_path() / "Other.ASN1.txt", kRecModule);
        modules.push_back(file.string());
    }
    window->SetDialogInitialFolder("/initial");
    uitest::FileDialogAnswerer dialogs;
    for (int i = 0; i < 5; ++i) {
        dialogs.answers = {modules[static_cast<std::size_t>(i)]};
        Item("mnuOptionsChangeASN1Module")->trigger();
        EXPECT_EQ(window->DialogInitialFolder(), "/initial");
    }
    // The dialog started in the module folder of the time.
    EXPECT_EQ(dialogs.folders[1], fs::path(modules[0]).parent_path().string());
    EXPECT_NE(dialogs.filters[0].find("*.ASN1.TXT"), std::string::npos) << dialogs.filters[0];
    EXPECT_EQ(window->ModuleBox().count(), 2);
    EXPECT_EQ(window->ModuleBox().currentText(), "M5.asn1.TXT");
    EXPECT_TRUE(Item("mnuOptionsSep1")->isVisible());
    for (int n = 1; n <= 5; ++n) {
        QAction* item = Item(("mnuASN1MRU" + std::to_string(n)).c_str());
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->text().toStdString(), modules[static_cast<std::size_t>(5 - n)]);
    }

    // Entry 3 chosen becomes 1; 1 and 2 move down; 4 and 5 stay.
    Item("mnuASN1MRU3")->trigger();
    const auto captions = [this] {
        std::vector<std::string> out;
        for (int n = 1; n <= 5; ++n)
            out.push_back(Item(("mnuASN1MRU" + std::to_string(n)).c_str())->text().toStdString());
        return out;
    };
    EXPECT_EQ(captions(), (std::vector<std::string>{modules[2], modules[4], modules[3], modules[1],
                                                    modules[0]}));
    EXPECT_EQ(Options().strAsn1ModuleFile, modules[2]);
    EXPECT_EQ(window->ModuleBox().currentText(), "M3.asn1.TXT");

    // A selection in the list changes the module, not the list of recent ones.
    window->ModuleBox().setCurrentIndex(1);
    emit window->ModuleBox().activated(1);
    EXPECT_EQ(Options().strAsn1ModuleName, "Other.ASN1.txt");
    EXPECT_EQ(Options().strAsn1ModuleFile,
              (fs::path(modules[2]).parent_path() / "Other.ASN1.txt").string());
    EXPECT_EQ(captions()[0], modules[2]);

    // A sixth module drops the first chosen one.
    dialogs.answers = {modules[5]};
    Item("mnuOptionsChangeASN1Module")->trigger();
    EXPECT_EQ(captions(), (std::vector<std::string>{modules[5], modules[2], modules[4], modules[3],
                                                    modules[1]}));

    // A deleted file stays in the list and does not move up.
    fs::remove(modules[3]);
    Item("mnuASN1MRU4")->trigger();
    EXPECT_EQ(captions()[3], modules[3]);
    EXPECT_TRUE(Item("mnuASN1MRU4")->isVisible());
}

TEST_F(DorvantWindowTest, ModuleNameInAnotherCaseIsSelected) {
    const fs::path folder = home.Path() / "modfolder";
    Write(folder / "Alpha.ASN1.TXT", kRecModule);
    Write(folder / "beta.asn1.txt", kRecModule);
    Options().strAsn1ModuleDir = folder.string();
    Options().strAsn1ModuleName = "BETA.ASN1.txt";
    window->UpdateASN1ModuleList();
    EXPECT_EQ(window->ModuleBox().count(), 2);
    EXPECT_EQ(window->ModuleBox().currentText(), "beta.asn1.txt");
    EXPECT_EQ(Options().strAsn1ModuleName, "beta.asn1.txt");
    EXPECT_EQ(Options().strAsn1ModuleFile, (folder / "beta.asn1.txt").string());
}

TEST_F(DorvantWindowTest, WildCardDialogOkStatesAndRun) {
    const fs::path logs = home.Path() / "wild";
    Write(home.Path() / "ASN1" / "TT" / "Rec.ASN1.txt", kRecModule);
    for (const char* name : {"a1.bin", "a2.bin", "a3.bin", "b.bin"})
        Write(logs / name, Octets(kRecords));
    Options().strFileOpenDir = logs.string();
    Button("BINFile")->trigger();
    Options().intBinaryFileFilter = 2;

    quorvan::ui::WildCardDialog dialog(*window);
    EXPECT_EQ(dialog.objectName(), "frmWildCard");
    EXPECT_EQ(dialog.windowTitle(), "Select Wildcard Filename");
    EXPECT_EQ(dialog.FileButton().text(), "DRAVEL");
    EXPECT_TRUE(dialog.Path().text().isEmpty());
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    EXPECT_TRUE(dialog.CancelButton().isEnabled());

    // A cancelled file dialog over an empty box leaves OK disabled, and
    // typing does not change the states; choosing a file does.
    uitest::FileDialogAnswerer dialogs;
    dialog.FileButton().click();
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    ASSERT_EQ(dialogs.folders.size(), 1u);
    EXPECT_EQ(dialogs.folders[0], logs.string());
    EXPECT_EQ(window->DialogInitialFolder(), logs.string());
    QTest::keyClicks(&dialog.Path(), "typed");
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    dialogs.answers = {(logs / "a1.bin").string()};
    dialog.FileButton().click();
    EXPECT_EQ(dialog.Path().text().toStdString(), (logs / "a1.bin").string());
    EXPECT_TRUE(dialog.OkButton().isEnabled());
    EXPECT_EQ(Options().intBinaryFileFilter, 2);

    dialog.Path().setText(QString::fromStdString((logs / "a?.bin").string()));
    dialog.OkButton().click();
    const std::string text = PaneText();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_NE(text.find(" File #" + std::to_string(n) + " : " +
                            (logs / ("a" + std::to_string(n) + ".bin")).string()),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Open File " + std::to_string(n) + " of 3: "), std::string::npos);
    }
    EXPECT_NE(text.find("Total number of input files : 3"), std::string::npos);
    EXPECT_EQ(text.find("b.bin"), std::string::npos);
    EXPECT_EQ(Options().strFileOpenDir, logs.string());
    EXPECT_FALSE(dialog.isVisible());

    // Esc closes; Esc with Shift does not.
    quorvan::ui::WildCardDialog second(*window);
    second.show();
    QTest::keyClick(&second, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(second.isVisible());
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_FALSE(second.isVisible());
}

TEST_F(DorvantWindowTest, PasteDecodesCopiedFilesOrText) {
    const fs::path logs = home.Path() / "copied";
    Write(logs / "one.hex", "30 07 80 01 05 81 02 41 42\n\n");
    Write(logs / "two.hex", "30 05 80 01 FF 81 00\n\n");
    Button("HexOctetFile")->trigger();
    Options().blnPrintHex = true;
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(QString::fromStdString((logs / "one.hex").string())),
                   QUrl::fromLocalFile(QString::fromStdString((logs / "two.hex").string()))});
    QGuiApplication::clipboard()->setMimeData(mime);
    window->UpdateMainMenu();
    EXPECT_TRUE(Item("mnuPopupPaste")->isEnabled());
    Item("mnuEditPaste")->trigger();
    std::string text = PaneText();
    EXPECT_NE(text.find(" File #1 : " + (logs / "one.hex").string()), std::string::npos) << text;
    EXPECT_NE(text.find(" File #2 : " + (logs / "two.hex").string()), std::string::npos);
    EXPECT_NE(text.find("Total number of input files : 2"), std::string::npos);
    EXPECT_NE(text.find("Open File 2 of 2: "), std::string::npos);
    EXPECT_TRUE(Options().blnClipboard);
    EXPECT_FALSE(Options().blnInputFileNameSet);
}

TEST_F(DorvantWindowTest, CopySelectAllClearAndFind) {
    window->Pane().ShowText("alpha\nbeta\nalpha");
    window->UpdateMainMenu();
    EXPECT_FALSE(Item("mnuEditCopy")->isEnabled());
    Item("mnuEditSelectAll")->trigger();
    EXPECT_TRUE(Item("mnuEditCopy")->isEnabled());
    Item("mnuPopupCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "alpha\nbeta\nalpha");

    window->Pane().SelectRange(0, 0);
    window->UpdateFindSettings("alpha", 1, false);
    window->FindText();
    EXPECT_EQ(window->Pane().SelectionStart(), 0);
    Item("mnuEditFindNext")->trigger();
    EXPECT_EQ(window->Pane().SelectionStart(), 11);
    EXPECT_TRUE(Item("mnuPopupFindNext")->isEnabled());

    Item("msuPopupClear")->trigger();
    EXPECT_TRUE(PaneText().empty());
}

TEST_F(DorvantWindowTest, ToolsListTagsAndKeepTheDialogFolder) {
    const fs::path data = home.Path() / "bins";
    std::string many;
    for (int i = 0; i < 60; ++i) many += Octets(kRecords);  // 360 tags
    Write(data / "many.bin", many);
    Write(data / "few.bin", Octets(kRecords));
    window->SetDialogInitialFolder("/initial");
    uitest::FileDialogAnswerer dialogs;

    dialogs.answers = {(data / "many.bin").string()};
    Item("mnuToolsSampleASN1")->trigger();
    std::string text = PaneText();
    EXPECT_NE(text.find("Open file : " + (data / "many.bin").string()), std::string::npos);
    EXPECT_NE(text.find("End of sample ASN.1 decoded data. "), std::string::npos) << text;
    EXPECT_NE(text.find("Close file : " + (data / "many.bin").string()), std::string::npos);
    ASSERT_FALSE(dialogs.filters.empty());
    EXPECT_EQ(dialogs.filters.back().rfind("Bin Files", 0), std::string::npos);  // not first
    dialogs.answers = {(data / "few.bin").string()};
    Item("mnuToolsSampleASN1")->trigger();
    EXPECT_EQ(PaneText().find("End of sample ASN.1 decoded data. "), std::string::npos);

    dialogs.answers = {(data / "few.bin").string()};
    Item("mnuRawASN1BinFile")->trigger();
    text = PaneText();
    EXPECT_NE(text.find("Open file : " + (data / "few.bin").string()), std::string::npos);
    EXPECT_NE(text.find("Close file : "), std::string::npos);

    // The module tools open in ASN1/VERIFY and put the folder back.
    const fs::path verify = home.Path() / "ASN1" / "VERIFY";
    Write(verify / "Rec.ASN1.txt", kRecModule);
    dialogs.answers = {(verify / "Rec.ASN1.txt").string()};
    Item("mnuVerifyASN1Links")->trigger();
    EXPECT_EQ(dialogs.folders.back(), verify.string());
    EXPECT_EQ(window->DialogInitialFolder(), "/initial");
    EXPECT_NE(PaneText().find("Rec"), std::string::npos);
    dialogs.answers = {(verify / "Rec.ASN1.txt").string()};
    Item("mnuToolsIdentifersList")->trigger();
    EXPECT_EQ(dialogs.folders.back(), verify.string());
    EXPECT_EQ(window->DialogInitialFolder(), "/initial");
}

TEST_F(DorvantWindowTest, Hex2BinProposesTheOutputBesideTheInput) {
    const fs::path folder = home.Path() / "a.b";
    Write(folder / "f", "30 03 80 01 05\n");
    Write(folder / "MyFile.bin", Octets(kRecords));
    window->SetDialogInitialFolder("/initial");
    uitest::FileDialogAnswerer dialogs;
    const struct {
        const char* button;
        const char* input;
        const char* proposed;
    } cases[] = {
        {"DrossetHexFile", "f", "f.dorvant.bin"},
        {"BINFile", "MyFile.bin", "MyFile.dorvant.hex.txt"},
    };
    for (const auto& c : cases) {
        Button(c.button)->trigger();
        dialogs.answers = {(folder / c.input).string()};  // the save dialog is cancelled
        Item("menHex2BinBin2Hex")->trigger();
        ASSERT_GE(dialogs.proposed.size(), 2u);
        EXPECT_EQ(dialogs.proposed.back(), (folder / c.proposed).string());
        EXPECT_EQ(window->DialogInitialFolder(), "/initial");
        EXPECT_EQ(Options().strFileOpenDir, folder.string());
        EXPECT_FALSE(Options().blnConversionOutputSet);
        EXPECT_TRUE(Options().strConversionOutputFile.empty());
    }
}

TEST_F(DorvantWindowTest, Hex2BinConvertsTheChosenFileAndCountsItsOctets) {
    const fs::path folder = home.Path() / "conversion";
    Write(folder / "records.bin", Octets(kRecords));
    const fs::path output = folder / "records.hex.txt";
    uitest::FileDialogAnswerer dialogs;
    Button("BINFile")->trigger();
    dialogs.answers = {(folder / "records.bin").string(), output.string()};
    const std::size_t shown = boxes.texts.size();
    Item("menHex2BinBin2Hex")->trigger();
    EXPECT_EQ(ReadAll(output), " 30 07 80 01 05 81 02 41 42 30 05 80 01 FF 81 00\r\n");
    ASSERT_EQ(boxes.texts.size(), shown + 1);
    EXPECT_EQ(boxes.texts.back(), "16 bytes written to file : " + output.string());
    EXPECT_FALSE(Options().blnConversionOutputSet);
}

TEST_F(DorvantWindowTest, AboutBoxNamesDorvant) {
    uitest::DialogHandler handler("frmAbout", [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "About Dorvant");
        auto* name = d.findChild<QLabel*>("Label1");
        auto* description = d.findChild<QLabel*>("lblDescription");
        EXPECT_EQ(name->text(), "Dorvant Decoder");
        EXPECT_EQ(description->text(),
                  "Decoder for ASN.1 BER and PER encoded data including DRAVEL.");
        d.accept();
    });
    Item("mnuHelpAbout")->trigger();
    EXPECT_EQ(handler.seen, 1);
}

TEST_F(DorvantWindowTest, EditorCopyAndReadMeFiles) {
    window->Pane().ShowText("decoded\ntext");
    Item("mnuEditViewInTextEditor")->trigger();
    EXPECT_EQ(ReadAll(home.Path() / "TEMP" / "DORVANT" / "DorvantDecoderOutput.dorvant.txt"),
              "decoded\r\ntext");
    fs::remove(home.Path() / "README" / "DORVANT_Readme.txt");
    Item("mnuHelpReadme")->trigger();
    EXPECT_TRUE(fs::exists(home.Path() / "README" / "DORVANT_Readme.txt"));
}

}  // namespace
