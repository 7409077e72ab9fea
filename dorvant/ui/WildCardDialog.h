// File > "Decode Multiple Files": the dialog "Select Wildcard Filename"
// (frmWildCard). The file button picks one file; the user then puts
// wildcards into its name, and OK decodes every file the path matches.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvan::ui {

class DorvantWindow;

class WildCardDialog : public QDialog {
    Q_OBJECT
  public:
    explicit WildCardDialog(DorvantWindow& window);

    QPushButton& FileButton() { return *fileButton_; }
    QLineEdit& Path() { return *path_; }
    QPushButton& OkButton() { return *ok_; }
    QPushButton& CancelButton() { return *cancel_; }

    // The file button: the open dialog in the window's input folder, with
    // the filter the window remembers for its input format.
    void ChooseFile();
    // OK: a path that is not blank becomes the window's input and is
    // decoded; the dialog closes in any case.
    void Accept();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The file button and Cancel enabled; OK only with a path that is not
    // blank. Run at opening and after each use of the file button, not
    // while typing.
    void UpdateButtonStates();

    DorvantWindow& window_;
    QPushButton* fileButton_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace quorvan::ui
