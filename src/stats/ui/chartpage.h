#pragma once

#include "common/ui/longoperation.h"
#include "stats/statistic.h"
#include "stats/ui/barchart.h"

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLabel;

namespace primitiva {

class BarChart;

// The "Diagramm" page: the bar chart, its buttons and the statistics start date.
class ChartPage : public QWidget {
    Q_OBJECT
public:
    explicit ChartPage(QWidget* parent = nullptr);

    // Shows a statistic; with a fair draw's band (one per bar) and the verdict sentence under
    // the chart (empty: none).
    void showStatistic(const Statistic& statistic, const QString& title, const QString& valueTitle = {},
                       const std::vector<FairBand>& band = {}, const QString& verdict = {});
    // The verdict under the chart, and its hint (what the line and the band show).
    QString verdict() const;
    void setVerdictHint(const QString& hint);
    // The legend of the red prime bars, in the chosen language.
    void setPrimesLegend(const QString& text);
    // What the chart shows (Chart1), to read it back.
    const BarChart& chart() const { return *m_chart; }
    // The start date of the statistics (DateTimePicker2).
    QDate statisticsStart() const;
    void setStatisticsStart(const QDate& date);
    void setLongOperation(LongOperation running);

signals:
    // The diagram buttons SpeedButton200, 9, 33, 34, 1, 3, 2 and 900.
    void statisticRequested(StatisticKind kind, bool bringToFront);

private:
    BarChart* m_chart;        // Chart1
    QLabel* m_verdict;        // UrteilWert
    QDateEdit* m_startPicker; // DateTimePicker2
};

} // namespace primitiva
