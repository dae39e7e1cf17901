// The diagrams on the "Diagramm" page, started from the buttons of every page.

#include "app/programwindows.h"
#include "common/messages.h"
#include "common/settingsstore.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawstrip.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "stats/ui/barchart.h"

#include "platform/userdialogs.h"
#include "stats/ui/barchart.h"
#include "stats/ui/chartpage.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"
#include <algorithm>
#include <numeric>
#include <random>

#include <QAbstractAxis>
#include <QChart>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace primitiva;
using primitiva::test::record;

// Each test gets a fresh ProgramWindows that init builds over a four-draw file in a temporary
// home, and cleanup destroys it; the localizer, dialogs and other services are members, so they
// persist across tests.
class DiagramTest : public QObject {
    Q_OBJECT

private:
    // initTestCase points PRIMITIVA_HOME here, and init rewrites primitiva.dat in this directory
    // before every test.
    QTemporaryDir m_home;
    platform::FixedClock m_clock{QDate(2026, 8, 25)};
    // Records error dialogs instead of showing them; init clears it, and tests check that errors
    // stays empty.
    platform::ScriptedDialogs m_dialogs;
    platform::RecordingOpener m_opener;
    platform::RecordingSoundPlayer m_sound;
    test::TestSettingsStore m_settings;
    // Message files are read from the directory in PRIMITIVA_SOURCE_DATA, with a slash appended.
    Localizer m_localizer{{qEnvironmentVariable("PRIMITIVA_SOURCE_DATA") + QLatin1Char('/')}};
    // Held by pointer so that each test can build a new set of windows after the draw file is
    // written and tear it down in cleanup.
    std::unique_ptr<ProgramWindows> m_windows;

    MainWindow& form() { return m_windows->mainWindow(); }
    // The BarChart inside the ChartPage of the main window; every check reads this one view.
    const BarChart& chart() { return *test::part<BarChart>(test::part<ChartPage>(&form())); }

private slots:
    void initTestCase()
    {
        // Must be set before init builds any ProgramWindows, which initTestCase guarantees because
        // it runs first.
        qputenv("PRIMITIVA_HOME", m_home.path().toUtf8());
        // Expected texts come from form().message, so they follow whichever language is loaded;
        // the verdict test also formats numbers the German way.
        m_localizer.loadMessages("de");
    }

    void init()
    {
        // Drops errors recorded during the previous test so that the checks in this one see only
        // their own.
        m_dialogs = {};
        // Thursday, Saturday, Monday, Thursday; the Monday draw counts only with both
        // weekday switches on.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString())
            .rewrite({record(QDate(2026, 8, 6), {10, 11, 12, 13, 14, 15}, 16, 3),
                      record(QDate(2026, 8, 8), {2, 3, 5, 20, 30, 40}, 7, 3),
                      record(QDate(2026, 8, 10), {1, 2, 3, 4, 5, 6}, 49, 9),
                      record(QDate(2026, 8, 13), {21, 22, 23, 24, 44, 48}, 1, 0)});
        m_windows = std::make_unique<ProgramWindows>(
            AppServices{m_clock, m_dialogs, m_opener, m_localizer, m_sound, m_settings},
            QStringList{QStringLiteral("X")});
        // A start before the first draw lets all four draws count, even though the start date is
        // exclusive.
        test::part<ChartPage>(&form())->setStatisticsStart(QDate(2026, 8, 1));
        // Showing the frequency diagram is part of the start sequence;
        // startShowsTheFrequencyDiagram checks what it leaves behind.
        form().runStartSequence();
        QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));
    }

    void cleanup() { m_windows.reset(); }

    void startShowsTheFrequencyDiagram()
    {
        QCOMPARE(chart().categories().size(), 49);
        QCOMPARE(chart().categories().first(), QStringLiteral("1"));
        // Index 1 is number 2, which appears in the second and third draws.
        QCOMPARE(chart().values()[1], 2.0);  // 2 in two draws
        QCOMPARE(chart().values()[48], 1.0); // 49 as complementario
        QCOMPARE(chart().valueMin(), 0.0);
        QCOMPARE(chart().valueMax(), 2.0);
        // Primes red, the other numbers green.
        QVERIFY(chart().redBars()[1] && chart().redBars()[46] && !chart().redBars()[0] &&
                !chart().redBars()[48]);
        const QString title = chart().bottomTitle();
        // Title layout: the title, then the draw count, then the mean row sum, joined by fixed
        // runs of spaces.
        QVERIFY2(title.startsWith(form().message(Msg::FrequencyTitle) + QStringLiteral("     ") +
                                  form().message(Msg::Draws) + QStringLiteral(": 4    ")),
                 qPrintable(title));
        QVERIFY(title.endsWith(form().message(Msg::MeanRowSum) +
                               QStringLiteral(": 94"))); // (75 + 100 + 21 + 182) / 4 = 94.5, halves to even
        // Starting leaves the tip sheet page in front, even though the chart has been filled.
        QCOMPARE(test::control<QTabWidget>(&form(), "PageControl1")->currentWidget(),
                 test::part<TipSheetPage>(&form()));
    }

    void buttonsOfEveryPage()
    {
        // For each button: the number of bars, the message number that must appear in the bottom
        // title, and the message used for the value axis title.
        struct Case {
            QAbstractButton* button;
            int bars;
            int title;
            int valueTitle;
        } cases[] = {
            {test::control(test::part<DrawHistoryPage>(&form()), "Button5"), 49, 28, Msg::OverdueAxisTitle},
            {test::control(test::part<ChartPage>(&form()), "SpeedButton33"), 10, 3, Msg::CountAxisTitle},
            {test::control(test::part<DrawHistoryPage>(&form()), "Button8"), 10, 38, Msg::OverdueAxisTitle},
            {test::control(test::part<DrawHistoryPage>(&form()), "Button2"), 48, 9, Msg::CountAxisTitle},
            {test::control(test::part<DrawHistoryPage>(&form()), "Button3"), 47, 11, Msg::CountAxisTitle},
            {test::control(test::part<DrawHistoryPage>(&form()), "Button4"), 49, 15, Msg::CountAxisTitle},
            {test::control(test::part<DrawHistoryPage>(&form()), "Button9"), 7, 44, Msg::CountAxisTitle},
            {test::control(test::part<DrawHistoryPage>(&form()), "Button10"), 7, 46, Msg::CountAxisTitle},
            {test::control(test::part<DrawHistoryPage>(&form()), "Button11"), 7, 48, Msg::CountAxisTitle},
            {test::control(test::part<TipSheetPage>(&form()), "Button6"), 49, 29, Msg::CountAxisTitle},
        };
        for (const auto& c : cases) {
            // Puts the first page in front again so that the check below proves this click brought
            // the chart page forward.
            test::control<QTabWidget>(&form(), "PageControl1")->setCurrentIndex(0);
            // Raises errors if the draw file cannot be read, and the check below catches them.
            c.button->click();
            QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));
            QCOMPARE(chart().categories().size(), c.bars);
            QVERIFY2(chart().bottomTitle().contains(form().message(c.title)),
                     qPrintable(chart().bottomTitle()));
            QCOMPARE(chart().valueTitle(), form().message(c.valueTitle));
            QCOMPARE(test::control<QTabWidget>(&form(), "PageControl1")->currentWidget(),
                     test::part<ChartPage>(&form()));
        }
    }

    // With CheckBox16 off, only the two Thursday draws count, so the draw count becomes 2.
    void weekdaySwitchesAndWindow()
    {
        // Thursday draws only: the Monday and Saturday draws drop out.
        test::part<DrawStrip>(&form())
            ->findChild<QCheckBox*>(QStringLiteral("CheckBox16"))
            ->setChecked(false);
        test::control(test::part<DrawHistoryPage>(&form()), "Button2")->click();
        // Index 9 is the pair starting at 10, taken from the first Thursday draw.
        QCOMPARE(chart().values()[9], 1.0);  // 10-11 from 6 August
        QCOMPARE(chart().values()[0], 0.0);  // 1-2 only on the Monday
        QCOMPARE(chart().values()[20], 1.0); // 21-22
        QVERIFY(chart().bottomTitle().startsWith(form().message(Msg::Draws) + QStringLiteral(": 2")));

        // The start date is exclusive for the groups: from 6 August on, that draw is out.
        test::part<DrawStrip>(&form())->findChild<QCheckBox*>(QStringLiteral("CheckBox16"))->setChecked(true);
        // The start date equals the first Thursday's date; because the start is exclusive, that
        // draw drops out and the Monday draw, with the pair 1-2, counts again.
        test::part<ChartPage>(&form())->setStatisticsStart(QDate(2026, 8, 6));
        test::control(test::part<DrawHistoryPage>(&form()), "Button2")->click();
        QCOMPARE(chart().values()[9], 0.0);
        QCOMPARE(chart().values()[0], 1.0);
    }

    void rowSumsAndTipDistribution()
    {
        // Although this button sits on the chart page, the tip sheet page stays in front, as the
        // check below requires.
        test::control(test::part<ChartPage>(&form()), "SpeedButton900")->click();
        QCOMPARE(chart().categories().first(), QStringLiteral("21"));
        QCOMPARE(chart().categories().last(), QStringLiteral("182"));
        // One bar per possible sum between the smallest and largest row sums, including both ends.
        QCOMPARE(chart().categories().size(), 182 - 21 + 1);
        QCOMPARE(test::control<QTabWidget>(&form(), "PageControl1")->currentWidget(),
                 test::part<TipSheetPage>(&form()));

        TipSheetWidget& sheet = *test::part<TipSheetWidget>(&form());
        // 7 appears in both rows and 8 in one, which gives the counts checked at indices 6 and 7.
        const QStringList row1{"7", "8", "9", "10", "11", "12"}, row2{"7", "20", "21", "22", "23", "24"};
        for (int k = 0; k < 6; ++k) {
            test::sheetField(&sheet, 0, k)->setText(row1[k]);
            test::sheetField(&sheet, 1, k)->setText(row2[k]);
        }
        // The tip distribution is built from the sheet fields, not from the draw file.
        test::control(test::part<TipSheetPage>(&form()), "Button6")->click();
        QCOMPARE(chart().values()[6], 2.0);
        QCOMPARE(chart().values()[7], 1.0);
        QCOMPARE(chart().values()[0], 0.0);
        QCOMPARE(chart().valueMax(), 2.0);
    }

    // The bottom labels never touch, whatever the diagram and the width: the row sums' 260
    // keys get a label every few round keys, the 49 numbers stand upright or side by side.
    void axisLabelsNeverTouch_data()
    {
        // 4 diagrams times 6 sizes give 24 data rows; the last size pairs a narrow window with a
        // large font.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("firstKey");
        QTest::addColumn<int>("lastKey");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("pointSize");
        const struct {
            const char* name;
            StatisticKind kind;
            int first, last;
        } diagrams[] = {{"row sums", StatisticKind::RowSum, 21, 279},
                        {"row sums of a short window", StatisticKind::RowSum, 21, 182},
                        {"numbers", StatisticKind::NumberFrequency, 1, 49},
                        {"reintegros", StatisticKind::ReintegroFrequency, 0, 9}};
        const struct {
            int width;
            qreal pointSize;
        } sizes[] = {{420, 9}, {760, 9}, {1100, 13.5}, {1500, 18}, {2300, 27}, {600, 18}};
        for (const auto& d : diagrams)
            for (const auto& size : sizes)
                QTest::addRow("%s at %d px, %g pt", d.name, size.width, size.pointSize)
                    << static_cast<int>(d.kind) << d.first << d.last << size.width << size.pointSize;
    }

    void axisLabelsNeverTouch()
    {
        QFETCH(int, kind);
        QFETCH(int, firstKey);
        QFETCH(int, lastKey);
        QFETCH(int, width);
        QFETCH(qreal, pointSize);
        Statistic statistic;
        statistic.kind = static_cast<StatisticKind>(kind);
        // Values cycle from 3 to 9 (key % 7 + 3), so every bar has a height below the max of 9.
        for (int key = firstKey; key <= lastKey; ++key)
            statistic.values.push_back({key, key % 7 + 3});
        statistic.max = 9;
        BarChart view;
        QFont font = view.font();
        font.setPointSizeF(pointSize);
        view.setFont(font);
        // Height is kept at two thirds of the width.
        view.resize(width, width * 2 / 3);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.showStatistic(statistic, QStringLiteral("Quersumme"), QStringLiteral("Anzahl"));
        // A second width on the way, as a resized window gives it.
        view.resize(width / 2, width / 3);
        QTest::qWait(20);
        view.resize(width, width * 2 / 3);
        QTest::qWait(50);

        const QList<BarChart::AxisLabel> labels = view.bottomLabels();
        QVERIFY(labels.size() >= 2);
        // Label positions are in value coordinates; mapToPosition converts them to pixels against
        // the first series.
        auto* series = view.chart()->series().at(0);
        const QFontMetricsF metrics(view.chart()->axes(Qt::Horizontal).at(0)->labelsFont());
        for (qsizetype i = 1; i < labels.size(); ++i) {
            const qreal left = view.chart()->mapToPosition({labels[i - 1].position, 0}, series).x();
            const qreal right = view.chart()->mapToPosition({labels[i].position, 0}, series).x();
            // Horizontal labels need half of each label's width plus 2 px between their centres.
            // Rotated labels need only one line height.
            const qreal needed = view.bottomLabelAngle() == 0
                                     ? (metrics.horizontalAdvance(labels[i - 1].text) +
                                        metrics.horizontalAdvance(labels[i].text)) /
                                               2 +
                                           2
                                     : metrics.height();
            QVERIFY2(right - left >= needed,
                     qPrintable(QStringLiteral("%1 and %2 are %3 px apart, %4 px needed")
                                    .arg(labels[i - 1].text, labels[i].text)
                                    .arg(right - left)
                                    .arg(needed)));
        }
        // The labelled keys read as a scale: equal steps.
        if (labels.size() > 2)
            QCOMPARE(labels[2].position - labels[1].position, labels[1].position - labels[0].position);
    }

    // The red bars of the primes have a legend in the chosen language; other diagrams none.
    void primesLegend()
    {
        // The localizer is shared by all tests, so the language is set back to German at the end.
        m_localizer.loadMessages("sp");
        test::control(test::part<ChartPage>(&form()), "SpeedButton200")->click();
        const auto* legend = test::control<QLabel>(test::part<ChartPage>(&form()), "PrimesLegend");
        // The prime diagram has red bars, and the legend is shown along with them.
        QVERIFY(chart().redBars().contains(true));
        QVERIFY(chart().primesLegendShown());
        QVERIFY2(legend->text().contains(QStringLiteral("Números primos")), qPrintable(legend->text()));
        test::control(test::part<ChartPage>(&form()), "SpeedButton900")->click();
        // Switching to the row-sum diagram hides the legend.
        QVERIFY(!chart().primesLegendShown());
        m_localizer.loadMessages("de");
    }

    // Round ticks; counts from 0; frequencies from a step below their smallest value, so that
    // the smallest bar always shows.
    void valueAxisLeavesRoomForTheSmallestBar()
    {
        // Builds a statistic with keys 1 to n and takes min and max from the values; an empty list
        // would not work here, because min_element and max_element would return end.
        const auto statistic = [](StatisticKind kind, std::vector<int> values) {
            Statistic s;
            s.kind = kind;
            for (std::size_t i = 0; i < values.size(); ++i)
                s.values.push_back({static_cast<int>(i + 1), values[i]});
            s.min = *std::min_element(values.begin(), values.end());
            s.max = *std::max_element(values.begin(), values.end());
            return s;
        };
        const struct {
            const char* name;
            Statistic statistic;
            // Expected low, high and step. For example, 481..560 gives 470..560 in steps of 10,
            // and 480 also gives 470, because a value on a tick needs the tick below it.
            AxisRange range;
        } cases[] = {
            {"frequencies around 500",
             statistic(StatisticKind::NumberFrequency, {481, 560, 519}),
             {470, 560, 10}},
            {"a frequency on a tick", statistic(StatisticKind::NumberFrequency, {480, 560}), {470, 560, 10}},
            {"frequencies from nothing", statistic(StatisticKind::NumberFrequency, {0, 2, 1}), {0, 2, 1}},
            {"reintegro frequencies", statistic(StatisticKind::ReintegroFrequency, {1, 19, 7}), {0, 20, 5}},
            {"overdue", statistic(StatisticKind::NumberOverdue, {3, 27}), {0, 30, 5}},
            {"odd numbers per draw", statistic(StatisticKind::Odd, {3, 1500, 50}), {0, 1600, 200}},
            {"all zero", statistic(StatisticKind::Primes, {0, 0}), {0, 1, 1}},
        };
        for (const auto& c : cases) {
            const AxisRange range = valueAxisRange(c.statistic);
            QVERIFY2(range == c.range, qPrintable(QStringLiteral("%1: %2..%3 step %4")
                                                      .arg(QLatin1String(c.name))
                                                      .arg(range.low)
                                                      .arg(range.high)
                                                      .arg(range.step)));
            // Each nonzero value lies strictly above the low end, so no bar has zero height.
            for (const auto& v : c.statistic.values)
                QVERIFY(v.value == 0 || v.value > range.low);
        }
    }

    // Every diagram that counts draws shows what a fair draw gives (a band and a line, one
    // step per bar) and a verdict under the chart; four draws are too few for one.
    void fairBandAndVerdictOfEveryCountingDiagram()
    {
        const struct {
            const char* button;
            int draws;
        } cases[] = {{"SpeedButton200", 4}, {"SpeedButton9", 4}, {"SpeedButton33", 3}, {"SpeedButton34", 4},
                     {"SpeedButton1", 4},   {"SpeedButton3", 4}, {"SpeedButton2", 4},  {"SpeedButton900", 4}};
        for (const auto& c : cases) {
            test::control(test::part<ChartPage>(&form()), c.button)->click();
            const int bars = static_cast<int>(chart().categories().size());
            // Two points per bar, one at each edge, draw the band and the line as steps.
            QCOMPARE(chart().bandUpper().size(), 2 * bars);
            QCOMPARE(chart().bandLower().size(), 2 * bars);
            QCOMPARE(chart().expectedLine().size(), 2 * bars);
            QCOMPARE(test::part<ChartPage>(&form())->verdict(),
                     form().message(Msg::FairnessTooFewDraws).arg(c.draws).arg(30));
        }
        for (const char* button : {"Button9", "Button10", "Button11"}) {
            test::control(test::part<DrawHistoryPage>(&form()), button)->click();
            // The prime, odd and even diagrams have 7 bars, so 14 points.
            QCOMPARE(chart().bandUpper().size(), 14);
        }
        // Number frequency: 4 draws x 7/49 expected, the range 0 to 2.
        test::control(test::part<ChartPage>(&form()), "SpeedButton200")->click();
        // The line starts at the left edge of the first bar; 4 draws times 7 of 49 numbers gives
        // 4/7 per number.
        QCOMPARE(chart().expectedLine()[0], QPointF(-0.5, 4.0 / 7));
        // Point 97 is the last of 2 × 49; it sits on the right edge of number 49, at the diagram's
        // top of 2.
        QCOMPARE(chart().bandUpper()[97], QPointF(48.5, 2));
        QCOMPARE(chart().bandLower()[0].y(), 0.0);
        // The sheet's distribution is no draw: no band, no verdict.
        test::control(test::part<TipSheetPage>(&form()), "Button6")->click();
        QVERIFY(chart().bandUpper().isEmpty() && chart().expectedLine().isEmpty());
        QVERIFY(test::part<ChartPage>(&form())->verdict().isEmpty());
        // The label holding the verdict is hidden as well as emptied.
        QVERIFY(!test::control<QLabel>(test::part<ChartPage>(&form()), "UrteilWert")->isVisible());
    }

    // The overdue band reaches 25 (a gap of 24 draws has a chance below 2.5 %): the axis
    // widens on screen, while the statistic the generator and "stats" read keeps its range.
    void axisWidensForTheBandOnScreenOnly()
    {
        // The statistic returned keeps max 5, while the chart's axis is widened to at least 25 so
        // the band fits.
        const Statistic overdue = form().statistics().showStatistic(StatisticKind::NumberOverdue, true);
        QCOMPARE(overdue.max, 5);
        QCOMPARE(chart().bandUpper()[0].y(), 25.0);
        QVERIFY(chart().valueMax() >= 25.0);
        // Only the axis changes; the bar heights still equal the statistic's values.
        QCOMPARE(chart().values()[0],
                 static_cast<double>(overdue.values[0].value)); // the bars keep their values
    }

    // On a longer history the sentence gives the figures the command line prints.
    void verdictAgreesWithTheCommandLine()
    {
        // A fixed seed gives the same 200 draws on every run, so the requirement below that the
        // verdict be "fair" is stable.
        std::mt19937 random(26);
        DrawSnapshot records;
        QDate day(2024, 1, 4);
        for (int i = 0; i < 200; ++i) {
            std::array<int, 49> all{};
            // Shuffling 1..49 and taking the first seven gives six distinct numbers and a
            // complementario that differs from all of them.
            std::iota(all.begin(), all.end(), 1);
            std::shuffle(all.begin(), all.end(), random);
            std::array<std::uint8_t, 6> six{};
            for (std::size_t k = 0; k < 6; ++k)
                six[k] = static_cast<std::uint8_t>(all[k]);
            records.push_back(record(day, six, all[6], static_cast<int>(random() % 10)));
            // Thursday is followed by Saturday (+2), and any other day by the next Thursday (+5);
            // the first day is a Thursday, so the draws alternate between the two.
            day = day.addDays(day.dayOfWeek() == Qt::Thursday ? 2 : 5);
        }
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString()).rewrite(records);
        // These two dates match the DateTimePicker2 and DateTimePicker1 values passed to the
        // command line, so both sides see the same window.
        test::part<ChartPage>(&form())->setStatisticsStart(QDate(2024, 1, 1));
        test::part<DrawHistoryPage>(&form())->setPickedDate(QDate(2026, 8, 25));

        for (const auto& [button, kind] :
             {std::pair{"SpeedButton200", "frequency"}, std::pair{"SpeedButton1", "pairs"},
              std::pair{"SpeedButton9", "overdue"}}) {
            QProcess cli;
            cli.start(qEnvironmentVariable("PRIMITIVA_CLI"),
                      {QStringLiteral("--home"), m_home.path(), QStringLiteral("--defaults"),
                       QStringLiteral("--set"), QStringLiteral("DateTimePicker2=2024-01-01"),
                       QStringLiteral("--set"), QStringLiteral("DateTimePicker1=2026-08-25"),
                       QStringLiteral("fairness"), QLatin1String(kind)});
            QVERIFY(cli.waitForFinished(60000));
            QMap<QString, QString> figures;
            // Keeps lines of the form "name value" and skips per-key lines, which begin with a
            // digit.
            for (const QString& line :
                 QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n')))
                if (line.contains(QLatin1Char(' ')) && !line.at(0).isDigit())
                    figures[line.section(QLatin1Char(' '), 0, 0)] = line.section(QLatin1Char(' '), 1);
            QVERIFY2(figures.value(QStringLiteral("verdict")) == QLatin1String("fair"), kind);

            test::control(test::part<ChartPage>(&form()), button)->click();
            // The command line's p is shown with two significant digits and a decimal comma, as
            // the German sentence shows it.
            const QString p = QString::number(figures[QStringLiteral("p")].toDouble(), 'g', 2)
                                  .replace(QLatin1Char('.'), QLatin1Char(','));
            // A chi2 of "-" marks the overdue test, whose sentence has only p; otherwise the
            // sentence shows chi2 with one decimal, then df and p.
            const QString expected =
                figures[QStringLiteral("chi2")] == QLatin1String("-")
                    ? form().message(Msg::OverdueFits).arg(p)
                    : form()
                          .message(Msg::FairnessFits)
                          .arg(QLocale(QLocale::German)
                                   .toString(figures[QStringLiteral("chi2")].toDouble(), 'f', 1),
                               figures[QStringLiteral("df")], p);
            QCOMPARE(test::part<ChartPage>(&form())->verdict(), expected);
        }
    }

    void missingDrawFileIsAnError()
    {
        QFile::remove(m_home.filePath(QStringLiteral("primitiva.dat")));
        // After a failed read the chart must still show the same values as before.
        const auto before = chart().values();
        test::control(test::part<DrawHistoryPage>(&form()), "Button9")->click();
        // Exactly one error dialog, not one per figure.
        QCOMPARE(m_dialogs.errors.size(), 1);
        QCOMPARE(chart().values(), before);
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves the frequency and row-sum diagrams.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        // Skipped unless a directory is given.
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        test::control<QTabWidget>(&form(), "PageControl1")->setCurrentWidget(test::part<ChartPage>(&form()));
        test::control(test::part<ChartPage>(&form()), "SpeedButton200")->click();
        // The short waits let the chart repaint before the window is grabbed.
        QTest::qWait(50);
        form().grab().save(dir + QStringLiteral("/frequency.png"));
        test::control(test::part<ChartPage>(&form()), "SpeedButton900")->click();
        QTest::qWait(50);
        form().grab().save(dir + QStringLiteral("/rowsum.png"));
    }
};

QTEST_MAIN(DiagramTest)
#include "diagram_uitest.moc"
