/*
 * Builds the non-modal balance dialog: a period row with two date pickers and a compute button, a
 * grid of per-category wins, amounts and chances with totals, and a chart of the net result over
 * the period. The compute button only emits computeRequested; the caller then fills the window
 * through showBalance, showOdds, setReturnText and setUnknownText, and clearFigures empties the
 * balance figures and the chart. Each showBalance call rebuilds the chart from nothing: old series
 * and axes are removed and deleted, then a line series, a date axis and a money axis are added.
 * The read-back methods return what the labels and chart axes currently hold.
 */
#include "evaluation/ui/balancewindow.h"

#include "common/ui/controls.h"
#include "draws/prizetable.h"
#include "platform/qtconvert.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace primitiva {

namespace {

// The captions of the prize categories, in the order E 1 2 3 4 5 R.

QByteArray name(const char* prefix, char category)
{
    // Object names per category, e.g. prefix "Klasse" and category '3' give "Klasse3".
    return QByteArray(prefix) + category;
}

// A right-aligned data label the mouse can select; it stays empty until one of the show methods
// writes it.
QLabel* makeValue(QWidget* parent, const char* objectName, const QString& hint = {})
{
    QLabel* value = ui::makeLabel(parent, objectName, QString(), hint);
    ui::markAsData(value);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return value;
}

// Sets the palette's WindowText role, which a QLabel draws its text with.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Noon of the day in local time: the date axis shows that day in every time zone.
qreal chartTime(int day)
{
    // Returns milliseconds since the epoch, the unit a QDateTimeAxis reads series x values in.
    return static_cast<qreal>(QDateTime(platform::toQDate(day), QTime(12, 0)).toMSecsSinceEpoch());
}

} // namespace

// Creates every widget first, then the layouts; the pickers and value labels are kept as members
// because the show, clear and read methods reach them later.
BalanceWindow::BalanceWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBilanz"));
    setWindowTitle(QStringLiteral("Bilanz"));
    setModal(false);

    auto* startLabel = ui::makeLabel(this, "VonLabel", QStringLiteral("Von:"));
    m_startPicker = ui::makeDatePicker(this, "DateTimePickerVon", QStringLiteral("Erster Tag des Zeitraums"));
    auto* endLabel = ui::makeLabel(this, "BisLabel", QStringLiteral("bis:"));
    m_endPicker = ui::makeDatePicker(this, "DateTimePickerBis", QStringLiteral("Letzter Tag des Zeitraums"));
    m_compute =
        ui::makeButton(this, "BerechnenButton", QStringLiteral("&Berechnen"),
                       QString::fromUtf8("Bilanz der Tipps des Tippscheins für jede Ziehung des Zeitraums "
                                         "berechnen (Wochentage wie die Statistik)"));

    auto* drawsLabel = ui::makeLabel(this, "ZiehungenLabel", QStringLiteral("Ziehungen:"));
    m_draws = makeValue(this, "ZiehungenWert");
    auto* betsLabel = ui::makeLabel(this, "TippsLabel", QStringLiteral("Gespielte Tipps:"));
    m_bets =
        makeValue(this, "TippsWert", QString::fromUtf8("Tipps aus sechs verschiedenen Zahlen von 1 bis 49"));
    auto* stakeLabel = ui::makeLabel(this, "EinsatzLabel", QStringLiteral("Einsatz:"));
    m_stake = makeValue(this, "EinsatzWert", QString::fromUtf8("Tipps × Ziehungen × Einsatz je Tipp"));

    auto* categoryHeading = ui::makeLabel(this, "KlasseLabel", QStringLiteral("Gewinnklasse"));
    auto* countHeading = ui::makeLabel(this, "AnzahlLabel", QStringLiteral("Gewinne"));
    auto* amountHeading = ui::makeLabel(this, "BetragLabel", QStringLiteral("Betrag"));
    std::array<QLabel*, 7> categoryLabels{};
    // Index i follows kPrizeCategories, and showBalance and oddsText rely on the same index for
    // the counts, amounts and chances arrays.
    for (std::size_t i = 0; i < categoryLabels.size(); ++i) {
        const char category = kPrizeCategories[i];
        // Named by their hits, as the sheet's rows name their prizes; the same in every language.
        categoryLabels[i] = ui::makeLabel(this, name("Klasse", category).constData(),
                                          QString::fromUtf8(categoryHitsName(category)));
        categoryLabels[i]->setProperty(ui::kNotTranslated, true);
        m_counts[i] = makeValue(this, name("Anzahl", category).constData());
        m_amounts[i] = makeValue(this, name("Betrag", category).constData());
    }
    auto* wonLabel = ui::makeLabel(this, "GewonnenLabel", QStringLiteral("Gewonnen:"));
    m_won = makeValue(this, "GewonnenWert");
    auto* netLabel = ui::makeLabel(this, "ErgebnisLabel", QStringLiteral("Ergebnis:"));
    m_net = makeValue(this, "ErgebnisWert",
                      QString::fromUtf8("Gewonnen minus Einsatz. Lotterien schütten weniger aus, als sie "
                                        "einnehmen: auf Dauer bleibt ein Verlust."));
    m_unknown = ui::makeLabel(this, "OhneQuoteWert", QString());
    ui::markAsData(m_unknown);
    m_unknown->setWordWrap(true);
    auto* chartCaption = ui::makeLabel(this, "VerlaufLabel",
                                       QStringLiteral("Ergebnis im Verlauf (Gewonnen minus Einsatz, Euro)"));
    // The sheet's exact chances per draw beside the categories; their texts and the expected
    // return come from the message table.
    auto* oddsHeading = ui::makeLabel(
        this, "ChanceLabel", QStringLiteral("Chance je Ziehung"),
        QString::fromUtf8("Genaue Wahrscheinlichkeit, dass mindestens ein Tipp des Tippscheins die "
                          "Gewinnklasse bei einer Ziehung gewinnt"));
    // Chance labels carry ui::kNotTranslated like the category captions, since their texts arrive
    // already written.
    const auto makeOdds = [this](const QByteArray& objectName) {
        QLabel* value = makeValue(this, objectName.constData());
        value->setProperty(ui::kNotTranslated, true);
        return value;
    };
    for (std::size_t i = 0; i < m_odds.size(); ++i)
        m_odds[i] = makeOdds(name("Chance", kPrizeCategories[i]));
    auto* anyLabel = ui::makeLabel(this, "KlasseAlle", QStringLiteral("Irgendein Gewinn"));
    m_anyOdds = makeOdds("ChanceAlle");
    // Created directly rather than with makeValue, so it keeps the default left alignment; it
    // spans all four grid columns and wraps.
    m_return = new QLabel(this);
    m_return->setObjectName(QStringLiteral("RueckflussWert"));
    m_return->setProperty(ui::kNotTranslated, true);
    m_return->setWordWrap(true);
    m_return->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_chart = new QChartView(this);
    m_chart->setObjectName(QStringLiteral("BilanzChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumSize(320, 240);
    m_chart->chart()->legend()->hide();
    m_chart->chart()->setMargins(QMargins(4, 4, 4, 4));
    m_chart->chart()->setBackgroundRoundness(0);

    // Period on top; figures on the left, the course on the right.
    auto* period = new QHBoxLayout;
    period->addWidget(startLabel);
    period->addWidget(m_startPicker);
    period->addWidget(endLabel);
    period->addWidget(m_endPicker);
    period->addWidget(m_compute);
    period->addStretch(1);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(12);
    // Grid columns: 0 caption, 1 win count, 2 amount, 3 chance; the three top figures put their
    // value in the amount column.
    int row = 0;
    const std::pair<QLabel*, QLabel*> counts[] = {
        {drawsLabel, m_draws}, {betsLabel, m_bets}, {stakeLabel, m_stake}};
    for (const auto& [caption, value] : counts) {
        figures->addWidget(caption, row, 0);
        figures->addWidget(value, row++, 2);
    }
    // An empty row at least 8 pixels high separates the groups.
    figures->setRowMinimumHeight(row++, 8);
    figures->addWidget(categoryHeading, row, 0);
    figures->addWidget(countHeading, row, 1, Qt::AlignRight);
    figures->addWidget(amountHeading, row, 2, Qt::AlignRight);
    figures->addWidget(oddsHeading, row++, 3, Qt::AlignRight);
    for (std::size_t i = 0; i < categoryLabels.size(); ++i) {
        figures->addWidget(categoryLabels[i], row, 0);
        figures->addWidget(m_counts[i], row, 1);
        figures->addWidget(m_amounts[i], row, 2);
        figures->addWidget(m_odds[i], row++, 3);
    }
    figures->addWidget(anyLabel, row, 0);
    figures->addWidget(m_anyOdds, row++, 3);
    figures->setRowMinimumHeight(row++, 8);
    figures->addWidget(wonLabel, row, 0);
    figures->addWidget(m_won, row++, 2);
    figures->addWidget(netLabel, row, 0);
    figures->addWidget(m_net, row++, 2);
    figures->addWidget(m_unknown, row++, 0, 1, 4);
    figures->addWidget(m_return, row++, 0, 1, 4);
    // The stretch row below the last figure keeps the figures packed at the top when the window
    // grows.
    figures->setRowStretch(row, 1);
    QFont bold = m_net->font();
    bold.setBold(true);
    m_net->setFont(bold);
    netLabel->setFont(bold);

    auto* course = new QVBoxLayout;
    course->addWidget(chartCaption);
    course->addWidget(m_chart, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(figures);
    body->addSpacing(8);
    body->addLayout(course, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(period);
    layout->addLayout(body, 1);
    resize(880, 460);

    // The window computes nothing itself; a click is forwarded as computeRequested and the
    // receiver is expected to call showBalance.
    connect(m_compute, &QPushButton::clicked, this, &BalanceWindow::computeRequested);
}

QDate BalanceWindow::startDate() const
{
    return m_startPicker->date();
}

void BalanceWindow::setStartDate(const QDate& date)
{
    m_startPicker->setDate(date);
}

QDate BalanceWindow::endDate() const
{
    return m_endPicker->date();
}

void BalanceWindow::setEndDate(const QDate& date)
{
    m_endPicker->setDate(date);
}

void BalanceWindow::setMoney(QLabel* label, std::int64_t cents)
{
    label->setText(QString::fromStdString(euroText(cents)));
}

// firstDay and lastDay fix the date axis range independently of the course, so a period without
// points still shows its full span.
void BalanceWindow::showBalance(const Balance& balance, const QString& unknownText, int firstDay, int lastDay)
{
    m_draws->setText(QString::number(balance.draws));
    m_bets->setText(QString::number(balance.bets));
    setMoney(m_stake, balance.stake);
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        m_counts[i]->setText(QString::number(balance.countByCategory[i]));
        setMoney(m_amounts[i], balance.wonByCategory[i]);
    }
    setMoney(m_won, balance.won);
    setMoney(m_net, balance.net);
    // The normal colour is set explicitly because a previous call may have left the label red.
    setTextColour(m_net, balance.net < 0 ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    m_unknown->setText(unknownText);

    QChart* chart = m_chart->chart();
    // removeAllSeries deletes the series, but removeAxis only detaches an axis, hence the explicit
    // delete in the loop.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis), delete axis;
    auto* series = new QLineSeries;
    // Both start at 0 so the money range always includes 0: a course between -12 and -2 euros
    // gives a range from -12 to 0.
    std::int64_t lowest = 0, highest = 0; // the axis keeps the break-even line in view
    for (const BalancePoint& point : balance.course) {
        series->append(chartTime(point.day), static_cast<qreal>(point.net) / 100.0);
        lowest = std::min(lowest, point.net);
        highest = std::max(highest, point.net);
    }
    // A few draws show as points; many as a line.
    series->setPointsVisible(balance.course.size() <= 40);
    chart->addSeries(series);

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("dd.MM.yyyy"));
    time->setTickCount(4);
    // The period from the start of its first day to the end of its last.
    lastDay = std::max(lastDay, firstDay);
    // The clamp above turns a reversed period into its first day alone, so the range set at the
    // end never has its maximum before its minimum.
    chart->addAxis(time, Qt::AlignBottom);

    // Round steps as a value axis chooses them, written as money in the window's locale: Qt's
    // value axis formats with printf, which knows neither thousands separators nor where the
    // currency sign goes.
    QValueAxis steps;
    // The upper bound is at least one euro above the lower: an empty course gives 0 to 1 euro, and
    // lowest -350 cents with highest 0 gives -3.50 to 0.
    steps.setRange(static_cast<qreal>(lowest) / 100.0,
                   static_cast<qreal>(std::max(highest, lowest + 100)) / 100.0);
    steps.applyNiceNumbers();
    // Whole euros, unless the range is too small for them to tell the ticks apart.
    const int decimals = steps.max() - steps.min() >= 10 ? 0 : 2;
    auto* euros = new QCategoryAxis;
    euros->setObjectName(QStringLiteral("MoneyAxis"));
    euros->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    euros->setRange(steps.min(), steps.max());
    // At least two ticks, so the division by ticks - 1 never divides by zero; e.g. -20 to 10 with
    // 4 ticks gives a step of 10 and labels at -20, -10, 0 and 10.
    const int ticks = std::max(2, steps.tickCount());
    const qreal step = (steps.max() - steps.min()) / (ticks - 1);
    for (int i = 0; i < ticks; ++i) {
        const qreal value = steps.min() + i * step;
        // min + i * step can land just beside zero through floating rounding; anything within a
        // thousandth of a step is written as 0.
        euros->append(locale().toCurrencyString(std::abs(value) < step / 1000 ? 0.0 : value,
                                                QStringLiteral("\u20ac"), decimals),
                      value);
    }
    chart->addAxis(euros, Qt::AlignLeft);
    // Attaching gives the axes the series' own range: the period's and the steps' come after.
    series->attachAxis(time);
    series->attachAxis(euros);
    time->setRange(QDateTime(platform::toQDate(firstDay), QTime(0, 0)),
                   QDateTime(platform::toQDate(lastDay), QTime(23, 59, 59)));
    euros->setRange(steps.min(), steps.max());
}

void BalanceWindow::showOdds(const std::array<QString, 7>& categories, const QString& any)
{
    for (std::size_t i = 0; i < m_odds.size(); ++i)
        m_odds[i]->setText(categories[i]);
    m_anyOdds->setText(any);
}

// 'A' reads the any-win chance; any other character is looked up in kPrizeCategories, and an
// unknown one gives an empty string.
QString BalanceWindow::oddsText(char category) const
{
    if (category == 'A')
        return m_anyOdds->text();
    const auto index = kPrizeCategories.find(category);
    return index == std::string_view::npos ? QString() : m_odds[index]->text();
}

void BalanceWindow::setReturnText(const QString& text)
{
    m_return->setText(text);
}

QString BalanceWindow::returnText() const
{
    return m_return->text();
}

void BalanceWindow::setUnknownText(const QString& text)
{
    m_unknown->setText(text);
}

// The chances and the expected-return text are left as they were; only the balance figures and the
// chart are cleared.
void BalanceWindow::clearFigures()
{
    for (QLabel* label : {m_draws, m_bets, m_stake, m_won, m_net, m_unknown})
        label->clear();
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        m_counts[i]->clear();
        m_amounts[i]->clear();
    }
    QChart* chart = m_chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis), delete axis;
}

QDate BalanceWindow::chartFirstDay() const
{
    const QList<QAbstractAxis*> axes = m_chart->chart()->axes(Qt::Horizontal);
    // An invalid QDate when the chart has no horizontal axis, as after clearFigures or before the
    // first showBalance; otherwise the date of the axis minimum, midnight of the first day.
    const auto* time = axes.isEmpty() ? nullptr : qobject_cast<const QDateTimeAxis*>(axes.first());
    return time ? time->min().date() : QDate();
}

QDate BalanceWindow::chartLastDay() const
{
    const QList<QAbstractAxis*> axes = m_chart->chart()->axes(Qt::Horizontal);
    const auto* time = axes.isEmpty() ? nullptr : qobject_cast<const QDateTimeAxis*>(axes.first());
    return time ? time->max().date() : QDate();
}

// The labels come in the order they were appended, from the lowest value to the highest; an empty
// list without a money axis.
QStringList BalanceWindow::moneyLabels() const
{
    const QList<QAbstractAxis*> axes = m_chart->chart()->axes(Qt::Vertical);
    auto* money = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
    return money ? money->categoriesLabels() : QStringList();
}

// Points of the first series: x in milliseconds since the epoch at noon of each day, y the net
// result in euros.
QList<QPointF> BalanceWindow::chartPoints() const
{
    const QList<QAbstractSeries*> series = m_chart->chart()->series();
    if (series.isEmpty())
        return {};
    const auto* line = qobject_cast<const QLineSeries*>(series.first());
    return line ? line->points() : QList<QPointF>();
}

} // namespace primitiva
