// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/csv_table.h"
#include "experiment/experiment.h"
#include "search/score_measure.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace farbsuche::statistik {

struct Options {
    int runs = experiment::DefaultRuns;
    int maxGenerations = experiment::DefaultMaxGenerations;
    std::optional<std::uint64_t> seed; // none: taken from the clock
    std::vector<ScoreMeasure> measures{AllMeasures.begin(), AllMeasures.end()};
    std::optional<std::string> csvPath; // "-" is standard output
    experiment::CsvForm csvForm = experiment::CsvForm::Machine;
    std::optional<std::string> svgPath;
    bool help = false;
    bool version = false;
};

// The one German line that says what is wrong with the arguments, if anything is.
using ArgumentProblem = std::optional<std::string>;

struct ParsedOptions {
    Options options;
    ArgumentProblem error;
};

// Reads the arguments after the program name. Accepts "--name value" and "--name=value".
ParsedOptions ParseOptions(std::span<const std::string_view> arguments);

// The text of --help.
std::string UsageText();

// The options with their descriptions as the manual page's roff, from the same
// table as --help.
std::string ManualOptions();

} // namespace farbsuche::statistik
