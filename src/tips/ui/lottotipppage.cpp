/*
 * Lays out the tip page: the draw strip on top, the tip sheet widget taking the spare height, and
 * a button panel below. The constructor only creates, names, captions and arranges the controls.
 * The buttons and the spin box are public members, and no clicks are connected here, so the owner
 * of the page wires them. The spin box for the number of tips to compute is bound to a stored
 * setting.
 */
#include "tips/ui/lottotipppage.h"

#include "common/ui/controls.h"
#include "draws/ui/drawstrip.h"
#include "tips/ui/tipsheetwidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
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
    SpeedButton11 =
        ui::makeSpeedButton(Panel3, "SpeedButton11", QString(), QString::fromUtf8("Löschen aller Tipps"));
    SpeedButton11->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    SpeedButton15 =
        ui::makeSpeedButton(Panel3, "SpeedButton15", QString(), QStringLiteral("Speichern des Tipps"));
    SpeedButton15->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton16 =
        ui::makeSpeedButton(Panel3, "SpeedButton16", QString(), QStringLiteral("Tipp laden aus Datei"));
    SpeedButton16->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    BitBtn7 = ui::makeButton(Panel3, "BitBtn7", QStringLiteral("Tipp"),
                             QStringLiteral("Tipps als Text zusammenstellen und anzeigen"));
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    SpeedButton12 = ui::makeSpeedButton(
        Panel3, "SpeedButton12", QStringLiteral("Schein drucken"),
        QString::fromUtf8("Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp "
                          "direkt in den Schein drucken oder Online abgeben"));
    SpeedButton12->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Button6 = ui::makeButton(Panel3, "Button6", QStringLiteral("Tippverteilung"),
                             QString::fromUtf8("Wie oft jede Zahl auf dem Tippschein vorkommt"));
    SpeedButton4 = ui::makeSpeedButton(
        Panel3, "SpeedButton4", QStringLiteral("Tipps in DB suchen"),
        QStringLiteral("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
    SpeedButton4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // With autoRaise off the button keeps its frame at all times, unlike the flat icon buttons.
    SpeedButton4->setAutoRaise(false);
    BitBtn4 = ui::makeButton(
        Panel3, "BitBtn4", QStringLiteral("Tipps &berechnen"),
        QStringLiteral("Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"));
    BitBtn4->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // The minimum width is the size hint with the icon, so the layout cannot squeeze the caption.
    BitBtn4->setMinimumWidth(BitBtn4->sizeHint().width());
    Edit80 = new QSpinBox(Panel3);
    Edit80->setObjectName(QStringLiteral("Edit80"));
    // The range matches the twelve sheet rows; 8 is the value set before the setting is bound.
    Edit80->setRange(1, 12);
    Edit80->setValue(8);
    ui::setHint(Edit80, QStringLiteral("Anzahl der zu berechnenden Tipps"));
    // The setting key differs from the object name "Edit80", and stored values are looked up under
    // "UpDown8".
    ui::bindSetting(Edit80, "UpDown8");
    SpeedButton13 = ui::makeSpeedButton(
        Panel3, "SpeedButton13", QString::fromUtf8("Glückszahl setzen"),
        QString::fromUtf8("Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren "
                          "Tipp generieren"));
    SpeedButton13->setAutoRaise(false);
    // Icon-only style hides SpeedButton12's caption as well, so these four buttons show nothing
    // but their icons.
    for (QToolButton* button : {SpeedButton11, SpeedButton15, SpeedButton16, SpeedButton12})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // Two rows: computing the sheet, then working with it.
    auto* rows = new QVBoxLayout(Panel3);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* compute = new QHBoxLayout;
    compute->addWidget(BitBtn4);
    compute->addWidget(Edit80);
    compute->addWidget(SpeedButton13);
    compute->addStretch(1);
    rows->addLayout(compute);
    // The second row's layout is kept in a member rather than a local, unlike the first row's.
    buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(Button6);
    buttonLayout->addWidget(SpeedButton4);
    // The stretch splits the row: the distribution and search buttons stay left, and the clear,
    // save, load, print and text buttons go right.
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(SpeedButton11);
    buttonLayout->addWidget(SpeedButton15);
    buttonLayout->addWidget(SpeedButton16);
    buttonLayout->addWidget(SpeedButton12);
    buttonLayout->addWidget(BitBtn7);
    rows->addLayout(buttonLayout);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(drawStrip);
    // Stretch factor 1 gives the sheet all spare height. The strip and the panel keep their size
    // hints.
    layout->addWidget(sheet, 1);
    layout->addWidget(Panel3);
}

} // namespace primitiva
