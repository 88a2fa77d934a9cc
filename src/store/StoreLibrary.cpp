#include "store/StoreLibrary.h"

#include "platform/RunError.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace StoreLibrary {

namespace {
struct Loaded {
    void* handle = nullptr;
    QString path;
    CreateRecordStoreFn create = nullptr;
};
Loaded& loaded() {
    static Loaded l;
    return l;
}
}  // namespace

bool Load(const QString& absolutePath) {
    const QFileInfo info(absolutePath);
    if (!info.isAbsolute() || !info.isFile()) return false;
    const QString path = info.canonicalFilePath();
    if (loaded().handle && loaded().path == path) return true;
    Unload();
    // An absolute path: the loader's search path and the current folder play no part.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    auto create = reinterpret_cast<CreateRecordStoreFn>(dlsym(handle, kCreateRecordStoreSymbol));
    if (!create) {
        dlclose(handle);
        return false;
    }
    loaded() = {handle, path, create};
    return true;
}

bool IsLoaded() {
    return loaded().create != nullptr;
}

void Unload() {
    // The library stays mapped: stores it made may still be alive in callers' hands.
    loaded() = {};
}

std::unique_ptr<IRecordStore> Create(const QString& appFolder) {
    if (!IsLoaded()) throw RunError(ErrNo::CannotCreateObject);
    IRecordStore* store = loaded().create(appFolder.toUtf8().constData());
    if (!store) throw RunError(ErrNo::CannotCreateObject);
    return std::unique_ptr<IRecordStore>(store);
}

}  // namespace StoreLibrary
