// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a projector: the zoom takes the whole program along and never
// outgrows the screen, and "Vollbild" shows the client area as large as fits.
#include "tests/window/form1_driver.h"
#include "tests/window/main_window_driver.h"
#include "window/answer_window.h"
#include "window/auto_stepper.h"
#include "window/compare_window.h"
#include "window/history_window.h"
#include "window/projector.h"
#include "window/status_line.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>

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

// Stepping and the scores make the status line two lines high: "Nächste
// Generation" stays whole above it, and leaving gives back the window as it was.
TEST_F(Projector, VollbildKeepsTheButtonAboveTheStatusLineAndGivesBackTheGeometry) {
    window.Stepper().SetInterval(60000); // nothing steps while the case runs
    const QRect before = window.geometry();
    Press(Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    QTRY_COMPARE(window.size(), window.screen()->geometry().size());
    Press(Qt::Key_F5);
    Press(QKeySequence(Qt::CTRL | Qt::Key_B));
    ASSERT_TRUE(window.Status().isVisible());
    QTest::qWait(50);
    const QWidget* next = testing::Find<QWidget>(form, testing::NextGenerationButton);
    const QRect button(next->mapTo(&window, QPoint(0, 0)), next->size());
    const QRect status(window.Status().mapTo(&window, QPoint(0, 0)), window.Status().size());
    EXPECT_TRUE(window.rect().contains(button));
    EXPECT_LE(button.bottom(), status.top());
    EXPECT_TRUE(window.Stepper().IsRunning());

    Press(Qt::Key_F5);
    Press(QKeySequence(Qt::CTRL | Qt::Key_B));
    Press(Qt::Key_F11);
    QTRY_VERIFY(!window.isFullScreen());
    QTRY_COMPARE(window.geometry(), before);
    // Zoomed after, the window stays on the screen.
    for (int step = 0; step < 3; ++step)
        Press(QKeySequence::ZoomIn);
    QTRY_VERIFY(window.screen()->availableGeometry().contains(window.geometry()));
}

TEST_F(Projector, EveryMenuKeyWorksInVollbildWhichGivesBackPlaceAndFocus) {
    window.move(100, 50);
    QTRY_COMPARE(window.pos(), QPoint(100, 50));
    QWidget* option = testing::Find<QWidget>(form, testing::SquaresOption);
    option->setFocus();
    Press(Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    EXPECT_EQ(QApplication::focusWidget(), option) << "the focus stays where it was";

    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            const QKeySequence keys = action->shortcut();
            // F11 leaves, and quitting is tried from another window below.
            if (keys.isEmpty() || keys == QKeySequence(Qt::Key_F11) || keys == QKeySequence::Quit)
                continue;
            SCOPED_TRACE(action->text().toStdString());
            QSignalSpy triggered(action, &QAction::triggered);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            action->setEnabled(true); // "Nächste Generation" waits on the found face
            Press(keys);
            EXPECT_EQ(triggered.count(), 1) << keys.toString().toStdString();
        }
    }
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.isFullScreen()) << "no key of the menus left Vollbild";

    option->setFocus();
    Press(Qt::Key_Escape);
    QTRY_VERIFY(!window.isFullScreen());
    QTRY_COMPARE(window.pos(), QPoint(100, 50));
    EXPECT_EQ(QApplication::focusWidget(), option);
}

TEST_F(Projector, EscAndCtrlWCloseTheOtherWindowsAndCtrlQQuitsFromThem) {
    QAction* quit = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q))
            quit = action;
    }
    ASSERT_NE(quit, nullptr);
    QSignalSpy quitting(quit, &QAction::triggered);
    const std::pair<const char*, QKeySequence> closings[] = {
        {"Esc", QKeySequence(Qt::Key_Escape)}, {"Ctrl+W", QKeySequence(Qt::CTRL | Qt::Key_W)}};
    for (const auto& [name, keys] : closings) {
        SCOPED_TRACE(name);
        window.activateWindow();
        Press(QKeySequence::HelpContents);
        QWidget* guide = window.findChild<QDialog*>();
        const std::vector<QWidget*> others = {&window.OpenHistory(), &window.OpenComparison(),
                                              guide};
        for (QWidget* other : others) {
            ASSERT_NE(other, nullptr);
            other->show();
            QApplication::setActiveWindow(other);
            ASSERT_EQ(QApplication::activeWindow(), other);
            SCOPED_TRACE(other->windowTitle().toStdString());
            QTest::keySequence(other, QKeySequence(Qt::CTRL | Qt::Key_Q));
            QTest::keySequence(other, keys);
            EXPECT_FALSE(other->isVisible());
        }
    }
    EXPECT_EQ(quitting.count(), 6) << "Ctrl+Q reached the quit action from every window";
}

// The evaluation's and the guide's keys reach their entries from every window.
TEST_F(Projector, TheMenuKeysWorkFromEveryWindowOfTheProgram) {
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_H),
                                 QKeySequence(Qt::CTRL | Qt::Key_M),
                                 QKeySequence(Qt::CTRL | Qt::Key_G), QKeySequence::HelpContents};
    QWidget* from[] = {&window.OpenHistory(), &window.OpenComparison(), &window.OpenAnswer()};
    for (QWidget* other : from) {
        SCOPED_TRACE(other->windowTitle().toStdString());
        for (const QKeySequence& key : keys) {
            SCOPED_TRACE(key.toString().toStdString());
            QAction* entry = nullptr;
            for (QAction* action : window.findChildren<QAction*>()) {
                if (action->shortcut() == key)
                    entry = action;
            }
            ASSERT_NE(entry, nullptr);
            QSignalSpy triggered(entry, &QAction::triggered);
            other->show();
            QApplication::setActiveWindow(other);
            ASSERT_EQ(QApplication::activeWindow(), other);
            QTest::keySequence(other, key);
            EXPECT_EQ(triggered.count(), 1);
        }
    }
}

TEST(SizeOnScreen, GrowsWithTheTextButStaysOnTheScreen) {
    struct Case {
        const char* name;
        double factor;
        QSize available, expected;
    };
    const Case cases[] = {
        {"as designed", 1.0, {1920, 1080}, {820, 560}},
        {"zoomed", 1.5, {1920, 1080}, {1230, 840}},
        {"wider than the screen", 1.5, {1024, 768}, {984, 688}},
        {"a desktop scale of 250 % on 1920 x 1080", 1.0, {768, 432}, {728, 352}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SizeOnScreen({820, 560}, c.factor, c.available), c.expected);
    }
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

// Runs only on the small screens of window_tests_on_small_screens, as their own
// CTest tests: 1920 x 1080 at a desktop scale of 250 %, 1024 x 768 at 150 %.
class SmallScreen : public testing::ShownMainWindow<6300> {
protected:
    void SetUp() override {
        if (QGuiApplication::primaryScreen()->availableGeometry().height() >= 600)
            GTEST_SKIP() << "needs a screen of window_tests_on_small_screens";
        ShownMainWindow::SetUp();
    }
};

// Where a widget lies on the screen.
QRect OnScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// Where the part of a widget that its window shows lies on the screen; a part
// scrolled out of view is not shown.
QRect ShownOnScreen(const QWidget& widget) {
    return widget.visibleRegion().boundingRect().translated(widget.mapToGlobal(QPoint(0, 0)));
}

TEST_F(SmallScreen, NoTextOfAnyWindowLiesOutsideTheScreenAtTheLargestZoom) {
    const QRect screen = window.screen()->availableGeometry();
    // The window measures the screen once its first frame is shown, when it
    // also sets its icon.
    QTRY_VERIFY(!window.windowIcon().isNull());
    // "Größer" as often as it is offered, and the scores with their note.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("&Größer")) {
            for (int press = 0; press < 6; ++press)
                action->trigger();
        }
        if (action->text() == QStringLiteral("&Bewertungen zeigen"))
            action->trigger();
    }
    CompareWindow& comparison = window.OpenComparison();
    comparison.SetSettings(20, 10, 4711);
    comparison.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!comparison.IsRunning(), 60000);
    window.OpenHistory();
    QApplication::setActiveWindow(&window);
    Press(QKeySequence::HelpContents);
    QApplication::processEvents();

    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->windowType() == Qt::Popup)
            continue;
        ++windows;
        SCOPED_TRACE(top->windowTitle().toStdString());
        EXPECT_TRUE(screen.contains(OnScreen(*top)))
            << "window at " << OnScreen(*top).x() << "," << OnScreen(*top).y() << " size "
            << top->width() << "x" << top->height();
        for (const QWidget* text : top->findChildren<QWidget*>()) {
            const bool holdsText = qobject_cast<const QLabel*>(text) ||
                                   qobject_cast<const QAbstractButton*>(text) ||
                                   qobject_cast<const QAbstractScrollArea*>(text);
            if (holdsText && text->isVisible()) {
                EXPECT_TRUE(screen.contains(ShownOnScreen(*text)))
                    << text->metaObject()->className() << " " << text->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(windows, 4) << "the lesson, Verlauf, Maße vergleichen and the guide";
}

} // namespace
} // namespace farbsuche
