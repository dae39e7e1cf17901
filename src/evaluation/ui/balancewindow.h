#pragma once

#include "evaluation/balance.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QPointF>

#include <array>

class QChartView;
class QDateEdit;
class QLabel;
class QPushButton;

namespace primitiva {

// The "Bilanz" window (FormBilanz): what the sheet's bets would have won and cost on every
// draw of a period — draws and bets, the stake, the wins per prize category, the total won,
// the net result and its course as a line over time. It shows a computed balance; the
// controller computes it.
class BalanceWindow : public QDialog {
    Q_OBJECT
public:
    explicit BalanceWindow(QWidget* parent = nullptr);

    // The period, both days included (DateTimePickerVon, DateTimePickerBis).
    QDate startDate() const;
    void setStartDate(const QDate& date);
    QDate endDate() const;
    void setEndDate(const QDate& date);

    // Shows the figures of a balance; `unknownText` is the line about wins whose draw has no
    // stored prize table.
    // Shows the figures and the course of the period firstDay..lastDay (day numbers): the date
    // axis spans the period, the money axis reads in the window's locale ("1.234 €").
    void showBalance(const Balance& balance, const QString& unknownText, int firstDay, int lastDay);
    // Empties every figure and the chart.
    void clearFigures();
    // Replaces the line about wins without a stored prize table (after a language switch).
    void setUnknownText(const QString& text);

    // The sheet's chances per draw, one text per category E 1 2 3 4 5 R ("1 zu 56,7"), and
    // of any win; empty texts clear them.
    void showOdds(const std::array<QString, 7>& categories, const QString& any);
    QString oddsText(char category) const; // 'A' for any win
    // The expected return per euro staked, the note that every sheet of valid rows has the
    // same, and the categories without winners (RueckflussWert).
    void setReturnText(const QString& text);
    QString returnText() const;

    // The chart's points: the draw's day as milliseconds since 1970 (UTC midnight), the
    // cumulative net in euros.
    QList<QPointF> chartPoints() const;
    // The date axis's first and last day, and the money axis's labels from the bottom up.
    QDate chartFirstDay() const;
    QDate chartLastDay() const;
    QStringList moneyLabels() const;

signals:
    void computeRequested(); // BerechnenButton

private:
    void setMoney(QLabel* label, std::int64_t cents);

    QDateEdit* m_startPicker;           // DateTimePickerVon
    QDateEdit* m_endPicker;             // DateTimePickerBis
    QPushButton* m_compute;             // BerechnenButton
    QLabel* m_draws;                    // ZiehungenWert
    QLabel* m_bets;                     // TippsWert
    QLabel* m_stake;                    // EinsatzWert
    std::array<QLabel*, 7> m_counts{};  // AnzahlE .. AnzahlR
    std::array<QLabel*, 7> m_amounts{}; // BetragE .. BetragR
    QLabel* m_won;                      // GewonnenWert
    QLabel* m_net;                      // ErgebnisWert
    QLabel* m_unknown;                  // OhneQuoteWert
    std::array<QLabel*, 7> m_odds{};    // ChanceE .. ChanceR
    QLabel* m_anyOdds;                  // ChanceAlle
    QLabel* m_return;                   // RueckflussWert
    QChartView* m_chart;                // BilanzChart
};

} // namespace primitiva
