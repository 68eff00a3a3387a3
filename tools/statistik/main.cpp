// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// farbsuche-statistik: runs many colour searches per measure and reports how
// each measure fares, as a table, a CSV file and an SVG plot.
#include "csv_report.h"
#include "experiment.h"
#include "options.h"
#include "report_file.h"
#include "summary.h"
#include "svg_plot.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <iostream>
#include <thread>
#include <unistd.h>

using namespace farbsuche::experiment;
using namespace farbsuche::statistik;

namespace {

constexpr int BadInput = 2;
constexpr int WriteFailed = 1;

int Complain(std::string_view message, int status) {
    std::cerr << "farbsuche-statistik: " << message << "\n";
    return status;
}

std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch() /
                                      std::chrono::microseconds(1));
}

// Runs the experiment; on a terminal, a progress line on standard error shows how far.
std::vector<SearchOutcome> RunWithProgress(const Experiment& experiment) {
    std::atomic<long> done = 0;
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    auto outcomes = std::async(std::launch::async, RunExperiment, std::cref(experiment), threads,
                               std::ref(done));
    const bool showProgress = ::isatty(STDERR_FILENO) == 1;
    const long total = static_cast<long>(experiment.measures.size()) * experiment.runs;
    while (outcomes.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
        if (showProgress)
            std::fprintf(stderr, "\rSuchen: %ld von %ld ", done.load(), total);
    }
    if (showProgress)
        std::fprintf(stderr, "\r%40s\r", "");
    return outcomes.get();
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.error.empty())
        return Complain(parsed.error, BadInput);
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "farbsuche-statistik (Farbsuche) " FARBSUCHE_VERSION "\n"
                     "Copyright (C) 2026 Farbsuche contributors\n"
                     "Lizenz GPLv3+: GNU GPL Version 3 oder später "
                     "<https://gnu.org/licenses/gpl.html>.\n"
                     "Dies ist freie Software: Sie können sie ändern und weitergeben.\n"
                     "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";
        return 0;
    }
    const std::pair<const char*, const std::optional<std::string>&> outputs[] = {
        {"--csv", options.csvPath}, {"--svg", options.svgPath}};
    for (const auto& [option, path] : outputs) {
        if (!path)
            continue;
        if (const std::string why = CheckWritable(*path); !why.empty())
            return Complain(std::string(option) + ": " + Quoted(*path) +
                                " ist nicht schreibbar: " + why,
                            BadInput);
    }

    const Experiment experiment{options.measures, options.runs, options.maxGenerations,
                                options.seed.value_or(SeedFromClock())};
    std::cout << "Startwert " << experiment.seed << " (wiederholbar mit --seed " << experiment.seed
              << ")\n\n";
    const std::vector<SearchOutcome> outcomes = RunWithProgress(experiment);
    std::cout << FormatTable(Summarise(experiment.measures, outcomes), experiment.maxGenerations)
              << std::flush;

    const std::string reports[] = {
        options.csvPath ? FormatCsv(outcomes) : std::string(),
        options.svgPath ? PlotFoundShare(experiment.measures, outcomes, experiment.maxGenerations)
                        : std::string(),
    };
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        const auto& [option, path] = outputs[i];
        if (!path)
            continue;
        if (const std::string why = WriteReport(*path, reports[i]); !why.empty())
            return Complain(std::string(option) + ": " + Quoted(*path) +
                                " wurde nicht geschrieben: " + why,
                            WriteFailed);
    }
    return 0;
}
