#pragma once

#include <optional>

#include "app/controller.h"
#include "draws/drawrecord.h"
#include "generator/generatorparams.h"
#include "stats/statistic.h"

#include <functional>

namespace primitiva {

struct SearchState;

// The tip generator, the lucky number, the statistics diagram, the history search of the
// sheet's rows and the historical analyses.
class GeneratorController : public Controller {
    Q_OBJECT
public:
    explicit GeneratorController(MainWindow& window);

    // The tip generator: "Tipps &berechnen" (BitBtn4, menu "&Berechnen"). Used while a run is
    // going on, it asks the run to stop.
    void toggleGeneration();
    void askLuckyNumber();
    // The generator's parameters as the controls show them.
    GeneratorParams generatorParams() const;

    // Computes a statistic over the date window and the weekday switches, shows it as the
    // diagram and, when asked, brings the "Diagramm" page to the front. Returns the result
    // the diagram shows.
    Statistic showStatistic(StatisticKind kind, bool bringToFront);

    // The history search of the sheet's rows ("Tipps in DB suchen").
    void searchTipsInHistory();
    // The historical analyses; each writes a report and opens it.
    void runParameterAnalysis(); // parameter analysis ("Test.txt")
    void runRepeatAnalysis();    // draw-repeat analysis ("Test.rtf")
    void stopAnalysis() { m_analysisStop = true; }
    // Asks a running generator run or analysis to stop (the window is closing).
    void abort();

    // Draws the diagram shown last again (its titles in the language now applied).
    void refreshStatistic();

private:
    std::optional<StatisticKind> m_shownStatistic;
    // Shows a statistic on the "Diagramm" page with its titles and, for the diagrams that
    // count draws, the fair draw's band and the verdict over `records` (the draws it was
    // computed from, with its window and switches).
    void showOnDiagram(const Statistic& statistic, const DrawSnapshot& records, DateWindow window,
                       WeekdaySwitches switches);
    // The title of the diagram's value axis for a statistic.
    QString valueAxisTitle(StatisticKind kind) const;
    // Runs an analysis as a long operation with its stop button and progress bar.
    void runAnalysis(const std::function<void()>& analysis);
    void showSearchState(const DrawSnapshot& draws, const SearchState& state);

    bool m_stopRequested = false;
    bool m_analysisStop = false;
};

} // namespace primitiva
