/*
 * Builds the statistics page: a bar chart, a word-wrapped verdict label below it, and a panel of
 * eight diagram buttons with a start-date picker. The page computes nothing itself: each button
 * click emits statisticRequested with its kind and a bring-to-front flag, and the data, title,
 * band and verdict come back through showStatistic. The start date is tied to a setting by
 * ui::bindSetting and read through statisticsStart. The picker is disabled while any long
 * operation runs.
 */
#include "stats/ui/chartpage.h"

#include "common/ui/controls.h"
#include "stats/statistic.h"
#include "stats/ui/barchart.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace primitiva {

ChartPage::ChartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet5"));
    m_chart = new BarChart(this);
    // The verdict's text and hint come from the message table, not from the label list.
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("UrteilWert"));
    m_verdict->setProperty(ui::kNotTranslated, true);
    m_verdict->setWordWrap(true);
    // Selectable text lets the user mark the verdict with the mouse, though it stays read-only.
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel4"));
    // Every button is a child of the panel. With auto-raise turned off, each one keeps its frame
    // even when the mouse is not over it.
    auto makeButton = [panel](const char* name, const QString& caption, const QString& hint = {}) {
        QToolButton* b = ui::makeFlatButton(panel, name, caption, hint);
        b->setAutoRaise(false);
        return b;
    };
    // Captions and hints are fixed German text here.
    auto* frequencyButton = makeButton("SpeedButton200", QStringLiteral("Zahlen"),
                                       QStringLiteral("Verteilung der gezogenen Zahlen"));
    auto* overdueButton =
        makeButton("SpeedButton9", QStringLiteral("Ausstehende"),
                   QString::fromUtf8("Wie lange die einzelnen Zahlen schon nicht mehr gezogen wurden"));
    auto* reintegroButton = makeButton("SpeedButton33", QStringLiteral("Reintegro"),
                                       QStringLiteral("Verteilung der Reintegro-Ziffern"));
    auto* reintegroOverdueButton =
        makeButton("SpeedButton34", QStringLiteral("Reintegro offen"),
                   QString::fromUtf8("wie lange sind die einzelnen Sternzahlen überfällig"));
    auto* pairsButton = makeButton("SpeedButton1", QStringLiteral("2er"),
                                   QStringLiteral("Paare aufeinanderfolgender Zahlen"));
    auto* triplesButton = makeButton("SpeedButton3", QStringLiteral("3er"),
                                     QStringLiteral("Dreiergruppen aufeinanderfolgender Zahlen"));
    auto* quadruplesButton = makeButton("SpeedButton2", QStringLiteral("4er"),
                                        QStringLiteral("Vierergruppen aufeinanderfolgender Zahlen"));
    auto* rowSumButton =
        makeButton("SpeedButton900", QStringLiteral("QS"), QStringLiteral("Verteilung der Quersummen"));

    auto* startLabel = ui::makeLabel(panel, "Label12", QStringLiteral("Statistik ab:"));
    m_startPicker = ui::makeDatePicker(
        panel, "DateTimePicker2",
        QString::fromUtf8(
            "Dieses Datum gilt als Anfangsdatum für die Berechnung, Ziehungen davor werden nicht "
            "berücksichtigt"));
    // The label's buddy is the picker, so the label refers to the picker for focus.
    startLabel->setBuddy(m_startPicker);
    // The setting is keyed by the same name as the picker's object name.
    ui::bindSetting(m_startPicker, "DateTimePicker2");

    // Two rows, so that the buttons fit the designed width in every language: the number
    // diagrams, then the group and row-sum diagrams beside the start date.
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(3);
    for (QToolButton* b : {frequencyButton, overdueButton, reintegroButton, reintegroOverdueButton})
        numbers->addWidget(b);
    // The stretch keeps the number buttons packed at the left.
    numbers->addStretch(1);
    rows->addLayout(numbers);
    auto* groups = new QHBoxLayout;
    groups->setSpacing(3);
    for (QToolButton* b : {pairsButton, triplesButton, quadruplesButton, rowSumButton})
        groups->addWidget(b);
    // This stretch pushes the start label and picker to the right end of the second row.
    groups->addStretch(1);
    groups->addWidget(startLabel);
    groups->addWidget(m_startPicker);
    rows->addLayout(groups);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Stretch factor 1 gives the chart all spare height; the verdict and panel keep their natural
    // size.
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_verdict);
    layout->addWidget(panel);

    // The buttons on this page show their diagram here; all but the number frequency and the
    // row sums also bring the page to the front (the page is in front when they are clicked).
    const std::tuple<QToolButton*, StatisticKind, bool> diagramKinds[] = {
        {frequencyButton, StatisticKind::NumberFrequency, false},
        {overdueButton, StatisticKind::NumberOverdue, true},
        {reintegroButton, StatisticKind::ReintegroFrequency, true},
        {reintegroOverdueButton, StatisticKind::ReintegroOverdue, true},
        {pairsButton, StatisticKind::Pairs, true},
        {triplesButton, StatisticKind::Triples, true},
        {quadruplesButton, StatisticKind::Quadruples, true},
        {rowSumButton, StatisticKind::RowSum, false}};
    // Init-captures copy kind and flag into each lambda, because structured bindings cannot be
    // captured directly before C++20.
    for (const auto& [button, kind, bringToFront] : diagramKinds)
        connect(button, &QToolButton::clicked, this,
                [this, kind = kind, front = bringToFront] { emit statisticRequested(kind, front); });
}

void ChartPage::showStatistic(const Statistic& statistic, const QString& title, const QString& valueTitle,
                                 const std::vector<FairBand>& band, const QString& verdict)
{
    // The chart is replaced first, then the verdict text.
    m_chart->showStatistic(statistic, title, valueTitle, band);
    m_verdict->setText(verdict);
    // An empty verdict hides the label, so the chart takes its room.
    m_verdict->setVisible(!verdict.isEmpty());
}

QString ChartPage::verdict() const
{
    // Gives the text last set, which is empty while the label is hidden.
    return m_verdict->text();
}

void ChartPage::setVerdictHint(const QString& hint)
{
    ui::setHint(m_verdict, hint);
}

void ChartPage::setPrimesLegend(const QString& text)
{
    // The chart shows this legend only while some bar is red and the text is not empty.
    m_chart->setPrimesLegendText(text);
}

QDate ChartPage::statisticsStart() const
{
    return m_startPicker->date();
}

void ChartPage::setStatisticsStart(const QDate& date)
{
    m_startPicker->setDate(date);
}

void ChartPage::setLongOperation(LongOperation running)
{
    // Any value other than LongOperation::None disables the picker, so the start date cannot
    // change during the operation.
    m_startPicker->setEnabled(running == LongOperation::None);
}

} // namespace primitiva
