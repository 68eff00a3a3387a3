// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout/form1_layout.h"

#include <string_view>

namespace farbsuche {

// The designed client area is wide. On a screen too narrow to show it at its
// designed size, such as an upright phone, its parts are stacked instead: the
// grid of panels with the found message on top, the values below it, then the
// three options one under the other, then the buttons. Every part keeps its
// designed size and inner places; only where it lies changes.
inline constexpr TwipsRect NarrowClientArea{0, 0, 4944, 10032};

// How far a control moves from its designed place to its place in the stack.
struct TwipsShift {
    int right;
    int down;
};

constexpr TwipsShift NarrowShift(const ControlLayout& control) {
    const std::string_view name = control.name;
    if (control.member != NoMember || name == "Label5")
        return {-3234, -240}; // the grid with the found message, centred at the top
    if (name == "Option1")
        return {246, 3264};
    if (name == "Option2")
        return {-2154, 3756};
    if (name == "Option3")
        return {-4914, 4248};
    if (name == "Command3")
        return {-1914, 4140}; // centred
    if (name == "Command1")
        return {0, 4140};
    if (name == "Command2")
        return {-3828, 4140};
    return {126, 3372}; // the captions and values, under the grid
}

constexpr TwipsRect NarrowPlace(const ControlLayout& control) {
    const TwipsShift shift = NarrowShift(control);
    return {control.place.left + shift.right, control.place.top + shift.down, control.place.width,
            control.place.height};
}

// How a face shows the client area in the room it has: as designed wherever
// that fits at its designed size or larger, else stacked where that shows it
// larger.
struct Arrangement {
    bool narrow;
    double factor;
};

constexpr Arrangement ArrangementFor(double availableWidth, double availableHeight) {
    const double designed = FitFactorOf(ClientArea, availableWidth, availableHeight);
    const double stacked = FitFactorOf(NarrowClientArea, availableWidth, availableHeight);
    if (designed >= 1.0 || stacked <= designed)
        return {false, designed};
    return {true, stacked};
}

} // namespace farbsuche
