#pragma once

// The close-out record: what the close-out window hands to CloseOutRenter when a renter's
// account is closed. Everything here works without a window.
//
//   CloseOutRecord::CloseOutEntry e;          // the labels and boxes as the window shows them
//   e.names = {"Moreau", "Lena", "", "Maple Court", "1A"};
//   e.boxes = {"9 Far Rd", "Hull", "QC", "819-555-0000", "Moved away"};
//   e.unitId = "U-1"; e.renterId = "R-1"; e.buildingId = "B-1";
//   const QStringList fields = CloseOutRecord::CloseOutFields(e, CloseOutRecord::MakeCloseOutID());
//   Store().CloseOutRenter(fields, CloseOutRecord::BalanceOf(lblData(5)->text()), datBox(0)->date());

#include <QString>
#include <QStringList>

namespace CloseOutRecord {

// The renter columns of GetRenters the list shows, in column order: RID .. BID.
const QStringList& ListColumnNames();
inline constexpr int kBalanceColumn = 6;

// What the window shows after its save has trimmed the text boxes.
struct CloseOutEntry {
    QStringList names;   // lblData(0) .. lblData(4): last, first and middle name, building, unit
    bool paidInFull = false;  // optBox(0) "YES" is set
    QStringList boxes;   // txtBox(0) .. txtBox(4): forwarding address, city, state, telephone, reason
    QString unitId;      // lblUID
    QString renterId;    // lblID
    QString buildingId;  // lblBID
};

inline constexpr int kFieldCount = 16;

// The 16 texts in their places, every text as shown or typed (its letter case kept): 0-4 the
// names, 5 "YES" or "NO", 6-10 the boxes, 11 the unit, 12 the renter, 13 the building, 14 the new
// identifier, 15 empty.
QStringList CloseOutFields(const CloseOutEntry& entry, const QString& newCloseOutId);

// The balance as the store takes it: the shown balance as an amount, 125.50 -> 125.5f. An empty
// or unreadable caption raises 13, an amount of 131,072.00 or more 6.
float BalanceOf(const QString& caption);

// A new identifier from the store's counter: "CR-1" while it holds 0 or no value, "CR-42" after
// 41. A counter that cannot be read raises (NextRecordIDOrRaise), so the save stores nothing.
QString MakeCloseOutID();

}  // namespace CloseOutRecord
