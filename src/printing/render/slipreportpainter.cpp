/*
 * Draws the slip report page with QPainter, writes it as a PDF, and converts the cross font
 * between its settings form, QFont and QColor. renderToPdf picks the page from the layout's paper
 * and loads the picture if asked. writeSlipPdf opens the file, paints through paintSlipPage and
 * checks the file afterwards. paintSlipPage scales the painter to 1/96 inch per unit, then draws
 * the clipped picture and one "x" per cross.
 */
#include "printing/render/slipreportpainter.h"

#include "common/messages.h"
#include "common/messagetext.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPaintDevice>
#include <QPdfWriter>

#include <algorithm>

namespace primitiva {

// Only the low eight bits of the stored style are kept; a stored 0x105 becomes 0x05, bold and
// underline.
CrossFont crossFontFromSettings(const SettingMap& settings)
{
    CrossFont font;
    font.family = QString::fromStdString(settingString(settings, setting::kCrossFontName));
    font.pointSize = settingInt(settings, setting::kCrossFontSize);
    font.style = settingInt(settings, setting::kCrossFontStyle) & 0xFF;
    font.color = settingInt(settings, setting::kCrossFontColor);
    return font;
}

void crossFontToSettings(const CrossFont& font, SettingMap& settings)
{
    settings[setting::kCrossFontName] = font.family.toStdString();
    settings[setting::kCrossFontSize] = font.pointSize;
    settings[setting::kCrossFontStyle] = font.style & 0xFF;
    settings[setting::kCrossFontColor] = font.color;
}

// The low byte is red, the next green and the third blue: 0x0000FF is pure red and 0xFF0000 pure
// blue; any negative value gives black.
QColor crossFontColor(int value)
{
    if (value < 0)
        return QColor(Qt::black);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Reverses crossFontColor for opaque colours: alpha is dropped and red lands in the low byte, so
// QColor(0, 0, 255) gives 0xFF0000.
int colorValue(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

int crossFontPoints(const CrossFont& font)
{
    return std::clamp(font.pointSize, 1, 1000);
}

QFont applyCrossFontStyle(QFont qfont, const CrossFont& font)
{
    qfont.setBold((font.style & kBold) != 0);
    qfont.setItalic((font.style & kItalic) != 0);
    qfont.setUnderline((font.style & kUnderline) != 0);
    qfont.setStrikeOut((font.style & kStrikeOut) != 0);
    return qfont;
}

// Points become pixels at 96 per inch and are rounded, with at least 1 pixel: 10 points give 10 ×
// 96 / 72 = 13.33, so 13 pixels.
QFont crossFontForReport(const CrossFont& font)
{
    QFont qfont(font.family);
    qfont.setPixelSize(std::max(1, qRound(crossFontPoints(font) * kReportUnitsPerInch / 72.0)));
    return applyCrossFontStyle(qfont, font);
}

QFont crossFontForScreen(const CrossFont& font)
{
    QFont qfont(font.family);
    qfont.setPointSize(crossFontPoints(font));
    return applyCrossFontStyle(qfont, font);
}

CrossFont crossFontOf(const QFont& qfont, int color)
{
    CrossFont font;
    font.family = qfont.family();
    // A font sized in pixels reports a point size of -1; its pixels are then taken at 96 per inch,
    // so 16 pixels give 12 points.
    font.pointSize = qfont.pointSize() > 0 ? qfont.pointSize() : qRound(qfont.pixelSize() * 72.0 / 96.0);
    font.style = (qfont.bold() ? kBold : 0) | (qfont.italic() ? kItalic : 0) |
                 (qfont.underline() ? kUnderline : 0) | (qfont.strikeOut() ? kStrikeOut : 0);
    font.color = color;
    return font;
}

QPageLayout slipPageLayout(const PaperSetup& paper, const QPageLayout& previous)
{
    // Without a paper item the caller's page stays, so a page set by an earlier job carries over.
    if (!paper.changes)
        return previous;
    const QPageSize size(QSizeF(paper.widthMm, paper.lengthMm), QPageSize::Millimeter);
    return QPageLayout(size, paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

QPageLayout initialSlipPageLayout()
{
    return slipPageLayout(paperSetup(0), QPageLayout());
}

void paintSlipPage(QPainter& painter, const std::vector<SlipCross>& crosses, const CrossFont& font,
                   const QImage& picture)
{
    // Everything below is drawn in report units; on a 1200 dpi PDF the scale is 1200 / 96 = 12.5
    // device pixels per unit.
    const double scale = painter.device()->logicalDpiX() / kReportUnitsPerInch;
    painter.save();
    painter.scale(scale, scale);
    if (!picture.isNull()) {
        // The clip is saved and restored around the picture so that the crosses are not cut by the
        // picture area.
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
    // TextDontClip lets a glyph that overhangs the measured box show in full.
    for (const SlipCross& cross : crosses)
        painter.drawText(QRectF(QPointF(cross.left, cross.top), size),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, x);
    painter.restore();
}

QImage loadSlipPicture(const SlipLayout& layout)
{
    QImage picture;
    // The stored path is converted with the local file-name encoding; a file that cannot be read
    // leaves the image null.
    if (!layout.picturePath.empty())
        picture.load(QFile::decodeName(layout.picturePath.c_str()));
    return picture;
}

void writeSlipPdf(const QString& path, const QPageLayout& page, const std::vector<SlipCross>& crosses,
                  const CrossFont& font, const QImage& picture)
{
    const auto failed = [&path](const QString& why) {
        return IoError(why.isEmpty()
                           ? messageText(Msg::CannotWriteFile, {path.toStdString()})
                           : messageText(Msg::CannotWrite, {path.toStdString(), why.toStdString()}));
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
            throw failed(QString()); // the PDF writer gives no reason
        paintSlipPage(painter, crosses, font, picture);
        painter.end();
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw failed(file.errorString());
}

void renderToPdf(const SlipLayout& layout, const QString& path, bool withPicture, const CrossFont& font)
{
    // initialSlipPageLayout is the fallback, so a layout without a paper item prints on 210 × 297
    // mm portrait.
    writeSlipPdf(path, slipPageLayout(layout.paper, initialSlipPageLayout()), layout.crosses, font,
                 withPicture ? loadSlipPicture(layout) : QImage());
}

} // namespace primitiva
