// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A storm of random user actions on the window: clicks wherever controls are or
// were, option changes, restarts, keys. After each one, what the window shows
// must agree with its search.
#include "form1_consistency.h"
#include "form1_driver.h"
#include "layout/form1_layout.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace farbsuche {
namespace {

using testing::ClickAt;
using testing::ShownForm;
using testing::WhatDisagrees;

using Form1Storm = ShownForm;

TEST_F(Form1Storm, TwentyThousandRandomActionsNeverLeaveTheWindowDisagreeingWithItsSearch) {
    constexpr unsigned Seed = 4711;
    constexpr int Actions = 20000;
    std::cout << "storm seed " << Seed << ", " << Actions << " actions\n";
    std::mt19937 chance(Seed);
    auto pick = [&](int count) { return static_cast<int>(chance() % count); };
    auto placeOf = [&](const char* name) {
        return form.findChild<QWidget*>(QString::fromLatin1(name))->geometry().center();
    };
    const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Left,
                            Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Return};
    const char* options[] = {testing::SumOption, testing::SquaresOption, testing::ProductOption};
    int found = 0, restarts = 0;

    for (int action = 0; action < Actions; ++action) {
        const bool wasFound = form.Search().IsFound();
        const int generation = form.Search().Generation();
        const int roll = pick(100);
        if (roll < 45) {
            ClickAt(
                form,
                placeOf(
                    testing::NextGenerationButton)); // "Nächste Generation", or the space it leaves
        } else if (roll < 55) {
            // The sum of differences finds its colour soonest, so it gets the most turns.
            ClickAt(form, placeOf(options[pick(10) < 6 ? 0 : 1 + pick(2)]));
        } else if (roll < 65) {
            ClickAt(form, placeOf(testing::RestartButton));
        } else if (roll < 68) {
            ClickAt(form, placeOf(testing::QuitButton));
        } else if (roll < 85) {
            ClickAt(form, QPoint(pick(form.width()), pick(form.height())));
        } else if (QWidget* focus = QApplication::focusWidget()) {
            QTest::keyClick(focus, keys[pick(std::size(keys))]);
        }
        found += !wasFound && form.Search().IsFound();
        restarts += form.Search().Generation() == 1 && generation != 0 && wasFound;
        ASSERT_EQ(WhatDisagrees(form), "") << "after action " << action << ", seed " << Seed;
        ASSERT_TRUE(form.isVisible()) << "after action " << action;
    }
    std::cout << "colours found " << found << " times, restarted " << restarts << " times\n";
    EXPECT_GT(found, 100);
    EXPECT_GT(restarts, 100);
}

} // namespace
} // namespace farbsuche
