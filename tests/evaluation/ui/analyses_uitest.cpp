// The history search and the two analyses from the window.

#include "app/programwindows.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawstrip.h"
#include "platform/qtconvert.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace primitiva;
using primitiva::test::record;

// Drives the main window through the search for draws with many hits and through the parameter and
// repeat analyses. The fixture's dialog double answers input prompts from the queued texts and
// Yes/No questions from the queued answers. It records each question, error and message, and the
// opener double records each file the program asks to open.
class AnalysesTest : public QObject, protected test::ProgramFixture {
    Q_OBJECT

private:
private slots:
    // One history for all tests, written once into the test home: each record holds the date, the
    // six numbers, the complementario and the reintegro.
    void initTestCase()
    {
        useHome();
        // Thursday, Saturday, Monday, Thursday, Saturday.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString())
            .rewrite({record(QDate(2026, 8, 6), {1, 2, 3, 4, 5, 6}, 7, 1),
                      record(QDate(2026, 8, 8), {1, 2, 3, 4, 5, 9}, 10, 2),
                      record(QDate(2026, 8, 10), {1, 2, 3, 4, 5, 6}, 7, 3),
                      record(QDate(2026, 8, 13), {11, 12, 13, 14, 15, 16}, 17, 4),
                      record(QDate(2026, 8, 15), {21, 22, 23, 24, 25, 26}, 27, 5)});
    }

    void init()
    {
        // Every test starts a fresh program on 20 August, with the stored statistics period
        // starting on 1 August.
        startProgram(QDate(2026, 8, 20),
                     [](test::TestSettingsStore& settings) {
                         settings.writeDate("DateTimePicker2", platform::toDayNumber(QDate(2026, 8, 1)));
                     },
                     {QStringLiteral("X")});
        // Row 1 plays 1 to 6: six hits on 6 and 10 August, five on 8 August, none on 13 and 15
        // August.
        const QStringList row{"1", "2", "3", "4", "5", "6"};
        for (int k = 0; k < 6; ++k)
            test::sheetField(test::part<TipSheetWidget>(&form()), 0, k)->setText(row[k]);
    }

    void cleanup() { stopProgram(); }

    void searchAsksAtEveryHitAndStopsOnNo()
    {
        // Minimum 5: the Thursday (6 hits) and the Saturday (5); never the Monday draw.
        m_t->dialogs.texts = {QStringLiteral("5")};
        // One Yes for each hit, so the search runs on to the end of the history.
        m_t->dialogs.answers = {true, true};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton4")->click();
        QVERIFY(waitForIdle());
        QCOMPARE(m_t->dialogs.questions.size(), 2);
        // Each question names the draw it found by its full date.
        QVERIFY(m_t->dialogs.questions[0].contains(QStringLiteral("06.08.2026   ")));
        QVERIFY(m_t->dialogs.questions[1].contains(QStringLiteral("08.08.2026   ")));
        // The last examined draw stays shown, with the rows' results against it.
        QVERIFY(test::part<DrawStrip>(&form())->drawText().contains(QStringLiteral("15.08.26")));
        // After the last draw is examined the sheet stands checked against 15 August, which shares
        // no number with row 1.
        QCOMPARE(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                            TipSheetWidget::RowControl::Hits, 0)
                     ->text(),
                 QStringLiteral("0"));

        // No at the first question: that draw stays shown.
        m_t->dialogs = {};
        // The dialogs were just reset, so the counts below start from zero.
        m_t->dialogs.texts = {QStringLiteral("6")};
        m_t->dialogs.answers = {false};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton4")->click();
        QVERIFY(waitForIdle());
        // No stops the search at once, so no second question comes.
        QCOMPARE(m_t->dialogs.questions.size(), 1);
        QVERIFY(test::part<DrawStrip>(&form())->drawText().contains(QStringLiteral("06.08.26")));
        QCOMPARE(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                            TipSheetWidget::RowControl::Hits, 0)
                     ->text(),
                 QStringLiteral("6"));

        // Not a number: an error, nothing searched.
        m_t->dialogs.texts = {QStringLiteral("viele")};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton4")->click();
        QVERIFY(waitForIdle());
        // The errors were cleared with the dialogs above, so this is the only one.
        QCOMPARE(m_t->dialogs.errors.size(), 1);
    }

    // However the search ends, the rows then show the sheet check against the draw the window
    // shows, and the draw strip that draw's full text: not the search's labels ("0" beside an
    // empty row) nor its short weekday.
    void searchEndsWithTheCheckOfTheShownDraw_data()
    {
        // texts answer the minimum-hits prompt; "<cancel>" stands for a cancelled prompt. answers
        // are the Yes/No replies in order.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("answers");
        QTest::newRow("Yes to every question") << QStringList{QStringLiteral("5")} << QList<bool>{true, true};
        QTest::newRow("No at the first question") << QStringList{QStringLiteral("5")} << QList<bool>{false};
        QTest::newRow("No at the second question")
            << QStringList{QStringLiteral("5")} << QList<bool>{true, false};
        // 7 is more hits than a row of six numbers can have, so no question is asked.
        QTest::newRow("nothing found") << QStringList{QStringLiteral("7")} << QList<bool>{};
        QTest::newRow("minimum question cancelled")
            << QStringList{QStringLiteral("<cancel>")} << QList<bool>{false, false};
    }

    void searchEndsWithTheCheckOfTheShownDraw()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, answers);
        test::languageAction(&form(), 3)->trigger(); // Español: the weekdays differ in length
        // Row 2 has no hit in the Thursday of 6 August, row 3 one, row 4 only the complementario.
        const QList<QStringList> rows{{"30", "31", "32", "33", "34", "35"},
                                      {"1", "31", "32", "33", "34", "35"},
                                      {"7", "31", "32", "33", "34", "35"}};
        // Rows 2 to 4 are filled and rows 5 to 12 stay empty, which would show any label the
        // search left beside an empty row.
        for (int r = 0; r < rows.size(); ++r)
            for (int k = 0; k < 6; ++k)
                test::sheetField(test::part<TipSheetWidget>(&form()), r + 1, k)->setText(rows[r][k]);
        // "<cancel>" becomes an empty optional, which the dialog double takes as a cancelled
        // prompt.
        for (const QString& text : texts)
            m_t->dialogs.texts.append(text == QLatin1String("<cancel>") ? std::nullopt
                                                                        : std::optional<QString>(text));
        m_t->dialogs.answers = answers;
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton4")->click();
        QVERIFY(waitForIdle());
        // A cancelled prompt or an empty result must not be reported as an error.
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));

        QStringList shown;
        for (int row = 0; row < kTipRows; ++row)
            shown.append(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                                    TipSheetWidget::RowControl::Hits, row)
                             ->text());
        const QString stripText = test::part<DrawStrip>(&form())->drawText();
        // What the sheet check against the shown draw writes, and the strip's text for it.
        form().tipSheet().checkSheet();
        form().drawHistory().refreshShownDrawText();
        QStringList checked;
        for (int row = 0; row < kTipRows; ++row)
            checked.append(test::sheetControl<QLabel>(test::part<TipSheetWidget>(&form()),
                                                      TipSheetWidget::RowControl::Hits, row)
                               ->text());
        QCOMPARE(shown, checked);
        // Empty rows show nothing after a check, not a hit count.
        for (int row = 4; row < 12; ++row)
            QCOMPARE(shown[row], QString());
        QCOMPARE(stripText, test::part<DrawStrip>(&form())->drawText());
        // The short Spanish weekdays the search uses for the Thursday and the Saturday.
        QVERIFY2(!stripText.startsWith(QStringLiteral("jue ")) &&
                     !stripText.startsWith(QStringLiteral("sáb ")),
                 qPrintable(stripText));
        // Back to the first language before the program stops.
        test::languageAction(&form(), 0)->trigger();
    }

    void parameterAnalysisWritesItsReport()
    {
        // The analysis starts from the picked draw date.
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 6));
        // Answers the lucky-number prompt.
        m_t->dialogs.texts = {QStringLiteral("4711")};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn9")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        const QString path = m_home.filePath(QStringLiteral("Test.txt"));
        // The report is Test.txt in the home folder, handed to the opener exactly once.
        QCOMPARE(m_t->opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QFile report(path);
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The report uses CRLF line ends: its first line is the title in the window's language,
        // the second a row of tab-separated fields.
        const QStringList lines = QString::fromUtf8(report.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines[0], form().message(Msg::ParameterAnalysisTitle));
        QVERIFY(lines[1].startsWith(QStringLiteral("0x\t=>\t")));
        // Once the run ends, the progress bar is hidden again and no long operation is left
        // running.
        QVERIFY(!test::control<QProgressBar>(&form(), "ProgressBar1")->isVisible());
        QVERIFY(!form().longOperationRunning());

        // A lucky number that is no number: message 34, no report.
        m_t->opener.opened.clear();
        m_t->dialogs.texts = {QStringLiteral("x")};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn9")->click();
        QVERIFY(waitForIdle());
        // The abort is the last message, and nothing is opened.
        QCOMPARE(m_t->dialogs.messages.last(), form().message(Msg::AnalysisAborted));
        QVERIFY(m_t->opener.opened.isEmpty());
    }

    void repeatAnalysisWritesItsReportOrStopsOnNo()
    {
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 6));
        // Six numbers never repeat seven times over, so the walk asks nothing and writes its RTF
        // report.
        m_t->dialogs.texts = {QStringLiteral("7")};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn19")->click();
        QVERIFY(waitForIdle());
        QVERIFY2(m_t->dialogs.errors.isEmpty(), qPrintable(m_t->dialogs.errors.join('\n')));
        const QString path = m_home.filePath(QStringLiteral("Test.rtf"));
        QCOMPARE(m_t->opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QFile report(path);
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The file begins with the RTF header.
        QVERIFY(report.readAll().startsWith("{\\rtf1"));
        QVERIFY(m_t->dialogs.questions.isEmpty());

        // Threshold 6: the Monday repeats the Thursday; No ends it without a report.
        m_t->opener.opened.clear();
        // Only 10 August repeats all six numbers of 6 August.
        m_t->dialogs.texts = {QStringLiteral("6")};
        m_t->dialogs.answers = {false};
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 6));
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn19")->click();
        QVERIFY(waitForIdle());
        // No at that single question ends the walk.
        QCOMPARE(m_t->dialogs.questions.size(), 1);
        QVERIFY(m_t->opener.opened.isEmpty());

        // Threshold 5 from the Saturday on: each question is asked over the draw it names in
        // the draw strip and the repeating draw's numbers in the sheet's first row.
        m_t->dialogs.questions.clear();
        m_t->dialogs.texts = {QStringLiteral("5")};
        m_t->dialogs.answers = {false};
        QString stripWhenAsked, rowWhenAsked;
        // Runs while the question is open, so it captures the strip and row 1 as they stand at
        // that moment.
        m_t->dialogs.whenAsked = [&] {
            stripWhenAsked = test::part<DrawStrip>(&form())->drawText();
            QStringList fields;
            const TipSheet sheet = test::part<TipSheetWidget>(&form())->texts();
            for (const std::string& field : sheet[0])
                fields.append(QString::fromStdString(field));
            rowWhenAsked = fields.join(QLatin1Char(','));
        };
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 8));
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn19")->click();
        QVERIFY(waitForIdle());
        // Unset before stripWhenAsked and rowWhenAsked go out of scope, since the callback holds
        // them by reference.
        m_t->dialogs.whenAsked = nullptr;
        QCOMPARE(m_t->dialogs.questions.size(), 1);
        QVERIFY2(stripWhenAsked.contains(QStringLiteral("06.08.26")), qPrintable(stripWhenAsked));
        QVERIFY2(m_t->dialogs.questions.first().contains(QStringLiteral("06.08.2026")),
                 qPrintable(m_t->dialogs.questions.first()));
        // Row 1 holds 8 August's numbers, five of which 6 August also drew.
        QCOMPARE(rowWhenAsked, QStringLiteral("1,2,3,4,5,9"));
    }

    void searchThatFindsNothingSaysSo()
    {
        // Row 1 is 1..6; the Thursday has six hits. Rows that never reach 7 hits: no question.
        m_t->dialogs.texts = {QStringLiteral("7")};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton4")->click();
        QVERIFY(waitForIdle());
        QVERIFY(m_t->dialogs.questions.isEmpty());
        // The status line ends with the minimum the search used.
        QCOMPARE(test::control<QLabel>(&form(), "StatusPanel0")->text(),
                 form().message(Msg::SearchFoundNothing) + QStringLiteral(" 7"));
    }

    void aReportNoProgramOpensNamesItsFolder()
    {
        // The opener double refuses to open the report.
        m_t->opener.refuse = true;
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 6));
        m_t->dialogs.texts = {QStringLiteral("7")};
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn19")->click();
        QVERIFY(waitForIdle());
        const QString path = m_home.filePath(QStringLiteral("Test.rtf"));
        // The report is written before opening is tried, so it exists even though it was not
        // opened.
        QVERIFY(QFile::exists(path));
        // A single message with the file's path and its folder, both in the platform's native
        // separators.
        QCOMPARE(m_t->dialogs.messages, QStringList{form().message(Msg::FileNotOpened) + QLatin1Char(' ') +
                                                    QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                                                    form().message(Msg::FileFolder) + QLatin1Char(' ') +
                                                    QDir::toNativeSeparators(m_home.path())});
    }

    void analysisCanBeStopped()
    {
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 6));
        // Lucky number 1.
        m_t->dialogs.texts = {QStringLiteral("1")};
        form().show();
        // The analysis runs in the worker; its stop button is the one command left enabled.
        test::control(test::part<DrawHistoryPage>(&form()), "BitBtn9")->click();
        // The click returns while the worker still runs.
        QVERIFY(form().longOperationRunning());
        QVERIFY(!test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton40")->isHidden());
        // The repeat analysis button stays disabled while this analysis runs.
        QVERIFY(!test::control(test::part<DrawHistoryPage>(&form()), "BitBtn19")->isEnabled());
        // Stops the worker; waitForIdle then lets the window settle.
        test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton40")->click();
        QVERIFY(waitForIdle());
        QVERIFY(!form().longOperationRunning());
        // The stop button is hidden again once the run is over.
        QVERIFY(test::control(test::part<DrawHistoryPage>(&form()), "SpeedButton40")->isHidden());
        QVERIFY(m_t->opener.opened.isEmpty()); // a stopped walk writes no report, and says so
        // The status line starts with the stopped message and a space, followed by more text.
        QVERIFY2(test::control<QLabel>(&form(), "StatusPanel0")
                     ->text()
                     .startsWith(form().message(Msg::AnalysisStopped) + QLatin1Char(' ')),
                 qPrintable(test::control<QLabel>(&form(), "StatusPanel0")->text()));
    }
};

QTEST_MAIN(AnalysesTest)
#include "analyses_uitest.moc"
