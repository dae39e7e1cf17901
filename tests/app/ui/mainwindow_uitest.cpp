// The main window offscreen: start sequence, draw view, steps, links, hints, scaling.

#include "app/links.h"
#include "app/mainwindow.h"
#include "common/messages.h"
#include "common/settingsstore.h"
#include "common/ui/statuslabel.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawstrip.h"
#include "i18n/languages.h"
#include "i18n/ui/localizer.h"
#include "online/ui/internetpage.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"
#include "stats/ui/barchart.h"
#include "stats/ui/chartpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace primitiva;
using primitiva::test::record;

namespace {

// Thu, Sat, Mon, Thu, Sat, Thu (the latest).
const DrawSnapshot kDraws = {
    record(QDate(2022, 7, 7), {1, 2, 3, 4, 5, 6}, 7, 1),
    record(QDate(2022, 7, 9), {11, 12, 13, 14, 15, 16}, 17, 2),
    record(QDate(2022, 7, 11), {21, 22, 23, 24, 25, 26}, 27, 3),
    record(QDate(2022, 7, 14), {31, 32, 33, 34, 35, 36}, 37, 4),
    record(QDate(2022, 7, 16), {41, 42, 43, 44, 45, 46}, 47, 5),
    record(QDate(2022, 7, 21), {5, 12, 19, 33, 41, 47}, 22, 6),
};

} // namespace

// Runs the main window offscreen against scripted services, so each check reads the window's
// state, its parts and what the dialogs, opener and settings recorded instead of real desktop
// effects.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Temporary folder used as the program's home for every window built here; it holds the draw
    // file that init rewrites before each test.
    QTemporaryDir m_home;
    // Today is held at 30.07.22, nine days after the latest draw in kDraws;
    // missingAndBrokenDrawFile moves it and puts it back.
    platform::FixedClock m_clock{QDate(2022, 7, 30)};
    // Records errors, messages and input requests, and answers text prompts from its texts queue;
    // init empties it before each test.
    platform::ScriptedDialogs m_dialogs;
    // Collects each URL the window asks to open; the link checks clear it before each click.
    platform::RecordingOpener m_opener;
    platform::RecordingSoundPlayer m_sound;
    // Not reset by init, so a test that writes a setting restores it itself, as the status-bar
    // test does with a scope guard.
    test::TestSettingsStore m_settings;
    // Language files are looked up under the folder named by PRIMITIVA_SOURCE_DATA; the trailing
    // slash is appended here, so the variable is given without one.
    Localizer m_localizer{{qEnvironmentVariable("PRIMITIVA_SOURCE_DATA") + QLatin1Char('/')}};

    // Each window built here gets the same services, so what it shows or asks is read back from
    // the members. The start sequence runs before the window is returned, so callers see the
    // loaded draws. Most tests pass the default argument list; the status-bar test starts with an
    // empty one.
    std::unique_ptr<MainWindow> startWindow(const QStringList& arguments = {QStringLiteral("X")})
    {
        auto window = std::make_unique<MainWindow>(
            AppServices{m_clock, m_dialogs, m_opener, m_localizer, m_sound, m_settings}, arguments);
        window->runStartSequence();
        return window;
    }
    // The draw file lies directly in the home folder, which the window reports as its data folder
    // with a trailing slash.
    QString drawFile() const { return m_home.filePath(QStringLiteral("primitiva.dat")); }
    // Replaces the whole file content with the given draws.
    void writeDraws(const DrawSnapshot& draws) { DrawFile(drawFile().toStdString()).rewrite(draws); }
    static QString shownDate(MainWindow& w)
    {
        // Reads the history page's date picker, not the shown text, in ISO form such as
        // 2022-07-21.
        return test::part<DrawHistoryPage>(&w)->pickedDate().toString(Qt::ISODate);
    }

private slots:
    // Qt Test calls this once before the first test; the home variable must be set before any
    // window is built so that every window reads and writes in the temporary folder.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("PRIMITIVA_HOME", m_home.path().toUtf8());
    }

    // Called before each test: dialogs and opener start empty and the draw file holds the six
    // draws of kDraws again, even after a test removed or replaced it.
    void init()
    {
        m_dialogs = {};
        m_opener.opened.clear();
        writeDraws(kDraws);
    }

    // With the default start, the last record of kDraws is shown in the history page and in the
    // draw strip, and no dialog appears.
    void startShowsTheLatestDraw()
    {
        auto w = startWindow();
        QCOMPARE(w->state().dataFolder(), m_home.path() + QLatin1Char('/'));
        // Position 5 is the sixth and latest record, 21.07.22.
        QCOMPARE(w->state().shownPosition(), 5);
        const QString text = test::part<DrawHistoryPage>(w.get())->shownDrawText();
        QVERIFY2(text.endsWith(QStringLiteral(" 21.07.22    5  12  19  33  41  47 C:22 R:6")),
                 qPrintable(text));
        QCOMPARE(test::part<DrawStrip>(w.get())->drawText(), text);
        // The row sum is 5 + 12 + 19 + 33 + 41 + 47 = 157.
        QCOMPARE(test::part<DrawStrip>(w.get())->rowSumText(), QStringLiteral("QS: 157"));
        QCOMPARE(shownDate(*w), QStringLiteral("2022-07-21"));
        // Indexes 7 and 8 of the shown draw hold the record's last two values, 22 and 6, which the
        // text shows as C:22 and R:6.
        QCOMPARE(w->state().shownDraw()[7], 22);
        QCOMPARE(w->state().shownDraw()[8], 6);
        QVERIFY(m_dialogs.errors.isEmpty());
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    void theWindowsPartsKeepTheirObjectNames()
    {
        // Language files, stored settings and scripts address the window's parts by these names.
        auto w = startWindow();
        // Each name must be found as a widget of the window, and the failure message names the one
        // that is missing.
        for (const char* name : {"PageControl1", "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                                 "TabSheet5", "StatusBar1", "StatusPanel0", "StatusPanel1", "ProgressBar1"})
            QVERIFY2(w->findChild<QWidget*>(QLatin1String(name)), name);
        // Action names are checked as they stand, including Schlieen1.
        for (const char* name : {"Aktualisieren1", "Berechnen1", "Sprache1", "Hilfe1",
                                 "Dokumentationanzeigen1", "Schlieen1", "Bilanz1"})
            QVERIFY2(w->findChild<QAction*>(QLatin1String(name)), name);
    }

    void weekdayNamesFollowTheProgramLanguage()
    {
        // The shown draw (Thursday 21.07.22) in the draw strip and on the "Datenbank" page, and
        // the tip text, whatever the desktop's locale is.
        auto w = startWindow();
        // Spanish is selected by the code "sp", not "es".
        const struct {
            const char* code;
            QString thursday;
        } cases[] = {{"sp", QStringLiteral("jueves")},
                     {"ru", QString::fromUtf8("четверг")},
                     {"en", QStringLiteral("Thursday")},
                     {"de", QStringLiteral("Donnerstag")}};
        for (const auto& c : cases) {
            // A language is switched by its index, looked up from its code; the draw text must
            // then start with that language's Thursday, compared without regard to case.
            w->switchLanguage(languageForCode(c.code)->index);
            const QString text = test::part<DrawStrip>(w.get())->drawText();
            QVERIFY2(text.startsWith(c.thursday, Qt::CaseInsensitive), qPrintable(text));
            QCOMPARE(test::part<DrawHistoryPage>(w.get())->shownDrawText(), text);
            // The diagram shown at start is drawn again with the language's titles.
            const BarChart& chart = *test::part<BarChart>(test::part<ChartPage>(w.get()));
            // The chart's bottom title only has to begin with the frequency title, while the value
            // axis title must equal the count title exactly.
            QVERIFY2(chart.bottomTitle().startsWith(w->message(Msg::FrequencyTitle)),
                     qPrintable(chart.bottomTitle()));
            QCOMPARE(chart.valueTitle(), w->message(Msg::CountAxisTitle));
        }
    }

    void stepsFollowTheWeekdaySwitches()
    {
        auto w = startWindow();
        DrawStrip* strip = test::part<DrawStrip>(w.get());
        // Each step sets both weekday switches and then clicks one button; SpeedButton6 steps back
        // and SpeedButton7 steps forward, as the expected dates show.
        struct Step {
            QToolButton* button;
            bool saturday, thursday;
            const char* expected;
        };
        // Trace from the latest draw 21.07.: back to 16.07.; with Thursdays off, back to Monday
        // 11.07., forward over Thursday 14.07. to 16.07., and forward again stays, since 21.07. is
        // a Thursday. With Saturdays off: back to 14.07., then 11.07., then 09.07., a Saturday, as
        // the second record. With both off, forward goes to Monday 11.07. and then stays, since
        // 14.07., 16.07. and 21.07. are all excluded.
        const Step steps[] = {
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton6")), true, true, "2022-07-16"},
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton6")), true, false,
             "2022-07-11"}, // skips the Thursday, takes the Monday
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton7")), true, false,
             "2022-07-16"}, // latest is an excluded Thursday: back to Saturday
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton7")), true, false, "2022-07-16"},
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton6")), false, true, "2022-07-14"},
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton6")), false, true,
             "2022-07-11"}, // Monday is never excluded
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton6")), false, true,
             "2022-07-09"}, // the second record ends the step back
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton7")), false, false, "2022-07-11"},
            {strip->findChild<QToolButton*>(QStringLiteral("SpeedButton7")), false, false,
             "2022-07-11"}, // nothing later passes: stays
        };
        // The switches are set again before every click, so each row holds the full state for its
        // own step; after each step the strip and the history page must show the same text.
        for (const auto& step : steps) {
            strip->setWeekdaySwitches(step.saturday, step.thursday);
            step.button->click();
            QCOMPARE(shownDate(*w), QString::fromLatin1(step.expected));
            QCOMPARE(test::part<DrawStrip>(w.get())->drawText(),
                     test::part<DrawHistoryPage>(w.get())->shownDrawText());
        }
        QVERIFY(m_dialogs.errors.isEmpty());
    }

    // SpeedButton5 on the history page shows the draw for the date picked there.
    void showAtPickerDate()
    {
        auto w = startWindow();
        // 12.07. has no draw; the button shows the next one, 14.07., at position 3.
        test::part<DrawHistoryPage>(w.get())->setPickedDate(QDate(2022, 7, 12));
        test::control(test::part<DrawHistoryPage>(w.get()), "SpeedButton5")->click();
        QCOMPARE(shownDate(*w), QStringLiteral("2022-07-14"));
        QCOMPARE(w->state().shownPosition(), 3);

        // Before the first draw: the first record, with three blanks after its date.
        test::part<DrawHistoryPage>(w.get())->setPickedDate(QDate(1990, 1, 1));
        test::control(test::part<DrawHistoryPage>(w.get()), "SpeedButton5")->click();
        // A date before every draw gives position 0, the first record.
        QCOMPARE(w->state().shownPosition(), 0);
        QVERIFY(test::part<DrawHistoryPage>(w.get())->shownDrawText().contains(
            QStringLiteral("07.07.22     1  2")));
    }

    void missingAndBrokenDrawFile()
    {
        // A fresh start without a draw file begins with the published history shipped (its
        // draws are not later than today).
        m_clock.setToday(QDate(2026, 12, 13));
        // The guard restores the class's usual today even when a check in this test fails and
        // leaves early.
        const auto restoreClock = qScopeGuard([this] { m_clock.setToday(QDate(2022, 7, 30)); });
        // With no draw file at the start, the window writes the shipped history into it.
        QFile::remove(drawFile());
        {
            auto w = startWindow();
            QVERIFY(m_dialogs.messages.isEmpty());
            QCOMPARE(QFileInfo(drawFile()).size(), 4176 * 32);
            // A shown position beyond 3000 proves the shipped history was loaded rather than the
            // six draws of kDraws.
            QVERIFY(w->state().shownPosition() > 3000);
            QVERIFY(!test::part<DrawStrip>(w.get())->drawText().isEmpty());
        }
        // Without it (or when the file goes later): the message, and an empty file.
        QFile::remove(drawFile());
        {
            // This second window starts with the shipped history written again; the file is then
            // removed while it runs, so the next action finds no file.
            auto w = startWindow();
            QFile::remove(drawFile());
            // Asking for the picked date without a file shows the German message once and leaves
            // an empty draw file behind.
            test::control(test::part<DrawHistoryPage>(w.get()), "SpeedButton5")->click();
            QCOMPARE(m_dialogs.messages,
                     QStringList{QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein")});
            QVERIFY(QFileInfo(drawFile()).isFile());
            QCOMPARE(QFileInfo(drawFile()).size(), 0);
            // An empty file shows nothing and the steps do not fail.
            test::part<DrawStrip>(w.get())->setDrawText(QString());
            test::part<DrawStrip>(w.get())->findChild<QToolButton*>(QStringLiteral("SpeedButton6"))->click();
            test::part<DrawStrip>(w.get())->findChild<QToolButton*>(QStringLiteral("SpeedButton7"))->click();
            QVERIFY(m_dialogs.errors.isEmpty());
            QCOMPARE(test::part<DrawStrip>(w.get())->drawText(), QString());
        }

        // A draw file that cannot be read: the error is shown, the program keeps running.
        QFile::remove(drawFile());
        // A folder with the draw file's name makes reading fail; the next test's init needs it
        // gone, hence the rmdir at the end.
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("primitiva.dat")));
        // Resets the dialogs so that only the errors of this start are counted.
        m_dialogs = {};
        auto w = startWindow();
        QCOMPARE(m_dialogs.errors.size(), 1);
        // The error text carries the system's reason for the failed read.
        QVERIFY2(m_dialogs.errors.first().contains(QStringLiteral("Is a directory")),
                 qPrintable(m_dialogs.errors.first()));
        test::part<DrawStrip>(w.get())->findChild<QToolButton*>(QStringLiteral("SpeedButton6"))->click();
        // A step reads the file again, so the click adds one more error.
        QCOMPARE(m_dialogs.errors.size(), 2);
        QVERIFY(QDir(m_home.path()).rmdir(QStringLiteral("primitiva.dat")));
    }

    // The slip number prompt sets the number and the strip's caption; a cancelled prompt keeps the
    // number.
    void slipNumberEntry()
    {
        auto w = startWindow();
        QCOMPARE(test::part<DrawStrip>(w.get())->slipNumberCaption(), w->message(Msg::EnterSlipNumber));
        // The scripted dialog answers the first prompt with the number and the second with
        // nothing, which counts as a cancel.
        m_dialogs.texts = {QStringLiteral("1234567"), std::nullopt};
        w->tipSheet().askSlipNumber();
        QCOMPARE(w->state().slipNumber(), QStringLiteral("1234567"));
        QCOMPARE(test::part<DrawStrip>(w.get())->slipNumberCaption(),
                 w->message(Msg::SlipNumber) + QStringLiteral(": 1234567"));
        w->tipSheet().askSlipNumber(); // cancelled: the number stays
        QCOMPARE(w->state().slipNumber(), QStringLiteral("1234567"));
        // The last input request ends with the current number after a bar, so the cancelled prompt
        // was offered it.
        QVERIFY(m_dialogs.inputs.last().endsWith(QStringLiteral("|1234567")));
    }

    void linksOpenOnlyWebAddresses()
    {
        auto w = startWindow();
        // The first link label on the internet page is reused for every caption; a click opens
        // what its text allows.
        QLabel* label = test::control<QLabel>(test::part<InternetPage>(w.get()), links::linkLabels[0].name);
        // The label's own caption opens itself; captions naming the partner host open the partner
        // page whatever else they hold; other schemes, other hosts and a bare name open nothing.
        const struct {
            QString caption;
            QString opens;
        } cases[] = {
            {links::linkLabels[0].caption, links::linkLabels[0].caption},
            {QStringLiteral("http://www.devaruvo.example/x"), links::partnerPage},
            {QStringLiteral("see www.devaruvo.de"), links::partnerPage},
            {QStringLiteral("file:///etc/passwd"), QString()},
            {QStringLiteral("javascript:alert(1)"), QString()},
            {QStringLiteral("www.example.org"), QString()},
            {QStringLiteral("DEVARUVO"), QString()},
        };
        for (const auto& c : cases) {
            m_opener.opened.clear();
            label->setText(c.caption);
            QTest::mouseClick(label, Qt::LeftButton);
            // An empty expected address means the click must open nothing at all.
            if (c.opens.isEmpty())
                QVERIFY2(m_opener.opened.isEmpty(), qPrintable(c.caption));
            else
                QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(c.opens)});
        }
        m_opener.opened.clear();
        // Label44 opens the product page.
        QTest::mouseClick(test::control<QLabel>(test::part<InternetPage>(w.get()), "Label44"),
                          Qt::LeftButton);
        QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(links::productPage)});

        m_opener.opened.clear();
        // The documentation action opens a single local file, the PDF named Ziehwerk.pdf.
        test::action(w.get(), "Dokumentationanzeigen1")->trigger();
        QCOMPARE(m_opener.opened.size(), 1);
        QVERIFY(m_opener.opened.first().toLocalFile().endsWith(QStringLiteral("Ziehwerk.pdf")));
    }

    void hintLineAndScaling()
    {
        auto w = startWindow();
        // Showing the window and waiting for it to be exposed gives it real sizes, which the
        // scaling checks depend on.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QEvent enter(QEvent::Enter);
        // An Enter event on the step-back button, sent directly rather than by moving the mouse,
        // is enough to put its hint into the right status panel.
        QApplication::sendEvent(
            test::part<DrawStrip>(w.get())->findChild<QToolButton*>(QStringLiteral("SpeedButton6")), &enter);
        QCOMPARE(test::control<QLabel>(w.get(), "StatusPanel1")->text(),
                 QStringLiteral("vorhergehende Ziehung anzeigen"));

        const int height = w->height();
        const double scale = w->pageScale();
        // The current height becomes the reference height, so the scale at this height stays the
        // one read before.
        w->setScaleHeight(height);
        // A wider window at the same height must leave the page scale unchanged.
        w->resize(w->width() + 100, height); // width alone scales nothing
        QTest::qWait(20);
        QCOMPARE(w->pageScale(), scale);
        const auto* chart = w->findChild<BarChart*>(QStringLiteral("Chart1"));
        QVERIFY(chart->labelPointSize() > 0);
        // Each entry reads its size again when called, so the same list gives the designed sizes
        // now and the grown sizes after the resize.
        const std::pair<const char*, std::function<double()>> sizes[] = {
            {"menu bar", [&] { return w->menuBar()->font().pointSizeF(); }},
            {"status text",
             [&] { return test::control<QLabel>(w.get(), "StatusPanel0")->font().pointSizeF(); }},
            {"chart labels", [&] { return chart->labelPointSize(); }}};
        QList<double> designed;
        for (const auto& [what, size] : sizes)
            designed.append(size());
        // Half again the height, for example 600 to 900 pixels, must raise the page scale and
        // every listed size by more than 1.4 times.
        w->resize(w->width(), height * 3 / 2);
        // QTRY retries, as the scale follows the resize only after events are handled.
        QTRY_VERIFY(w->pageScale() > scale * 1.4);
        for (std::size_t i = 0; i < std::size(sizes); ++i)
            QVERIFY2(sizes[i].second() > designed[static_cast<int>(i)] * 1.4, sizes[i].first);
        // Fonts of their own and icons grow too, and the window shrinks back at once.
        const QLabel* drawText =
            test::part<DrawStrip>(w.get())->findChild<QLabel*>(QStringLiteral("Label35"));
        // The draw text label and the step-back button have a font and an icon size of their own,
        // apart from the listed sizes.
        const QAbstractButton* previous =
            test::part<DrawStrip>(w.get())->findChild<QAbstractButton*>(QStringLiteral("SpeedButton6"));
        const double grownFont = drawText->font().pointSizeF();
        const int grownIcon = previous->iconSize().height();
        w->resize(w->width(), height);
        QTRY_COMPARE(w->height(), height);
        // After the shrink the scale is back within 0.01 of the start, and the label's own font
        // falls below its grown size divided by 1.4.
        QTRY_VERIFY(std::abs(w->pageScale() - scale) < 0.01);
        QVERIFY2(drawText->font().pointSizeF() < grownFont / 1.4, qPrintable(QString::number(grownFont)));
        QVERIFY(previous->iconSize().height() < grownIcon);
    }

    // Every font and place follows from the designed sizes and the height alone: a sequence of
    // resizes ends where a single resize to the same height ends, and back at the designed
    // height everything is as it was at the start.
    void resizeSequenceEndsAsOneResize()
    {
        // Each visible widget's point size and place in the window.
        struct Look {
            // Point size of the widget's font.
            qreal pointSize;
            // The widget's top-left mapped into window coordinates, with its size.
            QRect rect;
        };
        const auto look = [](MainWindow& w) {
            // Posted events are sent and processed five times so that layout and scaling steps
            // that post further events have finished before the widgets are read.
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            // A widget's name: the path of object names (or class and place among the parent's
            // children) from the window down.
            const auto path = [&w](QWidget* widget) {
                QStringList parts;
                // Walks up from the widget to the window, putting each part in front, so the path
                // reads from the top down.
                for (QObject* o = widget; o && o != &w; o = o->parent()) {
                    QString part = o->objectName();
                    // A widget without a name gets its class and its index among its parent's
                    // children, such as QLabel#3, so unnamed siblings get distinct paths.
                    if (part.isEmpty() && o->parent())
                        part = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#') +
                               QString::number(o->parent()->children().indexOf(o));
                    parts.prepend(part);
                }
                return parts.join(QLatin1Char('/'));
            };
            QMap<QString, Look> looks;
            for (QWidget* widget : w.findChildren<QWidget*>()) {
                // Hidden widgets and separate windows are left out, so both sides compare only
                // what is shown inside the window.
                if (!widget->isVisibleTo(&w) || widget->isWindow())
                    continue;
                // Two widgets with the same path would keep only the last one inserted.
                looks.insert(path(widget), {widget->font().pointSizeF(),
                                            QRect(widget->mapTo(&w, QPoint()), widget->size())});
            }
            return looks;
        };
        const auto compare = [](const QMap<QString, Look>& a, const QMap<QString, Look>& b,
                                const char* what) {
            // Widgets present on one side only are collected and reported together before any
            // value is compared.
            QStringList onlyOne;
            for (const QString& key : a.keys())
                if (!b.contains(key))
                    onlyOne.append(QStringLiteral("first only: ") + key);
            for (const QString& key : b.keys())
                if (!a.contains(key))
                    onlyOne.append(QStringLiteral("second only: ") + key);
            QVERIFY2(onlyOne.isEmpty(), qPrintable(QString::fromLatin1(what) + QLatin1Char('\n') +
                                                   onlyOne.join(QLatin1Char('\n'))));
            for (auto it = a.begin(); it != a.end(); ++it) {
                // Reached only when both sides hold the same paths, since a failed QVERIFY2
                // returns from the lambda.
                const Look& other = b[it.key()];
                const QString where = QStringLiteral("%1: %2").arg(QString::fromLatin1(what), it.key());
                // Fonts must agree within 0.01 points.
                QVERIFY2(std::abs(it->pointSize - other.pointSize) < 0.01,
                         qPrintable(where +
                                    QStringLiteral(" font %1 / %2").arg(it->pointSize).arg(other.pointSize)));
                const QRect r = it->rect, o = other.rect;
                // Left, top, width and height may each differ by at most one pixel.
                QVERIFY2(std::abs(r.left() - o.left()) <= 1 && std::abs(r.top() - o.top()) <= 1 &&
                             std::abs(r.width() - o.width()) <= 1 && std::abs(r.height() - o.height()) <= 1,
                         qPrintable(where + QStringLiteral(" place %1,%2 %3x%4 / %5,%6 %7x%8")
                                                .arg(r.left())
                                                .arg(r.top())
                                                .arg(r.width())
                                                .arg(r.height())
                                                .arg(o.left())
                                                .arg(o.top())
                                                .arg(o.width())
                                                .arg(o.height())));
            }
        };
        auto walked = startWindow();
        walked->show();
        QVERIFY(QTest::qWaitForWindowExposed(walked.get()));
        const int width = walked->width(), height = walked->height();
        const QMap<QString, Look> start = look(*walked);
        // With a start height of 600 the sequence goes to 1200, 900 and 1800; the direct window
        // below goes straight to 1800.
        for (const double factor : {2.0, 1.5, 3.0}) {
            walked->resize(width, static_cast<int>(height * factor));
            // Each resize is waited for before the next one, so every step of the sequence really
            // takes place.
            QTRY_COMPARE(walked->height(), static_cast<int>(height * factor));
        }
        const QMap<QString, Look> afterSequence = look(*walked);

        auto direct = startWindow();
        direct->show();
        QVERIFY(QTest::qWaitForWindowExposed(direct.get()));
        // height * 3 equals the sequence's last height, since the cast of height * 3.0 gives the
        // same integer.
        direct->resize(width, height * 3);
        QTRY_COMPARE(direct->height(), height * 3);
        compare(afterSequence, look(*direct), "after 2x, 1.5x, 3x against 3x");
        // The direct window is destroyed before the walked one is shrunk back.
        direct.reset();

        walked->resize(width, height);
        QTRY_COMPARE(walked->height(), height);
        // Back at the start height, the walked window must look as it did at the start.
        compare(look(*walked), start, "back at the designed height");
    }

    // A failed update at the start leaves a note; it never squeezes the hint beside it, both
    // are shortened with the whole text as tooltip, and the note goes after 30 s or at the
    // next action. A language switch takes both into the new language.
    void startupNoteAndHintShareTheStatusBar_data()
    {
        // Each row names the way the startup note ends.
        QTest::addColumn<QString>("ending");
        QTest::newRow("after 30 s") << QStringLiteral("timer");
        QTest::newRow("at the first click") << QStringLiteral("click");
        QTest::newRow("at the first key") << QStringLiteral("key");
        QTest::newRow("at a language switch") << QStringLiteral("language");
    }

    void startupNoteAndHintShareTheStatusBar()
    {
        QFETCH(QString, ending);
        // The results feed is pointed at an address on this machine where the start's update
        // fails, so the start leaves a note.
        m_settings.writeString("ResultsFeed", "http://127.0.0.1:1/servicios/buscadorSorteos");
        // The guard clears the feed setting again, as settings outlive the test.
        const auto restore = qScopeGuard([this] { m_settings.writeString("ResultsFeed", ""); });
        // Started with an empty argument list, unlike the other tests, which use the default.
        auto w = startWindow({});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QLabel* note = test::control<QLabel>(w.get(), "StatusPanel0");
        QLabel* hint = test::control<QLabel>(w.get(), "StatusPanel1");
        // The start's update runs in the window's worker: its note comes when it has ended.
        QTRY_VERIFY(!w->longOperationRunning());
        QTRY_VERIFY(!note->text().isEmpty());
        const QString noteText = note->text();
        auto* previous =
            test::part<DrawStrip>(w.get())->findChild<QToolButton*>(QStringLiteral("SpeedButton6"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(previous, &enter);
        QCOMPARE(hint->text(), QStringLiteral("vorhergehende Ziehung anzeigen"));

        // Checked at the start width and at 2400 pixels: the panels stay more than two pixels
        // apart, each keeps at least 30 % of the status bar, and the note's text is unchanged.
        for (const int width : {w->width(), 2400}) {
            w->resize(width, w->height());
            QTest::qWait(30);
            note->repaint();
            hint->repaint();
            const QRect a = note->geometry(), b = hint->geometry();
            QVERIFY2(a.right() + 2 < b.left(), "the note and the hint are apart");
            QVERIFY2(b.width() >= w->statusBar()->width() * 3 / 10, qPrintable(QString::number(b.width())));
            QVERIFY2(a.width() >= w->statusBar()->width() * 3 / 10, qPrintable(QString::number(a.width())));
            QCOMPARE(note->text(), noteText);
            // The tooltip holds the whole note only while the label is shortened and is empty
            // otherwise; text() returns the whole note either way.
            QCOMPARE(note->toolTip(), static_cast<ui::StatusLabel*>(note)->isElided() ? noteText : QString());
        }

        auto* timer = w->findChild<QTimer*>(QStringLiteral("StartupNoteTimer"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 30000);
        if (ending == QLatin1String("timer")) {
            // Restarting the timer with 1 ms makes it fire at once instead of after 30 s.
            timer->start(1);
        } else if (ending == QLatin1String("click")) {
            // A click or a key press on the strip counts as the next action.
            QTest::mouseClick(test::part<DrawStrip>(w.get()), Qt::LeftButton);
        } else if (ending == QLatin1String("key")) {
            QTest::keyClick(test::part<DrawStrip>(w.get()), Qt::Key_Shift);
        } else {
            // This bare window has no label list applied; the hint's control says it in English
            // as the label list would, and the switch reads it again.
            previous->setToolTip(QStringLiteral("Show the previous draw"));
            // Language action 1 is English; the switch must not show an error and must take the
            // hint from the control's English tooltip.
            test::languageAction(w.get(), 1)->trigger(); // English
            QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join(QLatin1Char('\n'))));
            QCOMPARE(hint->text(), QStringLiteral("Show the previous draw"));
        }
        // Each ending clears the note; QTRY waits for the timer case.
        QTRY_COMPARE(note->text(), QString());
        // A note written by an action after that stays.
        note->setText(QStringLiteral("eine Notiz"));
        QTest::mouseClick(test::part<DrawStrip>(w.get()), Qt::LeftButton);
        QCOMPARE(note->text(), QStringLiteral("eine Notiz"));
    }

    void aLongStatusTextEndsInAnEllipsisWithTheWholeTextAsTooltip()
    {
        auto w = startWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QLabel* panel = test::control<QLabel>(w.get(), "StatusPanel1");
        const QString shortText = QStringLiteral("kurz");
        const QString longText = QStringLiteral("Weder ein Ziehungsdaten-Server noch ein Ergebnisdienst ist "
                                                "eingetragen (Seite \"Internet-Optionen\"). ")
                                     .repeated(3);
        const struct {
            QString text;
            QString tooltip;
        } cases[] = {{shortText, QString()}, {longText, longText}, {shortText, QString()}};
        for (const auto& c : cases) {
            panel->setText(c.text);
            panel->repaint();
            // The label keeps returning the whole text even while it is drawn shortened.
            QCOMPARE(panel->text(), c.text);
            QCOMPARE(panel->toolTip(), c.tooltip);
        }
        // The long text does not widen the window.
        const int width = w->width();
        panel->setText(longText);
        QTest::qWait(20);
        // The long text may be shortened on screen but must not make the window wider.
        QCOMPARE(w->width(), width);
        // Hovering the status text keeps it; hints of other controls replace it.
        QEvent enter(QEvent::Enter);
        // Entering the status panel itself does not replace its text with a hint.
        QApplication::sendEvent(panel, &enter);
        QCOMPARE(panel->text(), longText);
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves a picture of every page at the
    // designed size, for looking at the window as a user would.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        // Without the variable, the test is reported as skipped, not failed.
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        auto w = startWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Each page of PageControl1 is shown in turn and saved as pageN.png in the folder.
        for (int page = 0; page < test::control<QTabWidget>(w.get(), "PageControl1")->count(); ++page) {
            test::control<QTabWidget>(w.get(), "PageControl1")->setCurrentIndex(page);
            QTest::qWait(50);
            // The pages fit the designed size.
            QVERIFY(test::control<QTabWidget>(w.get(), "PageControl1")->minimumSizeHint().width() <= 580);
            QVERIFY(w->grab().save(QStringLiteral("%1/page%2.png").arg(dir).arg(page)));
        }
    }

    // (The print job of the print-only start is tested with the printing windows.)
    void printOnlyStartWithATipFileThatCannotBeRead()
    {
        // The tip file is given with a .missing suffix, so no such file exists in the home folder.
        const QString sheetFile = m_home.filePath(QStringLiteral("x.kzt"));
        // A tip file that cannot be read: the error is shown and the window stays open.
        auto broken = std::make_unique<MainWindow>(
            AppServices{m_clock, m_dialogs, m_opener, m_localizer, m_sound, m_settings},
            QStringList{QStringLiteral("D"), sheetFile + QStringLiteral(".missing")});
        // Here the window is built and only shown; runStartSequence is not called, and the test
        // waits until the window reports its start sequence done.
        broken->show();
        QTRY_VERIFY(broken->startSequenceDone());
        // Exactly one error, for the file that cannot be read, is expected.
        QTRY_COMPARE(m_dialogs.errors.size(), 1);
        QTest::qWait(20);
        // After a short wait the window must still be visible.
        QVERIFY(broken->isVisible());
    }
};

// Builds the application object and runs the private slots in order, calling init before each
// test.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_uitest.moc"
