#pragma once

// The look every data window shares: caption, colours, fonts, sizes and the framed labels.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// "Tenvora  2.1.0   Add Building": the application title, two blanks, the version, three
// blanks and the window's title.
QString FormCaption(const QString& title);

// Sizes of the window designs. A twip is 1/1440 inch and a point 1/72 inch; at 96 dots per
// inch 15 twips make one pixel and 3 points make 4 pixels.
int Twips(int twips);
int Points(double points);

namespace Look {
inline const QColor LabelBlue{0, 0, 192};  // field labels, the header, "YES" before first focus
inline const QColor FocusBlue{0, 0, 255};  // a "YES" check box while it has the focus
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};

QFont WindowFont();  // Arial 9.75 pt bold: every control of a data window
QFont HeaderFont();  // Arial 12 pt bold: lblHeader
QFont ButtonFont();  // the bold face of the button row

// The locale's short date with a four-digit year: "M/d/yyyy" in the United States. The status
// bar's date and the date pickers show dates this way.
QString ShortDateFormat();

// White background on the widget itself (not inherited by child windows).
void PaintWhite(QWidget* widget);
// A field label: white, dark blue text, a single border, the text left and centred vertically.
// The text keeps its leading blank (" Building Name").
void StyleFieldLabel(QLabel* label);
QLabel* MakeFieldLabel(const QString& text, QWidget* parent = nullptr);
// lblHeader: framed, centred, bold, dark blue on white; the text is the business name of
// CompanySettings (or "Company Information" in the company windows).
QLabel* MakeHeaderLabel(const QString& text, QWidget* parent = nullptr);
// A dark blue caption label of the splash and About windows, in the given size.
QLabel* MakeTextLabel(const QString& objectName, const QString& text, QWidget* parent, int pointSize, bool bold,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Puts a window of its own in the middle of its screen.
void CentreOnScreen(QWidget* window);
}  // namespace Look
