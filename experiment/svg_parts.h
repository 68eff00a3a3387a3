// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/score_measure.h"

#include <string>
#include <string_view>

namespace farbsuche::experiment::svg {

// Every plot is this large, with its plot area inside these edges and its legend
// to the right of it.
inline constexpr double Width = 800, Height = 500;
inline constexpr double Left = 80, Right = 560, Top = 50, Bottom = 430;

// The colour each measure is drawn in, the same in every plot.
std::string_view ColourOf(ScoreMeasure measure);

// The smallest of 1, 2, 5 times a power of ten that is at least value.
int NiceCeiling(int value);

// A coordinate with one decimal, with a point as SVG wants it.
std::string Number(double value);

std::string Text(double x, double y, std::string_view anchor, std::string_view content);
std::string Line(double x1, double y1, double x2, double y2);

// A label along the left edge, turned to read upwards.
std::string VerticalLabel(std::string_view content);

// One legend entry at row (0 up): a short line in the measure's colour, its
// caption, and an optional second line of text.
std::string LegendEntry(int row, ScoreMeasure measure, std::string_view note);

// A whole standalone SVG document with a white ground around body.
std::string Document(std::string_view title, const std::string& body);

} // namespace farbsuche::experiment::svg
