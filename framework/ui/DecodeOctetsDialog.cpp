#include "framework/ui/DecodeOctetsDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "framework/QuorvanDecoder.h"
#include "framework/session/SessionText.h"
#include "framework/ui/WindowLogic.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan::ui {

DecodeOctetsDialog::DecodeOctetsDialog(QuorvanDecoder& qd, QWidget* parent)
    : QDialog(parent), qd_(qd) {
    setObjectName("frmDecodeOctets");
    setWindowTitle(" Decode Unformatted Data");

    // Input.
    auto* input = new QGroupBox("Input", this);
    inputFile_ = new QRadioButton("File", input);
    inputFile_->setObjectName("optDravelInput");
    inputClipboard_ = new QRadioButton("Clipboard", input);
    inputClipboard_->setObjectName("optClipBoardInput");
    inputKeyboard_ = new QRadioButton("Keyboard", input);
    inputKeyboard_->setObjectName("optKeyboardInput");
    fileButton_ = new QPushButton("File ...", input);
    fileButton_->setObjectName("cmdFileName");
    fileButton_->setAutoDefault(false);
    fileName_ = new QLineEdit(input);
    fileName_->setObjectName("txtFileName");
    keyboard_ = new QPlainTextEdit(input);
    keyboard_->setObjectName("txtKeyboard");
    auto* inputLayout = new QGridLayout(input);
    inputLayout->addWidget(inputFile_, 0, 0);
    inputLayout->addWidget(fileButton_, 0, 1);
    inputLayout->addWidget(fileName_, 0, 2);
    inputLayout->addWidget(inputClipboard_, 1, 0);
    inputLayout->addWidget(inputKeyboard_, 2, 0);
    inputLayout->addWidget(keyboard_, 2, 1, 1, 2);

    // Octet format.
    auto* format = new QGroupBox("Octet Format", this);
    hex_ = new QRadioButton("Hex", format);
    hex_->setObjectName("optOctetHex");
    decimal_ = new QRadioButton("Decimal", format);
    decimal_->setObjectName("optOctetDecimal");
    binary_ = new QRadioButton("Binary", format);
    binary_->setObjectName("optOctetBin");
    binary_->setEnabled(false);
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->addWidget(hex_);
    formatLayout->addWidget(decimal_);
    formatLayout->addWidget(binary_);

    // First octet.
    auto* first = new QGroupBox("First octet is ... ", this);
    auto* firstLayout = new QGridLayout(first);
    auto* firstGroup = new QButtonGroup(this);
    for (int i = 0; i < kFirstOctetOptions; ++i) {
        const ui::FirstOctetOption& option = FirstOctetOptions()[static_cast<std::size_t>(i)];
        auto* button = new QRadioButton(
            QString::fromLatin1(option.caption.data(), option.caption.size()), first);
        firstGroup->addButton(button, i);
        firstOctet_[static_cast<std::size_t>(i)] = button;
        firstLayout->addWidget(button, i % 10, i / 10 * 2);
    }
    annexA_ = new QCheckBox("G.703 ANNEX A", first);
    firstLayout->addWidget(annexA_, 0, 1);

    // TCAP user.
    auto* tcap = new QGroupBox("TCAP User", this);
    auto* tcapLayout = new QVBoxLayout(tcap);
    for (const char* user : {"MAP", "INAP", "CAP"}) {
        auto* button = new QRadioButton(user, tcap);
        button->setEnabled(false);
        tcapLayout->addWidget(button);
    }
    tcapUnknown_ = new QRadioButton("Unknown", tcap);
    tcapUnknown_->setChecked(true);
    tcapLayout->addWidget(tcapUnknown_);

    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(format);
    right->addWidget(tcap);
    right->addStretch();
    right->addWidget(ok_);
    right->addWidget(cancel);
    auto* left = new QVBoxLayout;
    left->addWidget(input);
    left->addWidget(first);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Opening: the remembered choices. The prompt is a grey hint, not text:
    // what the user types is all the box holds.
    keyboard_->setPlaceholderText("Type Hex octets here");
    const OctetsChoice remembered = RememberedOctetsChoice(qd_);
    InputOption(remembered.input).setChecked(true);
    FormatOption(remembered.format).setChecked(true);
    firstOctet_[static_cast<std::size_t>(remembered.firstOctet)]->setChecked(true);
    annexA_->setChecked(remembered.annexA);
    annexA_->setEnabled(qd_.GetMtp2Type() == 2);

    for (QRadioButton* button : {inputFile_, inputClipboard_, inputKeyboard_}) {
        connect(button, &QRadioButton::clicked, this, &DecodeOctetsDialog::UpdateEnabling);
    }
    connect(firstGroup, &QButtonGroup::idClicked, this, &DecodeOctetsDialog::UpdateEnabling);
    connect(annexA_, &QCheckBox::clicked, this, &DecodeOctetsDialog::UpdateEnabling);
    connect(hex_, &QRadioButton::clicked, this, [this] {
        keyboard_->setPlaceholderText(
            QString::fromLatin1(KeyboardPrompt(OctetsFormat::Hex).data()));
    });
    connect(decimal_, &QRadioButton::clicked, this, [this] {
        keyboard_->setPlaceholderText(
            QString::fromLatin1(KeyboardPrompt(OctetsFormat::Decimal).data()));
    });
    connect(fileButton_, &QPushButton::clicked, this, &DecodeOctetsDialog::ChooseFile);
    UpdateEnabling();
}

QRadioButton& DecodeOctetsDialog::InputOption(OctetsInput input) {
    switch (input) {
        case OctetsInput::Clipboard:
            return *inputClipboard_;
        case OctetsInput::Keyboard:
            return *inputKeyboard_;
        case OctetsInput::File:
            break;
    }
    return *inputFile_;
}

QRadioButton& DecodeOctetsDialog::FormatOption(OctetsFormat format) {
    switch (format) {
        case OctetsFormat::Decimal:
            return *decimal_;
        case OctetsFormat::Binary:
            return *binary_;
        case OctetsFormat::Hex:
            break;
    }
    return *hex_;
}

OctetsChoice DecodeOctetsDialog::Choice() const {
    OctetsChoice choice;
    choice.input = inputClipboard_->isChecked()  ? OctetsInput::Clipboard
                   : inputKeyboard_->isChecked() ? OctetsInput::Keyboard
                                                 : OctetsInput::File;
    choice.format = decimal_->isChecked()  ? OctetsFormat::Decimal
                    : binary_->isChecked() ? OctetsFormat::Binary
                                           : OctetsFormat::Hex;
    choice.firstOctet = 1;
    for (int i = 0; i < kFirstOctetOptions; ++i) {
        if (firstOctet_[static_cast<std::size_t>(i)]->isChecked()) choice.firstOctet = i;
    }
    choice.annexA = annexA_->isChecked() && choice.firstOctet == kMtp2Option;
    choice.fileName = session::Trim(platform::QtUserInterface::ToPath(fileName_->text()));
    choice.keyboardText = platform::QtUserInterface::ToText(keyboard_->toPlainText());
    return choice;
}

void DecodeOctetsDialog::UpdateEnabling() {
    const OctetsChoice choice = Choice();
    const bool file = choice.input == OctetsInput::File;
    fileButton_->setEnabled(file);
    fileName_->setEnabled(file);
    keyboard_->setEnabled(choice.input == OctetsInput::Keyboard);
    const bool clipboardText =
        choice.input == OctetsInput::Clipboard && qd_.Ui().ClipboardText().has_value();
    ok_->setEnabled(OctetsOkEnabled(choice, clipboardText));
    tcapUnknown_->setEnabled(choice.firstOctet == kTcapOption);
    annexA_->setEnabled(choice.firstOctet == kMtp2Option && qd_.GetMtp2Type() == 2);
}

void DecodeOctetsDialog::ChooseFile() {
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter = kLogFileFilter;
    request.mustExist = true;
    if (const auto chosen = qd_.Ui().AskOpenFileName(request)) {
        fileName_->setText(platform::QtUserInterface::FromPath(session::Trim(*chosen)));
    }
    UpdateEnabling();
}

void DecodeOctetsDialog::done(int result) {
    RememberOctetsChoice(qd_, Choice());
    QDialog::done(result);
}

void DecodeOctetsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && (event->modifiers() & Qt::ShiftModifier)) return;
    QDialog::keyPressEvent(event);
}

}  // namespace quorvan::ui
