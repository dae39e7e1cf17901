// Language switching over the real windows, and the shipped label list kept honest.

#include "app/programstate.h"
#include "app/programwindows.h"
#include "common/messages.h"
#include "common/settingsstore.h"
#include "draws/ui/drawhistorypage.h"
#include "i18n/labellist.h"
#include "i18n/languages.h"
#include "i18n/ui/localizer.h"
#include "online/ui/internetpage.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/sound.h"
#include "platform/textfile.h"
#include "platform/userdialogs.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace primitiva;

namespace {

// The data folder from PRIMITIVA_SOURCE_DATA with a trailing slash, so callers append paths such
// as "land/bezeich.txt"; with the variable unset this is just "/".
QString sourceData()
{
    return qEnvironmentVariable("PRIMITIVA_SOURCE_DATA") + QLatin1Char('/');
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty array, so the
// checks that follow fail on its content instead of throwing.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Caption and hint of one control; the defaulted equality lets whole snapshots be compared with
// QCOMPARE and single entries with !=.
struct Texts {
    QString caption, hint;
    bool operator==(const Texts&) const = default;
};

} // namespace

// Each slot builds its own ProgramWindows from these shared fakes: the fixed clock pins the date,
// the scripted dialogs collect the error texts shown, and m_settings supplies the stored settings.
class LanguagesTest : public QObject {
    Q_OBJECT

private:
    // Handed to the program as PRIMITIVA_HOME in initTestCase, before any slot creates windows.
    QTemporaryDir m_home;
    platform::FixedClock m_clock{QDate(2026, 8, 30)};
    platform::ScriptedDialogs m_dialogs;
    platform::RecordingOpener m_opener;
    platform::RecordingSoundPlayer m_sound;
    test::TestSettingsStore m_settings;

    // Caption and hint of every translatable control, by window and control name.
    static QMap<QString, Texts> snapshot(const Localizer& localizer)
    {
        // Keys take the form "window.control", the same form built from the label list when a test
        // looks up its entries.
        QMap<QString, Texts> texts;
        for (const auto& c : localizer.controls())
            texts.insert(c.window + QLatin1Char('.') + c.name,
                         {Localizer::caption(c.object), Localizer::hint(c.object)});
        return texts;
    }

private slots:
    void initTestCase() { qputenv("PRIMITIVA_HOME", m_home.path().toUtf8()); }

    void labelListMatchesTheWindows()
    {
        // A Localizer without a data folder; it only collects the controls the windows register,
        // from which labelListText produces the list.
        Localizer localizer;
        ProgramWindows windows({m_clock, m_dialogs, m_opener, localizer, m_sound, m_settings},
                               {QStringLiteral("X")});
        // The byte-order mark is put in front so the generated text can be compared byte for byte
        // with the shipped file, which must start with one.
        const QByteArray generated = QByteArray("\xEF\xBB\xBF") + localizer.labelListText().toUtf8();
        const QByteArray shipped = fileBytes(sourceData() + QStringLiteral("land/bezeich.txt"));
        QVERIFY2(generated == shipped,
                 "data/land/bezeich.txt differs from the windows' controls: run "
                 "'cmake --build build --target update-labels' and bring the translations along "
                 "(tools/sync_translations.py)");
    }

    void everyTranslationHasOneEntryPerLabel()
    {
        // The label list is the reference for every translation; requiring more than 50 entries
        // keeps an empty or cut-off parse from passing with nothing to check.
        const auto labels =
            parseLabelList(readTextFileUtf8(sourceData() + QStringLiteral("land/bezeich.txt")));
        QVERIFY(labels.size() > 50);
        for (const Language& language : languages) {
            // Index 0 is German, the language of the label list itself, and the test checks no
            // translation file for it.
            if (language.index == 0)
                continue;
            const QString path = sourceData() + QString::fromStdString(std::string("land/") +
                                                                       translationFileName(language.code));
            const QByteArray bytes = fileBytes(path);
            QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), qPrintable(path + " has no byte-order mark"));
            // Each translation entry is two lines, caption and hint, so after the three-byte mark
            // the body must hold exactly twice as many CR LF pairs as there are labels, and no
            // lone CR or LF: 60 labels need 120 line ends.
            const QByteArray body = bytes.mid(3);
            QVERIFY2(body.endsWith("\r\n") && body.count("\r\n") == qsizetype(2 * labels.size()) &&
                         body.count('\n') == body.count("\r\n") && body.count('\r') == body.count("\r\n"),
                     qPrintable(path + ": expected " + QString::number(2 * labels.size()) + " CR LF lines"));
        }
    }

    void switchingChangesTheTextsAndGermanRestoresThem()
    {
        // Reads from the source data folder, so each menu switch loads the real translation and
        // message files.
        Localizer localizer{{sourceData()}};
        ProgramWindows windows({m_clock, m_dialogs, m_opener, localizer, m_sound, m_settings},
                               {QStringLiteral("X")});
        MainWindow& form = windows.mainWindow();
        QVERIFY(localizer.loadMessages("de"));
        // Taken after German messages are loaded and before any switch; it is the reference both
        // for counting changed controls and for the final restore.
        const auto designed = snapshot(localizer);
        const auto labels =
            parseLabelList(readTextFileUtf8(sourceData() + QStringLiteral("land/bezeich.txt")));

        for (const Language& language : languages) {
            // Triggering the menu action must set the model's index and leave exactly that one
            // action checked.
            test::languageAction(&form, language.index)->trigger();
            QCOMPARE(form.state().languageIndex(), language.index);
            for (int i = 0; i < static_cast<int>(languages.size()); ++i)
                QCOMPARE(test::languageAction(&form, i)->isChecked(), i == language.index);
            if (language.index == 0)
                continue;
            // Translation entry i belongs to label entry i: the comparison below goes by position
            // in both lists, not by name.
            const auto translation = parseTranslation(readTextFileUtf8(
                sourceData() + QString::fromStdString("land/" + translationFileName(language.code))));
            const auto now = snapshot(localizer);
            int changed = 0;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const QString key = QString::fromStdString(labels[i].window + "." + labels[i].control);
                QVERIFY2(now.contains(key), qPrintable(key));
                // Edit fields and data labels keep their text; their hint is translated.
                if (!QString::fromStdString(labels[i].caption).isEmpty())
                    QCOMPARE(now[key].caption, QString::fromStdString(translation[i].caption));
                QCOMPARE(now[key].hint, QString::fromStdString(translation[i].hint));
                // Counts controls whose caption or hint differs from the designed text; requiring
                // more than half to change catches a switch that left most texts in German.
                changed += now[key] != designed[key];
            }
            QVERIFY2(changed > int(labels.size()) / 2, language.code.data());
            // The dialogs fit a small screen in every language.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != &form && window->objectName().startsWith(QStringLiteral("Form")))
                    QVERIFY2(window->minimumSizeHint().width() <= 800,
                             qPrintable(window->objectName() + QStringLiteral(" in ") +
                                        QString::fromLatin1(language.code.data())));
            // The pages still fit the designed width in every language.
            QVERIFY2(
                test::control<QTabWidget>(&form, "PageControl1")->minimumSizeHint().width() <= 580,
                qPrintable(
                    QStringLiteral("%1: %2 pixels wide")
                        .arg(QString::fromLatin1(language.code.data()))
                        .arg(test::control<QTabWidget>(&form, "PageControl1")->minimumSizeHint().width())));
            // The message table follows the language.
            QVERIFY(form.message(Msg::SlipNumber) != QStringLiteral("Losnummer"));
        }

        // Back to German: every designed text is there again.
        test::languageAction(&form, 0)->trigger();
        // Compared as whole maps, so any control still showing the last language's caption or hint
        // fails here.
        QCOMPARE(snapshot(localizer), designed);
        // Losnummer is the German text of SlipNumber, so the message table went back to German
        // along with the captions.
        QCOMPARE(form.message(Msg::SlipNumber), QStringLiteral("Losnummer"));
    }

    // The language lives in the model: a language set there, not through the menu, switches
    // the captions, the message table and the menu's check mark alike.
    void aLanguageSetInTheModelSwitchesTheWindow()
    {
        Localizer localizer{{sourceData()}};
        ProgramWindows windows({m_clock, m_dialogs, m_opener, localizer, m_sound, m_settings},
                               {QStringLiteral("X")});
        MainWindow& form = windows.mainWindow();
        QVERIFY(localizer.loadMessages("de"));
        const auto designed = snapshot(localizer);
        // Sets index 1 on the state directly, with no action triggered; the check marks, the
        // message and the first tab's caption must all follow.
        form.state().setLanguageIndex(1);
        QVERIFY(test::languageAction(&form, 1)->isChecked() && !test::languageAction(&form, 0)->isChecked());
        QCOMPARE(form.message(Msg::SlipNumber), QStringLiteral("Slip number"));
        QCOMPARE(test::control<QTabWidget>(&form, "PageControl1")->tabText(0),
                 QStringLiteral("Lottery tips"));
        // Setting German through the model must restore the designed texts just as the menu does.
        form.state().setLanguageIndex(0);
        QCOMPARE(snapshot(localizer), designed);
        QVERIFY(test::languageAction(&form, 0)->isChecked());
    }

    // Qt's own texts (standard buttons, file and print dialogs) follow the language too.
    void qtTextsFollowTheLanguage()
    {
        Localizer localizer{{sourceData()}};
        const struct {
            std::string_view code;
            const char* yes;
        } cases[] = {{"de", "&Ja"},  {"sp", "&S\xC3\xAD"}, {"cz", "&Ano"}, {"ru", "&\xD0\x94\xD0\xB0"},
                     {"en", "&Yes"}, {"de", "&Ja"}};
        for (const auto& c : cases) {
            // The return value is not checked in the loop; the translated "&Yes" of QPlatformTheme
            // shows which catalogue is active, and the program's codes "sp" and "cz" reach Qt as
            // "es" and "cs".
            localizer.installQtTranslation(c.code);
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes));
        }
        QVERIFY(localizer.installQtTranslation("de"));
        // An unknown code returns false and leaves no Qt translation in place: "&Yes" comes back
        // untranslated even though German was installed just before.
        QVERIFY(!localizer.installQtTranslation("xx"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QCOMPARE(Localizer::qtLanguageCode("sp"), QStringLiteral("es"));
        QCOMPARE(Localizer::qtLanguageCode("cz"), QStringLiteral("cs"));
    }

    void errorTextsFollowTheLanguage()
    {
        // A proxy port that is no number stops the update with an error in the window's language.
        // The field takes no such text as typed; a settings file written before it checked its
        // fields can still hold one.
        test::TestSettingsStore settings;
        settings.writeString("ProxyHostEdit", "127.0.0.1");
        // "8o" mixes a digit and a letter, so it cannot be read as a port number.
        settings.writeString("ProxyPortEdit", "8o");
        Localizer localizer{{sourceData()}};
        ProgramWindows windows({m_clock, m_dialogs, m_opener, localizer, m_sound, settings},
                               {QStringLiteral("X")});
        MainWindow& form = windows.mainWindow();
        form.runStartSequence();
        for (const auto& [name, text] : {std::pair{"DrawServer", "http://127.0.0.1:1/"}})
            test::control<QLineEdit>(test::part<InternetPage>(&form), name)->setText(QString::fromUtf8(text));
        // After the start sequence the port field shows the stored text unchanged, which is what
        // lets the update meet the bad port.
        QCOMPARE(test::control<QLineEdit>(test::part<InternetPage>(&form), "ProxyPortEdit")->text(),
                 QStringLiteral("8o"));
        // The list ends on German again, so the error text must also switch back; for Spanish and
        // the repeated German only the start of the text is compared.
        const struct {
            int language;
            const char* says;
        } cases[] = {{0, "Der Proxy-Port \"8o\" ist keine Portnummer (1 bis 65535)"},
                     {3, "El puerto del proxy \"8o\""},
                     {1, "Proxy port \"8o\" is not a port number (1 to 65535)"},
                     {0, "Der Proxy-Port \"8o\""}};
        for (const auto& c : cases) {
            test::languageAction(&form, c.language)->trigger();
            // Cleared before each click so that exactly one new error is counted per language.
            m_dialogs.errors.clear();
            // BitBtn1 on the draw history page starts the update as a long operation, which is
            // awaited before the collected errors are read.
            test::control(test::part<DrawHistoryPage>(&form), "BitBtn1")->click();
            QVERIFY(QTest::qWaitFor([&form] { return !form.longOperationRunning(); }));
            QCOMPARE(m_dialogs.errors.size(), 1);
            QVERIFY2(m_dialogs.errors.first().startsWith(QString::fromUtf8(c.says)),
                     qPrintable(m_dialogs.errors.first()));
            // The whole text must equal the current table's ProxyPortInvalid with %1 replaced by
            // the quoted port, so the error is built from the table of the language in force.
            QCOMPARE(
                m_dialogs.errors.first(),
                form.message(Msg::ProxyPortInvalid).replace(QStringLiteral("%1"), QStringLiteral("\"8o\"")));
        }
    }

    void missingFilesChangeNothing()
    {
        // A data folder with a message table only: the switch keeps every caption, and a
        // language without message table keeps the previous messages.
        QTemporaryDir data;
        // Only the German message table is copied: no label list, no translations and no message
        // table for any other language.
        QVERIFY(QDir(data.path()).mkdir(QStringLiteral("land")));
        QVERIFY(QFile::copy(sourceData() + QStringLiteral("land/meldungen.txt.de"),
                            data.filePath(QStringLiteral("land/meldungen.txt.de"))));
        Localizer localizer{{data.path() + QLatin1Char('/')}};
        ProgramWindows windows({m_clock, m_dialogs, m_opener, localizer, m_sound, m_settings},
                               {QStringLiteral("X")});
        QVERIFY(localizer.loadMessages("de"));
        const auto designed = snapshot(localizer);
        // The index still changes to 1, but with no files for it the captions stay as designed and
        // the German messages stay loaded.
        test::languageAction(&windows.mainWindow(), 1)->trigger();
        QCOMPARE(windows.mainWindow().state().languageIndex(), 1);
        QCOMPARE(snapshot(localizer), designed);
        QCOMPARE(windows.mainWindow().message(Msg::SlipNumber), QStringLiteral("Losnummer"));
        // A line the table does not have is an error naming the file and the line.
        try {
            // 999 lies beyond the lines of the copied table, so message() throws and the text
            // names that file and line.
            windows.mainWindow().message(999);
            QFAIL("no error");
        } catch (const std::exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("meldungen.txt.de: no message line 999"));
        }
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves the main window in English and
    // Russian for looking at it.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        Localizer localizer{{sourceData()}};
        ProgramWindows windows({m_clock, m_dialogs, m_opener, localizer, m_sound, m_settings},
                               {QStringLiteral("X")});
        MainWindow& form = windows.mainWindow();
        localizer.loadMessages("de");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Each chosen language is switched through the menu, then every page of PageControl1 is
        // shown and saved.
        for (int language : {1, 5}) {
            test::languageAction(&form, language)->trigger();
            for (int page = 0; page < test::control<QTabWidget>(&form, "PageControl1")->count(); ++page) {
                test::control<QTabWidget>(&form, "PageControl1")->setCurrentIndex(page);
                // A short wait lets the newly selected page paint before the window is grabbed.
                QTest::qWait(30);
                // Saved in the given folder as lang<language>-page<page>.png, for example
                // lang5-page2.png.
                form.grab().save(QStringLiteral("%1/lang%2-page%3.png").arg(dir).arg(language).arg(page));
            }
        }
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_uitest.moc"
