/*
 * The company update window reads the company record into its text boxes and tax-rate box;
 * storeCompany is the override through which edited values reach Store().UpdateCompany. The
 * constructor adds the buttons, makes focus select a box's whole text, makes a fresh record store
 * with errors passed over, selects the first rate entry and then runs LoadCompany; Reload runs
 * LoadCompany again.
 */
#include "shell/frmUpdateConfig.h"

#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

frmUpdateConfig::frmUpdateConfig(QWidget* parent)
    : CompanyWindow(true, QStringLiteral("Company Information has been updated! "),
                    QStringLiteral("Company Information was NOT updated! "), parent) {
    addButtons({Button::Save, Button::Reload, Button::Clear, Button::Exit});
    // The update window selects the whole text of the box the focus moves to.
    enterChain().setSelectOnArrival(true);

    PassOver([] { NewRecordStore(); });
    SetWindowPointer(this, Pointer::Hourglass);
    // The first rate entry is only a starting choice; LoadCompany then writes the stored rate over
    // it.
    PassOver([this] { rates_->selectIndex(0); });
    SetWindowPointer(this, Pointer::Default);
    LoadCompany();
}

void frmUpdateConfig::LoadCompany() {
    try {
        SetWindowPointer(this, Pointer::Hourglass);
        SharedRecordset = Recordset();
        SharedRecordset = Store().GetCompany();
        Recordset& rs = *SharedRecordset;
        // Both eof and bof mean no row: the message is shown and every box keeps what it held.
        if (rs.eof() && rs.bof()) {
            ReleaseSharedRecordset();
            RestoreDefaultPointer(this);
            Msg::Box(QStringLiteral("No Company Record was Found! "), Msg::OKOnly | Msg::Critical, AppTitle);
            return;
        }
        static const char* const columns[] = {"Business", "Owner",  "Add1",  "Add2",   "City",   "State",
                                              "Zip",      "Country", "Phone1", "Email", "webURL", "InsuranceCo"};
        rs.moveFirst();
        while (!rs.eof()) {
            // Columns 0 to 11 fill boxes 0 to 11 in order, then Terms box 12 and LateFee box 13;
            // each row overwrites the same boxes, so with several rows the last one's values stay.
            for (int i = 0; i < 12; ++i) txtBox(i)->setText(rs.text(QString::fromLatin1(columns[i])));
            txtBox(12)->setText(rs.text(QStringLiteral("Terms")));
            // A null late fee goes to the catch below, which shows the save error box; boxes
            // already written keep their new values.
            if (rs.isNull(QStringLiteral("LateFee"))) throw RunError(ErrNo::InvalidUseOfNull);
            txtBox(13)->setText(Num::Format(rs.value(QStringLiteral("LateFee")).toDouble(), QStringLiteral("###0.#0")));
            // The rate comes from CompanySettings, not from the row.
            showRate(CompanySettings.TaxRate);
            // The stored rate as a number, in the locale's writing (0.0525), not as a list entry.
            const QString rateText = Num::FloatText(CompanySettings.TaxRate);
            // The blocker keeps the index and text changes from firing the box's signals.
            const QSignalBlocker quiet(cboBox());
            // findText gives -1 when the rate is not a list entry, which clears the selection;
            // setEditText then shows the exact rate.
            const int entry = cboBox()->findText(rateText);
            cboBox()->setCurrentIndex(entry);
            cboBox()->setEditText(rateText);
            rs.moveNext();
        }
        ReleaseSharedRecordset();
        RestoreDefaultPointer(this);
    } catch (const RunError& e) {
        RestoreDefaultPointer(this);
        ShowSaveErrorBox(e);
    }
}

bool frmUpdateConfig::storeCompany(const QStringList& fields, float taxRate, float lateFee, std::int16_t terms) {
    return Store().UpdateCompany(fields, taxRate, lateFee, terms);
}

void frmUpdateConfig::onReload() {
    LoadCompany();
}
