// Keeping the history up to date from the window: the update against a draw-data server on
// loopback, its stop, the rebuild, manual entry, deletion and the import.

#include "app/programwindows.h"
#include "common/dates.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/ui/drawentrydialog.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawstrip.h"
#include "online/ui/internetpage.h"
#include "platform/qtconvert.h"
#include "uitestsupport.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>

using namespace primitiva;
using primitiva::test::record;

namespace {

// A draw-data server: answers per requested date (yyyymmdd) with a status and a body.
class DrawServer : public QObject {
public:
    // A date with no entry gets status 500 and body "nicht da". The update treats such a day as
    // having no draw rather than as an error.
    struct Answer {
        int status;
        QByteArray body;
    };
    // Port 0 lets the system pick a free port, and each accepted socket's readyRead is routed to
    // `answer`, as in FeedServer.
    DrawServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }
    // The base URL the program extends with its query; the server reads only the Datum item.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    QMap<QString, Answer> answers;
    // Requested dates in the order asked, for example "20260817".
    QStringList requested;

private:
    // Parses whatever a single readAll returned, with no buffering across reads.
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        // The target is the second token of the request line; its Datum query item selects the
        // answer.
        const QByteArray target = request.split(' ').value(1);
        const QString date =
            QUrlQuery(QUrl(QString::fromLatin1(target)).query()).queryItemValue(QStringLiteral("Datum"));
        requested.append(date);
        const Answer a = answers.value(date, Answer{500, QByteArray("nicht da")});
        // Any status other than 200 gets the phrase "Internal Server Error", which fits the 500
        // default.
        const QByteArray reason = a.status == 200 ? "OK" : "Internal Server Error";
        // Content-Length comes from the body size, and the connection is closed after every reply.
        socket->write("HTTP/1.1 " + QByteArray::number(a.status) + " " + reason + "\r\nContent-Length: " +
                      QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body);
        socket->disconnectFromHost();
    }
    QTcpServer m_server;
};

} // namespace

// Each slot starts from `init`'s two draws; `cleanup` stops the program.
class HistoryTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    // A fresh DrawFile on each call, so every read sees the file as currently written.
    DrawFile file() const { return DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString()); }
    QStringList dates() const
    {
        QStringList list;
        for (const DrawRecord& r : file().read())
            list.append(QString::fromStdString(isoDate(r.date)));
        return list;
    }
    void start(QDate today, const QString& server = {})
    {
        // No argument: the start runs the update.
        startProgram(today, [&](test::TestSettingsStore& settings) {
            // An empty server address leaves the program without an update source, which
            // `aServerThatCannotBeReachedLeavesTheHistory` relies on.
            settings.writeString("DrawServer", server.toStdString());
        });
    }

private slots:
    void initTestCase() { useHome(); }

    // Resets the history to two draws before every slot. Backups are not removed here, so tests
    // that make them delete them themselves.
    void init()
    {
        // Thursday 13 and Saturday 15 August 2026.
        file().rewrite({record(QDate(2026, 8, 13), {21, 27, 33, 41, 48, 49}, 11, 2),
                        record(QDate(2026, 8, 15), {8, 13, 17, 23, 33, 47}, 11, 9)});
    }

    void cleanup() { stopProgram(); }

    // From the latest stored draw, 15 August, to today, 27 August, every draw day is asked: Monday
    // 17, Thursday 20, Saturday 22, Monday 24 and Thursday 27. The 500 answers for days without an
    // entry raise no error.
    void updateFetchesEveryDrawDayUpToToday()
    {
        DrawServer server;
        // The first comma-separated field is not a number; "Primitiva" and "x" are both accepted
        // before the six numbers, complementario and reintegro.
        server.answers[QStringLiteral("20260820")] = {200, "Primitiva,1,9,20,22,37,45,2,9;\r\n"};
        // Two lines for one date: only the first is stored, and the second panel reports the extra
        // line.
        server.answers[QStringLiteral("20260827")] = {200,
                                                      "x,5,12,19,33,41,47,22,6;\r\nx,1,2,3,4,5,6,7,8;\r\n"};
        start(QDate(2026, 8, 27), server.base());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        // Monday, Thursday, Saturday, Monday, Thursday: only two are there.
        QCOMPARE(server.requested, (QStringList{"20260817", "20260820", "20260822", "20260824", "20260827"}));
        // One record per date: the second line of 27 August is not stored, and that is said.
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15", "2026-08-20", "2026-08-27"}));
        // The progress ("Received 46 bytes") ends with the update.
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel0")->text(), QString());
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel1")->text(),
                 QString::fromUtf8("1 weitere Zeilen der Antwort wurden nicht gespeichert: 27.08.2026"));
        // After the update the stop button is hidden, and the update button and strip button are
        // enabled again.
        QVERIFY(test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton8")->isHidden());
        QVERIFY(test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->isEnabled() &&
                test::part<DrawStrip>(&form())
                    ->findChild<QToolButton*>(QStringLiteral("SpeedButton10"))
                    ->isEnabled());
        // Position 3 is the fourth record, counting from 0: 27 August among four stored draws.
        QCOMPARE(form().state().shownPosition(), 3);
        QVERIFY(test::part<DrawStrip>(&form())->drawText().endsWith(
            QStringLiteral("  5  12  19  33  41  47 C:22 R:6")));

        // Up to date (the latest draw is today's): nothing more is asked.
        server.requested.clear();
        // The latest stored draw is today's, so the update finds no draw day left to ask.
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(server.requested, QStringList());
        QCOMPARE(form().state().shownPosition(), 3);
    }

    void aServerThatCannotBeReachedLeavesTheHistory()
    {
        QTcpServer closed;
        // The port is taken and released at once, so the start connects to a closed port and
        // fails.
        closed.listen(QHostAddress::LocalHost, 0);
        const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
        closed.close();
        start(QDate(2026, 8, 27), base);
        // The connection failure at start gives exactly one error and leaves the two draws
        // untouched.
        QCOMPARE(m_t->dialogs.errors.size(), 1);
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15"}));
        QVERIFY(test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->isEnabled());
        QVERIFY(test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton8")->isHidden());

        // No server address: at start only a note, on demand an error.
        start(QDate(2026, 8, 27));
        // Without a server address the start shows only a note, while the button below raises it
        // as an error.
        QVERIFY(m_t->dialogs.errors.isEmpty());
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel0")->text(), form().message(Msg::NoUpdateSource));
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(m_t->dialogs.errors, QStringList{form().message(Msg::NoUpdateSource)});
    }

    void stopAndRebuild()
    {
        DrawServer server;
        // The server has no answers, so every date gets 500.
        start(QDate(2026, 8, 13), server.base());
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "DrawServer")->setText(server.base());
        // The stop is handled before the next request.
        m_t->clock.setToday(QDate(2027, 12, 31));
        // The zero timer fires once control returns to the event loop after the update has
        // started, and clicks stop there.
        QTimer::singleShot(0, this, [this] {
            test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton8")->click();
        });
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->click();
        QVERIFY(waitForIdle());
        // The stop is honoured before the next request, so at most one request goes out.
        QVERIFY(server.requested.size() <= 1);
        QVERIFY(!form().longOperationRunning());

        // Rebuild: No keeps everything; Yes starts the file anew after the chosen date.
        server.requested.clear();
        m_t->clock.setToday(QDate(2026, 8, 22));
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 13));
        // "No" to the rebuild question sends no request, while the question is still recorded.
        m_t->dialogs.answers = {false};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn2")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(server.requested, QStringList());
        QVERIFY(m_t->dialogs.questions.last().contains(QStringLiteral("ab dem 13.08.2026 aus dem Internet")));
        // The question names the backup the former history will be kept as.
        QVERIFY(m_t->dialogs.questions.last().contains(QRegularExpression(QStringLiteral(
            "Die bisherigen Ziehungsdaten werden als primitiva-\\d{8}-\\d{6}\\.dat\\.bak aufbewahrt\\.$"))));
        server.answers[QStringLiteral("20260815")] = {200, "x,8,13,17,23,33,47,11,9;"};
        m_t->dialogs.answers = {true};
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 13));
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn2")->click();
        QVERIFY(waitForIdle());
        // Every draw day after the picked 13 August up to 22 August is asked; only 15 August has
        // an answer.
        QCOMPARE(server.requested, (QStringList{"20260815", "20260817", "20260820", "20260822"}));
        // As in the feed rebuild, the new file holds a 1985-10-17 record and the fetched draw
        // only.
        QCOMPARE(dates(), (QStringList{"1985-10-17", "2026-08-15"}));
        // The former history is kept beside it, under the name the status bar gives.
        const QStringList backups =
            QDir(m_home.path()).entryList({QStringLiteral("primitiva-*.dat.bak")}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        // The backup holds `init`'s two records of 32 bytes each, so it is the former file
        // unchanged.
        QCOMPARE(QFileInfo(m_home.filePath(backups.first())).size(), 2 * 32);
        QVERIFY(test::control<QLabel>(&form(), "StatusPanel0")->text().endsWith(backups.first()));
        // The backups are removed because `init` in this file leaves them in place.
        for (const QString& name : backups)
            QFile::remove(m_home.filePath(name));
    }

    // While another writer holds the history's lock, a change waits, then gives up with a
    // message and changes nothing.
    void aSecondWriterGivesUp()
    {
        start(QDate(2026, 8, 27));
        // The test holds the history's lock itself; `tryLock(0)` must succeed at once, or the test
        // would prove nothing.
        QLockFile other(m_home.filePath(QStringLiteral("primitiva.lock")));
        QVERIFY(other.tryLock(0));
        const auto before = file().read();
        // The picked 15 August draw is shown with SpeedButton5 and then deleted with BitBtn6.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 15));
        test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton5")->click();
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn6")->click();
        QVERIFY(waitForIdle());
        // While the lock is held the file stays byte-for-byte equal, and the error starts with the
        // busy message.
        QCOMPARE(file().read(), before);
        QVERIFY(!m_t->dialogs.errors.isEmpty());
        QVERIFY(m_t->dialogs.errors.last().startsWith(form().message(Msg::HistoryBusy)));
        QVERIFY(!form().longOperationRunning());
        // Once the lock is released, the same delete succeeds and only 13 August remains.
        other.unlock();
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn6")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(dates(), (QStringList{"2026-08-13"}));
    }

    // Damaged records are skipped and named once, at start, in the status bar.
    void damagedRecordsAreNamedAtStart()
    {
        // A reintegro of 12 makes this record damaged; it sits between the two valid draws.
        DrawRecord damaged = record(QDate(2026, 8, 14), {1, 2, 3, 4, 5, 6}, 7, 1);
        damaged.reintegro = 12;
        file().rewrite({record(QDate(2026, 8, 13), {21, 27, 33, 41, 48, 49}, 11, 2), damaged,
                        record(QDate(2026, 8, 15), {8, 13, 17, 23, 33, 47}, 11, 9)});
        start(QDate(2026, 8, 15));
        // The note shows the count of skipped records and the position of the skipped one: "1
        // <message> 1".
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel0")->text(),
                 QStringLiteral("1 ") + form().message(Msg::DamagedRecordsSkipped) + QStringLiteral(" 1"));
        QCOMPARE(form().state().shownPosition(), 1); // the Saturday draw, second usable record
        QVERIFY(test::part<DrawStrip>(&form())->drawText().endsWith(
            QStringLiteral("  8  13  17  23  33  47 C:11 R:9")));
    }

    // A draw's six numbers and complementario are seven different numbers; a date already
    // stored is replaced only after a question naming both draws; a stored entry is said.
    void manualEntryChecksTheDrawAndAsksBeforeReplacing()
    {
        start(QDate(2026, 8, 27));
        DrawEntryDialog& dialog = *test::part<DrawEntryDialog>(&m_windows->mainWindow());
        // Each `enter` schedules the dialog filling and then clicks BitBtn8, which is expected to
        // open the dialog and run its own event loop, where the zero timer fires. Eight spin boxes
        // hold six numbers, complementario and reintegro.
        const auto enter = [&](QDate date, std::array<int, 8> values) {
            QTimer::singleShot(0, &dialog, [&dialog, date, values] {
                test::control<QDateEdit>(&dialog, "DateTimePicker1")->setDate(date);
                for (int i = 0; i < 8; ++i)
                    test::numberedControls<QSpinBox>(&dialog, "Edit", 1, 8)[i]->setValue(
                        values[static_cast<std::size_t>(i)]);
                test::control<QPushButton>(&dialog, "BitBtn2")->click();
            });
            test::control(test::part<DrawHistoryPage>(&form()), "BitBtn8")->click();
            waitForIdle();
        };
        const auto before = file().read();
        // Each refused entry must give one error containing its phrase and leave the file
        // unchanged.
        const struct {
            const char* name;
            std::array<int, 8> values;
            const char* says;
        } refused[] = {
            {"a number twice", {9, 9, 20, 22, 37, 45, 2, 9}, "die Zahl 9 kommt zweimal vor"},
            {"the complementario among the six",
             {1, 9, 20, 22, 37, 45, 37, 9},
             "der Complementario 37 ist eine der sechs Zahlen"},
        };
        for (const auto& c : refused) {
            m_t->dialogs.errors.clear();
            enter(QDate(2026, 8, 20), c.values);
            QCOMPARE(m_t->dialogs.errors.size(), 1);
            QVERIFY2(m_t->dialogs.errors.first().contains(QString::fromUtf8(c.says)), c.name);
            QCOMPARE(file().read(), before);
        }

        // The date of a stored draw: No keeps it, Yes replaces it; both draws are named.
        m_t->dialogs.errors.clear();
        m_t->dialogs.questions.clear();
        m_t->dialogs.answers = {false};
        // 15 August is already stored; answering "no" to the question keeps the old draw.
        enter(QDate(2026, 8, 15), {1, 2, 3, 4, 5, 6, 7, 8});
        QCOMPARE(m_t->dialogs.questions.size(), 1);
        // The question shows both the stored draw and the new one, in the strip's spacing format.
        QVERIFY2(m_t->dialogs.questions.first().contains(QStringLiteral("  8  13  17  23  33  47")),
                 qPrintable(m_t->dialogs.questions.first()));
        QVERIFY2(m_t->dialogs.questions.first().contains(QStringLiteral("5  6 C:7 R:8")),
                 qPrintable(m_t->dialogs.questions.first()));
        QCOMPARE(file().read(), before);
        m_t->dialogs.answers = {true};
        enter(QDate(2026, 8, 15), {1, 2, 3, 4, 5, 6, 7, 8});
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15"}));
        // `back()` is 15 August, the last record, now holding the entered numbers.
        QCOMPARE(file().read().back().numbers, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
        // `arg(QString())` leaves the text before the draw placeholder, so only the message prefix
        // is compared.
        QVERIFY2(test::control<QLabel>(&form(), "StatusPanel0")
                     ->text()
                     .startsWith(form().message(Msg::DrawStored).arg(QString())),
                 qPrintable(test::control<QLabel>(&form(), "StatusPanel0")->text()));
    }

    void manualEntryAndDeletion()
    {
        start(QDate(2026, 8, 27));
        DrawEntryDialog& dialog = *test::part<DrawEntryDialog>(&m_windows->mainWindow());
        // Picker on a day without a draw: the dialog shows the latest draw; a later date is added.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 16));
        QTimer::singleShot(0, &dialog, [&] {
            QCOMPARE(test::numberedControls<QSpinBox>(&dialog, "Edit", 1, 8)[0]->value(), 8);
            test::control<QDateEdit>(&dialog, "DateTimePicker1")->setDate(QDate(2026, 8, 20));
            // The numbers are entered unsorted and stored sorted, as 1, 9, 20, 22, 37, 45.
            const int numbers[] = {45, 1, 37, 9, 22, 20, 2, 9};
            for (int i = 0; i < 8; ++i)
                test::numberedControls<QSpinBox>(&dialog, "Edit", 1, 8)[i]->setValue(numbers[i]);
            test::control<QPushButton>(&dialog, "BitBtn2")->click();
        });
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn8")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15", "2026-08-20"}));
        QCOMPARE(file().read().back().numbers, (std::array<std::uint8_t, 6>{1, 9, 20, 22, 37, 45}));

        // Cancel changes nothing.
        const auto before = file().read();
        // Cancel is BitBtn1; the file must read the same afterwards.
        QTimer::singleShot(0, &dialog, [&] { test::control<QPushButton>(&dialog, "BitBtn1")->click(); });
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn8")->click();
        QCOMPARE(file().read(), before);

        // Delete the shown draw: the question names it; No keeps it, Yes deletes it and the
        // next later draw is shown.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 15));
        test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton5")->click();
        const QString shown = form().state().shownDrawText();
        QVERIFY(shown.contains(QStringLiteral("15.08.26")));
        m_t->dialogs.questions.clear();
        m_t->dialogs.answers = {false};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn6")->click();
        QVERIFY(waitForIdle());
        // Each question is recorded as title, "|", then text; the text is the message, a newline
        // and the shown draw.
        QCOMPARE(m_t->dialogs.questions,
                 QStringList{form().message(Msg::DeleteDrawQuestion) + QLatin1Char('|') +
                             form().message(Msg::DeleteDrawQuestion) + QLatin1Char('\n') + shown});
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15", "2026-08-20"}));
        m_t->dialogs.answers = {true};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn6")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-20"}));
        // After deleting 15 August, the picker moves to the next later draw, 20 August.
        QCOMPARE(test::part<DrawHistoryPage>(&form())->pickedDate(), QDate(2026, 8, 20));
    }

    // The CSV has a header row and dates out of order. 20 and 17 August are added and 15 August,
    // already stored, is kept, which gives "2" added and "1" kept.
    void importResultsFile()
    {
        start(QDate(2026, 8, 27));
        const QString csv = m_home.filePath(QStringLiteral("results.csv"));
        QFile out(csv);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("fecha,n1,n2,n3,n4,n5,n6,complementario,reintegro\n2026-08-20,1,9,20,22,37,45,2,9\n"
                  "2026-08-15,8,13,17,23,33,47,11,9\n2026-08-17,2,4,19,28,46,48,18,0\n");
        out.close();
        m_t->dialogs.files = {csv};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn20")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(m_t->dialogs.messages.last(), form().message(Msg::ImportAddedPrefix) +
                                                   QStringLiteral(" 2, ") +
                                                   form().message(Msg::ImportKeptPrefix) + " 1");
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15", "2026-08-17", "2026-08-20"}));

        // A malformed file names its line and changes nothing.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("2026-08-22,1,2,3,4,5,6,7,1\n2026-08-24,1,2,3,4,5,99,7,1\n");
        out.close();
        m_t->dialogs.files = {csv};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn20")->click();
        QVERIFY(waitForIdle());
        QVERIFY(m_t->dialogs.errors.last().contains(QStringLiteral("Zeile 2")));
        QCOMPARE(dates().size(), 4);
    }
};

QTEST_MAIN(HistoryTest)
#include "history_uitest.moc"
