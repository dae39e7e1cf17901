#pragma once

#include "app/controller.h"
#include "evaluation/sheetodds.h"

#include <QFutureWatcher>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace primitiva {

// The sheet's exact odds per draw: counted in a worker after each sheet check and each
// change of the slip number, shown under the sheet on "Lottotipp" (GewinnchanceWert) and
// handed to the "Bilanz" window. A newer sheet stops the count of an older one.
class OddsController : public Controller {
    Q_OBJECT
public:
    explicit OddsController(MainWindow& window);
    ~OddsController() override;
    OddsController(const OddsController&) = delete;
    OddsController& operator=(const OddsController&) = delete;

    // Starts the count for the sheet and slip number shown now, unless their odds are shown
    // or being counted already.
    void update();
    // The odds shown last; nullopt before the first count has ended.
    const std::optional<SheetOdds>& odds() const { return m_odds; }
    // Whether a count is running.
    bool counting() const { return m_watcher.isRunning(); }
    // The line under the sheet in the current language.
    void updateTexts();

signals:
    void oddsComputed(const SheetOdds& odds);

private:
    struct Request {
        std::vector<std::array<int, 6>> bets;
        bool reintegroDigit = false;
        friend bool operator==(const Request&, const Request&) = default;
    };
    void countFinished();

    std::optional<Request> m_request; // the sheet being counted, or whose odds are shown
    std::optional<SheetOdds> m_odds;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QFutureWatcher<std::optional<SheetOdds>> m_watcher;
};

} // namespace primitiva
