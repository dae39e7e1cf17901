#pragma once

#include "printing/render/slipreportpainter.h"
#include "printing/sliplayout.h"

#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QWidget>

#include <memory>
#include <vector>

class QPrinter;

namespace primitiva {

namespace platform {
class UserDialogs;
}

// The report page of the slip print ("Druck des Lottoscheines"): the crosses of the last print
// job as labels "x" over the optional slip picture, on the page the paper setting chose. It
// keeps its state from job to job: a job that chooses no paper keeps the page, and one whose
// picture file is missing keeps the picture.
class SlipReport : public QObject {
    Q_OBJECT
public:
    explicit SlipReport(QObject* parent = nullptr);

    // The report's and its band's font.
    void setCrossFont(const CrossFont& font) { m_font = font; }
    const CrossFont& crossFont() const { return m_font; }

    // Takes a print job's crosses, paper and picture; the picture prints only when enabled.
    void setLayout(const SlipLayout& layout, bool pictureEnabled);

    const std::vector<SlipCross>& crosses() const { return m_crosses; }
    const QPageLayout& pageLayout() const { return m_page; }
    const QImage& picture() const { return m_picture; }
    bool pictureEnabled() const { return m_pictureEnabled; }

    // Gives a printer the report's page: its size and orientation, no margins, the whole page.
    void setupPrinter(QPrinter& printer) const;
    // Paints the page on a printer set up with setupPrinter().
    void print(QPrinter& printer) const;
    // Writes the page as a PDF file. Throws IoError when it cannot be written.
    void renderToPdf(const QString& path) const;

private:
    CrossFont m_font;
    std::vector<SlipCross> m_crosses;
    QPageLayout m_page = initialSlipPageLayout();
    QImage m_picture;
    bool m_pictureEnabled = false;
};

// The window that holds the report page. It is never shown; the print job fills `QuickRep1`
// and opens its print preview.
class SlipPreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit SlipPreviewWindow(platform::UserDialogs& dialogs, QWidget* parent = nullptr);
    ~SlipPreviewWindow() override;

    // The report page (QuickRep1).
    SlipReport* report() const { return m_report; }

    // The system's current printer, kept for the run.
    QPrinter& printer();

    // Shows the report in a print preview, from which the user prints it, saves it as a PDF
    // file or closes it. Returns when the preview is closed.
    void preview(QWidget* parent);
    // The preview's "save as PDF": asks for a file name and writes the page to it.
    void savePdf();

private:
    SlipReport* m_report;
    platform::UserDialogs& m_dialogs;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace primitiva
