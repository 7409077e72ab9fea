#include "pellavue/ChartLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "pellavue/TextOps.h"

namespace pellavue {

namespace {

struct ProtocolColour {
    std::string_view name;
    Rgb colour;
};

constexpr std::array<ProtocolColour, 19> kProtocolColours{{
    {"MTP", {0, 102, 255}},    {"M3UA", {0, 51, 255}},     {"ABIS", {153, 0, 51}},
    {"ALCAP", {204, 51, 0}},   {"SCCP", {153, 0, 255}},    {"ISUP", {204, 0, 0}},
    {"IUP", {153, 0, 51}},     {"BICC", {153, 0, 102}},    {"CAP", {200, 102, 0}},
    {"INAP", {255, 102, 0}},   {"MOVRIN", {255, 80, 80}},  {"BSSMAP", {51, 153, 255}},
    {"BSSAP", {51, 153, 255}}, {"BSSAP+", {51, 153, 255}}, {"RANAP", {0, 204, 153}},
    {"DTAP", {102, 153, 204}}, {"MAP", {51, 153, 0}},      {"GCP", {153, 153, 0}},
    {"PEMRIC", {54, 95, 145}},
}};

constexpr Rgb kRadioTeal{0, 153, 153};

bool IsShown(const clsC7Messages& store, bool filterTestMessages) {
    return !filterTestMessages || !store.bC7TestMsg();
}

// Rows a height range covers when row r's arrow lies at first + (r - 1) * step.
RowRange RowsAtSteps(double first, double step, int32_t count, double top, double bottom) {
    if (count < 1 || bottom < top) return {1, 0};
    const double from = std::ceil((top - first) / step) + 1;
    const double to = std::floor((bottom - first) / step) + 1;
    if (to < 1 || from > count) return {1, 0};
    return {static_cast<int32_t>(std::max(from, 1.0)),
            static_cast<int32_t>(std::min(to, static_cast<double>(count)))};
}

}  // namespace

void ChartRowKinds::Clear() {
    kinds_.clear();
    index_.clear();
}

uint32_t ChartRowKinds::Intern(const std::string& protocol, const std::string& name, bool test) {
    std::string key;
    key.reserve(protocol.size() + name.size() + 2);
    key.append(1, test ? 'T' : 'M').append(protocol).append(1, '\0').append(name);
    const auto found = index_.find(key);
    if (found != index_.end()) return found->second;
    std::string tail = protocol;
    if (!name.empty()) tail += " : " + name;
    const auto number = static_cast<uint32_t>(kinds_.size());
    kinds_.push_back({std::move(tail), test ? kTestMessageGrey : ColorSceme(protocol)});
    index_.emplace(std::move(key), number);
    return number;
}

std::string ChartRowKinds::Label(int32_t row, uint32_t kind) const {
    if (kind >= kinds_.size()) return {};
    return "(" + std::to_string(row) + ") " + kinds_[kind].tail;
}

Rgb ChartRowKinds::Colour(uint32_t kind) const {
    return kind < kinds_.size() ? kinds_[kind].colour : kBlack;
}

std::string RowButtonTip(int32_t message) {
    return "Msg " + text::Str(message);
}

double LabelLeftWithin(double centre, double width, double areaWidth) {
    const double left = centre - width / 2;
    return std::max(kLabelMargin, std::min(left, areaWidth - kLabelMargin - width));
}

Rgb ColorSceme(std::string_view protocol) {
    Rgb colour = kBlack;
    for (const auto& entry : kProtocolColours) {
        if (entry.name == protocol) {
            colour = entry.colour;
            break;
        }
    }
    for (std::string_view radio : {"UMTS", "GSM", "CDMA"}) {
        if (protocol.find(radio) != std::string_view::npos) colour = kRadioTeal;
    }
    return colour;
}

long long RoundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

double EstimatedTextWidth(const std::string& text) {
    // About 6 pixels a character at 96 dots an inch.
    return 90.0 * static_cast<double>(text.size());
}

void PlaceArrowHead(ChartArrow& arrow, double x, double y, bool leftward) {
    arrow.tip = {x, y};
    const double dx = leftward ? 150 : -150;
    arrow.stroke1 = {x + dx, y - 150};
    arrow.stroke2 = {x + dx, y + 150};
}

// ---------------------------------------------------------------------------

InWindowFlowChart::InWindowFlowChart(TextWidth rowLabelWidth)
    : rowLabelWidth_(std::move(rowLabelWidth)) {}

void InWindowFlowChart::ResizeFrame(double frameWidth, double frameHeight, double frameTop) {
    frameHeight_ = frameHeight;
    fitBox_.top = frameHeight + frameTop - fitBox_.height - 300;
    viewport_.width = frameWidth - vscroll_.width - 50;
    if (wide_) {
        fitShown_ = true;
        viewport_.height = frameHeight - (hscroll_.height + 500);
    } else {
        fitShown_ = false;
        viewport_.height = frameHeight - 100;
    }
    if (fitBox_.width + 200 < viewport_.width)
        fitBox_.left = viewport_.left + viewport_.width - fitBox_.width;
    vscroll_.top = viewport_.top + header_.height;
    vscroll_.left = viewport_.left + viewport_.width;
    if (header_.height < viewport_.height) vscroll_.height = viewport_.height - header_.height;
    hscroll_.left = viewport_.left;
    hscroll_.width = viewport_.width;
    hscroll_.top = viewport_.top + viewport_.height;
    FitFlowChart();
}

void InWindowFlowChart::ClearFlowChart() {
    shown_ = false;
    vscrollShown_ = false;
    hscrollShown_ = false;
    fitShown_ = false;
}

void InWindowFlowChart::BuildFlowChart(clsC7Messages& store, bool filterTestMessages) {
    // Signalling points of the shown messages, in order of first appearance.
    const int points = store.FindUniqueSP(!filterTestMessages);
    spNameList_.clear();
    for (int i = 1; i <= points; ++i) spNameList_.push_back(store.UniqueSP(i));
    columns_.clear();
    rows_.clear();
    const int p = static_cast<int>(spNameList_.size());
    if (p == 0) return;

    const int total = store.TotC7Messages();
    int n = total;
    if (filterTestMessages) {
        n = 0;
        for (int m = 1; m <= total; ++m) {
            store.MessageNbr(m);
            if (!store.bC7TestMsg()) ++n;
        }
    }

    // One row per shown message.
    rows_ = std::vector<ChartRowEntry>();
    rows_.reserve(static_cast<size_t>(n));
    kinds_.Clear();

    const double w = kColumnLabelWidth;
    const double natural = static_cast<double>(RoundHalfEven((p + 1) * w * 1.5));
    const double v = viewport_.width;
    if (v <= natural) {
        wide_ = true;
        fitShown_ = true;
        canvas_.width = fitChecked_ ? v : natural;
        hscrollShown_ = !fitChecked_;
    } else {
        canvas_.width = v;
        wide_ = false;
        fitShown_ = false;
        hscrollShown_ = false;
    }
    canvas_.height = (n + 1) * 800.0 + 1000;
    vscrollShown_ = !(canvas_.height < viewport_.height);
    header_.width = canvas_.width;
    shown_ = true;

    // A single column stands at the left like the first of several.
    const double step =
        p > 1 ? static_cast<double>(RoundHalfEven((canvas_.width - 400 - w) / (p - 1))) : 0;
    columnLineBottom_ = kColumnLineTop + (n + 1) * 800.0;
    for (int i = 0; i < p; ++i) {
        FlowColumn column;
        column.name = spNameList_[static_cast<size_t>(i)];
        column.labelLeft = 200 + i * step;
        column.lineX = column.labelLeft + w / 2;
        columns_.push_back(std::move(column));
    }

    auto column = [this](const std::string& name) -> int32_t {
        for (size_t i = 0; i < spNameList_.size(); ++i) {
            if (spNameList_[i] == name) return static_cast<int32_t>(i + 1);
        }
        return 0;
    };

    firstRowY_ = static_cast<double>(RoundHalfEven(header_.top + header_.height + 700));
    for (int m = 1; m <= total; ++m) {
        store.MessageNbr(m);
        if (!IsShown(store, filterTestMessages)) continue;
        ChartRowEntry row;
        row.message = m;
        const int32_t f = column(store.MsgMTPOPC());
        const int32_t t = column(store.MsgMTPDPC());
        if (f >= 1 && t >= 1) {
            row.from = f;
            row.to = t;
            row.kind =
                kinds_.Intern(store.C7MessageType(), store.C7ComponentType(), store.bC7TestMsg());
        }
        rows_.push_back(row);
    }
    if (rows_.empty()) return;

    // The pane around the chart.
    viewport_.height = wide_ ? frameHeight_ - (hscroll_.height + 500) : frameHeight_ - 100;
    vscroll_.height = viewport_.height - header_.height;
    hscroll_.top = viewport_.top + viewport_.height;
    if (header_.height + canvas_.height + 1000 > viewport_.height) {
        SetVPosition(0);
        vscrollShown_ = true;
    }
    if (v < canvas_.width) {
        fitShown_ = true;
        SetHPosition(0);
        hscrollShown_ = true;
    }
}

FlowRow InWindowFlowChart::Row(int32_t r) const {
    FlowRow row;
    if (r < 1 || r > RowCount()) return row;
    const ChartRowEntry& entry = rows_[static_cast<size_t>(r - 1)];
    row.message = entry.message;
    const double y = firstRowY_ + 800.0 * (r - 1);
    row.arrow.y = y;
    if (entry.from < 1 || entry.to < 1) return row;
    row.fromSP = entry.from;
    row.toSP = entry.to;
    row.colour = kinds_.Colour(entry.kind);
    row.label = kinds_.Label(r, entry.kind);
    row.labelWidth = rowLabelWidth_(row.label);
    row.labelTop = y - 300;
    row.buttonTop = y + 100;
    PlaceRow(row);
    return row;
}

RowRange InWindowFlowChart::RowsBetween(double top, double bottom) const {
    return RowsAtSteps(firstRowY_, 800, RowCount(), top, bottom);
}

void InWindowFlowChart::PlaceRow(FlowRow& row) const {
    const double y = row.arrow.y;
    const double xf = columns_[static_cast<size_t>(row.fromSP - 1)].lineX;
    const double xt = columns_[static_cast<size_t>(row.toSP - 1)].lineX;
    const bool leftward = row.toSP <= row.fromSP;
    if (leftward) {
        row.arrow.x1 = xf - 100;
        row.arrow.x2 = xt + 100;
    } else {
        row.arrow.x1 = xf + 100;
        row.arrow.x2 = xt - 100;
    }
    PlaceArrowHead(row.arrow, static_cast<double>(RoundHalfEven(row.arrow.x2)),
                   static_cast<double>(RoundHalfEven(y)), leftward);
    row.labelLeft =
        LabelLeftWithin((row.arrow.x1 + row.arrow.x2) / 2, row.labelWidth, canvas_.width);
    row.buttonLeft = (row.arrow.x1 + row.arrow.x2 - kButtonWidth) / 2;
}

void InWindowFlowChart::FitFlowChart() {
    // Nothing to fit while the first row's label is hidden: no chart, or a
    // first row without arrow.
    if (!shown_ || rows_.empty() || rows_.front().from < 1 || rows_.front().to < 1) return;
    vscrollShown_ = header_.height + canvas_.height > viewport_.height;
    const int p = static_cast<int>(columns_.size());
    const double w = kColumnLabelWidth;
    const double natural = static_cast<double>(RoundHalfEven(p * w * 1.5));
    const double v = viewport_.width;
    if (v > natural) {
        canvas_.width = v;
        wide_ = false;
        fitShown_ = false;
        hscrollShown_ = false;
        canvas_.left = header_.left = 0;
    } else {
        wide_ = true;
        fitShown_ = true;
        if (fitChecked_) {
            canvas_.left = header_.left = 0;
            SetHPosition(0);
            canvas_.width = v;
            hscrollShown_ = false;
        } else {
            canvas_.width = natural;
            hscrollShown_ = true;
        }
    }
    viewport_.height = wide_ ? frameHeight_ - (hscroll_.height + 500) : frameHeight_ - 100;
    vscroll_.height = viewport_.height - header_.height;
    hscroll_.top = viewport_.top + viewport_.height;

    const double step =
        p > 1 ? static_cast<double>(RoundHalfEven((canvas_.width - 400 - w) / (p - 1))) : 0;
    header_.width = canvas_.width;
    for (int i = 0; i < p; ++i) {
        auto& column = columns_[static_cast<size_t>(i)];
        column.labelLeft = 200 + i * step;
        column.lineX = column.labelLeft + w / 2;
    }
    // The rows follow the columns when they are asked for.
}

void InWindowFlowChart::SetVPosition(int position) {
    if (position == vPos_) return;
    vPos_ = position;
    if (!(viewport_.height + header_.height < canvas_.height)) return;
    canvas_.top = kCanvasTop - (canvas_.height - viewport_.height - header_.height) *
                                   static_cast<float>(position) / kVScrollMax;
}

void InWindowFlowChart::SetHPosition(int position) {
    if (position == hPos_) return;
    hPos_ = position;
    if (!(canvas_.width > viewport_.width)) return;
    canvas_.left = viewport_.left -
                   (canvas_.width - viewport_.width) * static_cast<float>(position) / kHScrollMax;
    header_.left = canvas_.left;
}

void InWindowFlowChart::SetVScroll(int position) {
    SetVPosition(std::clamp(position, 0, kVScrollMax));
}

void InWindowFlowChart::SetHScroll(int position) {
    SetHPosition(std::clamp(position, 0, kHScrollMax));
}

void InWindowFlowChart::SetFitChecked(bool checked) {
    fitChecked_ = checked;
    FitFlowChart();
}

int32_t InWindowFlowChart::SelectFromChart(int32_t r) const {
    if (r < 1 || r > static_cast<int>(rows_.size())) return 0;
    return rows_[static_cast<size_t>(r - 1)].message;
}

// ---------------------------------------------------------------------------

ExternalFlowChart::ExternalFlowChart(TextWidth columnLabelWidth, TextWidth rowLabelWidth)
    : columnLabelWidth_(std::move(columnLabelWidth)), rowLabelWidth_(std::move(rowLabelWidth)) {
    LayoutViewport();
}

void ExternalFlowChart::ResizeWindow(double width, double height) {
    if (width > 3000) {
        close_.left = (width - close_.width) / 2;
        viewport_.width = width - 50;
    }
    if (height > 5000) close_.top = height - close_.height - 700;
    if (close_.top > 200) viewport_.height = close_.top - 150;
    if (width > 5500) {
        fitLabel_.top = close_.top;
        fitBox_.top = fitLabel_.top + (fitLabel_.height - fitBox_.height) / 2;
        fitBox_.left = width - 500;
        fitLabel_.left = fitBox_.left - fitLabel_.width - 10;
    }
    LayoutViewport();
}

void ExternalFlowChart::LayoutViewport() {
    chart_.left = header_.left = viewport_.left;
    chart_.width = viewport_.width - vscroll_.width - 100;
    header_.width = viewport_.width - 50;
    vscroll_.left = viewport_.width - vscroll_.width - 60;
    vscroll_.top = header_.height + 50;
    if (static_cast<float>(viewport_.height - header_.height) > 200)
        vscroll_.height = viewport_.height - header_.height - 100;
    chart_.top = header_.top + header_.height;
    hscroll_.top = viewport_.top + viewport_.height - hscroll_.height;
    hscroll_.left = chart_.left + 70;
    hscroll_.width = chart_.width;
    vscrollShown_ = static_cast<float>(chart_.height + header_.height) > viewport_.height;
    // The vertical position survives a resize (the horizontal one is applied
    // again when the columns are laid out).
    if (vPos_ != 0) ApplyVScroll();
}

int32_t ExternalFlowChart::ColumnOf(const std::string& name) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name == name) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

double ExternalFlowChart::ColumnX(int32_t column) const {
    if (column < 1 || column > static_cast<int32_t>(columns_.size())) return 0;
    return columns_[static_cast<size_t>(column - 1)].x;
}

void ExternalFlowChart::LayoutColumns() {
    const auto n = static_cast<double>(columns_.size());
    if (columns_.empty()) return;
    const double w = lastLabelWidth_;
    const auto need = static_cast<float>(n * 1.5 * w);
    const double v = viewport_.width;
    if (need >= v) {
        fitShown_ = true;
        if (!fitChecked_) {
            chart_.width = n * 1.5 * w;
            hscrollShown_ = true;
            // The chart keeps its horizontal scroll position.
            ApplyHScroll();
        } else {
            chart_.width = v - vscroll_.width;
            hscrollShown_ = false;
            chart_.left = header_.left = viewport_.left;
        }
    } else {
        fitShown_ = false;
        chart_.width = v - vscroll_.width;
        hscrollShown_ = false;
        chart_.left = header_.left = viewport_.left;
    }
    header_.width = chart_.width;
    // A single column stands where the first of several would.
    const double step =
        n > 1 ? static_cast<double>(RoundHalfEven((chart_.width - 1000) / (n - 1))) : 0;
    for (size_t i = 0; i < columns_.size(); ++i) {
        auto& column = columns_[i];
        column.x = 500 + static_cast<double>(i) * step;
        column.labelText = " " + column.name + " ";
        column.labelWidth = columnLabelWidth_(column.labelText);
        column.labelLeft = LabelLeftWithin(column.x, column.labelWidth, chart_.width);
    }
    lastLabelWidth_ = columns_.front().labelWidth;
}

void ExternalFlowChart::DisplayC7Flow(clsC7Messages& store, bool filterTestMessages,
                                      bool keepScroll) {
    columns_.clear();
    rows_.clear();
    if (!keepScroll) SetHScroll(0);

    // Columns: the first shown message gives two, as they are; later ones add
    // their non-empty points not yet listed.
    const int total = store.TotC7Messages();
    size_t shown = 0;
    for (int m = 1; m <= total; ++m) {
        store.MessageNbr(m);
        if (!IsShown(store, filterTestMessages)) continue;
        ++shown;
        const std::string o = store.MsgMTPOPC();
        const std::string d = store.MsgMTPDPC();
        if (columns_.empty()) {
            columns_.push_back({o, 0, {}, 0, 0});
            columns_.push_back({d, 0, {}, 0, 0});
            continue;
        }
        for (const std::string& name : {o, d}) {
            if (name.empty()) continue;
            bool listed = false;
            for (const auto& column : columns_) listed = listed || column.name == name;
            if (!listed) columns_.push_back({name, 0, {}, 0, 0});
        }
    }
    LayoutColumns();
    if (columns_.empty() || total == 0) return;
    // One row per shown message.
    rows_ = std::vector<ChartRowEntry>();
    rows_.reserve(shown);
    kinds_.Clear();
    rowsWidth_ = chart_.width;
    for (int m = 1; m <= total; ++m) {
        store.MessageNbr(m);
        if (!IsShown(store, filterTestMessages)) continue;
        ChartRowEntry row;
        row.message = m;
        row.from = ColumnOf(store.MsgMTPOPC());
        row.to = ColumnOf(store.MsgMTPDPC());
        row.kind =
            kinds_.Intern(store.C7MessageType(), store.C7ComponentType(), store.bC7TestMsg());
        rows_.push_back(row);
    }
    highestRowCreated_ = std::max<int>(highestRowCreated_, RowCount());

    // Column lines reach 1000 below the lowest row line ever created, and the
    // chart area 1000 further.
    columnLineBottom_ = highestRowCreated_ * kRowStep + 1000;
    chart_.height = columnLineBottom_ + 1000;
    vscrollShown_ = static_cast<float>(chart_.height + header_.height) > viewport_.height;
}

void ExternalFlowChart::SetVScroll(int position) {
    vPos_ = std::clamp(position, 0, kScrollMax);
    ApplyVScroll();
}

void ExternalFlowChart::SetHScroll(int position) {
    const int p = std::clamp(position, 0, kScrollMax);
    if (p == hPos_) return;
    hPos_ = p;
    ApplyHScroll();
}

void ExternalFlowChart::ApplyVScroll() {
    chart_.top = header_.top + header_.height -
                 (chart_.height - viewport_.height) * static_cast<float>(vPos_) / kScrollMax;
}

void ExternalFlowChart::ApplyHScroll() {
    chart_.left = viewport_.left -
                  (chart_.width + 10 - viewport_.width) * static_cast<float>(hPos_) / kScrollMax;
    header_.left = chart_.left;
}

ExternalRow ExternalFlowChart::Row(int32_t r) const {
    ExternalRow row;
    if (r < 1 || r > RowCount()) return row;
    const ChartRowEntry& entry = rows_[static_cast<size_t>(r - 1)];
    row.row = r;
    row.message = entry.message;
    const double y = r * kRowStep;
    row.arrow.y = y;
    const auto xo = static_cast<double>(RoundHalfEven(ColumnX(entry.from)));
    const auto xd = static_cast<double>(RoundHalfEven(ColumnX(entry.to)));
    if (xo == 0 || xd == 0) return row;
    row.placed = true;
    row.colour = kinds_.Colour(entry.kind);
    // Rightward lines start 50 beside the origin and stop 100 short of the
    // destination; a line within one column is drawn leftward.
    if (xo < xd) {
        row.arrow.x1 = xo + 50;
        row.arrow.x2 = xd - 100;
    } else {
        row.arrow.x1 = xo - 50;
        row.arrow.x2 = xd + 100;
    }
    PlaceArrowHead(row.arrow, row.arrow.x2, y, !(row.arrow.x2 > row.arrow.x1));
    row.label = kinds_.Label(r, entry.kind);
    row.labelWidth = rowLabelWidth_(row.label);
    row.labelTop = y - 270;
    row.labelLeft = LabelLeftWithin(xo + (xd - xo) / 2, row.labelWidth, rowsWidth_);
    row.buttonTop = y + 60;
    row.buttonLeft = xo + (xd - xo) / 2 - kButtonWidth / 2;
    return row;
}

RowRange ExternalFlowChart::RowsBetween(double top, double bottom) const {
    return RowsAtSteps(kRowStep, kRowStep, RowCount(), top, bottom);
}

int32_t ExternalFlowChart::RowMessage(int32_t r) const {
    if (r < 1 || r > static_cast<int>(rows_.size())) return 0;
    return rows_[static_cast<size_t>(r - 1)].message;
}

}  // namespace pellavue
