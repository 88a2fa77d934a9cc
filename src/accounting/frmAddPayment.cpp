/*
 * Supplies the payment window's own parts of the shared account window: its kind and caption, the
 * next payment identifier asked of the store under the hourglass, and the receipt print offer.
 */
#include "accounting/frmAddPayment.h"

#include "platform/Pointer.h"
#include "reports/Reports.h"

frmAddPayment::frmAddPayment(QWidget* parent)
    : AccountWindow(Kind::Payment, QStringLiteral("Add Rent Payment"), parent) {}

QString frmAddPayment::MakePaymentID(std::int32_t& number) {
    SetWindowPointer(this, Pointer::Hourglass);
    // The guard's destructor puts back the default pointer even when NextAccountID throws, so the
    // hourglass never stays after this call.
    struct Restore {
        QWidget* window;
        ~Restore() { SetWindowPointer(window, Pointer::Default); }
    } restore{this};
    return AccountRecord::NextAccountID(Kind::Payment, number);
}

void frmAddPayment::OfferPaymentPrint(const QString& payId) {
    OfferReportPrint(QStringLiteral("Do you want to print this Payment Receipt now? "), QStringLiteral("rptPayment"),
                     payId, 4);
}
