#include "stats/ui/barchart.h"

#include "common/ui/controls.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLabel>
#include <QResizeEvent>
#include <QEvent>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace primitiva {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(Qt::red);
const QColor kSeriesColour(70, 110, 200);
// Light enough that the bars in front of it keep their colours.
const QColor kBandColour(255, 200, 80, 90);
const QColor kExpectedColour(60, 60, 60);

// A step line over the bars: each bar's value from its left to its right edge.
QLineSeries* stepLine(const std::vector<FairBand>& band, double FairBand::*value)
{
    auto* line = new QLineSeries;
    for (std::size_t i = 0; i < band.size(); ++i) {
        const double x = static_cast<double>(i);
        line->append(x - 0.5, band[i].*value);
        line->append(x + 0.5, band[i].*value);
    }
    return line;
}

// More keys than this never get a label each: the steps between labelled keys.
constexpr int kLabelEveryKeyUpTo = 60;
constexpr int kLabelSteps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000};

} // namespace

AxisRange valueAxisRange(const Statistic& statistic, const std::vector<FairBand>& band)
{
    // Frequencies are compared with each other around a large common count: their axis starts
    // one round step below the smallest, so that the smallest bar stays visible. Every other
    // statistic counts from nothing, and its axis starts at 0.
    const bool aroundACommonCount = statistic.kind == StatisticKind::NumberFrequency ||
                                    statistic.kind == StatisticKind::ReintegroFrequency;
    int smallest = statistic.min, largest = statistic.max;
    for (const StatisticValue& v : statistic.values) {
        smallest = std::min(smallest, v.value);
        largest = std::max(largest, v.value);
    }
    for (const FairBand& b : band) {
        smallest = std::min(smallest, static_cast<int>(std::floor(std::min(b.low, b.expected))));
        largest = std::max(largest, static_cast<int>(std::ceil(std::max(b.high, b.expected))));
    }
    smallest = std::max(smallest, 0);
    largest = std::max(largest, smallest + 1);
    const int span = aroundACommonCount ? largest - smallest : largest;
    // A round step (1, 2 or 5 times a power of ten) that gives at most eight intervals.
    int step = 1;
    for (int magnitude = 1; span > 8 * step; magnitude *= 10) {
        for (const int factor : {1, 2, 5}) {
            step = factor * magnitude;
            if (span <= 8 * step)
                break;
        }
    }
    AxisRange range;
    range.step = step;
    range.low = 0;
    if (aroundACommonCount)
        range.low = std::max(smallest - step, 0) / step * step;
    range.high = (largest + step - 1) / step * step;
    return range;
}

BarChart::BarChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Chart1"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, 4, 4, 4));
    // The bars' legend is one entry, for the red primes; a label over the chart's top right
    // corner says it without taking room from the bars.
    m_primesLegend = new QLabel(this);
    m_primesLegend->setObjectName(QStringLiteral("PrimesLegend"));
    m_primesLegend->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_primesLegend->setProperty(ui::kNotTranslated, true); // its text is a message line
    m_primesLegend->hide();
    chart()->setBackgroundRoundness(0);
    m_designedFontSize = font().pointSizeF();
    m_designedLabelSize = QValueAxis().labelsFont().pointSizeF();
}

void BarChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyAxisFonts();
}

void BarChart::applyAxisFonts()
{
    if (!m_bottom || !m_left)
        return;
    // The titles are smaller than the page's text, so that the longest one fits the designed
    // width; the labels keep the theme's size in proportion to the page's text.
    QFont titleFont = m_bottom->titleFont();
    titleFont.setBold(false);
    titleFont.setPointSizeF(std::max(7.0, font().pointSizeF() * 0.85));
    QFont labelFont = m_bottom->labelsFont();
    if (m_designedFontSize > 0 && m_designedLabelSize > 0)
        labelFont.setPointSizeF(m_designedLabelSize * font().pointSizeF() / m_designedFontSize);
    for (QAbstractAxis* axis : {m_bottom, static_cast<QAbstractAxis*>(m_left)}) {
        axis->setTitleFont(titleFont);
        axis->setLabelsFont(labelFont);
    }
    placeBottomLabels();
    placePrimesLegend();
}

void BarChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    placeBottomLabels();
    placePrimesLegend();
}

void BarChart::placeBottomLabels()
{
    auto* axis = qobject_cast<QCategoryAxis*>(m_bottom);
    if (!axis)
        return;
    const int count = static_cast<int>(m_categories.size());
    // The plot's width: known once the chart is laid out, else the view's less the room the
    // value axis and the margins take.
    qreal plotWidth = chart()->plotArea().width();
    if (plotWidth <= 1)
        plotWidth = std::max(1.0, static_cast<qreal>(viewport()->width()) - 80);
    const qreal perKey = plotWidth / (count + 1); // the axis runs from -1 to count
    const QFontMetricsF metrics(axis->labelsFont());
    qreal widest = 0;
    for (const QString& text : m_categories)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const qreal gap = metrics.horizontalAdvance(QLatin1Char('0'));

    int step = 1;
    int angle = 0;
    if (count <= kLabelEveryKeyUpTo && perKey >= widest + gap) {
        angle = 0;
    } else if (count <= kLabelEveryKeyUpTo && perKey >= metrics.height() + 1) {
        angle = -90; // upright, one beside the other
    } else {
        step = kLabelSteps[std::size(kLabelSteps) - 1];
        for (int candidate : kLabelSteps)
            if (candidate > 1 && candidate * perKey >= widest + gap) {
                step = candidate;
                break;
            }
    }
    QList<AxisLabel> labels;
    for (int i = 0; i < count; ++i) {
        // Round keys carry the labels, so that they read as a scale (100, 110, 120, ...).
        const int key = m_keys[static_cast<std::size_t>(i)];
        if (step == 1 || key % step == 0)
            labels.append({static_cast<qreal>(i), m_categories[i]});
    }
    if (angle == m_labelAngle && labels.size() == m_labels.size() &&
        std::equal(labels.begin(), labels.end(), m_labels.begin(),
                   [](const AxisLabel& a, const AxisLabel& b) { return a.position == b.position; }))
        return;
    m_labels = labels;
    m_labelAngle = angle;
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    for (const AxisLabel& label : labels)
        axis->append(label.text, label.position);
    axis->setLabelsAngle(angle);
}

void BarChart::setPrimesLegendText(const QString& text)
{
    // A red square as the bars draw it, then the word.
    m_primesLegend->setText(QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                                .arg(kRed.name(), text.toHtmlEscaped()));
    placePrimesLegend();
}

bool BarChart::primesLegendShown() const
{
    return !m_primesLegend->isHidden();
}

void BarChart::placePrimesLegend()
{
    const bool shown = m_red.contains(true) && !m_primesLegend->text().isEmpty();
    m_primesLegend->setVisible(shown);
    if (!shown)
        return;
    m_primesLegend->setFont(font());
    m_primesLegend->adjustSize();
    m_primesLegend->move(std::max(0, viewport()->width() - m_primesLegend->width() - 8), 4);
}

QList<BarChart::AxisLabel> BarChart::bottomLabels() const
{
    return m_labels;
}

int BarChart::bottomLabelAngle() const
{
    return m_labelAngle;
}

qreal BarChart::labelPointSize() const
{
    return m_bottom ? m_bottom->labelsFont().pointSizeF() : 0;
}

void BarChart::showStatistic(const Statistic& statistic, const QString& title, const QString& valueTitle,
                             const std::vector<FairBand>& band)
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes())
        c->removeAxis(axis), delete axis;
    m_band = nullptr;
    m_expected = nullptr;
    const bool withBand = !band.empty() && band.size() == statistic.values.size();
    // Series are drawn in the order they are added: the band behind the bars.
    if (withBand) {
        m_band = new QAreaSeries(stepLine(band, &FairBand::high), stepLine(band, &FairBand::low));
        m_band->upperSeries()->setParent(m_band);
        m_band->lowerSeries()->setParent(m_band);
        m_band->setObjectName(QStringLiteral("FairBand"));
        m_band->setColor(kBandColour);
        m_band->setBorderColor(Qt::transparent);
        c->addSeries(m_band);
    }

    m_series = new QBarSeries;
    m_series->setObjectName(QStringLiteral("Series2"));
    m_series->setBarWidth(0.8);
    m_set = new QBarSet(QString());
    m_red.clear();
    m_categories.clear();
    m_keys.clear();
    const bool primesRed = coloursPrimeBars(statistic.kind);
    m_set->setColor(primesRed ? kGreen : kSeriesColour);
    m_set->setBorderColor(Qt::transparent);
    m_set->setSelectedColor(kRed);
    for (const StatisticValue& v : statistic.values) {
        m_set->append(v.value);
        m_categories.append(QString::number(v.key));
        m_keys.push_back(v.key);
        m_red.append(primesRed && isPrime(v.key));
    }
    for (int i = 0; i < m_red.size(); ++i)
        if (m_red[i])
            m_set->selectBar(i);
    m_series->append(m_set);
    m_series->setLabelsVisible(false);
    c->addSeries(m_series);
    if (withBand) {
        m_expected = stepLine(band, &FairBand::expected);
        m_expected->setObjectName(QStringLiteral("FairExpected"));
        QPen pen(kExpectedColour);
        pen.setWidthF(1.5);
        pen.setStyle(Qt::DashLine);
        m_expected->setPen(pen);
        c->addSeries(m_expected);
    }

    // The bars stand at 0 .. count-1; the axis reaches a bar further on each side so that the
    // first and the last label are not cut. Which keys are labelled follows the width
    // (placeBottomLabels).
    const int count = static_cast<int>(m_categories.size());
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(-1.0, count);
    m_labels.clear();
    m_labelAngle = 0;
    axis->setTruncateLabels(false);
    axis->setGridLineVisible(false);
    m_bottom = axis;
    // The title is shown as rich text: keep its runs of blanks.
    m_title = title;
    m_bottom->setTitleText(title.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    c->addAxis(m_bottom, Qt::AlignBottom);
    m_series->attachAxis(m_bottom);
    if (withBand) {
        m_band->attachAxis(m_bottom);
        m_expected->attachAxis(m_bottom);
    }

    m_left = new QValueAxis;
    m_left->setLabelFormat(QStringLiteral("%d"));
    const AxisRange range = valueAxisRange(statistic, withBand ? band : std::vector<FairBand>{});
    m_left->setRange(range.low, range.high);
    m_left->setTickType(QValueAxis::TicksDynamic);
    m_left->setTickAnchor(range.low);
    m_left->setTickInterval(range.step);
    m_left->setTitleText(valueTitle);
    c->addAxis(m_left, Qt::AlignLeft);
    m_series->attachAxis(m_left);
    if (withBand) {
        m_band->attachAxis(m_left);
        m_expected->attachAxis(m_left);
    }
    applyAxisFonts();
}

QList<QPointF> BarChart::bandUpper() const
{
    return m_band ? m_band->upperSeries()->points() : QList<QPointF>();
}

QList<QPointF> BarChart::bandLower() const
{
    return m_band && m_band->lowerSeries() ? m_band->lowerSeries()->points() : QList<QPointF>();
}

QList<QPointF> BarChart::expectedLine() const
{
    return m_expected ? m_expected->points() : QList<QPointF>();
}

QString BarChart::valueTitle() const
{
    return m_left ? m_left->titleText() : QString();
}

QStringList BarChart::categories() const
{
    return m_categories;
}

QList<qreal> BarChart::values() const
{
    QList<qreal> list;
    if (m_set)
        for (int i = 0; i < m_set->count(); ++i)
            list.append(m_set->at(i));
    return list;
}

QList<bool> BarChart::redBars() const
{
    return m_red;
}
qreal BarChart::valueMin() const
{
    return m_left ? m_left->min() : 0;
}
qreal BarChart::valueMax() const
{
    return m_left ? m_left->max() : 0;
}
QString BarChart::bottomTitle() const
{
    return m_title;
}

} // namespace primitiva
