// The parameter analysis with the first-start parameters over the whole real history: the
// date window and the start date at the first draw, both weekday switches on, so that the
// walk makes one generator run per draw step (about 2,300 runs). The draw-repeat analysis
// and the history search over the same history run beside it for comparison.

#include "common/text.h"
#include "draws/csvimport.h"
#include "common/dates.h"
#include "evaluation/historysearch.h"
#include "generator/historymasks.h"
#include "generator/parameteranalysis.h"
#include "generator/repeatanalysis.h"

#include "benchhistory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

using namespace primitiva;

namespace {

using bench::history;

ParameterAnalysisSetup firstDrawSetup()
{
    ParameterAnalysisSetup setup;
    setup.startDate = history().front().date;
    setup.windowStart = history().front().date;
    setup.switches = {true, true};
    setup.luckyNumber = 4711;
    setup.today = history().back().date + 3;
    return setup;
}

void BM_ParameterAnalysis(benchmark::State& state)
{
    const DrawSnapshot& draws = history();
    const ParameterAnalysisSetup setup = firstDrawSetup();
    int runs = 0;
    for (auto _ : state) {
        RandomSource random;
        const ParameterAnalysis analysis = analyseParameters(setup, draws, random);
        runs = analysis.generatorRuns;
        benchmark::DoNotOptimize(analysis.steps);
    }
    state.counters["generatorRuns"] = runs;
}
BENCHMARK(BM_ParameterAnalysis)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RepeatAnalysis(benchmark::State& state)
{
    RepeatAnalysisSetup setup;
    setup.startDate = history().front().date;
    setup.windowStart = history().front().date;
    for (auto _ : state) {
        const RepeatAnalysis analysis = analyseRepeats(setup, history());
        benchmark::DoNotOptimize(analysis.rounds);
    }
}
BENCHMARK(BM_RepeatAnalysis)->Unit(benchmark::kMillisecond);

void BM_HistorySearch(benchmark::State& state)
{
    TipSheet sheet;
    for (int r = 0; r < kTipRows; ++r)
        for (int k = 0; k < kRowFields; ++k)
            sheet[r][k] = std::to_string(1 + (r * 4 + k * 7) % 49);
    const DateWindow window{history().front().date, history().back().date};
    for (auto _ : state) {
        const SearchResult result = searchTips(history(), sheet, "", window, {true, true}, 4);
        benchmark::DoNotOptimize(result.questions);
    }
}
BENCHMARK(BM_HistorySearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
