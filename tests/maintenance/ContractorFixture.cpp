#include "ContractorFixture.h"

#include "platform/Pointer.h"
#include "reports/Reports.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>

QHash<QString, ContractorStore::Failure>& ContractorStore::failing() {
    static QHash<QString, Failure> f;
    return f;
}

bool ContractorStore::refuses(const QString& operation) {
    const auto it = failing().constFind(operation);
    if (it == failing().cend()) return false;
    if (it->mode == Mode::Raise) throw RunError(it->number, it->description);
    return it->mode == Mode::Refuse;
}

Recordset ContractorStore::counter(const QString& operation, const QString& field,
                                   const std::function<Recordset()>& real) {
    const auto it = failing().constFind(operation);
    if (it != failing().cend() && it->mode == Mode::NoRow) {
        real();  // logged
        return Recordset({field}, {});
    }
    refuses(operation);
    return real();
}

Recordset ContractorStore::GetNewContractorID() {
    return counter(QStringLiteral("GetNewContractorID"), QStringLiteral("NewContractorID"),
                   [this] { return ForwardingStore::GetNewContractorID(); });
}

Recordset ContractorStore::GetNewWorkOrderID() {
    return counter(QStringLiteral("GetNewWorkOrderID"), QStringLiteral("NewWorkOrderID"),
                   [this] { return ForwardingStore::GetNewWorkOrderID(); });
}

bool ContractorStore::AddContractor(const Texts& fields) {
    if (refuses(QStringLiteral("AddContractor"))) return false;
    return ForwardingStore::AddContractor(fields);
}

bool ContractorStore::UpdateContractor(const Texts& fields) {
    if (refuses(QStringLiteral("UpdateContractor"))) return false;
    return ForwardingStore::UpdateContractor(fields);
}

bool ContractorStore::DeleteContractor(const QString& id) {
    if (refuses(QStringLiteral("DeleteContractor"))) return false;
    return ForwardingStore::DeleteContractor(id);
}

QStringList ValidContractorBoxes() {
    return {"Ace Plumbing", "12 Elm St", "Suite 4", "Springfield", "IL", "62704", "USA",
            "555-0100",     "Pat Smith", "555-0101", "L-77", "P-88", "Acme Mutual"};
}

QWidget* FocusedField() {
    QWidget* f = QApplication::focusWidget();
    while (f && f->parentWidget() && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
    return f;
}

void ContractorTest::SetUp() {
    folder = std::make_unique<TempAppFolder>();
    CompanySettings.Business = kBusiness;
    boxes = std::make_unique<MsgRecorder>();
    ContractorStore::failing().clear();
    store = std::make_unique<StoreOverride<ContractorStore>>();
}

void ContractorTest::TearDown() {
    main.reset();
    ReleaseAllReports();
    settle();
    store.reset();
    ContractorStore::failing().clear();
    boxes.reset();
    CompanySettings = {};
    SetScreenPointer(Pointer::Default);
    folder.reset();
}

DataWindow* ContractorTest::openByMenu(const QString& action, const QString& window) {
    if (!main) {
        main = std::make_unique<frmMain>();
        main->resize(1400, 1000);
        main->show();
        QApplication::setActiveWindow(main.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    QAction* command = main->findChild<QAction*>(action);
    EXPECT_NE(command, nullptr) << action.toStdString();
    if (!command) return nullptr;
    command->trigger();
    QApplication::processEvents();
    return qobject_cast<DataWindow*>(child(window));
}

QWidget* ContractorTest::child(const QString& window) const {
    return main ? main->child(window) : nullptr;
}

void ContractorTest::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QList<QVariantMap> ContractorTest::storedContractors() const {
    Recordset rows = folder->openSecondConnection().query("SELECT * FROM tblContractors ORDER BY rowid");
    QList<QVariantMap> out;
    for (const QVariantList& row : rows.rows()) {
        QVariantMap m;
        for (int c = 0; c < rows.columns().size(); ++c) m.insert(rows.columns()[c], row.value(c));
        out << m;
    }
    return out;
}

void ContractorTest::seedContractor(const QStringList& columns) const {
    QVariantList values;
    for (int c = 0; c < ContractorRecord::kColumnCount; ++c) values << columns.value(c);
    folder->openSecondConnection().exec(
        "INSERT INTO tblContractors (ContractorID, Contractor, Add1, Add2, City, State, Zip, Country, Phone1,"
        " Agent, Phone2, Licensed, LicenseNo, Permit, PermitNo, Bonded, Insured, InsuranceCo, Specialty)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}

void ContractorTest::setContractorCounter(const QVariant& value) const {
    folder->openSecondConnection().exec("UPDATE tblCounters SET NewContractorID = ?", {value});
}
