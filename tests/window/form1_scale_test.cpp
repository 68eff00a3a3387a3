// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the painted window at whatever scale it runs; CTest runs these at the
// scale factors 1, 1.5 and 2.
#include "form1_driver.h"
#include "window/colour_display.h"

#include <QImage>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace farbsuche {
namespace {

using testing::Panel;
using testing::ShownForm;

// Suites whose names start with "Scaled" run again at larger screen scales.
using ScaledWindow = ShownForm;

// The length of the run of colour along the row y of image that starts at x.
int RunLength(const QImage& image, int x, int y, const QColor& colour) {
    int length = 0;
    while (x + length < image.width() && image.pixelColor(x + length, y) == colour)
        ++length;
    return length;
}

TEST_F(ScaledWindow, TheWholeWindowScalesEvenly) {
    const double scale = form.devicePixelRatioF();
    const QImage image = form.grab().toImage();
    EXPECT_EQ(image.width(), std::lround(form.width() * scale));
    EXPECT_EQ(image.height(), std::lround(form.height() * scale));

    const QColor background = PanelColour(form.Search().Target());
    EXPECT_EQ(image.pixelColor(3, 3), background);
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), background);

    for (int k = 1; k < ColourSearch::MemberCount; ++k) {
        if (!Panel(form, k)->isVisible())
            continue; // the found face hides the bottom row
        SCOPED_TRACE(::testing::Message() << "panel " << k << " at scale " << scale);
        const QRect place = Panel(form, k)->geometry();
        const QColor colour = PanelColour(form.Search().Member(k));
        const int left = static_cast<int>(std::ceil(place.left() * scale));
        const int middle = static_cast<int>((place.top() + place.height() / 2.0) * scale);
        EXPECT_NEAR(RunLength(image, left, middle, colour), place.width() * scale, 1.0);
        // The gap to the next column shows the background.
        EXPECT_EQ(image.pixelColor(static_cast<int>((place.right() + 5) * scale), middle),
                  background);
    }
}

TEST_F(ScaledWindow, OptionCirclesLieWhollyInsideTheirStrips) {
    for (const char* name : {testing::SumOption, testing::SquaresOption, testing::ProductOption}) {
        SCOPED_TRACE(name);
        auto* option = testing::Find<QRadioButton>(form, QString::fromLatin1(name));
        const QImage image = option->grab().toImage();
        const QColor strip = option->palette().color(QPalette::Window);
        // The first column is the strip's own colour from top to bottom: nothing
        // of the circle's ring reaches the edge.
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(image.pixelColor(0, y), strip) << "at y = " << y;
        // The circle is drawn just beside it: its ring crosses the middle row.
        const int middle = image.height() / 2;
        EXPECT_LT(RunLength(image, 0, middle, strip), 6 * option->devicePixelRatioF());
    }
}

} // namespace
} // namespace farbsuche
