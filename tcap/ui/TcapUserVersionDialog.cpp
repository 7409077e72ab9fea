#include "tcap/ui/TcapUserVersionDialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "framework/QuorvanDecoder.h"
#include "tcap/ui/TcapToolItems.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan::ui {

namespace {

void Fill(QComboBox& box, const std::vector<TcapVersionItem>& items,
          std::optional<std::size_t> selected) {
    const QSignalBlocker quiet(box);
    box.clear();
    for (const TcapVersionItem& item : items)
        box.addItem(platform::QtUserInterface::FromText(item.text), item.row);
    box.setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
}

std::optional<std::size_t> Selection(const QComboBox& box) {
    const int index = box.currentIndex();
    return index < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(index));
}

}  // namespace

TcapUserVersionDialog::TcapUserVersionDialog(CTcapOID& table, QWidget* owner)
    : QDialog(owner), lists_(table) {
    setObjectName("frmTcapUserVer");
    setWindowTitle("TCAP User Default Protocol Version");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel("TCAP User Protocol", this));
    users_ = new QComboBox(this);
    users_->setObjectName("cboTcapUser");
    layout->addWidget(users_);
    layout->addWidget(new QLabel("Default Protocol Version", this));
    versions_ = new QComboBox(this);
    versions_->setObjectName("cboProtocolVersion");
    layout->addWidget(versions_);
    auto* row = new QHBoxLayout;
    cancel_ = new QPushButton("Cancel", this);
    apply_ = new QPushButton("Apply", this);
    ok_ = new QPushButton("OK", this);
    for (QPushButton* button : {cancel_, apply_, ok_}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);
    for (QWidget* child : {static_cast<QWidget*>(users_), static_cast<QWidget*>(versions_),
                           static_cast<QWidget*>(cancel_), static_cast<QWidget*>(apply_),
                           static_cast<QWidget*>(ok_)})
        child->installEventFilter(this);

    connect(users_, &QComboBox::currentIndexChanged, this, [this] { UserChosen(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        TakeSelection();
        lists_.ChangeDefaultProtocolVersion();
        accept();
    });

    lists_.LoadValues("");
    ShowLists();
}

void TcapUserVersionDialog::ShowLists() {
    Fill(*users_, lists_.Users(), lists_.SelectedUser());
    ShowVersions();
}

void TcapUserVersionDialog::ShowVersions() {
    Fill(*versions_, lists_.Versions(), lists_.SelectedVersion());
}

void TcapUserVersionDialog::TakeSelection() {
    lists_.SelectUser(Selection(*users_));
    lists_.SelectVersion(Selection(*versions_));
}

void TcapUserVersionDialog::UserChosen() {
    lists_.SelectUser(Selection(*users_));
    lists_.UpdateProtocolList(platform::QtUserInterface::ToText(users_->currentText()));
    ShowVersions();
}

void TcapUserVersionDialog::Apply() {
    TakeSelection();
    lists_.ChangeDefaultProtocolVersion();
    lists_.LoadValues(platform::QtUserInterface::ToText(users_->currentText()));
    ShowLists();
}

bool TcapUserVersionDialog::IsCloseKey(const QKeyEvent& key) const {
    return key.key() == Qt::Key_Escape &&
           (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool TcapUserVersionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsCloseKey(*static_cast<QKeyEvent*>(event))) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TcapUserVersionDialog::keyPressEvent(QKeyEvent* event) {
    if (IsCloseKey(*event)) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->ignore();  // only a plain Escape closes
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowTcapUserVersionDialog(QuorvanDecoder& qd, QWidget* owner) {
    TcapUserVersionDialog dialog(TcapOidTableOf(qd), owner);
    dialog.exec();
}

}  // namespace quorvan::ui
