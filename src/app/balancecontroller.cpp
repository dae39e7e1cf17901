/*
 * Fills the balance window. computeBalance reads the draw file, the stored prize tables and the
 * bet price from the internet page, then works out what the sheet's texts would have won and cost
 * between the window's two dates, and shows the result. Odds arrive separately from the odds
 * controller. updateOddsTexts combines the last odds with the prize means and price kept from the
 * last computation, so the odds and the expected return are redrawn whenever either side changes.
 * Nothing is drawn until setWindow has supplied a window.
 */
#include "app/balancecontroller.h"
#include "i18n/ui/localizer.h"

#include "online/ui/internetpage.h"
#include "app/mainwindow.h"
#include "app/oddscontroller.h"
#include "app/programstate.h"
#include "common/error.h"
#include "common/text.h"
#include "common/dates.h"
#include "draws/drawfile.h"
#include "draws/prizetable.h"
#include "evaluation/balance.h"
#include "evaluation/ui/balancewindow.h"
#include "common/messages.h"
#include "platform/qtconvert.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <cmath>

namespace primitiva {

using platform::ss;

BalanceController::BalanceController(MainWindow& window) : Controller(window)
{
    // The balance button's handler runs guarded, so an error thrown while computing ends in a
    // message box.
    connectGuarded(m_pages.tipSheetPage, &TipSheetPage::balanceRequested, [this] { showBalanceWindow(); });
    connect(&m_window.odds(), &OddsController::oddsComputed, this, &BalanceController::showOdds);
}

// Setting the same window again does nothing, and a replaced window is disconnected from this
// controller. Odds computed earlier are shown at once instead of waiting for the next oddsComputed
// signal.
void BalanceController::setWindow(BalanceWindow* balanceWindow)
{
    if (balanceWindow == m_balanceWindow)
        return;
    if (m_balanceWindow)
        disconnect(m_balanceWindow, nullptr, this, nullptr);
    m_balanceWindow = balanceWindow;
    if (m_balanceWindow)
        connectGuarded(m_balanceWindow, &BalanceWindow::computeRequested, [this] { computeBalance(); });
    if (m_window.odds().odds())
        showOdds(*m_window.odds().odds());
}

void BalanceController::showBalanceWindow()
{
    if (!m_balanceWindow)
        return;
    // Only a window that opens from hidden takes the statistics period; a window already open
    // keeps the dates the user set.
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
    // Reset before anything can throw, so updateTexts never writes the count of an earlier period
    // beside the figures just cleared.
    m_unknown = -1;
    const std::int64_t price = betPrice(ss(m_pages.internetPage->betPrice()));

    const DrawSnapshot draws = DrawFile(ss(m_state.drawFilePath())).read();
    const PrizeTables prizes = readPrizeTables(ss(m_state.dataFolder()) + std::string(kPrizeFileName));
    const int from = static_cast<int>(std::floor(platform::toDayNumber(m_balanceWindow->startDate())));
    const int to = static_cast<int>(std::floor(platform::toDayNumber(m_balanceWindow->endDate())));
    const Balance balance = primitiva::computeBalance(m_pages.sheet->texts(), draws, prizes, from, to,
                                                      weekdaySwitches(), price, ss(m_state.slipNumber()));
    m_unknown = balance.unknown;
    // Money on the chart reads as in the chosen language.
    m_balanceWindow->setLocale(m_services.localizer.locale());
    m_balanceWindow->showBalance(balance, unknownText(), from, to);
    // The expected return takes the prize tables of the year up to the latest draw with one.
    m_means = recentPrizeMeans(prizes, draws);
    m_price = price;
    updateOddsTexts();
}

void BalanceController::showOdds(const SheetOdds& odds)
{
    m_odds = odds;
    updateOddsTexts();
}

void BalanceController::updateOddsTexts()
{
    // Each of the seven categories reads empty when the sheet has no bets, a one-in figure when
    // its chance is known and above zero, and not winnable otherwise. The any-win text is empty
    // unless its chance is above zero.
    if (!m_balanceWindow || !m_odds)
        return;
    std::array<QString, 7> categories;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const auto& chance = m_odds->categories[i];
        categories[i] = m_odds->bets == 0 ? QString()
                        : chance && *chance > 0
                            ? message(Msg::OddsOneIn).arg(QString::fromStdString(oneInFigure(*chance)))
                            : message(Msg::OddsNotWinnable);
    }
    const QString any = m_odds->any && *m_odds->any > 0
                            ? message(Msg::OddsOneIn).arg(QString::fromStdString(oneInFigure(*m_odds->any)))
                            : QString();
    m_balanceWindow->showOdds(categories, any);

    QString text;
    // The first case that applies wins: no bets, then no prize means, then the expected return.
    // When expectedReturn yields nothing, the text stays empty and replaces the old one.
    if (m_odds->bets == 0) {
        text = message(Msg::SheetHasNoBets);
    } else if (!m_means) {
        text = message(Msg::NoReturnWithoutPrizeTables);
    } else if (const auto perEuro = expectedReturn(m_odds->bets, m_odds->categories[6].has_value(), *m_means,
                                                   m_price.value_or(0))) {
        const auto date = [](int day) {
            return platform::toQDate(day).toString(QStringLiteral("dd.MM.yyyy"));
        };
        text = message(Msg::ExpectedReturn)
                   .arg(QString::fromStdString(windowNumber(*perEuro, 4)), date(m_means->firstDay),
                        date(m_means->lastDay)) +
               QLatin1Char('\n') + message(Msg::SameReturnForEverySheet);
        if (!m_means->withoutWinners.empty()) {
            QStringList categoryNames;
            for (const char category : m_means->withoutWinners)
                categoryNames.append(QString(QLatin1Char(category)));
            text += QLatin1Char('\n') +
                    message(Msg::CategoriesWithoutWinners).arg(categoryNames.join(QStringLiteral(", ")));
        }
    }
    m_balanceWindow->setReturnText(text);
}

QString BalanceController::unknownText() const
{
    return message(Msg::WinsWithoutPrizeTable) + QLatin1Char(' ') + QString::number(m_unknown);
}

// The unknown count is rewritten only while a computed balance is shown (m_unknown is -1
// otherwise).
void BalanceController::updateTexts()
{
    if (m_balanceWindow && m_unknown >= 0)
        m_balanceWindow->setUnknownText(unknownText());
    updateOddsTexts();
}

} // namespace primitiva
