// The tip generator from the window: parameters, the run, its stop, the list window, the
// lucky number; and the command-line tool computing the same sheet.

#include "app/programwindows.h"
#include "common/messages.h"
#include "common/randomsource.h"
#include "draws/csvimport.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "generator/ui/generatorpage.h"
#include "generator/ui/numberpickerdialog.h"
#include "platform/qtconvert.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"
#include <QDateEdit>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace primitiva;

class GeneratorTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
    // Returns the generator page found inside the form; the reference is only good while the
    // program started by init() is running, since cleanup() stops it after every slot.
    GeneratorPage& page() { return *test::part<GeneratorPage>(&form()); }
    // Flattens the tip sheet into one string per row, with the fields joined by commas, so an
    // empty row reads ",,,,," (six empty fields, five commas); the command-line tool prints rows
    // in this same shape, so whole lists can be compared.
    QStringList rows()
    {
        QStringList list;
        for (const TipRow& row : test::part<TipSheetWidget>(&form())->texts()) {
            QStringList fields;
            for (const std::string& field : row)
                fields.append(QString::fromStdString(field));
            list.append(fields.join(','));
        }
        return list;
    }

private slots:
    void initTestCase()
    {
        // The home folder has to exist before the history file is written into it, and every
        // slot's program reads that file.
        useHome();
        // The history comes from a CSV file whose path the environment supplies; the open is
        // verified so that a missing or unset path fails here, once, instead of in every later
        // slot.
        QFile csv(qEnvironmentVariable("PRIMITIVA_HISTORY_CSV"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Merging into an empty snapshot ({}) leaves exactly the parsed draws, which rewrite then
        // stores as primitiva.dat in the home folder, the same file the tool gets through --home.
        auto draws = parseResultsCsv(csv.readAll().toStdString());
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString())
            .rewrite(mergeDraws({}, draws).records);
    }

    void init()
    {
        // Each slot gets a freshly started program on 2026-09-01, so locks, seeds and control
        // values from one slot never reach the next.
        startProgram(QDate(2026, 9, 1), {}, {QStringLiteral("X")});
        // Any error dialog raised at start is reported in full; later comparisons on a program
        // that failed to start would mean nothing.
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
    }

    void cleanup() { stopProgram(); }

    void parametersFollowTheControls()
    {
        // A fresh start shows the defaults: the parameters read from the controls equal a
        // default-constructed GeneratorParams.
        QCOMPARE(form().generator().generatorParams(), GeneratorParams{});
        // The parameters are read from the controls each time: CheckBox8 shows up as forcePair,
        // Edit37 as sumMin and the sheet page's tip count as tipCount.
        test::control<QCheckBox>(&page(), "CheckBox8")->setChecked(true);
        test::control<QSpinBox>(&page(), "Edit37")->setValue(100);
        test::part<TipSheetPage>(&form())->setTipCount(3);
        const GeneratorParams params = form().generator().generatorParams();
        QVERIFY(params.forcePair);
        QCOMPARE(params.sumMin, 100);
        QCOMPARE(params.tipCount, 3);
        // The spinners keep their ranges, and the settings store gets every parameter.
        test::control<QSpinBox>(&page(), "Edit42")->setValue(9);
        // Typing 9 leaves 6, because the spin box clamps a value to its maximum.
        QCOMPARE(test::control<QSpinBox>(&page(), "Edit42")->value(), 6);
        // Closing the form is what writes the settings; the keys read next hold the values set
        // above, true, 100 and 3.
        form().close();
        QCOMPARE(*m_t->settings.readBool("Chekcbox8"), true);
        QCOMPARE(*m_t->settings.readInt("UpDown1"), 100);
        QCOMPARE(*m_t->settings.readInt("UpDown8"), 3);
    }

    // The window and the command-line tool compute the same sheet for the same lucky number.
    void runMatchesTheCommandLineTool()
    {
        const QString cli = qEnvironmentVariable("PRIMITIVA_CLI");
        if (cli.isEmpty())
            QSKIP("PRIMITIVA_CLI not set");
        // Pins the picked date to the day the tool receives through --set
        // DateTimePicker1=2026-09-01, so that both work on the same history.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 9, 1));
        // Queues "4711" as the answer to the next text dialog; SpeedButton13 asks for the lucky
        // number, and the status panel then repeats it after the LuckyNumberSet message.
        m_t->dialogs.texts = {QStringLiteral("4711")};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton13")->click();
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel1")->text(),
                 form().message(Msg::LuckyNumberSet) + QStringLiteral(" 4711"));
        // BitBtn4 starts the run; waitForIdle returns once the long operation has ended.
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel1")->text(),
                 form().message(Msg::ComputationDone));
        // After the run, the button caption is back to "Tipps &berechnen"; during a run it reads
        // StopCaption instead.
        QCOMPARE(test::part<TipSheetPage>(&form())->generateCaption(), QStringLiteral("Tipps &berechnen"));
        QCOMPARE(test::control<QTabWidget>(&form(), "PageControl1")->currentWidget(),
                 test::part<TipSheetPage>(&form()));
        // With the default parameters, index 7 is filled and index 8 is empty, so the run fills
        // the first eight rows only.
        const QStringList computed = rows();
        QVERIFY(!computed[7].startsWith(','));
        QCOMPARE(computed[8], QStringLiteral(",,,,,"));
        // A filled sum label on the first row shows that the computed rows went through the
        // sheet's check.
        QVERIFY(!test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                            TipSheetWidget::RowControl::Sum, 0)
                     ->text()
                     .isEmpty());

        QProcess process;
        // Same home folder, defaults, date and lucky number as the window, so both must produce
        // the same sheet.
        process.start(cli, {QStringLiteral("--home"), m_home.path(), QStringLiteral("--defaults"),
                            QStringLiteral("--set"), QStringLiteral("DateTimePicker1=2026-09-01"),
                            QStringLiteral("tips"), QStringLiteral("--seed"), QStringLiteral("4711")});
        QVERIFY(process.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The tool's first twelve lines are the sheet rows in the same comma form as rows(); index
        // 13 holds its closing "result done".
        QCOMPARE(lines.mid(0, 12), computed);
        QCOMPARE(lines[13], QStringLiteral("result done"));
    }

    // With locked rows as well: the window's closing sheet check sorts them, and the tool
    // prints them so.
    void lockedRowsMatchTheCommandLineTool()
    {
        const QString cli = qEnvironmentVariable("PRIMITIVA_CLI");
        if (cli.isEmpty())
            QSKIP("PRIMITIVA_CLI not set");
        // The numbers are unsorted on purpose: after the run, 44,3,17,9,28,36 must read
        // 3,9,17,28,36,44, which proves the sheet check sorted them.
        const QStringList row2{"44", "3", "17", "9", "28", "36"};
        const QStringList row5{"21", "5", "47", "31", "13", "2"};
        // Indices 1 and 4 count from 0; they are rows 2 and 5 of the --lock argument given to the
        // tool below.
        for (int k = 0; k < 6; ++k) {
            test::sheetField(test::part<TipSheetWidget>(&form()), 1, k)->setText(row2[k]);
            test::sheetField(test::part<TipSheetWidget>(&form()), 4, k)->setText(row5[k]);
        }
        // Clicking a row's Lock label toggles that row's lock.
        QTest::mouseClick(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                                     TipSheetWidget::RowControl::Lock, 1),
                          Qt::LeftButton);
        QTest::mouseClick(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                                     TipSheetWidget::RowControl::Lock, 4),
                          Qt::LeftButton);
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 9, 1));
        // Seed 7 matches --seed 7 given to the tool.
        programRandom().setSeed(7);
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        const QStringList shown = rows();
        QCOMPARE(shown[1], QStringLiteral("3,9,17,28,36,44"));
        QCOMPARE(shown[4], QStringLiteral("2,5,13,21,31,47"));

        QFile sheet(m_home.filePath(QStringLiteral("locked.kzt")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        // The sheet file has five CRLF-ended lines: rows 1, 3 and 4 are empty (",,,,,") and rows 2
        // and 5 hold the unsorted numbers, so the tool must sort them itself to match the window.
        sheet.write(",,,,,\r\n" + row2.join(',').toUtf8() + "\r\n,,,,,\r\n,,,,,\r\n" +
                    row5.join(',').toUtf8() + "\r\n");
        sheet.close();
        QProcess process;
        process.start(cli, {QStringLiteral("--home"), m_home.path(), QStringLiteral("--defaults"),
                            QStringLiteral("--set"), QStringLiteral("DateTimePicker1=2026-09-01"),
                            QStringLiteral("tips"), QStringLiteral("--seed"), QStringLiteral("7"),
                            QStringLiteral("--sheet"), sheet.fileName(), QStringLiteral("--lock"),
                            QStringLiteral("2,5")});
        QVERIFY(process.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The tool's first twelve lines must equal the window's sheet, locked rows included and
        // sorted the same way.
        QCOMPARE(lines.mid(0, 12), shown);
    }

    void lockedRowsAndTipCount()
    {
        const QStringList locked{"1", "2", "3", "4", "5", "6"};
        for (int k = 0; k < 6; ++k)
            test::sheetField(test::part<TipSheetWidget>(&form()), 4, k)->setText(locked[k]);
        QTest::mouseClick(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                                     TipSheetWidget::RowControl::Lock, 4),
                          Qt::LeftButton);
        // With tip count 3 and index 4 locked, the three computed rows fill indices 0 to 2; the
        // locked row stays at 4 and does not count as one of the three, and indices 3 and 5 stay
        // empty.
        test::part<TipSheetPage>(&form())->setTipCount(3);
        // A fixed seed makes the run repeatable.
        programRandom().setSeed(1);
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        const QStringList sheet = rows();
        for (int row : {0, 1, 2})
            QVERIFY2(!sheet[row].startsWith(','), qPrintable(sheet.join(' ')));
        QCOMPARE(sheet[3], QStringLiteral(",,,,,"));
        QCOMPARE(sheet[4], QStringLiteral("1,2,3,4,5,6"));
        QCOMPARE(sheet[5], QStringLiteral(",,,,,"));
    }

    void reversedRangesAreRefusedWhereTheyAreTyped()
    {
        const GeneratorParams defaults{};
        const struct {
            const char* edit;
            int typed;
            const char* other;
            int otherValue;
            int kept; // the typed spinner's value afterwards
        } cases[] = {
            {"Edit38", 150, "Edit37", 200, 200}, // row sums: the maximum is held by the minimum
            {"Edit37", 250, "Edit38", 240, 240}, // and the minimum by the maximum
            {"Edit88", 5, "Edit39", 2, 2},       // minimum overlap held by the maximum overlap
            {"Edit39", 0, "Edit88", 1, 1},       // and the other way round
            {"Edit89", 6, "Edit90", 2, 4},       // minimum even numbers leave room for the odd ones
        };
        // In each case a reversed value typed into one spinner is refused against its partner's
        // value, and the partner itself never moves; for example, typing 150 into Edit38 while
        // Edit37 holds 200 leaves 200.
        for (const auto& c : cases) {
            // Resetting every control to the defaults first keeps one case's limits from holding
            // the next case's spinners.
            page().showParams(defaults);
            // The partner is set before the typed value, because the refusal is judged against the
            // value the partner already holds.
            test::control<QSpinBox>(&page(), c.other)->setValue(c.otherValue);
            test::control<QSpinBox>(&page(), c.edit)->setValue(c.typed);
            QCOMPARE(test::control<QSpinBox>(&page(), c.edit)->value(), c.kept);
            QCOMPARE(test::control<QSpinBox>(&page(), c.other)->value(), c.otherValue);
        }
        // A record with both ends beyond the shown ones is shown whole.
        GeneratorParams wide = defaults;
        wide.sumMin = 250;
        wide.sumMax = 270;
        page().showParams(defaults);
        // Narrows the row sums to 100..120 first, so that both ends of the record shown next
        // (250..270) lie above the shown maximum.
        test::control<QSpinBox>(&page(), "Edit38")->setValue(120);
        test::control<QSpinBox>(&page(), "Edit37")->setValue(100);
        // If sumMin were applied on its own against the shown maximum of 120, the rule from the
        // cases above would hold it at 120; reading back 250 and 270 shows that the record is
        // taken as a whole.
        page().showParams(wide);
        QCOMPARE(page().params(defaults).sumMin, 250);
        QCOMPARE(page().params(defaults).sumMax, 270);
    }

    void stopRequestAndClose()
    {
        // Conditions no row can meet and a huge budget: only the stop ends the run.
        test::control<QSpinBox>(&page(), "Edit38")->setValue(279);
        test::control<QSpinBox>(&page(), "Edit37")->setValue(279);
        // Edit55 is the budget; 30000 together with the unreachable sum of 279 means only the stop
        // can end the run.
        test::control<QSpinBox>(&page(), "Edit55")->setValue(30000);
        // The timer is armed before the run starts, so it fires 50 ms into the run; it checks the
        // running state, the disabled PageControl2 and the StopCaption, then clicks BitBtn4 again,
        // which during a run stops it. A failing QVERIFY here only leaves the lambda, but the
        // failure is still recorded.
        QTimer::singleShot(50, this, [this] {
            QVERIFY(form().longOperationRunning());
            QVERIFY(
                !test::control<QTabWidget>(test::part<GeneratorPage>(&form()), "PageControl2")->isEnabled());
            QCOMPARE(test::part<TipSheetPage>(&form())->generateCaption(), form().message(Msg::StopCaption));
            test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        });
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        QVERIFY(!form().longOperationRunning());
        QVERIFY(test::control<QTabWidget>(test::part<GeneratorPage>(&form()), "PageControl2")->isEnabled());
        // A stopped run writes nothing: no row met the conditions, so the first row stays empty.
        QCOMPARE(rows()[0], QStringLiteral(",,,,,"));
        // The status reads ComputationDone after a stop as well.
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel1")->text(),
                 form().message(Msg::ComputationDone));
        QCOMPARE(test::part<TipSheetPage>(&form())->generateCaption(), QStringLiteral("Tipps &berechnen"));

        // Closing the window during a run stops the run first, then closes.
        form().show();
        QTimer::singleShot(50, this, [this] { form().close(); });
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        // QTRY_VERIFY keeps polling until the close, which was deferred by the stop, has hidden
        // the window.
        QTRY_VERIFY(!form().isVisible());
        // A stored UpDown1 shows that the close took its normal path, the one that writes the
        // settings.
        QVERIFY(m_t->settings.readInt("UpDown1").has_value());
    }

    void impossibleRunsEndCleanly()
    {
        // Only preferred numbers and no preference: the pool cannot complete a row.
        test::control<QCheckBox>(&page(), "CheckBox15")->setChecked(true);
        test::control<QCheckBox>(&page(), "CheckBox10")->setChecked(false);
        test::control<QCheckBox>(&page(), "CheckBox14")->setChecked(false);
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        // Exactly one error, PoolTooSmall; after it, the caption, the enabled check and the
        // stopped state show that the failed run restored the window.
        QCOMPARE(m_t->dialogs.errors, QStringList{form().message(Msg::PoolTooSmall)});
        QCOMPARE(test::part<TipSheetPage>(&form())->generateCaption(), QStringLiteral("Tipps &berechnen"));
        QVERIFY(form().state().checkEnabled());
        QVERIFY(!form().longOperationRunning());

        // A locked row that is not six numbers: a message naming the row, nothing computed.
        test::control<QCheckBox>(&page(), "CheckBox15")->setChecked(false);
        // Index 2 gets the single number "7" and is then locked, a locked row that is not six
        // numbers.
        test::sheetField(test::part<TipSheetWidget>(&form()), 2, 0)->setText(QStringLiteral("7"));
        QTest::mouseClick(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                                     TipSheetWidget::RowControl::Lock, 2),
                          Qt::LeftButton);
        // Cleared so that the count of 1 below covers only this run.
        m_t->dialogs.errors.clear();
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(m_t->dialogs.errors.size(), 1);
        // The message names "3", the row number counted from 1 for index 2.
        QVERIFY2(m_t->dialogs.errors.first().contains(QStringLiteral("3")),
                 qPrintable(m_t->dialogs.errors.first()));
        QCOMPARE(rows()[0], QStringLiteral(",,,,,"));
        QVERIFY(!form().longOperationRunning());
    }

    void listWindowCancelAndRecompute()
    {
        // With CheckBox20 checked, the run opens the NumberPickerDialog before computing.
        test::control<QCheckBox>(&page(), "CheckBox20")->setChecked(true);
        NumberPickerDialog& dialog = *test::part<NumberPickerDialog>(&m_windows->mainWindow());
        int shownWithPool = 0;
        QWidget* pageUnderList = nullptr;
        // When the dialog appears, the handler records the page lying under it, counts the checked
        // boxes CheckBox1..CheckBox49, and then cancels.
        test::whenShown(&dialog, [&] {
            pageUnderList = test::control<QTabWidget>(&form(), "PageControl1")->currentWidget();
            for (int n = 1; n <= 49; ++n)
                shownWithPool +=
                    test::control<QCheckBox>(&dialog, ("CheckBox" + std::to_string(n)).c_str())->isChecked();
            test::control<QPushButton>(&dialog, "BitBtn2")->click(); // cancel: no row is computed
        });
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        // At least six checked numbers: the list offered is large enough for one row.
        QVERIFY(shownWithPool >= 6);
        QCOMPARE(pageUnderList, test::part<TipSheetPage>(&form())); // not the diagram of the last pool step
        QCOMPARE(rows()[0], QStringLiteral(",,,,,"));
        QVERIFY(!form().longOperationRunning());

        // "&Rechnen" with only 1..6 checked: every computed row is 1..6 (the sheet-wide
        // limits then stop the second row).
        test::whenShown(&dialog, [&] {
            WeightList weights{};
            for (int n = 1; n <= 49; ++n)
                weights[n - 1] = {n <= 6, n <= 6 ? "1" : ""};
            dialog.setWeights(weights);
            test::control<QPushButton>(&dialog, "BitBtn3")->click();
        });
        for (const char* name :
             {"CheckBox18", "CheckBox4", "CheckBox5", "CheckBox23", "CheckBox9", "CheckBox28", "CheckBox34"})
            test::control<QCheckBox>(&page(), name)->setChecked(false);
        // Edit37 is sumMin; 21 is the sum of 1 to 6 (1+2+3+4+5+6), so the only row the list allows
        // is not refused for its sum.
        test::control<QSpinBox>(&page(), "Edit37")->setValue(21);
        test::control<QSpinBox>(&page(), "Edit55")->setValue(1);
        test::control(test::part<TipSheetPage>(&form()), "BitBtn4")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(rows()[0], QStringLiteral("1,2,3,4,5,6"));
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves the four parameter pages.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        test::control<QTabWidget>(&form(), "PageControl1")
            ->setCurrentWidget(test::part<GeneratorPage>(&form()));
        // Saves each of the four PageControl2 tabs as berechnung0.png to berechnung3.png; the 30
        // ms wait lets the tab repaint before it is grabbed.
        for (int i = 0; i < 4; ++i) {
            test::control<QTabWidget>(&page(), "PageControl2")->setCurrentIndex(i);
            QTest::qWait(30);
            form().grab().save(QStringLiteral("%1/berechnung%2.png").arg(dir).arg(i));
        }
        test::control<QTabWidget>(&form(), "PageControl1")
            ->setCurrentWidget(test::part<TipSheetPage>(&form()));
        QTest::qWait(30);
        form().grab().save(dir + QStringLiteral("/lottotipp.png"));
        // The diagrams on the published history.
        const struct {
            StatisticKind kind;
            const char* name;
        } diagrams[] = {{StatisticKind::NumberFrequency, "frequency"},
                        {StatisticKind::NumberOverdue, "overdue"},
                        {StatisticKind::Pairs, "pairs"},
                        {StatisticKind::RowSum, "rowsum"}};
        // Each statistic is shown on the loaded history and then grabbed into history-<name>.png.
        for (const auto& d : diagrams) {
            form().statistics().showStatistic(d.kind, true);
            QTest::qWait(30);
            form().grab().save(QStringLiteral("%1/history-%2.png").arg(dir, QLatin1String(d.name)));
        }
    }
};

// QTEST_MAIN builds the main function that creates the application and runs every private slot;
// the moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GeneratorTest)
#include "generator_uitest.moc"
