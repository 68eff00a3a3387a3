// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/status_line.h"

#include "lesson/lesson_texts.h"
#include "window/announcer.h"
#include "window/auto_stepper.h"
#include "window/form1.h"
#include "window/rule_note.h"
#include "window/translated.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace farbsuche {

StatusLine::StatusLine(const Form1& form, const AutoStepper& stepper, Announcer& announcer,
                       QWidget* parent)
    : QStatusBar(parent), form_(form), stepper_(stepper), announcer_(announcer),
      message_(new QLabel(this)), ruleNote_(new RuleNote(form)), startValue_(new QLabel(this)) {
    setSizeGripEnabled(false);
    message_->setWordWrap(true);
    message_->setAccessibleName(Translated("Meldung"));
    startValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    startValue_->setAccessibleName(Translated("Startwert"));
    // The notes one above the other, each as wide as the line allows: side by
    // side, a long one wrapped into a narrow column many lines high.
    auto* notes = new QWidget(this);
    auto* column = new QVBoxLayout(notes);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(message_);
    column->addWidget(ruleNote_);
    addWidget(notes, 1);
    addPermanentWidget(startValue_);
    auto clearNote = [this] { Write({}); };
    connect(&form, &Form1::SearchStarted, this, clearNote);
    connect(&form, &Form1::GenerationShown, this, clearNote);
    connect(&form, &Form1::FrameShown, this, &StatusLine::Update);
    connect(&stepper, &AutoStepper::RunningChanged, this, &StatusLine::Update);
    // The lesson has announced it with the generation it stopped at.
    connect(&stepper, &AutoStepper::Stuck, this, &StatusLine::Write);
    Update();
}

void StatusLine::SetWanted(bool wanted) {
    wanted_ = wanted;
    Update();
}

void StatusLine::ShowNote(const QString& note) {
    Write(note);
    announcer_.Say(note);
}

void StatusLine::Write(const QString& note) {
    note_ = note;
    Update();
}

void StatusLine::Update() {
    startValue_->setText(QString::fromStdString(form_.Frame().startValueLine));
    if (stepper_.IsRunning()) {
        message_->setText(Translated("Automatisch weiter, %1. Anhalten mit F5 oder einem "
                                     "Klick ins Fenster.")
                              .arg(QString::fromStdString(PaceText(stepper_.Pace()))));
    } else if (!note_.isEmpty()) {
        message_->setText(note_);
    } else {
        message_->clear();
    }
    message_->setVisible(!message_->text().isEmpty());
    const bool scoresShown = form_.Frame().scoresShown;
    ruleNote_->setVisible(scoresShown);
    setVisible(wanted_ || scoresShown || stepper_.IsRunning() || !note_.isEmpty());
    FitNotes();
}

// A wrapped label asks for the height its text needs at a narrow width of its
// own choosing; the window, sized to what its parts ask for, would then keep an
// empty strip. Each note gets the height it needs at the width it has: the
// client area's, less the start value. A label never asks for less than its
// minimum, so the height fixed before is undone first: after "Vollbild" the
// text is smaller again.
void StatusLine::FitNotes() {
    constexpr int margins = 24; // the status line's own and those between its parts
    const int width = form_.width() - startValue_->sizeHint().width() - margins;
    for (QLabel* note : {message_, static_cast<QLabel*>(ruleNote_)}) {
        note->setMinimumHeight(0);
        note->setFixedHeight(std::max(0, note->heightForWidth(width)));
    }
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    FitNotes();
}

QString StatusLine::Message() const {
    return message_->text();
}

QString StatusLine::StartValueText() const {
    return startValue_->text();
}

} // namespace farbsuche
