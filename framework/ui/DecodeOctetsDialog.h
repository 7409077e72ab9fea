// Decode > "Unformatted Octets ...": the input, octet format and first-octet
// choices; the decoding itself is DecodeUnformattedOctets.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "framework/ui/DecodeOctets.h"

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

class DecodeOctetsDialog : public QDialog {
    Q_OBJECT
  public:
    DecodeOctetsDialog(QuorvanDecoder& qd, QWidget* parent = nullptr);

    // The choices as the controls show them.
    OctetsChoice Choice() const;
    // Recomputes which controls are enabled.
    void UpdateEnabling();

    QRadioButton& InputOption(OctetsInput input);
    QRadioButton& FormatOption(OctetsFormat format);
    QRadioButton& FirstOctetOption(int index) {
        return *firstOctet_[static_cast<std::size_t>(index)];
    }
    QCheckBox& AnnexA() { return *annexA_; }
    QRadioButton& TcapUnknown() { return *tcapUnknown_; }
    QLineEdit& FileName() { return *fileName_; }
    QPlainTextEdit& Keyboard() { return *keyboard_; }
    QPushButton& OkButton() { return *ok_; }

    // Every close (OK, Cancel, Esc) stores the remembered choices.
    void done(int result) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ChooseFile();

    QuorvanDecoder& qd_;
    QRadioButton* inputFile_ = nullptr;
    QRadioButton* inputClipboard_ = nullptr;
    QRadioButton* inputKeyboard_ = nullptr;
    QPushButton* fileButton_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPlainTextEdit* keyboard_ = nullptr;
    QRadioButton* hex_ = nullptr;
    QRadioButton* decimal_ = nullptr;
    QRadioButton* binary_ = nullptr;
    std::array<QRadioButton*, kFirstOctetOptions> firstOctet_{};
    QCheckBox* annexA_ = nullptr;
    QRadioButton* tcapUnknown_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace quorvan::ui
