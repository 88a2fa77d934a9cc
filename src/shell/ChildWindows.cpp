// The child windows the main window's commands open, by class name.
#include "property/frmAddBuilding.h"
#include "property/frmUpdateBuilding.h"
#include "shell/frmMain.h"

#include <QHash>

std::function<QWidget*()> ChildWindowFactory(const QString& name) {
    static const QHash<QString, std::function<QWidget*()>> factories = {
        {"frmAddBuilding", [] { return new frmAddBuilding; }},
        {"frmUpdateBuilding", [] { return new frmUpdateBuilding; }},
    };
    return factories.value(name);
}
