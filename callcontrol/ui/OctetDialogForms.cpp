#include "callcontrol/ui/OctetDialogForms.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <utility>

#include "framework/QuorvanDecoder.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan::ui {

TypedOctetsForm::TypedOctetsForm(QuorvanDecoder& qd, OctetDialogHost host, QWidget* owner)
    : QDialog(owner), qd_(qd), host_(std::move(host)) {
    // A fixed dialog border without minimise and maximise boxes; a dialog
    // with an owner stays out of the task bar and opens centred on it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("cmdOK");
    ok_->setDefault(true);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cmdCancel");
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] {
        Decode();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QLayout* TypedOctetsForm::Buttons() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok_);
    row->addWidget(cancel_);
    return row;
}

// Escape closes the form unless Shift is held.
void TypedOctetsForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if ((event->modifiers() & Qt::ShiftModifier) == 0) reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

DecodeBcForm::DecodeBcForm(QuorvanDecoder& qd, OctetDialogHost host, QWidget* owner)
    : TypedOctetsForm(qd, std::move(host), owner) {
    setObjectName("frmDecodeBC");
    setWindowTitle(" Decode Bearer Capability");

    octets_ = new QLineEdit("Type 'space delimited' HEX octets here", this);
    octets_->setObjectName("txtOctets");
    octets_->setMinimumWidth(420);

    auto* type = new QGroupBox("Bearer Capability Type", this);
    type->setObjectName("fraBCType");
    plmn_ = new QRadioButton("PLMN (GSM, WCDMA)", type);
    plmn_->setObjectName("optPLMN");
    isdn_ = new QRadioButton("ISDN", type);
    isdn_->setObjectName("optISDN");
    auto* typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(plmn_);
    typeLayout->addWidget(isdn_);
    plmn_->setChecked(true);
    connect(plmn_, &QRadioButton::clicked, this, [this] { UpdateMode(); });
    connect(isdn_, &QRadioButton::clicked, this, [this] { UpdateMode(); });

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(octets_);
    layout->addWidget(type);
    layout->addLayout(Buttons());
    UpdateMode();
}

void DecodeBcForm::UpdateMode() {
    mode_ = plmn_->isChecked()   ? BearerCapabilityMode::kPlmn
            : isdn_->isChecked() ? BearerCapabilityMode::kIsdn
                                 : BearerCapabilityMode::kNone;
}

void DecodeBcForm::Decode() {
    const std::string text = platform::QtUserInterface::ToText(octets_->text());
    host_.runDecode([&] { DecodeBearerCapability(qd_, text, mode_, host_.clearPane); });
}

DecodeWendrikForm::DecodeWendrikForm(QuorvanDecoder& qd, OctetDialogHost host, QWidget* owner)
    : TypedOctetsForm(qd, std::move(host), owner) {
    setObjectName("frmDecodeWendrik");
    setWindowTitle(" Decode Wendrik");

    octets_ = new QPlainTextEdit(this);
    octets_->setObjectName("txtOctets");
    octets_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    octets_->setPlainText("Type/paste 'space delimited' HEX octets here\n");
    octets_->setMinimumSize(480, 200);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(octets_);
    layout->addLayout(Buttons());
}

void DecodeWendrikForm::Decode() {
    const std::string text = platform::QtUserInterface::ToText(octets_->toPlainText());
    host_.runDecode([&] { DecodeWendrikOctets(qd_, text, host_.clearPane); });
}

void ShowDecodeBearerCapabilityDialog(QWidget* owner, QuorvanDecoder& qd,
                                      const OctetDialogHost& host) {
    DecodeBcForm form(qd, host, owner);
    form.exec();
}

void ShowDecodeWendrikDialog(QWidget* owner, QuorvanDecoder& qd, const OctetDialogHost& host) {
    DecodeWendrikForm form(qd, host, owner);
    form.exec();
}

void RegisterCallControlWindowItems() {
    RegisterWindowItem("mnuDecodeBC", [](const WindowItemHost& host) {
        ShowDecodeBearerCapabilityDialog(host.owner, host.qd, host.decoding);
    });
    RegisterWindowItem("mnuDecodeWendrik", [](const WindowItemHost& host) {
        ShowDecodeWendrikDialog(host.owner, host.qd, host.decoding);
    });
}

}  // namespace quorvan::ui
