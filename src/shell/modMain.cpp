#include "shell/modMain.h"

#include "platform/Files.h"
#include "platform/Pointer.h"
#include "reports/dataReport.h"
#include "store/modGlobal.h"

#include <QDir>
#include <cstdio>
#include <unistd.h>

namespace {
EndProgramHook& endHook() {
    static EndProgramHook hook;
    return hook;
}
}  // namespace

void setEndProgramHook(EndProgramHook hook) {
    endHook() = std::move(hook);
}

void EndProgram() {
    // Every step is passed over when it fails; the process ends at the last one.
    try {
        std::fflush(nullptr);
    } catch (...) {
    }
    try {
        if (dataReport && dataReport->connectionCount() > 0) dataReport.reset();
    } catch (...) {
    }
    try {
        RecordStore.reset();  // closes the database cleanly
    } catch (...) {
    }
    try {
        ReportConnection.reset();
    } catch (...) {
    }
    try {
        QDir::setCurrent(Files::AppFolder());
    } catch (...) {
    }
    try {
        SetScreenPointer(Pointer::Default);
    } catch (...) {
    }
    if (endHook()) {
        endHook()();
        return;
    }
    std::fflush(nullptr);
    _exit(0);
}

void StartProgram() {}
bool DatabaseExists() { return false; }
void OfferStartupBackup() {}
bool CopyDatabaseToBackup() { return false; }
void LoadCompanySettings() {}
