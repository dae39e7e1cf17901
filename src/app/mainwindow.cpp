#include "app/mainwindow.h"

#include "app/internetpage.h"
#include "app/links.h"
#include "common/error.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/text.h"
#include "common/ui/controls.h"
#include "common/textfile.h"
#include "draws/csvimport.h"
#include "draws/dates.h"
#include "evaluation/historysearch.h"
#include "generator/parameteranalysis.h"
#include "generator/repeatanalysis.h"
#include "draws/drawfile.h"
#include "draws/drawupdate.h"
#include "draws/manualentry.h"
#include "draws/ui/drawentrydialog.h"
#include "online/portalhandover.h"
#include "i18n/messages.h"
#include "platform/historylock.h"
#include "platform/httpclient.h"
#include "printing/ui/printjob.h"
#include "printing/ui/slippreviewwindow.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "draws/drawview.h"
#include "draws/ui/datenbankpage.h"
#include "draws/ui/drawstrip.h"
#include "generator/generatorrun.h"
#include "generator/randomsource.h"
#include "generator/ui/berechnungpage.h"
#include "i18n/languages.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "stats/statistictext.h"
#include "stats/ui/barchart.h"
#include "stats/ui/diagrammpage.h"
#include "tips/tipfile.h"
#include "tips/tipsheet.h"
#include "tips/tiptext.h"
#include "tips/ui/lottotipppage.h"
#include "tips/ui/tipsheetwidget.h"
#include "generator/ui/numberpickerdialog.h"
#include "platform/sound.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QUrl>

#include <cmath>

namespace primitiva {

using platform::qs;
using platform::ss;

namespace {

const char* const kCaption = "Korvanes Ziehwerk  6 aus 49  La Primitiva Espania";
const QSize kDesignClientSize(580, 475);

} // namespace

MainWindow::MainWindow(AppServices services, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_arguments(std::move(arguments))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    QFont designFont(QStringLiteral("Arial"));
    designFont.setPointSizeF(QApplication::font().pointSizeF());
    setFont(designFont);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lottotippPage = new LottotippPage(PageControl1);
    berechnungPage = new BerechnungPage(PageControl1);
    diagrammPage = new DiagrammPage(PageControl1);
    datenbankPage = new DatenbankPage(PageControl1);
    internetPage = new InternetPage(PageControl1);
    PageControl1->addTab(lottotippPage, QStringLiteral("Lottotipp"));
    PageControl1->addTab(berechnungPage, QStringLiteral("Berechnung"));
    PageControl1->addTab(diagrammPage, QStringLiteral("Diagramm"));
    PageControl1->addTab(datenbankPage, QStringLiteral("Datenbank"));
    PageControl1->addTab(internetPage, QStringLiteral("Internet-Optionen"));
    setCentralWidget(PageControl1);
    drawStrip = lottotippPage->drawStrip;
    sheet = lottotippPage->sheet;

    buildMenu();
    buildStatusBar();
    connectPages();

    // Controls start at the settings' first-start defaults.
    const auto defaults = defaultSettings();
    diagrammPage->DateTimePicker2->setDate(platform::toQDate(settingDate(defaults, "DateTimePicker2")));
    datenbankPage->DateTimePicker1->setDate(m_services.clock.today());

    resize(kDesignClientSize.width(), kDesignClientSize.height() + menuBar()->sizeHint().height());
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::buildMenu()
{
    Aktualisieren1 = menuBar()->addAction(QStringLiteral("&Aktualisieren"));
    Aktualisieren1->setObjectName(QStringLiteral("Aktualisieren1"));
    Berechnen1 = menuBar()->addAction(QStringLiteral("&Berechnen"));
    Berechnen1->setObjectName(QStringLiteral("Berechnen1"));
    Sprache1 = menuBar()->addMenu(QStringLiteral("Sprache/Language/Langue"));
    Sprache1->menuAction()->setObjectName(QStringLiteral("Sprache1"));
    auto* languageGroup = new QActionGroup(Sprache1);
    for (const Language& language : languages) {
        QAction* item = Sprache1->addAction(QString::fromUtf8(language.caption.data(), language.caption.size()));
        item->setObjectName(QString::fromUtf8(language.menuName.data(), language.menuName.size()));
        item->setCheckable(true);
        item->setActionGroup(languageGroup);
        const int index = language.index;
        connect(item, &QAction::triggered, this, [this, index] { switchLanguage(index); });
        languageActions.append(item);
    }
    QMenu* help = menuBar()->addMenu(QStringLiteral("Hilfe"));
    help->menuAction()->setObjectName(QStringLiteral("Hilfe1"));
    Dokumentationanzeigen1 = help->addAction(QStringLiteral("Dokumentation anzeigen"));
    Dokumentationanzeigen1->setObjectName(QStringLiteral("Dokumentationanzeigen1"));
    Schlieen1 = menuBar()->addAction(QString::fromUtf8("S&chließen"));
    Schlieen1->setObjectName(QStringLiteral("Schlieen1"));

    connect(Aktualisieren1, &QAction::triggered, this, [this] { guarded([this] { updateDraws(); }); });
    connect(Berechnen1, &QAction::triggered, this, &MainWindow::toggleGeneration);
    connect(Dokumentationanzeigen1, &QAction::triggered, this, &MainWindow::showManual);
    connect(Schlieen1, &QAction::triggered, this, &MainWindow::closeProgram);
}

void MainWindow::buildStatusBar()
{
    statusPanel0 = new QLabel(this);
    statusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    statusPanel0->setMinimumWidth(150);
    statusPanel1 = new QLabel(this);
    statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    statusPanel1->setMinimumWidth(50);
    ui::markAsData(statusPanel0);
    ui::markAsData(statusPanel1);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(statusPanel0);
    statusBar()->addWidget(statusPanel1, 1);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->setMaximumWidth(160);
    progress->setTextVisible(true);
    progress->hide();
    statusBar()->addPermanentWidget(progress);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::connectPages()
{
    connect(datenbankPage->SpeedButton5, &QToolButton::clicked, this, [this] { guarded([this] { showDrawAtPickerDate(); }); });
    connect(drawStrip->SpeedButton6, &QToolButton::clicked, this, [this] { guarded([this] { showPreviousDraw(); }); });
    connect(drawStrip->SpeedButton7, &QToolButton::clicked, this, [this] { guarded([this] { showNextDraw(); }); });
    connect(drawStrip->SpeedButton10, &QToolButton::clicked, this, [this] { guarded([this] { updateDraws(); }); });
    connect(datenbankPage->BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { updateDraws(); }); });
    connect(datenbankPage->SpeedButton8, &QToolButton::clicked, this, &MainWindow::stopUpdate);
    connect(datenbankPage->BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { rebuildHistory(); }); });
    connect(datenbankPage->BitBtn8, &QPushButton::clicked, this, [this] { guarded([this] { enterDraw(); }); });
    connect(datenbankPage->BitBtn6, &QPushButton::clicked, this, [this] { guarded([this] { deleteShownDraw(); }); });
    connect(datenbankPage->BitBtn20, &QPushButton::clicked, this, [this] { guarded([this] { importDrawResults(); }); });
    connect(lottotippPage->SpeedButton4, &QToolButton::clicked, this, [this] { guarded([this] { searchTipsInHistory(); }); });
    connect(datenbankPage->BitBtn9, &QPushButton::clicked, this, [this] { guarded([this] { runParameterAnalysis(); }); });
    connect(datenbankPage->BitBtn19, &QPushButton::clicked, this, [this] { guarded([this] { runRepeatAnalysis(); }); });
    connect(datenbankPage->SpeedButton40, &QToolButton::clicked, this, [this] { m_analysisStop = true; });
    connect(drawStrip, &DrawStrip::losnummerClicked, this, &MainWindow::askSlipNumber);
    connect(internetPage, &InternetPage::linkClicked, this, &MainWindow::openLink);
    connect(internetPage, &InternetPage::bannerClicked, this, &MainWindow::openProductPage);
    connect(sheet, &TipSheetWidget::fieldLeft, this, [this] {
        if (checkEnabled)
            guarded([this] { checkSheet(); });
    });
    connect(sheet, &TipSheetWidget::editRow, this, [this](int row) { guarded([this, row] { editTipRow(row); }); });
    connect(lottotippPage->SpeedButton11, &QToolButton::clicked, this, [this] { guarded([this] { askAndClearSheet(); }); });
    connect(lottotippPage->SpeedButton15, &QToolButton::clicked, this, [this] { guarded([this] { saveSheet(); }); });
    connect(lottotippPage->SpeedButton16, &QToolButton::clicked, this, [this] { guarded([this] { openSheet(); }); });
    connect(lottotippPage->BitBtn7, &QPushButton::clicked, this, [this] { guarded([this] { showTipText(); }); });
    connect(lottotippPage->SpeedButton12, &QToolButton::clicked, this, [this] { guarded([this] { printSlip(); }); });

    // Diagram buttons: which statistic, and whether the button brings the "Diagramm" page
    // to the front (the buttons on the page itself need not).
    const auto diagram = [this](QAbstractButton* button, StatisticKind kind, bool bringToFront) {
        connect(button, &QAbstractButton::clicked, this,
                [this, kind, bringToFront] { guarded([&] { showStatistic(kind, bringToFront); }); });
    };
    diagram(diagrammPage->SpeedButton200, StatisticKind::NumberFrequency, false);
    diagram(diagrammPage->SpeedButton9, StatisticKind::NumberOverdue, true);
    diagram(diagrammPage->SpeedButton33, StatisticKind::ReintegroFrequency, true);
    diagram(diagrammPage->SpeedButton34, StatisticKind::ReintegroOverdue, true);
    diagram(diagrammPage->SpeedButton1, StatisticKind::Pairs, true);
    diagram(diagrammPage->SpeedButton3, StatisticKind::Triples, true);
    diagram(diagrammPage->SpeedButton2, StatisticKind::Quadruples, true);
    diagram(diagrammPage->SpeedButton900, StatisticKind::RowSum, false);
    diagram(datenbankPage->Button5, StatisticKind::NumberOverdue, true);
    diagram(datenbankPage->Button8, StatisticKind::ReintegroOverdue, true);
    diagram(datenbankPage->Button2, StatisticKind::Pairs, true);
    diagram(datenbankPage->Button3, StatisticKind::Triples, true);
    diagram(datenbankPage->Button4, StatisticKind::Quadruples, true);
    diagram(datenbankPage->Button9, StatisticKind::Primes, true);
    diagram(datenbankPage->Button10, StatisticKind::Odd, true);
    diagram(datenbankPage->Button11, StatisticKind::Even, true);
    diagram(lottotippPage->Button6, StatisticKind::TipDistribution, true);
    diagram(berechnungPage->SpeedButton26, StatisticKind::NumberFrequency, true);
    diagram(berechnungPage->SpeedButton22, StatisticKind::NumberOverdue, true);
    diagram(berechnungPage->SpeedButton23, StatisticKind::Pairs, true);
    diagram(berechnungPage->SpeedButton24, StatisticKind::Triples, true);
    diagram(berechnungPage->SpeedButton25, StatisticKind::Quadruples, true);
    diagram(berechnungPage->SpeedButton21, StatisticKind::Pairs, true);
    diagram(berechnungPage->SpeedButton27, StatisticKind::Triples, true);
    diagram(berechnungPage->SpeedButton28, StatisticKind::Quadruples, true);
    diagram(berechnungPage->SpeedButton17, StatisticKind::RowSum, true);
    diagram(berechnungPage->SpeedButton29, StatisticKind::Primes, true);
    diagram(berechnungPage->SpeedButton31, StatisticKind::Even, true);
    diagram(berechnungPage->SpeedButton32, StatisticKind::Odd, true);
    connect(berechnungPage, &BerechnungPage::labelClicked, this, [this](QLabel* label) {
        const StatisticKind kind = label == berechnungPage->Label88   ? StatisticKind::RowSum
                                   : label == berechnungPage->Label89 ? StatisticKind::Pairs
                                   : label == berechnungPage->Label91 ? StatisticKind::Triples
                                                                      : StatisticKind::Quadruples;
        guarded([&] { showStatistic(kind, true); });
    });
    connect(lottotippPage->BitBtn4, &QPushButton::clicked, this, &MainWindow::toggleGeneration);
    connect(lottotippPage->SpeedButton13, &QToolButton::clicked, this, [this] { guarded([this] { askLuckyNumber(); }); });
}

bool MainWindow::guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        m_services.dialogs.error(QString::fromUtf8(e.what()));
    }
    return false;
}

QString MainWindow::message(int n) const
{
    return m_services.localizer.message(n);
}

void MainWindow::checkLanguageItem(int index)
{
    for (int i = 0; i < languageActions.size(); ++i)
        languageActions[i]->setChecked(i == index);
}

void MainWindow::switchLanguage(int index)
{
    guarded([&] {
        languageIndex = index;
        checkLanguageItem(index);
        if (const Language* language = languageForIndex(index))
            m_services.localizer.applyLanguage(*language);
        // Texts composed from message lines follow the new language.
        if (m_started)
            updateSlipNumberCaption();
    });
}

// ---------------------------------------------------------------------------------------
// Start sequence

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_started) {
        m_started = true;
        // Run after the window has been painted once, as a queued call of the event loop.
        QTimer::singleShot(0, this, &MainWindow::runStartSequence);
    }
}

void MainWindow::runStartSequence()
{
    m_started = true;
    const auto steps = std::vector<std::function<void()>>{
        [] {
            // Program-wide formats: "dd.mm.yyyy" dates, decimal comma, thousands point.
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        },
        [this] { m_lastHeight = height(); },
        [this] {
            dataFolder = platform::homeDirectory();
            m_services.localizer.setSearchPath(platform::dataSearchPath(dataFolder));
        },
        [this] {
            soundName = QStringLiteral("yippee.wav");
            checkEnabled = false;
        },
        [this] {
            // The settings load, with the steps of the start sequence that sit inside it.
            const double today = platform::toDayNumber(m_services.clock.today());
            loadSettings(m_services.settings, today, [this](LoadStep step, const SettingMap& values) {
                applySettings(values);
                switch (step) {
                case LoadStep::Language:
                    checkLanguageItem(languageIndex);
                    if (const Language* language = languageForIndex(languageIndex))
                        m_services.localizer.applyLanguage(*language);
                    break;
                case LoadStep::SlipNumber:
                    updateSlipNumberCaption();
                    break;
                case LoadStep::Sorting:
                    checkEnabled = true;
                    break;
                default:
                    break;
                }
            });
        },
        [this] {
            if (internetPage->ProxyHostEdit->text().isEmpty())
                internetPage->ProxyPortEdit->setText(QStringLiteral("80"));
        },
        [this] {
            drawFileName = QStringLiteral("primitiva.dat");
            programRandom().setSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
        },
        [this] {
            windowStart = platform::toDayNumber(diagrammPage->DateTimePicker2->date());
            datenbankPage->DateTimePicker1->setDate(m_services.clock.today());
        },
        [this] {
            // A fresh installation starts with the published history shipped with it.
            const DrawFile file(platform::ss(drawFilePath()));
            const QString shipped = platform::findDataFile(dataFolder, QStringLiteral("primitiva-history.csv"));
            if (!file.exists() && QFileInfo(shipped).isFile()) {
                const auto lock = lockHistory();
                importResults(file, readResultsFile(platform::ss(shipped)),
                              static_cast<int>(platform::toDayNumber(m_services.clock.today())));
            }
            showDrawAtPickerDate();
        },
        [this] { showStatistic(StatisticKind::NumberFrequency, false); },
        [this] {
            if (m_arguments.isEmpty()) {
                updateDraws(true);
            } else if (m_arguments.first() == QLatin1String("D")) {
                // Print-only start: load the tip file, print the slip, close.
                if (m_arguments.size() < 2)
                    throw Error("D: no tip file given");
                loadSheet(m_arguments.at(1));
                if (printSlip())
                    QTimer::singleShot(0, this, &QWidget::close);
            }
        },
        [this] {
            // Damaged records are skipped everywhere; the user hears of them once.
            const DrawFile file(platform::ss(drawFilePath()));
            if (!file.exists())
                return;
            const auto damaged = file.readContents().damaged;
            if (!damaged.empty())
                statusPanel0->setText(QString::number(damaged.size()) + QLatin1Char(' ') +
                                      message(Msg::DamagedRecordsSkipped) + QLatin1Char(' ') +
                                      qs(positionListText(damaged)));
        },
    };
    for (const auto& step : steps)
        if (!guarded(step))
            return; // an error ends the start sequence; the program keeps running
}

// ---------------------------------------------------------------------------------------
// Draw view

void MainWindow::showRecord(const DrawRecord& record, bool firstRecord)
{
    shownDrawDate = record.date;
    shownDraw = record.zahl();
    datenbankPage->Label29->setText(qs(drawText(record, firstRecord, platform::systemWeekdayNames())));
    drawStrip->Label13->setText(qs(rowSumText(record)));
}

void MainWindow::setPickerToShownDraw()
{
    // The picker holds whole days; a date below its lowest one is ignored.
    const QDate date = platform::toQDate(shownDrawDate);
    QDateEdit* picker = datenbankPage->DateTimePicker1;
    if (date.isValid() && date >= picker->minimumDate() && date <= picker->maximumDate())
        picker->setDate(date);
}

void MainWindow::showDrawAtPickerDate()
{
    const DrawFile file(platform::ss(drawFilePath()));
    if (!file.exists()) {
        m_services.dialogs.information(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
        file.createEmpty();
        return;
    }
    const DrawSnapshot records = file.read();
    windowStart = std::nearbyint(platform::toDayNumber(datenbankPage->DateTimePicker1->date()));
    const ViewResult result = showAtDate(records, windowStart);
    shownPosition = result.position;
    if (result.shown)
        showRecord(records[static_cast<std::size_t>(*result.shown)], result.firstRecord);
    setPickerToShownDraw();
    drawStrip->Label35->setText(datenbankPage->Label29->text());
    checkSheet();
}

void MainWindow::applyStep(bool forward)
{
    const DrawFile file(platform::ss(drawFilePath()));
    const DrawSnapshot records = file.read();
    windowStart = platform::toDayNumber(diagrammPage->DateTimePicker2->date());
    const WeekdaySwitches switches = weekdaySwitches();
    const ViewResult result =
        forward ? stepNext(records, shownPosition, switches) : stepPrevious(records, shownPosition, switches);
    shownPosition = result.position;
    if (result.shown) {
        showRecord(records[static_cast<std::size_t>(*result.shown)], false);
        drawStrip->Label35->setText(datenbankPage->Label29->text());
        setPickerToShownDraw();
    }
    checkSheet();
}

void MainWindow::showPreviousDraw() { applyStep(false); }

void MainWindow::showNextDraw() { applyStep(true); }

void MainWindow::updateSlipNumberCaption()
{
    drawStrip->Losnummer->setText(slipNumber.isEmpty() ? message(Msg::EnterSlipNumber) : message(Msg::SlipNumber) + QStringLiteral(": ") + slipNumber);
}

void MainWindow::askSlipNumber()
{
    const auto answer = m_services.dialogs.inputText(message(Msg::EnterSlipNumber), message(Msg::SlipNumber) + QStringLiteral(": "), slipNumber);
    if (answer)
        slipNumber = *answer;
    drawStrip->Losnummer->setText(message(Msg::SlipNumber) + QStringLiteral(": ") + slipNumber);
}

int MainWindow::checkSheet()
{
    TipSheet texts = sheet->texts();
    const SheetCheck check = primitiva::checkSheet(texts, shownDraw, slipNumber.toStdString(), checkEnabled, lastRowCheck);
    hitCounts = check.Statistik;
    if (!check.ran)
        return 0;
    sheet->setTexts(texts); // the checked rows come back sorted
    sheet->showCheck(check);
    lastRowCheck = check.last;
    for (const SheetRowCheck& row : check.rows)
        if (row.checked && row.Gewinn >= 3)
            m_services.sound.play(platform::findDataFile(dataFolder, soundName));
    return check.maximum;
}

void MainWindow::clearSheet()
{
    TipSheet texts = sheet->texts();
    const RowLocks locks = sheet->locks();
    clearUnlockedRows(texts, locks);
    sheet->setTexts(texts);
    for (int row = 0; row < kTipRows; ++row)
        if (!locks[row])
            sheet->clearRowResults(row);
    const bool wasSorting = checkEnabled;
    checkEnabled = true;
    checkSheet();
    checkEnabled = wasSorting;
}

void MainWindow::askAndClearSheet()
{
    if (m_services.dialogs.question(message(Msg::ClearTipsTitle), message(Msg::ClearTipsQuestion)))
        clearSheet();
}

void MainWindow::editTipRow(int row)
{
    if (!numberPicker)
        return;
    NumberPickerDialog& dialog = *numberPicker;
    dialog.setWindowTitle(QStringLiteral("%1. ").arg(row + 1) + message(Msg::Tip));
    dialog.BitBtn3->hide();
    dialog.BitBtn4->show();
    dialog.maxNumbers = 6;
    const TipSheet texts = sheet->texts();
    const NumberBoxes marked = rowSelection(texts[row]);
    dialog.resetBoxColours();
    for (int n = 1; n <= 49; ++n)
        dialog.setBoxChecked(n, false);
    for (int n = 1; n <= 49; ++n) {
        dialog.setBoxChecked(n, marked[n - 1]);
        if (marked[n - 1])
            dialog.setBoxColour(n, QColor(255, 255, 0));
    }
    const int result = dialog.exec();
    if (result == NumberPickerDialog::Ok) {
        NumberBoxes checked{};
        for (int n = 1; n <= 49; ++n)
            checked[n - 1] = dialog.boxes[n - 1]->isChecked();
        sheet->setRow(row, rowFromSelection(texts[row], checked));
    }
    dialog.BitBtn3->show();
    dialog.BitBtn4->hide();
    dialog.resetBoxColours();
    dialog.setWindowTitle(message(Msg::NumberChoiceTitle));
}

void MainWindow::saveSheet()
{
    const QString proposal = QString::fromStdString(proposedTipFileName(
        platform::toDayNumber(datenbankPage->DateTimePicker1->date()), platform::toDayNumber(m_services.clock.today())));
    const auto path = m_services.dialogs.saveFileName(dataFolder + proposal, QStringLiteral("Tippdatei (*.kzt)"),
                                                      QStringLiteral("kzt"));
    if (path)
        writeTipFile(path->toStdString(), sheet->texts());
}

void MainWindow::loadSheet(const QString& path)
{
    const TipSheet loaded = readTipFile(path.toStdString());
    clearSheet();
    sheet->setTexts(loaded);
}

void MainWindow::openSheet()
{
    const auto path = m_services.dialogs.openFileName(dataFolder, QStringLiteral("Tippdatei (*.kzt)"));
    if (!path)
        return;
    loadSheet(*path);
    showDrawAtPickerDate();
}

void MainWindow::showTipText()
{
    TipTextSetup setup;
    setup.tipDate = tipDate(shownDrawDate, drawStrip->CheckBox16->isChecked(), drawStrip->CheckBox17->isChecked());
    setup.tipWord = message(Msg::Tip).toStdString();
    setup.productPage = links::productPage.toStdString();
    const std::string text = tipText(sheet->texts(), setup);
    const QString path = dataFolder + QString::fromLatin1(kTipTextFileName);
    writeTipText(path.toStdString(), text);
    m_services.opener.open(QUrl::fromLocalFile(path));
}

WeekdaySwitches MainWindow::weekdaySwitches() const
{
    return {drawStrip->CheckBox16->isChecked(), drawStrip->CheckBox17->isChecked()};
}

DateWindow MainWindow::statisticsWindow()
{
    windowStart = platform::toDayNumber(diagrammPage->DateTimePicker2->date());
    const QDate end = datenbankPage->DateTimePicker1->date();
    return {windowStart, platform::toDayNumber(end.isValid() ? end : m_services.clock.today())};
}

Statistic MainWindow::showStatistic(StatisticKind kind, bool bringToFront)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Statistic statistic;
    if (kind == StatisticKind::TipDistribution) {
        statistic = tipDistribution(sheetFields(sheet->texts()));
    } else {
        const DrawSnapshot records = DrawFile(platform::ss(drawFilePath())).read();
        const WeekdaySwitches switches = weekdaySwitches();
        statistic = computeStatistic(kind, records, statisticsWindow(), switches);
    }
    const QString title = QString::fromStdString(
        axisTitle(statistic, [this](int line) { return message(line).toStdString(); }));
    diagrammPage->Chart1->showStatistic(statistic, title);
    if (bringToFront)
        PageControl1->setCurrentWidget(diagrammPage);
    return statistic;
}

GeneratorParams MainWindow::generatorParams() const
{
    GeneratorParams params = berechnungPage->params(GeneratorParams{});
    params.tipCount = lottotippPage->Edit80->value();
    return params;
}

void MainWindow::setLongOperation(bool running, QWidget* stopControl)
{
    m_longOperation = running;
    // Everything that would change the draw file, the sheet or the operation's inputs, and
    // every other long operation.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             drawStrip, sheet, lottotippPage->SpeedButton11, lottotippPage->SpeedButton15, lottotippPage->SpeedButton16,
             lottotippPage->Edit80, lottotippPage->SpeedButton13, lottotippPage->Button6, lottotippPage->BitBtn4,
             berechnungPage->PageControl2, diagrammPage->DateTimePicker2, datenbankPage->DateTimePicker1,
             datenbankPage->SpeedButton5, datenbankPage->BitBtn1, datenbankPage->BitBtn2, datenbankPage->BitBtn8,
             datenbankPage->BitBtn6, datenbankPage->BitBtn20, datenbankPage->BitBtn9, datenbankPage->BitBtn19,
             datenbankPage->CheckBox31, lottotippPage->SpeedButton4, internetPage->ProxyHostEdit,
             internetPage->ProxyPortEdit, internetPage->DrawServer})
        widget->setEnabled(!running || widget == stopControl);
    Aktualisieren1->setEnabled(!running);
    Berechnen1->setEnabled(!running || stopControl == lottotippPage->BitBtn4);
    Sprache1->setEnabled(!running);
}

void MainWindow::toggleGeneration()
{
    QPushButton* command = lottotippPage->BitBtn4;
    if (m_longOperation) {
        // The command while a run is going on asks it to stop.
        if (command->text() == message(Msg::StopCaption)) {
            command->setText(QString());
            m_stopRequested = true;
        }
        return;
    }
    const QString caption = command->text();
    command->setText(message(Msg::StopCaption));
    m_stopRequested = false;
    checkEnabled = false;
    const GeneratorParams params = generatorParams();
    setLongOperation(true, command);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool pageShown = false;
    const auto showSheetPage = [&] {
        if (!pageShown) {
            pageShown = true;
            statusPanel1->setText(message(Msg::TipsBeingComputed));
            PageControl1->setCurrentWidget(lottotippPage);
        }
    };
    const auto finish = qScopeGuard([&] {
        QApplication::restoreOverrideCursor();
        command->setText(caption);
        checkEnabled = true;
        setLongOperation(false);
        if (m_closeRequested)
            QTimer::singleShot(0, this, &QWidget::close);
    });

    guarded([&] {
        const DrawSnapshot records = DrawFile(platform::ss(drawFilePath())).read();
        clearSheet(); // clear the unlocked rows
        const SheetInput input = sheetInput(sheet->texts(), sheet->locks());

        GeneratorRunCallbacks callbacks;
        // Pending input is handled at most every 20 ms: often enough for the stop request and
        // a responsive window, rarely enough not to slow the candidate loop down.
        QElapsedTimer sincePoll;
        sincePoll.start();
        callbacks.poll = [&] {
            if (sincePoll.elapsed() >= 20) {
                QCoreApplication::processEvents();
                sincePoll.restart();
            }
            return m_stopRequested;
        };
        callbacks.candidateDrawn = [&](const CandidateReport& report) {
            showSheetPage();
            statusPanel1->setText(QString::fromStdString(
                candidateHintText(report.row, report.numbers, report.rowSum, message(Msg::Tip).toStdString())));
        };
        callbacks.rowHandled = [&](int row, const GeneratedRow& result) {
            showSheetPage();
            TipRow fields;
            for (int k = 0; k < kRowFields; ++k)
                fields[k] = result.numbers[k] > 0 ? std::to_string(result.numbers[k]) : std::string();
            if (result.outcome != RowOutcome::Locked) {
                sheet->setRow(row - 1, fields);
                sheet->sumLabels[row - 1]->setText(QString::number(result.sum));
            }
            sheet->repaint();
        };
        callbacks.parametersChanged = [&](const GeneratorParams& changed) {
            berechnungPage->showParams(changed);
            lottotippPage->Edit80->setValue(changed.tipCount);
        };
        callbacks.poolStep = [&](const PoolStepReport& report) {
            static const std::map<PoolStep, std::size_t> statisticMessage = {
                {PoolStep::Pairs, Msg::PoolPairs},  {PoolStep::RarePairs, Msg::PoolPairs}, {PoolStep::Triples, Msg::PoolTriples}, {PoolStep::RareTriples, Msg::PoolTriples},
                {PoolStep::Quadruples, Msg::PoolQuadruples}, {PoolStep::RareQuadruples, Msg::PoolQuadruples}, {PoolStep::Frequent, Msg::FrequencyTitle}, {PoolStep::Rare, Msg::FrequencyTitle},
                {PoolStep::Overdue, Msg::PoolOverdue},    {PoolStep::Neighbours, Msg::PoolNeighbours}};
            statusPanel1->setText(message(Msg::NumberPool) + QLatin1Char(' ') + message(statisticMessage.at(report.step)));
            if (report.statistic && report.statisticRun) {
                const QString title = QString::fromStdString(
                    axisTitle(*report.statistic, [this](int line) { return message(line).toStdString(); }));
                diagrammPage->Chart1->showStatistic(*report.statistic, title);
                if (report.statistic->kind != StatisticKind::Quadruples)
                    PageControl1->setCurrentWidget(diagrammPage);
                diagrammPage->repaint();
            }
            const std::string limits = poolStepHintText(report);
            if (!limits.empty())
                statusPanel1->setText(QString::fromStdString(limits));
        };
        callbacks.listWindow = [&](const NumberPool& pool) {
            ListWindowAnswer answer;
            if (!numberPicker)
                return answer;
            numberPicker->setWeights(poolWeights(pool));
            numberPicker->BitBtn3->show();
            numberPicker->BitBtn4->hide();
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            const int result = numberPicker->exec();
            QApplication::restoreOverrideCursor();
            answer.end = result == NumberPickerDialog::Ok      ? ListWindowEnd::Ok
                         : result == NumberPickerDialog::Retry ? ListWindowEnd::Recompute
                                                   : ListWindowEnd::Cancel;
            answer.weights = numberPicker->weights();
            return answer;
        };

        const WeekdaySwitches switches = weekdaySwitches();
        GeneratorRunResult result;
        try {
            result = runGenerator(params, records, statisticsWindow(), switches, input, programRandom(), callbacks);
        } catch (const PoolTooSmall&) {
            throw Error(message(Msg::PoolTooSmall).toStdString());
        }
        berechnungPage->showParams(result.params);
        if (result.cancelled)
            return;
        statusPanel1->setText(message(result.budgetExhausted ? Msg::NotAllTipsComputed : Msg::ComputationDone));
        checkEnabled = true;
        showDrawAtPickerDate(); // show the draw at the end date and check the new sheet
    });
}

void MainWindow::askLuckyNumber()
{
    const int proposal = static_cast<int>(programRandom().next(99999));
    const auto answer = m_services.dialogs.inputText(message(Msg::LuckyNumber) + QStringLiteral(" (1-99999999)?"), message(Msg::LuckyNumberQuestion),
                                                     QString::number(proposal));
    const auto number = answer ? parseInt(answer->trimmed().toStdString()) : std::nullopt;
    if (number) {
        programRandom().setSeed(*number);
        statusPanel1->setText(message(Msg::LuckyNumberSet) + QLatin1Char(' ') + QString::number(*number));
    } else {
        programRandom().setSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    }
}

void MainWindow::showSearchState(const DrawSnapshot& draws, const SearchState& state)
{
    if (state.shown) {
        const DrawRecord& record = draws[static_cast<std::size_t>(*state.shown)];
        shownDrawDate = record.date;
        shownDraw = record.zahl();
        datenbankPage->Label29->setText(qs(searchDrawText(record, platform::systemWeekdayNames(true))));
        drawStrip->Label35->setText(datenbankPage->Label29->text());
        drawStrip->Label13->setText(qs(rowSumText(record)));
    }
    for (int row = 0; row < kTipRows; ++row) {
        if (!state.labels[row])
            continue;
        QLabel* label = sheet->hitLabels[row];
        label->setText(qs(state.labels[row]->text));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, state.labels[row]->red ? QColor(Qt::red) : QColor(Qt::black));
        label->setPalette(palette);
    }
}

void MainWindow::searchTipsInHistory()
{
    const auto answer = m_services.dialogs.inputText(message(Msg::SearchTitle), message(Msg::MinimumHitsQuestion), QString::number(kDefaultMinimumHits));
    const int minimum = answer ? minimumHitsFromText(answer->toStdString()) : kDefaultMinimumHits;
    const DrawSnapshot draws = DrawFile(platform::ss(drawFilePath())).read();
    const WeekdaySwitches switches = weekdaySwitches();
    const SearchResult result = searchTips(
        draws, sheet->texts(), slipNumber.toStdString(), statisticsWindow(), switches, minimum,
        [&](const SearchQuestion& question, const SearchState& state) {
            showSearchState(draws, state);
            return m_services.dialogs.question(
                message(Msg::HitFound), qs(searchQuestionText(question.date, message(Msg::HitInDrawOf).toStdString(), message(Msg::SearchOnQuestion).toStdString())));
        });
    showSearchState(draws, result.state);
}

void MainWindow::runAnalysis(const std::function<void()>& analysis)
{
    m_analysisStop = false;
    datenbankPage->SpeedButton40->show();
    setLongOperation(true, datenbankPage->SpeedButton40);
    progress->setValue(0);
    progress->show();
    const auto finish = qScopeGuard([this] {
        progress->hide();
        datenbankPage->SpeedButton40->hide();
        setLongOperation(false);
        if (m_closeRequested)
            QTimer::singleShot(0, this, &QWidget::close);
    });
    analysis();
}

void MainWindow::runParameterAnalysis()
{
    if (m_longOperation)
        return;
    showDrawAtPickerDate();
    const double start = platform::toDayNumber(datenbankPage->DateTimePicker1->date());
    const auto answer = m_services.dialogs.inputText(message(Msg::LuckyNumber) + QStringLiteral(" (1-99999999)?"), message(Msg::LuckyNumberQuestion),
                                                     qs(luckyNumberPreset(programRandom().seed())));
    const auto lucky = answer ? luckyNumberFromText(answer->toStdString()) : std::nullopt;
    if (!lucky) {
        m_services.dialogs.information(message(Msg::AnalysisAborted));
        return;
    }
    programRandom().setSeed(static_cast<std::int64_t>(*lucky));
    statusPanel1->setText(qs(luckyNumberHint(message(Msg::LuckyNumberQuestion).toStdString(), *lucky)));

    const DrawSnapshot draws = DrawFile(platform::ss(drawFilePath())).read();
    ParameterAnalysisSetup setup;
    setup.params = generatorParams();
    setup.params.showList = false; // no list window during the analysis
    setup.recomputeAfterWinOnly = datenbankPage->CheckBox31->isChecked();
    setup.startDate = start;
    setup.windowStart = platform::toDayNumber(diagrammPage->DateTimePicker2->date());
    setup.switches = weekdaySwitches();
    setup.sheet = sheetInput(sheet->texts(), sheet->locks());
    setup.luckyNumber = *lucky;
    setup.today = platform::toDayNumber(m_services.clock.today());

    const double latest = draws.empty() ? start : draws.back().date;
    ParameterAnalysisCallbacks callbacks;
    callbacks.step = [&](const ParameterAnalysisStep& step, const ParameterAnalysis&) {
        statusPanel0->setText(QString::fromStdString(displayDate(step.date)));
        if (latest > start)
            progress->setValue(static_cast<int>(100 * std::clamp((step.date - start) / (latest - start), 0.0, 1.0)));
        QCoreApplication::processEvents();
        return m_analysisStop;
    };
    callbacks.generator.poll = [this] {
        QCoreApplication::processEvents();
        return m_analysisStop;
    };
    ParameterAnalysis result;
    runAnalysis([&] {
        try {
            result = analyseParameters(setup, draws, programRandom(), callbacks);
        } catch (const std::exception& e) {
            throw Error(message(Msg::AnalysisAborted).toStdString() + "\n" + e.what());
        }
    });
    sheet->setTexts(result.sheet);
    const QDate picker = platform::toQDate(result.picker);
    if (picker.isValid())
        datenbankPage->DateTimePicker1->setDate(picker);
    showDrawAtPickerDate();
    if (result.stopped)
        return; // no report of a walk that did not end
    const QString path = dataFolder + QStringLiteral("Test.txt");
    writeFileReplacing(path.toStdString(),
                       parameterReportText(parameterReportLines(result, message(Msg::ParameterAnalysisTitle).toStdString(), message(Msg::Draws).toStdString())));
    m_services.opener.open(QUrl::fromLocalFile(path));
}

void MainWindow::runRepeatAnalysis()
{
    if (m_longOperation)
        return;
    showDrawAtPickerDate();
    PageControl1->setCurrentWidget(lottotippPage);
    const auto answer = m_services.dialogs.inputText(message(Msg::SearchTitle), message(Msg::RepeatThresholdQuestion), QString::number(kDefaultRepeatThreshold));
    const int threshold = answer ? repeatThresholdFromText(answer->toStdString()) : kDefaultRepeatThreshold;

    const DrawSnapshot draws = DrawFile(platform::ss(drawFilePath())).read();
    RepeatAnalysisSetup setup;
    setup.startDate = platform::toDayNumber(datenbankPage->DateTimePicker1->date());
    setup.windowStart = platform::toDayNumber(diagrammPage->DateTimePicker2->date());
    setup.switches = weekdaySwitches();
    setup.threshold = threshold;
    setup.sheet = sheet->texts();
    setup.locks = sheet->locks();

    const double latest = draws.empty() ? setup.startDate : draws.back().date;
    RepeatAnalysisCallbacks callbacks;
    callbacks.question = [&](const RepeatQuestion& question) {
        return m_services.dialogs.question(
            message(Msg::HitFound), qs(repeatQuestionText(question.date, message(Msg::HitInDrawOf).toStdString(), message(Msg::SearchOnQuestion).toStdString())));
    };
    callbacks.round = [&](const RepeatRound& round) {
        statusPanel0->setText(QString::fromStdString(displayDate(round.latestDate)));
        statusPanel1->setText(QString::fromStdString(displayDate(round.shownDate)));
        if (latest > setup.startDate)
            progress->setValue(static_cast<int>(
                100 * std::clamp((round.shownDate - setup.startDate) / (latest - setup.startDate), 0.0, 1.0)));
        QCoreApplication::processEvents();
        return m_analysisStop;
    };
    RepeatAnalysis result;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    runAnalysis([&] { result = analyseRepeats(setup, draws, callbacks); });
    sheet->setTexts(result.sheet);
    const QDate picker = platform::toQDate(result.picker);
    if (picker.isValid())
        datenbankPage->DateTimePicker1->setDate(picker);
    showDrawAtPickerDate();
    if (result.aborted || result.stopped)
        return;
    const RepeatReportMessages messages{message(Msg::RepeatEarlierDraws).toStdString(), message(Msg::RepeatNextDraw).toStdString(), message(Msg::RepeatSecondNextDraw).toStdString(),
                                        message(Msg::RepeatThirdNextDraw).toStdString()};
    const QString path = dataFolder + QStringLiteral("Test.rtf");
    writeFileReplacing(path.toStdString(), repeatReportRtf(repeatReportLines(result, messages)));
    m_services.opener.open(QUrl::fromLocalFile(path));
}

bool MainWindow::printSlip()
{
    if (!printSettings || !slipPositioning || !slipPreview)
        return false;
    PrintJobInput input;
    input.sheet = sheet->texts();
    input.settings = collectSettings();
    input.dataFolder = dataFolder;
    input.drawFileName = drawFileName;
    input.today = platform::toDayNumber(m_services.clock.today());
    const PrintJobResult result =
        runSlipPrintJob({*printSettings, *slipPositioning, *slipPreview}, input, m_services.settings, m_services.dialogs, programRandom());
    for (const char* name : {"NeuerSchein", "TippTop", "TippLeft", "Spiel77Ja", "Super6Ja", "GlueckJa"})
        if (const auto it = result.settings.find(name); it != result.settings.end())
            m_settingValues[name] = it->second;
    slipNumber = QString::fromStdString(settingString(result.settings, "Losnummer"));
    updateSlipNumberCaption();
    PageControl1->setCurrentWidget(lottotippPage);
    if (result.end == PrintJobEnd::HandOver)
        guarded([this] { handOverToPortal(); });
    return result.end != PrintJobEnd::Failed;
}

void MainWindow::handOverToPortal()
{
    if (internetPage->GatewayServer->text().trimmed().isEmpty())
        throw Error(message(Msg::NoGateway).toStdString());
    const QUrl base = platform::baseAddress(internetPage->GatewayServer->text(), platform::kGatewayServer);
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    m_http->setProxy(internetPage->ProxyHostEdit->text(), internetPage->ProxyPortEdit->text());
    const platform::HttpReply reply =
        m_http->get(platform::requestAddress(base, gatewayRequestPath(lottotippPage->Edit80->value())));
    const HandOver step = handOver({reply.statusCode, reply.reasonPhrase.toStdString(), reply.body.toStdString()},
                                   sheet->texts(), settingBool(collectSettings(), "Browser"));
    switch (step.step) {
    case HandOver::Step::Notice: {
        // The gateway's notice is kept as it came, but shown inside the program: a page from
        // the network is not handed to the browser as a local file.
        writeHandOverFile((dataFolder + QString::fromLatin1(kNoticeFileName)).toStdString(), step.text);
        m_services.dialogs.showPage(QString::fromLatin1(kNoticeFileName), qs(step.text));
        break;
    }
    case HandOver::Step::OpenLinkPage: {
        const QString path = dataFolder + QString::fromLatin1(kLinkPageFileName);
        writeHandOverFile(path.toStdString(), step.text);
        m_services.opener.open(QUrl::fromLocalFile(path));
        break;
    }
    case HandOver::Step::Unavailable:
        m_services.dialogs.information(qs(step.text));
        break;
    case HandOver::Step::OpenPortal:
        m_services.opener.open(QUrl(qs(step.address), QUrl::StrictMode));
        statusPanel1->setText(QString::fromUtf8(kLinkPageHint.data(), static_cast<int>(kLinkPageHint.size())));
        break;
    }
}

void MainWindow::updateDraws(bool fromStart)
{
    if (m_longOperation)
        return;
    if (internetPage->DrawServer->text().trimmed().isEmpty()) {
        // Without a server address there is nothing to ask; at start that is no error.
        if (fromStart) {
            statusPanel1->setText(message(Msg::NoDrawServer));
            return;
        }
        throw Error(message(Msg::NoDrawServer).toStdString());
    }
    runUpdate(false, fromStart);
}

void MainWindow::stopUpdate()
{
    m_updateStop = true;
    datenbankPage->SpeedButton8->hide();
}

void MainWindow::rebuildHistory()
{
    if (m_longOperation)
        return;
    const QString date = datenbankPage->DateTimePicker1->date().toString(QStringLiteral("dd.MM.yyyy"));
    if (!m_services.dialogs.question(QString::fromUtf8("Ziehungsdaten löschen?"),
                                     QString::fromUtf8("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ") +
                                         date + QStringLiteral(" aus dem Internet neu aufbauen?? ") +
                                         qs(withBackupName(ss(message(Msg::RebuildKeepsBackup)),
                                                           ss(QFileInfo(plannedBackupPath()).fileName())))))
        return;
    if (internetPage->DrawServer->text().trimmed().isEmpty())
        throw Error(message(Msg::NoDrawServer).toStdString());
    runUpdate(true);
}

std::unique_ptr<platform::HistoryLock> MainWindow::lockHistory()
{
    auto lock = std::make_unique<platform::HistoryLock>(dataFolder);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool wasRunning = m_longOperation;
    if (!wasRunning)
        setLongOperation(true);
    const bool locked =
        lock->acquire(platform::HistoryLock::kDefaultWait, [] { QCoreApplication::processEvents(); });
    if (!wasRunning)
        setLongOperation(false);
    QApplication::restoreOverrideCursor();
    if (!locked)
        throw Error(message(Msg::HistoryBusy).toStdString());
    return lock;
}

QString MainWindow::plannedBackupPath() const
{
    return qs(drawFileBackupPath(ss(drawFilePath()),
                                 ss(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))));
}

void MainWindow::runUpdate(bool rebuild, bool fromStart)
{
    std::unique_ptr<platform::HistoryLock> lock;
    try {
        lock = lockHistory();
    } catch (const Error& e) {
        // At start another writer is no reason for a message box.
        if (!fromStart)
            throw;
        statusPanel0->setText(QString::fromStdString(e.what()));
        return;
    }
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    const DrawFetch fetch = platform::makeDrawFetch(*m_http, internetPage->DrawServer->text(), [this] {
        return platform::ProxyFields{internetPage->ProxyHostEdit->text(), internetPage->ProxyPortEdit->text()};
    });
    m_updateStop = false;
    datenbankPage->SpeedButton8->show();
    setLongOperation(true, datenbankPage->SpeedButton8);
    const auto finish = qScopeGuard([this] {
        datenbankPage->SpeedButton8->hide();
        setLongOperation(false);
        drawStrip->Label35->setText(datenbankPage->Label29->text());
        if (m_closeRequested)
            QTimer::singleShot(0, this, &QWidget::close);
    });

    UpdateCallbacks callbacks;
    callbacks.status = [this](const std::string& text) { statusPanel0->setText(QString::fromStdString(text)); };
    callbacks.note = [this](const std::string& text) { statusPanel1->setText(QString::fromStdString(text)); };
    callbacks.drawReceived = [this](const DrawRecord& record) {
        datenbankPage->Label29->setText(qs(drawText(record, true, platform::systemWeekdayNames())));
        drawStrip->Label13->setText(qs(rowSumText(record)));
        drawStrip->Label35->setText(datenbankPage->Label29->text());
    };
    callbacks.stopRequested = [this] {
        QCoreApplication::processEvents();
        return m_updateStop;
    };
    callbacks.linesIgnored = [this](int date, int count) {
        statusPanel1->setText(QString::number(count) + QLatin1Char(' ') + message(Msg::AnswerLinesIgnored) +
                              QLatin1Char(' ') + qs(displayDate(date)));
    };

    const DrawFile file(platform::ss(drawFilePath()));
    const double picker = platform::toDayNumber(datenbankPage->DateTimePicker1->date());
    const int today = static_cast<int>(platform::toDayNumber(m_services.clock.today()));
    UpdateResult result;
    try {
        if (rebuild) {
            try {
                result = rebuildDrawFile(file, picker, today, fetch, ss(plannedBackupPath()), callbacks);
            } catch (const platform::RequestAborted&) {
                throw;
            } catch (const Error& e) {
                throw Error(std::string(e.what()) + "\n" + ss(message(Msg::HistoryUnchanged)));
            }
            if (!result.backupPath.empty())
                statusPanel0->setText(message(Msg::BackupKeptAs) + QLatin1Char(' ') +
                                      QFileInfo(qs(result.backupPath)).fileName());
        } else {
            result = runDrawUpdate(file, picker, today, fetch, callbacks);
        }
    } catch (const platform::RequestAborted&) {
        return; // the window is closing
    }
    const QDate end = platform::toQDate(result.pickerDate);
    if (end.isValid())
        datenbankPage->DateTimePicker1->setDate(end);
    showDrawAtPickerDate();
}

void MainWindow::enterDraw()
{
    if (!drawEntry)
        return;
    const DrawFile file(platform::ss(drawFilePath()));
    const double picker = platform::toDayNumber(datenbankPage->DateTimePicker1->date());
    const ReferenceDraw reference = findReferenceDraw(file.read(), picker);
    windowStart = reference.record.date;
    drawEntry->setValues(entryValues(reference.record));
    const auto showReference = qScopeGuard([this] {
        const QDate date = platform::toQDate(windowStart);
        if (date.isValid())
            datenbankPage->DateTimePicker1->setDate(date);
        showDrawAtPickerDate();
    });
    if (drawEntry->exec() == QDialog::Accepted) {
        const auto lock = lockHistory();
        saveManualEntry(file, picker, drawEntry->values(), static_cast<int>(platform::toDayNumber(m_services.clock.today())));
    }
}

void MainWindow::deleteShownDraw()
{
    const auto lock = lockHistory();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    primitiva::deleteShownDraw(DrawFile(platform::ss(drawFilePath())), shownDrawDate);
    showDrawAtPickerDate();
}

void MainWindow::importDrawResults()
{
    const auto path = m_services.dialogs.openFileName(dataFolder, message(Msg::ResultsFileType) + QStringLiteral(" (*.csv *.txt)"));
    if (!path)
        return;
    const std::string content = readResultsFile(ss(*path));
    const auto lock = lockHistory();
    MergeResult merged;
    try {
        merged = importResults(DrawFile(platform::ss(drawFilePath())), content,
                               static_cast<int>(platform::toDayNumber(m_services.clock.today())));
    } catch (const FormatError& e) {
        throw FormatError(path->toStdString() + ": " + e.what());
    }
    m_services.dialogs.information(message(Msg::ImportAddedPrefix) + QStringLiteral(" %1, ").arg(merged.added) + message(Msg::ImportKeptPrefix) +
                                   QStringLiteral(" %1").arg(merged.kept));
    showDrawAtPickerDate();
}

// ---------------------------------------------------------------------------------------
// Menu, links, hints

void MainWindow::closeProgram() { close(); }

void MainWindow::showManual()
{
    m_services.opener.open(QUrl::fromLocalFile(platform::findDataFile(dataFolder, QStringLiteral("Ziehwerk.pdf"))));
}

void MainWindow::openProductPage() { m_services.opener.open(QUrl(links::productPage)); }

void MainWindow::openLink(QLabel* label)
{
    const QString caption = label->text().trimmed();
    if (caption.contains(links::partnerMarker)) {
        m_services.opener.open(QUrl(links::partnerPage));
        return;
    }
    // Captions come from language files: open only absolute web addresses.
    const QUrl url(caption, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        m_services.opener.open(url);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && !widget->toolTip().isEmpty())
            statusPanel1->setText(widget->toolTip());
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Size and close

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    scaleToHeight();
}

void MainWindow::scaleToHeight()
{
    if (m_lastHeight <= 0 || height() == m_lastHeight)
        return;
    if (m_baseFontSize <= 0)
        m_baseFontSize = PageControl1->font().pointSizeF();
    // Scale the pages' fonts with the height; the layouts follow. Kept within sane bounds
    // so that an extreme stored height cannot make the pages unusable.
    m_scale = std::clamp(m_scale * height() / m_lastHeight, 0.5, 3.0);
    m_lastHeight = height();
    QFont font = PageControl1->font();
    font.setPointSizeF(m_baseFontSize * m_scale);
    PageControl1->setFont(font);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_longOperation) {
        // Stop the running operation first; it closes the window when it has ended.
        m_closeRequested = true;
        m_stopRequested = true;
        m_updateStop = true;
        m_analysisStop = true;
        lottotippPage->BitBtn4->setText(QString());
        if (m_http)
            m_http->abort();
        event->ignore();
        return;
    }
    writeSettings();
    event->accept();
}

void MainWindow::writeSettings()
{
    try {
        saveSettings(m_services.settings, collectSettings(), !isMaximized() && !isMinimized());
    } catch (const std::exception& e) {
        // The program still closes, but not without saying that the settings are lost.
        m_services.dialogs.error(QString::fromUtf8(e.what()));
    }
}

namespace {

// The controls of the pages that are bound to a setting.
QList<QWidget*> boundControls(QWidget* pages)
{
    QList<QWidget*> list;
    for (QWidget* widget : pages->findChildren<QWidget*>())
        if (widget->property(ui::kSettingName).isValid())
            list.append(widget);
    return list;
}

} // namespace

void MainWindow::applySettings(const SettingMap& values)
{
    m_settingValues = values;
    for (QWidget* widget : boundControls(PageControl1)) {
        const std::string name = widget->property(ui::kSettingName).toByteArray().toStdString();
        const auto it = values.find(name);
        if (it == values.end())
            continue;
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            box->setChecked(std::get<bool>(it->second));
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            spin->setValue(std::get<int>(it->second)); // the spinner brings it into its range
        else if (auto* date = qobject_cast<QDateEdit*>(widget))
            date->setDate(platform::toQDate(std::get<double>(it->second)));
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(QString::fromStdString(std::get<std::string>(it->second)));
    }
    languageIndex = settingInt(values, "Sprache");
    slipNumber = QString::fromStdString(settingString(values, "Losnummer"));
    if (slipPositioning)
        slipPositioning->loadSettings(values);
    if (printSettings)
        printSettings->loadSettings(values);
    const int storedHeight = settingInt(values, "height"), storedWidth = settingInt(values, "width");
    if (storedHeight > 0 && storedWidth > 0 && (storedHeight != height() || storedWidth != width())) {
        resize(storedWidth, storedHeight);
        scaleToHeight(); // a hidden window gets its resize event only when it is shown
    }
}

SettingMap MainWindow::collectSettings() const
{
    SettingMap values = m_settingValues;
    for (QWidget* widget : boundControls(PageControl1)) {
        const std::string name = widget->property(ui::kSettingName).toByteArray().toStdString();
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            values[name] = box->isChecked();
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            values[name] = spin->value();
        else if (auto* date = qobject_cast<QDateEdit*>(widget))
            values[name] = platform::toDayNumber(date->date());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            values[name] = edit->text().toStdString();
    }
    values["Sprache"] = languageIndex;
    values["Losnummer"] = slipNumber.toStdString();
    values["height"] = height();
    values["width"] = width();
    if (slipPositioning)
        slipPositioning->saveSettings(values);
    if (printSettings)
        printSettings->saveSettings(values);
    return values;
}

} // namespace primitiva
