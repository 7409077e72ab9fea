#include "dorvant/ui/WildCardDialog.h"

#include <QKeyEvent>

#include "dorvant/DorvantWindowRules.h"
#include "dorvant/ui/DorvantWindow.h"
#include "framework/ui/MainWindow.h"

namespace quorvan::ui {

WildCardDialog::WildCardDialog(DorvantWindow& window)
    : QDialog(&window, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      window_(window) {
    setObjectName("frmWildCard");
    setWindowTitle("Select Wildcard Filename");
    setModal(true);
    setFixedSize(Twips(8310), Twips(1455));

    fileButton_ = new QPushButton("DRAVEL", this);
    fileButton_->setObjectName("cmdFileName");
    fileButton_->setAutoDefault(false);
    fileButton_->setGeometry(Twips(120), Twips(120), Twips(1335), Twips(375));
    label_ = new QLabel("Select a file and add Wildcard characters in file name below", this);
    label_->setObjectName("Label1");
    label_->setGeometry(Twips(1575), Twips(120), Twips(5280), Twips(375));
    path_ = new QLineEdit(this);
    path_->setObjectName("txtWildCardFileName");
    path_->setGeometry(Twips(120), Twips(720), Twips(6735), Twips(375));
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OKButton");
    ok_->setDefault(true);
    ok_->setGeometry(Twips(6975), Twips(120), Twips(1215), Twips(375));
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("CancelButton");
    cancel_->setAutoDefault(false);
    cancel_->setGeometry(Twips(6975), Twips(600), Twips(1215), Twips(375));

    connect(fileButton_, &QPushButton::clicked, this, &WildCardDialog::ChooseFile);
    connect(ok_, &QPushButton::clicked, this, &WildCardDialog::Accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    UpdateButtonStates();
}

void WildCardDialog::UpdateButtonStates() {
    fileButton_->setEnabled(true);
    cancel_->setEnabled(true);
    ok_->setEnabled(!path_->text().trimmed().isEmpty());
}

void WildCardDialog::ChooseFile() {
    DorvantMain& main = window_.Main();
    main.Set_strOldInitDir(window_.DialogInitialFolder());
    window_.SetDialogInitialFolder(main.Get_strFileOpenDir());
    int filter = 4;
    switch (main.Get_intFileFormat()) {
        case 1:
            filter = main.Get_intDrossetHexFileFilter();
            break;
        case 2:
            filter = main.Get_intBinaryFileFilter();
            break;
        case 3:
            filter = main.Get_intHexFileFilter();
            break;
        default:
            break;
    }
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter = WithUpperCasePatterns(kDorvantInputFilter);
    request.filterIndex = filter;
    request.startFolder = window_.DialogInitialFolder();
    request.mustExist = true;
    int chosenFilter = filter;
    request.chosenFilterIndex = &chosenFilter;
    const auto chosen = window_.Ui().AskOpenFileName(request);
    if (chosen && !chosen->empty()) {
        switch (main.Get_intFileFormat()) {
            case 1:
                main.Set_intDrossetHexFileFilter(chosenFilter);
                break;
            case 2:
                main.Set_intBinaryFileFilter(chosenFilter);
                break;
            case 3:
                main.Set_intHexFileFilter(chosenFilter);
                break;
            default:
                break;
        }
        path_->setText(platform::QtUserInterface::FromPath(*chosen));
    }
    // The dialog keeps the input folder as its initial folder (the folder
    // put aside is not put back here).
    UpdateButtonStates();
}

void WildCardDialog::Accept() {
    const std::string path = platform::QtUserInterface::ToPath(path_->text().trimmed());
    hide();
    if (!path.empty()) window_.DecodeWildcardPath(path);
    accept();
}

void WildCardDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (event->modifiers() == Qt::NoModifier) reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quorvan::ui
