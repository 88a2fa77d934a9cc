#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

// The status bar along the bottom of every data window: three panels with the text
// "Press F-1 For Help" (2000 twips wide), the current date and the current time (1440 twips
// each). Date and time are kept current while the window is shown. Nothing else writes to it.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget* parent = nullptr);

    QLabel* helpPanel() const { return help_; }
    QLabel* datePanel() const { return date_; }
    QLabel* timePanel() const { return time_; }

    // Shows the clock's current date and time now.
    void refresh();

    // The texts of the two clock panels: the locale's short date with a four-digit year
    // ("3/2/2026" in the United States) and the locale's short time ("9:30 AM").
    static QString dateText(const QDate& date);
    static QString timeText(const QTime& time);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* help_;
    QLabel* date_;
    QLabel* time_;
    QTimer* timer_;
};
