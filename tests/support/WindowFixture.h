#pragma once

// The fixture of every window test: a new application folder (with a new database unless told
// otherwise), the business name in CompanySettings, United States formats, message boxes
// answered from a script and recorded, and afterwards the default pointer and everything put
// back as it was.

#include "support/Fixtures.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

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
