// The message-flow charts as geometry: columns for the signalling points, one
// row per shown message with its arrow, label and button, and the panes that
// hold them (viewport, header strip, canvas, scroll bars, "Fit in Window").
// Everything is in twips (1/1440 inch), x to the right and y downwards; the
// windows paint from these models and turn twips into pixels.
//
// A chart keeps 16 octets a row (its message, its two columns and what it
// shows); a row's arrow, label and button are worked out when it is asked
// for, so that a chart of hundreds of thousands of rows stays small and the
// windows ask only for the rows they show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pellavue/MessageStore.h"
#include "pellavue/RenderModel.h"

namespace pellavue {

// The colour of a protocol in both charts.
Rgb ColorSceme(std::string_view protocol);

// Colour of a test message's row.
inline constexpr Rgb kTestMessageGrey{95, 95, 95};
// Column labels and column lines.
inline constexpr Rgb kColumnBlue{128, 128, 255};
// The header strip behind the column labels.
inline constexpr Rgb kHeaderYellow{255, 255, 128};

// Space kept between a chart label and the chart's left and right edges.
inline constexpr double kLabelMargin = 60;
// The left edge of a label of `width` centred at `centre`, moved inside an
// area `areaWidth` wide so that it keeps the margin on both sides (the left
// one first when the label is wider than the area).
double LabelLeftWithin(double centre, double width, double areaWidth);

// Rounds to the nearest integer, ties to even.
long long RoundHalfEven(double value);

// Width in twips of a label's text, as the label's font sets it.
using TextWidth = std::function<double(const std::string&)>;
// A rough width for a text without a window (tests, no fonts).
double EstimatedTextWidth(const std::string& text);

struct ChartPoint2 {
    double x = 0;
    double y = 0;
};

// One arrow: shaft from (x1, y) to (x2, y), head strokes from the tip.
struct ChartArrow {
    double x1 = 0;
    double x2 = 0;
    double y = 0;
    ChartPoint2 tip;
    ChartPoint2 stroke1;
    ChartPoint2 stroke2;
};

// The two head strokes of an arrow whose tip is (x, y).
void PlaceArrowHead(ChartArrow& arrow, double x, double y, bool leftward);

// A rectangle in twips.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// What the rows of a chart show besides their place: the protocol and the
// message name of the label, and the colour. Rows alike share one kind.
class ChartRowKinds {
  public:
    void Clear();
    // The number of the kind of a row of this protocol, message name and
    // test flag; the same row gets the same number.
    uint32_t Intern(const std::string& protocol, const std::string& name, bool test);
    // The row label: "(r) " + protocol, and " : " + message name when there is one.
    std::string Label(int32_t row, uint32_t kind) const;
    Rgb Colour(uint32_t kind) const;

  private:
    struct Kind {
        std::string tail;  // the label after "(r) "
        Rgb colour;
    };
    std::vector<Kind> kinds_;
    std::unordered_map<std::string, uint32_t> index_;
};

// A row as a chart keeps it.
struct ChartRowEntry {
    int32_t message = 0;  // store number of the row's message
    int32_t from = 0;     // column numbers (1 ..); 0 for a point without column
    int32_t to = 0;
    uint32_t kind = 0;
};

// Rows first .. last (1-based); none when last < first.
using RowRange = std::pair<int32_t, int32_t>;

// ---------------------------------------------------------------------------
// The chart in the main window's "C7 Flow" tab.

struct FlowColumn {
    std::string name;
    double labelLeft = 0;  // in the header strip
    double lineX = 0;      // in the canvas
};

struct FlowRow {
    int32_t message = 0;  // store number of the row's message
    int32_t fromSP = 0;   // column numbers; 0 and 0 for a row without arrow
    int32_t toSP = 0;
    bool HasArrow() const { return fromSP >= 1 && toSP >= 1; }
    Rgb colour = kBlack;
    std::string label;
    ChartArrow arrow;
    double labelLeft = 0;
    double labelTop = 0;
    double labelWidth = 0;
    double buttonLeft = 0;
    double buttonTop = 0;
};

class InWindowFlowChart {
  public:
    static constexpr double kColumnLabelWidth = 1215;
    static constexpr double kColumnLabelHeight = 255;
    static constexpr double kColumnLabelTop = 120;
    static constexpr double kColumnLineTop = 120;
    static constexpr double kHeaderHeight = 495;
    static constexpr double kCanvasTop = 480;  // canvas top at vertical position 0
    static constexpr double kButtonWidth = 375;
    static constexpr double kButtonHeight = 195;
    static constexpr double kScrollBarSize = 255;
    static constexpr double kFitBoxWidth = 1695;
    static constexpr double kFitBoxHeight = 255;
    static constexpr int kVScrollMax = 30;
    static constexpr int kHScrollMax = 50;

    explicit InWindowFlowChart(TextWidth rowLabelWidth = EstimatedTextWidth);

    // The frame of the "C7 Flow" page changed size: lays out viewport, scroll
    // bars and "Fit in Window", then re-fits the chart.
    void ResizeFrame(double frameWidth, double frameHeight, double frameTop = 170);

    // Removes the chart (the lists stay until the next build).
    void ClearFlowChart();
    // Builds the whole chart from the store.
    void BuildFlowChart(clsC7Messages& store, bool filterTestMessages);
    // Re-places the chart horizontally for the current viewport and fit box.
    void FitFlowChart();

    // Scroll-bar position changes (handlers run only on a real change).
    void SetVScroll(int position);
    void SetHScroll(int position);
    // A click on "Fit in Window".
    void SetFitChecked(bool checked);

    // The store number of the message of row r; 0 when there is none.
    int32_t SelectFromChart(int32_t r) const;

    // Geometry and state the pane paints.
    bool Shown() const { return shown_; }  // header, columns and rows visible
    const std::vector<FlowColumn>& Columns() const { return columns_; }
    int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
    // Row r (1 .. RowCount) placed as the chart stands; an empty row outside.
    FlowRow Row(int32_t r) const;
    // The rows whose arrow lies between the two heights of the canvas.
    RowRange RowsBetween(double top, double bottom) const;
    double ColumnLineBottom() const { return columnLineBottom_; }
    bool Wide() const { return wide_; }  // bC7FlowWide
    const TwipsRect& Viewport() const { return viewport_; }
    const TwipsRect& Canvas() const { return canvas_; }  // in the viewport
    const TwipsRect& Header() const { return header_; }  // in the viewport
    const TwipsRect& VScrollBar() const { return vscroll_; }
    const TwipsRect& HScrollBar() const { return hscroll_; }
    const TwipsRect& FitBox() const { return fitBox_; }
    bool VScrollShown() const { return vscrollShown_; }
    bool HScrollShown() const { return hscrollShown_; }
    bool FitShown() const { return fitShown_; }
    bool FitChecked() const { return fitChecked_; }
    int VScrollPosition() const { return vPos_; }
    int HScrollPosition() const { return hPos_; }

  private:
    void PlaceRow(FlowRow& row) const;
    void SetVPosition(int position);
    void SetHPosition(int position);

    TextWidth rowLabelWidth_;
    std::vector<std::string> spNameList_;
    std::vector<FlowColumn> columns_;
    std::vector<ChartRowEntry> rows_;
    ChartRowKinds kinds_;
    double firstRowY_ = 0;
    double columnLineBottom_ = 0;
    bool shown_ = false;
    bool wide_ = false;
    double frameHeight_ = 6255;
    TwipsRect viewport_{0, 0, 9735, 5415};
    TwipsRect canvas_{0, kCanvasTop, 9735, 5000};
    TwipsRect header_{0, 0, 9735, kHeaderHeight};
    TwipsRect vscroll_{10080, 0, kScrollBarSize, 5655};
    TwipsRect hscroll_{0, 5640, 10335, kScrollBarSize};
    TwipsRect fitBox_{7560, 5880, kFitBoxWidth, kFitBoxHeight};
    bool vscrollShown_ = false;
    bool hscrollShown_ = false;
    bool fitShown_ = false;
    bool fitChecked_ = false;
    int vPos_ = 0;
    int hPos_ = 0;
};

// ---------------------------------------------------------------------------
// The chart in its own window.

struct ExternalColumn {
    std::string name;
    double x = 0;           // PointX, in the chart area
    std::string labelText;  // " " + name + " "
    double labelLeft = 0;   // in the header strip
    double labelWidth = 0;
};

// The tooltip of a row's button: "Msg " and the message number.
std::string RowButtonTip(int32_t message);

struct ExternalRow {
    int32_t row = 0;
    int32_t message = 0;
    bool placed = false;  // false: the row stays empty
    Rgb colour = kBlack;
    ChartArrow arrow;
    std::string label;
    double labelLeft = 0;
    double labelTop = 0;
    double labelWidth = 0;
    double buttonLeft = 0;
    double buttonTop = 0;
    // The button's tooltip: "Msg " + number with its leading blank.
    std::string Tooltip() const { return placed ? RowButtonTip(message) : std::string(); }
};

class ExternalFlowChart {
  public:
    static constexpr double kHeaderHeight = 495;
    static constexpr double kColumnLabelTop = 120;
    static constexpr double kFirstLabelWidth = 810;  // before the first build
    static constexpr double kButtonWidth = 375;
    static constexpr double kButtonHeight = 195;
    static constexpr double kScrollBarSize = 255;
    static constexpr double kCloseWidth = 1215;
    static constexpr double kCloseHeight = 495;
    static constexpr double kRowStep = 700;
    static constexpr int kScrollMax = 30;

    ExternalFlowChart(TextWidth columnLabelWidth = EstimatedTextWidth,
                      TextWidth rowLabelWidth = EstimatedTextWidth);

    // The window's client area changed size.
    void ResizeWindow(double width, double height);
    // DisplayC7Flow: rebuilds from the store.
    void DisplayC7Flow(clsC7Messages& store, bool filterTestMessages, bool keepScroll);
    void SetVScroll(int position);
    void SetHScroll(int position);
    void SetFitChecked(bool checked) { fitChecked_ = checked; }

    // The store number of the message of row r; 0 when there is none.
    int32_t RowMessage(int32_t r) const;

    const std::vector<ExternalColumn>& Columns() const { return columns_; }
    int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
    // Row r (1 .. RowCount) as the last build placed it; an empty row outside.
    ExternalRow Row(int32_t r) const;
    // The rows whose arrow lies between the two heights of the chart area.
    RowRange RowsBetween(double top, double bottom) const;
    double ColumnLineBottom() const { return columnLineBottom_; }
    const TwipsRect& Viewport() const { return viewport_; }
    const TwipsRect& ChartArea() const { return chart_; }  // in the viewport
    const TwipsRect& Header() const { return header_; }    // in the viewport
    const TwipsRect& VScrollBar() const { return vscroll_; }
    const TwipsRect& HScrollBar() const { return hscroll_; }
    const TwipsRect& CloseButton() const { return close_; }
    const TwipsRect& FitBox() const { return fitBox_; }
    const TwipsRect& FitLabel() const { return fitLabel_; }
    bool VScrollShown() const { return vscrollShown_; }
    bool HScrollShown() const { return hscrollShown_; }
    bool FitShown() const { return fitShown_; }
    bool FitChecked() const { return fitChecked_; }
    int VScrollPosition() const { return vPos_; }
    int HScrollPosition() const { return hPos_; }

  private:
    void LayoutViewport();
    void LayoutColumns();
    void ApplyVScroll();
    void ApplyHScroll();
    int32_t ColumnOf(const std::string& name) const;
    double ColumnX(int32_t column) const;

    TextWidth columnLabelWidth_;
    TextWidth rowLabelWidth_;
    std::vector<ExternalColumn> columns_;
    std::vector<ChartRowEntry> rows_;
    ChartRowKinds kinds_;
    double rowsWidth_ = 0;  // the chart area's width when the rows were placed
    int highestRowCreated_ = 0;
    double lastLabelWidth_ = kFirstLabelWidth;
    double columnLineBottom_ = 6240;
    TwipsRect viewport_{0, 0, 8655, 6135};
    TwipsRect header_{0, 0, 8535, kHeaderHeight};
    TwipsRect chart_{-120, 360, 8895, 6855};
    TwipsRect vscroll_{8280, 480, kScrollBarSize, 5535};
    TwipsRect hscroll_{0, 6120, 8295, kScrollBarSize};
    TwipsRect close_{3720, 6480, kCloseWidth, kCloseHeight};
    TwipsRect fitBox_{8160, 6600, 255, 255};
    TwipsRect fitLabel_{7320, 6480, 735, 435};
    bool vscrollShown_ = false;
    bool hscrollShown_ = false;
    bool fitShown_ = false;
    bool fitChecked_ = false;
    int vPos_ = 0;
    int hPos_ = 0;
};

}  // namespace pellavue
