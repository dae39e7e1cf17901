#pragma once

#include "tips/hitcheck.h"
#include "tips/tipsheet.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace primitiva {

// The twelve tip rows: six number fields, a lock label, a sum label, a hit label, an edit
// button and a prize label per row. Shows what the sheet check found; computes nothing itself.
class TipSheetWidget : public QWidget {
    Q_OBJECT
public:
    explicit TipSheetWidget(QWidget* parent = nullptr);
    const std::array<std::array<QLineEdit*, kRowFields>, kTipRows>& fields() const { return m_fields; }
    const std::array<QLabel*, kTipRows>& lockLabels() const { return m_lockLabels; }
    const std::array<QLabel*, kTipRows>& sumLabels() const { return m_sumLabels; }
    const std::array<QLabel*, kTipRows>& hitLabels() const { return m_hitLabels; }
    const std::array<QToolButton*, kTipRows>& editButtons() const { return m_editButtons; }
    const std::array<QLabel*, kTipRows>& prizeLabels() const { return m_prizeLabels; }

    // The number fields' object numbers row by row: 1..6, 7..12, ..., 43..48, ..., 74..79.
    static int fieldNumber(int row, int position);

    // What the row wins at the shown draw by its stored prize table (Tipp1Gewinn ..).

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
    // Empties a row's sum, hit and prize labels and gives its fields the normal colour.
    void clearRowResults(int row);
    // A row's prize label ("3 + R · 1.958,21 €"); an empty text clears it.
    void setPrizeText(int row, const QString& text);
    // The row buttons' accessible names from a message line with %1 for the row ("Zahlen für
    // Tipp %1 wählen"); the buttons show only an icon.
    void setRowButtonNames(const QString& pattern);

signals:
    void fieldLeft();      // a number field lost the focus
    void editRow(int row); // a row's edit button (0-based row)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<std::array<QLineEdit*, kRowFields>, kTipRows> m_fields{};
    std::array<QLabel*, kTipRows> m_lockLabels{};
    std::array<QLabel*, kTipRows> m_sumLabels{};
    std::array<QLabel*, kTipRows> m_hitLabels{};
    std::array<QToolButton*, kTipRows> m_editButtons{};
    std::array<QLabel*, kTipRows> m_prizeLabels{};
};

} // namespace primitiva
