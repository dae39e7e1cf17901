#pragma once

#include "common/settingdefs.h"

#include <QObject>

#include <string>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

namespace primitiva {

// The values of every stored setting while the program runs, starting at the first-start
// defaults. The settings load assigns to it and the save writes what it holds; the window's
// controls are bound to their values both ways, so that a value travels from the store to its
// control and back through here, never by walking the widgets.
class SettingsModel : public QObject {
    Q_OBJECT
public:
    explicit SettingsModel(QObject* parent = nullptr);

    const SettingMap& values() const { return m_values; }
    template <typename T> const T& value(SettingKey<T> key) const { return settingValue(m_values, key); }
    // Sets a value; a value that differs is announced by changed().
    template <typename T> void setValue(SettingKey<T> key, T value)
    {
        setStored(std::string(key.name), SettingValue(std::move(value)));
    }
    // Takes the given values over (those the map holds; the others stay).
    void assign(const SettingMap& values);

    // Binds a control to a value: the control shows the value and every change of either
    // reaches the other. A spin box brings a value into its range, and the value follows.
    void bind(QCheckBox* box, BoolSetting key);
    void bind(QSpinBox* spinner, IntSetting key);
    void bind(QLineEdit* edit, TextSetting key);
    void bind(QDateEdit* picker, DateSetting key);

signals:
    // The value of the setting of that stored name has changed.
    void changed(const std::string& name);

private:
    void setStored(const std::string& name, SettingValue value);

    SettingMap m_values;
};

} // namespace primitiva
