#include "app/tform1.h"
#include "app/widgetdialogs.h"
#include "platform/clock.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvanes Lotto"));
    QApplication::setOrganizationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral(PRIMITIVA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("primitiva"));

    primitiva::platform::SystemClock clock;
    primitiva::platform::QtDesktopOpener opener;
    primitiva::WidgetDialogs dialogs;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    primitiva::TForm1 mainWindow({clock, dialogs, opener}, arguments);
    dialogs.setParent(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
