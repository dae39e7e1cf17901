#pragma once

#include "stats/statistic.h"

#include <QChartView>

class QAbstractAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

namespace primitiva {

// The value axis of a statistic's diagram: from `low` to `high` with a tick every `step`, all
// round numbers. Counts start at 0; frequencies, which differ little around a large count,
// one step below their smallest value, so that every bar, the smallest too, shows.
struct AxisRange {
    int low = 0;
    int high = 1;
    int step = 1;
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};
AxisRange valueAxisRange(const Statistic& statistic);

// `Chart1`: one bar per key of a statistic. Number diagrams colour the primes red and the
// other numbers green; the others use the series colour.
class BarChart : public QChartView {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    // Replaces the bars with the statistic's, sets the value axis (valueAxisRange) and the
    // bottom-axis title.
    void showStatistic(const Statistic& statistic, const QString& title, const QString& valueTitle = {});

    // What the chart shows now, for tests and for reading the diagram back.
    QStringList categories() const;
    QList<qreal> values() const;
    QList<bool> redBars() const;
    qreal valueMin() const;
    qreal valueMax() const;
    QString bottomTitle() const;
    QString valueTitle() const;
    // Point size of the axis labels now.
    qreal labelPointSize() const;

protected:
    // The axes' texts grow and shrink with the widget's font (the window scales it with its height).
    void changeEvent(QEvent* event) override;

private:
    void applyAxisFonts();

    QBarSeries* m_series = nullptr; // `Series2`
    QBarSet* m_set = nullptr;
    QAbstractAxis* m_bottom = nullptr;
    QValueAxis* m_left = nullptr;
    QList<bool> m_red;
    QStringList m_categories;
    QString m_title;
    qreal m_designedFontSize = 0;  // the widget's point size when it was made
    qreal m_designedLabelSize = 0; // the chart theme's label point size
};

} // namespace primitiva
