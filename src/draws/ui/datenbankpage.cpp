#include "draws/ui/datenbankpage.h"

#include "common/ui/controls.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

DatenbankPage::DatenbankPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));

    auto* shown = new QGroupBox(QStringLiteral("Ziehung"), this);
    shown->setObjectName(QStringLiteral("GroupBox1"));
    auto* dateLabel = ui::makeLabel(shown, "Label11", QStringLiteral("Datum:"));
    DateTimePicker1 = ui::makeDatePicker(shown, "DateTimePicker1");
    dateLabel->setBuddy(DateTimePicker1);
    SpeedButton5 = ui::makeSpeedButton(shown, "SpeedButton5", QStringLiteral("Ziehung anzeigen"),
                                       QStringLiteral("Ziehung zum gewählten Datum anzeigen und die Tipps damit auswerten"));
    SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Label29 = ui::makeLabel(shown, "Label29", QString());
    ui::markAsData(Label29);
    QFont drawFont = Label29->font();
    drawFont.setBold(true);
    Label29->setFont(drawFont);
    Label29->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout(shown);
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1);
    grid->addWidget(SpeedButton5, 0, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(Label29, 1, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(shown);
    toolsLayout = new QVBoxLayout;
    layout->addLayout(toolsLayout);
    layout->addStretch(1);
}

} // namespace primitiva
