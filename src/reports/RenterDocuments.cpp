/*
 * Lays out the detail sections of three renter documents: the invoice, the payment receipt and the
 * renter profile. Each builder sets the detail height, places caption-and-field rows with
 * AddCaptionRows, then adds its rules and KeepTogether bands. The invoice and the receipt share
 * one plan: a renter block on the left, a charges column on the right past a vertical rule, and
 * addCompanyBlock at the foot. The constant U moves every charge below Utilities down one row. The
 * profile has a personal column, a tenancy column, writing lines and a signature.
 */
#include "reports/RenterDocuments.h"

#include <array>

using namespace rpt;

namespace {

// Short names for the alignments used in the row tables.
constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;
constexpr Align R = Align::Right;

// The statement and the receipt carry a "Utilities" line under "Rent Rate", where the windows'
// utilities amount prints; every row, rule and caption below it stands one row (432 twips) lower.
constexpr int U = 432;

// The dark blue that addCompanyBlock sets on every line of the company block.
const QColor kCompanyBlue(0, 0, 64);

// Where a document places one line of its company block: the left edge and the width.
struct Span {
    // Both values are in twips. Every span passed here centres near 5500; for example, the
    // invoice's business line gives 839 + 9322 / 2 = 5500.
    int left, width;
};

// The company block at the foot of the statement and the receipt: the business, its two address
// lines, its city line and its e-mail address, centred, in dark blue, each on the document's own
// span, from the business down; on one page.
void addCompanyBlock(Section& s, const std::array<Span, 5>& spans, int businessHeight, const FontSpec& emailFont) {
    // One entry per company line, from the top down. The business line's height comes from the
    // caller: 420 on the invoice, 435 on the receipt.
    const struct {
        int top;
        const char* column;
        int height;
        // The e-mail line's font comes from the caller. The other lines are Arial bold, 15.75 for
        // the business and 14.25 for the address lines.
        FontSpec font;
    } lines[] = {
        {10800, "Business", businessHeight, Arial(15.75, true)},
        {11376, "tblConfig.Add1", 285, Arial(14.25, true)},
        {11664, "tblConfig.Add2", 285, Arial(14.25, true)},
        {11952, "CompanyAddress", 300, Arial(14.25, true)},
        {12384, "Email", 285, emailFont},
    };
    // spans and lines both hold five entries and are paired by index: spans[0] places Business and
    // spans[4] places Email. Adding a line means growing both.
    for (size_t i = 0; i < spans.size(); ++i) {
        Item field = Field(spans[i].left, lines[i].top, spans[i].width, lines[i].height, lines[i].column, C,
                           lines[i].font);
        // Field is given no colour here, so the dark blue is set on the item before it is
        // appended.
        field.colour = kCompanyBlue;
        s.items << field;
    }
    // The band runs from the business line's top, 10800, to the e-mail line's top, 12384, so no
    // page break falls inside the block.
    KeepTogether(s, 10800, 12384);
}

}  // namespace

void BuildInvoiceLayout(Layout& l) {
    // The whole invoice prints in Arial 9.75 bold, whatever the report font; the receipt and the
    // profile use l.reportFont instead.
    const FontSpec bold = Arial(9.75, true);
    Section& d = l.detail;
    // The e-mail line at 12384 plus its 285 height ends exactly at 12669, the bottom of the
    // section; the receipt uses the same height.
    d.height = 12669;
    // The renter block: the name and the address grow.
    AddCaptionRows(d, 288,
                   {
                       {144, "Invoice Number", 1584, "InvoiceNo", 1872, 2445, 285},
                       {576, "Renter", 1584, "Renter", 1872, 3888, 285, L, "", true},
                       {1008, "Address", 1584, "tblInvoices.Add1", 1872, 3888, 300, L, "", true},
                       {1440, "Address", 1590, "tblInvoices.Add2", 1872, 3888, 285, L, "", true},
                       {1872, "City", 1590, "tblInvoices.City", 1872, 3888, 300, L, "", true},
                       {2304, "State / Province", 1590, "tblInvoices.State", 1872, 3888, 285, L, "", true},
                       {2736, "Postal Code", 1590, "tblInvoices.Zip", 1872, 3888, 285, L, "", true},
                       {3168, "Country", 1590, "Country", 1872, 3888, 285, L, "", true},
                   },
                   bold);
    // The Notes caption sits at 3744 + U = 4176, and ends at 1008, where the first writing-line
    // rule (at 3888 + U = 4320) begins.
    d.items << Label(288, 3744 + U, 720, 300, "Notes", L, bold);
    // The charges column, down to the total over a double rule.
    AddCaptionRows(d, 7488,
                   {
                       {144, "Invoice Date", 1872, "InvoiceDate", 9360, 1440, 285, L, "MM/dd/yyyy"},
                       {576, "Deposit", 1875, "Deposit", 9360, 1005, 285, R, "0.00"},
                       {1008, "Rent Rate", 1875, "RentRate", 9360, 1005, 285, R, "0.00"},
                       {1440, "Utilities", 1875, "UtilitiesFee", 9360, 1005, 285, R, "0.00"},
                       {1440 + U, "Pet Fee", 1875, "PetFee", 9360, 1005, 285, R, "0.00"},
                       {1872 + U, "Processing Fee", 1875, "SetUpFee", 9360, 1005, 285, R, "0.00"},
                       {2304 + U, "Credit Check", 1875, "CreditCheckFee", 9360, 1005, 300, R, "0.00"},
                       {2736 + U, "Parking Fee", 1872, "ParkingFee", 9360, 1008, 285, R, "0.00"},
                       {3168 + U, "Other Charges", 1872, "OtherFee", 9360, 1005, 285, R, "0.00"},
                       {3600 + U, "Late Fee", 1872, "LateFee", 9360, 1005, 285, R, "0.00"},
                       {4032 + U, "Sub Total", 1872, "SubTotal", 9360, 1005, 285, R, "0.00"},
                       {4464 + U, "Tax", 1872, "Tax", 9360, 1005, 285, R, "0.00"},
                       {4896 + U, "TOTAL", 1872, "BalDue", 9360, 1005, 285, R, "0.00"},
                   },
                   bold);
    // Between the two blocks a vertical rule; the notes' writing lines are the totals' rules.
    d.items << VRule(7344, 0, 5190 + U) << HRule(1008, 3888 + U, 9360) << HRule(288, 4320 + U, 10080)
            << HRule(288, 4752 + U, 10080) << HRule(288, 5184 + U, 10080) << HRule(7488, 5235 + U, 2871);
    // One band from the top down to the lower rule at 5235 + U = 5667, holding the renter block,
    // the notes and the charges together.
    KeepTogether(d, 0, 5235 + U);
    // Spans for the business, the two address lines, the city line and the e-mail. The e-mail line
    // uses the invoice's bold font.
    addCompanyBlock(d, {{{839, 9322}, {1525, 7951}, {1528, 7944}, {1525, 7951}, {2830, 5340}}}, 420, bold);
}

void BuildPaymentLayout(Layout& l) {
    // The receipt uses the report's own font for its rows and for its company block.
    const FontSpec& font = l.reportFont;
    Section& d = l.detail;
    // The same height as the invoice: the e-mail line ends at 12384 + 285 = 12669.
    d.height = 12669;
    // No field of the receipt grows.
    AddCaptionRows(d, 288,
                   {
                       {144, "Receipt No.:", 1296, "PayID", 1584, 4176, 285},
                       {576, "Renter", 1305, "Renter", 1584, 4170, 300},
                       {1008, "Address", 1305, "tblPayments.Add1", 1584, 4170, 285},
                       {1440, "Address", 1305, "tblPayments.Add2", 1584, 4170, 285},
                       {1872, "City", 1305, "tblPayments.City", 1584, 4170, 285},
                       {2304, "State", 1305, "tblPayments.State", 1584, 4170, 285},
                       {2736, "Postal Code", 1305, "tblPayments.Zip", 1584, 4170, 300},
                       {3168, "Country", 1305, "Country", 1584, 4170, 285},
                   },
                   font);
    // At 4176 + U = 4608, the receipt's Notes caption lies 432 twips lower than the invoice's.
    d.items << Label(288, 4176 + U, 720, 288, "Notes", L, font);
    // Utilities is the fifth row here, at 1872, so the shift begins with Pet Fee at 1872 + 432 =
    // 2304 and ends with BALANCE at 6192 + U = 6624.
    AddCaptionRows(d, 7488,
                   {
                       {144, "Payment Date", 1734, "PayDate", 9216, 1584, 285},
                       {576, "Payment Type", 1725, "PayType", 9216, 1584, 285},
                       {1008, "Deposit", 1725, "Deposit", 9216, 1155, 285, R, "0.00"},
                       {1440, "Rent Rate", 1725, "RentRate", 9216, 1155, 285, R, "0.00"},
                       {1872, "Utilities", 1725, "UtilitiesFee", 9216, 1155, 285, R, "0.00"},
                       {1872 + U, "Pet Fee", 1725, "PetFee", 9216, 1155, 300, R, "0.00"},
                       {2304 + U, "Processing Fee", 1725, "SetupFee", 9216, 1155, 285, R, "0.00"},
                       {2736 + U, "Credit Check", 1725, "CreditCheckFee", 9216, 1155, 285, R, "0.00"},
                       {3168 + U, "Parking Fee", 1575, "ParkingFee", 9216, 1164, 285, R, "0.00"},
                       {3600 + U, "Other Charges", 1725, "OtherFee", 9216, 1155, 285, R, "0.00"},
                       {4032 + U, "Late Fee", 1725, "LateFee", 9216, 1155, 285, R, "0.00"},
                       {4464 + U, "Sub Total", 1725, "SubTotal", 9216, 1155, 285, R, "0.00"},
                       {4896 + U, "Tax", 1725, "Tax", 9216, 1155, 285, R, "0.00"},
                       {5328 + U, "Amount Due", 1728, "AmtDue", 9216, 1152, 285, R, "0.00"},
                       {5760 + U, "Amount Paid", 1725, "PayAmount", 9216, 1140, 285, R, "0.00"},
                       {6192 + U, "BALANCE", 1725, "BalDue", 9216, 1155, 285, R, "0.00"},
                   },
                   font);
    // BALANCE ends at 6624 + 285 = 6909. The two short rules under it lie at 6480 + U = 6912 and
    // 6500 + U = 6932, 20 twips apart. The vertical rule between the columns runs 6048 + U = 6480
    // twips down.
    d.items << VRule(7344, 0, 6048 + U) << HRule(864, 4320 + U, 9504) << HRule(288, 4752 + U, 10080)
            << HRule(288, 5184 + U, 10080) << HRule(288, 5616 + U, 10080) << HRule(288, 6048 + U, 10080)
            << HRule(7488, 6480 + U, 2895) << HRule(7488, 6500 + U, 2880);
    // Four equal address spans and a narrower e-mail span, all centred near 5500 (1237 + 8526 / 2
    // = 5500); the business line is 435 high.
    addCompanyBlock(d, {{{1237, 8526}, {1237, 8526}, {1237, 8526}, {1237, 8526}, {2043, 6915}}}, 435, font);
}

void BuildRenterProfileLayout(Layout& l) {
    // The profile uses the report's font and, unlike the invoice and the receipt, has no company
    // block.
    const FontSpec& font = l.reportFont;
    Section& d = l.detail;
    // 12744 twips tall: the label under the signature rule, at 12456 and 285 high, ends at 12741,
    // inside the section.
    d.height = 12744;
    // The personal column: every row 288 high.
    AddCaptionRows(d, 144,
                   {
                       {144, "Renter Number", 1584, "RenterID", 1728, 2592, 288, L, "", true},
                       {576, "Last Name", 1584, "LName", 1728, 4032, 288, L, "", true},
                       {864, "First Name", 1584, "FName", 1728, 4032, 288, L, "", true},
                       {1152, "Middle Name", 1584, "MName", 1728, 4032, 288, L, "", true},
                       {1584, "Address", 1584, "Add1", 1728, 4032, 288, L, "", true},
                       {1872, "Address", 1584, "Add2", 1728, 4032, 288, L, "", true},
                       {2160, "City", 1584, "City", 1728, 4032, 288, L, "", true},
                       {2448, "State/Province", 1584, "State", 1728, 4032, 288, L, "", true},
                       {2736, "Postal Code", 1584, "Zip", 1728, 4032, 288, L, "", true},
                       {3024, "Country", 1584, "Country", 1728, 4032, 288, L, "", true},
                       {3456, "Telephone", 1584, "Phone1", 1728, 2592, 288, L, "", true},
                       // The date of birth is kept as typed: a month/day/year text prints through the format.
                       {3888, "D. O. B.", 1584, "DOB", 1728, 4032, 288, L, "MM/dd/yyyy", true},
                       {4176, "DL Number", 1584, "DL", 1728, 4032, 288, L, "", true},
                       {4464, "DLState/Prov", 1584, "DLState", 1728, 4032, 288, L, "", true},
                       {4896, "Contact Name", 1584, "Contact", 1728, 4032, 288, L, "", true},
                       {5184, "Contact Phone", 1584, "ContactPhone", 1728, 4032, 288, L, "", true},
                       {5472, "Address", 1584, "ContactAdd1", 1728, 4032, 288},
                       {5760, "City", 1584, "ContactCity", 1728, 4032, 288},
                       {6048, "State/Province", 1584, "ContactState", 1728, 4032, 288},
                       {6480, "Employer", 1584, "Employer", 1728, 4032, 288, L, "", true},
                       {6768, "Employer Tel.", 1584, "EmployerPhone", 1728, 4032, 288, L, "", true},
                   },
                   font);
    // The tenancy column: rent, deposit and other with grouping, the fees without.
    AddCaptionRows(d, 6192,
                   {
                       {144, "Move In", 1152, "MoveInDate", 7344, 3456, 285, L, "dddddd"},
                       {576, "Married", 1155, "Married", 7344, 1860, 285},
                       {864, "Spouse", 1155, "Spouse", 7344, 3456, 285, L, "", true},
                       {1152, "Children", 1155, "Children", 7344, 1860, 300},
                       {1584, "Pets", 1155, "Pets", 7344, 1860, 285},
                       {1872, "Pet Type", 1155, "PetType", 7344, 3456, 300},
                       {2304, "Building", 1155, "Building", 7344, 3450, 285, L, "", true},
                       {2592, "Unit", 1155, "Unit", 7344, 3450, 300, L, "", true},
                       {2880, "Unit Type", 1155, "UnitType", 7344, 3450, 285, L, "", true},
                       {3168, "Mail Box", 1155, "MailBox", 7344, 3450, 285, L, "", true},
                       {3744, "Rent Rate", 1296, "RentRate", 7488, 1152, 288, R, "#,##0.00"},
                       {4032, "Deposit", 1296, "Deposit", 7488, 1152, 288, R, "#,##0.00"},
                       {4320, "Processing", 1296, "SetUpFee", 7488, 1152, 288, R, "0.00"},
                       {4608, "Pet Fee", 1296, "PetFee", 7488, 1152, 288, R, "0.00"},
                       {4896, "Credit Check", 1296, "CreditCheckFee", 7488, 1152, 288, R, "0.00"},
                       {5184, "Parking", 1296, "ParkingFee", 7488, 1152, 288, R, "0.00"},
                       {5472, "Other", 1296, "OtherFee", 7488, 1152, 288, R, "#,##0.00"},
                   },
                   font);
    // Eleven writing lines, then the signature line over the business name and the day's date.
    for (int top = 7344; top <= 10368; top += 432) d.items << HRule(144, top, 10656);
    // Three more lines, at 10800, 11232 and 11664, each 10665 wide instead of 10656. With the
    // eight from 7344 to 10368 they make eleven.
    for (int top = 10800; top <= 11664; top += 432) d.items << HRule(144, top, 10665);
    // The signature rule runs from 4320 to 10800, with its label 72 twips below it; the other
    // label sits at the left edge, starting 144 twips above the rule.
    d.items << HRule(4320, 12384, 6480) << Label(4320, 12456, 6480, 285, "%i", C, font)
            << Label(144, 12240, 4176, 300, "%D", C, font);
    // A profile that grows taller than its page goes on with whole writing lines and signature.
    KeepTogether(d, 7344, 11664);
    // The band from 12240 to 12456 covers both labels and the signature rule at 12384 between
    // them.
    KeepTogether(d, 12240, 12456);
}
