#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The tables of the database file, each declared once: its name and its typed columns in the
// file's order. The statement texts of the store (CREATE, INSERT, UPDATE, SELECT), the columns
// read back as dates and the column names the windows fill their lists by all come from here.
//
//     const auto building = tables::Buildings["Building"];  // QLatin1String("Building")
//     rs.value(building);
//
// A name the table does not declare does not compile, so a renamed column cannot leave a list
// blank.
namespace tables {

// What a column holds. Texts, flags ("YES" or "NO") and dates (ISO yyyy-MM-dd) are stored as
// TEXT, whole numbers as INTEGER, amounts of money and other numbers as REAL.
enum class Type : std::uint8_t { Text, Flag, Date, Whole, Number, Money };

struct Column {
    const char* name = nullptr;
    Type type = Type::Text;
    // What the CREATE text adds after the type (" PRIMARY KEY NOT NULL"), or nothing.
    const char* constraint = nullptr;
};

// SQLite's type name of a column type.
constexpr const char* sqlType(Type t) {
    switch (t) {
    case Type::Whole: return "INTEGER";
    case Type::Number:
    case Type::Money: return "REAL";
    default: return "TEXT";
    }
}

struct Table {
    const char* name;
    // In the file's order; the first is the table's key.
    std::span<const Column> columns;
    // The column the table is indexed by, or nothing; the index is idx<table less "tbl"><column
    // less "ID">, as idxUnitsBuilding on tblUnits (BuildingID).
    const char* indexed = nullptr;

    constexpr int size() const { return int(columns.size()); }
    constexpr const Column& key() const { return columns.front(); }

    // The position of a column, -1 when the table has none of that name (letter case counts).
    constexpr int find(std::string_view column) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (std::string_view(columns[i].name) == column) return int(i);
        return -1;
    }
    // The position of a declared column; an undeclared name does not compile.
    consteval int at(std::string_view column) const {
        const int i = find(column);
        if (i < 0) throw "the table declares no such column";
        return i;
    }
    // The name of a declared column, checked while compiling.
    consteval QLatin1String operator[](std::string_view column) const {
        return QLatin1String(columns[std::size_t(at(column))].name);
    }

    // The names of columns first .. last (inclusive; -1 for the last column).
    QStringList names(int first = 0, int last = -1) const;
    // The names of every column but the ones listed.
    QStringList namesExcept(std::initializer_list<std::string_view> left) const;
};

namespace detail {
// The columns of several parts, one after another, as one array.
template <std::size_t... N>
constexpr auto join(const std::array<Column, N>&... parts) {
    std::array<Column, (N + ...)> out{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + i), i += N), ...);
    return out;
}
}  // namespace detail

using T = Type;

// ---- the company and the users ----

inline constexpr std::array<Column, 16> kConfigColumns{{
    {"ConfigID", T::Whole, " PRIMARY KEY CHECK (ConfigID = 1)"},
    {"Business", T::Text}, {"Owner", T::Text}, {"Add1", T::Text}, {"Add2", T::Text},
    {"City", T::Text}, {"State", T::Text}, {"Zip", T::Text}, {"Country", T::Text},
    {"Phone1", T::Text}, {"Email", T::Text}, {"WebURL", T::Text}, {"InsuranceCo", T::Text},
    {"Terms", T::Whole}, {"LateFee", T::Money}, {"TaxRate", T::Number},
}};
// The one company row.
inline constexpr Table Config{"tblConfig", kConfigColumns};

inline constexpr std::array<Column, 2> kUserColumns{{
    {"UserID", T::Text, " PRIMARY KEY NOT NULL"},
    {"UserName", T::Text, " NOT NULL"},
}};
// The people allowed to use the program.
inline constexpr Table Users{"tblUsers", kUserColumns};

// ---- buildings and units ----

inline constexpr std::array<Column, 21> kBuildingColumns{{
    {"BuildingID", T::Text, " PRIMARY KEY NOT NULL"},
    {"Building", T::Text}, {"Owner", T::Text}, {"Add1", T::Text}, {"Add2", T::Text},
    {"City", T::Text}, {"State", T::Text}, {"Zip", T::Text}, {"Country", T::Text},
    {"Agent", T::Text}, {"InsuranceCo", T::Text}, {"SqFeet", T::Whole}, {"Units", T::Whole},
    {"Emergency", T::Text}, {"FireDept", T::Text}, {"Police", T::Text}, {"Maintenance", T::Text},
    {"Phone1", T::Text}, {"Phone2", T::Text}, {"Phone3", T::Text}, {"Phone4", T::Text},
}};
inline constexpr Table Buildings{"tblBuildings", kBuildingColumns};

// Columns 0 to 43 in the order of the unit list, then the occupying renter's name.
inline constexpr std::array<Column, 45> kUnitColumns{{
    {"UnitID", T::Text, " PRIMARY KEY NOT NULL"},
    {"Building", T::Text}, {"UnitType", T::Text}, {"Unit", T::Text},
    {"SqFeet", T::Whole}, {"Rooms", T::Whole}, {"BR", T::Whole}, {"Baths", T::Number},
    {"Levels", T::Text}, {"ParkingSpaces", T::Text},
    {"Emergency", T::Text}, {"FireDept", T::Text}, {"Police", T::Text}, {"Maintenance", T::Text},
    {"Phone1", T::Text}, {"Phone2", T::Text}, {"Phone3", T::Text},
    {"RentRate", T::Money}, {"Deposit", T::Money},
    {"CHA", T::Flag}, {"Appliances", T::Flag}, {"Furnished", T::Flag}, {"Spa", T::Flag},
    {"ParkingCovered", T::Flag}, {"Cable", T::Flag}, {"Deck", T::Flag}, {"FP", T::Flag},
    {"Fenced", T::Flag}, {"Club", T::Flag}, {"Pool", T::Flag}, {"Tennis", T::Flag},
    {"Golf", T::Flag}, {"Gated", T::Flag}, {"WD", T::Flag}, {"CF", T::Flag}, {"PG", T::Flag},
    {"IA", T::Flag}, {"AlarmSys", T::Flag}, {"Pets", T::Flag}, {"BC", T::Flag},
    {"Patrol", T::Flag}, {"Vacant", T::Flag}, {"InService", T::Flag},
    {"BuildingID", T::Text, " NOT NULL REFERENCES tblBuildings (BuildingID)"},
    {"Renter", T::Text, " NOT NULL DEFAULT ''"},
}};
inline constexpr Table Units{"tblUnits", kUnitColumns, "BuildingID"};

// ---- renters and closed accounts ----

// The renter's columns after its key: 0 to 43 of the renter list after RenterID, then the
// ones the store keeps.
inline constexpr std::array<Column, 48> kRenterBody{{
    {"LName", T::Text}, {"FName", T::Text}, {"MName", T::Text}, {"Add1", T::Text},
    {"Add2", T::Text}, {"City", T::Text}, {"State", T::Text}, {"Zip", T::Text},
    {"Country", T::Text}, {"Phone1", T::Text}, {"SSN", T::Text}, {"DOB", T::Text},
    {"DL", T::Text}, {"DLState", T::Text}, {"Contact", T::Text}, {"ContactPhone", T::Text},
    {"ContactAdd1", T::Text}, {"ContactCity", T::Text}, {"ContactState", T::Text},
    {"ContactZip", T::Text}, {"ContactCountry", T::Text}, {"Employer", T::Text},
    {"EmployerPhone", T::Text}, {"Married", T::Flag}, {"Spouse", T::Text},
    {"Children", T::Flag}, {"Pets", T::Flag}, {"PetType", T::Text},
    {"Building", T::Text}, {"UnitType", T::Text}, {"Unit", T::Text}, {"MoveInDate", T::Date},
    {"Deposit", T::Money}, {"RentRate", T::Money}, {"PetFee", T::Money},
    {"CreditCheckFee", T::Money}, {"SetupFee", T::Money}, {"ParkingFee", T::Money},
    {"OtherFee", T::Money}, {"Tax", T::Money}, {"BalDue", T::Money}, {"MailBox", T::Text},
    {"UnitID", T::Text}, {"BuildingID", T::Text}, {"FullName", T::Text},
    {"UtilitiesFee", T::Money}, {"LateFee", T::Money}, {"LastPayDate", T::Date},
}};

inline constexpr auto kRenterColumns =
    detail::join(std::array<Column, 1>{{{"RenterID", T::Text, " PRIMARY KEY NOT NULL"}}}, kRenterBody);
inline constexpr Table Renters{"tblRenters", kRenterColumns, "UnitID"};

inline constexpr std::array<Column, 17> kCloseOutColumns{{
    {"CloseOutID", T::Text, " PRIMARY KEY NOT NULL"},
    {"RenterID", T::Text, " NOT NULL"}, {"LName", T::Text}, {"FName", T::Text},
    {"MName", T::Text}, {"Building", T::Text}, {"Unit", T::Text}, {"PaidInFull", T::Flag},
    {"FwdAddress", T::Text}, {"FwdCity", T::Text}, {"FwdState", T::Text}, {"FwdPhone", T::Text},
    {"Reason", T::Text}, {"UnitID", T::Text}, {"BuildingID", T::Text}, {"Balance", T::Money},
    {"MoveOutDate", T::Date},
}};
// A closed renter account: what the close-out window handed over.
inline constexpr Table CloseOuts{"tblCloseOuts", kCloseOutColumns};

inline constexpr auto kClosedRenterColumns = detail::join(
    std::array<Column, 2>{{{"CloseOutID", T::Text, " PRIMARY KEY NOT NULL REFERENCES tblCloseOuts (CloseOutID)"},
                           {"RenterID", T::Text, " NOT NULL"}}},
    kRenterBody);
// The renter rows of closed accounts, kept whole: the same columns as tblRenters.
inline constexpr Table ClosedRenters{"tblClosedRenters", kClosedRenterColumns};

// ---- rent statements and payments ----

inline constexpr std::array<Column, 30> kInvoiceColumns{{
    {"InvoiceID", T::Text, " PRIMARY KEY NOT NULL"},
    {"InvoiceNo", T::Text}, {"InvoiceDate", T::Date}, {"RenterID", T::Text}, {"Renter", T::Text},
    {"LName", T::Text}, {"FName", T::Text}, {"MName", T::Text},
    {"Add1", T::Text}, {"Add2", T::Text}, {"City", T::Text}, {"State", T::Text}, {"Zip", T::Text},
    {"Country", T::Text}, {"Building", T::Text}, {"Unit", T::Text}, {"UnitType", T::Text},
    {"OldBal", T::Money}, {"Deposit", T::Money}, {"RentRate", T::Money}, {"UtilitiesFee", T::Money},
    {"PetFee", T::Money}, {"ParkingFee", T::Money}, {"CreditCheckFee", T::Money},
    {"SetupFee", T::Money}, {"OtherFee", T::Money}, {"LateFee", T::Money},
    {"SubTotal", T::Money}, {"Tax", T::Money}, {"BalDue", T::Money},
}};
inline constexpr Table Invoices{"tblInvoices", kInvoiceColumns, "RenterID"};

inline constexpr std::array<Column, 33> kPaymentColumns{{
    {"PayID", T::Text, " PRIMARY KEY NOT NULL"},
    {"PayDate", T::Date}, {"InvoiceID", T::Text}, {"RenterID", T::Text}, {"Renter", T::Text},
    {"LName", T::Text}, {"FName", T::Text}, {"MName", T::Text},
    {"Add1", T::Text}, {"Add2", T::Text}, {"City", T::Text}, {"State", T::Text}, {"Zip", T::Text},
    {"Country", T::Text}, {"Building", T::Text}, {"Unit", T::Text}, {"UnitType", T::Text},
    {"PayType", T::Text},
    {"OldBal", T::Money}, {"Deposit", T::Money}, {"RentRate", T::Money}, {"UtilitiesFee", T::Money},
    {"PetFee", T::Money}, {"ParkingFee", T::Money}, {"CreditCheckFee", T::Money},
    {"SetupFee", T::Money}, {"OtherFee", T::Money}, {"LateFee", T::Money},
    {"SubTotal", T::Money}, {"Tax", T::Money}, {"AmtDue", T::Money}, {"PayAmount", T::Money},
    {"BalDue", T::Money},
}};
inline constexpr Table Payments{"tblPayments", kPaymentColumns, "RenterID"};

// ---- contractors, work orders, change orders ----

inline constexpr std::array<Column, 19> kContractorColumns{{
    {"ContractorID", T::Text, " PRIMARY KEY NOT NULL"},
    {"Contractor", T::Text}, {"Add1", T::Text}, {"Add2", T::Text}, {"City", T::Text},
    {"State", T::Text}, {"Zip", T::Text}, {"Country", T::Text}, {"Phone1", T::Text},
    {"Agent", T::Text}, {"Phone2", T::Text}, {"Licensed", T::Flag}, {"LicenseNo", T::Text},
    {"Permit", T::Flag}, {"PermitNo", T::Text}, {"Bonded", T::Flag}, {"Insured", T::Flag},
    {"InsuranceCo", T::Text}, {"Specialty", T::Text},
}};
inline constexpr Table Contractors{"tblContractors", kContractorColumns};

inline constexpr std::array<Column, 20> kWorkOrderColumns{{
    {"WorkOrderID", T::Text, " PRIMARY KEY NOT NULL"},
    {"Building", T::Text}, {"BuildingID", T::Text}, {"Unit", T::Text}, {"UnitID", T::Text},
    {"UnitType", T::Text}, {"Contractor", T::Text}, {"ContractorID", T::Text},
    {"Description", T::Text}, {"JobType", T::Text}, {"StartDate", T::Date}, {"WODate", T::Date},
    {"Hours", T::Number}, {"HrRate", T::Money}, {"Labor", T::Money}, {"Materials", T::Money},
    {"Other", T::Money}, {"WOTotal", T::Money},
    {"IsOpenOrder", T::Flag, " NOT NULL DEFAULT 'YES'"}, {"CloseDate", T::Date},
}};
inline constexpr Table WorkOrders{"tblWorkOrders", kWorkOrderColumns};

// WODate is the day the change order was issued; OrigWODate the work order's own date.
inline constexpr std::array<Column, 21> kChangeOrderColumns{{
    {"ChangeOrderID", T::Text, " PRIMARY KEY NOT NULL"},
    {"WorkOrderID", T::Text, " NOT NULL"},
    {"Building", T::Text}, {"BuildingID", T::Text}, {"Unit", T::Text}, {"UnitID", T::Text},
    {"UnitType", T::Text}, {"Contractor", T::Text}, {"ContractorID", T::Text},
    {"JobType", T::Text}, {"Description", T::Text}, {"StartDate", T::Date}, {"WODate", T::Date},
    {"OrigWODate", T::Date}, {"Hours", T::Number}, {"HrRate", T::Money}, {"Labor", T::Money},
    {"Materials", T::Money}, {"Other", T::Money}, {"WOTotal", T::Money},
    {"IsOpenOrder", T::Flag, " NOT NULL DEFAULT 'YES'"},
}};
inline constexpr Table ChangeOrders{"tblChangeOrders", kChangeOrderColumns, "WorkOrderID"};

// ---- the identifier counters ----

// The highest number used so far of each identifier kind; one row.
inline constexpr std::array<Column, 10> kCounterColumns{{
    {"CounterID", T::Whole, " PRIMARY KEY CHECK (CounterID = 1)"},
    {"NewRenterID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewBuildingID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewCloseOutID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewUnitID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewWorkOrderID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewChangeOrderID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewContractorID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewInvoiceID", T::Whole, " NOT NULL DEFAULT 0"},
    {"NewPaymentID", T::Whole, " NOT NULL DEFAULT 0"},
}};
inline constexpr Table Counters{"tblCounters", kCounterColumns};

// Every table, in the order the file makes them (a table comes after the ones it refers to).
inline constexpr const Table* kAll[] = {
    &Config,   &Users,    &Buildings,   &Units,      &Renters,      &CloseOuts, &ClosedRenters,
    &Invoices, &Payments, &Contractors, &WorkOrders, &ChangeOrders, &Counters,
};

// True when some table declares a date column of that name (letter case ignored): the store
// reads such a column back as a QDate.
bool isDateColumn(QStringView column);

// ---- statement texts ----

// CREATE TABLE with every column, its type and constraint.
QByteArray createText(const Table& table);
// CREATE INDEX for the table's indexed column; empty when it has none.
QByteArray indexText(const Table& table);
// INSERT INTO the table's columns named, with one numbered parameter each, in that order.
QByteArray insertText(const Table& table, const QStringList& columns);
// UPDATE the columns named (?1 .. ?n) of the row whose `where` column is the next parameter.
QByteArray updateText(const Table& table, const QStringList& columns, QLatin1String where);
// SELECT the columns named FROM the table, then `rest` (" WHERE .. ORDER BY ..") as given.
QByteArray selectText(const Table& table, const QStringList& columns, const char* rest = "");

}  // namespace tables
