#include "tips/ui/lottotipppage.h"

#include "common/ui/controls.h"
#include "draws/ui/drawstrip.h"
#include "tips/ui/tipsheetwidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace primitiva {

LottotippPage::LottotippPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    drawStrip = new DrawStrip(this);
    sheet = new TipSheetWidget(this);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    SpeedButton11 = ui::makeSpeedButton(Panel3, "SpeedButton11", QString(), QString::fromUtf8("Löschen aller Tipps"));
    SpeedButton11->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    SpeedButton15 = ui::makeSpeedButton(Panel3, "SpeedButton15", QString(), QStringLiteral("Speichern des Tipps"));
    SpeedButton15->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton16 = ui::makeSpeedButton(Panel3, "SpeedButton16", QString(), QStringLiteral("Tipp laden aus Datei"));
    SpeedButton16->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    BitBtn7 = ui::makeButton(Panel3, "BitBtn7", QStringLiteral("Tipp"),
                             QStringLiteral("Tipps als Text zusammenstellen und anzeigen"));
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    Button6 = ui::makeButton(Panel3, "Button6", QStringLiteral("Tippverteilung"),
                             QString::fromUtf8("Wie oft jede Zahl auf dem Tippschein vorkommt"));
    for (QToolButton* button : {SpeedButton11, SpeedButton15, SpeedButton16})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    buttonLayout = new QHBoxLayout(Panel3);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(Button6);
    buttonLayout->addWidget(SpeedButton11);
    buttonLayout->addWidget(SpeedButton15);
    buttonLayout->addWidget(SpeedButton16);
    buttonLayout->addWidget(BitBtn7);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(drawStrip);
    layout->addWidget(sheet, 1);
    layout->addWidget(Panel3);
}

} // namespace primitiva
