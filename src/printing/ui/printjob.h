#pragma once

#include "common/settingdefs.h"
#include "tips/tipsheet.h"

#include <QString>

#include <functional>

namespace primitiva {

namespace platform {
class UserDialogs;
}
class RandomSource;
class SettingsStore;
class SlipPreviewWindow;
class PrintSettingsDialog;
class SlipPositioningDialog;

// The slip print job, the body of the main window's `printSlip`: prepares the print
// settings dialog, opens it, and after "Drucken" lays out the report and shows its preview.

// What the job takes from the main window.
struct PrintJobInput {
    TipSheet sheet; // the twelve rows of the tip sheet
    // The main window's values under their settings names: the print settings that
    // storedSlipRequest() reads, the slip number and the Saturday-only switch.
    SettingMap settings;
    QString dataFolder;   // ends with '/'
    QString drawFileName; // the draw file's name inside dataFolder
    double today = 0;     // day number of today
};

// How the job ended.
enum class PrintJobEnd {
    Previewed, // "Drucken": the report was laid out and shown in the preview
    HandOver,  // the dialog's close box: the caller runs the portal hand-over next
    Aborted,   // the abort button: nothing follows
    Failed,    // "Drucken", but the layout failed; the error was shown, no preview
};

struct PrintJobResult {
    PrintJobEnd end = PrintJobEnd::Aborted;
    // The input's values with the job's changes: "Spiel77Ja", "Super6Ja", "GlueckJa" after
    // every job; after "Drucken" also "Losnummer", "NeuerSchein", "TippTop", "TippLeft".
    SettingMap settings;
    // The fees the job read from the stored fee texts.
    double oneDayFee = 0;
    double bothDaysFee = 0;
};

// The dialogs of the job.
struct PrintJobWindows {
    PrintSettingsDialog& printSettings;
    SlipPositioningDialog& slipPositioning;
    SlipPreviewWindow& slipPreview;
};

// The two waits of the job, replaceable in tests.
struct PrintJobWaits {
    // Shows the settings dialog modally and gives its result (PrintSettingsDialog::Result). Default: exec().
    std::function<int(PrintSettingsDialog&)> runDialog;
    // Shows the report's print preview until the user closes it. Default: SlipPreviewWindow::preview()
    // over the dialog's parent.
    std::function<void(SlipPreviewWindow&)> showPreview;
};

// Runs the job. After "Drucken" the slip number and the three extra-game switches are
// written to `store` at once (a failure there is ignored); SlipPositioningDialog takes a built-in preset's
// geometry. Errors of the layout (a field that holds no number) are shown through `dialogs`.
PrintJobResult runSlipPrintJob(const PrintJobWindows& windows, const PrintJobInput& input,
                               SettingsStore& store, platform::UserDialogs& dialogs, RandomSource& random,
                               const PrintJobWaits& waits = {});

} // namespace primitiva
