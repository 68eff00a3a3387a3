// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One generation of the search under each measure, beside the cost of the 24
// draws that a generation takes, so the search's own work shows as the
// difference; and the experiment's throughput, as farbsuche-statistik runs it.
#include "experiment/experiment.h"
#include "search/colour_search.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace farbsuche {
namespace {

void BM_TwentyFourDraws(benchmark::State& state) {
    RandomSource source;
    source.Seed(43210);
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
    search.StartSearch(43210);
    search.Breed(measure);
    for (auto _ : state) {
        search.SelectParent();
        search.Breed(measure);
        benchmark::DoNotOptimize(search);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(MeasureCaption(measure)));
}
BENCHMARK(BM_Generation)
    ->Arg(static_cast<int>(ScoreMeasure::SumOfDifferences))
    ->Arg(static_cast<int>(ScoreMeasure::SumOfSquares))
    ->Arg(static_cast<int>(ScoreMeasure::ProductOfDifferences));

// Whole searches of all three measures with the default cap of 1000 generations;
// the argument is the number of searches per measure, on every core.
void BM_ExperimentThroughput(benchmark::State& state) {
    const auto runs = static_cast<int>(state.range(0));
    const experiment::Experiment experiment{
        {AllMeasures.begin(), AllMeasures.end()}, runs, 1000, 7};
    const auto threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    long searches = 0;
    for (auto _ : state) {
        std::atomic<long> done = 0;
        benchmark::DoNotOptimize(experiment::RunExperiment(experiment, threads, done));
        searches += done;
    }
    state.counters["searches/s"] =
        benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExperimentThroughput)
    ->Arg(20'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
} // namespace farbsuche

BENCHMARK_MAIN();
