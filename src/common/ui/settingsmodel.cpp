#include "common/ui/settingsmodel.h"

#include "common/error.h"
#include "common/ui/controls.h"
#include "platform/qtconvert.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>

namespace primitiva {

SettingsModel::SettingsModel(QObject* parent) : QObject(parent), m_values(defaultSettings()) {}

void SettingsModel::setStored(const std::string& name, SettingValue value)
{
    const auto it = m_values.find(name);
    if (it == m_values.end())
        throw Error("unknown setting " + name);
    if (it->second.index() != value.index())
        throw Error("setting " + name + " has the wrong type");
    if (it->second == value)
        return;
    it->second = std::move(value);
    emit changed(name);
}

void SettingsModel::assign(const SettingMap& values)
{
    for (const auto& [name, value] : values)
        if (m_values.count(name))
            setStored(name, value);
}

void SettingsModel::bind(QCheckBox* box, BoolSetting key)
{
    const std::string name(key.name);
    box->setChecked(value(key));
    connect(box, &QCheckBox::toggled, this, [this, box, key] { setValue(key, box->isChecked()); });
    connect(this, &SettingsModel::changed, box, [this, box, key, name](const std::string& changedName) {
        if (changedName == name)
            box->setChecked(value(key));
    });
}

void SettingsModel::bind(QSpinBox* spinner, IntSetting key)
{
    const std::string name(key.name);
    spinner->setValue(value(key));
    connect(spinner, &QSpinBox::valueChanged, this,
            [this, spinner, key] { setValue(key, spinner->value()); });
    connect(this, &SettingsModel::changed, spinner,
            [this, spinner, key, name](const std::string& changedName) {
                if (changedName != name)
                    return;
                spinner->setValue(value(key));
                // The spinner keeps its range: the value follows what it shows.
                setValue(key, spinner->value());
            });
    setValue(key, spinner->value());
}

void SettingsModel::bind(QLineEdit* edit, TextSetting key)
{
    const std::string name(key.name);
    edit->setText(QString::fromStdString(value(key)));
    // The field's text as it stands when the change has run through every slot (a field that
    // corrects what is typed changes it again). A field checked as typed passes only a valid
    // text on: its own check runs first (connected when the field was made), and while the
    // text is invalid the value stays the last valid one, so that the field is never written
    // back while the player types.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, key] {
        const QVariant valid = edit->property(ui::kTextValid);
        if (valid.isValid() && !valid.toBool())
            return;
        setValue(key, edit->text().toStdString());
    });
    connect(this, &SettingsModel::changed, edit, [this, edit, key, name](const std::string& changedName) {
        if (changedName != name)
            return;
        const QString text = QString::fromStdString(value(key));
        if (edit->text() != text)
            edit->setText(text);
    });
}

void SettingsModel::bind(QDateEdit* picker, DateSetting key)
{
    const std::string name(key.name);
    picker->setDate(platform::toQDate(value(key)));
    connect(picker, &QDateEdit::dateChanged, this,
            [this, picker, key] { setValue(key, platform::toDayNumber(picker->date())); });
    connect(this, &SettingsModel::changed, picker, [this, picker, key, name](const std::string& changedName) {
        if (changedName != name)
            return;
        picker->setDate(platform::toQDate(value(key)));
        setValue(key, platform::toDayNumber(picker->date()));
    });
    setValue(key, platform::toDayNumber(picker->date()));
}

} // namespace primitiva
