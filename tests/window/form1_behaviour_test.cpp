// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_consistency.h"
#include "form1_driver.h"
#include "window/colour_display.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

namespace farbsuche {
namespace {

using testing::Background;
using testing::Click;
using testing::Find;
using testing::PaintedAt;
using testing::Panel;
using testing::PressUntilFound;
using testing::ShownForm;
using testing::WhatDisagrees;

// Drives a shown, searching window with clicks and checks what it offers and paints at each stage
// of a search: the fresh start, the searching face, the found face, restart and quitting. Shown
// reports whether a named control is visible. ExpectFreshSearch checks the values a new search
// opens with, plus full agreement between window and search. One test replays 600 random presses
// against a separate ColourSearch started from the same seeds and asserts equal generation, target
// and members after each press. Tests that end the window run the real event loop with a 30-second
// fail-safe.
bool Shown(const Form1& form, const char* name) {
    return Find<QWidget>(form, QString::fromLatin1(name))->isVisible();
}

// A fresh search opens at generation 1 with a mid-grey parent, shown both as the parent's text and
// as panel 0's background.
void ExpectFreshSearch(const Form1& form) {
    EXPECT_EQ(Find<QLabel>(form, "Label7")->text(), QStringLiteral("1"));
    EXPECT_EQ(Find<QLabel>(form, "Label4")->text(), QStringLiteral(" 128 /  128 /  128"));
    EXPECT_EQ(Background(Panel(form, 0)), QColor(128, 128, 128));
    EXPECT_EQ(WhatDisagrees(form), "");
}

using Form1Behaviour = ShownForm;
// Suites whose names start with "Scaled" run again at larger screen scales.
using ScaledPainting = ShownForm;

TEST_F(Form1Behaviour, OpensOnTheFirstGenerationOfAFreshSearch) {
    ExpectFreshSearch(form);
}

TEST_F(Form1Behaviour, WhileSearchingOnlyNextGenerationIsOffered) {
    EXPECT_TRUE(Shown(form, testing::NextGenerationButton));
    EXPECT_FALSE(Shown(form, testing::RestartButton));
    EXPECT_FALSE(Shown(form, testing::QuitButton));
    EXPECT_FALSE(Shown(form, "Label5"));
}

TEST(Form1Steps, EachOptionSelectsItsMeasureAndTheMeasureIsReadOnlyWhenBreeding) {
    // A model search, started from the same seeds and stepped by hand through the
    // whole run, must agree with the window after every press. The model keeps its
    // own scores, so a window that scores under the wrong measure selects another
    // parent sooner or later.
    std::uint64_t lastSeed = 0;
    // The source hands out 52000, 52001, … and records each value in lastSeed, so the model can
    // start from whichever seed the window drew last.
    Form1 form([&lastSeed, next = std::uint64_t{52000}]() mutable { return lastSeed = next++; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::pair<const char*, ScoreMeasure> options[] = {
        {testing::SumOption, ScoreMeasure::SumOfDifferences},
        {testing::SquaresOption, ScoreMeasure::SumOfSquares},
        {testing::ProductOption, ScoreMeasure::ProductOfDifferences},
    };
    ScoreMeasure selected = ScoreMeasure::SumOfDifferences; // Option1 when the window opens
    ColourSearch model;
    // Started from the seed the window used when it opened and bred once with the opening measure,
    // so it matches the window's first generation.
    model.StartSearch(lastSeed);
    model.Breed(selected);
    std::mt19937 choose(2024);
    for (int press = 0; press < 600; ++press) {
        // The fixed generator seed makes the sequence of options the same on every run.
        const auto& [option, measure] = options[choose() % 3];
        Click(form, option);
        selected = measure;
        // The model decides which button is pressed. Clicking Restart makes the window draw a new
        // seed first, so the model reads lastSeed only after the click.
        if (model.IsFound()) {
            Click(form, testing::RestartButton);
            model.StartSearch(lastSeed);
        } else {
            Click(form, testing::NextGenerationButton);
            model.SelectParent();
        }
        // Both branches breed with the measure selected just before the press.
        model.Breed(selected);
        ASSERT_EQ(form.Search().Generation(), model.Generation()) << "press " << press;
        ASSERT_EQ(form.Search().Target(), model.Target()) << "press " << press;
        for (int k = 0; k < ColourSearch::MemberCount; ++k)
            ASSERT_EQ(form.Search().Member(k), model.Member(k))
                << "press " << press << " member " << k;
        ASSERT_EQ(WhatDisagrees(form), "");
    }
}

TEST_F(Form1Behaviour, TheFoundFaceOffersRestartAndQuitInPlaceOfTheBottomRow) {
    PressUntilFound(form);
    EXPECT_EQ(WhatDisagrees(form), "");
    EXPECT_TRUE(Shown(form, "Label5"));
    EXPECT_FALSE(Shown(form, testing::NextGenerationButton));

    // The message is painted where the bottom row was.
    const QColor label5 = Background(Find<QLabel>(form, "Label5"));
    const QImage picture = form.grab().toImage();
    // Panel 7's centre lies in the hidden bottom row, so the pixel painted there must be Label5's
    // background.
    EXPECT_EQ(PaintedAt(form, picture, Panel(form, 7)->geometry().center()), label5);
}

TEST_F(Form1Behaviour, RestartBeginsAFreshSearch) {
    PressUntilFound(form);
    Click(form, testing::RestartButton);
    ExpectFreshSearch(form);
}

TEST_F(Form1Behaviour, ClicksOnHiddenButtonsDoNothing) {
    const ColourSearch before = form.Search();
    Click(form, testing::RestartButton); // hidden while searching
    Click(form, testing::QuitButton);
    // An unchanged generation and target, with the window still open, show that neither hidden
    // button acted.
    EXPECT_EQ(form.Search().Generation(), before.Generation());
    EXPECT_EQ(form.Search().Target(), before.Target());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ScaledPainting, WhatIsPaintedIsTheSearchsColours) {
    Click(form, testing::NextGenerationButton);
    const QImage picture = form.grab().toImage();
    const ColourSearch& search = form.Search();
    // The point (2, 2) lies on the window's own background, which shows the target colour.
    EXPECT_EQ(PaintedAt(form, picture, {2, 2}), PanelColour(search.Target()));
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        if (Panel(form, k)->isVisible()) { // the found face hides the bottom row
            EXPECT_EQ(PaintedAt(form, picture, Panel(form, k)->geometry().center()),
                      PanelColour(search.Member(k)))
                << "panel " << k;
        }
    }
    // The parent's border is drawn in the text colour.
    EXPECT_EQ(PaintedAt(form, picture, Panel(form, 0)->geometry().topLeft() + QPoint(20, 0)),
              QApplication::palette().color(QPalette::WindowText));
}

TEST_F(Form1Behaviour, QuitEndsTheEventLoop) {
    QTimer::singleShot(0, &form, [this] {
        PressUntilFound(form);
        Click(form, testing::QuitButton);
    });
    QTimer failSafe;
    // Exits with 1 after 30 seconds, so a window that never quits fails the check instead of
    // blocking the run.
    failSafe.callOnTimeout([] { QCoreApplication::exit(1); });
    failSafe.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(Form1Behaviour, ClosingTheWindowEndsTheEventLoop) {
    // Closing the form must make exec return 0.
    QTimer::singleShot(0, &form, [this] { form.close(); });
    QTimer failSafe;
    failSafe.callOnTimeout([] { QCoreApplication::exit(1); });
    failSafe.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace farbsuche
