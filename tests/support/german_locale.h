// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <clocale>

namespace farbsuche::testing {

// Runs a test under de_DE.UTF-8, the locale of our users' desktops, and back in
// the C locale afterwards; skipped where that locale is not generated.
class UnderGermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated here (scripts/setup does it)";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

} // namespace farbsuche::testing
