/*
 * Holds the window's working state. The data folder, the shown draw, the picked date, the locks
 * and the check results are plain fields. The sheet, slip number and language are read and written
 * through the SettingsModel this object owns. The model's change signal is turned into
 * slipNumberChanged or languageChanged by the setting's name, and the picked date and the locks
 * emit their own signals.
 */
#include "app/programstate.h"

namespace primitiva {

ProgramState::ProgramState(QObject* parent) : QObject(parent), m_settings(new SettingsModel(this))
{
    connect(m_settings, &SettingsModel::changed, this, [this](const std::string& name) {
        // A change to any other setting emits nothing from here.
        if (name == setting::kSlipNumber.name)
            emit slipNumberChanged(slipNumber());
        else if (name == setting::kLanguage.name)
            emit languageChanged(languageIndex());
    });
}

void ProgramState::setPickedDate(double day)
{
    // An unchanged date emits no signal.
    if (day == m_pickedDate)
        return;
    m_pickedDate = day;
    emit pickedDateChanged(day);
}

TipSheet ProgramState::sheet() const
{
    TipSheet sheet;
    // Entry row * kRowFields + k gives the setting number of field k in that row; with kRowFields
    // fields per row, row 1's first field is entry kRowFields.
    const std::vector<int>& fields = tipFieldNumbers();
    for (int row = 0; row < kTipRows; ++row)
        for (int k = 0; k < kRowFields; ++k)
            sheet[row][k] =
                m_settings->value(setting::tipField(fields[static_cast<std::size_t>(row * kRowFields + k)]));
    return sheet;
}

void ProgramState::setSheet(const TipSheet& sheet)
{
    for (int row = 0; row < kTipRows; ++row)
        setSheetRow(row, sheet[row]);
}

void ProgramState::setSheetRow(int row, const TipRow& texts)
{
    const std::vector<int>& fields = tipFieldNumbers();
    for (int k = 0; k < kRowFields; ++k)
        m_settings->setValue(setting::tipField(fields[static_cast<std::size_t>(row * kRowFields + k)]),
                             texts[k]);
}

void ProgramState::toggleLock(int row)
{
    // Toggling twice restores the lock, and observers receive the whole lock array.
    m_locks[row] = !m_locks[row];
    emit locksChanged(m_locks);
}

QString ProgramState::slipNumber() const
{
    return QString::fromStdString(m_settings->value(setting::kSlipNumber));
}

int ProgramState::languageIndex() const
{
    return m_settings->value(setting::kLanguage);
}

void ProgramState::setLanguageIndex(int index)
{
    m_settings->setValue(setting::kLanguage, index);
}

void ProgramState::setShownDraw(const DrawValues& values, double date, const QString& text,
                                const QString& rowSumText)
{
    m_shownDraw = values;
    m_shownDrawDate = date;
    // The values and the date are stored before the texts, so the single shownDrawChanged signal
    // finds the new draw in place.
    setShownDrawTexts(text, rowSumText);
}

void ProgramState::setShownDrawTexts(const QString& text, const QString& rowSumText)
{
    m_shownDrawText = text;
    m_shownRowSumText = rowSumText;
    emit shownDrawChanged();
}

void ProgramState::setSlipNumber(const QString& number)
{
    m_settings->setValue(setting::kSlipNumber, number.toStdString());
}

void ProgramState::setCheckResults(const RowCheck& last, const std::array<HitPair, 7>& counts)
{
    m_lastRowCheck = last;
    // Stored without a signal.
    m_hitCounts = counts;
}

} // namespace primitiva
