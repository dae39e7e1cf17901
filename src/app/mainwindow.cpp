#include "app/mainwindow.h"

#include "app/analysiscontroller.h"
#include "app/balancecontroller.h"
#include "app/drawhistorycontroller.h"
#include "app/generatorcontroller.h"
#include "app/links.h"
#include "app/oddscontroller.h"
#include "app/operationrunner.h"
#include "app/printingcontroller.h"
#include "app/programstate.h"
#include "app/statisticscontroller.h"
#include "app/tipsheetcontroller.h"
#include "app/wheelcontroller.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/randomsource.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"
#include "common/ui/statuslabel.h"
#include "draws/drawfile.h"
#include "draws/ui/drawhistorypage.h"
#include "generator/ui/generatorpage.h"
#include "i18n/languages.h"
#include "i18n/ui/localizer.h"
#include "online/ui/internetpage.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "stats/ui/chartpage.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <array>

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

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_pages.tipSheetPage = new TipSheetPage(m_tabs);
    m_pages.generatorPage = new GeneratorPage(m_tabs);
    m_pages.chartPage = new ChartPage(m_tabs);
    m_pages.drawHistoryPage = new DrawHistoryPage(m_tabs);
    m_pages.internetPage = new InternetPage(m_tabs);
    m_tabs->addTab(m_pages.tipSheetPage, QStringLiteral("Lottotipp"));
    m_tabs->addTab(m_pages.generatorPage, QStringLiteral("Berechnung"));
    m_tabs->addTab(m_pages.chartPage, QStringLiteral("Diagramm"));
    m_tabs->addTab(m_pages.drawHistoryPage, QStringLiteral("Datenbank"));
    m_tabs->addTab(m_pages.internetPage, QStringLiteral("Internet-Optionen"));
    setCentralWidget(m_tabs);
    m_pages.drawStrip = m_pages.tipSheetPage->drawStrip();
    m_pages.sheet = m_pages.tipSheetPage->sheet();
    bindPages();

    buildMenu();
    buildStatusBar();
    m_operations = new OperationRunner(*this);
    m_drawHistory = new DrawHistoryController(*this);
    m_tipSheet = new TipSheetController(*this);
    m_generator = new GeneratorController(*this);
    m_statistics = new StatisticsController(*this);
    m_analysis = new AnalysisController(*this);
    m_printing = new PrintingController(*this);
    m_odds = new OddsController(*this);
    m_balance = new BalanceController(*this);
    m_wheel = new WheelController(*this);
    connectPages();

    m_state->setPickedDate(platform::toDayNumber(m_services.clock.today()));

    resize(kDesignClientSize.width(), kDesignClientSize.height() + menuBar()->sizeHint().height());
    // The window shrinks back to about its designed size whatever the pages' content asks for
    // while enlarged: the content scales down with the height.
    setMinimumSize(kDesignClientSize.width() * 4 / 5, kDesignClientSize.height() * 4 / 5);
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // A worker still running uses the controllers: it ends before they go.
    m_operations->stopAndWait();
    qApp->removeEventFilter(this);
}

void MainWindow::setDialogs(const ProgramDialogs& dialogs)
{
    m_dialogs = dialogs;
    m_balance->setWindow(dialogs.balance);
    m_wheel->setDialog(dialogs.wheel);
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
    // Created last, shown after "Berechnen": the balance belongs with the sheet's commands.
    m_balanceAction = new QAction(QStringLiteral("Bi&lanz"), menuBar());
    m_balanceAction->setObjectName(QStringLiteral("Bilanz1"));
    menuBar()->insertAction(m_languageMenu->menuAction(), m_balanceAction);
    // Created after it, shown beside it: a system is computed for the sheet too.
    m_wheelAction = new QAction(QStringLiteral("S&ystem"), menuBar());
    m_wheelAction->setObjectName(QStringLiteral("System1"));
    menuBar()->insertAction(m_languageMenu->menuAction(), m_wheelAction);

    connectGuarded(m_update, &QAction::triggered, [this] { m_drawHistory->updateDraws(); });
    connect(m_generate, &QAction::triggered, this, [this] { m_generator->toggleGeneration(); });
    connect(m_showManual, &QAction::triggered, this, &MainWindow::showManual);
    connect(m_close, &QAction::triggered, this, &QWidget::close);
    connectGuarded(m_balanceAction, &QAction::triggered, [this] { m_balance->showBalanceWindow(); });
    connectGuarded(m_wheelAction, &QAction::triggered, [this] { m_wheel->showWheelDialog(); });
}

void MainWindow::buildStatusBar()
{
    // The note of the last action and the hint of the control under the mouse share the bar,
    // each shortened with "…" (the whole text then its tooltip), a line between them.
    m_statusMessage = new ui::StatusLabel(this);
    m_statusMessage->setObjectName(QStringLiteral("StatusPanel0"));
    m_statusHint = new ui::StatusLabel(this);
    m_statusHint->setObjectName(QStringLiteral("StatusPanel1"));
    ui::markAsData(m_statusMessage);
    ui::markAsData(m_statusHint);
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("StatusSeparator"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_statusMessage, 1);
    statusBar()->addWidget(separator);
    statusBar()->addWidget(m_statusHint, 1);
    // A note of the start goes after 30 s or at the first action, whichever comes first.
    m_startupNoteTimer = new QTimer(this);
    m_startupNoteTimer->setObjectName(QStringLiteral("StartupNoteTimer"));
    m_startupNoteTimer->setSingleShot(true);
    m_startupNoteTimer->setInterval(30000);
    connect(m_startupNoteTimer, &QTimer::timeout, this, &MainWindow::endStartupNote);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setMaximumWidth(160);
    m_progress->setTextVisible(true);
    m_progress->hide();
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::bindPages()
{
    // The controls show the model's values (the first-start defaults until the settings
    // load) and write their changes to it.
    SettingsModel& settings = m_state->settings();
    m_pages.tipSheetPage->bindSettings(settings);
    m_pages.generatorPage->bindSettings(settings);
    m_pages.chartPage->bindSettings(settings);
    m_pages.drawHistoryPage->bindSettings(settings);
    m_pages.internetPage->bindSettings(settings);
    connect(m_pages.drawHistoryPage, &DrawHistoryPage::pickedDateChanged, m_state,
            [this](const QDate& date) { m_state->setPickedDate(platform::toDayNumber(date)); });
    connect(m_state, &ProgramState::pickedDateChanged, m_pages.drawHistoryPage,
            [this](double day) { m_pages.drawHistoryPage->setPickedDate(platform::toQDate(day)); });
    connect(m_pages.sheet, &TipSheetWidget::lockToggleRequested, m_state, &ProgramState::toggleLock);
    connect(m_state, &ProgramState::locksChanged, m_pages.sheet, &TipSheetWidget::showLocks);
    connect(m_state, &ProgramState::languageChanged, this, [this](int index) {
        // The settings load applies the stored language at its own step.
        if (!m_loadingSettings)
            guarded([&] { applyLanguage(index); });
    });
}

void MainWindow::connectPages()
{
    connect(m_pages.internetPage, &InternetPage::linkClicked, this, &MainWindow::openLink);
    connect(m_pages.internetPage, &InternetPage::bannerClicked, this, &MainWindow::openProductPage);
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
        if (index == m_state->languageIndex())
            applyLanguage(index); // again: the language file may have changed
        else
            m_state->setLanguageIndex(index); // applied by the model's listener
    });
}

void MainWindow::applyLanguage(int index)
{
    checkLanguageItem(index);
    if (const Language* language = languageForIndex(index))
        m_services.localizer.applyLanguage(*language);
    // Texts composed from message lines and weekday names follow the new language.
    if (m_started) {
        m_tipSheet->updateSlipNumberCaption();
        m_drawHistory->refreshShownDrawText();
        m_statistics->refreshStatistic();
    }
    m_pages.sheet->setRowButtonNames(message(Msg::RowButtonName));
    // The status bar speaks the new language: the note of an earlier action goes (a
    // language switch is the next action), the hint is read again from its control.
    m_startupNoteShown = false;
    m_startupNoteTimer->stop();
    m_statusMessage->clear();
    m_statusHint->setText(m_hinted ? m_hinted->toolTip() : QString());
    m_odds->updateTexts();
    m_balance->updateTexts();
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
        [this] { m_designedHeight = height(); },
        [this] {
            m_state->setDataFolder(platform::homeDirectory());
            m_services.localizer.setSearchPath(platform::dataSearchPath(m_state->dataFolder()));
        },
        [this] { m_state->setCheckEnabled(false); },
        [this] {
            // The settings load, with the steps of the start sequence that sit inside it.
            const double today = platform::toDayNumber(m_services.clock.today());
            m_loadingSettings = true;
            const auto loaded = qScopeGuard([this] { m_loadingSettings = false; });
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
            // Port 80 when no proxy host is set, at every start.
            SettingsModel& settings = m_state->settings();
            if (settings.value(setting::kProxyHost).empty())
                settings.setValue(setting::kProxyPort, std::string("80"));
        },
        [this] {
            m_state->setDrawFileName(QStringLiteral("primitiva.dat"));
            programRandom().setSeed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
        },
        [this] { m_state->setPickedDate(platform::toDayNumber(m_services.clock.today())); },
        [this] {
            m_drawHistory->importShippedHistory();
            m_drawHistory->showDrawAtPickerDate();
        },
        [this] { m_statistics->showStatistic(StatisticKind::NumberFrequency, false); },
        [this] {
            if (m_arguments.isEmpty()) {
                m_drawHistory->updateDraws(true);
            } else if (m_arguments.first() == QLatin1String("D")) {
                // Print-only start: load the tip file, print the slip, close.
                if (m_arguments.size() < 2)
                    throw Error(messageText(Msg::NoTipFileGiven));
                m_tipSheet->loadSheet(m_arguments.at(1));
                if (m_printing->printSlip())
                    QTimer::singleShot(0, this, &QWidget::close);
            }
        },
        [this] { m_drawHistory->reportDamagedRecords(); },
    };
    // What the start writes to the status bar (also an update that ends later) stays until
    // the first action or for 30 s.
    m_startupNoteShown = true;
    m_startupNoteTimer->start();
    for (const auto& step : steps)
        if (!guarded(step))
            return; // an error ends the start sequence; the program keeps running
}

// ---------------------------------------------------------------------------------------
// Long operations

void MainWindow::bringToFront(Page page)
{
    const std::array<QWidget*, 5> pages = {m_pages.tipSheetPage, m_pages.generatorPage, m_pages.chartPage,
                                           m_pages.drawHistoryPage, m_pages.internetPage};
    m_tabs->setCurrentWidget(pages[static_cast<std::size_t>(page)]);
}

void MainWindow::showStatus(const QString& text)
{
    m_statusMessage->setText(text);
}

QString MainWindow::statusText() const
{
    return m_statusMessage->text();
}

void MainWindow::showHint(const QString& text)
{
    m_statusHint->setText(text);
}

void MainWindow::showProgress(int percent)
{
    m_progress->setValue(percent);
    m_progress->show();
}

void MainWindow::hideProgress()
{
    m_progress->hide();
}

bool MainWindow::longOperationRunning() const
{
    return m_operations->running();
}

void MainWindow::setLongOperation(LongOperation running)
{
    const bool busy = running != LongOperation::None;
    m_pages.tipSheetPage->setLongOperation(running);
    m_pages.generatorPage->setLongOperation(running);
    m_pages.chartPage->setLongOperation(running);
    m_pages.drawHistoryPage->setLongOperation(running);
    m_pages.internetPage->setLongOperation(running);
    m_update->setEnabled(!busy);
    m_generate->setEnabled(!busy || running == LongOperation::Generation);
    m_languageMenu->setEnabled(!busy);
    m_wheelAction->setEnabled(!busy);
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
    openForUser(m_services, QUrl::fromLocalFile(platform::findDataFile(m_state->dataFolder(),
                                                                       QStringLiteral("Ziehwerk.pdf"))));
}

void MainWindow::openProductPage()
{
    openForUser(m_services, QUrl(links::productPage));
}

void MainWindow::openLink(const QString& linkCaption)
{
    const QString caption = linkCaption.trimmed();
    if (caption.contains(links::partnerMarker)) {
        openForUser(m_services, QUrl(links::partnerPage));
        return;
    }
    // Captions come from language files: open only absolute web addresses.
    const QUrl url(caption, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        openForUser(m_services, url);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A hint goes to the status bar; the status texts' own tooltips stay where they are.
        if (widget && widget->window() == this && !widget->toolTip().isEmpty() &&
            !qobject_cast<ui::StatusLabel*>(widget)) {
            m_hinted = widget;
            m_statusHint->setText(widget->toolTip());
        }
    } else if (m_startupNoteShown &&
               (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        // The first action after the start ends the start's note, before the action writes
        // its own.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this)
            endStartupNote();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::endStartupNote()
{
    if (!m_startupNoteShown)
        return;
    m_startupNoteShown = false;
    m_startupNoteTimer->stop();
    m_statusMessage->clear();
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
    if (m_designedHeight <= 0)
        return;
    // Scale the window's font with the ratio of the height to the designed one: pages, menu
    // bar and status bar follow it, and the layouts follow them. Always from the designed
    // sizes, so that a sequence of resizes ends where one resize to the same height ends. Kept
    // within sane bounds so that an extreme stored height cannot make the pages unusable.
    const double scale = std::clamp(static_cast<double>(height()) / m_designedHeight, 0.5, 3.0);
    if (scale == m_scale)
        return;
    m_scale = scale;
    ui::scaleToDesigned(this, m_scale);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (longOperationRunning()) {
        // Stop the running operation first; it closes the window when it has ended.
        m_closeRequested = true;
        m_operations->stop();
        m_generator->abort();
        m_drawHistory->abort();
        m_printing->abort();
        event->ignore();
        return;
    }
    // A system's search ends at once when asked; its dialog blocks the window meanwhile.
    m_wheel->waitForSearch();
    // A field still being typed in is left first, so that its last valid text is saved.
    m_pages.internetPage->leaveFields();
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

void MainWindow::applySettings(const SettingMap& values)
{
    SettingsModel& settings = m_state->settings();
    // Stored values come in any order; the parameter ranges are held in order afterwards.
    m_pages.generatorPage->setRangesCoupled(false);
    {
        const auto couple = qScopeGuard([this] { m_pages.generatorPage->setRangesCoupled(true); });
        settings.assign(values);
    }
    if (m_dialogs.slipPositioning)
        m_dialogs.slipPositioning->loadSettings(settings.values());
    if (m_dialogs.printSettings)
        m_dialogs.printSettings->loadSettings(settings.values());
    const int storedHeight = settings.value(setting::kWindowHeight);
    const int storedWidth = settings.value(setting::kWindowWidth);
    if (storedHeight > 0 && storedWidth > 0 && (storedHeight != height() || storedWidth != width())) {
        resize(storedWidth, storedHeight);
        scaleToHeight(); // a hidden window gets its resize event only when it is shown
    }
}

void MainWindow::keepSettings(const SettingMap& values)
{
    SettingMap kept;
    for (const std::string_view name :
         {setting::kSlipPreset.name, setting::kSlipTop.name, setting::kSlipLeft.name, setting::kSpiel77.name,
          setting::kSuper6.name, setting::kGluecksspirale.name})
        if (const auto it = values.find(std::string(name)); it != values.end())
            kept.insert(*it);
    m_state->settings().assign(kept);
}

SettingMap MainWindow::collectSettings() const
{
    SettingMap values = m_state->settings().values();
    setSettingValue(values, setting::kWindowHeight, height());
    setSettingValue(values, setting::kWindowWidth, width());
    return values;
}

} // namespace primitiva
