#pragma once

#include <QObject>

#include <functional>

class QUrl;

namespace primitiva {

namespace platform {
class Clock;
class DesktopOpener;
class SoundPlayer;
class UserDialogs;
} // namespace platform

class BalanceWindow;
class GeneratorPage;
class DrawHistoryPage;
class ChartPage;
class DrawEntryDialog;
class DrawStrip;
class InternetPage;
class Localizer;
class TipSheetPage;
class NumberPickerDialog;
class PrintSettingsDialog;
class SettingsStore;
class SlipPositioningDialog;
class SlipPreviewWindow;
class TipSheetWidget;
class WheelDialog;

// What the window needs from the desktop; tests pass fakes.
struct AppServices {
    platform::Clock& clock;
    platform::UserDialogs& dialogs;
    platform::DesktopOpener& opener;
    Localizer& localizer;
    platform::SoundPlayer& sound;
    SettingsStore& settings;
};

// Runs a handler of the window: an error ends it and is shown in a message box. True when
// the handler ran to its end.
bool runGuarded(platform::UserDialogs& dialogs, const std::function<void()>& handler);

// Asks the desktop to open a file or web address; when nothing opens it, says so in a message
// naming the file and its folder (or the address).
void openForUser(const AppServices& services, const QUrl& url);

// Connects a signal to a handler that runs guarded, in the context of receiver.
template <typename Sender, typename Signal, typename Handler>
void connectGuarded(platform::UserDialogs& dialogs, Sender* sender, Signal signal, QObject* receiver,
                    Handler handler)
{
    QObject::connect(sender, signal, receiver, [&dialogs, handler] { runGuarded(dialogs, handler); });
}

// The main window's pages, created by the window, used by its controllers through their
// verbs.
struct MainWindowPages {
    TipSheetPage* tipSheetPage = nullptr;
    GeneratorPage* generatorPage = nullptr;
    ChartPage* chartPage = nullptr;
    DrawHistoryPage* drawHistoryPage = nullptr;
    InternetPage* internetPage = nullptr;
    DrawStrip* drawStrip = nullptr;  // on the "Lottotipp" page
    TipSheetWidget* sheet = nullptr; // on the "Lottotipp" page
};

// The program's dialogs, set once they exist (the main window is created first).
struct ProgramDialogs {
    NumberPickerDialog* numberPicker = nullptr;
    DrawEntryDialog* drawEntry = nullptr;
    PrintSettingsDialog* printSettings = nullptr;
    SlipPositioningDialog* slipPositioning = nullptr;
    SlipPreviewWindow* slipPreview = nullptr;
    BalanceWindow* balance = nullptr;
    WheelDialog* wheel = nullptr;
};

} // namespace primitiva
