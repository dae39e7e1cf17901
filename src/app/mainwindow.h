#pragma once

#include "app/mainwindowparts.h"
#include "common/settingdefs.h"
#include "common/ui/longoperation.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTimer;
class QMenu;
class QProgressBar;
class QTabWidget;

namespace primitiva {

class AnalysisController;
class BalanceController;
class DrawHistoryController;
class GeneratorController;
class OddsController;
class OperationRunner;
class PrintingController;
class ProgramState;
class StatisticsController;
class TipSheetController;
class WheelController;

// The main window: the pages, the menus, the status bar, the start sequence and the
// settings. The working state lives in the ProgramState model; the handlers live in one
// controller per feature.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command-line arguments after the program name.
    MainWindow(AppServices services, QStringList arguments, QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    ProgramState& state() { return *m_state; }
    const ProgramState& state() const { return *m_state; }
    const AppServices& services() const { return m_services; }
    // The dialogs, once they exist; they are read from the settings from then on.
    void setDialogs(const ProgramDialogs& dialogs);

    DrawHistoryController& drawHistory() { return *m_drawHistory; }
    TipSheetController& tipSheet() { return *m_tipSheet; }
    GeneratorController& generator() { return *m_generator; }
    StatisticsController& statistics() { return *m_statistics; }
    AnalysisController& analysis() { return *m_analysis; }
    PrintingController& printing() { return *m_printing; }
    BalanceController& balance() { return *m_balance; }
    WheelController& wheel() { return *m_wheel; }
    OddsController& odds() { return *m_odds; }
    // The worker thread the long operations run in, one at a time.
    OperationRunner& operations() { return *m_operations; }

    // The start sequence; runs once, when the window is first shown.
    void runStartSequence();
    bool startSequenceDone() const { return m_started; }

    // A language menu item: apply the language, store its index, move the check mark.
    void switchLanguage(int index);
    void showManual();
    void openProductPage();
    // Opens a link label's caption when it is a web address.
    void openLink(const QString& caption);

    // The tab pages, in their order.
    enum class Page { Tips, Generator, Chart, DrawHistory, Internet };
    // Makes a page the current one.
    void bringToFront(Page page);
    // The status bar: the message (StatusPanel0) and the hint (StatusPanel1).
    void showStatus(const QString& text);
    QString statusText() const;
    void showHint(const QString& text);
    // The progress of an analysis in the status bar (ProgressBar1): shown at percent, or
    // hidden.
    void showProgress(int percent);
    void hideProgress();

    // While a long operation runs, the commands that would change its inputs are disabled;
    // the control that stops it stays enabled.
    void setLongOperation(LongOperation running);
    bool longOperationRunning() const;
    // Closes the window when a close was asked for while an operation ran.
    void closeIfRequested();

    // Settings: the model takes the loaded values over (the bound controls and the print
    // windows follow it); a save writes the model's values with the window's size.
    void applySettings(const SettingMap& values);
    SettingMap collectSettings() const;
    // Takes over the slip values a print job changed.
    void keepSettings(const SettingMap& values);
    void writeSettings(); // writes every setting

    // Text of message-table line n; throws an Error naming the file and line when missing.
    QString message(int n) const;
    // The current font scale of the pages (1 at the designed height).
    double pageScale() const { return m_scale; }
    // The designed height: the page fonts scale by the ratio of the height to it.
    void setScaleHeight(int height) { m_designedHeight = height; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controllers work with the pages through their verbs and open the dialogs.
    friend class Controller;
    const MainWindowPages& pages() const { return m_pages; }
    const ProgramDialogs& dialogs() const { return m_dialogs; }

    void buildMenu();
    void buildStatusBar();
    void bindPages();
    void connectPages();
    // Applies the chosen language: menu check mark, captions, texts made of message lines.
    void applyLanguage(int index);
    // Connects a signal to a handler that runs guarded: an error ends it and is shown in a
    // message box.
    template <typename Sender, typename Signal, typename Handler>
    void connectGuarded(Sender* sender, Signal signal, Handler handler)
    {
        primitiva::connectGuarded(m_services.dialogs, sender, signal, this, handler);
    }
    bool guarded(const std::function<void()>& handler);
    void scaleToHeight();
    void checkLanguageItem(int index);
    // Clears the note the start left in the status bar, once: at the first action after the
    // start, or 30 s after it.
    void endStartupNote();

    AppServices m_services;
    ProgramState* m_state;
    MainWindowPages m_pages;
    QTabWidget* m_tabs;       // PageControl1
    QLabel* m_statusMessage;  // StatusPanel0
    QLabel* m_statusHint;     // StatusPanel1
    QProgressBar* m_progress; // ProgressBar1
    ProgramDialogs m_dialogs;
    DrawHistoryController* m_drawHistory;
    TipSheetController* m_tipSheet;
    GeneratorController* m_generator;
    StatisticsController* m_statistics;
    AnalysisController* m_analysis;
    PrintingController* m_printing;
    OddsController* m_odds;
    BalanceController* m_balance;
    WheelController* m_wheel;
    OperationRunner* m_operations;
    QAction* m_update;     // Aktualisieren1
    QAction* m_generate;   // Berechnen1
    QMenu* m_languageMenu; // Sprache1
    QList<QAction*> m_languageActions;
    QAction* m_showManual;    // Dokumentationanzeigen1
    QAction* m_close;         // Schlieen1
    QAction* m_balanceAction; // Bilanz1
    QAction* m_wheelAction;   // System1
    bool m_loadingSettings = false;
    bool m_closeRequested = false;
    QStringList m_arguments;
    bool m_started = false;
    double m_scale = 1.0;
    int m_designedHeight = 0;             // the designed height, at which the scale is 1
    QTimer* m_startupNoteTimer = nullptr; // `StartupNoteTimer`
    bool m_startupNoteShown = false;      // until the first action or the timer
    QPointer<QWidget> m_hinted;           // the control whose hint the status bar shows
};

} // namespace primitiva
