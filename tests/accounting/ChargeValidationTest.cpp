// The check of the typed amounts of the statement and payment windows, on a small form of nine
// boxes: the message of the first box that fails, the focus on it and its text selected.

#include "accounting/ChargeValidation.h"
#include "platform/MsgBox.h"
#include "support/Fixtures.h"
#include "support/NamedCase.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A, B and C are the message tails, which must match exactly. B, worded differently from A, is
// expected only from the statement's Parking, Credit Check and Processing boxes. C is expected
// only from the payment amount box.
const QString A = "This field must contain numbers or be left empty. ";
const QString B = "This field must contains number or be left empty. ";
const QString C = "This field must contain numbers only. ";

enum class Window { Statement, Payment };

// The name from NamedCase becomes the instance name in the instantiation below.
struct Case : NamedCase {
    Window window;
    QList<QPair<int, QString>> typed;  // box and text; every other box empty
    int failing;                       // the box reported, -1 when all pass
    // This is the whole text expected in the one critical box, and it is empty when failing is -1.
    QString message;
};

const QList<Case>& Cases() {
    // The passing cases show that spaces around a number, a minus sign and an exponent are
    // accepted. The two multi-box failures show that only the earliest failing box is reported.
    static const QList<Case> cases{
        {"StatementAllEmpty", Window::Statement, {}, -1, {}},
        {"PaymentAllEmpty", Window::Payment, {}, -1, {}},
        {"StatementNumbersAndCredits", Window::Statement, {{0, "500.00"}, {6, "-12.50"}, {7, " 15 "}}, -1, {}},
        {"PaymentAmountEmptyPasses", Window::Payment, {{0, "500.00"}, {3, "1E2"}}, -1, {}},
        {"StatementRent", Window::Statement, {{0, "abc"}}, 0, "Rent field contains invalid characters! " + A},
        {"StatementUtilities", Window::Statement, {{1, "x"}}, 1, "Utilities field contains invalid characters! " + A},
        {"StatementPetFee", Window::Statement, {{2, "1.2.3"}}, 2, "Pet Fee field contains invalid characters! " + A},
        {"StatementParkingFee", Window::Statement, {{3, "12abc"}}, 3, "Parking Fee field contains invalid characters! " + B},
        {"StatementCreditCheckFee", Window::Statement, {{4, "$5"}}, 4,
         "Credit Check Fee field contains invalid characters! " + B},
        {"StatementProcessingFee", Window::Statement, {{5, "5%"}}, 5,
         "Processing Fee field contains invalid characters! " + B},
        {"StatementOtherCharges", Window::Statement, {{6, "abc"}}, 6, "Other Charges field contains invalid characters! " + A},
        {"StatementLateCharge", Window::Statement, {{7, "late"}}, 7, "Late Charge Fee field contains invalid characters! " + A},
        {"StatementFirstFailureOnly", Window::Statement, {{0, "abc"}, {7, "abc"}}, 0,
         "Rent field contains invalid characters! " + A},
        {"PaymentParkingFee", Window::Payment, {{3, "12abc"}}, 3, "Parking Fee field contains invalid characters! " + A},
        {"PaymentCreditCheckFee", Window::Payment, {{4, "1,,0"}}, 4,
         "Credit Check Fee field contains invalid characters! " + A},
        {"PaymentProcessingFee", Window::Payment, {{5, "-"}}, 5, "Processing Fee field contains invalid characters! " + A},
        {"PaymentLateCharge", Window::Payment, {{7, "abc"}}, 7, "Late Charge Fee field contains invalid characters! " + A},
        {"PaymentAmount", Window::Payment, {{8, "abc"}}, 8, "Payment Amount field contains invalid characters! " + C},
        {"PaymentChargeBeforeAmount", Window::Payment, {{2, "pet"}, {8, "abc"}}, 2,
         "Pet Fee field contains invalid characters! " + A},
    };
    return cases;
}

class ChargeValidationTest : public ::testing::TestWithParam<Case> {
protected:
    // The default locale is set to US English so that "." is the decimal point; TearDown restores
    // the one saved here.
    void SetUp() override {
        savedLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(form_.get());
        for (int i = 0; i < 9; ++i) {
            boxes_ << new QLineEdit(form_.get());
            layout->addWidget(boxes_.last());
        }
        other_ = new QLineEdit(form_.get());
        layout->addWidget(other_);
        form_->show();
        form_->activateWindow();
        // The form must be active for the validator's focus change to reach
        // QApplication::focusWidget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        // Focus starts on a box outside the nine, so a passing check is seen leaving it there.
        other_->setFocus();
    }
    void TearDown() override {
        // The form owns the boxes, so the raw pointers in boxes_ and other_ die with it.
        form_.reset();
        QLocale::setDefault(savedLocale_);
    }

    std::unique_ptr<QWidget> form_;
    QList<QLineEdit*> boxes_;
    QLineEdit* other_ = nullptr;
    MsgRecorder msgs_;
    QLocale savedLocale_;
};

TEST_P(ChargeValidationTest, ReportsTheFirstBoxThatIsNotANumber) {
    const Case& c = GetParam();
    for (const auto& [box, text] : c.typed) boxes_[box]->setText(text);
    // The statement check gets the first eight boxes, and the payment check gets all nine.
    const bool passed = c.window == Window::Statement ? ValidateInvoiceCharges(boxes_.mid(0, 8))
                                                      : ValidatePaymentCharges(boxes_);
    if (c.failing < 0) {
        EXPECT_TRUE(passed);
        EXPECT_TRUE(msgs_.empty()) << msgs_.texts().join(" | ").toStdString();
        EXPECT_EQ(QApplication::focusWidget(), other_);
        return;
    }
    EXPECT_FALSE(passed);
    ASSERT_EQ(msgs_.count(), 1);
    EXPECT_EQ(msgs_.last().text, c.message);
    EXPECT_EQ(msgs_.last().icon, Msg::Critical);
    EXPECT_EQ(msgs_.last().buttons, Msg::OKOnly);
    EXPECT_EQ(msgs_.last().title, "Tenvora");
    QLineEdit* failing = boxes_[c.failing];
    EXPECT_EQ(QApplication::focusWidget(), failing);
    // The whole text is selected, so retyping replaces the bad entry.
    EXPECT_EQ(failing->selectedText(), failing->text()) << "the whole text is selected";
    for (const auto& [box, text] : c.typed) EXPECT_EQ(boxes_[box]->text(), text) << "texts stay as typed";
}

INSTANTIATE_TEST_SUITE_P(Boxes, ChargeValidationTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Where the decimal is a comma, a comma amount passes and two decimal commas fail.
TEST(ChargeValidation, FollowsTheLocalesNumbers) {
    const QLocale saved;
    // The German locale uses a comma decimal and a dot group separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MsgRecorder msgs;
    QWidget form;
    QList<QLineEdit*> boxes;
    for (int i = 0; i < 8; ++i) boxes << new QLineEdit(&form);
    boxes[0]->setText("12,50");
    // Group separators pass: "1.250,75" is read as one number.
    boxes[1]->setText("1.250,75");
    EXPECT_TRUE(ValidateInvoiceCharges(boxes));
    // Two decimal commas fail on box 2, reported as the Pet Fee with tail A.
    boxes[2]->setText("1,2,3");
    EXPECT_FALSE(ValidateInvoiceCharges(boxes));
    EXPECT_EQ(msgs.last().text, "Pet Fee field contains invalid characters! " + A);
    QLocale::setDefault(saved);
}

}  // namespace
