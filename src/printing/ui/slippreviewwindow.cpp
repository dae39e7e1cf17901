#include "printing/ui/slippreviewwindow.h"

#include "common/messages.h"
#include "common/messagetext.h"
#include "common/ui/controls.h"
#include "platform/paths.h"
#include "platform/userdialogs.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace primitiva {

SlipReport::SlipReport(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QuickRep1"));
}

void SlipReport::setLayout(const SlipLayout& layout, bool pictureEnabled)
{
    m_crosses = layout.crosses;
    m_page = slipPageLayout(layout.paper, m_page);
    m_pictureEnabled = pictureEnabled;
    if (pictureEnabled) {
        const QImage picture = loadSlipPicture(layout);
        if (!picture.isNull())
            m_picture = picture;
    }
}

void SlipReport::setupPrinter(QPrinter& printer) const
{
    printer.setFullPage(true);
    // The document's name in the chosen language: a print to a file proposes it as the name.
    printer.setDocName(QString::fromStdString(messageText(Msg::SlipPrintTitle)));
    if (!printer.setPageLayout(m_page)) {
        // A printer that refuses the layout as a whole may still take its parts.
        printer.setPageSize(m_page.pageSize());
        printer.setPageOrientation(m_page.orientation());
        printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    }
}

void SlipReport::print(QPrinter& printer) const
{
    QPainter painter(&printer);
    paintSlipPage(painter, m_crosses, m_font, m_pictureEnabled ? m_picture : QImage());
}

void SlipReport::renderToPdf(const QString& path) const
{
    // The printer opens the file itself and says nothing about why it could not; a test
    // open gives the system's reason.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoError(messageText(Msg::CannotWrite, {path.toStdString(), file.errorString().toStdString()}));
    file.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCreator(QStringLiteral("Korvanes Lotto"));
    setupPrinter(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        throw IoError(messageText(Msg::CannotWriteFile, {path.toStdString()}));
    paintSlipPage(painter, m_crosses, m_font, m_pictureEnabled ? m_picture : QImage());
    painter.end();
}

SlipPreviewWindow::SlipPreviewWindow(platform::UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QString::fromUtf8(kReportTitle)); // never shown; the label list translates it
    m_report = new SlipReport(this);
}

SlipPreviewWindow::~SlipPreviewWindow() = default;

QPrinter& SlipPreviewWindow::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void SlipPreviewWindow::preview(QWidget* parent)
{
    QPrinter& target = printer();
    m_report->setupPrinter(target);
    QPrintPreviewDialog dialog(&target, parent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    dialog.setWindowTitle(QString::fromStdString(messageText(Msg::SlipPrintTitle)));
    // Large enough for the whole tool bar and a readable page.
    QSize size(960, 720);
    if (const QScreen* screen = (parent ? parent->screen() : QGuiApplication::primaryScreen()))
        size = size.boundedTo(screen->availableSize());
    dialog.resize(size);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { m_report->print(*p); });
    if (auto* toolBar = dialog.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        QAction* pdf = toolBar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                          QString::fromStdString(messageText(Msg::SavePdfHint)), this,
                                          &SlipPreviewWindow::savePdf);
        pdf->setObjectName(QStringLiteral("savePdf"));
        // Printing in one step: the preview's own printer icon asks for a printer first; this
        // labelled button prints on the chosen one at once and closes the preview.
        toolBar->addSeparator();
        auto* printNow = new QToolButton(toolBar);
        printNow->setObjectName(QStringLiteral("printNow"));
        printNow->setText(QString::fromStdString(messageText(Msg::PrintNowCaption)));
        printNow->setIcon(ui::printerIcon());
        printNow->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        printNow->setAccessibleName(printNow->text());
        toolBar->addWidget(printNow);
        connect(printNow, &QToolButton::clicked, &dialog, [this, &dialog, &target] {
            m_report->print(target);
            dialog.accept();
        });
    }
    dialog.exec();
}

void SlipPreviewWindow::savePdf()
{
    const auto path = m_dialogs.saveFileName(platform::homeDirectory() +
                                                 QString::fromStdString(messageText(Msg::SlipPdfName)) +
                                                 QStringLiteral(".pdf"),
                                             QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!path)
        return;
    try {
        m_report->renderToPdf(*path);
    } catch (const std::exception& e) {
        m_dialogs.error(QString::fromUtf8(e.what()));
    }
}

} // namespace primitiva
