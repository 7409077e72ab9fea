#include "pellavue/ui/FindDialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pellavue/TextOps.h"
#include "pellavue/ui/UiSupport.h"

namespace pellavue::ui {

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent),
      text_(new QLineEdit),
      case_(new QCheckBox("Match cases")),
      word_(new QCheckBox("Match whole word")) {
    setWindowTitle("Find - Filter");
    setModal(false);
    auto* options = new QFrame;
    options->setFrameShape(QFrame::StyledPanel);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(case_);
    optionsLayout->addWidget(word_);
    auto* find = new QPushButton("Find");
    auto* cancel = new QPushButton("Cancel");
    find->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Find what:"), 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(find, 0, 2);
    layout->addWidget(options, 1, 0, 1, 2);
    layout->addWidget(cancel, 1, 2, Qt::AlignTop);

    connect(find, &QPushButton::clicked, this, &FindDialog::Find);
    connect(cancel, &QPushButton::clicked, this, &FindDialog::Cancel);
    connect(text_, &QLineEdit::returnPressed, this, &FindDialog::Find);
}

void FindDialog::Find() {
    const std::string text = pellavue::text::Trim(ToText(text_->text()));
    hide();
    if (text.empty()) return;
    QApplication::processEvents();
    emit findRequested(text, case_->isChecked(), word_->isChecked());
}

void FindDialog::Cancel() {
    case_->setChecked(false);
    word_->setChecked(false);
    text_->clear();
    hide();
}

}  // namespace pellavue::ui
