// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/found_share_plot.h"

#include "experiment/measures.h"
#include "experiment/number_format.h"
#include "experiment/summary.h"
#include "experiment/svg_parts.h"
#include "translation/translation.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace farbsuche::experiment {

namespace {

using namespace svg;

// Generations run along a logarithmic axis from 1, so that quick and late finds both show.
struct Axes {
    // This must be at least 2; otherwise log10 of it is 0 and X divides by zero.
    int lastGeneration;
    // Generation 1 maps to Left and lastGeneration to Right. With lastGeneration 100, generation
    // 10 lands halfway across.
    double X(double generation) const {
        return Left + (Right - Left) * std::log10(generation) / std::log10(lastGeneration);
    }
    // A share of 0 sits at Bottom and a share of 1 at Top.
    static double Y(double share) { return Bottom - (Bottom - Top) * share; }
};

// The logarithmic axis in words a pupil knows: two stretches of equal width,
// both within the axis; empty where the axis holds only one.
std::string EqualWidthsExample(int lastGeneration) {
    // Each example is chosen only when its larger end lies within the axis. The checks run from
    // the widest example down, so the first one that fits wins.
    if (lastGeneration >= 100)
        return Tr("1 bis 10 so breit wie 10 bis 100");
    if (lastGeneration >= 20)
        return Tr("1 bis 2 so breit wie 10 bis 20");
    if (lastGeneration >= 4)
        return Tr("1 bis 2 so breit wie 2 bis 4");
    return {};
}

// The five grid lines and their labels mark 0, 25, 50, 75 and 100 %.
std::string AxesAndGrid(const Axes& axes) {
    std::string svg = "<g class=\"achsen\" stroke=\"#888\" stroke-width=\"1\">\n";
    svg += Line(Left, Bottom, Right, Bottom) + Line(Left, Top, Left, Bottom);
    for (int tick = 0; tick <= 4; ++tick)
        svg += Line(Left, Axes::Y(tick / 4.0), Right, Axes::Y(tick / 4.0));
    svg += "</g>\n<g class=\"beschriftung\" font-family=\"sans-serif\" font-size=\"13\">\n";
    for (int tick = 0; tick <= 4; ++tick)
        svg += Text(Left - 8, Axes::Y(tick / 4.0) + 4, "end", std::to_string(tick * 25) + " %");
    // The ticks start at 1, and each next tick is the NiceCeiling of the one before plus one.
    for (int generation = 1; generation <= axes.lastGeneration;
         generation = NiceCeiling(generation + 1))
        svg += Text(axes.X(generation), Bottom + 20, "middle", std::to_string(generation));
    svg += Text((Left + Right) / 2, Bottom + 48, "middle", Tr("Generationen bis gefunden"));
    svg += VerticalLabel(Tr("Anteil gefundener Suchen"));
    svg += Text(Width / 2, 28, "middle", Tr("Gefunden bis Generation g, je Maß"));
    return svg + "</g>\n";
}

// found.generations holds one entry per found run, so its size is the number found.
double ShareFound(const FoundGenerations& found) {
    return Share(static_cast<int>(found.generations.size()), found.runs);
}

// The share of a measure's runs found by each generation, drawn as steps.
std::string FoundLine(const Axes& axes, const FoundGenerations& found, ScoreMeasure measure,
                      std::string_view colour) {
    // Equal generations must sit next to each other, since the loop treats each block of equal
    // values as one step. With 4 runs and foundAt {3,3,7}, the line rises at 3 from 0 to 0.5, then
    // at 7 from 0.5 to 0.75.
    const std::vector<int>& foundAt = found.generations;
    const int runs = found.runs;

    std::string points = Number(axes.X(1)) + "," + Number(Axes::Y(0));
    double shareBefore = 0;
    for (std::size_t i = 0; i < foundAt.size(); ++i) {
        // Only the last find of a generation emits points, so several finds at the same generation
        // make one vertical step instead of a stack of them.
        const bool lastOfItsGeneration = i + 1 == foundAt.size() || foundAt[i + 1] != foundAt[i];
        if (!lastOfItsGeneration)
            continue;
        const double x = axes.X(foundAt[i]);
        const double shareAfter = static_cast<double>(i + 1) / runs;
        points += " " + Number(x) + "," + Number(Axes::Y(shareBefore));
        points += " " + Number(x) + "," + Number(Axes::Y(shareAfter));
        shareBefore = shareAfter;
    }
    // After the last step the line runs flat to the right edge at the measure's overall found
    // share.
    points += " " + Number(axes.X(axes.lastGeneration)) + "," + Number(Axes::Y(ShareFound(found)));
    return "<polyline class=\"messung\" data-messung=\"" + std::string(MeasureName(measure)) +
           "\" fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\" points=\"" +
           points + "\"/>\n";
}

} // namespace

std::string PlotFoundShare(std::span<const ScoreMeasure> measures,
                           std::span<const SearchOutcome> outcomes, int maxGenerations,
                           std::string_view note) {
    // Starting at 10 keeps a short axis when all finds come early. The cap still bounds the axis
    // below that.
    int lastFound = 10;
    for (const SearchOutcome& o : outcomes) {
        if (o.found)
            lastFound = std::max(lastFound, o.generations);
    }
    // The axis spans at least 1 to 2, so that a cap of one generation still has a width.
    const Axes axes{std::max(2, std::min(NiceCeiling(lastFound), maxGenerations))};

    std::string svg = AxesAndGrid(axes);
    std::string legend = "<g class=\"legende\" font-family=\"sans-serif\" font-size=\"13\">\n";
    // The position i orders the legend entries, and the same measure picks the line's colour.
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const FoundGenerations found = FoundGenerationsOf(measures[i], outcomes);
        svg += FoundLine(axes, found, measures[i], ColourOf(measures[i]));
        legend +=
            LegendEntry(static_cast<int>(i), measures[i],
                        Fill(Tr("%1 % gefunden"), {ShownDecimal(100 * ShareFound(found), 1)}));
    }
    // Below the entries.
    const double below = Top + 20 + 40 * static_cast<double>(measures.size());
    // The example is empty when lastGeneration is below 4, and then neither line is drawn.
    if (const std::string example = EqualWidthsExample(axes.lastGeneration); !example.empty()) {
        legend += Text(580, below, "start", Tr("Achse nach rechts gestaucht:"));
        legend += Text(580, below + 16, "start", example);
    }
    // The note is centred on the document's bottom edge.
    if (!note.empty()) {
        legend += Text(Width / 2, Height - 4, "middle", note);
    }
    return Document(Tr("Farbsuche: gefundene Farben je Generation"), svg + legend + "</g>\n");
}

} // namespace farbsuche::experiment
