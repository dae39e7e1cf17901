// Long work off the GUI thread: while a generator run or an update against a slow results
// feed runs in the window's worker, the window answers (its timers fire, a resize is
// handled), the commands that would start a second change are disabled and the stop command
// is not; Stopp and closing the window end the work, and the history keeps what was stored.

#include "common/dates.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/prizetable.h"
#include "draws/ui/drawhistorypage.h"
#include "feedtestsupport.h"
#include "generator/ui/generatorpage.h"
#include "tips/ui/tipsheetpage.h"
#include "uitestsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace primitiva;
using primitiva::test::record;

namespace {

// A feed's answer: each range gets one draw, on its first Monday, Thursday or Saturday.
QByteArray oneDrawPerRange(const QByteArray& request)
{
    const QUrlQuery query(QUrl(QString::fromLatin1(request.split(' ').value(1))).query());
    QDate day = QDate::fromString(query.queryItemValue(QStringLiteral("fechaInicioInclusiva")),
                                  QStringLiteral("yyyyMMdd"));
    while (day.dayOfWeek() != 1 && day.dayOfWeek() != 4 && day.dayOfWeek() != 6)
        day = day.addDays(1);
    return "[" +
           test::feedDraw(day.toString(Qt::ISODate).toLatin1().constData(),
                          "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)") +
           "]";
}

// Counts the ticks of a 10 ms timer on the GUI thread and notes the longest gap between two.
class Ticker {
public:
    Ticker()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            longestGap = std::max(longestGap, m_sinceTick.restart());
            ++ticks;
        });
        m_sinceTick.start();
        m_timer.start();
    }
    int ticks = 0;
    qint64 longestGap = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
};

} // namespace

class LongWorkTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    QString drawPath() const { return m_home.filePath(QStringLiteral("primitiva.dat")); }
    QStringList dates() const
    {
        QStringList list;
        for (const DrawRecord& r : DrawFile(drawPath().toStdString()).read())
            list.append(QString::fromStdString(isoDate(r.date)));
        return list;
    }
    QWidget* historyPage() { return test::part<DrawHistoryPage>(&form()); }
    QWidget* sheetPage() { return test::part<TipSheetPage>(&form()); }

    // The window answers while the work runs: its timers fire and a resize is handled (the
    // page fonts follow the new height).
    void checkWindowAnswers()
    {
        // How soon is the benchmark's question; here only that they come (a loaded machine
        // may keep the GUI thread from a core for a while).
        Ticker ticker;
        QTRY_VERIFY(ticker.ticks >= 5);
        QVERIFY(form().longOperationRunning());
        // With PRIMITIVA_SCREENSHOTS=DIR set: the window while the work runs.
        if (const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS"); !dir.isEmpty())
            form().grab().save(
                dir +
                QStringLiteral("/longwork-%1.png").arg(QString::fromLatin1(QTest::currentTestFunction())));
        const double scale = form().pageScale();
        form().resize(form().width() + 40, form().height() + 120);
        QTRY_VERIFY(form().pageScale() > scale);
        QVERIFY(form().longOperationRunning());
    }
    // While an update runs, nothing else that changes the history or the sheet can start.
    void checkSecondChangesDisabled(const char* stopButton)
    {
        for (const char* name :
             {"BitBtn1", "BitBtn2", "BitBtn8", "BitBtn6", "BitBtn20", "BitBtn21", "BitBtn9", "BitBtn19"})
            QVERIFY2(!test::control(historyPage(), name)->isEnabled(), name);
        QVERIFY(test::control(historyPage(), stopButton)->isEnabled());
        QVERIFY(!test::control(historyPage(), stopButton)->isHidden());
    }
    void startWithFeed(const QString& feed, QDate today)
    {
        startProgram(today,
                     [&](test::TestSettingsStore& settings) {
                         settings.writeString("DrawServer", "");
                         settings.writeString("ResultsFeed", feed.toStdString());
                     },
                     {QStringLiteral("X")}); // a command line: no update at start
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    // A run that only the stop ends: conditions no row can meet, a huge budget.
    void startEndlessRun()
    {
        QWidget* generator = test::part<GeneratorPage>(&form());
        test::control<QSpinBox>(generator, "Edit38")->setValue(279);
        test::control<QSpinBox>(generator, "Edit37")->setValue(279);
        test::control<QSpinBox>(generator, "Edit55")->setValue(30000);
        test::control(sheetPage(), "BitBtn4")->click();
    }

private slots:
    void initTestCase() { useHome(); }

    void init()
    {
        QFile::remove(m_home.filePath(QStringLiteral("primitiva.lock")));
        const QString prizes = m_home.filePath(QString::fromLatin1(kPrizeFileName.data()));
        QFile::remove(prizes);
        DrawFile(drawPath().toStdString())
            .rewrite({record(QDate(2026, 8, 13), {21, 27, 33, 41, 48, 49}, 11, 2),
                      record(QDate(2026, 8, 15), {8, 13, 17, 23, 33, 47}, 11, 9)});
        // Both with their prize tables: the update asks from the day after the latest.
        mergePrizeTables(prizes.toStdString(),
                         parsePrizeTables("date,category,winners,amount\n"
                                          "2026-08-13,R,10,100\n2026-08-15,R,10,100\n"));
    }

    void cleanup() { stopProgram(); }

    void generatorRunLeavesTheWindowAnsweringAndStops()
    {
        startWithFeed(QString(), QDate(2026, 8, 20));
        startEndlessRun();
        QVERIFY(form().longOperationRunning());
        QCOMPARE(test::part<TipSheetPage>(&form())->generateCaption(), form().message(Msg::StopCaption));
        QVERIFY(test::control(sheetPage(), "BitBtn4")->isEnabled());
        QVERIFY(!test::control(historyPage(), "BitBtn1")->isEnabled());
        QVERIFY(!test::control(sheetPage(), "SpeedButton4")->isEnabled());
        checkWindowAnswers();
        if (QTest::currentTestFailed())
            return;

        test::control(sheetPage(), "BitBtn4")->click();
        QVERIFY(waitForIdle(10000));
        QCOMPARE(test::part<TipSheetPage>(&form())->generateCaption(), QStringLiteral("Tipps &berechnen"));
        QVERIFY(test::control(historyPage(), "BitBtn1")->isEnabled());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));

        // Closing the window during a run stops the run first, then closes.
        startEndlessRun();
        QVERIFY(form().longOperationRunning());
        form().close();
        QTRY_VERIFY(!form().isVisible());
        QVERIFY(!form().longOperationRunning());
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15"}));
    }

    void updateLeavesTheWindowAnsweringAndStopKeepsWhatItStored()
    {
        test::SlowFeedServer feed(300, oneDrawPerRange);
        // Ranges of 90 days from 16 August 2026 to the end of June 2027: four requests.
        startWithFeed(feed.address(), QDate(2027, 6, 30));
        test::control(historyPage(), "BitBtn1")->click();
        QVERIFY(form().longOperationRunning());
        checkSecondChangesDisabled("SpeedButton8");
        if (QTest::currentTestFailed())
            return;
        checkWindowAnswers();
        if (QTest::currentTestFailed())
            return;

        // Stopp once the first answer is stored: the update ends before or during the next
        // request, and what it stored stays.
        QTRY_VERIFY(dates().size() >= 3);
        test::control(historyPage(), "SpeedButton8")->click();
        QVERIFY(waitForIdle(10000));
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        const QStringList stored = dates();
        QVERIFY2(stored.size() >= 3 && stored.size() < 6, qPrintable(stored.join(' ')));
        QCOMPARE(stored.mid(0, 3), (QStringList{"2026-08-13", "2026-08-15", "2026-08-17"}));
        QVERIFY(feed.requests < 4);
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("primitiva.lock"))));
        QVERIFY(test::control(historyPage(), "BitBtn1")->isEnabled());
        QVERIFY(test::control(historyPage(), "SpeedButton8")->isHidden());
    }

    void closingTheWindowDuringAnUpdateEndsItAndKeepsTheHistory()
    {
        test::SlowFeedServer feed(300, oneDrawPerRange);
        startWithFeed(feed.address(), QDate(2027, 6, 30));
        test::control(historyPage(), "BitBtn1")->click();
        QTRY_VERIFY(dates().size() >= 3);
        form().close();
        // The window waits for the worker to end, then closes as usual, its settings saved.
        QTRY_VERIFY(!form().isVisible());
        QVERIFY(!form().longOperationRunning());
        QVERIFY(m_t->settings.readInt("UpDown1").has_value());
        const QStringList stored = dates();
        QVERIFY2(stored.size() >= 3 && stored.size() < 6, qPrintable(stored.join(' ')));
        QCOMPARE(stored.mid(0, 3), (QStringList{"2026-08-13", "2026-08-15", "2026-08-17"}));
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("primitiva.lock"))));
        QVERIFY(m_t->dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(LongWorkTest)
#include "longwork_uitest.moc"
