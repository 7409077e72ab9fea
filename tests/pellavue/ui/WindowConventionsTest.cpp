// The window's size at the start, its title with the open file's name, the
// tooltips of the charts' row buttons, and a trace far past 32,767 messages.
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "pellavue/ui/ChartWidgets.h"
#include "tests/pellavue/ui/ViewerFixture.h"

namespace pellavue::testing {
namespace {

TEST_F(ViewerTest, StartSizeShowsAWholeDecodedLineAndTheMessageNames) {
    window = std::make_unique<ui::MainWindow>(settings, ui, false);
    window->StartUp();
    // On a screen of 1600 by 1000 the window opens wide enough for both.
    window->resize(window->StartSize(QSize(1600, 1000)));
    window->show();
    QApplication::processEvents();
    EXPECT_LE(window->width(), 1440);
    const QFontMetrics text(window->Pane()->font());
    EXPECT_GE(window->Pane()->viewport()->width(),
              text.horizontalAdvance(QString(ui::MainWindow::kDecodedLineWidth, '0')));
    const QFontMetrics tree(window->Tree()->font());
    EXPECT_GE(window->Tree()->viewport()->width(),
              tree.horizontalAdvance("(12345) MAP : sendAuthenticationInfo") + 16 + 12);

    // A small screen: the window stays within nine tenths of it.
    const QSize small = window->StartSize(QSize(800, 600));
    EXPECT_LE(small.width(), 720);
    EXPECT_LE(small.height(), 540);
}

// The menus in their order with the viewer's own shortcuts; the items that
// have none take no platform shortcut either (Exit stays Ctrl+X, Find Next
// Ctrl+N).
TEST_F(ViewerTest, MenusListTheirItemsWithTheirShortcuts) {
    Start();
    const std::vector<std::pair<std::string, std::vector<std::string>>> menus = {
        {"&File",
         {"Open\tCtrl+O", "Save\tCtrl+S", "HTML preview\tCtrl+H", "-", "Undo selection\tCtrl+U",
          "-", "Exit\tCtrl+X"}},
        {"&Edit", {"Copy\tCtrl+C", "Paste\tCtrl+V", "-", "Find\tCtrl+F", "Find Next\tCtrl+N"}},
        {"&Options", {"Auto Focus", "-", "Keep window open", "-", "Settings"}},
        {"&Help", {"Quick Guide", "-", "About"}},
    };
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        const QAction* menu = bar[static_cast<qsizetype>(m)];
        EXPECT_EQ(menu->text().toStdString(), menus[m].first);
        std::vector<std::string> items;
        for (const QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) {
                items.push_back("-");
                continue;
            }
            std::string shown = item->text().toStdString();
            const QString keys = item->shortcut().toString(QKeySequence::PortableText);
            if (!keys.isEmpty()) shown += "\t" + keys.toStdString();
            items.push_back(shown);
        }
        EXPECT_EQ(items, menus[m].second) << menus[m].first;
    }
}

TEST_F(ViewerTest, TitlesCarryTheOpenFilesName) {
    Start();
    EXPECT_EQ(window->windowTitle(), "Pellavue 5.1");
    OpenTrace(trace);
    EXPECT_EQ(window->windowTitle(), "mixed_trace.txt - Pellavue 5.1");
    ASSERT_NE(window->ChartWindow(), nullptr);
    EXPECT_EQ(window->ChartWindow()->windowTitle(), "QUORVAN C7 flow - mixed_trace.txt");

    // A refused file leaves no name behind.
    const std::string plain = dir.File("plain.txt");
    WriteFile(plain, "nothing decoded here\r\n");
    OpenTrace(plain);
    EXPECT_EQ(window->windowTitle(), "Pellavue 5.1");
    EXPECT_EQ(window->ChartWindow()->windowTitle(), "QUORVAN C7 flow");

    ui.clipboard = ReadFile(trace);
    window->EditPaste();
    EXPECT_EQ(window->windowTitle(), "Clipboard data - Pellavue 5.1");
}

TEST_F(ViewerTest, ChartRowButtonsCarryTooltips) {
    SettingsFile(Line("C7Flow", "Internal"));
    Start();
    OpenTrace(trace);
    window->Tabs()->setCurrentIndex(1);
    ui::ChartPane* chart = window->Chart();
    ASSERT_EQ(chart->Model().RowCount(), 4);
    // Row 3 shows message 4 (message 3 is a filtered test message).
    const ui::ChartViewport* viewport = chart->Viewport();
    EXPECT_EQ(viewport->TipAt(viewport->mapFrom(chart, chart->RowButtonCentre(3))), "Msg  4");
    EXPECT_EQ(viewport->TipAt(viewport->mapFrom(chart, chart->RowButtonCentre(1))), "Msg  1");
    EXPECT_EQ(viewport->TipAt(QPoint(1, 1)), "");

    // The chart window's buttons tell the same.
    settings.SetExternalC7Flow(true);
    ASSERT_NE(window->ChartWindow(), nullptr);
    ui::ExternalChartWindow* external = window->ChartWindow();
    EXPECT_EQ(external->Viewport()->TipAt(external->RowButtonCentre(3)), "Msg  4");
}

// The tree lists every message of a large trace and makes its nodes when
// they are shown; selecting, finding and the secondary lines work at its end.
TEST_F(ViewerTest, TraceOfTwoHundredThousandMessagesOpensWhole) {
    constexpr int kMessages = 200000;
    std::string content;
    content.reserve(static_cast<size_t>(kMessages) * 80);
    for (int i = 1; i <= kMessages; ++i) {
        content +=
            "(MTPL3)      Destination Point Code : 1234\r\n"
            "(ISUP)       ==> IAM , m" +
            std::to_string(i) +
            "\r\n"
            "(ISUP)           CIC           : " +
            std::to_string(i % 4096) + "\r\nEND - DATA.\r\n";
    }
    const std::string big = dir.File("big.txt");
    WriteFile(big, content);
    SettingsFile(Line("C7Flow", "Internal"));
    Start();
    OpenTrace(big);
    ASSERT_TRUE(ui.Boxes().empty()) << LastBox();
    EXPECT_EQ(MessageNodes(), kMessages);
    EXPECT_EQ(Panel(3), " 200000 messages displayed, no test messages excluded");
    EXPECT_EQ(NodeText("Message_200000"), "(200000) ISUP : IAM (R)");
    EXPECT_EQ(NodeText("Message_200000_L2"), "CIC:" + std::to_string(kMessages % 4096));
    EXPECT_EQ(window->Title(), "Pellavue");

    window->Tree()->scrollToBottom();
    QTest::mouseClick(window->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      NodeCentre("Message_199999"));
    EXPECT_EQ(window->ShownMessageNbr(), 199999);
    EXPECT_NE(window->PaneText().find("m199999"), std::string::npos);

    window->ExecuteFindFilter("m199998", true, false);
    EXPECT_EQ(MessageNodes(), 1);
    EXPECT_EQ(window->ShownMessageNbr(), 199998);
    EXPECT_EQ(window->SelectedKey(), "Message_199998");
}

}  // namespace
}  // namespace pellavue::testing
