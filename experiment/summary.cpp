// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/summary.h"

#include "experiment/character_count.h"
#include "experiment/measures.h"
#include "experiment/number_format.h"
#include "translation/translation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace farbsuche::experiment {

namespace {

MeasureSummary SummariseOne(ScoreMeasure measure, std::span<const SearchOutcome> outcomes) {
    // The generations come back sorted ascending, and the median and percentile below index into
    // them on that basis.
    const FoundGenerations found = FoundGenerationsOf(measure, outcomes);
    const std::vector<int>& generations = found.generations;
    MeasureSummary summary{measure, found.runs, static_cast<int>(generations.size())};
    if (generations.empty())
        return summary;
    const std::size_t n = generations.size();
    summary.meanGenerations =
        std::accumulate(generations.begin(), generations.end(), 0.0) / static_cast<double>(n);
    // Averages the two middle entries: {3, 5, 8, 10} gives (5 + 8) / 2 = 6.5, while for an odd
    // count both indices point to the single middle entry.
    summary.medianGenerations = (generations[(n - 1) / 2] + generations[n / 2]) / 2.0;
    // Nearest rank, at least 1 because n > 0: n = 10 gives rank 9 and so generations[8], and n = 3
    // gives ceil(2.7) = 3, the largest.
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
    summary.percentile90Generations = generations[rank - 1];
    return summary;
}

// A lower found share is worse; on equal shares, more mean generations is worse. Measures with
// nothing found all have share 0 and mean 0, so they tie.
bool IsWorse(const MeasureSummary& a, const MeasureSummary& b) {
    if (a.FoundShare() != b.FoundShare())
        return a.FoundShare() < b.FoundShare();
    return a.meanGenerations > b.meanGenerations;
}

// A share of 0.25 becomes 25.0 before formatting, shown as "25,0 %" in German.
std::string Percent(double share) {
    return ShownDecimal(100.0 * share, 1) + " %";
}

// Pads text to width columns, counting characters rather than UTF-8 bytes.
std::string Padded(const std::string& text, std::size_t width, bool right) {
    // Text wider than the column gets no padding and runs past it rather than being cut.
    const std::size_t characters = CharacterCount(text);
    const std::string padding(width > characters ? width - characters : 0, ' ');
    return right ? padding + text : text + padding;
}

} // namespace

FoundGenerations FoundGenerationsOf(ScoreMeasure measure, std::span<const SearchOutcome> outcomes) {
    FoundGenerations found;
    for (const SearchOutcome& outcome : outcomes) {
        if (outcome.measure != measure)
            continue;
        ++found.runs;
        if (outcome.found)
            found.generations.push_back(outcome.generations);
    }
    std::sort(found.generations.begin(), found.generations.end());
    return found;
}

std::vector<MeasureSummary> Summarise(std::span<const ScoreMeasure> measures,
                                      std::span<const SearchOutcome> outcomes) {
    std::vector<MeasureSummary> summaries;
    for (ScoreMeasure measure : measures)
        summaries.push_back(SummariseOne(measure, outcomes));
    // A stable sort keeps tied measures in the order they were given.
    std::stable_sort(summaries.begin(), summaries.end(), IsWorse);
    return summaries;
}

SummaryTable TableOf(std::span<const MeasureSummary> summaries, int maxGenerations) {
    // The share found leads; the generation figures, marked ¹, count found
    // searches only, as the note below the table says. Where fewer than half were
    // found, they describe the few lucky searches, so ² marks them too.
    SummaryTable table{
        {Tr("Maß"), Tr("Anteil gefunden"), Tr("Suchen"), Tr("gefunden"), Tr("Mittel¹"),
         Tr("Median¹"), Tr("90 %¹")},
        {},
        summaries.size() > 1 ? Tr("← schlechteste") : "",
        {Fill(Tr("¹ Generationen bis gefunden, nur über die gefundenen Suchen; höchstens %1 je "
                 "Suche."),
              {ShownWhole(maxGenerations)})}};
    bool anyFew = false;
    for (const MeasureSummary& s : summaries) {
        const bool anyFound = s.found > 0;
        // Compares without dividing: 4 found of 10 gives 8 < 10, which counts as few, while 5 of
        // 10 does not. Zero runs means zero found, so such a row is never few.
        const bool few = anyFound && 2 * s.found < s.runs;
        anyFew = anyFew || few;
        const std::string mark = few ? "²" : "";
        table.rows.push_back({
            std::string(MeasureCaption(s.measure)),
            Percent(s.FoundShare()),
            ShownWhole(s.runs),
            ShownWhole(s.found),
            anyFound ? ShownDecimal(s.meanGenerations, 1) + mark : "–",
            anyFound ? ShownDecimal(s.medianGenerations, 1) + mark : "–",
            anyFound ? ShownWhole(s.percentile90Generations) + mark : "–",
        });
    }
    // The ² note is added only when some row carries the mark.
    if (anyFew)
        table.notes.push_back(Tr("² Weniger als die Hälfte gefunden: diese Zahlen gelten nur für "
                                 "die wenigen gefundenen Suchen."));
    return table;
}

std::string FormatTable(std::span<const MeasureSummary> summaries, int maxGenerations) {
    const SummaryTable table = TableOf(summaries, maxGenerations);
    // Wide enough for the largest figures: 1.000.000 searches, a cap of 1.000.000.
    const std::size_t widths[] = {19, 16, 11, 11, 11, 11, 11};
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += Padded(cells[i], widths[i], i > 0);
        return text;
    };
    std::string text = line(table.headings) + "\n";
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        text += line(table.rows[row]);
        // Only the first row is marked, since Summarise puts the worst measure first.
        if (row == 0 && !table.worstMark.empty())
            text += "   " + table.worstMark;
        text += "\n";
    }
    for (const std::string& note : table.notes)
        text += note + "\n";
    return text;
}

} // namespace farbsuche::experiment
