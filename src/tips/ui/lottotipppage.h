#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;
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
    QWidget* Panel3;             // the sheet's buttons
    QHBoxLayout* buttonLayout;   // more buttons go in before the stretch
    QToolButton* SpeedButton11;  // clear the sheet
    QToolButton* SpeedButton15;  // save the sheet
    QToolButton* SpeedButton16;  // load a sheet
    QPushButton* BitBtn7;        // the tip text
    QPushButton* Button6;        // the sheet's number distribution
};

} // namespace primitiva
