#pragma once

#include "store/SqlCipher.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>

// The rows of one report command, held in memory: what a report prints.
// A grouping command's rows are its detail (child) rows in the inner order, and its groups hold
// one entry per distinct key value, each with the indexes of its child rows.
class ReportRows {
public:
    struct Group {
        QVariant key;       // the key column's value of the group's first row (null: no value)
        QList<int> rows;    // indexes into rows(), in the inner order
    };

    ReportRows() = default;
    ReportRows(QStringList columns, QList<QVariantList> rows);

    // 1 when open (a run filled it), 0 when closed.
    int state() const { return open_ ? 1 : 0; }
    void close();

    const QStringList& columns() const { return columns_; }
    const QList<QVariantList>& rows() const { return rows_; }
    int rowCount() const { return int(rows_.size()); }
    int columnIndex(const QString& name) const;  // case-blind; -1 when missing
    QVariant value(int row, const QString& column) const;

    bool grouped() const { return grouped_; }
    const QList<Group>& groups() const { return groups_; }
    // Puts the rows into one group per distinct value of the key column, compared case-blind;
    // a null and an empty value make one group. Groups come in the order of their first row.
    void groupBy(const QString& keyColumn);

private:
    QStringList columns_;
    QList<QVariantList> rows_;
    QHash<QString, int> index_;  // lower-case column name -> index
    bool open_ = false;
    bool grouped_ = false;
    QList<Group> groups_;
};

// One named command of the data environment.
struct ReportCommand {
    enum class Kind { Plain, Grouping, Parameter };
    QString name;        // "cmdContractors"
    Kind kind;
    const char* sql;     // SQLite text; a parameter is bound to its one "?"
    QString keyColumn;   // grouping: the key ("Building")
};

// The seventeen commands, in the environment's order.
const QList<ReportCommand>& ReportCommands();
// The command of that name; raises 3265 for an unknown one.
const ReportCommand& FindReportCommand(const QString& name);

// The report data environment: one program-wide instance, made on first use, holding the
// reports' connection (conReport) to the database file and the recordset of every command.
// The connection reads the application folder's rent/zel.mgr by its absolute path, for reading
// only, keyed with the settings' password; the first command that runs opens it.
class DataReportEnvironment {
public:
    DataReportEnvironment();
    ~DataReportEnvironment();
    // The number of connections the environment holds: its one connection once it exists.
    int connectionCount() const;

    // Runs a command by its name ("cmdContractors"); the five parameterised ones take the
    // record's identifier, which is bound, never joined into the text. The command's recordset
    // is replaced with the rows read. Raises RunError (the database's errors among them).
    void run(const QString& command, const QString& identifier = QString());

    // The recordset of a command, by the command's name ("cmdContractors" for rscmdContractors);
    // closed until the command first runs.
    ReportRows& recordset(const QString& command);

private:
    void connect();
    sql::Database conReport_;
    std::map<QString, ReportRows> recordsets_;
};

// The program-wide instance; empty until the first use.
extern std::unique_ptr<DataReportEnvironment> dataReport;
// The instance, made when it does not exist yet.
DataReportEnvironment& DataReport();
