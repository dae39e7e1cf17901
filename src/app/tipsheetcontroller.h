#pragma once

#include "app/controller.h"
#include "draws/prizetable.h"
#include "tips/tipsheet.h"

#include <QDateTime>
#include <QString>

namespace primitiva {

// The tip sheet: the sheet check against the shown draw, clearing, saving and loading the
// sheet, editing a row, the tip text and the slip number.
class TipSheetController : public Controller {
    Q_OBJECT
public:
    explicit TipSheetController(MainWindow& window);

    int checkSheet();         // sheet check against the shown draw; the highest hit count
    void clearSheet();        // clear every unlocked row, then check the sheet
    void askAndClearSheet();  // ask, then clear
    void editTipRow(int row); // edit a row (0-based) through the number-selection dialog
    void saveSheet();         // save the sheet to a tip file
    void openSheet();         // load a tip file, then show the draw at the end date
    // Fills the sheet from a tip file (all twelve rows, locked ones too). The file is read
    // first: a file that cannot be read leaves the sheet as it was. Throws on errors.
    void loadSheet(const QString& path);
    void showTipText(); // write and open the tip text
    void askSlipNumber();
    // The draw strip's slip-number caption for the model's slip number.
    void updateSlipNumberCaption();

signals:
    // A sheet check has run: the rows are checked and sorted.
    void sheetChecked();

private:
    // Beside each row, what it wins at the shown draw when that draw's prize table is stored.
    void showRowPrizes(const TipSheet& sheet);
    // The stored prize tables, read again only when the file has changed.
    const PrizeTables& storedPrizeTables();

    PrizeTables m_prizeTables;
    QString m_prizeFile;           // the file m_prizeTables was read from
    QDateTime m_prizeFileModified; // its time and size then
    qint64 m_prizeFileSize = -1;
};

} // namespace primitiva
