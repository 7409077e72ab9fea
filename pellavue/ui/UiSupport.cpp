#include "pellavue/ui/UiSupport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <array>
#include <cmath>

namespace pellavue::ui {

namespace {

struct Picture {
    const char* key;
    Rgb colour;
};

constexpr std::array<Picture, 12> kColourPictures{{
    {"Blue", {0, 102, 255}},
    {"LightBlue", {102, 178, 255}},
    {"Orange", {255, 140, 0}},
    {"LightRed", {255, 110, 110}},
    {"Magenta", {200, 0, 200}},
    {"Pink", {255, 150, 200}},
    {"Kaki", {170, 160, 90}},
    {"Green", {0, 160, 0}},
    {"LightGreen", {120, 220, 120}},
    {"Red", {220, 0, 0}},
    {"White", {255, 255, 255}},
    {"PEMRICBlue", {54, 95, 145}},
}};

}  // namespace

double Dpi(const QWidget* widget) {
    const double dpi = widget ? widget->logicalDpiX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int ToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

double ToTwips(int pixels, double dpi) {
    return pixels * 1440.0 / dpi;
}

QRect ToPixels(const TwipsRect& rect, double dpi) {
    return QRect(ToPixels(rect.left, dpi), ToPixels(rect.top, dpi),
                 std::max(0, ToPixels(rect.width, dpi)), std::max(0, ToPixels(rect.height, dpi)));
}

QString FromText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QColor ToColor(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPixmap ImagePicture(const std::string& key) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& picture : kColourPictures) {
        if (key == picture.key) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(ToColor(picture.colour));
            p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
            return pixmap;
        }
    }
    if (key == "WhiteTest") {
        p.setPen(QPen(Qt::gray, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawText(QRect(2, 2, 12, 12), Qt::AlignCenter, "T");
    } else if (key == "Clock") {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9));
    } else if (key == "Cursor_bl") {
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(1, 13);
        arrow.lineTo(4, 10);
        arrow.lineTo(7, 15);
        arrow.lineTo(9, 14);
        arrow.lineTo(6, 9);
        arrow.lineTo(10, 9);
        arrow.closeSubpath();
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(QColor(0, 0, 200));
        p.drawPath(arrow);
    } else if (key == "Selected") {
        p.setPen(QPen(QColor(51, 153, 255), 2));
        p.drawLine(QPointF(3, 8), QPointF(7, 12));
        p.drawLine(QPointF(7, 12), QPointF(13, 3));
    }
    return pixmap;
}

QIcon ImageIcon(const std::string& key) {
    return QIcon(ImagePicture(key));
}

QFont ColumnLabelFont() {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

QFont RowLabelFont() {
    QFont font("Arial Narrow");
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::SemiCondensed);
    font.setPointSizeF(8.25);
    return font;
}

TextWidth TextWidthOf(const QFont& font, double dpi) {
    return [font, dpi](const std::string& text) {
        const QFontMetricsF metrics(font);
        return metrics.horizontalAdvance(FromText(text)) * 1440.0 / dpi + 60.0;
    };
}

}  // namespace pellavue::ui
