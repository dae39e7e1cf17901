#pragma once

#include <QWidget>

class QGridLayout;
class QHBoxLayout;

namespace primitiva {

class DrawStrip;

// The "Lottotipp" page: the draw strip, the tip sheet and the sheet's buttons.
class LottotippPage : public QWidget {
    Q_OBJECT
public:
    explicit LottotippPage(QWidget* parent = nullptr);

    DrawStrip* drawStrip;
    QWidget* sheet;              // the twelve tip rows
    QGridLayout* sheetLayout;
    QWidget* Panel3;             // the sheet's buttons
    QHBoxLayout* buttonLayout;
};

} // namespace primitiva
