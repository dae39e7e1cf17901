/*
 * Gives every controller its parent window and its cached state, services and pages, and reads
 * settings through them. openForUser tries the desktop opener and, when that fails, shows an
 * information box naming what could not be opened. runGuarded turns a std::exception thrown by a
 * handler into an error dialog.
 */
#include "app/controller.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawstrip.h"
#include "common/messages.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "stats/ui/chartpage.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace primitiva {

Controller::Controller(MainWindow& window)
    : QObject(&window), m_window(window), m_state(window.state()), m_services(window.services()),
      m_pages(window.pages())
{
}

WeekdaySwitches Controller::weekdaySwitches() const
{
    return {m_state.settings().value(setting::kSaturdays), m_state.settings().value(setting::kThursdays)};
}

DateWindow Controller::statisticsWindow() const
{
    return {m_state.settings().value(setting::kStatisticsStart), m_state.pickedDate()};
}

QString Controller::settingText(TextSetting key) const
{
    return QString::fromStdString(m_state.settings().value(key));
}

platform::ProxyFields Controller::proxyFields() const
{
    return {settingText(setting::kProxyHost), settingText(setting::kProxyPort)};
}

const ProgramDialogs& Controller::dialogs() const
{
    return m_window.dialogs();
}

QString Controller::message(int n) const
{
    return m_services.localizer.message(n);
}

void openForUser(const AppServices& services, const QUrl& url)
{
    if (services.opener.open(url))
        return;
    // A local file is named with native separators and its folder is added, so the user can find
    // it by hand.
    const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    QString text = services.localizer.message(Msg::FileNotOpened) + QLatin1Char(' ') + what;
    if (url.isLocalFile())
        text += QLatin1Char('\n') + services.localizer.message(Msg::FileFolder) + QLatin1Char(' ') +
                QDir::toNativeSeparators(QFileInfo(url.toLocalFile()).absolutePath());
    services.dialogs.information(text);
}

bool runGuarded(platform::UserDialogs& dialogs, const std::function<void()>& handler)
{
    // Only std::exception is caught. The return value tells the caller whether the handler ran to
    // its end.
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        dialogs.error(QString::fromUtf8(e.what()));
    }
    return false;
}

bool Controller::guarded(const std::function<void()>& handler) const
{
    return runGuarded(m_services.dialogs, handler);
}

} // namespace primitiva
