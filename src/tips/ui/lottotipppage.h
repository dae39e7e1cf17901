#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace primitiva {

class DrawStrip;
class TipSheetWidget;

// The "Lottotipp" page: the draw strip, the tip sheet and the sheet's buttons.
class LottotippPage : public QWidget {
    Q_OBJECT
public:
    explicit LottotippPage(QWidget* parent = nullptr);

    DrawStrip* drawStrip;
    TipSheetWidget* sheet;
    QWidget* Panel3;            // the sheet's buttons
    QHBoxLayout* buttonLayout;  // the second row of buttons; more go in after Button6
    QToolButton* SpeedButton11; // clear the sheet
    QToolButton* SpeedButton15; // save the sheet
    QToolButton* SpeedButton16; // load a sheet
    QPushButton* BitBtn7;       // the tip text
    QToolButton* SpeedButton12; // "Schein drucken": print the rows onto a slip
    QPushButton* Button6;       // the sheet's number distribution
    QToolButton* SpeedButton4;  // "Tipps in DB suchen": search the rows in the history
    QPushButton* BitBtn4;       // "Tipps &berechnen": the tip generator (and its stop)
    QSpinBox* Edit80;           // how many rows to compute (UpDown8)
    QToolButton* SpeedButton13; // "Glückszahl setzen": the lucky number
};

} // namespace primitiva
