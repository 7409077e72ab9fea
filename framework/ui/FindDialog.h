// The modeless Find dialog: search text, direction and letter-case rule for
// searching the output pane; the search itself is the main window's.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>

namespace quorvan::ui {

// The main window's side of the search, as the dialog uses it (Quorvan's
// and Dorvant's windows both carry the dialog).
class FindHost {
  public:
    virtual ~FindHost() = default;
    // The stored search text (or the pane's selection), direction (1 down,
    // 2 up) and letter-case rule.
    virtual void GetFindSettings(std::string& text, std::int16_t& direction,
                                 bool& matchCase) const = 0;
    virtual void UpdateFindSettings(const std::string& text, std::int16_t direction,
                                    bool matchCase) = 0;
    virtual void FindText() = 0;
};

class FindDialog : public QDialog {
    Q_OBJECT
  public:
    FindDialog(FindHost& host, QWidget* owner);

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
    FindHost& window_;
    QLineEdit* text_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QPushButton* find_ = nullptr;
    bool firstPaint_ = true;
};

}  // namespace quorvan::ui
