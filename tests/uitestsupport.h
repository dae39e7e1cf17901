#pragma once

// The fakes a window test runs the program's windows with.

#include "app/drawhistorycontroller.h"
#include "app/generatorcontroller.h"
#include "app/mainwindow.h"
#include "app/operationrunner.h"
#include "app/printingcontroller.h"
#include "app/programstate.h"
#include "app/programwindows.h"
#include "app/statisticscontroller.h"
#include "app/tipsheetcontroller.h"
#include "common/settingsstore.h"
#include "i18n/languages.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"
#include "tips/ui/tipsheetwidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include <stdexcept>
#include <string>
#include <vector>

namespace primitiva::test {

// A page's control found by its object name, as the user finds it on the page; a missing
// control ends the test with an error.
template <typename Control = QAbstractButton> Control* control(const QWidget* page, const char* objectName)
{
    auto* found = page->findChild<Control*>(QLatin1String(objectName));
    if (!found)
        throw std::runtime_error(std::string("no control ") + objectName);
    return found;
}

// The controls named prefix+from .. prefix+to, in number order; a missing one ends the test
// with an error.
template <typename Control>
std::vector<Control*> numberedControls(const QWidget* page, const char* prefix, int from, int to)
{
    std::vector<Control*> list;
    for (int n = from; n <= to; ++n)
        list.push_back(control<Control>(page, (prefix + std::to_string(n)).c_str()));
    return list;
}

// The one part of that class in the window (a page, the draw strip, the tip sheet); a missing
// one ends the test with an error.
template <typename Part> Part* part(const QWidget* window)
{
    auto* found = window->findChild<Part*>();
    if (!found)
        throw std::runtime_error(std::string("no part ") + Part::staticMetaObject.className());
    return found;
}

// The one top-level window of that class (a window without a parent, such as the print
// preview); a missing one ends the test with an error.
template <typename Window> Window* topLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(widget))
            return found;
    throw std::runtime_error(std::string("no window ") + Window::staticMetaObject.className());
}

// A menu item of the window found by its object name; a missing one ends the test with an
// error.
inline QAction* action(const QWidget* window, const char* objectName)
{
    auto* found = window->findChild<QAction*>(QLatin1String(objectName));
    if (!found)
        throw std::runtime_error(std::string("no menu item ") + objectName);
    return found;
}

// The language menu's item of the language with that index (Deutsch1 .. catal1).
inline QAction* languageAction(const QWidget* window, int index)
{
    return action(window, std::string(languages[static_cast<std::size_t>(index)].menuName).c_str());
}

// A control of a tip-sheet row, found by its object name.
template <typename Control = QLabel>
Control* sheetControl(const QWidget* sheet, TipSheetWidget::RowControl kind, int row, int position = 0)
{
    return control<Control>(sheet, TipSheetWidget::controlName(kind, row, position).constData());
}

// The number field at position 0..5 of a row, a row's six fields, and all of them.
inline QLineEdit* sheetField(const QWidget* sheet, int row, int position)
{
    return sheetControl<QLineEdit>(sheet, TipSheetWidget::RowControl::Field, row, position);
}
inline std::array<QLineEdit*, kRowFields> sheetRowFields(const QWidget* sheet, int row)
{
    std::array<QLineEdit*, kRowFields> fields{};
    for (int k = 0; k < kRowFields; ++k)
        fields[static_cast<std::size_t>(k)] = sheetField(sheet, row, k);
    return fields;
}
inline std::array<std::array<QLineEdit*, kRowFields>, kTipRows> sheetFields(const QWidget* sheet)
{
    std::array<std::array<QLineEdit*, kRowFields>, kTipRows> fields{};
    for (int row = 0; row < kTipRows; ++row)
        fields[static_cast<std::size_t>(row)] = sheetRowFields(sheet, row);
    return fields;
}

// Runs `action` once `dialog` is shown: a dialog the window opens on the GUI thread while its
// worker waits for the answer, some time after the click that started the work.
inline void whenShown(QWidget* dialog, std::function<void()> action)
{
    auto* timer = new QTimer(dialog);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, dialog, [timer, dialog, action] {
        if (!dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

// A draw record from a calendar date, the six numbers, complementario and reintegro.
inline DrawRecord record(QDate date, std::array<std::uint8_t, 6> numbers, int c, int r)
{
    DrawRecord rec;
    rec.date = platform::toDayNumber(date);
    rec.numbers = numbers;
    rec.complementario = static_cast<std::uint8_t>(c);
    rec.reintegro = static_cast<std::uint8_t>(r);
    return rec;
}

// The settings of a window test: kept in memory, with the results feed turned off, so that
// no window test contacts the internet (a test that needs the feed points it at its own
// local server).
class TestSettingsStore : public MemorySettingsStore {
public:
    TestSettingsStore() { writeString("ResultsFeed", ""); }
};

struct TestServices {
    explicit TestServices(QDate today) : clock(today) {}

    platform::FixedClock clock;
    platform::ScriptedDialogs dialogs;
    platform::RecordingOpener opener;
    platform::RecordingSoundPlayer sound;
    TestSettingsStore settings;
    Localizer localizer{{qEnvironmentVariable("PRIMITIVA_SOURCE_DATA") + QLatin1Char('/')}};

    AppServices services() { return {clock, dialogs, opener, localizer, sound, settings}; }
};

// The program as a window test runs it: a temporary data folder, services with a fixed date and
// German messages, and the windows, started as the program starts. A test class derives from
// it after QObject, calls useHome() once and startProgram()/stopProgram() around each case.
class ProgramFixture {
protected:
    QTemporaryDir m_home;
    std::unique_ptr<TestServices> m_t;
    std::unique_ptr<ProgramWindows> m_windows;

    MainWindow& form() { return m_windows->mainWindow(); }
    void useHome() { qputenv("PRIMITIVA_HOME", m_home.path().toUtf8()); }

    // `settings` writes the stored settings the start reads; without `arguments` the start
    // runs the draw update, as a program started without a command line does.
    void startProgram(QDate today, const std::function<void(TestSettingsStore&)>& settings = {},
                      const QStringList& arguments = {})
    {
        m_windows.reset();
        m_t = std::make_unique<TestServices>(today);
        m_t->localizer.loadMessages("de");
        if (settings)
            settings(m_t->settings);
        m_windows = std::make_unique<ProgramWindows>(m_t->services(), arguments);
        form().runStartSequence();
        waitForIdle(); // the update the start runs
    }
    // Waits until the long operation the window runs in its worker (the run, an analysis, an
    // update) has ended and its results are shown; false when it still runs after `timeoutMs`.
    bool waitForIdle(int timeoutMs = 60000)
    {
        return QTest::qWaitFor([this] { return !form().longOperationRunning(); }, timeoutMs);
    }
    void stopProgram()
    {
        m_windows.reset();
        m_t.reset();
    }
};

} // namespace primitiva::test
