#pragma once

#include "common/ui/settingsmodel.h"
#include "tips/hitcheck.h"

#include <QObject>
#include <QString>

#include <array>

namespace primitiva {

// The program's working state: the data folder, the shown draw and its position, the picked
// date, the sheet check's switch and last results, and the values of every stored setting
// (weekday switches, statistics start, tip count, generator parameters, print and internet
// settings, language, slip number). Controllers change it; the pages are bound to its
// values and observe its signals.
class ProgramState : public QObject {
    Q_OBJECT
public:
    explicit ProgramState(QObject* parent = nullptr);

    // The data folder (ends with '/') and the draw file's name inside it.
    const QString& dataFolder() const { return m_dataFolder; }
    void setDataFolder(const QString& folder) { m_dataFolder = folder; }
    const QString& drawFileName() const { return m_drawFileName; }
    void setDrawFileName(const QString& name) { m_drawFileName = name; }
    QString drawFilePath() const { return m_dataFolder + m_drawFileName; }

    // The shown draw: its values (elements 1 to 8), its date, its record index, and the texts
    // the window shows for it (the draw text and the row sum).
    const DrawValues& shownDraw() const { return m_shownDraw; }
    double shownDrawDate() const { return m_shownDrawDate; }
    int shownPosition() const { return m_shownPosition; }
    const QString& shownDrawText() const { return m_shownDrawText; }
    const QString& shownRowSumText() const { return m_shownRowSumText; }
    void setShownDraw(const DrawValues& values, double date, const QString& text, const QString& rowSumText);
    // Shows the texts of a draw being received without making it the shown draw.
    void setShownDrawTexts(const QString& text, const QString& rowSumText);
    void setShownPosition(int position) { m_shownPosition = position; }

    // The values of the stored settings, with the controls bound to them.
    SettingsModel& settings() { return *m_settings; }
    const SettingsModel& settings() const { return *m_settings; }

    // The picked date (the draw to show, the end of the statistics, the start of the
    // analyses), a day number.
    double pickedDate() const { return m_pickedDate; }
    void setPickedDate(double day);

    QString slipNumber() const;
    void setSlipNumber(const QString& number);

    // Whether leaving a field of the sheet runs the sheet check.
    bool checkEnabled() const { return m_checkEnabled; }
    void setCheckEnabled(bool enabled) { m_checkEnabled = enabled; }

    // The tip sheet's rows as their fields hold them (the stored tip-field values), and which
    // rows are locked against the generator.
    TipSheet sheet() const;
    void setSheet(const TipSheet& sheet);
    void setSheetRow(int row, const TipRow& texts);
    const RowLocks& locks() const { return m_locks; }
    void toggleLock(int row);

    // The last row hit check and the counters of the last sheet check.
    const RowCheck& lastRowCheck() const { return m_lastRowCheck; }
    const std::array<HitPair, 7>& hitCounts() const { return m_hitCounts; }
    void setCheckResults(const RowCheck& last, const std::array<HitPair, 7>& counts);

    // The index of the chosen language.
    int languageIndex() const;
    void setLanguageIndex(int index);

signals:
    void shownDrawChanged();
    void slipNumberChanged(const QString& number);
    void pickedDateChanged(double day);
    void locksChanged(const RowLocks& locks);
    // Another language was chosen (from the menu or by the settings load).
    void languageChanged(int index);

private:
    QString m_dataFolder;
    QString m_drawFileName;
    DrawValues m_shownDraw{};
    double m_shownDrawDate = 0;
    QString m_shownDrawText;
    QString m_shownRowSumText;
    int m_shownPosition = 0;
    SettingsModel* m_settings;
    double m_pickedDate = 0;
    RowLocks m_locks{};
    bool m_checkEnabled = false;
    RowCheck m_lastRowCheck;
    std::array<HitPair, 7> m_hitCounts{};
};

} // namespace primitiva
