#pragma once

#include "app/controller.h"
#include "evaluation/sheetodds.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace primitiva {

class BalanceWindow;

// The "Bilanz" window: what the sheet's bets would have won and cost on every draw of a
// period, from the draw file, the stored prize tables and the bet price (Einsatz).
class BalanceController : public Controller {
    Q_OBJECT
public:
    explicit BalanceController(MainWindow& window);

    // The window this controller fills; connects its compute button.
    void setWindow(BalanceWindow* balanceWindow);
    // Opens the window and computes. A window that was hidden starts at the statistics'
    // period: the start date of the "Diagramm" page to the date of the "Datenbank" page.
    void showBalanceWindow();
    // Computes the balance of the window's period and shows it. Throws on errors (a draw
    // file or prize file that cannot be read, a bet price that is no amount).
    void computeBalance();
    // The window's texts composed from message lines, in the current language.
    void updateTexts();
    // Shows the sheet's odds per category and its expected return per euro.
    void showOdds(const SheetOdds& odds);

private:
    QString unknownText() const;
    // The odds and the expected return in the current language.
    void updateOddsTexts();

    BalanceWindow* m_balanceWindow = nullptr;
    int m_unknown = -1; // wins without a prize table in the figures shown; -1 while none are
    std::optional<SheetOdds> m_odds;
    // The mean prizes and the bet price of the last computed balance; no means without a
    // stored prize table.
    std::optional<PrizeMeans> m_means;
    std::optional<std::int64_t> m_price;
};

} // namespace primitiva
