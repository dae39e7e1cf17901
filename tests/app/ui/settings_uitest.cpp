// The settings load at start and the save on close, with the window's controls.

#include "app/programwindows.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/ui/drawstrip.h"
#include "generator/ui/generatorpage.h"
#include "online/ui/internetpage.h"
#include "platform/qtconvert.h"
#include "platform/qtsettingsstore.h"
#include "stats/ui/chartpage.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace primitiva;
using primitiva::test::TestServices;

namespace {

// The fixed day every TestServices here treats as today, so the load-time rules that compare
// stored dates with the current day give the same result on every run.
const QDate kToday(2026, 12, 13);

// One run of the program on the user's settings store, started.
struct UserStoreRun {
    // The body runs after all members are built in declaration order, so the start sequence
    // already has the loaded messages and the store. windows is declared last and holds references
    // to t's services and to store, so moving it up would hand it unbuilt objects.
    UserStoreRun() { windows.mainWindow().runStartSequence(); }
    TestServices t{kToday};
    // Loading the message table as a member initialiser makes it happen before windows is built;
    // the bool only gives the call a place to run.
    bool messages = t.localizer.loadMessages("de");
    // Built without a file name, unlike the store in the command-line test, so it uses the user's
    // location, which the round-trip test moves into a temporary directory through
    // XDG_CONFIG_HOME.
    platform::QtSettingsStore store;
    // All of TestServices' parts are used except its memory store; the settings go through the Qt
    // store instead.
    ProgramWindows windows{{t.clock, t.dialogs, t.opener, t.localizer, t.sound, store},
                           {QStringLiteral("X")}};
};

// A store whose flush always throws; the close test expects exactly one error dialog that contains
// this text.
class FailingStore : public test::TestSettingsStore {
public:
    void flush() override
    {
        throw IoError("Cannot write the settings file \"x.conf\": Read-only file system");
    }
};

} // namespace

// QTEST_MAIN runs each private slot as a test case, after initTestCase has run once.
class SettingsTest : public QObject {
    Q_OBJECT

private:
    // One temporary home for all test cases. initTestCase points PRIMITIVA_HOME at it and writes
    // the draw file there, and the command-line test puts its store file beside it. The directory
    // is removed when the test object is destroyed.
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // Set before any ProgramWindows is built, so every window reads its draws from this
        // temporary home.
        qputenv("PRIMITIVA_HOME", m_home.path().toUtf8());
        DrawRecord r;
        r.date = platform::toDayNumber(QDate(2026, 8, 20));
        // The only draw. The command-line test enters these same six numbers and expects six hits,
        // and their sum, 5+12+19+33+41+47 = 157, appears in its output.
        r.numbers = {5, 12, 19, 33, 41, 47};
        r.complementario = 22;
        r.reintegro = 6;
        // rewrite with a single record makes the data file hold exactly this one draw.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString()).rewrite({r});
    }

    void storedRangesLoadWholeAndReversedOnesInOrder()
    {
        const struct {
            int storedMin, storedMax, shownMin, shownMax;
        } cases[] = {{250, 270, 250, 270}, {30, 40, 30, 40}, {200, 100, 100, 100}};
        for (const auto& c : cases) {
            // Each case gets fresh services and windows, so nothing stored by one case reaches the
            // next.
            TestServices t(kToday);
            // UpDown1 and UpDown2 are the stored minimum and maximum that appear as sumMin and
            // sumMax in the generator's parameters.
            t.settings.writeInt("UpDown1", c.storedMin);
            t.settings.writeInt("UpDown2", c.storedMax);
            ProgramWindows windows(t.services(), {QStringLiteral("X")});
            windows.mainWindow().runStartSequence();
            const GeneratorParams params = windows.mainWindow().generator().generatorParams();
            QCOMPARE(params.sumMin, c.shownMin);
            QCOMPARE(params.sumMax, c.shownMax);
        }
    }

    void startLoadsTheStoredValues()
    {
        TestServices t(kToday);
        // Both draw-day checks are stored off; the load turns both back on, which the check on the
        // strip below confirms.
        t.settings.writeBool("Chekcbox16", false);
        t.settings.writeBool("Chekcbox17", false);
        // The six numbers 33, 5, 12, 1, 2, 3. The first field later shows 1, the smallest of them,
        // and 33, 5 and 12 are in the draw, which gives the three hits expected.
        t.settings.writeString("Edit1", "33");
        t.settings.writeString("Edit2", "5");
        t.settings.writeString("Edit3", "12");
        t.settings.writeString("Edit4", "1");
        t.settings.writeString("Edit5", "2");
        t.settings.writeString("Edit6", "3");
        t.settings.writeString("Losnummer", "1234566");
        // Language index 1. The German table is loaded below, yet the slip-number text and the tab
        // caption come out in English, so the stored language replaces it at start.
        t.settings.writeInt("Sprache", 1);
        t.settings.writeString("ProxyHostEdit", "proxy.example");
        // A day long before today, older than the eight days the load-time rule allows, so the
        // statistics start keeps it.
        t.settings.writeDate("DateTimePicker2", platform::toDayNumber(QDate(2001, 2, 3)));
        t.settings.writeInt("TippTop", 50);
        t.settings.writeInt("height", 760);
        t.settings.writeInt("width", 600);
        t.localizer.loadMessages("de");
        ProgramWindows windows(t.services(), {QStringLiteral("X")});
        MainWindow& form = windows.mainWindow();
        form.runStartSequence();
        // Any error dialog texts are joined into the failure message, so a failed load shows what
        // was reported.
        QVERIFY2(t.dialogs.errors.isEmpty(), qPrintable(t.dialogs.errors.join('\n')));

        QVERIFY(test::part<DrawStrip>(&form)->saturdayDraws() &&
                test::part<DrawStrip>(&form)->thursdayDraws());
        // Loaded while the check was off, checked against the latest draw at the end.
        QCOMPARE(test::sheetField(test::part<TipSheetWidget>(&form), 0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(
            test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form), TipSheetWidget::RowControl::Hits, 0)
                ->text(),
            QStringLiteral("3 + S"));
        QCOMPARE(form.state().languageIndex(), 1);
        QCOMPARE(form.message(Msg::SlipNumber), QStringLiteral("Slip number")); // the English table
        // The caption is the slip-number message followed by ": " and the stored number.
        QCOMPARE(test::part<DrawStrip>(&form)->slipNumberCaption(),
                 form.message(Msg::SlipNumber) + QStringLiteral(": 1234566"));
        QCOMPARE(test::part<ChartPage>(&form)->statisticsStart(), QDate(2001, 2, 3));
        // TippTop has no control checked here, so it is read back through the settings map the
        // window collects.
        QCOMPARE(settingInt(form.collectSettings(), "TippTop"), 50);
        QCOMPARE(test::control<QTabWidget>(&form, "PageControl1")->tabText(0),
                 QStringLiteral("Lottery tips"));
        // A stored height other than the designed one scales the pages to it.
        QCOMPARE(form.height(), 760);
        QVERIFY(form.pageScale() > 1.4);
    }

    void closeWritesEveryValueAndReportsAFailedWrite()
    {
        TestServices t(kToday);
        t.localizer.loadMessages("de");
        {
            ProgramWindows windows(t.services(), {QStringLiteral("X")});
            MainWindow& form = windows.mainWindow();
            form.runStartSequence();
            // Row 11, column 5 of the sheet is stored as Edit79, as the first read below shows.
            test::sheetField(test::part<TipSheetWidget>(&form), 11, 5)->setText(QStringLiteral("49"));
            test::part<DrawStrip>(&form)
                ->findChild<QCheckBox*>(QStringLiteral("CheckBox17"))
                ->setChecked(false);
            form.state().setSlipNumber(QStringLiteral("7654321"));
            form.close();
        }
        QCOMPARE(*t.settings.readString("Edit79"), std::string("49"));
        QCOMPARE(*t.settings.readBool("Chekcbox17"), false);
        QCOMPARE(*t.settings.readString("Losnummer"), std::string("7654321"));
        // The proxy port was never touched, yet close writes its default "80": every value is
        // saved, not only the changed ones.
        QCOMPARE(*t.settings.readString("ProxyPortEdit"), std::string("80"));
        QVERIFY(t.settings.readInt("height").has_value());
        QVERIFY(t.dialogs.errors.isEmpty());

        // Same dialogs object as above, so its error list is still empty here, and only the
        // failure on flush can add to it.
        FailingStore failing;
        // A clock of its own is needed because the failing store replaces t.settings, so
        // t.services() cannot be used.
        platform::FixedClock clock(kToday);
        ProgramWindows windows({clock, t.dialogs, t.opener, t.localizer, t.sound, failing},
                               {QStringLiteral("X")});
        windows.mainWindow().runStartSequence();
        windows.mainWindow().close();
        // The failed flush is reported in one dialog and does not throw out of close.
        QCOMPARE(t.dialogs.errors.size(), 1);
        QVERIFY(t.dialogs.errors.first().contains(QStringLiteral("Read-only file system")));
    }

    // A checked field still being typed in when the window closes: the text it had when it was
    // last left is saved, not a valid beginning of what is being typed nor an invalid text.
    void closeWhileTypingSavesTheFieldsLastText()
    {
        TestServices t(kToday);
        t.localizer.loadMessages("de");
        // The value that must survive, although the field is emptied and retyped before close.
        t.settings.writeString("DrawServer", "http://old.example/");
        {
            ProgramWindows windows(t.services(), {QStringLiteral("X")});
            MainWindow& form = windows.mainWindow();
            // Focus and key clicks need a window that is shown and exposed.
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.runStartSequence();
            // The server field is on the Internet page, which must be the current tab before the
            // field can take focus.
            test::control<QTabWidget>(&form, "PageControl1")
                ->setCurrentWidget(test::part<InternetPage>(&form));
            auto* server = test::control<QLineEdit>(test::part<InternetPage>(&form), "DrawServer");
            server->setFocus();
            QTRY_VERIFY(server->hasFocus());
            server->selectAll();
            // Selecting all and deleting empties the field before typing.
            QTest::keyClick(server, Qt::Key_Delete);
            QTest::keyClicks(server, QStringLiteral("http://new.example/ x")); // valid up to the blank
            // The field holds the text with the blank, so the check that runs on leaving the field
            // has not run yet.
            QCOMPARE(server->text(), QStringLiteral("http://new.example/ x"));
            form.close();
        }
        // The old value is what is saved: the last text the field had when it was left.
        QCOMPARE(*t.settings.readString("DrawServer"), std::string("http://old.example/"));
    }

    void maximisedCloseKeepsTheLastNormalSize()
    {
        TestServices t(kToday);
        t.localizer.loadMessages("de");
        // The normal size before the window is maximised.
        t.settings.writeInt("height", 600);
        t.settings.writeInt("width", 640);
        ProgramWindows windows(t.services(), {QStringLiteral("X")});
        windows.mainWindow().runStartSequence();
        windows.mainWindow().showMaximized();
        QTRY_VERIFY(windows.mainWindow().isMaximized());
        windows.mainWindow().close();
        // The stored size is still the normal one, not the size of the maximised window.
        QCOMPARE(*t.settings.readInt("height"), 600);
        QCOMPARE(*t.settings.readInt("width"), 640);
    }

    // Two runs of the program, each its own process, on the user's settings store
    // ($XDG_CONFIG_HOME/Korvane/Primitiva.conf): what the first changes, the second gets back.
    void roundTripThroughTheUserStore()
    {
        // The children inherit PRIMITIVA_ROUNDTRIP; were this test to run inside one of them, it
        // would start children again.
        if (qEnvironmentVariableIsSet("PRIMITIVA_ROUNDTRIP"))
            QSKIP("runs in the child processes only as their halves");
        // A fresh configuration directory, so the first half starts with no store and only the
        // second half reads what it wrote.
        QTemporaryDir config;
        // Halves run in this order, each as its own process, so nothing kept in memory can carry
        // the values across.
        for (const char* half : {"storeChanges", "getChangesBack"}) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            env.insert(QStringLiteral("PRIMITIVA_ROUNDTRIP"), QStringLiteral("1"));
            process.setProcessEnvironment(env);
            // The test binary runs itself with a test function's name as argument, so QtTest runs
            // only that function.
            process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(half)});
            QVERIFY(process.waitForFinished(60000));
            // QtTest exits nonzero when a function fails; the child's output becomes the failure
            // message.
            QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
        }
        // The store was written where XDG_CONFIG_HOME points, not in the real user's
        // configuration.
        QVERIFY(QFile::exists(config.filePath(QStringLiteral("Korvane/Primitiva.conf"))));
    }

    void storeChanges()
    {
        if (!qEnvironmentVariableIsSet("PRIMITIVA_ROUNDTRIP"))
            QSKIP("a half of roundTripThroughTheUserStore");
        // The constructor has already run the start sequence on the user store inside the
        // temporary configuration.
        UserStoreRun run;
        TestServices& t = run.t;
        MainWindow& form = run.windows.mainWindow();
        // Selects the language with index 2; the second half expects that index and that action
        // checked.
        test::languageAction(&form, 2)->trigger();
        const QStringList row{"3", "13", "23", "33", "43", "49"};
        for (int k = 0; k < 6; ++k)
            test::sheetField(test::part<TipSheetWidget>(&form), 11, k)->setText(row[k]);
        // Only CheckBox16 goes off. With CheckBox17 still on, the load-time rule does not turn it
        // back on, unlike the start test where both were stored off.
        test::part<DrawStrip>(&form)->findChild<QCheckBox*>(QStringLiteral("CheckBox16"))->setChecked(false);
        test::control<QCheckBox>(test::part<GeneratorPage>(&form), "CheckBox8")->setChecked(true);
        test::control<QSpinBox>(test::part<GeneratorPage>(&form), "Edit37")->setValue(111);
        test::part<TipSheetPage>(&form)->setTipCount(4);
        // A day years before today, so the rule that replaces recent dates leaves it unchanged.
        test::part<ChartPage>(&form)->setStatisticsStart(QDate(2010, 5, 6));
        test::control<QLineEdit>(test::part<InternetPage>(&form), "ProxyHostEdit")
            ->setText(QStringLiteral("proxy.example"));
        test::control<QLineEdit>(test::part<InternetPage>(&form), "DrawServer")
            ->setText(QStringLiteral("http://draws.example/"));
        form.state().setSlipNumber(QStringLiteral("2468135"));
        // Close writes every value to the user store; the check below confirms that no error
        // dialog came up.
        form.close();
        QVERIFY(t.dialogs.errors.isEmpty());
    }

    void getChangesBack()
    {
        if (!qEnvironmentVariableIsSet("PRIMITIVA_ROUNDTRIP"))
            QSKIP("a half of roundTripThroughTheUserStore");
        // The start sequence in the constructor loads what storeChanges wrote into the same
        // configuration directory.
        UserStoreRun run;
        TestServices& t = run.t;
        MainWindow& form = run.windows.mainWindow();
        QVERIFY(t.dialogs.errors.isEmpty());
        QCOMPARE(form.state().languageIndex(), 2);
        QVERIFY(test::languageAction(&form, 2)->isChecked());
        QCOMPARE(test::sheetField(test::part<TipSheetWidget>(&form), 11, 5)->text(), QStringLiteral("49"));
        // Saturday draws are still off: with only one of the two checks stored off, the load keeps
        // it off.
        QVERIFY(!test::part<DrawStrip>(&form)->saturdayDraws());
        QVERIFY(test::control<QCheckBox>(test::part<GeneratorPage>(&form), "CheckBox8")->isChecked());
        QCOMPARE(test::control<QSpinBox>(test::part<GeneratorPage>(&form), "Edit37")->value(), 111);
        QCOMPARE(test::part<TipSheetPage>(&form)->tipCount(), 4);
        QCOMPARE(test::part<ChartPage>(&form)->statisticsStart(), QDate(2010, 5, 6));
        QCOMPARE(test::control<QLineEdit>(test::part<InternetPage>(&form), "ProxyHostEdit")->text(),
                 QStringLiteral("proxy.example"));
        QCOMPARE(test::control<QLineEdit>(test::part<InternetPage>(&form), "DrawServer")->text(),
                 QStringLiteral("http://draws.example/"));
        QCOMPARE(form.state().slipNumber(), QStringLiteral("2468135"));
    }

    // The window writes the store file; the command-line tool, another process, reads it.
    void theCommandLineToolReadsWhatTheWindowSaved()
    {
        // The tool's path comes from the environment; without it the test is skipped rather than
        // failed.
        const QString cli = qEnvironmentVariable("PRIMITIVA_CLI");
        if (cli.isEmpty())
            QSKIP("PRIMITIVA_CLI not set");
        // The same file is given to the window's store and to the tool's --settings option, and
        // the tool's --home is the same temporary home that holds the one draw.
        const QString file = m_home.filePath(QStringLiteral("Primitiva.conf"));
        {
            TestServices t(kToday);
            t.localizer.loadMessages("de");
            platform::QtSettingsStore store(file);
            ProgramWindows windows({t.clock, t.dialogs, t.opener, t.localizer, t.sound, store},
                                   {QStringLiteral("X")});
            MainWindow& form = windows.mainWindow();
            form.runStartSequence();
            // Row index 2 gets the draw's six numbers in descending order. The tool lists the row
            // as "3:" with the numbers ascending, their sum 157 and six hits.
            const QStringList row{"47", "41", "33", "19", "12", "5"};
            for (int k = 0; k < 6; ++k)
                test::sheetField(test::part<TipSheetWidget>(&form), 2, k)->setText(row[k]);
            form.state().setSlipNumber(QStringLiteral("0000006"));
            // The statistics start is set to the day of the only draw.
            test::part<ChartPage>(&form)->setStatisticsStart(QDate(2026, 8, 20));
            // Close writes the values to the file before the tool runs.
            form.close();
            QVERIFY(t.dialogs.errors.isEmpty());
        }
        QProcess process;
        process.start(cli, {QStringLiteral("--home"), m_home.path(), QStringLiteral("--settings"), file,
                            QStringLiteral("check")});
        // 30-second limit on the tool's run; a hang fails the test instead of blocking it.
        QVERIFY(process.waitForFinished(30000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        // The output is part of the failure message, so a mismatch shows what the tool printed.
        QVERIFY2(out.contains(QStringLiteral("3: 5 12 19 33 41 47 | 157 | 6 + S |")), qPrintable(out));

        // The start date is a binary date: the frequency over a window that starts on the
        // only draw's day still takes it.
        process.start(cli, {QStringLiteral("--home"), m_home.path(), QStringLiteral("--settings"), file,
                            QStringLiteral("--set"), QStringLiteral("DateTimePicker1=2026-12-01"),
                            QStringLiteral("stats"), QStringLiteral("frequency")});
        QVERIFY(process.waitForFinished(30000));
        // "draws 1" means the one draw was counted; on failure the tool's error output is shown.
        QVERIFY2(QString::fromUtf8(process.readAllStandardOutput()).contains(QStringLiteral("draws 1")),
                 qPrintable(process.readAllStandardError()));
    }
};

// Builds the application object and runs the slots. It also takes the function-name argument the
// round trip gives each child.
QTEST_MAIN(SettingsTest)
#include "settings_uitest.moc"
