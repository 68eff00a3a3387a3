// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar around the window, driven by real key presses and clicks: the
// client area stays as designed, and every menu entry does what it says.
#include "form1_consistency.h"
#include "form1_driver.h"
#include "main_window_driver.h"
#include "window/announcer.h"
#include "window/auto_stepper.h"
#include "window/colour_display.h"
#include "window/focus_ring.h"
#include "window/history_window.h"
#include "window/score_badge.h"
#include "window/score_overlay.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

namespace farbsuche {
namespace {

using testing::Click;
using testing::Panel;

// Fixture for every test in this file: the window is shown and searching, and its searches are
// seeded from 1000 on, so each test meets the same colours and the same number of presses to a
// find.
class MainWindowTest : public testing::ShownMainWindow<1000> {
protected:
    // Finds a menu entry by its text with the access-key ampersands removed, so "Nächste
    // Generation" matches "&Nächste Generation". The first action whose text matches is returned.
    QAction* Action(const QString& text) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text().remove(QLatin1Char('&')) == text)
                return action;
        }
        // A non-fatal failure: the test goes on, and the caller gets a null pointer.
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    // Panel k's score badge, found as the first ScoreBadge below that panel, or null if the panel
    // has none.
    ScoreBadge* Badge(int k) { return Panel(form, k)->findChild<ScoreBadge*>(); }
};

// The scores written out from their definitions, apart from the search's own code.
int ExpectedScore(int measureIndex, RgbTriple c, RgbTriple t) {
    // Differences are taken colour minus target. For example, c = (10, 20, 30) and t = (13, 18,
    // 30) give dr = -3, dg = 2 and db = 0, so the sum is 5, the squares give 13 and the product
    // gives 0.
    const int dr = c.Red - t.Red, dg = c.Green - t.Green, db = c.Blue - t.Blue;
    // Indices 0, 1 and 2 follow the order of the options in the scores test: sum, squares,
    // product. Any other index falls to the product.
    switch (measureIndex) {
    case 0:
        return std::abs(dr) + std::abs(dg) + std::abs(db);
    case 1:
        return dr * dr + dg * dg + db * db;
    default:
        return std::abs(dr * dg * db);
    }
}

TEST_F(MainWindowTest, StartsWithTheClientAreaAsDesignedBelowTheMenuAndEverythingNewOff) {
    // A freshly built Form1 carries the designed sizes and places, and serves as the reference.
    const Form1 designed;
    const int menuHeight = window.menuBar()->height();
    // The client area sits directly under the menu bar, at its designed size, with no margin.
    EXPECT_EQ(form.geometry(), QRect(QPoint(0, menuHeight), designed.size()));
    EXPECT_EQ(window.size(), QSize(designed.width(), designed.height() + menuHeight));
    // Pins the designed size itself, so a change to the form's design fails here and not only in
    // comparisons.
    EXPECT_EQ(form.size(), QSize(553, 398));
    // Only direct children are compared, and each is matched to its counterpart by object name.
    for (const QWidget* control : designed.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(testing::Find<QWidget>(form, control->objectName())->geometry(),
                  control->geometry());
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Suche die schlechteste STRATEGIE !"));
    EXPECT_FALSE(window.Overlay().IsShown());
    EXPECT_FALSE(Badge(0)->isVisible());
    EXPECT_FALSE(window.Stepper().IsRunning());
    EXPECT_EQ(window.ZoomPercent(), 100);
    // The expected texts keep their ampersands, so the access keys of the menu bar are checked as
    // well.
    const QStringList menus = {QStringLiteral("&Suche"), QStringLiteral("&Ansicht"),
                               QStringLiteral("A&uswertung"), QStringLiteral("&Hilfe")};
    QStringList shown;
    for (QAction* menu : window.menuBar()->actions())
        shown << menu->text();
    EXPECT_EQ(shown, menus);
}

// One zoom scenario: a trace name, the key presses made after a reset to 100 %, and the percentage
// they must reach.
struct ZoomCase {
    const char* name;
    std::vector<QKeySequence> presses;
    int percent;
};

TEST_F(MainWindowTest, ZoomScalesEveryPlaceSizeAndFontByOneFactor) {
    const Form1 designed;
    const QKeySequence grow(Qt::CTRL | Qt::Key_Plus), shrink(Qt::CTRL | Qt::Key_Minus),
        equal(Qt::CTRL | Qt::Key_Equal), original(Qt::CTRL | Qt::Key_0);
    // Each step is 25 %, clamped to 75..300. For example, "up and down" goes 100 → 125 → 150 →
    // 125, and seven steps up stop at 300.
    const ZoomCase cases[] = {
        {"one step up", {grow}, 125},
        {"Ctrl+= grows too", {equal, equal}, 150},
        {"three steps", {grow, grow, grow}, 200},
        {"four steps", {grow, grow, grow, grow}, 250},
        {"five steps", {grow, grow, grow, grow, grow}, 300},
        {"no further than 300", {grow, grow, grow, grow, grow, grow, grow}, 300},
        {"up and down", {grow, grow, shrink}, 125},
        {"one step down, for a small screen", {shrink}, 75},
        {"no smaller than 75", {shrink, shrink, shrink}, 75},
        {"back to the original", {grow, grow, grow, original}, 100},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets to 100 % first, so each case starts from the same zoom, whatever the previous
        // case left.
        Press(original);
        for (const QKeySequence& keys : c.presses)
            Press(keys);
        ASSERT_EQ(window.ZoomPercent(), c.percent);
        // For example, 125 gives 1.25, so the designed width of 553 must become 691.25, give or
        // take a pixel.
        const double factor = c.percent / 100.0;
        EXPECT_NEAR(form.width(), designed.width() * factor, 1.0);
        EXPECT_NEAR(form.height(), designed.height() * factor, 1.0);
        // 13.8 pt is the form's font at 100 %; at 150 % it must be 20.7 pt.
        EXPECT_NEAR(form.font().pointSizeF(), 13.8 * factor, 0.01);
        // Lets the window follow the form's new size before the window's own size is compared.
        QApplication::processEvents();
        EXPECT_EQ(window.size(), QSize(form.width(), form.height() + window.menuBar()->height()));
        for (const QWidget* control : designed.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(control->objectName().toStdString());
            const QWidget* shown = testing::Find<QWidget>(form, control->objectName());
            EXPECT_NEAR(shown->font().pointSizeF(), control->font().pointSizeF() * factor, 0.01);
            const QRect zoomed = shown->geometry();
            const QRect place = control->geometry();
            EXPECT_NEAR(zoomed.left(), place.left() * factor, 1.0);
            EXPECT_NEAR(zoomed.top(), place.top() * factor, 1.0);
            EXPECT_NEAR(zoomed.width(), place.width() * factor, 1.0);
            EXPECT_NEAR(zoomed.height(), place.height() * factor, 1.0);
        }
    }
}

TEST_F(MainWindowTest, ShownScoresAreTheMeasuresOwnAndTheMarkIsTheNextParent) {
    // Ctrl+B toggles the score overlay on here and, at the end of the test, off again.
    Press(QKeySequence(Qt::CTRL | Qt::Key_B));
    ASSERT_TRUE(window.Overlay().IsShown());
    const char* options[] = {testing::SumOption, testing::SquaresOption, testing::ProductOption};
    // Before any breeding the badges count by the first measure. After that they show the measure
    // that was chosen when "Nächste Generation" was last pressed.
    int measureOfLastBreeding = 0;
    // Each measure in turn, and a switch before every second press: the marks keep
    // to the scores of the last breeding until the next press.
    for (int round = 0; round < 12 && !form.Search().IsFound(); ++round) {
        // Cycles sum, squares, product, so the measure changes on every round.
        const int chosen = round % 3;
        Click(form, QString::fromLatin1(options[chosen]));
        const ColourSearch& search = form.Search();
        // -1 means no marked member has been seen yet. Exactly one member may be marked.
        int marked = -1;
        for (int k = 0; k < ColourSearch::MemberCount; ++k) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", member " << k);
            ASSERT_TRUE(Badge(k)->isVisible());
            EXPECT_EQ(Badge(k)->Score(),
                      ExpectedScore(measureOfLastBreeding, search.Member(k), search.Target()));
            if (Badge(k)->IsWinner()) {
                EXPECT_EQ(marked, -1) << "two members marked";
                marked = k;
            }
            const QColor panel = Panel(form, k)->palette().color(QPalette::Window);
            // The text colour picked for each panel must reach a contrast ratio of at least 4.5
            // against that panel.
            EXPECT_GE(ContrastRatio(ReadableOn(panel), panel), 4.5);
        }
        ASSERT_NE(marked, -1);
        // Taken before the press, because the press replaces the members.
        const RgbTriple markedColour = search.Member(marked);
        Click(form, testing::NextGenerationButton);
        measureOfLastBreeding = chosen;
        // The marked member comes back as member 0 of the next generation, which shows that the
        // mark names the parent.
        EXPECT_EQ(form.Search().Member(0), markedColour) << "round " << round;
    }
    Press(QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_FALSE(Badge(0)->isVisible());
}

TEST_F(MainWindowTest, AutomaticSteppingAdvancesAndStopsOnFound) {
    // A 1 ms interval lets the stepping reach a find within the 20 s wait below.
    window.Stepper().SetInterval(1);
    Press(Qt::Key_F5);
    ASSERT_TRUE(window.Stepper().IsRunning());
    EXPECT_TRUE(Action(QStringLiteral("Automatisch weiter"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(form.Search().IsFound(), 20000);
    // More than one generation shows that the stepping really advanced, and not only that the
    // first search was found.
    EXPECT_GT(form.Search().Generation(), 1);
    // Once found, the stepper stops by itself and unticks its menu entry.
    EXPECT_FALSE(window.Stepper().IsRunning());
    EXPECT_FALSE(Action(QStringLiteral("Automatisch weiter"))->isChecked());
    // An empty string means no disagreement was found between the form's parts.
    EXPECT_EQ(testing::WhatDisagrees(form), "");
}

TEST_F(MainWindowTest, AutomaticSteppingStopsWhenTheUserTakesOverAndOnlyThen) {
    struct Case {
        const char* name;
        std::function<void()> event;
        bool stops;
    };
    // The history window is opened once, before the cases, so that clicking into it can be one of
    // them; activating the main window gives the key presses back to it.
    HistoryWindow& history = window.OpenHistory();
    window.activateWindow();
    const Case cases[] = {
        {"click on a panel", [&] { testing::ClickAt(form, Panel(form, 4)->geometry().center()); },
         true},
        {"click on an option", [&] { Click(form, testing::SquaresOption); }, true},
        {"a key in the window", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
         true},
        {"F5 again", [&] { Press(Qt::Key_F5); }, true},
        {"the menu entry", [&] { Action(QStringLiteral("Automatisch weiter"))->trigger(); }, true},
        {"Neue Farbe", [&] { Press(QKeySequence::New); }, true},
        {"a click in Verlauf",
         [&] { QTest::mouseClick(&history, Qt::LeftButton, {}, history.rect().center()); }, false},
        {"opening a menu with the mouse",
         [&] {
             // Index 1 is the second menu of the bar, "&Ansicht".
             QMenuBar* bar = window.menuBar();
             QTest::mouseClick(bar, Qt::LeftButton, {},
                               bar->actionGeometry(bar->actions().at(1)).center());
             // A fatal assertion inside the lambda leaves only the lambda, not the test.
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             // Closes the opened menu so that the following key presses reach the window again.
             QApplication::activePopupWidget()->close();
         },
         false},
        {"Alt alone, which only opens the menu bar",
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt); }, false},
        {"showing the scores", [&] { Press(QKeySequence(Qt::CTRL | Qt::Key_B)); }, false},
        {"zooming", [&] { Press(QKeySequence(Qt::CTRL | Qt::Key_Plus)); }, false},
    };
    window.Stepper().SetInterval(60000); // nothing steps while the case runs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a fresh running search, because F5 on a found colour starts nothing.
        testing::RestartUntilSearching(form);
        window.activateWindow();
        Press(Qt::Key_F5);
        ASSERT_TRUE(window.Stepper().IsRunning());
        c.event();
        EXPECT_EQ(window.Stepper().IsRunning(), !c.stops);
        EXPECT_EQ(Action(QStringLiteral("Automatisch weiter"))->isChecked(), !c.stops);
        // Stops the stepper whatever the case did, so the next case's F5 starts it again and does
        // not toggle it off.
        window.Stepper().SetRunning(false);
    }
}

// On a found colour, F5 leaves both the stepper and its entry off. After a restart a single F5 is
// then enough.
TEST_F(MainWindowTest, F5OnTheFoundFaceLeavesNothingTickedAndTheNextSearchStartsAtOnce) {
    testing::PressUntilFound(form);
    Press(Qt::Key_F5);
    EXPECT_FALSE(window.Stepper().IsRunning());
    EXPECT_FALSE(Action(QStringLiteral("Automatisch weiter"))->isChecked());
    testing::RestartUntilSearching(form);
    Press(Qt::Key_F5);
    EXPECT_TRUE(window.Stepper().IsRunning()) << "one F5 starts the next search";
    EXPECT_TRUE(Action(QStringLiteral("Automatisch weiter"))->isChecked());
}

TEST_F(MainWindowTest, SearchMenuStepsRestartsAndOffersNextGenerationOnlyWhileSearching) {
    QAction* next = Action(QStringLiteral("Nächste Generation"));
    ASSERT_TRUE(next->isEnabled());
    const int generation = form.Search().Generation();
    // Triggering the entry directly steps exactly one generation.
    next->trigger();
    EXPECT_EQ(form.Search().Generation(), generation + 1);

    testing::PressUntilFound(form);
    // Once the colour is found, stepping is no longer offered.
    EXPECT_FALSE(next->isEnabled());
    Press(QKeySequence::New);
    // "Neue Farbe" begins a new search at generation 1.
    EXPECT_EQ(form.Search().Generation(), 1);
    // Written against IsFound rather than true, in case the new search is found at once.
    EXPECT_EQ(next->isEnabled(), !form.Search().IsFound());
    EXPECT_EQ(testing::WhatDisagrees(form), "");
}

TEST_F(MainWindowTest, NoTwoEntriesOfOneMenuShareAnAccessKey) {
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        SCOPED_TRACE(menu->title().toStdString());
        QStringList keys;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // For "&Suche" this gives Alt+S; for a text without an ampersand it gives an empty
            // string, which fails the line below.
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            EXPECT_FALSE(key.isEmpty()) << action->text().toStdString() << " has no access key";
            EXPECT_FALSE(keys.contains(key))
                << action->text().toStdString() << " repeats " << key.toStdString();
            keys << key;
        }
    }
    QStringList bar;
    for (const QAction* action : window.menuBar()->actions())
        bar << QKeySequence::mnemonic(action->text()).toString();
    // removeDuplicates returns how many entries it dropped; 0 means every menu of the bar has its
    // own key.
    EXPECT_EQ(bar.removeDuplicates(), 0) << bar.join(' ').toStdString();
}

TEST_F(MainWindowTest, EveryGenerationIsAnnouncedAndTheFindMovesTheFocusToRestart) {
    // The sum distance between member 0 and the target, the number the announcements quote.
    auto distance = [this] {
        const RgbTriple p = form.Search().Member(0), t = form.Search().Target();
        return std::abs(p.Red - t.Red) + std::abs(p.Green - t.Green) + std::abs(p.Blue - t.Blue);
    };
    // The fixture's searches are fixed: the first three presses leave this one running.
    for (int press = 0; press < 2; ++press) {
        Click(form, testing::NextGenerationButton);
        ASSERT_FALSE(form.Search().IsFound()) << "press " << press;
        EXPECT_EQ(window.Announcements().Message(), QStringLiteral("Generation %1, Abstand %2.")
                                                        .arg(form.Search().Generation())
                                                        .arg(distance()));
    }
    // With the scores shown, each announcement also names the best score.
    Press(QKeySequence(Qt::CTRL | Qt::Key_B));
    Click(form, testing::NextGenerationButton);
    ASSERT_FALSE(form.Search().IsFound());
    EXPECT_TRUE(window.Announcements().Message().contains(QStringLiteral("Beste Bewertung")))
        << window.Announcements().Message().toStdString();
    testing::PressUntilFound(form);
    // Checks only the start, because more text may follow the announcement of the find.
    EXPECT_TRUE(window.Announcements().Message().startsWith(
        QStringLiteral("Die Farbe ist genügend genau gefunden. Generation %1, Abstand %2.")
            .arg(form.Search().Generation())
            .arg(distance())));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // After a find the focus moves to the restart button, and a restart moves it back to "Nächste
    // Generation".
    EXPECT_EQ(QApplication::focusWidget()->objectName(), testing::RestartButton);
    Click(form, testing::RestartButton);
    ASSERT_FALSE(form.Search().IsFound()) << "the next of the fixture's searches runs";
    EXPECT_EQ(QApplication::focusWidget()->objectName(), testing::NextGenerationButton);
}

TEST_F(MainWindowTest, TheFocusRingStandsOutFromTheControlAndTheBackground) {
    const FocusRing* ring = window.findChild<FocusRing*>();
    ASSERT_NE(ring, nullptr);
    // From the first frame: the window opens with the focus on its main button.
    ASSERT_NE(ring->Target(), nullptr);
    EXPECT_EQ(ring->Target()->objectName(), testing::NextGenerationButton);
    EXPECT_TRUE(ring->isVisible());
    // Covers both a button and an option button.
    for (const char* control : {testing::NextGenerationButton, testing::SumOption}) {
        SCOPED_TRACE(control);
        testing::Find<QWidget>(form, QString::fromLatin1(control))->setFocus();
        ASSERT_EQ(ring->Target()->objectName(), QString::fromLatin1(control));
        const QImage image = form.grab().toImage();
        const QRect place = ring->Target()->geometry();
        // The window behind the controls is painted in the panel colour of the target.
        const QColor background = PanelColour(form.Search().Target());
        const QColor face = ring->Target()->palette().color(QPalette::Button);
        // Measured from the middle of the control's left edge: 4 px out is the outer band and 2 px
        // out the inner band, which fits the band width of 2 at 100 %.
        const QPoint middleLeft(place.left(), place.center().y());
        // Outside in: the outer band against the window, the inner band against the control.
        const QColor outer = testing::PaintedAt(form, image, middleLeft - QPoint(4, 0));
        const QColor inner = testing::PaintedAt(form, image, middleLeft - QPoint(2, 0));
        // The outer band must reach 4.5 against the background; the inner band must reach 3.0
        // against the control's face.
        EXPECT_GE(ContrastRatio(outer, background), 4.5);
        EXPECT_GE(ContrastRatio(inner, face), 3.0);
    }
}

// On a projector the ring's bands grow with the text, in every window.
TEST_F(MainWindowTest, TheFocusRingGrowsWithTheZoomInEveryWindow) {
    HistoryWindow& history = window.OpenHistory();
    // The rings of the main window and of the history window, so that the zoom is shown to reach
    // other windows too.
    const FocusRing* rings[] = {window.findChild<FocusRing*>(), history.findChild<FocusRing*>()};
    const int before[] = {rings[0]->Band(), rings[1]->Band()};
    EXPECT_EQ(before[0], 2);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Five steps of 25 % take 100 % to 300 %.
    for (int step = 0; step < 5; ++step)
        Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    ASSERT_EQ(window.ZoomPercent(), 300);
    QApplication::processEvents(); // the windows hear of the larger text
    for (int i : {0, 1})
        EXPECT_GE(rings[i]->Band(), 2 * before[i]) << "window " << i;
    const QRect around = rings[0]->Target()->geometry();
    const int band = rings[0]->Band();
    // The ring reaches two bands beyond its target on every side. For example, a band of 6 puts
    // the ring 12 px outside the control.
    EXPECT_EQ(rings[0]->geometry(), around.adjusted(-2 * band, -2 * band, 2 * band, 2 * band));
}

// A label set close to its field, as a form lays it out at a large zoom: the
// ring around the field leaves the label's words as they are, and still
// shows on the field's other sides.
TEST(FocusRing, LeavesTheWordsBesideTheControlAsTheyAre) {
    QWidget area;
    // The ampersand gives the label an access key; as the field's buddy, the label hands the focus
    // to the field.
    auto* label = new QLabel(QStringLiteral("Start&wert:"), &area);
    auto* field = new QLineEdit(&area);
    label->setBuddy(field);
    auto* row = new QHBoxLayout(&area);
    // No spacing puts the label flush against the field, so the ring must overlap the label, as
    // the assertion below demands.
    row->setSpacing(0);
    row->addWidget(label);
    row->addWidget(field);
    const FocusRing* ring = new FocusRing(area);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    field->setFocus();
    // Waits, because the ring learns of the focus change through events.
    QTRY_COMPARE(ring->Target(), field);
    const QRect words(label->mapTo(&area, QPoint(0, 0)), label->size());
    ASSERT_TRUE(ring->geometry().intersects(words)) << "the ring reaches the label";
    // A strip under the field, two bands high, where the ring must show.
    const QRect below(field->geometry().left(), field->geometry().bottom() + 1, field->width(),
                      2 * ring->Band());
    const QImage withRing = area.grab().toImage();
    // The ring is held as a const pointer, so hiding it needs the cast. Hidden, it gives the
    // reference image.
    const_cast<FocusRing*>(ring)->hide();
    const QImage withoutRing = area.grab().toImage();
    // Every pixel of the words' ink, as drawn without the ring, is drawn so with it.
    int ink = 0;
    for (int y = words.top(); y <= words.bottom(); ++y) {
        for (int x = words.left(); x <= words.right(); ++x) {
            // Pixels lighter than grey 160 count as background and are skipped; the darker ones
            // are the words' ink.
            if (qGray(withoutRing.pixel(x, y)) > 160)
                continue;
            ++ink;
            ASSERT_EQ(withRing.pixel(x, y), withoutRing.pixel(x, y))
                << "covered at " << x << ", " << y;
        }
    }
    // More than 20 ink pixels show that the comparison above checked real text.
    EXPECT_GT(ink, 20) << "the words are drawn";
    // The strip differs between the two images, so the ring is drawn below the field.
    EXPECT_NE(withRing.copy(below), withoutRing.copy(below)) << "no ring below the field";
}

TEST_F(MainWindowTest, TheWindowAndTheOnesItOpensCarryTheProgramIcon) {
    QTRY_VERIFY(!window.windowIcon().isNull()); // set once the first frame is painted
    // A null 32 px pixmap from a set icon means the SVG could not be drawn.
    EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull()) << "SVG icon support is missing";
    Press(QKeySequence::HelpContents);
    auto* guide = window.findChild<QDialog*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->windowIcon().pixmap(32, 32).isNull());
    guide->close();
}

// The overflow button's icon is loaded only when drawn, and then it is the one
// the desktop's style would have given.
TEST(MenuBarOverflow, TheButtonShowsTheStylesOwnIcon) {
    QMenuBar bar;
    for (const char* title : {"Suche", "Ansicht", "Auswertung", "Hilfe"})
        bar.addMenu(QString::fromLatin1(title));
    // Half of the needed width forces the menu bar to hide menus behind its overflow button.
    bar.resize(bar.sizeHint().width() / 2, bar.sizeHint().height());
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Found by the object name Qt gives its extension button.
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    QTRY_VERIFY(overflow->isVisible());

    // The application's style must be a QProxyStyle; the expected icon comes from the style it
    // wraps.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QIcon expected =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QSize size = overflow->iconSize();
    ASSERT_FALSE(expected.pixmap(size).isNull());
    // Both the pixels and the size of the icon must match the base style's.
    EXPECT_EQ(overflow->icon().pixmap(size).toImage(), expected.pixmap(size).toImage());
    EXPECT_EQ(overflow->icon().actualSize(size), expected.actualSize(size));
}

TEST_F(MainWindowTest, HelpOpensTheGuideAndTheAboutBoxWithoutBlocking) {
    Press(QKeySequence::HelpContents);
    // The guide is taken as the first QDialog below the window.
    auto* guide = window.findChild<QDialog*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(guide->windowTitle().startsWith(QStringLiteral("Anleitung")));
    guide->close();

    Action(QStringLiteral("Über Farbsuche"))->trigger();
    QMessageBox* about = nullptr;
    // Keeps the last message box found, if several exist.
    for (auto* box : window.findChildren<QMessageBox*>())
        about = box;
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains(QStringLiteral("GPL-3.0-or-later")));
    // The box must quote the Qt version in use at run time.
    EXPECT_TRUE(about->text().contains(QString::fromLatin1(qVersion())));
    about->close();
}

TEST_F(MainWindowTest, ARandomStormWithTheMenuKeepsWindowAndScoresConsistent) {
    // A fixed seed makes every storm the same, so a failure can be replayed from the action number
    // it reports.
    constexpr unsigned Seed = 2026;
    std::mt19937 chance(Seed);
    // Maps the generator's output into 0..count-1 by modulo.
    auto pick = [&](int count) { return static_cast<int>(chance() % count); };
    const QKeySequence keys[] = {
        QKeySequence::New,          QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_B),
        QKeySequence::ZoomIn,       QKeySequence::ZoomOut,    QKeySequence(Qt::CTRL | Qt::Key_0),
        QKeySequence(Qt::Key_Space)};
    // "Nächste Generation" is listed three times, so it takes 3 in 7 of the clicks.
    const char* controls[] = {testing::NextGenerationButton, testing::NextGenerationButton,
                              testing::NextGenerationButton, testing::SumOption,
                              testing::SquaresOption,        testing::ProductOption,
                              testing::RestartButton};
    // A 1 ms interval lets the automatic stepping advance during the short waits below.
    window.Stepper().SetInterval(1);
    for (int action = 0; action < 3000; ++action) {
        // Half the actions are key presses and half are clicks on controls.
        if (pick(2) == 0)
            Press(keys[pick(std::size(keys))]);
        else
            Click(form, QString::fromLatin1(controls[pick(std::size(controls))]));
        // About one action in ten waits 2 ms, so that started stepping gets to run between
        // actions.
        if (pick(10) == 0)
            QTest::qWait(2); // lets the automatic stepping run
        ASSERT_EQ(testing::WhatDisagrees(form), "")
            << "after action " << action << ", seed " << Seed;
        // The framed panel shows the colour that the selection makes the parent.
        ColourSearch copy = form.Search();
        // Selects on a copy, so the real search stays untouched. Afterwards the copy's member 0 is
        // the chosen parent.
        copy.SelectParent();
        int framed = -1;
        for (int k = 0; k < ColourSearch::MemberCount; ++k) {
            // If several badges were marked, the last one decides.
            if (Badge(k)->IsWinner())
                framed = k;
        }
        ASSERT_NE(framed, -1) << "after action " << action;
        ASSERT_EQ(copy.Member(0), form.Search().Member(framed)) << "after action " << action;
        // Stepping is offered exactly while the colour is not yet found.
        ASSERT_EQ(Action(QStringLiteral("Nächste Generation"))->isEnabled(),
                  !form.Search().IsFound());
    }
}

} // namespace
} // namespace farbsuche
