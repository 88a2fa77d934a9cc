#include "shell/frmAboutTenvora.h"

#include "kit/Look.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "platform/RtfReader.h"
#include "platform/RunError.h"
#include "kit/MessageRoads.h"
#include "kit/modGlobal.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {




// A dialog with a parent is kept out of the task bar as the parent's transient; one without
// is made a tool window for the same effect.
Qt::WindowFlags aboutFlags(QWidget* parent) {
    return (parent ? Qt::Dialog : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

}  // namespace

frmAboutTenvora::frmAboutTenvora(QWidget* parent) : QDialog(parent, aboutFlags(parent)) {
    setObjectName(QStringLiteral("frmAboutTenvora"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    lblProductName = Look::MakeTextLabel(QStringLiteral("lblProductName"), QStringLiteral("Tenvora"), this, 26, true, Qt::AlignCenter);
    lblVersion = Look::MakeTextLabel(QStringLiteral("lblVersion"), QString(), this, 11, true, Qt::AlignCenter);

    rtbox = new QTextEdit(this);
    rtbox->setObjectName(QStringLiteral("rtbox"));
    rtbox->setReadOnly(true);
    rtbox->setFixedSize(460, 260);
    rtbox->setFrameShape(QFrame::StyledPanel);

    lblCompany = Look::MakeTextLabel(QStringLiteral("lblCompany"), QStringLiteral("Velmora"), this, 13, true, Qt::AlignCenter);
    lblAddress1 = Look::MakeTextLabel(QStringLiteral("lblAddress1"), QStringLiteral("100 Example Street, Suite 2"), this, 9, false, Qt::AlignCenter);
    lblAddress2 = Look::MakeTextLabel(QStringLiteral("lblAddress2"), QStringLiteral("Exampletown, EX 00000"), this, 9, false, Qt::AlignCenter);
    lblVisit = Look::MakeTextLabel(QStringLiteral("lblVisit"), QStringLiteral("Click here to visit our web site at"), this, 9, false, Qt::AlignCenter);

    cmdVelmora = new QPushButton(QStringLiteral("Velmora"), this);
    cmdVelmora->setObjectName(QStringLiteral("cmdVelmora"));
    cmdVelmora->setAutoDefault(false);
    cmdVelmora->setCursor(Qt::PointingHandCursor);
    cmdVelmora->setMinimumWidth(140);

    lblInfo = Look::MakeTextLabel(QStringLiteral("lblInfo"),
                           QStringLiteral("Records software for landlords and property managers"), this, 8, false, Qt::AlignCenter);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(6);
    layout->addWidget(lblProductName);
    layout->addWidget(lblVersion);
    layout->addSpacing(4);
    layout->addWidget(rtbox, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addWidget(lblCompany);
    layout->addWidget(lblAddress1);
    layout->addWidget(lblAddress2);
    layout->addSpacing(6);
    layout->addWidget(lblVisit);
    layout->addWidget(cmdVelmora, 0, Qt::AlignHCenter);
    layout->addWidget(lblInfo);
    layout->addSpacing(6);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);

    connect(cmdVelmora, &QPushButton::clicked, this, &frmAboutTenvora::cmdVelmora_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAboutTenvora::cmdOK_Click);

    setFixedSize(sizeHint());
}

frmAboutTenvora::~frmAboutTenvora() = default;

bool frmAboutTenvora::ShowModal(QWidget* parent) {
    try {
        frmAboutTenvora about(parent);
        about.Load();
        Look::CentreOnScreen(&about);
        about.exec();
        return true;
    } catch (...) {
        return false;  // the Help menu command passes the Load's error over
    }
}

void frmAboutTenvora::Load() {
    const QString iconPath = Files::AppPath(QStringLiteral("images/velmora.ico"));
    if (!QFile::exists(iconPath)) throw RunError(ErrNo::FileNotFound);
    const QIcon icon(iconPath);
    if (icon.availableSizes().isEmpty()) throw RunError(ErrNo::InvalidPicture);
    setWindowIcon(icon);

    setWindowTitle(AppTitle);
    lblVersion->setText(QStringLiteral("Version ") + AppVersionText());

    // A missing or unreadable About file leaves the box empty; the window still opens.
    RtfReader::readFile(Files::AppPath(QStringLiteral("text/About.rtf")), rtbox->document());
    rtbox->moveCursor(QTextCursor::Start);  // shown from its beginning
}

void frmAboutTenvora::cmdVelmora_Click() {
    // A browser that cannot be found or started is passed over: the About window stays as it is.
    PassOver([] {
        const QString commandLine = GetRegistryString(QStringLiteral("htmlfile\\shell\\open\\command"), QString(),
                                                      1, 0, 1, 0, 0, 0, 0, 0);
        // The command line is split into the program and its arguments and the web address goes
        // as one more argument: nothing is handed to a shell, whatever the address holds.
        QStringList arguments = Launcher::SplitCommandLine(commandLine);
        if (arguments.isEmpty()) return;  // no browser known: nothing to start
        const QString program = arguments.takeFirst();
        const QString address = AppSettings::publisherWebAddress(Files::AppFolder());
        if (!address.isEmpty()) arguments << address;
        Launcher::Start(program, arguments);
    });
}

void frmAboutTenvora::cmdOK_Click() {
    close();
}
