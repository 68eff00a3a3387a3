// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/experiment.h"

#include <span>
#include <string>
#include <vector>

namespace farbsuche::experiment {

// part / whole, and 0 when there is no whole.
inline double Share(int part, int whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / whole;
}

// The figures of one measure over its runs. Generation figures count found
// searches only and are 0 when none was found.
struct MeasureSummary {
    ScoreMeasure measure;
    int runs = 0;
    int found = 0;
    double meanGenerations = 0;
    double medianGenerations = 0;
    int percentile90Generations = 0; // nearest rank: 90 % of found searches needed no more

    double FoundShare() const { return Share(found, runs); }
};

// The generations at which a measure's searches were first found, in ascending
// order, and how many of its searches ran.
struct FoundGenerations {
    int runs = 0;
    std::vector<int> generations;
};

FoundGenerations FoundGenerationsOf(ScoreMeasure measure, std::span<const SearchOutcome> outcomes);

// Summarises each measure's outcomes, worst measure first: the most searches left
// unfound, then the most generations on average.
std::vector<MeasureSummary> Summarise(std::span<const ScoreMeasure> measures,
                                      std::span<const SearchOutcome> outcomes);

// The table for a person to read, in German, as cells: the headings, a row per
// measure worst first, the mark for the worst when there are several, and the
// notes that explain the marks ¹ and ².
struct SummaryTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string worstMark; // for the first row; empty for a single measure
    std::vector<std::string> notes;
};

SummaryTable TableOf(std::span<const MeasureSummary> summaries, int maxGenerations);

// The same table as text in columns, as farbsuche-statistik prints it.
std::string FormatTable(std::span<const MeasureSummary> summaries, int maxGenerations);

} // namespace farbsuche::experiment
