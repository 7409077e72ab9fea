#include "dorvant/ui/DorvantWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "asn1/ui/Asn1ToolItems.h"
#include "dorvant/DorvantDecoder.h"
#include "dorvant/DorvantReadme.h"
#include "dorvant/DorvantTools.h"
#include "dorvant/DorvantWindowRules.h"
#include "dorvant/Dravel.h"
#include "dorvant/DravelConversion.h"
#include "dorvant/ui/WildCardDialog.h"
#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/AboutBox.h"
#include "framework/ui/MainWindow.h"
#include "framework/ui/OutputPane.h"
#include "framework/ui/PaneSearch.h"
#include "platform/ProgramFolder.h"

namespace quorvan::ui {
namespace {

namespace fs = std::filesystem;

// The words on the toolbar's pictures (the manual names the buttons by
// them); Open and Save show the desktop's pictures.
struct ButtonFace {
    std::string_view key;
    const char* text;
};
constexpr ButtonFace kFaces[] = {
    {"DrossetHexFile", "DROSSET\nHEX"},
    {"BINFile", "BIN"},
    {"HexOctetFile", "HEX"},
    {"OrrinDrossetFile", "DROSSET\nORRIN"},
    {"BlockLenUnknown", "?"},
    {"BlockLen2048", "2048"},
    {"BlockLen4096", "4096"},
    {"InterpretASN1", "LABEL\nASN1"},
    {"DecodeTagData", "TAG\nDATA"},
    {"PrintInputOctets", "READ\nOCTET"},
    {"PrintRawASN1", "RAW\nASN.1"},
    {"AppDRAVEL", "TT"},
    {"ASN1PER", "ASN1\nPER"},
};

constexpr QSize kPictureSize(26, 20);

QIcon TextPicture(const char* text) {
    QPixmap picture(kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Narrow letters, so that the 15 buttons fit left of the module list.
    QFont font("Liberation Sans Narrow");
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(std::strchr(text, '\n') != nullptr ? 7 : 10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromLatin1(text));
    return QIcon(picture);
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string Trimmed(const std::string& text) {
    return std::string(TrimText(text, " "));
}

}  // namespace

DorvantWindow::DorvantWindow(QWidget* parent) : QMainWindow(parent) {
    ui_.SetParentWindow(this);
    dorvant_ = std::make_unique<DorvantDecoder>(ui_);
    main_ = std::make_unique<DorvantMain>(*dorvant_, this);

    area_ = new QWidget(this);
    setCentralWidget(area_);
    pane_ = new OutputPane(area_);
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(8.25);
    pane_->setFont(font);
    pane_->setToolTip("Result Output");
    // Files reach Dorvant through its dialogs and the clipboard only.
    pane_->setAcceptDrops(false);
    ui_.SetOutputSink([this](const QString& text) {
        pane_->ShowText(text);
        if (pane_->isVisible()) pane_->viewport()->repaint();
    });

    BuildToolbar(area_);
    BuildMenus();
    BuildPopup();

    connect(pane_, &OutputPane::touched, this, &DorvantWindow::UpdateMainMenu);
    connect(pane_, &OutputPane::popupRequested, this, [this](const QPoint& at) {
        UpdateMainMenu();
        popup_->popup(at);
    });

    resize(Twips(10590), Twips(7650));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        move(free.center() - rect().center());
    }
    setWindowTitle(QString::fromStdString(DorvantMain::Caption()));
}

DorvantWindow::~DorvantWindow() {
    // The model must not call back into a window that is going.
    main_->SetView(nullptr);
}

QuorvanDecoder& DorvantWindow::Core() {
    return dorvant_->Core();
}

void DorvantWindow::Start() {
    main_->StartUp();
    main_->FinishStartUp();
    setWindowTitle(QString::fromStdString(DorvantMain::Caption()));
    UpdateMainMenu();
}

QAction* DorvantWindow::ToolbarAction(const std::string& key) const {
    return toolbarActions_.Find(key);
}

QAction* DorvantWindow::MenuAction(const std::string& controlName) const {
    return menuActions_.Find(controlName);
}

// ---- Building ---------------------------------------------------------------------

void DorvantWindow::BuildToolbar(QWidget* area) {
    toolbar_ = new QToolBar("Toolbar1", area);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(kPictureSize);
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar_->setStyleSheet(
        "QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 1px; margin: 0px; }");
    for (const DorvantToolbarButton& button : DorvantToolbarButtons()) {
        if (button.separator) {
            toolbar_->addSeparator();
            continue;
        }
        const std::string key(button.key);
        QAction* action = toolbar_->addAction(
            QString::fromLatin1(button.key.data(), static_cast<int>(button.key.size())));
        action->setObjectName(QString::fromStdString("tb_" + key));
        action->setData(QString::fromStdString(key));
        action->setToolTip(
            QString::fromLatin1(button.tooltip.data(), static_cast<int>(button.tooltip.size())));
        action->setCheckable(true);  // the pressed look; ToolBarUpdate sets it
        if (key == "Open") {
            action->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
        } else if (key == "Save") {
            action->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        } else {
            for (const ButtonFace& face : kFaces) {
                if (face.key == key) action->setIcon(TextPicture(face.text));
            }
        }
        if (auto* face = qobject_cast<QToolButton*>(toolbar_->widgetForAction(action)))
            face->setFixedSize(kPictureSize.width() + 2, Twips(420) - 2);
        connect(action, &QAction::triggered, this, [this, key] { ToolbarClicked(key); });
        toolbarActions_[key] = action;
    }

    moduleBox_ = new QComboBox(area);
    moduleBox_->setObjectName("cmbASN1App");
    moduleBox_->setEditable(false);
    moduleBox_->setToolTip("ASN.1 Module Name");
    moduleBox_->setGeometry(Twips(7200), Twips(120), Twips(3255), moduleBox_->sizeHint().height());
    connect(moduleBox_, &QComboBox::activated, this, &DorvantWindow::ModuleSelected);
}

QAction* DorvantWindow::AddItem(QMenu* menu, const char* caption, const char* control,
                                std::function<void()> action, const QKeySequence& shortcut) {
    QAction* item = AddNamedItem(menu, menuActions_, caption, control, shortcut);
    if (action) {
        connect(item, &QAction::triggered, this, [action = std::move(action)] { action(); });
    }
    return item;
}

void DorvantWindow::BuildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("&File");
    AddItem(file, "&Open", "mnuFileOpen", [this] { OpenFile(); });
    AddItem(file, "Decode &Multiple Files", "mneFileDecodeMultipleFIles",
            [this] { DecodeMultipleFiles(); });
    AddItem(file, "Save &As", "mnuFileSave", [this] { SaveAs(); });
    file->addSeparator();
    AddItem(file, "&View", "mnuFileView", [this] { ViewFile(); });
    file->addSeparator();
    AddItem(file, "E&xit", "mnuFileExit", [this] { close(); });

    QMenu* edit = bar->addMenu("&Edit");
    QMenu* go = edit->addMenu("Goto ...");
    go->menuAction()->setObjectName("mnuEditGoto");
    go->menuAction()->setVisible(false);
    menuActions_["mnuEditGoto"] = go->menuAction();
    AddItem(go, "Start", "mnuEditGotoStart", {});
    AddItem(go, "End", "mnuEditGotoEnd", {});
    AddItem(
        edit, "&Copy", "mnuEditCopy", [this] { CopySelection(); }, QKeySequence("Ctrl+C"));
    AddItem(
        edit, "&Paste", "mnuEditPaste", [this] { Paste(); }, QKeySequence("Ctrl+V"));
    AddItem(
        edit, "Select &All", "mnuEditSelectAll", [this] { SelectAll(); }, QKeySequence("Ctrl+A"));
    AddItem(edit, "Clear", "mnuEditClear", [this] { ClearPane(); });
    edit->addSeparator();
    AddItem(
        edit, "Find", "mnuEditFind", [this] { ShowFindDialog(); }, QKeySequence("Ctrl+F"));
    AddItem(
        edit, "Find Next", "mnuEditFindNext", [this] { FindNext(); }, QKeySequence("F3"));
    edit->addSeparator();
    AddItem(edit, "View Decoder &Output in Text Editor", "mnuEditViewInTextEditor",
            [this] { ViewInTextEditor(); });

    QMenu* options = bar->addMenu("&Options");
    AddItem(options, "&Change ASN.1 Module Directory", "mnuOptionsChangeASN1Module",
            [this] { ChangeASN1ModuleDirectory(); });
    AddItem(options, "Display Last Decoding Duration", "mnuOptionsDisplayLastDecodingDuration",
            [this] { Core().DisplayDecodingDelay(); });
    AddItem(options, "Preserve Input File Name Extension",
            "mnuOptionsPreserveInputFileNameExtension",
            [this] { TogglePreserveInputFileNameExtension(); })
        ->setCheckable(true);
    AddItem(options, "Decode Input With Script", "mnuOptionsDecodeInputWithScript", {})
        ->setVisible(false);
    AddItem(options, "&Save Settings on Exit", "mnuSaveSettingsOnExit", [this] {
        ToggleSaveSettingsOnExit();
    })->setCheckable(true);
    QAction* separator = options->addSeparator();
    separator->setObjectName("mnuOptionsSep1");
    separator->setVisible(false);
    menuActions_["mnuOptionsSep1"] = separator;
    for (int n = 1; n <= kDorvantMruMax; ++n) {
        const std::string control = "mnuASN1MRU" + std::to_string(n);
        AddItem(options, "", control.c_str(), [this, n] { UseASN1MRU(n); })->setVisible(false);
    }

    QMenu* tools = bar->addMenu("&Tools");
    AddItem(tools, "&Hex2Bin Bin2Hex Conversion", "menHex2BinBin2Hex",
            [this] { Hex2BinConversion(); });
    AddItem(tools, "&Raw ASN.1 Decoding of Binary File", "mnuRawASN1BinFile",
            [this] { RawAsn1Decoding(); });
    AddItem(tools, "&Print Sample ASN.1 Decoded Data", "mnuToolsSampleASN1",
            [this] { PrintSampleAsn1(); });
    AddItem(tools, "&Verify Single Module ASN.1 Links", "mnuVerifyASN1Links",
            [this] { VerifyModuleLinks(); });
    AddItem(tools, "&Create ASN.1 Module Identifier List", "mnuToolsIdentifersList",
            [this] { CreateIdentifierList(); });
    AddItem(tools, "Run Decoder &Script", "mnuToolsRunDecoderScript", [this] {
        RunDecoderScript();
    })->setVisible(false);

    QMenu* help = bar->addMenu("&Help");
    AddItem(help, "&Read Me", "mnuHelpReadme", [this] { HelpReadMe(); });
    AddItem(help, "&About", "mnuHelpAbout", [this] { ShowAboutBox(); });
}

void DorvantWindow::BuildPopup() {
    popup_ = new QMenu(this);
    popup_->setObjectName("mnuPopup");
    AddItem(popup_, "Copy", "mnuPopupCopy", [this] {
        CopySelection();
        popup_->hide();
    });
    AddItem(popup_, "Paste", "mnuPopupPaste", [this] { Paste(); });
    AddItem(popup_, "Select All", "mnuPopupSelectAll", [this] { SelectAll(); });
    AddItem(popup_, "Clear", "msuPopupClear", [this] { ClearPane(); });
    popup_->addSeparator();
    AddItem(popup_, "Find", "mnuPopupFind", [this] { ShowFindDialog(); });
    AddItem(popup_, "Find Next", "mnuPopupFindNext", [this] { FindNext(); });
}

// ---- What the model shows -------------------------------------------------------------

void DorvantWindow::ToolbarUpdated() {
    const DorvantToolbarState& state = main_->Toolbar();
    const auto& buttons = DorvantToolbarButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].separator) continue;
        QAction* action = ToolbarAction(std::string(buttons[i].key));
        if (action == nullptr) continue;
        action->setEnabled(state.buttons[i].enabled);
        action->setChecked(state.buttons[i].pressed);
    }
    if (QAction* paste = MenuAction("mnuEditPaste")) paste->setEnabled(state.pasteEnabled);
    if (QAction* save = MenuAction("mnuSaveSettingsOnExit"))
        save->setChecked(state.saveSettingsOnExitChecked);
    toolbar_->repaint();
}

void DorvantWindow::UpdateASN1ModuleList() {
    ::quorvan::UpdateASN1ModuleList(Options(), modules_);
    ShowModuleList();
}

void DorvantWindow::ShowModuleList() {
    drawingModules_ = true;
    moduleBox_->clear();
    for (const std::string& entry : modules_.entries)
        moduleBox_->addItem(platform::QtUserInterface::FromPath(entry));
    moduleBox_->setCurrentIndex(modules_.selected);
    drawingModules_ = false;
}

void DorvantWindow::ModuleSelected(int index) {
    if (drawingModules_) return;
    SelectAsn1Module(Options(), modules_, index);
}

void DorvantWindow::MruChanged() {
    const DorvantOptions& o = Options();
    for (int n = 1; n <= kDorvantMruMax; ++n) {
        QAction* item = MenuAction("mnuASN1MRU" + std::to_string(n));
        const auto at = static_cast<std::size_t>(n - 1);
        QString caption = platform::QtUserInterface::FromPath(o.strAsn1Mru[at]);
        caption.replace("&", "&&");
        item->setText(caption);
        item->setVisible(o.blnAsn1MruUsed[at]);
    }
    MenuAction("mnuOptionsSep1")->setVisible(o.blnAsn1MruUsed[0]);
}

void DorvantWindow::PreserveExtensionChanged(bool on) {
    MenuAction("mnuOptionsPreserveInputFileNameExtension")->setChecked(on);
}

void DorvantWindow::Repaint() {
    repaint();
}

void DorvantWindow::ResetFindSettings() {
    find_.direction = 1;
    find_.text.clear();
    find_.matchCase = false;
}

void DorvantWindow::UpdateMainMenu() {
    UpdatePaneMenuStates(*pane_, find_,
                         [this](const char* control) { return MenuAction(control); });
}

// ---- Layout -----------------------------------------------------------------------------

void DorvantWindow::ApplyResizeRule(int widthTwips, int heightTwips) {
    const PanePlace place = OutputPanePlace(widthTwips, heightTwips);
    pane_->setGeometry(Twips(place.left), Twips(place.top), Twips(place.width),
                       Twips(place.height));
}

void DorvantWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    toolbar_->setGeometry(0, 0, area_->width(), Twips(420));
    moduleBox_->raise();
    ApplyResizeRule(width() * 15, height() * 15);
}

void DorvantWindow::closeEvent(QCloseEvent* event) {
    main_->Close();
    if (findDialog_ != nullptr) findDialog_->close();
    event->accept();
}

// ---- Commands -----------------------------------------------------------------------------

void DorvantWindow::ToolbarClicked(const std::string& key) {
    switch (main_->ToolbarClick(key)) {
        case DorvantToolbarCommand::kOpen:
            OpenFile();
            break;
        case DorvantToolbarCommand::kSaveAs:
            SaveAs();
            break;
        case DorvantToolbarCommand::kNone:
            break;
    }
    toolbar_->repaint();
}

void DorvantWindow::RunBusy(const std::function<void()>& command) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    command();
    QApplication::restoreOverrideCursor();
    UpdateMainMenu();
}

std::optional<std::string> DorvantWindow::AskOpen(const std::string& filter, int filterIndex,
                                                  int* chosenFilter) {
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter = WithUpperCasePatterns(filter);
    request.filterIndex = filterIndex;
    request.startFolder = dialogFolder_;
    request.mustExist = true;
    request.chosenFilterIndex = chosenFilter;
    const auto chosen = ui_.AskOpenFileName(request);
    if (!chosen || chosen->empty()) return std::nullopt;
    return chosen;
}

int DorvantWindow::InputFilterIndex() const {
    const DorvantOptions& o = main_->Options();
    switch (o.intFileFormat) {
        case 1:
            return o.intDrossetHexFileFilter;
        case 2:
            return o.intBinaryFileFilter;
        case 3:
            return o.intHexFileFilter;
        case 4:
            return o.intOrrinDrossetHexFileFilter;
        default:
            return 4;
    }
}

void DorvantWindow::StoreInputFilterIndex(int index) {
    DorvantOptions& o = Options();
    const auto value = static_cast<std::int16_t>(index);
    switch (o.intFileFormat) {
        case 1:
            o.intDrossetHexFileFilter = value;
            break;
        case 2:
            o.intBinaryFileFilter = value;
            break;
        case 3:
            o.intHexFileFilter = value;
            break;
        case 4:
            o.intOrrinDrossetHexFileFilter = value;
            break;
        default:
            break;
    }
}

std::optional<std::string> DorvantWindow::ChooseInputFile() {
    DorvantOptions& o = Options();
    o.strOldInitDir = dialogFolder_;
    dialogFolder_ = o.strFileOpenDir;
    int chosenFilter = InputFilterIndex();
    std::optional<std::string> chosen =
        AskOpen(kDorvantInputFilter, InputFilterIndex(), &chosenFilter);
    if (chosen) {
        StoreInputFilterIndex(chosenFilter);
        o.strFileOpenDir = FolderOfPath(*chosen);
        *chosen = Trimmed(*chosen);
        Core().Set_OpenFileName(*chosen);
        repaint();
        o.blnClipboard = false;
        o.strInputFileName = *chosen;
        o.blnInputFileNameSet = true;
    }
    return chosen;
}

void DorvantWindow::OpenFile() {
    if (const auto chosen = ChooseInputFile()) {
        RunBusy([&] {
            // The new session empties the open file name: it is set again.
            dorvant_->StartNewSession();
            Core().Set_OpenFileName(*chosen);
            main_->UpdateDRAVELModule();
            Core().StartDecodingTimer();
            RunDecodeSession(Core());
            Core().StopDecodingTimer();
            dorvant_->EndNewSession();
        });
    }
    dialogFolder_ = Options().strOldInitDir;
}

void DorvantWindow::DecodeMultipleFiles() {
    WildCardDialog dialog(*this);
    dialog.exec();
}

void DorvantWindow::DecodeWildcardPath(const std::string& path) {
    const std::string trimmed = Trimmed(path);
    if (trimmed.empty()) return;
    main_->Set_strFileOpenDir(FolderOfPath(trimmed));
    RunBusy([&] {
        dorvant_->StartNewSession();
        Core().Set_OpenFileName(trimmed);
        main_->Set_strInputFileName(trimmed);
        main_->Set_blnClipboard(false);
        main_->UpdateDRAVELModule();
        RunDecodeSession(Core());
    });
}

void DorvantWindow::SaveAs() {
    DorvantOptions& o = Options();
    o.strOldInitDir = dialogFolder_;
    dialogFolder_ = o.strFileSaveDir;
    platform::FileDialogRequest request;
    request.title = "Save As";
    request.fileName = ProposedDorvantSaveAsName(Core().Get_OpenFileName(), Core().GetClipBoard(),
                                                 o.blnPreserveInputFileNameExtension);
    request.filter = WithUpperCasePatterns(kDorvantTextFilter);
    request.startFolder = dialogFolder_;
    request.confirmOverwrite = true;
    const auto chosen = ui_.AskSaveFileName(request);
    if (chosen && !chosen->empty()) {
        o.strFileSaveDir = FolderOfPath(*chosen);
        if (!SavePaneText(fs::path(*chosen), pane_->PaneText())) {
            platform::MessageBox box;
            box.text = "Error : Can not save the decoded result to file : " + *chosen;
            box.icon = platform::BoxIcon::Error;
            ui_.ShowMessage(box);
        }
    }
    dialogFolder_ = o.strOldInitDir;
}

void DorvantWindow::ViewFile() {
    const auto chosen = AskOpen(kDorvantViewFilter);
    if (!chosen) return;
    RunBusy([&] {
        dorvant_->StartNewSession();
        ui_.LoadOutputFile(*chosen);
        dorvant_->EndNewSession();
    });
}

void DorvantWindow::CopySelection() {
    if (pane_->SelectionLength() > 0) ui_.SetClipboardText(pane_->SelectedText());
}

void DorvantWindow::Paste() {
    DorvantOptions& o = Options();
    RunBusy([&] {
        o.blnClipboard = true;
        o.strInputFileName.clear();
        o.blnInputFileNameSet = false;
        main_->UpdateDRAVELModule();
        RunDecodeSession(Core());
        dorvant_->EndNewSession();
    });
}

void DorvantWindow::SelectAll() {
    pane_->selectAll();
    UpdateMainMenu();
}

void DorvantWindow::ClearPane() {
    pane_->clear();
}

void DorvantWindow::FindNext() {
    if (!find_.text.empty()) FindText();
}

void DorvantWindow::ViewInTextEditor() {
    const fs::path folder = platform::ProgramFolder() / "TEMP" / "DORVANT";
    const fs::path copy = folder / "DorvantDecoderOutput.dorvant.txt";
    std::error_code ec;
    fs::remove(copy, ec);
    fs::create_directories(folder, ec);
    if (!SavePaneText(copy, pane_->PaneText())) {
        platform::MessageBox box;
        box.text = "Error : Can not write file : " + copy.string();
        box.icon = platform::BoxIcon::Error;
        ui_.ShowMessage(box);
        return;
    }
    ui_.OpenWithDefaultApplication(copy.string());
}

void DorvantWindow::ChangeASN1ModuleDirectory() {
    DorvantOptions& o = Options();
    o.strOldInitDir = dialogFolder_;
    dialogFolder_ = o.strAsn1ModuleDir;
    if (const auto chosen = AskOpen(kDorvantModuleFilter)) {
        if (ChooseAsn1ModuleFile(o, modules_, *chosen)) {
            ShowModuleList();
            MruChanged();
        }
    }
    dialogFolder_ = o.strOldInitDir;
}

void DorvantWindow::UseASN1MRU(int n) {
    if (!::quorvan::UseASN1MRU(Options(), modules_, n)) return;
    ShowModuleList();
    MruChanged();
}

void DorvantWindow::ToggleSaveSettingsOnExit() {
    DorvantOptions& o = Options();
    o.blnSaveSettingsOnExit = !o.blnSaveSettingsOnExit;
    QAction* item = MenuAction("mnuSaveSettingsOnExit");
    // The check mark is inverted on its own (the click already did it for
    // a checkable item).
    item->setChecked(o.blnSaveSettingsOnExit);
}

void DorvantWindow::TogglePreserveInputFileNameExtension() {
    main_->SetPreserveInputFileNameExtension(!main_->GetPreserveInputFileNameExtension());
    PreserveExtensionChanged(main_->GetPreserveInputFileNameExtension());
}

void DorvantWindow::Hex2BinConversion() {
    DorvantOptions& o = Options();
    if (ChooseInputFile()) {
        platform::FileDialogRequest request;
        request.title = "Save As";
        request.fileName = ProposedConversionName(Core().Get_OpenFileName(), o.intFileFormat);
        request.filter = WithUpperCasePatterns(ConversionSaveFilter(o.intFileFormat));
        request.confirmOverwrite = true;
        const auto output = ui_.AskSaveFileName(request);
        if (output && !output->empty()) {
            o.strConversionOutputFile = *output;
            o.blnConversionOutputSet = true;
            main_->UpdateDRAVELModule();
            RunBusy([this] { ConvertInputFile(Core(), true); });
            o.strConversionOutputFile.clear();
            o.blnConversionOutputSet = false;
        }
    }
    dialogFolder_ = o.strOldInitDir;
}

void DorvantWindow::RawAsn1Decoding() {
    const auto chosen = AskOpen(kDorvantInputFilter, 2);
    if (!chosen) return;
    const std::string module = RawListingModule(Options());
    RunBusy([&] { DecodeRawBinaryAsn1File(Core(), *chosen, module); });
}

void DorvantWindow::PrintSampleAsn1() {
    const auto chosen = AskOpen(kDorvantInputFilter, 2);
    if (!chosen) return;
    RunBusy([&] { PrintSampleAsn1DecodedData(Core(), *chosen); });
}

void DorvantWindow::VerifyModuleLinks() {
    const std::string former = dialogFolder_;
    dialogFolder_ = Asn1ToolFolder(Asn1FileTool::VerifyLinks);
    if (const auto chosen = AskOpen(kDorvantModuleFilter))
        RunBusy([&] { RunAsn1FileTool(Core(), Asn1FileTool::VerifyLinks, *chosen, false); });
    dialogFolder_ = former;
}

void DorvantWindow::CreateIdentifierList() {
    const std::string former = dialogFolder_;
    dialogFolder_ = Asn1ToolFolder(Asn1FileTool::IdentifierList);
    if (const auto chosen = AskOpen(kDorvantModuleFilter))
        RunBusy([&] { RunAsn1FileTool(Core(), Asn1FileTool::IdentifierList, *chosen, false); });
    dialogFolder_ = former;
}

void DorvantWindow::RunDecoderScript() {
    const auto chosen = AskOpen(kDorvantScriptFilter);
    if (!chosen) return;
    RunBusy([&] { main_->ReadDorvantSettingsFile(Trimmed(*chosen)); });
}

void DorvantWindow::HelpReadMe() {
    OpenReadmeInEditor(ui_);
}

void DorvantWindow::ShowAboutBox() {
    AboutTexts texts;
    texts.title = "Dorvant";
    texts.name = "Dorvant Decoder";
    texts.description = "Decoder for ASN.1 BER and PER encoded data including DRAVEL.";
    AboutBox box(Core(), Env("QUORVAN_SYSINFO_TOOL"), this, texts);
    box.exec();
}

void DorvantWindow::ShowFindDialog() {
    if (findDialog_ == nullptr) findDialog_ = new FindDialog(*this, this);
    findDialog_->Open();
}

// ---- Find ---------------------------------------------------------------------------------

void DorvantWindow::GetFindSettings(std::string& text, std::int16_t& direction,
                                    bool& matchCase) const {
    PaneFindSettings(*pane_, find_, text, direction, matchCase);
}

void DorvantWindow::UpdateFindSettings(const std::string& text, std::int16_t direction,
                                       bool matchCase) {
    StoreFindSettings(find_, text, direction, matchCase);
}

void DorvantWindow::FindText() {
    SearchPane(*pane_, find_, ui_, findDialog_.data());
    UpdateMainMenu();
}

}  // namespace quorvan::ui
