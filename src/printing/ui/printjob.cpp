/*
 * Runs one slip print: a helper fills the print settings dialog from the stored settings, the
 * dialog runs modally, and its answer decides the PrintJobEnd. Only "Drucken" goes on to store the
 * slip number and extra-game switches, lay out the slip for the positioning window and the
 * preview's report, and show the preview. A std::exception while preparing or laying out is shown
 * and ends the job as Failed. PrintJobWaits, when set, replace exec() and preview().
 */
#include "printing/ui/printjob.h"

#include "platform/paths.h"

#include "common/error.h"
#include "common/randomsource.h"
#include "common/settingsstore.h"
#include "platform/userdialogs.h"
#include "printing/costline.h"
#include "printing/sliplayout.h"
#include "printing/slipnumber.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "printing/ui/slippreviewwindow.h"

#include <QSpinBox>

namespace primitiva {

namespace {

// Opens the dialog as the job prepares it, on the stored print settings.
void prepareDialog(PrintSettingsDialog& printSettings, const PrintJobInput& input, RandomSource& random,
                   PrintJobResult& result)
{
    printSettings.setSlipNumberVisible(true);
    // The digit is kept in the dialog before the seventh spinner is set. If the spinner already
    // holds that value, no valueChanged fires and reintegroDigitChanged would not record it.
    printSettings.setReintegroDigit(randomDigit(random));
    printSettings.digits()[6]->setValue(printSettings.reintegroDigit());
    printSettings.setDrawFile(input.dataFolder + input.drawFileName);

    const SlipRequest stored =
        storedSlipRequest(input.settings, printJobDrawDays(input.settings, input.today));
    printSettings.setGames(stored.games);
    result.oneDayFee = stored.oneDayFee;
    result.bothDaysFee = stored.bothDaysFee;
    printSettings.setFees(result.oneDayFee, result.bothDaysFee);

    // setPreset blocks the group's signals, so the preset rule runs only here and only when the
    // stored preset differs from the checked one. The rule then also sets the adjust button and
    // the positioning window's layout.
    if (printSettings.preset() != stored.preset) {
        printSettings.setPreset(stored.preset);
        printSettings.applyPreset();
    }
    // The stored offsets win over the preset's own.
    printSettings.topOffset()->setValue(stored.top);
    printSettings.leftOffset()->setValue(stored.left);

    // setDays and setGames can fire the boxes' stateChanged, which prices with the old row count.
    // setRowCount does not reprice, so updateCostLine must come last.
    printSettings.setDays(stored.days);
    printSettings.setRowCount(playedRows(input.sheet));
    printSettings.updateCostLine();
}

void storeAtOnce(SettingsStore& store, const PrintJobResult& result)
{
    try {
        store.writeString(setting::kSlipNumber, settingString(result.settings, setting::kSlipNumber));
        for (const char* name : {setting::kSpiel77, setting::kSuper6, setting::kGluecksspirale})
            store.writeInt(name, settingInt(result.settings, name));
        store.flush();
    } catch (const std::exception&) {
        // The print goes on without the stored values; they are written again on closing.
    }
}

} // namespace

PrintJobResult runSlipPrintJob(const PrintJobWindows& windows, const PrintJobInput& input,
                               SettingsStore& store, platform::UserDialogs& dialogs, RandomSource& random,
                               const PrintJobWaits& waits)
{
    PrintSettingsDialog& printSettings = windows.printSettings;
    PrintJobResult result;
    result.settings = input.settings;
    printSettings.setPositioningWindow(&windows.slipPositioning);
    try {
        prepareDialog(printSettings, input, random, result);
    } catch (const std::exception& e) {
        dialogs.error(QString::fromUtf8(e.what()));
        result.end = PrintJobEnd::Failed;
        return result;
    }

    const int answer = waits.runDialog ? waits.runDialog(printSettings) : printSettings.exec();
    const ExtraGames games = printSettings.games();
    // The switches are taken before the answer is checked, so the close box and the abort button
    // also hand them back in the result.
    result.settings[setting::kSpiel77] = extraGameSetting(games.spiel77);
    result.settings[setting::kSuper6] = extraGameSetting(games.super6);
    result.settings[setting::kGluecksspirale] = extraGameSetting(games.gluecksspirale);
    if (answer == PrintSettingsDialog::Cancel) {
        result.end = PrintJobEnd::HandOver;
        return result;
    }
    if (answer != PrintSettingsDialog::Print) {
        result.end = PrintJobEnd::Aborted;
        return result;
    }

    result.settings[setting::kSlipNumber] = printSettings.slipNumber().toStdString();
    // Stored before the layout runs, so a layout failure still leaves the number and switches in
    // the store.
    storeAtOnce(store, result);
    const SlipRequest request = printSettings.request();
    result.settings[setting::kSlipPreset] = request.preset;
    result.settings[setting::kSlipTop] = request.top;
    result.settings[setting::kSlipLeft] = request.left;

    try {
        // Any std::exception from the layout, the positioning window or the report ends the job as
        // Failed. The slip settings set above stay in the result.
        const SlipLayout layout =
            layoutSlip(request, input.sheet, platform::dataSearchFolders(input.dataFolder));
        windows.slipPositioning.setPositioning(layout.positioning);
        SlipReport& report = *windows.slipPreview.report();
        report.setCrossFont(printSettings.crossFont());
        report.setLayout(layout, request.showPicture);
    } catch (const std::exception& e) {
        dialogs.error(QString::fromUtf8(e.what()));
        result.end = PrintJobEnd::Failed;
        return result;
    }

    if (waits.showPreview)
        waits.showPreview(windows.slipPreview);
    else
        windows.slipPreview.preview(printSettings.parentWidget());
    result.end = PrintJobEnd::Previewed;
    return result;
}

} // namespace primitiva
