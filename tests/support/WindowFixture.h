#pragma once

// The fixture of every window test: a new application folder (with a new database unless told
// otherwise), the business name in CompanySettings, United States formats, message boxes
// answered from a script and recorded, and afterwards the default pointer and everything put
// back as it was.

#include "support/Fixtures.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

class DataWindow;
class QWidget;
class frmMain;

class WindowFixture : public ::testing::Test {
protected:
    explicit WindowFixture(QString business = QStringLiteral("Elm Court Rentals"), bool withDatabase = true)
        : business_(std::move(business)), withDatabase_(withDatabase) {}

    void SetUp() override;
    void TearDown() override;
    // Deletes what is waiting to be deleted (closed windows) and lets pending events run.
    static void settle();

    std::unique_ptr<TempAppFolder> folder;
    std::unique_ptr<MsgRecorder> boxes;

private:
    QString business_;
    bool withDatabase_;
    QLocale savedLocale_;
};

// A window fixture whose windows open as a user opens them: by their command in the main
// window, which is made, shown and activated on the first opening and gone after the test.
class MainWindowFixture : public WindowFixture {
protected:
    explicit MainWindowFixture(QString business = QStringLiteral("Elm Court Rentals"));
    ~MainWindowFixture() override;
    void TearDown() override;

    // The main window, made, shown and activated on its first use.
    frmMain& mainWindow();
    // The child window of that class opened by the menu command `action`, or null.
    DataWindow* openByMenu(const QString& action, const QString& window);
    // The child window of that class in the main window, or null.
    QWidget* child(const QString& window) const;
    // The rows of a query through a second connection, each row its columns by name.
    QList<QVariantMap> storedRows(const char* sqlText) const;

    std::unique_ptr<frmMain> main;
};
