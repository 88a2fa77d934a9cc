/*
 * Gives every data window the same caption, pixel sizes, fonts, colours and label styles. Design
 * sizes in twips and points become pixels at a fixed 96 dots per inch, and the fonts are Arial
 * with a sans-serif fallback.
 */
#include "kit/Look.h"

#include <QGuiApplication>
#include <QScreen>

#include "kit/modGlobal.h"

#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QtMath>

QString FormCaption(const QString& title) {
    return AppTitle + QStringLiteral("  ") + AppVersionText() + QStringLiteral("   ") + title;
}

int Twips(int twips) {
    // Rounds to the nearest pixel: 360 twips give 24 and 375 give 25.
    return qRound(twips / 15.0);
}

int Points(double points) {
    // For example, 9.75 points give 13 pixels.
    return qRound(points * 96.0 / 72.0);
}

namespace Look {

namespace {
QFont arial(double pointSize, int weight) {
    QFont font(QStringLiteral("Arial"));
    // The style hint lets font matching fall back to another sans-serif face where Arial is
    // missing.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}
}  // namespace

QFont WindowFont() {
    return arial(9.75, QFont::Bold);
}

QFont HeaderFont() {
    return arial(12, QFont::Bold);
}

QString ShortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Only a two-digit year is widened: M/d/yy becomes M/d/yyyy, and a format that already has
    // yyyy is left as it is.
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QFont ButtonFont() {
    return arial(11.25, QFont::Bold);
}

void PaintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, White);
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);  // buttons fill with their Button colour otherwise
    widget->setAutoFillBackground(true);
}

void StyleFieldLabel(QLabel* label) {
    // PaintWhite sets the palette first, and the label's palette is read afterwards, so changing
    // the text colour keeps the white background.
    PaintWhite(label);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LabelBlue);
    label->setPalette(palette);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
}

QLabel* MakeFieldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    StyleFieldLabel(label);
    return label;
}

QLabel* MakeHeaderLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblHeader"));
    // Styled as a field label first; the alignment and font set next then override the left
    // alignment and font that styling gave.
    StyleFieldLabel(label);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(HeaderFont());
    label->setFixedHeight(Twips(375));
    return label;
}

}  // namespace Look

QLabel* Look::MakeTextLabel(const QString& objectName, const QString& text, QWidget* parent, int pointSize,
                            bool bold, Qt::Alignment alignment) {
    // Unlike a field label, it keeps the inherited font family and gets no white fill or frame.
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(alignment);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, LabelBlue);
    l->setPalette(pal);
    return l;
}

void Look::CentreOnScreen(QWidget* window) {
    // Falls back to the primary screen for a window not yet placed on one; with no screen at all,
    // the window is left where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}
