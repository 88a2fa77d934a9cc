#pragma once

// What the contractor and order window tests share beside the main-window fixture: contractors
// seeded and read back through a second connection, and a store whose contractor operations can
// be made to refuse or to fail.

#include "kit/DataWindow.h"
#include "maintenance/ContractorRecord.h"
#include "store/IRecordStore.h"
#include "support/Fixtures.h"
#include "support/ForwardingStore.h"
#include "support/WindowFixture.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

inline const QString kBusiness = QStringLiteral("Harbor Lane Rentals");

// The real store with a log of every call by name; a contractor operation or the counter can
// be made to refuse (answer False), to raise, or (a counter) to answer without a row.
class ContractorStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;

    enum class Mode { Refuse, Raise, NoRow };
    struct Failure {
        Mode mode;
        int number;
        QString description;
    };
    static Failure refuse() { return {Mode::Refuse, 0, QString()}; }
    static Failure raise(int number, const QString& description) { return {Mode::Raise, number, description}; }
    static Failure noRow() { return {Mode::NoRow, 0, QString()}; }
    // Applies to every store made while it is set (windows make a new one when they load).
    static QHash<QString, Failure>& failing();

    Recordset GetNewContractorID() override;
    Recordset GetNewWorkOrderID() override;
    bool AddContractor(const Texts& fields) override;
    bool UpdateContractor(const Texts& fields) override;
    bool DeleteContractor(const QString& id) override;

private:
    // True when the operation is to refuse; raises when it is to raise.
    static bool refuses(const QString& operation);
    // A counter's answer: without a row, raised, or the real one.
    Recordset counter(const QString& operation, const QString& field, const std::function<Recordset()>& real);
};

class ContractorTest : public MainWindowFixture {
protected:
    ContractorTest() : MainWindowFixture(kBusiness) {}
    void SetUp() override;
    void TearDown() override;

    // Every stored contractor in the store's order, each row its 19 columns by name.
    QList<QVariantMap> storedContractors() const;
    // A contractor put into the database through the second connection: the 19 columns in
    // order; columns not given are empty.
    void seedContractor(const QStringList& columns) const;
    void setContractorCounter(const QVariant& value) const;

    // The calls made to the store since the override was made, by name.
    QStringList calls() const { return store ? store->calls() : QStringList(); }

    std::unique_ptr<StoreOverride<ContractorStore>> store;
};

// A complete contractor as typed into txtBox(0) .. txtBox(12).
QStringList ValidContractorBoxes();
// The field that shows the focus: a drop-down list whose inner editor holds it counts as the list.
QWidget* FocusedField();
