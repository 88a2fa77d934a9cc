/*
 * Builds the start-up splash dialog. The constructor lays out a framed picture and text column
 * above an initializing label and a progress bar, and fixes the window size with the bar counted
 * in. Load swaps in a fresh record store, sets the caption and picture, shows the window and runs
 * RunSplashProgress, which steps the bar while waiting on the clock; ShowSplash creates, loads,
 * hides and destroys one instance. Close requests from the window system and the Escape key are
 * ignored, so the window stays until start-up hides it.
 */
#include "shell/frmSplash.h"

#include "kit/Look.h"
#include "platform/Files.h"
#include "platform/Pointer.h"
#include "kit/MessageRoads.h"
#include "kit/modGlobal.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

namespace {


// The picture the window is built with; images/tenvora.png replaces it at load.
QPixmap designedPicture() {
    // The same 200 by 150 as the picture box, so this picture is shown unscaled; a loaded file is
    // stretched to the box instead.
    QPixmap pixmap(200, 150);
    pixmap.fill(QColor(0xcf, 0xe3, 0xf7));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5d, 0x8f, 0x4e));
    p.drawRect(0, 120, 200, 30);
    p.setBrush(QColor(0x1d, 0x4f, 0x91));
    p.drawRect(40, 40, 60, 80);
    p.setBrush(QColor(0x2f, 0x6d, 0xb8));
    p.drawRect(110, 60, 50, 60);
    p.setBrush(QColor(0xf7, 0xe7, 0xb4));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) p.drawRect(48 + col * 18, 50 + row * 22, 9, 12);
        for (int col = 0; col < 2; ++col) p.drawRect(120 + col * 18, 70 + row * 16, 9, 9);
    }
    return pixmap;
}



}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(AppTitle);
    // Auto-fill with the window colour set to white paints the whole dialog white.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    fraMain = new QFrame(this);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraMain->setFrameShape(QFrame::Box);
    fraMain->setFrameShadow(QFrame::Sunken);

    imgBox = new QLabel(fraMain);
    imgBox->setObjectName(QStringLiteral("imgBox"));
    imgBox->setFixedSize(200, 150);
    imgBox->setScaledContents(true);
    imgBox->setPixmap(designedPicture());

    lblProductName = Look::MakeTextLabel(QStringLiteral("lblProductName"), QStringLiteral("Tenvora"), fraMain, 32, true);
    lblCompanyProduct = Look::MakeTextLabel(QStringLiteral("lblCompanyProduct"), QStringLiteral("Velmora"), fraMain, 14, true);
    lblVersion = Look::MakeTextLabel(QStringLiteral("lblVersion"), QStringLiteral("Version"), fraMain, 11, true,
                       Qt::AlignRight | Qt::AlignVCenter);
    // A fixed size policy keeps the label at its text width so the right alignment in the column
    // places it.
    lblVersion->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lblCompany = Look::MakeTextLabel(QStringLiteral("lblCompany"),
                       QStringLiteral("Records software for landlords and property managers"), fraMain, 8, false);
    lblCopyright = Look::MakeTextLabel(QStringLiteral("lblCopyright"), QStringLiteral("Copyright \u00A9 Velmora. All rights reserved."),
                         fraMain, 8, false);

    auto* text = new QVBoxLayout;
    text->addWidget(lblProductName);
    text->addWidget(lblCompanyProduct);
    // The stretch pushes the version and publisher lines to the bottom of the column.
    text->addStretch(1);
    text->addWidget(lblVersion, 0, Qt::AlignRight);
    text->addSpacing(6);
    text->addWidget(lblCompany);
    text->addWidget(lblCopyright);

    auto* frameLayout = new QHBoxLayout(fraMain);
    frameLayout->setContentsMargins(12, 12, 16, 12);
    frameLayout->setSpacing(16);
    frameLayout->addWidget(imgBox, 0, Qt::AlignTop);
    frameLayout->addLayout(text, 1);

    lblInit = Look::MakeTextLabel(QStringLiteral("lblInit"), QStringLiteral("Initializing..."), this, 9, true);
    proBar = new QProgressBar(this);
    proBar->setObjectName(QStringLiteral("proBar"));
    proBar->setTextVisible(false);
    proBar->setVisible(false);  // shown by Load

    auto* progress = new QHBoxLayout;
    progress->addWidget(lblInit);
    progress->addWidget(proBar, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(fraMain);
    layout->addLayout(progress);

    // Room for the bar whether or not it is shown yet: the window keeps one size.
    proBar->setVisible(true);
    // At least 560 pixels wide; the height is the layout's own with the bar visible.
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));
    proBar->setVisible(false);
}

frmSplash::~frmSplash() = default;

void frmSplash::Load() {
    // The new store takes the place of the main window's; one that cannot be made leaves that
    // one in place, and the splash goes on.
    PassOver([] { NewRecordStore(); });
    SetWindowPointer(this, Pointer::Hourglass);
    setWindowTitle(AppTitle + QStringLiteral("  -  ") + AppVersionText() +
                   QStringLiteral("    Initializing database, please wait..."));
    QPixmap picture;
    // A missing or undecodable file leaves the drawn picture, since load returns false and nothing
    // is set.
    if (picture.load(Files::AppPath(QStringLiteral("images/tenvora.png")))) imgBox->setPixmap(picture);
    proBar->setVisible(true);
    // Centred before show, at the fixed size set by the constructor.
    Look::CentreOnScreen(this);
    show();
    RunSplashProgress();
    // RunSplashProgress blocks until the bar is full; the pointer is then reset for the whole
    // screen.
    SetScreenPointer(Pointer::Default);
}

void frmSplash::RunSplashProgress() {
    proBar->setRange(0, 16);
    // Positions 0, 2 ... 16 give nine values and eight waits; the last value is set without a
    // wait, so the method returns as soon as the bar is full.
    for (int position = 0; position <= 16; position += 2) {
        proBar->setValue(position);
        if (position < 16) WaitSeconds(0);
    }
    SetWindowPointer(this, Pointer::Default);
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // The user has no way to close it; start-up unloads it.
    if (event->spontaneous()) event->ignore();
    else QDialog::closeEvent(event);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // QDialog's own Escape handling would reject and hide the dialog.
    if (event->key() == Qt::Key_Escape) return;  // no cancel while start-up runs
    QDialog::keyPressEvent(event);
}

void ShowSplash() {
    // Owned by a unique_ptr with no parent, so the dialog is destroyed as ShowSplash returns,
    // after Load has returned with the bar full.
    auto splash = std::make_unique<frmSplash>();
    splash->Load();
    splash->hide();  // unloaded; the instance is released when it leaves this scope
}
