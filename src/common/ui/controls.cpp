#include "common/ui/controls.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

void bindSetting(QWidget* widget, const char* settingName)
{
    widget->setProperty(kSettingName, QByteArray(settingName));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    setHint(label, hint);
    return label;
}

QToolButton* makeSpeedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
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

} // namespace primitiva::ui
