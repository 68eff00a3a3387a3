// One generation of the search under each measure, beside the cost of the 24
// draws that a generation takes, so the search's own work shows as the difference;
// and the statistics tool's throughput on one and on two threads.
#include "colour_search.h"
#include "experiment.h"
#include "measures.h"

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

// Whole searches as farbsuche-statistik runs them, all three measures.
void BM_StatistikThroughput(benchmark::State& state) {
    const auto threads = static_cast<int>(state.range(0));
    const statistik::Experiment experiment{
        {statistik::AllMeasures.begin(), statistik::AllMeasures.end()}, 500, 1000, 7};
    long searches = 0, generations = 0;
    for (auto _ : state) {
        std::atomic<long> done = 0;
        for (const auto& outcome : statistik::RunExperiment(experiment, threads, done))
            generations += outcome.generations;
        searches += done;
    }
    state.counters["searches/s"] =
        benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
    state.counters["generations/s"] =
        benchmark::Counter(static_cast<double>(generations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StatistikThroughput)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace farbsuche

BENCHMARK_MAIN();
