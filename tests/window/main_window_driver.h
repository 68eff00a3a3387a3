// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1_driver.h"
#include "window/main_window.h"

#include <QKeySequence>

namespace farbsuche::testing {

// The program's window, shown, active, searching, its searches seeded from
// firstSeed on so that every run sees the same ones.
template <int FirstSeed> class ShownMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        RestartUntilSearching(form);
    }

    // Presses keys as a person would, with the window active.
    void Press(const QKeySequence& keys) { QTest::keySequence(&window, keys); }

    MainWindow window{ReplayedStartValues(FirstSeed)};
    Form1& form = window.Form();
};

} // namespace farbsuche::testing
