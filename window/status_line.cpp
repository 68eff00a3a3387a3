// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/status_line.h"

#include "window/announcer.h"
#include "window/auto_stepper.h"
#include "window/form1.h"
#include "window/rule_note.h"
#include "window/score_overlay.h"

#include <QLabel>

namespace farbsuche {

StatusLine::StatusLine(const Form1& form, const ScoreOverlay& overlay, const AutoStepper& stepper,
                       Announcer& announcer, QWidget* parent)
    : QStatusBar(parent), form_(form), overlay_(overlay), stepper_(stepper), announcer_(announcer),
      message_(new QLabel(this)), ruleNote_(new RuleNote(form, overlay, announcer)),
      startValue_(new QLabel(this)) {
    setSizeGripEnabled(false);
    message_->setWordWrap(true);
    message_->setAccessibleName(QStringLiteral("Meldung"));
    startValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    startValue_->setAccessibleName(QStringLiteral("Startwert"));
    addWidget(message_, 1);
    addWidget(ruleNote_, 1);
    addPermanentWidget(startValue_);
    auto clearNote = [this] {
        note_.clear();
        Update();
    };
    connect(&form, &Form1::SearchStarted, this, clearNote);
    connect(&form, &Form1::GenerationShown, this, clearNote);
    connect(&overlay, &ScoreOverlay::Changed, this, &StatusLine::Update);
    connect(&stepper, &AutoStepper::RunningChanged, this, &StatusLine::Update);
    connect(&stepper, &AutoStepper::Stuck, this, [this](const QString& reason) {
        ShowNote(QStringLiteral("Die Suche kommt nicht mehr voran: ") + reason);
    });
    Update();
}

void StatusLine::SetWanted(bool wanted) {
    wanted_ = wanted;
    Update();
}

void StatusLine::ShowNote(const QString& note) {
    note_ = note;
    Update();
    announcer_.Say(note);
}

void StatusLine::Update() {
    startValue_->setText(QStringLiteral("Startwert %1").arg(form_.StartValue()));
    if (stepper_.IsRunning()) {
        const int pace = stepper_.Pace();
        message_->setText(
            QStringLiteral("Automatisch weiter, %1 %2 je Sekunde. Anhalten mit F5 "
                           "oder einem Klick ins Fenster.")
                .arg(pace)
                .arg(pace == 1 ? QStringLiteral("Schritt") : QStringLiteral("Schritte")));
    } else if (!note_.isEmpty()) {
        message_->setText(note_);
    } else {
        message_->clear();
    }
    message_->setVisible(!message_->text().isEmpty());
    ruleNote_->setVisible(overlay_.IsShown());
    setVisible(wanted_ || overlay_.IsShown() || stepper_.IsRunning() || !note_.isEmpty());
}

QString StatusLine::Message() const {
    return message_->text();
}

QString StatusLine::StartValueText() const {
    return startValue_->text();
}

} // namespace farbsuche
