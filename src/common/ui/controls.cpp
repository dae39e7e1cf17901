#include "common/ui/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace primitiva::ui {

void setHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
}

void markAsData(QWidget* widget)
{
    widget->setProperty(kTextIsData, true);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    setHint(label, hint);
    return label;
}

QToolButton* makeFlatButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setHint(button, hint);
    return button;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    setHint(button, hint);
    return button;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked,
                        const QString& hint)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    setHint(box, hint);
    return box;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    setHint(edit, hint);
    return edit;
}

QDateEdit* makeDatePicker(QWidget* parent, const char* name, const QString& hint)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->setMinimumDate(QDate(1985, 10, 17));
    picker->setMaximumDate(QDate(9999, 12, 31));
    setHint(picker, hint);
    return picker;
}

namespace {

// The check boxes' and radio buttons' indicators at `scale` times the style's size. A style of
// their own, not a style sheet: a style sheet on a parent keeps the fonts its children had when
// it came and gives them back when it goes, which undoes any scaling in between.
class IndicatorScaleStyle : public QProxyStyle {
public:
    void setScale(double scale) { m_scale = scale; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return static_cast<int>(size * m_scale + 0.5);
        default:
            return size;
        }
    }

private:
    double m_scale = 1.0;
};

} // namespace

void scaleToDesigned(QWidget* root, double scale)
{
    // Every size is computed from the designed one and the scale each time, never from the
    // size the previous scaling left, so that any sequence of resizes ends where a single one
    // to the same height ends.
    static const char* const baseRootFont = "primitivaBaseRootFont"; // the root's, at scale 1
    static const char* const fontRatio = "primitivaFontRatio";       // own point size / parent's
    static const char* const scaleSeen = "primitivaScaleSeen";       // the scale when first seen
    static const char* const baseIcon = "primitivaBaseIconSize";     // at scale 1
    static const char* const baseMinimumWidth = "primitivaBaseMinimumWidth";
    static const char* const baseMaximumWidth = "primitivaBaseMaximumWidth";
    const auto scaled = [scale](double size) { return static_cast<int>(size * scale + 0.5); };
    const double applied = root->property(scaleSeen).isValid() ? root->property(scaleSeen).toDouble() : 1.0;
    if (!root->property(baseRootFont).isValid())
        root->setProperty(baseRootFont, root->font().pointSizeF() / applied);
    // findChildren lists a parent before its children.
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();

    // First what each widget has now, while all fonts still belong to one scale: a font of its
    // own (set at its making or since) keeps its proportion to its parent's.
    for (QWidget* widget : widgets) {
        QWidget* parent = widget->parentWidget();
        if (!parent)
            continue;
        if (!widget->property(scaleSeen).isValid()) {
            widget->setProperty(scaleSeen, applied);
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull())
                button->setProperty(baseIcon, QSizeF(button->iconSize()) / applied);
            widget->setProperty(baseMinimumWidth, widget->minimumWidth() / applied);
            widget->setProperty(baseMaximumWidth, widget->maximumWidth() < QWIDGETSIZE_MAX
                                                      ? widget->maximumWidth() / applied
                                                      : -1.0);
        }
        if (!widget->property(fontRatio).isValid() && widget->testAttribute(Qt::WA_SetFont) &&
            parent->font().pointSizeF() > 0 && widget->font().pointSizeF() > 0)
            widget->setProperty(fontRatio, widget->font().pointSizeF() / parent->font().pointSizeF());
    }

    // Then the new sizes: the root's font, which the others inherit, and from it down.
    if (const double base = root->property(baseRootFont).toDouble(); base > 0) {
        QFont font = root->font();
        font.setPointSizeF(base * scale);
        root->setFont(font);
    }
    for (QWidget* widget : widgets) {
        QWidget* parent = widget->parentWidget();
        if (!parent)
            continue;
        if (const QVariant ratio = widget->property(fontRatio);
            ratio.isValid() && parent->font().pointSizeF() > 0) {
            QFont font = widget->font();
            font.setPointSizeF(parent->font().pointSizeF() * ratio.toDouble());
            widget->setFont(font);
        }
        if (const QVariant icon = widget->property(baseIcon); icon.isValid()) {
            const QSizeF base = icon.toSizeF();
            static_cast<QAbstractButton*>(widget)->setIconSize(
                QSize(scaled(base.width()), scaled(base.height())));
        }
        if (const double minimum = widget->property(baseMinimumWidth).toDouble(); minimum > 0)
            widget->setMinimumWidth(scaled(minimum));
        if (const double maximum = widget->property(baseMaximumWidth).toDouble(); maximum >= 0)
            widget->setMaximumWidth(scaled(maximum));
    }
    // The indicators beside the texts grow with them.
    auto* indicators = root->findChild<IndicatorScaleStyle*>(QStringLiteral("primitivaIndicatorStyle"),
                                                             Qt::FindDirectChildrenOnly);
    if (!indicators) {
        indicators = new IndicatorScaleStyle;
        indicators->setObjectName(QStringLiteral("primitivaIndicatorStyle"));
        indicators->setParent(root);
    }
    indicators->setScale(scale);
    for (QWidget* widget : widgets)
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            if (widget->style() != indicators)
                widget->setStyle(indicators);
            widget->updateGeometry();
            widget->update();
        }
    root->setProperty(scaleSeen, scale);
}

QIcon printerIcon()
{
    QIcon drawn;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        painter.setPen(QPen(QColor(60, 60, 60), 0.8));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4.5, 1.5, 7, 5)); // the paper going in
        painter.setBrush(QColor(120, 120, 130));
        painter.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.2, 1.2); // the body
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4.5, 9.5, 7, 5)); // the printed sheet
        painter.setPen(QPen(QColor(60, 60, 60), 0.6));
        painter.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
        painter.drawLine(QPointF(6, 13), QPointF(10, 13));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(80, 200, 80));
        painter.drawEllipse(QPointF(12.5, 7.5), 0.7, 0.7); // the power light
        painter.end();
        drawn.addPixmap(pixmap);
    }
    return QIcon::fromTheme(QStringLiteral("document-print"), drawn);
}

} // namespace primitiva::ui
