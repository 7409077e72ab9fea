#include "pellavue/ui/AboutBox.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellavue::ui {

namespace {

// The About picture: the program's name over a small flow of arrows.
QPixmap AboutPicture() {
    QPixmap pixmap(360, 160);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 360, 36), QColor(255, 255, 128));
    QFont font = p.font();
    font.setPointSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(128, 128, 255));
    p.drawText(QRect(0, 0, 360, 36), Qt::AlignCenter, "Pellavue 5.1");
    const QColor colours[] = {QColor(204, 0, 0), QColor(51, 153, 0), QColor(153, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        const int y = 60 + i * 30;
        p.setPen(QPen(colours[i], 2));
        const int x1 = i % 2 ? 300 : 60;
        const int x2 = i % 2 ? 60 : 300;
        p.drawLine(x1, y, x2, y);
        const int d = i % 2 ? 8 : -8;
        p.drawLine(x2, y, x2 + d, y - 8);
        p.drawLine(x2, y, x2 + d, y + 8);
    }
    p.setPen(QPen(QColor(128, 128, 255), 3));
    p.drawLine(50, 45, 50, 150);
    p.drawLine(310, 45, 310, 150);
    return pixmap;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Pellavue - About");
    setModal(false);
    auto* picture = new QLabel;
    picture->setPixmap(AboutPicture());
    auto* ok = new QPushButton("OK");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace pellavue::ui
