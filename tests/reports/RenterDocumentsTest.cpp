// The statement, the receipt and the renter profile, opened by their print offer over stored
// records and read back from their PDF: every caption with its value, the formats, the company
// block, and what grows or is cut.
#include "ReportsFixture.h"
#include "support/PdfText.h"

#include "platform/Numbers.h"
#include "reports/ReportFrame.h"
#include "reports/Reports.h"

#include <QDate>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The number of the line that holds the text, -1 when none does.
int lineOf(const QString& text, const QString& part) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(part)) return i;
    return -1;
}

struct CaptionValue {
    const char* caption;
    const char* value;
};

}  // namespace

class RenterDocumentsTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        QLocale::setDefault(savedLocale);
        ReportsTest::TearDown();
    }

    void addCompany(const QString& state = "DE") {
        insert("tblConfig", {"ConfigID", "Business", "Add1", "Add2", "City", "State", "Zip", "Email"},
               {1, "Elm Court Rentals", "12 Harbor Road", "Suite 4", "Dover", state, "19901", "office@elmcourt.test"});
    }
    void addStatement(const QString& add1 = "1 Elm Street") {
        insert("tblInvoices",
               {"InvoiceID", "InvoiceNo", "InvoiceDate", "RenterID", "Renter", "Add1", "Add2", "City", "State", "Zip",
                "Country", "OldBal", "Deposit", "RentRate", "UtilitiesFee", "PetFee", "ParkingFee", "CreditCheckFee",
                "SetupFee", "OtherFee", "LateFee", "SubTotal", "Tax", "BalDue"},
               {"S-7", "S-7", "2026-03-02", "R-1", "Lena  Moreau", add1, "Apt 1", "Hull", "QC", "J8Y 3R1", "CANADA",
                77.77, 300.0, 1234.5, 45.0, 10.0, 25.0, 20.0, 15.0, 5.25, 2.5, 1657.25, 82.86, 1740.11});
    }
    void addPayment(const QString& add1 = "1 Elm Street") {
        insert("tblPayments",
               {"PayID", "PayDate", "RenterID", "Renter", "Add1", "Add2", "City", "State", "Zip", "Country",
                "PayType", "OldBal", "Deposit", "RentRate", "UtilitiesFee", "PetFee", "ParkingFee", "CreditCheckFee",
                "SetupFee", "OtherFee", "LateFee", "SubTotal", "Tax", "AmtDue", "PayAmount", "BalDue"},
               {"P-3", "2026-03-09", "R-1", "Lena  Moreau", add1, "Apt 1", "Hull", "QC", "J8Y 3R1", "CANADA",
                "Credit Card", 77.77, 0.0, 1234.5, 45.0, 10.0, 25.0, 20.0, 15.0, 5.25, 2.5, 1357.25, 67.86, 1425.11,
                1400.0, 25.11});
    }

    // Opens the document through its print offer, answered Yes, and reads its PDF.
    QString printed(const QString& report, const QString& id) {
        boxes.answer(Msg::Yes);
        if (!OfferReportPrint("Do you want to print this record? ", report, id, 1)) return QString();
        ReportWindow* window = OpenReportWindow(report);
        return window ? pdfText(window) : QString();
    }

    QLocale savedLocale;
};

TEST_F(RenterDocumentsTest, StatementPrintsEveryCaptionWithItsValue) {
    addCompany();
    addStatement();
    const QString text = printed("rptInvoice", "S-7");
    const CaptionValue rows[] = {
        {"Invoice Number", "S-7"},   {"Invoice Date", "03/02/2026"}, {"Renter", "Lena Moreau"},
        {"Address", "1 Elm Street"}, {"Address", "Apt 1"},           {"City", "Hull"},
        {"State / Province", "QC"},  {"Postal Code", "J8Y 3R1"},     {"Country", "CANADA"},
        {"Deposit", "300.00"},       {"Rent Rate", "1234.50"},       {"Utilities", "45.00"},
        {"Pet Fee", "10.00"},        {"Processing Fee", "15.00"},    {"Credit Check", "20.00"},
        {"Parking Fee", "25.00"},    {"Other Charges", "5.25"},      {"Late Fee", "2.50"},
        {"Sub Total", "1657.25"},    {"Tax", "82.86"},               {"TOTAL", "1740.11"},
    };
    for (const CaptionValue& r : rows)
        EXPECT_TRUE(printsRow(text, r.caption, r.value)) << r.caption << " " << r.value << "\n" << text.toStdString();
    for (const char* part : {"Elm Court Rentals", "Invoice Statement", "Notes", "12 Harbor Road", "Suite 4",
                             "office@elmcourt.test", "Tenvora 2.0.0"})
        EXPECT_TRUE(text.contains(part)) << part;
    // pdftotext reads the two blanks before the code as one: the drawn value keeps both.
    EXPECT_TRUE(text.contains(QRegularExpression("Dover, DE\\s+19901"))) << text.toStdString();
    EXPECT_EQ(OpenReportWindow("rptInvoice")->document().rows().value(0, "CompanyAddress").toString(), "Dover, DE  19901");
    EXPECT_FALSE(text.contains("77.77")) << "the old balance prints nowhere";
    // The utilities line stands between the rent and the pet fee.
    EXPECT_LT(lineOf(text, "Rent Rate"), lineOf(text, "Utilities"));
    EXPECT_LT(lineOf(text, "Utilities"), lineOf(text, "Pet Fee"));
}

TEST_F(RenterDocumentsTest, ReceiptPrintsEveryCaptionWithItsValue) {
    addCompany();
    addPayment();
    const QString text = printed("rptPayment", "P-3");
    const QString payDate = Num::ShortDateText(QDate(2026, 3, 9));
    const CaptionValue rows[] = {
        {"Receipt No.:", "P-3"},     {"Renter", "Lena Moreau"},     {"Address", "1 Elm Street"},
        {"Address", "Apt 1"},        {"City", "Hull"},              {"State", "QC"},
        {"Postal Code", "J8Y 3R1"},  {"Country", "CANADA"},         {"Payment Type", "Credit Card"},
        {"Deposit", "0.00"},         {"Rent Rate", "1234.50"},      {"Utilities", "45.00"},
        {"Pet Fee", "10.00"},        {"Processing Fee", "15.00"},   {"Credit Check", "20.00"},
        {"Parking Fee", "25.00"},    {"Other Charges", "5.25"},     {"Late Fee", "2.50"},
        {"Sub Total", "1357.25"},    {"Tax", "67.86"},              {"Amount Due", "1425.11"},
        {"Amount Paid", "1400.00"},  {"BALANCE", "25.11"},
    };
    for (const CaptionValue& r : rows)
        EXPECT_TRUE(printsRow(text, r.caption, r.value)) << r.caption << " " << r.value << "\n" << text.toStdString();
    // The payment date prints without a format: the short date form, not the statement's.
    EXPECT_TRUE(printsRow(text, "Payment Date", payDate)) << payDate.toStdString();
    for (const char* part : {"Elm Court Rentals", "Payment Receipt", "Notes", "12 Harbor Road", "Suite 4",
                             "office@elmcourt.test", "Tenvora 2.0.0"})
        EXPECT_TRUE(text.contains(part)) << part;
    EXPECT_TRUE(text.contains(QRegularExpression("Dover, DE\\s+19901")));
    EXPECT_FALSE(text.contains("77.77"));
}

// Each document's company line, with a state and without one; the renter's address stays
// apart from the company's although the columns share their names.
TEST_F(RenterDocumentsTest, CompanyLineWithAndWithoutAState) {
    addCompany();
    addStatement();
    addPayment();
    const struct {
        const char* name;
        QVariant state;
        const char* line;     // as drawn
        const char* printed;  // as pdftotext reads it
    } companies[] = {
        {"a state", "DE", "Dover, DE  19901", "Dover, DE\\s+19901"},
        {"an empty state", "", "Dover,   19901", "Dover,\\s+19901"},
        {"no state", QVariant(), "Dover,   19901", "Dover,\\s+19901"},
    };
    for (const auto& company : companies) {
        folder.openSecondConnection().exec("UPDATE tblConfig SET State = ?", {company.state});
        for (const auto& [report, id] : {std::pair{"rptInvoice", "S-7"}, std::pair{"rptPayment", "P-3"}}) {
            SCOPED_TRACE(std::string(report) + " with " + company.name);
            const QString text = printed(report, id);
            EXPECT_TRUE(text.contains(QRegularExpression(company.printed))) << text.toStdString();
            EXPECT_EQ(OpenReportWindow(report)->document().rows().value(0, "CompanyAddress").toString(), company.line);
            EXPECT_TRUE(text.contains("12 Harbor Road"));
            EXPECT_TRUE(printsRow(text, "Address", "1 Elm Street"));
            EXPECT_FALSE(text.contains(QRegularExpression("Address\\s+12 Harbor Road")));
        }
    }
}

// A long renter address grows on the statement and is cut on the receipt.
TEST_F(RenterDocumentsTest, LongAddressGrowsOnTheStatementAndIsCutOnTheReceipt) {
    addCompany();
    const QString longAddress = "1 Elm Street Across From The Old Mill By The River Bend";
    addStatement(longAddress);
    addPayment(longAddress);
    const QString statement = printed("rptInvoice", "S-7");
    EXPECT_TRUE(statement.contains("River Bend")) << statement.toStdString();
    // The rest of the address takes a line of its own; the rows below it keep theirs.
    EXPECT_LT(lineOf(statement, "1 Elm Street"), lineOf(statement, "River Bend"));
    EXPECT_LT(lineOf(statement, "River Bend"), lineOf(statement, "Apt 1"));
    EXPECT_TRUE(printsRow(statement, "Address", "Apt 1"));
    EXPECT_TRUE(printsRow(statement, "City", "Hull"));

    const QString receipt = printed("rptPayment", "P-3");
    EXPECT_TRUE(receipt.contains("1 Elm Street Across")) << receipt.toStdString();
    EXPECT_FALSE(receipt.contains("River Bend"));
    EXPECT_TRUE(printsRow(receipt, "Address", "Apt 1"));
}

TEST_F(RenterDocumentsTest, StatementTallerThanItsPageGoesOnWithTheCompanyBlock) {
    addCompany();
    addStatement("1 Elm Street Across From The Old Mill By The River Bend, Behind The Blue Gate Past The Orchard");
    ASSERT_FALSE(printed("rptInvoice", "S-7").isEmpty());
    ReportWindow* window = OpenReportWindow("rptInvoice");
    ASSERT_EQ(window->pageCount(), 2);
    EXPECT_EQ(footerBandWords(window), QStringList(2, "Tenvora 2.0.0"));
    EXPECT_EQ(pagesDrawnIntoTheFooter(window->document()), QList<int>());
    const QStringList pages = pdfText(window).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    expectInOrder(pages[0], {"Past The Orchard", "Sub Total +1657\\.25", "TOTAL +1740\\.11"});
    expectInOrder(pages[1], {"Elm Court Rentals", "Invoice Statement", "Elm Court Rentals", "12 Harbor Road", "Suite 4",
                             "Dover", "office@elmcourt\\.test"});
}

class RenterProfileTest : public RenterDocumentsTest {
protected:
    // The renter's whole row: the columns the profile prints, and the ones it leaves out with
    // values of their own.
    void addRenter(const QString& add1 = "1 Elm Street", const QString& city = "Hull", const QString& unit = "1A") {
        insert("tblRenters",
               {"RenterID", "LName", "FName", "MName", "Add1", "Add2", "City", "State", "Zip", "Country", "Phone1",
                "SSN", "DOB", "DL", "DLState", "Contact", "ContactPhone", "ContactAdd1", "ContactCity",
                "ContactState", "ContactZip", "ContactCountry", "Employer", "EmployerPhone", "Married", "Spouse",
                "Children", "Pets", "PetType", "Building", "UnitType", "Unit", "MoveInDate", "Deposit", "RentRate",
                "PetFee", "CreditCheckFee", "SetupFee", "ParkingFee", "OtherFee", "Tax", "BalDue", "MailBox",
                "UnitID", "BuildingID", "FullName", "UtilitiesFee", "LateFee", "LastPayDate"},
               {"R-12", "Moreau", "Lena", "Q", add1, "Apt 1", city, "QC", "J8Y 3R1", "CANADA", "(819) 555-0101",
                "123-45-6789", "03/14/1980", "M6201-140380", "ON", "Ana Moreau", "(819) 555-0102", "9 Pine Road", "Gatineau",
                "NB", "J9A 1B2", "BELGIUM", "Hull Mills", "(819) 555-0103", "YES", "Paul Moreau", "NO", "YES", "Cat",
                "Elm Court", "Condo", unit, "2026-03-02", 1234.5, 2400.0, 25.0, 30.0, 2400.0, 1234.5, 2400.75, 11.11,
                22.22, "MB-7", "U-44", "B-55", "Lena Q Moreau", 33.33, 44.44, "2026-02-01"});
    }
};

TEST_F(RenterProfileTest, ProfilePrintsItsThirtyEightColumnsAndNoOther) {
    addRenter();
    const QString text = printed("rptRenterProfile", "R-12");
    const CaptionValue rows[] = {
        {"Renter Number", "R-12"},
        {"Last Name", "Moreau"},
        {"First Name", "Lena"},
        {"Middle Name", "Q"},
        {"Address", "1 Elm Street"},
        {"Address", "Apt 1"},
        {"City", "Hull"},
        {"State/Province", "QC"},
        {"Postal Code", "J8Y 3R1"},
        {"Country", "CANADA"},
        {"Telephone", "(819) 555-0101"},
        {"D. O. B.", "03/14/1980"},
        {"DL Number", "M6201-140380"},
        {"DLState/Prov", "ON"},
        {"Contact Name", "Ana Moreau"},
        {"Contact Phone", "(819) 555-0102"},
        {"Address", "9 Pine Road"},
        {"City", "Gatineau"},
        {"State/Province", "NB"},
        {"Employer", "Hull Mills"},
        {"Employer Tel.", "(819) 555-0103"},
        {"Move In", "Monday, March 2, 2026"},
        {"Married", "YES"},
        {"Spouse", "Paul Moreau"},
        {"Children", "NO"},
        {"Pets", "YES"},
        {"Pet Type", "Cat"},
        {"Building", "Elm Court"},
        {"Unit", "1A"},
        {"Unit Type", "Condo"},
        {"Mail Box", "MB-7"},
        // Rent, deposit and other with grouping, the fees without.
        {"Rent Rate", "2,400.00"},
        {"Deposit", "1,234.50"},
        {"Processing", "2400.00"},
        {"Pet Fee", "25.00"},
        {"Credit Check", "30.00"},
        {"Parking", "1234.50"},
        {"Other", "2,400.75"},
    };
    ASSERT_EQ(std::size(rows), 38u);
    for (const CaptionValue& r : rows)
        EXPECT_TRUE(printsRow(text, r.caption, r.value)) << r.caption << " " << r.value << "\n" << text.toStdString();
    for (const char* left : {"123-45-6789", "J9A 1B2", "BELGIUM", "11.11", "22.22", "U-44", "B-55", "33.33", "44.44",
                             "Lena Q Moreau", "02/01/2026", "February 1", "2026-02-01"})
        EXPECT_FALSE(text.contains(left)) << left;
    // At the foot: the day's date, and the business name under the signature line.
    EXPECT_TRUE(text.contains(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    EXPECT_EQ(text.count("Elm Court Rentals"), 2) << "the title and the signature";
    EXPECT_GT(text.lastIndexOf("Elm Court Rentals"), text.indexOf("Employer Tel."));
    EXPECT_TRUE(text.contains("Renter Profile"));
    EXPECT_TRUE(text.contains("Tenvora 2.0.0"));
}

// Two fields growing one below the other: each pushes the rows below it down, so that no row
// prints over another.
TEST_F(RenterProfileTest, FieldsGrowingOneBelowTheOtherKeepEveryRowApart) {
    addRenter("1 Elm Street Across From The Old Mill By The River Bend",
              "Saint-Jean-Baptiste-de-Rouville Over The Hills And Far Away");
    const QString text = printed("rptRenterProfile", "R-12");
    const int lines[] = {lineOf(text, "1 Elm Street"), lineOf(text, "River Bend"), lineOf(text, "Apt 1"),
                         lineOf(text, "Saint-Jean"),   lineOf(text, "Far Away"),   lineOf(text, "J8Y 3R1")};
    for (int i = 1; i < int(std::size(lines)); ++i) EXPECT_LT(lines[i - 1], lines[i]) << i << "\n" << text.toStdString();
    for (const CaptionValue& r : {CaptionValue{"Address", "Apt 1"}, CaptionValue{"State/Province", "QC"},
                                  CaptionValue{"Postal Code", "J8Y 3R1"}, CaptionValue{"Employer Tel.", "(819) 555-0103"},
                                  CaptionValue{"Other", "2,400.75"}})
        EXPECT_TRUE(printsRow(text, r.caption, r.value)) << r.caption << "\n" << text.toStdString();
    // What grows past the page goes on over a next one, never into the footer.
    ReportWindow* window = OpenReportWindow("rptRenterProfile");
    EXPECT_EQ(footerBandWords(window), QStringList(window->pageCount(), "Tenvora 2.0.0"));
    EXPECT_EQ(pagesDrawnIntoTheFooter(window->document()), QList<int>());
}

// A Unit as long as the unit window takes, of wide letters, wraps to a second line: Unit Type
// and Mail Box move down under it, each row clear of the one above.
TEST_F(RenterProfileTest, AWrappingUnitMovesTheRowsUnderItDown) {
    addRenter("1 Elm Street", "Hull", "WWWWWWWWWWWW WWWWWWWWWWWW");
    boxes.answer(Msg::Yes);
    ASSERT_TRUE(OfferReportPrint("Do you want to print this record? ", "rptRenterProfile", "R-12", 1));
    ReportWindow* window = OpenReportWindow("rptRenterProfile");
    ASSERT_NE(window, nullptr);
    const QString path = folder.file("profile.pdf");
    ASSERT_TRUE(window->exportPdf(path));
    // The rows by the words they hold (Unit Type and Mail Box by their values, their captions on
    // their lines): the top and foot of each.
    struct Row {
        QStringList words;
        double top = 1e9, bottom = -1e9;
        QList<double> lines = {};
    } unit{.words = {"WWWWWWWWWWWW"}}, unitType{.words = {"Condo"}}, mailBox{.words = {"MB-7"}};
    for (const PdfWord& w : PdfWords(path)) {
        for (Row* row : {&unit, &unitType, &mailBox}) {
            if (w.page != 0 || !row->words.contains(w.text)) continue;
            row->top = std::min(row->top, w.top);
            row->bottom = std::max(row->bottom, w.bottom);
            if (!row->lines.contains(w.top)) row->lines << w.top;
        }
    }
    ASSERT_EQ(unit.lines.size(), 2) << "the Unit wraps";
    ASSERT_EQ(unitType.lines.size(), 1);
    ASSERT_EQ(mailBox.lines.size(), 1);
    EXPECT_LE(unit.bottom, unitType.top);
    EXPECT_LE(unitType.bottom, mailBox.top);
}

// The charges column of the statement and the receipt as drawn: one row every 432 twips from
// "Deposit" down, the utilities line under the rent, each caption beside its right-aligned
// field, the vertical rule down to the last full rule and the double rule under the total.
TEST(RenterDocumentLayouts, ChargeRowsFollowOneAnotherDownToTheDoubleRule) {
    const struct {
        const char* report;
        QStringList captions;
        const char* total;
    } documents[] = {
        {"rptInvoice",
         {"Deposit", "Rent Rate", "Utilities", "Pet Fee", "Processing Fee", "Credit Check", "Parking Fee",
          "Other Charges", "Late Fee", "Sub Total", "Tax", "TOTAL"},
         "BalDue"},
        {"rptPayment",
         {"Deposit", "Rent Rate", "Utilities", "Pet Fee", "Processing Fee", "Credit Check", "Parking Fee",
          "Other Charges", "Late Fee", "Sub Total", "Tax", "Amount Due", "Amount Paid", "BALANCE"},
         "BalDue"},
    };
    for (const auto& doc : documents) {
        SCOPED_TRACE(doc.report);
        const rpt::Section& detail = ReportLayoutOf(doc.report)->detail;
        QList<const rpt::Item*> captions, fields, rules;
        for (const rpt::Item& item : detail.items) {
            if (item.kind == rpt::Item::Kind::Label && item.left == 7488) captions << &item;
            if (item.kind == rpt::Item::Kind::Field && item.left > 7488 && item.align == rpt::Align::Right) fields << &item;
            if (item.kind == rpt::Item::Kind::Rule) rules << &item;
        }
        const auto byTop = [](const rpt::Item* a, const rpt::Item* b) { return a->top < b->top; };
        std::sort(captions.begin(), captions.end(), byTop);
        std::sort(fields.begin(), fields.end(), byTop);
        while (!captions.isEmpty() && captions.first()->text != "Deposit") captions.removeFirst();
        QStringList shown;
        for (const rpt::Item* c : captions) shown << c->text;
        ASSERT_EQ(shown, doc.captions);
        ASSERT_EQ(fields.size(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            SCOPED_TRACE(captions[i]->text.toStdString());
            if (i > 0) {
                EXPECT_EQ(captions[i]->top, captions[i - 1]->top + 432);
            }
            EXPECT_EQ(fields[i]->top, captions[i]->top);
            EXPECT_EQ(fields[i]->format, "0.00");
            EXPECT_LT(captions[i]->left, fields[i]->left);
        }
        EXPECT_EQ(fields[2]->text, "UtilitiesFee");
        EXPECT_EQ(fields.last()->text, doc.total);

        // The sums are closed from above by a rule across the charges column, the total stands
        // over a double rule, and the vertical rule reaches the last full rule.
        const auto ruleAcross = [&](int top, int maxGap) {
            int found = 0;
            for (const rpt::Item* r : rules)
                if (r->height == 0 && r->left <= 7488 && r->right() >= 10359 && r->top >= top && r->top <= top + maxGap)
                    ++found;
            return found;
        };
        for (qsizetype i = doc.captions.indexOf("Sub Total"); i < captions.size(); ++i)
            EXPECT_EQ(ruleAcross(captions[i]->top - 144, 0), 1) << "above " << captions[i]->text.toStdString();
        const rpt::Item* total = captions.last();
        EXPECT_EQ(ruleAcross(total->top + total->height, 60), 2) << "a double rule under the total";
        int vertical = -1, lastFull = -1;
        for (const rpt::Item* r : rules) {
            if (r->height > 0 && r->left == 7344) vertical = r->top + r->height;
            if (r->height == 0 && r->left == 288 && r->width == 10080) lastFull = std::max(lastFull, r->top);
        }
        EXPECT_GE(vertical, lastFull);
        // The notes caption stands on the left beside the rule above the sub total.
        const rpt::Item* subTotal = captions[doc.captions.indexOf("Sub Total")];
        const rpt::Item* lateFee = captions[doc.captions.indexOf("Late Fee")];
        for (const rpt::Item& item : detail.items)
            if (item.kind == rpt::Item::Kind::Label && item.text == "Notes") {
                EXPECT_GT(item.top, lateFee->top);
                EXPECT_LT(item.top, subTotal->top);
            }
    }
}

// Printing draws the same page as the preview: printed to a PDF file, each document holds its
// title and its record.
TEST_F(RenterProfileTest, EachDocumentPrintsItsRecord) {
    addCompany();
    addStatement();
    addPayment();
    addRenter();
    const struct {
        const char* report;
        const char* id;
        CaptionValue row;
    } documents[] = {
        {"rptInvoice", "S-7", {"Utilities", "45.00"}},
        {"rptPayment", "P-3", {"Amount Paid", "1400.00"}},
        {"rptRenterProfile", "R-12", {"Rent Rate", "2,400.00"}},
    };
    for (const auto& doc : documents) {
        SCOPED_TRACE(doc.report);
        boxes.answer(Msg::Yes);
        ASSERT_TRUE(OfferReportPrint("Do you want to print this record? ", doc.report, doc.id, 1));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder.file(QString(doc.report) + "-printed.pdf");
        printer.setOutputFileName(path);
        OpenReportWindow(doc.report)->document().print(printer);
        const QString text = pdfTextOf(path);
        EXPECT_TRUE(text.contains(doc.id)) << text.toStdString();
        EXPECT_TRUE(text.contains(FindReportFrame(doc.report).pageTitle));
        EXPECT_TRUE(printsRow(text, doc.row.caption, doc.row.value));
    }
}
