// One generation of the search under each measure, beside the cost of the 24
// draws that a generation takes, so the search's own work shows as the difference.
#include "colour_search.h"

#include <benchmark/benchmark.h>

namespace farbsuche {
namespace {

void BM_TwentyFourDraws(benchmark::State& state) {
    RandomSource source;
    source.Seed(43210.5);
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i)
            benchmark::DoNotOptimize(source.Draw());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwentyFourDraws);

void BM_Generation(benchmark::State& state) {
    const auto measure = static_cast<ScoreMeasure>(state.range(0));
    ColourSearch search;
    search.StartSearch(43210.5);
    search.Breed(measure);
    for (auto _ : state) {
        search.SelectParent();
        search.Breed(measure);
        benchmark::DoNotOptimize(search);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(measure == ScoreMeasure::SumOfDifferences ? "sum"
                   : measure == ScoreMeasure::SumOfSquares   ? "squares"
                                                             : "product");
}
BENCHMARK(BM_Generation)
    ->Arg(static_cast<int>(ScoreMeasure::SumOfDifferences))
    ->Arg(static_cast<int>(ScoreMeasure::SumOfSquares))
    ->Arg(static_cast<int>(ScoreMeasure::ProductOfDifferences));

} // namespace
} // namespace farbsuche

BENCHMARK_MAIN();
