#pragma once

#include "common/settingsstore.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace primitiva::platform {

// The settings store on QSettings: the user's store QSettings("Korvane", "Primitiva")
// ($XDG_CONFIG_HOME/Korvane/Primitiva.conf), or a given INI file. Integers and booleans are
// written as integers, dates and 1-byte values as binary; read back from the file, a text
// that is no integer is told apart from an integer.
class QtSettingsStore : public SettingsStore {
public:
    // The user's store.
    QtSettingsStore();
    // A store file of the same format at `path`.
    explicit QtSettingsStore(const QString& path);

    std::optional<bool> readBool(const std::string& name) override;
    std::optional<int> readInt(const std::string& name) override;
    std::optional<std::string> readString(const std::string& name) override;
    std::optional<double> readDate(const std::string& name) override;
    std::optional<int> readByte(const std::string& name) override;
    void writeBool(const std::string& name, bool value) override;
    void writeInt(const std::string& name, int value) override;
    void writeString(const std::string& name, const std::string& value) override;
    void writeDate(const std::string& name, double value) override;
    void writeByte(const std::string& name, int value) override;
    // Writes the file; throws IoError naming it when that fails.
    void flush() override;

    QString fileName() const { return m_settings->fileName(); }
    // Throws FormatError when the file exists but is no settings file.
    void checkReadable() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace primitiva::platform
