// The main window's frame: controls, menus, status bar, layout, splitter,
// tab switch, keys and drops.
#include "pellavue/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "pellavue/ui/AboutBox.h"
#include "pellavue/ui/ChartWidgets.h"
#include "pellavue/ui/FindDialog.h"
#include "pellavue/ui/MessageTreeModel.h"
#include "pellavue/ui/SettingsDialog.h"
#include "pellavue/ui/UiSupport.h"
#include "pellavue/ui/ViewerHandOver.h"

namespace pellavue::ui {

namespace {

constexpr double kTabLeft = 120;
constexpr double kTabTop = 120;
constexpr double kKeepBoxSize = 375;
constexpr double kStatusHeight = 495;

// The keep-window check box drawn as a picture button (pin up, pin down).
QIcon KeepWindowIcon() {
    QIcon icon;
    for (bool on : {false, true}) {
        QPixmap pixmap(20, 20);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(on ? QColor(0, 160, 0) : QColor(200, 200, 200));
        p.drawEllipse(QRectF(5, 2, 10, 10));
        p.drawLine(QPointF(10, 12), QPointF(on ? 10 : 14, 18));
        icon.addPixmap(pixmap, QIcon::Normal, on ? QIcon::On : QIcon::Off);
    }
    return icon;
}

}  // namespace

// ---------------------------------------------------------------------------

MessageTreeView::MessageTreeView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setExpandsOnDoubleClick(false);
    setItemsExpandable(false);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet("QTreeView::branch { image: none; border-image: none; }");
}

void MessageTreeView::mousePressEvent(QMouseEvent* event) {
    rightClick_ = event->button() == Qt::RightButton;
    pressed_ = indexAt(event->position().toPoint());
    event->accept();
}

void MessageTreeView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index == pressed_) {
        setCurrentIndex(index);
        emit nodeClicked(index);
    }
    event->accept();
}

void MessageTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// ---------------------------------------------------------------------------

MainWindow::MainWindow(ViewerSettings& settings, platform::UserInterface& ui, bool withHandOver)
    : settings_(settings), ui_(ui) {
    setWindowTitle("Pellavue 5.1");
    setWindowIcon(ImageIcon("Blue"));
    setAcceptDrops(true);
    central_ = new QWidget(this);
    setCentralWidget(central_);

    tabs_ = new QTabBar(central_);
    tabs_->addTab("C7 Data");
    tabs_->addTab("C7 Flow");
    tabs_->setDrawBase(true);

    dataPage_ = new QWidget(central_);
    splitter_ = new QSplitter(Qt::Horizontal, dataPage_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(6);
    tree_ = new MessageTreeView(splitter_);
    treeModel_ = new MessageTreeModel(store_, this);
    tree_->setModel(treeModel_);
    pane_ = new QTextEdit(splitter_);
    pane_->setReadOnly(true);
    pane_->setAcceptDrops(false);
    pane_->setLineWrapMode(QTextEdit::NoWrap);
    QFont courier("Courier New");
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(8.25);
    pane_->setFont(courier);
    pane_->document()->setDefaultFont(courier);

    chart_ = new ChartPane(central_);
    keepBox_ = new QCheckBox(central_);
    keepBox_->setIcon(KeepWindowIcon());
    keepBox_->setToolTip("Keep this window open");
    keepBox_->setStyleSheet("QCheckBox::indicator { width: 0px; height: 0px; }");

    BuildMenus();
    BuildStatusBar();

    connect(tabs_, &QTabBar::currentChanged, this, &MainWindow::ShowPage);
    connect(tree_, &MessageTreeView::nodeClicked, this, &MainWindow::NodeClicked);
    connect(chart_, &ChartPane::rowButtonClicked, this, [this](int r) {
        SelectFromChart(chart_->Model().SelectFromChart(static_cast<int32_t>(r)));
        tabs_->setCurrentIndex(0);
    });
    connect(keepBox_, &QCheckBox::clicked, this, [this](bool on) { SetKeepWindow(on); });
    qApp->installEventFilter(this);

    settingsDialog_ = new SettingsDialog(settings_, this);
    connect(settingsDialog_, &SettingsDialog::reloaded, this,
            [this] { autoFocus_->setChecked(settings_.AutoFocus()); });
    findDialog_ = new FindDialog(this);
    connect(findDialog_, &FindDialog::findRequested, this, &MainWindow::ExecuteFindFilter);

    if (withHandOver) {
        presence_ = std::make_unique<ViewerPresence>(
            [] { return QApplication::activeModalWidget() != nullptr; }, [this] { close(); });
    }
    // Both panes keep at least 1500 twips; a resize widens the text pane only.
    const double dpi = Dpi(this);
    tree_->setMinimumWidth(ToPixels(1500, dpi));
    pane_->setMinimumWidth(ToPixels(1500, dpi));
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // The tree wide enough for a message name such as
    // "(12345) MAP : sendAuthenticationInfo" (icon and scroll bar included),
    // the text wide enough for a whole decoded line.
    splitter_->setSizes({TreeStartWidth(), TextStartWidth()});
    QSize room(1600, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        room = screen->availableGeometry().size();
    }
    resize(StartSize(room));
}

int MainWindow::TreeStartWidth() const {
    return std::max(ToPixels(3495, Dpi(this)),
                    tree_->fontMetrics().horizontalAdvance(QString(44, 'n')) + 40);
}

int MainWindow::TextStartWidth() const {
    // The value column begins at 66 and values run to about 130 characters.
    return pane_->fontMetrics().horizontalAdvance(QString(kDecodedLineWidth, '0')) + 30;
}

QSize MainWindow::StartSize(const QSize& available) const {
    const double dpi = Dpi(this);
    const QSize wanted(TreeStartWidth() + splitter_->handleWidth() + TextStartWidth() +
                           ToPixels(3 * kTabLeft + 200, dpi) + 10,
                       ToPixels(9330 + 600, dpi));
    // Never larger than nine tenths of the screen's free area, and never
    // below the smallest size the layout handles.
    return wanted.boundedTo(available * 9 / 10)
        .expandedTo(QSize(ToPixels(4000, dpi), ToPixels(4000, dpi)));
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    settings_.onOptionChanged = nullptr;
    // Only the viewer's own preview document and its folder are removed.
    if (!lastPreview_.empty()) QFile::remove(QFile::decodeName(lastPreview_.c_str()));
    if (!previewFolder_.empty()) QDir().rmdir(QFile::decodeName(previewFolder_.c_str()));
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("Open", QKeySequence("Ctrl+O"), this, &MainWindow::FileOpen);
    save_ = file->addAction("Save", QKeySequence("Ctrl+S"), this, &MainWindow::FileSave);
    preview_ =
        file->addAction("HTML preview", QKeySequence("Ctrl+H"), this, &MainWindow::HtmlPreview);
    file->addSeparator();
    undo_ =
        file->addAction("Undo selection", QKeySequence("Ctrl+U"), this, &MainWindow::UndoSelection);
    file->addSeparator();
    file->addAction("Exit", QKeySequence("Ctrl+X"), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu("&Edit");
    copy_ = edit->addAction("Copy", QKeySequence("Ctrl+C"), this, &MainWindow::EditCopy);
    edit->addAction("Paste", QKeySequence("Ctrl+V"), this, &MainWindow::EditPaste);
    edit->addSeparator();
    find_ = edit->addAction("Find", QKeySequence("Ctrl+F"), this, [this] {
        findDialog_->show();
        findDialog_->raise();
    });
    findNext_ = edit->addAction("Find Next", QKeySequence("Ctrl+N"), this, &MainWindow::FindNext);

    QMenu* options = menuBar()->addMenu("&Options");
    autoFocus_ = options->addAction("Auto Focus", this, &MainWindow::ToggleAutoFocus);
    autoFocus_->setCheckable(true);
    autoFocus_->setChecked(true);
    options->addSeparator();
    keepWindow_ = options->addAction("Keep window open", this,
                                     [this] { SetKeepWindow(!title_.KeepWindowChecked()); });
    keepWindow_->setCheckable(true);
    options->addSeparator();
    options->addAction("Settings", this, [this] {
        settingsDialog_->Refresh();
        settingsDialog_->show();
        settingsDialog_->raise();
    });

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("Quick Guide", this, &MainWindow::QuickGuide);
    help->addSeparator();
    help->addAction("About", this, [this] {
        if (about_ == nullptr) about_ = new AboutBox(this);
        about_->show();
        about_->raise();
    });
    // The Ctrl key shortcuts work while a menu item is disabled only through
    // the item itself: a disabled item ignores its shortcut.
    for (QAction* a : {save_, preview_, undo_, copy_, find_, findNext_}) a->setEnabled(false);
}

void MainWindow::BuildStatusBar() {
    const double dpi = Dpi(this);
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(ToPixels(kStatusHeight, dpi));
    auto* first = new QWidget;
    auto* firstLayout = new QHBoxLayout(first);
    firstLayout->setContentsMargins(2, 0, 2, 0);
    firstLayout->setSpacing(4);
    panelPicture_ = new QLabel;
    panelPicture_->setFixedSize(16, 16);
    panels_[0] = new QLabel;
    firstLayout->addWidget(panelPicture_);
    firstLayout->addWidget(panels_[0], 1);
    first->setFixedWidth(ToPixels(7000, dpi));
    bar->addWidget(first);
    const double widths[] = {5000, 1440, 1440};
    for (int i = 1; i < 4; ++i) {
        panels_[i] = new QLabel;
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        panels_[i]->setFixedWidth(ToPixels(widths[i - 1], dpi));
        bar->addWidget(panels_[i]);
    }
}

QString MainWindow::PanelText(int panel) const {
    return panels_[panel - 1]->text();
}

bool MainWindow::PanelHasPicture(int panel) const {
    return panel == 1 && !panelPicture_->pixmap().isNull();
}

void MainWindow::SetPanel(int panel, const std::string& text) {
    panels_[panel - 1]->setText(FromText(text));
    if (panel == 1) FitStatusPanels();
}

int MainWindow::FirstPanelWidth() const {
    const QWidget* first = panels_[0]->parentWidget();
    const QMargins margins = first->layout()->contentsMargins();
    const int needed = margins.left() + panelPicture_->width() + first->layout()->spacing() +
                       panels_[0]->fontMetrics().horizontalAdvance(panels_[0]->text()) +
                       2 * panels_[0]->margin() + panels_[0]->frameWidth() * 2 + margins.right() +
                       4;
    return std::max(ToPixels(3300, Dpi(this)), needed);
}

void MainWindow::FitStatusPanels() {
    const double dpi = Dpi(this);
    const int first = FirstPanelWidth();
    panels_[0]->parentWidget()->setFixedWidth(first);
    panels_[3]->setFixedWidth(ToPixels(3300, dpi));
    const double w = ToTwips(width(), dpi);
    if (w > 10000) {
        const double rest = std::max(0.0, (w - ToTwips(first, dpi) - 3300 - 50) / 2);
        panels_[1]->setFixedWidth(ToPixels(rest, dpi));
        panels_[2]->setFixedWidth(ToPixels(rest, dpi));
    }
}

void MainWindow::SetPanelPicture(bool clock) {
    if (clock)
        panelPicture_->setPixmap(ImagePicture("Clock"));
    else
        panelPicture_->setPixmap(QPixmap());
}

QAction* MainWindow::Action(const QString& caption) const {
    for (QAction* menu : menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (QAction* a : menu->menu()->actions()) {
            if (a->text() == caption) return a;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Layout

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutWindow();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) LayoutWindow();
}

void MainWindow::LayoutWindow() {
    // The chart window follows the main window's minimised state.
    if (chartWindow_ && chartWindow_->isVisible()) {
        if (isMinimized()) {
            chartWindow_->showMinimized();
            return;
        }
        if (chartWindow_->isMinimized() || chartWindow_->isMaximized()) chartWindow_->showNormal();
    }
    if (isMinimized()) return;
    const double dpi = Dpi(this);
    const double w = ToTwips(width(), dpi);
    const double h = ToTwips(height(), dpi);
    if (h < 3000 || w < 3000) return;

    FitStatusPanels();

    // Tab strip and the two page frames. The frames start below the tabs so
    // that the tab captions stay visible.
    const double tabHeight = h - kStatusHeight - 1000;
    const double tabWidth = w - 3 * kTabLeft;
    const double barHeight = ToTwips(tabs_->sizeHint().height(), dpi);
    tabs_->setGeometry(ToPixels(kTabLeft, dpi), ToPixels(kTabTop, dpi), ToPixels(tabWidth, dpi),
                       tabs_->sizeHint().height());
    const double frameTop = kTabTop + barHeight + 50;
    frameHeight_ = tabHeight - 400;
    frameWidth_ = tabWidth - 200;
    const QRect frame(ToPixels(kTabLeft + 100, dpi), ToPixels(frameTop, dpi),
                      ToPixels(frameWidth_, dpi), ToPixels(frameHeight_, dpi));
    dataPage_->setGeometry(frame);
    chart_->setGeometry(frame);

    // Page "C7 Data": the splitter keeps the tree's width; the text pane
    // takes the rest.
    splitter_->setGeometry(0, 0, ToPixels(frameWidth_, dpi), ToPixels(frameHeight_ - 50, dpi));

    // Page "C7 Flow".
    chart_->ResizeFrame(frameWidth_, frameHeight_, frameTop);

    keepBox_->setGeometry(ToPixels(kTabLeft + tabWidth - kKeepBoxSize - 300, dpi),
                          ToPixels(kTabTop + tabHeight - kKeepBoxSize * 4 / 5, dpi),
                          ToPixels(kKeepBoxSize, dpi), ToPixels(kKeepBoxSize, dpi));
    keepBox_->raise();
}

void MainWindow::DragSplitter(int pixelX) {
    const double dpi = Dpi(this);
    const double x = std::nearbyint(ToTwips(pixelX, dpi));
    if (!(x > 1500 && x < frameWidth_ - 1500)) return;
    const int total = splitter_->width() - splitter_->handleWidth();
    splitter_->setSizes({pixelX, std::max(0, total - pixelX)});
}

void MainWindow::ShowFileInTitle(const std::string& name) {
    titleFile_ = name;
    setWindowTitle(name.empty() ? QString("Pellavue 5.1")
                                : FromText(name) + QString(" - Pellavue 5.1"));
    if (chartWindow_) chartWindow_->ShowFileInTitle(name);
}

void MainWindow::ShowPage(int tab) {
    const QString caption = tabs_->tabText(tab);
    if (caption == "C7 Data") {
        dataPage_->show();
        chart_->hide();
    } else if (caption == "C7 Flow") {
        dataPage_->hide();
        chart_->show();
    }
}

// ---------------------------------------------------------------------------
// Keys, drops, closing

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (event->type() == QEvent::KeyPress && key->modifiers() == Qt::ControlModifier) {
                if (!ctrlKeyDown_) {
                    ctrlKeyDown_ = true;
                    tree_->setCursor(QCursor(ImagePicture("Cursor_bl"), 1, 1));
                }
            } else if (event->type() == QEvent::KeyRelease && ctrlKeyDown_) {
                ctrlKeyDown_ = false;
                tree_->unsetCursor();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) files.push_back(ToText(url.toLocalFile()));
    }
    event->acceptProposedAction();
    DropFiles(files);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program with all its windows.
    if (chartWindow_) chartWindow_->hide();
    if (settingsDialog_) settingsDialog_->hide();
    if (findDialog_) findDialog_->hide();
    if (about_) about_->hide();
    QMainWindow::closeEvent(event);
    emit closed();
}

QImage MainWindow::Snapshot() {
    const QImage main = grab().toImage();
    if (!chartWindow_ || !chartWindow_->isVisible()) return main;
    const QImage chart = chartWindow_->grab().toImage();
    QImage both(main.width() + chart.width() + 8, std::max(main.height(), chart.height()),
                QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter p(&both);
    p.drawImage(0, 0, main);
    p.drawImage(main.width() + 8, 0, chart);
    return both;
}

std::string MainWindow::PreviewFolder() const {
    return previewFolder_;
}

}  // namespace pellavue::ui
