// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// farbsuche-statistik: runs many colour searches per measure and reports how
// each measure fares, as a table, a CSV file and an SVG plot.
#include "experiment/command_line.h"
#include "experiment/comparison_report.h"
#include "experiment/csv_report.h"
#include "experiment/experiment.h"
#include "experiment/report_file.h"
#include "tools/statistik/messages.h"
#include "tools/statistik/options.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <unistd.h>

using namespace farbsuche::experiment;
using namespace farbsuche::statistik;

namespace {

// Runs the experiment; on a terminal, a progress line on standard error shows how far.
std::vector<SearchOutcome> RunWithProgress(const Experiment& experiment) {
    // done is captured by reference from this frame; outcomes.get() below waits for the searches,
    // so the workers never outlive it.
    std::atomic<long> done = 0;
    auto outcomes = std::async(std::launch::async,
                               [&] { return RunExperiment(experiment, DefaultThreads(), done); });
    const bool showProgress = ::isatty(STDERR_FILENO) == 1;
    const long total = SearchCount(experiment);
    // Polls every 200 ms rather than blocking, so the count can be redrawn while the searches run;
    // the \r makes each count overwrite the last.
    while (outcomes.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
        if (showProgress)
            std::fprintf(stderr, "\rSuchen: %ld von %ld ", done.load(), total);
    }
    // Forty spaces blank out the last progress line, then \r puts the cursor back so the next
    // output starts at the line's beginning.
    if (showProgress)
        std::fprintf(stderr, "\r%40s\r", "");
    return outcomes.get();
}

// Writes text to standard output; a failure there is the run's failure.
bool Say(std::string_view text) {
    const WriteResult result = WriteReport("-", text);
    if (!result.ok)
        Complain("die Standardausgabe ist nicht schreibbar: " + result.why, WriteFailed);
    return result.ok;
}

// A file the user asked for: its option, its path, and how its content is made.
struct Report {
    std::string_view option;
    std::string path;
    // Given both the raw outcomes and the built comparison: the CSV entry formats the outcomes in
    // the chosen form, and the SVG entry returns the comparison's plot.
    std::function<std::string(const std::vector<SearchOutcome>&, const ComparisonReport&)> content;
};

// Makes one entry per requested file, --csv before --svg; the content functions run only after the
// searches.
std::vector<Report> RequestedReports(const Options& options) {
    std::vector<Report> reports;
    if (options.csvPath)
        reports.push_back({"--csv", *options.csvPath,
                           [form = options.csvForm](const auto& outcomes, const ComparisonReport&) {
                               return FormatCsv(outcomes, form);
                           }});
    if (options.svgPath)
        reports.push_back(
            {"--svg", *options.svgPath,
             [](const auto&, const ComparisonReport& report) { return report.plot; }});
    return reports;
}

std::string About(const Report& report) {
    return std::string(report.option) + ": " + Quoted(report.path);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseOptions(arguments);
    if (parsed.error)
        return Complain(*parsed.error, BadInput);
    const Options& options = parsed.options;
    // Help is checked before version, so with both only the usage text is printed.
    if (options.help)
        return Say(UsageText()) ? 0 : WriteFailed;
    if (options.version)
        return Say(VersionText("farbsuche-statistik", FARBSUCHE_VERSION)) ? 0 : WriteFailed;

    // Without --seed, the seed comes from the clock; it is printed below so the run can be
    // repeated.
    const Experiment experiment{options.measures, options.runs, options.maxGenerations,
                                options.seed.value_or(SeedFromClock())};
    const std::vector<Report> reports = RequestedReports(options);
    // Every output path is checked before any search runs, so an unwritable path fails at once
    // with BadInput instead of after the whole experiment.
    for (const Report& report : reports) {
        if (const WriteResult check = CheckWritable(report.path); !check.ok)
            return Complain(About(report) + " ist nicht schreibbar: " + check.why, BadInput);
    }

    const std::string seed = std::to_string(experiment.seed);
    if (!Say("Startwert " + seed + " (wiederholbar mit --seed " + seed + ")\n\n"))
        return WriteFailed;
    const std::vector<SearchOutcome> outcomes = RunWithProgress(experiment);
    const ComparisonReport comparison = BuildReport(experiment, outcomes);
    // The table goes to standard output before any file is written, so it appears even when a file
    // write then fails.
    if (!Say(comparison.table))
        return WriteFailed;
    // Stops at the first file that fails; files after it are not written, and files before it
    // stay.
    for (const Report& report : reports) {
        if (const WriteResult written =
                WriteReport(report.path, report.content(outcomes, comparison));
            !written.ok)
            return Complain(About(report) + " wurde nicht geschrieben: " + written.why,
                            WriteFailed);
    }
    return 0;
}
