#pragma once

#include "shell/CompanyWindow.h"

// The company update window: a child of the main window that shows the stored company record,
// lets the user change it and writes it back.
class frmUpdateConfig : public CompanyWindow {
    Q_OBJECT
public:
    explicit frmUpdateConfig(QWidget* parent = nullptr);

    // Fills the fields from the store; the tax rate comes from CompanySettings.
    void LoadCompany();

protected:
    bool storeCompany(const QStringList& fields, float taxRate, float lateFee, std::int16_t terms) override;
    void onReload() override;  // LoadCompany
};
