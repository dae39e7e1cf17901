#pragma once

#include "common/ui/longoperation.h"
#include "stats/statistic.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace primitiva {

class DrawStrip;
class MainWindow;
class SettingsModel;
class TipSheetWidget;

// The "Lottotipp" page: the draw strip, the tip sheet and the sheet's buttons.
class TipSheetPage : public QWidget {
    Q_OBJECT
public:
    explicit TipSheetPage(QWidget* parent = nullptr);

    // How many rows the generator computes (Edit80, stored as UpDown8).
    int tipCount() const;
    void setTipCount(int count);
    // The generator button's caption (BitBtn4): "Tipps berechnen", or the stop caption
    // while a run goes on.
    QString generateCaption() const;
    void setGenerateCaption(const QString& caption);
    // Disables the sheet and its commands while a long operation runs; the generator button
    // stays enabled while it stops the generator.
    void setLongOperation(LongOperation running);
    // Binds the weekday switches, the tip count and the tip fields to their stored values.
    void bindSettings(SettingsModel& settings);
    // The line under the sheet with its chance of any win per draw (GewinnchanceWert).
    QString oddsText() const;
    void setOddsText(const QString& text);

signals:
    void clearRequested();       // SpeedButton11
    void saveRequested();        // SpeedButton15
    void openRequested();        // SpeedButton16
    void tipTextRequested();     // BitBtn7
    void printRequested();       // SpeedButton12 "Schein drucken"
    void searchRequested();      // SpeedButton4 "Tipps in DB suchen"
    void generateRequested();    // BitBtn4 "Tipps berechnen", or its stop
    void luckyNumberRequested(); // SpeedButton13 "Glückszahl setzen"
    void balanceRequested();     // BilanzButton "Bilanz"
    void wheelRequested();       // SystemButton "System"
    // Button6: the sheet's number distribution.
    void statisticRequested(StatisticKind kind, bool bringToFront);

private:
    // The window hands the draw strip and the sheet to the controllers that work with them.
    friend class MainWindow;
    DrawStrip* drawStrip() const { return m_drawStrip; }
    TipSheetWidget* sheet() const { return m_sheet; }

    DrawStrip* m_drawStrip;
    TipSheetWidget* m_sheet;
    QHBoxLayout* m_buttonLayout;       // the second row of buttons
    QToolButton* m_clearButton;        // SpeedButton11
    QToolButton* m_saveButton;         // SpeedButton15
    QToolButton* m_openButton;         // SpeedButton16
    QPushButton* m_tipTextButton;      // BitBtn7
    QToolButton* m_printButton;        // SpeedButton12
    QPushButton* m_distributionButton; // Button6
    QToolButton* m_searchButton;       // SpeedButton4
    QPushButton* m_generateButton;     // BitBtn4
    QSpinBox* m_tipCountSpin;          // Edit80
    QToolButton* m_luckyNumberButton;  // SpeedButton13
    QPushButton* m_balanceButton;      // BilanzButton
    QPushButton* m_wheelButton;        // SystemButton
    QLabel* m_oddsLabel;               // GewinnchanceWert
};

} // namespace primitiva
