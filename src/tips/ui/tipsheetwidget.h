#pragma once

#include "tips/hitcheck.h"
#include "tips/tipsheet.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace primitiva {

// The twelve tip rows: six number fields, a lock label, a sum label, a hit label and an
// edit button per row. Shows what the sheet check found; computes nothing itself.
class TipSheetWidget : public QWidget {
    Q_OBJECT
public:
    explicit TipSheetWidget(QWidget* parent = nullptr);

    // The number fields' object numbers row by row: 1..6, 7..12, ..., 43..48, ..., 74..79.
    static int fieldNumber(int row, int position);

    std::array<std::array<QLineEdit*, kRowFields>, kTipRows> fields{};
    std::array<QLabel*, kTipRows> lockLabels{};
    std::array<QLabel*, kTipRows> sumLabels{};
    std::array<QLabel*, kTipRows> hitLabels{};
    std::array<QToolButton*, kTipRows> editButtons{};

    TipSheet texts() const;
    void setTexts(const TipSheet& sheet);
    void setRow(int row, const TipRow& texts);
    RowLocks locks() const;
    bool isLocked(int row) const;
    void toggleLock(int row);
    // Fields, sums, hit labels and colours as the sheet check left them.
    void showCheck(const SheetCheck& check);
    // A row's sum label, and its hit label in red or black.
    void setRowSum(int row, int sum);
    void setHitText(int row, const QString& text, bool red);
    // Empties a row's sum and hit labels and gives its fields the normal colour.
    void clearRowResults(int row);

signals:
    void fieldLeft();      // a number field lost the focus
    void editRow(int row); // a row's edit button (0-based row)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace primitiva
