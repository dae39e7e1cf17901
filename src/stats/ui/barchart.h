#pragma once

#include "stats/statistic.h"

#include <QChartView>

#include <vector>

class QAbstractAxis;
class QAreaSeries;
class QLineSeries;
class QBarSeries;
class QBarSet;
class QLabel;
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

// What a fair draw gives for one bar, in the units of the value axis: the expected value and
// the central 95 % range.
struct FairBand {
    double expected = 0;
    double low = 0;
    double high = 0;
    friend bool operator==(const FairBand&, const FairBand&) = default;
};

// The axis of the statistic, widened where the fair draw's band reaches beyond it (on screen
// only: the statistic's own min and max stay as they are).
AxisRange valueAxisRange(const Statistic& statistic, const std::vector<FairBand>& band = {});

// `Chart1`: one bar per key of a statistic. Number diagrams colour the primes red and the
// other numbers green; the others use the series colour.
class BarChart : public QChartView {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    // Replaces the bars with the statistic's, sets the value axis (valueAxisRange) and the
    // bottom-axis title. With a band (one per bar), the fair draw's 95 % range is drawn as a
    // light band behind the bars and its expected value as a line over them.
    void showStatistic(const Statistic& statistic, const QString& title, const QString& valueTitle = {},
                       const std::vector<FairBand>& band = {});

    // What the chart shows now, for tests and for reading the diagram back.
    QStringList categories() const;
    QList<qreal> values() const;
    QList<bool> redBars() const;
    qreal valueMin() const;
    qreal valueMax() const;
    QString bottomTitle() const;
    QString valueTitle() const;
    // The band and the expected line as drawn: per bar its left and right edge at the value.
    QList<QPointF> bandUpper() const;
    QList<QPointF> bandLower() const;
    QList<QPointF> expectedLine() const;
    // Point size of the axis labels now.
    qreal labelPointSize() const;
    // The bottom axis's labels as placed now: each label's bar position (0 for the first bar)
    // and text, and their angle (0 side by side, -90 upright).
    struct AxisLabel {
        qreal position = 0;
        QString text;
    };
    QList<AxisLabel> bottomLabels() const;
    int bottomLabelAngle() const;
    // The legend of the red bars ("Primzahlen"), shown while number diagrams colour the primes.
    void setPrimesLegendText(const QString& text);
    bool primesLegendShown() const;

protected:
    // The axes' texts grow and shrink with the widget's font (the window scales it with its height).
    void changeEvent(QEvent* event) override;
    // A new width takes a new choice of bottom labels.
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyAxisFonts();
    // Labels every key, or every second, fifth, tenth, ... so that no two labels touch at the
    // width the plot has now.
    void placeBottomLabels();
    void placePrimesLegend();

    QBarSeries* m_series = nullptr; // `Series2`
    QBarSet* m_set = nullptr;
    QAbstractAxis* m_bottom = nullptr;
    QValueAxis* m_left = nullptr;
    QAreaSeries* m_band = nullptr;     // the fair draw's 95 % range
    QLineSeries* m_expected = nullptr; // its expected value
    QList<bool> m_red;
    QStringList m_categories;
    std::vector<int> m_keys;
    QList<AxisLabel> m_labels;
    int m_labelAngle = 0;
    QLabel* m_primesLegend = nullptr; // `PrimesLegend`
    QString m_title;
    qreal m_designedFontSize = 0;  // the widget's point size when it was made
    qreal m_designedLabelSize = 0; // the chart theme's label point size
};

} // namespace primitiva
