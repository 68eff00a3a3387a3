// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/rgb_triple.h"

#include <ostream>

namespace farbsuche {

// Prints a colour as (red, green, blue); GoogleTest finds it for failure messages.
inline void PrintTo(const RgbTriple& colour, std::ostream* out) {
    *out << "(" << colour.Red << ", " << colour.Green << ", " << colour.Blue << ")";
}

} // namespace farbsuche
