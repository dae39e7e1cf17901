/*
 * Builds a modal dialog that asks for a wheel: 49 check boxes for the numbers, spinners for the
 * guarantee of t hits when m of the numbers are drawn, and a limit on the rows, with the answer on
 * the right. The dialog computes nothing itself. Berechnen and Stopp only emit computeRequested
 * and stopRequested, and the caller reports back through setRunning, showProgress, showResult and
 * closeIfRequested. m_running and m_rows together decide whether Übernehmen is enabled. A close
 * while a search runs only asks for a stop, and the dialog closes when closeIfRequested is called
 * after the search has ended.
 */
#include "generator/ui/wheeldialog.h"

#include "common/ui/controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace primitiva {

namespace {

// The coverage table has one row per m and one column per t, so with these bounds it is 5 by 5,
// and the pair (m, t) sits at row m - 2, column t - 2.
constexpr int kLowest = 2, kHighest = 6; // the range of t and m

// A named spinner with its range, start value and hint, for t, m and the row limit.
QSpinBox* makeSpin(QWidget* parent, const char* name, int low, int high, int value, const QString& hint)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(low, high);
    spin->setValue(value);
    ui::setHint(spin, hint);
    return spin;
}

// A read-only value label that wraps and lets the user select and copy its text.
QLabel* makeValue(QWidget* parent, const char* name, const QString& hint = {})
{
    QLabel* value = ui::makeLabel(parent, name, QString(), hint);
    ui::markAsData(value);
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return value;
}

} // namespace

WheelDialog::WheelDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSystem"));
    setWindowTitle(QStringLiteral("System"));
    setModal(true);

    auto* numbersLabel = ui::makeLabel(
        this, "ZahlenLabel", QStringLiteral("Ihre Zahlen (7 bis 30):"),
        QString::fromUtf8("Kreuzen Sie die Zahlen an, die das System auf die Tipps verteilen soll"));
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // The same seven-to-a-row grid as the number picker, but here every box starts unticked.
    for (int n = 1; n <= 49; ++n) {
        QCheckBox* box =
            ui::makeCheckBox(this, ("ZahlBox" + std::to_string(n)).c_str(), QString::number(n), false);
        box->setProperty(ui::kNotTranslated, true); // the captions are the numbers
        m_boxes[n - 1] = box;
        grid->addWidget(box, (n - 1) / 7, (n - 1) % 7);
    }
    m_sheetNumbers =
        ui::makeButton(this, "SheetNumbersButton", QStringLiteral("Zahlen der Tipps"),
                       QString::fromUtf8("Kreuzt jede Zahl der ausgefüllten Tipps des Scheins an"));
    m_noNumbers = ui::makeButton(this, "KeineZahlenButton", QStringLiteral("Keine"),
                                 QString::fromUtf8("Nimmt alle Kreuze zurück"));
    auto* countLabel = ui::makeLabel(this, "AnzahlLabel", QString::fromUtf8("Gewählt:"));
    m_count = makeValue(this, "AnzahlWert");
    m_count->setWordWrap(false);

    auto* guaranteeLabel = ui::makeLabel(
        this, "GarantieLabel", QStringLiteral("Garantie:"),
        QString::fromUtf8("Werden so viele Ihrer Zahlen gezogen, hat ein Tipp mindestens so viele Richtige"));
    // t starts at 3 and m at 4, so the rule t <= m that the coupling keeps already holds before
    // any change.
    m_hits = makeSpin(this, "TrefferSpin", kLowest, kHighest, 3, QStringLiteral("Richtige in einem Tipp"));
    auto* ifLabel = ui::makeLabel(this, "WennLabel", QStringLiteral("Richtige, wenn"));
    m_drawn = makeSpin(this, "GezogenSpin", kLowest, kHighest, 4,
                       QStringLiteral("So viele Ihrer Zahlen werden gezogen"));
    auto* drawnLabel = ui::makeLabel(this, "GezogenLabel", QStringLiteral("Ihrer Zahlen gezogen werden"));
    auto* rowsLabel = ui::makeLabel(this, "TippsLabel", QString::fromUtf8("Höchstens Tipps:"));
    // Starts at the highest limit; prepare narrows the range to the rows the caller offers.
    m_rowLimit = makeSpin(this, "TippsSpin", 1, kTipRows, kTipRows,
                          QStringLiteral("Das System belegt höchstens so viele der nicht gesperrten Tipps"));

    m_compute =
        ui::makeButton(this, "BerechnenButton", QStringLiteral("&Berechnen"),
                       QString::fromUtf8("Sucht ein möglichst kleines System und prüft seine Garantie "
                                         "an jedem möglichen Fall"));
    m_compute->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_stop = ui::makeButton(this, "StoppButton", QStringLiteral("&Stopp"),
                            QString::fromUtf8("Beendet die Suche mit dem besten bisher gefundenen System"));
    m_stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    // Stop stays disabled until setRunning(true).
    m_stop->setEnabled(false);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("SystemProgress"));
    // Progress is counted in per mille, 0 to 1000; showProgress clamps values into this range.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_status = makeValue(this, "SuchStatus");

    m_heading = makeValue(this, "ErgebnisWert");
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_rowList = new QListWidget(this);
    m_rowList->setObjectName(QStringLiteral("SystemTipps"));
    m_rowList->setMinimumHeight(120);
    m_proof = makeValue(this, "BeweisWert",
                        QString::fromUtf8("Geprüft an jeder möglichen Auswahl gezogener Zahlen, unabhängig "
                                          "von der Suche"));
    m_bound = makeValue(this, "SchrankeWert",
                        QString::fromUtf8("Kein System mit dieser Garantie kommt mit weniger Tipps aus"));
    auto* coverageLabel = ui::makeLabel(
        this, "AbdeckungLabel", QString::fromUtf8("Was die Tipps darüber hinaus abdecken:"),
        QString::fromUtf8("Anteil der Fälle, in denen ein Tipp so viele Richtige hat, wenn so viele Ihrer "
                          "Zahlen gezogen werden"));
    m_coverage = new QTableWidget(kHighest - kLowest + 1, kHighest - kLowest + 1, this);
    m_coverage->setObjectName(QStringLiteral("AbdeckungTabelle"));
    m_coverage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_coverage->setSelectionMode(QAbstractItemView::NoSelection);
    m_coverage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_coverage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_coverage->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_coverage->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    m_takeOver = ui::makeButton(this, "UebernehmenButton", QString::fromUtf8("Ü&bernehmen"),
                                QString::fromUtf8("Schreibt die Tipps des Systems von oben in die nicht "
                                                  "gesperrten Tipps und leert die übrigen nicht gesperrten"));
    m_takeOver->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // Take-over waits until a result with rows arrives while no search runs.
    m_takeOver->setEnabled(false);
    m_close = ui::makeButton(this, "SchliessenButton", QString::fromUtf8("S&chließen"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    // The numbers and the question on the left, the answer on the right.
    auto* numberButtons = new QHBoxLayout;
    numberButtons->addWidget(m_sheetNumbers);
    numberButtons->addWidget(m_noNumbers);
    numberButtons->addStretch(1);
    numberButtons->addWidget(countLabel);
    numberButtons->addWidget(m_count);
    auto* guaranteeRow = new QHBoxLayout;
    guaranteeRow->addWidget(guaranteeLabel);
    guaranteeRow->addWidget(m_hits);
    guaranteeRow->addWidget(ifLabel);
    guaranteeRow->addWidget(m_drawn);
    guaranteeRow->addWidget(drawnLabel);
    guaranteeRow->addStretch(1);
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(rowsLabel);
    limitRow->addWidget(m_rowLimit);
    limitRow->addStretch(1);
    limitRow->addWidget(m_compute);
    limitRow->addWidget(m_stop);
    auto* left = new QVBoxLayout;
    left->addWidget(numbersLabel);
    left->addLayout(grid);
    left->addLayout(numberButtons);
    left->addSpacing(6);
    left->addLayout(guaranteeRow);
    left->addLayout(limitRow);
    left->addWidget(m_progress);
    left->addWidget(m_status);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(m_heading);
    right->addWidget(m_rowList, 1);
    right->addWidget(m_proof);
    right->addWidget(m_bound);
    right->addWidget(coverageLabel);
    right->addWidget(m_coverage);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(8);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_takeOver);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // toggled fires for the program's changes as well as the user's, so the count stays right
    // after setChosenNumbers and tickSheetNumbers too.
    for (QCheckBox* box : m_boxes)
        connect(box, &QCheckBox::toggled, this, &WheelDialog::updateCount);
    connect(m_sheetNumbers, &QPushButton::clicked, this, &WheelDialog::tickSheetNumbers);
    connect(m_noNumbers, &QPushButton::clicked, this, [this] { setChosenNumbers({}); });
    // At most as many hits as numbers drawn: each spinner pushes the other along.
    connect(m_hits, &QSpinBox::valueChanged, this,
            [this](int t) { m_drawn->setValue(std::max(m_drawn->value(), t)); });
    connect(m_drawn, &QSpinBox::valueChanged, this,
            [this](int m) { m_hits->setValue(std::min(m_hits->value(), m)); });
    connect(m_compute, &QPushButton::clicked, this, &WheelDialog::computeRequested);
    connect(m_stop, &QPushButton::clicked, this, &WheelDialog::stopRequested);
    connect(m_takeOver, &QPushButton::clicked, this, &QDialog::accept);
    // Close goes through the overridden reject, so it only requests a stop while a search runs.
    connect(m_close, &QPushButton::clicked, this, &WheelDialog::reject);
    updateCount();
}

void WheelDialog::prepare(const std::vector<int>& sheetNumbers, int mostRows)
{
    // The sheet's numbers are kept for tickSheetNumbers; the button is disabled when there are
    // none.
    m_sheetNumbersList = sheetNumbers;
    m_sheetNumbers->setEnabled(!sheetNumbers.empty());
    // The upper bound is at least 1 so the range stays valid; with mostRows 0 the range is 1 to 1
    // and setValue clamps the value to 1.
    m_rowLimit->setRange(1, std::max(1, mostRows));
    m_rowLimit->setValue(mostRows);
    // Each opening starts with no pending close and no old result shown.
    m_closeRequested = false;
    clearResult();
}

void WheelDialog::setCoverageHeaders(const QStringList& drawn, const QStringList& hits)
{
    m_coverage->setVerticalHeaderLabels(drawn);
    m_coverage->setHorizontalHeaderLabels(hits);
    // Every column as wide as its header or the widest share, whichever is wider; every row
    // one line high: the whole table shows without scrolling.
    const QFontMetrics metrics = m_coverage->fontMetrics();
    // Each column is at least as wide as a full share in this format, or as its widest header,
    // plus 16 pixels.
    int column = metrics.horizontalAdvance(QStringLiteral("100,0 %"));
    for (const QString& header : hits)
        column = std::max(column, m_coverage->horizontalHeader()->fontMetrics().horizontalAdvance(header));
    column += 16;
    int rowHeader = 0;
    for (const QString& header : drawn)
        rowHeader =
            std::max(rowHeader, m_coverage->verticalHeader()->fontMetrics().horizontalAdvance(header));
    rowHeader += 16;
    const int rowHeight = metrics.height() + 8;
    for (int r = 0; r < m_coverage->rowCount(); ++r)
        m_coverage->setRowHeight(r, rowHeight);
    const int frame = 2 * m_coverage->frameWidth();
    // For example a row header of 40, columns of 60 and a frame of 2 give a minimum width of 40 +
    // 5 * 60 + 2 = 342.
    m_coverage->setMinimumWidth(rowHeader + column * m_coverage->columnCount() + frame);
    // Fixed height: the header plus every row, so the table neither scrolls nor leaves empty space
    // below.
    m_coverage->setFixedHeight(m_coverage->horizontalHeader()->sizeHint().height() +
                               rowHeight * m_coverage->rowCount() + frame);
}

std::vector<int> WheelDialog::chosenNumbers() const
{
    std::vector<int> numbers;
    // The numbers come out in ascending order, whatever order the boxes were ticked in.
    for (int n = 1; n <= 49; ++n)
        if (m_boxes[n - 1]->isChecked())
            numbers.push_back(n);
    return numbers;
}

void WheelDialog::setChosenNumbers(const std::vector<int>& numbers)
{
    // Each box is ticked exactly when its number is in the list; duplicates do nothing extra and
    // numbers outside 1 to 49 are ignored, so an empty list clears every box.
    for (int n = 1; n <= 49; ++n)
        m_boxes[n - 1]->setChecked(std::find(numbers.begin(), numbers.end(), n) != numbers.end());
}

void WheelDialog::tickSheetNumbers()
{
    // Only adds ticks and never removes one; numbers outside 1 to 49 are skipped rather than used
    // as an index.
    for (int n : m_sheetNumbersList)
        if (n >= 1 && n <= 49)
            m_boxes[n - 1]->setChecked(true);
}

void WheelDialog::updateCount()
{
    m_count->setText(QString::number(chosenNumbers().size()));
}

WheelGuarantee WheelDialog::guarantee() const
{
    // Read in the order {t, m}: hits first, then numbers drawn.
    return {m_hits->value(), m_drawn->value()};
}

void WheelDialog::setGuarantee(WheelGuarantee guarantee)
{
    // m is set before t, and for any pair with t <= m the coupling ends at exactly the given
    // values: going from t 5, m 6 to t 2, m 3, setting m to 3 pulls t to 3, and then t becomes 2.
    m_drawn->setValue(guarantee.m);
    m_hits->setValue(guarantee.t);
}

int WheelDialog::rowLimit() const
{
    return m_rowLimit->value();
}

void WheelDialog::setRowLimit(int rows)
{
    m_rowLimit->setValue(rows);
}

void WheelDialog::setRunning(bool running)
{
    // reject and showResult read this flag to decide whether to close the dialog and whether to
    // enable take-over.
    m_running = running;
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_sheetNumbers, m_noNumbers, m_hits, m_drawn, m_rowLimit, m_compute})
        input->setEnabled(!running);
    // The loop has just enabled this button again, so it is disabled once more when the sheet has
    // no numbers.
    m_sheetNumbers->setEnabled(!running && !m_sheetNumbersList.empty());
    for (QCheckBox* box : m_boxes)
        box->setEnabled(!running);
    m_stop->setEnabled(running);
    m_takeOver->setEnabled(!running && !m_rows.empty());
    // A new search starts its bar at zero; stopping leaves the bar where it stood.
    if (running)
        m_progress->setValue(0);
}

void WheelDialog::showProgress(int permille, const QString& text)
{
    m_progress->setValue(std::clamp(permille, 0, 1000));
    m_status->setText(text);
}

void WheelDialog::clearResult()
{
    // Clearing m_rows matters: setRunning and showResult enable take-over only while rows exist.
    m_rows.clear();
    m_heading->clear();
    m_rowList->clear();
    m_proof->clear();
    m_bound->clear();
    m_status->clear();
    m_progress->setValue(0);
    m_coverage->clearContents();
    m_takeOver->setEnabled(false);
}

void WheelDialog::showResult(const WheelResultView& result)
{
    // Each row is listed from 1, for example "1: 3 7 12 19 30 41".
    m_rows = result.rows;
    m_heading->setText(result.heading);
    m_rowList->clear();
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        QStringList numbers;
        for (int n : result.rows[r])
            numbers.append(QString::number(n));
        m_rowList->addItem(QString::number(r + 1) + QStringLiteral(": ") + numbers.join(QLatin1Char(' ')));
    }
    m_proof->setText(result.proof);
    QPalette palette = m_proof->palette();
    // The proof text turns green when the result is proven and red when it is not.
    palette.setColor(QPalette::WindowText, result.proven ? QColor(0, 110, 0) : QColor(180, 0, 0));
    m_proof->setPalette(palette);
    m_bound->setText(result.bound);

    m_coverage->clearContents();
    const WheelGuarantee asked = guarantee();
    for (const WheelCoverageCell& cell : result.coverage) {
        auto* item = new QTableWidgetItem(cell.share);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(cell.summary);
        // The cell of the asked guarantee is set in bold; the guarantee is read from the spinners
        // as they stand when the result arrives.
        if (cell.m == asked.m && cell.t == asked.t) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        // The cell for m 4 and t 3 goes to row 2, column 1; the table takes ownership of the item.
        m_coverage->setItem(cell.m - kLowest, cell.t - kLowest, item);
    }
    // Even with rows, take-over stays disabled while a search is still running.
    m_takeOver->setEnabled(!m_running && !m_rows.empty());
}

void WheelDialog::reject()
{
    // The Close button and Escape both come here; while a search runs they only set the flag and
    // ask for a stop.
    if (m_running) {
        // Stop first; the dialog closes when the search has ended.
        m_closeRequested = true;
        emit stopRequested();
        return;
    }
    QDialog::reject();
}

void WheelDialog::closeIfRequested()
{
    // The dialog closes only when a close was asked during the search, and the flag is reset so a
    // later call does nothing.
    if (m_closeRequested) {
        m_closeRequested = false;
        QDialog::reject();
    }
}

} // namespace primitiva
