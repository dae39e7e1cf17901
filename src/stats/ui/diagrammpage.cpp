#include "stats/ui/diagrammpage.h"

#include "common/ui/controls.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace primitiva {

DiagrammPage::DiagrammPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet5"));

    auto* chartArea = new QWidget(this);
    chartLayout = new QVBoxLayout(chartArea);
    chartLayout->setContentsMargins(0, 0, 0, 0);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel4"));
    buttonLayout = new QHBoxLayout;
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    auto* startLabel = ui::makeLabel(panel, "Label12", QStringLiteral("Statistik ab:"));
    DateTimePicker2 = ui::makeDatePicker(panel, "DateTimePicker2");
    startLabel->setBuddy(DateTimePicker2);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addLayout(buttonLayout);
    panelLayout->addStretch(1);
    panelLayout->addWidget(startLabel);
    panelLayout->addWidget(DateTimePicker2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(chartArea, 1);
    layout->addWidget(panel);
}

} // namespace primitiva
