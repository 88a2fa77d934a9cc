#pragma once

#include "kit/RecordList.h"
#include "maintenance/ContractorWindow.h"

class QLabel;

// The contractor update window: every contractor in a list above the fields; a chosen
// contractor is saved back or deleted.
class frmUpdateContractor : public ContractorWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: a new record store, the specialty "General
    // Contractor", the contractor list.
    explicit frmUpdateContractor(QWidget* parent = nullptr);

    // The 19 columns of the contractor list: header, width and alignment.
    static const QList<ListColumn>& ContractorListColumns();

    RecordList* lvContractors() const { return lvContractors_; }
    // The ContractorID of the chosen contractor; empty while none is chosen.
    QLabel* lblID() const { return lblID_; }

    // Empties the list and fills it with every contractor; nothing else in the window changes.
    void LoadContractorList();

    // Choosing a row (a click, or Enter): every field shows the row's contractor and lblID
    // names it. A list without rows chooses nothing; a choice that cannot be completed leaves
    // lblID as it was.
    void lvContractors_Choose(int row);

protected:
    void onSave() override;
    void onDelete() override;
    void onReload() override;  // LoadContractorList
    void onClear() override;

private:
    RecordList* lvContractors_ = nullptr;
    QLabel* lblID_ = nullptr;
};
