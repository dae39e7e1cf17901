#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace primitiva {

// The "Datenbank" page: the date of the draw to show and its draw text, and the tools that
// keep the history up to date and analyse it.
class DatenbankPage : public QWidget {
    Q_OBJECT
public:
    explicit DatenbankPage(QWidget* parent = nullptr);

    QDateEdit* DateTimePicker1; // date of the draw to show; end date of the statistics
    QToolButton* SpeedButton5;  // show the draw at that date
    QLabel* Label29;            // draw text of the shown draw
    QVBoxLayout* toolsLayout;   // groups of history tools below the shown draw
};

} // namespace primitiva
