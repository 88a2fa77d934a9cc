#pragma once

#include <QString>

// The file system as the program uses it. Paths are relative to the application folder,
// the folder that holds the program's executable.
namespace Files {

QString AppFolder();                        // absolute, without a trailing separator
void setAppFolderForTesting(const QString& folder);  // empty restores the executable's folder
QString AppPath(const QString& relative);   // AppFolder() + "/" + relative

// True when an ordinary file (not hidden, not a folder) matches the pattern, which may hold
// the wildcards * and ? in its last part ("DataBackup/*.mgr").
bool FileMatches(const QString& pathPattern);

// Creates the folder (and its parents); raises 75 when it cannot be made.
void MakeFolder(const QString& path);

QString CurrentFolder();
void SetCurrentFolder(const QString& folder);  // raises 76 when it does not exist

// Lets the pending window events run once.
void PumpEvents();

}  // namespace Files
