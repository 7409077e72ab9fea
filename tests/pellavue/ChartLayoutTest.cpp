// Geometry of the two message-flow charts, checked without painting.
#include <gtest/gtest.h>

#include "pellavue/ChartLayout.h"
#include "pellavue/MessageStore.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::TempDir;
using testing::WriteFile;

// One message of a synthetic trace: points, protocol line and test flag.
struct Msg {
    std::string opc;
    std::string dpc;
    std::string body = "(ISUP)       ==> IAM , Initial address";
    bool test = false;
};

std::string Trace(const std::vector<Msg>& messages) {
    std::string out;
    int n = 0;
    for (const auto& m : messages) {
        out += "QUORVAN DECODED MESSAGE NUMBER : " + std::to_string(++n) + "\r\n";
        if (!m.dpc.empty())
            out += "(MTPL3)      Destination Point Code                             : " + m.dpc +
                   "\r\n";
        if (!m.opc.empty())
            out += "(MTPL3)      Originating Point Code                             : " + m.opc +
                   "\r\n";
        if (m.test) {
            out += "(MTPL3)      Signalling network testing and maintenance\r\n";
            out += "(MTPL3)      Signalling link test message\r\n";
        } else {
            out += m.body + "\r\n";
        }
        out += "END - DATA.\r\n\r\n\r\n";
    }
    return out;
}

class ChartTest : public ::testing::Test {
  protected:
    void Load(const std::vector<Msg>& messages) {
        const std::string path = dir.File("trace.txt");
        WriteFile(path, Trace(messages));
        ASSERT_TRUE(store.ReadLogFile(path));
    }
    TempDir dir;
    clsC7Messages store;
};

TEST(ChartColours, ProtocolTableAndRadioNames) {
    struct Case {
        const char* protocol;
        Rgb colour;
    } cases[] = {
        {"ISUP", {204, 0, 0}},      {"MAP", {51, 153, 0}},
        {"BSSAP+", {51, 153, 255}}, {"PEMRIC", {54, 95, 145}},
        {"GSM MAP", {0, 153, 153}}, {"xUMTS", {0, 153, 153}},
        {"DSS1", {0, 0, 0}},        {"", {0, 0, 0}},
        {"isup", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        EXPECT_EQ(ColorSceme(c.protocol), c.colour);
    }
}

TEST_F(ChartTest, InWindowBuildFollowsTheWorkedExample) {
    // Three points; the second row runs from point 1 to point 3.
    Load({{"1000", "2000"}, {"1000", "3000"}});
    InWindowFlowChart chart([](const std::string& t) { return 60.0 * t.size(); });
    chart.ResizeFrame(6500, 6000);  // viewport 6195 wide: narrower than 7290
    chart.BuildFlowChart(store, true);

    ASSERT_TRUE(chart.Shown());
    ASSERT_EQ(chart.Columns().size(), 3u);
    EXPECT_TRUE(chart.Wide());
    EXPECT_TRUE(chart.FitShown());
    EXPECT_TRUE(chart.HScrollShown());
    EXPECT_DOUBLE_EQ(chart.Canvas().width, 7290);
    const double lefts[] = {200, 3038, 5876};
    const double xs[] = {807.5, 3645.5, 6483.5};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(chart.Columns()[i].labelLeft, lefts[i]);
        EXPECT_DOUBLE_EQ(chart.Columns()[i].lineX, xs[i]);
    }
    ASSERT_EQ(chart.RowCount(), 2);
    const FlowRow first = chart.Row(1);
    EXPECT_DOUBLE_EQ(first.arrow.y, 1195);
    EXPECT_DOUBLE_EQ(first.labelTop, 895);
    EXPECT_EQ(first.label, "(1) ISUP : IAM (R)");
    EXPECT_EQ(first.colour, (Rgb{204, 0, 0}));

    const FlowRow row = chart.Row(2);
    EXPECT_EQ(row.message, 2);
    EXPECT_DOUBLE_EQ(row.arrow.y, 1995);
    EXPECT_DOUBLE_EQ(row.arrow.x1, 907.5);
    EXPECT_DOUBLE_EQ(row.arrow.x2, 6383.5);
    EXPECT_DOUBLE_EQ(row.arrow.tip.x, 6384);
    EXPECT_DOUBLE_EQ(row.arrow.stroke1.x, 6234);
    EXPECT_DOUBLE_EQ(row.arrow.stroke1.y, 1845);
    EXPECT_DOUBLE_EQ(row.arrow.stroke2.y, 2145);
    EXPECT_DOUBLE_EQ(row.buttonTop, 2095);
    EXPECT_DOUBLE_EQ(row.buttonLeft, (907.5 + 6383.5 - 375) / 2);
    EXPECT_DOUBLE_EQ(row.labelLeft, (907.5 + 6383.5 - 60.0 * row.label.size()) / 2);

    // The re-fit uses P instead of P + 1: 5467.5 rounds to 5468, which fits.
    chart.FitFlowChart();
    EXPECT_FALSE(chart.Wide());
    EXPECT_FALSE(chart.FitShown());
    EXPECT_FALSE(chart.HScrollShown());
    EXPECT_DOUBLE_EQ(chart.Canvas().width, 6195);
    EXPECT_DOUBLE_EQ(chart.Canvas().left, 0);
    EXPECT_DOUBLE_EQ(chart.Header().left, 0);
    // The rows follow the re-fitted columns.
    const FlowRow refit = chart.Row(2);
    EXPECT_DOUBLE_EQ(refit.arrow.x1, chart.Columns()[0].lineX + 100);
    EXPECT_DOUBLE_EQ(refit.arrow.x2, chart.Columns()[2].lineX - 100);
    EXPECT_DOUBLE_EQ(refit.arrow.y, 1995);
    EXPECT_LE(refit.labelLeft + refit.labelWidth, chart.Canvas().width - kLabelMargin);
}

// The windows ask for the rows between two heights: rows whose arrow lies
// in the range, none outside the chart.
TEST_F(ChartTest, RowsBetweenTwoHeights) {
    Load({{"1", "2"}, {"2", "1"}, {"1", "2"}, {"2", "1"}, {"1", "2"}});
    InWindowFlowChart inWindow;
    inWindow.ResizeFrame(9000, 6000);
    inWindow.BuildFlowChart(store, true);
    ASSERT_EQ(inWindow.RowCount(), 5);
    ExternalFlowChart external;
    external.ResizeWindow(8625, 7140);
    external.DisplayC7Flow(store, true, false);
    ASSERT_EQ(external.RowCount(), 5);
    // Arrows at 1195 + 800 (r - 1) in the tab, at 700 r in the chart window.
    struct Case {
        double top;
        double bottom;
        RowRange inWindow;
        RowRange external;
    } cases[] = {
        {0, 100000, {1, 5}, {1, 5}},  {1195, 1195, {1, 1}, {2, 1}}, {1196, 1994, {2, 1}, {2, 2}},
        {1995, 2900, {2, 3}, {3, 4}}, {-5000, 0, {1, 0}, {1, 0}},   {4395, 9000, {5, 5}, {7, 5}},
        {4396, 9000, {6, 5}, {7, 5}}, {3000, 2000, {1, 0}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " .. " + std::to_string(c.bottom));
        const RowRange a = inWindow.RowsBetween(c.top, c.bottom);
        const RowRange b = external.RowsBetween(c.top, c.bottom);
        // Compare as lists of rows: every empty range is the same.
        const auto rows = [](RowRange r) {
            std::vector<int32_t> list;
            for (int32_t i = r.first; i <= r.second; ++i) list.push_back(i);
            return list;
        };
        EXPECT_EQ(rows(a), rows(c.inWindow));
        EXPECT_EQ(rows(b), rows(c.external));
        for (int32_t r : rows(a)) {
            EXPECT_GE(inWindow.Row(r).arrow.y, c.top);
            EXPECT_LE(inWindow.Row(r).arrow.y, c.bottom);
        }
        for (int32_t r : rows(b)) {
            EXPECT_GE(external.Row(r).arrow.y, c.top);
            EXPECT_LE(external.Row(r).arrow.y, c.bottom);
        }
    }
    EXPECT_EQ(inWindow.Row(6).message, 0);
    EXPECT_EQ(external.Row(0).message, 0);
}

TEST_F(ChartTest, InWindowRowsOfTestMessagesAndLeftwardArrows) {
    // The store names a missing point "DPC": it is a column like any other.
    Load({{"1000", "2000"}, {"3000", "1000", "", true}, {"2000", "1000"}, {"2000", ""}});
    InWindowFlowChart chart;
    chart.ResizeFrame(20000, 8000);
    chart.BuildFlowChart(store, true);
    ASSERT_EQ(chart.Columns().size(), 3u);  // the test message's point is left out
    EXPECT_EQ(chart.Columns()[2].name, "DPC");
    ASSERT_EQ(chart.RowCount(), 3);
    const FlowRow back = chart.Row(2);
    EXPECT_EQ(back.message, 3);
    EXPECT_EQ(back.label.substr(0, 4), "(2) ");
    EXPECT_DOUBLE_EQ(back.arrow.x1, chart.Columns()[1].lineX - 100);
    EXPECT_DOUBLE_EQ(back.arrow.x2, chart.Columns()[0].lineX + 100);
    EXPECT_DOUBLE_EQ(back.arrow.stroke1.x, 908 + 150);  // the tip 907.5 rounds to even
    EXPECT_DOUBLE_EQ(back.arrow.y, 1195 + 800);
    EXPECT_EQ(chart.SelectFromChart(2), 3);
    EXPECT_EQ(chart.SelectFromChart(4), 0);
    EXPECT_DOUBLE_EQ(chart.Canvas().height, 4 * 800 + 1000);

    // With the filter off the test message takes a row in grey.
    chart.ClearFlowChart();
    chart.BuildFlowChart(store, false);
    ASSERT_EQ(chart.RowCount(), 4);
    EXPECT_EQ(chart.Row(2).colour, kTestMessageGrey);
    EXPECT_EQ(chart.Row(3).label.substr(0, 4), "(3) ");
    EXPECT_EQ(chart.Columns().size(), 4u);
}

TEST_F(ChartTest, InWindowFitAndScroll) {
    Load({{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"}});
    InWindowFlowChart chart;
    chart.ResizeFrame(6500, 6000);
    chart.BuildFlowChart(store, true);
    ASSERT_TRUE(chart.Wide());
    const double wide = chart.Canvas().width;  // 6 x 1215 x 1.5
    EXPECT_DOUBLE_EQ(wide, 10935);

    chart.SetHScroll(50);
    EXPECT_DOUBLE_EQ(chart.Canvas().left, -(wide - chart.Viewport().width));
    EXPECT_DOUBLE_EQ(chart.Header().left, chart.Canvas().left);

    // Fit in Window: back to the left edge, the columns spread over the viewport.
    chart.SetFitChecked(true);
    EXPECT_DOUBLE_EQ(chart.Canvas().left, 0);
    EXPECT_EQ(chart.HScrollPosition(), 0);
    EXPECT_FALSE(chart.HScrollShown());
    EXPECT_DOUBLE_EQ(chart.Canvas().width, chart.Viewport().width);
    EXPECT_DOUBLE_EQ(chart.Columns().back().labelLeft + 1215 + 200,
                     chart.Viewport().width +
                         (chart.Columns().back().labelLeft + 1415 - chart.Viewport().width));
    chart.SetFitChecked(false);
    EXPECT_TRUE(chart.HScrollShown());
    EXPECT_DOUBLE_EQ(chart.Canvas().width, 9112);  // 5 x 1215 x 1.5 = 9112.5, to even

    // A canvas no taller than viewport + header does not move vertically.
    InWindowFlowChart tall;
    tall.ResizeFrame(6500, 60000);
    tall.BuildFlowChart(store, true);
    tall.SetVScroll(30);
    EXPECT_DOUBLE_EQ(tall.Canvas().top, InWindowFlowChart::kCanvasTop);
    InWindowFlowChart low;
    low.ResizeFrame(6500, 3000);
    low.BuildFlowChart(store, true);
    low.SetVScroll(30);
    const double hidden = low.Canvas().height - low.Viewport().height - low.Header().height;
    EXPECT_DOUBLE_EQ(low.Canvas().top, InWindowFlowChart::kCanvasTop - hidden);
}

TEST_F(ChartTest, InWindowWithoutShownPoints) {
    // Every message a test message, filter on: no column and no row.
    Load({{"1", "2", "", true}});
    InWindowFlowChart chart;
    chart.ResizeFrame(9000, 6000);
    chart.BuildFlowChart(store, true);
    EXPECT_FALSE(chart.Shown());
    EXPECT_TRUE(chart.Columns().empty());
    chart.FitFlowChart();
    EXPECT_FALSE(chart.Shown());
}

TEST_F(ChartTest, ExternalChartColumnsRowsAndTooltips) {
    Load({{"1000", "2000"}, {"2000", "1000"}, {"3000", "1000", "", true}, {"3000", "2000"}});
    ExternalFlowChart chart([](const std::string& t) { return 100.0 * t.size(); },
                            [](const std::string& t) { return 50.0 * t.size(); });
    chart.ResizeWindow(8625, 7140);
    chart.DisplayC7Flow(store, true, false);

    ASSERT_EQ(chart.Columns().size(), 3u);
    EXPECT_EQ(chart.Columns()[2].name, "3000");
    EXPECT_EQ(chart.Columns()[0].labelText, " 1000 ");
    EXPECT_DOUBLE_EQ(chart.Columns()[0].x, 500);
    // Chart area = viewport - scroll bar - 100 before the columns; the first
    // build uses the design label width 810: 3 x 1.5 x 810 < viewport.
    const double area = chart.ChartArea().width;
    EXPECT_DOUBLE_EQ(area, 8575 - 255);
    const double step = static_cast<double>(RoundHalfEven((area - 1000) / 2));
    EXPECT_DOUBLE_EQ(chart.Columns()[1].x, 500 + step);

    ASSERT_EQ(chart.RowCount(), 3);
    const ExternalRow r1 = chart.Row(1);
    EXPECT_DOUBLE_EQ(r1.arrow.y, 700);
    EXPECT_DOUBLE_EQ(r1.arrow.x1, 550);
    EXPECT_DOUBLE_EQ(r1.arrow.x2, 500 + step - 100);
    EXPECT_DOUBLE_EQ(r1.arrow.stroke1.x, 500 + step - 250);
    EXPECT_DOUBLE_EQ(r1.labelTop, 430);
    EXPECT_DOUBLE_EQ(r1.buttonTop, 760);
    EXPECT_EQ(r1.Tooltip(), "Msg  1");
    const ExternalRow r2 = chart.Row(2);
    EXPECT_DOUBLE_EQ(r2.arrow.x1, 500 + step - 50);
    EXPECT_DOUBLE_EQ(r2.arrow.x2, 600);
    EXPECT_DOUBLE_EQ(r2.arrow.stroke1.x, 750);
    EXPECT_EQ(chart.Row(3).message, 4);
    EXPECT_EQ(chart.Row(3).label, "(3) ISUP : IAM (R)");
    EXPECT_EQ(chart.RowMessage(3), 4);
    EXPECT_EQ(chart.RowMessage(4), 0);
    EXPECT_DOUBLE_EQ(chart.ColumnLineBottom(), 3 * 700 + 1000);

    // A later build with fewer rows keeps the longer column lines.
    Load({{"1000", "2000"}});
    chart.DisplayC7Flow(store, true, true);
    EXPECT_EQ(chart.RowCount(), 1);
    EXPECT_DOUBLE_EQ(chart.ColumnLineBottom(), 3 * 700 + 1000);
    EXPECT_DOUBLE_EQ(chart.ChartArea().height, 3 * 700 + 2000);
}

TEST_F(ChartTest, ExternalChartWideScrollsAndFits) {
    Load({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}, {"9", "10"}, {"11", "12"}, {"13", "14"}});
    // Column labels as wide as the design's: the chart stays wide.
    ExternalFlowChart chart([](const std::string&) { return 810.0; });
    chart.ResizeWindow(8625, 7140);
    chart.DisplayC7Flow(store, true, false);
    EXPECT_TRUE(chart.FitShown());
    EXPECT_TRUE(chart.HScrollShown());
    const double width = chart.ChartArea().width;
    EXPECT_DOUBLE_EQ(width, 14 * 1.5 * 810);
    chart.SetHScroll(30);
    EXPECT_DOUBLE_EQ(chart.ChartArea().left, -(width + 10 - chart.Viewport().width));
    EXPECT_DOUBLE_EQ(chart.Header().left, chart.ChartArea().left);
    // A resize keeps the scroll position and places the chart by it.
    chart.ResizeWindow(9625, 7140);
    chart.DisplayC7Flow(store, true, true);
    EXPECT_EQ(chart.HScrollPosition(), 30);
    EXPECT_DOUBLE_EQ(chart.ChartArea().left, -(width + 10 - chart.Viewport().width));
    // Fit in window: a rebuild that squeezes the columns and resets the scroll.
    chart.SetFitChecked(true);
    chart.DisplayC7Flow(store, true, false);
    EXPECT_FALSE(chart.HScrollShown());
    EXPECT_DOUBLE_EQ(chart.ChartArea().left, 0);
    EXPECT_DOUBLE_EQ(chart.ChartArea().width, chart.Viewport().width - 255);
}

// Labels wider than the space between their columns stay inside the chart
// with a margin: the first column's labels are not cut at the left edge,
// the last one's not at the right.
TEST_F(ChartTest, LabelsKeepAMarginInBothCharts) {
    const std::string longName =
        "(MAP)        MAP_sendAuthenticationInfoWithAVeryLongOperationNameIndeed";
    Load({{"national-2345", "national-1234", longName},
          {"national-1234", "national-2345", longName},
          {"national-1234", "international-9999", longName}});
    const auto width = [](const std::string& t) { return 150.0 * t.size(); };

    InWindowFlowChart inWindow(width);
    inWindow.ResizeFrame(12000, 6000);
    inWindow.BuildFlowChart(store, true);
    ASSERT_EQ(inWindow.RowCount(), 3);
    for (int32_t r = 1; r <= inWindow.RowCount(); ++r) {
        const FlowRow row = inWindow.Row(r);
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(row.HasArrow());
        EXPECT_GT(row.labelWidth, 3000);  // wider than half a column step
        EXPECT_GE(row.labelLeft, kLabelMargin);
        EXPECT_LE(row.labelLeft + row.labelWidth, inWindow.Canvas().width - kLabelMargin);
    }

    ExternalFlowChart external(width, width);
    external.ResizeWindow(12000, 7140);
    external.DisplayC7Flow(store, true, false);
    ASSERT_EQ(external.RowCount(), 3);
    for (int32_t r = 1; r <= external.RowCount(); ++r) {
        const ExternalRow row = external.Row(r);
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(row.placed);
        EXPECT_GE(row.labelLeft, kLabelMargin);
        EXPECT_LE(row.labelLeft + row.labelWidth, external.ChartArea().width - kLabelMargin);
        EXPECT_EQ(row.Tooltip(), "Msg  " + std::to_string(row.message));
    }
    for (const auto& column : external.Columns()) {
        SCOPED_TRACE(column.name);
        EXPECT_GE(column.labelLeft, kLabelMargin);
    }
    // A label wider than the whole chart starts at the margin.
    EXPECT_EQ(LabelLeftWithin(500, 20000, 10000), kLabelMargin);
    EXPECT_EQ(LabelLeftWithin(5000, 1000, 10000), 4500);
    EXPECT_EQ(LabelLeftWithin(9900, 1000, 10000), 10000 - kLabelMargin - 1000);
}

}  // namespace
}  // namespace pellavue
