// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_driver.h"
#include "layout/form1_layout.h"
#include "lesson/lesson_texts.h"
#include "window/colour_display.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace farbsuche {
namespace {

using testing::Click;
using testing::Find;
using testing::Panel;
using testing::PressUntilFound;

// Checks what assistive tools are told about the window and how the keyboard moves through it, on
// a window that opens searching. ActiveForm shows and activates the form before each test and
// records where the focus landed, so a test can read the opening focus later. Focused and Press
// both work on whatever widget holds the application's focus. AccessibleText reads one text of a
// widget's accessible interface and gives an empty string when the widget has none. Tests that
// quit run the real event loop under a 30-second timer that exits with 1.
QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

// A window that is shown and has the keyboard.
class ActiveForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        // Waiting until the window is active makes the key presses and focus reads below go to
        // this form rather than to nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Read before any test step runs, so later clicks or Tab presses cannot change what the
        // opening-focus test sees.
        focusAtOpening = Focused();
        ASSERT_FALSE(form.Search().IsFound()) << "the window opens searching on its start value";
    }

    // Presses key where the keyboard focus is.
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Gives the focused widget's object name, or an empty string when nothing has the focus, so a
    // comparison with a control name then simply fails.
    QString Focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // 30000 gives 88/198/128, 110 from mid-grey: the window opens searching.
    Form1 form{testing::ReplayedStartValues(30000)};
    QString focusAtOpening;
};

using Form1Access = ActiveForm;

TEST_F(Form1Access, EveryControlHasAnAccessibleName) {
    for (const ControlLayout& row : Form1Controls) {
        auto* control = Find<QWidget>(form, QString::fromLatin1(row.name));
        const QString name = AccessibleText(control, QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << row.name;
        if (row.kind == ControlKind::ValueLabel)
            continue;
        // Rows whose caption is empty or starts with a space only need some name; every other row
        // must be named exactly by its caption.
        if (*row.caption != '\0' && *row.caption != ' ') {
            EXPECT_EQ(name, QString::fromUtf8(row.caption)) << row.name;
        }
    }
    // Value labels are named by their captions and carry the value as text.
    const std::pair<const char*, const char*> values[] = {
        {"Label3", "Hintergrund RGB"}, {"Label4", "Mittelfarbe RGB"}, {"Label7", "Generation"}};
    for (const auto& [control, name] : values) {
        auto* label = Find<QLabel>(form, control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << control;
        ASSERT_NE(accessible->textInterface(), nullptr) << control;
        // Reading characters 0 to 100 covers the whole value. The label's text is trimmed first,
        // so " 128 /  128 /  128" is expected as "128 /  128 /  128".
        EXPECT_EQ(accessible->textInterface()->text(0, 100), label->text().trimmed()) << control;
        const auto captions = accessible->relations(QAccessible::Label);
        ASSERT_EQ(captions.size(), 1) << control;
        // The single labelling relation points at the caption label, whose name loses its colon
        // before the comparison, so "Generation:" matches the value label named "Generation".
        EXPECT_EQ(captions.front().first->text(QAccessible::Name).remove(QLatin1Char(':')), name);
    }
    // Panels are pictures named by their member and channels.
    const std::pair<int, const char*> panels[] = {
        {0, "Mittelfarbe"}, {1, "Nachkomme 1"}, {8, "Nachkomme 8"}};
    for (const auto& [k, name] : panels) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Panel(form, k));
        EXPECT_EQ(accessible->role(), QAccessible::Graphic);
        EXPECT_EQ(accessible->text(QAccessible::Name),
                  QString::fromUtf8(name) + QStringLiteral(", ") +
                      QString::fromStdString(ColourDescription(form.Search().Member(k))));
    }
}

TEST_F(Form1Access, PanelsDescribeTheirCurrentChannels) {
    for (int press = 0; press < 3; ++press) {
        for (int k = 0; k < ColourSearch::MemberCount; ++k) {
            // Checked before each press, so descriptions are compared at the opening generation
            // and after the first two presses; the result of the third press is not checked.
            EXPECT_EQ(AccessibleText(Panel(form, k), QAccessible::Description),
                      QString::fromStdString(ColourDescription(form.Search().Member(k))))
                << "panel " << k << " after press " << press;
        }
        Click(form, testing::NextGenerationButton);
    }
}

TEST_F(Form1Access, TheFirstFocusIsOnTheMainButtonOfTheFace) {
    EXPECT_EQ(focusAtOpening, testing::NextGenerationButton);
    // 611 gives 131/127/134, 10 from mid-grey: found at once.
    Form1 found{testing::ReplayedStartValues(611)};
    found.show();
    found.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&found));
    ASSERT_TRUE(found.Search().IsFound());
    // The second window was activated last, so the application's focus now lies in it and Focused
    // reads its Restart button.
    EXPECT_EQ(Focused(), testing::RestartButton);
}

TEST_F(Form1Access, TabVisitsTheVisibleButtonsThenTheOptionGroup) {
    Find<QWidget>(form, testing::NextGenerationButton)->setFocus();
    QStringList visited{Focused()};
    // Four Tab presses give five names, enough to see the two-control cycle twice.
    for (int step = 0; step < 4; ++step) {
        Press(Qt::Key_Tab);
        visited << Focused();
    }
    // Searching: "Neustart" and "Quit" are hidden, so Tab cycles between the
    // button and the selected option.
    EXPECT_EQ(visited, (QStringList{testing::NextGenerationButton, testing::SumOption,
                                    testing::NextGenerationButton, testing::SumOption,
                                    testing::NextGenerationButton}));

    // After the colour is found, the expected cycle runs Restart, Quit, the selected option and
    // back to Restart, which takes three presses.
    PressUntilFound(form);
    Find<QWidget>(form, testing::RestartButton)->setFocus();
    visited = QStringList{Focused()};
    for (int step = 0; step < 3; ++step) {
        Press(Qt::Key_Tab);
        visited << Focused();
    }
    EXPECT_EQ(visited, (QStringList{testing::RestartButton, testing::QuitButton, testing::SumOption,
                                    testing::RestartButton}));
}

// The focus goes to "Neustart" when the colour is found; the button itself
// says why, so a screen reader hears it whatever else it is saying.
TEST_F(Form1Access, NeustartTellsThatTheColourIsFoundWhenItTakesTheFocus) {
    auto* restart = Find<QWidget>(form, testing::RestartButton);
    PressUntilFound(form); // 30000: found at generation 14, 12 from the target
    EXPECT_EQ(Focused(), testing::RestartButton);
    EXPECT_EQ(AccessibleText(restart, QAccessible::Description),
              QStringLiteral("Die Farbe ist genügend genau gefunden. Generation 14, Abstand 12."));
    // The focus moves only when the face changes, not with every change shown.
    Find<QWidget>(form, testing::QuitButton)->setFocus();
    form.ShowScores(true);
    EXPECT_EQ(Focused(), testing::QuitButton);
    Click(form, testing::RestartButton);
    // Restart returns the window to searching, and the found message is cleared from the button's
    // description.
    EXPECT_EQ(AccessibleText(restart, QAccessible::Description), QString());
}

TEST_F(Form1Access, SpacePressesTheFocusedButton) {
    Find<QWidget>(form, testing::NextGenerationButton)->setFocus();
    const int before = form.Search().Generation();
    Press(Qt::Key_Space);
    // Space on the focused button counts as exactly one press of it, so the generation advances by
    // one.
    EXPECT_EQ(form.Search().Generation(), before + 1);

    PressUntilFound(form);
    // The found face takes keys once its pause is over.
    QTest::qWait(static_cast<int>(FoundFaceKeyPause.count()) + 50);
    Find<QWidget>(form, testing::RestartButton)->setFocus();
    Press(Qt::Key_Space);
    // Space on Restart starts a fresh search, which opens at generation 1.
    EXPECT_EQ(form.Search().Generation(), 1);
}

TEST_F(Form1Access, SpaceOnQuitEndsTheEventLoop) {
    // Queued with zero delay so these steps run only after exec has started; Space on Quit must
    // then end the loop with code 0.
    QTimer::singleShot(0, &form, [this] {
        PressUntilFound(form);
        QTest::qWait(static_cast<int>(FoundFaceKeyPause.count()) + 50);
        Find<QWidget>(form, testing::QuitButton)->setFocus();
        Press(Qt::Key_Space);
    });
    QTimer failSafe;
    // If the loop is still running after 30 seconds, this exits with 1, so the check fails instead
    // of the test hanging.
    failSafe.callOnTimeout([] { QCoreApplication::exit(1); });
    failSafe.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(Form1Access, ArrowKeysMoveTheChoiceWithinTheOptionGroup) {
    Find<QWidget>(form, testing::SumOption)->setFocus();
    // Right moves both the choice and the focus to the next option. Two Lefts from the third
    // option come back to the first.
    Press(Qt::Key_Right);
    EXPECT_TRUE(Find<QRadioButton>(form, testing::SquaresOption)->isChecked());
    EXPECT_EQ(Focused(), testing::SquaresOption);
    Press(Qt::Key_Right);
    EXPECT_TRUE(Find<QRadioButton>(form, testing::ProductOption)->isChecked());
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_TRUE(Find<QRadioButton>(form, testing::SumOption)->isChecked());
}

} // namespace
} // namespace farbsuche
