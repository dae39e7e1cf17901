#include "app/printingcontroller.h"

#include "app/drawhistorycontroller.h"
#include "app/generatorcontroller.h"
#include "online/ui/internetpage.h"
#include "app/links.h"
#include "app/mainwindow.h"
#include "app/printingcontroller.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/ui/controls.h"
#include "draws/csvimport.h"
#include "common/dates.h"
#include "draws/drawfile.h"
#include "draws/drawupdate.h"
#include "draws/drawview.h"
#include "draws/manualentry.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawentrydialog.h"
#include "draws/ui/drawstrip.h"
#include "evaluation/historysearch.h"
#include "generator/generatorrun.h"
#include "generator/parameteranalysis.h"
#include "common/randomsource.h"
#include "generator/repeatanalysis.h"
#include "generator/ui/generatorpage.h"
#include "generator/ui/numberpickerdialog.h"
#include "i18n/languages.h"
#include "common/messages.h"
#include "i18n/ui/localizer.h"
#include "online/portalhandover.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/historylock.h"
#include "platform/httpclient.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"
#include "printing/ui/printjob.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "printing/ui/slippreviewwindow.h"
#include "stats/statistictext.h"
#include "stats/ui/barchart.h"
#include "stats/ui/chartpage.h"
#include "tips/tipfile.h"
#include "tips/tipsheet.h"
#include "tips/tiptext.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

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
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <cmath>

namespace primitiva {

using platform::qs;
using platform::ss;

PrintingController::PrintingController(MainWindow& window) : Controller(window)
{
    connectGuarded(m_pages.tipSheetPage, &TipSheetPage::printRequested, [this] { printSlip(); });
}

PrintingController::~PrintingController() = default;

void PrintingController::abort()
{
    if (m_http)
        m_http->abort();
}

bool PrintingController::printSlip()
{
    const ProgramDialogs& windows = dialogs();
    if (!windows.printSettings || !windows.slipPositioning || !windows.slipPreview)
        return false;
    PrintJobInput input;
    input.sheet = m_state.sheet();
    input.settings = m_state.settings().values();
    input.dataFolder = m_state.dataFolder();
    input.drawFileName = m_state.drawFileName();
    input.today = platform::toDayNumber(m_services.clock.today());
    const PrintJobResult result =
        runSlipPrintJob({*windows.printSettings, *windows.slipPositioning, *windows.slipPreview}, input,
                        m_services.settings, m_services.dialogs, programRandom());
    m_window.keepSettings(result.settings);
    // The print windows' own values (paper, cross font, positioning) as the job left them.
    SettingMap own = m_state.settings().values();
    windows.slipPositioning->saveSettings(own);
    windows.printSettings->saveSettings(own);
    m_state.settings().assign(own);
    m_state.setSlipNumber(QString::fromStdString(settingValue(result.settings, setting::kSlipNumber)));
    m_window.tipSheet().updateSlipNumberCaption();
    m_window.bringToFront(MainWindow::Page::Tips);
    if (result.end == PrintJobEnd::HandOver)
        guarded([this] { handOverToPortal(); });
    return result.end != PrintJobEnd::Failed;
}

void PrintingController::handOverToPortal()
{
    if (settingText(setting::kGatewayServer).trimmed().isEmpty())
        throw Error(message(Msg::NoGateway).toStdString());
    const QUrl base = platform::baseAddress(settingText(setting::kGatewayServer), platform::kGatewayServer);
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    m_http->setProxy(proxyFields().host, proxyFields().port);
    const platform::HttpReply reply = m_http->get(
        platform::requestAddress(base, gatewayRequestPath(m_state.settings().value(setting::kTipCount))));
    const HandOver step =
        handOver({reply.statusCode, reply.reasonPhrase.toStdString(), reply.body.toStdString()},
                 m_state.sheet(), m_state.settings().value(setting::kBrowser));
    switch (step.step) {
    case HandOver::Step::Notice: {
        // The gateway's notice is kept as it came, but shown inside the program: a page from
        // the network is not handed to the browser as a local file.
        writeHandOverFile((m_state.dataFolder() + QString::fromLatin1(kNoticeFileName)).toStdString(),
                          step.text);
        m_services.dialogs.showPage(QString::fromLatin1(kNoticeFileName), qs(step.text));
        break;
    }
    case HandOver::Step::OpenLinkPage: {
        const QString path = m_state.dataFolder() + QString::fromLatin1(kLinkPageFileName);
        writeHandOverFile(path.toStdString(), step.text);
        openForUser(m_services, QUrl::fromLocalFile(path));
        break;
    }
    case HandOver::Step::Unavailable:
        m_services.dialogs.information(qs(step.text));
        break;
    case HandOver::Step::OpenPortal:
        openForUser(m_services, QUrl(qs(step.address), QUrl::StrictMode));
        m_window.showHint(QString::fromUtf8(kLinkPageHint.data(), static_cast<int>(kLinkPageHint.size())));
        break;
    }
}

} // namespace primitiva
