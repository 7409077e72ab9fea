// The two message-flow charts on screen: the pane of the main window's
// "C7 Flow" tab and the chart window of its own. Both paint the geometry of
// their chart model and turn clicks on a row's button into a row number.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "pellavue/ChartLayout.h"
#include "pellavue/MessageStore.h"

namespace pellavue::ui {

// The viewport that paints a chart; the owner supplies the painting and the
// button hit test.
class ChartViewport : public QWidget {
    Q_OBJECT
  public:
    using Painter = std::function<void(QPainter&)>;
    using HitTest = std::function<int(QPoint)>;  // row number, 0 for none
    using TipText = std::function<QString(QPoint)>;

    explicit ChartViewport(QWidget* parent);
    void SetPainter(Painter painter) { painter_ = std::move(painter); }
    void SetHitTest(HitTest hit) { hit_ = std::move(hit); }
    void SetTipText(TipText tip) { tip_ = std::move(tip); }
    // The tooltip shown at a point of the viewport; empty for none.
    QString TipAt(QPoint pos) const { return tip_ ? tip_(pos) : QString(); }

  signals:
    void rowButtonClicked(int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    Painter painter_;
    HitTest hit_;
    TipText tip_;
};

// The chart pane of the main window (frame of the "C7 Flow" tab).
class ChartPane : public QWidget {
    Q_OBJECT
  public:
    explicit ChartPane(QWidget* parent);

    InWindowFlowChart& Model() { return model_; }
    // The frame got its size (in twips); `frameTop` is its top in the window.
    void ResizeFrame(double width, double height, double frameTop);
    void ClearFlowChart();
    void BuildFlowChart(clsC7Messages& store, bool filterTestMessages);
    void FitFlowChart();
    // Pixel centre of row r's button, in the pane (for tests and tools).
    QPoint RowButtonCentre(int row) const;
    ChartViewport* Viewport() const { return viewport_; }
    QCheckBox* FitBox() const { return fit_; }
    QScrollBar* VScroll() const { return vscroll_; }
    QScrollBar* HScroll() const { return hscroll_; }

  signals:
    void rowButtonClicked(int row);

  private:
    void Sync();
    void Paint(QPainter& p) const;
    int HitRow(QPoint pos) const;
    QString TipAt(QPoint pos) const;

    InWindowFlowChart model_;
    ChartViewport* viewport_;
    QScrollBar* vscroll_;
    QScrollBar* hscroll_;
    QCheckBox* fit_;
    bool syncing_ = false;
};

// The chart window "QUORVAN C7 flow".
class ExternalChartWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ExternalChartWindow(QWidget* parent = nullptr);

    // The store the next build draws, and the test-message filter it reads.
    void SetChartStore(clsC7Messages* store) { store_ = store; }
    void SetFilterSource(std::function<bool()> filter) { filter_ = std::move(filter); }
    void DisplayC7Flow(bool keepScroll);
    void ResetVerticalScroll();
    // "QUORVAN C7 flow" and the name of the charted file.
    void ShowFileInTitle(const std::string& name);

    ExternalFlowChart& Model() { return model_; }
    QPoint RowButtonCentre(int row) const;
    ChartViewport* Viewport() const { return viewport_; }

  signals:
    void rowButtonClicked(int row);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Sync();
    void Paint(QPainter& p) const;
    int HitRow(QPoint pos) const;
    QString TipAt(QPoint pos) const;

    ExternalFlowChart model_;
    clsC7Messages* store_ = nullptr;
    std::function<bool()> filter_;
    ChartViewport* viewport_;
    QScrollBar* vscroll_;
    QScrollBar* hscroll_;
    QPushButton* close_;
    QCheckBox* fit_;
    QLabel* fitLabel_;
    bool syncing_ = false;
};

}  // namespace pellavue::ui
