#include "framework/ui/FindDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/ui/MainWindow.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan::ui {

FindDialog::FindDialog(FindHost& host, QWidget* owner) : QDialog(owner), window_(host) {
    setObjectName("frmFind");
    setWindowTitle("Find");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    auto* label = new QLabel("Fi&nd what:", this);
    text_ = new QLineEdit(this);
    text_->setObjectName("txtFindSearchString");
    label->setBuddy(text_);
    text_->installEventFilter(this);

    auto* direction = new QGroupBox("Direction", this);
    up_ = new QRadioButton("&Up", direction);
    up_->setObjectName("optUp");
    down_ = new QRadioButton("&Down", direction);
    down_->setObjectName("optDown");
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);

    matchCase_ = new QCheckBox("Match &case", this);
    matchCase_->setObjectName("chkMatchCase");

    find_ = new QPushButton("&Find Next", this);
    find_->setObjectName("btnFind");
    find_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("btnCancel");
    connect(find_, &QPushButton::clicked, this, &FindDialog::FindNext);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    auto* left = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(text_);
    left->addLayout(row);
    auto* options = new QHBoxLayout;
    options->addWidget(matchCase_);
    options->addWidget(direction);
    left->addLayout(options);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(find_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    resize(Twips(5355), Twips(1515));
}

void FindDialog::Open() {
    std::string text;
    std::int16_t direction = 1;
    bool matchCase = false;
    window_.GetFindSettings(text, direction, matchCase);
    text_->setText(platform::QtUserInterface::FromText(text));
    (direction == 1 ? down_ : up_)->setChecked(true);
    matchCase_->setChecked(matchCase);
    show();
    raise();
    activateWindow();
}

void FindDialog::FindNext() {
    window_.UpdateFindSettings(platform::QtUserInterface::ToText(text_->text()),
                               up_->isChecked() ? 2 : 1, matchCase_->isChecked());
    window_.FindText();
}

void FindDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (event->modifiers() == Qt::NoModifier) close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FindDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (firstPaint_) {
        firstPaint_ = false;
        text_->setFocus();
    }
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::FocusIn && !text_->text().isEmpty()) {
        // Selected after the focus change has settled, so a click does not
        // clear the selection at once.
        QTimer::singleShot(0, text_, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quorvan::ui
