// The forms of the typed-octet dialogs: frmDecodeBC (a bearer capability
// and its type) and frmDecodeWendrik (a Wendrik message). OK decodes
// through the headless operations of callcontrol/OctetDialogs.h and closes
// the form; Cancel and Escape (without Shift) close it.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "callcontrol/OctetDialogs.h"
#include "framework/ui/WindowItems.h"

namespace quorvan::ui {

// What both forms share: the decoder, the window's host, OK (default) and
// Cancel, and the keys.
class TypedOctetsForm : public QDialog {
    Q_OBJECT
  public:
    QPushButton& OkButton() { return *ok_; }
    QPushButton& CancelButton() { return *cancel_; }

  protected:
    TypedOctetsForm(QuorvanDecoder& qd, OctetDialogHost host, QWidget* owner);
    // The OK and Cancel row, OK decoding and closing.
    QLayout* Buttons();
    // OK: the decode through the window's host.
    virtual void Decode() = 0;
    void keyPressEvent(QKeyEvent* event) override;

    QuorvanDecoder& qd_;
    OctetDialogHost host_;

  private:
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

class DecodeBcForm : public TypedOctetsForm {
    Q_OBJECT
  public:
    DecodeBcForm(QuorvanDecoder& qd, OctetDialogHost host, QWidget* owner = nullptr);

    QLineEdit& Octets() { return *octets_; }
    QRadioButton& Plmn() { return *plmn_; }
    QRadioButton& Isdn() { return *isdn_; }
    BearerCapabilityMode Mode() const { return mode_; }

  private:
    void UpdateMode();
    void Decode() override;

    QLineEdit* octets_ = nullptr;
    QRadioButton* plmn_ = nullptr;
    QRadioButton* isdn_ = nullptr;
    BearerCapabilityMode mode_ = BearerCapabilityMode::kNone;
};

class DecodeWendrikForm : public TypedOctetsForm {
    Q_OBJECT
  public:
    DecodeWendrikForm(QuorvanDecoder& qd, OctetDialogHost host, QWidget* owner = nullptr);

    QPlainTextEdit& Octets() { return *octets_; }

  private:
    void Decode() override;

    QPlainTextEdit* octets_ = nullptr;
};

// Decode > "Bearer Capability ..." and "WENDRIK ...": each opens its dialog
// modally on the owner; OK decodes into the output pane and closes it.
void ShowDecodeBearerCapabilityDialog(QWidget* owner, QuorvanDecoder& qd,
                                      const OctetDialogHost& host);
void ShowDecodeWendrikDialog(QWidget* owner, QuorvanDecoder& qd, const OctetDialogHost& host);

// Registers the commands of both Decode items with the window
// (framework/ui/WindowItems.h); called once at start-up.
void RegisterCallControlWindowItems();

}  // namespace quorvan::ui
