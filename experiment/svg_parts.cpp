// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/svg_parts.h"

#include "experiment/number_format.h"

namespace farbsuche::experiment::svg {

std::string_view ColourOf(ScoreMeasure measure) {
    constexpr std::string_view colours[] = {"#1b9e77", "#d95f02", "#7570b3"};
    // Picks the colour at the measure's underlying value, so there are exactly three entries.
    return colours[static_cast<int>(measure)];
}

int NiceCeiling(int value) {
    // Tries 1, 2, 5, 10, 20, 50, … in turn: 37 gives 50, 100 gives 100, and any value up to 1
    // gives 1.
    for (int power = 1;; power *= 10) {
        for (int factor : {1, 2, 5}) {
            if (factor * power >= value)
                return factor * power;
        }
    }
}

std::string Number(double value) {
    // Goes through FixedPoint so the decimal point never becomes a comma under a German locale.
    return FixedPoint(value, 1);
}

std::string Text(double x, double y, std::string_view anchor, std::string_view content) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" +
           std::string(anchor) + "\">" + std::string(content) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\"/>\n";
}

std::string VerticalLabel(std::string_view content) {
    // Moves the origin to x 22 at the middle of the plot area ((50 + 430) / 2 = 240), then turns
    // the text so it reads upwards.
    return "<text transform=\"translate(22 " + Number((Top + Bottom) / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">" + std::string(content) + "</text>\n";
}

std::string LegendEntry(int row, ScoreMeasure measure, std::string_view note) {
    // Row 0 sits at y 70 and row 1 at y 110; the 40 spacing leaves room for the note at y + 20.
    // The sample line spans x 580 to 610, right of the plot edge at 560.
    const double y = Top + 20 + 40 * row;
    std::string entry = "<line x1=\"580\" y1=\"" + Number(y) + "\" x2=\"610\" y2=\"" + Number(y) +
                        "\" stroke=\"" + std::string(ColourOf(measure)) +
                        "\" stroke-width=\"3\"/>\n";
    // The caption's baseline sits 4 below the sample line.
    entry += Text(618, y + 4, "start", MeasureCaption(measure));
    if (!note.empty())
        entry += Text(618, y + 20, "start", note);
    return entry;
}

std::string Document(std::string_view title, const std::string& body) {
    // The viewBox equals width and height, so one user unit is one pixel, and the white rect comes
    // first so the body draws over it.
    const std::string width = std::to_string(static_cast<int>(Width));
    const std::string height = std::to_string(static_cast<int>(Height));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
           "\">\n<title>" + std::string(title) + "</title>\n<rect width=\"" + width +
           "\" height=\"" + height + "\" fill=\"white\"/>\n" + body + "</svg>\n";
}

} // namespace farbsuche::experiment::svg
