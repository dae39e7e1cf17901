#include "app/balancecontroller.h"

#include "app/internetpage.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "common/error.h"
#include "draws/drawfile.h"
#include "draws/prizetable.h"
#include "evaluation/balance.h"
#include "evaluation/ui/balancewindow.h"
#include "i18n/messages.h"
#include "platform/qtconvert.h"
#include "tips/ui/lottotipppage.h"
#include "tips/ui/tipsheetwidget.h"

#include <cmath>

namespace primitiva {

using platform::ss;

BalanceController::BalanceController(MainWindow& window) : Controller(window)
{
    connectGuarded(m_pages.lottotippPage, &LottotippPage::balanceRequested, [this] { showBalanceWindow(); });
}

void BalanceController::setWindow(BalanceWindow* balanceWindow)
{
    if (balanceWindow == m_balanceWindow)
        return;
    if (m_balanceWindow)
        disconnect(m_balanceWindow, nullptr, this, nullptr);
    m_balanceWindow = balanceWindow;
    if (m_balanceWindow)
        connectGuarded(m_balanceWindow, &BalanceWindow::computeRequested, [this] { computeBalance(); });
}

void BalanceController::showBalanceWindow()
{
    if (!m_balanceWindow)
        return;
    if (!m_balanceWindow->isVisible()) {
        const DateWindow period = statisticsWindow();
        m_balanceWindow->setStartDate(platform::toQDate(period.start));
        m_balanceWindow->setEndDate(platform::toQDate(period.end));
    }
    m_balanceWindow->show();
    m_balanceWindow->raise();
    m_balanceWindow->activateWindow();
    computeBalance();
}

void BalanceController::computeBalance()
{
    if (!m_balanceWindow)
        return;
    // Figures of an earlier period must not stand beside an error about this one.
    m_balanceWindow->clearFigures();
    m_unknown = -1;
    const std::int64_t price = betPrice(ss(m_pages.internetPage->betPrice()));

    const DrawSnapshot draws = DrawFile(ss(m_state.drawFilePath())).read();
    const PrizeTables prizes = readPrizeTables(ss(m_state.dataFolder()) + std::string(kPrizeFileName));
    const int from = static_cast<int>(std::floor(platform::toDayNumber(m_balanceWindow->startDate())));
    const int to = static_cast<int>(std::floor(platform::toDayNumber(m_balanceWindow->endDate())));
    const Balance balance = primitiva::computeBalance(m_pages.sheet->texts(), draws, prizes, from, to,
                                                      weekdaySwitches(), price, ss(m_state.slipNumber()));
    m_unknown = balance.unknown;
    m_balanceWindow->showBalance(balance, unknownText());
}

QString BalanceController::unknownText() const
{
    return message(Msg::WinsWithoutPrizeTable) + QLatin1Char(' ') + QString::number(m_unknown);
}

void BalanceController::updateTexts()
{
    if (m_balanceWindow && m_unknown >= 0)
        m_balanceWindow->setUnknownText(unknownText());
}

} // namespace primitiva
