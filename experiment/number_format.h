// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace farbsuche::experiment {

// Every number the program writes goes through here, so that none depends on the
// C library's locale: a desktop under de_DE would otherwise turn "80.0" in an SVG
// into "80,0".

// value with exactly digits decimals after a point, for what a machine reads
// back (SVG coordinates, CSV). REQUIRES: 0 <= digits <= 6.
std::string FixedPoint(double value, int digits);

// value with exactly digits decimals after a comma, for a German reader.
std::string GermanDecimal(double value, int digits);

// A whole number written out in digits, with an optional minus sign, grouped
// from five digits on: mark parts the thousands.
std::string WithThousandsMarks(const std::string& whole, std::string_view mark);

// A whole number for a German reader: "4000", "100.000", "-12.345".
template <std::integral Whole> std::string GermanWhole(Whole value) {
    return WithThousandsMarks(std::to_string(value), ".");
}

// The marks the language spoken writes numbers with, from its catalogue:
// German parts thousands with a point and decimals with a comma.
std::string ShownThousandsMark();
std::string ShownDecimalMark();

// A whole number as a reader of the language spoken writes it: "100.000" in
// German, "100,000" in English.
template <std::integral Whole> std::string ShownWhole(Whole value) {
    return WithThousandsMarks(std::to_string(value), ShownThousandsMark());
}

// value with exactly digits decimals, as a reader of the language spoken
// writes it: "2,7" in German, "2.7" in English.
std::string ShownDecimal(double value, int digits);

} // namespace farbsuche::experiment
