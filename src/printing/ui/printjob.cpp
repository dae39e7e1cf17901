#include "printing/ui/printjob.h"

#include "platform/paths.h"

#include "common/error.h"
#include "common/settingsstore.h"
#include "common/randomsource.h"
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

ExtraGame openingState(const SettingMap& settings, const char* name)
{
    return settingInt(settings, name) != 0 ? ExtraGame::Checked : ExtraGame::Unchecked;
}

// Opens the dialog as the job prepares it.
void prepareDialog(PrintSettingsDialog& printSettings, const PrintJobInput& input, RandomSource& random,
                   PrintJobResult& result)
{
    printSettings.setSlipNumberVisible(true);
    printSettings.setReintegroDigit(randomDigit(random));
    printSettings.digits()[6]->setValue(printSettings.reintegroDigit());
    printSettings.setDrawFile(input.dataFolder + input.drawFileName);

    const SettingMap& s = input.settings;
    printSettings.setGames(
        {openingState(s, "Spiel77Ja"), openingState(s, "Super6Ja"), openingState(s, "GlueckJa")});

    // The one-day fee field is kept as "ZWEIPREIS", the two-day one as "EINPREIS".
    result.oneDayFee = feeFromText(settingString(s, "ZWEIPREIS"), kDefaultOneDayFee);
    result.bothDaysFee = feeFromText(settingString(s, "EINPREIS"), kDefaultBothDaysFee);
    printSettings.setFees(result.oneDayFee, result.bothDaysFee);

    const int storedPreset = settingInt(s, "NeuerSchein");
    if (printSettings.preset() != storedPreset) {
        printSettings.setPreset(storedPreset);
        printSettings.applyPreset();
    }
    // The stored offsets win over the preset's own.
    printSettings.topOffset()->setValue(settingInt(s, "TippTop"));
    printSettings.leftOffset()->setValue(settingInt(s, "TippLeft"));

    printSettings.setDays(printJobDrawDays(settingBool(s, "Chekcbox32"), input.today));
    printSettings.setRowCount(playedRows(input.sheet));
    printSettings.updateCostLine();
}

void storeAtOnce(SettingsStore& store, const PrintJobResult& result)
{
    try {
        store.writeString("Losnummer", settingString(result.settings, "Losnummer"));
        for (const char* name : {"Spiel77Ja", "Super6Ja", "GlueckJa"})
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
    result.settings["Spiel77Ja"] = extraGameSetting(games.spiel77);
    result.settings["Super6Ja"] = extraGameSetting(games.super6);
    result.settings["GlueckJa"] = extraGameSetting(games.gluecksspirale);
    if (answer == PrintSettingsDialog::Cancel) {
        result.end = PrintJobEnd::HandOver;
        return result;
    }
    if (answer != PrintSettingsDialog::Print) {
        result.end = PrintJobEnd::Aborted;
        return result;
    }

    result.settings["Losnummer"] = printSettings.slipNumber().toStdString();
    storeAtOnce(store, result);
    const SlipRequest request = printSettings.request();
    result.settings["NeuerSchein"] = request.preset;
    result.settings["TippTop"] = request.top;
    result.settings["TippLeft"] = request.left;

    try {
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
