// The "Find - Filter" dialog: a search text and two options; Find hands them
// to the main window, Cancel forgets them.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace pellavue::ui {

class FindDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FindDialog(QWidget* parent);
    QLineEdit* TextBox() const { return text_; }
    QCheckBox* CaseBox() const { return case_; }
    QCheckBox* WordBox() const { return word_; }
    // The Find button (also Enter in the text box).
    void Find();
    // The Cancel button.
    void Cancel();

  signals:
    void findRequested(const std::string& text, bool caseSensitive, bool wholeWordOnly);

  private:
    QLineEdit* text_;
    QCheckBox* case_;
    QCheckBox* word_;
};

}  // namespace pellavue::ui
