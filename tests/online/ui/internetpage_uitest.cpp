// The "Internet-Optionen" page checks each field as it is typed and keeps only valid texts.

#include "common/messages.h"
#include "common/messagetext.h"
#include "common/settingdefs.h"
#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"
#include "online/ui/internetpage.h"
#include "uitestsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace primitiva;

namespace {
// Fetches a message text by line number. The Msg values in the table are used as these line
// numbers.
QString note(int line)
{
    return QString::fromStdString(messageText(static_cast<std::size_t>(line)));
}
} // namespace

class InternetPageTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreCheckedAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // the field's text after typing
        QTest::addColumn<int>("noteLine");   // -1: no note
        QTest::addColumn<QString>("stored"); // after leaving the field, and what is saved

        // The feed's default value, which an invalid feed text falls back to when the field is
        // left.
        const QString feed = QStringLiteral("https://www.loteriasyapuestas.es/servicios/buscadorSorteos");
        // Letters are refused while typing, so the field stays empty and shows a note. Leaving it
        // restores the default, 80.
        QTest::newRow("port: letters cannot be typed") << "ProxyPortEdit"
                                                       << "abc"
                                                       << "" << int(Msg::PortFieldNote) << "80";
        // The minus sign is refused, while the digit is kept and accepted.
        QTest::newRow("port: no sign") << "ProxyPortEdit"
                                       << "-5"
                                       << "5" << -1 << "5";
        // 70000 can be typed but is above the port range, so it gets a note and falls back to 80.
        QTest::newRow("port: too high") << "ProxyPortEdit"
                                        << "70000"
                                        << "70000" << int(Msg::PortFieldNote) << "80";
        QTest::newRow("port: fine") << "ProxyPortEdit"
                                    << "3128"
                                    << "3128" << -1 << "3128";
        QTest::newRow("proxy: a name") << "ProxyHostEdit"
                                       << "proxy.example"
                                       << "proxy.example" << -1 << "proxy.example";
        // A host given with a scheme is flagged and falls back to an empty text.
        QTest::newRow("proxy: an address with a scheme") << "ProxyHostEdit"
                                                         << "http://proxy"
                                                         << "http://proxy" << int(Msg::HostFieldNote) << "";
        QTest::newRow("feed: a word") << "ResultsFeed"
                                      << "abc"
                                      << "abc" << int(Msg::AddressFieldNote) << feed;
        QTest::newRow("feed: no host") << "ResultsFeed"
                                       << "https:///x"
                                       << "https:///x" << int(Msg::AddressFieldNote) << feed;
        // Emptying the feed is valid, so there is no note and the empty text is stored.
        QTest::newRow("feed: empty turns it off") << "ResultsFeed"
                                                  << ""
                                                  << "" << -1 << "";
        QTest::newRow("file: a web address")
            << "ResultsFile"
            << "http://example.org/h.csv"
            << "http://example.org/h.csv" << -1 << "http://example.org/h.csv";
        QTest::newRow("server: blanks") << "DrawServer"
                                        << "http://a b/"
                                        << "http://a b/" << int(Msg::AddressFieldNote) << "";
        // Amounts use a decimal comma, and an invalid one falls back to "1,00".
        QTest::newRow("price: a word") << "Einsatz"
                                       << "ein Euro"
                                       << "ein Euro" << int(Msg::AmountFieldNote) << "1,00";
        QTest::newRow("price: an amount") << "Einsatz"
                                          << "2,50"
                                          << "2,50" << -1 << "2,50";
        // A negative fee falls back to "0,50".
        QTest::newRow("fee: negative") << "Edit81"
                                       << "-5"
                                       << "-5" << int(Msg::AmountFieldNote) << "0,50";
    }

    void fieldsAreCheckedAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, noteLine);
        QFETCH(QString, stored);
        SettingsModel settings;
        InternetPage page;
        page.bindSettings(settings);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* edit = test::control<QLineEdit>(&page, field.toLatin1().constData());
        edit->setFocus();
        // The field is cleared and typed into through key events, so the check that runs while
        // typing sees each character.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        // fieldNote gives an empty QString when the field has no note.
        QCOMPARE(page.fieldNote(edit), noteLine < 0 ? QString() : note(noteLine));
        // Leaving the field keeps only a valid text.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), stored);
        const SettingMap& values = settings.values();
        // Edit81 is stored under the key ZWEIPREIS, and every other field under its own object
        // name.
        QCOMPARE(QString::fromStdString(settingString(values, edit->objectName().toStdString() == "Edit81"
                                                                  ? "ZWEIPREIS"
                                                                  : edit->objectName().toStdString())),
                 stored);
    }

    // An invalid text still in the field when the settings are saved is not saved.
    void anInvalidTextIsNeverSaved()
    {
        SettingsModel settings;
        InternetPage page;
        page.bindSettings(settings);
        auto* feed = test::control<QLineEdit>(&page, "ResultsFeed");
        // The text is set directly, without key events, and it is not a web address, so the stored
        // feed must stay at its default.
        feed->setText(QString(5000, QLatin1Char('x')));
        QCOMPARE(feed->text().size(), 2048); // the cap
        const SettingMap& values = settings.values();
        QCOMPARE(settingString(values, "ResultsFeed"), settingString(defaultSettings(), "ResultsFeed"));
    }

    void tabFollowsThePageFromTopToBottom()
    {
        InternetPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const char* order[] = {"ProxyHostEdit", "ProxyPortEdit", "DrawServer", "ResultsFeed", "ResultsFile",
                               "GatewayServer", "Edit81",        "Edit82",     "Einsatz",     "CheckBox32"};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget* from = test::control<QWidget>(&page, order[i]);
            // As with the Tab key, widgets without tab focus and hidden widgets are passed over,
            // so labels between fields do not break the chain.
            QWidget* next = from->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible())
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QString::fromLatin1(order[i + 1]));
        }
    }
};

QTEST_MAIN(InternetPageTest)
#include "internetpage_uitest.moc"
