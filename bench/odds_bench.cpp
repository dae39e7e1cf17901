// A sheet's exact odds: the count over all 13,983,816 draws of six numbers, for a full sheet
// of twelve rows (the goal: at most 1 s) and for one row. The fairness figures of the
// largest diagram (row sums over the whole history) beside it.

#include "evaluation/sheetodds.h"
#include "stats/fairness.h"

#include "benchhistory.h"

#include <benchmark/benchmark.h>

using namespace primitiva;

namespace {

// Twelve rows as a player fills a sheet: some overlap, one pair shares five numbers.
const std::vector<std::array<int, 6>> kTwelveRows = {
    {3, 11, 17, 24, 38, 45}, {3, 11, 17, 24, 38, 46}, {1, 2, 9, 20, 33, 49},    {5, 12, 19, 26, 33, 40},
    {7, 8, 14, 21, 28, 35},  {2, 13, 22, 31, 37, 44}, {6, 15, 16, 29, 41, 47},  {4, 10, 18, 27, 36, 42},
    {9, 23, 25, 30, 34, 39}, {1, 3, 5, 7, 9, 11},     {30, 31, 32, 43, 48, 49}, {12, 14, 20, 25, 39, 44},
};

void BM_OddsTwelveRows(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(computeOdds(kTwelveRows, true));
}
BENCHMARK(BM_OddsTwelveRows)->Unit(benchmark::kMillisecond);

void BM_OddsOneRow(benchmark::State& state)
{
    const std::vector<std::array<int, 6>> one(kTwelveRows.begin(), kTwelveRows.begin() + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(computeOdds(one, true));
}
BENCHMARK(BM_OddsOneRow)->Unit(benchmark::kMillisecond);

void BM_FairnessRowSums(benchmark::State& state)
{
    const DateWindow everything{0, 1e6};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            computeFairness(StatisticKind::RowSum, bench::history(), everything, {true, true}));
}
BENCHMARK(BM_FairnessRowSums)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
