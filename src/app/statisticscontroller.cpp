/*
 * Turns a requested statistic kind into a diagram on the chart page. Page signals lead to
 * showStatistic, which computes the statistic and passes it to showOnDiagram, where the titles,
 * the fair draw's band and the verdict are added. For every kind but the tip distribution, the
 * draws are read from the draw file again on each call, over the pickers' date window and the
 * weekday switches. The last kind asked for is kept so that refreshStatistic can draw it again.
 */
#include "app/statisticscontroller.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "generator/ui/generatorpage.h"
#include "platform/qtconvert.h"
#include "stats/fairness.h"
#include "stats/fairnesstext.h"
#include "stats/statistictext.h"
#include "stats/ui/chartpage.h"
#include "tips/tipsheet.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTabWidget>

#include <vector>

namespace primitiva {

StatisticsController::StatisticsController(MainWindow& window) : Controller(window)
{
    // Diagram buttons and labels on every page: which statistic, and whether the "Diagramm"
    // page comes to the front.
    const auto show = [this](StatisticKind kind, bool bringToFront) {
        // The lambda takes kind and bringToFront by reference, which holds because guarded runs it
        // before the slot returns.
        guarded([&] { showStatistic(kind, bringToFront); });
    };
    connect(m_pages.chartPage, &ChartPage::statisticRequested, this, show);
    connect(m_pages.drawHistoryPage, &DrawHistoryPage::statisticRequested, this, show);
    connect(m_pages.tipSheetPage, &TipSheetPage::statisticRequested, this, show);
    connect(m_pages.generatorPage, &GeneratorPage::statisticRequested, this, show);
}

void StatisticsController::refreshStatistic()
{
    // Before any statistic has been shown this does nothing.
    if (m_shownStatistic)
        showStatistic(*m_shownStatistic, false);
}

QString StatisticsController::valueAxisTitle(StatisticKind kind) const
{
    // Only the two overdue kinds get the overdue axis title; every other kind gets the count
    // title.
    const bool overdue = kind == StatisticKind::NumberOverdue || kind == StatisticKind::ReintegroOverdue;
    return message(overdue ? Msg::OverdueAxisTitle : Msg::CountAxisTitle);
}

void StatisticsController::showOnDiagram(const Statistic& statistic, const DrawSnapshot& records,
                                         DateWindow window, WeekdaySwitches switches)
{
    const MessageLookup lookup = [this](int line) { return message(line).toStdString(); };
    std::vector<FairBand> band;
    QString verdict;
    if (hasFairness(statistic.kind)) {
        // Beside the bars, what a fair draw gives over the very same draws.
        const Fairness fairness = assessFairness(statistic, records, window, switches);
        // With no draws in the window the band stays empty, but the verdict sentence is still
        // built from the fairness result.
        if (fairness.draws > 0)
            for (const FairnessRow& row : fairness.rows)
                band.push_back({diagramValue(statistic.kind, row.expected),
                                diagramValue(statistic.kind, row.low),
                                diagramValue(statistic.kind, row.high)});
        verdict = QString::fromStdString(verdictSentence(fairness, lookup));
    }
    const QString title = QString::fromStdString(axisTitle(statistic, lookup));
    m_pages.chartPage->setVerdictHint(message(Msg::FairnessBandLegend));
    m_pages.chartPage->setPrimesLegend(message(Msg::PrimesLegend));
    m_pages.chartPage->showStatistic(statistic, title, valueAxisTitle(statistic.kind), band, verdict);
}

Statistic StatisticsController::showStatistic(StatisticKind kind, bool bringToFront)
{
    // Stored before the computation, so if it throws, a later refresh still retries this kind.
    m_shownStatistic = kind;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, including a throw from reading or computing.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Statistic statistic;
    if (kind == StatisticKind::TipDistribution) {
        // Built from the sheet alone, so it gets an empty snapshot, window and switches.
        statistic = tipDistribution(sheetFields(m_state.sheet()));
        showOnDiagram(statistic, {}, {}, {});
    } else {
        // The file is read on every call, so a refresh also picks up draws added since the last
        // one.
        const DrawSnapshot records = DrawFile(platform::ss(m_state.drawFilePath())).read();
        const WeekdaySwitches switches = weekdaySwitches();
        const DateWindow window = statisticsWindow();
        statistic = computeStatistic(kind, records, window, switches);
        showOnDiagram(statistic, records, window, switches);
    }
    if (bringToFront)
        m_window.bringToFront(MainWindow::Page::Chart);
    return statistic;
}

} // namespace primitiva
