// The menu items whose commands the subsystems register: each keeps its
// place, caption and shortcut in the window's menus, runs the command its
// subsystem registered, and an item nobody registered stops the program at
// start-up instead of showing a dead item.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/WindowItems.h"

namespace {

using quorvan::ui::MainWindow;
using quorvan::ui::WindowItemCommand;
using quorvan::ui::WindowItemHost;

// A menu's items in order: the control name and its shortcut, "-" for a
// separator, "menu " and its caption for a submenu.
std::vector<std::string> MenuItems(const QMenu& menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            items.emplace_back("-");
        } else if (action->menu() != nullptr) {
            items.push_back("menu " + action->text().toStdString());
        } else {
            std::string item = action->objectName().toStdString();
            if (!action->shortcut().isEmpty())
                item += " " + action->shortcut().toString(QKeySequence::PortableText).toStdString();
            items.push_back(item);
        }
    }
    return items;
}

class WindowItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->Start({}));
    }
    void TearDown() override { window.reset(); }

    const QMenu* Menu(const QString& caption) const {
        for (const QAction* action : window->menuBar()->actions()) {
            if (action->text() == caption) return action->menu();
        }
        return nullptr;
    }

    uitest::ProgramHome home{"window-items"};
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowItemsTest, RegisteredItemsKeepTheirPlacesCaptionsAndShortcuts) {
    const std::map<QString, std::vector<std::string>> menus = {
        {"&Decode",
         {"mnuDecodeClipboard Ctrl+V", "-", "mnuDecodeBC", "mnuDecodeWendrik", "mnuInterpretDravel",
          "mnuDecodeUnformattedOctets", "-", "mnuDecodeCreateWiresharkPcapFile",
          "menu Wireshark pcap Link Layer ...", "mnuDecodeSaveWiresharkPcapFileAs", "-",
          "mnuBscTraceLog", "-", "mnuDecodeInputWithScript", "-", "menu Decoder Mode ..."}},
        {"&Tools",
         {"mnuVerifyASN1Links",
          "mnuToolsTCAPUserASN1Links",
          "mnuToolsTCAPUserComponentASN1",
          "mnuToolsIdentifersList",
          "mnuSplitASN1",
          "mnuToolsDorvantTagEncoding",
          "mnuToolsUnreferencedASN1Defs",
          "-",
          "mnuToolsDecodeRawBinaryDorvantFile",
          "-",
          "mnuToolsUnixtoMSDos",
          "-",
          "mnuToolsPcapToHex",
          "-",
          "mnuToolsChangePalvexSignalSequence",
          "mnuToolsChangeLogCBSequence",
          "-",
          "mnuToolsApplyConfigFile",
          "-",
          "mnuToolsRunScript"}},
        {"&Options",
         {"menu &Printout Format...",
          "-",
          "mnuOptionSendSignalDataWordString",
          "menu &Octets per Data Word",
          "-",
          "mnuOptionsSetDefaultVersionForTCAPUserProtocols",
          "-",
          "mnuOptionsDecodeMtp3TstAndMntMsg",
          "-",
          "mnuNativeMtpl3SpcLengthInSs7trace",
          "-",
          "menu ZURNIK RP Signal Setup",
          "-",
          "mnuOptionsDisplayLastDecodingDuration",
          "-",
          "mnuOptionsSaveResultToFile",
          "-",
          "mnuOptionsSuppressResultFileOutput",
          "-",
          "mnuOptionsSaveSettingsNow",
          "mnuOptionsSaveSettingsOnExit"}},
    };
    for (const auto& [caption, expected] : menus) {
        const QMenu* menu = Menu(caption);
        ASSERT_NE(menu, nullptr) << caption.toStdString();
        EXPECT_EQ(MenuItems(*menu), expected) << caption.toStdString();
    }
    const std::map<std::string, QString> captions = {
        {"mnuDecodeBC", "&Bearer Capability ..."},
        {"mnuDecodeWendrik", "&WENDRIK ..."},
        {"mnuVerifyASN1Links", "&Verify Single Module ASN.1 Links"},
        {"mnuToolsTCAPUserASN1Links", "Verify TCAP &User ASN.1 Module Links"},
        {"mnuToolsIdentifersList", "&Create ASN.1 Module Identifier List"},
        {"mnuSplitASN1", "&Split ASN.1 TCAP User Module"},
        {"mnuToolsDorvantTagEncoding", "List of ASN1 BER &Encoded Tags"},
        {"mnuToolsUnreferencedASN1Defs", "List Un-Referenced ASN.1 definitions"},
        {"mnuToolsDecodeRawBinaryDorvantFile", "Raw ASN.1 BER Decoding of Binary File"},
        {"mnuToolsChangeLogCBSequence", "Change 'LOG CB' Printout Sequence"},
        {"mnuOptionsSetDefaultVersionForTCAPUserProtocols",
         "&Set Default Version for TCAP User Protocols"},
    };
    // Every registered item is in the menus, captioned and enabled.
    const auto controls = quorvan::ui::RegisteredWindowItemControls();
    ASSERT_EQ(controls.size(), captions.size());
    for (const std::string_view control : controls) {
        SCOPED_TRACE(control);
        const QAction* item = window->MenuAction(std::string(control));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), captions.at(std::string(control)));
        EXPECT_TRUE(item->isEnabled());
    }
}

// Each item runs the command registered under its control name, with the
// window's decoder, the window as the owner of its dialogs and the component
// check mark as it stands.
TEST_F(WindowItemsTest, EachItemRunsTheCommandRegisteredForIt) {
    for (const std::string_view control : quorvan::ui::RegisteredWindowItemControls()) {
        SCOPED_TRACE(control);
        const WindowItemCommand* registered = quorvan::ui::FindWindowItem(control);
        ASSERT_NE(registered, nullptr);
        const WindowItemCommand kept = *registered;
        std::vector<std::string> ran;
        const QWidget* owner = nullptr;
        const quorvan::QuorvanDecoder* decoder = nullptr;
        bool components = false;
        quorvan::ui::RegisterWindowItem(control, [&](const WindowItemHost& host) {
            ran.emplace_back(control);
            owner = host.owner;
            decoder = &host.qd;
            components = host.componentFiles;
        });
        // The window reads the registry when it builds its menus.
        MainWindow rebuilt;
        rebuilt.MenuAction("mnuToolsTCAPUserComponentASN1")->trigger();
        rebuilt.MenuAction(std::string(control))->trigger();
        quorvan::ui::RegisterWindowItem(control, kept);
        EXPECT_EQ(ran, std::vector<std::string>{std::string(control)});
        EXPECT_EQ(owner, &rebuilt);
        EXPECT_EQ(decoder, &rebuilt.Decoder());
        EXPECT_TRUE(components);
    }
}

TEST(WindowItems, AMissingRegistrationStopsTheProgramAtStartUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string_view controls[] = {"mnuDecodeBC", "mnuNobodyRegistersThis", "mnuSplitASN1"};
    EXPECT_EQ(quorvan::ui::WindowItemsWithoutCommand(controls),
              std::vector<std::string_view>{"mnuNobodyRegistersThis"});
    quorvan::ui::CheckWindowItems(std::span(controls).first(1));  // returns
    EXPECT_DEATH(quorvan::ui::CheckWindowItems(controls),
                 "Error : menu item mnuNobodyRegistersThis has no registered command");
    // A window whose subsystem left an item out does not open with a blank item.
    EXPECT_DEATH(
        {
            quorvan::ui::RegisterWindowItem("mnuDecodeWendrik", {});
            MainWindow window;
        },
        "Error : menu item mnuDecodeWendrik has no registered command");
}

}  // namespace
