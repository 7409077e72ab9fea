// The main window under test: a program folder of its own, a user interface
// that records boxes and holds a clipboard, and the trace fixtures.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "pellavue/ui/MainWindow.h"
#include "pellavue/ui/UiSupport.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue::testing {

class ClipboardUi : public platform::HeadlessUi {
  public:
    std::optional<std::string> ClipboardText() override { return clipboard; }
    void SetClipboardText(std::string_view text) override { clipboard = std::string(text); }
    std::optional<std::string> clipboard;
};

class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetProgramFolder(dir.Path());
        trace = FixturePath("mixed_trace.txt");
    }
    void TearDown() override {
        window.reset();
        platform::SetProgramFolder(QUORVAN_PROGRAM_DIR);
    }
    // Settings file lines (key padded to 30) before the window starts.
    void SettingsFile(const std::string& lines) { WriteFile(dir.File("Pellavue.ini"), lines); }
    void Start() {
        window = std::make_unique<ui::MainWindow>(settings, ui, false);
        window->StartUp();
        window->resize(1200, 800);
        window->show();
        QApplication::processEvents();
    }
    void OpenTrace(const std::string& path) {
        ui.QueueFileAnswer(path);
        window->FileOpen();
        QApplication::processEvents();
    }
    // The tree's nodes by key.
    bool HasNode(const std::string& key) const { return window->NodeByKey(key).isValid(); }
    std::string NodeText(const std::string& key) const {
        return ui::ToText(window->NodeByKey(key).data(Qt::DisplayRole).toString());
    }
    QColor NodeColour(const std::string& key) const {
        return window->NodeByKey(key).data(Qt::ForegroundRole).value<QColor>();
    }
    QImage NodeIcon(const std::string& key) const {
        return window->NodeByKey(key).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    }
    bool NodeExpanded(const std::string& key) const {
        return window->Tree()->isExpanded(window->NodeByKey(key));
    }
    QPoint NodeCentre(const std::string& key) const {
        return window->Tree()->visualRect(window->NodeByKey(key)).center();
    }
    // Nodes at the top (the root) and under the root (the listed messages).
    int TopNodes() const { return window->Tree()->model()->rowCount(QModelIndex()); }
    int MessageNodes() const {
        const QAbstractItemModel* model = window->Tree()->model();
        return model->rowCount(model->index(0, 0, QModelIndex()));
    }
    std::string Panel(int n) const { return ui::ToText(window->PanelText(n)); }
    std::string LastBox() const { return ui.Boxes().empty() ? "" : ui.Boxes().back().text; }
    // The first line of the text pane.
    std::string PaneHeader() const {
        const std::string& t = window->PaneText();
        return t.substr(0, t.find("\r\n"));
    }

    TempDir dir;
    std::string trace;
    ClipboardUi ui;
    ViewerSettings settings;
    std::unique_ptr<ui::MainWindow> window;
};

inline std::string Line(const std::string& key, const std::string& value) {
    return ViewerSettings::SettingsLine(key, value) + "\r\n";
}

}  // namespace pellavue::testing
