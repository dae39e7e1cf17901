/*
 * Paints the label's text itself, cut short with a trailing ellipsis when it is wider than the
 * contents area, and sets the tooltip to the full text only while the text is cut short.
 */
#include "common/ui/statuslabel.h"

#include <QPainter>
#include <QStyle>

namespace primitiva::ui {

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {}

QSize StatusLabel::minimumSizeHint() const
{
    // The width is four average characters, so a long status text never sets the window's minimum
    // width.
    return {fontMetrics().averageCharWidth() * 4, QLabel::minimumSizeHint().height()};
}

bool StatusLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void StatusLabel::paintEvent(QPaintEvent*)
{
    const QRect area = contentsRect();
    const bool elided = isElided();
    const QString tip = elided ? text() : QString();
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter painter(this);
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          elided ? fontMetrics().elidedText(text(), Qt::ElideRight, area.width()) : text(),
                          foregroundRole());
}

} // namespace primitiva::ui
