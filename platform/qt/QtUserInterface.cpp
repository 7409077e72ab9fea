#include "platform/qt/QtUserInterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <array>
#include <type_traits>
#include <utility>

#include "platform/ChildProgram.h"
#include "platform/StartWindowState.h"
#include "platform/qt/FileDialogFilter.h"

namespace platform {
namespace {

struct ButtonMap {
    BoxAnswer answer;
    QMessageBox::StandardButton button;
};

constexpr std::array<ButtonMap, 7> kButtons{{
    {BoxAnswer::Ok, QMessageBox::Ok},
    {BoxAnswer::Cancel, QMessageBox::Cancel},
    {BoxAnswer::Yes, QMessageBox::Yes},
    {BoxAnswer::No, QMessageBox::No},
    {BoxAnswer::Retry, QMessageBox::Retry},
    {BoxAnswer::Abort, QMessageBox::Abort},
    {BoxAnswer::Ignore, QMessageBox::Ignore},
}};

QMessageBox::StandardButton ButtonOf(BoxAnswer answer) {
    for (const ButtonMap& m : kButtons) {
        if (m.answer == answer) return m.button;
    }
    return QMessageBox::Ok;
}

std::vector<BoxAnswer> AnswersOf(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::Ok:
            return {BoxAnswer::Ok};
        case BoxButtons::OkCancel:
            return {BoxAnswer::Ok, BoxAnswer::Cancel};
        case BoxButtons::YesNo:
            return {BoxAnswer::Yes, BoxAnswer::No};
        case BoxButtons::YesNoCancel:
            return {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel};
        case BoxButtons::RetryCancel:
            return {BoxAnswer::Retry, BoxAnswer::Cancel};
        case BoxButtons::AbortRetryIgnore:
            return {BoxAnswer::Abort, BoxAnswer::Retry, BoxAnswer::Ignore};
    }
    return {BoxAnswer::Ok};
}

QMessageBox::Icon IconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error:
            return QMessageBox::Critical;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The answer Esc (or closing the box) gives: Cancel when offered, else the
// only button of a one-button box; a Yes/No or Abort/Retry/Ignore box must be
// answered with a button.
std::optional<BoxAnswer> EscapeAnswer(const std::vector<BoxAnswer>& answers) {
    for (BoxAnswer a : answers) {
        if (a == BoxAnswer::Cancel) return a;
    }
    if (answers.size() == 1) return answers.front();
    return std::nullopt;
}

// True on a thread other than the interface thread (a decode's worker).
bool Elsewhere() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() != app->thread();
}

// The call made on the interface thread, its result handed back.
template <class Call>
auto Marshalled(Call call) -> decltype(call()) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        QtUserInterface::OnInterfaceThread(call);
    } else {
        std::optional<Result> result;
        QtUserInterface::OnInterfaceThread([&] { result.emplace(call()); });
        return std::move(*result);
    }
}

QString DialogTitle(const std::string& title) {
    return title.empty() ? QApplication::applicationName() : QtUserInterface::FromText(title);
}

}  // namespace

QString QtUserInterface::FromText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string QtUserInterface::ToText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString QtUserInterface::FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string QtUserInterface::ToPath(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void QtUserInterface::OnInterfaceThread(const std::function<void()>& call) {
    if (!Elsewhere()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), call, Qt::BlockingQueuedConnection);
}

BoxAnswer QtUserInterface::ShowMessage(const MessageBox& box) {
    if (boxFilter_) {
        if (const std::optional<BoxAnswer> answer = boxFilter_(box)) return *answer;
    }
    if (Elsewhere()) return Marshalled([&] { return ShowMessage(box); });
    QMessageBox dialog(parent_.data());
    dialog.setWindowTitle(DialogTitle(box.title));
    dialog.setText(FromText(box.text));
    dialog.setTextFormat(Qt::PlainText);
    dialog.setIcon(IconOf(box.icon));
    const std::vector<BoxAnswer> answers = AnswersOf(box.buttons);
    QMessageBox::StandardButtons buttons;
    for (BoxAnswer a : answers) buttons |= ButtonOf(a);
    dialog.setStandardButtons(buttons);
    dialog.setDefaultButton(ButtonOf(box.defaultAnswer));
    if (const std::optional<BoxAnswer> esc = EscapeAnswer(answers)) {
        dialog.setEscapeButton(ButtonOf(*esc));
    }
    dialog.exec();
    QAbstractButton* clicked = dialog.clickedButton();
    if (clicked == nullptr) return box.defaultAnswer;
    const QMessageBox::StandardButton chosen = dialog.standardButton(clicked);
    for (const ButtonMap& m : kButtons) {
        if (m.button == chosen) return m.answer;
    }
    return box.defaultAnswer;
}

void QtUserInterface::ShowOutputText(std::string_view text) {
    if (Elsewhere()) return Marshalled([&] { ShowOutputText(text); });
    lastOutput_.assign(text);
    if (sink_) sink_(FromText(text));
}

void QtUserInterface::LoadOutputFile(const std::string& path) {
    if (fileSink_ && fileSink_(path)) return;
    QFile file(FromPath(path));
    QString text;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        text = QString::fromLatin1(bytes);
    }
    OnInterfaceThread([&] {
        if (sink_) sink_(text);
    });
}

std::optional<std::string> QtUserInterface::ClipboardText() {
    if (Elsewhere()) return Marshalled([&] { return ClipboardText(); });
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    // A file list copied in the file manager also offers its names as text.
    if (data->hasUrls() && !ClipboardFiles().empty()) return std::nullopt;
    return ToText(data->text());
}

std::vector<std::string> QtUserInterface::ClipboardFiles() {
    if (Elsewhere()) return Marshalled([&] { return ClipboardFiles(); });
    std::vector<std::string> files;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) files.push_back(ToPath(url.toLocalFile()));
    }
    return files;
}

void QtUserInterface::SetClipboardText(std::string_view text) {
    if (Elsewhere()) return Marshalled([&] { SetClipboardText(text); });
    QGuiApplication::clipboard()->setText(FromText(text));
}

bool QtUserInterface::StartProgram(const ProgramStart& request) {
    if (Elsewhere()) return Marshalled([&] { return StartProgram(request); });
    // The started program shows its window in the state asked for.
    std::vector<std::string> set;
    if (request.maximized) {
        set.push_back(std::string(kStartWindowStateVariable) + "=maximized");
    } else if (request.minimized) {
        set.push_back(std::string(kStartWindowStateVariable) + "=minimized");
    }
    const ChildStart started = StartChild(request.argv, set, {kStartWindowStateVariable});
    if (started.pid < 0) {
        if (request.startError != nullptr) *request.startError = started.error;
        return false;
    }
    children_.push_back({started.pid, request.onFailure});
    if (!childWatch_) {
        childWatch_ = std::make_unique<QTimer>();
        childWatch_->setInterval(200);
        QObject::connect(childWatch_.get(), &QTimer::timeout, [this] { WatchChildren(); });
    }
    childWatch_->start();
    return true;
}

void QtUserInterface::WatchChildren() {
    // The ended ones leave the list before anyone is told (a box waits).
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> failures;
    for (auto child = children_.begin(); child != children_.end();) {
        const std::optional<std::string> how = ChildEnded(static_cast<pid_t>(child->pid));
        if (!how) {
            ++child;
            continue;
        }
        if (!how->empty() && child->onFailure) failures.emplace_back(*how, child->onFailure);
        child = children_.erase(child);
    }
    if (children_.empty()) childWatch_->stop();
    for (const auto& [how, tell] : failures) tell(how);
}

namespace {

// The filter pair chosen at first (1 for the first); others keep the first.
void SelectFilter(QFileDialog& dialog, int filterIndex) {
    const QStringList filters = dialog.nameFilters();
    if (filterIndex >= 1 && filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[filterIndex - 1]);
    }
}

// Hands the selected filter pair back to a caller that asked for it.
void ReportChosenFilter(const QFileDialog& dialog, const FileDialogRequest& request) {
    if (request.chosenFilterIndex == nullptr) return;
    const qsizetype at = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    if (at >= 0) *request.chosenFilterIndex = static_cast<int>(at) + 1;
}

// OK (the default button) and Cancel below the dialog's other widgets.
void AddOkCancel(QDialog& dialog, QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

// "Apply to all subsystems" (off): the answer given with OK then stands for
// every subsystem number that would ask in the rest of the session.
QCheckBox* AddForAllBox(QDialog& dialog, QVBoxLayout& layout) {
    auto* all = new QCheckBox("Apply to all subsystems", &dialog);
    all->setObjectName("chkForAll");
    layout.addWidget(all);
    return all;
}

// The list of module file names of the module dialogs, the first selected.
QListWidget* AddModuleList(QDialog& dialog, QVBoxLayout& layout,
                           const std::vector<std::string>& names) {
    auto* list = new QListWidget(&dialog);
    QFont font("Courier New");
    font.setPointSizeF(8.25);
    list->setFont(font);
    for (const std::string& name : names) list->addItem(QtUserInterface::FromText(name));
    if (list->count() > 0) list->setCurrentRow(0);
    layout.addWidget(list);
    return list;
}

}  // namespace

std::optional<std::string> QtUserInterface::AskOpenFileName(const FileDialogRequest& request) {
    if (Elsewhere()) return Marshalled([&] { return AskOpenFileName(request); });
    QFileDialog dialog(parent_.data(), DialogTitle(request.title.empty() ? "Open" : request.title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(FromText(QtFileDialogFilter(request.filter)));
    SelectFilter(dialog, request.filterIndex);
    if (!request.startFolder.empty()) dialog.setDirectory(FromPath(request.startFolder));
    if (!request.fileName.empty()) dialog.selectFile(FromPath(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    ReportChosenFilter(dialog, request);
    return ToPath(dialog.selectedFiles().front());
}

std::optional<std::string> QtUserInterface::AskSaveFileName(const FileDialogRequest& request) {
    if (Elsewhere()) return Marshalled([&] { return AskSaveFileName(request); });
    QFileDialog dialog(parent_.data(),
                       DialogTitle(request.title.empty() ? "Save As" : request.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(FromText(QtFileDialogFilter(request.filter)));
    SelectFilter(dialog, request.filterIndex);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.startFolder.empty()) dialog.setDirectory(FromPath(request.startFolder));
    if (!request.fileName.empty()) {
        const QFileInfo proposed(FromPath(request.fileName));
        if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    ReportChosenFilter(dialog, request);
    return ToPath(dialog.selectedFiles().front());
}

bool QtUserInterface::OpenWithDefaultApplication(const std::string& pathOrAddress) {
    if (Elsewhere()) return Marshalled([&] { return OpenWithDefaultApplication(pathOrAddress); });
    if (pathOrAddress.empty()) return false;
    const QString text = FromPath(pathOrAddress);
    if (text.startsWith("http://", Qt::CaseInsensitive) ||
        text.startsWith("https://", Qt::CaseInsensitive)) {
        return QDesktopServices::openUrl(QUrl(text));
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()));
}

std::optional<std::string> QtUserInterface::AskListChoice(const ListChoiceRequest& request) {
    if (Elsewhere()) return Marshalled([&] { return AskListChoice(request); });
    QDialog dialog(parent_.data(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                       Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(FromText(request.title));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (const std::string& line : request.lines) {
        layout->addWidget(new QLabel(FromText(line), &dialog));
    }
    if (!request.listLabel.empty())
        layout->addWidget(new QLabel(FromText(request.listLabel), &dialog));
    auto* items = new QComboBox(&dialog);
    items->setEditable(false);
    for (const std::string& item : request.items) items->addItem(FromText(item));
    if (request.preselected < request.items.size()) {
        items->setCurrentIndex(static_cast<int>(request.preselected));
    }
    layout->addWidget(items);
    AddOkCancel(dialog, *layout);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ToText(items->currentText());
}

std::optional<SccpUserAnswer> QtUserInterface::AskSccpUser(const SccpUserRequest& request) {
    if (Elsewhere()) return Marshalled([&] { return AskSccpUser(request); });
    if (sccpForAll_) return sccpForAll_;
    QDialog dialog(parent_.data());
    dialog.setObjectName("frmSccpCL");
    dialog.setWindowTitle(" Select SCCP Application");
    auto* layout = new QVBoxLayout(&dialog);
    for (const std::string* line : {&request.ssnLine, &request.mtpLine, &request.inputLineLine}) {
        if (!line->empty()) layout->addWidget(new QLabel(FromText(*line), &dialog));
    }
    auto* users = new QComboBox(&dialog);
    for (const std::string& user : request.users) users->addItem(FromText(user));
    const int preselected = users->findText(FromText(request.preselected));
    if (preselected >= 0) users->setCurrentIndex(preselected);
    layout->addWidget(users);
    auto* apply = new QCheckBox("Apply to this session", &dialog);
    apply->setChecked(true);
    layout->addWidget(apply);
    QCheckBox* all = AddForAllBox(dialog, *layout);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const SccpUserAnswer answer{ToText(users->currentText()), apply->isChecked()};
    if (all->isChecked()) sccpForAll_ = answer;
    return answer;
}

std::optional<SccpUserAnswer> QtUserInterface::AskTcapUser(const TcapUserRequest& request) {
    if (Elsewhere()) return Marshalled([&] { return AskTcapUser(request); });
    if (tcapForAll_) return tcapForAll_;
    QDialog dialog(parent_.data());
    dialog.setObjectName("frmTcapApp");
    dialog.setWindowTitle(" Select TCAP Application");
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(FromText(request.ssnLine), &dialog));
    layout->addWidget(new QLabel(FromText(request.inputLineLine), &dialog));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("TCAP-User :", &dialog));
    auto* users = new QComboBox(&dialog);
    for (const std::string& user : request.users) users->addItem(FromText(user));
    const int preselected = users->findText(FromText(request.preselected));
    if (preselected >= 0) users->setCurrentIndex(preselected);
    row->addWidget(users);
    layout->addLayout(row);
    auto* apply = new QCheckBox("Apply to this session", &dialog);
    apply->setChecked(true);
    layout->addWidget(apply);
    QCheckBox* all = AddForAllBox(dialog, *layout);
    AddOkCancel(dialog, *layout);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const SccpUserAnswer answer{ToText(users->currentText()), apply->isChecked()};
    if (all->isChecked()) tcapForAll_ = answer;
    return answer;
}

DuiModuleAnswer QtUserInterface::AskDuiAsn1Module(const DuiModuleRequest& request) {
    if (Elsewhere()) return Marshalled([&] { return AskDuiAsn1Module(request); });
    QDialog dialog(parent_.data());
    dialog.setWindowTitle("Select ITU TCAP DUI ASN.1 Module");
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QListWidget* names = AddModuleList(dialog, *layout, request.names);
    auto* again = new QCheckBox("Do not show this dialogue box again", &dialog);
    layout->addWidget(again);
    AddOkCancel(dialog, *layout);
    const bool ok = dialog.exec() == QDialog::Accepted;
    DuiModuleAnswer answer;
    answer.doNotAskAgain = again->isChecked();
    if (ok && names->currentItem() != nullptr) answer.name = ToText(names->currentItem()->text());
    return answer;
}

std::optional<std::string> QtUserInterface::AskIs41Asn1Module(const Is41ModuleRequest& request) {
    if (Elsewhere()) return Marshalled([&] { return AskIs41Asn1Module(request); });
    QDialog dialog(parent_.data());
    dialog.setObjectName("frmIS41ASN1");
    dialog.setWindowTitle("Select IS41 ASN.1 Module");
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QListWidget* names = AddModuleList(dialog, *layout, request.names);
    names->setObjectName("lstASN1Module");
    AddOkCancel(dialog, *layout);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QListWidgetItem* selected = names->currentItem();
    return selected != nullptr && selected->isSelected() ? ToText(selected->text()) : std::string();
}

}  // namespace platform
