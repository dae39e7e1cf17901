#pragma once

// The slip report page drawn with QPainter in report units (1/96 inch from the page's
// top-left corner): the slip picture and the crosses "x" at their places, in the cross font.
// Shared by the window's report (SlipPreviewWindow), the command-line tool's "slip --pdf" and
// the slip-picture tool; it needs Qt GUI only, no widgets.

#include "common/error.h"
#include "common/settingdefs.h"
#include "printing/sliplayout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <vector>

namespace primitiva {

inline constexpr double kReportUnitsPerInch = 96.0;
// The resolution the report is printed and exported with.
inline constexpr int kReportResolution = 1200;
inline constexpr const char* kReportTitle = "Druck des Lottoscheines";

// The picture's place on the page (`QRImage1`): drawn from its top-left corner at its own
// size, one picture pixel per report unit, cut off at the edge of its area.
inline constexpr int kPictureLeft = 8;
inline constexpr int kPictureTop = 4;
inline constexpr int kPictureWidth = 753;
inline constexpr int kPictureHeight = 429;

// The cross font as the settings keep it: face name, size in points, the style set (bit 0
// bold, bit 1 italic, bit 2 underline, bit 3 strike-out) and the colour as a Windows colour
// value 0x00BBGGRR (a negative value is a system colour and stands for the window text colour).
struct CrossFont {
    QString family = QStringLiteral("Arial");
    int pointSize = 10;
    int style = 0;
    int color = 0;
    friend bool operator==(const CrossFont&, const CrossFont&) = default;
};

inline constexpr int kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;

// "DruckFontName", "DruckFontSize", "DruckSchrift", "DruckFontColor". Throws Error when one of
// them is missing or of another kind.
CrossFont crossFontFromSettings(const SettingMap& settings);

void crossFontToSettings(const CrossFont& font, SettingMap& settings);

QColor crossFontColor(int value);

int colorValue(const QColor& color);

// A size the font can be made in: the stored size brought into 1 to 1000 points.
int crossFontPoints(const CrossFont& font);

QFont applyCrossFontStyle(QFont qfont, const CrossFont& font);

// The font for a painter that draws in report units: its size in pixels of 1/96 inch (a
// point size would be converted at the device's resolution and then scaled once more).
QFont crossFontForReport(const CrossFont& font);

// The font for a widget (the "Schriftart" button shows the cross font on itself).
QFont crossFontForScreen(const CrossFont& font);

// The cross font of a font chosen in a font dialog; the colour stays `color`.
CrossFont crossFontOf(const QFont& qfont, int color);

// The page of a paper setup, without margins; `previous` when no paper item is chosen.
QPageLayout slipPageLayout(const PaperSetup& paper, const QPageLayout& previous);

// The page as the report defines it before any job: 210 x 297 mm, portrait, no margins.
QPageLayout initialSlipPageLayout();

// Draws the page on a painter whose origin is the page's top-left corner in device pixels.
void paintSlipPage(QPainter& painter, const std::vector<SlipCross>& crosses, const CrossFont& font,
                   const QImage& picture);

// The slip picture of a layout: loaded when the layout names one and it can be read, else
// a null image.
QImage loadSlipPicture(const SlipLayout& layout);

// Writes the page as a one-page PDF file. Throws IoError when the file cannot be written.
void writeSlipPdf(const QString& path, const QPageLayout& page, const std::vector<SlipCross>& crosses,
                  const CrossFont& font, const QImage& picture);

// The report of a print job as a PDF file, on a report page that no earlier job has changed;
// the slip picture only when `withPicture` and the layout found one. Throws IoError.
void renderToPdf(const SlipLayout& layout, const QString& path, bool withPicture, const CrossFont& font);

} // namespace primitiva
