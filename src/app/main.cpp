#include "app/programwindows.h"
#include "app/widgetdialogs.h"
#include "i18n/languages.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/qtsettingsstore.h"
#include "platform/sound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Qt's own file, print and font dialogs follow the program's language; the desktop's
    // would follow the desktop's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvanes Lotto"));
    QApplication::setOrganizationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral(PRIMITIVA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.korvane.primitiva"));

    primitiva::platform::SystemClock clock;
    primitiva::platform::QtDesktopOpener opener;
    primitiva::platform::QtSoundPlayer sound;
    primitiva::platform::QtSettingsStore settings;
    primitiva::WidgetDialogs dialogs;
    // Messages come from the message table from the first one on: load the stored
    // language's table before any window exists.
    primitiva::Localizer localizer(primitiva::platform::dataSearchPath(primitiva::platform::homeDirectory()));
    try {
        localizer.loadMessages(primitiva::languages[0].code);
        localizer.installQtTranslation(primitiva::languages[0].code);
    } catch (const std::exception& e) {
        dialogs.error(QString::fromUtf8(e.what()));
    }
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    primitiva::ProgramWindows windows({clock, dialogs, opener, localizer, sound, settings}, arguments);
    dialogs.setParent(&windows.mainWindow());
    windows.mainWindow().show();
    return QApplication::exec();
}
