#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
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
    // Keeping the history up to date.
    QPushButton* BitBtn1;      // "&Datenbank aktualisieren"
    QToolButton* SpeedButton8; // stops the update; visible only while it runs
    QPushButton* BitBtn2;      // "Datenbank neu anlegen"
    QPushButton* BitBtn8;      // "Eingeben": enter or correct a draw
    QPushButton* BitBtn6;      // "Löschen": delete the shown draw
    QPushButton* BitBtn20;     // import a results file
    // The historical analyses.
    QPushButton* BitBtn9;       // the parameter analysis
    QCheckBox* CheckBox31;      // recompute only after a win
    QPushButton* BitBtn19;      // the draw-repeat analysis
    QToolButton* SpeedButton40; // stops an analysis; visible only while one runs
    // Diagrams.
    QPushButton* Button5;  // number overdue
    QPushButton* Button8;  // reintegro overdue
    QPushButton* Button2;  // pairs
    QPushButton* Button3;  // triples
    QPushButton* Button4;  // quadruples
    QPushButton* Button9;  // primes per draw
    QPushButton* Button10; // odd numbers per draw
    QPushButton* Button11; // even numbers per draw
};

} // namespace primitiva
