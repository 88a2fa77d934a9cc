#pragma once

#include <QCheckBox>

// The check boxes of the data windows: the caption "YES" (checked means "YES", unchecked "NO"),
// on white, with the tooltip " Leave unchecked to indicate NO ". The caption is dark blue, as the labels, until the box first has the focus, blue
// while it has the focus and black once it has lost it, for as long as the window is open:
// clearing the window (unchecking) does not bring the dark blue back.
class YesCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit YesCheckBox(QWidget* parent = nullptr);

    QColor captionColor() const;
    // "YES" or "NO", as the record stores the box.
    QString flagText() const { return isChecked() ? QStringLiteral("YES") : QStringLiteral("NO"); }
    // Checked exactly when the stored text is "YES".
    void setFlagText(const QString& text) { setChecked(text == QLatin1String("YES")); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setCaptionColor(const QColor& color);
};
