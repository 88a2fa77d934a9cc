/*
 * Holds the contractor column names and specialty list as function-local statics built on first
 * use. It also builds the 20-element array a contractor save hands to the store, and draws the
 * next contractor identifier.
 */
#include "maintenance/ContractorRecord.h"

#include "kit/NextRecordID.h"

namespace ContractorRecord {

const QStringList& ColumnNames() {
    static const QStringList names{"ContractorID", "Contractor", "Add1",      "Add2",     "City",
                                   "State",        "Zip",        "Country",   "Phone1",   "Agent",
                                   "Phone2",       "Licensed",   "LicenseNo", "Permit",   "PermitNo",
                                   "Bonded",       "Insured",    "InsuranceCo", "Specialty"};
    return names;
}

const QStringList& Specialties() {
    static const QStringList items{
        "General Contractor", "Air Conditioning", "Appliance Repair", "Brick Layer", "Cabinets",
        "Carpentry",          "Carpet",           "Carpet Cleaning",  "Concrete",    "Dry Wall",
        "Electrical",         "Heating",          "HVAC",             "Janitorial",  "Landscape",
        "Lawn Service",       "Lighting",         "Moving",           "Painter",     "Paving / Asphalt",
        "Plumbing",           "Roofing",          "Sheetrock",        "Siding",      "Tile",
        "Windows"};
    return items;
}

QStringList MakeContractorFields(const ContractorEntry& entry, Window window, const QString& contractorId) {
    // QList::value gives an empty text for a missing box and false for a missing check, so a short
    // entry yields empty fields and "NO" flags.
    const auto box = [&](int i) { return entry.boxes.value(i); };
    const auto flag = [&](int i) { return entry.checks.value(i, false) ? QStringLiteral("YES") : QStringLiteral("NO"); };
    // Only the update window upper-cases: "ab12" stays "ab12" from Add and becomes "AB12" from
    // Update.
    const auto number = [&](int i) { return window == Window::Update ? box(i).toUpper() : box(i); };

    // Starts as 20 empty texts, so element 19 stays empty.
    QStringList f(kFieldCount, QString());
    f[0] = box(Name);
    f[1] = box(Add1);
    f[2] = box(Add2);
    f[3] = box(City);
    f[4] = box(State).toUpper();
    f[5] = box(Zip).toUpper();
    f[6] = box(Country).toUpper();
    f[7] = box(Phone1);
    f[8] = box(Agent);
    f[9] = box(Phone2);
    f[10] = flag(Licensed);
    f[11] = number(LicenseNo);
    f[12] = flag(Permit);
    f[13] = number(PermitNo);
    f[14] = flag(Bonded);
    f[15] = flag(Insured);
    f[16] = box(InsuranceCo);
    // The specialty goes in as shown, with no case change.
    f[17] = entry.specialty;
    f[kIdElement] = contractorId;
    return f;
}

QString MakeContractorID() {
    return NextRecordIDOrRaise(QStringLiteral("C-"), &IRecordStore::GetNewContractorID, QStringLiteral("NewContractorID"));
}

}  // namespace ContractorRecord
