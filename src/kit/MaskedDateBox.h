#pragma once

// A masked date box: the mask "##/##/####" (digits only in the digit places, "_" in each empty
// place) while it has the focus, and the display format "mm-dd-yyyy" while it has not and holds
// a whole date. maskedText() is always the text as typed, with its slashes ("12/31/1990"), so
// what the window tests and stores does not depend on where the focus is.
//
//   auto* mskBox = new MaskedDateBox(parent);
//   QDate birth = QDate::fromString(mskBox->maskedText(), "MM/dd/yyyy");

#include <QLineEdit>

class MaskedDateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedDateBox(QWidget* parent = nullptr);

    // "12/31/1990" as typed; "__/__/____" when empty, with "_" in every place not typed.
    QString maskedText() const;
    // Sets the typed places from a masked text ("12/31/1990"); an empty text empties the box.
    void setMaskedText(const QString& text);
    // Empties the box; the mask and the display format stay.
    void clearDate() { setMaskedText(QString()); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showMasked();
    void showDisplay();
    QString digits_;  // the eight places, "_" where nothing is typed
    bool display_ = false;
};
