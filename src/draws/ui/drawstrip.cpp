/*
 * Builds the strip as a two-row grid: previous and next buttons around a bold, mouse-selectable
 * draw text, a row-sum label, two weekday check boxes, a clickable slip-number caption and an
 * update button. Button clicks are forwarded unchanged to the strip's own signals. The caption is
 * a label with no click signal, so the strip filters its events and turns a left-button release
 * into slipNumberRequested. The accessors read and write the labels and check boxes directly, and
 * bindSettings ties the check boxes to their stored values once the owner has a SettingsModel.
 */
#include "draws/ui/drawstrip.h"

#include "common/ui/controls.h"
#include "common/ui/settingsmodel.h"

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

    m_previous = ui::makeFlatButton(this, "SpeedButton6", QString(),
                                     QStringLiteral("vorhergehende Ziehung anzeigen"));
    m_previous->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_next = ui::makeFlatButton(this, "SpeedButton7", QString(), QStringLiteral("nächste Ziehung anzeigen"));
    m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));

    m_drawText = ui::makeLabel(this, "Label35", QString());
    QFont drawFont = m_drawText->font();
    drawFont.setBold(true);
    m_drawText->setFont(drawFont);
    m_drawText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An explicit minimum width lets the layout squeeze the label below the width of its text, so
    // a long draw text does not force the strip wider.
    m_drawText->setMinimumWidth(10);
    ui::markAsData(m_drawText);

    m_rowSum = ui::makeLabel(this, "Label13", QStringLiteral("QS: "),
                             QStringLiteral("Quersummer (Summer aller Ziffern) der Ziehungszahlen"));
    ui::markAsData(m_rowSum);
    // Reserving the width of "QS: 888" (a three-digit sum) keeps the label from changing size as
    // the sum grows from one to three digits.
    m_rowSum->setMinimumWidth(m_rowSum->fontMetrics().horizontalAdvance(QStringLiteral("QS: 888")));

    // Both switches start checked; bindSettings or setWeekdaySwitches replaces that state later.
    m_saturday = ui::makeCheckBox(this, "CheckBox16", QStringLiteral("Samstag Ziehungen"), true);
    m_thursday = ui::makeCheckBox(this, "CheckBox17", QStringLiteral("Donnerstag Ziehungen"), true);
    m_saturday->setToolTip(QStringLiteral("Ziehungsdaten der Samstags Ziehungen verwenden"));
    m_thursday->setToolTip(QStringLiteral("Ziehungsdaten der Donnerstag Ziehungen verwenden"));

    m_slipNumber = ui::makeLabel(this, "Losnummer", QString(),
                                 QStringLiteral("hier anklicken um die Scheinnummer einzugeben "));
    ui::markAsData(m_slipNumber);
    m_slipNumber->setCursor(Qt::PointingHandCursor);
    QFont linkFont = m_slipNumber->font();
    linkFont.setUnderline(true);
    m_slipNumber->setFont(linkFont);
    // A QLabel has no clicked signal, so the strip watches the caption's events itself in
    // eventFilter.
    m_slipNumber->installEventFilter(this);

    m_update = ui::makeFlatButton(this, "SpeedButton10", QString());
    m_update->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));

    // Row 0 holds previous, the draw text across columns 1 to 3, next and the row sum. Row 1 holds
    // the two switches, the slip caption across columns 3 and 4, and the update button at the
    // right.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_previous, 0, 0);
    grid->addWidget(m_drawText, 0, 1, 1, 3);
    grid->addWidget(m_next, 0, 4);
    grid->addWidget(m_rowSum, 0, 5);
    grid->addWidget(m_saturday, 1, 0, 1, 2);
    grid->addWidget(m_thursday, 1, 2);
    grid->addWidget(m_slipNumber, 1, 3, 1, 2);
    grid->addWidget(m_update, 1, 5, Qt::AlignRight);
    // Column 3 is the only one that stretches, so all spare width goes to the draw text and the
    // slip caption, which both span it.
    grid->setColumnStretch(3, 1);

    // Signal-to-signal connections: a click is emitted as the strip's request with no further
    // handling here.
    connect(m_previous, &QToolButton::clicked, this, &DrawStrip::previousRequested);
    connect(m_next, &QToolButton::clicked, this, &DrawStrip::nextRequested);
    connect(m_update, &QToolButton::clicked, this, &DrawStrip::updateRequested);
}

QString DrawStrip::drawText() const
{
    return m_drawText->text();
}

void DrawStrip::setDrawText(const QString& text)
{
    m_drawText->setText(text);
}

QString DrawStrip::rowSumText() const
{
    return m_rowSum->text();
}

void DrawStrip::setRowSumText(const QString& text)
{
    m_rowSum->setText(text);
}

QString DrawStrip::slipNumberCaption() const
{
    return m_slipNumber->text();
}

void DrawStrip::setSlipNumberCaption(const QString& caption)
{
    m_slipNumber->setText(caption);
}

void DrawStrip::bindSettings(SettingsModel& settings)
{
    // The two keys decide which stored values the check boxes show and write back; call this after
    // construction, because until then the boxes keep their checked default.
    settings.bind(m_saturday, setting::kSaturdays);
    settings.bind(m_thursday, setting::kThursdays);
}

bool DrawStrip::saturdayDraws() const
{
    return m_saturday->isChecked();
}

bool DrawStrip::thursdayDraws() const
{
    return m_thursday->isChecked();
}

void DrawStrip::setWeekdaySwitches(bool saturday, bool thursday)
{
    m_saturday->setChecked(saturday);
    m_thursday->setChecked(thursday);
}

bool DrawStrip::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the caption counts. Returning true keeps that release from the
    // label. Every other event, and every other watched object, goes to QFrame's own handling.
    if (watched == m_slipNumber && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit slipNumberRequested();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace primitiva
