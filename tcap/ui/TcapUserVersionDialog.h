// frmTcapUserVer: the TCAP-user default-version dialog. A drop-down list of
// the TCAP users that have a default row, one of the protocol versions of the
// chosen user's current rows, and Cancel, Apply and OK. The lists are kept
// by TcapUserVersionLists; this form only shows them.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "tcap/TcapUserVersions.h"

namespace quorvan::ui {

class TcapUserVersionDialog : public QDialog {
    Q_OBJECT
  public:
    TcapUserVersionDialog(CTcapOID& table, QWidget* owner);

    QComboBox& UserList() { return *users_; }
    QComboBox& VersionList() { return *versions_; }
    QPushButton& CancelButton() { return *cancel_; }
    QPushButton& ApplyButton() { return *apply_; }
    QPushButton& OkButton() { return *ok_; }

    // Shows the lists again (after LoadValues or UpdateProtocolList).
    void ShowLists();

  protected:
    // The form sees the keys first: Escape without Shift, Ctrl or Alt closes.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool IsCloseKey(const QKeyEvent& key) const;
    void TakeSelection();
    void UserChosen();
    void ShowVersions();
    void Apply();

    TcapUserVersionLists lists_;
    QComboBox* users_ = nullptr;
    QComboBox* versions_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace quorvan::ui
