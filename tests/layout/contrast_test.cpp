// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How colours are shown and which ink reads on them. The ratios were worked out
// by hand from WCAG 2's definition of relative luminance, dark segment of the
// sRGB curve included.
#include "layout/contrast.h"

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

TEST(ShownColour, AChannelOf256ShowsAs255AndNothingElseChanges) {
    EXPECT_EQ(ShownColour({256, 0, 255}), (RgbTriple{255, 0, 255}));
    EXPECT_EQ(ShownColour({128, 256, 256}), (RgbTriple{128, 255, 255}));
    EXPECT_EQ(ShownColour({0, 1, 254}), (RgbTriple{0, 1, 254}));
}

TEST(Contrast, BlackOrWhiteWhicheverReadsBetterAcrossTheChannelRange) {
    struct Case {
        RgbTriple background;
        double withBlack, withWhite;
        bool blackReads;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1.0, 21.0, false},
        {{5, 0, 0}, 1.006, 20.865, false},      // the straight dark segment
        {{10, 10, 10}, 1.061, 19.798, false},   // its last value
        {{11, 11, 11}, 1.067, 19.683, false},   // the curve's first
        {{120, 0, 0}, 1.799, 11.676, false},    // a dark red
        {{117, 117, 117}, 4.558, 4.608, false}, // the greys change ink between
        {{118, 118, 118}, 4.623, 4.542, true},  // these two
        {{255, 0, 0}, 5.252, 3.998, true},
        {{0, 255, 0}, 15.304, 1.372, true},
        {{0, 0, 255}, 2.444, 8.592, false},
        {{200, 0, 200}, 4.290, 4.895, false},
        {{61, 94, 123}, 3.086, 6.806, false},
        {{255, 255, 0}, 19.556, 1.074, true},
        {{255, 255, 255}, 21.0, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.background.Red << "/" << c.background.Green << "/" << c.background.Blue);
        EXPECT_NEAR(ContrastRatio({0, 0, 0}, c.background), c.withBlack, 0.0005);
        EXPECT_NEAR(ContrastRatio({255, 255, 255}, c.background), c.withWhite, 0.0005);
        EXPECT_EQ(BlackReadsOn(c.background), c.blackReads);
    }
}

} // namespace
} // namespace farbsuche
