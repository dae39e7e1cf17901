#pragma once

#include "generator/wheel.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace primitiva {

// One cell of the coverage table as the dialog shows it.
struct WheelCoverageCell {
    int m = 0;       // numbers drawn (2 to 6)
    int t = 0;       // hits (2 to m)
    QString share;   // "71,4 %"
    QString summary; // the whole sentence, as the cell's hint
};

// What the dialog shows of a computed system; the controller composes the texts.
struct WheelResultView {
    std::vector<WheelRow> rows;
    QString heading; // "System mit 7 Tipps"
    QString proof;   // "Garantie bewiesen (84 Fälle geprüft)" or "nicht erreicht: ..."
    bool proven = false;
    QString bound; // the lower bound, and whether the system reaches it
    QList<WheelCoverageCell> coverage;
};

// The "System" dialog (FormSystem): the player ticks 7 to 30 numbers, picks the guarantee
// "t if m" and the most rows the system may have, and computes; the dialog shows the search's
// progress, the rows, the proof line, the lower bound and what the rows cover beyond the
// guarantee. "Übernehmen" ends it with Accepted; the caller then takes the rows. It computes
// nothing itself: the controller runs the search.
class WheelDialog : public QDialog {
    Q_OBJECT
public:
    explicit WheelDialog(QWidget* parent = nullptr);

    // Before the dialog opens: the numbers of the sheet's filled rows (for SheetNumbersButton)
    // and the most rows a system may have (the sheet's unlocked rows). The row limit is set
    // to that most; the result of an earlier run is cleared.
    void prepare(const std::vector<int>& sheetNumbers, int mostRows);
    // The headers of the coverage table: numbers drawn 2 to 6 (rows), hits 2 to 6 (columns).
    // The table takes the width they and the widest share need.
    void setCoverageHeaders(const QStringList& drawn, const QStringList& hits);

    // The ticked numbers, ascending (ZahlBox1 .. ZahlBox49).
    std::vector<int> chosenNumbers() const;
    void setChosenNumbers(const std::vector<int>& numbers);
    // Ticks every number of the sheet's filled rows, beside those ticked already.
    void tickSheetNumbers();
    // "t if m" (TrefferSpin, GezogenSpin).
    WheelGuarantee guarantee() const;
    void setGuarantee(WheelGuarantee guarantee);
    // The most rows the system may have (TippsSpin).
    int rowLimit() const;
    void setRowLimit(int rows);

    // While the search runs the inputs, "Berechnen" and "Übernehmen" are disabled and
    // "Stopp" is enabled.
    void setRunning(bool running);
    bool running() const { return m_running; }
    // The search's progress: per mille of the move budget, and a line about the rows tried.
    void showProgress(int permille, const QString& text);
    void showResult(const WheelResultView& result);
    void clearResult();
    // The rows of the result shown (none before a result).
    const std::vector<WheelRow>& rows() const { return m_rows; }
    // Closes the dialog when closing was asked for while the search ran.
    void closeIfRequested();

signals:
    void computeRequested(); // BerechnenButton
    void stopRequested();    // StoppButton, or closing while the search runs

public slots:
    void reject() override;

private:
    void updateCount();

    std::array<QCheckBox*, 49> m_boxes{}; // ZahlBox1 .. ZahlBox49
    QPushButton* m_sheetNumbers;          // SheetNumbersButton
    QPushButton* m_noNumbers;             // KeineZahlenButton
    QLabel* m_count;                      // AnzahlWert
    QSpinBox* m_hits;                     // TrefferSpin
    QSpinBox* m_drawn;                    // GezogenSpin
    QSpinBox* m_rowLimit;                 // TippsSpin
    QPushButton* m_compute;               // BerechnenButton
    QPushButton* m_stop;                  // StoppButton
    QProgressBar* m_progress;             // SystemProgress
    QLabel* m_status;                     // SuchStatus
    QLabel* m_heading;                    // ErgebnisWert
    QListWidget* m_rowList;               // SystemTipps
    QLabel* m_proof;                      // BeweisWert
    QLabel* m_bound;                      // SchrankeWert
    QTableWidget* m_coverage;             // AbdeckungTabelle
    QPushButton* m_takeOver;              // UebernehmenButton
    QPushButton* m_close;                 // SchliessenButton

    std::vector<int> m_sheetNumbersList;
    std::vector<WheelRow> m_rows;
    bool m_running = false;
    bool m_closeRequested = false;
};

} // namespace primitiva
