#pragma once

#include "common/error.h"
#include "common/settingdefs.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace primitiva {

// A stored value exists but is not of the kind asked for.
class SettingTypeError : public Error {
public:
    using Error::Error;
};

// The per-user settings store, value by value. Reads give nullopt for an absent value and
// throw SettingTypeError for a value of another kind; writes throw Error when they fail.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Booleans are stored as the integers 0 and 1; any non-zero integer reads as true.
    virtual std::optional<bool> readBool(const std::string& name) = 0;
    virtual std::optional<int> readInt(const std::string& name) = 0;
    virtual std::optional<std::string> readString(const std::string& name) = 0;
    // A date: 8-byte binary holding the day number as an IEEE double.
    virtual std::optional<double> readDate(const std::string& name) = 0;
    // A 1-byte binary value.
    virtual std::optional<int> readByte(const std::string& name) = 0;

    virtual void writeBool(const std::string& name, bool value) = 0;
    virtual void writeInt(const std::string& name, int value) = 0;
    virtual void writeString(const std::string& name, const std::string& value) = 0;
    virtual void writeDate(const std::string& name, double value) = 0;
    virtual void writeByte(const std::string& name, int value) = 0;
    // Makes the writes permanent; throws IoError when the store cannot be written.
    virtual void flush() {}
};

// An in-memory store with the same behaviour, for tests and for starting from defaults.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<bool> readBool(const std::string& name) override;
    std::optional<int> readInt(const std::string& name) override;
    std::optional<std::string> readString(const std::string& name) override;
    std::optional<double> readDate(const std::string& name) override;
    std::optional<int> readByte(const std::string& name) override;
    void writeBool(const std::string& name, bool value) override
    {
        m_values[name] = Stored{Type::Int, value ? "1" : "0"};
    }
    void writeInt(const std::string& name, int value) override
    {
        m_values[name] = Stored{Type::Int, std::to_string(value)};
    }
    void writeString(const std::string& name, const std::string& value) override
    {
        m_values[name] = Stored{Type::String, value};
    }
    void writeDate(const std::string& name, double value) override;
    void writeByte(const std::string& name, int value) override;

    bool contains(const std::string& name) const { return m_values.count(name) != 0; }
    std::size_t size() const { return m_values.size(); }
    // Puts a raw string in, as a hand-edited store file might hold it (tests).
    void putRawString(const std::string& name, const std::string& value) { writeString(name, value); }

private:
    enum class Type { Int, String, Binary };
    struct Stored {
        Type type;
        std::string data;
    };
    const Stored* find(const std::string& name) const;
    std::map<std::string, Stored> m_values;
};

// The steps of the settings load after which the window has something to do.
enum class LoadStep {
    CheckBoxes = 2, // check boxes, extra-game switches, window size, slip offsets read
    PositioningWindow = 3,
    Sheet = 4,      // language index, spinners, the 72 tip fields read
    Language = 5,   // switch to the stored language now
    SlipNumber = 6, // "Losnummer" read
    Sorting = 11,   // the sheet check may run from here on
    Done = 14,
};

// Loads the settings in the program's fixed order, starting from the first-start defaults.
// Groups that are guarded end at their first value of the wrong kind (the rest of that
// group keeps its defaults); absent values keep their defaults. Load-time rules: both weekday
// switches off are switched on; spinner values are brought into their ranges; a statistics
// start date that cannot be read, or that is later than today minus 7 days, becomes
// 17 October 1985. `after` is called with the values so far after each step that has one
// in LoadStep. Throws SettingTypeError when an unguarded value (steps 1, 6, 8) has the wrong
// kind, and what `after` throws.
SettingMap loadSettings(SettingsStore& store, double today,
                        const std::function<void(LoadStep, const SettingMap&)>& after = {});

// Writes every value in the program's fixed order; "height" and "width" only when
// includeSize. The slip-printing values form an inner group: a failure there does not stop
// the writing of the others. Throws the first error of the outer group (the values after it
// are not written), then flushes.
void saveSettings(SettingsStore& store, const SettingMap& values, bool includeSize);

} // namespace primitiva
