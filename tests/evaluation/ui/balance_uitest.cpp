// What the sheet's rows win beside each row, and the "Bilanz" window, against a small history
// and a hand-written prize file; every figure is worked out by hand below.

#include "app/balancecontroller.h"
#include "app/programwindows.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "evaluation/ui/balancewindow.h"
#include "online/ui/internetpage.h"
#include "platform/qtconvert.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace primitiva;
using primitiva::test::record;

namespace {

// Thursday 30 July lies before the period the window starts with (from 1 August).
// Thursday 13 August has a table without categories 1 to 4, Saturday 15 August none at all,
// Thursday 20 August (the latest draw, shown at the start) a full one.
const DrawSnapshot kHistory = {
    record(QDate(2026, 7, 30), {1, 2, 3, 4, 5, 6}, 7, 0),
    record(QDate(2026, 8, 13), {1, 9, 20, 22, 37, 45}, 2, 9),
    record(QDate(2026, 8, 15), {3, 8, 17, 44, 45, 46}, 47, 3),
    record(QDate(2026, 8, 20), {3, 8, 17, 21, 33, 40}, 5, 7),
};

// The prize table as CSV, with amounts in cents: 98765432 is 987.654,32 €. 13 August lists only
// categories 5 and R, 15 August nothing, 20 August every category.
const char kPrizeFile[] = "date,category,winners,amount\n"
                          "2026-08-13,5,90000,700\n"
                          "2026-08-13,R,700000,100\n"
                          "2026-08-20,E,1,98765432\n"
                          "2026-08-20,1,1,123456789\n"
                          "2026-08-20,2,3,4500000\n"
                          "2026-08-20,3,120,195821\n"
                          "2026-08-20,4,6000,3000\n"
                          "2026-08-20,5,100000,800\n"
                          "2026-08-20,R,800000,100\n";

// Against 20 August: six hits; five and the complementario; three hits; the same number twice
// (six hits by the hit check, but no bet). Against 15 August the first three rows have three
// hits each, against 13 August the third row.
const QStringList kRows[] = {
    {"3", "8", "17", "21", "33", "40"},
    {"3", "8", "17", "21", "33", "5"},
    {"3", "8", "17", "1", "9", "22"},
    {"3", "3", "8", "17", "21", "33"},
};

// The slip number whose seventh digit is the reintegro of 20 August.
const QString kSlipWithReintegro = QStringLiteral("1234567");

// Appends a space and the euro sign, the form the window gives amounts in German.
QString euro(const char* amount)
{
    return QString::fromUtf8(amount) + QString::fromUtf8(" \u20ac");
}

} // namespace

// Checks the prizes beside each sheet row and the balance window's figures, chart and messages.
// Every test starts from the same history, prize file, slip number and four rows.
class BalanceTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    TipSheetWidget& sheet() { return *test::part<TipSheetWidget>(&form()); }
    // The balance window is a child of the main window, not of the form.
    BalanceWindow& balanceWindow() { return *test::part<BalanceWindow>(&m_windows->mainWindow()); }
    QString figure(const char* name) { return test::control<QLabel>(&balanceWindow(), name)->text(); }

    // Rewrites the prize file in the test home from scratch; on failure the QVERIFY leaves only
    // this helper.
    void writePrizeFile(const QByteArray& text)
    {
        QFile file(m_home.filePath(QStringLiteral("primitiva-prizes.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Sets the window's period and computes the balance for it.
    void computeFor(QDate from, QDate to)
    {
        test::control<QDateEdit>(&balanceWindow(), "DateTimePickerVon")->setDate(from);
        test::control<QDateEdit>(&balanceWindow(), "DateTimePickerBis")->setDate(to);
        test::control(&balanceWindow(), "BerechnenButton")->click();
    }

private slots:
    void initTestCase()
    {
        useHome();
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString()).rewrite(kHistory);
    }

    void init()
    {
        // Written anew before each test, since some tests delete or damage it.
        writePrizeFile(kPrizeFile);
        startProgram(QDate(2026, 8, 25),
                     [](test::TestSettingsStore& settings) {
                         settings.writeDate("DateTimePicker2", platform::toDayNumber(QDate(2026, 8, 1)));
                         // Slip 1234567 makes the reintegro 7 of 20 August a match.
                         settings.writeString("Losnummer", kSlipWithReintegro.toStdString());
                     },
                     {QStringLiteral("X")});
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 6; ++k)
                test::sheetField(&sheet(), row, k)->setText(kRows[row][k]);
        // The rows carry hits and prizes from the start.
        form().tipSheet().checkSheet();
    }

    void cleanup() { stopProgram(); }

    void rowPrizesAtTheShownDraw_data()
    {
        QTest::addColumn<QString>("slipNumber");
        // Row 1 adds E, 1 and R: 987.654,32 + 1.234.567,89 + 1,00 = 2.222.223,21; row 2 is
        // 45.000,00 + 1,00, row 3 8,00 + 1,00, and row 4 is no bet and shows nothing.
        QTest::addColumn<QStringList>("prizes");
        // 20 August: E 987.654,32, 1 1.234.567,89, 2 45.000,00, 5 8,00, R 1,00.
        QTest::newRow("the slip's reintegro is drawn")
            << kSlipWithReintegro
            << QStringList{QString::fromUtf8("6+R \u00b7 ") + euro("2.222.223,21"),
                           QString::fromUtf8("5+C + R \u00b7 ") + euro("45.001,00"),
                           QString::fromUtf8("3 + R \u00b7 ") + euro("9,00"), QString()};
        // Digit 0 is not the drawn 7, so neither E nor R is won, only the number categories.
        QTest::newRow("another reintegro")
            << QStringLiteral("1234560")
            << QStringList{QString::fromUtf8("6 \u00b7 ") + euro("1.234.567,89"),
                           QString::fromUtf8("5+C \u00b7 ") + euro("45.000,00"),
                           QString::fromUtf8("3 \u00b7 ") + euro("8,00"), QString()};
        // Six characters have no seventh digit, so the prizes are those of another reintegro.
        QTest::newRow("a slip number too short")
            << QStringLiteral("123456")
            << QStringList{QString::fromUtf8("6 \u00b7 ") + euro("1.234.567,89"),
                           QString::fromUtf8("5+C \u00b7 ") + euro("45.000,00"),
                           QString::fromUtf8("3 \u00b7 ") + euro("8,00"), QString()};
    }
    void rowPrizesAtTheShownDraw()
    {
        QFETCH(QString, slipNumber);
        QFETCH(QStringList, prizes);
        form().state().setSlipNumber(slipNumber);
        // Checking again makes the prizes follow the new slip number.
        form().tipSheet().checkSheet();
        for (int row = 0; row < 4; ++row)
            QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, row)->text(),
                     prizes[row]);
        // The row with a number twice is checked, but is no bet.
        QVERIFY(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 3)
                    ->text()
                    .startsWith(QLatin1Char('6')));
        // Rows 5 to 12 are empty and show no prize.
        for (int row = 4; row < 12; ++row)
            QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, row)->text(),
                     QString());
        // The prize stands right after the row's hits, before the row's button.
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        for (int row = 0; row < 3; ++row) {
            const QRect hits =
                test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, row)->geometry();
            const QRect prize =
                test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, row)->geometry();
            const QRect button =
                test::control<QWidget>(&sheet(), ("Tipp" + std::to_string(row + 1) + "Edit").c_str())
                    ->geometry();
            // The prize starts at or after the hits' right edge, and leaves its full size hint
            // free before the row's button, so its text is not covered.
            QVERIFY(prize.left() >= hits.right());
            QVERIFY(button.left() >= prize.left() + test::sheetControl<QLabel>(
                                                        &sheet(), TipSheetWidget::RowControl::Prize, row)
                                                        ->sizeHint()
                                                        .width());
        }
    }

    void noPrizesWithoutAStoredTable()
    {
        // At 20 August row 1 shows a prize before another draw is picked.
        QVERIFY(
            !test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, 0)->text().isEmpty());
        // 15 August: three hits in the first three rows, but no stored table.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 15));
        // Shows 15 August: the hits stay, the prizes go, as that draw has no table.
        form().drawHistory().showDrawAtPickerDate();
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, row)->text(),
                     QStringLiteral("3"));
            QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, row)->text(),
                     QString());
        }
        // No prize file at all: no prizes at 20 August either.
        QVERIFY(QFile::remove(m_home.filePath(QStringLiteral("primitiva-prizes.csv"))));
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 20));
        form().drawHistory().showDrawAtPickerDate();
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 0)->text(),
                 QStringLiteral("6 + S"));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, 0)->text(),
                 QString());
        // Clearing the sheet clears the prizes with the rows.
        writePrizeFile(kPrizeFile);
        // With the file back, checking again restores the prize.
        form().tipSheet().checkSheet();
        QVERIFY(
            !test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, 0)->text().isEmpty());
        form().tipSheet().clearSheet();
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, 0)->text(),
                 QString());
    }

    void opensFromTheButtonAndTheMenuWithTheStatisticsPeriod()
    {
        QVERIFY(!balanceWindow().isVisible());
        // The window's period ends at the picked date and starts with the statistics period, here
        // 1 August.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 18));
        test::control(test::part<TipSheetPage>(&form()), "BilanzButton")->click();
        QVERIFY(balanceWindow().isVisible());
        // Not modal, so the main window stays usable beside it.
        QVERIFY(!balanceWindow().isModal());
        QCOMPARE(balanceWindow().startDate(), QDate(2026, 8, 1));
        QCOMPARE(balanceWindow().endDate(), QDate(2026, 8, 18));
        QCOMPARE(figure("ZiehungenWert"), QStringLiteral("2")); // 13 and 15 August
        balanceWindow().hide();

        // The menu takes the date picked at that moment, 25 August.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 25));
        auto* action = form().findChild<QAction*>(QStringLiteral("Bilanz1"));
        QVERIFY(action);
        action->trigger();
        QVERIFY(balanceWindow().isVisible());
        QCOMPARE(balanceWindow().endDate(), QDate(2026, 8, 25));
        // 13, 15 and 20 August.
        QCOMPARE(figure("ZiehungenWert"), QStringLiteral("3"));
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
    }

    // Each case gives the period, the bet price as typed, and the expected draws, stake, winnings,
    // net, whether the net is red, and the count of wins without a table. The first case stakes 3
    // draws × 3 bets × 1,00 = 9,00 for a net of 2.267.240,21 − 9,00.
    void figuresWorkedOutByHand_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<QString>("won");
        QTest::addColumn<QString>("net");
        QTest::addColumn<bool>("netRed");
        QTest::addColumn<int>("unknown");
        // Three bets (the fourth row is none). Known wins: 13 August row 3 category 5 (7,00);
        // 20 August row 1 E, 1, R (987.654,32 + 1.234.567,89 + 1,00), row 2 2, R (45.000,00 +
        // 1,00), row 3 5, R (8,00 + 1,00): 2.267.240,21 in all. 15 August: rows 1 to 3 win
        // category 5 without a table.
        QTest::newRow("the statistics period, 1 to 25 August")
            << QDate(2026, 8, 1) << QDate(2026, 8, 25) << "1,00" << 3 << euro("9,00") << euro("2.267.240,21")
            << euro("2.267.231,21") << false << 3;
        // 30 July adds a fourth draw: the stake grows to 4 × 3 × 1,00 = 12,00, but no row wins on
        // 30 July, so the winnings stay.
        QTest::newRow("first and last draw day both included")
            << QDate(2026, 7, 30) << QDate(2026, 8, 20) << "1,00" << 4 << euro("12,00")
            << euro("2.267.240,21") << euro("2.267.228,21") << false << 3;
        // 22,50 = 3 draws × 3 bets × 2,50; the typed euro sign does not stop the amount being
        // read.
        QTest::newRow("2,50 a bet, with the euro sign typed")
            << QDate(2026, 8, 1) << QDate(2026, 8, 25) << QString::fromUtf8("2,50 \u20ac") << 3
            << euro("22,50") << euro("2.267.240,21") << euro("2.267.217,71") << false << 3;
        // 14 to 19 August holds only 15 August: 3,00 staked, its three category-5 wins unpriced,
        // and the negative net shown red.
        QTest::newRow("only the draw without a table")
            << QDate(2026, 8, 14) << QDate(2026, 8, 19) << "1,00" << 1 << euro("3,00") << euro("0,00")
            << euro("-3,00") << true << 3;
        // 0.75 with a decimal point is read as well: 3 × 0,75 = 2,25 against row 3's 7,00; 15
        // August lies outside the period, so no win lacks a table.
        QTest::newRow("13 August alone, 0.75 a bet")
            << QDate(2026, 8, 13) << QDate(2026, 8, 13) << "0.75" << 1 << euro("2,25") << euro("7,00")
            << euro("4,75") << false << 0;
        // No draw: every amount is zero, and zero is not red.
        QTest::newRow("no draw in the period") << QDate(2026, 8, 21) << QDate(2026, 8, 25) << "1,00" << 0
                                               << euro("0,00") << euro("0,00") << euro("0,00") << false << 0;
    }
    void figuresWorkedOutByHand()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, price);
        QFETCH(int, draws);
        QFETCH(QString, stake);
        QFETCH(QString, won);
        QFETCH(QString, net);
        QFETCH(bool, netRed);
        QFETCH(int, unknown);
        // The bet price is typed into the field on the internet page.
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "Einsatz")->setText(price);
        form().balance().showBalanceWindow();
        computeFor(from, to);
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));

        QCOMPARE(figure("ZiehungenWert"), QString::number(draws));
        QCOMPARE(figure("TippsWert"), QStringLiteral("3"));
        QCOMPARE(figure("EinsatzWert"), stake);
        QCOMPARE(figure("GewonnenWert"), won);
        QCOMPARE(figure("ErgebnisWert"), net);
        const QColor netColour =
            test::control<QLabel>(&balanceWindow(), "ErgebnisWert")->palette().color(QPalette::WindowText);
        // Only a negative net is painted red.
        QCOMPARE(netColour == QColor(Qt::red), netRed);
        QCOMPARE(figure("OhneQuoteWert"),
                 form().message(Msg::WinsWithoutPrizeTable) + QLatin1Char(' ') + QString::number(unknown));
        // One chart point for each draw in the period.
        QCOMPARE(balanceWindow().chartPoints().size(), draws);
    }

    void theMessageLineFollowsTheLanguage()
    {
        form().balance().showBalanceWindow();
        // Switching to English rewrites the open window's labels at once, the count of unpriced
        // wins included.
        test::languageAction(&form(), 1)->trigger(); // English
        QCOMPARE(figure("OhneQuoteWert"), form().message(Msg::WinsWithoutPrizeTable) + QStringLiteral(" 3"));
        QVERIFY(figure("OhneQuoteWert").startsWith(QStringLiteral("Wins without")));
        QCOMPARE(test::control<QLabel>(&balanceWindow(), "ErgebnisLabel")->text(),
                 QStringLiteral("Net result:"));
        test::languageAction(&form(), 0)->trigger();
        QVERIFY(figure("OhneQuoteWert").startsWith(QStringLiteral("Gewinne ohne")));
    }

    void winsPerCategoryAndTheCourse()
    {
        form().balance().showBalanceWindow(); // 1 to 25 August
        const struct {
            const char* category;
            const char* count;
            const char* amount;
        } expected[] = {
            {"E", "1", "987.654,32"},
            {"1", "1", "1.234.567,89"},
            {"2", "1", "45.000,00"},
            {"3", "0", "0,00"},
            {"4", "0", "0,00"},
            // 13 August row 3 and 20 August row 3 known (7,00 + 8,00); three on 15 August unknown.
            {"5", "5", "15,00"},
            {"R", "3", "3,00"},
        };
        // Each category's count and amount labels are named after its letter, as AnzahlE and
        // BetragE.
        for (const auto& e : expected) {
            QCOMPARE(figure(("Anzahl" + std::string(e.category)).c_str()), QString::fromLatin1(e.count));
            QCOMPARE(figure(("Betrag" + std::string(e.category)).c_str()), euro(e.amount));
        }
        // The net after each draw: 7,00 - 3,00; then 3,00 less; then 2.267.233,21 more.
        const QList<QPointF> points = balanceWindow().chartPoints();
        QCOMPARE(points.size(), 3);
        // 13 August: 7,00 won less 3,00 staked.
        QCOMPARE(points[0].y(), 4.0);
        // 15 August: nothing priced is won and 3,00 is staked, so 4 − 3.
        QCOMPARE(points[1].y(), 1.0);
        // 20 August: 2.267.233,21 won less 3,00 staked, added to 1,00; QCOMPARE compares doubles
        // with a fuzzy tolerance.
        QCOMPARE(points[2].y(), 2267231.21);
        QVERIFY(points[0].x() < points[1].x() && points[1].x() < points[2].x());
        // x holds the draw's time in milliseconds since the epoch.
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(points[2].x())).date(), QDate(2026, 8, 20));

        // The date axis spans the period itself, not a day before its first draw.
        QCOMPARE(balanceWindow().chartFirstDay(), QDate(2026, 8, 1));
        QCOMPARE(balanceWindow().chartLastDay(), balanceWindow().endDate());
    }

    // The money axis writes amounts as the chosen language does: thousands separators and the
    // euro sign where that language puts them.
    void moneyAxisInTheLanguagesForm_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("pattern");
        // German groups with dots and writes the euro sign after a space or no-break space;
        // English writes it in front and groups with commas; neither pattern allows cents.
        QTest::newRow("German") << 0 << QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*[ \u00a0]€$");
        QTest::newRow("English") << 1 << QStringLiteral("^-?€\\d{1,3}(,\\d{3})*$");
    }

    void moneyAxisInTheLanguagesForm()
    {
        QFETCH(int, language);
        QFETCH(QString, pattern);
        test::languageAction(&form(), language)->trigger();
        form().balance().showBalanceWindow();
        // Computes for the period the window opens with, 1 to 25 August.
        test::control(&balanceWindow(), "BerechnenButton")->click();
        const QStringList labels = balanceWindow().moneyLabels();
        QVERIFY(labels.size() >= 2);
        const QRegularExpression shape(pattern);
        for (const QString& label : labels)
            QVERIFY2(shape.match(label).hasMatch(), qPrintable(label));
        // The largest amount is in the millions: its label has two separators.
        QVERIFY2(labels.last().count(language == 0 ? QLatin1Char('.') : QLatin1Char(',')) == 2,
                 qPrintable(labels.last()));
        test::languageAction(&form(), 0)->trigger();
    }

    void badInputGivesAMessage()
    {
        // A bet price that is no amount (the field takes none as typed; a settings file written
        // before it checked its fields can hold one): a message naming it, and no figures.
        form().balance().showBalanceWindow();
        // The figures computed on opening stand until a failed computation clears them.
        QCOMPARE(figure("ZiehungenWert"), QStringLiteral("3"));
        // Writes the setting directly, past the field's own check.
        form().state().settings().setValue(setting::kBetPrice, std::string("ein Euro"));
        test::control(&balanceWindow(), "BerechnenButton")->click();
        QCOMPARE(m_t->dialogs.errors.size(), 1);
        QCOMPARE(m_t->dialogs.errors.last(),
                 form().message(Msg::BetPriceNotAnAmount) + QStringLiteral(" \"ein Euro\""));
        // A failed computation leaves no figures and no chart behind.
        QCOMPARE(figure("ZiehungenWert"), QString());
        QCOMPARE(figure("ErgebnisWert"), QString());
        QCOMPARE(balanceWindow().chartPoints().size(), 0);

        // A damaged prize file: the rows show no prizes, the window names the file.
        test::control<QLineEdit>(test::part<InternetPage>(&form()), "Einsatz")
            ->setText(QStringLiteral("1,00"));
        // With a valid price again, the prize file's only row has the unknown category X.
        writePrizeFile("date,category,winners,amount\n2026-08-20,X,1,100\n");
        form().tipSheet().checkSheet();
        // The whole table is rejected, so no row shows a prize.
        for (int row = 0; row < 12; ++row)
            QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Prize, row)->text(),
                     QString());
        test::control(&balanceWindow(), "BerechnenButton")->click();
        // The second error comes from computing and names the prize file.
        QCOMPARE(m_t->dialogs.errors.size(), 2);
        QVERIFY(m_t->dialogs.errors.last().contains(QStringLiteral("primitiva-prizes.csv")));
        QCOMPARE(figure("GewonnenWert"), QString());
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves the sheet and the window, the
    // window in German and in Russian.
    void screenshots()
    {
        // Set to a folder, this saves the pictures there; without it the test is skipped.
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        form().grab().save(dir + QStringLiteral("/balance-sheet.png"));
        form().balance().showBalanceWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&balanceWindow()));
        // A short wait lets the window paint before it is grabbed.
        QTest::qWait(50);
        balanceWindow().grab().save(dir + QStringLiteral("/balance-window.png"));
        test::languageAction(&form(), 5)->trigger(); // Russian
        QTest::qWait(50);
        balanceWindow().grab().save(dir + QStringLiteral("/balance-window-ru.png"));
    }
};

QTEST_MAIN(BalanceTest)
#include "balance_uitest.moc"
