#include "printing/ui/printjob.h"

#include "platform/paths.h"

#include "common/error.h"
#include "common/settingsstore.h"
#include "generator/randomsource.h"
#include "platform/userdialogs.h"
#include "printing/costline.h"
#include "printing/sliplayout.h"
#include "printing/slipnumber.h"
#include "printing/ui/tform4.h"
#include "printing/ui/tform5.h"
#include "printing/ui/tform8.h"

#include <QSpinBox>

namespace primitiva {

namespace {

ExtraGame openingState(const SettingMap& settings, const char* name)
{
    return settingInt(settings, name) != 0 ? ExtraGame::Checked : ExtraGame::Unchecked;
}

// Opens the dialog as the job prepares it.
void prepareDialog(TForm5& form5, const PrintJobInput& input, RandomSource& random, PrintJobResult& result)
{
    form5.setSlipNumberVisible(true);
    form5.ss = randomDigit(random);
    form5.digits[6]->setValue(form5.ss);
    form5.Zahlenfile = input.ZahlenFile;
    form5.Home = input.Home;

    const SettingMap& s = input.settings;
    form5.setGames({openingState(s, "Spiel77Ja"), openingState(s, "Super6Ja"), openingState(s, "GlueckJa")});

    // The one-day fee field is kept as "ZWEIPREIS", the two-day one as "EINPREIS".
    result.EINPREIS = feeFromText(settingString(s, "ZWEIPREIS"), kDefaultOneDayFee);
    result.ZWEIPREIS = feeFromText(settingString(s, "EINPREIS"), kDefaultBothDaysFee);
    form5.EINPREIS = result.EINPREIS;
    form5.ZWEIPREIS = result.ZWEIPREIS;

    const int neuerSchein = settingInt(s, "NeuerSchein");
    if (form5.preset() != neuerSchein) {
        form5.setPreset(neuerSchein);
        form5.RadioGroup1Click();
    }
    // The stored offsets win over the preset's own.
    form5.Edit1->setValue(settingInt(s, "TippTop"));
    form5.Edit2->setValue(settingInt(s, "TippLeft"));

    form5.setDays(printJobDrawDays(settingBool(s, "Chekcbox32"), input.today));
    form5.Tipp = playedRows(input.sheet);
    form5.CheckBox1Click();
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
    TForm5& form5 = windows.form5;
    PrintJobResult result;
    result.settings = input.settings;
    form5.setPositioningWindow(&windows.form8);
    try {
        prepareDialog(form5, input, random, result);
    } catch (const std::exception& e) {
        dialogs.error(QString::fromUtf8(e.what()));
        result.end = PrintJobEnd::Failed;
        return result;
    }

    const int answer = waits.runDialog ? waits.runDialog(form5) : form5.exec();
    const ExtraGames games = form5.games();
    result.settings["Spiel77Ja"] = extraGameSetting(games.spiel77);
    result.settings["Super6Ja"] = extraGameSetting(games.super6);
    result.settings["GlueckJa"] = extraGameSetting(games.glueck);
    if (answer == TForm5::Cancel) {
        result.end = PrintJobEnd::HandOver;
        return result;
    }
    if (answer != TForm5::Print) {
        result.end = PrintJobEnd::Aborted;
        return result;
    }

    result.settings["Losnummer"] = form5.LosNr.toStdString();
    storeAtOnce(store, result);
    const SlipRequest request = form5.request();
    result.settings["NeuerSchein"] = request.preset;
    result.settings["TippTop"] = request.top;
    result.settings["TippLeft"] = request.left;

    try {
        const SlipLayout layout = layoutSlip(request, input.sheet, platform::dataSearchFolders(input.Home));
        windows.form8.setPositioning(layout.positioning);
        SlipReport& report = *windows.form4.QuickRep1;
        report.setCrossFont(form5.crossFont());
        report.setLayout(layout, request.showPicture);
    } catch (const std::exception& e) {
        dialogs.error(QString::fromUtf8(e.what()));
        result.end = PrintJobEnd::Failed;
        return result;
    }

    if (waits.showPreview)
        waits.showPreview(windows.form4);
    else
        windows.form4.preview(form5.parentWidget());
    result.end = PrintJobEnd::Previewed;
    return result;
}

} // namespace primitiva
