#pragma once

#include "app/mainwindowparts.h"
#include "common/settingdefs.h"
#include "platform/httpclient.h"
#include "stats/statistic.h"

#include <QObject>
#include <QString>

#include <functional>

namespace primitiva {

class MainWindow;
class ProgramState;

// The part every feature controller of the main window shares: the window whose pages it
// binds, the working state it reads and changes, and the desktop services.
class Controller : public QObject {
    Q_OBJECT
public:
    explicit Controller(MainWindow& window);

    // The draw strip's weekday switches: CheckBox16 (Saturday), CheckBox17 (Thursday).
    WeekdaySwitches weekdaySwitches() const;
    // The date window of the statistics as the pickers give it (DateTimePicker2 to
    // DateTimePicker1; today when the end picker holds no date).
    DateWindow statisticsWindow() const;
    // A stored text setting as the page shows it.
    QString settingText(TextSetting key) const;
    // The proxy fields as typed.
    platform::ProxyFields proxyFields() const;

protected:
    // The window's dialogs, once they exist.
    const ProgramDialogs& dialogs() const;
    // Text of message-table line n; throws an Error naming the file and line when missing.
    QString message(int n) const;
    // Runs a handler; an error ends it and is shown in a message box.
    bool guarded(const std::function<void()>& handler) const;
    // Connects a page's signal to a handler that runs guarded.
    template <typename Sender, typename Signal, typename Handler>
    void connectGuarded(Sender* sender, Signal signal, Handler handler)
    {
        primitiva::connectGuarded(m_services.dialogs, sender, signal, this, handler);
    }

    MainWindow& m_window;
    ProgramState& m_state;
    AppServices m_services;
    const MainWindowPages& m_pages;
};

} // namespace primitiva
