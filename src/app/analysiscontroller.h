#pragma once

#include "app/controller.h"
#include "draws/drawrecord.h"
#include "tips/tipsheet.h"

namespace primitiva {

struct SearchState;

// The history search of the sheet's rows and the two historical analyses. Each runs in the
// window's worker thread; its questions are asked on the GUI thread while it waits, and the
// analyses write a report and open it.
class AnalysisController : public Controller {
    Q_OBJECT
public:
    explicit AnalysisController(MainWindow& window);

    // The history search of the sheet's rows ("Tipps in DB suchen").
    void searchTipsInHistory();
    // The historical analyses; each writes a report and opens it.
    void runParameterAnalysis(); // parameter analysis ("Test.txt")
    void runRepeatAnalysis();    // draw-repeat analysis ("Test.rtf")

private:
    void showSearchState(const DrawSnapshot& draws, const SearchState& state);
    // Where the walk of an analysis ended: the sheet, the picker date and its draw.
    void showWalkEnd(const TipSheet& sheet, double picker);
};

} // namespace primitiva
