#include "app/generatorcontroller.h"

#include "app/drawhistorycontroller.h"
#include "app/generatorcontroller.h"
#include "online/ui/internetpage.h"
#include "app/links.h"
#include "app/mainwindow.h"
#include "app/printingcontroller.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/ui/controls.h"
#include "draws/csvimport.h"
#include "common/dates.h"
#include "draws/drawfile.h"
#include "draws/drawupdate.h"
#include "draws/drawview.h"
#include "draws/manualentry.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawentrydialog.h"
#include "draws/ui/drawstrip.h"
#include "evaluation/historysearch.h"
#include "generator/generatorrun.h"
#include "generator/parameteranalysis.h"
#include "common/randomsource.h"
#include "generator/repeatanalysis.h"
#include "generator/ui/generatorpage.h"
#include "generator/ui/numberpickerdialog.h"
#include "i18n/languages.h"
#include "common/messages.h"
#include "i18n/ui/localizer.h"
#include "online/portalhandover.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/historylock.h"
#include "platform/httpclient.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"
#include "printing/ui/printjob.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "printing/ui/slippreviewwindow.h"
#include "stats/fairness.h"
#include "stats/fairnesstext.h"
#include "stats/statistictext.h"
#include "stats/ui/barchart.h"
#include "stats/ui/chartpage.h"
#include "tips/tipfile.h"
#include "tips/tipsheet.h"
#include "tips/tiptext.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <cmath>

namespace primitiva {

using platform::qs;
using platform::ss;

GeneratorController::GeneratorController(MainWindow& window) : Controller(window)
{
    TipSheetPage* tips = m_pages.tipSheetPage;
    DrawHistoryPage* history = m_pages.drawHistoryPage;
    connectGuarded(tips, &TipSheetPage::searchRequested, [this] { searchTipsInHistory(); });
    connect(tips, &TipSheetPage::generateRequested, this, &GeneratorController::toggleGeneration);
    connectGuarded(tips, &TipSheetPage::luckyNumberRequested, [this] { askLuckyNumber(); });
    connectGuarded(history, &DrawHistoryPage::parameterAnalysisRequested, [this] { runParameterAnalysis(); });
    connectGuarded(history, &DrawHistoryPage::repeatAnalysisRequested, [this] { runRepeatAnalysis(); });
    connect(history, &DrawHistoryPage::stopAnalysisRequested, this, &GeneratorController::stopAnalysis);

    // Diagram buttons and labels on every page: which statistic, and whether the "Diagramm"
    // page comes to the front.
    const auto show = [this](StatisticKind kind, bool bringToFront) {
        guarded([&] { showStatistic(kind, bringToFront); });
    };
    connect(m_pages.chartPage, &ChartPage::statisticRequested, this, show);
    connect(history, &DrawHistoryPage::statisticRequested, this, show);
    connect(tips, &TipSheetPage::statisticRequested, this, show);
    connect(m_pages.generatorPage, &GeneratorPage::statisticRequested, this, show);
}

void GeneratorController::abort()
{
    m_stopRequested = true;
    m_analysisStop = true;
    m_pages.tipSheetPage->setGenerateCaption(QString());
}

void GeneratorController::refreshStatistic()
{
    if (m_shownStatistic)
        showStatistic(*m_shownStatistic, false);
}

QString GeneratorController::valueAxisTitle(StatisticKind kind) const
{
    const bool overdue = kind == StatisticKind::NumberOverdue || kind == StatisticKind::ReintegroOverdue;
    return message(overdue ? Msg::OverdueAxisTitle : Msg::CountAxisTitle);
}

void GeneratorController::showOnDiagram(const Statistic& statistic, const DrawSnapshot& records,
                                        DateWindow window, WeekdaySwitches switches)
{
    const MessageLookup lookup = [this](int line) { return message(line).toStdString(); };
    std::vector<FairBand> band;
    QString verdict;
    if (hasFairness(statistic.kind)) {
        // Beside the bars, what a fair draw gives over the very same draws.
        const Fairness fairness = assessFairness(statistic, records, window, switches);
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

Statistic GeneratorController::showStatistic(StatisticKind kind, bool bringToFront)
{
    m_shownStatistic = kind;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Statistic statistic;
    if (kind == StatisticKind::TipDistribution) {
        statistic = tipDistribution(sheetFields(m_state.sheet()));
        showOnDiagram(statistic, {}, {}, {});
    } else {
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

GeneratorParams GeneratorController::generatorParams() const
{
    return generatorParamsFromSettings(m_state.settings().values());
}

void GeneratorController::toggleGeneration()
{
    TipSheetPage& page = *m_pages.tipSheetPage;
    if (m_window.longOperationRunning()) {
        // The command while a run is going on asks it to stop.
        if (page.generateCaption() == message(Msg::StopCaption)) {
            page.setGenerateCaption(QString());
            m_stopRequested = true;
        }
        return;
    }
    const QString caption = page.generateCaption();
    page.setGenerateCaption(message(Msg::StopCaption));
    m_stopRequested = false;
    m_state.setCheckEnabled(false);
    const GeneratorParams params = generatorParams();
    m_window.setLongOperation(LongOperation::Generation);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool pageShown = false;
    const auto showSheetPage = [&] {
        if (!pageShown) {
            pageShown = true;
            m_window.showHint(message(Msg::TipsBeingComputed));
            m_window.bringToFront(MainWindow::Page::Tips);
        }
    };
    const auto finish = qScopeGuard([&] {
        QApplication::restoreOverrideCursor();
        page.setGenerateCaption(caption);
        m_state.setCheckEnabled(true);
        m_window.setLongOperation(LongOperation::None);
        m_window.closeIfRequested();
    });

    guarded([&] {
        const DrawSnapshot records = DrawFile(platform::ss(m_state.drawFilePath())).read();
        m_window.tipSheet().clearSheet(); // clear the unlocked rows
        const SheetInput input = sheetInput(m_state.sheet(), m_state.locks());
        // The run's statistics end at the draw it shows for the end date.
        const DateWindow runWindow{statisticsWindow().start, runEndDate(records, statisticsWindow().end)};

        GeneratorRunCallbacks callbacks;
        // Pending input is handled at most every 20 ms: often enough for the stop request and
        // a responsive window, rarely enough not to slow the candidate loop down.
        QElapsedTimer sincePoll;
        sincePoll.start();
        callbacks.poll = [&] {
            if (sincePoll.elapsed() >= 20) {
                QCoreApplication::processEvents();
                sincePoll.restart();
            }
            return m_stopRequested;
        };
        callbacks.candidateDrawn = [&](const CandidateReport& report) {
            showSheetPage();
            m_window.showHint(QString::fromStdString(candidateHintText(
                report.row, report.numbers, report.rowSum, message(Msg::Tip).toStdString())));
        };
        callbacks.rowHandled = [&](int row, const GeneratedRow& result) {
            showSheetPage();
            if (result.outcome != RowOutcome::Locked) {
                m_pages.sheet->setRow(row - 1, generatedRowFields(result));
                m_pages.sheet->setRowSum(row - 1, result.sum);
            }
            m_pages.sheet->repaint();
        };
        callbacks.parametersChanged = [&](const GeneratorParams& changed) {
            m_pages.generatorPage->showParams(changed);
            m_state.settings().setValue(setting::kTipCount, changed.tipCount);
        };
        callbacks.poolStep = [&](const PoolStepReport& report) {
            static const std::map<PoolStep, std::size_t> statisticMessage = {
                {PoolStep::Pairs, Msg::PoolPairs},           {PoolStep::RarePairs, Msg::PoolPairs},
                {PoolStep::Triples, Msg::PoolTriples},       {PoolStep::RareTriples, Msg::PoolTriples},
                {PoolStep::Quadruples, Msg::PoolQuadruples}, {PoolStep::RareQuadruples, Msg::PoolQuadruples},
                {PoolStep::Frequent, Msg::FrequencyTitle},   {PoolStep::Rare, Msg::FrequencyTitle},
                {PoolStep::Overdue, Msg::PoolOverdue},       {PoolStep::Neighbours, Msg::PoolNeighbours}};
            m_window.showHint(message(Msg::NumberPool) + QLatin1Char(' ') +
                              message(statisticMessage.at(report.step)));
            if (report.statistic && report.statisticRun) {
                showOnDiagram(*report.statistic, records, runWindow, weekdaySwitches());
                if (report.statistic->kind != StatisticKind::Quadruples)
                    m_window.bringToFront(MainWindow::Page::Chart);
                m_pages.chartPage->repaint();
            }
            const std::string limits = poolStepHintText(report);
            if (!limits.empty())
                m_window.showHint(QString::fromStdString(limits));
        };
        callbacks.listWindow = [&](const NumberPool& pool) {
            ListWindowAnswer answer;
            if (!dialogs().numberPicker)
                return answer;
            // The list concerns the sheet being computed: it opens over the "Lottotipp" page.
            m_window.bringToFront(MainWindow::Page::Tips);
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            const int result = dialogs().numberPicker->editWeights(poolWeights(pool));
            QApplication::restoreOverrideCursor();
            answer.end = result == NumberPickerDialog::Ok      ? ListWindowEnd::Ok
                         : result == NumberPickerDialog::Retry ? ListWindowEnd::Recompute
                                                               : ListWindowEnd::Cancel;
            answer.weights = dialogs().numberPicker->weights();
            return answer;
        };

        const WeekdaySwitches switches = weekdaySwitches();
        GeneratorRunResult result;
        try {
            result = runGenerator(params, records, statisticsWindow(), switches, input, programRandom(),
                                  callbacks);
        } catch (const PoolTooSmall&) {
            throw Error(message(Msg::PoolTooSmall).toStdString());
        }
        m_pages.generatorPage->showParams(result.params);
        if (result.cancelled)
            return;
        m_window.showHint(message(result.budgetExhausted ? Msg::NotAllTipsComputed : Msg::ComputationDone));
        m_state.setCheckEnabled(true);
        m_window.drawHistory()
            .showDrawAtPickerDate(); // show the draw at the end date and check the new sheet
    });
}

void GeneratorController::askLuckyNumber()
{
    const int proposal = static_cast<int>(programRandom().next(99999));
    const auto answer =
        m_services.dialogs.inputText(message(Msg::LuckyNumber) + QStringLiteral(" (1-99999999)?"),
                                     message(Msg::LuckyNumberQuestion), QString::number(proposal));
    const auto number = answer ? parseInt(answer->trimmed().toStdString()) : std::nullopt;
    if (number) {
        programRandom().setSeed(*number);
        m_window.showHint(message(Msg::LuckyNumberSet) + QLatin1Char(' ') + QString::number(*number));
    } else {
        programRandom().setSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    }
}

void GeneratorController::showSearchState(const DrawSnapshot& draws, const SearchState& state)
{
    if (state.shown) {
        m_window.drawHistory().showSearchedDraw(draws[static_cast<std::size_t>(*state.shown)]);
    }
    for (int row = 0; row < kTipRows; ++row) {
        if (!state.labels[row])
            continue;
        m_pages.sheet->setHitText(row, qs(state.labels[row]->text), state.labels[row]->red);
    }
}

void GeneratorController::searchTipsInHistory()
{
    const auto answer = m_services.dialogs.inputText(
        message(Msg::SearchTitle), message(Msg::MinimumHitsQuestion), QString::number(kDefaultMinimumHits));
    const int minimum = answer ? minimumHitsFromText(answer->toStdString()) : kDefaultMinimumHits;
    const DrawSnapshot draws = DrawFile(platform::ss(m_state.drawFilePath())).read();
    const WeekdaySwitches switches = weekdaySwitches();
    const SearchResult result =
        searchTips(draws, m_state.sheet(), m_state.slipNumber().toStdString(), statisticsWindow(), switches,
                   minimum, [&](const SearchQuestion& question, const SearchState& state) {
                       showSearchState(draws, state);
                       return m_services.dialogs.question(
                           message(Msg::HitFound),
                           qs(searchQuestionText(question.date, message(Msg::HitInDrawOf).toStdString(),
                                                 message(Msg::SearchOnQuestion).toStdString())));
                   });
    showSearchState(draws, result.state);
    // However the search ended, the sheet then shows the check against the draw it shows, and
    // the draw strip that draw's full text: the search's own labels and short weekday stood
    // only while it asked.
    if (result.state.shown)
        m_window.drawHistory().showDrawAfterSearch(draws[static_cast<std::size_t>(*result.state.shown)]);
    m_window.tipSheet().checkSheet();
    if (result.questions == 0)
        m_window.showStatus(message(Msg::SearchFoundNothing) + QLatin1Char(' ') + QString::number(minimum));
}

void GeneratorController::runAnalysis(const std::function<void()>& analysis)
{
    m_analysisStop = false;
    m_window.setLongOperation(LongOperation::Analysis);
    m_window.showProgress(0);
    const auto finish = qScopeGuard([this] {
        m_window.hideProgress();
        m_window.setLongOperation(LongOperation::None);
        m_window.closeIfRequested();
    });
    analysis();
}

void GeneratorController::runParameterAnalysis()
{
    if (m_window.longOperationRunning())
        return;
    m_window.drawHistory().showDrawAtPickerDate();
    const double start = m_state.pickedDate();
    const auto answer = m_services.dialogs.inputText(
        message(Msg::LuckyNumber) + QStringLiteral(" (1-99999999)?"), message(Msg::LuckyNumberQuestion),
        qs(luckyNumberPreset(programRandom().seed())));
    const auto lucky = answer ? luckyNumberFromText(answer->toStdString()) : std::nullopt;
    if (!lucky) {
        m_services.dialogs.information(message(Msg::AnalysisAborted));
        return;
    }
    programRandom().setSeed(static_cast<std::int64_t>(*lucky));
    m_window.showHint(qs(luckyNumberHint(message(Msg::LuckyNumberQuestion).toStdString(), *lucky)));

    const DrawSnapshot draws = DrawFile(platform::ss(m_state.drawFilePath())).read();
    ParameterAnalysisSetup setup;
    setup.params = generatorParams();
    setup.params.showList = false; // no list window during the analysis
    setup.recomputeAfterWinOnly = m_state.settings().value(setting::kRecomputeAfterWinOnly);
    setup.startDate = start;
    setup.windowStart = m_state.settings().value(setting::kStatisticsStart);
    setup.switches = weekdaySwitches();
    setup.sheet = sheetInput(m_state.sheet(), m_state.locks());
    setup.luckyNumber = *lucky;
    setup.today = platform::toDayNumber(m_services.clock.today());

    const double latest = draws.empty() ? start : draws.back().date;
    ParameterAnalysisCallbacks callbacks;
    callbacks.step = [&](const ParameterAnalysisStep& step, const ParameterAnalysis&) {
        m_window.showStatus(QString::fromStdString(displayDate(step.date)));
        if (latest > start)
            m_window.showProgress(
                static_cast<int>(100 * std::clamp((step.date - start) / (latest - start), 0.0, 1.0)));
        QCoreApplication::processEvents();
        return m_analysisStop;
    };
    callbacks.generator.poll = [this] {
        QCoreApplication::processEvents();
        return m_analysisStop;
    };
    ParameterAnalysis result;
    runAnalysis([&] {
        try {
            result = analyseParameters(setup, draws, programRandom(), callbacks);
        } catch (const std::exception& e) {
            throw Error(message(Msg::AnalysisAborted).toStdString() + "\n" + e.what());
        }
    });
    m_state.setSheet(result.sheet);
    const QDate picker = platform::toQDate(result.picker);
    if (picker.isValid())
        m_state.setPickedDate(platform::toDayNumber(picker));
    m_window.drawHistory().showDrawAtPickerDate();
    if (result.stopped) {
        // No report of a walk that did not end; the sheet and the date are where it stopped.
        m_window.showStatus(message(Msg::AnalysisStopped) + QLatin1Char(' ') + QString::number(result.steps));
        return;
    }
    const QString path = m_state.dataFolder() + QStringLiteral("Test.txt");
    writeFileReplacing(path.toStdString(), parameterReportText(parameterReportLines(
                                               result, message(Msg::ParameterAnalysisTitle).toStdString(),
                                               message(Msg::Draws).toStdString())));
    openForUser(m_services, QUrl::fromLocalFile(path));
}

void GeneratorController::runRepeatAnalysis()
{
    if (m_window.longOperationRunning())
        return;
    m_window.drawHistory().showDrawAtPickerDate();
    m_window.bringToFront(MainWindow::Page::Tips);
    const auto answer =
        m_services.dialogs.inputText(message(Msg::SearchTitle), message(Msg::RepeatThresholdQuestion),
                                     QString::number(kDefaultRepeatThreshold));
    const int threshold = answer ? repeatThresholdFromText(answer->toStdString()) : kDefaultRepeatThreshold;

    const DrawSnapshot draws = DrawFile(platform::ss(m_state.drawFilePath())).read();
    RepeatAnalysisSetup setup;
    setup.startDate = m_state.pickedDate();
    setup.windowStart = m_state.settings().value(setting::kStatisticsStart);
    setup.switches = weekdaySwitches();
    setup.threshold = threshold;
    setup.sheet = m_state.sheet();
    setup.locks = m_state.locks();

    const double latest = draws.empty() ? setup.startDate : draws.back().date;
    RepeatAnalysisCallbacks callbacks;
    callbacks.question = [&](const RepeatQuestion& question) {
        // The question is asked over what it is about: the earlier draw in the draw strip, and
        // the draw whose numbers are the tip in the sheet's first row.
        const auto index = [](int i) { return static_cast<std::size_t>(i); };
        TipSheet shown = m_state.sheet();
        const DrawRecord& tip = draws[index(question.tipIndex)];
        for (std::size_t k = 0; k < shown[0].size(); ++k)
            shown[0][k] = std::to_string(tip.numbers[k]);
        m_state.setSheet(shown);
        m_pages.sheet->clearRowResults(0);
        m_window.drawHistory().showSearchedDraw(draws[index(question.drawIndex)]);
        return m_services.dialogs.question(
            message(Msg::HitFound),
            qs(repeatQuestionText(question.date, message(Msg::HitInDrawOf).toStdString(),
                                  message(Msg::SearchOnQuestion).toStdString())));
    };
    callbacks.round = [&](const RepeatRound& round) {
        m_window.showStatus(QString::fromStdString(displayDate(round.latestDate)));
        m_window.showHint(QString::fromStdString(displayDate(round.shownDate)));
        if (latest > setup.startDate)
            m_window.showProgress(static_cast<int>(
                100 *
                std::clamp((round.shownDate - setup.startDate) / (latest - setup.startDate), 0.0, 1.0)));
        QCoreApplication::processEvents();
        return m_analysisStop;
    };
    RepeatAnalysis result;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    runAnalysis([&] { result = analyseRepeats(setup, draws, callbacks); });
    m_state.setSheet(result.sheet);
    const QDate picker = platform::toQDate(result.picker);
    if (picker.isValid())
        m_state.setPickedDate(platform::toDayNumber(picker));
    m_window.drawHistory().showDrawAtPickerDate();
    if (result.stopped)
        m_window.showStatus(message(Msg::AnalysisStopped) + QLatin1Char(' ') +
                            QString::number(result.rounds));
    if (result.aborted || result.stopped)
        return;
    const RepeatReportMessages messages{
        message(Msg::RepeatEarlierDraws).toStdString(), message(Msg::RepeatNextDraw).toStdString(),
        message(Msg::RepeatSecondNextDraw).toStdString(), message(Msg::RepeatThirdNextDraw).toStdString()};
    const QString path = m_state.dataFolder() + QStringLiteral("Test.rtf");
    writeFileReplacing(path.toStdString(), repeatReportRtf(repeatReportLines(result, messages)));
    openForUser(m_services, QUrl::fromLocalFile(path));
}

} // namespace primitiva
