// The draw history from the operator's results feed, from the window: the update at start
// and from the button, the rebuild, "Gewinnquoten holen", bad answers, and the way through a
// proxy. The feed is a server on loopback; tinyproxy is started where a test needs a proxy.

#include "app/programwindows.h"
#include "common/dates.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/prizetable.h"
#include "draws/ui/drawhistorypage.h"
#include "feedtestsupport.h"
#include "online/ui/internetpage.h"
#include "uitestsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace primitiva;
using primitiva::test::feedDraw;
using primitiva::test::record;

namespace {

// A results feed: answers each range, keyed by its first day (yyyymmdd), with a status, a
// content type and a body; a range without an answer gets an empty array. `silent` ranges
// get no answer at all.
class FeedServer : public QObject {
public:
    // Status and content type default to a 200 JSON reply. With `silent` set, the request is still
    // logged but the socket gets no reply, so the program waits until its own request fails.
    struct Answer {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        bool silent = false;
    };
    FeedServer()
    {
        // Port 0 lets the system pick a free loopback port, which `address()` reads back, so
        // parallel runs do not collide.
        m_server.listen(QHostAddress::LocalHost, 0);
        // One newConnection signal can stand for several waiting sockets, so the loop drains them
        // all. Each socket's readyRead is then routed to `answer`.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }
    // The server ignores the path and reads only the query, so this path matters only to the
    // program under test.
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/servicios/buscadorSorteos").arg(m_server.serverPort());
    }
    // Keyed by the value of fechaInicioInclusiva, for example "20260816". The empty key answers
    // requests that carry no such item, such as the results-file request.
    QMap<QString, Answer> answers;
    // A request without the date items is logged as "..", which is how the results-file request
    // shows up in aRefusedFeedLeavesTheWayToTheResultsFile.
    QStringList requested; // "from..to" per request
    // Only requests that send a User-Agent header add an entry, so an index here need not match
    // the same index in `requested`.
    QByteArrayList agents; // User-Agent per request

private:
    // Bytes are collected per socket until the blank line that ends the headers, because readyRead
    // may deliver a request in pieces. The request is parsed only once the headers are complete.
    void answer(QTcpSocket* socket)
    {
        m_buffers[socket] += socket->readAll();
        const QByteArray& request = m_buffers[socket];
        if (!request.contains("\r\n\r\n"))
            return;
        // The request target is the second space-separated token of the request line, for example
        // "/servicios/buscadorSorteos?fechaInicioInclusiva=20260816&fechaFinInclusiva=20260822".
        const QByteArray target = request.split(' ').value(1);
        const QUrlQuery query(QUrl(QString::fromLatin1(target)).query());
        const QString from = query.queryItemValue(QStringLiteral("fechaInicioInclusiva"));
        requested.append(from + QStringLiteral("..") +
                         query.queryItemValue(QStringLiteral("fechaFinInclusiva")));
        // The header name is matched case-insensitively. `mid(11)` skips the 11 characters of
        // "user-agent:" before trimming the value.
        for (const QByteArray& line : request.split('\n'))
            if (line.toLower().startsWith("user-agent:"))
                agents.append(line.mid(11).trimmed());
        // A range with no entry gets an empty JSON array, which the program sees as a range
        // without draws.
        const Answer a = answers.value(from, Answer{200, "application/json", "[]", false});
        // A silent answer leaves the socket open with nothing written, so the client side hits its
        // own timeout or error.
        if (a.silent)
            return;
        // The reason phrase is "OK" for 200 and "Forbidden" for every other status. That is enough
        // for the 403 used here, because the status code is sent as given.
        socket->write("HTTP/1.1 " + QByteArray::number(a.status) + (a.status == 200 ? " OK" : " Forbidden") +
                      "\r\nContent-Type: " + a.contentType + "\r\nContent-Length: " +
                      QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body);
        // Every reply closes the connection, matching the Connection: close header, so each
        // request arrives on a new socket.
        socket->disconnectFromHost();
    }
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Wraps feed items into a JSON array, for example {a, b} becomes "[a, b]".
QByteArray array(const QByteArrayList& draws)
{
    return '[' + draws.join(", ") + ']';
}

// An unreadable or missing file yields "(missing)" rather than an empty array. A before/after
// comparison then still works, and the failure text stays readable.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// Each slot starts from the history and prize tables written by `init` and stops the program in
// `cleanup`, so slots do not depend on one another.
class FeedWindowTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    QString drawPath() const { return m_home.filePath(QStringLiteral("primitiva.dat")); }
    QString prizePath() const { return m_home.filePath(QString::fromLatin1(kPrizeFileName.data())); }
    // Reads the draw file and returns the ISO dates in file order, so the comparisons below also
    // check the stored order.
    QStringList dates() const
    {
        QStringList list;
        for (const DrawRecord& r : DrawFile(drawPath().toStdString()).read())
            list.append(QString::fromStdString(isoDate(r.date)));
        return list;
    }
    // Starts the window with the feed at `feed` (no draw-data server), proxy fields as given.
    void start(QDate today, const QString& feed, const QString& proxyHost = {}, const QString& proxyPort = {})
    {
        // An empty DrawServer leaves the results feed as the only update source. An empty feed
        // string means no update runs at start; several tests rely on this and set the feed
        // afterwards through the Internet page.
        startProgram(today, [&](test::TestSettingsStore& settings) {
            settings.writeString("DrawServer", "");
            settings.writeString("ResultsFeed", feed.toStdString());
            settings.writeString("ProxyHostEdit", proxyHost.toStdString());
            settings.writeString("ProxyPortEdit", proxyPort.toStdString());
        });
    }
    QString status0() { return test::control<QLabel>(&form(), "StatusPanel0")->text(); }

private slots:
    // The test home folder is set up once for the whole class; `init` then resets its contents
    // before each slot.
    void initTestCase() { useHome(); }

    // Removes the prize file and any .bak backups left by rebuild tests, then rewrites the two
    // draws. Every slot therefore sees the same files.
    void init()
    {
        QFile::remove(prizePath());
        for (const QString& name : QDir(m_home.path()).entryList({QStringLiteral("*.bak")}))
            QFile::remove(m_home.filePath(name));
        // Thursday 13 and Saturday 15 August 2026.
        DrawFile(drawPath().toStdString())
            .rewrite({record(QDate(2026, 8, 13), {21, 27, 33, 41, 48, 49}, 11, 2),
                      record(QDate(2026, 8, 15), {8, 13, 17, 23, 33, 47}, 11, 9)});
        // Both with their prize tables: the update asks from the day after the latest.
        mergePrizeTables(prizePath().toStdString(),
                         parsePrizeTables("date,category,winners,amount\n2026-08-13,R,10,100\n"
                                          "2026-08-15,R,10,100\n"));
    }

    // Stopping the program after every slot lets the next slot start it with its own date and
    // settings.
    void cleanup() { stopProgram(); }

    // The latest stored draw is 15 August and today is 22 August, so the single request covers 16
    // to 22 August. The feed lists its draws newest first, but they are stored in date order.
    void startFetchesTheDaysAfterTheLatestDrawWithTheirPrizeTables()
    {
        FeedServer feed;
        feed.answers[QStringLiteral("20260816")].body =
            array({feedDraw("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)"),
                   feedDraw("2026-08-17", "05 - 12 - 19 - 33 - 41 - 47 C(22) R(6)")});
        // Because a feed address is set, the update runs during start; the checks below need no
        // button click.
        start(QDate(2026, 8, 22), feed.address());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        QCOMPARE(feed.requested, QStringList{QStringLiteral("20260816..20260822")});
        // The client identifies itself with a User-Agent beginning "Primitiva/".
        QVERIFY(feed.agents.value(0).startsWith("Primitiva/"));
        // 17 August is stored before 20 August although the feed listed it second, so the program
        // sorts by date.
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15", "2026-08-17", "2026-08-20"}));
        // The newest draw is shown, and both tables are stored in cents.
        QCOMPARE(form().state().shownDraw()[1], 1);
        QVERIFY(form().state().shownDrawText().contains(QStringLiteral("20.08.26")));
        const PrizeTables tables = readPrizeTables(prizePath().toStdString());
        // Four tables: the two written by `init` plus the two fetched ones.
        QCOMPARE(tables.size(), std::size_t{4});
        // The leading newline anchors the match to the start of a line, so exactly one 20 August
        // category-2 row with amount 7526346 must exist.
        QCOMPARE(fileBytes(prizePath()).count("\n2026-08-20,2,2,7526346"), 1);
        // The fetched 17 August table contributes seven lines.
        QCOMPARE(fileBytes(prizePath()).count("\n2026-08-17,"), 7);
    }

    // Every row is one bad answer for the range starting 16 August. When `said` is non-empty, both
    // the note and the message must contain the hint about the results file; for the rows that are
    // otherwise malformed, only their presence is checked.
    void aFailureAtStartIsANoteAndABadAnswerFromTheButtonAMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("said");
        const QByteArray good = feedDraw("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)");
        // Both HTML answers, whatever their status, are the rows expected to point the user to the
        // results file.
        QTest::newRow("403 page") << 403 << QByteArray("text/html") << QByteArray("<html>Forbidden</html>")
                                  << QStringLiteral("Ergebnisdateien (CSV)");
        QTest::newRow("HTML with 200") << 200 << QByteArray("text/html") << QByteArray("<!DOCTYPE html><p>")
                                       << QStringLiteral("Ergebnisdateien (CSV)");
        QTest::newRow("object") << 200 << QByteArray("application/json") << QByteArray(R"j({"error": 1})j")
                                << QString();
        // The second draw has only five numbers, so the whole answer is rejected even though the
        // first draw is valid.
        QTest::newRow("bad combination")
            << 200 << QByteArray("application/json")
            << array({good, feedDraw("2026-08-17", "05 - 12 - 19 - 33 - 41 C(22) R(6)")}) << QString();
        // 50 is out of range; the valid first draw must not be stored either.
        QTest::newRow("number out of range")
            << 200 << QByteArray("application/json")
            << array({good, feedDraw("2026-08-17", "05 - 12 - 19 - 33 - 41 - 50 C(22) R(6)")}) << QString();
        // 24 August lies after today, 22 August.
        QTest::newRow("future date") << 200 << QByteArray("application/json")
                                     << array({good, feedDraw("2026-08-24",
                                                              "05 - 12 - 19 - 33 - 41 - 47 C(22) R(6)")})
                                     << QString();
        // The same date appears twice with different combinations.
        QTest::newRow("date twice") << 200 << QByteArray("application/json")
                                    << array({good, feedDraw("2026-08-20",
                                                             "05 - 12 - 19 - 33 - 41 - 47 C(22) R(6)")})
                                    << QString();
        // The prize amount "52,8x" is not a number, so the prize table makes the answer bad.
        QTest::newRow("prize no number")
            << 200 << QByteArray("application/json")
            << array({good, feedDraw("2026-08-17", "05 - 12 - 19 - 33 - 41 - 47 C(22) R(6)", "52,8x")})
            << QString();
        // Spaces before one valid draw push the body past 4 MiB, so only its size makes it bad.
        QTest::newRow("over 4 MiB") << 200 << QByteArray("application/json")
                                    << '[' + QByteArray(4 * 1024 * 1024, ' ') + good + ']' << QString();
    }

    void aFailureAtStartIsANoteAndABadAnswerFromTheButtonAMessage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, said);
        mergePrizeTables(prizePath().toStdString(),
                         parsePrizeTables("date,category,winners,amount\n2026-08-15,R,10,100\n"));
        // The snapshots are taken before start, so a write by either the start-up attempt or the
        // button attempt would show in the comparisons.
        const QByteArray drawsBefore = fileBytes(drawPath()), prizesBefore = fileBytes(prizePath());

        FeedServer feed;
        // Only the first range gets the bad answer; any later range would get an empty array.
        feed.answers[QStringLiteral("20260816")] = {status, contentType, body, false};
        start(QDate(2026, 8, 22), feed.address());
        // At start: no message box, a note in the status bar.
        QCOMPARE(m_t->dialogs.errors, QStringList());
        // A failure at start must not be silent; it appears as status-bar text instead of a
        // dialog.
        QVERIFY2(!status0().isEmpty(), "no note at start");
        if (!said.isEmpty())
            QVERIFY2(status0().contains(said), qPrintable(status0()));
        // From the button: a message box; nothing of the answer is stored either way.
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->click();
        // The click runs the update asynchronously, so the checks must wait for it to finish.
        QVERIFY(waitForIdle());
        // The same bad answer, asked for from the button, yields exactly one message box.
        QCOMPARE(m_t->dialogs.errors.size(), 1);
        if (!said.isEmpty())
            QVERIFY2(m_t->dialogs.errors.first().contains(said), qPrintable(m_t->dialogs.errors.first()));
        QCOMPARE(fileBytes(drawPath()), drawsBefore);
        QCOMPARE(fileBytes(prizePath()), prizesBefore);
        QVERIFY(!form().longOperationRunning());
        // The display stays on 15 August, the latest stored draw, because nothing was added.
        QCOMPARE(form().state().shownDrawDate(), platform::toDayNumber(QDate(2026, 8, 15)));
    }

    // The service answers a range without draws with a JSON string: a current history, at
    // start and from the button, and days that cannot hold a draw are not asked at all.
    void aRangeWithoutDrawsIsACurrentHistory()
    {
        const QByteArray drawsBefore = fileBytes(drawPath()), prizesBefore = fileBytes(prizePath());
        FeedServer feed;
        // A JSON string instead of an array is the service's way of saying the range holds no
        // draws, so it counts as success.
        feed.answers[QStringLiteral("20260816")].body =
            "\"No se ha encontrado ning\xC3\xBAn registro para los par\xC3\xA1metros introducidos.\"";
        start(QDate(2026, 8, 22), feed.address());
        QCOMPARE(m_t->dialogs.errors, QStringList());
        QCOMPARE(feed.requested, QStringList{QStringLiteral("20260816..20260822")});
        QCOMPARE(status0(), form().message(Msg::HistoryCurrent));
        // The second status panel stays empty; no extra detail is reported for an empty range.
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel1")->text(), QString());
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(m_t->dialogs.errors, QStringList());
        QCOMPARE(status0(), form().message(Msg::HistoryCurrent));
        QCOMPARE(fileBytes(drawPath()), drawsBefore);
        QCOMPARE(fileBytes(prizePath()), prizesBefore);

        // The Sunday after the Saturday draw: nothing to ask.
        stopProgram();
        // The log is cleared so that only requests from the second start are counted.
        feed.requested.clear();
        // 16 August is the Sunday right after the 15 August draw, and no draw day lies between
        // them, so no range is requested.
        start(QDate(2026, 8, 16), feed.address());
        QCOMPARE(feed.requested, QStringList());
        QCOMPARE(status0(), form().message(Msg::HistoryCurrent));
        QCOMPARE(m_t->dialogs.errors, QStringList());
    }

    // A feed that refuses the program: the player's results file stores the draws, and the
    // status bar says which way they came.
    void aRefusedFeedLeavesTheWayToTheResultsFile()
    {
        // The feed refuses with 403. The empty key answers the results-file request, whose URL
        // carries no date items.
        FeedServer feed;
        feed.answers[QStringLiteral("20260816")] = {403, "text/html", "<html>no</html>", false};
        // Of the CSV rows, 20 August is new and 15 August is already stored, so one draw is added;
        // `arg(1)` below checks that count.
        feed.answers[QString()] = {
            200, "text/csv", "2026-08-20,1,9,20,22,37,45,2,9\n2026-08-15,8,13,17,23,33,47,11,9\n", false};
        start(QDate(2026, 8, 22), QString()); // no update at start
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "ResultsFeed")->setText(feed.address());
        // The results file points at the same server with a different path. The server ignores the
        // path, so the empty-key answer is returned.
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "ResultsFile")
            ->setText(
                QString(feed.address())
                    .replace(QStringLiteral("servicios/buscadorSorteos"), QStringLiteral("history.csv")));
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        // First the refused feed range, then the results-file request, logged as "..".
        QCOMPARE(feed.requested, (QStringList{"20260816..20260822", ".."}));
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15", "2026-08-20"}));
        QCOMPARE(status0(), form().message(Msg::DrawsFromResultsFile).arg(1));
        // The second panel names the feed's HTTP 403, so the user can see why the results file was
        // used.
        QVERIFY2(test::control<QLabel>(&form(), "StatusPanel1")->text().contains(QStringLiteral("HTTP 403")),
                 qPrintable(test::control<QLabel>(&form(), "StatusPanel1")->text()));
        QVERIFY(form().state().shownDrawText().contains(QStringLiteral("20.08.26")));
    }

    // Chunks cover 90 days: 16 August to 13 November is 16 + 30 + 31 + 13 = 90 days, and the rest,
    // 14 November to 1 December, is the second chunk.
    void aFailingChunkEndsTheUpdateAndEarlierChunksStay()
    {
        FeedServer feed;
        // Two chunks: 16 Aug .. 13 Nov, 14 Nov .. 1 Dec. The second one is silent.
        feed.answers[QStringLiteral("20260816")].body =
            array({feedDraw("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)")});
        // The silent second chunk makes the client's request fail, which ends the update with one
        // error.
        feed.answers[QStringLiteral("20261114")].silent = true;
        // Today is 15 August at start, so there is nothing to ask; the clock is then moved to 1
        // December before the button is clicked.
        start(QDate(2026, 8, 15), QString()); // no update at start
        m_t->clock.setToday(QDate(2026, 12, 1));
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "ResultsFeed")->setText(feed.address());
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn1")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(feed.requested, (QStringList{"20260816..20261113", "20261114..20261201"}));
        QCOMPARE(m_t->dialogs.errors.size(), 1);
        // The 20 August draw from the first chunk is kept even though the second chunk failed.
        QCOMPARE(dates(), (QStringList{"2026-08-13", "2026-08-15", "2026-08-20"}));
        QVERIFY(form().state().shownDrawText().contains(QStringLiteral("20.08.26")));
    }

    // Picking 13 August makes the rebuild ask from the day after, 14 August. The rebuilt file
    // begins with a 1985-10-17 record followed only by fetched draws, so the 13 August draw is
    // gone.
    void rebuildStartsAfterThePickedDateAndKeepsABackup()
    {
        FeedServer feed;
        feed.answers[QStringLiteral("20260814")].body =
            array({feedDraw("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)"),
                   feedDraw("2026-08-15", "08 - 13 - 17 - 23 - 33 - 47 C(11) R(9)")});
        start(QDate(2026, 8, 22), QString());
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "ResultsFeed")->setText(feed.address());
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 13));
        // The pending answer "yes" confirms the rebuild question.
        m_t->dialogs.answers = {true};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn2")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        QCOMPARE(feed.requested, QStringList{QStringLiteral("20260814..20260822")});
        QCOMPARE(dates(), (QStringList{"1985-10-17", "2026-08-15", "2026-08-20"}));
        // The former file is kept as exactly one backup matching primitiva-*.dat.bak.
        QCOMPARE(QDir(m_home.path()).entryList({QStringLiteral("primitiva-*.dat.bak")}).size(), 1);
        QVERIFY(status0().startsWith(form().message(Msg::BackupKeptAs)));

        // A refused rebuild leaves the history as it was and says so.
        const QByteArray before = fileBytes(drawPath());
        // A 403 on the same range makes the second rebuild fail.
        feed.answers[QStringLiteral("20260814")] = {403, "text/html", "<html>no</html>", false};
        m_t->dialogs.answers = {true};
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 13));
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn2")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(m_t->dialogs.errors.size(), 1);
        // The error must say that the history is unchanged, and the byte comparison below confirms
        // it.
        QVERIFY(m_t->dialogs.errors.first().contains(form().message(Msg::HistoryUnchanged)));
        QCOMPARE(fileBytes(drawPath()), before);
    }

    // BitBtn21 fetches prize tables only, from the picked date 13 August to today 15 August. Draws
    // are compared with the stored ones but never written.
    void prizeTablesForStoredDrawsLeaveTheHistoryAlone()
    {
        FeedServer feed;
        // 15 Aug matches the stored draw; 13 Aug differs from it (reported, not stored).
        feed.answers[QStringLiteral("20260813")].body =
            array({feedDraw("2026-08-15", "08 - 13 - 17 - 23 - 33 - 47 C(11) R(9)"),
                   feedDraw("2026-08-13", "21 - 27 - 33 - 41 - 48 - 49 C(12) R(2)")});
        start(QDate(2026, 8, 15), QString());
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "ResultsFeed")->setText(feed.address());
        const QByteArray drawsBefore = fileBytes(drawPath());
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 13));
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn21")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        // The range runs from the picked day itself to today, without the day-after shift used by
        // the update.
        QCOMPARE(feed.requested, QStringList{QStringLiteral("20260813..20260815")});
        QCOMPARE(fileBytes(drawPath()), drawsBefore);
        const PrizeTables tables = readPrizeTables(prizePath().toStdString());
        QCOMPARE(tables.size(), std::size_t{2});
        // The fetched seven-row table replaces the single row that `init` wrote for 15 August.
        QCOMPARE(tables.at(dayNumber(2026, 8, 15)).size(), std::size_t{7}); // the fetched table
        // 13 August keeps its one-row table, because the feed's draw has complementario 12 where
        // the stored draw has 11.
        QCOMPARE(tables.at(dayNumber(2026, 8, 13)).size(), std::size_t{1}); // the one stored before
        // The count of 1 is the 15 August table only.
        QCOMPARE(status0(), form().message(Msg::PrizeTablesStored) + QStringLiteral(" 1"));
        QVERIFY(test::control<QLabel>(&form(), "StatusPanel1")
                    ->text()
                    .startsWith(form().message(Msg::FeedDrawDiffers)));
        // The differing draw is named with a four-digit year, 13.08.2026.
        QVERIFY(
            test::control<QLabel>(&form(), "StatusPanel1")->text().contains(QStringLiteral("13.08.2026")));
    }

    void theFeedIsAskedThroughTheProxy()
    {
        // tinyproxy on loopback; its log shows each request it passed on.
        QTemporaryDir folder;
        // The probe only finds a free port and closes it again; tinyproxy then binds to it, which
        // can fail if another process takes the port in between.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        const QString log = folder.filePath(QStringLiteral("tinyproxy.log"));
        QFile config(folder.filePath(QStringLiteral("tinyproxy.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // Listening and access are limited to loopback, Info level makes tinyproxy log each
        // request it passes on, and the pid file is kept in the temporary folder.
        config.write(QStringLiteral("Port %1\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 30\nLogLevel Info\n"
                                    "LogFile \"%2\"\nPidFile \"%3\"\n")
                         .arg(port)
                         .arg(log, folder.filePath(QStringLiteral("tinyproxy.pid")))
                         .toUtf8());
        config.close();
        QProcess proxy;
        // -d keeps tinyproxy in the foreground, so QProcess owns it and `terminate` stops it.
        proxy.start(QStringLiteral("tinyproxy"),
                    {QStringLiteral("-d"), QStringLiteral("-c"), config.fileName()});
        QVERIFY2(proxy.waitForStarted(), "tinyproxy is needed (tools/bootstrap installs it)");
        QTcpSocket ready;
        // Connection attempts of 100 ms are repeated for up to 5 s until the proxy accepts, so the
        // program does not start before the proxy is listening.
        QTRY_VERIFY_WITH_TIMEOUT(
            (ready.connectToHost(QHostAddress::LocalHost, port), ready.waitForConnected(100)), 5000);
        ready.close();

        FeedServer feed;
        feed.answers[QStringLiteral("20260816")].body =
            array({feedDraw("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)")});
        // The proxy host and port fields route the feed request through tinyproxy.
        start(QDate(2026, 8, 22), feed.address(), QStringLiteral("127.0.0.1"), QString::number(port));
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        QCOMPARE(dates().last(), QStringLiteral("2026-08-20"));
        // The proxy is stopped and waited for before its log is read.
        proxy.terminate();
        proxy.waitForFinished(5000);
        // A GET line carrying the full feed URL appears only when the request went through the
        // proxy, because clients send absolute URLs to a proxy.
        QVERIFY2(fileBytes(log).contains("GET " + feed.address().toLatin1()), fileBytes(log).constData());
    }
};

QTEST_MAIN(FeedWindowTest)
#include "feed_uitest.moc"
