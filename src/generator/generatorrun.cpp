#include "generator/generatorrun.h"

#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"
#include "generator/enddate.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>

namespace primitiva {

namespace {

DrawValues valuesAt(const DrawSnapshot& draws, const ViewResult& view)
{
    if (!view.shown)
        return {};
    return draws[static_cast<std::size_t>(*view.shown)].values();
}

int sumOf(const TipNumbers& numbers)
{
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

// Whether the candidate loop will run for some row: an unlocked row 1, or an unlocked row
// within the tip count.
bool computesSomeRow(const SheetInput& sheet, int tipCount)
{
    for (int k = 1; k <= kSheetRows; ++k)
        if (!sheet[k - 1].locked && (k == 1 || k <= tipCount))
            return true;
    return false;
}

class Run {
public:
    Run(const GeneratorParams& params, const ReferenceDraws& reference, const HistoryTests& history,
        const NumberPool& pool, RandomSource& random, const GeneratorRunCallbacks& callbacks)
        : m_params(params), m_reference(reference), m_history(history), m_pool(pool), m_random(random),
          m_callbacks(callbacks), m_budget(params.runsThousands * 1000)
    {
    }

    // The candidate loop for row k: leaves with an accepted candidate, or with an empty one
    // when the budget is used up or a stop was asked for.
    TipNumbers computeRow(int k, std::span<const TipNumbers> handledRows)
    {
        TipNumbers candidate{};
        int position = 1;
        std::uint64_t drawn = 0; // bit n for each number of the candidate so far
        while (position < 7) {
            if (m_runCounter >= m_budget || m_stopRequested)
                break;
            // The window handles its input here; a stop arriving now is seen at the next try.
            if (m_callbacks.poll && m_callbacks.poll())
                m_stopRequested = true;
            ++m_runCounter;
            relax(k);

            // A number the candidate already holds is drawn again for the same position.
            while (position < 7) {
                const int value = m_pool.entries[m_random.next(static_cast<std::uint32_t>(m_pool.size()))];
                const std::uint64_t bit = std::uint64_t{1} << value;
                if (drawn & bit)
                    continue;
                drawn |= bit;
                candidate[position - 1] = value;
                ++position;
            }
            const int rowSum = sumOf(candidate);
            // Ascending: the numbers in the order of their bits.
            int i = 0;
            for (std::uint64_t rest = drawn; rest; rest &= rest - 1)
                candidate[i++] = std::countr_zero(rest);
            if (m_callbacks.candidateDrawn)
                m_callbacks.candidateDrawn({k, candidate, rowSum, m_runCounter});

            if (testCandidate(candidate, rowSum, m_params, handledRows, m_reference, m_history) !=
                CandidateStep::Accepted) {
                candidate = {};
                position = 1;
                drawn = 0;
            }
        }
        return candidate;
    }

    int runCounter() const { return m_runCounter; }
    int budget() const { return m_budget; }
    bool stopRequested() const { return m_stopRequested; }
    const GeneratorParams& params() const { return m_params; }

private:
    // The counter values are compared for equality: a stage passed while rows 1 and 2 are
    // computed is never taken later.
    void relax(int k)
    {
        const bool halfBudget = m_runCounter == m_budget / 2;
        const bool nearEnd = k >= 3 && (m_runCounter == m_budget - 20000 ||
                                        m_runCounter == m_budget - 10000 || m_runCounter == m_budget - 5000);
        // Most tries reach no stage; only those that do look at the parameters.
        if (!halfBudget && !nearEnd)
            return;
        const GeneratorParams before = m_params;
        if (halfBudget)
            m_params.forcePair = false;
        if (k >= 3) {
            if (m_runCounter == m_budget - 20000)
                m_params.neverWonHits = 6;
            if (m_runCounter == m_budget - 10000) {
                m_params.maxFromSecondLastDraw = 2;
                m_params.maxFromLastDraw = 1;
            }
            if (m_runCounter == m_budget - 5000) {
                m_params.maxFromSecondLastDraw = 3;
                m_params.maxFromLastDraw = 2;
            }
        }
        if (m_params != before && m_callbacks.parametersChanged)
            m_callbacks.parametersChanged(m_params);
    }

    GeneratorParams m_params;
    const ReferenceDraws& m_reference;
    const HistoryTests& m_history;
    const NumberPool& m_pool;
    RandomSource& m_random;
    const GeneratorRunCallbacks& m_callbacks;
    int m_budget;
    int m_runCounter = 0;
    bool m_stopRequested = false;
};

} // namespace

PoolTooSmall::PoolTooSmall(int distinctNumbers)
    : Error("The number pool holds " + std::to_string(distinctNumbers) +
            " different numbers, too few to complete a row of six. Allow more numbers: prefer more, "
            "exclude fewer, or do not use only the preferred numbers."),
      m_distinctNumbers(distinctNumbers)
{
}

ReferenceDraws referenceDraws(const DrawSnapshot& draws, double endDate, WeekdaySwitches switches)
{
    const ViewResult last = showAtDate(draws, endDate);
    const ViewResult secondLast = stepPrevious(draws, last.position, switches);
    const ViewResult thirdLast = stepPrevious(draws, secondLast.position, switches);
    return {valuesAt(draws, last), valuesAt(draws, secondLast), valuesAt(draws, thirdLast)};
}

double runEndDate(const DrawSnapshot& draws, double endDate)
{
    const ViewResult shown = showAtDate(draws, endDate);
    if (!shown.shown)
        return endDate;
    // The window sets its end-date picker to the shown draw, so E is what the picker holds then.
    return endDateAfterSetting(endDate, draws[static_cast<std::size_t>(*shown.shown)].date);
}

TipNumbers lockedRowNumbers(const SheetRowInput& row, int rowNumber)
{
    TipNumbers numbers{};
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> value = parseInt(row.fields[i]);
        if (!value || *value < 1 || *value > 49)
            throw FormatError(messageText(Msg::LockedRowNotFilled,
                                          {std::to_string(rowNumber), std::to_string(i + 1), row.fields[i]}));
        numbers[i] = *value;
    }
    return numbers;
}

GeneratorRunResult runGenerator(const GeneratorParams& params, const DrawSnapshot& draws, DateWindow window,
                                WeekdaySwitches switches, const SheetInput& sheet, RandomSource& random,
                                const GeneratorRunCallbacks& callbacks, const HistoryMasks* masks)
{
    // A locked row that cannot be read stops the run before anything has changed, so the
    // sheet and the random source are as they were.
    std::array<std::optional<TipNumbers>, kSheetRows> locked;
    for (int k = 1; k <= kSheetRows; ++k)
        if (sheet[k - 1].locked)
            locked[k - 1] = lockedRowNumbers(sheet[k - 1], k);

    GeneratorRunResult result;
    const GeneratorParams start = clampedToRanges(params);
    result.params = start;
    result.budget = start.runsThousands * 1000;
    result.reference = referenceDraws(draws, window.end, switches);
    // Showing D0 moves the end date to D0's date; the statistics and history tests end there.
    result.endDate = runEndDate(draws, window.end);
    window.end = result.endDate;
    for (int k = 1; k <= kSheetRows; ++k)
        if (locked[k - 1])
            result.rows[k - 1] = {*locked[k - 1], RowOutcome::Locked, sumOf(*locked[k - 1])};

    const std::optional<NumberPool> pool =
        buildPool(start, draws, window, switches, result.reference, callbacks.listWindow, callbacks.poolStep);
    if (!pool) {
        result.cancelled = true;
        return result;
    }
    result.pool = *pool;
    if (computesSomeRow(sheet, start.tipCount) && pool->distinctNumbers() < 6)
        throw PoolTooSmall(pool->distinctNumbers());

    std::optional<HistoryMasks> ownMasks;
    if (!masks)
        masks = &ownMasks.emplace(draws);
    const HistoryTests history = historyTests(*masks, window, switches, start);

    Run run(start, result.reference, history, result.pool, random, callbacks);
    std::array<TipNumbers, kSheetRows> accepted{};
    for (int k = 1; k <= kSheetRows; ++k) {
        GeneratedRow& row = result.rows[k - 1];
        if (!locked[k - 1]) {
            TipNumbers candidate{};
            if (k == 1 || (run.runCounter() < run.budget() && k - 1 < start.tipCount))
                candidate = run.computeRow(k, std::span<const TipNumbers>(accepted.data(), k - 1));
            // A candidate accepted on the very try that used up the budget does not count.
            if (run.runCounter() >= run.budget())
                candidate = {};
            std::sort(candidate.begin(), candidate.end());
            const bool computed = candidate[5] != 0;
            row = {candidate, computed ? RowOutcome::Computed : RowOutcome::Empty, sumOf(candidate)};
        }
        accepted[k - 1] = row.numbers;
        if (callbacks.rowHandled)
            callbacks.rowHandled(k, row);
    }

    result.runCounter = run.runCounter();
    result.budgetExhausted = run.runCounter() >= run.budget();
    result.stopped = run.stopRequested();
    if (run.params() != start && callbacks.parametersChanged)
        callbacks.parametersChanged(start);
    return result;
}

std::string candidateHintText(int row, const TipNumbers& numbers, int rowSum, const std::string& message24)
{
    std::string text = std::to_string(row) + "." + message24 + ":  ";
    for (int i = 0; i < 6; ++i) {
        text += std::to_string(numbers[i]);
        if (i == 0)
            text += " ";
        else if (i < 5)
            text += "  ";
    }
    const char* blanks = row == 3 ? "    " : (row == 2 || row == 4) ? "   " : "  ";
    return text + blanks + "QS: " + std::to_string(rowSum);
}

SheetInput sheetInput(const TipSheet& sheet, const RowLocks& locks)
{
    SheetInput input;
    for (int row = 0; row < kSheetRows; ++row)
        input[row] = {sheet[row], locks[row]};
    return input;
}

TipRow generatedRowFields(const GeneratedRow& row)
{
    TipRow fields;
    for (int k = 0; k < kRowFields; ++k)
        fields[k] = row.numbers[k] > 0 ? std::to_string(row.numbers[k]) : std::string();
    return fields;
}

TipSheet generatedSheet(const GeneratorRunResult& result)
{
    TipSheet sheet;
    for (int row = 0; row < kTipRows; ++row)
        sheet[row] = generatedRowFields(result.rows[row]);
    return sheet;
}

} // namespace primitiva
