#pragma once

#include "app/controller.h"
#include "generator/generatorparams.h"

namespace primitiva {

// The tip generator and the lucky number. The run goes on in the window's worker thread;
// the rows, hints and pool diagrams come back as it goes, and the list window asks on the
// GUI thread while the run waits.
class GeneratorController : public Controller {
    Q_OBJECT
public:
    explicit GeneratorController(MainWindow& window);

    // The tip generator: "Tipps &berechnen" (BitBtn4, menu "&Berechnen"). Used while a run is
    // going on, it asks the run to stop.
    void toggleGeneration();
    void askLuckyNumber();
    // The generator's parameters as the model holds them (the generator page and the tip
    // count show them).
    GeneratorParams generatorParams() const;
    void setGeneratorParams(const GeneratorParams& params);
    // The generator button shows its own caption again (the window is closing).
    void abort();

private:
    // The first report of a run brings the "Lottotipp" page to the front, with its hint.
    void showSheetPage();
    bool m_sheetPageShown = false;
};

} // namespace primitiva
