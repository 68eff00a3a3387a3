// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_display.h"

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

struct TextCase {
    RgbTriple colour;
    const char* text;
};

TEST(ColourText, EachChannelHasItsSignPlaceAndTheSlashesTwoSpacesAfter) {
    const TextCase cases[] = {
        {{128, 128, 128}, " 128 /  128 /  128"},
        {{0, 5, 256}, " 0 /  5 /  256"},
        {{50, 205, 99}, " 50 /  205 /  99"},
        {{-3, 0, 1000000}, "-3 /  0 /  1000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourText(c.colour).toStdString(), c.text);
}

struct PanelCase {
    RgbTriple colour;
    QColor shown;
};

TEST(PanelColour, ShowsA256As255AndEverythingElseAsItIs) {
    const PanelCase cases[] = {
        {{256, 256, 256}, QColor(255, 255, 255)},
        {{256, 0, 255}, QColor(255, 0, 255)},
        {{0, 128, 254}, QColor(0, 128, 254)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelColour(c.colour), c.shown) << ColourText(c.colour).toStdString();
}

} // namespace
} // namespace farbsuche
