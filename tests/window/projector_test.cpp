// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a projector: the zoom takes the whole program along and never
// outgrows the screen, and "Vollbild" shows the client area as large as fits.
#include "tests/window/form1_driver.h"
#include "tests/window/main_window_driver.h"
#include "window/projector.h"
#include "window/status_line.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

TEST(FitFactor, TheLargestThatFitsOnCommonScreens) {
    // The client area is 8292 x 5964 twips, 552.8 x 397.6 pixels at 100 %; on
    // these screens its height decides: 800 / 397.6, 1080 / 397.6, 2160 / 397.6.
    struct Case {
        QSize screen;
        double factor;
    };
    const Case cases[] = {
        {{1280, 800}, 2.01207},
        {{1920, 1080}, 2.71630},
        {{3840, 2160}, 5.43260},
        {{1024, 1366}, 1.85239}, // a tablet upright: the width decides, 1024 / 552.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        EXPECT_NEAR(FitFactor(c.screen), c.factor, 0.00001);
    }
}

class Projector : public testing::ShownMainWindow<6100> {};

TEST_F(Projector, VollbildShowsTheClientAreaCentredAtTheFactorThatFitsAndEscLeavesIt) {
    const Form1 designed;
    const QSize screen = window.screen()->geometry().size();
    const double factor = FitFactor(screen);
    // The designed pixels at 100 % are rounded by up to half a pixel; scaled up,
    // so is that rounding.
    const double tolerance = 0.5 * factor + 1;
    Press(Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    EXPECT_FALSE(window.menuBar()->isVisible());
    EXPECT_NEAR(form.width(), designed.width() * factor, tolerance);
    EXPECT_NEAR(form.height(), designed.height() * factor, tolerance);
    const QPoint offset = form.mapTo(&window, QPoint(0, 0));
    EXPECT_NEAR(offset.x(), (screen.width() - form.width()) / 2, 1.0);
    EXPECT_NEAR(offset.y(), (screen.height() - form.height()) / 2, 1.0);
    for (const QWidget* control : designed.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect shown = testing::Find<QWidget>(form, control->objectName())->geometry();
        const QRect place = control->geometry();
        EXPECT_NEAR(shown.left(), place.left() * factor, tolerance);
        EXPECT_NEAR(shown.top(), place.top() * factor, tolerance);
        EXPECT_NEAR(shown.width(), place.width() * factor, tolerance);
        EXPECT_NEAR(shown.height(), place.height() * factor, tolerance);
    }
    // The search goes on in full screen.
    const int generation = form.Search().Generation();
    QTRY_COMPARE(window.size(), screen);
    testing::Click(form, testing::NextGenerationButton);
    EXPECT_EQ(form.Search().Generation(), generation + 1);

    Press(Qt::Key_Escape);
    QTRY_VERIFY(!window.isFullScreen());
    EXPECT_TRUE(window.menuBar()->isVisible());
    EXPECT_EQ(form.size(), designed.size());
    EXPECT_EQ(form.mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
}

TEST_F(Projector, TheZoomTakesTheMenusAndTheOtherWindowsAlong) {
    const double base = QApplication::font().pointSizeF();
    Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    ASSERT_EQ(window.ZoomPercent(), 150);
    EXPECT_NEAR(QApplication::font().pointSizeF(), base * 1.5, 0.01);
    EXPECT_NEAR(window.menuBar()->font().pointSizeF(), base * 1.5, 0.01);
    Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_NEAR(QApplication::font().pointSizeF(), base, 0.01);
}

// Runs only on the classroom screen of 1280 x 800, as its own CTest test.
class ClassroomScreen : public testing::ShownMainWindow<6200> {
protected:
    void SetUp() override {
        if (QGuiApplication::primaryScreen()->size() != QSize(1280, 800))
            GTEST_SKIP() << "needs the 1280 x 800 screen of window_tests_on_a_classroom_screen";
        ShownMainWindow::SetUp();
    }
};

TEST_F(ClassroomScreen, TheZoomStopsWhereTheWindowWouldLeaveTheScreenAndSaysWhy) {
    for (int press = 0; press < 5; ++press)
        Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // 150 % fits; 200 % would need 795 pixels of height for the client area alone.
    EXPECT_EQ(window.ZoomPercent(), 150);
    QAction* larger = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("&Größer"))
            larger = action;
    }
    ASSERT_NE(larger, nullptr);
    EXPECT_FALSE(larger->isEnabled());
    EXPECT_EQ(window.Status().Message(),
              QStringLiteral("Größer als 150 % passt das Fenster nicht auf den Bildschirm "
                             "(1280 × 800); „Vollbild“ (F11) nutzt ihn ganz."));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_TRUE(larger->isEnabled());
}

} // namespace
} // namespace farbsuche
