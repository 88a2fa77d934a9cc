/*
 * Lets contractor and order window tests make chosen store operations refuse, raise, or (for the
 * two counters) return no row, while every other call reaches the real store. The failure table is
 * a function-local static keyed by operation name, so every store made during a test sees the same
 * entries. ContractorTest clears the table at both ends of each test, and it tears down the
 * windows and reports before the store override. Rows are seeded and read back through a second
 * database connection.
 */
#include "ContractorFixture.h"

#include "reports/Reports.h"
#include "shell/frmMain.h"
#include "kit/modGlobal.h"

#include <QApplication>
#include <QComboBox>

// One table for the whole process: entries set by a test reach stores that windows create later,
// and they persist until cleared.
QHash<QString, ContractorStore::Failure>& ContractorStore::failing() {
    static QHash<QString, Failure> f;
    return f;
}

// A missing entry and NoRow both answer false, so NoRow has no effect on non-counter operations;
// Raise never returns.
bool ContractorStore::refuses(const QString& operation) {
    const auto it = failing().constFind(operation);
    if (it == failing().cend()) return false;
    if (it->mode == Mode::Raise) throw RunError(it->number, it->description);
    return it->mode == Mode::Refuse;
}

// NoRow still calls the real counter so the call is logged, then returns one column named field
// with no rows. Otherwise the result of refuses() is dropped: Raise throws, but Refuse yields the
// real answer.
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
    // A refusal returns false before forwarding, so the stored row is left as it was.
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
    MainWindowFixture::SetUp();
    // Cleared before the override is made, so no entry left by an earlier test can apply.
    ContractorStore::failing().clear();
    store = std::make_unique<StoreOverride<ContractorStore>>();
}

void ContractorTest::TearDown() {
    // The windows and the reports go before the store they use.
    main.reset();
    ReleaseAllReports();
    settle();
    store.reset();
    ContractorStore::failing().clear();
    MainWindowFixture::TearDown();
}

QList<QVariantMap> ContractorTest::storedContractors() const {
    return storedRows("SELECT * FROM tblContractors ORDER BY rowid");
}

void ContractorTest::seedContractor(const QStringList& columns) const {
    QVariantList values;
    // Binds exactly kColumnCount values, and columns.value(c) yields a default QString past the
    // list's end; seedContractor({"C-1", "Ace Plumbing"}) sets only the ID and the name.
    for (int c = 0; c < ContractorRecord::kColumnCount; ++c) values << columns.value(c);
    folder->openSecondConnection().exec(
        "INSERT INTO tblContractors (ContractorID, Contractor, Add1, Add2, City, State, Zip, Country, Phone1,"
        " Agent, Phone2, Licensed, LicenseNo, Permit, PermitNo, Bonded, Insured, InsuranceCo, Specialty)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}

void ContractorTest::setContractorCounter(const QVariant& value) const {
    // No WHERE clause, so every counter row gets the value.
    folder->openSecondConnection().exec("UPDATE tblCounters SET NewContractorID = ?", {value});
}
