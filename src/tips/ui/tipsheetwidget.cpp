/*
 * Lays out kTipRows tip rows in a grid. Each row has a clickable lock label, kRowFields number
 * fields, a sum label, a bold hit label, a prize label and an icon-only edit button, held in
 * per-column arrays indexed by row. Callers read and write the fields as strings through texts,
 * setTexts and setRow, and show a sheet check through showCheck or the single-row setters. A row's
 * lock state lives only in its lock label's text colour: red means locked. The event filter
 * toggles a lock on a left click and emits fieldLeft whenever a field loses focus.
 */
#include "tips/ui/tipsheetwidget.h"

#include "common/messages.h"
#include "common/messagetext.h"

#include "common/settingdefs.h"
#include "common/ui/controls.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace primitiva {

namespace {

// Lock, sum and hit labels of the twelve rows, by their object numbers.
constexpr int kLockLabels[kTipRows] = {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64};
// Each entry is the number of that row's label; row 2 (index 2) gets "Label" + 38, giving object
// name "Label38".
constexpr int kSumLabels[kTipRows] = {36, 37, 38, 39, 40, 41, 49, 50, 67, 68, 71, 72};
constexpr int kHitLabels[kTipRows] = {22, 23, 24, 25, 26, 27, 45, 47, 65, 66, 69, 70};

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);

// An invalid colour, as a default-constructed QColor is, restores the style's standard base
// colour; clearRowResults and showCheck use that to reset a field.
void setFieldColour(QLineEdit* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base,
                     colour.isValid() ? colour : field->style()->standardPalette().color(QPalette::Base));
    field->setPalette(palette);
}

// The colour is written into the label's own palette, where isLocked reads it back, so the lock
// state depends on this being the only place it is set.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Joins a prefix and a number into an object name, e.g. name("Edit", 7) gives "Edit7".
QByteArray name(const char* prefix, int number)
{
    return QByteArray(prefix) + QByteArray::number(number);
}

} // namespace

// Looks up the flat index row * kRowFields + position in tipFieldNumbers(). With six fields per
// row, row 1, position 2 reads index 8. Neither argument is range-checked.
int TipSheetWidget::fieldNumber(int row, int position)
{
    return tipFieldNumbers()[static_cast<std::size_t>(row * kRowFields + position)];
}

TipSheetWidget::TipSheetWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    const QString lockHint = QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");

    for (int row = 0; row < kTipRows; ++row) {
        auto* lock = ui::makeLabel(this, name("Label", kLockLabels[row]).constData(),
                                   QStringLiteral("%1. Tipp").arg(row + 1), lockHint);
        lock->setCursor(Qt::PointingHandCursor);
        // The filter lets a left click on the label reach eventFilter, which toggles the row's
        // lock.
        lock->installEventFilter(this);
        lock->setContentsMargins(0, 0, 6, 0); // a long row name does not touch the first field
        m_lockLabels[row] = lock;
        grid->addWidget(lock, row, 0);

        for (int k = 0; k < kRowFields; ++k) {
            auto* field = ui::makeEdit(this, name("Edit", fieldNumber(row, k)).constData(), QString());
            field->setAlignment(Qt::AlignCenter);
            field->setMaxLength(8);
            // Wide enough for three digits plus 12 pixels of padding, independent of the longer
            // text setMaxLength allows.
            field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 12);
            // Every change is validated at once: only 1..49 without leading zeros stays.
            connect(field, &QLineEdit::textChanged, this, [field](const QString& text) {
                // setText emits textChanged again and re-enters this handler; the loop stops once
                // validation leaves the text unchanged.
                const QString valid = QString::fromStdString(validateTipField(text.toStdString()));
                if (valid != text)
                    field->setText(valid);
            });
            field->installEventFilter(this);
            // The same "EditN" name serves as the field's object name and as the key handed to
            // bindSetting.
            ui::bindSetting(field, name("Edit", fieldNumber(row, k)).constData());
            m_fields[row][k] = field;
            grid->addWidget(field, row, 1 + k);
        }

        auto* sum = ui::makeLabel(this, name("Label", kSumLabels[row]).constData(), QString());
        ui::markAsData(sum);
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sum->setMinimumWidth(sum->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 4);
        m_sumLabels[row] = sum;
        grid->addWidget(sum, row, 7);

        auto* hits = ui::makeLabel(this, name("Label", kHitLabels[row]).constData(), QString());
        ui::markAsData(hits);
        QFont bold = hits->font();
        bold.setBold(true);
        hits->setFont(bold);
        hits->setIndent(8);
        hits->setMinimumWidth(hits->fontMetrics().horizontalAdvance(QStringLiteral("6 + Z + S")) + 12);
        m_hitLabels[row] = hits;
        grid->addWidget(hits, row, 8);

        auto* edit = ui::makeFlatButton(
            this, name("Tipp", row + 1).append("Edit").constData(), QString(),
            QStringLiteral(
                "Klicken Sie hier um Tipp %1 mit dem Tippformular zu ändern oder per Zufallsgenerator "
                "erzeugen wollen")
                .arg(row + 1));
        edit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        edit->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // A flat button shows no focus of its own: Tab reaching it draws a frame.
        edit->setStyleSheet(QStringLiteral("QToolButton:focus { border: 2px solid palette(highlight); "
                                           "border-radius: 3px; }"));
        // The row is captured by value, so each button emits its own 0-based index.
        connect(edit, &QToolButton::clicked, this, [this, row] { emit editRow(row); });
        m_editButtons[row] = edit;
        // Grid columns: 0 lock label, 1 to kRowFields the fields, 7 sum, 8 hits, 9 prize, 10 edit
        // button.
        grid->addWidget(edit, row, 10);
    }

    // The prize labels are created after the rows' other controls, whose order the language
    // files follow. Each stands right after its row's hits and takes the free space there, so
    // that the edit buttons stay in place at the end of the rows whatever the labels show.
    const QString prizeHint =
        QString::fromUtf8("Gewinnklassen und Gewinn dieses Tipps bei der angezeigten Ziehung, wenn ihre "
                          "Gewinnquoten gespeichert sind");
    for (int row = 0; row < kTipRows; ++row) {
        auto* prize =
            ui::makeLabel(this, name("Tipp", row + 1).append("Gewinn").constData(), QString(), prizeHint);
        ui::markAsData(prize);
        prize->setIndent(4);
        m_prizeLabels[row] = prize;
        grid->addWidget(prize, row, 9);
    }
    grid->setColumnStretch(9, 1);

    // Keyboard entry: Tab goes through a row's six fields, then on to the next row; the edit
    // buttons come after the last row.
    QWidget* previous = nullptr;
    for (const auto& row : m_fields)
        for (QLineEdit* field : row) {
            if (previous)
                setTabOrder(previous, field);
            previous = field;
        }
    for (QToolButton* edit : m_editButtons) {
        setTabOrder(previous, edit);
        previous = edit;
    }
    // The message is fetched with "%1" as its argument so that setRowButtonNames gets a pattern it
    // can fill in per row.
    setRowButtonNames(QString::fromStdString(messageText(Msg::RowButtonName, {"%1"})));
}

void TipSheetWidget::setRowButtonNames(const QString& pattern)
{
    // The pattern is copied because replace works in place; "Zahlen für Tipp %1 wählen" becomes
    // "Zahlen für Tipp 1 wählen" for row 0.
    for (int row = 0; row < kTipRows; ++row)
        m_editButtons[row]->setAccessibleName(QString(pattern).replace(QStringLiteral("%1"), QString::number(row + 1)));
}

TipSheet TipSheetWidget::texts() const
{
    TipSheet sheet;
    for (int row = 0; row < kTipRows; ++row)
        for (int k = 0; k < kRowFields; ++k)
            sheet[row][k] = m_fields[row][k]->text().toStdString();
    return sheet;
}

void TipSheetWidget::setRow(int row, const TipRow& texts)
{
    for (int k = 0; k < kRowFields; ++k) {
        const QString text = QString::fromStdString(texts[k]);
        // Only fields whose text differs are written, so unchanged fields emit no textChanged and
        // are not validated or stored again.
        if (m_fields[row][k]->text() != text)
            m_fields[row][k]->setText(text);
    }
}

void TipSheetWidget::setTexts(const TipSheet& sheet)
{
    for (int row = 0; row < kTipRows; ++row)
        setRow(row, sheet[row]);
}

bool TipSheetWidget::isLocked(int row) const
{
    // Locked means the lock label's text colour is exactly red; no other state records it.
    return m_lockLabels[row]->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

RowLocks TipSheetWidget::locks() const
{
    RowLocks locks{};
    for (int row = 0; row < kTipRows; ++row)
        locks[row] = isLocked(row);
    return locks;
}

void TipSheetWidget::toggleLock(int row)
{
    // Switches between red and the widget's own text colour, so a second toggle unlocks the row.
    setTextColour(m_lockLabels[row], isLocked(row) ? palette().color(QPalette::WindowText) : QColor(Qt::red));
}

void TipSheetWidget::setRowSum(int row, int sum)
{
    m_sumLabels[row]->setText(QString::number(sum));
}

void TipSheetWidget::setHitText(int row, const QString& text, bool red)
{
    m_hitLabels[row]->setText(text);
    setTextColour(m_hitLabels[row], red ? QColor(Qt::red) : QColor(Qt::black));
}

void TipSheetWidget::setPrizeText(int row, const QString& text)
{
    m_prizeLabels[row]->setText(text);
}

void TipSheetWidget::clearRowResults(int row)
{
    m_sumLabels[row]->clear();
    m_hitLabels[row]->clear();
    m_prizeLabels[row]->clear();
    for (QLineEdit* field : m_fields[row])
        setFieldColour(field, QColor());
}

void TipSheetWidget::showCheck(const SheetCheck& check)
{
    for (int row = 0; row < kTipRows; ++row) {
        const SheetRowCheck& result = check.rows[row];
        // An unchecked row is emptied; a checked row keeps whatever its prize label already shows.
        if (!result.checked) {
            clearRowResults(row);
            continue;
        }
        m_sumLabels[row]->setText(QString::number(result.sum));
        m_hitLabels[row]->setText(QString::fromStdString(result.label));
        // Three or more hits turn the hit label red.
        setTextColour(m_hitLabels[row], result.hits >= 3 ? QColor(Qt::red) : QColor(Qt::black));
        // A mark of 1 makes the field lime and 2 yellow; any other value resets it, so marks
        // {1,0,2,0,0,0} colour only the first and third fields.
        for (int k = 0; k < kRowFields; ++k)
            setFieldColour(m_fields[row][k], result.marks[k] == 1   ? kLime
                                             : result.marks[k] == 2 ? kYellow
                                                                    : QColor());
    }
}

bool TipSheetWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A focus loss on any filtered line edit emits fieldLeft, and the event still passes on.
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
        emit fieldLeft();
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int row = 0; row < kTipRows; ++row) {
            if (watched == m_lockLabels[row]) {
                toggleLock(row);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace primitiva
