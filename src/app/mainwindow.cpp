#include "app/mainwindow.h"

#include "app/drawhistorycontroller.h"
#include "app/generatorcontroller.h"
#include "app/internetpage.h"
#include "app/links.h"
#include "app/printingcontroller.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/ui/controls.h"
#include "draws/drawfile.h"
#include "draws/ui/datenbankpage.h"
#include "draws/ui/drawstrip.h"
#include "generator/randomsource.h"
#include "generator/ui/berechnungpage.h"
#include "i18n/languages.h"
#include "i18n/messages.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "stats/ui/diagrammpage.h"
#include "tips/ui/lottotipppage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace primitiva {

using platform::qs;

namespace {

const char* const kCaption = "Korvanes Ziehwerk  6 aus 49  La Primitiva Espania";
const QSize kDesignClientSize(580, 475);

} // namespace

MainWindow::MainWindow(AppServices services, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_state(new ProgramState(this)),
      m_arguments(std::move(arguments))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    QFont designFont(QStringLiteral("Arial"));
    designFont.setPointSizeF(QApplication::font().pointSizeF());
    setFont(designFont);

    m_pages.PageControl1 = new QTabWidget(this);
    m_pages.PageControl1->setObjectName(QStringLiteral("m_pages.PageControl1"));
    m_pages.lottotippPage = new LottotippPage(m_pages.PageControl1);
    m_pages.berechnungPage = new BerechnungPage(m_pages.PageControl1);
    m_pages.diagrammPage = new DiagrammPage(m_pages.PageControl1);
    m_pages.datenbankPage = new DatenbankPage(m_pages.PageControl1);
    m_pages.internetPage = new InternetPage(m_pages.PageControl1);
    m_pages.PageControl1->addTab(m_pages.lottotippPage, QStringLiteral("Lottotipp"));
    m_pages.PageControl1->addTab(m_pages.berechnungPage, QStringLiteral("Berechnung"));
    m_pages.PageControl1->addTab(m_pages.diagrammPage, QStringLiteral("Diagramm"));
    m_pages.PageControl1->addTab(m_pages.datenbankPage, QStringLiteral("Datenbank"));
    m_pages.PageControl1->addTab(m_pages.internetPage, QStringLiteral("Internet-Optionen"));
    setCentralWidget(m_pages.PageControl1);
    m_pages.drawStrip = m_pages.lottotippPage->drawStrip;
    m_pages.sheet = m_pages.lottotippPage->sheet;

    buildMenu();
    buildStatusBar();
    m_drawHistory = new DrawHistoryController(*this);
    m_tipSheet = new TipSheetController(*this);
    m_generator = new GeneratorController(*this);
    m_printing = new PrintingController(*this);
    connectPages();

    // Controls start at the settings' first-start defaults.
    const auto defaults = defaultSettings();
    m_pages.diagrammPage->DateTimePicker2->setDate(
        platform::toQDate(settingDate(defaults, "DateTimePicker2")));
    m_pages.datenbankPage->DateTimePicker1->setDate(m_services.clock.today());

    resize(kDesignClientSize.width(), kDesignClientSize.height() + menuBar()->sizeHint().height());
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::buildMenu()
{
    m_update = menuBar()->addAction(QStringLiteral("&Aktualisieren"));
    m_update->setObjectName(QStringLiteral("Aktualisieren1"));
    m_generate = menuBar()->addAction(QStringLiteral("&Berechnen"));
    m_generate->setObjectName(QStringLiteral("Berechnen1"));
    m_languageMenu = menuBar()->addMenu(QStringLiteral("Sprache/Language/Langue"));
    m_languageMenu->menuAction()->setObjectName(QStringLiteral("Sprache1"));
    auto* languageGroup = new QActionGroup(m_languageMenu);
    for (const Language& language : languages) {
        QAction* item =
            m_languageMenu->addAction(QString::fromUtf8(language.caption.data(), language.caption.size()));
        item->setObjectName(QString::fromUtf8(language.menuName.data(), language.menuName.size()));
        item->setCheckable(true);
        item->setActionGroup(languageGroup);
        const int index = language.index;
        connect(item, &QAction::triggered, this, [this, index] { switchLanguage(index); });
        m_languageActions.append(item);
    }
    QMenu* help = menuBar()->addMenu(QStringLiteral("Hilfe"));
    help->menuAction()->setObjectName(QStringLiteral("Hilfe1"));
    m_showManual = help->addAction(QStringLiteral("Dokumentation anzeigen"));
    m_showManual->setObjectName(QStringLiteral("Dokumentationanzeigen1"));
    m_close = menuBar()->addAction(QString::fromUtf8("S&chließen"));
    m_close->setObjectName(QStringLiteral("Schlieen1"));

    connectGuarded(m_update, &QAction::triggered, [this] { m_drawHistory->updateDraws(); });
    connect(m_generate, &QAction::triggered, this, [this] { m_generator->toggleGeneration(); });
    connect(m_showManual, &QAction::triggered, this, &MainWindow::showManual);
    connect(m_close, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::buildStatusBar()
{
    m_pages.statusPanel0 = new QLabel(this);
    m_pages.statusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    m_pages.statusPanel0->setMinimumWidth(150);
    m_pages.statusPanel1 = new QLabel(this);
    m_pages.statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    m_pages.statusPanel1->setMinimumWidth(50);
    ui::markAsData(m_pages.statusPanel0);
    ui::markAsData(m_pages.statusPanel1);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_pages.statusPanel0);
    statusBar()->addWidget(m_pages.statusPanel1, 1);
    m_pages.progress = new QProgressBar(this);
    m_pages.progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_pages.progress->setMaximumWidth(160);
    m_pages.progress->setTextVisible(true);
    m_pages.progress->hide();
    statusBar()->addPermanentWidget(m_pages.progress);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::connectPages()
{
    DatenbankPage* history = m_pages.datenbankPage;
    LottotippPage* tips = m_pages.lottotippPage;
    DrawHistoryController* draws = m_drawHistory;
    TipSheetController* sheet = m_tipSheet;
    GeneratorController* generator = m_generator;

    connectGuarded(history->SpeedButton5, &QToolButton::clicked, [draws] { draws->showDrawAtPickerDate(); });
    connectGuarded(m_pages.drawStrip, &DrawStrip::previousRequested, [draws] { draws->showPreviousDraw(); });
    connectGuarded(m_pages.drawStrip, &DrawStrip::nextRequested, [draws] { draws->showNextDraw(); });
    connectGuarded(m_pages.drawStrip, &DrawStrip::updateRequested, [draws] { draws->updateDraws(); });
    connectGuarded(history->BitBtn1, &QPushButton::clicked, [draws] { draws->updateDraws(); });
    connect(history->SpeedButton8, &QToolButton::clicked, draws, &DrawHistoryController::stopUpdate);
    connectGuarded(history->BitBtn2, &QPushButton::clicked, [draws] { draws->rebuildHistory(); });
    connectGuarded(history->BitBtn8, &QPushButton::clicked, [draws] { draws->enterDraw(); });
    connectGuarded(history->BitBtn6, &QPushButton::clicked, [draws] { draws->deleteShownDraw(); });
    connectGuarded(history->BitBtn20, &QPushButton::clicked, [draws] { draws->importDrawResults(); });
    connectGuarded(tips->SpeedButton4, &QToolButton::clicked,
                   [generator] { generator->searchTipsInHistory(); });
    connectGuarded(history->BitBtn9, &QPushButton::clicked,
                   [generator] { generator->runParameterAnalysis(); });
    connectGuarded(history->BitBtn19, &QPushButton::clicked, [generator] { generator->runRepeatAnalysis(); });
    connect(history->SpeedButton40, &QToolButton::clicked, generator, &GeneratorController::stopAnalysis);
    connect(m_pages.drawStrip, &DrawStrip::slipNumberRequested, sheet, &TipSheetController::askSlipNumber);
    connect(m_pages.internetPage, &InternetPage::linkClicked, this, &MainWindow::openLink);
    connect(m_pages.internetPage, &InternetPage::bannerClicked, this, &MainWindow::openProductPage);
    connectGuarded(m_pages.sheet, &TipSheetWidget::fieldLeft, [this, sheet] {
        if (m_state->checkEnabled())
            sheet->checkSheet();
    });
    connect(m_pages.sheet, &TipSheetWidget::editRow, this,
            [this, sheet](int row) { guarded([sheet, row] { sheet->editTipRow(row); }); });
    connectGuarded(tips->SpeedButton11, &QToolButton::clicked, [sheet] { sheet->askAndClearSheet(); });
    connectGuarded(tips->SpeedButton15, &QToolButton::clicked, [sheet] { sheet->saveSheet(); });
    connectGuarded(tips->SpeedButton16, &QToolButton::clicked, [sheet] { sheet->openSheet(); });
    connectGuarded(tips->BitBtn7, &QPushButton::clicked, [sheet] { sheet->showTipText(); });
    connectGuarded(tips->SpeedButton12, &QToolButton::clicked, [this] { m_printing->printSlip(); });
    connect(tips->BitBtn4, &QPushButton::clicked, generator, &GeneratorController::toggleGeneration);
    connectGuarded(tips->SpeedButton13, &QToolButton::clicked, [generator] { generator->askLuckyNumber(); });

    // Diagram buttons: which statistic, and whether the button brings the "Diagramm" page
    // to the front (the buttons on the page itself need not).
    const auto diagram = [this](QAbstractButton* button, StatisticKind kind, bool bringToFront) {
        connectGuarded(button, &QAbstractButton::clicked,
                       [this, kind, bringToFront] { m_generator->showStatistic(kind, bringToFront); });
    };
    diagram(m_pages.diagrammPage->SpeedButton200, StatisticKind::NumberFrequency, false);
    diagram(m_pages.diagrammPage->SpeedButton9, StatisticKind::NumberOverdue, true);
    diagram(m_pages.diagrammPage->SpeedButton33, StatisticKind::ReintegroFrequency, true);
    diagram(m_pages.diagrammPage->SpeedButton34, StatisticKind::ReintegroOverdue, true);
    diagram(m_pages.diagrammPage->SpeedButton1, StatisticKind::Pairs, true);
    diagram(m_pages.diagrammPage->SpeedButton3, StatisticKind::Triples, true);
    diagram(m_pages.diagrammPage->SpeedButton2, StatisticKind::Quadruples, true);
    diagram(m_pages.diagrammPage->SpeedButton900, StatisticKind::RowSum, false);
    diagram(m_pages.datenbankPage->Button5, StatisticKind::NumberOverdue, true);
    diagram(m_pages.datenbankPage->Button8, StatisticKind::ReintegroOverdue, true);
    diagram(m_pages.datenbankPage->Button2, StatisticKind::Pairs, true);
    diagram(m_pages.datenbankPage->Button3, StatisticKind::Triples, true);
    diagram(m_pages.datenbankPage->Button4, StatisticKind::Quadruples, true);
    diagram(m_pages.datenbankPage->Button9, StatisticKind::Primes, true);
    diagram(m_pages.datenbankPage->Button10, StatisticKind::Odd, true);
    diagram(m_pages.datenbankPage->Button11, StatisticKind::Even, true);
    diagram(m_pages.lottotippPage->Button6, StatisticKind::TipDistribution, true);
    diagram(m_pages.berechnungPage->SpeedButton26, StatisticKind::NumberFrequency, true);
    diagram(m_pages.berechnungPage->SpeedButton22, StatisticKind::NumberOverdue, true);
    diagram(m_pages.berechnungPage->SpeedButton23, StatisticKind::Pairs, true);
    diagram(m_pages.berechnungPage->SpeedButton24, StatisticKind::Triples, true);
    diagram(m_pages.berechnungPage->SpeedButton25, StatisticKind::Quadruples, true);
    diagram(m_pages.berechnungPage->SpeedButton21, StatisticKind::Pairs, true);
    diagram(m_pages.berechnungPage->SpeedButton27, StatisticKind::Triples, true);
    diagram(m_pages.berechnungPage->SpeedButton28, StatisticKind::Quadruples, true);
    diagram(m_pages.berechnungPage->SpeedButton17, StatisticKind::RowSum, true);
    diagram(m_pages.berechnungPage->SpeedButton29, StatisticKind::Primes, true);
    diagram(m_pages.berechnungPage->SpeedButton31, StatisticKind::Even, true);
    diagram(m_pages.berechnungPage->SpeedButton32, StatisticKind::Odd, true);
    connect(m_pages.berechnungPage, &BerechnungPage::labelClicked, this, [this](QLabel* label) {
        const StatisticKind kind = label == m_pages.berechnungPage->Label88   ? StatisticKind::RowSum
                                   : label == m_pages.berechnungPage->Label89 ? StatisticKind::Pairs
                                   : label == m_pages.berechnungPage->Label91 ? StatisticKind::Triples
                                                                              : StatisticKind::Quadruples;
        guarded([&] { m_generator->showStatistic(kind, true); });
    });
}

bool MainWindow::guarded(const std::function<void()>& handler)
{
    return runGuarded(m_services.dialogs, handler);
}

QString MainWindow::message(int n) const
{
    return m_services.localizer.message(n);
}

void MainWindow::checkLanguageItem(int index)
{
    for (int i = 0; i < m_languageActions.size(); ++i)
        m_languageActions[i]->setChecked(i == index);
}

void MainWindow::switchLanguage(int index)
{
    guarded([&] {
        m_state->setLanguageIndex(index);
        checkLanguageItem(index);
        if (const Language* language = languageForIndex(index))
            m_services.localizer.applyLanguage(*language);
        // Texts composed from message lines follow the new language.
        if (m_started)
            m_tipSheet->updateSlipNumberCaption();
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
            m_state->setDataFolder(platform::homeDirectory());
            m_services.localizer.setSearchPath(platform::dataSearchPath(m_state->dataFolder()));
        },
        [this] { m_state->setCheckEnabled(false); },
        [this] {
            // The settings load, with the steps of the start sequence that sit inside it.
            const double today = platform::toDayNumber(m_services.clock.today());
            loadSettings(m_services.settings, today, [this](LoadStep step, const SettingMap& values) {
                applySettings(values);
                switch (step) {
                case LoadStep::Language:
                    checkLanguageItem(m_state->languageIndex());
                    if (const Language* language = languageForIndex(m_state->languageIndex()))
                        m_services.localizer.applyLanguage(*language);
                    break;
                case LoadStep::SlipNumber:
                    m_tipSheet->updateSlipNumberCaption();
                    break;
                case LoadStep::Sorting:
                    m_state->setCheckEnabled(true);
                    break;
                default:
                    break;
                }
            });
        },
        [this] {
            if (m_pages.internetPage->ProxyHostEdit->text().isEmpty())
                m_pages.internetPage->ProxyPortEdit->setText(QStringLiteral("80"));
        },
        [this] {
            m_state->setDrawFileName(QStringLiteral("primitiva.dat"));
            programRandom().setSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
        },
        [this] { m_pages.datenbankPage->DateTimePicker1->setDate(m_services.clock.today()); },
        [this] {
            m_drawHistory->importShippedHistory();
            m_drawHistory->showDrawAtPickerDate();
        },
        [this] { m_generator->showStatistic(StatisticKind::NumberFrequency, false); },
        [this] {
            if (m_arguments.isEmpty()) {
                m_drawHistory->updateDraws(true);
            } else if (m_arguments.first() == QLatin1String("D")) {
                // Print-only start: load the tip file, print the slip, close.
                if (m_arguments.size() < 2)
                    throw Error("D: no tip file given");
                m_tipSheet->loadSheet(m_arguments.at(1));
                if (m_printing->printSlip())
                    QTimer::singleShot(0, this, &QWidget::close);
            }
        },
        [this] {
            // Damaged records are skipped everywhere; the user hears of them once.
            const DrawFile file(platform::ss(m_state->drawFilePath()));
            if (!file.exists())
                return;
            const auto damaged = file.readContents().damaged;
            if (!damaged.empty())
                m_pages.statusPanel0->setText(QString::number(damaged.size()) + QLatin1Char(' ') +
                                              message(Msg::DamagedRecordsSkipped) + QLatin1Char(' ') +
                                              qs(positionListText(damaged)));
        },
    };
    for (const auto& step : steps)
        if (!guarded(step))
            return; // an error ends the start sequence; the program keeps running
}

// ---------------------------------------------------------------------------------------
// Long operations

void MainWindow::setLongOperation(bool running, QWidget* stopControl)
{
    m_longOperation = running;
    // Everything that would change the draw file, the m_pages.sheet or the operation's inputs, and
    // every other long operation.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pages.drawStrip,
                                                           m_pages.sheet,
                                                           m_pages.lottotippPage->SpeedButton11,
                                                           m_pages.lottotippPage->SpeedButton15,
                                                           m_pages.lottotippPage->SpeedButton16,
                                                           m_pages.lottotippPage->Edit80,
                                                           m_pages.lottotippPage->SpeedButton13,
                                                           m_pages.lottotippPage->Button6,
                                                           m_pages.lottotippPage->BitBtn4,
                                                           m_pages.berechnungPage->PageControl2,
                                                           m_pages.diagrammPage->DateTimePicker2,
                                                           m_pages.datenbankPage->DateTimePicker1,
                                                           m_pages.datenbankPage->SpeedButton5,
                                                           m_pages.datenbankPage->BitBtn1,
                                                           m_pages.datenbankPage->BitBtn2,
                                                           m_pages.datenbankPage->BitBtn8,
                                                           m_pages.datenbankPage->BitBtn6,
                                                           m_pages.datenbankPage->BitBtn20,
                                                           m_pages.datenbankPage->BitBtn9,
                                                           m_pages.datenbankPage->BitBtn19,
                                                           m_pages.datenbankPage->CheckBox31,
                                                           m_pages.lottotippPage->SpeedButton4,
                                                           m_pages.internetPage->ProxyHostEdit,
                                                           m_pages.internetPage->ProxyPortEdit,
                                                           m_pages.internetPage->DrawServer})
        widget->setEnabled(!running || widget == stopControl);
    m_update->setEnabled(!running);
    m_generate->setEnabled(!running || stopControl == m_pages.lottotippPage->BitBtn4);
    m_languageMenu->setEnabled(!running);
}

void MainWindow::closeIfRequested()
{
    if (m_closeRequested)
        QTimer::singleShot(0, this, &QWidget::close);
}

// ---------------------------------------------------------------------------------------
// Menu, links, hints

void MainWindow::showManual()
{
    m_services.opener.open(
        QUrl::fromLocalFile(platform::findDataFile(m_state->dataFolder(), QStringLiteral("Ziehwerk.pdf"))));
}

void MainWindow::openProductPage()
{
    m_services.opener.open(QUrl(links::productPage));
}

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
            m_pages.statusPanel1->setText(widget->toolTip());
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
        m_baseFontSize = m_pages.PageControl1->font().pointSizeF();
    // Scale the pages' fonts with the height; the layouts follow. Kept within sane bounds
    // so that an extreme stored height cannot make the pages unusable.
    m_scale = std::clamp(m_scale * height() / m_lastHeight, 0.5, 3.0);
    m_lastHeight = height();
    QFont font = m_pages.PageControl1->font();
    font.setPointSizeF(m_baseFontSize * m_scale);
    m_pages.PageControl1->setFont(font);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_longOperation) {
        // Stop the running operation first; it closes the window when it has ended.
        m_closeRequested = true;
        m_generator->abort();
        m_drawHistory->abort();
        m_printing->abort();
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
    for (QWidget* widget : boundControls(m_pages.PageControl1)) {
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
    m_state->setLanguageIndex(settingInt(values, "Sprache"));
    m_state->setSlipNumber(QString::fromStdString(settingString(values, "Losnummer")));
    if (m_dialogs.slipPositioning)
        m_dialogs.slipPositioning->loadSettings(values);
    if (m_dialogs.printSettings)
        m_dialogs.printSettings->loadSettings(values);
    const int storedHeight = settingInt(values, "height"), storedWidth = settingInt(values, "width");
    if (storedHeight > 0 && storedWidth > 0 && (storedHeight != height() || storedWidth != width())) {
        resize(storedWidth, storedHeight);
        scaleToHeight(); // a hidden window gets its resize event only when it is shown
    }
}

void MainWindow::keepSettings(const SettingMap& values)
{
    for (const char* name : {"NeuerSchein", "TippTop", "TippLeft", "Spiel77Ja", "Super6Ja", "GlueckJa"})
        if (const auto it = values.find(name); it != values.end())
            m_settingValues[name] = it->second;
}

SettingMap MainWindow::collectSettings() const
{
    SettingMap values = m_settingValues;
    for (QWidget* widget : boundControls(m_pages.PageControl1)) {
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
    values["Sprache"] = m_state->languageIndex();
    values["Losnummer"] = m_state->slipNumber().toStdString();
    values["height"] = height();
    values["width"] = width();
    if (m_dialogs.slipPositioning)
        m_dialogs.slipPositioning->saveSettings(values);
    if (m_dialogs.printSettings)
        m_dialogs.printSettings->saveSettings(values);
    return values;
}

} // namespace primitiva
