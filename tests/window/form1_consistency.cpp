// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_consistency.h"

#include "form1_driver.h"
#include "lesson/lesson_texts.h"
#include "window/colour_display.h"

#include <QFrame>
#include <QLabel>

namespace farbsuche::testing {

namespace {

// Implements WhatDisagrees by comparing the window's widgets with its ColourSearch in a fixed
// order. It checks the backgrounds of the window and three caption labels against the target
// colour, then the target, parent and generation texts, then each panel's colour, then which
// controls are shown. The first failing check returns its message, so later mismatches go
// unreported, and an empty string means everything agrees. Control, Text and Mismatch look up
// widgets by object name and format the messages.
const QWidget* Control(const Form1& form, const QString& name) {
    return form.findChild<const QWidget*>(name);
}

QString Text(const Form1& form, const char* label) {
    return form.findChild<const QLabel*>(QString::fromLatin1(label))->text();
}

// For example, Label7 showing 3 where 4 is expected gives: Label7 shows "3", expected "4".
std::string Mismatch(const char* what, const QString& shown, const QString& expected) {
    return std::string(what) + " shows \"" + shown.toStdString() + "\", expected \"" +
           expected.toStdString() + "\"";
}

} // namespace

std::string WhatDisagrees(const Form1& form) {
    const ColourSearch& search = form.Search();
    const QColor target = PanelColour(search.Target());
    for (const char* name : {"", "Label1", "Label2", "Label6"}) {
        // An empty name stands for the form itself, which is reported as "the window".
        const QWidget* widget = *name ? Control(form, QString::fromLatin1(name)) : &form;
        if (Background(widget) != target)
            return Mismatch(*name ? name : "the window", Background(widget).name(), target.name());
    }
    const std::pair<const char*, QString> texts[] = {
        {"Label3", QString::fromStdString(ColourText(search.Target()))},
        {"Label4", QString::fromStdString(ColourText(search.Member(0)))},
        {"Label7", QString::number(search.Generation())},
    };
    for (const auto& [label, expected] : texts) {
        if (Text(form, label) != expected)
            return Mismatch(label, Text(form, label), expected);
    }
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        const QWidget* panel = Control(form, QStringLiteral("Picture1(%1)").arg(k));
        const QColor expected = PanelColour(search.Member(k));
        if (Background(panel) != expected)
            return Mismatch("a panel", Background(panel).name(), expected.name()) + " at " +
                   std::to_string(k);
    }
    const bool found = search.IsFound();
    // The found face shows the message and both buttons, and hides the next-generation button and
    // panels 6 to 8 in the bottom row. The remaining entries are visible in both faces.
    const std::pair<const char*, bool> shown[] = {
        {"Label5", found},
        {testing::RestartButton, found},
        {testing::QuitButton, found},
        {testing::NextGenerationButton, !found},
        {"Picture1(6)", !found},
        {"Picture1(7)", !found},
        {"Picture1(8)", !found},
        {"Picture1(0)", true},
        {"Picture1(5)", true},
        {testing::SumOption, true},
        {"Label4", true},
        {"Label7", true},
    };
    for (const auto& [name, visible] : shown) {
        if (Control(form, QString::fromLatin1(name))->isVisible() != visible)
            return std::string(name) + (visible ? " is hidden" : " is shown") +
                   (found ? " in the found face" : " while searching");
    }
    return {};
}

} // namespace farbsuche::testing
