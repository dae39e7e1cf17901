/*
 * Prints the slip through the print settings, positioning and preview windows, and hands the sheet
 * to the online portal. printSlip() fills a job input from the program state and the clock, runs
 * the job, stores the settings the job leaves and brings the Tips page to the front. A hand-over
 * end leads to handOverToPortal(). That method fetches the gateway's answer in the window's worker
 * through an HTTP client it creates once and keeps. showHandOver() then turns the reply into one
 * of four steps. abort() ends that client's request.
 */
#include "app/printingcontroller.h"

#include "app/mainwindow.h"
#include "app/operationrunner.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/randomsource.h"
#include "common/settingdefs.h"
#include "online/portalhandover.h"
#include "online/ui/internetpage.h"
#include "platform/clock.h"
#include "platform/httpclient.h"
#include "platform/qtconvert.h"
#include "platform/userdialogs.h"
#include "printing/ui/printjob.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QLabel>
#include <QTabWidget>
#include <QUrl>

namespace primitiva {

using platform::qs;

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
    // Before all three print windows exist, no job runs and false is returned.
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
    // The slip number the job ends with becomes the program's slip number.
    m_state.setSlipNumber(QString::fromStdString(settingValue(result.settings, setting::kSlipNumber)));
    m_window.tipSheet().updateSlipNumberCaption();
    m_window.bringToFront(MainWindow::Page::Tips);
    if (result.end == PrintJobEnd::HandOver)
        guarded([this] { handOverToPortal(); });
    return result.end != PrintJobEnd::Failed;
}

void PrintingController::handOverToPortal()
{
    // While another long operation runs, the hand-over does nothing.
    if (m_window.longOperationRunning())
        return;
    // An empty or blank gateway server setting ends the hand-over with an error message.
    if (settingText(setting::kGatewayServer).trimmed().isEmpty())
        throw Error(message(Msg::NoGateway).toStdString());
    const QUrl base = platform::baseAddress(settingText(setting::kGatewayServer), platform::kGatewayServer);
    // Created on first use and kept, so abort() can reach a running request.
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    // The proxy is set on each hand-over, so changed proxy settings take effect.
    m_http->setProxy(proxyFields().host, proxyFields().port);
    const QUrl address =
        platform::requestAddress(base, gatewayRequestPath(m_state.settings().value(setting::kTipCount)));
    // The sheet and the browser switch are copied now, so the answer is handled with the values
    // from the time of the request.
    const TipSheet sheet = m_state.sheet();
    const bool browser = m_state.settings().value(setting::kBrowser);
    OperationRunner& operations = m_window.operations();
    // The request waits in the worker; the window goes on answering meanwhile.
    operations.start<platform::HttpReply>(
        LongOperation::Busy,
        [this, &operations, address] {
            // The operation's stop flag reaches the client, so the window's stop command ends the
            // request.
            m_http->setStopFlag(operations.stopFlag());
            return m_http->get(address);
        },
        [this, sheet, browser](platform::HttpReply& reply) { showHandOver(reply, sheet, browser); });
}

void PrintingController::showHandOver(const platform::HttpReply& reply, const TipSheet& sheet, bool browser)
{
    const HandOver step = handOver(
        {reply.statusCode, reply.reasonPhrase.toStdString(), reply.body.toStdString()}, sheet, browser);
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
        // The link page is written to the data folder first, then opened as a local file.
        const QString path = m_state.dataFolder() + QString::fromLatin1(kLinkPageFileName);
        writeHandOverFile(path.toStdString(), step.text);
        openForUser(m_services, QUrl::fromLocalFile(path));
        break;
    }
    case HandOver::Step::Unavailable:
        m_services.dialogs.information(qs(step.text));
        break;
    case HandOver::Step::OpenPortal:
        // Parsed in strict mode before it is opened.
        openForUser(m_services, QUrl(qs(step.address), QUrl::StrictMode));
        m_window.showHint(QString::fromUtf8(kLinkPageHint.data(), static_cast<int>(kLinkPageHint.size())));
        break;
    }
}

} // namespace primitiva
