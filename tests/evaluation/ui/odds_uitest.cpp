// The sheet's exact odds: counted in a worker after each sheet check, shown under the sheet
// and in the "Bilanz" window with the expected return per euro from a hand-written prize file.

#include "app/oddscontroller.h"
#include "app/programwindows.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "evaluation/sheetodds.h"
#include "evaluation/ui/balancewindow.h"
#include "common/messages.h"
#include "platform/qtconvert.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace primitiva;
using primitiva::test::record;

namespace {

// In milliseconds, as the QTRY_*_WITH_TIMEOUT macros take it; they return as soon as the condition
// holds, so a large value costs nothing when the machine is quiet.
constexpr int kWait = 30000; // a count takes well under a second; the machine may be busy

// 30 July has no prize table; 13 and 20 August (the latest draw) have.
const DrawSnapshot kHistory = {
    record(QDate(2026, 7, 30), {1, 2, 3, 4, 5, 6}, 7, 0),
    record(QDate(2026, 8, 13), {1, 9, 20, 22, 37, 45}, 2, 9),
    record(QDate(2026, 8, 20), {3, 8, 17, 21, 33, 40}, 5, 7),
};

// Amounts are cents, since the expected-return check divides by 100. Category 1 of 20 August has
// no winners and E has no row at all, so both are listed as without winners. Category 5 appears on
// both days, and its mean is (700 + 800) / 2 = 750 cents.
const char kPrizeFile[] = "date,category,winners,amount\n"
                          "2026-08-13,5,90000,700\n"
                          "2026-08-13,R,700000,100\n"
                          "2026-08-20,1,0,0\n"
                          "2026-08-20,2,3,4500000\n"
                          "2026-08-20,3,120,195821\n"
                          "2026-08-20,4,6000,3000\n"
                          "2026-08-20,5,100000,800\n"
                          "2026-08-20,R,800000,100\n";

// The single row whose figure under the sheet is "53,7"; the two-row and twelve-row cases reuse
// it.
const QStringList kRow = {"3", "11", "17", "24", "38", "45"};

} // namespace

// init starts a fresh program and cleanup stops it, so rows and slip number never carry over from
// one test to the next.
class OddsTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    // Looked up anew on each call, so the references follow the program that
    // noReturnWithoutPrizeTables restarts mid-test.
    TipSheetWidget& sheet() { return *test::part<TipSheetWidget>(&form()); }
    TipSheetPage& page() { return *test::part<TipSheetPage>(&form()); }
    BalanceWindow& balanceWindow() { return *test::part<BalanceWindow>(&m_windows->mainWindow()); }

    // QStringList::value gives an empty string past the list's end, so a list shorter than six
    // clears the remaining fields of the row.
    void setRow(int row, const QStringList& numbers)
    {
        for (int k = 0; k < 6; ++k)
            test::sheetField(&sheet(), row, k)->setText(numbers.value(k));
    }
    // Fills the figure into the message of the current language, so the same figure can be
    // compared before and after a language switch.
    QString sheetOdds(const char* figure)
    {
        return form().message(Msg::SheetOdds).arg(QString::fromUtf8(figure));
    }

private slots:
    void initTestCase() { useHome(); }

    void init()
    {
        // Both files are written before startProgram so the program starts with them. Truncate
        // replaces what an earlier test left and restores the prize file that
        // noReturnWithoutPrizeTables deletes.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString()).rewrite(kHistory);
        QFile file(m_home.filePath(QStringLiteral("primitiva-prizes.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kPrizeFile);
        file.close();
        startProgram(QDate(2026, 8, 25), {}, {QStringLiteral("X")});
    }

    void cleanup() { stopProgram(); }

    void oddsUnderTheSheetFollowEachCheck()
    {
        // The empty sheet of the start.
        QTRY_COMPARE_WITH_TIMEOUT(page().oddsText(), form().message(Msg::SheetHasNoBets), kWait);

        setRow(0, kRow);
        form().tipSheet().checkSheet();
        // The count runs in a worker: the check returns before the figure changes.
        QCOMPARE(page().oddsText(), form().message(Msg::SheetHasNoBets));
        QTRY_COMPARE_WITH_TIMEOUT(page().oddsText(), sheetOdds("53,7"), kWait);

        // Twelve identical rows have the odds of one.
        for (int row = 1; row < 12; ++row)
            setRow(row, kRow);
        form().tipSheet().checkSheet();
        // Twelve identical rows leave the text at "53,7", so waiting on the text would pass at
        // once. Waiting for the count to end makes the comparison below read the new result.
        QTRY_VERIFY_WITH_TIMEOUT(!form().odds().counting(), kWait);
        QCOMPARE(page().oddsText(), sheetOdds("53,7"));

        // Another row, then a slip number with a reintegro digit: new counts.
        setRow(1, {"1", "2", "3", "4", "5", "6"});
        form().tipSheet().checkSheet();
        // The expected figures come from computeOdds itself. The flag is false while no slip
        // number is set, and true below once the slip number 1234567 gives a reintegro digit.
        const auto two = computeOdds({{3, 11, 17, 24, 38, 45}, {1, 2, 3, 4, 5, 6}}, false);
        QTRY_COMPARE_WITH_TIMEOUT(page().oddsText(), sheetOdds(oneInFigure(*two->any).c_str()), kWait);
        // No checkSheet follows: a change of the slip number alone must start a new count.
        form().state().setSlipNumber(QStringLiteral("1234567"));
        const auto withDigit = computeOdds({{3, 11, 17, 24, 38, 45}, {1, 2, 3, 4, 5, 6}}, true);
        QTRY_COMPARE_WITH_TIMEOUT(page().oddsText(), sheetOdds(oneInFigure(*withDigit->any).c_str()), kWait);
    }

    void balanceWindowShowsOddsAndTheExpectedReturn()
    {
        setRow(0, kRow);
        form().tipSheet().checkSheet();
        // Waiting on category 1 first lets the worker's count finish before the loop reads every
        // category without waiting.
        test::control(&page(), "BilanzButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(balanceWindow().oddsText('1'),
                                  form().message(Msg::OddsOneIn).arg(QStringLiteral("13.983.816")), kWait);
        // No slip number is set here, so E and R show as not winnable. Each other figure is
        // 13.983.816 divided by the category's count, e.g. 13.983.816 / 252 = 55.491,3 for
        // category 3.
        const struct {
            char category;
            const char* figure; // nullptr: not winnable without a reintegro digit
        } cases[] = {{'E', nullptr},   {'1', "13.983.816"}, {'2', "2.330.636"}, {'3', "55.491,3"},
                     {'4', "1.032,4"}, {'5', "56,7"},       {'R', nullptr},     {'A', "53,7"}};
        for (const auto& c : cases)
            QCOMPARE(balanceWindow().oddsText(c.category),
                     c.figure ? form().message(Msg::OddsOneIn).arg(QString::fromUtf8(c.figure))
                              : form().message(Msg::OddsNotWinnable));

        // Means over 13 and 20 August: 2 45.000 €, 3 1.958,21 €, 4 30 €, 5 7,50 €, R 1 €;
        // E and 1 had no winners.
        const double all = 13983816;
        // 6, 252, 13545 and 246820 are the category 2 to 5 counts behind the odds above
        // (13.983.816 / 246820 = 56,7). The products sum to 302.096.892 cents, and dividing by
        // 13.983.816 and then by 100 gives about 0,2160 per euro, shown with 4 decimals.
        const double perEuro = (6 * 4500000 + 252 * 195821 + 13545 * 3000 + 246820 * 750.0) / all / 100;
        const QString expected = form()
                                     .message(Msg::ExpectedReturn)
                                     .arg(QString::fromStdString(windowNumber(perEuro, 4)),
                                          QStringLiteral("13.08.2026"), QStringLiteral("20.08.2026")) +
                                 QLatin1Char('\n') + form().message(Msg::SameReturnForEverySheet) +
                                 QLatin1Char('\n') +
                                 form().message(Msg::CategoriesWithoutWinners).arg(QStringLiteral("E, 1"));
        // The first line carries the dates of the first and last draw with a prize table, so 30
        // July, which has none, is left out.
        QCOMPARE(balanceWindow().returnText(), expected);

        // Spanish: the figures in its words.
        form().switchLanguage(3);
        QCOMPARE(balanceWindow().oddsText('5'), form().message(Msg::OddsOneIn).arg(QStringLiteral("56,7")));
        QVERIFY2(balanceWindow().oddsText('5').startsWith(QStringLiteral("1 entre")),
                 qPrintable(balanceWindow().oddsText('5')));
        QVERIFY(page().oddsText().contains(QStringLiteral("1 entre 53,7")));
        // section keeps the message text before its first placeholder, so this check does not
        // depend on how the number is formatted.
        QVERIFY(balanceWindow().returnText().startsWith(
            form().message(Msg::ExpectedReturn).section(QLatin1Char('%'), 0, 0)));
        form().switchLanguage(0);
    }

    void noReturnWithoutPrizeTables()
    {
        // The running program was started with the prize file present, so it is stopped before the
        // removal and started again.
        stopProgram();
        QFile::remove(m_home.filePath(QStringLiteral("primitiva-prizes.csv")));
        startProgram(QDate(2026, 8, 25), {}, {QStringLiteral("X")});
        setRow(0, kRow);
        form().tipSheet().checkSheet();
        test::control(&page(), "BilanzButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(balanceWindow().returnText(),
                                  form().message(Msg::NoReturnWithoutPrizeTables), kWait);
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves the sheet and the "Bilanz" window.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        setRow(0, kRow);
        setRow(1, {"1", "2", "3", "4", "5", "6"});
        form().state().setSlipNumber(QStringLiteral("1234567"));
        form().tipSheet().checkSheet();
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        test::control(&page(), "BilanzButton")->click();
        // Grabbing waits until the count has ended, and the short qWait lets queued repaints reach
        // the widgets first.
        QTRY_VERIFY_WITH_TIMEOUT(!form().odds().counting(), kWait);
        QTest::qWait(100);
        form().grab().save(dir + QStringLiteral("/odds-sheet-de.png"));
        balanceWindow().grab().save(dir + QStringLiteral("/odds-bilanz-de.png"));
        form().switchLanguage(3);
        QTest::qWait(100);
        form().grab().save(dir + QStringLiteral("/odds-sheet-sp.png"));
        balanceWindow().grab().save(dir + QStringLiteral("/odds-bilanz-sp.png"));
        form().switchLanguage(0);
    }
};

QTEST_MAIN(OddsTest)
#include "odds_uitest.moc"
