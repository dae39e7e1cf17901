// The tip sheet on the "Lottotipp" page and the number-selection dialog, offscreen.

#include "app/programwindows.h"
#include "common/settingsstore.h"
#include "draws/drawfile.h"
#include "common/randomsource.h"
#include "generator/ui/numberpickerdialog.h"
#include "common/messages.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"
#include "uitestsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace primitiva;
using primitiva::test::record;

namespace {

// Collects the six field texts of a 0-based row.
QStringList rowTexts(TipSheetWidget& sheet, int row)
{
    QStringList texts;
    for (QLineEdit* field : test::sheetRowFields(&sheet, row))
        texts.append(field->text());
    return texts;
}

void typeRow(TipSheetWidget& sheet, int row, const QStringList& values)
{
    // QStringList::value gives an empty text past the list's end, so a short list empties the
    // remaining fields.
    for (int k = 0; k < 6; ++k)
        test::sheetField(&sheet, row, k)->setText(values.value(k));
}

// The sheet changes the Base colour to mark a field as a hit.
QColor base(QLineEdit* field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace

// Each test gets a freshly built set of program windows over a data folder in a temporary
// directory. They run with a fixed clock, scripted dialogs, and recorders for opened files and
// played sounds.
class TipSheetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // The day the program treats as today; the weight-file name proposed later is built from it.
    platform::FixedClock m_clock{QDate(2026, 8, 25)}; // a Tuesday
    // Answers file and yes/no prompts from lists the tests fill, and records questions, errors and
    // file-dialog calls.
    platform::ScriptedDialogs m_dialogs;
    platform::RecordingOpener m_opener;
    platform::RecordingSoundPlayer m_sound;
    test::TestSettingsStore m_settings;
    // Messages are read from the source data folder named by an environment variable.
    Localizer m_localizer{{qEnvironmentVariable("PRIMITIVA_SOURCE_DATA") + QLatin1Char('/')}};
    // Rebuilt in init and destroyed in cleanup, so no window state passes from one test to the
    // next.
    std::unique_ptr<ProgramWindows> m_windows;

    MainWindow& form() { return m_windows->mainWindow(); }
    TipSheetWidget& sheet() { return *test::part<TipSheetWidget>(&form()); }

private slots:
    void initTestCase()
    {
        // Set before any window is built, so the program keeps its data files in the temporary
        // folder.
        qputenv("PRIMITIVA_HOME", m_home.path().toUtf8());
        // The expected captions, labels and messages below are the German ones.
        m_localizer.loadMessages("de");
    }

    void init()
    {
        // Scripted answers and recordings start empty for each test.
        m_dialogs = {};
        m_opener.opened.clear();
        m_sound.played.clear();
        // The later draw is a Thursday with 5 12 19 33 41 47, complementario 22 and reintegro 6,
        // and every check below compares against it. The file is written before the windows exist,
        // so they read it at start.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString())
            .rewrite({record(QDate(2026, 8, 18), {1, 2, 3, 4, 5, 6}, 7, 1),
                      record(QDate(2026, 8, 20), {5, 12, 19, 33, 41, 47}, 22, 6)}); // a Thursday
        m_windows = std::make_unique<ProgramWindows>(
            AppServices{m_clock, m_dialogs, m_opener, m_localizer, m_sound, m_settings},
            QStringList{QStringLiteral("X")});
        form().runStartSequence();
    }

    void cleanup() { m_windows.reset(); }

    void fieldValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stays");
        // Typing key by key can end differently from validateTipField on the whole text: -3 keeps
        // its 3 here.
        QTest::newRow("leading zero dropped") << "07"
                                              << "7";
        QTest::newRow("50 too big") << "50"
                                    << "";
        QTest::newRow("0 too small") << "0"
                                     << "";
        QTest::newRow("letter") << "x"
                                << "";
        QTest::newRow("a minus sign is dropped") << "-3"
                                                 << "3";
        QTest::newRow("very long") << "123456789012345678901234567890"
                                   << "";
        QTest::newRow("49") << "49"
                            << "49";
    }
    void fieldValidation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stays);
        // Row 4, field 3 (0-based 3 and 2). Clearing first keeps one case's text from carrying
        // into the next.
        QLineEdit* field = test::sheetField(&sheet(), 3, 2);
        field->clear();
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), stays);
    }

    void checkSortsSumsAndColoursHits()
    {
        typeRow(sheet(), 0, {"48", "33", "22", "12", "5", "1"});
        typeRow(sheet(), 1, {"40", "3", "17", "9", "22", "1"});
        typeRow(sheet(), 2, {"1", "2", "", "4", "5", "6"}); // incomplete: not checked
        form().state().setSlipNumber(QStringLiteral("1234566"));
        // checkSheet returns the highest hit count, 3 from row 1. Row 3 has an empty field and is
        // skipped.
        QCOMPARE(form().tipSheet().checkSheet(), 3);

        QCOMPARE(rowTexts(sheet(), 0), (QStringList{"1", "5", "12", "22", "33", "48"}));
        // 1 + 5 + 12 + 22 + 33 + 48 = 121.
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, 0)->text(),
                 QStringLiteral("121"));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 0)->text(),
                 QStringLiteral("3 + Z + S"));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 0)
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(Qt::red));
        // After sorting, row 1 holds 1 5 12 22 33 48. Drawn numbers turn lime and the
        // complementario 22 turns yellow, while 1 keeps its normal colour.
        const QColor lime(0, 255, 0), yellow(255, 255, 0);
        QCOMPARE(base(test::sheetField(&sheet(), 0, 1)), lime);
        QCOMPARE(base(test::sheetField(&sheet(), 0, 2)), lime);
        QCOMPARE(base(test::sheetField(&sheet(), 0, 3)), yellow);
        QCOMPARE(base(test::sheetField(&sheet(), 0, 4)), lime);
        QVERIFY(base(test::sheetField(&sheet(), 0, 0)) != lime &&
                base(test::sheetField(&sheet(), 0, 0)) != yellow);

        QCOMPARE(rowTexts(sheet(), 1), (QStringList{"1", "3", "9", "17", "22", "40"}));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, 1)->text(),
                 QStringLiteral("92"));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 1)->text(),
                 QStringLiteral("0 + Z + S"));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 1)
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(Qt::black));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, 2)->text(), QString());
        // Both checked rows have the complementario, so each is counted in the b half of its hit
        // slot: row 1 at 3 hits and row 2 at 0.
        QCOMPARE(form().state().hitCounts()[3].b, 1);
        QCOMPARE(form().state().hitCounts()[0].b, 1);
        // One sound plays for the whole check, not one per row.
        QCOMPARE(m_sound.played.size(), 1);
        QVERIFY(m_sound.played.first().endsWith(QStringLiteral("yippee.wav")));

        // A slip number of six characters never gives " + S"; leaving a field checks again.
        form().state().setSlipNumber(QStringLiteral("123456"));
        test::sheetField(&sheet(), 5, 0)->setFocus();
        emit sheet().fieldLeft();
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 0)->text(),
                 QStringLiteral("3 + Z"));
    }

    void locksAndClear()
    {
        for (int row = 0; row < 6; ++row)
            typeRow(sheet(), row, {"1", "2", "3", "4", "5", QString::number(10 + row)});
        // Checking first fills the sums, so the test can see below that clearing also empties the
        // sum of each cleared row.
        form().tipSheet().checkSheet();
        // Clicking a row's Lock label toggles its lock. Rows 2 and 5 (indexes 1 and 4) get locked
        // here.
        QTest::mouseClick(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Lock, 1),
                          Qt::LeftButton);
        QTest::mouseClick(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Lock, 4),
                          Qt::LeftButton);
        QVERIFY(sheet().isLocked(1) && sheet().isLocked(4) && !sheet().isLocked(0));

        // Answering no to the question leaves every row as it was.
        m_dialogs.answers = {false};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton11")->click();
        QCOMPARE(rowTexts(sheet(), 0).join(','), QStringLiteral("1,2,3,4,5,10"));

        m_dialogs.answers = {true};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton11")->click();
        // The scripted dialogs record a question as its title and text joined by a vertical bar.
        QCOMPARE(m_dialogs.questions.last(), form().message(Msg::ClearTipsTitle) + QLatin1Char('|') +
                                                 form().message(Msg::ClearTipsQuestion));
        for (int row = 0; row < 6; ++row) {
            const bool kept = row == 1 || row == 4;
            QCOMPARE(rowTexts(sheet(), row).join(','),
                     kept ? QStringLiteral("1,2,3,4,5,%1").arg(10 + row) : ",,,,,");
            QCOMPARE(
                test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, row)->text().isEmpty(),
                !kept);
        }
        // A second click unlocks the row.
        QTest::mouseClick(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Lock, 1),
                          Qt::LeftButton);
        QVERIFY(!sheet().isLocked(1));
    }

    void tipFilesRoundTrip()
    {
        typeRow(sheet(), 0, {"3", "9", "17", "22", "40", "1"});
        typeRow(sheet(), 11, {"44", "45", "46", "47", "48", "49"});
        const QString path = m_home.filePath(QStringLiteral("mine.kzt"));
        // The scripted save dialog returns this path.
        m_dialogs.files = {path};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton15")->click();
        QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));
        // The proposal for an end date on a Thursday is the following Saturday.
        QVERIFY(m_dialogs.fileDialogs.last().contains(QStringLiteral("20260822.kzt")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // Saving writes the texts as the fields hold them, without sorting. Row 1 is followed by
        // empty rows of five commas, and row 12 ends the file as its twelfth CR LF line.
        QVERIFY(saved.startsWith("3,9,17,22,40,1\r\n,,,,,\r\n")); // as the fields stand
        QVERIFY(saved.endsWith("44,45,46,47,48,49\r\n"));
        QCOMPARE(saved.count("\r\n"), 12);

        // Loading replaces every row, locked ones too, and checks against the end date's draw.
        typeRow(sheet(), 3, {"7", "8", "9", "10", "11", "12"});
        // Row 4 gets numbers and a lock, so the load below can show that it ignores locks.
        QTest::mouseClick(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Lock, 3),
                          Qt::LeftButton);
        m_dialogs.files = {path};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton16")->click();
        // The check that follows loading sorts and sums row 1: 1 + 3 + 9 + 17 + 22 + 40 = 92.
        QCOMPARE(rowTexts(sheet(), 0).join(','), QStringLiteral("1,3,9,17,22,40"));
        QCOMPARE(rowTexts(sheet(), 3).join(','), QStringLiteral(",,,,,"));
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, 0)->text(),
                 QStringLiteral("92"));

        // A file that cannot be read leaves the sheet as it was.
        m_dialogs.files = {m_home.filePath(QStringLiteral("missing.kzt"))};
        test::control(test::part<TipSheetPage>(&form()), "SpeedButton16")->click();
        // The failure reaches the user through the scripted dialogs, whose error list gets exactly
        // one entry.
        QCOMPARE(m_dialogs.errors.size(), 1);
        QVERIFY(m_dialogs.errors.first().contains(QStringLiteral("No such file")));
        QCOMPARE(rowTexts(sheet(), 0).join(','), QStringLiteral("1,3,9,17,22,40"));
    }

    void tipText()
    {
        typeRow(sheet(), 0, {"1", "3", "9", "17", "22", "40"});
        typeRow(sheet(), 9, {"2", "4", "6", "8", "10", "12"});
        // BitBtn7 writes the tip text into the data folder and opens the file through the opener.
        test::control(test::part<TipSheetPage>(&form()), "BitBtn7")->click();
        QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));
        const QString path = m_home.filePath(QStringLiteral("Tipp.txt"));
        QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        // Thursday draw with both switches on: the tip is for the Saturday after it.
        QVERIFY2(lines[0].startsWith(QStringLiteral("Korvanes Lotto")) &&
                     lines[0].endsWith(QString::fromUtf8(" Tipp für Samstag 22.08.26")),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1], QString(46, QLatin1Char('~')));
        QCOMPARE(lines[3], QStringLiteral(" 1. Tipp:  1    3    9   17   22   40"));
        QCOMPARE(lines[4], QStringLiteral("10. Tipp:  2    4    6    8   10   12"));
    }

    void editRowThroughTheDialog()
    {
        typeRow(sheet(), 2, {"4", "9", "", "", "", ""});
        NumberPickerDialog& dialog = *test::part<NumberPickerDialog>(&m_windows->mainWindow());
        QStringList seen;
        // The zero-delay timer fires inside the event loop that editTipRow runs while the dialog
        // is open, so the lambda can read and drive the dialog. It records the boxes checked from
        // the row, the title and whether the random button shows. It then checks 11, 30, 45 and 2
        // and confirms with BitBtn1.
        QTimer::singleShot(0, &dialog, [&] {
            for (int n = 1; n <= 49; ++n)
                if (test::numberedControls<QCheckBox>(&dialog, "CheckBox", 1, 49)[n - 1]->isChecked())
                    seen.append(QString::number(n));
            seen.append(dialog.windowTitle());
            seen.append(test::control<QPushButton>(&dialog, "BitBtn4")->isVisible() ? "Zufall shown"
                                                                                    : "Zufall hidden");
            for (int n : {11, 30, 45, 2})
                test::numberedControls<QCheckBox>(&dialog, "CheckBox", 1, 49)[n - 1]->click();
            test::control<QPushButton>(&dialog, "BitBtn1")->click();
        });
        form().tipSheet().editTipRow(2);
        QCOMPARE(seen,
                 (QStringList{"4", "9", QStringLiteral("3. ") + form().message(Msg::Tip), "Zufall shown"}));
        // Checked boxes in ascending order fill the row from its first field.
        QCOMPARE(rowTexts(sheet(), 2).join(','), QStringLiteral("2,4,9,11,30,45"));
        // The changed row is checked at once: its sum and hits show without leaving a field.
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Sum, 2)->text(),
                 QStringLiteral("101"));
        // The sum is 2 + 4 + 9 + 11 + 30 + 45 = 101. None of these is drawn and 22 is absent, so
        // the hits read just 0.
        QCOMPARE(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Hits, 2)->text(),
                 QStringLiteral("0"));
        // Once closed, the dialog has its general title back, the random button BitBtn4 is hidden
        // and BitBtn3 is visible.
        QCOMPARE(dialog.windowTitle(), form().message(Msg::NumberChoiceTitle));
        QVERIFY(test::control<QPushButton>(&dialog, "BitBtn4")->isHidden() &&
                !test::control<QPushButton>(&dialog, "BitBtn3")->isHidden());
    }

    void tabGoesThroughTheSixFieldsThenTheNextRow()
    {
        // The widget Tab moves to from `from`: the next one in the focus chain that takes it.
        const auto nextTabStop = [](QWidget* from) {
            QWidget* w = from->nextInFocusChain();
            // Widgets without tab focus, disabled ones and hidden ones are passed over. Reaching
            // from again ends the search after one full turn of the chain.
            while (w != from && (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->isHidden()))
                w = w->nextInFocusChain();
            return w;
        };
        // The window is shown so that the chain is walked over visible widgets.
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        const auto& fields = test::sheetFields(&sheet());
        for (int row = 0; row < kTipRows; ++row)
            for (int k = 0; k < kRowFields; ++k) {
                // After a field comes the next field in its row, and after a row's last field the
                // first field of the next row. After the last row's last field comes the Edit
                // button of row 1. The casts give the conditional one pointer type.
                QWidget* expected = k + 1 < kRowFields ? static_cast<QWidget*>(fields[row][k + 1])
                                    : row + 1 < kTipRows
                                        ? fields[row + 1][0]
                                        : static_cast<QWidget*>(test::sheetControl<QToolButton>(
                                              &sheet(), TipSheetWidget::RowControl::Edit, 0));
                QCOMPARE(nextTabStop(fields[row][k]), expected);
            }
    }

    // Tab reaches the row buttons after the last field: each shows a frame while it has the
    // focus, and each has a name a screen reader says, in the chosen language.
    void rowButtonsShowTheirFocusAndHaveNames()
    {
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QToolButton* third = test::sheetControl<QToolButton>(&sheet(), TipSheetWidget::RowControl::Edit, 2);
        // Row 3's Edit button (index 2) names its row by its 1-based number.
        QCOMPARE(third->accessibleName(), QStringLiteral("Zahlen für Tipp 3 wählen"));
        const QImage plain = third->grab().toImage();
        third->setFocus(Qt::TabFocusReason);
        // QTRY_VERIFY waits, since the focus change may arrive through the event loop.
        QTRY_VERIFY(third->hasFocus());
        const QImage focused = third->grab().toImage();
        // The frame runs along the edges in the highlight colour.
        const QColor highlight = third->palette().color(QPalette::Highlight);
        // A pixel one in from the left edge at half height lies on the focus frame.
        const QPoint edge(1, focused.height() / 2);
        QCOMPARE(QColor(focused.pixel(edge)).name(), highlight.name());
        // Without focus the same pixel is not the highlight colour, so the frame is drawn only
        // while the button has the focus.
        QVERIFY(QColor(plain.pixel(edge)).name() != highlight.name());

        // Switching the language renames the button at once.
        test::languageAction(&form(), 3)->trigger(); // Español
        QCOMPARE(third->accessibleName(), QStringLiteral("Elegir los números de la apuesta 3"));
        test::languageAction(&form(), 0)->trigger();
        QCOMPARE(third->accessibleName(), QStringLiteral("Zahlen für Tipp 3 wählen"));
    }

    void dialogWeightsAndRandomChoice()
    {
        NumberPickerDialog& dialog = *test::part<NumberPickerDialog>(&m_windows->mainWindow());
        QCheckBox* seven = test::numberedControls<QCheckBox>(&dialog, "CheckBox", 1, 49)[6];
        // Box 7 (index 6) starts out checked.
        QVERIFY(seven->isChecked());
        seven->click(); // a fresh box: unchecked with weight 0
        QCOMPARE(dialog.weights()[6], (NumberWeight{false, "0"}));
        seven->click(); // checked with weight 1
        QCOMPARE(dialog.weights()[6], (NumberWeight{true, "1"}));
        seven->click();
        seven->click();
        QCOMPARE(dialog.weights()[6], (NumberWeight{true, "2"}));
        // A right-click lowers the weight by one; at 0 the box is unchecked.
        QTest::mouseClick(seven, Qt::RightButton);
        QCOMPARE(dialog.weights()[6], (NumberWeight{true, "1"}));
        QTest::mouseClick(seven, Qt::RightButton);
        QCOMPARE(dialog.weights()[6], (NumberWeight{false, "0"}));
        // The status bar describes the number changed last and its weight.
        QCOMPARE(test::control<QLabel>(&dialog, "StatusBar1")->text(),
                 QStringLiteral("Die Zahl 7 geht mit der Gewichtung 0 in die Berechnung ein"));

        // Save and load a weight list.
        const QString path = m_home.filePath(QStringLiteral("w.kzw"));
        m_dialogs.files = {path};
        // SpeedButton1 saves the weights to the path the scripted dialog returns.
        test::control<QToolButton>(&dialog, "SpeedButton1")->click();
        QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));
        // The file dialog starts in the data folder.
        QVERIFY2(m_dialogs.fileDialogs.last().contains(m_home.filePath(QStringLiteral("20260825.kzw"))),
                 qPrintable(m_dialogs.fileDialogs.last()));
        // Box 1 is saved checked with weight 1; clicking it changes that before the list is loaded
        // back.
        QCOMPARE(dialog.weights()[0], (NumberWeight{true, "1"}));
        test::numberedControls<QCheckBox>(&dialog, "CheckBox", 1, 49)[0]->click();
        m_dialogs.files = {path};
        test::control<QToolButton>(&dialog, "SpeedButton2")->click();
        // The open dialog starts in the data folder too.
        QVERIFY(m_dialogs.fileDialogs.last().startsWith(QStringLiteral("open|") + m_home.path() +
                                                        QLatin1Char('/')));
        // Loading restores box 1 as saved, undoing the click.
        QCOMPARE(dialog.weights()[0], (NumberWeight{true, "1"}));
        QCOMPARE(dialog.weights()[6], (NumberWeight{false, "1"}));

        // The random choice: five clicks fix five positions, the sixth stops it.
        programRandom().setSeed(12345);
        dialog.setMaxNumbers(6);
        dialog.toggleRandomChoice();
        // Timer1 runs for as long as the random choice is going.
        QVERIFY(test::control<QTimer>(&dialog, "Timer1")->isActive());
        for (int click = 0; click < 6; ++click) {
            dialog.showRandomChoiceStep();
            dialog.toggleRandomChoice();
        }
        QVERIFY(!test::control<QTimer>(&dialog, "Timer1")->isActive());
        // Back to the caption it had before the choice, mnemonic and language included.
        QCOMPARE(test::control<QPushButton>(&dialog, "BitBtn4")->text(), QStringLiteral("&Zufall"));
        int checked = 0;
        for (QCheckBox* box : test::numberedControls<QCheckBox>(&dialog, "CheckBox", 1, 49))
            checked += box->isChecked();
        // As many boxes end up checked as setMaxNumbers allowed.
        QCOMPARE(checked, 6);
    }

    // Not a check: with PRIMITIVA_SCREENSHOTS=DIR set, saves the checked sheet and the dialog.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PRIMITIVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("PRIMITIVA_SCREENSHOTS not set");
        typeRow(sheet(), 0, {"1", "5", "12", "22", "33", "48"});
        typeRow(sheet(), 1, {"5", "12", "19", "33", "41", "2"});
        typeRow(sheet(), 2, {"3", "9", "17", "22", "40", "1"});
        typeRow(sheet(), 4, {"7", "14", "21", "28", "35", "42"});
        QTest::mouseClick(test::sheetControl<QLabel>(&sheet(), TipSheetWidget::RowControl::Lock, 4),
                          Qt::LeftButton);
        form().state().setSlipNumber(QStringLiteral("1234566"));
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        form().tipSheet().checkSheet();
        // The short wait lets the check's colours be painted before the grab.
        QTest::qWait(50);
        form().grab().save(dir + QStringLiteral("/sheet.png"));
        NumberPickerDialog& dialog = *test::part<NumberPickerDialog>(&m_windows->mainWindow());
        dialog.show();
        QTest::qWait(50);
        dialog.grab().save(dir + QStringLiteral("/form6.png"));
        dialog.hide();
    }
};

// Builds the test application and runs the slots of TipSheetTest. The moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TipSheetTest)
#include "tipsheet_uitest.moc"
