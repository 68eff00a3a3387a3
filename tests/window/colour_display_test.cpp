// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/colour_display.h"

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

// A search colour's channels run up to 256, one more than QColor takes, so each case pairs a
// colour with what the panel must paint.
struct PanelCase {
    RgbTriple colour;
    QColor shown;
};

// Only 256 changes, becoming 255; 255 and 254 pass through as they are.
TEST(PanelColour, ShowsA256As255AndEverythingElseAsItIs) {
    const PanelCase cases[] = {
        {{256, 256, 256}, QColor(255, 255, 255)},
        {{256, 0, 255}, QColor(255, 0, 255)},
        {{0, 128, 254}, QColor(0, 128, 254)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelColour(c.colour), c.shown)
            << c.colour.Red << " " << c.colour.Green << " " << c.colour.Blue;
}

TEST(ContrastRatio, WorkedOutByHand) {
    struct Case {
        const char* name;
        QColor a, b;
        double ratio;
    };
    // Relative luminance: white 1, black 0, sRGB 119 grey 0.1845 ((119/255 + 0.055)
    // / 1.055)^2.4; the ratio is (lighter + 0.05) / (darker + 0.05).
    const Case cases[] = {
        {"black on white", Qt::black, Qt::white, 21.0},
        {"white on black, the same", Qt::white, Qt::black, 21.0},
        {"equal colours", QColor(90, 160, 30), QColor(90, 160, 30), 1.0},
        {"grey 119 on white", QColor(119, 119, 119), Qt::white, 1.05 / 0.23448},
    };
    // Grey 119 on white gives 1.05 / 0.2345, about 4.48, and every ratio is allowed 0.005 either
    // way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
    }
}

// The light backgrounds, white and yellow, take black text; the dark ones, black and blue, take
// white.
TEST(ReadableOn, BlackOnLightWhiteOnDark) {
    EXPECT_EQ(ReadableOn(Qt::white), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(QColor(255, 255, 0)), QColor(Qt::black));
    EXPECT_EQ(ReadableOn(Qt::black), QColor(Qt::white));
    EXPECT_EQ(ReadableOn(QColor(0, 0, 255)), QColor(Qt::white));
}

} // namespace
} // namespace farbsuche
