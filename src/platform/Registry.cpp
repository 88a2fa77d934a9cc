/*
 * Holds registry values in one process-wide map keyed by root, lower-cased key path and
 * lower-cased value name. The map is filled lazily with the built-in browser entry on the first
 * read or write.
 */
#include "platform/Registry.h"

#include "platform/Launcher.h"

#include <QMap>

namespace Registry {

namespace {
struct Key {
    Root root;
    QString path;   // lower case: key paths are matched without regard to case
    QString value;  // lower case
    bool operator<(const Key& o) const {
        // std::tie orders by root, then path, then value name, which gives QMap the strict
        // ordering it needs.
        return std::tie(root, path, value) < std::tie(o.root, o.path, o.value);
    }
};

QMap<Key, QByteArray>& values() {
    static QMap<Key, QByteArray> map;
    return map;
}

bool& defaultsLoaded() {
    static bool loaded = false;
    return loaded;
}

Key keyOf(Root root, const QString& keyPath, const QString& valueName) {
    return {root, keyPath.toLower(), valueName.toLower()};
}

void loadDefaults() {
    if (defaultsLoaded()) return;
    // The flag is set before the opener is asked, so an empty answer is not asked for again on
    // later calls.
    defaultsLoaded() = true;
    const QString opener = Launcher::DesktopOpener();
    if (!opener.isEmpty())
        values().insert(keyOf(Root::ClassesRoot, QStringLiteral("htmlfile\\shell\\open\\command"), QString()),
                        opener.toUtf8() + '\0');
}
}  // namespace

std::optional<QByteArray> ReadValue(Root root, const QString& keyPath, const QString& valueName) {
    loadDefaults();
    if (root == Root::None) return std::nullopt;
    const auto it = values().constFind(keyOf(root, keyPath, valueName));
    if (it == values().constEnd()) return std::nullopt;
    return *it;
}

void SetValue(Root root, const QString& keyPath, const QString& valueName, const QByteArray& data) {
    loadDefaults();
    values().insert(keyOf(root, keyPath, valueName), data);
}

void Clear() {
    values().clear();
    // Marks the defaults as loaded so that later calls do not refill the built-in value;
    // RestoreDefaults clears this flag instead.
    defaultsLoaded() = true;
}

void RestoreDefaults() {
    values().clear();
    defaultsLoaded() = false;
}

}  // namespace Registry
