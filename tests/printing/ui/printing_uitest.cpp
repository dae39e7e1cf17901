// The slip print from the window: the print settings dialog with its preset rule, cost line,
// font and slip number; the positioning window; the print job and how the dialog ends; the
// report page as a PDF file with the crosses where the layout puts them.

#include "common/randomsource.h"
#include "common/settingsstore.h"
#include "draws/drawfile.h"
#include "i18n/ui/localizer.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "printing/slipnumber.h"
#include "printing/ui/printjob.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "printing/ui/slippreviewwindow.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace primitiva;

namespace {

// The crosses of a PDF page as pdftotext reads them, in report units, and the page size in
// points.
struct PdfPage {
    double width = 0;
    double height = 0;
    QList<QPointF> crosses;
};

// Runs pdftotext on the file and reads its -bbox listing, which gives the page size and a bounding
// box for each word. If the tool is missing or fails, the output is empty, so the page reads as 0
// by 0 with no crosses and the later comparisons fail instead of crashing.
PdfPage readPdf(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Waits at most 60 seconds. Whatever was written by then is parsed, even if the tool has not
    // finished.
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfPage page;
    // match() takes only the first page element, so only the first page's size is read.
    const auto size =
        QRegularExpression(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re")).match(html);
    if (size.hasMatch()) {
        page.width = size.captured(1).toDouble();
        page.height = size.captured(2).toDouble();
    }
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>x</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Points become report units by the factor 4/3. For example, a box at xMin 36 and yMin 72
        // becomes the cross (48, 96).
        page.crosses.append(QPointF(m.captured(1).toDouble() * 4 / 3, m.captured(2).toDouble() * 4 / 3));
    }
    return page;
}

// Every cross of the layout has one "x" within 0.01 units of its place, and there is no other.
void compareCrosses(const PdfPage& page, const std::vector<SlipCross>& crosses)
{
    // Comparing the counts first makes a surplus "x" on the page fail, which the search below
    // would not catch.
    QCOMPARE(page.crosses.size(), static_cast<qsizetype>(crosses.size()));
    // A working copy, so that each found point is removed. Two layout crosses at the same place
    // then need two separate "x" words.
    QList<QPointF> left = page.crosses;
    for (const SlipCross& cross : crosses) {
        const auto found = std::find_if(left.begin(), left.end(), [&](const QPointF& p) {
            // Both axes must lie within 0.01 units of the cross's left and top.
            return std::abs(p.x() - cross.left) < 0.01 && std::abs(p.y() - cross.top) < 0.01;
        });
        QVERIFY2(found != left.end(), qPrintable(QStringLiteral("no x at %1 %2 (%3)")
                                                     .arg(cross.left)
                                                     .arg(cross.top)
                                                     .arg(QString::fromStdString(cross.name))));
        // Removing the match keeps the pairing one to one.
        left.erase(found);
    }
}

// Each string becomes the row at the same index, split at commas. Fields beyond kRowFields are
// dropped. An empty string still writes one empty first field, so that row stays blank and the
// rows after it keep their indexes.
TipSheet sheetOf(const QStringList& rows)
{
    TipSheet sheet;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList fields = rows[r].split(QLatin1Char(','));
        for (int f = 0; f < kRowFields && f < fields.size(); ++f)
            sheet[r][f] = fields[f].toStdString();
    }
    return sheet;
}

// The cross font for the PDF tests. Its two zero fields are the style flags and the colour, in the
// order that fontDialogSetsTheCrossFont uses.
const CrossFont kDejaVu{QStringLiteral("DejaVu Sans"), 10, 0, 0};

} // namespace

// Each slot gets a fresh settings dialog, positioning window and preview from init. They are
// destroyed again in cleanup, so no widget state crosses between tests.
class PrintingTest : public QObject {
    Q_OBJECT

private:
    // A temporary folder serves as the data folder (home) for draw files, pictures and PDFs. It is
    // removed together with the test object.
    QTemporaryDir m_home;
    // Records the errors and messages the code would show, and hands out the queued file names in
    // files instead of opening real dialogs.
    platform::ScriptedDialogs m_dialogs;
    // The fixed seed makes slip numbers repeatable. init does not reseed this source, so
    // slipNumberButtons copies its current state rather than relying on the seed.
    RandomSource m_random{12345};
    std::unique_ptr<SlipPositioningDialog> m_slipPositioning;
    std::unique_ptr<PrintSettingsDialog> m_printSettings;
    std::unique_ptr<SlipPreviewWindow> m_slipPreview;
    // The message folder comes from PRIMITIVA_SOURCE_DATA. The slash is appended because the
    // folder is joined directly with file names.
    Localizer m_localizer{{qEnvironmentVariable("PRIMITIVA_SOURCE_DATA") + QLatin1Char('/')}};

    // Ends in a slash because callers append bare file names, as in home() + "primitiva.dat".
    QString home() const { return m_home.path() + QLatin1Char('/'); }

    // The main window's values as the print job takes them.
    SettingMap mainWindowValues(int preset = 0)
    {
        SettingMap values = defaultSettings();
        // NeuerSchein holds the preset index. printJobEnds passes 2 here and expects the dialog to
        // open on preset 2.
        values["NeuerSchein"] = preset;
        // These offsets reach the dialog: printJobEnds expects the left offset 47 that is set
        // here.
        values["TippTop"] = 39;
        values["TippLeft"] = 47;
        // These three switches open the dialog with the games {Checked, Unchecked, Checked}, as
        // printJobEnds checks.
        values["Spiel77Ja"] = 1;
        values["Super6Ja"] = 0;
        values["GlueckJa"] = 1;
        return values;
    }

private slots:
    void init()
    {
        // German messages are loaded because the tests compare German captions and messages word
        // for word.
        m_localizer.loadMessages("de");
        // Replaced, so that errors and messages recorded by an earlier test do not count in this
        // one.
        m_dialogs = platform::ScriptedDialogs();
        m_slipPositioning = std::make_unique<SlipPositioningDialog>();
        m_printSettings = std::make_unique<PrintSettingsDialog>(m_dialogs, m_random);
        // The settings dialog is linked to the positioning window, so that a preset click can
        // change the window's layout and geometry.
        m_printSettings->setPositioningWindow(m_slipPositioning.get());
        m_slipPreview = std::make_unique<SlipPreviewWindow>(m_dialogs);
    }

    void cleanup()
    {
        // The settings dialog is destroyed before the positioning window it holds a pointer to.
        m_printSettings.reset();
        m_slipPositioning.reset();
        m_slipPreview.reset();
    }

    // The preview prints in one step: its labelled "Drucken" button prints the page on the
    // chosen printer at once and closes the preview.
    void previewPrintsAtOnce()
    {
        // The layout is built from the default main-window values with a single row of numbers.
        SlipLayout layout = layoutSlip(slipRequestFromSettings(mainWindowValues(), {}), {{{"1", "2", "3", "4", "5", "6"}}},
                                       home().toStdString());
        // false leaves the slip picture off. reportKeepsPageAndPicture shows that this flag
        // switches pictureEnabled.
        m_slipPreview->report()->setLayout(layout, false);
        QPrinter& printer = m_slipPreview->printer();
        const QString path = m_home.filePath(QStringLiteral("printed.pdf"));
        // With the printer writing to a PDF file, "printing" leaves a file that can be checked
        // afterwards.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QString caption;
        bool textBesideIcon = false;
        // preview() blocks in a modal loop, so this timer runs inside that loop and finds the
        // window as the active modal widget. If the button is missing, the window is closed so the
        // test cannot hang; the empty caption then fails the comparison below.
        QTimer::singleShot(100, [&] {
            QWidget* preview = QApplication::activeModalWidget();
            auto* button = preview ? preview->findChild<QToolButton*>(QStringLiteral("printNow")) : nullptr;
            if (!button) {
                if (preview)
                    preview->close();
                return;
            }
            caption = button->text();
            // The button must show its text beside an icon, and that icon must actually be set.
            textBesideIcon = button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !button->icon().isNull();
            button->click();
        });
        m_slipPreview->preview(nullptr);
        QCOMPARE(caption, QStringLiteral("Drucken"));
        QVERIFY(textBesideIcon);
        QFile printed(path);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        // A PDF file starts with the five bytes "%PDF-". This shows that the click really printed
        // to the file.
        QVERIFY(printed.read(5) == "%PDF-");
    }

    void dialogsStartWithTheirDesign()
    {
        PrintSettingsDialog& f = *m_printSettings;
        QCOMPARE(f.objectName(), QStringLiteral("Form5"));
        QCOMPARE(f.windowTitle(), QString::fromUtf8("Druckeeinstellungen für den Lottoschein"));
        QCOMPARE(m_slipPositioning->objectName(), QStringLiteral("Form8"));
        QCOMPARE(m_slipPreview->objectName(), QStringLiteral("Form4"));
        QCOMPARE(m_slipPreview->report()->objectName(), QStringLiteral("QuickRep1"));
        // -1 means that no preset button is chosen yet.
        QCOMPARE(f.preset(), -1);
        // Index 13 is the free preset. printJobOpensOnAStoredPresetThatDoesNotExist uses 14 as the
        // first index past the buttons.
        QCOMPARE(f.presetButtons()[13]->text(), QStringLiteral("Selbst definierte Positionierung"));
        QCOMPARE(f.topOffset()->value(), 39);
        QCOMPARE(f.leftOffset()->maximum(), 200);
        QCOMPARE(f.paperBox()->currentText(), QStringLiteral("A4"));
        // The four paper indexes 0 to 3 are the ones that reportPdfHasTheCrossesAtTheirPlaces
        // renders, from A4 up to 18x10,6.
        QCOMPARE(f.paperBox()->count(), 4);
        QCOMPARE(f.paperBox()->itemText(3), QStringLiteral("18x10,6"));
        // Anpassen starts disabled. presetRule expects it to be enabled only for the free preset,
        // 13.
        QVERIFY(!f.adjustButton()->isEnabled());
        QVERIFY(!f.testPictureBox()->isChecked());
        // Only the three extra games can be grayed. The cost test treats the grayed state as off.
        QVERIFY(f.spiel77Box()->isTristate() && f.super6Box()->isTristate() &&
                f.gluecksspiraleBox()->isTristate());
        QVERIFY(!f.saturdayBox()->isTristate());
        // The slip digits start hidden, while printJobEnds expects the dialog that the job opens
        // to show them.
        QVERIFY(f.digits()[0]->isHidden());
        // Index 6 is the seventh digit, the one that reintegroDigit reads.
        QCOMPARE(f.digits()[6]->objectName(), QStringLiteral("Edit9"));
        QCOMPARE(f.fontButton()->text(), QStringLiteral("Schriftart"));
        QCOMPARE(f.fontButton()->font().family(), QStringLiteral("Arial"));
        QCOMPARE(f.costCaption()->text(), QStringLiteral("Kosten:"));
        QVERIFY(f.portalGroup()->isHidden());
        QCOMPARE(m_slipPositioning->positioning(), SlipPositioning::defaults());
        QCOMPARE(m_slipPositioning->edit(14)->text(), QStringLiteral("schein.jpg"));
    }

    void presetRule_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("anpassen");
        QTest::addColumn<int>("layout");
        // Offsets before the choice: 33, 44; the positioning window on lines of 49.
        QTest::newRow("Sachsen: own offsets, blocks") << 0 << 50 << 52 << false << 0;
        // Rows marked "layout kept" expect the line layout set before the click to stay.
        QTest::newRow("Brandenburg: own offsets, layout kept") << 1 << 47 << 21 << false << 1;
        QTest::newRow("Hamburg: own offsets, blocks") << 12 << 44 << 105 << false << 0;
        QTest::newRow("free: offsets and layout kept, anpassen") << 13 << 33 << 44 << true << 1;
    }

    void presetRule()
    {
        QFETCH(int, preset);
        PrintSettingsDialog& f = *m_printSettings;
        // The offsets and layout are set before the click, so each row shows which of them the
        // preset overrides.
        f.topOffset()->setValue(33);
        f.leftOffset()->setValue(44);
        m_slipPositioning->setSlipLayout(kLineLayout);
        f.presetButtons()[preset]->click();
        QCOMPARE(f.preset(), preset);
        QTEST(f.topOffset()->value(), "top");
        QTEST(f.leftOffset()->value(), "left");
        QTEST(f.adjustButton()->isEnabled(), "anpassen");
        QTEST(m_slipPositioning->slipLayout(), "layout");

        // Clicking the chosen preset again changes nothing: the offsets typed since stay.
        f.topOffset()->setValue(7);
        // A second click on the preset that is already chosen must not reapply its offsets.
        f.presetButtons()[preset]->click();
        QCOMPARE(f.topOffset()->value(), 7);
    }

    void costLineFollowsTheBoxes_data()
    {
        QTest::addColumn<bool>("saturday");
        QTest::addColumn<bool>("wednesday");
        QTest::addColumn<int>("spiel77");
        QTest::addColumn<int>("super6");
        QTest::addColumn<int>("gluecksspirale");
        QTest::addColumn<QString>("cost");
        // Eight rows (6,00), one-day fee 0,50, two-day fee 1,00.
        QTest::newRow("Saturday, no games") << true << false << 0 << 0 << 0 << QStringLiteral("6,50 €");
        // 6,00 + 0,50 leaves 2,50 for one day of Spiel 77 to reach 9,00.
        QTest::newRow("Wednesday, Spiel 77") << false << true << 2 << 0 << 0 << QStringLiteral("9,00 €");
        // Both days double the rows to 12,00 and add the two-day fee of 1,00, which leaves 13,30
        // for the two games.
        QTest::newRow("both days, Super 6 and Glücksspirale")
            << true << true << 0 << 2 << 2 << QStringLiteral("26,30 €");
        // State 1 (grayed) is priced like unchecked, so only 6,00 + 0,50 remains.
        QTest::newRow("grayed games cost nothing")
            << true << false << 1 << 1 << 1 << QStringLiteral("6,50 €");
        // Without a draw day the whole line is 0,00, even with every game checked.
        QTest::newRow("no day") << false << false << 2 << 2 << 2 << QStringLiteral("0,00 €");
    }

    void costLineFollowsTheBoxes()
    {
        QFETCH(int, spiel77);
        QFETCH(int, super6);
        QFETCH(int, gluecksspirale);
        PrintSettingsDialog& f = *m_printSettings;
        // Row count and fees are set directly, so the line depends only on the boxes set below.
        f.setRowCount(8);
        f.setFees(0.5, 1.0);
        QFETCH(bool, saturday);
        QFETCH(bool, wednesday);
        // Qt::CheckState values: 0 unchecked, 1 grayed, 2 checked; the line follows each change.
        f.saturdayBox()->setChecked(saturday);
        f.wednesdayBox()->setChecked(wednesday);
        // The fetched int is cast to Qt::CheckState, using the values listed in the comment above.
        f.spiel77Box()->setCheckState(Qt::CheckState(spiel77));
        f.super6Box()->setCheckState(Qt::CheckState(super6));
        f.gluecksspiraleBox()->setCheckState(Qt::CheckState(gluecksspirale));
        QTEST(f.costLine()->text(), "cost");
    }

    void fontDialogSetsTheCrossFont()
    {
        PrintSettingsDialog& f = *m_printSettings;
        QList<CrossFont> opened;
        const CrossFont chosen{QStringLiteral("DejaVu Sans"), 14, kBold | kUnderline, 0x0000FF};
        // The injected dialog records the font it was opened with and answers with the chosen one.
        // A real font dialog is never shown.
        f.setFontDialog([&](const CrossFont& current, QWidget*) -> std::optional<CrossFont> {
            opened.append(current);
            return chosen;
        });
        QTest::mouseClick(f.fontButton(), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        // The dialog is opened with the starting font, Arial, which dialogsStartWithTheirDesign
        // also shows on the button.
        QCOMPARE(opened[0].family, QStringLiteral("Arial"));
        QVERIFY(f.crossFont() == chosen);
        QCOMPARE(f.fontButton()->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(f.fontButton()->font().pointSize(), 14);
        QVERIFY(f.fontButton()->font().bold() && f.fontButton()->font().underline());
        // The stored colour 0x0000FF shows as red (255, 0, 0), so red sits in the lowest byte of
        // the int.
        QCOMPARE(f.fontButton()->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

        // Cancelled: the font stays.
        f.setFontDialog([](const CrossFont&, QWidget*) -> std::optional<CrossFont> { return std::nullopt; });
        // The second click gets the std::nullopt answer, and the font must stay as it was.
        QTest::mouseClick(f.fontButton(), Qt::LeftButton);
        QVERIFY(f.crossFont() == chosen);
    }

    void settingsRoundTrip()
    {
        SettingMap stored = defaultSettings();
        stored["DruckSchrift"] = 5; // bold and underlined
        stored["DruckFontSize"] = 12;
        stored["DruckFontName"] = std::string("DejaVu Sans");
        stored["DruckFontColor"] = 0x00FF00;
        // Paper index 2 is the third item, A5 Quer, as checked below.
        stored["DruckPapier"] = 2;
        // RadioF8 sets the positioning window's slip layout, and EditNF8 sets its edit N. The
        // values 15, mein.jpg and 400 are read back through saveSettings.
        stored["RadioF8"] = 1;
        stored["Edit1F8"] = std::string("15");
        stored["Edit14F8"] = std::string("mein.jpg");
        stored["Edit23F8"] = std::string("400");

        m_printSettings->loadSettings(stored);
        m_slipPositioning->loadSettings(stored);
        QVERIFY(m_printSettings->fontButton()->font().bold());
        QVERIFY(m_printSettings->fontButton()->font().underline());
        QVERIFY(!m_printSettings->fontButton()->font().italic());
        QCOMPARE(m_printSettings->paperBox()->currentText(), QStringLiteral("A5 Quer"));
        QCOMPARE(m_slipPositioning->slipLayout(), 1);
        QCOMPARE(m_slipPositioning->edit(14)->text(), QStringLiteral("mein.jpg"));

        SettingMap saved;
        m_printSettings->saveSettings(saved);
        m_slipPositioning->saveSettings(saved);
        // Each key that is saved must have been stored with the same value, so the values survive
        // a load and save unchanged.
        for (const auto& [name, value] : saved)
            QVERIFY2(stored.at(name) == value, name.c_str());
        // 6 keys come from the settings dialog and 24 from the positioning window. No other key is
        // written.
        QCOMPARE(saved.size(), std::size_t(6 + 24));

        // Indexes the paper box and the hand-in group do not have choose no item.
        stored["DruckPapier"] = 9;
        stored["TippAbgabe"] = -1;
        m_printSettings->loadSettings(stored);
        m_printSettings->saveSettings(saved);
        // Index 9 is past the four papers, so the box ends with no item, and -1 is what gets
        // saved.
        QCOMPARE(std::get<int>(saved["DruckPapier"]), -1);
        QCOMPARE(std::get<int>(saved["TippAbgabe"]), -1);
    }

    void slipNumberButtons()
    {
        PrintSettingsDialog& f = *m_printSettings;
        // The seventh digit is set first, so that the new number below must keep it.
        f.digits()[6]->setValue(4);
        QCOMPARE(f.reintegroDigit(), 4);
        // The copy has the same state as the dialog's source, so newSlipNumber on it predicts
        // exactly the number the button draws.
        RandomSource copy = m_random;
        QTest::mouseClick(f.newSlipNumberButton(), Qt::LeftButton);
        const SlipDigits expected = newSlipNumber(copy, 4);
        QVERIFY(f.slipDigits() == expected);
        QCOMPARE(f.slipDigits()[6], 4);

        // The search reports the first match; a Super 6 match wins over a Spiel 77 one.
        f.setDrawFile(home() + QStringLiteral("primitiva.dat"));
        f.setSlipDigits({1, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(f.searchSlipNumberButton(), Qt::LeftButton);
        QCOMPARE(m_dialogs.errors.size(), 1); // no draw file yet

        // The Spiel 77 digits 1234567 of the 1 August draw match the first search number in full.
        DrawRecord spiel77 = test::draw(2026, 8, 1, {1, 2, 3, 4, 5, 6});
        spiel77.extra = {1, 2, 3, 4, 5, 6, 7};
        DrawRecord super6 = test::draw(2026, 8, 8, {1, 2, 3, 4, 5, 6});
        // The first seven extras of this draw are 9s. Its Super 6 digits 234567 match the last six
        // digits of 0234567, while the Spiel 77 digits of 1 August differ in the first digit.
        super6.extra = {9, 9, 9, 9, 9, 9, 9, 2, 3, 4, 5, 6, 7};
        // Writes both records into the file the dialog was pointed at. The first search ran before
        // the file existed and gave the error above.
        DrawFile(m_home.filePath(QStringLiteral("primitiva.dat")).toStdString()).rewrite({spiel77, super6});
        QTest::mouseClick(f.searchSlipNumberButton(), Qt::LeftButton);
        f.setSlipDigits({0, 2, 3, 4, 5, 6, 7});
        QTest::mouseClick(f.searchSlipNumberButton(), Qt::LeftButton);
        // 9888888 matches neither the Spiel 77 digits nor the Super 6 digits of either draw, which
        // gives the third message.
        f.setSlipDigits({9, 8, 8, 8, 8, 8, 8});
        QTest::mouseClick(f.searchSlipNumberButton(), Qt::LeftButton);
        QCOMPARE(
            m_dialogs.messages,
            QStringList({QStringLiteral("LosNr. wurde am 01.08.2026 im Spiel 77 gezogen"),
                         QStringLiteral("LosNr. wurde am 08.08.2026 bei der Super 6 gezogen"),
                         QStringLiteral("Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen")}));
    }

    void printJobEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("end");
        // Each row pairs a way of ending the dialog with the PrintJobEnd the job must report. Both
        // aborting ways give Aborted.
        QTest::newRow("Drucken") << QStringLiteral("print") << int(PrintJobEnd::Previewed);
        QTest::newRow("close box: hand-over") << QStringLiteral("close") << int(PrintJobEnd::HandOver);
        QTest::newRow("abort button") << QStringLiteral("abort") << int(PrintJobEnd::Aborted);
        QTest::newRow("Escape aborts") << QStringLiteral("escape") << int(PrintJobEnd::Aborted);
    }

    void printJobEnds()
    {
        QFETCH(QString, how);
        QFETCH(int, end);
        PrintSettingsDialog& f = *m_printSettings;
        MemorySettingsStore store;
        PrintJobInput input;
        // Two rows, so the dialog opens with a row count of 2 and the cost 1,50 for the rows.
        input.sheet = sheetOf({QStringLiteral("1,2,3,4,5,6"), QStringLiteral("23,30,37,44,45,49")});
        input.settings = mainWindowValues(2);
        input.settings["TippTop"] = 60;
        // The result must take 0,75 from ZWEIPREIS as the one-day fee. Because EINPREIS is text
        // that is no number, it must report 1.0 as the two-day fee.
        input.settings["ZWEIPREIS"] = std::string("0,75");
        input.settings["EINPREIS"] = std::string("kein Preis");
        input.dataFolder = home();
        input.drawFileName = QStringLiteral("primitiva.dat");
        input.today = platform::toDayNumber(QDate(2026, 9, 2)); // a Wednesday

        // How the dialog stood when it opened.
        struct Opened {
            // Read by the timer below when the dialog opens, before anything is changed. This is
            // the only place where the opening state is visible.
            bool digitsShown;
            int seventh, reintegroDigit, preset, top, left, rows;
            DrawDays days;
            ExtraGames games;
            QString cost;
        } opened{};
        int previews = 0;
        PrintJobWaits waits;
        // Counts the preview instead of showing it, so no second modal window blocks the test.
        waits.showPreview = [&](SlipPreviewWindow&) { ++previews; };
        // Zero delay with &f as context: the lambda runs once events are processed after the job
        // opens the dialog, because runDialog is left at its default here.
        QTimer::singleShot(0, &f, [&] {
            opened = {!f.digits()[0]->isHidden(),
                      f.digits()[6]->value(),
                      f.reintegroDigit(),
                      f.preset(),
                      f.topOffset()->value(),
                      f.leftOffset()->value(),
                      f.rowCount(),
                      f.days(),
                      f.games(),
                      f.costLine()->text()};
            // Super 6 is grayed before the dialog ends, to show that a grayed box is saved as 0
            // whichever way it ends.
            f.super6Box()->setCheckState(Qt::PartiallyChecked);
            // Sets the digits, so that a printed slip gets the number 1234567.
            f.setSlipDigits({1, 2, 3, 4, 5, 6, 7});
            if (how == QLatin1String("print"))
                f.printButton()->click();
            else if (how == QLatin1String("close"))
                f.close();
            else if (how == QLatin1String("abort"))
                f.abortButton()->click();
            else
                QTest::keyClick(&f, Qt::Key_Escape);
        });
        const PrintJobResult result = runSlipPrintJob({f, *m_slipPositioning, *m_slipPreview}, input, store,
                                                      m_dialogs, m_random, waits);
        QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));

        QVERIFY(opened.digitsShown);
        // On opening, the seventh digit shows the same value as reintegroDigit.
        QCOMPARE(opened.seventh, opened.reintegroDigit);
        QCOMPARE(opened.preset, 2);
        QCOMPARE(opened.top, 60); // the stored offsets win over the preset's (38, 71)
        QCOMPARE(opened.left, 47);
        QCOMPARE(opened.rows, 2);
        // 2 September 2026 is a Wednesday, so only the Wednesday draw is ticked.
        QVERIFY(opened.days == (DrawDays{false, true}));
        QVERIFY(opened.games == (ExtraGames{ExtraGame::Checked, ExtraGame::Unchecked, ExtraGame::Checked}));
        QCOMPARE(opened.cost, QStringLiteral("10,15 €")); // 1,50 + 2,50 + 5,40 + 0,75
        QCOMPARE(result.oneDayFee, 0.75);
        QCOMPARE(result.bothDaysFee, 1.0);

        QCOMPARE(int(result.end), end);
        // The switches follow the boxes however the dialog ends; a grayed box counts as off.
        QCOMPARE(std::get<int>(result.settings.at("Super6Ja")), 0);
        QCOMPARE(std::get<int>(result.settings.at("GlueckJa")), 1);
        const bool printed = how == QLatin1String("print");
        // Only "Drucken" reaches the preview and stores the slip number. Closing, aborting and
        // Escape leave the store without Losnummer and the result with an empty one.
        QCOMPARE(previews, printed ? 1 : 0);
        QCOMPARE(store.contains("Losnummer"), printed);
        if (!printed) {
            QCOMPARE(std::get<std::string>(result.settings.at("Losnummer")), std::string());
            return;
        }
        // The seven digits joined give the slip number string.
        QCOMPARE(f.slipNumber(), QStringLiteral("1234567"));
        QCOMPARE(std::get<std::string>(result.settings.at("Losnummer")), std::string("1234567"));
        QCOMPARE(store.readString("Losnummer").value(), std::string("1234567"));
        // The store gets the switches as they stood at printing: Spiel 77 on, and Super 6 off
        // because it was grayed.
        QCOMPARE(store.readInt("Spiel77Ja").value(), 1);
        QCOMPARE(store.readInt("Super6Ja").value(), 0);
        QCOMPARE(std::get<int>(result.settings.at("NeuerSchein")), 2);
        QCOMPARE(std::get<int>(result.settings.at("TippTop")), 60);

        // The report holds the layout of the dialog's state; the positioning window took the
        // preset's geometry (Baden-Württemberg: W 14, H 16, L -1, K 7; Mittwoch at 167, 282).
        const SlipLayout layout = layoutSlip(f.request(), input.sheet, home().toStdString());
        // The report's crosses must be exactly those of a layout built again from the dialog's
        // request with the same sheet.
        QVERIFY(m_slipPreview->report()->crosses() == layout.crosses);
        QCOMPARE(m_slipPositioning->edit(2)->text(), QStringLiteral("14"));
        QCOMPARE(m_slipPositioning->edit(1)->text(), QStringLiteral("16"));
        QCOMPARE(m_slipPositioning->edit(3)->text(), QStringLiteral("-1"));
        QCOMPARE(m_slipPositioning->edit(13)->text(), QStringLiteral("282"));
        QCOMPARE(m_slipPositioning->edit(15)->text(), QStringLiteral("167"));
    }

    void printJobOpeningDays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("saturdayOnly");
        QTest::addColumn<bool>("samstag");
        QTest::addColumn<bool>("mittwoch");
        // From 3 to 6 September 2026 (Thursday to Sunday), the dialog opens on the coming draw
        // day: Thursday and Sunday give Wednesday, Friday gives Saturday.
        QTest::newRow("Thursday: Wednesday") << QDate(2026, 9, 3) << false << false << true;
        QTest::newRow("Friday: Saturday") << QDate(2026, 9, 4) << false << true << false;
        QTest::newRow("Sunday: Wednesday") << QDate(2026, 9, 6) << false << false << true;
        // With the Saturday-only switch, even a Monday opens on Saturday.
        QTest::newRow("Saturday only, on a Monday") << QDate(2026, 9, 7) << true << true << false;
    }

    void printJobOpeningDays()
    {
        QFETCH(QDate, today);
        QFETCH(bool, saturdayOnly);
        MemorySettingsStore store;
        PrintJobInput input;
        input.settings = mainWindowValues();
        // The key Chekcbox32 carries the Saturday-only switch into the job.
        input.settings["Chekcbox32"] = saturdayOnly;
        input.today = platform::toDayNumber(today);
        DrawDays days;
        PrintJobWaits waits;
        // Replaces the dialog's loop: it reads the days the job set before opening and then
        // aborts, so nothing is printed.
        waits.runDialog = [&](PrintSettingsDialog& f) {
            days = f.days();
            return int(PrintSettingsDialog::Abort);
        };
        runSlipPrintJob({*m_printSettings, *m_slipPositioning, *m_slipPreview}, input, store, m_dialogs,
                        m_random, waits);
        QTEST(days.saturday, "samstag");
        QTEST(days.wednesday, "mittwoch");
    }

    void printJobOpensOnAStoredPresetThatDoesNotExist()
    {
        // A damaged store may hold any preset number: the dialog opens with no preset chosen,
        // so that the user can choose one, instead of the job refusing to open it.
        MemorySettingsStore store;
        PrintJobInput input;
        input.settings = mainWindowValues();
        // 14 is one past the highest preset index, 13.
        input.settings["NeuerSchein"] = 14;
        // The stored top offset 60 must survive, since no preset is applied over it.
        input.settings["TippTop"] = 60;
        input.today = platform::toDayNumber(QDate(2026, 9, 2));
        bool opened = false;
        int preset = 0, top = 0;
        PrintJobWaits waits;
        waits.runDialog = [&](PrintSettingsDialog& f) {
            opened = true;
            preset = f.preset();
            top = f.topOffset()->value();
            return int(PrintSettingsDialog::Abort);
        };
        const PrintJobResult result = runSlipPrintJob({*m_printSettings, *m_slipPositioning, *m_slipPreview},
                                                      input, store, m_dialogs, m_random, waits);
        QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));
        QVERIFY(opened);
        QCOMPARE(preset, -1);
        QCOMPARE(top, 60);
        QCOMPARE(int(result.end), int(PrintJobEnd::Aborted));
    }

    void printJobStopsOnABadField()
    {
        MemorySettingsStore store;
        PrintJobInput input;
        input.sheet = sheetOf({QStringLiteral("1,2,3,4,5,6")});
        // Preset 13 is the free preset, so the positioning window's fields are used as they stand.
        input.settings = mainWindowValues(13);
        input.today = platform::toDayNumber(QDate(2026, 9, 2));
        // "hoch" is no number. The comment in printJobEnds names edit 1 as the H field.
        m_slipPositioning->edit(1)->setText(QStringLiteral("hoch"));
        int previews = 0;
        PrintJobWaits waits;
        // Accepts printing at once and returns the dialog's result, as if the user had clicked
        // print.
        waits.runDialog = [](PrintSettingsDialog& f) {
            f.acceptPrint();
            return f.result();
        };
        waits.showPreview = [&](SlipPreviewWindow&) { ++previews; };
        const PrintJobResult result = runSlipPrintJob({*m_printSettings, *m_slipPositioning, *m_slipPreview},
                                                      input, store, m_dialogs, m_random, waits);
        // The layout fails, so the end is Failed, nothing is previewed, and a single error message
        // quotes the bad text.
        QCOMPARE(int(result.end), int(PrintJobEnd::Failed));
        QCOMPARE(previews, 0);
        QCOMPARE(m_dialogs.errors.size(), 1);
        QVERIFY2(m_dialogs.errors[0].contains(QStringLiteral("hoch")), qPrintable(m_dialogs.errors[0]));
        // The report keeps no crosses from the failed layout.
        QVERIFY(m_slipPreview->report()->crosses().empty());
        // The slip number was stored before the layout failed.
        QVERIFY(store.contains("Losnummer"));
    }

    void reportPdfHasTheCrossesAtTheirPlaces_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Page sizes are in points. A4 is 595.28 by 841.89, and "Quer" swaps width and height.
        QTest::newRow("Sachsen on A4") << 0 << 0 << 595.28 << 841.89;
        QTest::newRow("Bayern on A4 Quer") << 10 << 1 << 841.89 << 595.28;
        QTest::newRow("Hessen on A5 Quer") << 8 << 2 << 595.28 << 419.53;
        // 18x10,6 cm: 180 mm / 25.4 × 72 = 510.24 and 106 mm / 25.4 × 72 = 300.47 points.
        QTest::newRow("free on 18x10,6") << 13 << 3 << 510.24 << 300.47;
    }

    void reportPdfHasTheCrossesAtTheirPlaces()
    {
        QFETCH(int, preset);
        QFETCH(int, paper);
        SlipRequest request;
        request.preset = preset;
        request.paper = paper;
        request.days = {true, false};
        // Saturday with Spiel 77 checked, Super 6 unchecked and Glücksspirale grayed.
        request.games = {ExtraGame::Checked, ExtraGame::Unchecked, ExtraGame::Grayed};
        // Three filled rows of six give 18 number crosses; the empty third entry keeps its row
        // blank.
        const TipSheet sheet = sheetOf({QStringLiteral("1,7,23,24,48,49"),
                                        QStringLiteral("5,6,12,13,14,19"),
                                        {},
                                        QStringLiteral("2,9,16,30,31,37")});
        const SlipLayout layout = layoutSlip(request, sheet, home().toStdString());
        // The three crosses beyond the 18 numbers come from the other choices of the request.
        QCOMPARE(layout.crosses.size(), std::size_t(18 + 3));

        SlipReport& report = *m_slipPreview->report();
        // A fixed font, so that pdftotext reads each cross as the word "x".
        report.setCrossFont(kDejaVu);
        report.setLayout(layout, false);
        const QString pdf = m_home.filePath(QStringLiteral("slip.pdf"));
        report.renderToPdf(pdf);
        const PdfPage page = readPdf(pdf);
        QFETCH(double, width);
        QFETCH(double, height);
        // The size may differ by up to half a point from the expected paper.
        QVERIFY2(std::abs(page.width - width) < 0.5, qPrintable(QString::number(page.width)));
        QVERIFY2(std::abs(page.height - height) < 0.5, qPrintable(QString::number(page.height)));
        compareCrosses(page, layout.crosses);

        // The command-line tool's page is the same page.
        const QString cliPdf = m_home.filePath(QStringLiteral("cli.pdf"));
        // The free renderToPdf, used by the command-line tool, gets the same layout and font. Its
        // crosses and width must match the report's page exactly.
        renderToPdf(layout, cliPdf, false, kDejaVu);
        const PdfPage same = readPdf(cliPdf);
        QCOMPARE(same.crosses, page.crosses);
        QCOMPARE(same.width, page.width);
    }

    void reportKeepsPageAndPicture()
    {
        SlipReport& report = *m_slipPreview->report();
        // A 40 by 20 gray picture is saved under an upper-case name. Its size shows later whether
        // the report loaded it.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(picture.save(m_home.filePath(QStringLiteral("Schein3.JPG"))));

        SlipRequest request;
        request.preset = 3;
        // Paper 1 is A4 Quer, which gives the landscape orientation.
        request.paper = 1;
        request.showPicture = true;
        report.setLayout(layoutSlip(request, {}, home().toStdString()), true);
        QCOMPARE(report.picture().size(), QSize(40, 20)); // found without regard to case
        QCOMPARE(report.pageLayout().orientation(), QPageLayout::Landscape);

        // No paper chosen and a picture that is missing: page and picture stay.
        request.preset = 4;
        request.paper = -1;
        report.setLayout(layoutSlip(request, {}, home().toStdString()), true);
        QCOMPARE(report.picture().size(), QSize(40, 20));
        QCOMPARE(report.pageLayout().orientation(), QPageLayout::Landscape);
        // The picture flag comes only from setLayout's second argument: true keeps it on, and
        // false turns it off below.
        QVERIFY(report.pictureEnabled());
        report.setLayout(layoutSlip(request, {}, home().toStdString()), false);
        QVERIFY(!report.pictureEnabled());
    }

    void previewSavesAPdf()
    {
        SlipRequest request;
        // Saturday only, with one row and an empty data folder.
        request.days = {true, false};
        m_slipPreview->report()->setCrossFont(kDejaVu);
        const SlipLayout layout =
            layoutSlip(request, sheetOf({QStringLiteral("1,2,3,4,5,6")}), std::string());
        m_slipPreview->report()->setLayout(layout, false);
        const QString pdf = m_home.filePath(QStringLiteral("preview.pdf"));
        // The queued name answers the save dialog that the savePdf action opens.
        m_dialogs.files.append(pdf);
        bool sawPreview = false;
        // Runs inside the modal print preview. It triggers the save action if it exists, then
        // rejects the preview so that preview() returns.
        QTimer::singleShot(0, this, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            sawPreview = true;
            auto* save = preview->findChild<QAction*>(QStringLiteral("savePdf"));
            if (save)
                save->trigger();
            preview->reject();
        });
        m_slipPreview->preview(nullptr);
        // If no preview had opened, the save could not have happened, so this is checked before
        // the crosses.
        QVERIFY(sawPreview);
        QVERIFY2(m_dialogs.errors.isEmpty(), qPrintable(m_dialogs.errors.join('\n')));
        // The saved file must hold exactly the layout's crosses.
        compareCrosses(readPdf(pdf), layout.crosses);
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_uitest.moc"
