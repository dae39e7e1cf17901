/*
 * Builds the diagram page: a bar chart above a panel with eight diagram buttons and the statistics
 * start-date picker. The constructor creates each child, gives it an object name and places the
 * panel's controls in two rows under the chart. It connects none of the buttons' clicks, so the
 * owner of the page reaches them through the public members and wires them. The picker's date is
 * bound to a stored setting.
 */
#include "stats/ui/diagrammpage.h"

#include "common/ui/controls.h"
#include "stats/ui/barchart.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

DiagrammPage::DiagrammPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet5"));
    Chart1 = new BarChart(this);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel4"));
    // The lambda captures the panel, so every button is parented to it. Turning autoRaise off
    // makes each button draw its frame at all times, not only under the mouse.
    auto button = [panel](const char* name, const QString& caption, const QString& hint = {}) {
        QToolButton* b = ui::makeSpeedButton(panel, name, caption, hint);
        b->setAutoRaise(false);
        return b;
    };
    SpeedButton200 =
        button("SpeedButton200", QStringLiteral("Zahlen"), QStringLiteral("Verteilung der gezogenen Zahlen"));
    SpeedButton9 =
        button("SpeedButton9", QStringLiteral("Ausstehende"),
               QString::fromUtf8("Wie lange die einzelnen Zahlen schon nicht mehr gezogen wurden"));
    SpeedButton33 = button("SpeedButton33", QStringLiteral("Reintegro"),
                           QStringLiteral("Verteilung der Reintegro-Ziffern"));
    SpeedButton34 = button("SpeedButton34", QStringLiteral("Reintegro offen"),
                           QString::fromUtf8("wie lange sind die einzelnen Sternzahlen überfällig"));
    SpeedButton1 =
        button("SpeedButton1", QStringLiteral("2er"), QStringLiteral("Paare aufeinanderfolgender Zahlen"));
    SpeedButton3 = button("SpeedButton3", QStringLiteral("3er"),
                          QStringLiteral("Dreiergruppen aufeinanderfolgender Zahlen"));
    SpeedButton2 = button("SpeedButton2", QStringLiteral("4er"),
                          QStringLiteral("Vierergruppen aufeinanderfolgender Zahlen"));
    SpeedButton900 =
        button("SpeedButton900", QStringLiteral("QS"), QStringLiteral("Verteilung der Quersummen"));

    auto* startLabel = ui::makeLabel(panel, "Label12", QStringLiteral("Statistik ab:"));
    DateTimePicker2 = ui::makeDatePicker(
        panel, "DateTimePicker2",
        QString::fromUtf8(
            "Dieses Datum gilt als Anfangsdatum für die Berechnung, Ziehungen davor werden nicht "
            "berücksichtigt"));
    startLabel->setBuddy(DateTimePicker2);
    // The setting key repeats the object name. Changing the key would no longer find a date stored
    // under the old one.
    ui::bindSetting(DateTimePicker2, "DateTimePicker2");

    // Two rows, so that the buttons fit the designed width in every language: the number
    // diagrams, then the group and row-sum diagrams beside the start date.
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(3);
    // First row: the frequency and overdue diagrams for the numbers and for the reintegro.
    for (QToolButton* b : {SpeedButton200, SpeedButton9, SpeedButton33, SpeedButton34})
        numbers->addWidget(b);
    // The stretch after the buttons keeps them packed at the left end of the row.
    numbers->addStretch(1);
    rows->addLayout(numbers);
    auto* groups = new QHBoxLayout;
    groups->setSpacing(3);
    for (QToolButton* b : {SpeedButton1, SpeedButton3, SpeedButton2, SpeedButton900})
        groups->addWidget(b);
    groups->addStretch(1);
    // Added after the stretch, the label and the picker sit at the right end of the second row.
    groups->addWidget(startLabel);
    groups->addWidget(DateTimePicker2);
    rows->addLayout(groups);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Stretch factor 1 gives the chart all spare height. The panel keeps the height of its two
    // rows.
    layout->addWidget(Chart1, 1);
    layout->addWidget(panel);
}

} // namespace primitiva
