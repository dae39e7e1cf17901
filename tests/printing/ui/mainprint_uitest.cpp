// The slip print job and the portal hand-over from the main window, and the print-only start.

#include "app/programwindows.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "online/ui/internetpage.h"
#include "printing/ui/printsettingsdialog.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace primitiva;
using primitiva::test::record;
using primitiva::test::TestServices;

namespace {

// Answers every request with one status and body, and remembers the request lines.
class Gateway : public QObject {
public:
    // Listens on a port the system picks on localhost and answers each chunk it reads with one
    // fixed HTTP/1.1 response, then closes, so a request read in one piece adds one entry to
    // requests.
    Gateway(int status, QByteArray body) : m_status(status), m_body(std::move(body))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // Only the text before the first carriage return is kept, which is the request
                // line.
                requests.append(QString::fromLatin1(socket->readAll().split('\r').first()));
                // Content-Length together with Connection: close tells the client where the body
                // ends; the reason phrase is arbitrary.
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Length: " +
                              QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
        });
    }
    // Built from the port actually bound, with a trailing slash so the program can append its
    // path.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    QStringList requests;

private:
    QTcpServer m_server;
    int m_status;
    QByteArray m_body;
};

// Ends the next print settings dialog with `form5Result` once it is open, then closes the
// preview that follows "Drucken".
void endDialogs(int form5Result)
{
    // Parented to qApp so it outlives this function. The dialog opens modally only after the
    // caller has started the job, so the timer polls for it every 20 ms.
    auto* timer = new QTimer(qApp);
    // The shared counter ends the polling after 500 ticks, about 10 seconds, even if no dialog
    // appears.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, tries, form5Result] {
        if (++*tries > 500) {
            timer->deleteLater();
            return;
        }
        auto* printSettings = qobject_cast<PrintSettingsDialog*>(QApplication::activeModalWidget());
        if (!printSettings)
            return;
        timer->deleteLater();
        // Results other than Print close the dialog directly; Print clicks the button, so the job
        // runs as it would from the user.
        if (form5Result != PrintSettingsDialog::Print) {
            printSettings->done(form5Result);
            return;
        }
        test::control<QPushButton>(printSettings, "BitBtn2")->click();
        auto* preview = new QTimer(qApp);
        QObject::connect(preview, &QTimer::timeout, qApp, [preview] {
            QWidget* modal = QApplication::activeModalWidget();
            // Any modal widget other than the settings dialog counts as the preview, and this
            // timer keeps polling until one appears.
            if (modal && !qobject_cast<PrintSettingsDialog*>(modal)) {
                modal->close();
                preview->deleteLater();
            }
        });
        preview->start(20);
    });
    timer->start(20);
}

} // namespace

class MainPrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // The program's home becomes the temporary directory, so the draw file and saved pages
        // land there.
        qputenv("PRIMITIVA_HOME", m_home.path().toUtf8());
        // One draw is written before any test, so the windows have a draw file to read.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString())
            .rewrite({record(QDate(2026, 8, 20), {1, 9, 20, 22, 37, 45}, 2, 9)});
    }

    void printOnlyStartPrintsAndCloses()
    {
        const QString sheetFile = m_home.filePath(QStringLiteral("print.kzt"));
        QFile file(sheetFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1,2,3,4,5,6\r\n");
        file.close();
        TestServices t(QDate(2026, 8, 25));
        t.localizer.loadMessages("de");
        // "D" together with a sheet file asks for the print-only start.
        ProgramWindows windows(t.services(), {QStringLiteral("D"), sheetFile});
        endDialogs(PrintSettingsDialog::Print);
        windows.mainWindow().show();
        QTRY_VERIFY(windows.mainWindow().startSequenceDone());
        // The print-only start hides the window when it finishes; the longer timeout covers the
        // dialog and preview steps.
        QTRY_VERIFY_WITH_TIMEOUT(!windows.mainWindow().isVisible(), 10000);
        QVERIFY2(t.dialogs.errors.isEmpty(), qPrintable(t.dialogs.errors.join('\n')));
        // The job stored the slip number at print time, and the close stored the rest.
        QVERIFY(t.settings.readString("Losnummer").has_value());
        QCOMPARE(*t.settings.readString("Edit1"), std::string("1"));
        QVERIFY(t.settings.readString("Edit1F8").has_value());
    }

    void closeBoxHandsTheRowsToThePortal()
    {
        Gateway gateway(200, "https://portal.example/tipp?reihen=[KASTEN1];[KASTEN2]&anzahl=[Anzahl]");
        TestServices t(QDate(2026, 8, 25));
        t.localizer.loadMessages("de");
        ProgramWindows windows(t.services(), {QStringLiteral("X")});
        MainWindow& form = windows.mainWindow();
        // The start sequence is run directly instead of calling show, so no print-only job starts.
        form.runStartSequence();
        test::control<QLineEdit>(test::part<InternetPage>(&form), "GatewayServer")->setText(gateway.base());
        const QStringList row{"3", "11", "13", "15", "34", "35"};
        for (int k = 0; k < 6; ++k)
            test::sheetField(test::part<TipSheetWidget>(&form), 1, k)->setText(row[k]);
        endDialogs(PrintSettingsDialog::Cancel);
        // This button opens the print settings dialog before the hand-over; cancelling it still
        // lets the hand-over go ahead, as the single gateway request shows.
        test::control(test::part<TipSheetPage>(&form), "SpeedButton12")->click();
        // The gateway's answer is awaited in the window's worker.
        const auto waitForIdle = [&form] {
            return QTest::qWaitFor([&form] { return !form.longOperationRunning(); });
        };
        QVERIFY(waitForIdle());
        QVERIFY2(t.dialogs.errors.isEmpty(), qPrintable(t.dialogs.errors.join('\n')));
        QCOMPARE(gateway.requests,
                 QStringList{"GET /lotto/lotto.asp?Spiel=Primitiva&Wo=Lottoland&Tipps=8 HTTP/1.1"});
        QCOMPARE(t.opener.opened.size(), 1);
        // The gateway's body is used as an address template: the empty first row becomes ",,,,,",
        // the entered second row fills [KASTEN2], and [Anzahl] becomes 2.
        QCOMPARE(t.opener.opened.first().toString(),
                 QStringLiteral("https://portal.example/tipp?reihen=,,,,,;3,11,13,15,34,35&anzahl=2"));
        QCOMPARE(test::control<QLabel>(&form, "StatusPanel1")->text(),
                 QString::fromUtf8("Lottoland nicht geöffnet? => Linkseite aktivieren!"));

        // A notice page from the gateway is saved and shown inside the program, not opened.
        Gateway notice(503, "<html>Mitteilung: Wartung</html>");
        test::control<QLineEdit>(test::part<InternetPage>(&form), "GatewayServer")->setText(notice.base());
        t.opener.opened.clear();
        // Called directly, so no print settings dialog appears and endDialogs is not needed.
        form.printing().handOverToPortal();
        QVERIFY(waitForIdle());
        QVERIFY(t.opener.opened.isEmpty());
        // Each shown page is recorded as "file name|content", and the same page is also written to
        // the home directory.
        QCOMPARE(t.dialogs.pages,
                 QStringList{QStringLiteral("Meldung.htm|<html>Mitteilung: Wartung</html>")});
        QVERIFY(QFile::exists(m_home.filePath(QStringLiteral("Meldung.htm"))));

        // An error status without notice: the unavailability message.
        Gateway down(500, "Internal error");
        test::control<QLineEdit>(test::part<InternetPage>(&form), "GatewayServer")->setText(down.base());
        form.printing().handOverToPortal();
        QVERIFY(waitForIdle());
        // This case ends with a plain message rather than an error dialog.
        QVERIFY(t.dialogs.messages.last().startsWith(
            QString::fromUtf8("Abgabe-Service steht momentan nicht zur Verfügung.")));

        // Failures: nothing is opened, each ends with a clear message.
        Gateway notAnAddress(200, "javascript:alert(1)");
        // A port that was bound and then closed has nothing listening on it, so connecting is
        // refused and the error must name the host.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
        closed.close();
        const struct {
            QString base;
            QString says;
        } failures[] = {
            {notAnAddress.base(), QStringLiteral("Web-Adresse")},
            {refused, QStringLiteral("127.0.0.1")},
            {QString(), form.message(Msg::NoGateway)},
        };
        for (const auto& failure : failures) {
            test::control<QLineEdit>(test::part<InternetPage>(&form), "GatewayServer")->setText(failure.base);
            t.opener.opened.clear();
            t.dialogs.errors.clear();
            // Each pass needs its own endDialogs, because the timer deletes itself after handling
            // one dialog.
            endDialogs(PrintSettingsDialog::Cancel);
            test::control(test::part<TipSheetPage>(&form), "SpeedButton12")->click();
            QVERIFY(waitForIdle());
            // Every failure must produce exactly one error and must open nothing.
            QCOMPARE(t.dialogs.errors.size(), 1);
            QVERIFY2(t.dialogs.errors.first().contains(failure.says), qPrintable(t.dialogs.errors.first()));
            QVERIFY(t.opener.opened.isEmpty());
        }
    }
};

QTEST_MAIN(MainPrintTest)
#include "mainprint_uitest.moc"
