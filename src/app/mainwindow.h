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
class DrawEntryDialog;
class SlipPreviewWindow;
class PrintSettingsDialog;
class NumberPickerDialog;
class SlipPositioningDialog;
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
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command-line arguments after the program name.
    MainWindow(AppServices services, QStringList arguments, QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Shared state.
    QString dataFolder;             // data directory, ends with '/'
    QString drawFileName;           // draw file name inside dataFolder
    QString soundName;              // the sound of a row with three hits or more
    double windowStart = 0;         // start of the date window; the reference draw's date of a manual entry
    double shownDrawDate = 0;       // date of the shown draw
    std::array<int, 9> shownDraw{}; // the shown draw, elements 1..8
    int shownPosition = 0;          // record index of the shown draw
    QString slipNumber;
    int languageIndex = 0;
    bool checkEnabled = false;      // whether the sheet check runs when a field is left
    // Results of the last row hit check and counters of the last sheet check.
    RowCheck lastRowCheck;
    std::array<HitPair, 7> hitCounts{};

    // Pages and controls other windows and tests reach.
    QTabWidget* PageControl1;
    LottotippPage* lottotippPage;
    BerechnungPage* berechnungPage;
    DiagrammPage* diagrammPage;
    DatenbankPage* datenbankPage;
    InternetPage* internetPage;
    DrawStrip* drawStrip;
    TipSheetWidget* sheet;
    NumberPickerDialog* numberPicker = nullptr; // the number-selection dialog, set once it exists
    DrawEntryDialog* drawEntry = nullptr; // the manual-entry dialog
    PrintSettingsDialog* printSettings = nullptr; // the print settings
    SlipPositioningDialog* slipPositioning = nullptr; // the slip positioning
    SlipPreviewWindow* slipPreview = nullptr; // the slip report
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
    void runStartSequence();
    bool startSequenceDone() const { return m_started; }

    // Handlers.
    void showDrawAtPickerDate(); // show the draw at the date of DateTimePicker1
    void showPreviousDraw(); // previous draw
    void showNextDraw(); // next draw
    void askSlipNumber();
    void closeProgram();
    void showManual();
    void openProductPage();
    void openLink(QLabel* label);
    // The draw update from the draw-data server. At start (fromStart) a missing server
    // address only leaves a note; otherwise it is an error.
    void updateDraws(bool fromStart = false);
    void stopUpdate(); // stop the update before its next request
    void rebuildHistory();      // rebuild the history from the date of DateTimePicker1
    void enterDraw();      // enter or correct a draw by hand
    void deleteShownDraw();      // delete the shown draw (the "Löschen" button BitBtn6)
    void importDrawResults();     // import a results file

    // The history search of the sheet's rows ("Tipps in DB suchen").
    void searchTipsInHistory();
    // The historical analyses; each writes a report and opens it.
    void runParameterAnalysis();  // parameter analysis ("Test.txt")
    void runRepeatAnalysis(); // draw-repeat analysis ("Test.rtf")

    // The slip print job ("Schein drucken"); returns false when it failed.
    bool printSlip();
    // The portal hand-over: the rows to the online portal through the submission gateway.
    void handOverToPortal();
    // A language menu item: apply the language, store its index, move the check mark.
    void switchLanguage(int index);
    int checkSheet();  // sheet check against the shown draw; the highest hit count
    void clearSheet(); // clear every unlocked row, then check the sheet
    void askAndClearSheet();    // ask, then clear
    void editTipRow(int row);    // edit a row (0-based) through the number-selection dialog
    void saveSheet(); // save the sheet to a tip file
    void openSheet(); // load a tip file, then show the draw at the end date
    // Fills the sheet from a tip file (all twelve rows, locked ones too). The file is read
    // first: a file that cannot be read leaves the sheet as it was. Throws on errors.
    void loadSheet(const QString& path);
    void showTipText();       // write and open the tip text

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
    void toggleGeneration();
    void askLuckyNumber(); // the lucky number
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
    void writeSettings(); // writes every setting

    // Text of message-table line n; throws an Error naming the file and line when missing.
    QString message(int n) const;
    // The draw file's full path.
    QString drawFilePath() const { return dataFolder + drawFileName; }
    // The current font scale of the pages (1 at the designed height).
    double pageScale() const { return m_scale; }
    // The height the next resize scales the page fonts from (by the ratio of the heights).
    void setScaleHeight(int height) { m_lastHeight = height; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildStatusBar();
    void connectPages();
    void scaleToHeight();
    // Runs a handler; an error ends it and is shown in a message box.
    bool guarded(const std::function<void()>& handler);
    void showRecord(const DrawRecord& record, bool firstRecord);
    void setPickerToShownDraw();
    void applyStep(bool forward);
    void updateSlipNumberCaption();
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
    int m_lastHeight = 0; // the height the page fonts were last scaled for
    double m_baseFontSize = 0;
};

} // namespace primitiva
