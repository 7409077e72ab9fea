#include "pellavue/ui/ChartWidgets.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

#include "pellavue/ui/UiSupport.h"

namespace pellavue::ui {

namespace {

// A caption-less push button drawn at `rect`.
void PaintButton(QPainter& p, const QRect& rect, const QWidget* widget) {
    QStyleOptionButton option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    widget->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, widget);
}

void PaintArrow(QPainter& p, const ChartArrow& a, const QColor& colour, double dpi, QPoint origin,
                bool head) {
    auto pt = [&](double x, double y) {
        return QPoint(origin.x() + ToPixels(x, dpi), origin.y() + ToPixels(y, dpi));
    };
    p.setPen(QPen(colour, 2));
    p.drawLine(pt(a.x1, a.y), pt(a.x2, a.y));
    if (!head) return;
    p.drawLine(pt(a.tip.x, a.tip.y), pt(a.stroke1.x, a.stroke1.y));
    p.drawLine(pt(a.tip.x, a.tip.y), pt(a.stroke2.x, a.stroke2.y));
}

// One placed row of either chart: its arrow, its label and its row button.
template <class Row>
void PaintRow(QPainter& p, const Row& row, double dpi, QPoint origin, double buttonWidth,
              double buttonHeight, const QWidget* widget) {
    const QColor colour = ToColor(row.colour);
    PaintArrow(p, row.arrow, colour, dpi, origin, true);
    p.setPen(colour);
    p.drawText(
        QRect(origin.x() + ToPixels(row.labelLeft, dpi), origin.y() + ToPixels(row.labelTop, dpi),
              ToPixels(row.labelWidth, dpi) + 4, ToPixels(255, dpi)),
        Qt::AlignLeft | Qt::AlignTop, FromText(row.label));
    PaintButton(
        p,
        QRect(origin.x() + ToPixels(row.buttonLeft, dpi), origin.y() + ToPixels(row.buttonTop, dpi),
              ToPixels(buttonWidth, dpi), ToPixels(buttonHeight, dpi)),
        widget);
}

// The rows of a chart whose arrow lies within `margin` pixels of the pixel
// rows top .. bottom, when the chart's origin is at `originY`: a chart of
// many thousand rows paints and hit-tests only what shows.
template <class Chart>
RowRange RowsNear(const Chart& chart, int top, int bottom, int originY, int margin, double dpi) {
    return chart.RowsBetween(ToTwips(top - margin - originY, dpi),
                             ToTwips(bottom + margin - originY, dpi));
}

// Space around the painted area within which a row is still painted: its
// label above the arrow and its button below.
constexpr int kRowPaintMargin = 40;

}  // namespace

ChartViewport::ChartViewport(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void ChartViewport::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (painter_) painter_(p);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ChartViewport::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && hit_) {
        const int row = hit_(event->position().toPoint());
        if (row > 0) emit rowButtonClicked(row);
    }
    QWidget::mouseReleaseEvent(event);
}

bool ChartViewport::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && tip_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = tip_(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------

ChartPane::ChartPane(QWidget* parent)
    : QWidget(parent),
      model_(TextWidthOf(RowLabelFont(), Dpi(parent))),
      viewport_(new ChartViewport(this)),
      vscroll_(new QScrollBar(Qt::Vertical, this)),
      hscroll_(new QScrollBar(Qt::Horizontal, this)),
      fit_(new QCheckBox("Fit in Window", this)) {
    vscroll_->setRange(0, InWindowFlowChart::kVScrollMax);
    hscroll_->setRange(0, InWindowFlowChart::kHScrollMax);
    for (QScrollBar* bar : {vscroll_, hscroll_}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }
    viewport_->SetPainter([this](QPainter& p) { Paint(p); });
    viewport_->SetHitTest([this](QPoint pos) { return HitRow(pos); });
    viewport_->SetTipText([this](QPoint pos) { return TipAt(pos); });
    connect(viewport_, &ChartViewport::rowButtonClicked, this, &ChartPane::rowButtonClicked);
    connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        model_.SetVScroll(v);
        Sync();
    });
    connect(hscroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        model_.SetHScroll(v);
        Sync();
    });
    connect(fit_, &QCheckBox::clicked, this, [this](bool checked) {
        model_.SetFitChecked(checked);
        Sync();
    });
    Sync();
}

void ChartPane::ResizeFrame(double width, double height, double frameTop) {
    model_.ResizeFrame(width, height, frameTop);
    Sync();
}

void ChartPane::ClearFlowChart() {
    model_.ClearFlowChart();
    Sync();
}

void ChartPane::BuildFlowChart(clsC7Messages& store, bool filterTestMessages) {
    model_.BuildFlowChart(store, filterTestMessages);
    Sync();
}

void ChartPane::FitFlowChart() {
    model_.FitFlowChart();
    Sync();
}

void ChartPane::Sync() {
    const double dpi = Dpi(this);
    syncing_ = true;
    viewport_->setGeometry(ToPixels(model_.Viewport(), dpi));
    vscroll_->setGeometry(ToPixels(model_.VScrollBar(), dpi));
    hscroll_->setGeometry(ToPixels(model_.HScrollBar(), dpi));
    const QRect fit = ToPixels(model_.FitBox(), dpi);
    fit_->setGeometry(fit.x(), fit.y(), std::max(fit.width(), fit_->sizeHint().width()),
                      std::max(fit.height(), fit_->sizeHint().height()));
    vscroll_->setVisible(model_.VScrollShown());
    hscroll_->setVisible(model_.HScrollShown());
    fit_->setVisible(model_.FitShown());
    fit_->setChecked(model_.FitChecked());
    vscroll_->setValue(model_.VScrollPosition());
    hscroll_->setValue(model_.HScrollPosition());
    syncing_ = false;
    viewport_->update();
}

void ChartPane::Paint(QPainter& p) const {
    if (!model_.Shown()) return;
    const double dpi = Dpi(this);
    const TwipsRect& canvas = model_.Canvas();
    const TwipsRect& header = model_.Header();
    const QPoint origin(ToPixels(canvas.left, dpi), ToPixels(canvas.top, dpi));

    const QColor blue = ToColor(kColumnBlue);
    p.setPen(QPen(blue, 3));
    for (const auto& column : model_.Columns()) {
        const int x = origin.x() + ToPixels(column.lineX, dpi);
        p.drawLine(x, origin.y() + ToPixels(InWindowFlowChart::kColumnLineTop, dpi), x,
                   origin.y() + ToPixels(model_.ColumnLineBottom(), dpi));
    }
    p.setFont(RowLabelFont());
    const QRect painted = p.viewport();
    const auto [first, last] =
        RowsNear(model_, painted.top(), painted.bottom(), origin.y(), kRowPaintMargin, dpi);
    for (int32_t r = first; r <= last; ++r) {
        const FlowRow row = model_.Row(r);
        if (!row.HasArrow()) continue;
        PaintRow(p, row, dpi, origin, InWindowFlowChart::kButtonWidth,
                 InWindowFlowChart::kButtonHeight, this);
    }

    // The header strip stays on top while the canvas scrolls.
    const QRect strip = ToPixels(header, dpi);
    p.fillRect(strip, ToColor(kHeaderYellow));
    p.setFont(ColumnLabelFont());
    for (const auto& column : model_.Columns()) {
        const QRect label(strip.x() + ToPixels(column.labelLeft, dpi),
                          ToPixels(InWindowFlowChart::kColumnLabelTop, dpi),
                          ToPixels(InWindowFlowChart::kColumnLabelWidth, dpi),
                          ToPixels(InWindowFlowChart::kColumnLabelHeight, dpi));
        p.fillRect(label, blue);
        p.setPen(Qt::white);
        p.drawText(label, Qt::AlignCenter, FromText(column.name));
    }
}

int ChartPane::HitRow(QPoint pos) const {
    if (!model_.Shown()) return 0;
    const double dpi = Dpi(this);
    const TwipsRect& canvas = model_.Canvas();
    if (pos.y() < ToPixels(model_.Header().height, dpi)) return 0;  // under the header strip
    const int originY = ToPixels(canvas.top, dpi);
    const auto [first, last] = RowsNear(model_, pos.y(), pos.y(), originY, kRowPaintMargin, dpi);
    for (int32_t r = first; r <= last; ++r) {
        const FlowRow row = model_.Row(r);
        if (!row.HasArrow()) continue;
        const QRect button(ToPixels(canvas.left + row.buttonLeft, dpi),
                           ToPixels(canvas.top + row.buttonTop, dpi),
                           ToPixels(InWindowFlowChart::kButtonWidth, dpi),
                           ToPixels(InWindowFlowChart::kButtonHeight, dpi));
        if (button.contains(pos)) return r;
    }
    return 0;
}

QString ChartPane::TipAt(QPoint pos) const {
    // The buttons carry no caption: the tip names the message they show, as
    // in the chart window.
    const int r = HitRow(pos);
    if (r < 1) return {};
    return FromText(RowButtonTip(model_.SelectFromChart(r)));
}

QPoint ChartPane::RowButtonCentre(int row) const {
    if (row < 1 || row > model_.RowCount()) return {};
    const double dpi = Dpi(this);
    const FlowRow r = model_.Row(row);
    const TwipsRect& canvas = model_.Canvas();
    return viewport_->mapTo(
        this,
        QPoint(ToPixels(canvas.left + r.buttonLeft + InWindowFlowChart::kButtonWidth / 2, dpi),
               ToPixels(canvas.top + r.buttonTop + InWindowFlowChart::kButtonHeight / 2, dpi)));
}

// ---------------------------------------------------------------------------

ExternalChartWindow::ExternalChartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(TextWidthOf(ColumnLabelFont(), Dpi(parent)), TextWidthOf(RowLabelFont(), Dpi(parent))),
      viewport_(new ChartViewport(this)),
      vscroll_(new QScrollBar(Qt::Vertical, this)),
      hscroll_(new QScrollBar(Qt::Horizontal, this)),
      close_(new QPushButton("Close", this)),
      fit_(new QCheckBox(this)),
      fitLabel_(new QLabel("Fit in window", this)) {
    setWindowTitle("QUORVAN C7 flow");
    fitLabel_->setAlignment(Qt::AlignCenter);
    fitLabel_->setWordWrap(true);
    vscroll_->setParent(viewport_);
    for (QScrollBar* bar : {vscroll_, hscroll_}) {
        bar->setRange(0, ExternalFlowChart::kScrollMax);
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }
    viewport_->SetPainter([this](QPainter& p) { Paint(p); });
    viewport_->SetHitTest([this](QPoint pos) { return HitRow(pos); });
    viewport_->SetTipText([this](QPoint pos) { return TipAt(pos); });
    connect(viewport_, &ChartViewport::rowButtonClicked, this,
            &ExternalChartWindow::rowButtonClicked);
    connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        model_.SetVScroll(v);
        Sync();
    });
    connect(hscroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        model_.SetHScroll(v);
        Sync();
    });
    connect(fit_, &QCheckBox::clicked, this, [this](bool checked) {
        model_.SetFitChecked(checked);
        DisplayC7Flow(false);
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    const double dpi = Dpi(parent);
    resize(ToPixels(8625, dpi), ToPixels(7140, dpi));
    Sync();
}

void ExternalChartWindow::DisplayC7Flow(bool keepScroll) {
    if (store_ == nullptr) return;
    model_.DisplayC7Flow(*store_, filter_ ? filter_() : true, keepScroll);
    Sync();
}

void ExternalChartWindow::ShowFileInTitle(const std::string& name) {
    setWindowTitle(name.empty() ? QString("QUORVAN C7 flow")
                                : QString("QUORVAN C7 flow - ") + FromText(name));
}

void ExternalChartWindow::ResetVerticalScroll() {
    model_.SetVScroll(0);
    Sync();
}

void ExternalChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    const double dpi = Dpi(this);
    model_.ResizeWindow(ToTwips(width(), dpi), ToTwips(height(), dpi));
    DisplayC7Flow(true);
    Sync();
}

void ExternalChartWindow::Sync() {
    const double dpi = Dpi(this);
    syncing_ = true;
    viewport_->setGeometry(ToPixels(model_.Viewport(), dpi));
    vscroll_->setGeometry(ToPixels(model_.VScrollBar(), dpi));
    hscroll_->setGeometry(ToPixels(model_.HScrollBar(), dpi));
    hscroll_->raise();
    close_->setGeometry(ToPixels(model_.CloseButton(), dpi));
    fit_->setGeometry(ToPixels(model_.FitBox(), dpi));
    fitLabel_->setGeometry(ToPixels(model_.FitLabel(), dpi));
    vscroll_->setVisible(model_.VScrollShown());
    hscroll_->setVisible(model_.HScrollShown());
    fit_->setVisible(model_.FitShown());
    fitLabel_->setVisible(model_.FitShown());
    fit_->setChecked(model_.FitChecked());
    vscroll_->setValue(model_.VScrollPosition());
    hscroll_->setValue(model_.HScrollPosition());
    syncing_ = false;
    viewport_->update();
}

void ExternalChartWindow::Paint(QPainter& p) const {
    const double dpi = Dpi(this);
    const TwipsRect& chart = model_.ChartArea();
    const TwipsRect& header = model_.Header();
    const QPoint origin(ToPixels(chart.left, dpi), ToPixels(chart.top, dpi));
    const QColor blue = ToColor(kColumnBlue);
    p.setPen(QPen(blue, 3));
    for (const auto& column : model_.Columns()) {
        const int x = origin.x() + ToPixels(column.x, dpi);
        p.drawLine(x, origin.y(), x, origin.y() + ToPixels(model_.ColumnLineBottom(), dpi));
    }
    p.setFont(RowLabelFont());
    const QRect painted = p.viewport();
    const auto [first, last] =
        RowsNear(model_, painted.top(), painted.bottom(), origin.y(), kRowPaintMargin, dpi);
    for (int32_t r = first; r <= last; ++r) {
        const ExternalRow row = model_.Row(r);
        if (!row.placed) continue;
        PaintRow(p, row, dpi, origin, ExternalFlowChart::kButtonWidth,
                 ExternalFlowChart::kButtonHeight, this);
    }
    const QRect strip = ToPixels(header, dpi);
    p.fillRect(strip, ToColor(kHeaderYellow));
    p.setFont(ColumnLabelFont());
    for (const auto& column : model_.Columns()) {
        const QRect label(strip.x() + ToPixels(column.labelLeft, dpi),
                          ToPixels(ExternalFlowChart::kColumnLabelTop, dpi),
                          ToPixels(column.labelWidth, dpi), ToPixels(255, dpi));
        p.fillRect(label, blue);
        p.setPen(Qt::white);
        p.drawText(label, Qt::AlignCenter, FromText(column.labelText));
    }
}

int ExternalChartWindow::HitRow(QPoint pos) const {
    const double dpi = Dpi(this);
    const TwipsRect& chart = model_.ChartArea();
    if (pos.y() < ToPixels(model_.Header().height, dpi)) return 0;
    const int originY = ToPixels(chart.top, dpi);
    const auto [first, last] = RowsNear(model_, pos.y(), pos.y(), originY, kRowPaintMargin, dpi);
    for (int32_t r = first; r <= last; ++r) {
        const ExternalRow row = model_.Row(r);
        if (!row.placed) continue;
        const QRect button(ToPixels(chart.left + row.buttonLeft, dpi),
                           ToPixels(chart.top + row.buttonTop, dpi),
                           ToPixels(ExternalFlowChart::kButtonWidth, dpi),
                           ToPixels(ExternalFlowChart::kButtonHeight, dpi));
        if (button.contains(pos)) return row.row;
    }
    return 0;
}

QString ExternalChartWindow::TipAt(QPoint pos) const {
    const int r = HitRow(pos);
    if (r < 1) return {};
    return FromText(model_.Row(r).Tooltip());
}

QPoint ExternalChartWindow::RowButtonCentre(int row) const {
    if (row < 1 || row > model_.RowCount()) return {};
    const double dpi = Dpi(this);
    const ExternalRow r = model_.Row(row);
    const TwipsRect& chart = model_.ChartArea();
    return QPoint(ToPixels(chart.left + r.buttonLeft + ExternalFlowChart::kButtonWidth / 2, dpi),
                  ToPixels(chart.top + r.buttonTop + ExternalFlowChart::kButtonHeight / 2, dpi));
}

}  // namespace pellavue::ui
