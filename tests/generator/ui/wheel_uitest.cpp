// The "System" dialog: reached from the "Lottotipp" page and the menu, it computes a system in
// a worker, shows its proof, bound and coverage, stops on request, and takes the rows over into
// the unlocked rows only.

#include "app/programwindows.h"
#include "app/wheelcontroller.h"
#include "draws/drawfile.h"
#include "common/randomsource.h"
#include "generator/ui/wheeldialog.h"
#include "common/messages.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace primitiva;
using primitiva::test::record;

namespace {

// The whole history is one draw, written in initTestCase for every slot.
const DrawSnapshot kHistory = {
    record(QDate(2026, 8, 20), {3, 8, 17, 21, 33, 40}, 5, 7),
};

// Twelve different rows, so that a row that was overwritten or emptied shows.
TipRow sheetRow(int row)
{
    // Field k of row r is 1 + (4r + k) mod 49: row 0 is 1..6, row 1 is 5..10, and row 11 wraps
    // around to 45,46,47,48,49,1, so every row differs from its neighbours.
    TipRow fields;
    for (int k = 0; k < kRowFields; ++k)
        fields[k] = std::to_string(1 + (row * 4 + k) % 49);
    return fields;
}

} // namespace

class WheelTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    TipSheetWidget& sheet() { return *test::part<TipSheetWidget>(&form()); }
    WheelDialog& dialog() { return *test::part<WheelDialog>(&m_windows->mainWindow()); }
    // The control type defaults to QAbstractButton, so buttons can be clicked without naming a
    // type.
    template <typename Control = QAbstractButton> Control* inDialog(const char* name)
    {
        return test::control<Control>(&dialog(), name);
    }
    // Only ever checks boxes, never unchecks them; clearing goes through KeineZahlenButton.
    void tick(const std::vector<int>& numbers)
    {
        for (int n : numbers)
            inDialog<QCheckBox>(("ZahlBox" + std::to_string(n)).c_str())->setChecked(true);
    }
    // Takes the guarantee as t, m, so "3 if 4" is setGuarantee(3, 4); GezogenSpin gets m and
    // TrefferSpin gets t.
    void setGuarantee(int t, int m)
    {
        inDialog<QSpinBox>("GezogenSpin")->setValue(m);
        inDialog<QSpinBox>("TrefferSpin")->setValue(t);
    }
    // Clicks compute, then polls running() for up to seconds × 1000 ms (20 s by default); it
    // returns false on a timeout.
    bool computeAndWait(int seconds = 20)
    {
        inDialog("BerechnenButton")->click();
        return QTest::qWaitFor([this] { return !dialog().running(); }, seconds * 1000);
    }
    // The list items read "n: a b c d e f", the form compared against the sheet after a take-over.
    QStringList resultRows()
    {
        QStringList rows;
        auto* list = inDialog<QListWidget>("SystemTipps");
        for (int i = 0; i < list->count(); ++i)
            rows.append(list->item(i)->text());
        return rows;
    }

private slots:
    void initTestCase()
    {
        useHome();
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString()).rewrite(kHistory);
    }

    void init()
    {
        // The program starts on 2026-08-25, after the single draw in the history.
        startProgram(QDate(2026, 8, 25), {}, {QStringLiteral("X")});
        // Filling all twelve rows means that any row the dialog overwrites or empties shows up.
        for (int row = 0; row < kTipRows; ++row)
            sheet().setRow(row, sheetRow(row));
        // Runs the sheet check once, so every row starts in the checked state with its sum filled.
        form().tipSheet().checkSheet();
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
    }

    void cleanup() { stopProgram(); }

    void fillsOnlyUnlockedRows()
    {
        // Two locked rows leave ten unlocked rows, and TippsSpin's maximum and value are both 12 −
        // 2 = 10.
        sheet().toggleLock(1);
        sheet().toggleLock(4);
        const TipSheet before = sheet().texts();

        test::control(test::part<TipSheetPage>(&form()), "SystemButton")->click();
        QVERIFY(dialog().isVisible());
        // At most the sheet's unlocked rows.
        QCOMPARE(inDialog<QSpinBox>("TippsSpin")->maximum(), 10);
        QCOMPARE(inDialog<QSpinBox>("TippsSpin")->value(), 10);
        // Take-over stays disabled until a result exists.
        QVERIFY(!inDialog("UebernehmenButton")->isEnabled());

        // Eight numbers, "3 if 3": four rows, the smallest there is.
        tick({2, 9, 14, 23, 31, 38, 42, 47});
        setGuarantee(3, 3);
        QVERIFY(computeAndWait());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        const QStringList rows = resultRows();
        QCOMPARE(rows.size(), 4);
        // 56 cases is the number of 3-number subsets of the eight ticked numbers (8·7·6 / 6 = 56),
        // each one checked.
        QCOMPARE(inDialog<QLabel>("BeweisWert")->text(),
                 QString::fromUtf8("Garantie bewiesen (56 Fälle geprüft)"));
        QVERIFY(inDialog<QLabel>("SchrankeWert")
                    ->text()
                    .startsWith(QString::fromUtf8(
                        "Untere Schranke: kein solches System hat weniger als 4 Tipps · kleinstmöglich")));
        QCOMPARE(inDialog<QLabel>("ErgebnisWert")->text(), QStringLiteral("System mit 4 Tipps"));
        // The coverage table: "3 if 3" is the guarantee; four of eight numbers drawn are all
        // in some row only when they leave out a pair (54 of 70 for this system, whichever it is).
        auto* table = inDialog<QTableWidget>("AbdeckungTabelle");
        // The vertical header shows that table row r is r + 2 drawn numbers (row 3 is "5
        // gezogen"), and the horizontal header shows that column c is c + 2 hits (column 4 is "6
        // Treffer"); so (1,1) is 3 drawn with 3 hits, and (0,1), 3 hits from 2 drawn, has no item.
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("100,0 %"));
        QCOMPARE(table->item(1, 1)->toolTip(),
                 QString::fromUtf8("wenn 3 Ihrer Zahlen gezogen werden: 3 Treffer in 100,0 % der Fälle"));
        QVERIFY(!table->item(0, 1));
        QCOMPARE(table->verticalHeaderItem(3)->text(), QStringLiteral("5 gezogen"));
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("6 Treffer"));

        // Take-over also closes the dialog.
        inDialog("UebernehmenButton")->click();
        QVERIFY(!dialog().isVisible());
        const TipSheet after = sheet().texts();
        // Rows 1, 3, 4 and 6 are the unlocked rows from the top; rows 2 and 5 stay.
        const int unlockedFromTop[] = {0, 2, 3, 5};
        for (int i = 0; i < 4; ++i) {
            QStringList fields;
            for (const std::string& field : after[unlockedFromTop[i]])
                fields.append(QString::fromStdString(field));
            // Result row i must equal the i-th unlocked sheet row, written as "i+1: " followed by
            // its fields joined by spaces.
            QCOMPARE(QString::number(i + 1) + QStringLiteral(": ") + fields.join(QLatin1Char(' ')), rows[i]);
            QVERIFY(!test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, unlockedFromTop[i])
                         ->text()
                         .isEmpty()); // checked as after an edit
        }
        // Locked rows keep their contents.
        QCOMPARE(after[1], before[1]);
        QCOMPARE(after[4], before[4]);
        // Rows 6 to 11 are unlocked but lie beyond the four results; the take-over empties them
        // and clears their sums.
        for (int row = 6; row < kTipRows; ++row) {
            QCOMPARE(after[row], TipRow{});
            QVERIFY(
                test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, row)->text().isEmpty());
        }
        // The take-over keeps the locks.
        QVERIFY(sheet().isLocked(1));
        QVERIFY(sheet().isLocked(4));
    }

    void theMenuOpensItAndTheSheetNumbersCanBeTicked()
    {
        // The sheet is emptied, then one full row (index 3) and one partial row (index 7, "5" and
        // "12") are filled.
        sheet().setTexts({});
        sheet().setRow(3, {"5", "11", "19", "27", "36", "44"});
        sheet().setRow(7, {"5", "12", "", "", "", ""});
        QAction* item = form().menuBar()->findChild<QAction*>(QStringLiteral("System1"));
        QVERIFY(item);
        item->trigger();
        QVERIFY(dialog().isVisible());
        inDialog("SheetNumbersButton")->click();
        // Every number on the sheet is ticked once, partial rows included: {5,11,19,27,36,44}
        // joined with {5,12} gives the seven sorted numbers shown.
        QCOMPARE(dialog().chosenNumbers(), (std::vector<int>{5, 11, 12, 19, 27, 36, 44}));
        QCOMPARE(inDialog<QLabel>("AnzahlWert")->text(), QStringLiteral("7"));
        // t cannot exceed m: the spinners push each other along.
        setGuarantee(3, 4);
        inDialog<QSpinBox>("TrefferSpin")->setValue(5);
        QCOMPARE(dialog().guarantee(), (WheelGuarantee{5, 5}));
        inDialog<QSpinBox>("GezogenSpin")->setValue(2);
        QCOMPARE(dialog().guarantee(), (WheelGuarantee{2, 2}));
        inDialog("KeineZahlenButton")->click();
        QVERIFY(dialog().chosenNumbers().empty());
        // Too few numbers: a message, no search.
        tick({1, 2, 3});
        inDialog("BerechnenButton")->click();
        QCOMPARE(m_t->dialogs.errors.size(), 1);
        QCOMPARE(m_t->dialogs.errors[0],
                 form().message(Msg::WheelNumberCount).replace(QStringLiteral("%1"), QStringLiteral("3")));
        QVERIFY(!dialog().running());
        inDialog("SchliessenButton")->click();
        QVERIFY(!dialog().isVisible());
        // Closing without take-over leaves the sheet's first field of row 3 as it was.
        QCOMPARE(sheet().texts()[3][0], std::string("5")); // closing takes nothing over
    }

    void everyRowLockedIsAMessage()
    {
        // With all twelve rows locked, the dialog does not open; only the WheelNoFreeRows message
        // appears.
        for (int row = 0; row < kTipRows; ++row)
            sheet().toggleLock(row);
        test::control(test::part<TipSheetPage>(&form()), "SystemButton")->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(m_t->dialogs.errors, QStringList{form().message(Msg::WheelNoFreeRows)});
    }

    void stopEndsTheSearchWithTheBestFound()
    {
        test::control(test::part<TipSheetPage>(&form()), "SystemButton")->click();
        std::vector<int> thirty;
        for (int n = 11; n <= 40; ++n)
            thirty.push_back(n);
        tick(thirty);
        // Thirty numbers 11..40 with "3 if 6" keep the search running, so the checks and the stop
        // click below happen during it.
        setGuarantee(3, 6);
        inDialog("BerechnenButton")->click();
        QVERIFY(dialog().running());
        QVERIFY(inDialog("StoppButton")->isEnabled());
        // While a search runs, compute and the number boxes are disabled.
        QVERIFY(!inDialog("BerechnenButton")->isEnabled());
        QVERIFY(!inDialog<QCheckBox>("ZahlBox1")->isEnabled());
        inDialog("StoppButton")->click();
        QVERIFY(QTest::qWaitFor([this] { return !dialog().running(); }, 20'000));
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        QVERIFY(!resultRows().isEmpty());
        // A stopped search still keeps its best system, with at most twelve rows, the sheet's
        // unlocked rows, since none are locked here.
        QVERIFY(resultRows().size() <= 12);
        QVERIFY(!inDialog<QLabel>("BeweisWert")->text().isEmpty());
        QCOMPARE(inDialog<QLabel>("SuchStatus")->text(), form().message(Msg::WheelStopped));
        QVERIFY(inDialog("UebernehmenButton")->isEnabled());

        // Closing while a search runs stops it first, then closes.
        inDialog("BerechnenButton")->click();
        QVERIFY(dialog().running());
        inDialog("SchliessenButton")->click();
        QVERIFY(QTest::qWaitFor([this] { return !dialog().isVisible(); }, 20'000));
        QVERIFY(!form().wheel().searching());
    }

    // The window computes what the command-line tool computes for the lucky number.
    void matchesTheCommandLineTool()
    {
        const QString cli = qEnvironmentVariable("PRIMITIVA_CLI");
        if (cli.isEmpty())
            QSKIP("PRIMITIVA_CLI not set");
        // Seed 4711 matches the tool's --seed 4711.
        programRandom().setSeed(4711);
        test::control(test::part<TipSheetPage>(&form()), "SystemButton")->click();
        // Eight numbers, "4 if 4": both stop at the lower bound, whatever the machine's speed.
        tick({4, 9, 15, 22, 28, 33, 41, 46});
        setGuarantee(4, 4);
        QVERIFY(computeAndWait());
        QProcess process;
        // --rows 12 matches the dialog's row limit with no rows locked.
        process.start(cli, {QStringLiteral("--defaults"), QStringLiteral("wheel"),
                            QStringLiteral("4,9,15,22,28,33,41,46"), QStringLiteral("--guarantee"),
                            QStringLiteral("4/4"), QStringLiteral("--rows"), QStringLiteral("12"),
                            QStringLiteral("--seed"), QStringLiteral("4711"), QStringLiteral("--seconds"),
                            QStringLiteral("60")});
        QVERIFY(process.waitForFinished(60'000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        const QStringList rows = resultRows();
        QVERIFY(!rows.isEmpty());
        // The tool's first lines equal the dialog's result rows; the next line reports the proof,
        // and 70 is the number of 4-number subsets of eight numbers (8·7·6·5 / 24).
        QCOMPARE(lines.mid(0, rows.size()), rows);
        QCOMPARE(rows.size(), 7);
        QCOMPARE(lines[rows.size()], QStringLiteral("guarantee 4/4 proven 70"));
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves the dialog with a result in German
    // and in Spanish.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        form().grab().save(dir + QStringLiteral("/wheel-sheet.png"));
        // Opens the dialog, ticks ten numbers, sets "3 if 4" and computes; the 50 ms wait lets the
        // result paint before the grab, and closing leaves the sheet ready for the next call.
        const auto shoot = [&](const QString& name) {
            test::control(test::part<TipSheetPage>(&form()), "SystemButton")->click();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog()));
            tick({3, 7, 12, 18, 21, 26, 30, 34, 39, 45});
            setGuarantee(3, 4);
            QVERIFY(computeAndWait());
            QTest::qWait(50);
            dialog().grab().save(dir + QStringLiteral("/") + name);
            inDialog("SchliessenButton")->click();
        };
        shoot(QStringLiteral("wheel-dialog-de.png"));
        test::languageAction(&form(), 3)->trigger(); // Spanish
        shoot(QStringLiteral("wheel-dialog-sp.png"));
        form().grab().save(dir + QStringLiteral("/wheel-sheet-sp.png"));
    }
};

// QTEST_MAIN builds the main function that runs the private slots; the moc include is needed for
// the Q_OBJECT class in this file.
QTEST_MAIN(WheelTest)
#include "wheel_uitest.moc"
