/*
 * Builds the company-information data window: fourteen text boxes and a tax-rate combo, whose
 * chosen rate is shown as a percent in a framed label beside it. Every change to the combo, by the
 * picker, by index or by typed text, refreshes that label. onSave trims and validates the boxes,
 * converts payment terms, late fee and rate, and stores the record through storeCompany. After a
 * successful store it updates CompanySettings.TaxRate. onClear empties the boxes, resets the rate
 * to the first list entry and focuses the first box.
 */
#include "shell/CompanyWindow.h"

#include "kit/FieldCheck.h"
#include "kit/Look.h"
#include "kit/MessageRoads.h"
#include "kit/Picker.h"
#include "platform/Numbers.h"
#include "platform/Pointer.h"
#include "shell/CompanyRecord.h"
#include "kit/modGlobal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Rows take the box indexes 0 to 13; the last row describes the rate combo. Its kind depends on
// editableRate: EditList when true, List otherwise.
QList<Field> companyFields(QLabel* lblRate, bool editableRate) {
    QStringList rates;
    for (const auto& entry : CompanyRecord::TaxRateList()) rates << entry.text;
    // Note labels shown beside the Payment Terms and Late Charge Amount boxes, coloured blue.
    auto* termsNote = new QLabel(QStringLiteral("Days payment is due after Rent Due date"));
    auto* feeNote = new QLabel(QStringLiteral(" Amount charged for a late payment"));
    termsNote->setObjectName(QStringLiteral("lblTermsNote"));
    feeNote->setObjectName(QStringLiteral("lblLateFeeNote"));
    for (QLabel* note : {termsNote, feeNote}) note->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    const QString email = QStringLiteral(
        " The company e-mail address that receives general information requests, such as "
        "info@yourcompany.com ");
    const QString web = QStringLiteral(" The company web site, such as www.yourcompany.com ");
    const QString rateTip = QStringLiteral(" Click to select Tax Rate Percent ");
    return {
        {" Company", 0, 35},
        {" Owner", 1, 35},
        {" Address", 2, 35, Qt::AlignLeft, " Your main mailing address"},
        {" Address", 3, 35, Qt::AlignLeft, " Suite, building, office number, etc. "},
        {" City", 4, 35},
        {" State / Prov", 5, 25},
        {" Postal (ZIP) Code", 6, 25},
        {" Country", 7, 25},
        {.label = " Telephone", .index = 8, .maxLength = 25, .tooltip = " Office Telephone Number ",
         .widthTwips = 2400},
        {.label = " Company Email", .index = 9, .maxLength = 40, .tooltip = email, .labelTooltip = email},
        {.label = " Company Web Site", .index = 10, .maxLength = 40, .tooltip = web, .labelTooltip = web},
        {" Insurance Company", 11, 35},
        {.label = " Payment Terms", .index = 12, .maxLength = 3, .align = Qt::AlignHCenter,
         .tooltip = " Number of days allowed before payment is considered late ", .widthTwips = 600,
         .beside = termsNote},
        {.label = " Late Charge Amount", .index = 13, .maxLength = 6, .align = Qt::AlignRight,
         .tooltip = " The amount chaagrd for late payments ", .widthTwips = 1200, .beside = feeNote},
        {.label = " Tax Rate", .index = 0, .tooltip = rateTip,
         .kind = editableRate ? FieldKind::EditList : FieldKind::List, .items = rates, .labelTooltip = rateTip,
         .widthTwips = 1200, .beside = lblRate},
    };
}

}  // namespace

CompanyWindow::CompanyWindow(bool editableRate, const QString& saved, const QString& refused, QWidget* parent)
    : DataWindow(QStringLiteral("Company Information"), parent), saved_(saved), refused_(refused) {
    // Built before the fields, because companyFields places it beside the rate combo.
    lblRate_ = new QLabel;
    lblRate_->setObjectName(QStringLiteral("lblRate"));
    lblRate_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblRate_->setAlignment(Qt::AlignCenter);
    QFont big = Look::HeaderFont();
    lblRate_->setFont(big);
    lblRate_->setAutoFillBackground(true);
    QPalette pal = lblRate_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    lblRate_->setPalette(pal);
    lblRate_->setToolTip(QStringLiteral(" Your Tax Rate "));
    lblRate_->setMinimumWidth(Twips(1500));

    lblHeader()->setText(QStringLiteral("Company Information"));
    addFields(companyFields(lblRate_, editableRate), GridGeometry{.widths = {.label = 2400, .field = 4800}});

    // The picker wraps the combo; setParent ties its lifetime to this window.
    rates_ = new Picker(cboBox(), nullptr);
    rates_->setParent(this);
    // The picker's choice, an index change and an edit of the text all refresh the rate label.
    rates_->onChoose([this](int) { showRate(); });
    connect(cboBox(), &QComboBox::currentIndexChanged, this, [this] { showRate(); });
    connect(cboBox(), &QComboBox::editTextChanged, this, [this] { showRate(); });

    // Enter moves one row down; from Late Charge Amount to the tax-rate box.
    QList<QWidget*> order = txtBoxRange(0, 13);
    order << cboBox();
    // Enter runs through boxes 0 to 13 and then to the rate combo.
    enterChain().linkInOrder(order);
    enterChain().link(txtBox(13), cboBox(), AdvanceFocusOnEnter::Arrival::Plain);
    setFocusOnOpen(txtBox(0));
}

float CompanyWindow::chosenRate() const {
    const int index = cboBox()->currentIndex();
    const auto& list = CompanyRecord::TaxRateList();
    // An entry stands for its own rate, whatever the locale's decimal separator.
    if (index >= 0 && index < list.size() && cboBox()->currentText() == list[index].text) return list[index].rate;
    // Typed text that matches no entry is parsed by Num::ToFloat; a RunError it throws reaches the
    // caller.
    return Num::ToFloat(cboBox()->currentText());
}

void CompanyWindow::showRate(float rate) {
    // The rate label shows three decimals.
    lblRate_->setText(Num::FormatPercent(rate, 3));
}

void CompanyWindow::showRate() {
    try {
        // chosenRate can throw while the text is incomplete; the catch below swallows only
        // RunError.
        showRate(chosenRate());
    } catch (const RunError&) {
        // While the text is no number (being typed, or emptied) the label keeps its text.
    }
}

// Boxes 3, 9, 10 and 11 (second address, e-mail, web site, insurer) are not checked. Boxes 12 and
// 13 may be empty or numeric.
bool CompanyWindow::ValidateCompany() {
    const QString mustBeNumber = QStringLiteral("This field must contain numbers or be left empty! ");
    return ValidateInOrder({
        {txtBox(0), Rule::NotEmpty, "Company Name is missing! "},
        {txtBox(1), Rule::NotEmpty, "Owner's Name is missing! "},
        {txtBox(2), Rule::NotEmpty, "Main Address is missing! "},
        {txtBox(4), Rule::NotEmpty, "City Name is missing! "},
        {txtBox(5), Rule::NotEmpty, "State / Province Name is missing! "},
        {txtBox(6), Rule::NotEmpty, "Postal (ZIP) Code is missing! "},
        {txtBox(7), Rule::NotEmpty, "Country Name is missing! "},
        {txtBox(8), Rule::NotEmpty, "Telephone Number is missing! "},
        {txtBox(12), Rule::NumericOrEmpty, "Payment Terms field contains invalid characterss! " + mustBeNumber,
         Select::Text},
        {txtBox(13), Rule::NumericOrEmpty, "Late Charge Amount field contains invalid characterss! " + mustBeNumber,
         Select::Text},
    });
}

void CompanyWindow::onSave() {
    // The two messages the constructor received become the save's refused and done messages.
    runSave({.refused = refused_, .done = saved_, .end = SaveEnd::Inform, .refusalEndsProgram = true}, [this] {
        TrimFormTexts(this);
        if (!ValidateCompany()) return Stored::Stopped;
        QStringList boxes;
        // Only the first twelve boxes become text fields. Boxes 12 and 13 are converted to numbers
        // separately below.
        for (int i = 0; i < CompanyRecord::kTextCount; ++i) boxes << txtBox(i)->text();
        const QStringList fields = CompanyRecord::MakeCompanyFields(boxes);
        // The conversions come before the store call: a failing one stores nothing.
        const std::int16_t terms = txtBox(12)->text().isEmpty() ? 0 : Num::ToInt16(txtBox(12)->text());
        const float lateFee = txtBox(13)->text().isEmpty() ? 0.0f : Num::ToFloat(txtBox(13)->text());
        const float taxRate = chosenRate();
        // A refusing store returns before the settings' tax rate changes.
        if (!storeCompany(fields, taxRate, lateFee, terms)) return Stored::Refused;
        CompanySettings.TaxRate = taxRate;  // the business name is read at start-up only
        return Stored::Done;
    });
}

void CompanyWindow::onClear() {
    // Each step is handed to PassOver on its own, then the first rate entry (rate 0) is selected.
    for (QLineEdit* box : txtBoxes()) PassOver([box] { box->clear(); });
    PassOver([this] { rates_->selectIndex(0); });
    // Refreshes the label for the rate just selected.
    PassOver([this] { showRate(); });
    PassOver([this] { txtBox(0)->setFocus(); });
}
