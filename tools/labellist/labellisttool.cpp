// primitiva-labels: writes the label list of the program's windows as they are designed.
// The shipped "land/bezeich.txt" is this tool's output; a test keeps the two equal.
//
//   primitiva-labels FILE

#include "app/programwindows.h"
#include "common/settingsstore.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: primitiva-labels FILE\n");
        return 2;
    }
    primitiva::platform::FixedClock clock(QDate(2000, 1, 1));
    primitiva::platform::ScriptedDialogs dialogs;
    primitiva::platform::RecordingOpener opener;
    primitiva::Localizer localizer;
    primitiva::platform::RecordingSoundPlayer sound;
    primitiva::MemorySettingsStore settings;
    primitiva::ProgramWindows windows({clock, dialogs, opener, localizer, sound, settings},
                                      {QStringLiteral("X")});

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    file.write("\xEF\xBB\xBF");
    file.write(localizer.labelListText().toUtf8());
    return file.error() == QFile::NoError ? 0 : 1;
}
