#pragma once

// Start-up: the process's entry routine and its helpers.
void StartProgram();
bool DatabaseExists();
void OfferStartupBackup();
bool CopyDatabaseToBackup();
void LoadCompanySettings();
