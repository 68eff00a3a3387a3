// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a German school desktop sees: Qt's own texts in German, and the rules of
// the selection explained where the shown scores would otherwise puzzle.
#include "form1_driver.h"
#include "main_window_driver.h"
#include "search/colour_search.h"
#include "window/announcer.h"
#include "window/history_window.h"
#include "window/rule_note.h"
#include "window/score_badge.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace farbsuche {
namespace {

using testing::Click;

// Removes every '&' so a text compares without its keyboard accelerator: "&Speichern" becomes
// "Speichern", and a doubled "&&" loses both characters.
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

class GermanDesktop : public testing::ShownMainWindow<4100> {
protected:
    // Scans all QAction children of the window and returns the first whose text matches once
    // accelerators are stripped. If none matches, it records a non-fatal failure and returns null.
    QAction* Action(const QString& text) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (WithoutMnemonic(action->text()) == text)
                return action;
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }
};

TEST_F(GermanDesktop, QtsOwnTextsAreGerman) {
    // NativeText renders the shortcut with the platform's translated modifier name. So "Strg+N"
    // only appears while Qt's own German translation is loaded.
    EXPECT_EQ(Action(QStringLiteral("Neue Farbe"))->shortcut().toString(QKeySequence::NativeText),
              QStringLiteral("Strg+N"));

    Press(QKeySequence::HelpContents);
    auto* guide = window.findChild<QDialog*>();
    ASSERT_NE(guide, nullptr);
    // The Close button's caption is one of QDialogButtonBox's standard texts, so it tests Qt's
    // translation rather than a text from the program.
    auto* close = guide->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    EXPECT_EQ(WithoutMnemonic(close->text()), QStringLiteral("Schließen"));
    guide->close();

    Press(QKeySequence(Qt::CTRL | Qt::Key_H));
    auto* history = window.findChild<HistoryWindow*>();
    ASSERT_NE(history, nullptr);
    QString accept, reject;
    // The save dialog is modal: read its buttons from inside it, then cancel.
    QTimer::singleShot(0, history, [&] {
        auto* dialog = history->findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        // Depending on the file dialog's mode, the accepting standard button is either Save or
        // Open. Save is taken when present, and Open otherwise.
        accept = WithoutMnemonic(buttons->button(QDialogButtonBox::Save)
                                     ? buttons->button(QDialogButtonBox::Save)->text()
                                     : buttons->button(QDialogButtonBox::Open)->text());
        reject = WithoutMnemonic(buttons->button(QDialogButtonBox::Cancel)->text());
        // Rejecting ends the modal loop; without it, click() on the history window would never
        // return.
        dialog->reject();
    });
    history->findChild<QPushButton*>()->click();
    EXPECT_EQ(accept, QStringLiteral("Speichern"));
    EXPECT_EQ(reject, QStringLiteral("Abbrechen"));
}

TEST_F(GermanDesktop, ASwitchOfTheMeasureIsExplainedWhileTheScoresAreShown) {
    // QMainWindow::statusBar() creates a status bar when none exists. This check must therefore
    // run before the first call to it.
    EXPECT_EQ(window.findChild<QStatusBar*>(), nullptr)
        << "nothing below the window until the scores are shown";
    Press(QKeySequence(Qt::CTRL | Qt::Key_B));
    QStatusBar* status = window.statusBar();
    ASSERT_TRUE(status->isVisible());
    auto* note = status->findChild<RuleNote*>();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("Umrahmt: die nächste Mittelfarbe.")));

    // Switching the measure while scores are shown produces a note saying the new measure applies
    // from the next generation. The same sentence goes to the announcer.
    Click(form, testing::SquaresOption);
    const QString delayed = QStringLiteral(
        "Bewertet mit Min: dr+dg+db – das gewählte Maß gilt ab der nächsten Generation.");
    EXPECT_EQ(note->text(), delayed);
    EXPECT_EQ(window.Announcements().Message(), delayed) << "a screen reader hears it too";

    Click(form, testing::SumOption);
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("Umrahmt:"))) << "back to the scored one";
    Click(form, testing::ProductOption);
    // Stepping a generation under the product makes the chosen measure the scored one, so the
    // delayed-switch note disappears. The search must still be unfound here, because the note's
    // text is only checked for that state.
    Click(form, testing::NextGenerationButton);
    ASSERT_FALSE(form.Search().IsFound());
    EXPECT_FALSE(note->text().contains(QStringLiteral("Bewertet mit")));

    Press(QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_FALSE(status->isVisible());
}

// This test builds its own window and waits until it is active, so that keySequence reaches it.
TEST(NoMemberCanWin, TheParentIsMarkedAsStayingAndTheNoteAndAnnouncementSaySo) {
    MainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Form1& form = window.Form();
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_B));
    ASSERT_TRUE(window.statusBar()->isVisible());
    Click(form, testing::ProductOption);
    form.StartWith(testing::StartValueOfAFarTarget()); // bred under the product
    ASSERT_EQ(form.Search().Generation(), 1);

    // Under the product from this start value, no badge is eligible. Only the parent at index 0 is
    // still marked as winner.
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        SCOPED_TRACE(k);
        const auto* badge = testing::Panel(form, k)->findChild<ScoreBadge*>();
        EXPECT_GE(badge->Score(), 103823);
        EXPECT_FALSE(badge->IsEligible());
        EXPECT_EQ(badge->IsWinner(), k == 0);
    }
    const auto* parentBadge = testing::Panel(form, 0)->findChild<ScoreBadge*>();
    EXPECT_EQ(parentBadge->accessibleDescription(),
              QStringLiteral("bleibt Mittelfarbe, weil keine Bewertung gewinnen kann"));
    EXPECT_EQ(window.statusBar()->findChild<RuleNote*>()->text(),
              QStringLiteral("Keine Bewertung liegt unter 100.000: die Mittelfarbe bleibt."));
    EXPECT_TRUE(window.Announcements().Message().endsWith(
        QStringLiteral(" Keine Bewertung unter 100.000, die Mittelfarbe bleibt.")))
        << window.Announcements().Message().toStdString();

    // With no eligible member the parent stays: member 0 is unchanged, while the generation count
    // still rises to 2.
    const RgbTriple parent = form.Search().Member(0);
    Click(form, testing::NextGenerationButton);
    EXPECT_EQ(form.Search().Member(0), parent);
    EXPECT_EQ(form.Search().Generation(), 2);
}

} // namespace
} // namespace farbsuche
