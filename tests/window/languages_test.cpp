// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the desktop's language: which language the desktop asks for,
// and the English window as a pupil reads it and a screen reader names it.
#include "form1_driver.h"
#include "translation/translation.h"
#include "window/application_setup.h"
#include "window/main_window.h"
#include "window/status_line.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>

namespace farbsuche {
namespace {

// Sets the locale's variables for one case and gives back the desktop's own.
class Desktop {
public:
    // For each of the four locale variables, saves the current value (null when unset) and then
    // sets it from the case or unsets it. Variables a case doesn't list are cleared rather than
    // taken over from the real desktop.
    explicit Desktop(const std::map<const char*, const char*>& variables) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            saved_[name] = qgetenv(name);
            const auto set = variables.find(name);
            if (set == variables.end())
                qunsetenv(name);
            else
                qputenv(name, set->second);
        }
    }
    ~Desktop() {
        // A null saved value means the variable was unset, so it is unset again; otherwise the
        // saved value is put back.
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    std::map<const char*, QByteArray> saved_;
};

TEST(DesktopLanguages, FollowGettextsOrderAndLeaveCAlone) {
    struct Case {
        std::map<const char*, const char*> variables;
        std::vector<std::string> languages;
        const char* spoken;
    };
    // Traced: with LANGUAGE "fr:en" and LANG de_DE, the list is fr, en, de_DE.UTF-8 and "en" is
    // spoken as the first supported entry. LC_ALL outranks LC_MESSAGES, and LANGUAGE is ignored
    // when the locale is C. An empty list or French alone falls back to "de".
    const Case cases[] = {
        {{{"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}, "de"},
        {{{"LANGUAGE", "fr:en"}, {"LANG", "de_DE.UTF-8"}}, {"fr", "en", "de_DE.UTF-8"}, "en"},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {"de_AT.UTF-8"}, "de"},
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"en_GB.UTF-8"}, "en"},
        {{{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, {}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}, "de"},
        {{}, {}, "de"},
    };
    for (const Case& c : cases) {
        // Constructed inside the loop body, so each case's variables are restored before the next
        // case sets its own.
        const Desktop desktop(c.variables);
        const std::vector<std::string> languages = DesktopLanguages();
        EXPECT_EQ(languages, c.languages);
        EXPECT_EQ(ChooseLanguage(languages), c.spoken);
    }
}

// Every text the window shows or names, as a screen reader reaches it.
QStringList TextsOf(const QWidget& window) {
    QStringList texts = {window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden widgets are skipped, so texts that a pupil cannot see do not count.
        if (!widget->isVisible())
            continue;
        texts << widget->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
    }
    // Menus are reached through the menu bar's top-level actions with their '&' kept, which is why
    // the expected texts include "&Search".
    for (const QAction* menu : window.findChild<QMenuBar*>()->actions())
        texts << menu->text();
    // QString() compares equal to an empty string, so both null and empty texts are dropped.
    texts.removeAll(QString());
    return texts;
}

TEST(EnglishWindow, NamesEveryCaptionMenuAndNoteInEnglish) {
    // The language is set before the window is built, so every caption is created in English. The
    // inner block destroys the window before German is restored.
    UseLanguage("en");
    {
        MainWindow window(testing::ReplayedStartValues(4711));
        window.show();
        testing::RestartUntilSearching(window.Form());
        // Showing the scores brings up the note whose "Framed: …" text is checked below.
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("Show &scores"))
                action->trigger();
        }
        testing::Click(window.Form(), testing::NextGenerationButton);
        // Lets pending updates after the click land before the texts are read.
        QApplication::processEvents();
        const QStringList texts = TextsOf(window);
        for (const char* english :
             {"Find the worst STRATEGY!", "&Search", "&View", "&Evaluation", "&Help",
              "Background RGB", "Parent colour RGB", "Generation:", "Next generation",
              "Offspring 1", "Parent colour",
              "Framed: the next parent colour. Struck through: 100,000 or more, cannot win."})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(english)))
                << english << " in " << texts.join(QLatin1Char('|')).toStdString();
        // German captions must be absent, so no widget kept an untranslated text.
        for (const char* german :
             {"Nächste Generation", "&Suche", "Hintergrund RGB", "Mittelfarbe"})
            EXPECT_FALSE(texts.contains(QString::fromUtf8(german))) << german;
    }
    UseLanguage("de");
}

} // namespace
} // namespace farbsuche
