/*
 * Runs the wheel dialog's search. Opening the dialog fills it with the sheet's numbers and the
 * count of unlocked rows; computing starts the search on a pool of one thread, which reports
 * progress back to the GUI thread through queued calls. When the future watcher signals the end,
 * the result or the error goes to the dialog. A shared atomic flag carries stop requests to the
 * running search, and accepting the dialog merges its rows into the sheet with the row locks and
 * then checks the sheet.
 */
#include "app/wheelcontroller.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/randomsource.h"
#include "generator/ui/wheeldialog.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QLocale>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace primitiva {

using platform::qs;

namespace {

// A share as the window writes numbers: one decimal, rounded down, the locale's decimal sign.
QString shareText(std::uint64_t covered, std::uint64_t cases)
{
    // wheelShareText writes a point as the decimal sign, so "12.5" becomes "12,5" under a locale
    // with a comma.
    return qs(wheelShareText(covered, cases)).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString text(std::size_t line, std::initializer_list<std::string_view> values = {})
{
    return qs(messageText(line, values));
}

} // namespace

WheelController::WheelController(MainWindow& window)
    : Controller(window), m_watcher(new QFutureWatcher<WheelOutcome>(this))
{
    // With a single thread, and startSearch refusing while one runs, at most one search runs at a
    // time.
    m_pool.setMaxThreadCount(1);
    connect(m_watcher, &QFutureWatcher<WheelOutcome>::finished, this, &WheelController::searchFinished);
    connectGuarded(m_pages.tipSheetPage, &TipSheetPage::wheelRequested, [this] { showWheelDialog(); });
}

WheelController::~WheelController()
{
    // Stops the search and waits for it, because the worker's progress callback captures this.
    waitForSearch();
}

void WheelController::setDialog(WheelDialog* dialog)
{
    // Setting the same dialog again would connect its signals twice.
    if (dialog == m_dialog)
        return;
    // Only the old dialog's connections to this controller are dropped.
    if (m_dialog)
        disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = dialog;
    if (!m_dialog)
        return;
    connectGuarded(m_dialog, &WheelDialog::computeRequested, [this] { startSearch(); });
    connect(m_dialog, &WheelDialog::stopRequested, this, &WheelController::stopSearch);
    connectGuarded(m_dialog, &QDialog::accepted, [this] { takeOver(m_dialog->rows()); });
}

void WheelController::showWheelDialog()
{
    // A dialog that is already open is not prepared again.
    if (!m_dialog || m_dialog->isVisible())
        return;
    const int unlocked = unlockedRowCount(m_state.locks());
    // The throw ends the handler before the dialog opens.
    if (unlocked == 0)
        throw Error(messageText(Msg::WheelNoFreeRows));
    m_dialog->prepare(wheelNumbersOfSheet(m_state.sheet()), unlocked);
    QStringList drawn, hits;
    // Five headers on each axis, for 2 to 6 drawn numbers and 2 to 6 hits.
    for (int n = 2; n <= 6; ++n) {
        drawn.append(text(Msg::WheelTableRow, {std::to_string(n)}));
        hits.append(text(Msg::WheelTableColumn, {std::to_string(n)}));
    }
    m_dialog->setCoverageHeaders(drawn, hits);
    // Window-modal without a local event loop: "Übernehmen" ends it through accepted().
    m_dialog->open();
}

bool WheelController::searching() const
{
    return m_watcher->isRunning();
}

void WheelController::startSearch()
{
    if (!m_dialog || searching())
        return;
    const std::vector<int> numbers = m_dialog->chosenNumbers();
    const WheelGuarantee guarantee = m_dialog->guarantee();
    const int rowLimit = m_dialog->rowLimit();
    // Comes before the seed is stepped and the dialog changes, so a throw here leaves both as they
    // were.
    checkWheelInput(numbers, guarantee, rowLimit);

    // The program's random source seeds the search: right after "Glückszahl setzen" with N the
    // dialog finds what `primitiva-cli wheel ... --seed N` finds; each search steps it once, so
    // that computing again may find another system.
    RandomSource& random = programRandom();
    // The current seed is taken and the source is then stepped once, so the next search starts
    // from another seed.
    const std::uint64_t seed = random.seed();
    random.next(1);

    m_dialog->clearResult();
    m_dialog->setRunning(true);
    m_dialog->showProgress(0, text(Msg::WheelSearching, {"-"}));
    // Each search gets a new flag, and the lambda holds its own copy of the pointer, so the flag
    // outlives m_stop being replaced.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    const auto stop = m_stop;
    m_watcher->setFuture(QtConcurrent::run(
        &m_pool, [this, numbers, guarantee, rowLimit, seed, stop](QPromise<WheelOutcome>& promise) {
            WheelOutcome outcome;
            outcome.numbers = numbers;
            outcome.guarantee = guarantee;
            try {
                WheelSearchOptions options;
                options.seed = seed;
                options.cancel = stop.get();
                // The deadline is kWheelDefaultSeconds from now, converted from double seconds to
                // the steady clock's units.
                options.deadline = std::chrono::steady_clock::now() +
                                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(kWheelDefaultSeconds));
                // Called on the worker thread; the queued call runs showProgress on this object's
                // thread.
                options.progress = [this](const WheelProgress& progress) {
                    QMetaObject::invokeMethod(
                        this, [this, progress] { showProgress(progress); }, Qt::QueuedConnection);
                };
                outcome.search = searchWheel(numbers, guarantee, rowLimit, options);
                outcome.check = proveWheel(numbers, outcome.search.rows, guarantee);
                outcome.bound = wheelLowerBound(static_cast<int>(numbers.size()), guarantee);
                outcome.coverage = wheelCoverage(numbers, outcome.search.rows);
            } catch (const std::exception& e) {
                outcome.error = e.what();
            }
            promise.addResult(std::move(outcome));
        }));
}

void WheelController::stopSearch()
{
    // Before the first search there is no flag, and this does nothing.
    if (m_stop)
        m_stop->store(true);
}

void WheelController::waitForSearch()
{
    stopSearch();
    m_watcher->waitForFinished();
}

void WheelController::showProgress(const WheelProgress& progress)
{
    // Queued progress that arrives after the search has finished, or after the dialog is gone, is
    // dropped.
    if (!m_dialog || !searching())
        return;
    QString line = text(Msg::WheelSearching, {std::to_string(progress.rows)});
    if (progress.bestRows > 0)
        line += QStringLiteral(" · ") + text(Msg::WheelBestSoFar, {std::to_string(progress.bestRows)});
    // A budget of at least 1 avoids dividing by zero. The bar runs from 0 to 1000: 250 moves of
    // 1000 give 250, and moves beyond the budget are capped at 1000.
    const std::uint64_t budget = std::max<std::uint64_t>(progress.moveBudget, 1);
    m_dialog->showProgress(static_cast<int>(std::min<std::uint64_t>(progress.moves, budget) * 1000 / budget),
                           line);
}

void WheelController::searchFinished()
{
    if (!m_dialog)
        return;
    m_dialog->setRunning(false);
    const QFuture<WheelOutcome> future = m_watcher->future();
    // With no result in the future nothing is shown, and the dialog still gets the chance to close
    // below.
    if (future.resultCount() > 0) {
        const WheelOutcome outcome = future.result();
        if (outcome.error)
            m_services.dialogs.error(qs(*outcome.error));
        else
            showOutcome(outcome);
    }
    // Runs after the result is shown, whatever the outcome was.
    m_dialog->closeIfRequested();
}

void WheelController::showOutcome(const WheelOutcome& outcome)
{
    WheelResultView view;
    view.rows = outcome.search.rows;
    view.heading = text(Msg::WheelRowsFound, {std::to_string(outcome.search.rows.size())});
    view.proven = outcome.check.proven();
    view.proof = view.proven ? text(Msg::WheelProven, {std::to_string(outcome.check.cases)})
                             : text(Msg::WheelNotReached,
                                    {shareText(outcome.check.covered, outcome.check.cases).toStdString()});
    view.bound = text(Msg::WheelBound, {std::to_string(outcome.bound)});
    // The at-bound note is added only for a proven system whose row count is no more than the
    // lower bound.
    if (view.proven && static_cast<int>(outcome.search.rows.size()) <= outcome.bound)
        view.bound += QStringLiteral(" · ") + text(Msg::WheelAtBound);
    for (const WheelCoverage& cell : outcome.coverage) {
        const QString share = shareText(cell.covered, cell.cases);
        view.coverage.append({cell.m, cell.t, share + QStringLiteral(" %"),
                              text(Msg::WheelCoverLine,
                                   {std::to_string(cell.m), std::to_string(cell.t), share.toStdString()})});
    }
    // The bar is filled to the end either way; only a stopped search gets a note.
    if (outcome.search.interrupted)
        m_dialog->showProgress(1000, text(Msg::WheelStopped));
    else
        m_dialog->showProgress(1000, QString());
    m_dialog->showResult(view);
}

void WheelController::takeOver(const std::vector<WheelRow>& rows)
{
    // Accepting with no rows leaves the sheet unchanged and runs no check.
    if (rows.empty())
        return;
    m_state.setSheet(sheetWithWheel(m_state.sheet(), m_state.locks(), rows));
    // The check always runs here, even while checks are disabled, so the new rows are checked and
    // sorted at once.
    m_window.tipSheet().checkSheet();
}

} // namespace primitiva
