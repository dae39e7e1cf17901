#pragma once

#include <QWidget>

class QDateEdit;
class QHBoxLayout;
class QToolButton;

namespace primitiva {

class BarChart;

// The "Diagramm" page: the bar chart, its buttons and the statistics start date.
class DiagrammPage : public QWidget {
    Q_OBJECT
public:
    explicit DiagrammPage(QWidget* parent = nullptr);

    BarChart* Chart1;
    QDateEdit* DateTimePicker2;  // start date of the statistics
    QToolButton* SpeedButton200; // number frequency
    QToolButton* SpeedButton9;   // number overdue
    QToolButton* SpeedButton33;  // reintegro frequency
    QToolButton* SpeedButton34;  // reintegro overdue
    QToolButton* SpeedButton1;   // pairs
    QToolButton* SpeedButton3;   // triples
    QToolButton* SpeedButton2;   // quadruples
    QToolButton* SpeedButton900; // row sums
};

} // namespace primitiva
