// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStatusBar>

class QLabel;

namespace farbsuche {

class Announcer;
class AutoStepper;
class Form1;
class RuleNote;

// The line below the designed window: what automatic stepping does or why it
// stopped, the note on the shown scores, and the search's start value. It shows
// while the user asks for it, the scores are shown, stepping runs, or a message
// waits to be read; otherwise the window is as designed.
class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    StatusLine(const Form1& form, const AutoStepper& stepper, Announcer& announcer,
               QWidget* parent);

    // "Ansicht → Statuszeile".
    void SetWanted(bool wanted);
    void Update();

    // Shows a note until the next generation and tells screen readers.
    void ShowNote(const QString& note);

    QString Message() const;
    QString StartValueText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows a note until the next generation.
    void Write(const QString& note);
    void FitNotes();

    const Form1& form_;
    const AutoStepper& stepper_;
    Announcer& announcer_;
    QLabel* message_;
    RuleNote* ruleNote_;
    QLabel* startValue_;
    bool wanted_ = false;
    QString note_;
};

} // namespace farbsuche
