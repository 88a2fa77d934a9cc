// The child windows the main window's commands open, by class name.
#include "shell/frmMain.h"

#include "accounting/frmAddInvoice.h"
#include "accounting/frmAddPayment.h"
#include "kit/DataWindow.h"
#include "maintenance/frmAddChangeOrder.h"
#include "maintenance/frmAddContractor.h"
#include "maintenance/frmAddWorkOrder.h"
#include "maintenance/frmCloseWorkOrder.h"
#include "maintenance/frmUpdateContractor.h"
#include "property/frmAddBuilding.h"
#include "property/frmAddUnit.h"
#include "property/frmUpdateBuilding.h"
#include "property/frmUpdateUnit.h"
#include "shell/frmDeleteUsers.h"
#include "shell/frmUpdateConfig.h"
#include "tenancy/frmAddCloseOut.h"
#include "tenancy/frmAddRenter.h"
#include "tenancy/frmUpdateRenter.h"

#include <QHash>

// Gives the creator for a window class name. An unknown name gets an empty std::function, which
// callers must test before calling.
std::function<DataWindow*()> ChildWindowFactory(const QString& name) {
    // The static table is built once, on the first call. Each call of a returned creator makes a
    // new window with no parent.
    static const QHash<QString, std::function<DataWindow*()>> factories = {
        {"frmAddBuilding", [] { return new frmAddBuilding; }},
        {"frmUpdateBuilding", [] { return new frmUpdateBuilding; }},
        {"frmUpdateConfig", [] { return new frmUpdateConfig; }},
        {"frmDeleteUsers", [] { return new frmDeleteUsers; }},
        {"frmAddUnit", [] { return new frmAddUnit; }},
        {"frmUpdateUnit", [] { return new frmUpdateUnit; }},
        {"frmAddInvoice", [] { return new frmAddInvoice; }},
        {"frmAddPayment", [] { return new frmAddPayment; }},
        {"frmAddCloseOut", [] { return new frmAddCloseOut; }},
        {"frmAddContractor", [] { return new frmAddContractor; }},
        {"frmUpdateContractor", [] { return new frmUpdateContractor; }},
        {"frmAddWorkOrder", [] { return new frmAddWorkOrder; }},
        {"frmAddChangeOrder", [] { return new frmAddChangeOrder; }},
        {"frmAddRenter", [] { return new frmAddRenter; }},
        {"frmUpdateRenter", [] { return new frmUpdateRenter; }},
        {"frmCloseWorkOrder", [] { return new frmCloseWorkOrder; }},
    };
    // QHash::value default-constructs the result for a missing key, which is how unknown names end
    // up empty.
    return factories.value(name);
}
