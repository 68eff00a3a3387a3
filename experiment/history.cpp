// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/history.h"

#include "experiment/measures.h"
#include "experiment/svg_parts.h"
#include "search/colour_search.h"
#include "translation/translation.h"

#include <algorithm>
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
                Fill(Tr("gefunden unter %1"), {std::to_string(ColourSearch::FoundBelow)}));
    svg += Text((Left + Right) / 2, Bottom + 48, "middle", Tr("Generation"));
    svg += VerticalLabel(Tr("Abstand der Mittelfarbe von der Zielfarbe"));
    svg += Text(Width / 2, 28, "middle", Fill(Tr("Verlauf der Suche, %1"), {TargetText(target)}));
    return svg + "</g>\n";
}

// A run's points, in the order of the history.
using Run = std::span<const HistoryPoint>;

std::vector<Run> RunsOf(std::span<const HistoryPoint> history) {
    std::vector<Run> runs;
    std::size_t start = 0;
    for (std::size_t end = 1; end <= history.size(); ++end) {
        if (end == history.size() || history[end].run != history[start].run) {
            runs.push_back(history.subspan(start, end - start));
            start = end;
        }
    }
    return runs;
}

// Whether one run went the other's way for as long as the shorter lasted: the
// shorter then lies under the longer, or both are one line.
bool OnOnePath(Run a, Run b) {
    const std::size_t shared = std::min(a.size(), b.size());
    return std::equal(a.begin(), a.begin() + static_cast<long>(shared), b.begin(),
                      [](const auto& p, const auto& q) {
                          return p.generation == q.generation && p.distance == q.distance;
                      });
}

// A run on the path of earlier ones is drawn dashed and lower by this for each
// of them, so that every run shows.
constexpr double TwinOffset = 3;

// One polyline per stretch of generations of the run bred under the same
// measure; a stretch starts at the last point of the one before, so the run's
// curve is unbroken.
std::string RunLine(const Axes& axes, Run run, double offset) {
    std::string svg;
    if (run.size() < 2)
        return svg; // its end mark shows it
    const std::string dashes = offset > 0 ? "\" stroke-dasharray=\"8 5" : "";
    std::size_t start = 0;
    while (start < run.size()) {
        std::size_t end = start + 1;
        while (end < run.size() && run[end].measure == run[start].measure)
            ++end;
        std::string points;
        for (std::size_t i = start > 0 ? start - 1 : 0; i < end; ++i) {
            points += (points.empty() ? "" : " ") + Number(axes.X(run[i].generation)) + "," +
                      Number(axes.Y(run[i].distance) + offset);
        }
        svg += "<polyline class=\"abschnitt\" data-lauf=\"" + std::to_string(run[start].run) +
               "\" data-messung=\"" + std::string(MeasureName(run[start].measure)) +
               "\" fill=\"none\" stroke=\"" + std::string(ColourOf(run[start].measure)) +
               "\" stroke-width=\"2" + dashes + "\" points=\"" + points + "\"/>\n";
        start = end;
    }
    return svg;
}

// "Min: dr+dg+db → Min: dr * dg * db": the measures a run was bred under.
std::string RunMeasures(Run run) {
    std::string measures = std::string(MeasureCaption(run.front().measure));
    for (std::size_t i = 1; i < run.size(); ++i) {
        if (run[i].measure != run[i - 1].measure)
            measures += " → " + std::string(MeasureCaption(run[i].measure));
    }
    return measures;
}

// The runs, each its own line with a mark at its end; a run that ended at its
// first generation is its mark alone. Where there are several, the legend
// names each beside the plot, where no label covers a line: its number, the
// generation it ended at, whether it is drawn dashed below earlier runs whose
// path it went, and the measures it was bred under. Its entries start at row
// legendRow.
struct RunsDrawn {
    std::string lines, legend;
};

// A legend of this many runs fits the chart's height; more are summed up.
constexpr std::size_t MostRunsNamed = 8;

std::string RunLegend(Run run, double y, bool dashed) {
    const HistoryPoint& last = run.back();
    std::string entry = "<circle cx=\"584\" cy=\"" + Number(y - 4) + "\" r=\"3.5\" fill=\"" +
                        std::string(ColourOf(last.measure)) + "\"/>\n";
    const std::string number = std::to_string(last.run);
    const std::string generation = std::to_string(last.generation);
    entry += Text(592, y, "start",
                  dashed ? Fill(Tr("Lauf %1, Generation %2, gestrichelt"), {number, generation})
                         : Fill(Tr("Lauf %1, Generation %2"), {number, generation}));
    return entry + Text(592, y + 13, "start", RunMeasures(run));
}

RunsDrawn Runs(const Axes& axes, std::span<const HistoryPoint> history, int legendRow) {
    const std::vector<Run> runs = RunsOf(history);
    RunsDrawn drawn;
    double legendY = Top + 20 + 40 * legendRow;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // A run ended at once lies under every run's start; it moves no line.
        const auto earlierOnPath =
            std::count_if(runs.begin(), runs.begin() + static_cast<long>(r), [&](Run earlier) {
                return OnOnePath(earlier, runs[r]) && (earlier.size() > 1 || runs[r].size() == 1);
            });
        const double offset = TwinOffset * static_cast<double>(earlierOnPath);
        drawn.lines += RunLine(axes, runs[r], offset);
        const HistoryPoint& last = runs[r].back();
        drawn.lines += "<circle class=\"ende\" data-lauf=\"" + std::to_string(last.run) +
                       "\" cx=\"" + Number(axes.X(last.generation)) + "\" cy=\"" +
                       Number(axes.Y(last.distance) + offset) + "\" r=\"3.5\" fill=\"" +
                       std::string(ColourOf(last.measure)) + "\"/>\n";
        // The row after the eighth names a ninth run, or sums up two or more.
        const bool summed = runs.size() > MostRunsNamed + 1;
        if (runs.size() < 2 || r > MostRunsNamed)
            continue;
        if (summed && r == MostRunsNamed) {
            drawn.legend += Text(580, legendY, "start",
                                 TrCount("und %1 weiterer Lauf", "und %1 weitere Läufe",
                                         static_cast<long>(runs.size() - r)));
            continue;
        }
        drawn.legend += RunLegend(runs[r], legendY, earlierOnPath > 0 && runs[r].size() > 1);
        legendY += 32;
    }
    return drawn;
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
    return Fill(Tr("Zielfarbe %1 / %2 / %3, Startwert %4"),
                {std::to_string(c.Red), std::to_string(c.Green), std::to_string(c.Blue),
                 std::to_string(target.startValue)});
}

std::string FormatHistoryCsv(std::span<const ColourHistory> colours, CsvForm form) {
    std::vector<CsvRow> rows = {{
        Heading("lauf", TrNoop("Lauf")),
        Heading("generation", TrNoop("Generation")),
        Heading("messung", TrNoop("Maß")),
        Heading("eltern_rot", TrNoop("Mittelfarbe Rot")),
        Heading("eltern_gruen", TrNoop("Mittelfarbe Grün")),
        Heading("eltern_blau", TrNoop("Mittelfarbe Blau")),
        Heading("abstand", TrNoop("Abstand")),
        Heading("ziel_rot", TrNoop("Ziel Rot")),
        Heading("ziel_gruen", TrNoop("Ziel Grün")),
        Heading("ziel_blau", TrNoop("Ziel Blau")),
        Heading("startwert", TrNoop("Startwert")),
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
    const RunsDrawn runs = Runs(axes, history, static_cast<int>(AllMeasures.size()));
    legend += "<g font-size=\"11\">\n" + runs.legend + "</g>\n";
    const std::string labels =
        "<g class=\"laeufe\" font-family=\"sans-serif\" font-size=\"12\">\n" + runs.lines +
        "</g>\n";
    return Document(Fill(Tr("Farbsuche: Verlauf der Suche, %1"), {TargetText(target)}),
                    AxesAndLabels(axes, target) + labels + legend + "</g>\n");
}

std::string PlotColour(std::span<const ColourHistory> colours, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= colours.size())
        return PlotHistory({}, {});
    const ColourHistory& colour = colours[static_cast<std::size_t>(index)];
    return PlotHistory(colour.points, colour.target);
}

} // namespace farbsuche::experiment
