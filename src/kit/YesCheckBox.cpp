#include "kit/YesCheckBox.h"

#include "kit/Look.h"

#include <QFocusEvent>

YesCheckBox::YesCheckBox(QWidget* parent) : QCheckBox(QStringLiteral("YES"), parent) {
    Look::PaintWhite(this);
    setCaptionColor(Look::LabelBlue);
    setToolTip(QStringLiteral(" Leave unchecked to indicate NO "));
}

QColor YesCheckBox::captionColor() const {
    return palette().color(QPalette::WindowText);
}

void YesCheckBox::setCaptionColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

void YesCheckBox::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    setCaptionColor(Look::FocusBlue);
}

void YesCheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    // Another application or a menu taking the focus for a moment is no loss of focus within
    // the window.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    setCaptionColor(Look::Black);
}
