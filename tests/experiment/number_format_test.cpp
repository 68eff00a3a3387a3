// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers for machines, for German readers, and as the language spoken writes
// them.
#include "experiment/number_format.h"
#include "translation/translation.h"

#include <gtest/gtest.h>

namespace farbsuche::experiment {
namespace {

TEST(NumberFormat, PointForMachinesCommaAndGroupsForPeople) {
    struct Case {
        double value;
        int digits;
        const char* point;
        const char* comma;
    };
    // 0.04 at one digit rounds down to zero, and 99.96 rounds up into a new digit, so "100.0"
    // checks that rounding carries into the integer part; at zero digits no separator is written
    // at all.
    const Case cases[] = {
        {80, 1, "80.0", "80,0"},      {262.5, 1, "262.5", "262,5"}, {0.04, 1, "0.0", "0,0"},
        {99.96, 1, "100.0", "100,0"}, {-3.25, 2, "-3.25", "-3,25"}, {7, 0, "7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(FixedPoint(c.value, c.digits), c.point);
        EXPECT_EQ(GermanDecimal(c.value, c.digits), c.comma);
    }
    // German whole numbers get point groups only from five digits up: 4000 and -9999 stay plain,
    // 10000 becomes "10.000", and a minus sign stays ahead of the first group.
    const std::pair<long long, const char*> wholes[] = {
        {0, "0"},
        {4000, "4000"},
        {-9999, "-9999"},
        {10000, "10.000"},
        {100000, "100.000"},
        {362372, "362.372"},
        {1000000, "1.000.000"},
        {-12345, "-12.345"},
    };
    for (const auto& [value, text] : wholes)
        EXPECT_EQ(GermanWhole(value), text);
}

// What a reader sees follows the language spoken, from its catalogue; a
// German spreadsheet's numbers do not.
TEST(NumberFormat, ShownNumbersFollowTheLanguageSpoken) {
    struct Case {
        const char* language;
        const char* whole;
        const char* small;
        const char* decimal;
        const char* negative;
    };
    const Case cases[] = {
        {"de", "100.000", "4000", "2,7", "-1.234.567"},
        {"en", "100,000", "4000", "2.7", "-1,234,567"},
    };
    for (const Case& c : cases) {
        // The language switch changes only the Shown functions: German and English swap point and
        // comma, and both leave four-digit numbers such as 4000 ungrouped.
        UseLanguage(c.language);
        EXPECT_EQ(ShownWhole(100000), c.whole);
        EXPECT_EQ(ShownWhole(4000), c.small);
        EXPECT_EQ(ShownDecimal(2.68, 1), c.decimal);
        EXPECT_EQ(ShownWhole(-1234567), c.negative);
        // The German functions stay German whatever language is in use, since spreadsheet figures
        // must not follow the reader's language.
        EXPECT_EQ(GermanDecimal(2.68, 1), "2,7");
        EXPECT_EQ(GermanWhole(100000), "100.000");
    }
    // Puts German back so that tests running after this one do not see English shown numbers.
    UseLanguage("de");
}

} // namespace
} // namespace farbsuche::experiment
