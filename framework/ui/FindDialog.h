// The modeless Find dialog: search text, direction and letter-case rule for
// searching the output pane; the search itself is the main window's.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quorvan::ui {

class MainWindow;

class FindDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FindDialog(MainWindow& window);

    // Takes the main window's settings and shows the dialog.
    void Open();
    // "Find Next": hands the settings to the main window and searches.
    void FindNext();

    QLineEdit& SearchText() { return *text_; }
    QRadioButton& Up() { return *up_; }
    QRadioButton& Down() { return *down_; }
    QCheckBox& MatchCase() { return *matchCase_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MainWindow& window_;
    QLineEdit* text_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QPushButton* find_ = nullptr;
    bool firstPaint_ = true;
};

}  // namespace quorvan::ui
