// The ASN.1 module and TCAP items of the Tools and Options menus in the
// window: the dialogs' folders and filters, the split with its boxes, the
// check mark that is not saved, the default-version dialog and the IS-41
// module dialog.
// The TCAP state first: its tracker has a member that Qt's keywords would hide.
#include "tcap/TcapState.h"
// (the Qt headers after it)
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "UiTestSupport.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/OutputPane.h"
#include "tcap/TcapIs41Seam.h"
#include "tcap/ui/TcapUserVersionDialog.h"

namespace {

namespace fs = std::filesystem;
using quorvan::ui::MainWindow;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const char* const kModule = R"(PROTO DEFINITIONS ::=
BEGIN
first OPERATION
	ARGUMENT
		firstArg INTEGER
	::= localValue 2
second OPERATION
	::= localValue 3
failure ERROR
	::= localValue 1
other ERROR
	::= localValue 2
END
)";

class TcapToolsWindowTest : public ::testing::Test {
  protected:
    explicit TcapToolsWindowTest(const char* name = "tcaptools") : home(name) {}
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->Start({}));
        window->show();
    }
    void TearDown() override { window.reset(); }
    std::string PaneText() { return window->Pane().PaneText(); }
    std::string Folder(const char* sub) const {
        return fs::canonical(home.Path() / "ASN1" / sub).string();
    }

    uitest::ProgramHome home;
    uitest::BoxWatcher boxes;
    std::unique_ptr<MainWindow> window;
};

TEST_F(TcapToolsWindowTest, EveryItemIsBoundAndEachDialogHasItsFolderAndFilter) {
    struct Item {
        const char* control;
        const char* folder;
        const char* filter;
    };
    const Item items[] = {
        {"mnuVerifyASN1Links", "VERIFY", "ASN1 Files (*.ASN1.txt)"},
        {"mnuToolsTCAPUserASN1Links", "SPLIT", "Text Files (*.txt)"},
        {"mnuToolsIdentifersList", "VERIFY", "ASN1 Files (*.ASN1.txt)"},
        {"mnuSplitASN1", "SPLIT", "Text Files (*.txt)"},
        {"mnuToolsUnreferencedASN1Defs", "VERIFY", "ASN1 Files (*.ASN1.txt)"},
    };
    for (const char* control :
         {"mnuToolsTCAPUserComponentASN1", "mnuToolsDorvantTagEncoding",
          "mnuToolsDecodeRawBinaryDorvantFile", "mnuOptionsSetDefaultVersionForTCAPUserProtocols"})
        EXPECT_TRUE(window->MenuAction(control)->isEnabled()) << control;

    const std::string before = PaneText();
    uitest::FileDialogAnswerer files;  // no answers: every dialog is cancelled
    for (const Item& item : items) {
        SCOPED_TRACE(item.control);
        EXPECT_TRUE(window->MenuAction(item.control)->isEnabled());
        const std::size_t asked = files.folders.size();
        window->MenuAction(item.control)->trigger();
        ASSERT_EQ(files.folders.size(), asked + 1);
        EXPECT_EQ(files.folders.back(), Folder(item.folder));
        EXPECT_EQ(files.filters.back().rfind(item.filter, 0), 0u) << files.filters.back();
        EXPECT_NE(files.filters.back().find("All Files"), std::string::npos);
    }
    // Cancelled dialogs print nothing and leave the open dialog's own folder.
    EXPECT_EQ(PaneText(), before);
    EXPECT_TRUE(boxes.texts.empty());
    window->Decoder().SetFileDecodeOpenDir(home.Path().string());
    window->MenuAction("mnuFileOpen")->trigger();
    ASSERT_FALSE(files.folders.empty());
    EXPECT_EQ(files.folders.back(), fs::canonical(home.Path()).string());
}

TEST_F(TcapToolsWindowTest, LinkCheckOutputGoesThroughTheStampedOutputFile) {
    const fs::path module = home.Path() / "ASN1" / "VERIFY" / "links.ASN1.txt";
    std::ofstream(module, std::ios::binary)
        << "T DEFINITIONS ::=\nBEGIN\nA ::= SEQUENCE { b Missing }\nEND\n";
    uitest::FileDialogAnswerer files;
    files.answers.push_back(module.string());
    window->MenuAction("mnuVerifyASN1Links")->trigger();
    const std::string text = PaneText();
    EXPECT_NE(text.find("Link verification is complete."), std::string::npos) << text;
    // The date and time stamp leads the printout.
    EXPECT_NE(text.find("Date : "), std::string::npos) << text.substr(0, 400);
}

TEST_F(TcapToolsWindowTest, SplitWritesTheFilesThenWarnsBeforeOverwriting) {
    const fs::path input = home.Path() / "ASN1" / "SPLIT" / "PROTO.ASN1.txt";
    std::ofstream(input, std::ios::binary) << kModule;
    {
        uitest::FileDialogAnswerer files;
        files.answers.push_back(input.string());
        window->MenuAction("mnuSplitASN1")->trigger();
    }
    const fs::path folder = input.parent_path();
    EXPECT_TRUE(fs::exists(folder / "PROTOOP002.ASN1.txt"));
    EXPECT_TRUE(fs::exists(folder / "PROTOOP003.ASN1.txt"));
    EXPECT_TRUE(fs::exists(folder / "PROTO.ERRORS.ASN1.txt"));
    EXPECT_EQ(ReadAll(folder / "PROTOOP002.ASN1.txt").rfind("PROTO DEFINITIONS ::=\r\n", 0), 0u);
    const std::string text = PaneText();
    EXPECT_NE(text.find("Split TCAP ANS.1 User module into individual Operation Code files."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Operation Code File created  : "), std::string::npos);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("Total number of OPERATIONS found = 2"), std::string::npos);
    EXPECT_NE(boxes.texts[0].find("Total number of ERRORS found = 2"), std::string::npos);

    boxes.texts.clear();
    {
        uitest::FileDialogAnswerer files;
        files.answers.push_back(input.string());
        window->MenuAction("mnuSplitASN1")->trigger();
    }
    ASSERT_EQ(boxes.texts.size(), 3u);
    EXPECT_NE(boxes.texts[0].find("Warning : Following file will be overwritten."),
              std::string::npos);
    EXPECT_NE(boxes.texts[0].find("PROTOOP002.ASN1.txt"), std::string::npos);

    // A file without operations gets only the warning box.
    boxes.texts.clear();
    const fs::path none = folder / "NONE.txt";
    std::ofstream(none, std::ios::binary) << "X DEFINITIONS ::=\nBEGIN\nEND\n";
    {
        uitest::FileDialogAnswerer files;
        files.answers.push_back(none.string());
        window->MenuAction("mnuSplitASN1")->trigger();
    }
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "WARNING : Erros section not found or incomplete.");
}

TEST_F(TcapToolsWindowTest, ComponentCheckMarkTogglesAndIsNotSaved) {
    QAction* mark = window->MenuAction("mnuToolsTCAPUserComponentASN1");
    EXPECT_FALSE(window->GetCreateTCAPUserASN1ComponentFile());
    mark->trigger();
    EXPECT_TRUE(mark->isChecked());
    EXPECT_TRUE(window->GetCreateTCAPUserASN1ComponentFile());
    mark->trigger();
    EXPECT_FALSE(window->GetCreateTCAPUserASN1ComponentFile());
    mark->trigger();

    const fs::path settings = home.Path() / "QUORVAN" / "UserSettings.txt";
    window->MenuAction("mnuOptionsSaveSettingsNow")->trigger();
    window->close();
    const std::string saved = ReadAll(settings);
    EXPECT_EQ(saved.find("Component"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("COMPONENT"), std::string::npos);

    // A new run starts with it off.
    window = std::make_unique<MainWindow>();
    ASSERT_FALSE(window->Start({}));
    EXPECT_FALSE(window->GetCreateTCAPUserASN1ComponentFile());
}

class VersionDialogTest : public TcapToolsWindowTest {
  protected:
    VersionDialogTest() : TcapToolsWindowTest("tcapversions") {}
    quorvan::CTcapOID& Table() { return quorvan::GetTcapState(window->Decoder()).tracker; }
    void AddRow(const char* line) { Table().SaveAcnSetup(std::string(":TCAP_ACN_SETUP ") + line); }
};

TEST_F(VersionDialogTest, ChoosingV3AndOkCopiesTheRowIntoTheDefault) {
    AddRow("MAP DEFAULT 0400000100XX02 ASN1\\MAP\\V2\\ MAP V2 2");
    AddRow("MAP ACTIVE 0400000100XX02 ASN1\\MAP\\V2\\ MAP V2 2");
    AddRow("MAP ACTIVE 0400000100XX03 ASN1\\MAP\\V3\\ MAPV3 V3 3");
    AddRow("MAP ACTIVE 0400000100XX13 ASN1\\MAP\\V3\\ MAPV3 V3 3");
    AddRow("CAP DEFAULT 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2");

    std::vector<std::string> users;
    std::vector<std::string> versions;
    uitest::DialogHandler handler("frmTcapUserVer", [&](QDialog& dialog) {
        auto& form = static_cast<quorvan::ui::TcapUserVersionDialog&>(dialog);
        EXPECT_EQ(form.windowTitle(), "TCAP User Default Protocol Version");
        for (int k = 0; k < form.UserList().count(); ++k)
            users.push_back(form.UserList().itemText(k).toStdString());
        for (int k = 0; k < form.VersionList().count(); ++k)
            versions.push_back(form.VersionList().itemText(k).toStdString());
        EXPECT_EQ(form.VersionList().currentText(), "V2");
        // One V3 item, bound to the first V3 row.
        EXPECT_EQ(form.VersionList().itemData(1).toInt(), 2);
        form.VersionList().setCurrentIndex(1);
        form.OkButton().click();
    });
    window->MenuAction("mnuOptionsSetDefaultVersionForTCAPUserProtocols")->trigger();
    EXPECT_EQ(handler.seen, 1);
    EXPECT_EQ(users, (std::vector<std::string>{"MAP", "CAP"}));
    EXPECT_EQ(versions, (std::vector<std::string>{"V2", "V3"}));
    const quorvan::TcapOidRow& def = Table().OidRows()[0];
    EXPECT_TRUE(def.isDefault);
    EXPECT_EQ(def.label, "V3");
    EXPECT_EQ(def.pattern, "0400000100XX03");
    EXPECT_EQ(def.baseFile, "MAPV3");
}

TEST_F(VersionDialogTest, ApplyReloadsEscapeClosesAndCancelChangesNothing) {
    AddRow("MAP DEFAULT 0400000100XX02 ASN1\\MAP\\V2\\ MAP V2 2");
    AddRow("MAP ACTIVE 0400000100XX02 ASN1\\MAP\\V2\\ MAP V2 2");
    AddRow("MAP ACTIVE 0400000100XX03 ASN1\\MAP\\V3\\ MAPV3 V3 3");
    AddRow("CAP DEFAULT 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2");
    AddRow("CAP ACTIVE 04000001003401 ASN1\\CAP\\V2\\ CAP CAPV2B 2");

    quorvan::ui::TcapUserVersionDialog form(Table(), window.get());
    form.show();
    // Choosing another user lists its versions; nothing of it is selected.
    form.UserList().setCurrentIndex(1);
    EXPECT_EQ(form.VersionList().count(), 1);
    EXPECT_EQ(form.VersionList().currentText(), "");
    form.UserList().setCurrentIndex(0);
    form.VersionList().setCurrentIndex(1);
    form.ApplyButton().click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Table().OidRows()[0].label, "V3");
    EXPECT_EQ(form.UserList().currentText(), "MAP");
    EXPECT_EQ(form.VersionList().currentText(), "V3");  // reloaded from the table

    // Shift+Escape does not close; Escape does, changing nothing.
    form.VersionList().setCurrentIndex(0);
    form.VersionList().setFocus();
    QTest::keyClick(&form.VersionList(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(&form.VersionList(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Table().OidRows()[0].label, "V3");

    quorvan::ui::TcapUserVersionDialog again(Table(), window.get());
    again.show();
    again.VersionList().setCurrentIndex(0);
    again.CancelButton().click();
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(Table().OidRows()[0].label, "V3");
}

TEST_F(VersionDialogTest, ATableFromTheFileShowsEmptyLists) {
    quorvan::ui::TcapUserVersionDialog form(Table(), window.get());
    EXPECT_EQ(form.UserList().count(), 0);
    EXPECT_EQ(form.VersionList().count(), 0);
    form.OkButton().click();  // changes nothing, closes
    EXPECT_FALSE(form.isVisible());
}

class Is41WindowDialogTest : public TcapToolsWindowTest {
  protected:
    Is41WindowDialogTest() : TcapToolsWindowTest("is41dialog") {}
    std::string Module() { return quorvan::GetTcapState(window->Decoder()).is41ModuleFile; }
};

TEST_F(Is41WindowDialogTest, OkSetsTheSelectedModuleAndCancelKeepsIt) {
    const fs::path folder = home.Path() / "ASN1" / "IS41";
    fs::copy_file(folder / "ANSITCAP_IS41.ASN1.txt", folder / "ALT_IS41.ASN1.txt");
    window->Decoder().SetRequestUserInput(true);
    const std::string first = Module();
    ASSERT_NE(first.find("ANSITCAP_IS41.ASN1.txt"), std::string::npos);

    std::vector<std::string> listed;
    {
        uitest::DialogHandler ok("frmIS41ASN1", [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select IS41 ASN.1 Module");
            auto* list = dialog.findChild<QListWidget*>("lstASN1Module");
            ASSERT_NE(list, nullptr);
            for (int k = 0; k < list->count(); ++k)
                listed.push_back(list->item(k)->text().toStdString());
            EXPECT_EQ(list->currentRow(), 0);  // the first name selected
            dialog.accept();
        });
        quorvan::ShowIs41ModuleDialog(window->Decoder());
        EXPECT_EQ(ok.seen, 1);
        EXPECT_EQ(listed,
                  (std::vector<std::string>{"ALT_IS41.ASN1.txt", "ANSITCAP_IS41.ASN1.txt"}));
        EXPECT_TRUE(fs::equivalent(Module(), folder / "ALT_IS41.ASN1.txt"));
    }

    uitest::DialogHandler cancel("frmIS41ASN1", [](QDialog& dialog) { dialog.reject(); });
    quorvan::ShowIs41ModuleDialog(window->Decoder());
    EXPECT_EQ(cancel.seen, 1);
    EXPECT_TRUE(fs::equivalent(Module(), folder / "ALT_IS41.ASN1.txt"));
}

}  // namespace
