// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers for machines and for German readers.
#include "experiment/number_format.h"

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
    const Case cases[] = {
        {80, 1, "80.0", "80,0"},      {262.5, 1, "262.5", "262,5"}, {0.04, 1, "0.0", "0,0"},
        {99.96, 1, "100.0", "100,0"}, {-3.25, 2, "-3.25", "-3,25"}, {7, 0, "7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(FixedPoint(c.value, c.digits), c.point);
        EXPECT_EQ(GermanDecimal(c.value, c.digits), c.comma);
    }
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

} // namespace
} // namespace farbsuche::experiment
