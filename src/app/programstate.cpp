#include "app/programstate.h"

namespace primitiva {

ProgramState::ProgramState(QObject* parent) : QObject(parent) {}

void ProgramState::setShownDraw(const DrawValues& values, double date, const QString& text,
                                const QString& rowSumText)
{
    m_shownDraw = values;
    m_shownDrawDate = date;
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
    if (number == m_slipNumber)
        return;
    m_slipNumber = number;
    emit slipNumberChanged(number);
}

void ProgramState::setCheckResults(const RowCheck& last, const std::array<HitPair, 7>& counts)
{
    m_lastRowCheck = last;
    m_hitCounts = counts;
}

} // namespace primitiva
