#pragma once

#include <QWidget>

class QDateEdit;
class QHBoxLayout;
class QVBoxLayout;

namespace primitiva {

// The "Diagramm" page: the bar chart, its buttons and the statistics start date.
class DiagrammPage : public QWidget {
    Q_OBJECT
public:
    explicit DiagrammPage(QWidget* parent = nullptr);

    QDateEdit* DateTimePicker2; // start date of the statistics
    QVBoxLayout* chartLayout;   // holds the chart
    QHBoxLayout* buttonLayout;  // the diagram buttons, left of the start date
};

} // namespace primitiva
