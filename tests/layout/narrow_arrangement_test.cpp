// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/narrow_arrangement.h"

#include <gtest/gtest.h>

#include <string>

namespace farbsuche {
namespace {

bool Overlap(TwipsRect a, TwipsRect b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TwipsRect NarrowPlaceOf(std::string_view name) {
    for (const ControlLayout& control : Form1Controls) {
        if (name == control.name)
            return NarrowPlace(control);
    }
    ADD_FAILURE() << "no control " << name;
    return {};
}

TEST(NarrowArrangement, EveryControlKeepsItsSizeAndLiesInsideWithAMargin) {
    for (const ControlLayout& control : Form1Controls) {
        const TwipsRect place = NarrowPlace(control);
        EXPECT_EQ(place.width, control.place.width) << control.name;
        EXPECT_EQ(place.height, control.place.height) << control.name;
        EXPECT_GE(place.left, 480) << control.name;
        EXPECT_GE(place.top, 360) << control.name;
        EXPECT_LE(place.left + place.width, NarrowClientArea.width - 480) << control.name;
        EXPECT_LE(place.top + place.height, NarrowClientArea.height - 360) << control.name;
    }
}

// Controls apart in the design stay apart; those that overlap there (a face's
// controls over the other face's, a caption reaching into its value box) may.
TEST(NarrowArrangement, ControlsApartInTheDesignStayApart) {
    for (const ControlLayout& a : Form1Controls) {
        for (const ControlLayout& b : Form1Controls) {
            if (&a != &b && !Overlap(a.place, b.place)) {
                EXPECT_FALSE(Overlap(NarrowPlace(a), NarrowPlace(b))) << a.name << " " << b.name;
            }
        }
    }
}

TEST(NarrowArrangement, StacksGridValuesOptionsAndButtons) {
    const char* topDown[] = {"Picture1(1)", "Picture1(0)", "Picture1(8)", "Label2",  "Label7",
                             "Option1",     "Option2",     "Option3",     "Command3"};
    for (std::size_t i = 1; i < std::size(topDown); ++i) {
        const TwipsRect above = NarrowPlaceOf(topDown[i - 1]);
        EXPECT_LE(above.top + above.height, NarrowPlaceOf(topDown[i]).top)
            << topDown[i - 1] << " above " << topDown[i];
    }
    // The grid keeps its shape: the parent 1200 twips right of offspring 4.
    EXPECT_EQ(NarrowPlaceOf("Picture1(0)").left - NarrowPlaceOf("Picture1(4)").left, 1200);
    EXPECT_EQ(NarrowPlaceOf("Command1").top, NarrowPlaceOf("Command3").top);
    EXPECT_EQ(NarrowPlaceOf("Command2").top, NarrowPlaceOf("Command3").top);
}

struct ArrangementCase {
    const char* screen;
    double width;
    double height;
    bool narrow;
    double factor;
};

class ArrangementChoice : public testing::TestWithParam<ArrangementCase> {};

// Expected factors worked out by hand: the designed area is 552.8 × 397.6
// pixels, the stacked one 329.6 × 668.8.
TEST_P(ArrangementChoice, DesignedWhereItFitsElseTheLargerOfTheTwo) {
    const ArrangementCase c = GetParam();
    const Arrangement arrangement = ArrangementFor(c.width, c.height);
    EXPECT_EQ(arrangement.narrow, c.narrow);
    EXPECT_NEAR(arrangement.factor, c.factor, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, ArrangementChoice,
                         testing::Values(ArrangementCase{"projector", 1280, 800, false, 2.012},
                                         // An upright iPad shows the design at more than its size.
                                         ArrangementCase{"tablet_upright", 768, 1024, false, 1.389},
                                         ArrangementCase{"phone_upright", 390, 780, true, 1.166},
                                         // Just too narrow, and stacking would show it no larger.
                                         ArrangementCase{"small_and_flat", 500, 300, false, 0.755},
                                         // 1280 × 1024 at 400 %: flat, so the design stays.
                                         ArrangementCase{"zoomed_400", 320, 256, false, 0.579}),
                         [](const testing::TestParamInfo<ArrangementCase>& info) {
                             return std::string(info.param.screen);
                         });

} // namespace
} // namespace farbsuche
