// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <string>

namespace farbsuche::experiment {

// Every number the program writes goes through here, so that none depends on the
// C library's locale: a desktop under de_DE would otherwise turn "80.0" in an SVG
// into "80,0".

// value with exactly digits decimals after a point, for what a machine reads
// back (SVG coordinates, CSV). REQUIRES: 0 <= digits <= 6.
std::string FixedPoint(double value, int digits);

// value with exactly digits decimals after a comma, for a German reader.
std::string GermanDecimal(double value, int digits);

// A whole number written out in digits, with an optional minus sign, grouped as
// German readers expect: from five digits on, points part the thousands.
std::string WithThousandsPoints(const std::string& whole);

// A whole number for a German reader: "4000", "100.000", "-12.345".
template <std::integral Whole> std::string GermanWhole(Whole value) {
    return WithThousandsPoints(std::to_string(value));
}

} // namespace farbsuche::experiment
