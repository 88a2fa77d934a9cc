#pragma once

#include "store/IRecordStore.h"

#include <QString>
#include <memory>

// Loading the record-store library of the application folder and creating stores through
// the factory it exports, in place of registering a component and creating it by class.
namespace StoreLibrary {

inline constexpr char kFileName[] = "Tenvora.so";

// Loads the library by its absolute path; false (and nothing loaded) when that fails.
// A library already loaded from the same path is kept.
bool Load(const QString& absolutePath);
bool IsLoaded();
void Unload();  // for tests

// A new store for the application folder; raises 429 when the library is not loaded or
// its factory fails.
std::unique_ptr<IRecordStore> Create(const QString& appFolder);

}  // namespace StoreLibrary
