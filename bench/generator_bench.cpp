// The tip generator's candidate throughput on the real history, in tries per second of CPU
// time (items_per_second counts the run counter, or the calls of a history test):
// - the hard run: the first-start parameters with the date window from the first draw, a
//   budget of 300,000 tries and at least six primes per row, so that the budget is used up
//   and most tries go through the three history tests (as
//   `primitiva-cli --defaults --set DateTimePicker2=1985-10-17 --set Chekcbox22=1
//   --set UpDown10=6 --set UpDown7=300 tips --seed 99`);
// - the never-won test and the two recent-draw tests alone, on random rows;
// - the largest budget, 30,000 thousand tries, under row-sum limits no row can meet.

#include "draws/csvimport.h"
#include "common/dates.h"
#include "generator/candidatetest.h"
#include "generator/generatorrun.h"
#include "generator/historymasks.h"
#include "common/randomsource.h"

#include "benchhistory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

using namespace primitiva;

namespace {

using bench::history;

constexpr WeekdaySwitches bothOn{true, true};

// From the first draw to a week after the latest one; the run moves the end to the latest draw.
DateWindow wholeHistory()
{
    return {history().front().date, history().back().date + 7};
}

GeneratorParams hardRunParams()
{
    GeneratorParams params;
    params.minPrimesOn = true;
    params.minPrimes = 6;
    params.runsThousands = 300;
    return params;
}

void runBudget(benchmark::State& state, const GeneratorParams& params, std::uint32_t seed)
{
    const SheetInput sheet{};
    long long tries = 0;
    for (auto _ : state) {
        RandomSource random(seed);
        const GeneratorRunResult result =
            runGenerator(params, history(), wholeHistory(), bothOn, sheet, random);
        tries += result.runCounter;
        benchmark::DoNotOptimize(result.rows);
    }
    state.SetItemsProcessed(tries);
}

void BM_HardRun(benchmark::State& state)
{
    runBudget(state, hardRunParams(), 99);
}
BENCHMARK(BM_HardRun)->Unit(benchmark::kMillisecond);

// No row of six numbers sums to 279 without a run of three: every try is drawn, sorted and
// rejected by the cheap filters until 30 million tries are used up.
void BM_LargestBudgetImpossibleLimits(benchmark::State& state)
{
    GeneratorParams params;
    params.sumMin = 279;
    params.sumMax = 279;
    params.runsThousands = 30000;
    runBudget(state, params, 99);
}
BENCHMARK(BM_LargestBudgetImpossibleLimits)->Unit(benchmark::kMillisecond)->Iterations(1);

// Random rows of six distinct numbers, ascending.
const std::vector<TipNumbers>& randomRows()
{
    static const std::vector<TipNumbers> rows = [] {
        std::vector<TipNumbers> list;
        RandomSource random(2024);
        for (int i = 0; i < 4096; ++i) {
            TipNumbers row{};
            for (int k = 0; k < 6; ++k) {
                int n;
                do
                    n = random.between(1, 49);
                while (std::find(row.begin(), row.end(), n) != row.end());
                row[k] = n;
            }
            std::sort(row.begin(), row.end());
            list.push_back(row);
        }
        return list;
    }();
    return rows;
}

// One history test over and over on the random rows, with the first-start limits.
template <typename Test> void runHistoryTest(benchmark::State& state, const Test& test)
{
    const std::vector<TipNumbers>& rows = randomRows();
    std::size_t i = 0;
    long long passed = 0;
    for (auto _ : state) {
        passed += test(rows[i]);
        i = (i + 1) % rows.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["passedShare"] = double(passed) / double(state.iterations());
}

void BM_NeverWonTest(benchmark::State& state)
{
    const HistoryMasks masks(history());
    const HistoryWindow window =
        neverWonWindow(masks, {history().front().date, history().back().date}, bothOn);
    const GeneratorParams p;
    runHistoryTest(state, [&](const TipNumbers& row) {
        return neverWonAlike(row, p.neverWonHits, p.countComplementario, window);
    });
}
BENCHMARK(BM_NeverWonTest);

void BM_RecentTest(benchmark::State& state, int drawCount, int winningHits)
{
    const HistoryMasks masks(history());
    const HistoryWindow window = recentDrawsWindow(masks, history().back().date, drawCount, bothOn);
    runHistoryTest(state, [&](const TipNumbers& row) { return wonRecently(row, 7, winningHits, window); });
}
// The first-start settings of the two tests: 3 hits in 10 draws, 4 hits in 100 draws.
BENCHMARK_CAPTURE(BM_RecentTest, first_10_draws_3_hits, 10, 3);
BENCHMARK_CAPTURE(BM_RecentTest, second_100_draws_4_hits, 100, 4);

} // namespace

BENCHMARK_MAIN();
