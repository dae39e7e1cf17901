// makeslip — draws the program's own slip picture "schein.jpg", the picture the print report
// can show under the crosses ("Schein zum Test mit anzeigen").
//
//   makeslip OUTPUT.jpg
//
// The picture is a tidy pre-printed lottery slip: a title band, the twelve fields of 7 x 7
// numbers, the draw-day and extra-game boxes, the slip number and some fine print. Every box
// stands where the report puts the cross for it with slip preset 0 ("Sachsen ...") and the
// first-start offsets ("TippTop", "TippLeft"): the places come from the core's slip layout,
// and the report draws the picture at its own size with its top-left corner at the picture
// place, one pixel per report unit, so a page place (left, top) is the picture pixel
// (left - 8, top - 4). Each box is centred on the glyph "x" of the first-start cross font.
// The output is a JPEG file (colour at full resolution, see jpegwriter.h) of the report's picture
// area (753 x 429), checked to read back as drawn. Exit status: 0 written,
// 1 the picture could not be made or written, 2 wrong arguments.
//
// The tool needs no display: QT_QPA_PLATFORM is set to "offscreen" when it is not set.

#include "common/settingdefs.h"
#include "jpegwriter.h"
#include "printing/render/slipreportpainter.h"
#include "printing/sliplayout.h"
#include "printing/slippreset.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

namespace {

using namespace primitiva;

constexpr int kSachsen = 0; // the preset whose slip this picture shows
constexpr int kJpegQuality = 90;

// Colours of the print: one red ink in two strengths on cream paper, black for the reader marks.
const QColor kPaper(255, 253, 245);
const QColor kInk(204, 40, 36);
const QColor kNumberInk(241, 168, 156);
const QColor kPanel(253, 235, 228);
const QColor kBoxFill(255, 255, 255);
const QColor kFinePrint(120, 70, 66);
const QColor kMarks(30, 30, 30);

// Box size in pixels (report units), border included.
constexpr int kBoxWidth = 11;
constexpr int kBoxHeight = 12;

QFont textFont(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont numberFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(8);
    return font;
}

// Where the glyph "x" of a cross label stands, relative to the label's top-left corner: the
// report draws the label's text from the top with the cross font in pixels of 1/96 inch.
QPointF crossGlyphCentre(const CrossFont& cross)
{
    const QFont font = crossFontForReport(cross);
    // The outline gives the glyph's exact extent (the metrics' tight rectangle is whole pixels).
    QPainterPath outline;
    outline.addText(0, QFontMetricsF(font).ascent(), font, QStringLiteral("x"));
    const QRectF glyph = outline.boundingRect();
    QPointF centre = glyph.center();
    // A font without a usable "x" would give nonsense; the first-start font puts it here.
    if (glyph.isEmpty() || centre.x() < 0 || centre.x() > 16 || centre.y() < 0 || centre.y() > 24)
        centre = QPointF(3.25, 8.3);
    return centre;
}

// The box a cross at page place (left, top) falls into, in picture pixels.
class BoxPlacer {
public:
    explicit BoxPlacer(QPointF glyphCentre) : glyph_(glyphCentre) {}

    QRect box(int left, int top) const
    {
        const double cx = left + glyph_.x() - kPictureLeft;
        const double cy = top + glyph_.y() - kPictureTop;
        // Pixel k covers [k, k + 1), so the inside of a box from x0 is centred on x0 + width / 2.
        return QRect(static_cast<int>(std::lround(cx - kBoxWidth / 2.0)),
                     static_cast<int>(std::lround(cy - kBoxHeight / 2.0)), kBoxWidth, kBoxHeight);
    }
    QRect box(const SlipCross& cross) const { return box(cross.left, cross.top); }

private:
    QPointF glyph_;
};

// A box with a crisp one-pixel border, filled white.
void drawBox(QPainter& p, const QRect& box, const QColor& border = kInk)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(box, kBoxFill);
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.restore();
}

void drawPanel(QPainter& p, const QRectF& rect, const QColor& fill, const QColor& border, double radius = 3.0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

void drawText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QFont& font,
              const QColor& color)
{
    p.setFont(font);
    p.setPen(color);
    p.drawText(rect, flags, text);
}

// Width of a text in a font, in pixels.
double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The place of a label to the right of a box, vertically centred on it.
QRectF labelRect(const QRect& box, const QString& text, const QFont& font)
{
    return QRectF(box.right() + 4, box.top() - 3, textWidth(font, text) + 2, box.height() + 6);
}

QRectF labelRightOf(QPainter& p, const QRect& box, const QString& text, const QFont& font)
{
    const QRectF rect = labelRect(box, text, font);
    drawText(p, rect, Qt::AlignLeft | Qt::AlignVCenter, text, font, kInk);
    return rect;
}

struct Geometry {
    int top = 0;
    int left = 0;
    SlipGeometry slip;
    std::vector<std::vector<QRect>> fields; // twelve fields of 49 boxes, number 1 first
    std::optional<QRect> bothDays;
    QRect saturday, wednesday;
    QRect spiel77Yes, spiel77No, super6Yes, super6No;
    std::optional<QRect> gluecksspiraleYes, gluecksspiraleNo;
};

Geometry slipGeometry(const BoxPlacer& placer)
{
    const SettingMap settings = defaultSettings();
    const SlipRequest request = slipRequestFromSettings(settings, DrawDays{true, true});
    Geometry g;
    g.top = request.top;
    g.left = request.left;
    g.slip = builtInPreset(kSachsen).geometry;

    // Odd tip rows carry no second-row correction; the boxes are printed where they are.
    for (int R = 0; R < 12; ++R) {
        std::vector<QRect> boxes;
        for (int N = 1; N <= 49; ++N) {
            const SlipPlace place = numberCrossPlace(N, 1, R, kBlockLayout, g.slip, g.top, g.left);
            boxes.push_back(placer.box(place.left, place.top));
        }
        g.fields.push_back(std::move(boxes));
    }

    const auto find = [](const std::vector<SlipCross>& crosses,
                         const char* name) -> std::optional<SlipCross> {
        for (const SlipCross& c : crosses)
            if (c.name == name)
                return c;
        return std::nullopt;
    };
    // The separate day places, and the shared one when the slip has it.
    const auto days = optionCrosses(g.slip, DrawDays{true, false}, {}, g.top, g.left);
    const auto wed = optionCrosses(g.slip, DrawDays{false, true}, {}, g.top, g.left);
    const auto both = optionCrosses(g.slip, DrawDays{true, true}, {}, g.top, g.left);
    g.saturday = placer.box(*find(days, "Samstag"));
    g.wednesday = placer.box(*find(wed, "Mittwoch"));
    if (g.slip.options.bothDays)
        g.bothDays = placer.box(*find(both, "Samstag"));

    const ExtraGames yes{ExtraGame::Checked, ExtraGame::Checked, ExtraGame::Checked};
    const ExtraGames no{ExtraGame::Unchecked, ExtraGame::Unchecked, ExtraGame::Unchecked};
    const auto yesCrosses = optionCrosses(g.slip, {}, yes, g.top, g.left);
    const auto noCrosses = optionCrosses(g.slip, {}, no, g.top, g.left);
    g.spiel77Yes = placer.box(*find(yesCrosses, "Spiel77Ja"));
    g.spiel77No = placer.box(*find(noCrosses, "Spiel77Nein"));
    g.super6Yes = placer.box(*find(yesCrosses, "Super6"));
    g.super6No = placer.box(*find(noCrosses, "Super6nein"));
    if (const auto c = find(yesCrosses, "Glueck"))
        g.gluecksspiraleYes = placer.box(*c);
    if (const auto c = find(noCrosses, "GlueckNein"))
        g.gluecksspiraleNo = placer.box(*c);
    return g;
}

QRect boundingBox(const std::vector<QRect>& boxes)
{
    QRect r;
    for (const QRect& b : boxes)
        r = r.united(b);
    return r;
}

void drawTitleBand(QPainter& p)
{
    const QRectF band(3, 3, kPictureWidth - 6, 20);
    drawPanel(p, band, kInk, QColor(), 2.0);
    drawText(p, band.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("La Primitiva \u2014 Boleto"), textFont(14, true), Qt::white);
    drawText(p, band, Qt::AlignCenter, QString::fromUtf8("Spielschein 6 aus 49 \u00b7 12 Spielfelder"),
             textFont(10), QColor(255, 226, 220));
    drawText(p, band.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Korvanes Lotto"), textFont(13, true, true), Qt::white);
}

void drawFields(QPainter& p, const Geometry& g)
{
    const QFont numbers = numberFont();
    const QFont tab = textFont(9, true);
    for (std::size_t R = 0; R < g.fields.size(); ++R) {
        const std::vector<QRect>& boxes = g.fields[R];
        const QRect area = boundingBox(boxes);
        drawPanel(p, QRectF(area).adjusted(-1, -1, 1, 1), kPanel, QColor(), 1.5);

        // The field's number on a tab: above the upper row of fields, below the lower one.
        const bool upper = R % 2 == 0;
        const QRectF tabRect(area.left() - 1, upper ? area.top() - 12 : area.bottom() + 2, 18, 11);
        drawPanel(p, tabRect, kInk, QColor(), 2.0);
        drawText(p, tabRect, Qt::AlignCenter, QString::number(R + 1), tab, Qt::white);
        drawText(p, QRectF(tabRect.right() + 3, tabRect.top(), 60, tabRect.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Spielfeld"), textFont(8), kFinePrint);

        for (std::size_t i = 0; i < boxes.size(); ++i) {
            drawBox(p, boxes[i]);
            drawText(p, QRectF(boxes[i]).adjusted(0, 1, 0, 0), Qt::AlignCenter, QString::number(i + 1),
                     numbers, kNumberInk);
        }
    }
}

void drawReaderMarks(QPainter& p, const Geometry& g)
{
    // Reader marks in the left margin, one per line of boxes and per option line.
    std::vector<int> lines;
    for (int R = 0; R < 2; ++R)
        for (int line = 0; line < 7; ++line)
            lines.push_back(
                g.fields[static_cast<std::size_t>(R)][static_cast<std::size_t>(line * 7)].center().y());
    lines.push_back(g.saturday.center().y());
    lines.push_back(g.spiel77Yes.center().y());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y : lines)
        p.fillRect(QRect(9, y - 2, 12, 5), kMarks);
    // And a clock track along the foot of the slip.
    for (int x = 40; x + 8 < kPictureWidth - 20; x += 24)
        p.fillRect(QRect(x, kPictureHeight - 13, 8, 6), kMarks);
    p.restore();
}

void drawOptions(QPainter& p, const Geometry& g)
{
    const QFont label = textFont(10);
    const QFont small = textFont(9);
    const QFont heading = textFont(10, true);

    // Draw days.
    {
        std::vector<QRect> boxes{g.saturday, g.wednesday};
        if (g.bothDays)
            boxes.push_back(*g.bothDays);
        const QRect area = boundingBox(boxes);
        const QString title = QStringLiteral("Ziehung");
        const double titleWidth = textWidth(heading, title);
        QRectF panel(area.left() - titleWidth - 14, area.top() - 6, 0, area.height() + 12);
        double right = area.right();
        for (const QRect& b : boxes)
            right = std::max(right, b.right() + 8 + textWidth(label, QStringLiteral("Mittwoch")));
        panel.setRight(right + 8);
        drawPanel(p, panel, kPanel, kInk);
        drawText(p, QRectF(panel.left() + 7, panel.top(), titleWidth + 2, panel.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, title, heading, kInk);
        drawBox(p, g.saturday);
        labelRightOf(p, g.saturday, QStringLiteral("Samstag"), label);
        drawBox(p, g.wednesday);
        labelRightOf(p, g.wednesday, QStringLiteral("Mittwoch"), label);
        if (g.bothDays) {
            drawBox(p, *g.bothDays);
            labelRightOf(p, *g.bothDays, QStringLiteral("Sa + Mi"), label);
        }
    }

    // Extra games: a yes and a no box each, the game's name below.
    struct Game {
        QString name;
        QRect yes, no;
    };
    std::vector<Game> games{{QStringLiteral("Spiel 77"), g.spiel77Yes, g.spiel77No},
                            {QStringLiteral("Super 6"), g.super6Yes, g.super6No}};
    if (g.gluecksspiraleYes && g.gluecksspiraleNo)
        games.push_back({QString::fromUtf8("Gl\u00fccksSpirale"), *g.gluecksspiraleYes, *g.gluecksspiraleNo});

    const auto nameRect = [&](const Game& game) {
        const QRectF nein = labelRect(game.no, QStringLiteral("nein"), small);
        return QRectF(game.yes.left() - 4, game.yes.bottom() + 2, nein.right() - game.yes.left() + 8, 12);
    };
    QRectF area;
    for (const Game& game : games)
        area = area.united(QRectF(game.yes))
                   .united(labelRect(game.no, QStringLiteral("nein"), small))
                   .united(nameRect(game));
    const QString title = QStringLiteral("Zusatzspiele");
    const double titleWidth = textWidth(heading, title);
    const QRectF panel(area.left() - titleWidth - 18, area.top() - 5, area.width() + titleWidth + 26,
                       area.height() + 8);
    drawPanel(p, panel, kPanel, kInk);
    drawText(p, QRectF(panel.left() + 7, panel.top(), titleWidth + 2, panel.height()),
             Qt::AlignLeft | Qt::AlignVCenter, title, heading, kInk);
    for (const Game& game : games) {
        drawBox(p, game.yes);
        labelRightOf(p, game.yes, QStringLiteral("ja"), small);
        drawBox(p, game.no);
        labelRightOf(p, game.no, QStringLiteral("nein"), small);
        drawText(p, nameRect(game), Qt::AlignCenter, game.name, heading, kInk);
    }
}

// The right-hand column: slip number, how to play, a bar code.
void drawSideColumn(QPainter& p, const Geometry& g)
{
    int left = 0;
    for (const auto& field : g.fields)
        left = std::max(left, boundingBox(field).right());
    const QRectF column(left + 10, 30, kPictureWidth - left - 16, 0);
    const QFont heading = textFont(10, true);
    const QFont small = textFont(8);

    // Slip number: seven printed digits, the last one the reintegro.
    const QString digits = QStringLiteral("4711038");
    const QRectF numberPanel(column.left(), 34, column.width(), 62);
    drawPanel(p, numberPanel, kPanel, kInk);
    drawText(p, QRectF(numberPanel.left(), numberPanel.top() + 3, numberPanel.width(), 13), Qt::AlignCenter,
             QStringLiteral("Losnummer"), heading, kInk);
    const double cell = 15;
    const double cellsLeft = numberPanel.center().x() - cell * digits.size() / 2.0;
    for (int i = 0; i < digits.size(); ++i) {
        const QRectF r(cellsLeft + i * cell, numberPanel.top() + 20, cell - 2, 18);
        const bool last = i == digits.size() - 1;
        drawPanel(p, r, last ? kInk : kBoxFill, kInk, 1.5);
        drawText(p, r, Qt::AlignCenter, digits.mid(i, 1), textFont(12, true),
                 last ? Qt::white : QColor(60, 30, 28));
    }
    drawText(p, QRectF(numberPanel.left(), numberPanel.top() + 41, numberPanel.width(), 18), Qt::AlignCenter,
             QStringLiteral("letzte Ziffer = Reintegro"), small, kFinePrint);

    // How to play.
    const QRectF help(column.left(), 104, column.width(), 92);
    drawPanel(p, help, kBoxFill, kInk);
    drawText(p, QRectF(help.left(), help.top() + 3, help.width(), 13), Qt::AlignCenter,
             QString::fromUtf8("So wird\u2019s gemacht"), heading, kInk);
    drawText(p, help.adjusted(7, 19, -5, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QString::fromUtf8(
                 "Je Spielfeld genau 6 Zahlen mit \u201ex\u201c ankreuzen. Spielfelder der Reihe "
                 "nach nutzen. Ziehungstag und Zusatzspiele w\u00e4hlen. Einsatz je Tipp 0,75 \u20ac."),
             small, kFinePrint);

    // A bar code under it (a fixed pattern, for the look).
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int codeTop = 206, codeHeight = 26;
    int x = static_cast<int>(column.left()) + 6;
    const int end = static_cast<int>(column.right()) - 6;
    unsigned pattern = 0x9E3779B9u;
    while (x < end) {
        pattern = pattern * 1103515245u + 12345u;
        const int bar = 1 + static_cast<int>((pattern >> 16) % 3);
        const int gap = 1 + static_cast<int>((pattern >> 20) % 2);
        if (x + bar > end)
            break;
        p.fillRect(QRect(x, codeTop, bar, codeHeight), kMarks);
        x += bar + gap;
    }
    p.restore();
    drawText(p, QRectF(column.left(), codeTop + codeHeight + 1, column.width(), 10), Qt::AlignCenter,
             QStringLiteral("0 4711038 49 7"), textFont(8), kMarks);
}

void drawFoot(QPainter& p, const Geometry& g)
{
    // A dashed cut line above the receipt part.
    const int cut = 342;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen dash(kInk, 1, Qt::DashLine);
    p.setPen(dash);
    p.drawLine(12, cut, kPictureWidth - 12, cut);
    p.restore();
    drawText(p, QRectF(14, cut - 11, 200, 10), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("\u2702 hier abtrennen"), textFont(8), kFinePrint);

    // The receipt: slip number, draw, stake lines.
    const QFont label = textFont(10);
    const QFont heading = textFont(11, true);
    drawText(p, QRectF(40, cut + 8, 200, 14), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Spielquittung"), heading, kInk);
    const QStringList fields{QStringLiteral("Losnummer"), QStringLiteral("Ziehung"),
                             QStringLiteral("Spieleinsatz")};
    double x = 40;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QString& f : fields) {
        drawText(p, QRectF(x, cut + 26, 70, 14), Qt::AlignLeft | Qt::AlignVCenter, f + QLatin1Char(':'),
                 label, kInk);
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(x + textWidth(label, f) + 8, cut + 38), QPointF(x + 190, cut + 38));
        x += 215;
    }
    p.restore();
    drawText(
        p, QRectF(40, cut + 46, kPictureWidth - 80, 12), Qt::AlignLeft | Qt::AlignVCenter,
        QString::fromUtf8(
            "Korvanes Lotto \u00b7 Testbild f\u00fcr den Scheindruck, Vorlage \u201eSachsen \u2026\u201c "
            "mit Oben %1 und Links %2. Kein g\u00fcltiger Spielschein.")
            .arg(g.top)
            .arg(g.left),
        textFont(8, false, true), kFinePrint);
}

// Mean absolute difference of two images of one size, over all colour samples.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(lineA[x]) - qRed(lineB[x])) + std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
                   std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

QImage drawSlip()
{
    const CrossFont cross = crossFontFromSettings(defaultSettings());
    const BoxPlacer placer(crossGlyphCentre(cross));
    const Geometry g = slipGeometry(placer);

    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Paper edge.
    drawPanel(p, QRectF(0.5, 0.5, kPictureWidth - 1, kPictureHeight - 1), kPaper, kInk, 4.0);
    drawTitleBand(p);
    drawFields(p, g);
    drawOptions(p, g);
    drawSideColumn(p, g);
    drawReaderMarks(p, g);
    drawFoot(p, g);
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeslip OUTPUT.jpg\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    try {
        const QImage image = drawSlip();
        const QByteArray jpeg = makeslip::encodeJpeg(image, kJpegQuality);
        // The file must read back as the picture it was made from.
        const QImage decoded = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
        if (decoded.size() != image.size() || meanDifference(image, decoded) > 4.0) {
            std::fprintf(
                stderr, "makeslip: the JPEG encoding does not read back as the picture (%dx%d, %.2f)\n",
                decoded.width(), decoded.height(), decoded.isNull() ? 0.0 : meanDifference(image, decoded));
            return 1;
        }
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit()) {
            std::fprintf(stderr, "makeslip: cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "makeslip: %s\n", e.what());
        return 1;
    }
    std::printf("makeslip: %dx%d slip picture written to %s\n", kPictureWidth, kPictureHeight, argv[1]);
    return 0;
}
