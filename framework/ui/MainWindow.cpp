#include "framework/ui/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "framework/DecodeProgress.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/Startup.h"
#include "framework/SubsystemSeams.h"
#include "framework/TextTools.h"
#include "framework/UserSettings.h"
#include "framework/session/SessionText.h"
#include "framework/ui/AboutBox.h"
#include "framework/ui/DecodeOctetsDialog.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/OutputPane.h"
#include "framework/ui/PagedTextView.h"
#include "framework/ui/PaneSearch.h"
#include "framework/ui/ViewerHandoff.h"
#include "framework/ui/WindowItems.h"

namespace quorvan::ui {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

constexpr const char* kCaptureFilter =
    "Capture Files (*.cap;*.pcap;*.pcapng)|*.cap;*.pcap;*.pcapng|All Files (*.*)|*.*";

}  // namespace

// The thread that decodes: one for the window's life, so that what the
// decoders keep per thread stays warm from one decode to the next. It runs
// one job at a time.
class DecodeWorker {
  public:
    DecodeWorker() : thread_([this] { Loop(); }) {}
    ~DecodeWorker() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            job_ = std::move(job);
            idle_ = false;
        }
        wake_.notify_one();
    }
    bool Idle() const { return idle_.load(); }

  private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || job_; });
            if (!job_) return;
            std::function<void()> job = std::move(job_);
            job_ = nullptr;
            lock.unlock();
            job();
            lock.lock();
            idle_ = true;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    std::atomic<bool> idle_{true};
    bool quit_ = false;
    std::thread thread_;
};

MainWindowOptions MainWindowOptions::FromEnvironment() {
    MainWindowOptions options;
    options.downloadAddress = Env("QUORVAN_DOWNLOAD_URL");
    options.recordAddress = Env("QUORVAN_RECORD_URL");
    options.sysInfoTool = Env("QUORVAN_SYSINFO_TOOL");
    return options;
}

void StatusLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(true);
    if (event->button() == Qt::RightButton) emit clicked(false);
}

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
    ui_.SetParentWindow(this);
    decoder_ = std::make_unique<QuorvanDecoder>(ui_);

    stack_ = new QStackedWidget(this);
    pane_ = new OutputPane(stack_);
    paged_ = new PagedTextView(stack_);
    stack_->addWidget(pane_);
    stack_->addWidget(paged_);
    setCentralWidget(stack_);
    ui_.SetOutputSink([this](const QString& text) {
        ShowTextPane();
        pane_->ShowText(text);
        // A decode on this thread holds the event loop: show "Processing ..." at once.
        if (pane_->isVisible()) pane_->viewport()->repaint();
    });
    ui_.SetOutputFileSink([this](const std::string& path) { return TakeOutputFile(path); });
    ui_.SetBoxFilter([this](const platform::MessageBox& box) { return FilterBox(box); });
    worker_ = std::make_unique<DecodeWorker>();

    status_ = new StatusLabel(this);
    status_->setObjectName("StatusBar1");
    statusBar()->addWidget(status_, 1);
    errors_ = new QLabel(this);
    errors_->setObjectName("lblErrorCount");
    errors_->setVisible(false);
    statusBar()->addPermanentWidget(errors_);
    cancelNote_ = new QLabel(this);
    cancelNote_->setObjectName("lblDecodeCancelled");
    cancelNote_->setVisible(false);
    statusBar()->addPermanentWidget(cancelNote_);
    reportEach_ = new QCheckBox("Report each error", this);
    reportEach_->setObjectName("chkReportEachError");
    reportEach_->setToolTip("Show a box for each error a decoder reports");
    connect(reportEach_, &QCheckBox::toggled, this, [this](bool on) { reportEachError_ = on; });
    statusBar()->addPermanentWidget(reportEach_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("prgDecode");
    progress_->setMinimumWidth(Twips(4500));
    progress_->setVisible(false);
    statusBar()->addPermanentWidget(progress_);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("btnCancelDecode");
    cancel_->setVisible(false);
    connect(cancel_, &QPushButton::clicked, this, &MainWindow::CancelDecode);
    statusBar()->addPermanentWidget(cancel_);
    poll_ = new QTimer(this);
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, &MainWindow::PollDecode);

    BuildToolbar();
    BuildMenus();
    BuildPopup();

    connect(pane_, &OutputPane::touched, this, &MainWindow::UpdateMainMenu);
    connect(pane_, &QPlainTextEdit::selectionChanged, this, &MainWindow::UpdateMainMenu);
    connect(pane_, &OutputPane::popupRequested, this, [this](const QPoint& at) {
        UpdateMainMenu();
        popup_->popup(at);
    });
    const auto dropped = [this](const QStringList& files) {
        std::vector<std::string> paths;
        for (const QString& f : files) paths.push_back(platform::QtUserInterface::ToPath(f));
        DecodeFiles(paths);
    };
    connect(pane_, &OutputPane::filesDropped, this, dropped);
    connect(paged_, &PagedTextView::filesDropped, this, dropped);
    connect(paged_, &PagedTextView::touched, this, &MainWindow::UpdateMainMenu);
    connect(paged_, &PagedTextView::selectionChanged, this, &MainWindow::UpdateMainMenu);
    connect(paged_, &PagedTextView::popupRequested, this, [this](const QPoint& at) {
        UpdateMainMenu();
        popup_->popup(at);
    });
    connect(status_, &StatusLabel::clicked, this, [this](bool forward) {
        if (decoding_) return;
        decoder_->StepDecoderMode(forward);
        Refresh();
    });

    setGeometry(Twips(4860), Twips(2550), Twips(10095), Twips(7305));
    setMinimumSize(Twips(8790), Twips(2400));
    // Wide and high enough for whole decoded lines (marker, label column and
    // value: about 132 characters of the pane's fixed font), within nine
    // tenths of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const int lineWidth = metrics.horizontalAdvance(QString(132, QChar('M'))) +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 40;
        const int width = std::min(std::max(lineWidth, geometry().width()), area.width() * 9 / 10);
        const int height =
            std::min(std::max(geometry().height(), area.height() * 3 / 4), area.height() * 9 / 10);
        setGeometry(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2,
                    width, height);
    }
}

MainWindow::~MainWindow() {
    // The worker may be waiting for an answer of this thread.
    if (decoder_) ProgressOf(*decoder_).stopRequested = true;
    while (worker_ && !worker_->Idle()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    worker_.reset();
    ui_.SetBoxFilter({});
    ui_.SetOutputFileSink({});
}

bool MainWindow::Start(const std::vector<std::string>& args) {
    std::error_code ec;
    state_.asn1ButtonsVisible =
        std::filesystem::is_directory(session::ProgramPath("ASN1/TCAP"), ec) &&
        std::filesystem::is_directory(session::ProgramPath("ASN1/MAP"), ec);
    // Start-up without the command line, so that the window shows at once;
    // the command line's decode runs in the background once it does.
    const bool end = RunStartup(*decoder_, std::vector<std::string>{});
    ShowFileInTitle({});
    Refresh();
    UpdateMainMenu();
    if (!args.empty()) {
        QTimer::singleShot(0, this, [this, args] {
            auto close = std::make_shared<bool>(false);
            RunDecodeInBackground(
                [this, args, close] { *close = RunStartupCommandLine(*decoder_, args); },
                [this, close] {
                    ShowFileInTitle(decoder_->Get_OpenFileName());
                    if (*close) this->close();
                });
        });
    }
    return end;
}

bool MainWindow::PagedViewShown() const {
    return stack_->currentWidget() == paged_;
}

QAction* MainWindow::ToolbarAction(const std::string& tag) const {
    return toolbarActions_.Find(tag);
}

QAction* MainWindow::MenuAction(const std::string& controlName) const {
    return menuActions_.Find(controlName);
}

// ---- Building -----------------------------------------------------------------

void MainWindow::BuildToolbar() {
    toolbar_ = addToolBar("Toolbar1");
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setFixedHeight(Twips(420) + 10);
    toolbar_->setIconSize(QSize(20, 20));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Small faces, two words on two lines, so that all buttons fit the
    // window's start width.
    QFont faceFont = toolbar_->font();
    faceFont.setPointSizeF(std::max(6.0, faceFont.pointSizeF() * 0.75));
    for (const ToolbarButtonInfo& info : ToolbarButtons()) {
        if (info.tag.empty()) {
            toolbar_->addSeparator();
            continue;
        }
        const std::string tag(info.tag);
        QString face = QString::fromLatin1(info.face.data(), info.face.size());
        if (const qsizetype blank = face.indexOf(' '); blank > 0) face[blank] = '\n';
        QAction* action = toolbar_->addAction(face);
        action->setData(QString::fromStdString(tag));
        action->setObjectName(QString::fromStdString("tb_" + tag));
        action->setToolTip(QString::fromLatin1(info.tooltip.data(), info.tooltip.size()));
        action->setCheckable(info.checkable);
        QStyle::StandardPixmap picture = QStyle::SP_CustomBase;
        if (tag == "Open") picture = QStyle::SP_DialogOpenButton;
        if (tag == "Save") picture = QStyle::SP_DialogSaveButton;
        if (tag == "DFO") picture = QStyle::SP_FileDialogDetailedView;
        if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(action))) {
            button->setFont(faceFont);
            if (picture != QStyle::SP_CustomBase) {
                action->setIcon(style()->standardIcon(picture));
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
        }
        connect(action, &QAction::triggered, this, [this, tag] { ToolbarClicked(tag); });
        toolbarActions_[tag] = action;
    }
}

QAction* MainWindow::AddItem(QMenu* menu, const char* caption, const char* control,
                             std::function<void()> action, const QKeySequence& shortcut) {
    QAction* item = AddNamedItem(menu, menuActions_, caption, control, shortcut);
    if (action) {
        connect(item, &QAction::triggered, this, [this, action = std::move(action)] {
            // The decoder belongs to the worker thread until its decode ends.
            if (decoding_) return;
            action();
            Refresh();
        });
    } else {
        // Its work is done by a part of the program not in this build.
        item->setEnabled(false);
    }
    return item;
}

QAction* MainWindow::AddRegisteredItem(QMenu* menu, const char* caption, const char* control) {
    const WindowItemCommand* command = FindWindowItem(control);
    if (command == nullptr) {
        CheckWindowItems(std::array<std::string_view, 1>{control});  // stops the program
        return AddItem(menu, caption, control, {});
    }
    return AddItem(menu, caption, control, [this, command = *command] {
        const WindowItemHost host{
            .qd = *decoder_,
            .owner = this,
            .decoding = OctetDialogs(),
            .askOpen = [this](const char* filter,
                              const std::string& folder) { return AskOpen(filter, folder); },
            .componentFiles = GetCreateTCAPUserASN1ComponentFile()};
        command(host);
    });
}

void MainWindow::BuildMenus() {
    // Every item whose command a subsystem registers has one: a missing
    // registration stops the program here, naming the items.
    CheckWindowItems();
    QMenuBar* bar = menuBar();

    BuildFileMenu(bar);
    BuildEditMenu(bar);
    BuildDecodeMenu(bar);
    BuildToolsMenu(bar);
    BuildOptionsMenu(bar);
    BuildHelpMenu(bar);
}

void MainWindow::BuildFileMenu(QMenuBar* bar) {
    QMenu* file = bar->addMenu("&File");
    AddItem(file, "&Open", "mnuFileOpen", [this] { OpenTraceFile(); });
    AddItem(file, "Save &As", "mnuFileSave", [this] { SaveAs(); });
    file->addSeparator();
    AddItem(file, "&View", "mnuFileView", [this] { ViewFile(); });
    file->addSeparator();
    AddItem(
        file, "E&xit", "mnuFileExit", [this] { close(); }, QKeySequence("Ctrl+Q"));
}

void MainWindow::BuildEditMenu(QMenuBar* bar) {
    QMenu* edit = bar->addMenu("&Edit");
    AddItem(
        edit, "&Copy", "mnuEditCopy",
        [this] {
            if (HasSelection()) ui_.SetClipboardText(SelectedText());
        },
        QKeySequence("Ctrl+C"));
    AddItem(edit, "&Paste", "mnuEditPaste", [this] { DecodeClipboard(); });
    AddItem(
        edit, "Select &All", "mnuEditSelectAll", [this] { SelectAllText(); },
        QKeySequence("Ctrl+A"));
    AddItem(edit, "Clear", "mnuEditClear", [this] { ClearText(); });
    edit->addSeparator();
    AddItem(
        edit, "Find", "mnuEditFind", [this] { ShowFindDialog(); }, QKeySequence("Ctrl+F"));
    AddItem(
        edit, "Find &Next", "mnuEditFindNext",
        [this] {
            if (state_.find.searchMade) FindText();
        },
        QKeySequence("F3"));
    edit->addSeparator();
    AddItem(
        edit, "View Decoder &Output in Text Editor", "mnuEditViewInTextEditor",
        [this] { ViewInTextEditor(*decoder_, WritePane()); }, QKeySequence("Ctrl+O"));
}

void MainWindow::BuildDecodeMenu(QMenuBar* bar) {
    QuorvanDecoder& qd = *decoder_;
    QMenu* decode = bar->addMenu("&Decode");
    AddItem(
        decode, "&Clipboard", "mnuDecodeClipboard", [this] { DecodeClipboard(); },
        QKeySequence("Ctrl+V"));
    decode->addSeparator();
    AddRegisteredItem(decode, "&Bearer Capability ...", "mnuDecodeBC");
    AddRegisteredItem(decode, "&WENDRIK ...", "mnuDecodeWendrik");
    AddItem(decode, "&DRAVEL / ASN.1 BER ...", "mnuInterpretDravel", [&qd] { StartDorvant(qd); });
    AddItem(decode, "&Unformatted Octets ...", "mnuDecodeUnformattedOctets",
            [this] { ShowDecodeOctetsDialog(); });
    decode->addSeparator();
    AddItem(decode, "Create Wireshark pcap File", "mnuDecodeCreateWiresharkPcapFile", [&qd] {
        Seams().capture->ClickCreateWiresharkPcapFile(qd);
    })->setCheckable(true);
    QMenu* link = decode->addMenu("Wireshark pcap Link Layer ...");
    menuActions_["mnuDecodeWiresharkpcapLinkLayer"] = link->menuAction();
    AddItem(link, "MTP3", "mnuEthPcapLinkLayerMTP3", [&qd] {
        Seams().capture->ClickPcapLinkLayer(qd, 141);
    })->setCheckable(true);
    AddItem(link, "Ethernet", "mnuEthPcapLinkLayerEthernet", [&qd] {
        Seams().capture->ClickPcapLinkLayer(qd, 1);
    })->setCheckable(true);
    AddItem(decode, "Save Wireshark pcap File As...", "mnuDecodeSaveWiresharkPcapFileAs", [&qd] {
        platform::FileDialogRequest request;
        request.title = "Save As";
        request.fileName = Seams().capture->ProposedPcapSaveName(qd);
        request.filter = kPcapSaveFilter;
        request.confirmOverwrite = true;
        if (const auto chosen = qd.Ui().AskSaveFileName(request))
            Seams().capture->SavePcapFileAs(qd, *chosen);
    });
    decode->addSeparator();
    AddItem(decode, "B&SC Trace Log", "mnuBscTraceLog", [&qd] {
        qd.Set_NodeType(qd.Get_NodeType() == 2 ? 1 : 2);
    })->setCheckable(true);
    decode->addSeparator();
    AddItem(decode, "Decode Input With Script", "mnuDecodeInputWithScript", [&qd] {
        if (qd.GetRunScriptForDecoding()) {
            qd.SetRunScriptForDecoding(false, "");
            qd.SetDecoderMode(qd.GetDecoderMode());
            return;
        }
        qd.ChooseDecodeInputScript();
    })->setCheckable(true);
    decode->addSeparator();
    QMenu* modes = decode->addMenu("Decoder Mode ...");
    const char* const modeCaptions[] = {"Default",
                                        "ss7trace.log",
                                        "Decode Wireshark Packet Capture File",
                                        "Protocol Analyzer Trace Log",
                                        "FENNICK and GPRS Trace Log",
                                        "PEMRIC CB Trace Log"};
    const char* const modeControls[] = {"mnuDecodeNormal",
                                        "mnuDecodeSS7TraceLog",
                                        "mnuDecodeWiresharkPcapFileMode",
                                        "mnuDecodeProtocolAnalyzerTraceLog",
                                        "mnuDecodeFennickGprsTraceLog",
                                        "mnuDecodePemricCbTraceLog"};
    for (std::int16_t mode = 0; mode < 6; ++mode) {
        AddItem(modes, modeCaptions[mode], modeControls[mode], [&qd, mode] {
            qd.SetDecoderMode(mode);
        })->setCheckable(true);
    }
}

void MainWindow::BuildToolsMenu(QMenuBar* bar) {
    QuorvanDecoder& qd = *decoder_;
    QMenu* tools = bar->addMenu("&Tools");
    AddRegisteredItem(tools, "&Verify Single Module ASN.1 Links", "mnuVerifyASN1Links");
    AddRegisteredItem(tools, "Verify TCAP &User ASN.1 Module Links", "mnuToolsTCAPUserASN1Links");
    // Only its check mark is read (by the TCAP-user link check); it lasts for
    // the program's run and is not saved in the settings.
    AddItem(tools, "Create TCAP User ASN.1 Module for Components", "mnuToolsTCAPUserComponentASN1",
            [] {})
        ->setCheckable(true);
    AddRegisteredItem(tools, "&Create ASN.1 Module Identifier List", "mnuToolsIdentifersList");
    AddRegisteredItem(tools, "&Split ASN.1 TCAP User Module", "mnuSplitASN1");
    AddRegisteredItem(tools, "List of ASN1 BER &Encoded Tags", "mnuToolsDorvantTagEncoding");
    AddRegisteredItem(tools, "List Un-Referenced ASN.1 definitions",
                      "mnuToolsUnreferencedASN1Defs");
    tools->addSeparator();
    AddRegisteredItem(tools, "Raw ASN.1 BER Decoding of Binary File",
                      "mnuToolsDecodeRawBinaryDorvantFile");
    tools->addSeparator();
    AddItem(tools, "Convert &Unix Text File to MS-DOS Text Format", "mnuToolsUnixtoMSDos",
            [&qd] { RunUnixToMsDosTool(qd); });
    tools->addSeparator();
    AddItem(tools, "Convert Wireshark PCAP file to Hex", "mnuToolsPcapToHex", [this, &qd] {
        if (const auto chosen = AskOpen(kCaptureFilter))
            RunDecode([&qd, &chosen] { Seams().capture->ConvertPcapFileToHex(qd, *chosen); });
    });
    tools->addSeparator();
    AddItem(tools, "Change PALVEX Signal Sequence", "mnuToolsChangePalvexSignalSequence",
            [&qd] { RunPalvexTool(qd); });
    AddRegisteredItem(tools, "Change 'LOG CB' Printout Sequence", "mnuToolsChangeLogCBSequence");
    tools->addSeparator();
    AddItem(tools, "Apply Configuration File Settings", "mnuToolsApplyConfigFile", [this, &qd] {
        const auto chosen = AskOpen(ConfigInterpreter::kApplyConfigFileFilter,
                                    ConfigInterpreter::ApplyConfigFileDialogFolder());
        if (chosen && !chosen->empty()) qd.ApplyConfigurationFileSettings(*chosen);
    });
    tools->addSeparator();
    AddItem(tools, "Run Script ...", "mnuToolsRunScript",
            [this, &qd] { RunDecode([&qd] { qd.RunScriptFromMenu(); }); });
}

void MainWindow::BuildOptionsMenu(QMenuBar* bar) {
    QuorvanDecoder& qd = *decoder_;
    QMenu* options = bar->addMenu("&Options");
    QMenu* format = options->addMenu("&Printout Format...");
    AddItem(format, "&Default", "mnuPrintFormat0", [&qd] {
        qd.SetPrintoutFormat(0);
    })->setCheckable(true);
    AddItem(format, "&Format 1", "mnuPrintFormat1", [&qd] {
        qd.SetPrintoutFormat(1);
    })->setCheckable(true);
    options->addSeparator();
    AddItem(options, "&Create SEND SIGNAL Data Word String", "mnuOptionSendSignalDataWordString",
            [&qd] {
                qd.SetSendSignalValid(!qd.GetSendSignalValid());
                qd.UpdateSendSignalMenu();
            })
        ->setCheckable(true);
    QMenu* words = options->addMenu("&Octets per Data Word");
    words->menuAction()->setObjectName("mnuOptionSendSiglDWOctets");
    menuActions_["mnuOptionSendSiglDWOctets"] = words->menuAction();
    AddItem(words, "&One Octet", "mnuOptionsSendSigOctetOne", [&qd] {
        qd.SetSendSignalOctetsPerDataWord(1);
        qd.UpdateSendSignalMenu();
    })->setCheckable(true);
    AddItem(words, "&Two Octets", "mnuOptionsSendSigOctetTwo", [&qd] {
        qd.SetSendSignalOctetsPerDataWord(2);
        qd.UpdateSendSignalMenu();
    })->setCheckable(true);
    options->addSeparator();
    AddRegisteredItem(options, "&Set Default Version for TCAP User Protocols",
                      "mnuOptionsSetDefaultVersionForTCAPUserProtocols");
    options->addSeparator();
    AddItem(options, "Decode MTP3 Maintenance and Networking Messages",
            "mnuOptionsDecodeMtp3TstAndMntMsg", [&qd] { qd.SetFilterState(!qd.GetFilterState()); })
        ->setCheckable(true);
    options->addSeparator();
    AddItem(options, "Native MTPL3 SPC Length in ss7trace", "mnuNativeMtpl3SpcLengthInSs7trace",
            [] {})
        ->setCheckable(true);
    options->addSeparator();
    QMenu* zurnik = options->addMenu("ZURNIK RP Signal Setup");
    const char* const zurnikCaptions[] = {"TRESK2", "TRESK3 - TRESK4", "TRESK5", "As Setup"};
    const char* const zurnikControls[] = {"mnuOptZurnikTresk2", "mnuOptZurnikTresk3Tresk4",
                                          "mnuOptZurnikTresk5", "mnuOptZurnikSetup"};
    const std::int16_t zurnikReleases[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) {
        const std::int16_t release = zurnikReleases[i];
        AddItem(zurnik, zurnikCaptions[i], zurnikControls[i], [&qd, release] {
            qd.Update_GCP_TRESK_Type(release);
        })->setCheckable(true);
    }
    options->addSeparator();
    AddItem(options, "Display Last Decoding Duration", "mnuOptionsDisplayLastDecodingDuration",
            [&qd] { qd.DisplayDecodingDelay(); });
    options->addSeparator();
    AddItem(options, "Save Result To Temporary File", "mnuOptionsSaveResultToFile", [&qd] {
        qd.SetSaveDecodingResultToFileOnly(!qd.GetSaveDecodingResultToFileOnly());
    })->setCheckable(true);
    options->addSeparator();
    AddItem(options, "Suppress Result File Output", "mnuOptionsSuppressResultFileOutput", [&qd] {
        qd.SetSuppressResultFileOutput(!qd.GetSuppressResultFileOutput());
    })->setCheckable(true);
    options->addSeparator();
    AddItem(options, "Save Settings Now", "mnuOptionsSaveSettingsNow",
            [&qd] { SaveUserSettingsNow(qd); });
    AddItem(options, "Save Settings On Exit", "mnuOptionsSaveSettingsOnExit", [&qd] {
        qd.SetSaveSettingsOnExit(!qd.GetSaveSettingsOnExit());
    })->setCheckable(true);
}

void MainWindow::BuildHelpMenu(QMenuBar* bar) {
    QuorvanDecoder& qd = *decoder_;
    QMenu* help = bar->addMenu("&Help");
    AddItem(help, "&Read Me", "mnuHelpReadme", [&qd] { HelpReadMe(qd); });
    AddItem(help, "&Quorvan Quick Guide", "menuHelpQuorvanQuickGuide",
            [&qd] { HelpQuickGuide(qd); });
    AddItem(help, "&Download Latest Version", "menuHelpDownload", [this, &qd] {
        qd.Ui().OpenWithDefaultApplication(options_.downloadAddress);
    })->setVisible(!options_.downloadAddress.empty());
    AddItem(help, "Record '&Saved Hours' in Tolvane", "menuHelpRecord", [this, &qd] {
        HelpRecordSavedHours(qd, options_.recordAddress);
    })->setVisible(!options_.recordAddress.empty());
    AddItem(help, "&About", "menuHelpAbout", [this] { ShowAboutBox(); });
}

void MainWindow::BuildPopup() {
    popup_ = new QMenu(this);
    popup_->setObjectName("mnuPopup");
    AddItem(popup_, "Copy", "mnuPopupCopy", [this] {
        if (HasSelection()) ui_.SetClipboardText(SelectedText());
    });
    AddItem(popup_, "Paste", "mnuPopupPaste", [this] { DecodeClipboard(); });
    AddItem(popup_, "Select All", "mnuPopupSelectAll", [this] { SelectAllText(); });
    AddItem(popup_, "Clear", "mnuPopupClear", [this] { ClearText(); });
    popup_->addSeparator();
    AddItem(popup_, "Find", "mnuPopupFind", [this] { ShowFindDialog(); });
    AddItem(popup_, "Find Next", "mnuPopupFindNext", [this] {
        if (state_.find.searchMade) FindText();
    });
}

// ---- State shown ----------------------------------------------------------------

void MainWindow::ToolBarUpdate() {
    const ToolbarState st = ui::ToolBarUpdate(*decoder_, state_);
    for (const ToolbarButtonInfo& info : ToolbarButtons()) {
        if (info.tag.empty()) continue;
        QAction* action = ToolbarAction(std::string(info.tag));
        const ToolbarButtonState& b = st.button[static_cast<std::size_t>(info.number)];
        action->setVisible(b.visible);
        action->setEnabled(b.enabled);
        if (action->isCheckable()) action->setChecked(b.pressed);
    }
}

void MainWindow::Refresh() {
    QuorvanDecoder& qd = *decoder_;
    ToolBarUpdate();
    const CaptureMenuState& capture = Seams().capture->GetCaptureMenuState(qd);
    auto check = [this](const char* control, bool on) {
        if (QAction* a = MenuAction(control)) a->setChecked(on);
    };
    auto enable = [this](const char* control, bool on) {
        if (QAction* a = MenuAction(control)) a->setEnabled(on);
    };
    check("mnuDecodeCreateWiresharkPcapFile", capture.createPcapChecked);
    enable("mnuDecodeWiresharkpcapLinkLayer", capture.linkLayerMenuEnabled);
    check("mnuEthPcapLinkLayerMTP3", capture.mtp3Checked);
    check("mnuEthPcapLinkLayerEthernet", capture.ethernetChecked);
    enable("mnuDecodeSaveWiresharkPcapFileAs", capture.saveAsEnabled);
    enable("mnuOptionsSuppressResultFileOutput", capture.suppressResultMenuEnabled);
    check("mnuBscTraceLog", qd.Get_NodeType() == 2);
    check("mnuDecodeInputWithScript", qd.GetRunScriptForDecoding());
    const char* const modeControls[] = {"mnuDecodeNormal",
                                        "mnuDecodeSS7TraceLog",
                                        "mnuDecodeWiresharkPcapFileMode",
                                        "mnuDecodeProtocolAnalyzerTraceLog",
                                        "mnuDecodeFennickGprsTraceLog",
                                        "mnuDecodePemricCbTraceLog"};
    for (int mode = 0; mode < 6; ++mode) check(modeControls[mode], qd.GetDecoderMode() == mode);
    check("mnuPrintFormat0", qd.GetPrintoutFormat() != 1);
    check("mnuPrintFormat1", qd.GetPrintoutFormat() == 1);
    const OptionMenuMarks& marks = qd.GetOptionMenuMarks();
    check("mnuOptionsDecodeMtp3TstAndMntMsg", marks.decodeMtp3TstAndMntMsg);
    check("mnuOptionsSaveResultToFile", marks.saveResultToFile);
    check("mnuOptionsSuppressResultFileOutput", marks.suppressResultFileOutput);
    check("mnuNativeMtpl3SpcLengthInSs7trace", marks.nativeMtpl3SpcLengthInSs7trace);
    check("mnuOptionsSaveSettingsOnExit", qd.GetSaveSettingsOnExit());
    enable("mnuOptionsDisplayLastDecodingDuration", qd.GetDecodingDurationMenuEnabled());
    const std::int16_t releases[] = {1, 2, 3, 0};
    const char* const zurnikControls[] = {"mnuOptZurnikTresk2", "mnuOptZurnikTresk3Tresk4",
                                          "mnuOptZurnikTresk5", "mnuOptZurnikSetup"};
    for (int i = 0; i < 4; ++i) check(zurnikControls[i], qd.GetGcpTreskType() == releases[i]);
    const SendSignalMenuMarks& sendSignal = qd.GetSendSignalMenuMarks();
    check("mnuOptionSendSignalDataWordString", sendSignal.createChecked);
    enable("mnuOptionSendSiglDWOctets", sendSignal.octetsEnabled);
    enable("mnuOptionsSendSigOctetOne", sendSignal.octetsEnabled);
    enable("mnuOptionsSendSigOctetTwo", sendSignal.octetsEnabled);
    check("mnuOptionsSendSigOctetOne", sendSignal.oneChecked);
    check("mnuOptionsSendSigOctetTwo", sendSignal.twoChecked);

    std::string status =
        qd.GetRunScriptForDecoding()
            ? "Decode Input with script " + GetFileNameFromPath(qd.GetScriptFileNameToRun())
            : qd.GetDecoderModeStatusText();
    constexpr std::string_view kExportNote = " (Export data to Wireshark )";
    if (Seams().capture->GetPcapExport(qd)) {
        if (!status.ends_with(kExportNote)) status += kExportNote;
    } else if (status.ends_with(kExportNote)) {
        status.resize(status.size() - kExportNote.size());
    }
    status_->setText(platform::QtUserInterface::FromText(status));
}

void MainWindow::UpdateMainMenu() {
    const auto item = [this](const char* control) { return MenuAction(control); };
    if (PagedViewShown()) {
        // Enough of the selection to compare with the search text.
        UpdatePaneMenuStates(paged_->SelectedText(state_.find.text.size() + 1), state_.find, item);
    } else {
        UpdatePaneMenuStates(*pane_, state_.find, item);
    }
}

// ---- Commands ---------------------------------------------------------------------

void MainWindow::ClearScreen(bool clearAlways) {
    if (state_.directOutput && !clearAlways) return;
    ClearText();
    pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void MainWindow::ToolbarClicked(const std::string& tag) {
    if (decoding_) return;
    switch (ui::ToolbarClick(*decoder_, tag)) {
        case ToolbarAction::Open:
            OpenTraceFile();
            break;
        case ToolbarAction::SaveAs:
            SaveAs();
            break;
        case ToolbarAction::DirectOutput:
            ToggleDirectOutput(*decoder_, state_, [this] { ClearScreen(true); });
            break;
        case ToolbarAction::RunPellavue:
            RunPellavue(*decoder_, WritePane());
            break;
        case ToolbarAction::None:
            break;
    }
    Refresh();
}

OctetDialogHost MainWindow::OctetDialogs() {
    return {.runDecode = [this](const std::function<void()>& decode) { RunDecode(decode); },
            .clearPane = [this] { ClearScreen(false); }};
}

void MainWindow::RunDecode(const std::function<void()>& decode) {
    ui_.ForgetAnswersForAll();
    if (lastDecodeCancelled_) {
        lastDecodeCancelled_ = false;
        cancelNote_->setVisible(false);
        ShowFileInTitle(titleFile_);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    decode();
    QApplication::restoreOverrideCursor();
    ResetFindAtSessionEnd(state_);
    Refresh();
    UpdateMainMenu();
}

// ---- Decoding in the background -------------------------------------------------------

void MainWindow::RunDecodeInBackground(std::function<void()> decode, std::function<void()> after) {
    if (decoding_) return;
    decoding_ = true;
    afterDecode_ = std::move(after);
    ui_.ForgetAnswersForAll();
    DecodeProgress& progress = ProgressOf(*decoder_);
    progress.stopRequested = false;
    progress.messages = 0;
    progress.octetsRead = 0;
    progress.octetsTotal = 0;
    errorLines_.Clear();
    errors_->setVisible(false);
    lastDecodeCancelled_ = false;
    cancelNote_->setVisible(false);
    menuBar()->setEnabled(false);
    toolbar_->setEnabled(false);
    progress_->setRange(0, 0);
    progress_->setFormat({});
    progress_->setVisible(true);
    cancel_->setEnabled(true);
    cancel_->setVisible(true);
    inBackground_ = true;
    worker_->Post(std::move(decode));
    poll_->start();
}

void MainWindow::CancelDecode() {
    if (!decoding_) return;
    ProgressOf(*decoder_).stopRequested = true;
    cancel_->setEnabled(false);
}

void MainWindow::PollDecode() {
    const DecodeProgress& progress = ProgressOf(*decoder_);
    const std::uint64_t total = progress.octetsTotal.load();
    const std::uint64_t read = std::min(progress.octetsRead.load(), total);
    if (total > 0) {
        progress_->setRange(0, 1000);
        progress_->setValue(static_cast<int>(read * 1000 / total));
    }
    progress_->setFormat(
        QString("%1 messages, %2 of %3 octets").arg(progress.messages.load()).arg(read).arg(total));
    ShowErrorCount();
    if (worker_->Idle()) FinishDecode();
}

void MainWindow::FinishDecode() {
    poll_->stop();
    inBackground_ = false;
    decoding_ = false;
    progress_->setVisible(false);
    cancel_->setVisible(false);
    menuBar()->setEnabled(true);
    toolbar_->setEnabled(true);
    ShowErrorCount();
    // A cancelled decode shows a part of its input: the status bar and the
    // title say so.
    lastDecodeCancelled_ = ProgressOf(*decoder_).StopRequested();
    if (lastDecodeCancelled_) {
        cancelNote_->setText(QString("Decoding cancelled by the user: %1 messages decoded.")
                                 .arg(ProgressOf(*decoder_).messages.load()));
        cancelNote_->setVisible(true);
    }
    ShowFileInTitle(titleFile_);
    ResetFindAtSessionEnd(state_);
    Refresh();
    UpdateMainMenu();
    if (const std::function<void()> after = std::move(afterDecode_)) after();
    afterDecode_ = nullptr;
    if (closeWhenDone_) close();
}

std::optional<platform::BoxAnswer> MainWindow::FilterBox(const platform::MessageBox& box) {
    // Only the decode's own boxes, on its thread, while no box for each is wanted.
    if (!inBackground_ || reportEachError_ || QThread::currentThread() == thread()) {
        return std::nullopt;
    }
    return errorLines_.Take(*decoder_, box);
}

void MainWindow::ShowErrorCount() {
    if (const std::uint64_t errors = errorLines_.Total(); errors > 0) {
        errors_->setText(QString("Errors : %1").arg(errors));
        errors_->setVisible(true);
    }
}

bool MainWindow::TakeOutputFile(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path), ec);
    if (ec || size < pagedViewFrom_) return false;
    auto file = std::make_shared<TextFileIndex>();
    if (!file->Open(path)) return false;
    platform::QtUserInterface::OnInterfaceThread([this, &file] { ShowPaged(file); });
    return true;
}

void MainWindow::ShowPaged(std::shared_ptr<TextFileIndex> file) {
    pane_->clear();
    paged_->SetFile(std::move(file));
    stack_->setCurrentWidget(paged_);
}

void MainWindow::ShowTextPane() {
    if (!PagedViewShown()) return;
    paged_->Clear();
    stack_->setCurrentWidget(pane_);
}

bool MainWindow::HasSelection() const {
    return PagedViewShown() ? paged_->HasSelection() : pane_->SelectionLength() > 0;
}

std::string MainWindow::SelectedText() const {
    return PagedViewShown() ? paged_->SelectedText() : pane_->SelectedText();
}

void MainWindow::SelectAllText() {
    if (PagedViewShown()) {
        paged_->SelectAll();
    } else {
        pane_->selectAll();
    }
    UpdateMainMenu();
}

void MainWindow::ClearText() {
    ShowTextPane();
    pane_->clear();
}

PaneWriter MainWindow::WritePane() const {
    if (PagedViewShown()) {
        return [view = paged_](const std::filesystem::path& path) {
            return view->File() != nullptr && view->File()->CopyTo(path);
        };
    }
    return PaneTextWriter(pane_->PaneText());
}

bool MainWindow::GetCreateTCAPUserASN1ComponentFile() const {
    return MenuAction("mnuToolsTCAPUserComponentASN1")->isChecked();
}

std::optional<std::string> MainWindow::AskOpen(const char* filter, const std::string& folder) {
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter = filter;
    request.startFolder = folder;
    request.mustExist = true;
    return ui_.AskOpenFileName(request);
}

void MainWindow::OpenTraceFile() {
    QuorvanDecoder& qd = *decoder_;
    const auto chosen = AskOpen(kTraceOpenFilter, qd.GetFileDecodeOpenDir());
    if (!chosen || chosen->empty()) return;
    DecodeFiles({*chosen});
}

void MainWindow::DecodeFiles(const std::vector<std::string>& files) {
    if (files.empty() || decoding_) return;
    const std::string title = files.size() == 1 ? files.front() : std::string();
    RunDecodeInBackground([this, files] { decoder_->DecodeLogFile(files); },
                          [this, title] { ShowFileInTitle(title); });
}

// The caption, with the name of the file last decoded when there is one.
void MainWindow::ShowFileInTitle(const std::string& file) {
    titleFile_ = file;
    QString title = QString("Quorvan Decoder - ") +
                    platform::QtUserInterface::FromText(decoder_->Get_LastUpdateDate());
    if (!file.empty()) {
        title =
            platform::QtUserInterface::FromText(std::filesystem::path(file).filename().string()) +
            " - " + title;
    }
    if (lastDecodeCancelled_) title = "Cancelled: " + title;
    setWindowTitle(title);
}

void MainWindow::DecodeClipboard() {
    RunDecodeInBackground([this] { decoder_->DecodeClipboard(); });
}

void MainWindow::SaveAs() {
    platform::FileDialogRequest request;
    request.title = "Save As";
    request.fileName = ProposedSaveAsName(*decoder_);
    request.filter = kTextFileFilter;
    request.confirmOverwrite = true;
    const auto chosen = ui_.AskSaveFileName(request);
    if (!chosen || chosen->empty()) return;
    WritePane()(std::filesystem::path(*chosen));
}

void MainWindow::ViewFile() {
    const auto chosen = AskOpen(kLogFileFilter);
    if (!chosen || chosen->empty()) return;
    RunDecode([this, &chosen] {
        decoder_->StartNewSession();
        ui_.LoadOutputFile(*chosen);
        decoder_->EndNewSession();
    });
}

void MainWindow::UpdateFindSettings(const std::string& text, std::int16_t direction,
                                    bool matchCase) {
    StoreFindSettings(state_.find, text, direction, matchCase);
}

void MainWindow::GetFindSettings(std::string& text, std::int16_t& direction,
                                 bool& matchCase) const {
    if (PagedViewShown()) {
        // A selection of one line at most stands for the search text.
        const std::string selected = paged_->SelectedText(4096);
        text = selected.empty() || selected.find('\n') != std::string::npos ? state_.find.text
                                                                            : selected;
        direction = state_.find.direction;
        matchCase = state_.find.matchCase;
        return;
    }
    PaneFindSettings(*pane_, state_.find, text, direction, matchCase);
}

void MainWindow::FindText() {
    if (PagedViewShown()) {
        SearchPagedView(*paged_, state_.find, ui_, findDialog_.data());
    } else {
        SearchPane(*pane_, state_.find, ui_, findDialog_.data());
    }
    UpdateMainMenu();
}

void MainWindow::ShowFindDialog() {
    if (findDialog_ == nullptr) {
        findDialog_ = new FindDialog(*this, this);
    }
    findDialog_->Open();
}

void MainWindow::ShowAboutBox() {
    AboutBox box(*decoder_, options_.sysInfoTool, this);
    box.exec();
}

void MainWindow::ShowDecodeOctetsDialog() {
    DecodeOctetsDialog dialog(*decoder_, this);
    if (dialog.exec() == QDialog::Accepted) {
        const OctetsChoice choice = dialog.Choice();
        RunDecode([this, &choice] { DecodeUnformattedOctets(*decoder_, choice); });
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (decoding_) {
        // The window closes once the decode has stopped.
        closeWhenDone_ = true;
        CancelDecode();
        event->ignore();
        return;
    }
    std::string path;
    RecordSaveSettingsOnExitOff(*decoder_, path);
    if (findDialog_ != nullptr) findDialog_->close();
    event->accept();
}

}  // namespace quorvan::ui
