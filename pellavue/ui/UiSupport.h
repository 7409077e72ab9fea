// Small helpers of the viewer's windows: twips and pixels, 8-bit text, the
// pictures of the image list and the fonts of the charts.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "pellavue/ChartLayout.h"
#include "pellavue/RenderModel.h"

namespace pellavue::ui {

// Twips (1/1440 inch) at the widget's logical resolution.
double Dpi(const QWidget* widget);
int ToPixels(double twips, double dpi);
double ToTwips(int pixels, double dpi);
QRect ToPixels(const TwipsRect& rect, double dpi);

// The viewer's 8-bit texts.
QString FromText(std::string_view text);
std::string ToText(const QString& text);

QColor ToColor(const Rgb& rgb);

// A picture of the image list by its key ("Blue", "Clock", "Cursor_bl", ...);
// "Selected" is the printout-selection mark.
QPixmap ImagePicture(const std::string& key);
QIcon ImageIcon(const std::string& key);

// The fonts of the chart labels.
QFont ColumnLabelFont();  // bold, 9.75 pt
QFont RowLabelFont();     // narrow, 8.25 pt
// A text width in twips for the chart geometry.
TextWidth TextWidthOf(const QFont& font, double dpi);

}  // namespace pellavue::ui
