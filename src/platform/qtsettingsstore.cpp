/*
 * Adapts QSettings to SettingsStore: a read returns nullopt when the key is absent and throws
 * SettingTypeError when the stored value is of the wrong kind, while writes only stage values in
 * QSettings until flush() syncs them and checks the status. Dates are kept as the eight bytes of
 * the double, lowest byte first, and 1-byte values as a one-byte array, so both come back as
 * QByteArray and are told apart from texts read from an INI file.
 */
#include "platform/qtsettingsstore.h"

#include "common/fileio.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include "common/text.h"

#include <QByteArray>
#include <QFileInfo>

#include <bit>
#include <cstdint>

namespace primitiva::platform {

namespace {

QString key(const std::string& name)
{
    return QString::fromStdString(name);
}

// Only dates and 1-byte values are written as byte arrays, so a byte array never counts as a text
// or an integer.
bool isBinary(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray;
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Korvane"), QStringLiteral("Primitiva")))
{
}

QtSettingsStore::QtSettingsStore(const QString& path)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

// FormatError is tested first; an AccessError is thrown only when the file exists, so a missing
// store simply reads as empty.
void QtSettingsStore::checkReadable() const
{
    if (m_settings->status() == QSettings::FormatError)
        throw FormatError(messageText(Msg::NotSettingsFile, {m_settings->fileName().toStdString()}));
    if (m_settings->status() == QSettings::AccessError && QFileInfo::exists(m_settings->fileName()))
        throw IoError(messageText(Msg::SettingsNotReadable, {m_settings->fileName().toStdString()}));
}

// Values written in this session keep their Int or Bool type and convert directly; values read
// back from the file arrive as texts and go through parseInt.
std::optional<int> QtSettingsStore::readInt(const std::string& name)
{
    const QVariant value = m_settings->value(key(name));
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Bool)
        return value.toInt();
    // Read from the file, an integer is a text: it must be one and fit 32 bits.
    const auto number = isBinary(value) ? std::nullopt : parseInt(value.toString().trimmed().toStdString());
    if (!number)
        throw SettingTypeError("setting " + name + " is not an integer");
    return number;
}

std::optional<bool> QtSettingsStore::readBool(const std::string& name)
{
    // Any nonzero integer is true, so a stored 2 reads as true; a text that is no integer throws
    // as in readInt.
    const auto value = readInt(name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<std::string> QtSettingsStore::readString(const std::string& name)
{
    const QVariant value = m_settings->value(key(name));
    if (!value.isValid())
        return std::nullopt;
    if (isBinary(value))
        throw SettingTypeError("setting " + name + " is not a text");
    // A text that holds commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

std::optional<double> QtSettingsStore::readDate(const std::string& name)
{
    const QVariant value = m_settings->value(key(name));
    if (!value.isValid())
        return std::nullopt;
    // Both the type and the length are checked, so a one-byte value stored under a date's name
    // throws rather than being read.
    const QByteArray bytes = value.toByteArray();
    if (!isBinary(value) || bytes.size() != 8)
        throw SettingTypeError("setting " + name + " is not a date");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

std::optional<int> QtSettingsStore::readByte(const std::string& name)
{
    const QVariant value = m_settings->value(key(name));
    if (!value.isValid())
        return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    if (!isBinary(value) || bytes.size() != 1)
        throw SettingTypeError("setting " + name + " is not a 1-byte value");
    // The cast through unsigned char keeps the result in 0 to 255.
    return static_cast<unsigned char>(bytes[0]);
}

void QtSettingsStore::writeBool(const std::string& name, bool value)
{
    // Stored as 1 or 0 rather than a bool so that readBool, which goes through readInt, finds an
    // integer text in the file.
    m_settings->setValue(key(name), value ? 1 : 0);
}
void QtSettingsStore::writeInt(const std::string& name, int value)
{
    m_settings->setValue(key(name), value);
}
void QtSettingsStore::writeString(const std::string& name, const std::string& value)
{
    m_settings->setValue(key(name), QString::fromStdString(value));
}

void QtSettingsStore::writeDate(const std::string& name, double value)
{
    // bit_cast keeps the exact bits of the double, so a date survives the round trip unchanged.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    m_settings->setValue(key(name), bytes);
}

void QtSettingsStore::writeByte(const std::string& name, int value)
{
    // Only the low 8 bits are kept: 300 is stored as 44, and -1 as 255.
    m_settings->setValue(key(name), QByteArray(1, static_cast<char>(value & 0xFF)));
}

void QtSettingsStore::flush()
{
    // QSettings writes a new file beside the old one, syncs it and renames it over the old
    // one; the folder's entry is synced here so that the rename survives a crash too.
    m_settings->sync();
    // The status is read after sync(), so a failed write shows here and not at a later read.
    if (m_settings->status() != QSettings::NoError)
        throw IoError(messageText(Msg::SettingsNotWritten, {m_settings->fileName().toStdString()}));
    syncFolderOf(m_settings->fileName().toStdString());
}

} // namespace primitiva::platform
