// The child windows the main window's commands open, by class name.
#include "shell/frmMain.h"

#include <QHash>

std::function<QWidget*()> ChildWindowFactory(const QString& name) {
    static const QHash<QString, std::function<QWidget*()>> factories = {
    };
    return factories.value(name);
}
