#include "pellavue/ui/SettingsDialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellavue::ui {

namespace {

// Picture 1 (chosen) and picture 2 (not chosen) of the format buttons.
QIcon FormatPicture(bool chosen) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 2));
    p.setBrush(chosen ? QColor(51, 153, 0) : QColor(230, 230, 230));
    p.drawEllipse(QRectF(4, 4, 24, 24));
    return QIcon(pixmap);
}

QGroupBox* Framed(QWidget* child) {
    auto* frame = new QGroupBox;
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(child);
    return frame;
}

}  // namespace

SettingsDialog::SettingsDialog(ViewerSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings),
      html_(new QToolButton),
      rtf_(new QToolButton),
      htmlLabel_(new QLabel("HTML")),
      rtfLabel_(new QLabel("RTF ")),
      filter_(new QCheckBox("    Filter test messages")),
      external_(new QCheckBox("    Show C7 flow in external window")),
      additional_(new QCheckBox("    Show additional information")) {
    setWindowTitle("Options");
    setModal(false);

    auto* output = new QGroupBox("Save files in");
    auto* outputLayout = new QVBoxLayout(output);
    outputLayout->addWidget(new QLabel("File output format:"));
    auto* buttons = new QHBoxLayout;
    for (auto [button, label] : {std::pair{html_, htmlLabel_}, std::pair{rtf_, rtfLabel_}}) {
        auto* column = new QVBoxLayout;
        button->setIconSize(QSize(32, 32));
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addWidget(label, 0, Qt::AlignHCenter);
        buttons->addLayout(column);
    }
    outputLayout->addLayout(buttons);

    auto* ok = new QPushButton("OK");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output);
    layout->addWidget(Framed(filter_));
    layout->addWidget(Framed(external_));
    layout->addWidget(Framed(additional_));
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(html_, &QToolButton::clicked, this, [this] { ChooseFormat("HTML"); });
    connect(rtf_, &QToolButton::clicked, this, [this] { ChooseFormat("RTF"); });
    connect(filter_, &QCheckBox::clicked, this,
            [this](bool on) { settings_.SetFilterTestMessages(on); });
    connect(external_, &QCheckBox::clicked, this,
            [this](bool on) { settings_.SetExternalC7Flow(on); });
    connect(additional_, &QCheckBox::clicked, this,
            [this](bool on) { settings_.SetShowAdditionalInformation(on); });
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::Confirm);
    Refresh();
}

void SettingsDialog::Refresh() {
    const bool html = settings_.GetFileOutputType() == "HTML";
    html_->setIcon(FormatPicture(html));
    rtf_->setIcon(FormatPicture(!html));
    for (auto [label, chosen] : {std::pair{htmlLabel_, html}, std::pair{rtfLabel_, !html}}) {
        QFont font = label->font();
        font.setBold(chosen);
        label->setFont(font);
        label->setStyleSheet(chosen ? "color: rgb(51, 153, 0);" : "color: black;");
    }
    filter_->setChecked(settings_.FilterTestMessages());
    external_->setChecked(settings_.ExternalC7Flow());
    additional_->setChecked(settings_.ShowAdditionalInformation());
}

void SettingsDialog::ChooseFormat(const char* format) {
    settings_.FileoutputType(format);
    Refresh();
}

void SettingsDialog::Confirm() {
    settings_.WriteINIFile();
    hide();
}

void SettingsDialog::closeEvent(QCloseEvent* event) {
    // As a dialog loaded anew: defaults first, then the settings file.
    ViewerSettings defaults;
    settings_.SetFilterTestMessages(defaults.FilterTestMessages());
    settings_.SetExternalC7Flow(defaults.ExternalC7Flow());
    settings_.SetShowAdditionalInformation(defaults.ShowAdditionalInformation());
    settings_.SetAutoFocus(defaults.AutoFocus());
    settings_.ReadINIConfig();
    Refresh();
    emit reloaded();
    QDialog::closeEvent(event);
}

}  // namespace pellavue::ui
