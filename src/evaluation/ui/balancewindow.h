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
    void showBalance(const Balance& balance, const QString& unknownText);
    // Empties every figure and the chart.
    void clearFigures();
    // Replaces the line about wins without a stored prize table (after a language switch).
    void setUnknownText(const QString& text);

    // The chart's points: the draw's day as milliseconds since 1970 (UTC midnight), the
    // cumulative net in euros.
    QList<QPointF> chartPoints() const;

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
    QChartView* m_chart;                // BilanzChart
};

} // namespace primitiva
