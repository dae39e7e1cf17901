/*
 * Counts the sheet's exact odds in a worker thread whenever the sheet is checked or the slip
 * number changes, and keeps the last finished result. update() builds a request from the sheet's
 * bets and the slip's reintegro digit, stops the older count through its cancel flag and hands the
 * new one to the watcher. The watcher's finished signal leads to countFinished(), which stores the
 * odds, rewrites the line under the sheet and emits oddsComputed.
 */
#include "app/oddscontroller.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/messages.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QtConcurrent/QtConcurrentRun>

namespace primitiva {

OddsController::OddsController(MainWindow& window) : Controller(window)
{
    connect(&m_window.tipSheet(), &TipSheetController::sheetChecked, this, &OddsController::update);
    connect(&m_state, &ProgramState::slipNumberChanged, this, &OddsController::update);
    connect(&m_watcher, &QFutureWatcher<std::optional<SheetOdds>>::finished, this,
            &OddsController::countFinished);
}

OddsController::~OddsController()
{
    // The worker holds its own copy of the bets and of the flag: it stops soon and touches
    // nothing of this controller.
    if (m_cancel)
        m_cancel->store(true);
}

void OddsController::update()
{
    // A request equal to the one being counted or already shown starts nothing.
    Request request{sheetBets(m_state.sheet()), slipHasReintegroDigit(m_state.slipNumber().toStdString())};
    if (m_request == request)
        return;
    if (m_cancel)
        m_cancel->store(true);
    // Each count gets its own flag, so stopping the older count never stops the new one.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    // Stored before the lambda below moves request.bets out of the local copy.
    m_request = request;
    // setFuture makes the watcher stop watching the older future, so a stale count is never
    // reported.
    m_watcher.setFuture(QtConcurrent::run([bets = std::move(request.bets), digit = request.reintegroDigit,
                                           cancel = m_cancel]() -> std::optional<SheetOdds> {
        try {
            return computeOdds(bets, digit, cancel.get());
        } catch (const std::exception&) {
            // Bets come from the sheet's checked rows: nothing to count is shown as nothing.
            return std::nullopt;
        }
    }));
}

void OddsController::countFinished()
{
    if (m_watcher.isCanceled() || m_watcher.future().resultCount() == 0)
        return;
    const std::optional<SheetOdds> odds = m_watcher.result();
    // A failed or empty count keeps the odds shown before.
    if (!odds)
        return;
    m_odds = odds;
    updateTexts();
    emit oddsComputed(*m_odds);
}

void OddsController::updateTexts()
{
    if (!m_odds)
        return;
    // With zero bets or no figure for any win, the line says the sheet has no bets.
    if (m_odds->bets == 0 || !m_odds->any)
        m_pages.tipSheetPage->setOddsText(message(Msg::SheetHasNoBets));
    else
        m_pages.tipSheetPage->setOddsText(
            message(Msg::SheetOdds).arg(QString::fromStdString(oneInFigure(*m_odds->any))));
}

} // namespace primitiva
