// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/history.h"

#include "experiment/measures.h"
#include "experiment/svg_parts.h"
#include "search/colour_search.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace farbsuche::experiment {

namespace {

using namespace svg;

// Generations and distances run linearly from 0 up to round figures.
struct Axes {
    int lastGeneration;
    int largestDistance;
    double X(int generation) const { return Left + (Right - Left) * generation / lastGeneration; }
    double Y(int distance) const { return Bottom - (Bottom - Top) * distance / largestDistance; }
};

Axes AxesFor(std::span<const HistoryPoint> history) {
    int last = 10, largest = 50;
    for (const HistoryPoint& point : history) {
        last = std::max(last, point.generation);
        largest = std::max(largest, point.distance);
    }
    return {NiceCeiling(last), NiceCeiling(largest)};
}

std::string AxesAndLabels(const Axes& axes, HistoryTarget target) {
    std::string svg = "<g class=\"achsen\" stroke=\"#888\" stroke-width=\"1\">\n";
    svg += Line(Left, Bottom, Right, Bottom) + Line(Left, Top, Left, Bottom);
    svg += "</g>\n<g class=\"schwelle\" stroke=\"#444\" stroke-width=\"1\" "
           "stroke-dasharray=\"6 4\">\n" +
           Line(Left, axes.Y(ColourSearch::FoundBelow), Right, axes.Y(ColourSearch::FoundBelow)) +
           "</g>\n";
    svg += "<g class=\"beschriftung\" font-family=\"sans-serif\" font-size=\"13\">\n";
    for (int tick = 0; tick <= 4; ++tick) {
        const int distance = axes.largestDistance * tick / 4;
        svg += Text(Left - 8, axes.Y(distance) + 4, "end", std::to_string(distance));
    }
    const int step = NiceCeiling(std::max(1, axes.lastGeneration / 5));
    for (int generation = 0; generation <= axes.lastGeneration; generation += step)
        svg += Text(axes.X(generation), Bottom + 20, "middle", std::to_string(generation));
    svg += Text(Right - 4, axes.Y(ColourSearch::FoundBelow) - 6, "end",
                "gefunden unter " + std::to_string(ColourSearch::FoundBelow));
    svg += Text((Left + Right) / 2, Bottom + 48, "middle", "Generation");
    svg += VerticalLabel("Abstand der Mittelfarbe von der Zielfarbe");
    svg += Text(Width / 2, 28, "middle", "Verlauf der Suche, " + TargetText(target));
    return svg + "</g>\n";
}

// The first line at y or below it where a label at x stays clear of those
// already placed: runs on one colour often end at one place, and their labels
// then stack.
double FreeRow(const std::vector<std::pair<double, double>>& labels, double x, double y) {
    const auto taken = [&](const auto& label) {
        return std::abs(label.first - x) < 200 && std::abs(label.second - y) < 14;
    };
    while (std::any_of(labels.begin(), labels.end(), taken))
        y += 14;
    return y;
}

// One polyline per stretch of generations of one run bred under the same
// measure; a stretch starts at the last point of the one before in its run, so
// each run's curve is unbroken. Several runs are labelled at their ends.
std::string Stretches(const Axes& axes, std::span<const HistoryPoint> history) {
    const bool severalRuns = !history.empty() && history.back().run > history.front().run;
    std::string svg;
    std::string runMeasures;
    std::vector<std::pair<double, double>> labels; // where labels stand already
    std::size_t start = 0;
    while (start < history.size()) {
        const HistoryPoint& first = history[start];
        std::size_t end = start + 1;
        while (end < history.size() && history[end].measure == first.measure &&
               history[end].run == first.run)
            ++end;
        const bool continuesRun = start > 0 && history[start - 1].run == first.run;
        std::string points;
        for (std::size_t i = continuesRun ? start - 1 : start; i < end; ++i) {
            points += (points.empty() ? "" : " ") + Number(axes.X(history[i].generation)) + "," +
                      Number(axes.Y(history[i].distance));
        }
        svg += "<polyline class=\"abschnitt\" data-lauf=\"" + std::to_string(first.run) +
               "\" data-messung=\"" + std::string(MeasureName(first.measure)) +
               "\" fill=\"none\" stroke=\"" + std::string(ColourOf(first.measure)) +
               "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
        runMeasures += (continuesRun ? " → " : "") + std::string(MeasureCaption(first.measure));
        const bool runEnds = end == history.size() || history[end].run != first.run;
        if (runEnds && severalRuns) {
            const HistoryPoint& last = history[end - 1];
            const double x = axes.X(last.generation) + 4;
            const double y = FreeRow(labels, x, axes.Y(last.distance) - 4);
            labels.emplace_back(x, y);
            svg += Text(x, y, "start", "Lauf " + std::to_string(first.run) + ": " + runMeasures);
        }
        if (runEnds)
            runMeasures.clear();
        start = end;
    }
    return svg;
}

} // namespace

void HistoryLog::BeginRun(HistoryTarget target) {
    const auto known = std::find_if(colours_.begin(), colours_.end(), [&](const auto& c) {
        return c.target.colour == target.colour && c.target.startValue == target.startValue;
    });
    if (known == colours_.end())
        colours_.push_back({target, {}, 0});
    else
        std::rotate(known, known + 1, colours_.end());
    ++colours_.back().runs;
}

void HistoryLog::Record(const ColourSearch& search, ScoreMeasure measure) {
    ColourHistory& current = colours_.back();
    current.points.push_back(
        {search.Generation(), measure, search.Member(0), search.ParentDistance(), current.runs});
}

const std::vector<HistoryPoint>& HistoryLog::Points() const {
    static const std::vector<HistoryPoint> none;
    return colours_.empty() ? none : colours_.back().points;
}

HistoryTarget HistoryLog::Target() const {
    return colours_.empty() ? HistoryTarget{} : colours_.back().target;
}

std::string TargetText(HistoryTarget target) {
    const RgbTriple c = target.colour;
    return "Zielfarbe " + std::to_string(c.Red) + " / " + std::to_string(c.Green) + " / " +
           std::to_string(c.Blue) + ", Startwert " + std::to_string(target.startValue);
}

std::string FormatHistoryCsv(std::span<const ColourHistory> colours, CsvForm form) {
    std::vector<CsvRow> rows = {{
        Heading("lauf", "Lauf"),
        Heading("generation", "Generation"),
        Heading("messung", "Maß"),
        Heading("eltern_rot", "Mittelfarbe Rot"),
        Heading("eltern_gruen", "Mittelfarbe Grün"),
        Heading("eltern_blau", "Mittelfarbe Blau"),
        Heading("abstand", "Abstand"),
        Heading("ziel_rot", "Ziel Rot"),
        Heading("ziel_gruen", "Ziel Grün"),
        Heading("ziel_blau", "Ziel Blau"),
        Heading("startwert", "Startwert"),
    }};
    for (const ColourHistory& colour : colours) {
        const HistoryTarget& target = colour.target;
        for (const HistoryPoint& p : colour.points) {
            rows.push_back({WholeCell(p.run), WholeCell(p.generation), MeasureCell(p.measure),
                            WholeCell(p.parent.Red), WholeCell(p.parent.Green),
                            WholeCell(p.parent.Blue), WholeCell(p.distance),
                            WholeCell(target.colour.Red), WholeCell(target.colour.Green),
                            WholeCell(target.colour.Blue), WholeCell(target.startValue)});
        }
    }
    return FormatCsvTable(rows, form);
}

std::string PlotHistory(std::span<const HistoryPoint> history, HistoryTarget target) {
    const Axes axes = AxesFor(history);
    std::string legend = "<g class=\"legende\" font-family=\"sans-serif\" font-size=\"13\">\n";
    for (std::size_t i = 0; i < AllMeasures.size(); ++i)
        legend += LegendEntry(static_cast<int>(i), AllMeasures[i], {});
    const std::string labels =
        "<g class=\"laeufe\" font-family=\"sans-serif\" font-size=\"12\">\n" +
        Stretches(axes, history) + "</g>\n";
    return Document("Farbsuche: Verlauf der Suche, " + TargetText(target),
                    AxesAndLabels(axes, target) + labels + legend + "</g>\n");
}

} // namespace farbsuche::experiment
