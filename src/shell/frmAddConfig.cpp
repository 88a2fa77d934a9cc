#include "shell/frmAddConfig.h"

#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "platform/MsgBox.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>

frmAddConfig::frmAddConfig(QWidget* parent)
    : CompanyWindow(false,
                    QStringLiteral("Company Information has been saved! ") +
                        QStringLiteral("Click OK to continue loading ") + AppTitle,
                    QStringLiteral("Company Information was not saved! "), parent) {
    // A window of its own: a fixed dialog frame, no minimize or maximize button, no icon. A
    // window without a parent stays out of the task bar only as a tool window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon());
    addButtons({Button::Save, Button::Clear, Button::Exit});

    PassOver([] { NewRecordStore(); });
    SetWindowPointer(this, Pointer::Hourglass);
    PassOver([this] { rates_->selectIndex(0); });
    SetWindowPointer(this, Pointer::Default);
    setFixedSize(fixedSize());
}

void frmAddConfig::ShowFirstRun() {
    frmAddConfig window;
    window.setWindowModality(Qt::ApplicationModal);
    Look::CentreOnScreen(&window);
    window.show();
    SetScreenPointer(Pointer::Default);
    QEventLoop loop;
    QObject::connect(&window, &frmAddConfig::destroyed, &loop, &QEventLoop::quit);
    // The showing returns once the window has hidden itself (or the program was ended).
    while (window.isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

bool frmAddConfig::storeCompany(const QStringList& fields, float taxRate, float lateFee, std::int16_t terms) {
    return Store().AddCompany(fields, taxRate, lateFee, terms);
}

void frmAddConfig::closeWindow() {
    // Reached also after a refusal, where the end of the program is observed (tests): the close
    // prompt does not come then.
    hide();
}

void frmAddConfig::onExit() {
    PassOver([this] { close(); });
}

void frmAddConfig::closeEvent(QCloseEvent* event) {
    if (ended_) {
        event->accept();
        return;
    }
    const Msg::Answer answer =
        Msg::Box(QStringLiteral("This form must be completed before Tenvora can continue! ") + QStringLiteral("\n\n") +
                     QStringLiteral("Do you want to close the Tenvora program now? "),
                 Msg::YesNo | Msg::Question | Msg::Default2, QStringLiteral("Continue or Exit"));
    if (answer != Msg::Yes) {
        event->ignore();
        return;
    }
    event->accept();
    ended_ = true;
    EndProgram();
}
