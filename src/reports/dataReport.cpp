/*
 * Holds the reports' data environment: a fixed table of seventeen named SQL commands, and one
 * lazily made global instance that owns a read-only connection and a recordset per command. run()
 * finds a command by name without regard to case and opens the connection on first use. It binds
 * the identifier for parameter commands, then reads every row into memory, turning ISO text in
 * known date columns into QDate and sharing repeated strings. The rows become a ReportRows,
 * grouped by the key column for grouping commands, and replace the command's recordset.
 * recordset() hands back the stored rows under the command's own spelling of the name.
 */
#include "reports/dataReport.h"

#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/RunError.h"

#include <QDate>
#include <QSet>

// Owned by this pointer; DataReport() fills it on first call, and it stays null until then.
std::unique_ptr<DataReportEnvironment> dataReport;

namespace {

// The columns two tables share come out under table-qualified names; the rest bare.
#define TWO_TABLE_ADDRESS(t)                                                                     \
    t ".Add1 AS \"" t ".Add1\", " t ".Add2 AS \"" t ".Add2\", " t ".City AS \"" t ".City\", " t \
    ".State AS \"" t ".State\", " t ".Zip AS \"" t ".Zip\", "
// IFNULL keeps a missing part from making the whole CompanyAddress null, since SQLite's || yields
// null when any operand is null. For example, City 'Springfield', null State and Zip '12345' give
// "Springfield,   12345".
#define COMPANY_COLUMNS                                                                          \
    "tblConfig.Business AS Business, " TWO_TABLE_ADDRESS("tblConfig")                             \
    "tblConfig.Email AS Email, "                                                                  \
    "(IFNULL(tblConfig.City, '') || ', ' || IFNULL(tblConfig.State, '') || '  ' || "              \
    "IFNULL(tblConfig.Zip, '')) AS CompanyAddress "

// tblConfig is listed without a join condition, so each matched invoice row comes back once per
// tblConfig row, carrying the company columns.
const char kInvoiceSql[] =
    "SELECT tblInvoices.InvoiceNo AS InvoiceNo, tblInvoices.InvoiceDate AS InvoiceDate, "
    "tblInvoices.Renter AS Renter, " TWO_TABLE_ADDRESS("tblInvoices")
    "tblInvoices.Country AS Country, tblInvoices.OldBal AS OldBal, tblInvoices.Deposit AS Deposit, "
    "tblInvoices.RentRate AS RentRate, tblInvoices.PetFee AS PetFee, tblInvoices.SetupFee AS SetupFee, "
    "tblInvoices.CreditCheckFee AS CreditCheckFee, tblInvoices.OtherFee AS OtherFee, "
    "tblInvoices.ParkingFee AS ParkingFee, tblInvoices.LateFee AS LateFee, "
    "tblInvoices.SubTotal AS SubTotal, tblInvoices.Tax AS Tax, tblInvoices.BalDue AS BalDue, "
    "tblInvoices.UtilitiesFee AS UtilitiesFee, " COMPANY_COLUMNS
    "FROM tblInvoices, tblConfig WHERE tblInvoices.InvoiceID = ?";

const char kPaymentsSql[] =
    "SELECT tblPayments.PayID AS PayID, tblPayments.PayDate AS PayDate, "
    "tblPayments.InvoiceID AS InvoiceID, tblPayments.Renter AS Renter, " TWO_TABLE_ADDRESS("tblPayments")
    "tblPayments.Country AS Country, tblPayments.OldBal AS OldBal, tblPayments.Deposit AS Deposit, "
    "tblPayments.RentRate AS RentRate, tblPayments.PetFee AS PetFee, tblPayments.PayAmount AS PayAmount, "
    "tblPayments.SetupFee AS SetupFee, tblPayments.CreditCheckFee AS CreditCheckFee, "
    "tblPayments.AmtDue AS AmtDue, tblPayments.OtherFee AS OtherFee, tblPayments.PayType AS PayType, "
    "tblPayments.ParkingFee AS ParkingFee, tblPayments.LateFee AS LateFee, "
    "tblPayments.SubTotal AS SubTotal, tblPayments.Tax AS Tax, tblPayments.BalDue AS BalDue, "
    "tblPayments.UtilitiesFee AS UtilitiesFee, " COMPANY_COLUMNS
    "FROM tblPayments, tblConfig WHERE tblPayments.PayID = ?";

// The column list shared by the work-order and change-order statements, so both reports read the
// same names.
#define ORDER_COLUMNS(t)                                                                          \
    t ".Building AS Building, " t ".Unit AS Unit, " t ".UnitType AS UnitType, " t                 \
    ".JobType AS JobType, " t ".StartDate AS StartDate, " t ".Contractor AS Contractor, " t        \
    ".WODate AS WODate, " t ".Hours AS Hours, " t ".HrRate AS HrRate, " t ".Labor AS Labor, " t    \
    ".Materials AS Materials, " t ".Other AS Other, " t ".WOTotal AS WOTotal, " t                  \
    ".Description AS Description "

// Same cross product with tblConfig as the invoice statement; the one "?" takes the work-order
// identifier.
const char kWorkOrderSql[] =
    "SELECT tblConfig.Business AS Business, tblWorkOrders.WorkOrderID AS WorkOrderID, "
    ORDER_COLUMNS("tblWorkOrders") "FROM tblConfig, tblWorkOrders WHERE tblWorkOrders.WorkOrderID = ?";

const char kChangeOrderSql[] =
    "SELECT tblConfig.Business AS Business, tblChangeOrders.ChangeOrderID AS ChangeOrderID, "
    "tblChangeOrders.WorkOrderID AS WorkOrderID, " ORDER_COLUMNS("tblChangeOrders")
    "FROM tblConfig, tblChangeOrders WHERE tblChangeOrders.ChangeOrderID = ?";

// Text sort keys compare without regard to case; equal keys keep the order of storing.
const QList<ReportCommand> kCommands = {
    {"cmdBuildings", ReportCommand::Kind::Plain, "SELECT * FROM tblBuildings ORDER BY rowid", {}},
    {"cmdUnitsByBuilding_Grouping", ReportCommand::Kind::Grouping,
     "SELECT * FROM tblUnits ORDER BY UnitID COLLATE NOCASE, rowid", "Building"},
    {"cmdUnitsVacantInService", ReportCommand::Kind::Plain,
     "SELECT * FROM tblUnits WHERE Vacant = 'YES' AND InService = 'YES' ORDER BY Building COLLATE NOCASE, rowid", {}},
    {"cmdUnitsVacantOutOfService", ReportCommand::Kind::Plain,
     "SELECT * FROM tblUnits WHERE Vacant = 'YES' AND InService = 'NO' ORDER BY Building COLLATE NOCASE, rowid", {}},
    {"cmdOccupiedUnitsByBuilding_Grouping", ReportCommand::Kind::Grouping,
     "SELECT * FROM tblUnits WHERE Vacant = 'NO' AND InService = 'YES' ORDER BY rowid", "Building"},
    {"cmdVacantUnitsByBuilding_Grouping", ReportCommand::Kind::Grouping,
     "SELECT * FROM tblUnits WHERE Vacant = 'YES' ORDER BY rowid", "Building"},
    {"cmdUnitsByType_Grouping", ReportCommand::Kind::Grouping,
     "SELECT * FROM tblUnits ORDER BY Building COLLATE NOCASE, rowid", "UnitType"},
    {"cmdOpenWorkOrders", ReportCommand::Kind::Plain,
     "SELECT * FROM tblWorkOrders WHERE IsOpenOrder = 'YES' ORDER BY WorkOrderID COLLATE NOCASE, rowid", {}},
    {"cmdOpenChangeOrders", ReportCommand::Kind::Plain,
     "SELECT * FROM tblChangeOrders WHERE IsOpenOrder = 'YES' ORDER BY rowid", {}},
    {"cmdRenters", ReportCommand::Kind::Plain, "SELECT * FROM tblRenters ORDER BY LName COLLATE NOCASE, rowid", {}},
    {"cmdContractors", ReportCommand::Kind::Plain,
     "SELECT * FROM tblContractors ORDER BY Contractor COLLATE NOCASE, Specialty COLLATE NOCASE, rowid", {}},
    {"cmdBalDue", ReportCommand::Kind::Plain, "SELECT * FROM tblRenters WHERE BalDue > 0.00 ORDER BY rowid", {}},
    {"cmdInvoice", ReportCommand::Kind::Parameter, kInvoiceSql, {}},
    {"cmdPayments", ReportCommand::Kind::Parameter, kPaymentsSql, {}},
    {"cmdWorkOrder", ReportCommand::Kind::Parameter, kWorkOrderSql, {}},
    {"cmdChangeOrder", ReportCommand::Kind::Parameter, kChangeOrderSql, {}},
    {"cmdRenterProfile", ReportCommand::Kind::Parameter, "SELECT * FROM tblRenters WHERE RenterID = ?", {}},
};

// The columns the store keeps as ISO dates (yyyy-MM-dd); the reports read them as dates.
const QSet<QString> kDateColumns = {"invoicedate", "paydate",    "startdate",   "wodate",    "dob",
                                    "moveindate",  "lastpaydate", "closedate", "origwodate"};

// Equal texts of one column share one string: a long list repeats a few values ("YES", a
// building, a unit type) row after row. A column whose texts all differ (identifiers) takes
// no more to share once it holds that many.
class SharedTexts {
public:
    // A text already held comes back as the held copy, so equal cells share one QString buffer.
    // Once the set reaches its limit, new texts are returned as given, while texts already in the
    // set are still matched.
    QString share(const QString& text) {
        const auto it = texts_.constFind(text);
        if (it != texts_.cend()) return *it;
        if (texts_.size() < kMostTexts) texts_.insert(text);
        return text;
    }

private:
    // The limit on distinct texts kept per column, so that identifier-like columns stop growing
    // the set.
    static constexpr qsizetype kMostTexts = 1024;
    QSet<QString> texts_;
};

}  // namespace

// ---- rows ----------------------------------------------------------------------------------

ReportRows::ReportRows(QStringList columns, QList<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)), open_(true) {
    // Keys are lower-cased for case-blind lookup; if two columns share a name apart from case, the
    // later index replaces the earlier.
    for (int i = 0; i < columns_.size(); ++i) index_.insert(columns_[i].toLower(), i);
}

// Resets every member to its default: no columns, rows or groups, not grouped, and state() back to
// 0.
void ReportRows::close() {
    *this = ReportRows();
}

int ReportRows::columnIndex(const QString& name) const {
    return index_.value(name.toLower(), -1);
}

QVariant ReportRows::value(int row, const QString& column) const {
    const int c = columnIndex(column);
    // Gives an invalid QVariant for an unknown column or a row out of range. QList::value also
    // gives one when a row is shorter than the column index.
    if (c < 0 || row < 0 || row >= rows_.size()) return QVariant();
    return rows_[row].value(c);
}

// Rebuilds groups_ from scratch on each call. For keys "A", "a", "B", null, the groups are "A"
// with rows 0 and 1, then "B" with row 2, then null with row 3. An unknown key column puts every
// row into one null-key group; no rows leave groups_ empty while grouped_ is still true.
void ReportRows::groupBy(const QString& keyColumn) {
    grouped_ = true;
    groups_.clear();
    const int c = columnIndex(keyColumn);
    QHash<QString, int> byKey;  // case-folded key text -> group index
    for (int r = 0; r < rows_.size(); ++r) {
        const QVariant key = c < 0 ? QVariant() : rows_[r].value(c);
        // A null key becomes a null QString and an empty one an empty QString; these compare
        // equal, so both land in one group.
        const QString folded = key.isNull() ? QString() : key.toString().toCaseFolded();
        auto it = byKey.find(folded);
        if (it == byKey.end()) {
            it = byKey.insert(folded, int(groups_.size()));
            groups_.append({key, {}});
        }
        groups_[*it].rows.append(r);
    }
}

// ---- commands ------------------------------------------------------------------------------

const QList<ReportCommand>& ReportCommands() {
    // The table stays fixed in its order, so callers may keep the reference.
    return kCommands;
}

// A linear scan in table order: the first command whose name equals the given one, ignoring case,
// wins.
const ReportCommand& FindReportCommand(const QString& name) {
    for (const ReportCommand& c : kCommands)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return c;
    // An unknown name throws here, before any connection or recordset is touched.
    throw RunError(ErrNo::ItemNotFound, QStringLiteral("Item cannot be found in the collection: %1").arg(name));
}

// ---- the environment -----------------------------------------------------------------------

DataReportEnvironment::DataReportEnvironment() = default;
DataReportEnvironment::~DataReportEnvironment() = default;

// Always 1, whether or not the connection has been opened yet.
int DataReportEnvironment::connectionCount() const {
    return 1;
}

void DataReportEnvironment::connect() {
    // Later runs reuse the open connection.
    if (conReport_.isOpen()) return;
    // The application folder's file by its absolute path, whatever the current folder is; the
    // key goes to the library alone and is named in no text.
    const QString folder = Files::AppFolder();
    // The file is read by its absolute path under the application folder. The password comes from
    // the settings for that folder.
    conReport_ = sql::Database::openReadOnly(Files::AppPath(QStringLiteral("rent/zel.mgr")),
                                             AppSettings::databasePassword(folder), 30000);
}

// The command is looked up before connect(), so an unknown name throws without opening the
// database. The identifier is ignored unless the command is a Parameter one.
void DataReportEnvironment::run(const QString& name, const QString& identifier) {
    const ReportCommand& command = FindReportCommand(name);
    connect();
    QVariantList params;
    if (command.kind == ReportCommand::Kind::Parameter) params << identifier;

    // The statement is finished before the rows are kept: nothing stays open between runs, so
    // the next run sees every record committed meanwhile.
    QStringList columns;
    // Rows fill these locals first; if the statement throws midway, recordsets_ still holds the
    // previous run's rows.
    QList<QVariantList> rows;
    {
        // The statement lives only inside this block and is finalized before the rows are stored.
        sql::Statement st(conReport_, command.sql);
        st.bindAll(params);
        // Decided once per column from its lower-cased name, not once per cell.
        QList<bool> isDate;
        for (int i = 0; i < st.columnCount(); ++i) {
            columns << st.columnName(i);
            isDate << kDateColumns.contains(columns.last().toLower());
        }
        // One sharing set per column, so texts of different columns never share a limit.
        QList<SharedTexts> texts(columns.size());
        while (st.step()) {
            QVariantList row;
            row.reserve(columns.size());
            for (int i = 0; i < columns.size(); ++i) {
                QVariant v = st.column(i);
                // Only text values are touched; numbers and nulls pass through unchanged.
                if (v.typeId() == QMetaType::QString) {
                    const QDate d = isDate[i] ? QDate::fromString(v.toString(), Qt::ISODate) : QDate();
                    // yyyy-MM-dd text in a date column becomes a QDate. Any other text there, an
                    // empty one included, stays text and is shared like the rest.
                    if (d.isValid()) v = d;
                    else v = texts[i].share(v.toString());
                }
                row << std::move(v);
            }
            rows << std::move(row);
        }
    }
    ReportRows result(std::move(columns), std::move(rows));
    // Grouping runs once the rows are complete, because groups hold row indexes.
    if (command.kind == ReportCommand::Kind::Grouping) result.groupBy(command.keyColumn);
    // Stored under the table's spelling of the name, so "CMDRENTERS" and "cmdRenters" replace the
    // same entry.
    recordsets_[command.name] = std::move(result);
}

ReportRows& DataReportEnvironment::recordset(const QString& name) {
    // operator[] inserts a default, closed ReportRows on the first request for a known command; an
    // unknown name throws before anything is inserted.
    return recordsets_[FindReportCommand(name).name];
}

DataReportEnvironment& DataReport() {
    // Created on the first call; later calls return the same instance.
    if (!dataReport) dataReport = std::make_unique<DataReportEnvironment>();
    return *dataReport;
}
