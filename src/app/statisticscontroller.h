#pragma once

#include "app/controller.h"
#include "draws/drawrecord.h"
#include "stats/statistic.h"

#include <optional>

namespace primitiva {

// The statistics diagram: the diagram buttons and labels of every page, and the diagrams the
// generator run shows while it builds its pool.
class StatisticsController : public Controller {
    Q_OBJECT
public:
    explicit StatisticsController(MainWindow& window);

    // Computes a statistic over the date window and the weekday switches, shows it as the
    // diagram and, when asked, brings the "Diagramm" page to the front. Returns the result
    // the diagram shows.
    Statistic showStatistic(StatisticKind kind, bool bringToFront);
    // Draws the diagram shown last again (its titles in the language now applied).
    void refreshStatistic();
    // Shows a statistic on the "Diagramm" page with its titles and, for the diagrams that
    // count draws, the fair draw's band and the verdict over `records` (the draws it was
    // computed from, with its window and switches).
    void showOnDiagram(const Statistic& statistic, const DrawSnapshot& records, DateWindow window,
                       WeekdaySwitches switches);

private:
    // The title of the diagram's value axis for a statistic.
    QString valueAxisTitle(StatisticKind kind) const;

    std::optional<StatisticKind> m_shownStatistic;
};

} // namespace primitiva
