// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a class shares: a start value that gives everyone the same search, the
// same colour again, and automatic stepping that sees a stuck search.
#include "tests/window/form1_driver.h"
#include "tests/window/main_window_driver.h"
#include "window/announcer.h"
#include "window/auto_stepper.h"
#include "window/colour_display.h"
#include "window/compare_window.h"
#include "window/history_window.h"
#include "window/start_value_dialog.h"
#include "window/status_line.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <random>

namespace farbsuche {
namespace {

using testing::Click;

// Everything the designed window shows: colours of the panels and the window,
// and the texts of the value labels.
QStringList Shown(const Form1& form) {
    QStringList shown;
    for (int k = 0; k < ColourSearch::MemberCount; ++k)
        shown << testing::Background(testing::Panel(form, k)).name();
    shown << testing::Background(&form).name();
    for (const char* label : {"Label3", "Label4", "Label7"})
        shown << testing::Find<QLabel>(form, QString::fromLatin1(label))->text();
    return shown;
}

// The problem a window shows below a start value's field, or nothing while it
// shows none.
QString Problem(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->accessibleName() == QStringLiteral("Problem"))
            return label->isVisibleTo(&window) ? label->text() : QString();
    }
    ADD_FAILURE() << "the window has no place for a problem";
    return {};
}

TEST(StartValue, TheDialogTakesTheWholeRangeAndSaysWhyNot) {
    StartValueDialog dialog(4711, nullptr);
    auto* field = dialog.findChild<QLineEdit*>();
    QPushButton* begin = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(field->text(), QStringLiteral("4711"));
    struct Case {
        const char* typed;
        std::optional<std::uint64_t> entered;
    };
    const Case cases[] = {
        {"0", 0},
        {"9007199254740991", 9007199254740991u},
        {"9007199254740990", 9007199254740990u},
        {"9007199254740992", std::nullopt},
        {"9999999999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.Entered(), c.entered);
        EXPECT_EQ(begin->isEnabled(), c.entered.has_value());
        // A value that cannot begin a search says why, in the one sentence.
        const QString why = Problem(dialog);
        if (c.entered)
            EXPECT_EQ(why, QString());
        else
            EXPECT_EQ(why, QStringLiteral("„%1“ ist kein Startwert. Ein Startwert ist eine ganze "
                                          "Zahl von 0 bis 9007199254740991.")
                               .arg(QString::fromLatin1(c.typed)));
    }
    // Typed by hand, nothing is dropped unseen: the text stays, and says why not.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("-12a3"));
    EXPECT_EQ(field->text(), QStringLiteral("-12a3"));
    EXPECT_FALSE(begin->isEnabled());
    EXPECT_EQ(Problem(dialog), QStringLiteral("„-12a3“ ist kein Startwert. Ein Startwert ist eine "
                                              "ganze Zahl von 0 bis 9007199254740991."));
}

TEST(StartValue, MasseVergleichenSaysWhyAsSoonAsTheStartValueIsNone) {
    CompareWindow comparison(nullptr);
    comparison.SetSettings(10, 10, 4711);
    EXPECT_EQ(Problem(comparison), QString());
    QLineEdit* field = nullptr;
    for (QLineEdit* each : comparison.findChildren<QLineEdit*>()) {
        if (each->text() == QStringLiteral("4711"))
            field = each;
    }
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("9007199254740992"));
    EXPECT_EQ(Problem(comparison),
              QStringLiteral("„9007199254740992“ ist kein Startwert. Ein Startwert ist eine ganze "
                             "Zahl von 0 bis 9007199254740991."));
    field->setText(QStringLiteral("9007199254740991"));
    EXPECT_EQ(Problem(comparison), QString());
}

TEST(StartValue, TwoWindowsWithTheSameOneShowTheSameAtEveryStep) {
    // Neustart takes the next value from the source, the same in both.
    MainWindow first(testing::ReplayedStartValues(1)), second(testing::ReplayedStartValues(1));
    for (MainWindow* window : {&first, &second}) {
        window->show();
        window->Form().StartWith(4711);
    }
    ASSERT_EQ(Shown(first.Form()), Shown(second.Form()));
    ASSERT_NE(Shown(first.Form()), Shown(MainWindow(testing::ReplayedStartValues(4712)).Form()))
        << "another start value, another search";
    const char* presses[] = {testing::NextGenerationButton,
                             testing::NextGenerationButton,
                             testing::SquaresOption,
                             testing::ProductOption,
                             testing::SumOption,
                             testing::RestartButton};
    std::mt19937 chance(4711);
    for (int step = 0; step < 300; ++step) {
        const char* press = presses[chance() % std::size(presses)];
        for (MainWindow* window : {&first, &second}) {
            Form1& form = window->Form();
            // Neustart only while found, Nächste Generation only while searching.
            const bool found = form.Search().IsFound();
            if (press == testing::RestartButton && !found)
                window->Form().RestartSameColour();
            else if (press == testing::NextGenerationButton && found)
                Click(form, testing::RestartButton);
            else
                Click(form, press);
        }
        ASSERT_EQ(Shown(first.Form()), Shown(second.Form())) << "step " << step;
        ASSERT_EQ(first.Form().StartValue(), second.Form().StartValue()) << "step " << step;
    }
}

class Lesson : public testing::ShownMainWindow<5100> {};

TEST_F(Lesson, TheSameColourAgainKeepsTargetAndStartValueAndStartsFromGrey) {
    form.StartWith(4711);
    const RgbTriple target = form.Search().Target();
    for (int press = 0; press < 3 && !form.Search().IsFound(); ++press)
        Click(form, testing::NextGenerationButton);
    const std::size_t firstRun = window.History().Points().size();
    Press(QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(form.Search().Target(), target);
    // Verlauf keeps the first run and begins a second on the same colour.
    const auto& points = window.History().Points();
    ASSERT_EQ(points.size(), firstRun + 1);
    EXPECT_EQ(points.front().run, 1);
    EXPECT_EQ(points.back().run, 2);
    EXPECT_EQ(points.back().generation, 1);
    EXPECT_EQ(form.StartValue(), 4711u);
    EXPECT_EQ(form.Search().Generation(), 1);
    EXPECT_EQ(form.Search().Member(0), (RgbTriple{128, 128, 128}));
    EXPECT_EQ(window.Status().StartValueText(), QStringLiteral("Startwert 4711"));
    Press(QKeySequence::New);
    EXPECT_EQ(form.StartValue(), 5101u) << "a new colour takes the next value from the source";
    ASSERT_EQ(window.History().Points().size(), 1u) << "a new colour, a new history";
    EXPECT_EQ(window.History().Points().front().run, 1);
    // The fixture's first colour, 4711 and the new one: the old runs are kept.
    ASSERT_EQ(window.History().Colours().size(), 3u);
    EXPECT_EQ(window.History().Colours()[1].target.startValue, 4711u);
    EXPECT_EQ(window.History().Colours()[1].runs, 2);
}

// Presses a key on whatever has the focus, as a keyboard does.
void KeyOnFocus(Qt::Key key, bool autoRepeat = false) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
}

TEST_F(Lesson, PressesMeantForTheNextGenerationNeverDrawANewColour) {
    window.OpenHistory();
    form.StartWith(4711); // found after six presses
    form.activateWindow();
    form.findChild<QPushButton*>(testing::NextGenerationButton)->setFocus();
    for (int press = 0; press < 8; ++press)
        KeyOnFocus(Qt::Key_Space);
    EXPECT_TRUE(form.Search().IsFound());
    EXPECT_EQ(form.StartValue(), 4711u);
    EXPECT_EQ(form.Search().Generation(), 7);
    EXPECT_EQ(window.History().Target().startValue, 4711u);
    EXPECT_EQ(window.History().Points().size(), 7u);

    // A held key repeats: never through. A fresh press after the pause: through.
    QTest::qWait(static_cast<int>(FoundFaceKeyPause.count()) + 100);
    KeyOnFocus(Qt::Key_Space, true);
    EXPECT_EQ(form.StartValue(), 4711u);
    KeyOnFocus(Qt::Key_Return, true);
    EXPECT_EQ(form.StartValue(), 4711u);
    KeyOnFocus(Qt::Key_Space);
    // Neustart, pressed on purpose, repeats the class's start value: the same
    // colour from generation 1, a further run beside the first.
    EXPECT_EQ(form.StartValue(), 4711u);
    EXPECT_EQ(form.Search().Generation(), 1);
    EXPECT_TRUE(form.findChild<QPushButton*>(testing::NextGenerationButton)->hasFocus());
    ASSERT_EQ(window.History().Colours().size(), 2u) << "the fixture's first colour, and 4711";
    EXPECT_EQ(window.History().Colours()[1].points.size(), 8u) << "seven, and the new run's first";
    // Verlauf offers the earlier colours with their start values.
    auto* colours = window.findChild<HistoryWindow*>()->findChild<QComboBox*>();
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->count(), 2);
    EXPECT_EQ(colours->itemText(1), QStringLiteral("Zielfarbe 61 / 94 / 123, Startwert 4711"));
    EXPECT_EQ(colours->currentIndex(), 1) << "it follows the current colour";

    // "Neue Farbe" is the way to another colour, and Neustart then draws anew.
    form.NewColour();
    EXPECT_EQ(form.StartValue(), 5101u);
    while (!form.Search().IsFound())
        form.NextGeneration();
    form.Load();
    EXPECT_EQ(form.StartValue(), 5102u);
}

// Maße vergleichen starts on the lesson's start value, as the page's does.
TEST(StartValue, MasseVergleichenOffersTheLessonsOne) {
    MainWindow window(testing::ReplayedStartValues(5100), 4711);
    const auto seedField = [&window] {
        QStringList texts;
        for (const QLineEdit* field : window.OpenComparison().findChildren<QLineEdit*>())
            texts << field->text();
        return texts;
    };
    EXPECT_TRUE(seedField().contains(QStringLiteral("4711")));
    window.Form().StartWith(1234);
    EXPECT_TRUE(seedField().contains(QStringLiteral("1234")));
}

// A start value given at start is the first colour: none is drawn before it.
TEST(StartValue, GivenAtStartIsTheOnlyColourVerlaufOffers) {
    MainWindow window(testing::ReplayedStartValues(5100), 4711);
    ASSERT_EQ(window.History().Colours().size(), 1u);
    EXPECT_EQ(window.History().Target().startValue, 4711u);
    EXPECT_EQ(window.OpenHistory().findChild<QComboBox*>()->count(), 1);
}

TEST_F(Lesson, TheSameColourWithAMeasureChoosesItAndBreedsTheWholeRunUnderIt) {
    form.StartWith(4711);
    Click(form, testing::NextGenerationButton);
    QAction* underProduct = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("&3  Min: dr * dg * db"))
            underProduct = action;
    }
    ASSERT_NE(underProduct, nullptr);
    underProduct->trigger();
    EXPECT_TRUE(testing::Find<QRadioButton>(form, testing::ProductOption)->isChecked());
    EXPECT_FALSE(testing::Find<QRadioButton>(form, testing::SumOption)->isChecked());
    EXPECT_EQ(form.Search().Generation(), 1);
    Click(form, testing::NextGenerationButton);
    const auto& points = window.History().Points();
    ASSERT_EQ(points.size(), 4u); // two generations in each of two runs
    for (std::size_t i = 2; i < points.size(); ++i) {
        EXPECT_EQ(points[i].run, 2);
        EXPECT_EQ(points[i].measure, ScoreMeasure::ProductOfDifferences) << "generation " << i;
    }
}

TEST_F(Lesson, SteppingStopsByItselfWhenTheProductCanNoLongerMove) {
    Click(form, testing::ProductOption);
    form.StartWith(testing::StartValueOfAFarTarget());
    window.Stepper().SetInterval(1);
    Press(Qt::Key_F5);
    ASSERT_TRUE(window.Stepper().IsRunning());
    EXPECT_TRUE(window.Status().Message().startsWith(
        QStringLiteral("Automatisch weiter, 2 Schritte je Sekunde.")))
        << window.Status().Message().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(!window.Stepper().IsRunning(), 5000);
    EXPECT_EQ(form.Search().Generation(), 2) << "it stops after the first press";
    const QString stuck = QStringLiteral(
        "Die Suche kommt nicht mehr voran: Die Mittelfarbe ist in jeder Grundfarbe, Rot, Grün und "
        "Blau, 62 oder mehr vom Hintergrund entfernt. Darum hat jede der neun Farben eine "
        "Bewertung "
        "von 100.000 oder mehr, und keine kann gewinnen.");
    EXPECT_EQ(window.Status().Message(), stuck);
    // The first far target is 103's, 55/63/198: 208 from mid-grey.
    EXPECT_EQ(window.Announcements().Message(), "Generation 2, Abstand 208. " + stuck);
    EXPECT_TRUE(window.Status().isVisible());
    Click(form, testing::SumOption);
    Click(form, testing::NextGenerationButton);
    EXPECT_EQ(window.Status().Message(), QString()) << "the next generation clears it";
}

} // namespace
} // namespace farbsuche
