// The child windows the main window's commands open, by class name.
#include "property/frmAddUnit.h"
#include "property/frmUpdateUnit.h"
#include "shell/frmMain.h"

#include <QHash>

std::function<QWidget*()> ChildWindowFactory(const QString& name) {
    static const QHash<QString, std::function<QWidget*()>> factories = {
        {"frmAddUnit", [] { return new frmAddUnit; }},
        {"frmUpdateUnit", [] { return new frmUpdateUnit; }},
    };
    return factories.value(name);
}
