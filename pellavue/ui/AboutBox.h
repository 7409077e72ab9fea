// The About box "Pellavue - About": the program's picture and an OK button.
#pragma once

#include <QDialog>

namespace pellavue::ui {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent);
};

}  // namespace pellavue::ui
