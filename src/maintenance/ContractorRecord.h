#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The contractor record (tblContractors) as the two contractor windows hand it to the store and
// read it back from the contractor list. Everything here works without a window.
namespace ContractorRecord {

// ---- columns ----
// The 19 columns of GetContractors, in the order stored: ContractorID, Contractor .. Specialty.
const QStringList& ColumnNames();
inline constexpr int kColumnCount = 19;

// ---- the windows' fields ----
// txtBox(0) .. txtBox(12), named after what they hold.
enum Box {
    Name, Add1, Add2, City, State, Zip, Country, Phone1, Agent, Phone2,
    LicenseNo, PermitNo, InsuranceCo,
};
inline constexpr int kBoxCount = 13;
// chkBox(0) .. chkBox(3).
enum Check { Licensed, Permit, Bonded, Insured };
inline constexpr int kCheckCount = 4;

// The 26 entries of the specialty list, in order; the first is what an empty window shows.
const QStringList& Specialties();

// ---- the array handed to AddContractor and UpdateContractor ----
// What a contractor window holds after its save has trimmed the text boxes.
struct ContractorEntry {
    QStringList boxes;    // txtBox(0) .. txtBox(12)
    QList<bool> checks;   // chkBox(0) .. chkBox(3)
    QString specialty;    // the specialty list's text, as shown (not trimmed)
};

enum class Window { Add, Update };

inline constexpr int kFieldCount = 20;
inline constexpr int kIdElement = 18;

// ContractorFields: elements 0 to 17 the columns Contractor .. Specialty, 18 the identifier, 19
// empty. State, Zip and Country in upper case; the update window upper-cases the licence and
// permit numbers too, the add window keeps them as typed. A flag is "YES" only for a checked box.
QStringList MakeContractorFields(const ContractorEntry& entry, Window window, const QString& contractorId);

// ---- identifiers ----
// The next identifier from the store's counter ("C-" and the highest number + 1, "C-1" while
// there is none). A counter that cannot be read raises, so the save ends in its error box and
// nothing is stored.
QString MakeContractorID();

}  // namespace ContractorRecord
