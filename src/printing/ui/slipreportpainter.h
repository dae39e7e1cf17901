#pragma once

// The slip report page drawn with QPainter in report units (1/96 inch from the page's
// top-left corner): the slip picture and the crosses "x" at their places, in the cross font.
// Shared by the window's report (SlipPreviewWindow) and the command-line tool's "slip --pdf"; it needs Qt
// GUI only, no widgets, and is kept in this header because the tool links no widget library.

#include "common/error.h"
#include "common/settingdefs.h"
#include "printing/sliplayout.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <algorithm>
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
inline CrossFont crossFontFromSettings(const SettingMap& settings)
{
    CrossFont font;
    font.family = QString::fromStdString(settingString(settings, "DruckFontName"));
    font.pointSize = settingInt(settings, "DruckFontSize");
    font.style = settingInt(settings, "DruckSchrift") & 0xFF;
    font.color = settingInt(settings, "DruckFontColor");
    return font;
}

inline void crossFontToSettings(const CrossFont& font, SettingMap& settings)
{
    settings["DruckFontName"] = font.family.toStdString();
    settings["DruckFontSize"] = font.pointSize;
    settings["DruckSchrift"] = font.style & 0xFF;
    settings["DruckFontColor"] = font.color;
}

inline QColor crossFontColor(int value)
{
    if (value < 0)
        return QColor(Qt::black);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline int colorValue(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// A size the font can be made in: the stored size brought into 1 to 1000 points.
inline int crossFontPoints(const CrossFont& font)
{
    return std::clamp(font.pointSize, 1, 1000);
}

inline QFont applyCrossFontStyle(QFont qfont, const CrossFont& font)
{
    qfont.setBold((font.style & kBold) != 0);
    qfont.setItalic((font.style & kItalic) != 0);
    qfont.setUnderline((font.style & kUnderline) != 0);
    qfont.setStrikeOut((font.style & kStrikeOut) != 0);
    return qfont;
}

// The font for a painter that draws in report units: its size in pixels of 1/96 inch (a
// point size would be converted at the device's resolution and then scaled once more).
inline QFont crossFontForReport(const CrossFont& font)
{
    QFont qfont(font.family);
    qfont.setPixelSize(std::max(1, qRound(crossFontPoints(font) * kReportUnitsPerInch / 72.0)));
    return applyCrossFontStyle(qfont, font);
}

// The font for a widget (the "Schriftart" button shows the cross font on itself).
inline QFont crossFontForScreen(const CrossFont& font)
{
    QFont qfont(font.family);
    qfont.setPointSize(crossFontPoints(font));
    return applyCrossFontStyle(qfont, font);
}

// The cross font of a font chosen in a font dialog; the colour stays `color`.
inline CrossFont crossFontOf(const QFont& qfont, int color)
{
    CrossFont font;
    font.family = qfont.family();
    font.pointSize = qfont.pointSize() > 0 ? qfont.pointSize() : qRound(qfont.pixelSize() * 72.0 / 96.0);
    font.style = (qfont.bold() ? kBold : 0) | (qfont.italic() ? kItalic : 0) |
                 (qfont.underline() ? kUnderline : 0) | (qfont.strikeOut() ? kStrikeOut : 0);
    font.color = color;
    return font;
}

// The page of a paper setup, without margins; `previous` when no paper item is chosen.
inline QPageLayout slipPageLayout(const PaperSetup& paper, const QPageLayout& previous)
{
    if (!paper.changes)
        return previous;
    const QPageSize size(QSizeF(paper.widthMm, paper.lengthMm), QPageSize::Millimeter);
    return QPageLayout(size, paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

// The page as the report defines it before any job: 210 x 297 mm, portrait, no margins.
inline QPageLayout initialSlipPageLayout()
{
    return slipPageLayout(paperSetup(0), QPageLayout());
}

// Draws the page on a painter whose origin is the page's top-left corner in device pixels.
inline void paintSlipPage(QPainter& painter, const std::vector<SlipCross>& crosses, const CrossFont& font,
                          const QImage& picture)
{
    const double scale = painter.device()->logicalDpiX() / kReportUnitsPerInch;
    painter.save();
    painter.scale(scale, scale);
    if (!picture.isNull()) {
        painter.save();
        painter.setClipRect(QRectF(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
        painter.drawImage(QRectF(kPictureLeft, kPictureTop, picture.width(), picture.height()), picture);
        painter.restore();
    }
    painter.setFont(crossFontForReport(font));
    painter.setPen(crossFontColor(font.color));
    // Each cross is a transparent label sized to its text, drawn from its top-left corner.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString x = QStringLiteral("x");
    const QSizeF size(metrics.horizontalAdvance(x), metrics.height());
    for (const SlipCross& cross : crosses)
        painter.drawText(QRectF(QPointF(cross.left, cross.top), size),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, x);
    painter.restore();
}

// The slip picture of a layout: loaded when the layout names one and it can be read, else
// a null image.
inline QImage loadSlipPicture(const SlipLayout& layout)
{
    QImage picture;
    if (!layout.picturePath.empty())
        picture.load(QFile::decodeName(layout.picturePath.c_str()));
    return picture;
}

// Writes the page as a one-page PDF file. Throws IoError when the file cannot be written.
inline void writeSlipPdf(const QString& path, const QPageLayout& page, const std::vector<SlipCross>& crosses,
                         const CrossFont& font, const QImage& picture)
{
    const auto failed = [&path](const QString& why) {
        return IoError("Cannot write \"" + path.toStdString() + "\": " + why.toStdString());
    };
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kReportResolution);
        writer.setPageLayout(page);
        writer.setTitle(QString::fromUtf8(kReportTitle));
        writer.setCreator(QStringLiteral("Korvanes Lotto"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw failed(QStringLiteral("no PDF page could be started"));
        paintSlipPage(painter, crosses, font, picture);
        painter.end();
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw failed(file.errorString());
}

// The report of a print job as a PDF file, on a report page that no earlier job has changed;
// the slip picture only when `withPicture` and the layout found one. Throws IoError.
inline void renderToPdf(const SlipLayout& layout, const QString& path, bool withPicture,
                        const CrossFont& font)
{
    writeSlipPdf(path, slipPageLayout(layout.paper, initialSlipPageLayout()), layout.crosses, font,
                 withPicture ? loadSlipPicture(layout) : QImage());
}

} // namespace primitiva
