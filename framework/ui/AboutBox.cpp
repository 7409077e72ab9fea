#include "framework/ui/AboutBox.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/QuorvanDecoder.h"
#include "framework/ui/MainWindow.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan::ui {

AboutBox::AboutBox(QuorvanDecoder& qd, std::string sysInfoTool, QWidget* parent,
                   const AboutTexts& about)
    : QDialog(parent), qd_(qd), sysInfoTool_(std::move(sysInfoTool)) {
    setObjectName("frmAbout");
    setWindowTitle(QString("About ") + QString::fromLatin1(about.title));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Twips(5730), Twips(3555));

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* name = new QLabel(QString::fromLatin1(about.name), this);
    name->setObjectName("Label1");
    QFont big = name->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    name->setFont(big);
    auto* date = new QLabel(platform::QtUserInterface::FromText(qd.Get_LastUpdateDate()), this);
    date->setObjectName("Label2");
    auto* description = new QLabel(QString::fromLatin1(about.description), this);
    description->setObjectName("lblDescription");
    description->setWordWrap(true);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* sysInfo = new QPushButton("&System Info...", this);
    sysInfo->setObjectName("cmdSysInfo");
    sysInfo->setAutoDefault(false);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::StartSysInfo);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(date);
    texts->addWidget(description);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(rule);
    layout->addLayout(buttons);
}

void AboutBox::StartSysInfo() {
    if (!sysInfoTool_.empty()) {
        platform::ProgramStart start;
        start.argv = {sysInfoTool_};
        if (qd_.Ui().StartProgram(start)) return;
    }
    platform::MessageBox box;
    box.text = "System Information Is Unavailable At This Time";
    qd_.Ui().ShowMessage(box);
}

}  // namespace quorvan::ui
