#pragma once

#include <functional>

// Start-up: the process's entry routine and its helpers.

// Runs when the process starts: loads the record-store library, finds the database, offers the
// backup, loads the company settings (or runs the first-run window), shows the splash window and
// then the main window.
void StartProgram();
// True when rent/zel.mgr is in the application folder (or when the test itself fails); makes the
// application folder the current folder first.
bool DatabaseExists();
// Asks whether to back the database up and, on Yes, copies it to DataBackup/zel.mgr.
void OfferStartupBackup();
// Copies the database over the existing backup; false (after the error box) when it failed.
bool CopyDatabaseToBackup();
// Reads the company record into CompanySettings, or runs the first-run window when there is none.
// A store error is not a first run: it is raised to the caller.
void LoadCompanySettings();

// Tests may stand in for the first-run company window (shown modally; it returns once the
// company record is stored); without one, start-up shows the real window.
using FirstRunWindow = std::function<void()>;
void setFirstRunWindow(FirstRunWindow show);
// Tests may stand in for the splash window (loading it shows it and runs its progress display;
// it is gone on return); without one, start-up shows the real splash window.
using SplashWindow = std::function<void()>;
void setSplashWindow(SplashWindow show);

// Tests: destroys the main window start-up made.
void CloseMainWindowForTesting();
