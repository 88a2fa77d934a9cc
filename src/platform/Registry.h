#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A small registry of text values under root keys. The one value the program reads, the
// default web browser's command line under the classes root, answers with the desktop's
// opener; tests seed values of their own.
namespace Registry {

enum class Root { None = 0, ClassesRoot, CurrentConfig, CurrentUser, DynData, LocalMachine, PerformanceData, Users };

// The stored data of the value (its text with the terminating zero), or nothing when the
// root, the key or the value is missing.
std::optional<QByteArray> ReadValue(Root root, const QString& keyPath, const QString& valueName);

// Seeding for tests: the value's raw data, terminating zero included.
void SetValue(Root root, const QString& keyPath, const QString& valueName, const QByteArray& data);
void Clear();            // removes every value, including the built-in one
void RestoreDefaults();  // back to the built-in browser value

}  // namespace Registry
