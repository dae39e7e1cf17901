// manualpdf — renders the user manual (Markdown) into the help document "Ziehwerk.pdf".
//
//   manualpdf INPUT.md OUTPUT.pdf
//
// The page is A4 with fixed margins. Page 1 carries a title block and the table of contents
// (built from the `#` and `##` headings, with page numbers); every `#` chapter starts on a new
// page, and a heading that would stand alone at the foot of a page moves to the next one; every
// page has a footer with the page number. The text is set in DejaVu Sans, which the PDF embeds.
// Exit status: 0 written, 1 unreadable input or unwritable output, 2 wrong arguments.
//
// Pagination is done by hand: the document is laid out in pages of the content area, and each
// page is drawn through a clip rectangle. The table of contents needs the pages of the headings
// and itself moves them, so the document is built and laid out again until the page numbers no
// longer change (a few passes at most).

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cstdio>
#include <memory>

namespace {

constexpr int kResolution = 600; // dots per inch of the PDF canvas
constexpr int kMaxPasses = 6;

const QString kBodyFamily = QStringLiteral("DejaVu Sans");
const QString kMonoFamily = QStringLiteral("DejaVu Sans Mono");
const QString kTitle = QString::fromUtf8("Korvanes Lotto — Handbuch");
const QString kSubtitle = QString::fromUtf8("Korvanes Ziehwerk 6 aus 49 · La Primitiva");
const QString kTocTitle = QStringLiteral("Inhaltsverzeichnis");

const QColor kHeadingColour(0x1f, 0x3a, 0x68);
const QColor kRuleColour(0x9a, 0xa4, 0xb2);
const QColor kShadeColour(0xee, 0xf1, 0xf5);
const QColor kFooterColour(0x55, 0x5d, 0x68);

// Page geometry in millimetres.
constexpr double kMarginLeft = 22.0;
constexpr double kMarginRight = 20.0;
constexpr double kMarginTop = 20.0;
constexpr double kMarginBottom = 24.0;
constexpr double kFooterGap = 8.0; // from the end of the text area to the footer rule

double mmToDots(double mm)
{
    return mm / 25.4 * kResolution;
}

void fail(const QString& message)
{
    std::fprintf(stderr, "manualpdf: %s\n", qPrintable(message));
    std::exit(1);
}

struct Heading {
    int level = 0;
    QString text;
    int page = 0; // 1-based page of the printed document
};

struct Geometry {
    QSizeF page;    // whole sheet, in dots
    QRectF content; // text area, in dots
};

QFont bodyFont(double points)
{
    QFont font(kBodyFamily);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: "ff" and "fl" stay two letters, so that the PDF's text can be searched and
    // copied as written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// One document: `frontLines` placeholder paragraphs for the title block and the contents,
// then the manual. The placeholders are replaced after the Markdown import, so that no text
// of a heading has to be escaped back into Markdown.
struct Build {
    std::unique_ptr<QTextDocument> doc;
    QList<Heading> headings; // every heading of the manual, in order
    QList<QTextBlock> headingBlocks;

    QList<Heading> contents() const
    {
        QList<Heading> result;
        for (const Heading& heading : headings)
            if (heading.level <= 2)
                result.append(heading);
        return result;
    }
};

QString placeholder(int i)
{
    return QStringLiteral("FRONTMATTERLINE%1").arg(i);
}

void replaceBlockText(QTextBlock block, const QString& text, const QTextCharFormat& chars,
                      const QTextBlockFormat& format)
{
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text, chars);
    cursor.setBlockFormat(format);
    cursor.setBlockCharFormat(chars);
}

void styleTables(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(0.75);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(kRuleColour);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(4);
            format.setTopMargin(4);
            format.setBottomMargin(8);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            format.setHeaderRowCount(1);
            table->setFormat(format);
            // With collapsed borders Qt draws the rules each cell asks for.
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    QTextTableCell cell = table->cellAt(row, column);
                    QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                    cellFormat.setBorder(0.75);
                    cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                    cellFormat.setBorderBrush(kRuleColour);
                    cellFormat.setPadding(4);
                    if (row == 0)
                        cellFormat.setBackground(kShadeColour);
                    cell.setFormat(cellFormat);
                    if (row == 0) {
                        QTextCursor cursor = cell.firstCursorPosition();
                        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                        QTextCharFormat bold;
                        bold.setFontWeight(QFont::Bold);
                        cursor.mergeCharFormat(bold);
                    }
                }
            }
        }
        styleTables(child);
    }
}

bool isCode(const QTextBlock& block)
{
    return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
}

// Fonts, spacing and page breaks of the manual's own blocks.
void styleManual(QTextDocument& doc, int firstManualBlock, const QSet<int>& breakBefore)
{
    QTextCharFormat mono;
    mono.setFontFamilies({kMonoFamily});
    mono.setFontFixedPitch(true);
    mono.setFontStyleStrategy(QFont::PreferNoShaping);

    int blockNumber = 0;
    int headingIndex = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next(), ++blockNumber) {
        if (blockNumber < firstManualBlock)
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            const double sizes[] = {0, 17, 13, 11, 10, 10, 10};
            QTextCharFormat chars;
            chars.setFont(bodyFont(sizes[qBound(1, level, 6)]));
            chars.setFontWeight(QFont::Bold);
            chars.setForeground(kHeadingColour);
            format.setTopMargin(level == 1 ? 0 : (level == 2 ? 16 : 10));
            format.setBottomMargin(level == 1 ? 10 : 5);
            // A chapter opens a page; a heading whose text would start on the next page moves
            // there with it.
            if (level == 1 || breakBefore.contains(headingIndex))
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            ++headingIndex;
            cursor.setBlockFormat(format);
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            const QString text = cursor.selectedText();
            cursor.insertText(text, chars);
            cursor.setBlockCharFormat(chars);
            continue;
        }

        if (isCode(block)) {
            // An indented code block arrives as one block per line: shade them as one box.
            format.setBackground(kShadeColour);
            format.setLeftMargin(8);
            format.setRightMargin(8);
            format.setTopMargin(isCode(block.previous()) ? 0 : 2);
            format.setBottomMargin(isCode(block.next()) ? 0 : 8);
            cursor.setBlockFormat(format);
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat code = mono;
            code.setFontPointSize(8.5);
            cursor.mergeCharFormat(code);
            continue;
        }

        if (!block.textList() && !cursor.currentTable()) {
            format.setTopMargin(0);
            format.setBottomMargin(6);
            cursor.setBlockFormat(format);
        } else if (block.textList()) {
            const QTextBlock following = block.next();
            const bool lastItem = !following.isValid() || !following.textList();
            format.setBottomMargin(lastItem ? 6 : 2);
            cursor.setBlockFormat(format);
        }

        // Inline code keeps its fixed pitch, in the embedded mono face.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().fontFixedPitch())
                continue;
            QTextCursor span(&doc);
            span.setPosition(fragment.position());
            span.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat code = mono;
            code.setFontPointSize(9);
            span.mergeCharFormat(code);
        }
    }
    styleTables(doc.rootFrame());
}

// The title block and the contents, written over the placeholder paragraphs.
void writeFrontMatter(QTextDocument& doc, const QList<Heading>& toc, const Geometry& geometry)
{
    QTextBlock block = doc.begin();
    auto next = [&block]() {
        QTextBlock current = block;
        block = block.next();
        return current;
    };

    QTextCharFormat title;
    title.setFont(bodyFont(26));
    title.setFontWeight(QFont::Bold);
    title.setForeground(kHeadingColour);
    QTextBlockFormat titleFormat;
    titleFormat.setTopMargin(40);
    titleFormat.setBottomMargin(6);
    replaceBlockText(next(), kTitle, title, titleFormat);

    QTextCharFormat subtitle;
    subtitle.setFont(bodyFont(13));
    subtitle.setForeground(kFooterColour);
    QTextBlockFormat subtitleFormat;
    subtitleFormat.setBottomMargin(36);
    replaceBlockText(next(), kSubtitle, subtitle, subtitleFormat);

    QTextCharFormat tocTitle;
    tocTitle.setFont(bodyFont(16));
    tocTitle.setFontWeight(QFont::Bold);
    tocTitle.setForeground(kHeadingColour);
    QTextBlockFormat tocTitleFormat;
    tocTitleFormat.setBottomMargin(10);
    replaceBlockText(next(), kTocTitle, tocTitle, tocTitleFormat);

    // Tab positions and margins are in 1/96 inch; Qt scales them to the canvas.
    const qreal right = geometry.content.width() * 96.0 / kResolution - 1;
    for (const Heading& heading : toc) {
        QTextCharFormat chars;
        chars.setFont(bodyFont(heading.level == 1 ? 10.5 : 9.5));
        if (heading.level == 1)
            chars.setFontWeight(QFont::Bold);
        // Sections are indented with em spaces rather than a block margin: Qt measures tab
        // stops of an indented block inconsistently on a high-resolution canvas.
        const QString indent = heading.level == 1 ? QString() : QString(2, QChar(0x2003));
        QTextBlockFormat format;
        format.setTabPositions({QTextOption::Tab(right, QTextOption::RightTab)});
        format.setTopMargin(heading.level == 1 ? 7 : 0);
        format.setBottomMargin(1);
        replaceBlockText(next(), indent + heading.text + QLatin1Char('\t') + QString::number(heading.page),
                         chars, format);
    }
}

Build buildDocument(const QString& manual, const QList<Heading>& toc, const QSet<int>& breakBefore,
                    QPaintDevice* device, const Geometry& geometry)
{
    Build build;
    build.doc = std::make_unique<QTextDocument>();
    QTextDocument& doc = *build.doc;
    doc.documentLayout()->setPaintDevice(device);
    doc.setDefaultFont(bodyFont(10));
    doc.setDocumentMargin(0);

    const int frontLines = 3 + int(toc.size());
    QString source;
    for (int i = 0; i < frontLines; ++i)
        source += placeholder(i) + QStringLiteral("\n\n");
    source += manual;
    doc.setMarkdown(source, QTextDocument::MarkdownDialectGitHub);

    styleManual(doc, frontLines, breakBefore);
    writeFrontMatter(doc, toc, geometry);
    doc.setPageSize(geometry.content.size());

    int blockNumber = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next(), ++blockNumber) {
        if (blockNumber < frontLines)
            continue;
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            build.headings.append({level, block.text().trimmed(), 0});
            build.headingBlocks.append(block);
        }
    }
    return build;
}

int pageOf(qreal y, qreal pageHeight)
{
    return int(y / pageHeight) + 1;
}

// Pages of the headings; `orphans` receives the indexes of the headings whose following text
// starts on a later page than the heading itself.
void locateHeadings(Build& build, qreal pageHeight, QSet<int>* orphans)
{
    QAbstractTextDocumentLayout* layout = build.doc->documentLayout();
    for (int i = 0; i < build.headings.size(); ++i) {
        const QTextBlock block = build.headingBlocks.at(i);
        const QRectF rect = layout->blockBoundingRect(block);
        const int page = pageOf(rect.top() + 1, pageHeight);
        build.headings[i].page = page;
        const QTextBlock following = block.next();
        if (build.headings.at(i).level == 1 || !following.isValid())
            continue;
        const QRectF nextRect = layout->blockBoundingRect(following);
        qreal firstLineBottom = nextRect.top();
        if (following.layout() && following.layout()->lineCount() > 0)
            firstLineBottom += following.layout()->lineAt(0).rect().bottom();
        if (pageOf(firstLineBottom - 1, pageHeight) > page)
            orphans->insert(i);
    }
}

void drawFooter(QPainter& painter, const Geometry& geometry, int page, int pages)
{
    const qreal ruleY = geometry.content.bottom() + mmToDots(kFooterGap);
    QPen rule(kRuleColour);
    rule.setWidthF(mmToDots(0.2));
    painter.setPen(rule);
    painter.drawLine(QPointF(geometry.content.left(), ruleY), QPointF(geometry.content.right(), ruleY));

    QFont font = bodyFont(8);
    painter.setFont(font);
    painter.setPen(kFooterColour);
    const QRectF textRect(geometry.content.left(), ruleY + mmToDots(1.5), geometry.content.width(),
                          mmToDots(6));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, kTitle);
    painter.drawText(textRect, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder keeps the platform plugin quiet on build machines without one.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: manualpdf INPUT.md OUTPUT.pdf\n");
        return 2;
    }
    const QString inputPath = args.at(1);
    const QString outputPath = args.at(2);

    QFile input(inputPath);
    if (!QFileInfo(inputPath).isFile())
        fail(QStringLiteral("cannot read \"%1\": no such file").arg(inputPath));
    if (!input.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read \"%1\": %2").arg(inputPath, input.errorString()));
    QString manual = QString::fromUtf8(input.readAll());
    if (input.error() != QFileDevice::NoError)
        fail(QStringLiteral("cannot read \"%1\": %2").arg(inputPath, input.errorString()));
    if (manual.startsWith(QChar(0xFEFF)))
        manual.remove(0, 1);

    if (!QFontDatabase::families().contains(kBodyFamily))
        std::fprintf(stderr, "manualpdf: warning: font \"%s\" is not installed; another face is embedded\n",
                     qPrintable(kBodyFamily));

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write \"%1\": %2").arg(outputPath, output.errorString()));

    QPdfWriter writer(&output);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(kTitle);
    writer.setCreator(QStringLiteral("manualpdf"));

    Geometry geometry;
    geometry.page = writer.pageLayout().fullRectPixels(kResolution).size();
    geometry.content = QRectF(mmToDots(kMarginLeft), mmToDots(kMarginTop),
                              geometry.page.width() - mmToDots(kMarginLeft + kMarginRight),
                              geometry.page.height() - mmToDots(kMarginTop + kMarginBottom));
    const qreal pageHeight = geometry.content.height();

    // Pass 1 learns the headings; later passes put their pages into the contents until
    // nothing moves any more.
    QList<Heading> toc;
    QSet<int> breakBefore;
    Build build = buildDocument(manual, toc, breakBefore, &writer, geometry);
    toc = build.contents();
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        build = buildDocument(manual, toc, breakBefore, &writer, geometry);
        QSet<int> orphans;
        locateHeadings(build, pageHeight, &orphans);
        const bool newBreaks = !(orphans - breakBefore).isEmpty();
        breakBefore |= orphans;
        const QList<Heading> found = build.contents();
        bool stable = !newBreaks && found.size() == toc.size();
        for (int i = 0; stable && i < toc.size(); ++i)
            stable = toc.at(i).page == found.at(i).page;
        toc = found;
        if (stable)
            break;
        if (pass == kMaxPasses - 1)
            std::fprintf(stderr, "manualpdf: warning: page numbers did not settle\n");
    }

    QTextDocument& doc = *build.doc;
    const int pages = doc.pageCount();
    QPainter painter;
    if (!painter.begin(&writer))
        fail(QStringLiteral("cannot write \"%1\"").arg(outputPath));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.translate(geometry.content.left(), geometry.content.top() - page * pageHeight);
        const QRectF clip(0, page * pageHeight, geometry.content.width(), pageHeight);
        painter.setClipRect(clip);
        doc.drawContents(&painter, clip);
        painter.restore();
        drawFooter(painter, geometry, page + 1, pages);
    }
    painter.end();

    if (!output.flush() || output.error() != QFileDevice::NoError)
        fail(QStringLiteral("cannot write \"%1\": %2").arg(outputPath, output.errorString()));
    output.close();
    std::printf("manualpdf: %d pages written to %s\n", pages, qPrintable(outputPath));
    return 0;
}
