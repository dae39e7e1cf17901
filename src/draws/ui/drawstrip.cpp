#include "draws/ui/drawstrip.h"

#include "common/ui/controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace primitiva {

DrawStrip::DrawStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::StyledPanel);

    SpeedButton6 = ui::makeSpeedButton(this, "SpeedButton6", QString(), QStringLiteral("vorhergehende Ziehung anzeigen"));
    SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    SpeedButton7 = ui::makeSpeedButton(this, "SpeedButton7", QString(), QStringLiteral("nächste Ziehung anzeigen"));
    SpeedButton7->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));

    Label35 = ui::makeLabel(this, "Label35", QString());
    QFont drawFont = Label35->font();
    drawFont.setBold(true);
    Label35->setFont(drawFont);
    Label35->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label35->setMinimumWidth(10);
    ui::markAsData(Label35);

    Label13 = ui::makeLabel(this, "Label13", QStringLiteral("QS: "),
                            QStringLiteral("Quersummer (Summer aller Ziffern) der Ziehungszahlen"));
    ui::markAsData(Label13);
    Label13->setMinimumWidth(Label13->fontMetrics().horizontalAdvance(QStringLiteral("QS: 888")));

    CheckBox16 = ui::makeCheckBox(this, "CheckBox16", QStringLiteral("Samstag Ziehungen"), true);
    CheckBox17 = ui::makeCheckBox(this, "CheckBox17", QStringLiteral("Donnerstag Ziehungen"), true);
    CheckBox16->setToolTip(QStringLiteral("Ziehungsdaten der Samstags Ziehungen verwenden"));
    CheckBox17->setToolTip(QStringLiteral("Ziehungsdaten der Donnerstag Ziehungen verwenden"));
    ui::bindSetting(CheckBox16, "Chekcbox16");
    ui::bindSetting(CheckBox17, "Chekcbox17");

    Losnummer = ui::makeLabel(this, "Losnummer", QString(),
                              QStringLiteral("hier anklicken um die Scheinnummer einzugeben "));
    ui::markAsData(Losnummer);
    Losnummer->setCursor(Qt::PointingHandCursor);
    QFont linkFont = Losnummer->font();
    linkFont.setUnderline(true);
    Losnummer->setFont(linkFont);
    Losnummer->installEventFilter(this);

    SpeedButton10 = ui::makeSpeedButton(this, "SpeedButton10", QString());
    SpeedButton10->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(SpeedButton6, 0, 0);
    grid->addWidget(Label35, 0, 1, 1, 3);
    grid->addWidget(SpeedButton7, 0, 4);
    grid->addWidget(Label13, 0, 5);
    grid->addWidget(CheckBox16, 1, 0, 1, 2);
    grid->addWidget(CheckBox17, 1, 2);
    grid->addWidget(Losnummer, 1, 3, 1, 2);
    grid->addWidget(SpeedButton10, 1, 5, Qt::AlignRight);
    grid->setColumnStretch(3, 1);
}

bool DrawStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Losnummer && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit losnummerClicked();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace primitiva
