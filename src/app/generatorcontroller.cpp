/*
 * Controls tip generation. toggleGeneration reads the parameters, stored draws, sheet, statistics
 * window and weekday switches on the GUI thread, then starts a run in the window's
 * OperationRunner. The run's callbacks post rows, hints, pool diagrams and parameter changes back,
 * and open the number list dialog through ask while the run waits. done stores the run's
 * parameters and, unless the run was cancelled, shows the draw at the picker date; ended restores
 * the saved caption and turns checking back on. askLuckyNumber seeds the program's random source
 * from the user's number or from the clock.
 */
#include "app/generatorcontroller.h"

#include "app/drawhistorycontroller.h"
#include "app/mainwindow.h"
#include "app/operationrunner.h"
#include "app/programstate.h"
#include "app/statisticscontroller.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/randomsource.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "generator/generatorparams.h"
#include "generator/generatorrun.h"
#include "generator/ui/generatorpage.h"
#include "generator/ui/numberpickerdialog.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "stats/ui/chartpage.h"
#include "tips/tipsheet.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <map>
#include <memory>
#include <optional>

namespace primitiva {

GeneratorController::GeneratorController(MainWindow& window) : Controller(window)
{
    TipSheetPage* tips = m_pages.tipSheetPage;
    connect(tips, &TipSheetPage::generateRequested, this, &GeneratorController::toggleGeneration);
    connectGuarded(tips, &TipSheetPage::luckyNumberRequested, [this] { askLuckyNumber(); });
}

// Only the caption is reset here; this method does not stop the run.
void GeneratorController::abort()
{
    m_pages.tipSheetPage->setGenerateCaption(QString());
}

GeneratorParams GeneratorController::generatorParams() const
{
    // Built from the settings on each call; the controller keeps no copy.
    return generatorParamsFromSettings(m_state.settings().values());
}

void GeneratorController::setGeneratorParams(const GeneratorParams& params)
{
    SettingMap values;
    // storeGeneratorParams fills a fresh map, and the settings take it in through assign.
    storeGeneratorParams(params, values);
    m_state.settings().assign(values); // the generator page and the tip count follow
}

void GeneratorController::showSheetPage()
{
    // m_sheetPageShown is reset at each run's start. Every candidate and row report calls this,
    // but the hint and the page switch happen only once per run.
    if (m_sheetPageShown)
        return;
    m_sheetPageShown = true;
    m_window.showHint(message(Msg::TipsBeingComputed));
    m_window.bringToFront(MainWindow::Page::Tips);
}

void GeneratorController::toggleGeneration()
{
    TipSheetPage& page = *m_pages.tipSheetPage;
    OperationRunner& runner = m_window.operations();
    if (m_window.longOperationRunning()) {
        // The command while a run is going on asks it to stop.
        if (runner.kind() == LongOperation::Generation) {
            page.setGenerateCaption(QString());
            runner.stop();
        }
        return;
    }

    // What the run works on, read from the window before it starts; the worker sees only
    // these copies.
    struct RunInput {
        GeneratorParams params;
        DrawSnapshot records;
        SheetInput sheet;
        DateWindow window;
        DateWindow runWindow; // the statistics of the run end at the draw it shows for the end date
        WeekdaySwitches switches;
    };
    // A shared_ptr lets the worker lambda and the pool-step callback share one copy that lives as
    // long as either holds it.
    auto input = std::make_shared<RunInput>();
    // guarded returns false when a step throws, and then no run starts. clearSheet is one of these
    // steps, so a failure after it leaves the unlocked rows cleared.
    const bool prepared = guarded([&] {
        input->params = generatorParams();
        input->records = DrawFile(platform::ss(m_state.drawFilePath())).read();
        m_window.tipSheet().clearSheet(); // clear the unlocked rows
        input->sheet = sheetInput(m_state.sheet(), m_state.locks());
        input->window = statisticsWindow();
        // runWindow keeps the window's start but ends at the date runEndDate finds in the records
        // for the window's end.
        input->runWindow = {input->window.start, runEndDate(input->records, input->window.end)};
        input->switches = weekdaySwitches();
    });
    if (!prepared)
        return;

    // The texts the worker writes, in the language of the window.
    const std::string tipWord = message(Msg::Tip).toStdString();
    const std::string poolTooSmall = message(Msg::PoolTooSmall).toStdString();
    // Each rare variant shares its plain step's text, e.g. RarePairs and Pairs both use PoolPairs.
    // The map is static, built on the first call.
    static const std::map<PoolStep, std::size_t> statisticMessage = {
        {PoolStep::Pairs, Msg::PoolPairs},           {PoolStep::RarePairs, Msg::PoolPairs},
        {PoolStep::Triples, Msg::PoolTriples},       {PoolStep::RareTriples, Msg::PoolTriples},
        {PoolStep::Quadruples, Msg::PoolQuadruples}, {PoolStep::RareQuadruples, Msg::PoolQuadruples},
        {PoolStep::Frequent, Msg::FrequencyTitle},   {PoolStep::Rare, Msg::FrequencyTitle},
        {PoolStep::Overdue, Msg::PoolOverdue},       {PoolStep::Neighbours, Msg::PoolNeighbours}};
    std::map<PoolStep, QString> stepHints;
    // Each hint is the number-pool text, a space, then the step's text. These are built here, in
    // the language in use when the run starts.
    for (const auto& [step, line] : statisticMessage)
        stepHints[step] = message(Msg::NumberPool) + QLatin1Char(' ') + message(line);

    // Saved so that ended can put it back.
    const QString caption = page.generateCaption();
    page.setGenerateCaption(message(Msg::StopCaption));
    // Checking stays off during the run; both done (unless cancelled) and ended turn it back on.
    m_state.setCheckEnabled(false);
    m_sheetPageShown = false;
    OperationRunner* operations = &runner;

    // Runs in the worker. It captures only copies plus this and the runner pointer, and reaches
    // the window only through post, postLatest and ask.
    const auto work = [this, operations, input, tipWord, poolTooSmall, stepHints] {
        GeneratorRunCallbacks callbacks;
        callbacks.poll = [operations] { return operations->stopRequested(); };
        callbacks.candidateDrawn = [this, operations, tipWord](const CandidateReport& report) {
            const QString hint =
                QString::fromStdString(candidateHintText(report.row, report.numbers, report.rowSum, tipWord));
            operations->postLatest([this, hint] {
                showSheetPage();
                m_window.showHint(hint);
            });
        };
        // The report numbers rows from 1 and the model from 0, so row 3 lands at index 2. A locked
        // row brings the page forward but keeps its contents.
        callbacks.rowHandled = [this, operations](int row, const GeneratedRow& result) {
            const bool locked = result.outcome == RowOutcome::Locked;
            operations->post([this, row, fields = generatedRowFields(result), locked, sum = result.sum] {
                showSheetPage();
                if (!locked) {
                    m_state.setSheetRow(row - 1, fields);
                    m_pages.sheet->setRowSum(row - 1, sum);
                }
            });
        };
        callbacks.parametersChanged = [this, operations](const GeneratorParams& changed) {
            operations->post([this, changed] { setGeneratorParams(changed); });
        };
        callbacks.poolStep = [this, operations, input, stepHints](const PoolStepReport& report) {
            // A diagram is drawn only when the report carries a statistic and that statistic was
            // run.
            std::optional<Statistic> statistic;
            if (report.statistic && report.statisticRun)
                statistic = *report.statistic;
            const QString limits = QString::fromStdString(poolStepHintText(report));
            operations->post([this, input, statistic, limits, hint = stepHints.at(report.step)] {
                m_window.showHint(hint);
                if (statistic) {
                    m_window.statistics().showOnDiagram(*statistic, input->records, input->runWindow,
                                                        input->switches);
                    // Quadruple statistics are drawn, but the chart page is not brought to the
                    // front for them.
                    if (statistic->kind != StatisticKind::Quadruples)
                        m_window.bringToFront(MainWindow::Page::Chart);
                }
                if (!limits.isEmpty())
                    m_window.showHint(limits);
            });
        };
        callbacks.listWindow = [this, operations](const NumberPool& pool) {
            // Asked on the GUI thread while the run waits; a stop before it opens cancels it.
            return operations->ask<ListWindowAnswer>(
                [this, weights = poolWeights(pool)] {
                    ListWindowAnswer answer;
                    NumberPickerDialog* picker = dialogs().numberPicker;
                    // Without a picker dialog a default-constructed answer goes back to the run.
                    if (!picker)
                        return answer;
                    // The list concerns the sheet being computed: it opens over the "Lottotipp" page.
                    m_window.bringToFront(MainWindow::Page::Tips);
                    const int result = picker->editWeights(weights);
                    // Ok and Retry map to Ok and Recompute; every other result of the dialog
                    // counts as Cancel.
                    answer.end = result == NumberPickerDialog::Ok      ? ListWindowEnd::Ok
                                 : result == NumberPickerDialog::Retry ? ListWindowEnd::Recompute
                                                                       : ListWindowEnd::Cancel;
                    // The weights are read back whatever the dialog's result was.
                    answer.weights = picker->weights();
                    return answer;
                },
                ListWindowAnswer{ListWindowEnd::Cancel, {}});
        };
        // PoolTooSmall becomes an Error carrying the text prepared on the GUI thread before the
        // run.
        try {
            return runGenerator(input->params, input->records, input->window, input->switches, input->sheet,
                                programRandom(), callbacks);
        } catch (const PoolTooSmall&) {
            throw Error(poolTooSmall);
        }
    };
    // The parameters are stored even for a cancelled run, so changes the run made stay in the
    // settings.
    const auto done = [this](GeneratorRunResult& result) {
        setGeneratorParams(result.params);
        if (result.cancelled)
            return;
        // An exhausted budget picks the "not all tips computed" hint over the completion hint.
        m_window.showHint(message(result.budgetExhausted ? Msg::NotAllTipsComputed : Msg::ComputationDone));
        m_state.setCheckEnabled(true);
        m_window.drawHistory()
            .showDrawAtPickerDate(); // show the draw at the end date and check the new sheet
    };
    const auto ended = [this, caption] {
        m_pages.tipSheetPage->setGenerateCaption(caption);
        m_state.setCheckEnabled(true);
    };
    runner.start<GeneratorRunResult>(LongOperation::Generation, work, done, ended);
}

void GeneratorController::askLuckyNumber()
{
    // A random proposal offered as the input's default text.
    const int proposal = static_cast<int>(programRandom().next(99999));
    const auto answer =
        m_services.dialogs.inputText(message(Msg::LuckyNumber) + QStringLiteral(" (1-99999999)?"),
                                     message(Msg::LuckyNumberQuestion), QString::number(proposal));
    // A cancelled dialog, or text that parseInt cannot read, gives no number.
    const auto number = answer ? parseInt(answer->trimmed().toStdString()) : std::nullopt;
    if (number) {
        programRandom().setSeed(*number);
        m_window.showHint(message(Msg::LuckyNumberSet) + QLatin1Char(' ') + QString::number(*number));
    } else {
        // Without a number the source is reseeded from the clock's milliseconds, cut to 32 bits,
        // so cancelling still changes the sequence.
        programRandom().setSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    }
}

} // namespace primitiva
