// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/form1.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

// Lets GoogleTest print Qt strings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace farbsuche::testing {

// The designed controls by what they do; their names follow the design.
inline constexpr char RestartButton[] = "Command1";
inline constexpr char QuitButton[] = "Command2";
inline constexpr char NextGenerationButton[] = "Command3";
inline constexpr char SumOption[] = "Option1";
inline constexpr char SquaresOption[] = "Option2";
inline constexpr char ProductOption[] = "Option3";

// Start values for Form1: first, first + 1, … for its starts, so that every
// run of a test sees the same searches.
inline Form1::StartValueSource ReplayedStartValues(std::uint64_t first) {
    return [next = first]() mutable { return next++; };
}

// The first start value whose target lies 62 or more from mid-grey in every
// channel: under the product, no member of a search started there scores below
// 100000 (each difference stays at least 47, and 47³ > 100000).
inline std::uint64_t StartValueOfAFarTarget() {
    for (std::uint64_t value = 0;; ++value) {
        ColourSearch search;
        search.StartSearch(value);
        const RgbTriple t = search.Target();
        if (std::abs(t.Red - 128) >= 62 && std::abs(t.Green - 128) >= 62 &&
            std::abs(t.Blue - 128) >= 62)
            return value;
    }
}

// Finds a control of the window by its object name.
template <class Control> Control* Find(const Form1& form, const QString& name) {
    auto* control = form.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
    return control;
}

// The colour a control fills its background with.
inline QColor Background(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

inline QFrame* Panel(const Form1& form, int k) {
    return Find<QFrame>(form, QStringLiteral("Picture1(%1)").arg(k));
}

// Clicks the window where a person would, so the click reaches whatever control
// is visible at that place.
inline void ClickAt(Form1& form, QPoint position) {
    QWidget* top = form.window(); // the form itself, or the window it sits in
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, form.mapTo(top, position));
}

inline void Click(Form1& form, const QString& name) {
    ClickAt(form, Find<QWidget>(form, name)->geometry().center());
}

// Presses "Nächste Generation" until the search is found or limit presses are spent.
inline void PressUntilFound(Form1& form, int limit = 5000) {
    for (int press = 0; press < limit && !form.Search().IsFound(); ++press)
        Click(form, NextGenerationButton);
    ASSERT_TRUE(form.Search().IsFound());
}

// The colour that image, grabbed from form, shows at a point given in the form's
// own coordinates, whatever the screen's scale.
inline QColor PaintedAt(const Form1& form, const QImage& image, QPoint point) {
    const double scale = form.devicePixelRatioF();
    return image.pixelColor(static_cast<int>(point.x() * scale),
                            static_cast<int>(point.y() * scale));
}

// Presses "Neustart" until the window is searching; a target close enough to
// mid-grey is found at once, about once in a thousand starts.
inline void RestartUntilSearching(Form1& form) {
    for (int restart = 0; restart < 100 && form.Search().IsFound(); ++restart)
        Click(form, RestartButton);
    ASSERT_FALSE(form.Search().IsFound());
}

// A shown, exposed window that is searching, as a person usually first sees it.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        RestartUntilSearching(form);
    }

    Form1 form{ReplayedStartValues(30000)};
};

} // namespace farbsuche::testing
