#pragma once

#include "shell/CompanyWindow.h"

// The first-run company window: a window of its own, shown modally by start-up while the store
// holds no company record. It is left by storing the record (it hides itself and start-up goes
// on) or by ending the program; every way of closing it asks first.
class frmAddConfig : public CompanyWindow {
    Q_OBJECT
public:
    explicit frmAddConfig(QWidget* parent = nullptr);

    // Start-up's first-run step: shows the window modally; returns once it has hidden itself.
    static void ShowFirstRun();

    // The window hides itself when its work is done, and start-up goes on.
    void closeWindow() override;

protected:
    bool storeCompany(const QStringList& fields, float taxRate, float lateFee, std::int16_t terms) override;
    // Exit closes the window, and the close prompt decides.
    void onExit() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool ended_ = false;  // the program was ended from this window
};
