#pragma once

#include "common/settingdefs.h"
#include "draws/drawrecord.h"
#include "generator/generatorparams.h"
#include "stats/statistic.h"
#include "tips/hitcheck.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QProgressBar;
class QLabel;
class QMenu;
class QTabWidget;

namespace primitiva {

namespace platform {
class Clock;
class HistoryLock;
class DesktopOpener;
class SoundPlayer;
class UserDialogs;
} // namespace platform

class BerechnungPage;
class DatenbankPage;
class DiagrammPage;
class DrawStrip;
class InternetPage;
class LottotippPage;
class Localizer;
class SettingsStore;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm8;
namespace platform {
class HttpClient;
}
class TipSheetWidget;
struct SearchState;
struct Language;

// What the window needs from the desktop; tests pass fakes.
struct AppServices {
    platform::Clock& clock;
    platform::UserDialogs& dialogs;
    platform::DesktopOpener& opener;
    Localizer& localizer;
    platform::SoundPlayer& sound;
    SettingsStore& settings;
};

// The main window. Its public fields are the program's shared working state; the pages
// hold the controls, the window connects them and runs the handlers.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command-line arguments after the program name.
    TForm1(AppServices services, QStringList arguments, QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Shared state.
    QString Home;       // data directory, ends with '/'
    QString ZahlenFile; // draw file name inside Home
    QString SoundName;
    double dfb = 0;      // end date of statistics scans
    double aktDatum = 0; // working date
    double Datum1 = 0;   // date of the shown draw
    std::array<int, 9> Zahl{}; // the shown draw, elements 1..8
    int Position = 0;          // record index of the shown draw
    QString LosNr;             // slip number
    int Sprache = 0;
    bool sortieren = false;
    bool Berechnunglaeuft = false;
    int LaufMax = 100000;
    // Results of the last row hit check and counters of the last sheet check.
    int Gewinn = 0;
    std::array<int, 9> Treffer{};
    bool Zusatz = false;
    bool Super = false;
    std::array<HitPair, 7> Statistik{};
    int groesse = 0;
    int neuerSchein = 0, TippTop = 39, TippLeft = 47, Land = 1;
    int SPiel77Ja = 0, Super6Ja = 0, GlueckJa = 0;
    double EINPREIS = 0.5, ZWEIPREIS = 1.0; // handling fees for one and for both draw days

    // Pages and controls other windows and tests reach.
    QTabWidget* PageControl1;
    LottotippPage* lottotippPage;
    BerechnungPage* berechnungPage;
    DiagrammPage* diagrammPage;
    DatenbankPage* datenbankPage;
    InternetPage* internetPage;
    DrawStrip* drawStrip;
    TipSheetWidget* sheet;
    TForm6* form6 = nullptr; // the number-selection dialog, set once it exists
    TForm3* form3 = nullptr; // the manual-entry dialog
    TForm5* form5 = nullptr; // the print settings
    TForm8* form8 = nullptr; // the slip positioning
    TForm4* form4 = nullptr; // the slip report
    QLabel* statusPanel0;
    QLabel* statusPanel1;
    QProgressBar* progress; // the progress of an analysis, in the status bar
    QAction* Aktualisieren1;
    QAction* Berechnen1;
    QMenu* Sprache1;
    QList<QAction*> languageActions; // Deutsch1 .. catal1, in menu order
    QAction* Dokumentationanzeigen1;
    QAction* Schlieen1;

    // The start sequence; runs once, when the window is first shown.
    void FormShow();
    bool startSequenceDone() const { return m_started; }

    // Handlers.
    void SpeedButton5Click(); // show the draw at the date of DateTimePicker1
    void SpeedButton6Click(); // previous draw
    void SpeedButton7Click(); // next draw
    void LosnummerClick();
    void Schlieen1Click();
    void Dokumentationanzeigen1Click();
    void Label43Click();
    void Label52Click(QLabel* label);
    // The draw update from the draw-data server. At start (fromStart) a missing server
    // address only leaves a note; otherwise it is an error.
    void ZiehwerkClick(bool fromStart = false);
    void SpeedButton8Click(); // stop the update before its next request
    void BitBtn2Click();      // rebuild the history from the date of DateTimePicker1
    void BitBtn8Click();      // enter or correct a draw by hand
    void BitBtn4Click();      // delete the shown draw (the "Löschen" button BitBtn6)
    void BitBtn20Click();     // import a results file

    // The history search of the sheet's rows ("Tipps in DB suchen").
    void SpeedButton4Click();
    // The historical analyses; each writes a report and opens it.
    void BitBtn9Click();  // parameter analysis ("Test.txt")
    void BitBtn19Click(); // draw-repeat analysis ("Test.rtf")

    // The slip print job ("Schein drucken"); returns false when it failed.
    bool SpeedButton12Click();
    // The portal hand-over: the rows to the online portal through the submission gateway.
    void SpeedButton17Click();
    // A language menu item: apply the language, store its index, move the check mark.
    void switchLanguage(int index);
    int Komplettcheck();  // sheet check against the shown draw; the highest hit count
    void SpeedButton11Click(); // clear every unlocked row, then check the sheet
    void Loeschendertipp();    // ask, then clear
    void TippEdit(int row);    // edit a row (0-based) through the number-selection dialog
    void SpeedButton15Click(); // save the sheet to a tip file
    void SpeedButton16Click(); // load a tip file, then show the draw at the end date
    // Fills the sheet from a tip file (all twelve rows, locked ones too). The file is read
    // first: a file that cannot be read leaves the sheet as it was. Throws on errors.
    void loadSheet(const QString& path);
    void BitBtn7Click();       // write and open the tip text

    // Computes a statistic over the date window (DateTimePicker2 to DateTimePicker1) and the
    // weekday switches, shows it as the diagram and, when asked, brings the "Diagramm" page
    // to the front. Returns the result the diagram shows.
    Statistic showStatistic(StatisticKind kind, bool bringToFront);
    // The date window of the statistics as the pickers give it.
    DateWindow statisticsWindow();
    // The draw strip's weekday switches: CheckBox16 (Saturday), CheckBox17 (Thursday).
    WeekdaySwitches weekdaySwitches() const;

    // The tip generator: "Tipps &berechnen" (BitBtn4, menu "&Berechnen"). Used while a run is
    // going on, it asks the run to stop.
    void Label28Click();
    void Berechnen1Click() { Label28Click(); }
    void SpeedButton13Click(); // the lucky number
    // The generator's parameters as the controls show them.
    GeneratorParams generatorParams() const;
    // While a long operation runs, the commands that would change its inputs are disabled.
    // stopControl stays enabled: it stops the operation.
    void setLongOperation(bool running, QWidget* stopControl = nullptr);
    bool longOperationRunning() const { return m_longOperation; }

    // Settings: the values the store holds for the controls and fields, and those of
    // settings whose controls the window does not have, kept so that a save keeps them.
    void applySettings(const SettingMap& values);
    SettingMap collectSettings() const;
    void FormClose(); // writes every setting

    // Text of message-table line n; throws an Error naming the file and line when missing.
    QString message(int n) const;
    // The draw file's full path.
    QString drawFilePath() const { return Home + ZahlenFile; }
    // The current font scale of the pages (1 at the designed height).
    double pageScale() const { return m_scale; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildStatusBar();
    void connectPages();
    void FormResize();
    // Runs a handler; an error ends it and is shown in a message box.
    bool guarded(const std::function<void()>& handler);
    void showRecord(const DrawRecord& record, bool firstRecord);
    void setPickerToShownDraw();
    void applyStep(bool forward);
    void updateLosnummerCaption();
    void checkLanguageItem(int index);

    AppServices m_services;
    SettingMap m_settingValues = defaultSettings();
    bool m_longOperation = false;
    bool m_stopRequested = false;
    bool m_closeRequested = false;
    bool m_updateStop = false;
    std::unique_ptr<platform::HttpClient> m_http;
    void runUpdate(bool rebuild, bool fromStart = false);
    // Takes the history's writer lock, waiting a few seconds for another writer while the
    // window goes on painting; throws the "being changed" message when it stays taken.
    std::unique_ptr<platform::HistoryLock> lockHistory();
    // The name the rebuild's backup gets when it is made now.
    QString plannedBackupPath() const;
    bool m_analysisStop = false;
    // Runs an analysis as a long operation with its stop button and progress bar.
    void runAnalysis(const std::function<void()>& analysis);
    void showSearchState(const DrawSnapshot& draws, const SearchState& state);
    QStringList m_arguments;
    bool m_started = false;
    double m_scale = 1.0;
    double m_baseFontSize = 0;
};

} // namespace primitiva
