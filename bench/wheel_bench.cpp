// Systems with a guarantee:
// - the proof of a 30-number system of 50 rows for "3 if 6": all 593,775 cases (goal: at most
//   50 ms);
// - the coverage table of the same system (every m' and t', 768,211 subsets in all);
// - the sizes the search reaches with the default move budget (2,000,000 moves, seed 0 as
//   `primitiva-cli wheel` without --seed, no time cap) for K = 8..16 numbers with "3 if 3",
//   "4 if 4" and "3 if 4": the counters `rows` (the size reached), `bound` (the lower bound)
//   and `moves`; the time is that of the whole search.

#include "generator/wheel.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <stdexcept>

using namespace primitiva;

namespace {

std::vector<int> firstNumbers(int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// A 50-row "3 if 6" system of the numbers 1 to 30, found once by the search itself.
const std::vector<WheelRow>& thirtyNumberSystem()
{
    static const std::vector<WheelRow> rows = [] {
        WheelSearchOptions options;
        options.moveBudget = 20'000;
        const WheelSearchResult result = searchWheel(firstNumbers(30), {3, 6}, 50, options);
        if (result.rows.size() > 50)
            throw std::logic_error("more than 50 rows");
        std::vector<WheelRow> padded = result.rows;
        // Fewer rows would make the proof cheaper than the goal asks for: fill up to 50.
        for (int r = 0; padded.size() < 50; ++r)
            padded.push_back({1 + r % 25, 2 + r % 25, 3 + r % 25, 4 + r % 25, 5 + r % 25, 6 + r % 25});
        return padded;
    }();
    return rows;
}

void BM_ProofThirtyNumbersFiftyRows(benchmark::State& state)
{
    const std::vector<int> numbers = firstNumbers(30);
    const std::vector<WheelRow>& rows = thirtyNumberSystem();
    WheelCheck check;
    for (auto _ : state) {
        check = proveWheel(numbers, rows, {3, 6});
        benchmark::DoNotOptimize(check);
    }
    state.counters["cases"] = static_cast<double>(check.cases);
    state.counters["covered"] = static_cast<double>(check.covered);
    state.counters["proven"] = check.proven() ? 1 : 0;
}
BENCHMARK(BM_ProofThirtyNumbersFiftyRows)->Unit(benchmark::kMillisecond);

void BM_CoverageTableThirtyNumbersFiftyRows(benchmark::State& state)
{
    const std::vector<int> numbers = firstNumbers(30);
    const std::vector<WheelRow>& rows = thirtyNumberSystem();
    for (auto _ : state)
        benchmark::DoNotOptimize(wheelCoverage(numbers, rows));
}
BENCHMARK(BM_CoverageTableThirtyNumbersFiftyRows)->Unit(benchmark::kMillisecond);

// Arguments: K, t, m.
void BM_SizeWithDefaultBudget(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const WheelGuarantee guarantee{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
    const std::vector<int> numbers = firstNumbers(count);
    WheelSearchResult result;
    for (auto _ : state) {
        result = searchWheel(numbers, guarantee, kWheelMaxRows, WheelSearchOptions{});
        benchmark::DoNotOptimize(result);
    }
    if (!proveWheel(numbers, result.rows, guarantee).proven())
        state.SkipWithError("the system is not proven");
    state.counters["rows"] = static_cast<double>(result.rows.size());
    state.counters["bound"] = wheelLowerBound(count, guarantee);
    state.counters["moves"] = static_cast<double>(result.moves);
}
BENCHMARK(BM_SizeWithDefaultBudget)
    ->ArgsProduct({benchmark::CreateDenseRange(8, 16, 1), {3}, {3}})
    ->ArgsProduct({benchmark::CreateDenseRange(8, 16, 1), {4}, {4}})
    ->ArgsProduct({benchmark::CreateDenseRange(8, 16, 1), {3}, {4}})
    ->ArgNames({"K", "t", "m"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
