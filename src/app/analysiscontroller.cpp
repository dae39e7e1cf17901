/*
 * Runs three analyses as long operations through the window's OperationRunner: searching the tip
 * sheet through the draw history, the parameter analysis walk and the repeat analysis. Each entry
 * point returns at once while another long operation runs. It then gathers its inputs on the GUI
 * thread (dialog answers, settings, messages converted to std::string) and reads the draw file
 * once into a shared snapshot. Only after that does it start a worker lambda that captures copies
 * of those inputs. Workers post progress with postLatest, ask questions on the GUI thread with
 * ask<bool>, and poll stopRequested. A finish lambda on the GUI thread shows the sheet, the draw
 * and the report.
 */
#include "app/analysiscontroller.h"

#include "app/drawhistorycontroller.h"
#include "app/generatorcontroller.h"
#include "app/mainwindow.h"
#include "app/operationrunner.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/dates.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/randomsource.h"
#include "common/textfile.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "evaluation/historysearch.h"
#include "generator/parameteranalysis.h"
#include "generator/repeatanalysis.h"
#include "platform/clock.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "stats/ui/chartpage.h"
#include "tips/tipsheet.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace primitiva {

using platform::qs;

namespace {

// How far a walk from `start` to `latest` has come at `date`, in percent.
int walkPercent(double start, double latest, double date)
{
    // The fraction is clamped to 0..1 before scaling and then truncated. With start 100, latest
    // 200 and date 150 it gives 50; a date of 250 gives 100. When latest is not after start it
    // returns 0 instead of dividing by zero or a negative span.
    return latest > start ? static_cast<int>(100 * std::clamp((date - start) / (latest - start), 0.0, 1.0))
                          : 0;
}

} // namespace

AnalysisController::AnalysisController(MainWindow& window) : Controller(window)
{
    DrawHistoryPage* history = m_pages.drawHistoryPage;
    connectGuarded(m_pages.tipSheetPage, &TipSheetPage::searchRequested, [this] { searchTipsInHistory(); });
    connectGuarded(history, &DrawHistoryPage::parameterAnalysisRequested, [this] { runParameterAnalysis(); });
    connectGuarded(history, &DrawHistoryPage::repeatAnalysisRequested, [this] { runRepeatAnalysis(); });
    // A plain connect. The stop only reaches the runner when the running operation is an Analysis,
    // so this button never ends another kind of long operation.
    connect(history, &DrawHistoryPage::stopAnalysisRequested, this, [this] {
        if (m_window.operations().kind() == LongOperation::Analysis)
            m_window.operations().stop();
    });
}

// state.shown is an index into the same snapshot the search ran over. Rows whose label is empty
// keep whatever hit text they already show.
void AnalysisController::showSearchState(const DrawSnapshot& draws, const SearchState& state)
{
    if (state.shown)
        m_window.drawHistory().showSearchedDraw(draws[static_cast<std::size_t>(*state.shown)]);
    for (int row = 0; row < kTipRows; ++row) {
        if (!state.labels[row])
            continue;
        m_pages.sheet->setHitText(row, qs(state.labels[row]->text), state.labels[row]->red);
    }
}

// The picked date changes only when the picker value converts to a valid QDate. Otherwise the draw
// history goes back to the date that was picked before.
void AnalysisController::showWalkEnd(const TipSheet& sheet, double picker)
{
    m_state.setSheet(sheet);
    const QDate date = platform::toQDate(picker);
    if (date.isValid())
        m_state.setPickedDate(platform::toDayNumber(date));
    m_window.drawHistory().showDrawAtPickerDate();
}

void AnalysisController::searchTipsInHistory()
{
    if (m_window.longOperationRunning())
        return;
    // A cancelled dialog yields no answer, and the search then runs with kDefaultMinimumHits.
    const auto answer = m_services.dialogs.inputText(
        message(Msg::SearchTitle), message(Msg::MinimumHitsQuestion), QString::number(kDefaultMinimumHits));
    const int minimum = answer ? minimumHitsFromText(answer->toStdString()) : kDefaultMinimumHits;
    // Read once and held in a shared_ptr, so the worker, the question lambdas and the finish
    // lambda all index the same draws. SearchState and the question indices refer to this
    // snapshot, not to the file as it may later be.
    const auto draws =
        std::make_shared<const DrawSnapshot>(DrawFile(platform::ss(m_state.drawFilePath())).read());
    // Everything the worker needs is copied here, because the worker captures by value and must
    // not read program state while it runs.
    const TipSheet sheet = m_state.sheet();
    const std::string slipNumber = m_state.slipNumber().toStdString();
    const DateWindow window = statisticsWindow();
    const WeekdaySwitches switches = weekdaySwitches();
    const std::string hitInDrawOf = message(Msg::HitInDrawOf).toStdString();
    const std::string searchOn = message(Msg::SearchOnQuestion).toStdString();
    OperationRunner& operations = m_window.operations();

    operations.start<SearchResult>(
        LongOperation::Analysis,
        [=, this, &operations] {
            // Each question blocks the worker until the GUI thread has shown the state and the
            // user has answered. The false passed to ask is the answer used when a stop comes
            // first.
            return searchTips(*draws, sheet, slipNumber, window, switches, minimum,
                              [&](const SearchQuestion& question, const SearchState& state) {
                                  // Asked over the draw it names, on the GUI thread; a stop
                                  // before it is asked ends the search as No does.
                                  return operations.ask<bool>(
                                      [this, draws, state, date = question.date, hitInDrawOf, searchOn] {
                                          showSearchState(*draws, state);
                                          return m_services.dialogs.question(
                                              message(Msg::HitFound),
                                              qs(searchQuestionText(date, hitInDrawOf, searchOn)));
                                      },
                                      false);
                              });
        },
        [this, draws, minimum](SearchResult& result) {
            // The finish lambda repaints the final state once more. That state may differ from the
            // last question shown, or no question may have been asked at all.
            showSearchState(*draws, result.state);
            // However the search ended, the sheet then shows the check against the draw it
            // shows, and the draw strip that draw's full text: the search's own labels and
            // short weekday stood only while it asked.
            if (result.state.shown)
                m_window.drawHistory().showDrawAfterSearch(
                    (*draws)[static_cast<std::size_t>(*result.state.shown)]);
            m_window.tipSheet().checkSheet();
            // No question was asked, so nothing reached the minimum, and the status line names the
            // minimum that was used.
            if (result.questions == 0)
                m_window.showStatus(message(Msg::SearchFoundNothing) + QLatin1Char(' ') +
                                    QString::number(minimum));
        });
}

void AnalysisController::runParameterAnalysis()
{
    if (m_window.longOperationRunning())
        return;
    // The draw history is set to the picker date before that date is taken as the walk's start.
    m_window.drawHistory().showDrawAtPickerDate();
    const double start = m_state.pickedDate();
    const auto answer = m_services.dialogs.inputText(
        message(Msg::LuckyNumber) + QStringLiteral(" (1-99999999)?"), message(Msg::LuckyNumberQuestion),
        qs(luckyNumberPreset(programRandom().seed())));
    const auto lucky = answer ? luckyNumberFromText(answer->toStdString()) : std::nullopt;
    // A cancelled or unreadable answer starts nothing. The user gets the aborted message and the
    // progress bar is never shown.
    if (!lucky) {
        m_services.dialogs.information(message(Msg::AnalysisAborted));
        return;
    }
    // The seed is set before the worker runs, so the walk draws from the program random source
    // seeded with the number just entered.
    programRandom().setSeed(static_cast<std::int64_t>(*lucky));
    m_window.showHint(qs(luckyNumberHint(message(Msg::LuckyNumberQuestion).toStdString(), *lucky)));

    auto draws = std::make_shared<const DrawSnapshot>(DrawFile(platform::ss(m_state.drawFilePath())).read());
    ParameterAnalysisSetup setup;
    setup.params = m_window.generator().generatorParams();
    setup.params.showList = false; // no list window during the analysis
    setup.recomputeAfterWinOnly = m_state.settings().value(setting::kRecomputeAfterWinOnly);
    setup.startDate = start;
    setup.windowStart = m_state.settings().value(setting::kStatisticsStart);
    setup.switches = weekdaySwitches();
    setup.sheet = sheetInput(m_state.sheet(), m_state.locks());
    setup.luckyNumber = *lucky;
    setup.today = platform::toDayNumber(m_services.clock.today());
    // With no draws, latest equals start, and walkPercent then reports 0 throughout.
    const double latest = draws->empty() ? start : draws->back().date;
    const std::string aborted = message(Msg::AnalysisAborted).toStdString();
    // The report is written in the worker, too: a safe write waits for the disk.
    const QString reportPath = m_state.dataFolder() + QStringLiteral("Test.txt");
    const std::string title = message(Msg::ParameterAnalysisTitle).toStdString();
    const std::string drawsWord = message(Msg::Draws).toStdString();
    OperationRunner& operations = m_window.operations();
    // Progress is shown at 0 before the start. The third lambda passed to start hides it again.
    m_window.showProgress(0);

    operations.start<ParameterAnalysis>(
        LongOperation::Analysis,
        [this, &operations, setup, draws, start, latest, aborted, reportPath, title, drawsWord] {
            ParameterAnalysisCallbacks callbacks;
            // A true return from the step callback asks the walk to stop. The GUI update is
            // posted, not awaited, so the worker does not wait for the repaint.
            callbacks.step = [this, &operations, start, latest](const ParameterAnalysisStep& step,
                                                                const ParameterAnalysis&) {
                const QString date = QString::fromStdString(displayDate(step.date));
                const int percent = walkPercent(start, latest, step.date);
                operations.postLatest([this, date, percent] {
                    m_window.showStatus(date);
                    m_window.showProgress(percent);
                });
                return operations.stopRequested();
            };
            // The generator polls the same stop flag, so a stop can also end a generation inside a
            // step.
            callbacks.generator.poll = [&operations] { return operations.stopRequested(); };
            ParameterAnalysis result;
            try {
                result = analyseParameters(setup, *draws, programRandom(), callbacks);
            } catch (const std::exception& e) {
                // Any std::exception from the walk is rethrown as the program's Error. The aborted
                // message comes first and the original text follows on the next line.
                throw Error(aborted + "\n" + e.what());
            }
            // No report of a walk that did not end.
            if (!result.stopped)
                writeFileReplacing(reportPath.toStdString(),
                                   parameterReportText(parameterReportLines(result, title, drawsWord)));
            return result;
        },
        [this, reportPath](ParameterAnalysis& result) {
            // The sheet and the picker date are applied whether the walk ended or was stopped.
            showWalkEnd(result.sheet, result.picker);
            if (result.stopped) {
                // The sheet and the date are where it stopped.
                m_window.showStatus(message(Msg::AnalysisStopped) + QLatin1Char(' ') +
                                    QString::number(result.steps));
                return;
            }
            openForUser(m_services, QUrl::fromLocalFile(reportPath));
        },
        [this] { m_window.hideProgress(); });
}

void AnalysisController::runRepeatAnalysis()
{
    if (m_window.longOperationRunning())
        return;
    m_window.drawHistory().showDrawAtPickerDate();
    // The tips page is raised because each question puts the tip it is about into the sheet's
    // first row.
    m_window.bringToFront(MainWindow::Page::Tips);
    const auto answer =
        m_services.dialogs.inputText(message(Msg::SearchTitle), message(Msg::RepeatThresholdQuestion),
                                     QString::number(kDefaultRepeatThreshold));
    // As in the search, a cancelled dialog falls back to kDefaultRepeatThreshold.
    const int threshold = answer ? repeatThresholdFromText(answer->toStdString()) : kDefaultRepeatThreshold;

    auto draws = std::make_shared<const DrawSnapshot>(DrawFile(platform::ss(m_state.drawFilePath())).read());
    RepeatAnalysisSetup setup;
    setup.startDate = m_state.pickedDate();
    setup.windowStart = m_state.settings().value(setting::kStatisticsStart);
    setup.switches = weekdaySwitches();
    setup.threshold = threshold;
    setup.sheet = m_state.sheet();
    setup.locks = m_state.locks();
    // Same fallback as in the parameter analysis: with an empty history, progress stays at 0.
    const double latest = draws->empty() ? setup.startDate : draws->back().date;
    const std::string hitInDrawOf = message(Msg::HitInDrawOf).toStdString();
    const std::string searchOn = message(Msg::SearchOnQuestion).toStdString();
    const QString reportPath = m_state.dataFolder() + QStringLiteral("Test.rtf");
    const RepeatReportMessages reportMessages{
        message(Msg::RepeatEarlierDraws).toStdString(), message(Msg::RepeatNextDraw).toStdString(),
        message(Msg::RepeatSecondNextDraw).toStdString(), message(Msg::RepeatThirdNextDraw).toStdString()};
    OperationRunner& operations = m_window.operations();
    m_window.showProgress(0);

    operations.start<RepeatAnalysis>(
        LongOperation::Analysis,
        [this, &operations, setup, draws, latest, hitInDrawOf, searchOn, reportPath, reportMessages] {
            RepeatAnalysisCallbacks callbacks;
            // The sheet shown is a copy of the current one with row 0 replaced by the numbers of
            // the draw at tipIndex. That row's old results are cleared so no stale hit text stands
            // beside the new tip.
            callbacks.question = [&](const RepeatQuestion& question) {
                // The question is asked over what it is about: the earlier draw in the draw
                // strip, and the draw whose numbers are the tip in the sheet's first row. A
                // stop before it is asked ends the analysis as No does.
                return operations.ask<bool>(
                    [this, draws, question, hitInDrawOf, searchOn] {
                        const auto index = [](int i) { return static_cast<std::size_t>(i); };
                        TipSheet shown = m_state.sheet();
                        const DrawRecord& tip = (*draws)[index(question.tipIndex)];
                        for (std::size_t k = 0; k < shown[0].size(); ++k)
                            shown[0][k] = std::to_string(tip.numbers[k]);
                        m_state.setSheet(shown);
                        m_pages.sheet->clearRowResults(0);
                        m_window.drawHistory().showSearchedDraw((*draws)[index(question.drawIndex)]);
                        return m_services.dialogs.question(
                            message(Msg::HitFound),
                            qs(repeatQuestionText(question.date, hitInDrawOf, searchOn)));
                    },
                    false);
            };
            // The status line shows the latest date and the hint shows the date of the draw on
            // display. Progress follows the shown date from the start date towards the last draw.
            callbacks.round = [&](const RepeatRound& round) {
                const QString latestDate = QString::fromStdString(displayDate(round.latestDate));
                const QString shownDate = QString::fromStdString(displayDate(round.shownDate));
                const int percent = walkPercent(setup.startDate, latest, round.shownDate);
                operations.postLatest([this, latestDate, shownDate, percent] {
                    m_window.showStatus(latestDate);
                    m_window.showHint(shownDate);
                    m_window.showProgress(percent);
                });
                return operations.stopRequested();
            };
            // Unlike the parameter analysis, exceptions from this analysis are not wrapped here.
            RepeatAnalysis result = analyseRepeats(setup, *draws, callbacks);
            // The report is written only for a run that was neither aborted by a No answer nor
            // stopped.
            if (!result.aborted && !result.stopped)
                writeFileReplacing(reportPath.toStdString(),
                                   repeatReportRtf(repeatReportLines(result, reportMessages)));
            return result;
        },
        [this, reportPath](RepeatAnalysis& result) {
            // The sheet and the picker date are applied in every case. Only a stop gets a status
            // line, and an abort ends silently without opening the report.
            showWalkEnd(result.sheet, result.picker);
            if (result.stopped)
                m_window.showStatus(message(Msg::AnalysisStopped) + QLatin1Char(' ') +
                                    QString::number(result.rounds));
            if (result.aborted || result.stopped)
                return;
            openForUser(m_services, QUrl::fromLocalFile(reportPath));
        },
        [this] { m_window.hideProgress(); });
}

} // namespace primitiva
