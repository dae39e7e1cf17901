#include "generator/historymasks.h"

#include <bit>

namespace primitiva {

namespace {

bool isNumber(int value)
{
    return value >= 1 && value <= 49;
}

std::uint64_t bitOf(int value)
{
    return isNumber(value) ? std::uint64_t{1} << value : 0;
}

} // namespace

std::uint64_t numberMask(const TipNumbers& numbers)
{
    std::uint64_t mask = 0;
    for (int n : numbers)
        mask |= bitOf(n);
    return mask;
}

int drawHits(std::uint64_t row, const DrawMask& draw, bool countComplementario)
{
    int hits = 0;
    if (draw.repeated) {
        for (int value : draw.values)
            if (row & bitOf(value))
                ++hits;
    } else {
        hits = std::popcount(row & draw.numbers);
    }
    if (countComplementario && (row & draw.complementario))
        ++hits;
    return hits;
}

HistoryMasks::HistoryMasks(const DrawSnapshot& draws)
{
    m_draws.reserve(draws.size());
    for (const auto& record : draws) {
        DrawMask mask;
        mask.date = record.date;
        mask.values = record.numbers;
        for (int value : record.numbers) {
            const std::uint64_t bit = bitOf(value);
            if (mask.numbers & bit)
                mask.repeated = true;
            mask.numbers |= bit;
        }
        mask.complementario = bitOf(record.complementario);
        m_draws.push_back(mask);
    }
}

HistoryWindow::HistoryWindow(const HistoryMasks& history, double start, double end, WeekdaySwitches switches)
{
    for (const auto& draw : history.draws()) {
        if (!(draw.date > start && draw.date <= end && weekdayRuleA(draw.date, switches)))
            continue;
        if (draw.repeated) {
            m_repeated.push_back(draw);
        } else {
            m_numbers.push_back(draw.numbers);
            m_complementario.push_back(draw.complementario);
        }
    }
}

bool HistoryWindow::reaches(std::uint64_t row, int hits, bool countComplementario) const
{
    // The test only asks whether some draw decides, so the order of the scan does not
    // matter and the damaged draws can be looked at apart from the rest.
    const std::size_t count = m_numbers.size();
    if (countComplementario) {
        for (std::size_t i = 0; i < count; ++i)
            if (std::popcount(row & m_numbers[i]) + std::popcount(row & m_complementario[i]) >= hits)
                return true;
    } else {
        for (std::size_t i = 0; i < count; ++i)
            if (std::popcount(row & m_numbers[i]) >= hits)
                return true;
    }
    for (const auto& draw : m_repeated)
        if (drawHits(row, draw, countComplementario) >= hits)
            return true;
    return false;
}

HistoryWindow neverWonWindow(const HistoryMasks& history, DateWindow window, WeekdaySwitches switches)
{
    return HistoryWindow(history, window.start, window.end, switches);
}

HistoryWindow recentDrawsWindow(const HistoryMasks& history, double end, int Ziehzahl,
                                WeekdaySwitches switches)
{
    return HistoryWindow(history, end - Ziehzahl * 3.5, end, switches);
}

bool Secheroderfuenfer(const TipNumbers& Tipp, int neverWonHits, bool countComplementario,
                       const HistoryWindow& window)
{
    return !window.reaches(numberMask(Tipp), neverWonHits, countComplementario);
}

bool dreierodervierer(const TipNumbers& Tipp, int MitZusatz, int Gewinner, const HistoryWindow& window)
{
    return !window.reaches(numberMask(Tipp), Gewinner, MitZusatz == 7);
}

} // namespace primitiva
