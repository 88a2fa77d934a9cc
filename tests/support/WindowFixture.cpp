#include "support/WindowFixture.h"

#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QApplication>

void WindowFixture::SetUp() {
    folder = std::make_unique<TempAppFolder>(withDatabase_);
    CompanySettings.Business = business_;
    savedLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    boxes = std::make_unique<MsgRecorder>();
}

void WindowFixture::TearDown() {
    settle();
    boxes.reset();
    folder.reset();
    CompanySettings = {};
    SetScreenPointer(Pointer::Default);
    QLocale::setDefault(savedLocale_);
}

void WindowFixture::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}
