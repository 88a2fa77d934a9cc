/*
 * Builds the status bar's three sunken, centred label panels and keeps the date and time panels
 * current. panel() creates each label, adds it to the bar and sets its minimum width from twips.
 * The constructor adds the help, date and time panels in that order, left to right. A one-second
 * timer calls refresh; the timer runs only between a show and a hide, and each show refreshes at
 * once so a stale time never appears.
 */
#include "kit/StatusPanels.h"

#include "kit/Look.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace {
QLabel* panel(QStatusBar* bar, const QString& name, int widthTwips) {
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(Twips(widthTwips));  // wider only when the font needs it
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QApplication::font());
    bar->addWidget(label);
    return label;
}
}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setFixedHeight(Twips(360));
    help_ = panel(this, QStringLiteral("panelHelp"), 2000);
    help_->setText(QStringLiteral("Press F-1 For Help"));
    help_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    date_ = panel(this, QStringLiteral("panelDate"), 1440);
    time_ = panel(this, QStringLiteral("panelTime"), 1440);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &StatusPanels::refresh);
    // Fills the date and time before the first show, so the panels are never blank.
    refresh();
}

QString StatusPanels::dateText(const QDate& date) {
    return QLocale().toString(date, Look::ShortDateFormat());
}

QString StatusPanels::timeText(const QTime& time) {
    return QLocale().toString(time, QLocale::ShortFormat);
}

void StatusPanels::refresh() {
    // The clock is read once, so the date and time come from the same instant even across
    // midnight.
    const QDateTime now = Clock::Now();
    date_->setText(dateText(now.date()));
    time_->setText(timeText(now.time()));
}

void StatusPanels::showEvent(QShowEvent* event) {
    QStatusBar::showEvent(event);
    refresh();
    timer_->start();
}

void StatusPanels::hideEvent(QHideEvent* event) {
    QStatusBar::hideEvent(event);
    timer_->stop();
}
